// Pending motions and the motion stepper. A path turn is a motion record
// under 402043 of its object (three points it owns, a step size, a remaining
// amount and a kind); a turn about an own axis is a step size and a
// remaining amount on the member itself. The stepper takes one step of every
// motion per pass, pass after pass, until a pass takes no step or the hook
// verb stops it.
//
// A step never moves a remaining amount away from zero: a step size whose
// sign differs from the amount's is taken with the amount's sign, so every
// amount reaches zero in finitely many steps. The stepper also stops at a
// hard cap of passes, reported, should a hook keep motions coming.
#include "compiled/core_motion/core_motion.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace pending_motions {

using namespace library;
using library_literals::Lit;

constexpr UL kP2 = 107891;
constexpr UL kStep = 107907, kMotionKind = 107935;
// step size and remaining amount of the turns about the first, second and
// third own axis
constexpr double kAxisStep[3] = {107951, 107959, 107983};
constexpr double kAxisLeft[3] = {107994, 108005, 108020};
constexpr double kTotals[3] = {107808, 107827, 107838};

}  // namespace pending_motions

double sf30468(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(pending_motions, 30468, v1, v2, v3, v4, v5);
  const double step = Lit(30468, 0), kind = Lit(30468, 1), done = Lit(30468, 2);
  double r = sfNewRing();
  sfPrtWord(343990);
  double p[3];
  const double from[3] = {v1, v2, v3};
  for (int i = 0; i < 3; i++) {
    p[i] = sfNewPoi(0, 0, 0);
    sf30345(from[i], p[i]);
  }
  Store(v5, kHeld, r);
  Store(r, kAxis1, p[0]);
  Store(r, kAxis2, p[1]);
  Store(r, kP2, p[2]);
  Store(r, kStep, step);
  Store(r, kTurnRest, v4);
  Store(r, kMotionKind, kind);
  return Leave(done);
}

double sf30477(double v1, double v2, double v3) {
  VORN_ENTER(pending_motions, 30477, v1, v2, v3);
  const double done = Lit(30477, 0);
  for (UL i = 0; i < 3; i++)
    if (Eq(v2, Lit(30477, 1 + i))) {
      Store(v1, kAxisStep[i], Lit(30477, 4 + i));
      Store(v1, kAxisLeft[i], v3);
    }
  return Leave(done);
}

double sf30460(double v1, double v2, double v3) {
  VORN_ENTER(pending_motions, 30460, v1, v2, v3);
  const double tol = Lit(30460, 0), zero = Lit(30460, 1), nothing = Lit(30460, 2);
  double s = Get(v1, v2), r = Get(v1, v3);
  if (sfLtReal(sfAbs(r), tol) == 1) {
    return Leave(nothing);
  }
  // a step against the amount's sign would carry it away from zero
  if (sfLtReal(sfmulti(s, r), 0) == 1) s = sfminus(0, s);
  double step = s, left = 0.0;
  if (sfGtReal(sfAbs(s), sfAbs(r)) == 1) {
    step = r;
    left = zero;
  } else {
    left = sfminus(r, s);
  }
  sfDelAtr(v1, v3);
  Store(v1, v3, left);
  return Leave(step);
}

double sf30452(double v1) {
  VORN_ENTER(pending_motions, 30452, v1);
  const double moved = Lit(30452, 0), still = Lit(30452, 1), threshold = Lit(30452, 2);
  const double kind1 = Lit(30452, 3), kind2 = Lit(30452, 4), kind3 = Lit(30452, 5);
  const double hookOn = Lit(30452, 6), goOn = Lit(30452, 7), noHook = Lit(30452, 8);
  const double rStopped = Lit(30452, 9), rEnded = Lit(30452, 10), none = Lit(30452, 11);
  double sel[3] = {Lit(30452, 12), Lit(30452, 13), Lit(30452, 14)};
  double r7s = rEnded;
  double R = Ring(), M = Ring(), H = Ring();
  sf24208(v1, R);
  for (long pass = 0;; pass++) {
    if (pass >= kLoopCap) {
      ErMsgN("Er.MotionStepOvr=%ld", pass);
      break;
    }
    double flag = still;
    Values(v1, kHeld, M);
    Walk(M, [&](double r) {
      double p0 = Get(r, kAxis1), p1 = Get(r, kAxis2), p2 = Get(r, kP2);
      double kind = Get(r, kMotionKind);
      double t = sf30460(r, kStep, kTurnRest);
      // a record whose points are gone takes its step and turns nothing
      if (Eq(p0, none) || Eq(p1, none) || Eq(p2, none)) return;
      double u = sf29683(p1, p0), v = sf29683(p2, p0);
      double n = sf29628(u, v);
      double q = sf29675(p0, n);
      if (sfGtReal(t, threshold) == 1) {
        if (Eq(kind, kind1)) {
          flag = moved;
          sf30323(p0, p1, p2, t, v1);
        } else if (Eq(kind, kind2)) {
          flag = moved;
          sf30323(p0, p2, p1, t, v1);
        } else if (Eq(kind, kind3)) {
          flag = moved;
          sf30323(p0, q, p2, t, v1);
        }
      }
      sf29567(u);
      sf29567(v);
      sf29567(n);
      sf29567(q);
    });
    Walk(R, [&](double m) {
      for (int i = 0; i < 3; i++) {
        double t = sf30460(m, kAxisStep[i], kAxisLeft[i]);
        if (sfGtReal(t, threshold) == 1) {
          flag = moved;
          sf30431(m, sel[i], t);
        }
      }
    });
    if (Eq(g89609, hookOn)) {
      sfClearRing(H);
      double hook = Get(404352, 154831);
      if (!Eq(hook, noHook)) {
        sfApndVal(hook, H);
        if (!Eq(sCallDVerb(CodeOf(H)), goOn)) {
          r7s = rStopped;
          break;
        }
      }
    }
    if (!Eq(flag, moved)) break;
  }
  Drop(R);
  Drop(M);
  Drop(H);
  return Leave(r7s);
}

double sf30442(double v1) {
  VORN_ENTER(pending_motions, 30442, v1);
  double R = Ring(), M = Ring();
  sf24208(v1, R);
  Values(v1, kHeld, M);
  sf18500(v1, kHeld);
  Walk(M, [&](double r) {
    double p[3] = {Get(r, kAxis1), Get(r, kAxis2), Get(r, kP2)};
    for (double a : {kAxis1, kAxis2, kP2}) sfDelAtr(r, a);
    for (double x : p) sf29567(x);
    for (double a : {kMotionKind, kStep, kTurnRest}) sfDelAtr(r, a);
  });
  Walk(R, [&](double m) {
    for (int i = 0; i < 3; i++) {
      sfDelAtr(m, kAxisStep[i]);
      sfDelAtr(m, kAxisLeft[i]);
    }
  });
  Drop(R);
  Drop(M);
  return Leave(0.0);
}

double sf30488(double v1) {
  VORN_ENTER(pending_motions, 30488, v1);
  const double done = Lit(30488, 0);
  double R = Ring();
  sf24208(v1, R);
  Walk(R, [&](double m) {
    for (double a : kTotals) sfDelAtr(m, a);
  });
  Drop(R);
  return Leave(done);
}
