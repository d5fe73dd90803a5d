// Chain walks to marked ancestors and down the link tree.
//
// The upward words climb from an object through its parents (the first
// holder under 104685), collecting what they pass, stopping at the end mark
// 104140, at the collect mark 161949 or at the first ancestor whose kind
// passes a test. sf21194 searches down, level by level, for the object that
// holds a value under 100816 and then collects the 100971 values below it.
//
// Every climb keeps the objects it has passed: a parent met a second time
// closes a cycle, which is reported ("Er.ChainWalkOvr") and ends the climb
// as an object without a parent would. The downward search stops after
// kDownCap objects ("Er.LinkSearchOvr") as a search that found nothing.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/library/library.h"

namespace ancestor_walks {

using namespace library;
using namespace chain_steps;

// One climbing step: x := the parent of x. False when there is none (0 or
// the word's no-parent value) or when the parent closes a cycle (reported).
inline bool ClimbTo(double& x, double noParent, Visited& seen, long& steps) {
  x = Parent(x);
  if (Eq(x, noParent) || CodeOf(x) == 0) return false;
  steps++;
  if (seen.Seen(x)) {
    ErMsgN("Er.ChainWalkOvr=%ld", steps);
    return false;
  }
  return true;
}

}  // namespace ancestor_walks

double sf22432(double v1, double v2) {
  VORN_ENTER(ancestor_walks, 22432, v1, v2);
  const double none = oVC(170846), noParent = oVC(171615), noRec = oVC(171620), noKind = oVC(171625);
  const double plain = oVC(171645);
  double r7s = none;
  sfClearRing(v2);
  sfApndVal(v1, v2);
  double x = v1;
  Visited seen;
  seen.Seen(x);
  long steps = 0;
  for (;;) {
    if (Marked(x, 104140)) break;
    if (!ClimbTo(x, noParent, seen, steps)) break;
    sfApndVal(x, v2);
    double k = Get(x, 97737);
    if (Eq(k, noRec)) continue;
    double k2 = Get(k, 108574);
    if (Eq(k2, noKind)) continue;
    sfNeInt(Get(k2, 171643), plain);
    if (oifret == 1) {
      r7s = x;
      break;
    }
  }
  return Leave(r7s);
}

double sf22363(double v1, double v2) {
  VORN_ENTER_ANSWER(ancestor_walks, 22363, v1, v2);
  const double none = oVC(170894), rNone = oVC(166483), bestStart = oVC(171267), countStart = oVC(170912);
  const double step = oVC(10289), one = oVC(170956), many = oVC(170009);
  sfClearRing(v2);
  double W = Ring();
  double r = sf22432(v1, W);
  if (Eq(r, none)) {
    r7s = rNone;
  } else {
    sfApndVal(r, v2);
    double best = bestStart, count = countStart;
    Walk(W, [&](double x) {
      sf22380(x);
      if (oifret == 1) {
        count = sfplus(count, step);
        best = x;
      }
    });
    sfNeInt(count, one);
    if (oifret == 1) best = many;
    r7s = best;
  }
  sDSR();
  Drop(W);
  return r7s;
}

double sf22492(double v1) {
  VORN_ENTER(ancestor_walks, 22492, v1);
  const double noParent = oVC(172229), rNone = oVC(172234), noRec = oVC(172239), unset = oVC(172293);
  double r7s = rNone;
  double x = v1;
  Visited seen;
  seen.Seen(x);
  long steps = 0;
  while (ClimbTo(x, noParent, seen, steps)) {
    double k = Get(x, 97737);
    if (Eq(k, noRec)) continue;
    if (Eq(Get(x, 172289), 10802)) continue;
    sfNeInt(Get(k, 108574), unset);
    if (oifret == 1) {
      r7s = x;
      break;
    }
  }
  return Leave(r7s);
}

double sf22744(double v1) {
  VORN_ENTER(ancestor_walks, 22744, v1);
  const double noParent = oVC(179157), rNone = oVC(178985);
  double r7s = rNone;
  double x = v1;
  Visited seen;
  seen.Seen(x);
  long steps = 0;
  while (ClimbTo(x, noParent, seen, steps)) {
    if (Marked(x, 161949) || Marked(x, 104140)) {
      r7s = x;
      break;
    }
  }
  return Leave(r7s);
}

double sf22765(double v1, double v2) {
  VORN_ENTER_ANSWER(ancestor_walks, 22765, v1, v2);
  const double noParent = oVC(175295);
  double W = Ring();
  double x = v1;
  Visited seen;
  seen.Seen(x);
  long steps = 0;
  for (;;) {
    if (Marked(x, 161949)) sfApndVal(x, W);
    if (Marked(x, 104140)) break;
    if (!ClimbTo(x, noParent, seen, steps)) break;
  }
  sfCpyAry(W, v2);
  sDSR();
  Drop(W);
  return r7s;
}

double sf22756(double v1, double v2) {
  VORN_ENTER_ANSWER(ancestor_walks, 22756, v1, v2);
  const double start = oVC(179012), done = oVC(176093), noRec = oVC(179676), how = oVC(177141);
  const double hit = oVC(179205), keep = oVC(178014);
  double Y = Ring(), K = Ring();
  sf22765(v1, Y);
  Walk(v2, [&](double x) {
    double flag = start;
    Walk(Y, [&](double y) {
      if (Eq(flag, done)) return;
      double k = Get(y, 97737);
      if (Eq(k, noRec)) return;
      sf22772(k, x, how);
      if (oifret == 1) flag = hit;
    });
    if (Eq(flag, keep)) sfApndVal(x, K);
  });
  sfCpyAry(K, v2);
  sDSR();
  Drop(Y);
  Drop(K);
  return r7s;
}

double sf22798(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(ancestor_walks, 22798, v1, v2, v3);
  const double none = oVC(180091);
  sfClearRing(v3);
  Walk(v2, [&](double x) {
    double e = sf22744(x);
    double a = sfNeInt(e, none);
    double b = sfEqint(e, v1);
    double c = Marked(x, 161949) ? 1.0 : 0.0;
    sfAnd(sfAnd(a, b), c);
    if (oifret == 1) sfApndVal(x, v3);
  });
  return Leave(r7s);
}

double sf21194(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(ancestor_walks, 21194, v1, v2, v3, v4);
  const double ansStart = oVC(174321), foundStart = oVC(174469), foundDone = oVC(171187);
  const double foundHit = oVC(173134), toPhase2 = oVC(174009), rNothing = oVC(173728);
  const double noValue = oVC(172112), goOn = oVC(174003), rEmpty = oVC(174078);
  sfClearRing(v3);
  sfClearRing(v4);
  double ans = ansStart;
  double F = Ring(), N = Ring(), C = Ring();
  sfApndVal(v1, F);
  double hit = 0.0;
  long taken = 1;
  bool over = false;
  // A child is walked through when it is of type 104736, judged yes and
  // without the end mark; the walk takes at most kDownCap objects.
  auto passes = [&](double y) {
    return Eq(Get(y, 105040), 104736) && Eq(Get(y, 100296), 103510) && !Marked(y, 104140);
  };
  auto take = [&](double y) {
    if (++taken > kDownCap) {
      if (!over) ErMsgN("Er.LinkSearchOvr=%ld", kDownCap);
      over = true;
      return;
    }
    sfApndVal(y, N);
  };
  // Phase 1: down, level by level, to the object holding v2 under 100816.
  bool found = false;
  for (;;) {
    double f = foundStart;
    Walk(F, [&](double x) {
      if (Eq(f, foundDone)) return;
      if (Eq(Get(x, 100816), v2)) {
        hit = x;
        f = foundHit;
      }
      Values(x, kLink, C);
      Walk(C, [&](double y) {
        if (!over && passes(y)) take(y);
      });
    });
    if (Eq(f, toPhase2)) {
      found = true;
      break;
    }
    if (Empty(N) || over) {
      r7s = rNothing;
      break;
    }
    sfCpyAry(N, F);
    sfClearRing(N);
  }
  if (found) {
    // Phase 2: below the found object, the 100971 values and their holders.
    sfClearRing(F);
    sfClearRing(N);
    sfApndVal(hit, F);
    if (Eq(Get(hit, 157275), 171671)) ans = Get(hit, 112378);
    taken = 1;
    for (;;) {
      Walk(F, [&](double x) {
        Values(x, kLink, C);
        Walk(C, [&](double y) {
          if (over || !passes(y)) return;
          double v = Get(y, 100971);
          sfNeInt(v, noValue);
          if (oifret == 1) {
            sfApndVal(v, v3);
            sfApndVal(y, v4);
          } else if (Eq(Get(y, 100816), goOn)) {
            take(y);
          }
        });
      });
      if (Empty(N) || over) {
        r7s = Empty(v3) ? rEmpty : ans;
        break;
      }
      sfCpyAry(N, F);
      sfClearRing(N);
    }
  }
  sDSR();
  Drop(F);
  Drop(N);
  Drop(C);
  return r7s;
}
