// Conflict check between two objects.
//
// Two objects are set against each other in the pairs by which they differ:
// the differing pairs of each whose attribute carries the mark 140506 are
// tested against every pair of the other through a fixed table of value
// pairs. Each early way out (no pairs, nothing in common, nothing different)
// answers its own status literal.
#include "compiled/library/library.h"

namespace conflict_check {
using namespace library;
}  // namespace conflict_check

double sf20380(double v1, double v2) {
  VORN_ENTER_ANSWER(conflict_check, 20380, v1, v2);
  const double noPA = oVC(139706), rNoPA = oVC(141035), noPB = oVC(140715), rNoPB = oVC(140640);
  const double noC = oVC(140565), rNoC = oVC(139841), noDA = oVC(140265), rNoDA = oVC(139843);
  const double noDB = oVC(138284), rNoDB = oVC(139716);
  const double flagA = oVC(139114), skipA1 = oVC(140541), skipA2 = oVC(140757), hitA = oVC(140332);
  const double setA = oVC(140381), endA = oVC(140480), rA = oVC(136110);
  const double flagB = oVC(139215), skipB1 = oVC(140314), skipB2 = oVC(139840), hitB = oVC(137240);
  const double setB = oVC(139508), endB = oVC(140297), rB = oVC(139166), rNone = oVC(141097);
  double PA = Ring(), PB = Ring(), C = Ring(), DA = Ring(), DB = Ring(), MA = Ring(), MB = Ring();
  // One pass that leaves at the first status it reaches.
  do {
    sfSelPairs(v1, PA);
    if (Eq(sfRingLen(PA), noPA)) {
      r7s = rNoPA;
      break;
    }
    sfSelPairs(v2, PB);
    if (Eq(sfRingLen(PB), noPB)) {
      r7s = rNoPB;
      break;
    }
    sf19298(v1, v2, C);
    if (Eq(sfRingLen(C), noC)) {
      r7s = rNoC;
      break;
    }
    sfAryDiff(PA, C, DA);
    if (Eq(sfRingLen(DA), noDA)) {
      r7s = rNoDA;
      break;
    }
    sfAryDiff(PB, C, DB);
    if (Eq(sfRingLen(DB), noDB)) {
      r7s = rNoDB;
      break;
    }
    sf20358(DA, MA);
    sf20358(DB, MB);
    double flag = flagA;
    WalkPairs(MA, [&](double p, double q) {
      if (Eq(flag, skipA1)) return;
      WalkPairs(PB, [&](double r, double s) {
        if (Eq(flag, skipA2)) return;
        if (Eq(sf20343(p, q, r, s), hitA)) flag = setA;
      });
    });
    if (Eq(flag, endA)) {
      r7s = rA;
      break;
    }
    flag = flagB;
    WalkPairs(MB, [&](double p, double q) {
      if (Eq(flag, skipB1)) return;
      WalkPairs(PA, [&](double r, double s) {
        if (Eq(flag, skipB2)) return;
        if (Eq(sf20343(p, q, r, s), hitB)) flag = setB;
      });
    });
    r7s = Eq(flag, endB) ? rB : rNone;
  } while (false);
  sDSR();
  Drop(PA);
  Drop(PB);
  Drop(C);
  Drop(DA);
  Drop(DB);
  Drop(MA);
  Drop(MB);
  return r7s;
}

double sf20358(double v1, double v2) {
  VORN_ENTER(conflict_check, 20358, v1, v2);
  sfClearRing(v2);
  // A lone last cell (a ring of odd length) is no pair and is dropped.
  WalkPairs(v1, [&](double x, double y) {
    sf20350(x);
    if (oifret != 1) return;
    sfApndVal(x, v2);
    sfApndVal(y, v2);
  });
  return Leave(v2);
}

double sf20350(double v1) {
  VORN_ENTER(conflict_check, 20350, v1);
  const double ifMarked = oVC(140205), rMarked = oVC(137611), ifPlain = oVC(139761), rPlain = oVC(136958);
  double r7s = 0.0, cond = 0.0;
  if (Eq(Get(v1, 140506), 140506)) {
    cond = ifMarked, r7s = rMarked;
  } else {
    cond = ifPlain, r7s = rPlain;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

double sf20343(double v1, double v2, double v3, double v4) {
  VORN_ENTER(conflict_check, 20343, v1, v2, v3, v4);
  const double r1 = oVC(140195), r2 = oVC(140420), rOther = oVC(140545);
  double r7s = rOther;
  sfAnd(sfEqint(v2, 140305), sfEqint(v4, 111856));
  if (oifret == 1) {
    r7s = r1;
  } else {
    sfAnd(sfEqint(v2, 140370), sfEqint(v4, 111556));
    if (oifret == 1) r7s = r2;
  }
  return Leave(r7s);
}
