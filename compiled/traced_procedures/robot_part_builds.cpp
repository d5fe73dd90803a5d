// The build glue of a robot model and the plain link closure.
//
// sf27527 walks the parts reachable from a model's root through 104685, far
// end first, and has sf27498 build the items of every linked part that
// carries its part's build mark; everything built is collected in the
// caller's ring. sf28214 collects an object with everything below it, level
// by level.
//
// Links are meant to form trees, but nothing in the store keeps a cycle out:
// both walks expand an object only the first time they reach it (on links
// without a cycle that gives the same rings in the same order), so a cycle
// adds nothing and the walk ends.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace robot_part_builds {

using namespace library;

// The build marks of a part at the earlier levels.
inline bool BuildMark(double m) { return Eq(m, 354767) || Eq(m, 354805) || Eq(m, 354859) || Eq(m, 354924); }

}  // namespace robot_part_builds

double sf27527(double v1, double v2, double v3) {
  VORN_ENTER(robot_part_builds, 27527, v1, v2, v3);
  const double lvAll = oVC(354481), lvOne = oVC(354558), noMark = oVC(354645), lvFirst = oVC(354705);
  const double lvEmpty = oVC(354942), noLink = oVC(354384), noKey = oVC(354411), noSame = oVC(354606);
  const double noItems = oVC(354637), noOwnKey = oVC(354692), buildArg = oVC(354735), lvCollect = oVC(354771);
  sfClearRing(v3);
  double L = Ring(), Y = Ring(), Z = Ring(), W = Ring(), P = Ring();
  sf24208(v1, L);
  sfInvtAry(L);
  Walk(L, [&](double x) {
    if (AtLevel(lvAll)) return;
    if (AtLevel(lvOne) && !Eq(x, g90229)) return;
    double m = Get(x, 354633);
    if (Eq(m, noMark)) return;
    if (AtLevel(lvFirst)) {
      if (!Eq(m, 354767)) return;
    } else if (!BuildMark(m)) {
      return;
    }
    if (AtLevel(lvEmpty)) sfClearRing(90126);
    if (Eq(Get(x, 104685), noLink)) return;
    double k = Get(x, 323171);
    if (Eq(k, noKey)) {
      sf22818(354594);
      return;
    }
    Values(x, 104685, Y);
    Walk(Y, [&](double y) {
      if (Eq(m, noSame) || !Eq(m, Get(y, 354633))) return;
      sfClearRing(Z);
      if (Eq(sf27536(y, Z), noItems)) {
        double own = Get(y, 323171);
        if (!Eq(own, noOwnKey)) sfApndVal(own, Z);
      }
      Walk(Z, [&](double z) {
        sfClearRing(W);
        sf27498(k, z, v2, buildArg, x, W);
        sfApA(W, v3);
        if (AtLevel(lvCollect)) sfApA(W, 90126);
        sfPrtWord(354858);
        if (!Eq(sfRingLen(W), 0)) {
          Values(First(W), 308239, P);
          sfPrtRingWords(P);
          sfPrtWord(189350);
        }
      });
    });
  });
  Drop(P);
  Drop(W);
  Drop(Z);
  Drop(Y);
  Drop(L);
  return Leave(0.0);
}

double sf28214(double v1, double v2) {
  VORN_ENTER(robot_part_builds, 28214, v1, v2);
  const double endCount = oVC(347561), rEnd = oVC(348650);
  sfClearRing(v2);
  double cur = Ring(), next = Ring();
  sfApndVal(v1, cur);
  sfApndVal(v1, v2);
  Visited expanded;
  for (;;) {
    sfClearRing(next);
    Walk(cur, [&](double x) {
      if (expanded.Seen(x)) return;
      AddValues(x, 104685, next);
      sfUniqAry(next);
    });
    // An empty level ends the walk whatever the end count holds: every
    // later level would be empty too.
    double n = sfRingLen(next);
    if (Eq(n, endCount) || Eq(n, 0)) break;
    sfCpyAry(next, cur);
    sfApA(next, v2);
    sfUniqAry(v2);
  }
  Drop(next);
  Drop(cur);
  return Leave(rEnd);
}
