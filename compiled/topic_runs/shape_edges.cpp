// Edges: objects that join two point objects.
//
// An edge holds its two ends, point objects, as the two values of 130911 or
// of 130918, in the order they were stored; its kind word is under 257630
// and the edge it was derived from under 267819. Some words compare ends by
// code, others by position (sf26646, within the tolerance of global
// 90522); the comparison words answer a literal and set the condition word.
// Taking an edge apart releases the ends it held under 130918 through
// sf25991, which deletes a point only once nothing holds it.
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/topic_runs/topic_steps.h"

namespace shape_edges {

using namespace library;

constexpr UL kSource = 267819;

using library::LeaveWith;

}  // namespace shape_edges

double sf26662(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(shape_edges, 26662, v1, v2, v3);
  const double byCode = oVC(276189), plainIf = oVC(269117);
  double A = Eq(v3, byCode) ? kEnds : kOtherEnds;
  double e = sfNewRing();
  Store(e, A, v1);
  Store(e, A, v2);
  Store(e, kShapeKind, Eq(272564, plainIf) ? 256010 : 260221);
  r7s = e;
  return Leave(r7s);
}

double sf26609(double v1, double v2) {
  VORN_ENTER(shape_edges, 26609, v1, v2);
  const double rSame = oVC(275544), ifSame = oVC(271169), res0 = oVC(266533), f0 = oVC(270283);
  const double near = oVC(274033), fNear = oVC(277158), unmatched = oVC(269397), rApart = oVC(279356);
  if (Eq(v1, v2)) return LeaveWith(rSame, ifSame);
  double A = Ring(), B = Ring();
  Values(v1, kOtherEnds, A);
  Values(v2, kOtherEnds, B);
  double res = res0;
  Walk(A, [&](double x) {
    double f = f0;
    Walk(B, [&](double y) {
      if (Eq(sf26646(x, y), near)) f = fNear;
    });
    if (Eq(f, unmatched)) res = rApart;
  });
  Drop(B);
  Drop(A);
  return LeaveWith(res, res);
}

double sf26712(double v1, double v2) {
  VORN_ENTER(shape_edges, 26712, v1, v2);
  const double shared = oVC(274598), rShared = oVC(274948), ifShared = oVC(274723);
  const double rOther = oVC(275698), ifOther = oVC(275523);
  double A = Ring(), B = Ring(), C = Ring();
  Values(v1, kEnds, A);
  Values(v2, kEnds, B);
  sfAryIntsct(A, B, C);
  bool same = Eq(sfRingLen(C), shared);
  Drop(C);
  Drop(B);
  Drop(A);
  return same ? LeaveWith(rShared, ifShared) : LeaveWith(rOther, ifOther);
}

double sf26740(double v1, double v2) {
  VORN_ENTER(shape_edges, 26740, v1, v2);
  const double none = oVC(268376), open = oVC(268401);
  double f = none;
  Walk(v2, [&](double x) {
    if (sfNeInt(f, open) == 1) return;
    sf26646(v1, x);
    if (oifret == 1) f = x;
  });
  return Leave(f);
}

double sf26475(double v1, double v2) {
  VORN_ENTER(shape_edges, 26475, v1, v2);
  const double at1 = oVC(278101), at2 = oVC(281256), neither = oVC(281261);
  double E = Ring();
  Values(v2, kEnds, E);
  double a = sfNthVal(E, at1), b = sfNthVal(E, at2);
  double r7s = neither;
  if (Eq(v1, a))
    r7s = b;
  else if (Eq(v1, b))
    r7s = a;
  sDSR();
  Drop(E);
  return r7s;
}

double sf26484(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(shape_edges, 26484, v1, v2, v3);
  double q = sf26475(v1, v2);
  double H = Ring();
  Holders(q, kEnds, H);
  sfCpyAry(H, v3);
  sfRemoveVal(v2, v3);
  sDSR();
  Drop(H);
  return r7s;
}

double sf26386(double v1, double v2) {
  VORN_ENTER(shape_edges, 26386, v1, v2);
  const double at1 = oVC(269770), at2 = oVC(270395);
  double E = Ring();
  Values(v2, sfHasPlainVal(v2, kEnds) == 1 ? kEnds : kOtherEnds, E);
  double a = sfNthVal(E, at1), b = sfNthVal(E, at2);
  sf26646(v1, a);
  double r7s = oifret == 1 ? b : a;
  sDSR();
  Drop(E);
  return r7s;
}

double sf26395(double v1, double v2) {
  VORN_ENTER(shape_edges, 26395, v1, v2);
  sfClearRing(v2);
  Walk(v1, [&](double e) {
    AddValues(e, kEnds, v2);
    sfUniqAry(v2);
  });
  return Leave(v2);
}

double sf26763(double v1) {
  VORN_ENTER_ANSWER(shape_edges, 26763, v1);
  double E = Ring();
  Values(v1, kEnds, E);
  if (sfIsEmpty(E) == 1) {
    Values(v1, kOtherEnds, E);
    sfPrtWord(130400);
  } else {
    sfPrtWord(130929);
  }
  Walk(E, [&](double x) {
    sfPrtWord(130919);
    sf26654(x);
  });
  sDSR();
  Drop(E);
  return r7s;
}

double sf26670(double v1, double v2) {
  VORN_ENTER(shape_edges, 26670, v1, v2);
  (void)v1;  // not read
  double r7s = 0.0;
  sf18500(v2, kShapeKind);
  double E = Ring();
  Values(v2, kOtherEnds, E);
  // the edge lets go of its ends first, so an end that only it held is
  // free to lose its point
  sf18500(v2, kOtherEnds);
  Walk(E, [&](double p) { sf25991(p); });
  sfDelAtr(v2, 108520);
  sfDelAtr(v2, 108531);
  sfDelAtr(v2, 108526);
  sf18500(v2, kSource);
  sDSR();
  Drop(E);
  return r7s;
}

double sf26788(double v1, double v2) {
  VORN_ENTER(shape_edges, 26788, v1, v2);
  const double noA = oVC(271966), noB = oVC(267511), rNone = oVC(271006), ifNone = oVC(266571);
  const double rSame = oVC(277872), ifSame = oVC(270762), rOther = oVC(267516), ifOther = oVC(272066);
  double sa = Get(v1, kSource), sb = Get(v2, kSource);
  if (sfOr(sfEqint(sa, noA), sfEqint(sb, noB)) == 1) return LeaveWith(rNone, ifNone);
  if (Eq(sa, sb)) return LeaveWith(rSame, ifSame);
  return LeaveWith(rOther, ifOther);
}
