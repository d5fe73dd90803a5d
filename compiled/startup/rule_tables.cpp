// Rule tables, the ring filter over them and small entry words.
//
// sf19144 answers a (class, requirement) pair from a fixed table of rows and
// sets the condition word from it; sf19136 keeps the elements of a ring whose
// rule class (111861) passes. sf19128 is the empty query hook of the pattern
// query: it only empties its two rings.
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace rule_tables {
using namespace library;
}  // namespace rule_tables

double sf19136(double v1, double v2) {
  VORN_ENTER(rule_tables, 19136, v1, v2);
  double K = Ring();
  sfClearRing(K);
  Walk(v1, [&](double x) {
    double k = Get(x, 111861);
    sf19144(k, v2);
    if (oifret == 1) sfApndVal(x, K);
  });
  sfClearRing(v1);
  sfCpyAry(K, v1);
  double r7s = v1;
  sDSR();
  Drop(K);
  return r7s;
}

double sf19144(double v1, double v2) {
  VORN_ENTER(rule_tables, 19144, v1, v2);
  const double b1 = oVC(111642), c1 = oVC(112824), r1 = oVC(110543);
  const double a2 = oVC(113008), c2 = oVC(110619), r2 = oVC(110775);
  const double c3 = oVC(108968), r3 = oVC(112927);
  const double c4 = oVC(110461), r4 = oVC(111109);
  const double c5 = oVC(109425), r5 = oVC(113233);
  const double c6 = oVC(94604), r6 = oVC(104814);
  const double c7 = oVC(112040), r7 = oVC(110001);
  double r7s = 0.0, cond = 0.0;
  if (Eq(v2, b1)) {
    cond = c1, r7s = r1;
  } else if (Eq(v1, a2)) {
    cond = c2, r7s = r2;
  } else if (sfAnd(sfEqint(v1, 112213), sfEqint(v2, 111894)), oifret == 1) {
    cond = c3, r7s = r3;
  } else if (sfAnd(sfEqint(v1, 109402), sfEqint(v2, 111894)), oifret == 1) {
    cond = c4, r7s = r4;
  } else if (Eq(v1, 112117)) {
    cond = c5, r7s = r5;
  } else if (Eq(v2, 110696)) {
    cond = c6, r7s = r6;
  } else {
    cond = c7, r7s = r7;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

double sf19128(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(rule_tables, 19128, v1, v2, v3, v4, v5);
  sfClearRing(v4);
  sfClearRing(v5);
  return Leave(r7s);
}

double sf19114(double v1, double v2) {
  VORN_ENTER_ANSWER(rule_tables, 19114, v1, v2);
  if (Eq(v1, 113465)) {
    sfApndVal(110138, v2);
    sfApndVal(110888, v2);
  }
  if (Eq(v1, 109450)) {
    sfApndVal(110162, v2);
    sfApndVal(110662, v2);
  }
  if (Eq(v1, 111556)) {
    sfApndVal(111856, v2);
    sfApndVal(111956, v2);
  }
  return Leave(r7s);
}

double sf19121() {
  using namespace rule_tables;
  VORN_STANDIN(19121);
  return 110850;
}

double sf19094() {
  VORN_ENTER_ANSWER(rule_tables, 19094);
  sfClearRing(113076);
  sf18465();
  sf18480();
  return Leave(r7s);
}

namespace rule_tables {
// Ring r := the object and its sub-objects, or the single 5 for an open one.
inline void Expand(double x, double r) {
  sfClearRing(r);
  sfNeInt(x, 5);
  if (oifret == 1)
    sf19406(x, r);
  else
    sfApndVal(5, r);
}
}  // namespace rule_tables

double sf19107(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(rule_tables, 19107, v1, v2, v3, v4, v5, v6);
  double B = Ring(), C = Ring(), D = Ring();
  Expand(v2, B);
  Expand(v3, C);
  Expand(v4, D);
  sfClearRing(v5);
  sfClearRing(v6);
  Walk(B, [&](double x) {
    Walk(C, [&](double y) {
      Walk(D, [&](double z) { sf19284(v1, x, y, z, v5, v6); });
    });
  });
  sDSR();
  Drop(B);
  Drop(C);
  Drop(D);
  return r7s;
}
