// The expansion of one goal node (sf19696): a plan node for the node's goal
// is made and walked to its end; when the plan succeeds the node is marked
// achieved and linked to one new goal node for every object the plan leaves
// to be achieved. The plan walk relies on its step word to reach the end
// value; it also stops after kLoopCap steps and says so.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/startup/startup.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/library/library.h"

namespace goal_expansion {

using namespace library;

// The goal classes whose first element brings in the fixed ring.
inline bool FixedClass(double c) { return Eq(c, 256010) || Eq(c, 257993) || Eq(c, 260221); }

}  // namespace goal_expansion

double sf19696(double v1) {
  VORN_ENTER(goal_expansion, 19696, v1);
  const double noGoal = oVC(504854), noConditions = oVC(505089), modeAnswer = oVC(505224), end = oVC(505284),
               goOn = oVC(10421), stepArg = oVC(505384), switchValue = oVC(505634), flagStart = oVC(505834),
               flagTest = oVC(505894), flagSet = oVC(505954), noGoalOf = oVC(505869), nothing = oVC(506089);
  const double made = 111237, none = 127809, achieved = 103510, failed = 90337;
  sfPrtWord(504844);
  sfPrtReal(v1);
  double F = Ring(), S = Ring(), K = Ring(), C = Ring();
  auto leave = [&](double r) {
    for (double ring : {F, S, K, C}) Drop(ring);
    return Leave(r);
  };
  sf26354(F);
  double g = Get(v1, 100821);
  if (Eq(g, noGoal)) {
    sf22818(504899);
    return leave(none);
  }
  double status = Get(v1, 100296);
  if (Eq(status, achieved) || Eq(status, failed)) return leave(none);
  double N = sfNewRing();
  if (CodeOf(N) == 0) return leave(none);
  sf22818(505014);
  sf22824(N);
  sf22818(505074);
  sf22818(g);
  double p = sf19581(v1, 100696);
  if (Eq(p, noConditions)) {
    sfPrtWord(505169);
    Store(v1, 100296, failed);
    return leave(none);
  }
  Values(p, 100696, C);
  sf19567(N, 106226, C);
  double m = Eq(sf26203(g), modeAnswer) ? 263711 : 262892;
  double r = sf26065(g, N, m);
  sfPrtWord(505274);
  sfPrtReal(r);
  double x = r;
  long turns = 0;
  while (Eq(sfNeInt(x, end), goOn)) {
    if (++turns > kLoopCap) {
      ErMsgN("Er.PlanWalkOvr=%ld", kLoopCap);
      break;
    }
    x = sf26308(x, stepArg);
  }
  sf18500(N, 106226);
  double s = Get(r, 100296);
  sf22818(505534);
  sf22818(s);
  sfPrtReal(s);
  if (!Eq(s, achieved)) {
    Replace(v1, 100296, failed);
    return leave(none);
  }
  Store(N, 123783, g);
  sf19676(r, v1, N, S);
  double q = Get(g, kShapeKind);
  if (Eq(505624, switchValue))
    sf22818(505724);
  else
    Store(N, kShapeKind, q);
  Store(v1, 100296, achieved);
  double flag = flagStart;
  Walk(S, [&](double e) {
    double u = Get(e, 123783);
    if (!Eq(u, noGoalOf)) AddHolders(u, 106226, K);
    if (Eq(flag, flagTest) && FixedClass(Get(e, kShapeKind))) {
      sfApA(F, K);
      flag = flagSet;
    }
    sfUniqAry(K);
  });
  if (Eq(sfRingLen(K), nothing)) return leave(none);
  sfPrtWord(506169);
  sfPrtRingWords(S);
  Walk(K, [&](double o) {
    double M = sfNewRing();
    if (CodeOf(M) == 0) return;
    Store(v1, kLink, M);
    Store(M, 100821, o);
    Store(M, 105040, 174154);
    sf19567(M, 100696, S);
  });
  return leave(made);
}
