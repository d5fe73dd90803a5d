// Grasp task steps.
//
// sf32424 is the step verb of the top-level grasp task: the hand reaches the
// object through a reach sub-task; when the arm alone cannot reach, the move
// and the turn of the robot body are recorded as range records and the arm
// approaches again; at last the closing of the three fingers is set up as
// candidate records. sf32392 is the step verb of the reach sub-task: it runs
// an arm approach as its own sub-task and, when the approach fails, works
// out the displacement and the turn that would bring the hand to the object
// (88890, 88897, 88904 and 88883). Each call does the work of one stage,
// starts at most one sub-task and returns 473337 (failed), 106662 (done),
// 106646 (first phase done) or 164316 (pending).
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/block_axes/task_step_helpers.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/range_records/range_records.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace grasp_steps {

using namespace library;
using namespace task_steps;
using hand_task_literals::HandLit;

constexpr double kFirstPhase = 106646;
// The reach sub-task's copies of b, c, d, e.
constexpr UL kReachArgs[4] = {474665, 474815, 474895, 474945};
// The grasp task's copies of b, c, d, e and the root of b's chain.
constexpr UL kGraspArgs[5] = {478571, 478586, 478592, 478600, 478608};

}  // namespace grasp_steps

// An angle above the upper bound comes down by a full turn, one below the
// lower bound goes up by one.
double sf32359(double v1, double v2) {
  VORN_STANDIN(32359, v1, v2);
  using namespace grasp_steps;
  const double upper = oVC(456447), zero = oVC(456854), full = oVC(459767);
  const double lower = sfminus(oVC(458736), oVC(461861)), up = oVC(464986);
  sCSR();
  double r7s = v2;
  sfGtReal(v2, upper);
  if (oifret == 1) {
    r7s = sfminus(zero, sfminus(full, v2));
  } else {
    sfLtReal(v2, lower);
    if (oifret == 1) r7s = sfplus(v2, up);
  }
  return Leave(r7s);
}

// Literals: 0-3 the start values of 88883, 88890, 88897 and 88904, 4 the
// none record, 5 the start stage, 6 and 7 the two no-data results, 8-10 the
// positions of the grasp-offset numbers, 11-14 the axis points P and Q of
// d's block (point, offset each), 15-18 the heights h1 to h4, 19 and 20 the
// degrees-per-radian pair, 21 the none block number.
double sf32392(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(grasp_steps, 32392, v1, v2, v3, v4, v5, v6);
  g88883 = HandLit(32392, 0);
  g88890 = HandLit(32392, 1);
  g88897 = HandLit(32392, 2);
  g88904 = HandLit(32392, 3);
  const double none = HandLit(32392, 4), start = HandLit(32392, 5);
  const double noData1 = HandLit(32392, 6), noData2 = HandLit(32392, 7);
  const double i1 = HandLit(32392, 8), i2 = HandLit(32392, 9), i3 = HandLit(32392, 10);
  const double pp = HandLit(32392, 11), po = HandLit(32392, 12), qp = HandLit(32392, 13), qo = HandLit(32392, 14);
  const double h1 = HandLit(32392, 15), h2 = HandLit(32392, 16), h3 = HandLit(32392, 17), h4 = HandLit(32392, 18);
  const double deg = HandLit(32392, 19), rad = HandLit(32392, 20), noneBlock = HandLit(32392, 21);
  if (Eq(v1, none)) {
    sf22818(477588);
    r7s = kStepFailed;
    return Leave(r7s);
  }
  enum { kBodyMove, kFinal } next = kFinal;
  double result = kStepFailed;
  sf32433(v1);
  if (oifret == 1) {
    sfTrWord(474520);
    next = kBodyMove;
  } else {
    double stage = Get(v1, kStage);
    if (Eq(stage, start)) {
      ListTask(v1, v2);
      const double args[4] = {v2, v3, v4, v5};
      for (int i = 0; i < 4; i++) Store(v1, kReachArgs[i], args[i]);
      double n = sfNewRing();
      sf32410(v1, n, 475035, 471937);
      double r = sf32382(n, v2, v3, v4, v5, v6);
      if (!Eq(r, kStepFailed)) {
        r7s = kStepPending;
        return Leave(r7s);
      }
      next = kBodyMove;
    } else if (Eq(stage, 471937)) {
      double r = Get(v1, kResult);
      if (Eq(r, kStepFailed)) {
        next = kBodyMove;
      } else if (Eq(r, kFinished)) {
        result = kFinished;
      } else {
        sf22818(475180);
        result = kStepFailed;
      }
    } else {
      sf22818(474635);
      result = kStepFailed;
    }
  }
  if (next == kBodyMove) {
    double d = Get(v1, kReachArgs[2]), e = Get(v1, kReachArgs[3]);
    double g = GraspPoint(e, i1, i2, i3);
    if (CodeOf(g) == 0) {
      r7s = noData1;
      return Leave(r7s);
    }
    sfBlkCenter(e);
    const double cx = sfResX(), cz = sfResZ();
    double n = Get(d, kBlockNumber);
    if (Eq(n, noneBlock)) {
      sfDelPoi(g);
      r7s = noData2;
      return Leave(r7s);
    }
    double P = AxisPoint(n, pp, po), Q = AxisPoint(n, qp, qo);
    g88890 = sfminus(sfPoiX(g), sfPoiX(Q));
    g88897 = sfminus(sfPoiY(g), sfPoiY(Q));
    g88904 = sfminus(sfPoiZ(g), sfPoiZ(Q));
    sfTrWord(475855);
    sfTrReal(g88890);
    sfTrReal(g88897);
    sfTrReal(g88904);
    double s1 = sfNewPoi(sfPoiX(g), h1, sfPoiZ(g));
    double s2 = sfNewPoi(sfPoiX(g), h2, sfPoiZ(g));
    double s3 = sfNewPoi(sfplus(sfPoiX(P), g88890), h3, sfplus(sfPoiZ(P), g88904));
    double s4 = sfNewPoi(cx, h4, cz);
    g88883 = sf32359(0.0, sfmulti(sf31889(s1, s3, s4, s2), sfdiv(deg, rad)));
    sfTrWord(476390);
    sfTrReal(g88883);
    for (double p : {s1, s2, s3, s4, P, Q, g}) sfDelPoi(p);
    result = kFirstPhase;
  }
  for (UL a : kReachArgs) sf18500(v1, a);
  sf21422(v1, kResult, result);
  sfTrWord(476480);
  sfTrNum(result);
  r7s = result;
  return Leave(r7s);
}

// Literals: 0 the none record, 1 the start stage, 2 the last argument of
// sf32392, 3 the y displacement of the body move, 4-6 the literals of
// sf30568, 7 and 8 the axis point R of c's block (point, offset), 9-11 the
// heights k1 to k3, 12 and 13 the shifts x1 and z1, 14 the literal of
// sf30558, 15 the last argument of sf32382, 16-18 the positions of the
// three first finger segments among the palm's links, 19-21 the kinds,
// 22-24 the first values and 28-30 the last arguments of the three finger
// candidates, 25 L1, 26 L2, 27 k, 31 and 32 the axis point traced for
// 400291, 33 the none block number.
double sf32424(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(grasp_steps, 32424, v1, v2, v3, v4, v5);
  const double none = HandLit(32424, 0), start = HandLit(32424, 1), fReach = HandLit(32424, 2);
  const double yMove = HandLit(32424, 3), noneBlock = HandLit(32424, 33);
  sfTrWord(478445);
  if (Eq(v1, none)) {
    sf22818(478457);
    r7s = kStepFailed;
    return Leave(r7s);
  }
  enum Step { kStart, kReachDone, kBodyMove, kSecond, kSecondDone, kFingers, kFinal };
  Step step = kStart;
  double result = kStepFailed;
  sf32433(v1);
  if (oifret == 1) {
    sfTrWord(478465);
    step = kFinal;
  } else {
    double stage = Get(v1, kStage);
    sfTrWord(478471);
    sfTrWord(stage);
    if (Eq(stage, 478482))
      step = kReachDone;
    else if (Eq(stage, 478548))
      step = kSecond;
    else if (Eq(stage, 478502))
      step = kSecondDone;
    else if (Eq(stage, kFinished)) {
      result = kFinished;
      step = kFinal;
    } else {
      (void)start;  // the start stage and any other begin the task
      step = kStart;
    }
  }
  if (step == kStart) {
    sfTrWord(478558);
    sfTrWord(v1);
    ListTask(v1, v2);
    double root = sf30981(v2);
    const double args[5] = {v2, v3, v4, v5, root};
    for (int i = 0; i < 5; i++) Store(v1, kGraspArgs[i], args[i]);
    double n = sfNewRing();
    sf32410(v1, n, 478639, 478482);
    double s = sf32392(n, v2, v3, v4, v5, fReach);
    if (Eq(s, kFirstPhase)) {
      step = kBodyMove;
    } else if (Eq(s, kStepFailed)) {
      sfTrWord(478669);
      step = kFinal;
    } else {
      r7s = kStepPending;
      return Leave(r7s);
    }
  } else if (step == kReachDone) {
    double s = Get(v1, kResult);
    if (Eq(s, kStepFailed)) {
      step = kFinal;
    } else if (Eq(s, kFinished)) {
      step = kFingers;
    } else if (Eq(s, kFirstPhase)) {
      step = kBodyMove;
    } else {
      sf22818(478740);
      step = kFinal;
    }
  }
  if (step == kBodyMove) {
    sfTrWord(478749);
    sfTrReal(g88890);
    sfTrReal(g88897);
    sfTrReal(g88904);
    double root = Get(v1, kGraspArgs[4]);
    g88897 = yMove;
    sf30568(g88890, g88897, g88904, HandLit(32424, 4), HandLit(32424, 5), HandLit(32424, 6), root);
    double c = Get(v1, kGraspArgs[1]);
    double n = Get(c, kBlockNumber);
    if (Eq(n, noneBlock)) {
      sfTrWord(478940);
      step = kFinal;
    } else {
      double R = AxisPoint(n, HandLit(32424, 7), HandLit(32424, 8));
      sfTrWord(479014);
      sf26428(R);
      sfTrWord(c);
      sfTrWord(479021);
      sfTrWord(root);
      const double rx = sfPoiX(R), rz = sfPoiZ(R);
      double p1 = sfNewPoi(rx, HandLit(32424, 9), rz);
      double p2 = sfNewPoi(rx, HandLit(32424, 10), rz);
      double p3 = sfNewPoi(sfplus(rx, HandLit(32424, 12)), HandLit(32424, 11), sfplus(rz, HandLit(32424, 13)));
      sf30558(p1, p2, p3, g88883, HandLit(32424, 14), root);
      for (double p : {p1, p2, p3, R}) sfDelPoi(p);
      sfTrWord(479168);
      sfTrWord(v1);
      sf21422(v1, kStage, 478548);
      r7s = kStepPending;
      return Leave(r7s);
    }
  }
  if (step == kSecond) {
    double n = sfNewRing();
    sfTrWord(479175);
    double b = Get(v1, kGraspArgs[0]), c = Get(v1, kGraspArgs[1]);
    double d = Get(v1, kGraspArgs[2]), e = Get(v1, kGraspArgs[3]);
    sfTrWord(479156);
    sf32410(v1, n, 475035, 478502);
    double s = sf32382(n, b, c, d, e, HandLit(32424, 15));
    if (Eq(s, kStepFailed)) {
      sfTrWord(479141);
      step = kFinal;
    } else {
      r7s = kStepPending;
      return Leave(r7s);
    }
  }
  if (step == kSecondDone) {
    sfTrWord(479136);
    double s = Get(v1, kResult);
    if (Eq(s, kStepFailed)) {
      sfTrWord(479110);
      step = kFinal;
    } else if (!Eq(s, kFinished)) {
      sf22818(479094);
      step = kFinal;
    } else {
      step = kFingers;
    }
  }
  if (step == kFingers) {
    double d = Get(v1, kGraspArgs[2]);
    double links = Ring();
    Values(d, kLink, links);
    sfTrWord(479090);
    sfTrWord(d);
    sf22812(links);
    double seg[3], rec[3];
    for (int i = 0; i < 3; i++) seg[i] = sfNthVal(links, HandLit(32424, 16 + i));
    Drop(links);
    for (int i = 0; i < 3; i++) {
      rec[i] = sfNewRing();
      Store(v1, kChild, rec[i]);
      Store(rec[i], kTaskMark, kTaskMark);
      Store(rec[i], kNotRun, kNotRun);
      Store(rec[i], kTaskObjects, 400291);
      sfApndVal(rec[i], kTaskList);
    }
    sf21422(v1, kStage, kFinished);
    const double k = HandLit(32424, 27);
    const double value[3] = {sfminus(HandLit(32424, 25), k), sfminus(HandLit(32424, 26), k), k};
    for (int i = 0; i < 3; i++)
      sf31584(seg[i], HandLit(32424, 19 + i), HandLit(32424, 22 + i), value[i], rec[i], HandLit(32424, 28 + i));
    r7s = kStepPending;
    return Leave(r7s);
  }
  // The final step.
  sfTrWord(478971);
  double tipBlock = Get(400291, kBlockNumber);
  if (sfGetAxisXYZ(tipBlock, HandLit(32424, 31), HandLit(32424, 32)) != 0.0) {
    sfTrWord(478947);
    sfTrReal(sfResX());
    sfTrReal(sfResY());
    sfTrReal(sfResZ());
  }
  for (UL a : kGraspArgs) sf18500(v1, a);
  sf21422(v1, kResult, result);
  sfTrWord(478928);
  sfTrNum(result);
  r7s = result;
  return Leave(r7s);
}
