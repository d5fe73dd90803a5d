// Task records and the task runner: the ready tasks of a list each run their
// kind's step verb; a task that ends hands its result to the task waiting
// for it, which runs in the same call; the finished tasks lose their first
// candidate records and their attributes and leave the list. A task that
// waits for nothing is marked ready; and a fixed set of candidate records is
// set up, each owned by its own ring in the run list.
//
// Every pass runs the tasks released by the one before; a release takes a
// waiting link away, so the passes end, and the library's loop cap stops them
// in any case, reported.
#include "compiled/block_axes/block_axes.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace task_runner {
using namespace model_steps;

inline constexpr UL kTaskArgs[4] = {463830, 359513, 135140, 106724};

// Appends x to ring r unless r holds it.
inline void AddOnce(double x, double r) {
  sfApndVal(x, r);
  sfUniqAry(r);
}

// True when result word R ends a task.
inline bool Ends(double R) {
  if (Eq(R, kStepFailed) || Eq(R, kFinished)) return true;
  return CodeOf(R) != 0 && Eq(Get(R, 106656), kFinished);
}

}  // namespace task_runner

double sf32208(double v1) {
  VORN_ENTER(task_runner, 32208, v1);
  const double free0 = oVC(554850), met = oVC(554889), endFlag0 = oVC(554810), notRunFlag = oVC(554946);
  const double noVerb = oVC(555074), endedFlag = oVC(555183), noWaiter = oVC(555246), noResult = oVC(554807);
  const double noPair = oVC(554967), lastLevel = oVC(555033), mode = oVC(555083);
  double r = oVC(555437);
  double cur = Ring(), next = Ring(), fin = Ring(), args = Ring();
  sfCpyAry(v1, cur);
  sfUniqAry(cur);
  for (long turns = 0; !Empty(cur); turns++) {
    if (turns >= kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    sfClearRing(next);
    Walk(cur, [&](double x) {
      if (!Marked(x, kTaskMark) || !Marked(x, kTaskReady) || !Eq(Get(x, kChild), free0)) return;
      r = met;
      double E = endFlag0, R = 0.0;
      if (Marked(x, kNotRun)) {
        E = notRunFlag;
      } else {
        oAA(CodeOf(x), CodeOf(args));
        for (UL a : kTaskArgs) {
          double v = Get(x, a);
          if (sfIsNumAtr(a) == 1)
            oANA(v, CodeOf(args));
          else
            oAA(CodeOf(v), CodeOf(args));
        }
        double K = Get(x, kTaskKind), V = Get(K, kProgram);
        if (Eq(V, noVerb)) {
          sf22818(555159);
          sf22805(K);
          FreeNums(args);
          return;
        }
        sfApndVal(V, args);
        R = sCallDVerb(CodeOf(args));
        FreeNums(args);
      }
      if (Ends(R) || Eq(E, endedFlag)) {
        double y = FirstHolder(x, kChild);
        if (!Eq(y, noWaiter)) {
          Delete(y, kChild, x);
          if (!Holds(y, kChild)) {
            if (!Marked(x, kNotRun)) {
              double res = Get(x, kResult);
              if (Eq(res, noResult))
                sf22818(554888);
              else
                sf21422(y, kResult, res);
            }
            sf21422(y, kTaskReady, kTaskReady);
            if (!Eq(Get(x, 463292), noPair)) {
              sf21422(y, 463292, Get(x, 463292));
              sf21422(y, 461100, Get(x, 461100));
              sf21422(y, 469448, 469448);
            }
            AddOnce(y, next);
          }
          AddOnce(x, fin);
        }
        if (Ge(g90695, lastLevel) && Eq(R, kFinished)) AddOnce(x, fin);
      }
      Delete(x, kTaskReady, kTaskReady);
    });
    sfClearRing(cur);
    sfCpyAry(next, cur);
  }
  Walk(fin, [&](double x) {
    g89040 = mode;
    sf32373(x);
    sf32224(x);
    sfRemoveVal(x, v1);
    sfTrWord(555182);
    sfTrNum(x);
    sf22812(x);
    sfTrWord(135084);
    sfFreeIfEmpty(x);
  });
  Drop(args, true);
  Drop(fin);
  Drop(next);
  Drop(cur);
  return Leave(r);
}

double sf32217(double v1) {
  VORN_ENTER(task_runner, 32217, v1);
  const double notTask = oVC(551929), free0 = oVC(556016), done = oVC(556021);
  if (!Marked(v1, kTaskMark)) return Leave(notTask);
  if (Eq(Get(v1, kChild), free0)) sf21422(v1, kTaskReady, kTaskReady);
  return Leave(done);
}

double sf34405(double v1) {
  VORN_ENTER(task_runner, 34405, v1);
  const double done = oVC(561411);
  struct Row {
    UL object;
    double sel, c, d, tag;
  };
  const Row rows[5] = {
      {407376, oVC(561735), oVC(561860), oVC(562385), oVC(562510)},
      {409186, oVC(562635), oVC(562760), oVC(562885), oVC(563010)},
      {400291, oVC(564012), oVC(557007), oVC(558371), oVC(558996)},
      {311469, oVC(559621), oVC(564651), oVC(564649), oVC(564652)},
      {411598, oVC(558231), oVC(559231), oVC(561161), oVC(561286)},
  };
  sfTrWord(561685);
  sfTrNum(v1);
  for (const Row& w : rows) {
    double o = sfNewRing();
    sf31584(w.object, w.sel, w.c, w.d, o, w.tag);
    AddOnce(o, kTaskList);
  }
  double L = Ring();
  sfCpyAry(562286, L);
  sf18500(426252, 443202);
  sf19567(426252, 443202, L);
  sfClearRing(L);
  sfCpyAry(562436, L);
  sf18500(426252, 451071);
  sf19567(426252, 451071, L);
  Drop(L);
  return Leave(done);
}
