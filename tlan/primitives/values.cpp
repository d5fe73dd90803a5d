// Built-in primitives 243 to 271 and 286 to 295: rings, cells and number
// variables of the store, the clock, and the trace file.
//
// The rows find their arguments fetched and released before they act, except
// 250 to 253, which have them fetched as codes (a number variable arrives as
// its code), and 255, which needs the first argument word as written and
// releases at its end. A cell or ring argument of 0, past the store or on a
// free cell is reported (CellArgOk) and the row gives its neutral result
// without touching the store; every walk is bounded.
#include <cstdio>

#include "store/store.h"
#include "store/walk.h"
#include "tlan/primitives/primitives.h"

namespace values {

// The number result that copies the pair in NumMant and NumExp unchanged.
void SetPair() { ResultRegister = PutPoolPair(NumMant, NumExp); }

// 1 when c is a number variable; no report for a code past the store.
bool IsNumVar(UL c) { return c != 0 && c < DDTC && IfVar(c); }

}  // namespace values

// Row 255: stores the second argument into the number variable that the
// first argument word names.
void PvSetqNum(const PrimCall& call) {
  UL ring = call.ring;
  UL v = ArgWord(ring, 0);
  if (!values::IsNumVar(v)) {
    ErMsgN("Er.NotVar_setq2.l1=%ld", (long)v, v);
    Delay(40000);
    TraceLabelNumber(" Er.NotVar_setq2.", 0);
    TraceWord(v);
  } else {
    DoubleToNumber(ArgX(1));
    oPutVar(v, NumMant, NumExp);
  }
  ReleaseArgs(ring);
  SetCode(v);
}

namespace values {

// Row 261: the first ring head after c below tzmx that is no number variable.
UL NextRingHead(UL c) {
  TraceLabelNumber("iMs.NEXTRINGHEAD", 0);
  TraceWord(c);
  UL end = tzmx < DDTC ? tzmx : DDTC;
  for (UL x = c + 1; x > c && x < end; x++)
    if ((te[x] & 0x1FF) == TeHead && !IfVar(x)) return x;
  return 0;
}

// Row 262: 1 when the ring closes without meeting a free cell or a cell at
// or above tzmx.
bool RingCloses(UL ring) {
  if (ring == 0 || ring >= tzmx || ring >= DDTC || te[ring] == TeFree) return false;
  LiveRingWalk w(ring);
  for (; w.On(); w.Step())
    if (w.c >= tzmx) return false;
  return w.Closed();
}

// Row 263: 1 when c and the cell after it form a ring of these two cells,
// both number halves.
bool IsNumHalfPair(UL c) {
  if (c == 0 || c >= DDTC) return false;
  UL n = tp[c];
  return n != c && LinkOk(n) && tp[n] == c && te[c] == TeNum && te[n] == TeNum;
}

// Row 269: from the cell after s along h's ring, the first value cell (its
// code), noting the last attribute passed in out's first cell; 0 at the head,
// a free cell or a bad link.
UL NextValAndAtr(UL h, UL s, UL out) {
  for (UL c : LiveRingCells(h, tp[s])) {
    if (te[c] == TeVal) return c;
    if (te[c] != TeAtr) continue;
    if (tp[out] == out) {
      AppendToRing(tc[c], out);
    } else if (LinkOk(tp[out])) {
      tc[tp[out]] = tc[c];
    }
  }
  return 0;
}

}  // namespace values

void PvPrnVarNum(const PrimCall&) {
  UL a = ArgC(0);
  double x0 = values::IsNumVar(a) && GetVarNumber(a) ? VarNumber : 0.0;
  char buf[64];
  snprintf(buf, sizeof buf, " %f", x0);
  PrnMsg(buf);
  SetNumber(x0);
}

void PvCpyAryNum(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(a) && CellArgOk(b)) CpyAryNum(a, b);
  SetAnsCode(b);
}

void PvDelVarsInRing(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) DelVarsInRing(a);
  SetAnsCode(a);
}

void PvAppendNumToRing(const PrimCall&) {
  UL b = ArgC(1);
  if (CellArgOk(b)) AppendNumToRing(ArgX(0), b);
  SetAnsCode(b);
}

void PvNthNum(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a) && NthNum(a, ArgC(1))) values::SetPair();
  else SetAnsCode(0);
}

void PvCellVarNum(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a) && tc[a] != 0 && tc[a] < DDTC && CheckVarCode(tc[a])) values::SetPair();
  else SetAnsCode(0);
}

void PvVarNum(const PrimCall&) {
  UL a = ArgC(0);
  if (a != 0 && a < DDTC && CheckVarCode(a)) values::SetPair();
  else SetAnsCode(0);
}

void PvCellValNum(const PrimCall&) {
  UL a = ArgC(0);
  SetNumber(CellArgOk(a) ? (double)tc[a] : 0.0);
}

// Rows 251 and 252: the argument as a number; a number variable, fetched as
// a code, gives its code.
void PvArgNum(const PrimCall&) { SetNumber(ArgX(0)); }

void PvCellVal(const PrimCall&) {
  UL a = ArgC(0);
  SetCode(CellArgOk(a) ? tc[a] : 0);
}

void PvDelObjAtr(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(a)) {
    to = a, ta = b;
    DelObjAtr();
  }
  VLinkSw = ALinkSw = 1;
  SetCode(a);
}

void PvAppendAryNum(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(a) && CellArgOk(b)) AppendAryNum(a, b);
  SetAnsCode(b);
}

void PvAnsSRing(const PrimCall&) { SetCode(u3h); }
void PvAnsFRing(const PrimCall&) { SetCode(u4h); }

void PvCpyAryAsNum(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(a) && CellArgOk(b)) CpyAryAsNum(a, b);
  SetAnsCode(b);
}

namespace values {

// Rows 260 and 291: the objects that have the word as a value (as an
// attribute) into the ring.
void UsersRow(void (*fill)(UL, UL)) {
  UL a = ArgC(0), b = ArgC(1);
  if (a == 0 || b == 0 || !CellArgOk(a) || !CellArgOk(b)) {
    SetNumber(0);
    return;
  }
  fill(a, b);
  SetNumber(b);
}

}  // namespace values

void PvValOfToAry(const PrimCall&) { values::UsersRow(ValOfToAry); }
void PvAtrOfToAry(const PrimCall&) { values::UsersRow(AtrOfToAry); }

void PvNextRingHead(const PrimCall&) {
  UL a = ArgC(0);
  SetCode(iCellInRange(a, "CellArg") ? values::NextRingHead(a) : 0);
}

void PvRingCloses(const PrimCall&) { SetCodeTest(values::RingCloses(ArgC(0))); }
void PvIsNumHalfPair(const PrimCall&) { SetCodeTest(values::IsNumHalfPair(ArgC(0))); }
void PvIsListCell(const PrimCall&) { SetCodeTest(IsListRing(ArgC(0)) != 0); }

void PvStampInRange(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1), c = ArgC(2), d = ArgC(3);
  if (!CellArgOk(a)) {
    SetCodeTest(false);
    return;
  }
  UL t = tt[a], f = tsf[a] & 0xFFF;
  if (t > LogicalTime) ErMsg("Er.BadTime");
  SetCodeTest(b < t && t <= c && f <= d);
}

void PvStampValCell(const PrimCall&) {
  UL a = ArgC(0);
  // the put count stops at the store's limit of 1000
  if (CellArgOk(a)) StampValCell(a, 0);
  SetNumber(a);
}

void PvTimeOf(const PrimCall&) {
  UL a = ArgC(0);
  SetNumber(CellArgOk(a) ? tt[a] : 0);
}

void PvPutCountOf(const PrimCall&) {
  UL a = ArgC(0);
  SetNumber(CellArgOk(a) ? (tsf[a] & 0xFFF) : 0);
}

void PvNextValAndAtr(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1), c = ArgC(2);
  UL r = 0;
  if (CellArgOk(a) && CellArgOk(b) && CellArgOk(c)) r = values::NextValAndAtr(a, b, c);
  if (r) SetNumber(r);
  else SetCode(0);
}

void PvLogicalTick(const PrimCall&) { SetNumber(LogicalTick); }
void PvLogicalTime(const PrimCall&) { SetNumber(LogicalTime); }
void PvIsNumericAttr(const PrimCall&) { SetCodeTest(IsNumericAttr(ArgC(0)) != 0); }

void PvSetTime(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  // a time past the 16-bit stamp is held to its largest value
  if (CellArgOk(a)) tt[a] = (US)(b > 0xFFFF ? 0xFFFF : b);
  SetCode(a);
}

void PvSetPutCount(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  // a count past the 12-bit field is held to its largest value
  if (CellArgOk(a)) {
    tb = a;
    tbf = (US)(b > 0xFFF ? 0xFFF : b);
    PutCellF();
  }
  SetCode(a);
}

void PvFreeEmptyRing(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a) && tp[a] == a) {
    if (a < FirstFreeCell) {
      ErMsgN("Er.FreeFixedRing=%ld", (long)a, a);  // the fixed rings stay
    } else {
      tb = a;
      txch();
    }
  }
  SetCode(a);
}

void PvFreeListHead(const PrimCall&) { SetCode(tz); }

void PvTraceOpen(const PrimCall&) {
  TraceOpen();
  SetCode(1);
}

void PvTraceWord(const PrimCall&) {
  UL a = ArgC(0);
  TraceWord(a);
  TraceBlank();
  SetNumber(a);
}

void PvTraceInt(const PrimCall&) {
  UL a = ArgC(0);
  TraceInt(a);
  TraceBlank();
  SetNumber(a);
}

void PvTraceNewLine(const PrimCall&) {
  TraceNewLine();
  SetCode(1);
}
