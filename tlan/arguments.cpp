// Verb arguments: gathering a statement's arguments from the markers of its
// program copy into an argument ring, and fetching that ring into the
// argument slots (built-in verbs), or into "arg1" to "arg10" and osag
// (TLan-defined and compiled verbs).
//
// An element that carries a result marker gives that result and loses the
// marker: a result is consumed once. A result-pool variable whose number has
// been fetched is free again.
#include "store/walk.h"
#include "tlan/tlan.h"

double ArgSlots[19];
double osag[10];
UL ArgVarCodes[10] = {58, 59, 60, 61, 62, 63, 64, 65, 66, 67};
UL GAFTempAnsRingCFlag = 0;

int IsTempNumRing(UL code) {
  if (!LinkOk(code) || te[code] != TeNum) return 0;
  UL x = tp[code];
  return LinkOk(x) && x != code && te[x] == TeNum && tp[x] == code;
}

namespace arguments {

double TempNumValue(UL code) { return NumberToDouble(tc[code], tc[tp[code]]); }

// The value an element gives as an argument: its result, which is consumed,
// or its own code.
UL ElemValue(UL e) {
  if (!LinkOk(e)) return 0;
  UL p = e;
  for (UL c : RingCells(e)) {
    if (!IsAttach(c)) break;
    if ((te[c] >> 12) == MkResult && (te[c] & 0xFFF) == TeMark) {
      UL v = tc[c];
      tb = p;
      ter();
      return v;
    }
    p = c;
  }
  return tc[e];
}

UL AppendArg(UL tail, UL v) { return InsCell(tail, TeList, v); }

// The argument ring of the statement at cell, for a verb that is a T verb
// (tverb) or an L verb (lverb) or neither.
UL MakeArgAryAs(UL cell, bool tverb, bool lverb) {
  UL ring = t1stdul();
  if (ring == 0 || !LinkOk(cell)) return ring;
  if (tverb) {
    UL m = FindKindCell(cell, MkArg);
    if (m) AppendArg(ring, ElemValue(tc[m]));
    return ring;
  }
  if (!lverb) return ring;
  UL m2 = FindKindCell(cell, MkGroup);
  if (m2 == 0) return ring;
  UL open = tc[m2];
  if (!LinkOk(open)) return ring;
  UL tail = ring;
  for (UL c : RingCells(open)) {
    if (!IsAttach(c)) break;
    if ((te[c] >> 12) != MkArg || (te[c] & 0xFFF) != TeMark) continue;
    UL v = ElemValue(tc[c]);
    // the same pool variable twice: one result handed out while still in use
    if (IsPoolVar(v) && IsInAry(v, ring)) {
      long idx = (long)(v - ResultPoolFirst);
      ErMsgN("Er.CollideOvl=%ld", idx, idx);
      TraceLabelNumber("ErCollideOvl.NeedBigger-OVARPVNLEN", (double)idx);
    }
    UL n = AppendArg(tail, v);
    if (n == 0) break;
    tail = n;
    UL nx = tp[c];
    if (!LinkOk(nx) || (te[nx] & 0xFFF) != TeMark) break;
  }
  return ring;
}

}  // namespace arguments

UL MakeArgAry(UL cell) {
  UL w = LinkOk(cell) ? tc[cell] : 0;
  return arguments::MakeArgAryAs(cell, IsTVerb(w) != 0, IsLVerb(w) != 0);
}

UL MakeArgAryOfKind(UL cell, int kind) {
  return arguments::MakeArgAryAs(cell, kind == 3 || kind == 6, kind == 2 || kind == 5);
}

namespace arguments {

// Whether the last fetch met a temporary number ring (only then has
// FreeArgNumRings anything to do).
bool FetchMetTempRing = true;

// The fetch shared by GAFTAR (byCode 0) and GAFTempAnsRing2 (byCode 1).
UL Fetch(UL ring, bool byCode) {
  FetchMetTempRing = false;
  if (!LinkOk(ring) || !LinkOk(tp[ring])) {
    ErMsg("Er.GAFTAR0 ");
    TraceLabelNumber("ErGAFTAR0 ", 0);
    ArgSlots[0] = 0;  // no stale arguments of an earlier statement
    return 0;
  }
  UL k = 0;
  UL c = tp[ring];
  for (;;) {
    if (c == ring) {
      ArgSlots[k] = 0;
      return k;
    }
    if (k == 18) {
      ErMsgT(byCode ? "Er.OvrNumbOfArgmentsB.slen=" : "Er.OvrNumbOfArgmentsA.slen=",
             byCode ? "Er.OvrNumbOfArgmentsB.slen=" : "Er.OvrNumbOfArgmentsA.slen=", 18, 18);
      ArgSlots[18] = 0;
      return 18;
    }
    UL code = tc[c];
    double slot = (double)code + 1.0;
    if (code >= DDTC) {
      const char* m = byCode ? "Er.GAFTempAnsRing2 " : "Er.GAFTempAnsRing ";
      ErMsg(m);
      TraceLabelNumber(byCode ? "ErGAFTempAnsRing2 " : "ErGAFTempAnsRing ", 0);
    } else if (byCode) {
      if (code == 0) {
        ErMsg("Er.GAFTempAnsRing2 ");
        TraceLabelNumber("ErGAFTempAnsRing2 ", 0);
      } else if (IsTempNumRing(code)) {
        FetchMetTempRing = true;
        PrnMsg("ExstTNR3 ");
        slot = TempNumValue(code) + 1.0;
      }
    } else if (code != 0 && CheckVarCode(code)) {
      slot = NumberToDouble(NumMant, NumExp) + 1.0;
      ReleaseOvl(code);
    } else if (IsTempNumRing(code)) {
      FetchMetTempRing = true;
      PrnMsg("ExstTNR1 ");
      slot = TempNumValue(code) + 1.0;
    }
    ArgSlots[k] = slot;
    UL nx = tp[c];
    if (!LinkOk(nx)) {
      if (byCode) {
        ArgSlots[k + 1] = 0;
        return k + 1;
      }
      ErMsg("Er.GAFTAR ");
      TraceLabelNumber("ErGAFTAR ", 0);
      ArgSlots[k + 1] = 0;
      return k + 1;
    }
    k++;
    c = nx;
  }
}

}  // namespace arguments

UL GAFTAR(UL ring) { return arguments::Fetch(ring, false); }
UL GAFTempAnsRing2(UL ring) { return arguments::Fetch(ring, true); }

void FreeArgNumRings(UL ring) {
  if (!LinkOk(ring)) return;
  for (UL c : RingCells(ring))
    if (IsTempNumRing(tc[c])) oDelRing(tc[c]);
}

namespace arguments {

void DelArgRing(UL ring) {
  if (CellLive(ring)) oDelRing(ring);
}

}  // namespace arguments

void FetchArgs(UL ring) {
  using namespace arguments;
  GAFTAR(ring);
  if (FetchMetTempRing) FreeArgNumRings(ring);
  DelArgRing(ring);
}

void FetchArgCodes(UL ring) {
  using namespace arguments;
  GAFTempAnsRing2(ring);
  if (FetchMetTempRing) FreeArgNumRings(ring);
  DelArgRing(ring);
}

UL GAFTempAnsRingD(UL ring) {
  if (!LinkOk(ring)) return 0;
  UL k = 0;
  for (UL c : RingCells(ring)) {
    if (k == 10) break;
    UL code = tc[c];
    if (code >= DDTC) {
      ErMsg("Er.GAFTempAnsRingD ");
      TraceLabelNumber("ErGAFTempAnsRingD ", 0);
      DoubleToNumber((double)code);
      oPutVar(ArgVarCodes[k], NumMant, NumExp);
      osag[k] = (double)code;
    } else if (code != 0 && CheckVarCode(code)) {
      UL m = NumMant, e = NumExp;
      oPutVar(ArgVarCodes[k], m, e);
      osag[k] = NumberToDouble(m, e);
      ReleaseOvl(code);
    } else if (IsTempNumRing(code)) {
      PrnMsg("ExstTNR4 ");
      UL m = tc[code], e = tc[tp[code]];
      oPutVar(ArgVarCodes[k], m, e);
      osag[k] = NumberToDouble(m, e);
    } else {
      DoubleToNumber((double)code);
      oPutVar(ArgVarCodes[k], NumMant, NumExp);
      osag[k] = (double)code;
    }
    k++;
  }
  return k;
}

double GAFTempAnsRingC(UL code) {
  if (code == 0 || code >= DDTC) {
    ErMsg("Er.GAFTempAnsRingC ");
    TraceLabelNumber("ErGAFTempAnsRingC ", 0);
    return 0.0;
  }
  if (CheckVarCode(code)) {
    GAFTempAnsRingCFlag = 1;
    return NumberToDouble(NumMant, NumExp);
  }
  if (IsTempNumRing(code)) {
    PrnMsg("ExstTNR2 ");
    GAFTempAnsRingCFlag = 1;
    return arguments::TempNumValue(code);
  }
  GAFTempAnsRingCFlag = 0;
  return 0.0;
}
