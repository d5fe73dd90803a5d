// Relation kinds of objects, the subject records made per kind, and the
// condition words that an object, or a pair of objects, does not meet.
//
// A kind lists its condition words under 100551; an object lists the kinds
// it admits under 354096 and the kinds related to it under 326806. An
// outcome of a condition word is met when it equals the word's own literal
// or word 90337.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace kind_conditions {

using namespace library;

constexpr UL kAdmits = 354096;

}  // namespace kind_conditions

double sf28518(double v1, double v2, double v3) {
  VORN_ENTER(kind_conditions, 28518, v1, v2, v3);
  const double yes = oVC(334070), no = oVC(353971);
  double X = Ring();
  Values(v2, kAdmits, X);
  double r = sfIsMember(v1, X) == 1 ? yes : no;
  Drop(X);
  sDSR();
  oifret = CodeOf(r);
  return r;
}

double sf28508(double v1, double v2, double v3, double v4) {
  VORN_ENTER(kind_conditions, 28508, v1, v2, v3, v4);
  double X = Ring();
  Holders(v1, kListed, X);
  sfClearRing(v4);
  Walk(X, [&](double x) {
    sf28518(x, v2, v3);
    if (oifret == 1) sfApndVal(x, v4);
  });
  Drop(X);
  return Leave(v4);
}

double sf28476(double v1, double v2) {
  VORN_ENTER(kind_conditions, 28476, v1, v2);
  const double gatherA = oVC(344440), gatherB = oVC(347565), arg = oVC(353955);
  const double only = oVC(355673), both = oVC(355893);
  double R1 = Ring(), R2 = Ring(), R3 = Ring(), R4 = Ring();
  sf19406(v1, R1);
  Walk(R1, [&](double y) { AddValues(y, kStages, R2); });
  if (Eq(v2, gatherA) || Eq(v2, gatherB)) {
    sfClearRing(R3);
    Walk(R2, [&](double y) {
      sf28508(y, v1, arg, R4);
      sfApA(R4, R3);
      sfUniqAry(R3);
    });
  }
  if (Eq(v2, only)) sfCpyAry(R3, R2);
  if (Eq(v2, both)) sfApA(R3, R2);
  sfUniqAry(R2);
  double r7s = sf28498(v1, R2);
  Drop(R4);
  Drop(R3);
  Drop(R2);
  Drop(R1);
  return Leave(r7s);
}

double sf28527(double v1) {
  VORN_ENTER(kind_conditions, 28527, v1);
  const double empty = oVC(345301), start = oVC(344291), skip = oVC(344846);
  double X = Ring();
  Values(v1, kSubRecords, X);
  double r = empty;
  if (sfIsEmpty(X) != 1) {
    r = start;
    Walk(X, [&](double x) {
      double k = Get(x, kSecondKind);
      if (!Eq(k, skip)) r = k;
    });
  }
  Drop(X);
  return Leave(r);
}

double sf28486(double v1, double v2) {
  VORN_ENTER(kind_conditions, 28486, v1, v2);
  const double m1 = oVC(339593), m2 = oVC(346176), none = oVC(355869);
  sfClearRing(v2);
  double R = Ring();
  sf22657(v1, m1, m2, R);
  Walk(R, [&](double x) {
    double k = sf28527(x);
    if (Eq(k, none)) return;
    sfApndVal(k, v2);
    sfUniqAry(v2);
  });
  Drop(R);
  return Leave(v2);
}

double sf28537(double v1, double v2, double v3) {
  VORN_ENTER(kind_conditions, 28537, v1, v2, v3);
  const double mode = oVC(339862), lvRead = oVC(339568), lvBack = oVC(340039);
  double d = sf28476(v1, mode);
  double R = Ring(), B = Ring(), C = Ring();
  sf28486(d, R);
  Walk(R, [&](double k) {
    double E = sfNewRing();
    Store(E, kSecondKind, k);
    Store(E, kSubject, v1);
    // The current part is given back only in a pass that read it: a pass
    // that did not has no former value of its own to give back.
    bool read = false;
    double t = 0.0;
    if (AtLevel(lvRead)) {
      t = sf28817(k);
      read = true;
    }
    Store(E, kSecond, g90229);
    if (read && AtLevel(lvBack)) g90229 = t;
    sfTrWord(352711);
    sfTrNum(E);
    sf22812(E);
    sfTrWord(135084);
    sfApndVal(E, B);
    sfApndVal(kPlaceholder, C);
  });
  sfApA(B, v2);
  sfApA(C, v3);
  Drop(C);
  Drop(B);
  Drop(R);
  return Leave(v2);
}

double sf28344(double v1) {
  VORN_ENTER(kind_conditions, 28344, v1);
  const double level = oVC(352855), start = oVC(346334), mode = oVC(346459), met = oVC(346484);
  double X = Ring();
  Values(v1, AtLevel(level) ? 346324 : 322899, X);
  double r = start;
  sfTrWord(346449);
  sf22812(X);
  sfTrWord(135084);
  Walk(X, [&](double x) {
    double o = sf27746(v1, x, mode);
    if (!Eq(o, met) && !Eq(o, kFailed)) r = x;
  });
  Drop(X);
  return Leave(r);
}

double sf28362(double v1, double v2) {
  VORN_ENTER(kind_conditions, 28362, v1, v2);
  const double level = oVC(346374), start = oVC(348390), mode = oVC(344166), met = oVC(345694);
  double X = Ring();
  Values(v2, AtLevel(level) ? 346324 : 322899, X);
  double r = start;
  sfTrWord(346449);
  sf22812(X);
  sfTrWord(135084);
  Walk(X, [&](double x) {
    double o = sf28370(v1, v2, x, mode);
    if (!Eq(o, met) && !Eq(o, kFailed)) r = x;
  });
  Drop(X);
  return Leave(r);
}

double sf28420(double v1, double v2, double v3) {
  VORN_ENTER(kind_conditions, 28420, v1, v2, v3);
  const double m2 = oVC(346128), m1 = oVC(362947), anyB = oVC(362952), no2 = oVC(362961);
  const double rB = oVC(362974), anyC = oVC(362979), rAnyC = oVC(362984), no1 = oVC(362989);
  const double rNo1 = oVC(362994), rSame = oVC(362999), rDiffer = oVC(363004);
  double e2 = sf18780(v1, m2, kSecond);
  double e1 = sf18780(v1, m1, kSubject);
  double r;
  if (!Eq(v2, anyB) && !Eq(v2, kPlaceholder) && !Eq(e2, no2) && !Eq(Get(e2, kValue), v2))
    r = rB;
  else if (Eq(v3, anyC) || Eq(v3, kPlaceholder))
    r = rAnyC;
  else if (Eq(e1, no1))
    r = rNo1;
  else
    r = Eq(Get(e1, kValue), v3) ? rSame : rDiffer;
  sDSR();
  oifret = CodeOf(r);
  return r;
}

double sf28437(double v1) {
  VORN_ENTER(kind_conditions, 28437, v1);
  return Leave(sf27466(v1));
}
