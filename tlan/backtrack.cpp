// Backtracking: the try table, the try records of TRY statements and the
// choice, retry and evaluation of alternatives.
//
// A TRY takes the answers of the last query as its alternatives (three
// parallel rings: codes, put counts, value cells), sorted by put count, and
// binds the first to its label. Each execution stack works in one line of the
// try table, a path of up to ten choice points. RETRY and EVAL copy the line
// into a new branch with the next alternative and run the statements after
// the TRY again; when none is left, RETRY drops the other branches and EVAL
// keeps the best-scored one, raises the put counts of the values it chose and
// settles the TRY on its value.
//
// Every walk over the alternatives is bounded by the rings closing and by the
// step limit; the table has 40 lines and a line ten choice points.
#include <algorithm>
#include <cstdio>
#include <vector>

#include "store/walk.h"
#include "tlan/tlan.h"

UL TryTable[TtLines][TtWords];
UL TtNextSlot[TtLines];
UL TtScore[TtLines];

UL TryAltCodes = 0, TryAltCounts = 0, TryAltCells = 0;
UL ChosenValue = 0, ChosenCount = 0, ChosenCell = 0, ChosenFourth = 0;
UL TryRetryFlag = 0, TryLineReg = 0, TryReuseFlag = 0;
UL TryStmtReg = 0, TrySearchMode = 0, TryScoreReg = 0, TryStepLimit = 10000;

// ---------------------------------------------------------------------------
// Linking at preparation.

void InsMarker(UL cell, int kind, UL value) {
  if (!CellLive(cell)) return;
  tb = cell;
  tbc = value;
  InsKindCell(kind);
}

UL FindTryOfLabel(UL tryCode, UL label, UL ring) {
  if (!LinkOk(ring)) return 0;
  for (UL c : LiveRingCells(ring)) {
    if (te[c] != TeVal || tc[c] != tryCode) continue;
    UL nv = NextVal(c, ring);
    if (nv && tc[nv] == label) return c;
  }
  return 0;
}

void LinkRetryEval(UL ring) {
  if (!LinkOk(ring)) return;
  for (UL c : RingCells(ring)) {
    if (te[c] != TeVal || (tc[c] != CdRetry && tc[c] != CdEval)) continue;
    UL nv = NextVal(c, ring);
    if (nv == 0) {
      ErMsg("Er.RETRY/EVAL**");
      continue;
    }
    UL t = FindTryOfLabel(CdTry, tc[nv], ring);
    if (t) InsMarker(c, MkTryLink, t);
  }
}

namespace backtrack {

// A kind-k marker holding 0 behind every value cell that passes the test; the
// walk steps over the markers it inserts.
template <typename Test>
void MarkCells(UL ring, int kind, Test test) {
  if (!LinkOk(ring)) return;
  for (RingWalk w(ring); w.On(); w.Step()) {
    UL c = w.c;
    if (te[c] != TeVal || !test(tc[c])) continue;
    UL was = tp[c];
    InsMarker(c, kind, 0);
    if (tp[c] != was) w.To(tp[c]);
  }
}

}  // namespace backtrack

void MarkVerbCalls(UL ring) {
  backtrack::MarkCells(ring, MkCall, [](UL w) { return IsTLanVerb(w) != 0; });
}

void MarkTrys(UL ring) {
  backtrack::MarkCells(ring, MkTryRec, [](UL w) { return w == CdTry; });
}

// ---------------------------------------------------------------------------
// The try table.

UL FreeTtLine() {
  for (int i = 0; i < TtLines; i++)
    if (TryTable[i][0] == 0) return (UL)i + 1;
  return 0;
}

void ClearTtLine(UL line) {
  if (line >= (UL)TtLines) return;
  for (int w = 0; w < TtWords; w++) TryTable[line][w] = 0;
  TtNextSlot[line] = 3;
  TtScore[line] = 0;
}

void ClearTryTable() {
  for (UL i = 0; i < (UL)TtLines; i++) ClearTtLine(i);
}

void ClearTtLinesOfStack(UL stack) {
  for (UL i = 0; i < (UL)TtLines; i++)
    if (TryTable[i][1] == stack) ClearTtLine(i);
}

void ClearOtherTtLines(UL line, UL stack) {
  for (UL i = 0; i < (UL)TtLines; i++)
    if (i != line && TryTable[i][1] == stack) ClearTtLine(i);
}

UL CopyTtLine(UL line) {
  if (line >= (UL)TtLines) return 0;
  UL f = FreeTtLine();
  if (f == 0) return 0;
  for (int w = 0; w < TtWords; w++) TryTable[f - 1][w] = TryTable[line][w];
  TtNextSlot[f - 1] = TtNextSlot[line];
  TtScore[f - 1] = TtScore[line];
  return f;
}

UL TtSlotOfTry(UL line, UL tryCell) {
  if (line >= (UL)TtLines || tryCell == 0) return 0;
  for (UL w = 3; w + 3 < (UL)TtWords; w += 4)
    if (TryTable[line][w] == tryCell) return w + 4;
  return 0;
}

void AdvanceTtSlot(UL line) {
  if (line < (UL)TtLines && TtNextSlot[line] < (UL)TtWords) TtNextSlot[line] += 4;
}

void CutTtLine(UL line, UL from) {
  if (line >= (UL)TtLines) return;
  for (UL w = from; w < (UL)TtWords; w++) TryTable[line][w] = 0;
  TtNextSlot[line] = from;
}

UL CountTtLinesOfStack(UL stack) {
  UL n = 0;
  for (int i = 0; i < TtLines; i++)
    if (TryTable[i][0] != 0 && TryTable[i][1] == stack) n++;
  return n;
}

UL FirstUsedTtLine() {
  for (int i = 0; i < TtLines; i++)
    if (TryTable[i][0] != 0) return (UL)i + 1;
  return 0;
}

// The execution-stack records are the lines of the try table: word 0 the
// owner verb, word 1 the stack, word 2 the active flag.
void ShowStkRec(UL stack) {
  char buf[48];
  for (int i = 0; i < TtLines; i++) {
    if (TryTable[i][1] != stack) continue;
    snprintf(buf, sizeof buf, "[%ld]", (long)i);
    PrnMsg(buf);
    for (int w = 0; w < 3; w++) {
      snprintf(buf, sizeof buf, ",%ld", (long)TryTable[i][w]);
      PrnMsg(buf);
    }
  }
}

// ---------------------------------------------------------------------------
// Try records.

namespace backtrack {

// The ten slot cells of a record, 0s when it is no record.
bool RecordCells(UL rec, UL cells[10]) {
  if (!LinkOk(rec) || te[rec] != TeHead) return false;
  UL c = tp[rec];
  for (int i = 0; i < 10; i++) {
    if (!LinkOk(c) || c == rec || te[c] != TeList) return false;
    cells[i] = c;
    c = tp[c];
  }
  return true;
}

}  // namespace backtrack

UL NewTryRecord() {
  if (!iRoomFor(11)) {
    ReportNoRoom();
    return 0;
  }
  tbc = 0;
  UL h = tlch();
  if (h == 0) return 0;
  for (int i = 0; i < 10; i++) {
    tb = h;
    tbe = TeList;
    tbc = 0;
    tim();
  }
  return h;
}

void LoadTryRecord(UL rec) {
  UL s[10];
  if (!backtrack::RecordCells(rec, s)) return;
  TryAltCodes = tc[s[0]];
  TryAltCounts = tc[s[1]];
  TryAltCells = tc[s[2]];
  ChosenValue = tc[s[3]];
  ChosenCount = tc[s[4]];
  ChosenCell = tc[s[5]];
  ChosenFourth = tc[s[6]];
  TryRetryFlag = tc[s[7]];
  TryLineReg = tc[s[8]];
  TryReuseFlag = tc[s[9]];
}

namespace backtrack {

// 1 when the ring is listed in the answer-ring registry, which frees it when
// its program ends.
bool IsRegisteredRing(UL ring) {
  UL h = CdAnsRegistry;
  for (UL c : RingCells(h))
    if (te[c] == TeVal && tc[c] == ring) return true;
  return false;
}

}  // namespace backtrack

void StoreTryRecord(UL rec) {
  using namespace backtrack;
  UL s[10];
  if (!RecordCells(rec, s)) return;
  UL nw[3] = {TryAltCodes, TryAltCounts, TryAltCells};
  for (int i = 0; i < 3; i++) {
    UL old = tc[s[i]];
    // the registry frees a registered ring itself when its program ends
    if (nw[i] != 0 && old != 0 && old != nw[i] && old < DDTC && te[old] == TeList &&
        !IsRegisteredRing(old))
      oDelRing(old);
    tc[s[i]] = nw[i];
  }
  tc[s[3]] = ChosenValue;
  tc[s[4]] = ChosenCount;
  tc[s[5]] = ChosenCell;
  tc[s[6]] = ChosenFourth;
  tc[s[7]] = TryRetryFlag;
  tc[s[8]] = TryLineReg;
  tc[s[9]] = TryReuseFlag;
}

void FreeTryRecord(UL rec) {
  if (LinkOk(rec) && te[rec] == TeHead) oValiDelRing(rec);
}

// ---------------------------------------------------------------------------
// Alternatives.

namespace backtrack {
struct Alt {
  UL code, count, cell;
};
// The cells of the three parallel rings, as far as all three go; false when a
// ring does not close.
bool AltCells(UL codes, UL counts, UL cells, std::vector<UL> c[3]) {
  UL r[3] = {codes, counts, cells};
  for (int i = 0; i < 3; i++) {
    c[i].clear();
    if (!LinkOk(r[i])) return false;
    RingWalk w(r[i]);
    for (; w.On(); w.Step()) c[i].push_back(w.c);
    if (!w.Closed()) return false;
  }
  return true;
}
}  // namespace backtrack

// The alternatives in put-count order, the first of equal counts first; no
// limit on their number, and none is lost.
int SortAlternatives(UL codes, UL counts, UL cells) {
  using namespace backtrack;
  std::vector<UL> c[3];
  if (!AltCells(codes, counts, cells, c)) return 1;
  size_t n = std::min({c[0].size(), c[1].size(), c[2].size()});
  std::vector<Alt> a(n);
  for (size_t i = 0; i < n; i++) a[i] = {tc[c[0][i]], tc[c[1][i]], tc[c[2][i]]};
  std::stable_sort(a.begin(), a.end(), [](const Alt& x, const Alt& y) {
    if ((x.code == 0) != (y.code == 0)) return x.code != 0;
    return x.count > y.count;
  });
  for (size_t i = 0; i < n; i++) {
    tc[c[0][i]] = a[i].code;
    tc[c[1][i]] = a[i].count;
    tc[c[2][i]] = a[i].cell;
  }
  return 1;
}

UL NextAlternative(UL codes, UL counts, UL cells, UL value, UL flag) {
  if ((flag & 0xFFFF) == 1) return value;
  if (!LinkOk(codes) || !LinkOk(counts) || !LinkOk(cells)) {
    ChosenValue = ChosenCount = ChosenCell = 0;
    return 0;
  }
  UL a = tp[codes], b = tp[counts], d = tp[cells];
  if (value == 0) {
    ChosenValue = a == codes ? tc[codes] : tc[a];
    ChosenCount = b == counts ? tc[counts] : tc[b];
    ChosenCell = d == cells ? tc[cells] : tc[d];
    return ChosenValue;
  }
  for (UL step = 1; step < TryStepLimit; step++) {
    if (a == codes || !LinkOk(a)) return 0;
    if (tc[a] == value) {
      a = tp[a];
      b = LinkOk(b) ? tp[b] : 0;
      d = LinkOk(d) ? tp[d] : 0;
      if (a == codes || !LinkOk(a) || !LinkOk(b) || !LinkOk(d) || b == counts || d == cells) return 0;
      ChosenValue = tc[a];
      ChosenCount = tc[b];
      ChosenCell = tc[d];
      return ChosenValue;
    }
    a = tp[a];
    b = LinkOk(b) ? tp[b] : 0;
    d = LinkOk(d) ? tp[d] : 0;
    if (b == 0 || d == 0) return 0;
  }
  return 0;
}

int MoveAltToFront(UL codes, UL counts, UL cells, UL value) {
  using namespace backtrack;
  std::vector<UL> c[3];
  if (!AltCells(codes, counts, cells, c)) return 0;
  size_t n = std::min({c[0].size(), c[1].size(), c[2].size()});
  std::vector<Alt> a;
  a.reserve(n);
  size_t at = n;
  for (size_t i = 0; i < n; i++) {
    Alt x = {tc[c[0][i]], tc[c[1][i]], tc[c[2][i]]};
    if (at == n && x.code == value) {
      at = i;
      a.insert(a.begin(), x);
    } else {
      a.push_back(x);
    }
  }
  if (at == n) return 0;
  for (size_t i = 0; i < n; i++) {
    tc[c[0][i]] = a[i].code;
    tc[c[1][i]] = a[i].count;
    tc[c[2][i]] = a[i].cell;
  }
  ChosenValue = a[0].code;
  ChosenCount = a[0].count;
  ChosenCell = a[0].cell;
  return 1;
}

// Raises the put count of every value cell chosen in the line; a count stays
// at most 1000, as every put count does.
void ReinforceChoices(UL line) {
  if (line >= (UL)TtLines) return;
  for (UL w = 3; w + 3 < (UL)TtWords; w += 4) {
    UL cell = TryTable[line][w + 2];
    if (cell == 0) return;
    if (cell >= tzmx || !IsVal(cell) || te[cell] == TeFree) continue;
    US f = tsf[cell] & 0xFFF;
    if (f < 1000) f++;
    tsf[cell] = (US)((tsf[cell] & 0xF000) | f);
  }
}

// ---------------------------------------------------------------------------
// TRY, RETRY, EVAL.

namespace backtrack {

// A choice point fills the four words from slot 3 + 4k of its line; the
// slots handed out (TtNextSlot, TtSlotOfTry) never give another.
void WriteChoicePoint(UL line, UL slot, UL tryCell) {
  if (!VORN_CHECK(line < (UL)TtLines && slot >= 3 && (slot - 3) % 4 == 0 && slot + 3 < (UL)TtWords,
                  "ChoicePoint"))
    return;
  TryTable[line][slot] = tryCell;
  TryTable[line][slot + 1] = ChosenValue;
  TryTable[line][slot + 2] = ChosenCell;
  TryTable[line][slot + 3] = ChosenFourth;
}

}  // namespace backtrack

int pvTRY(UL codes, UL counts, UL cells, UL line) {
  TryLineReg = line;
  if (line >= (UL)TtLines) return 0;
  UL tryCell = TryStmtReg;
  UL m = FindKindCell(tryCell, MkTryRec);
  if (m == 0) {
    ErMsg("Er.pvTRY ");
    return 0;
  }
  UL rec = tc[m];
  UL slot = 0;
  bool settled = false;
  if (rec != 0) {
    LoadTryRecord(rec);
    UL loadedRetry = TryRetryFlag;
    TryReuseFlag = 0;
    TryAltCodes = codes;
    TryAltCounts = counts;
    TryAltCells = cells;
    TryLineReg = line;
    StoreTryRecord(rec);
    UL s = TtSlotOfTry(line, tryCell);
    slot = s ? s - 4 : TtNextSlot[line];
    if ((loadedRetry & 0xFFFF) == 1 && TrySearchMode != 1) {
      TryReuseFlag = 1;
      StoreTryRecord(rec);
      TryReuseFlag = 0;
      settled = true;
    }
  }
  if (!settled) {
    SortAlternatives(codes, counts, cells);
    NextAlternative(codes, counts, cells, 0, 0);
    UL nrec = NewTryRecord();
    if (nrec == 0) return 0;
    TryAltCodes = codes;
    TryAltCounts = counts;
    TryAltCells = cells;
    TryRetryFlag = 0;
    TryLineReg = line;
    TryReuseFlag = 0;
    ChosenFourth = 0;
    StoreTryRecord(nrec);
    slot = TtNextSlot[line];
    AdvanceTtSlot(line);
    if (rec != 0) FreeTryRecord(rec);
    tc[m] = nrec;
  }
  if (slot >= 43) {
    ErMsg("Er.OvrTryDepth");
    return 0;
  }
  backtrack::WriteChoicePoint(line, slot, tryCell);
  return 1;
}

UL BestItem(UL line, UL tryCell) {
  if (line >= (UL)TtLines) return line;
  UL best = line, bestScore = TtScore[line];
  for (UL l = 0; l < (UL)TtLines; l++) {
    if (l == line || TryTable[l][0] == 0) continue;
    for (UL w = 3; w + 3 < (UL)TtWords; w += 4) {
      UL a = TryTable[line][w], b = TryTable[l][w];
      if (a == 0 && b == 0) {
        if (TtScore[l] >= bestScore) {
          best = l;
          bestScore = TtScore[l];
        }
        break;
      }
      if (a != b) break;
    }
  }
  UL s = TtSlotOfTry(best, tryCell);
  if (s == 0) {
    ErMsg("Er.BestItem.TT ");
    return best;
  }
  ChosenValue = TryTable[best][s - 3];
  return best;
}

UL RetryEval(UL mode, UL line, UL retryFlag, UL stmt) {
  using namespace backtrack;
  if (line >= (UL)TtLines) return 0;
  if (mode == 1) TtScore[line] = TryScoreReg;
  UL m9 = FindKindCell(stmt, MkTryLink);
  UL tryCell = m9 ? tc[m9] : 0;
  UL m11 = tryCell ? FindKindCell(tryCell, MkTryRec) : 0;
  UL rec = m11 ? tc[m11] : 0;
  UL s[10];
  if (!RecordCells(rec, s)) return 0;
  TryAltCodes = tc[s[0]];
  TryAltCounts = tc[s[1]];
  TryAltCells = tc[s[2]];
  UL current = tc[s[3]];
  TryReuseFlag = tc[s[9]];
  UL next = NextAlternative(TryAltCodes, TryAltCounts, TryAltCells, current,
                            TrySearchMode == 1 ? 0 : retryFlag);
  if (next != 0 && !(TryReuseFlag == 1 && TrySearchMode == 0)) {
    // a branch needs the TRY's choice point in this stack's line
    UL at = TtSlotOfTry(line, tryCell);
    if (at == 0) {
      ErMsg("Er.TtFront.re");
      ErMsg("Er.OvrTryDepth.re");
      return 0;
    }
    UL nl = CopyTtLine(line);
    if (nl == 0) {
      ErMsg("Er.OvrTTorHistory");
      return 0;
    }
    TryLineReg = nl - 1;
    TryTable[line][2] = 0;
    TryTable[nl - 1][2] = 1;
    if (!SetTtLineOfStack(ovel, nl)) ErMsg("Er.OnHk.TtLine");
    TryRetryFlag = retryFlag;
    TryReuseFlag = 0;
    StoreTryRecord(rec);
    CutTtLine(nl - 1, at);
    WriteChoicePoint(nl - 1, at - 4, tryCell);
    NextStmtReg = NextVal(tryCell, oPVc);
    return nl;
  }
  NextStmtReg = NextVal(stmt, oPVc);
  if (mode == 0) {
    ClearOtherTtLines(line, ovel);
    return 0;
  }
  if (TryReuseFlag == 1 && TrySearchMode == 0) {
    LoadTryRecord(rec);
    TryReuseFlag = 0;
    StoreTryRecord(rec);
    return 0;
  }
  UL best = BestItem(line, tryCell);
  UL bestValue = ChosenValue;
  ReinforceChoices(best);
  ClearOtherTtLines(best, ovel);
  TryTable[best][2] = 1;
  LoadTryRecord(rec);
  MoveAltToFront(TryAltCodes, TryAltCounts, TryAltCells, bestValue);
  TryLineReg = best;
  TryRetryFlag = 1;
  TryReuseFlag = 0;
  StoreTryRecord(rec);
  if (!SetTtLineOfStack(ovel, best + 1)) ErMsg("Er.eval.PutLine ");
  return 0;
}
