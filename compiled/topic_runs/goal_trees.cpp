// Goal trees: a root record with one successor per goal of the goal list,
// grown level by level through the node step sf19696.
//
// Every record of a tree is made with sfNewRing and stays in the store,
// marked (record, 105040, word 174154); the root also carries the root mark
// (104140, word 104140). A record's items are its values of 100696, its goal
// its value of 100821, its successors its values of the link attribute
// 104685.
//
// The growing walk takes each record once: links may join two records of
// one level in a common successor, or close on a record of an earlier level,
// and a record already queued never joins a later level again. Besides its
// literal level counter the walk stops at a hard cap of levels, with a
// report, since a step cell of 0 would leave the counter where it is.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/library/library.h"

namespace goal_trees {

using namespace library;
using namespace chain_steps;

constexpr double kGoalRec = 174154, kItems = 100696, kGoal = 100821;

}  // namespace goal_trees

double sf19684(double v1) {
  VORN_ENTER_ANSWER(goal_trees, 19684, v1);
  double n = sfNewRing();
  Store(n, kClass, kGoalRec);
  Store(n, kRootMark, kRootMark);
  r7s = n;
  return Leave(r7s);
}

double sf26354(double v1) {
  VORN_ENTER_WORD(26354, v1);
  double r7s = 0.0;
  sfCpyAry(276649, v1);
  r7s = v1;
  return Leave(r7s);
}

double sf19690(double v1) {
  VORN_ENTER_ANSWER(goal_trees, 19690, v1);
  double root = sf19684(v1);
  sf19567(root, kItems, v1);
  double G = Ring();
  sf26354(G);
  Walk(G, [&](double g) {
    double c = sfNewRing();
    Store(root, kLink, c);
    Store(c, kGoal, g);
    Store(c, kClass, kGoalRec);
    sf19567(c, kItems, v1);
  });
  sfPrtWord(276399);
  sfPrtReal(root);
  sfPrtRingWords(root);
  sf26344(root);
  Drop(G);
  return Leave(r7s);
}

double sf26344(double v1) {
  VORN_ENTER_ANSWER(goal_trees, 26344, v1);
  const double levelStart = oVC(274544), step = oVC(10289), levelLimit = oVC(271049);
  const double recStart = oVC(272808), recLimit = oVC(266982);
  double Q = Ring(), N = Ring(), F = Ring();
  Values(v1, kLink, Q);
  Visited taken;
  taken.Seen(v1);
  Walk(Q, [&](double e) { taken.Seen(e); });
  double i = levelStart;
  for (long levels = 0;; levels++) {
    if (levels >= kLoopCap) {
      ErMsgN("Er.GoalTreeLevelOvr=%ld", levels);
      break;
    }
    i = sfplus(i, step);
    if (sfGtInt(i, levelLimit) == 1) break;
    sfClearRing(N);
    double j = recStart;
    Walk(Q, [&](double e) {
      j = sfplus(j, step);
      if (sfGeInt(j, recLimit) == 1) return;
      if (Eq(Get(e, 100296), 90337)) return;
      if (Eq(sf19696(e), 127809)) return;
      AddValues(e, kLink, N);
      sfUniqAry(N);
    });
    // the next level: the successors not queued on any level before
    sfClearRing(F);
    Walk(N, [&](double e) {
      if (!taken.Seen(e)) sfApndVal(e, F);
    });
    if (Empty(F)) break;
    sfCpyAry(F, Q);
  }
  Drop(F);
  Drop(N);
  Drop(Q);
  return Leave(r7s);
}

double sf19676(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(goal_trees, 19676, v1, v2, v3, v4);
  const double noItems = oVC(275017), rNone = oVC(272418), rDone = oVC(279499);
  double h = sf19581(v2, kItems);
  if (Eq(h, noItems)) {
    sf22818(270224);
    r7s = rNone;
  } else {
    double A = Ring(), B = Ring();
    Values(h, kItems, A);
    Values(v1, 99291, B);
    sf19567(v3, 106226, B);
    sfAryDiff(A, B, v4);
    sfApndVal(v3, v4);
    r7s = rDone;
    Drop(B);
    Drop(A);
  }
  return Leave(r7s);
}
