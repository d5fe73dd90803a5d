// Cells and rings of the store.
//
// Every datum of the system is a ring of cells in five parallel arrays. A ring
// starts and ends at its head; an empty ring's head links to itself. Released
// cells go to the front of the free list; a free cell whose link is 0 stands
// for "the next cell", so the untouched area from tzmx up needs no linking and
// the list is: released cells, newest first, then tzmx, tzmx + 1, ...
//
// The order in which cells are taken is part of the system's data: compiled
// code carries word codes as constants, so the same operations on the same
// store must hand out the same cells. Nothing here takes a cell that the
// described walk would not take, and a refused operation takes none.
//
// Every walk stops at a link of 0 or of DDTC or more and carries a LoopGuard,
// so a damaged ring that never comes back to its head ends the walk too. An
// operation that releases a whole ring walks it first and releases nothing
// when it does not close; one that takes several cells makes sure of all of
// them before it takes the first.
#include <cstdio>
#include <cstring>

#include "store/store.h"
#include "store/walk.h"

UL tc[DDTC];
US te[DDTC];
UL tp[DDTC];
US tt[DDTC];
US tsf[DDTC];

UL tz = 0, tzmx = 0;
UL tb = 0;
US tbe = 0;
UL tbc = 0;
US tbs = 0, tbf = 0;

UL NewObjHis[8];

// ---------------------------------------------------------------------------
// Checked conversions.

int iCellInRange(UL c, const char* where) {
  if (c < DDTC) return 1;
  char fmt[96];
  snprintf(fmt, sizeof fmt, "Er.%.40sOvr=%%ld", where ? where : "");
  ErMsgN(fmt, (long)c);
  return 0;
}

UL CellOf(double x, const char* where) {
  UL c = CodeOf(x);
  return iCellInRange(c, where) ? c : 0;
}

namespace store_cells {

// The cell that the free list gives after c, or DDTC when there is none.
inline UL NextFree(UL c) {
  UL n = tp[c];
  if (n == 0) n = c + 1;
  return n < DDTC ? n : DDTC;
}

}  // namespace store_cells

int iRoomFor(UL n) {
  UL c = tz;
  if (c == 0 || c >= DDTC) return n == 0;
  for (UL i = 0; i < n; i++) {
    UL nx = store_cells::NextFree(c);
    if (nx >= DDTC) return 0;
    c = nx;
  }
  return 1;
}

namespace store_cells {

void ReportStoreFull(UL next) {
  SetPrnXY(10, 20);
  ErMsg("FatalEr.NotEnoughDataBaseSize.tim");
  TraceNumber("FatalEr.NotEnoughDataBaseSize.tim.tz=", (double)next);
}

}  // namespace store_cells

void ReportNoRoom() {
  using namespace store_cells;
  UL c = tz;
  for (LoopGuard g; c != 0 && c < DDTC && !g.Looped(c);) {
    UL nx = tp[c] ? tp[c] : c + 1;
    if (nx >= DDTC) {
      ReportStoreFull(nx);
      return;
    }
    c = nx;
  }
  ReportStoreFull(c);
}

// ---------------------------------------------------------------------------
// Taking and releasing cells.

void tim() {
  using namespace store_cells;
  if (tz == 0) {
    ErMsg("FatalEr.tz=0 ");
    return;
  }
  if (tb == 0 || tb >= DDTC || te[tb] == TeFree) {
    ErMsgN("Er.tim.BadCell=%ld", (long)tb);
    return;
  }
  UL nw = tz;
  UL next = nw < DDTC ? NextFree(nw) : DDTC;
  if (next >= DDTC) {
    ReportStoreFull(nw < DDTC && tp[nw] ? tp[nw] : nw + 1);
    return;
  }
  tz = next;
  if (tz > tzmx) tzmx = tz;
  WordCellTouched(tb);
  tp[nw] = tp[tb];
  tp[tb] = nw;
  te[nw] = tbe;
  tc[nw] = tbc;
  if (tbe == TeAtrLink) AtrLinkMade(tb, tbc);
}

UL tlch() {
  using namespace store_cells;
  if (tz == 0) {
    ErMsg("FatalEr.tz=0 ");
    return 0;
  }
  if (tz >= DDTC || NextFree(tz) >= DDTC) {
    ErMsg("tlch");
    return 0;
  }
  UL nw = tz;
  tz = NextFree(nw);
  if (tz > tzmx) tzmx = tz;
  tc[nw] = tbc;
  tp[nw] = nw;
  te[nw] = TeHead;
  return nw;
}

void ter() {
  if (tb == 0 || tb >= DDTC || tz >= DDTC || te[tb] == TeFree) {
    ErMsg("ter");
    return;
  }
  UL n = tp[tb];
  if (n == tb) {
    ErMsg("1.ter");
    return;
  }
  if (n == 0 || n >= DDTC || te[n] == TeFree) {
    ErMsg("2.ter");
    return;
  }
  WordCellTouched(tb);
  tp[tb] = tp[n];
  tc[n] = 0;
  te[n] = 0;
  tt[n] = 0;
  tsf[n] = 0;
  tp[n] = tz;
  tz = n;
}

void txch() {
  if (tb == 0 || tb >= DDTC) {
    ErMsg("txch.2");
    return;
  }
  if (tp[tb] != tb || te[tb] == TeFree) {
    ErMsg("txch.1");
    return;
  }
  tc[tb] = 0;
  te[tb] = 0;
  tp[tb] = tz;
  tz = tb;
}

void FreeCell(UL cell) {
  if (cell == 0 || cell >= tzmx || te[cell] == TeFree) {
    ErMsgN("Er.FreeCell=%ld", (long)cell);
    return;
  }
  WordCellTouched(cell);
  te[cell] = 0;
  tp[cell] = tz;
  tz = cell;
}

namespace store_cells {

// Walks the ring at head once: the cell whose link is the head, or 0 when a
// link is bad, a cell other than the head is free, or the walk does not come
// back. *why: 1 link 0, 2 link past the store, 3 free cell, 4 no return.
UL RingLast(UL head, int* why) {
  UL last = head;
  LiveRingWalk w(head, tp[head]);
  for (; w.On(); w.Step()) last = w.c;
  if (w.c == head) return last;
  UL c = w.c;
  *why = c == 0 ? 1 : c >= DDTC ? 2 : te[c] == TeFree ? 3 : 4;
  return 0;
}

}  // namespace store_cells

void oDelRing(UL head) {
  if (head == 0) return;
  if (head >= DDTC) {
    ErMsg("Er.oDelRing(OvrDDTC) ");
    return;
  }
  if (te[head] == TeFree) return;
  int why = 0;
  UL last = store_cells::RingLast(head, &why);
  if (last == 0) {
    ErMsg("Er.oDelRing");
    return;
  }
  WordCellTouched(head);
  UL c = head;
  while (c != last) {
    te[c] = 0;
    c = tp[c];
  }
  te[last] = 0;
  tp[last] = tz;
  tz = head;
}

namespace store_cells {

// The walk of oValiDelRing and DelVarsInRing: 1 when the ring closes; the
// warning otherwise (drawn at level 3). With quietPast, a link past the store
// stops the walk without one.
int iValiRing(UL head, bool quietPast) {
  if (head == 0) {
    PrnMsgLevel(3, "Warn.VDelRing");
    return 0;
  }
  if (head >= DDTC) {
    if (!quietPast) PrnMsgLevel(3, "Warn.VDelRing3.2");
    return 0;
  }
  if (te[head] == TeFree) {
    PrnMsgLevel(3, "Warn.VDelRing2");
    return 0;
  }
  int why = 0;
  if (RingLast(head, &why)) return 1;
  if (why == 1) PrnMsgLevel(3, "Warn.VDelRing3");
  else if (why == 2) { if (!quietPast) PrnMsgLevel(3, "Warn.VDelRing3.2"); }
  else if (why == 3) PrnMsgLevel(3, "Warn.VDelRing4");
  else PrnMsgLevel(3, "Warn.VDelRing5");
  return 0;
}

}  // namespace store_cells

void oValiDelRing(UL head) {
  if (store_cells::iValiRing(head, false)) oDelRing(head);
}

void tdelarray() {
  UL head = tb;
  int why = 0;
  UL last = 0;
  if (head != 0 && head < DDTC && te[head] != TeFree) last = store_cells::RingLast(head, &why);
  if (last == 0) {
    ErMsg("Er.OvrArea.tdelarray");
    return;
  }
  UL c = head;
  for (;;) {
    if (te[c] == TeList) te[c] = 0;
    if (c == last) break;
    c = tp[c];
  }
  tp[last] = tz;
  tz = head;
}

void DelVarsInRing(UL ring) {
  if (!store_cells::iValiRing(ring, true)) return;
  for (RingWalk w(ring); w.On();) {
    UL nx = tp[w.c];
    UL v = tc[w.c];
    if (IfVar(v)) oValiDelRing(v);
    w.To(nx);
  }
}

// ---------------------------------------------------------------------------
// New rings.

namespace store_cells {

void ShiftHistory() {
  for (int i = 7; i > 0; i--) NewObjHis[i] = NewObjHis[i - 1];
  NewObjHis[0] = 0;
}

UL NewObjRing() {
  if (tz >= DDTC) return 0;
  tbc = 2;
  return tlch();
}

}  // namespace store_cells

UL onew() {
  using namespace store_cells;
  ShiftHistory();
  UL h = NewObjRing();
  if (h == 0) {
    SetPrnXY(10, 20);
    ErMsg("Er.OvrArea.onew");
    return 0;
  }
  NewObjHis[0] = h;
  return h;
}

UL onew2() {
  using namespace store_cells;
  ShiftHistory();
  UL h = NewObjRing();
  if (h == 0) {
    ErMsg("Er.OvrArea.onew2");
    return 0;
  }
  NewObjHis[0] = h;
  AppendToRing(h, RingListedObjs);
  DelDuplVals(RingListedObjs);
  return h;
}

UL onewNoHis() {
  UL h = store_cells::NewObjRing();
  if (h == 0) {
    SetPrnXY(10, 20);
    ErMsg("Er.OvrArea.onew");
    return 0;
  }
  return h;
}

namespace store_cells {

// 1 when code is a value of ring 100; the walk stops at a value of 0 or past
// the store and at a bad link.
int IsListedObj(UL code) {
  UL h = RingListedObjs;
  for (UL c : RingCells(h)) {
    if (tc[c] == 0 || tc[c] >= DDTC) return 0;
    if (tc[c] == code) return 1;
  }
  return 0;
}

}  // namespace store_cells

UL onewUnlisted() {
  for (;;) {
    UL h = onew();
    if (h == 0) return 0;
    if (!store_cells::IsListedObj(h)) {
      AppendToRing(h, RingListedObjs);
      return h;
    }
  }
}

UL t1stdul() {
  tbc = 0;
  UL h = tlch();
  if (h == 0) {
    ErMsg("Er.t1stdul");
    return 0;
  }
  te[h] = TeList;
  return h;
}

UL NewListRing() {
  tbc = 0;
  UL h = tlch();
  if (h) MarkListRing(h);
  return h;
}

void InsListCell(UL value, UL cell) {
  tb = cell;
  tbe = TeList;
  tbc = value;
  tim();
}

void MarkListRing(UL head) {
  if (head == 0 || head >= DDTC || te[head] == TeFree) {
    ErMsgN("Er.MarkListRing=%ld", (long)head);
    return;
  }
  if (te[head] != TeList) te[head] = TeList;
}

int IsListRing(UL cell) { return cell < DDTC && te[cell] == TeList; }

int IsEmptyRing(UL head) { return head != 0 && head < DDTC && tp[head] == head; }

UL LastValCell(UL head) {
  if (head == 0 || head >= DDTC) return 0;
  UL last = 0;
  RingWalk w(head);
  for (; w.On(); w.Step())
    if ((te[w.c] & 0xC0) == 0x80) last = w.c;
  return w.Closed() ? last : 0;
}

// ---------------------------------------------------------------------------
// Ring walkers.

namespace store_cells {

void NextValOvr() {
  ErMsgT("ErNextValOvr", "ErNextValOvr", 20000, 20000);
  TraceLabelNumber("ErNextValOvr", 20000);
  SetPrnXY(200, 200);
  const char* why = "FuncDefinedInJTlanCodesCannotBeCalledFromCompiledTLanFunc.";
  ErMsgT(why, why, 20000, 20000);
  TraceLabelNumber(why, 20000);
  Delay(60000);
  TraceLabelNumber("SBMenuCannotCallFuncDefinedInJTlanCodes.", 0);
  TraceLabelNumber("ErNextValOvr", 20000);
}

}  // namespace store_cells

UL NextVal(UL cell, UL end) {
  if (cell == 0 || cell >= tzmx || cell >= DDTC) return 0;
  UL c = tp[cell];
  for (UL n = 1;; n++) {
    if (c == end || c == 0 || c >= tzmx) return 0;
    if ((te[c] & 0xC0) == 0x80) return c;
    if (n >= 19999) {
      store_cells::NextValOvr();
      return 0;
    }
    c = tp[c];
  }
}

namespace store_cells {

// The next cell after cell, before end, whose type passes the test.
template <typename Test>
UL NextCellWhere(UL cell, UL end, Test test) {
  if (cell == 0 || cell >= tzmx || cell >= DDTC) return 0;
  UL c = tp[cell];
  for (LoopGuard g; !g.Looped(c);) {
    if (c == end || c == 0 || c >= tzmx) return 0;
    if (test(te[c])) return c;
    c = tp[c];
  }
  return 0;
}

}  // namespace store_cells

UL NextAtrCell(UL cell, UL end) {
  return store_cells::NextCellWhere(cell, end, [](US t) { return t == TeAtr; });
}

UL NextTeBit6Cell(UL cell, UL end) {
  return store_cells::NextCellWhere(cell, end, [](US t) { return (t & 0x40) != 0; });
}

namespace store_cells {

// Appends one list cell after *tail and moves *tail to it; the rings these
// copies fill are appended to in order, so the tail is kept rather than sought.
void AppendAfter(UL* tail, UL value) {
  tb = *tail;
  tbe = TeList;
  tbc = value;
  UL before = tp[*tail];
  tim();
  if (tp[*tail] != before) *tail = tp[*tail];
}

// Empties ring and appends tc of every cell of head's ring whose type passes
// the test.
template <typename Test>
void CellsToAry(UL head, UL ring, Test test) {
  if (ring == 0 || ring >= DDTC || te[ring] == TeFree) return;
  ClearRing(ring);
  if (head == 0 || head >= DDTC) return;
  if (tp[ring] != ring) return;  // ClearRing stopped at a bad link
  UL tail = ring;
  for (UL c : RingCells(head))
    if (test(te[c])) AppendAfter(&tail, tc[c]);
}

}  // namespace store_cells

void AtrsToAry(UL object, UL ring) {
  store_cells::CellsToAry(object, ring, [](US t) { return t == TeAtr; });
}

void ValOfToAry(UL word, UL ring) {
  if (!IsRingHead(word)) {
    ClearRing(ring);
    return;
  }
  store_cells::CellsToAry(word, ring, [](US t) { return t == TeValLink; });
}

void AtrOfToAry(UL word, UL ring) {
  if (!IsRingHead(word)) {
    ClearRing(ring);
    return;
  }
  store_cells::CellsToAry(word, ring, [](US t) { return t == TeAtrLink; });
}

void AtrValsToAry(UL object, UL ring) {
  using namespace store_cells;
  if (ring == 0 || ring >= DDTC || te[ring] == TeFree) return;
  ClearRing(ring);
  if (object == 0 || object >= DDTC || tp[ring] != ring) return;
  UL tail = ring;
  for (UL c : RingCells(object)) {
    if (te[c] == TeAtr) {
      UL v = NextVal(c, object);
      if (v) {
        AppendAfter(&tail, tc[c]);
        AppendAfter(&tail, tc[v]);
      }
    }
  }
}

// ---------------------------------------------------------------------------
// Field accessors and type tests.

void GetCellS() { tbs = tb < DDTC ? (US)(tsf[tb] >> 12) : 0; }
void GetCellF() { tbf = tb < DDTC ? (US)(tsf[tb] & 0xFFF) : 0; }
void PutCellF() {
  if (tb == 0 || tb >= tzmx || tb >= DDTC) return;  // cells from tzmx up stay 0
  tsf[tb] = (US)((tsf[tb] & 0xF000) | tbf);
}

int TeBit6(UL cell) { return cell < DDTC ? (te[cell] >> 6) & 1 : 0; }
int TeBit7(UL cell) { return cell < DDTC ? (te[cell] >> 7) & 1 : 0; }
int IsValCell(UL cell) { return cell < DDTC && (te[cell] & 0xC0) == 0x80; }
int IsAtrCell(UL cell) { return cell < DDTC && te[cell] == TeAtr; }

// The released cells waiting on the free list, counted up to 10,000 (the count
// is exact only below that, which keeps the capacity test of every step cheap).
UL LiveCellCount() {
  const UL top = tzmx < DDTC ? tzmx : DDTC;
  UL n = 0;
  for (UL c = 1; c < top; c++) n += te[c] != TeFree;
  return n;
}

int CountFreeChain() {
  int n = 0;
  UL c = tz;
  while (c != tzmx && n < 10000) {
    if (c == 0 || c >= DDTC) break;
    n++;
    c = tp[c] ? tp[c] : c + 1;
    if (c == tz) break;
  }
  return n;
}

// ---------------------------------------------------------------------------
// Ring workers.

// A ring that does not close is left whole: releasing part of a loop would
// leave the head linked into the free list.
UL ClearRing(UL ring) {
  if (ring == 0 || ring >= DDTC || te[ring] == TeFree) return ring;
  int why = 0;
  if (!store_cells::RingLast(ring, &why)) {
    ErMsgN("Er.ClearRing=%ld", (long)ring);
    return ring;
  }
  while (tp[ring] != ring) {
    UL c = tp[ring];
    tb = ring;
    ter();
    if (tp[ring] == c) break;  // refused
  }
  return ring;
}

void AppendToRing(UL value, UL ring) {
  if (ring == 0 || ring >= DDTC || te[ring] == TeFree) return;
  UL last = ring;
  RingWalk w(ring);
  for (; w.On(); w.Step()) last = w.c;
  if (!w.Closed()) return;
  tb = last;
  tbe = TeList;
  tbc = value;
  tim();
}

void oAA(UL value, UL ring) { AppendToRing(value, ring); }

void DelDuplVals(UL ring) {
  if (ring == 0 || ring >= DDTC || te[ring] == TeFree) return;
  int why = 0;
  if (!store_cells::RingLast(ring, &why)) {
    ErMsgN("Er.DelDuplVals=%ld", (long)ring);
    return;
  }
  for (UL c = tp[ring]; c != ring; c = tp[c]) {
    UL v = tc[c];
    // remove every later cell holding v
    UL p = c;
    for (UL q = tp[p]; q != ring; q = tp[p]) {
      if (tc[q] == v) {
        tb = p;
        ter();
        if (tp[p] == q) return;  // refused
      } else {
        p = q;
      }
    }
  }
}
