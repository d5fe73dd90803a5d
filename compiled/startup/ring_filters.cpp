// Ring filters and parallel answer rings.
//
// The filters keep the elements of a ring by the values they hold; an answer
// ring of codes and a number ring of number cells are kept side by side, the
// k-th number belonging to the k-th answer.
#include "compiled/library/library.h"

namespace ring_filters {
using namespace library;
using library::NumAt;
}  // namespace ring_filters

double sf19159(double v1, double v2, double v3) {
  VORN_ENTER(ring_filters, 19159, v1, v2, v3);
  double T = Ring();
  sfClearRing(T);
  Walk(v1, [&](double e) {
    if (Eq(Get(e, v2), v3)) sfApndVal(e, T);
  });
  sfClearRing(v1);
  sfCpyAry(T, v1);
  double r7s = v1;
  sDSR();
  Drop(T);
  return r7s;
}

double sf19169(double v1, double v2, double v3, double v4) {
  VORN_ENTER(ring_filters, 19169, v1, v2, v3, v4);
  const double none = oVC(110294);
  sfClearRing(v3);
  sfClearRing(v4);
  Walk(v1, [&](double e) {
    double x = Get(e, v2);
    sfNeInt(x, none);
    if (oifret == 1) {
      sfApndVal(e, v3);
      sfApndVal(x, v4);
    }
  });
  return Leave(v4);
}

double sf19178(double v1, double v2) {
  VORN_ENTER(ring_filters, 19178, v1, v2);
  sfClearRing(v2);
  Walk(v1, [&](double e) { sfApndNum(Get(e, 99258), v2); });
  return Leave(v2);
}

double sf19185(double v1, double v2, double v3) {
  VORN_ENTER(ring_filters, 19185, v1, v2, v3);
  const double start = oVC(109147), hit = oVC(111917), absent = oVC(100708), rAbsent = oVC(111715);
  const FirstMatch L = FirstMatchLits();
  double r7s = 0.0;
  double s = start;
  double q = v3;
  FirstMatchWalk(v2, s, L, [&](double v) {
    if (Eq(v, v1)) s = hit;
    q = sfNextCell(q);
  });
  if (Eq(s, absent))
    r7s = rAbsent;
  else
    r7s = NumAt(q, v3);
  return Leave(r7s);
}

double sf19195(double v1, double v2, double v3) {
  VORN_ENTER(ring_filters, 19195, v1, v2, v3);
  const double skipKind = oVC(112911);
  sfClearRing(v3);
  double T = Ring();
  sfSelPlain(v1, T);
  Walk(T, [&](double x) {
    if (Eq(Get(x, 112901), skipKind)) return;
    if (Eq(Get(x, 100606), v2)) sfApndVal(x, v3);
  });
  double r7s = v3;
  sDSR();
  Drop(T);
  return r7s;
}

double sf19205(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(ring_filters, 19205, v1, v2, v3, v4);
  sfClearRing(v3);
  sfClearRing(v4);
  double T1 = Ring(), T2 = Ring();
  sfSelSub1(v2, T1);
  Walk(T1, [&](double x) {
    sf19195(x, v1, T2);
    Walk(T2, [&](double y) {
      sfApndVal(x, v3);
      sfApndVal(y, v4);
    });
  });
  sDSR();
  Drop(T1);
  Drop(T2);
  return r7s;
}

double sf19213(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(ring_filters, 19213, v1, v2, v3);
  double T1 = Ring(), T2 = Ring();
  sfClearRing(T1);
  sfClearRing(T2);
  double q = sfNextCell(v3);
  Walk(v2, [&](double v) {
    double n = NumAt(q, v3);
    if (CodeOf(q) != CodeOf(v3)) q = sfNextCell(q);
    if (Eq(v, v1)) {
      sfApndVal(v, T1);
      sfApndNum(n, T2);
    }
  });
  sfClearRing(v2);
  sfDelSubRings(v3);
  sfClearRing(v3);
  sfCpyAry(T1, v2);
  sfCpyAryN(T2, v3);
  sDSR();
  Drop(T1);
  Drop(T2, true);
  return r7s;
}

double sf19219(double v1, double v2) {
  VORN_ENTER(ring_filters, 19219, v1, v2);
  const double from = oVC(10390), step = oVC(10402);
  double n = sfRingLen(v2);
  sfClearRing(v2);
  double i = from;
  long turns = 0;
  while (sfLtInt(i, n), oifret == 1) {
    if (++turns > kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    i = sfplus(i, step);
    sfApndVal(v1, v2);
  }
  return Leave(v2);
}
