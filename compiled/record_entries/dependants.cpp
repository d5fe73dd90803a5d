// Dependants through attribute 98266.
//
// An object o refers to x when x is a value of o under 98266; the dependants
// of x are the objects that refer to it, and theirs, level by level. Every
// collection is logged in ring 168462: its objects, then word 166180.
//
// A level keeps only objects not taken into a level before, so references
// that close a cycle end the collection: each object's referrers are asked
// for once. The objects collected, and their order of first appearance, are
// those of the plain level-by-level walk.
#include "compiled/record_entries/entry_steps.h"

double sf19399(double v1, double v2) {
  VORN_ENTER(entry_steps, 19399, v1, v2);
  const double noObj = oVC(170109), noneFirst = oVC(167188);
  double r7s = v2;
  sfClearRing(v2);
  if (!Eq(v1, noObj)) {
    double L = Ring(), N = Ring(), H = Ring();
    Visited seen;
    seen.Seen(v1);
    sfApndVal(v1, L);
    for (;;) {
      sfIsEmpty(L);
      if (oifret == 1) break;
      Walk(L, [&](double x) {
        Holders(x, 98266, H);
        if (Eq(First(H), noneFirst)) return;
        Walk(H, [&](double o) {
          sfApndVal(o, v2);
          if (!seen.Seen(o)) sfApndVal(o, N);
        });
      });
      sfCpyAry(N, L);
      sfClearRing(N);
    }
    Drop(L);
    Drop(N);
    Drop(H);
  }
  sfUniqAry(v2);
  sfApA(v2, 168462);
  sfApndVal(166180, 168462);
  return Leave(r7s);
}

double sf19406(double v1, double v2) {
  VORN_ENTER(entry_steps, 19406, v1, v2);
  const double noObj = oVC(170166);
  double r7s = v2;
  sfClearRing(v2);
  if (!Eq(v1, noObj)) {
    double D = Ring();
    sfApndVal(v1, v2);
    sf19399(v1, D);
    sfApA(D, v2);
    Drop(D);
  }
  return Leave(r7s);
}
