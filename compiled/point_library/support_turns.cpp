// The turn of a body about a frame of its support and the run of a body's
// pose and free-motion steps, the turn matrix of two point triples, and the
// small words: two rings swapped, a budgeted step repeated until done, a
// constant, and one budgeted amount.
//
// The two run words are guarded by the stop flag (TLan global 89621) and a
// pass counter; they set the motion stepper's hook switch (89609).
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/point_library/axis_points.h"
#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

namespace support_turns {

using namespace library;
using namespace library_steps;
using axis_points::NewAxisPoint;

constexpr UL kSwapAnswer = 422295;
constexpr double kGuardWord = 346017;
// The rings of the two stored-angle turns of a run.
constexpr double kRunTurns = 89653, kRunTurnsBack = 89643;

// The run words' guard: the stop flag is reset, the hook switch set and one
// pass counted; true when the run may go on.
struct RunGuard {
  double reset, hook, start, one, stop, limit;
};
inline RunGuard RunGuardOf(UL word) {
  return RunGuard{Lit(word, 0), Lit(word, 1), Lit(word, 2), Lit(word, 3), Lit(word, 4), Lit(word, 5)};
}
inline bool RunMayGo(const RunGuard& G) {
  g89621 = G.reset;
  g89609 = G.hook;
  double n = sfplus(G.start, G.one);
  if (Eq(g89621, G.stop)) return false;
  sfGeReal(n, G.limit);
  return oifret != 1;
}

}  // namespace support_turns

double sf30241(double v1, double v2, double v3) {
  using namespace support_turns;
  VORN_STANDIN(30241, v1, v2, v3);
  const RunGuard G = RunGuardOf(30241);
  const double ended = Lit(30241, 6), none = Lit(30241, 7);
  const double refuse1 = Lit(30241, 8), refuse2 = Lit(30241, 9), refuse3 = Lit(30241, 10);
  const double guard1 = Lit(30241, 11), guard2 = Lit(30241, 12);
  const double off[3] = {Lit(30241, 13), Lit(30241, 14), Lit(30241, 15)};
  double ref[9];
  for (int k = 0; k < 9; k++) ref[k] = Lit(30241, 16 + k);
  sCSR();
  double r7s = ended;
  if (!RunMayGo(G)) {
    return Leave(r7s);
  }
  if (Eq(Get(v1, kBlockNumber), none)) {
    sf22818(425821);
    r7s = refuse1;
    return Leave(r7s);
  }
  double m = Get(v2, kBlockNumber);
  if (Eq(m, none)) {
    sf22818(425808);
    r7s = refuse2;
    return Leave(r7s);
  }
  if (Eq(kGuardWord, guard1) || Eq(kGuardWord, guard2)) {
    sf22818(398048);
    r7s = refuse3;
    return Leave(r7s);
  }
  double q[3], r[3], s[3];
  for (int k = 0; k < 3; k++) q[k] = NewAxisPoint(m, v3, off[k]);
  Xyz q0 = XyzOf(q[0]);
  for (int k = 0; k < 3; k++) r[k] = sfNewPoi(ref[3 * k], ref[3 * k + 1], ref[3 * k + 2]);
  sf30254(v1);
  for (int k = 0; k < 3; k++) s[k] = NewAxisPoint(m, v3, off[k]);
  Xyz s0 = XyzOf(s[0]);
  double S = Ring();
  sf30217(q[0], q[1], q[2], r[0], r[1], r[2], S);
  sfAryToRbe(S);
  sfDelSubRings(S);
  sPVb419();
  sf30217(r[0], r[1], r[2], s[0], s[1], s[2], S);
  sfAryToRbe(S);
  sfDelSubRings(S);
  sf30227(s0.x, s0.y, s0.z, q0.x, q0.y, q0.z, v1);
  for (int k = 0; k < 3; k++) {
    DropPoint(q[k]);
    DropPoint(r[k]);
    DropPoint(s[k]);
  }
  sDSR();
  Drop(S);
  return r7s;
}

double sf30234(double v1, double v2) {
  using namespace support_turns;
  VORN_STANDIN(30234, v1, v2);
  const RunGuard G = RunGuardOf(30234);
  const double ended = Lit(30234, 6);
  sCSR();
  double r7s = ended;
  if (RunMayGo(G)) {
    sf30263(v1);
    sf30274(v1);
    sf30295(kRunTurns);
    sf30274(v1);
    sf30395(kRunTurnsBack);
  }
  return Leave(r7s);
}

double sf30217(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER_ANSWER(support_turns, 30217, v1, v2, v3, v4, v5, v6, v7);
  const double done = oVC(416593);
  double S = Ring();
  sfClearRing(v7);
  for (double p : {v1, v2, v3, v4, v5, v6}) sfApndNum(p, S);
  sf25473(S, v7);
  r7s = done;
  sDSR();
  Drop(S, true);
  return r7s;
}

double sf30404(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(support_turns, 30404, v1, v2, v3, v4);
  double S = Ring();
  sfCpyAry(v3, S);
  sfCpyAry(v2, v3);
  sfCpyAry(S, v2);
  r7s = Get(v4, kSwapAnswer);
  sDSR();
  Drop(S);
  return r7s;
}

double sf30612(double v1, double v2, double v3) {
  VORN_ENTER(support_turns, 30612, v1, v2, v3);
  const double stepDone = Lit(30612, 0), done = Lit(30612, 1);
  double r7s = done;
  // A step that never reports done (its budget refused again and again)
  // would hold the repetition for ever: it ends at a cap, with a report.
  for (long n = 1;; n++) {
    if (Eq(sf30621(v1, v2, v3), stepDone)) break;
    if (n >= kLoopCap) {
      ErMsgN("Er.BudgetStepOvr=%ld", n);
      break;
    }
  }
  return Leave(r7s);
}

double sf30655(double v1, double v2, double v3) {
  VORN_ENTER(support_turns, 30655, v1, v2, v3);
  const double k = Lit(30655, 0);
  return Leave(k);
}

double sf30691(double v1, double v2) {
  VORN_ENTER_ANSWER(support_turns, 30691, v1, v2);
  const double least = Lit(30691, 0), refused = Lit(30691, 1);
  // Nothing is appended to the ring: the word has no value of its own that
  // belongs among the objects to step. Its duplicates go, as before a step.
  sfUniqAry(v1);
  double budget = Get(kScene, kBudget);
  sfLtReal(budget, least);
  if (oifret == 1) {
    sf22818(425995);
    r7s = refused;
    return Leave(r7s);
  }
  r7s = sf30636(budget, v1, v2);
  sfPrtWord(420634);
  sfPrtReal(r7s);
  return Leave(r7s);
}
