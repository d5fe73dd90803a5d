// Ring value stores, mark tests and the absolute value.
//
// sf19567 stores every element of a ring as a value of one attribute of one
// object; sf19574 does the same through a numeric copy of the ring. sf19313
// and sf19151 answer whether an object carries a mark m (its value under m is
// m itself). sf19702 is the absolute-value shape of the sections that follow.
#include "compiled/startup/startup.h"

namespace ring_values {
// The literals each word loads at entry.
double x1, x2, x3, x4, x5, x6, x7, x8, x9, x10;
}  // namespace ring_values

double sf19567(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(ring_values, 19567, v1, v2, v3);
  for (double v4 = sfNextCell(v3); sfEqint(v4, v3), oifret != 1; v4 = sfNextCell(v4)) {
    double v5 = sfCellVal(v4);
    to = CodeOf(v1);
    ta = CodeOf(v2);
    tv = CodeOf(v5);  // the back-link flags follow this value, not a stale operand
    stv = v5;
    oTP();
    stkr0();
  }
  return Leave(r7s);
}

double sf19574(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(ring_values, 19574, v1, v2, v3);
  UL t = sMakeRing();
  sfCpyAryN(v3, t);
  for (double v4 = sfNextCell(t); sfEqint(v4, t), oifret != 1; v4 = sfNextCell(v4)) {
    double v5 = sfCellVal(v4);
    to = CodeOf(v1);
    ta = CodeOf(v2);
    stv = v5;
    oTP();
    stkr0();
  }
  sfDelSubRings(t);
  sDSR();
  oValiDelRing(t);
  return r7s;
}

namespace ring_values {
// (a, m) compared with m: the condition word and the result from literals.
inline double MarkTest(double a, UL m, double yesIf, double yesRet, double noIf, double noRet) {
  to = CodeOf(a);
  ta = m;
  tv = oque;
  oTP();
  double x = otq3ed();
  sfEqint(x, m);
  if (oifret == 1) {
    oifret = CodeOf(yesIf);
    return yesRet;
  }
  oifret = CodeOf(noIf);
  return noRet;
}
}  // namespace ring_values

double sf19313(double v1) {
  VORN_ENTER(ring_values, 19313, v1);
  x1 = oVC(115071);
  x2 = oVC(115549);
  x3 = oVC(115614);
  x4 = oVC(115639);
  return Leave(MarkTest(v1, 108587, x1, x2, x3, x4));
}

double sf19151(double v1) {
  VORN_ENTER(ring_values, 19151, v1);
  x5 = oVC(111100);
  x6 = oVC(111858);
  x7 = oVC(110369);
  x8 = oVC(110042);
  return Leave(MarkTest(v1, 112159, x5, x6, x7, x8));
}

double sf19702(double v1) {
  VORN_ENTER(ring_values, 19702, v1);
  x9 = oVC(117378);
  x10 = oVC(121473);
  double r7s = v1;
  sfLtReal(v1, x9);
  if (oifret == 1) r7s = sfminus(x10, v1);
  return Leave(r7s);
}
