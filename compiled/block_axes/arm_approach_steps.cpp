// Arm approach task steps.
//
// sf32382 is the step verb of the approach sub-task: it works out the
// object's grasp point in world co-ordinates and hands it to an arm
// sub-task. sf32402 is the step verb of that arm sub-task: it runs the two
// two-arm operations one after the other, each as a sub-task of its own
// (first sf32270 with the grasp point, then sf32280). Each call does the work
// of one stage and returns 473337 (failed), 106662 (done) or 164316
// (pending); the scheduler runs the word again with the sub-task's result
// copied under 471189.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/block_axes/task_step_helpers.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace arm_approach_steps {

using namespace library;
using namespace task_steps;
using hand_task_literals::HandLit;

constexpr UL kArmB = 472939, kArmC = 473024, kArmD = 472534, kArmPoint = 106677, kArmE = 472199;

// A new child record of a of kind k, on the task list.
inline double Child(double a, double k) {
  double n = sfNewRing();
  Store(a, kChild, n);
  Store(n, kTaskMark, kTaskMark);
  Store(n, kTaskKind, k);
  sfApndVal(n, kTaskList);
  return n;
}

}  // namespace arm_approach_steps

// Literals: 0 the none record, 1 the start stage, 2 the no-offset result,
// 3-5 the positions of the grasp-offset numbers.
double sf32382(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(arm_approach_steps, 32382, v1, v2, v3, v4, v5, v6);
  const double none = HandLit(32382, 0), start = HandLit(32382, 1), noOffset = HandLit(32382, 2);
  const double i1 = HandLit(32382, 3), i2 = HandLit(32382, 4), i3 = HandLit(32382, 5);
  if (Eq(v1, none)) {
    sf22818(477588);
    r7s = kStepFailed;
    return Leave(r7s);
  }
  double result = kStepFailed;
  double p = 0.0, q = 0.0;
  sf32433(v1);
  if (oifret == 1) {
    sfTrWord(477630);
  } else {
    double stage = Get(v1, kStage);
    sfTrWord(477636);
    sfTrWord(v1);
    sfTrWord(stage);
    if (Eq(stage, start)) {
      ListTask(v1, v2);
      double g = GraspPoint(v5, i1, i2, i3);
      if (CodeOf(g) == 0) {
        r7s = noOffset;
        return Leave(r7s);
      }
      sfTrWord(476999);
      sfTrNum(g);
      sfTrWord(477046);
      sf26428(g);
      sfBlkCenter(v5);
      const double cx = sfResX(), cy = sfResY(), cz = sfResZ();
      sfTrWord(477081);
      sfTrReal(cx);
      sfTrReal(cy);
      sfTrReal(cz);
      p = sfNewPoi(sfPoiX(g), sfPoiY(g), sfPoiZ(g));
      q = sfNewPoi(cx, cy, cz);
      sfDelPoi(g);
      double n = sfNewRing();
      sfTrWord(477106);
      sf32410(v1, n, 477191, 471937);
      sfTrWord(v5);
      double r = sf32402(n, v2, v3, v4, p, v5);
      sfTrWord(477271);
      sfTrNum(r);
      if (!Eq(r, kStepFailed)) {
        sfDelPoi(p);
        sfDelPoi(q);
        r7s = kStepPending;
        return Leave(r7s);
      }
      sfTrWord(477326);
    } else if (Eq(stage, 471937)) {
      double r = Get(v1, kResult);
      sfTrWord(477380);
      if (Eq(r, kStepFailed)) {
        sfTrWord(477446);
      } else if (Eq(r, kFinished)) {
        result = kFinished;
      } else {
        sf22818(477498);
      }
    } else {
      sf22818(477652);
    }
  }
  DropPoint(p);
  DropPoint(q);
  sf21422(v1, kResult, result);
  sfTrWord(477050);
  sfTrNum(result);
  r7s = result;
  return Leave(r7s);
}

// Literals: 0 the none record, 1 the start stage, 2 and 3 the axis point of
// c's block traced before the second operation (point, offset), 4 the none
// object e, 5 the none block number.
double sf32402(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(arm_approach_steps, 32402, v1, v2, v3, v4, v5, v6);
  const double none = HandLit(32402, 0), start = HandLit(32402, 1);
  const double cp = HandLit(32402, 2), co = HandLit(32402, 3), noneE = HandLit(32402, 4);
  sfTrCRLF();
  sfTrWord(471631);
  sfTrWord(471531);
  sfTrWord(471206);
  sfTrNum(v5);
  if (Eq(v1, none)) {
    sf22818(470831);
    r7s = kStepFailed;
    return Leave(r7s);
  }
  double result = kStepFailed;
  enum Step { kStart, kFirstDone, kSecondDone, kFinal } step = kStart;
  sf32433(v1);
  if (oifret == 1) {
    sfTrWord(473162);
    step = kFinal;
  } else {
    double stage = Get(v1, kStage);
    sfTrWord(472762);
    sfTrWord(stage);
    if (Eq(stage, start)) {
      step = kStart;
    } else if (Eq(stage, 471937)) {
      step = kFirstDone;
    } else if (Eq(stage, 472087)) {
      step = kSecondDone;
    } else {
      sf22818(471437);
      step = kStart;
    }
  }
  if (step == kStart) {
    sfTrWord(471412);
    // Set semantics: a task started over keeps one value of each.
    sf21422(v1, kArmB, v2);
    sf21422(v1, kArmC, v3);
    sf21422(v1, kArmD, v4);
    sf21422(v1, kArmPoint, v5);
    sf21422(v1, kArmE, v6);
    ListTask(v1, v2);
    double objs = Ring();
    Values(v1, kTaskObjects, objs);
    sfTrWord(471984);
    sf22812(objs);
    sfTrWord(135084);
    sfTrWord(471789);
    sfTrWord(471648);
    Drop(objs);
    double b = Get(v1, kArmB), c = Get(v1, kArmC), p = Get(v1, kArmPoint);
    sfTrWord(472398);
    sfTrWord(v1);
    sfTrWord(b);
    sfTrWord(c);
    sfTrNum(p);
    double n = Child(v1, 473273);
    sf21422(v1, kStage, 471937);
    sfTrWord(471092);
    sfTrNum(n);
    sfTrWord(471842);
    sfTrNum(p);
    double r = sf32270(n, b, c, p);
    sfTrWord(472717);
    sfTrNum(r);
    if (Eq(r, kStepFailed)) {
      sfTrWord(470661);
      step = kFinal;
    } else {
      r7s = kStepPending;
      return Leave(r7s);
    }
  } else if (step == kFirstDone) {
    double r = Get(v1, kResult);
    sfTrWord(471536);
    if (Eq(r, kStepFailed)) {
      sfTrWord(472536);
      step = kFinal;
    } else if (!Eq(r, kFinished)) {
      sf22818(473536);
      step = kFinal;
    } else {
      sfTrWord(471355);
      double c = Get(v1, kArmC);
      if (sfGetAxisXYZ(Get(c, kBlockNumber), cp, co) != 0.0) {
        sfTrWord(473480);
        sfTrWord(471468);
        sfTrReal(sfResX());
        sfTrReal(sfResY());
        sfTrReal(sfResZ());
        sfTrWord(473343);
      }
      double d = Get(v1, kArmD);
      double m = Child(v1, 472834);
      sf21422(v1, kStage, 472087);
      double e = Get(v1, kArmE);
      sfTrWord(472529);
      sfTrWord(d);
      sfTrWord(e);
      if (Eq(e, noneE)) {
        sfTrWord(472049);
        step = kFinal;
      } else {
        double r2 = sf32280(m, d, e);
        sfTrWord(471739);
        sfTrNum(r2);
        if (Eq(r2, kStepFailed)) {
          sfTrWord(471414);
          step = kFinal;
        } else {
          r7s = kStepPending;
          return Leave(r7s);
        }
      }
    }
  } else if (step == kSecondDone) {
    double r = Get(v1, kResult);
    sfTrWord(471498);
    if (Eq(r, kStepFailed)) {
      sfTrWord(471498);
    } else if (Eq(r, kFinished)) {
      result = kFinished;
    } else {
      sf22818(472498);
    }
  }
  sfTrWord(473373);
  sfDelAtr(v1, kArmPoint);
  for (UL a : {kArmB, kArmC, kArmD, kArmE}) sf18500(v1, a);
  sfDelAtr(v1, 106724);
  sf21422(v1, kResult, result);
  sfTrWord(472067);
  sfTrNum(result);
  r7s = result;
  return Leave(r7s);
}
