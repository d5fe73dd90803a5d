// Condition records and their runs: a record run after the conditions its
// second kind lists, those that do not yet give their value run first (after
// the show step) as one-condition records; the one-condition record itself;
// and a wrapper that hands a single element on as a ring.
//
// The process list is emptied for the runs and its entries stored back
// behind what the runs registered. The one-condition records kept on list
// 88608 are the word's own: the next call deletes them as it empties the
// list. A condition list of odd length has no value for its last attribute,
// which is left out.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/startup.h"

namespace condition_runs {
using namespace model_steps;

inline constexpr UL kConditionRecs = 88608, kConditions = 554374;

}  // namespace condition_runs

double sf33850(double v1, double v2, double v3) {
  VORN_ENTER(condition_runs, 33850, v1, v2, v3);
  const UL atrs[3] = {kSubject, 175523, kSecond};
  const double none[3] = {oVC(556103), oVC(556802), oVC(556783)};
  double vals[3];
  for (int k = 0; k < 3; k++) vals[k] = Get(v1, atrs[k]);
  double r = sfNewRing();
  for (int k = 0; k < 3; k++)
    if (!Eq(vals[k], none[k])) Store(r, atrs[k], vals[k]);
  Store(r, kKind, 181023);
  Store(r, v2, v3);
  return Leave(r);
}

double sf33860(double v1) {
  VORN_ENTER(condition_runs, 33860, v1);
  const double noKind = oVC(551803), failed = oVC(552651), flag0 = oVC(554624), failFlag = oVC(550605);
  const double stop = oVC(543256);
  double S = Ring(), C = Ring(), U = Ring(), W = Ring();
  Values(kListObject, kList, S);
  sf18500(kListObject, kList);
  double T = Get(v1, kSecondKind);
  if (!Eq(T, noKind)) {
    Values(T, kConditions, C);
    WalkPairs(C, [&](double n, double v) {
      double r = sf33850(v1, n, v);
      double res = sf32623(r, W);
      if (!Eq(res, v)) {
        sfApndVal(n, U);
        sfApndVal(v, U);
      }
      sf32638(r);
    });
    if (Empty(U)) {
      sf32623(v1, W);
    } else {
      double Old = Ring();
      sfCpyAry(kConditionRecs, Old);
      sfClearRing(kConditionRecs);
      Walk(Old, [](double r) { sf32638(r); });
      Drop(Old);
      WalkPairs(U, [&](double n, double v) { sfApndVal(sf33850(v1, n, v), kConditionRecs); });
      sf32752();
      double flag = flag0;
      Walk(kConditionRecs, [&](double r) {
        double res = sf32623(r, W);
        if (Eq(res, failed) || Eq(res, 90337) || Eq(res, 134868)) flag = failFlag;
      });
      if (!Eq(flag, stop)) sf32623(v1, W);
    }
  }
  sf19567(kListObject, kList, S);
  Drop(W);
  Drop(U);
  Drop(C);
  Drop(S);
  return Leave(oVC(548682));
}

double sf32944(double v1, double v2, double v3, double v4) {
  VORN_ENTER(condition_runs, 32944, v1, v2, v3, v4);
  double R = RingOf(v2);
  double r = sf32934(v1, R, v3, v4);
  Drop(R);
  return Leave(r);
}
