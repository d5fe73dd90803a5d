// Number pairs and number variables.
//
// The store holds 32-bit values; a number is kept as a pair of a decimal
// mantissa and a decimal exponent, each in sign-magnitude form (bit 31 the
// sign). The pairs made here have a mantissa of nine significant digits,
// cut toward zero, and the exponent of the value minus 8; zero is (0, 0). A
// number variable is a ring of four cells after its head: a marker value cell,
// an attribute cell holding 31, the mantissa and the exponent (type 0x189).
//
// This file also gives a running program its local variables by rewriting the
// head statement of its ring (the value cells up to the first ";").
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "store/store.h"
#include "store/walk.h"

UL NumMant = 0, NumExp = 0;
double VarNumber = 0.0;
unsigned char ResultPoolBusy[OVARPVNLEN];

namespace store_numbers {

const double Pow10[17] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7, 1e8,
                                 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16};

}  // namespace store_numbers

void DoubleToNumber(double x) {
  using namespace store_numbers;
  // the commonest numbers, 1 to 10 of either sign, straight to their pair
  // (the general steps give the same: no scaling, exponent -8)
  double ax = x < 0 ? -x : x;
  if (ax >= 1 && ax <= 10) {
    UL m = (UL)(ax * 100000000.0);
    NumMant = x < 0 ? (m | SignBit) : m;
    NumExp = 8 | SignBit;
    return;
  }
  NumMant = 0;
  NumExp = 0;
  if (x == 0) return;
  // A pair cannot hold these: NaN becomes zero, an infinity the largest double.
  if (std::isnan(x)) {
    ErMsg("Er.DoubleToNumber.NaN");
    return;
  }
  if (std::isinf(x)) {
    ErMsg("Er.DoubleToNumber.Inf");
    x = x < 0 ? -DBL_MAX : DBL_MAX;
  }
  bool neg = x < 0;
  if (neg) x = -x;
  int n = 0;
  if (x > 10 && x <= 1e10) {
    // the k with 10^k < x <= 10^(k+1): x is past 10^1 and not past 10^10
    int k = 1;
    while (x > Pow10[k + 1]) k++;
    n = k;
    x = x / Pow10[k];
  } else if (x >= 0.1 && x < 1) {
    n = -1;
    x = x * 10;
  } else if (x >= 0.01 && x < 0.1) {
    n = -2;
    x = x * 100;
  } else if (x >= 1) {
    while (x > 10) {
      x = x / 10;
      n++;
    }
  } else {
    while (x < 1) {
      x = x * 10;
      n--;
    }
  }
  double prod = x * 100000000.0;
  UL m = (UL)prod;
  int e = n - 8;
  NumMant = neg ? (m | SignBit) : m;
  NumExp = e < 0 ? ((UL)(-e) | SignBit) : (UL)e;
}

// Exponents above 16 are applied one power of ten at a time; once the value is
// 0 or infinite further steps change nothing, so a corrupt exponent of up to
// 2^31 - 1 ends after a few hundred steps with the same result.
double NumberToDouble(UL mt, UL ex) {
  using namespace store_numbers;
  double m = (double)(mt & ~SignBit);
  if (mt & SignBit) m = -m;
  UL k = ex & ~SignBit;
  bool down = (ex & SignBit) != 0;
  if (k <= 16) return down ? m / Pow10[k] : m * Pow10[k];
  for (UL i = 0; i < k; i++) {
    if (m == 0 || std::isinf(m)) break;
    m = down ? m / 10 : m * 10;
  }
  return m;
}

namespace store_numbers {

// The mantissa and exponent cells of a number variable; 0 when code is none.
int VarCells(UL code, UL* mc, UL* ec) {
  UL a = tp[code];
  if (!LinkOk(a) || (te[a] & 0xC0) != 0x80) return 0;
  UL b = tp[a];
  if (!LinkOk(b) || te[b] != TeAtr || tc[b] != CdVarAtr) return 0;
  UL c = tp[b];
  if (!LinkOk(c) || te[c] != TeNum) return 0;
  UL d = tp[c];
  if (!LinkOk(d)) return 0;
  *mc = c;
  *ec = d;
  return 1;
}

}  // namespace store_numbers

int IfVar(UL code) {
  if (code == 0) return 0;
  if (code >= DDTC) {
    ErMsgT("Er.OvrCode-ifVar-CheckVarexDoubleDeclr", "ErOvrCodeInIfVar=", (double)code);
    return 0;
  }
  UL mc, ec;
  return store_numbers::VarCells(code, &mc, &ec);
}

void DefVar(UL code) {
  if (code != 0 && code < DDTC && IfVar(code)) return;
  if (code == 0 || code >= DDTC || te[code] == TeFree || tp[code] != code) {
    ErMsgN("Er.DefVar=%ld ", (long)code, code);
    return;
  }
  if (!iRoomFor(4)) {
    ReportNoRoom();
    return;
  }
  tb = code;
  tbe = TeVal;
  tbc = 0;
  tim();
  UL mark = tp[code];
  tb = mark;
  tbe = TeAtr;
  tbc = CdVarAtr;
  tim();
  tb = tp[mark];
  tbe = TeNum;
  tbc = 0;
  tim();
  tim();
}

int CheckVarCode(UL code) {
  NumMant = 0;
  NumExp = 0;
  if (code >= DDTC) {
    ErMsgT("Er.BadVarCode", "ErBadVarCode", 0);
    return 0;
  }
  if (code == 0) return 0;
  UL mc, ec;
  if (!store_numbers::VarCells(code, &mc, &ec)) return 0;
  NumMant = tc[mc];
  NumExp = tc[ec];
  return 1;
}

int GetVarNumber(UL code) {
  if (!CheckVarCode(code)) {
    VarNumber = 0.0;
    return 0;
  }
  VarNumber = NumberToDouble(NumMant, NumExp);
  return 1;
}

int PutVarNumber(UL code, double x) {
  if (code == 0 || code >= DDTC || !IfVar(code)) return 0;
  DoubleToNumber(x);
  oPutVar(code, NumMant, NumExp);
  return 1;
}

void oPutVar(UL code, UL m, UL e) {
  if (code == 0) {
    ErMsgT("Er.Code0-oPutVar", "ErCode0-oPutVar", 0);
    return;
  }
  if (code >= DDTC) {
    ErMsgT("Er.OvrCode-oPutVar", "ErOvrCode-oPutVar", 0);
    return;
  }
  UL mc, ec;
  if (!store_numbers::VarCells(code, &mc, &ec)) return;
  tc[mc] = m;
  tc[ec] = e;
  if (code > ResultPoolFirst && code < ResultPoolFirst + OVARPVNLEN)
    ResultPoolBusy[code - ResultPoolFirst] = 1;
}

namespace store_numbers {

// The report of a code not below tzmx; the value is still computed.
void VcOvr(const char* msg, UL code) {
  PrnMsg(msg);
  TraceLabelNumber(msg, (double)code);
  ReportError(code);
  TraceNewLine();
  TraceStr(msg);
  TraceNumPair((double)code);
}

double CodeValue(UL code) {
  if (CheckVarCode(code)) return NumberToDouble(NumMant, NumExp);
  return (double)code;
}

}  // namespace store_numbers

double oVC(UL code) {
  using namespace store_numbers;
  if (code == 0) return 0.0;
  if (code >= tzmx) VcOvr("Er.VC.ovr", code);
  return CodeValue(code);
}

double GVC(UL code) {
  using namespace store_numbers;
  if (code >= tzmx) VcOvr("Er.GVC.ovr", code);
  return CodeValue(code);
}

double CVC(UL a, UL v) {
  if (v == 0) return 0.0;
  if (v >= tzmx) store_numbers::VcOvr("Er.CVC.ovr", v);
  if (IsNumericAttr(a)) return GVC(v);
  return (double)v;
}

double otq3ed() {
  UL v = otq3FirstVal();
  return CVC(ta, v);
}

void DelVarRing(UL code) {
  if (code != 0 && code < DDTC && IfVar(code)) oDelRing(code);
}

void DropVarRing(UL code) { oDelRing(code); }

void EmptyRing(UL head) { ClearRing(head); }

UL NewEmptyRing() {
  tbc = 0;
  return tlch();
}

// ---------------------------------------------------------------------------
// Local variables in the head statement of a ring.

namespace store_numbers {

UL FirstValOf(UL ring) {
  for (UL c : RingCells(ring))
    if ((te[c] & 0xC0) == 0x80) return c;
  return 0;
}

}  // namespace store_numbers

int IsCodeInHead(UL ring, UL code) {
  for (UL c : RingCells(ring, store_numbers::FirstValOf(ring))) {
    if ((te[c] & 0xC0) == 0x80 && tc[c] == CdSemi) return 0;
    if (te[c] == TeVal && tc[c] == code) return 1;
  }
  return 0;
}

namespace store_numbers {

// A fresh variable or list ring for a new local, or 0 when the store is full.
UL NewLocal(int kind) {
  UL nw = NewEmptyRing();
  if (nw == 0) return 0;
  if (kind == 0) DefVar(nw);
  else MarkListRing(nw);
  return nw;
}

// Replaces old by nw in the head statement; with stopAtMark, not after the
// embedded-variable marker 29. nw when the ";" was reached, else 0.
UL ReplaceInHead(UL ring, UL old, UL nw, bool stopAtMark) {
  UL c = FirstValOf(ring);
  if (c == 0) return 0;
  bool stop = false;
  for (UL x : RingCells(ring, c)) {
    if ((te[x] & 0xC0) == 0x80) {
      if (tc[x] == CdSemi) return nw;
      if (stopAtMark && tc[x] == CdVarMark) stop = true;
    }
    if (!stop && te[x] == TeVal && tc[x] == old) tc[x] = nw;
  }
  return 0;
}

}  // namespace store_numbers

UL ReplaceVarInHead(UL ring, UL old, UL nw, int kind) {
  using namespace store_numbers;
  for (UL n = 0; IsCodeInHead(ring, nw) && n < DDTC; n++) {
    nw = NewLocal(kind);
    if (nw == 0) return 0;
  }
  return ReplaceInHead(ring, old, nw, true);
}

UL ChangeVarDeclaration(UL ring, UL old, UL nw, int kind) {
  using namespace store_numbers;
  long lck = 0;
  while (IsCodeInHead(ring, nw)) {
    lck++;
    if (lck >= 200) {
      ErMsg("Er.ChangeVarDeclaration");
      return 0;
    }
    if (lck >= 2) {
      snprintf(MsgBuf, sizeof MsgBuf, "TrapChngVarCd.lck=%ld", lck);
      PrnMsg(MsgBuf);
    }
    nw = NewLocal(kind);
    if (nw == 0) return 0;
  }
  return ReplaceInHead(ring, old, nw, false);
}

namespace store_numbers {

// Lists v in front of the ";" at semi, whose cell before is p: behind the
// marker 29 (mark, 0 when there is none yet: it goes in first), with the 30
// tag after it. Nothing when v is listed already.
void ImbedDelVarAt(UL p, UL mark, UL semi, UL v) {
  if (mark) {
    for (UL x : RingCells(semi, tp[mark]))
      if (te[x] == TeVal && tc[x] == v) return;
  }
  if (!iRoomFor(mark ? 2 : 3)) {
    ReportNoRoom();
    return;
  }
  tbe = TeVal;
  if (!mark) {
    tb = p;
    tbc = CdVarMark;
    tim();
    p = tp[p];
  }
  tb = p;
  tbc = v;
  tim();
  tbc = CdVarTag;
  tim();
}

}  // namespace store_numbers

void ImbedDelVar(UL ring, UL v) {
  if (ring == 0 || ring >= DDTC) return;
  // p: the cell before the first value cell holding ";"; mark: the 29 before it
  UL p = ring, mark = 0, semi = 0;
  for (UL c : RingCells(ring)) {
    if (te[c] == TeVal && tc[c] == CdSemi) {
      semi = c;
      break;
    }
    if (te[c] == TeVal && tc[c] == CdVarMark && mark == 0) mark = c;
    p = c;
  }
  if (semi == 0) return;
  store_numbers::ImbedDelVarAt(p, mark, semi, v);
}

namespace store_numbers {

int iProgramRing(UL ring, const char* fmt) {
  if (ring != 0 && ring < DDTC && te[ring] != TeFree) return 1;
  ErMsgN(fmt, (long)ring);
  return 0;
}

// ReplaceVarInHead and ImbedDelVar for a fresh local nw in one walk of the
// head statement, for the usual case: nw is not in the head yet and the head
// ends at a ";" of a plain value cell. The walk notes the cells to change and
// changes them only once it knows; 0 when it does not apply (nothing changed),
// and the plain calls do the work.
int iLocalInHeadOnce(UL ring, UL old, UL nw) {
  if (nw == CdSemi || nw == CdVarMark || old == CdSemi || old == CdVarMark) return 0;
  static UL hits[64];
  UL n = 0;
  UL first = FirstValOf(ring);
  if (first == 0) return 0;
  UL p = 0, mark = 0;
  bool stop = false;
  for (UL c : RingCells(ring, first)) {
    if ((te[c] & 0xC0) == 0x80) {
      if (tc[c] == CdSemi) {
        if (te[c] != TeVal || p == 0) return 0;
        for (UL i = 0; i < n; i++) tc[hits[i]] = nw;
        ImbedDelVarAt(p, mark, c, nw);
        return 1;
      }
      if (tc[c] == CdVarMark) {
        stop = true;
        if (mark == 0 && te[c] == TeVal) mark = c;
      }
    }
    if (te[c] == TeVal) {
      if (tc[c] == nw) return 0;
      if (!stop && tc[c] == old) {
        if (n == 64) return 0;
        hits[n++] = c;
      }
    }
    p = c;
  }
  return 0;
}

}  // namespace store_numbers

void LocalNumVar(UL ring, UL old) {
  using namespace store_numbers;
  if (!iProgramRing(ring, "Er.LocalNumVar=%ld")) return;
  UL nw = NewLocal(0);
  if (nw == 0) return;
  if (iLocalInHeadOnce(ring, old, nw)) return;
  UL r = ReplaceVarInHead(ring, old, nw, 0);
  if (r) ImbedDelVar(ring, r);
}

void LocalListVar(UL ring, UL old) {
  using namespace store_numbers;
  if (!iProgramRing(ring, "Er.LocalListVar=%ld")) return;
  UL nw = NewLocal(1);
  if (nw == 0) return;
  UL r = ReplaceVarInHead(ring, old, nw, 1);
  if (r) ImbedDelVar(ring, r);
}

// ---------------------------------------------------------------------------
// Small ring helpers of the same family.

int InFixedSet(UL code) {
  UL h = RingFixedSet;
  if (tc[h] == code) return 1;
  for (UL c : RingCells(h))
    if (tc[c] == code) return 1;
  return 0;
}

void AddToFixedSet(UL code) {
  AppendToRing(code, RingFixedSet);
  DelDuplVals(RingFixedSet);
}

UL CellBeforeValue(UL ring, UL value) {
  if (ring == 0 || ring >= DDTC) return 0;
  UL p = ring;
  for (UL c : RingCells(ring)) {
    if (tc[c] == value) return p;
    p = c;
  }
  return 0;
}

void ReplaceInRing(UL ring, UL old, UL nw) {
  if (ring == 0 || ring >= DDTC) return;
  for (UL c : RingCells(ring))
    if (tc[c] == old) tc[c] = nw;
}

int IsLocalDeclVerb(UL word) {
  if (word == 0 || word >= DDTC) return 0;
  UL k = tp[word];
  if (!LinkOk(k) || k == word || (te[k] & 6) != 6) return 0;
  int kind = te[k] >> 12;
  return kind >= 1 && kind <= 3 && (tc[k] == 107 || tc[k] == 109);
}
