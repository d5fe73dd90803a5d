// Built-in primitives 243 to 271 and 286 to 295: rings, cells and number
// variables of the store, the clock, and the trace file.
//
// The rows fetch their arguments and release them before they act, except
// 250 to 253, which fetch codes (a number variable arrives as its code), and
// 255, which needs the first argument word as written and releases at its
// end. A cell or ring argument of 0, past the store or on a free cell is
// reported (CellArgOk) and the row gives its neutral result without touching
// the store; every walk is bounded.
#include <cstdio>

#include "screen/screen.h"
#include "store/walk.h"
#include "tlan/primitives/primitives.h"

// The number result that copies the pair in NumMant and NumExp unchanged.
static void SetPair() { ResultRegister = PutPoolPair(NumMant, NumExp); }

// 1 when c is a number variable; no report for a code past the store.
static bool IsNumVar(UL c) { return c != 0 && c < DDTC && IfVar(c); }

// Row 255: stores the second argument into the number variable that the
// first argument word names.
static void SetVarWord(UL ring) {
  GAFTAR(ring);
  UL v = ArgWord(ring, 0);
  if (!IsNumVar(v)) {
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

// Row 261: the first ring head after c below tzmx that is no number variable.
static UL NextRingHead(UL c) {
  TraceLabelNumber("iMs.NEXTRINGHEAD", 0);
  TraceWord(c);
  UL end = tzmx < DDTC ? tzmx : DDTC;
  for (UL x = c + 1; x > c && x < end; x++)
    if ((te[x] & 0x1FF) == TeHead && !IfVar(x)) return x;
  return 0;
}

// Row 262: 1 when the ring closes without meeting a free cell or a cell at
// or above tzmx.
static bool RingCloses(UL ring) {
  if (ring == 0 || ring >= tzmx || ring >= DDTC || te[ring] == TeFree) return false;
  UL c = tp[ring];
  for (LoopGuard g; c != ring; c = tp[c])
    if (c == 0 || c >= tzmx || c >= DDTC || te[c] == TeFree || g.Looped(c)) return false;
  return true;
}

// Row 263: 1 when c and the cell after it form a ring of these two cells,
// both number halves.
static bool IsNumHalfPair(UL c) {
  if (c == 0 || c >= DDTC) return false;
  UL n = tp[c];
  return n != c && LinkOk(n) && tp[n] == c && te[c] == TeNum && te[n] == TeNum;
}

// Row 269: from the cell after s along h's ring, the first value cell (its
// code), noting the last attribute passed in out's first cell; 0 at the head,
// a free cell or a bad link.
static UL NextValAndAtr(UL h, UL s, UL out) {
  UL c = tp[s];
  for (LoopGuard g; c != h && LinkOk(c) && te[c] != TeFree && !g.Looped(c); c = tp[c]) {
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

int RunValuePrimitive(UL prim, UL ring) {
  if (prim < 243 || prim > 295 || (prim >= 272 && prim <= 285)) return 0;
  if (prim == 255) {
    SetVarWord(ring);
    return 1;
  }
  if (prim >= 250 && prim <= 253)
    FetchArgCodes(ring);
  else
    FetchArgs(ring);
  UL a = ArgC(0), b = ArgC(1), c = ArgC(2), d = ArgC(3);
  switch (prim) {
    case 243: {
      double x0 = IsNumVar(a) && GetVarNumber(a) ? VarNumber : 0.0;
      char buf[64];
      snprintf(buf, sizeof buf, " %f", x0);
      PrnMsg(buf);
      SetNumber(x0);
      break;
    }
    case 244:
      if (CellArgOk(a) && CellArgOk(b)) CpyAryNum(a, b);
      SetAnsCode(b);
      break;
    case 245:
      if (CellArgOk(a)) DelVarsInRing(a);
      SetAnsCode(a);
      break;
    case 246:
      if (CellArgOk(b)) AppendNumToRing(ArgX(0), b);
      SetAnsCode(b);
      break;
    case 247:
      if (CellArgOk(a) && NthNum(a, b)) SetPair();
      else SetAnsCode(0);
      break;
    case 248:
      if (CellArgOk(a) && tc[a] != 0 && tc[a] < DDTC && CheckVarCode(tc[a])) SetPair();
      else SetAnsCode(0);
      break;
    case 249:
      if (a != 0 && a < DDTC && CheckVarCode(a)) SetPair();
      else SetAnsCode(0);
      break;
    case 250: SetNumber(CellArgOk(a) ? (double)tc[a] : 0.0); break;
    case 251:
    case 252: SetNumber(ArgX(0)); break;
    case 253: SetCode(CellArgOk(a) ? tc[a] : 0); break;
    case 254:
      if (CellArgOk(a)) {
        to = a, ta = b;
        DelObjAtr();
      }
      VLinkSw = ALinkSw = 1;
      SetCode(a);
      break;
    case 256:
      if (CellArgOk(a) && CellArgOk(b)) AppendAryNum(a, b);
      SetAnsCode(b);
      break;
    case 257: SetCode(u3h); break;
    case 258: SetCode(u4h); break;
    case 259:
      if (CellArgOk(a) && CellArgOk(b)) CpyAryAsNum(a, b);
      SetAnsCode(b);
      break;
    case 260:
    case 291:
      if (a == 0 || b == 0 || !CellArgOk(a) || !CellArgOk(b)) {
        SetNumber(0);
        break;
      }
      if (prim == 260) ValOfToAry(a, b);
      else AtrOfToAry(a, b);
      SetNumber(b);
      break;
    case 261: SetCode(iCellInRange(a, "CellArg") ? NextRingHead(a) : 0); break;
    case 262: SetCodeTest(RingCloses(a)); break;
    case 263: SetCodeTest(IsNumHalfPair(a)); break;
    case 264: SetCodeTest(IsListRing(a) != 0); break;
    case 265: {
      if (!CellArgOk(a)) {
        SetCodeTest(false);
        break;
      }
      UL t = tt[a], f = tsf[a] & 0xFFF;
      if (t > LogicalTime) ErMsg("Er.BadTime");
      SetCodeTest(b < t && t <= c && f <= d);
      break;
    }
    case 266:
      // the put count stops at the store's limit of 1000
      if (CellArgOk(a)) StampValCell(a, 0);
      SetNumber(a);
      break;
    case 267: SetNumber(CellArgOk(a) ? tt[a] : 0); break;
    case 268: SetNumber(CellArgOk(a) ? (tsf[a] & 0xFFF) : 0); break;
    case 269: {
      UL r = 0;
      if (CellArgOk(a) && CellArgOk(b) && CellArgOk(c)) r = NextValAndAtr(a, b, c);
      if (r) SetNumber(r);
      else SetCode(0);
      break;
    }
    case 270: SetNumber(LogicalTick); break;
    case 271: SetNumber(LogicalTime); break;
    case 286: SetCodeTest(IsNumericAttr(a) != 0); break;
    case 287:
      // a time past the 16-bit stamp is held to its largest value
      if (CellArgOk(a)) tt[a] = (US)(b > 0xFFFF ? 0xFFFF : b);
      SetCode(a);
      break;
    case 288:
      // a count past the 12-bit field is held to its largest value
      if (CellArgOk(a)) {
        tb = a;
        tbf = (US)(b > 0xFFF ? 0xFFF : b);
        PutCellF();
      }
      SetCode(a);
      break;
    case 289:
      if (CellArgOk(a) && tp[a] == a) {
        if (a < FirstFreeCell) {
          ErMsgN("Er.FreeFixedRing=%ld", (long)a, a);  // the fixed rings stay
        } else {
          tb = a;
          txch();
        }
      }
      SetCode(a);
      break;
    case 290: SetCode(tz); break;
    case 292:
      TraceOpen();
      SetCode(1);
      break;
    case 293:
      TraceWord(a);
      TraceBlank();
      SetNumber(a);
      break;
    case 294:
      TraceInt(a);
      TraceBlank();
      SetNumber(a);
      break;
    case 295:
      TraceNewLine();
      SetCode(1);
      break;
    default:
      return 0;
  }
  return 1;
}
