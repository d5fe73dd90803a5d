// The history ring: one entry per open execution stack, holding the stack's
// saved interpreter state, its try-table line and its list of program copies.
//
// The ring (list cells throughout) reads: head, a marker cell holding 73, the
// end cell (its value the start cell of the open position), then the
// entries, then the open position. An entry is 29 cells; its first is its
// start cell (value 0), its second the link whose value is the start cell of
// the next entry (or the open position). A new entry takes the open cell as
// its start and 29 new cells after it, the last of them the new open cell.
//
// Entry cells: 3 the verb, 4 the queued-object word, 5 the key (the stack),
// 6 the copy list, 7 the try-table line + 1, 8 to 29 the rest of the saved
// state. Every walk is bounded by the ring closing and a LoopGuard.
#include <cstdio>

#include "store/walk.h"
#include "tlan/tlan.h"

UL HistoryHead = 0;

namespace history {

inline constexpr int EntryCells = 29;

// The end cell of the ring, 0 when the ring is not laid out.
UL EndCell(UL hist) {
  if (!LinkOk(hist) || te[hist] != TeList) return 0;
  UL m = tp[hist];
  if (!LinkOk(m) || m == hist || tc[m] != CdHistMark) return 0;
  UL e = tp[m];
  return (!LinkOk(e) || e == hist) ? 0 : e;
}

// A marked list: head, a list cell holding the mark, the end cell (its value
// the last cell, the open cell) and a first cell 0.
UL NewMarkedList(UL mark) {
  if (!iRoomFor(4)) {
    ReportNoRoom();
    return 0;
  }
  UL h = t1stdul();
  if (h == 0) return 0;
  UL vals[3] = {mark, 0, 0};
  UL at = h;
  for (UL v : vals) {
    tb = at;
    tbe = TeList;
    tbc = v;
    tim();
    at = tp[at];
  }
  UL end = tp[tp[h]];
  tc[end] = tp[end];  // the open cell
  return h;
}

}  // namespace history

UL NewHistoryRing() { return history::NewMarkedList(CdHistMark); }

UL ResetStacks() {
  ClearTryTable();
  HistoryHead = NewHistoryRing();
  return HistoryHead;
}

namespace history {

// The cells 1 to 29 of the entry that starts at s; false when it is cut short.
bool EntryOf(UL s, UL hist, UL cell[EntryCells + 1]) {
  UL c = s;
  for (int i = 1; i <= EntryCells; i++) {
    if (!LinkOk(c) || c == hist) return false;
    cell[i] = c;
    c = tp[c];
  }
  return true;
}

}  // namespace history

UL FindHistoryEntry(UL stack, UL hist) {
  UL end = history::EndCell(hist);
  if (end == 0 || stack == 0) return 0;
  UL open = tc[end];
  for (RingWalk w(open, tp[end]); w.On() && w.c != hist;) {
    UL s = w.c;
    UL link = tp[s];
    if (!LinkOk(link)) return 0;
    UL k = link;
    for (int i = 0; i < 3 && LinkOk(k); i++) k = tp[k];
    if (!LinkOk(k)) return 0;
    if (tc[k] == stack) return s;
    w.To(tc[link]);
  }
  return 0;
}

UL NextHistoryEntry(UL link, UL hist) {
  UL end = history::EndCell(hist);
  if (end == 0 || !LinkOk(link)) return 0;
  UL next = tc[link];
  if (next == tc[end] || !LinkOk(next)) return 0;
  return tp[next];
}

int AddHistoryEntry(UL hist, UL stack, UL copyList, UL line, UL) {
  using namespace history;
  UL end = EndCell(hist);
  if (end == 0) return 0;
  if (!iRoomFor(EntryCells)) {
    ReportNoRoom();
    return 0;
  }
  UL open = tc[end];
  if (!LinkOk(open)) return 0;
  UL at = open;
  UL cell[EntryCells + 2];
  cell[1] = open;
  for (int i = 2; i <= EntryCells + 1; i++) {
    tb = at;
    tbe = TeList;
    tbc = 0;
    tim();
    at = tp[at];
    cell[i] = at;
  }
  tc[open] = 0;
  tc[cell[2]] = cell[EntryCells + 1];
  tc[cell[5]] = stack;
  tc[cell[6]] = copyList;
  tc[cell[7]] = line;
  tc[end] = cell[EntryCells + 1];
  return 1;
}

int UnlinkHistoryEntry(UL stack, UL hist) {
  using namespace history;
  UL s = FindHistoryEntry(stack, hist);
  if (s == 0) return 0;
  UL next = tc[tp[s]];
  // the cells after s up to and including the next start cell
  UL c = tp[s];
  int n = 1;
  for (; c != next && n <= EntryCells; n++) {
    if (!LinkOk(c) || c == hist) return 0;
    c = tp[c];
  }
  if (c != next) return 0;
  for (int i = 0; i < n; i++) {
    tb = s;
    ter();
  }
  UL end = EndCell(hist);
  UL last = tp[end];
  for (LoopGuard g; LinkOk(last) && !g.Looped(last);) {
    UL link = tp[last];
    if (link == hist || !LinkOk(link)) break;
    last = tc[link];
  }
  tc[end] = last;
  return 1;
}

namespace history {

// The cells of the stack's entry; false when it has none.
bool StackEntry(UL stack, UL cell[EntryCells + 1]) {
  UL s = FindHistoryEntry(stack, HistoryHead);
  return s != 0 && EntryOf(s, HistoryHead, cell);
}

}  // namespace history

UL TtLineOfStack(UL stack) {
  using namespace history;
  UL cell[EntryCells + 1];
  return StackEntry(stack, cell) ? tc[cell[7]] : 0;
}

int SetTtLineOfStack(UL stack, UL line) {
  using namespace history;
  UL cell[EntryCells + 1];
  if (!StackEntry(stack, cell)) return 0;
  tc[cell[7]] = line;
  return 1;
}

namespace history {

// The registers of the saved state, cells 11 to 29 (cells 3, 4 and 8 to 10
// are set apart because SaveInterpState takes them as arguments).
UL* const StateRegs[19] = {
    &oPVc,          &oPVp,         &oPVArgAryHd,  &oVerbElem,  &oStackHdrAdr,
    &oPVpp,         &ResultRegister, &TryScoreReg, &u1h,        &u4h,
    &u2h,           &ResultVariable, &TrySearchMode, &TryStepLimit, &ChosenValue,
    &StateSpare[0], &StateSpare[1], &StateSpare[2], &oifret};

}  // namespace history

int SaveInterpState(UL verb, UL lp, UL stkhd, UL stack) {
  using namespace history;
  UL cell[EntryCells + 1];
  if (!StackEntry(stack, cell)) return 0;
  tc[cell[3]] = verb;
  tc[cell[4]] = QueuedObj;
  tc[cell[8]] = lp;
  tc[cell[9]] = stkhd;
  tc[cell[10]] = stack;
  for (int i = 0; i < 19; i++) tc[cell[11 + i]] = *StateRegs[i];
  return 1;
}

namespace history {

// An answer ring named by a saved state may have been freed since the save:
// a register gets it back only while it is still a list ring.
UL LiveAnsRing(UL r) { return (r != 0 && r < DDTC && te[r] == TeList) ? r : 0; }

}  // namespace history

int RestoreInterpState(UL stack) {
  using namespace history;
  UL cell[EntryCells + 1];
  if (!StackEntry(stack, cell)) return 0;
  ooVerbCode = tc[cell[3]];
  QueuedObj = tc[cell[4]];
  olp = tc[cell[8]];
  olstkhd = tc[cell[9]];
  ovel = tc[cell[10]];
  for (int i = 0; i < 19; i++) *StateRegs[i] = tc[cell[11 + i]];
  u1h = LiveAnsRing(u1h);
  u4h = LiveAnsRing(u4h);
  u2h = LiveAnsRing(u2h);
  return 1;
}

void ClearHistoryOwner(UL verb) {
  using namespace history;
  UL end = EndCell(HistoryHead);
  if (end == 0) return;
  UL open = tc[end];
  for (RingWalk w(open, tp[end]); w.On();) {
    UL cell[EntryCells + 1];
    if (!EntryOf(w.c, HistoryHead, cell)) return;
    if (tc[cell[4]] == verb) {
      tc[cell[4]] = 0;
      return;
    }
    w.To(tc[cell[2]]);
  }
}

int HasHistoryOwner(UL stack) {
  using namespace history;
  UL cell[EntryCells + 1];
  if (!StackEntry(stack, cell)) return 1;
  return tc[cell[4]] != 0;
}

// A copy list: head, marker 74, the end cell (its value the last cell), a
// first cell 0, then one pair of cells per program copy.
UL NewCopyList() { return history::NewMarkedList(CdCopyListMark); }

void AddCopyToList(UL list, UL value, UL second) {
  if (!LinkOk(list) || te[list] != TeList || !iRoomFor(2)) return;
  UL end = tp[tp[list]];
  if (!LinkOk(end) || end == list) return;
  UL last = tc[end];
  if (!LinkOk(last)) return;
  UL vals[2] = {value, second};
  for (UL v : vals) {
    tb = last;
    tbe = TeList;
    tbc = v;
    tim();
    last = tp[last];
  }
  tc[end] = last;
}

int CloseStackHistory(UL stack, UL hist) {
  using namespace history;
  UL cell[EntryCells + 1];
  UL s = FindHistoryEntry(stack, hist);
  if (s == 0 || !EntryOf(s, hist, cell)) return 0;
  UL list = tc[cell[6]];
  if (!UnlinkHistoryEntry(stack, hist)) return 0;
  if (LinkOk(list) && te[list] == TeList) {
    UL end = tp[tp[list]];
    UL first = LinkOk(end) ? tp[end] : 0;
    for (RingWalk w(list, LinkOk(first) ? tp[first] : list); w.On();) {
      UL second = tp[w.c];
      if (tc[w.c]) FreeProgramCopy(tc[w.c]);
      if (!LinkOk(second) || second == list) break;
      w.To(tp[second]);
    }
    oValiDelRing(list);
  }
  return 1;
}

// Deletes a program copy: the try records of its TRY statements, the number
// results held in its result markers (given back to the pool or deleted), the
// local variables listed in its head statement whose tag did not run (a jump
// to the ";" passes over them), and the copy ring itself.
void FreeProgramCopy(UL copy) {
  if (!CellLive(copy)) return;
  bool inList = false, headDone = false;
  RingWalk walk(copy);
  for (; walk.On(); walk.Step()) {
    UL c = walk.c;
    if (te[c] == TeVal) {
      UL w = tc[c];
      if (!headDone) {
        if (w == CdSemi) headDone = true;
        else if (w == CdVarMark) inList = true;
        else if (inList && w == CdVarTag) {
          UL v = tp[c];
          if (LinkOk(v) && te[v] == TeVal) {
            UL var = tc[v];
            if (var != 0 && var < DDTC && var != ResultVariable && (IfVar(var) || te[var] == TeList))
              oValiDelRing(var);
          }
        }
      }
      if (w == CdTry) {
        UL m = FindKindCell(c, MkTryRec);
        if (m && tc[m]) FreeTryRecord(tc[m]);
      }
    } else if (te[c] == TeMark + MkResult * 0x1000) {
      UL r = tc[c];
      if (IsTempNumRing(r)) oDelRing(r);
      else if (r < DDTC && IfVar(r)) ReleaseOvl(r);
    }
  }
  // the walk has seen the ring close: it goes in one splice
  if (walk.Closed()) oDelRing(copy);
  else oValiDelRing(copy);
}

void ShowInterpState() {
  static const char* const fmt[10] = {"ooVerbCode=%ld", "olp=%ld",         "olstkhd=%ld",
                                      "ovel=%ld",       "oPVc=%ld",        "oPVp=%ld",
                                      "oPVArgAryHd=%ld", "oVerbElem=%ld",  "oStackHdrAdr=%ld",
                                      "oPVpp=%ld"};
  UL v[10] = {ooVerbCode, olp, olstkhd, ovel, oPVc, oPVp, oPVArgAryHd, oVerbElem, oStackHdrAdr, oPVpp};
  for (int i = 0; i < 10; i++) {
    snprintf(MsgBuf, sizeof MsgBuf, fmt[i], (long)v[i]);
    PrnMsg(MsgBuf);
  }
}
