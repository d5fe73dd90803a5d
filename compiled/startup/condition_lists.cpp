// Condition lists and record filters.
//
// An entry object lists its conditions under 143021; a condition c asks for
// the triple (object, (c, 100606), (c, 100881)). In extended mode (the mode
// global 90695 at least a literal, and the threshold word sf24892 of a
// second literal answering 1) a condition is tested by the extended triple
// test sf24810, and a 145283 comparison by sf24773; otherwise by the plain
// triple test and equality.
#include "compiled/link_closures/link_closures.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace condition_lists {
using namespace library;

// The literals of one condition walk.
struct CondLits {
  double start, stop, noAtr, noVal, m1, m2, hit, set;
};

// Tests object a against the conditions of ring C: g starts at L.start and
// takes L.set when a test answers L.hit; once g equals L.stop the remaining
// conditions are passed over, as are conditions without an attribute or a
// value.
inline double ConditionWalk(double a, double C, const CondLits& L) {
  double g = L.start;
  Walk(C, [&](double c) {
    if (Eq(g, L.stop)) return;
    double x = Get(c, 100606), y = Get(c, 100881);
    sfOr(sfEqint(x, L.noAtr), sfEqint(y, L.noVal));
    if (oifret == 1) return;
    double t = AtLevelGuarded(L.m1, L.m2) ? sf24810(a, x, y) : sfTripleHolds(a, x, y);
    if (Eq(t, L.hit)) g = L.set;
  });
  return g;
}
}  // namespace condition_lists

double sf20549(double v1, double v2) {
  VORN_ENTER(condition_lists, 20549, v1, v2);
  const CondLits L{oVC(145703), oVC(143402), oVC(141224), oVC(143230),
                   oVC(141531), oVC(141661), oVC(142414), oVC(141370)};
  double C = Ring();
  Values(v2, 143021, C);
  double g = ConditionWalk(v1, C, L);
  double r7s = g;
  sDSR();
  Drop(C);
  oifret = CodeOf(g);
  return r7s;
}

double sf20497(double v1, double v2) {
  VORN_ENTER(condition_lists, 20497, v1, v2);
  const CondLits L{oVC(141505), oVC(141324), oVC(142755), oVC(142489),
                   oVC(142014), oVC(144285), oVC(143331), oVC(141364)};
  const double f0 = oVC(139443), skip = oVC(142069), gHit = oVC(145011), fSet = oVC(142597);
  double I = Ring(), C = Ring();
  Values(v2, 141316, I);
  // A record without indexed entries runs no walk: its flag stays at the
  // walk's start.
  double f = f0, g = L.start;
  Walk(I, [&](double e) {
    if (Eq(f, skip)) return;
    Values(e, 143021, C);
    g = ConditionWalk(v1, C, L);
    if (Eq(g, gHit)) f = fSet;
  });
  double r7s = g;
  sDSR();
  Drop(I);
  Drop(C);
  oifret = CodeOf(g);
  return r7s;
}

double sf20504(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(condition_lists, 20504, v1, v2, v3, v4);
  const double noKind = oVC(145415), m1 = oVC(145420), m2 = oVC(145425);
  if (!Eq(v1, noKind)) {
    Walk(v3, [&](double x) {
      double c = Get(x, 108574), w = Get(x, 145283);
      if (AtLevelGuarded(m1, m2)) {
        sfAnd(sfEqint(c, v1), sf24773(v1, w, v2));
      } else {
        sfAnd(sfEqint(c, v1), sfEqint(w, v2));
      }
      if (oifret == 1) sfApndVal(x, v4);
    });
  }
  return Leave(r7s);
}

double sf20476(double v1) {
  VORN_ENTER(condition_lists, 20476, v1);
  const double marked = oVC(142332);
  double T = Ring();
  // A lone last cell (a ring of odd length) is no pair and is dropped.
  WalkPairs(v1, [&](double p, double q) {
    if (!Eq(sf19313(p), marked)) return;
    sfApndVal(p, T);
    sfApndVal(q, T);
  });
  sfCpyAry(T, v1);
  double r7s = v1;
  sDSR();
  Drop(T);
  return r7s;
}
