// Finger closing until contact.
//
// The hand has a palm (357021) and three fingers of three segments; a finger
// closes by turning its first segment about one of that segment's axes, and
// the engine keeps the segments that hang on it attached. sf32076 closes one
// finger toward a target angle in small trial steps on the scene, stops at
// the first step in which the fingertip touches the object, restores the
// scene from save slot 1 and applies only the final angle. sf32134 brings
// the hand to an object and closes the three fingers pass by pass until each
// touches it; sf32417 is the test of the closing against a fixed object.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/block_axes/task_step_helpers.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace finger_closing {

using namespace library;
using hand_task_literals::HandLit;
using task_steps::AxisPoint;

constexpr UL kTestObject = 469698;
// The fingers: first segment and fingertip.
constexpr UL kFirstSegment[3] = {407376, 406938, 311469};
constexpr UL kFingertip[3] = {400291, 400316, 402663};

// A new point at axis point (p, o) of block n; the world's origin when the
// engine cannot give it (a block number past its tables).

}  // namespace finger_closing

// Literals: 0 the start of the finger angle, 1 the none block number,
// 2 no fingertip, 3 no object, 4 the step counter's start, 5 the step limit,
// 6 too many steps, 7 the target reached going down and 8 going up, 9 the
// no-contact depth, 10 the depth limit, 11 contact, 12 blocked, 13 the
// tolerance, 14 no turn, 15 zero.
double sf32076(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(finger_closing, 32076, v1, v2, v3, v4, v5, v6);
  const double start = HandLit(32076, 0), none = HandLit(32076, 1), noTip = HandLit(32076, 2);
  const double noObject = HandLit(32076, 3), countStart = HandLit(32076, 4), limit = HandLit(32076, 5);
  const double tooMany = HandLit(32076, 6), reachedDown = HandLit(32076, 7), reachedUp = HandLit(32076, 8);
  const double noContact = HandLit(32076, 9), depthLimit = HandLit(32076, 10), contact = HandLit(32076, 11);
  const double blocked = HandLit(32076, 12), tol = HandLit(32076, 13), noTurn = HandLit(32076, 14);
  const double zero = HandLit(32076, 15);
  g88870 = start;
  double tip = Get(v3, kBlockNumber);
  if (Eq(tip, none)) {
    r7s = noTip;
    return Leave(r7s);
  }
  double obj = Get(v4, kBlockNumber);
  if (Eq(obj, none)) {
    r7s = noObject;
    return Leave(r7s);
  }
  sf22818(453522);
  sfPrtWord(v3);
  sfTrCRLF();
  sfTrWord(455397);
  sfBlkCenter(v3);
  sfPrtReal(sfResX());
  sfPrtReal(sfResY());
  sfPrtReal(sfResZ());
  sPVb424();
  sPVb425();
  sfLtReal(v5, zero);
  const bool down = oifret == 1;
  const double s = down ? sfminus(zero, v6) : v6;
  double acc = zero, count = countStart;
  // The counter rises by one a pass up to the limit literal; a limit out of
  // reach stops at the loop cap, as the limit would.
  for (long turns = 0;; turns++) {
    count = sfplus(count, 1.0);
    sfGeReal(count, limit);
    if (oifret == 1 || turns >= kLoopCap) {
      sfTrCRLF();
      sf22818(460135);
      sPVb426();
      r7s = tooMany;
      return Leave(r7s);
    }
    double before = acc;
    acc = sfplus(acc, s);
    if (down)
      sfLeReal(acc, v5);
    else
      sfGeReal(acc, v5);
    if (oifret == 1) {
      r7s = down ? reachedDown : reachedUp;
      acc = v5;
      break;
    }
    sPVb407(v1, v2, s);
    double depth = sPVb423(tip, obj);
    if (Eq(depth, noContact)) continue;
    sfLeReal(depth, depthLimit);
    if (oifret == 1) {
      acc = sfplus(before, sfmulti(s, depth));
      r7s = contact;
      break;
    }
    sfTrCRLF();
    sf22818(460485);
    sPVb426();
    r7s = blocked;
    return Leave(r7s);
  }
  sPVb426();
  sf22818(460360);
  sfPrtReal(acc);
  sPVb407(v1, v2, acc);
  g88870 = acc;
  sfLeReal(sfAbs(acc), tol);
  if (oifret == 1) r7s = noTurn;
  return Leave(r7s);
}

// Literals: 0 the none root (and block number), 1 root missing, 2 the skip
// and 3 the move result of sf32066, 4 no block, 5-8 the axis points p and q
// (point, offset each), 9 and 10 the shifts of t in x and z, 11 the graphic
// window, 12 the pass counter's start, 13 the pass limit, 14 given up,
// 15 grasped, 16 the pass angle, 17-19 the axes and 20-22 the steps of the
// three fingers, 23 the closed result of sf32076, 24 the fifth argument of
// sf32066.
double sf32134(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(finger_closing, 32134, v1, v2, v3, v4);
  const double none = HandLit(32134, 0), rootMissing = HandLit(32134, 1), skip = HandLit(32134, 2);
  const double move = HandLit(32134, 3), noBlock = HandLit(32134, 4);
  const double pp = HandLit(32134, 5), po = HandLit(32134, 6), qp = HandLit(32134, 7), qo = HandLit(32134, 8);
  const double sx = HandLit(32134, 9), sz = HandLit(32134, 10), window = HandLit(32134, 11);
  const double passStart = HandLit(32134, 12), passLimit = HandLit(32134, 13);
  const double givenUp = HandLit(32134, 14), grasped = HandLit(32134, 15), passAngle = HandLit(32134, 16);
  const double closed = HandLit(32134, 23), fifth = HandLit(32134, 24);
  double r = sf30981(v1);
  sf22818(473574);
  sfPrtCodeWord(r);
  if (Eq(r, none)) {
    r7s = rootMissing;
    return Leave(r7s);
  }
  double res = sf32066(v1, v2, v3, v4, fifth);
  sf22818(460876);
  sfPrtReal(res);
  if (!Eq(res, skip)) {
    if (Eq(res, move)) {
      sf30316(g88890, g88897, g88904, r);
      double n = Get(r, kBlockNumber);
      if (Eq(n, none)) {
        r7s = noBlock;
        return Leave(r7s);
      }
      double p = AxisPoint(n, pp, po), q = AxisPoint(n, qp, qo);
      double t = sfNewPoi(sfplus(sfPoiX(q), sx), sfPoiY(q), sfplus(sfPoiZ(q), sz));
      sf30527(p, q, t, g88883, r);
      sfDelPoi(p);
      sfDelPoi(q);
      sfDelPoi(t);
    }
    sfDrawAllPlanesWin(window);
  }
  bool open[3] = {true, true, true};
  double count = passStart;
  for (long turns = 0;; turns++) {
    count = sfplus(count, 1.0);
    sfGeReal(count, passLimit);
    if (oifret == 1 || turns >= kLoopCap) {
      r7s = givenUp;
      break;
    }
    sf22818(466535);
    sfPrtReal(count);
    for (int i = 0; i < 3; i++) {
      if (!open[i]) continue;
      double got = sf32076(kFirstSegment[i], HandLit(32134, 17 + i), kFingertip[i], v4, passAngle,
                           HandLit(32134, 20 + i));
      if (Eq(got, closed)) open[i] = false;
    }
    if (!open[0] && !open[1] && !open[2]) {
      Store(kPalm, kHolds, v4);
      r7s = grasped;
      break;
    }
  }
  return Leave(r7s);
}

// Literals: 0 the none root, 1 root missing, 2 done, 3-5 the axes and 6-8
// the angles of the first turns of 311469, 407376 and 406938, 9-11 the axes,
// 12-14 the targets and 15-17 the steps of the closings of the third, first
// and second finger.
double sf32417(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(finger_closing, 32417, v1, v2, v3, v4);
  const double none = HandLit(32417, 0), rootMissing = HandLit(32417, 1), done = HandLit(32417, 2);
  double r = sf30981(v1);
  sfTrCRLF();
  sfTrWord(456580);
  sfPrtCodeWord(r);
  sfTrWord(r);
  if (Eq(r, none)) {
    r7s = rootMissing;
    return Leave(r7s);
  }
  constexpr UL kTurned[3] = {311469, 407376, 406938};
  for (UL i = 0; i < 3; i++) sPVb407(kTurned[i], HandLit(32417, 3 + i), HandLit(32417, 6 + i));
  // third, first, second finger
  constexpr int kOrder[3] = {2, 0, 1};
  constexpr UL kLabel[3] = {459690, 462667, 420015};
  for (UL i = 0; i < 3; i++) {
    int f = kOrder[i];
    double got = sf32076(kFirstSegment[f], HandLit(32417, 9 + i), kFingertip[f], kTestObject,
                         HandLit(32417, 12 + i), HandLit(32417, 15 + i));
    sfTrCRLF();
    sfTrWord(kLabel[i]);
    sfTrNum(got);
    sfTrReal(g88870);
  }
  r7s = done;
  return Leave(r7s);
}
