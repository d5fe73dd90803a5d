// Motion-process records and their life cycle: the scheduling of a record
// for repetition (count 87948, action 579749, limit 88049), the repeat
// action that runs the record's kind again and hands count, action and limit
// on to the record the step gives back, the verb runner of a kind or action
// word (the verb under 154831, run with the record as its one argument), the
// deletion of a ring's points, and the face-slide process: its creator and
// its step, which places the target block against a face of the face object
// and reaches for it; and the self-scheduling face slide, which counts its
// own steps and sub-steps, repeats at once while the hand reports the target
// reached, and hands on a record with its own action word 593068.
//
// A step run on a fresh request (581926 holds 579959) releases the request:
// it reads the state, clears the record and frees it, and schedules the
// record it hands on. A step run by the repeat action schedules nothing; the
// repeat action does.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace process_records {

using namespace library;

constexpr UL kRequest = 581926, kFreshRequest = 579959, kKindWord = 582097, kAction = 579714;
constexpr UL kStepCount = 87948, kLimit = 88049, kRepeat = 579749, kListedPoints = 587394;
constexpr UL kSlideKind = 579509, kFaceAction = 593068;
constexpr UL kSubLimit = 87892, kSubSteps = 87898, kPhase = 87904, kDivisor = 87935, kSmallAngle = 87942;
constexpr UL kScriptLine = 537238;

// The state of the face-slide process, in the creator's order.
constexpr UL kSlideState[9] = {579499, 579649, 582123, 88026, 88031, 562479, 88008, 88014, 88021};
enum SlideSlot { kHandSlot, kFaceSlot, kTargetSlot, kGraspDist, kCentreDist, kGraspLine, kExtra1, kExtra2, kLimitSlot };

// Vertex k of face f as a new point; false (and no point) when the vertex
// built-in answers `fail`.
inline bool Vertex(double f, double k, double fail, double& p) {
  const double ok = sPVb521(f, k);
  if (Eq(ok, fail)) return false;
  p = sfNewPoi(sfResX(), sfResY(), sfResZ());
  return true;
}

// Shows the message word and the two objects.
inline void Show3(double word, double a, double b) {
  sf22818(word);
  sf22818(a);
  sf22818(b);
}

// The vertices of a face that a slide step takes: the first (whose
// built-in answer `fail` stops the step), the second and the third.
struct FaceVertices {
  double first, fail, second, third;
};
// What the slide places: the target block for the hand, with the grasp
// distance, the block distance and the grasp line.
struct Placement {
  double target, hand, graspDist, blockDist, line;
};

// One slide along face f: with P1, P2, P3 its vertices, E1 = P3 - P2 and
// E2 = P1 - P2 scaled by `ratio`, the unit normal M and the unit U along
// the scaled E1 of length L, A = P1 + (M + U * (L * k)) and B = A + U; the
// engine's plane is set through P1, P1 + E1, P1 + E2 and the target block
// is placed against it (`placed` takes the placement's answer). Every point
// made here is deleted. False, with nothing done, when the first vertex
// fails.
inline bool SlideOnFace(double f, const FaceVertices& v, double ratio, double k, const Placement& w,
                        double& placed) {
  double p1 = 0.0;
  if (!Vertex(f, v.first, v.fail, p1)) return false;
  sPVb521(f, v.second);
  const double p2 = sfNewPoi(sfResX(), sfResY(), sfResZ());
  sPVb521(f, v.third);
  const double p3 = sfNewPoi(sfResX(), sfResY(), sfResZ());
  const double e1 = sf29683(p3, p2), e2 = sf29683(p1, p2);
  const double s1 = sf31402(e1, ratio), s2 = sf31402(e2, ratio);
  const double nrm = sf29628(s1, s2);
  const double u = sf29642(s1), m = sf29642(nrm);
  const double len = sf29713(s1);
  const double along = sf31402(u, sfmulti(len, k));
  const double shift = sf29675(m, along);
  const double a = sf29675(p1, shift);
  const double b = sf29675(a, u);
  sf35656(p1, e1, e2);
  placed = sf35667(w.target, w.hand, a, b, w.graspDist, w.blockDist, w.line);
  for (double p : {p1, p2, p3, e1, e2, s1, s2, nrm, u, m, along, shift, a, b}) DropPoint(p);
  return true;
}

}  // namespace process_records

double sf35814(double v1, double v2, double v3) {
  VORN_ENTER(process_records, 35814, v1, v2, v3);
  const double done = oVC(579759);
  Store(v1, kStepCount, v2);
  Store(v1, kAction, kRepeat);
  Store(v1, kLimit, v3);
  return Leave(done);
}

double sf35747(double v1, double v2) {
  VORN_ENTER(process_records, 35747, v1, v2);
  const double noVerb = oVC(590981), rNoVerb = oVC(597666);
  double s = Ring();
  sfApndVal(v1, s);
  const double v = Get(v2, kProgram);
  double r = 0.0;
  // A word holding nothing under 154831 holds no verb, whatever the none
  // cell says: the sentence would run the argument without a verb.
  if (Eq(v, noVerb) || CodeOf(v) == 0) {
    sfTrCRLF();
    sf22818(597664);
    sf22818(v2);
    r = rNoVerb;
  } else {
    sfApndVal(v, s);
    r = sCallDVerb(CodeOf(s));
  }
  sDSR();
  Drop(s);
  return r;
}

double sf35940(double v1) {
  VORN_ENTER(process_records, 35940, v1);
  const double done = oVC(579767);
  Walk(v1, [](double p) { DropPoint(p); });
  return Leave(done);
}

double sf35780(double v1) {
  VORN_ENTER(process_records, 35780, v1);
  const double noRecord = oVC(586388), noCount = oVC(588638), noLimit = oVC(585717), idle = oVC(581583);
  const double first = oVC(586308), step = oVC(10289), endKind = oVC(588433), failed = oVC(583164);
  const double ended = oVC(588552), waiting = oVC(588652);
  double n = Get(v1, kStepCount);
  const double m = Get(v1, kLimit);
  if (Eq(v1, noRecord) || Eq(n, noCount) || Eq(m, noLimit)) return Leave(idle);
  if (Ge(n, first) && Le(n, m)) {
    n = sfplus(n, step);
    const double k = Get(v1, kKindWord);
    if (Eq(k, endKind)) {
      sf22818(585889);
      n = m;
    } else {
      const double r = sf35747(v1, k);
      if (Eq(r, failed)) {
        sf22818(586307);
        sf22818(k);
        sfTrNum(n);
        n = m;
      } else {
        sf35802(v1);
        sfDelAtr(r, kStepCount);
        Store(r, kStepCount, n);
        Store(r, kAction, kRepeat);
        Store(r, kLimit, m);
        return Leave(r);
      }
    }
  }
  if (Gt(n, m)) {
    double points = Ring();
    Values(v1, kListedPoints, points);
    sf35802(v1);
    sf35940(points);
    Drop(points);
    return Leave(ended);
  }
  return Leave(waiting);
}

double sf35835(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_STANDIN(35835, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  using namespace process_records;
  const double r = sfNewRing();
  const double state[9] = {v1, v2, v3, v4, v5, v6, v7, v8, v9};
  for (int k = 0; k < 9; k++) Store(r, kSlideState[k], state[k]);
  Store(r, kRequest, kFreshRequest);
  return sf35845(r);
}

double sf35845(double v1) {
  VORN_ENTER(process_records, 35845, v1);
  const double freshFlag = oVC(578210), scheduleFlag = oVC(580284), noFace = oVC(579538),
               rNoFace = oVC(579608);
  const double emptyCache = oVC(579618), vertex1 = oVC(579693), vertexFail = oVC(579673),
               rNoVertex = oVC(578154);
  const double vertex2 = oVC(578805), vertex3 = oVC(578305), ratioA = oVC(577305), ratioB = oVC(577805);
  const double offset = oVC(577657), tried = oVC(582085), reachFailed = oVC(580084);
  const double kind1 = oVC(582299), kind2 = oVC(579544), kind3 = oVC(582213), outcomeFailed = oVC(578459);
  const double rReach = oVC(582244), firstCount = oVC(580409);
  double flag = oVC(581849);
  double s[9];
  for (int k = 0; k < 9; k++) s[k] = Get(v1, kSlideState[k]);
  double n = 0.0;
  if (Eq(Get(v1, kRequest), kFreshRequest)) {
    sf35802(v1);
    sfFreeIfEmpty(v1);
    flag = freshFlag;
  } else {
    n = Get(v1, kStepCount);
  }
  const double hand = s[kHandSlot], faceObj = s[kFaceSlot], target = s[kTargetSlot];
  double f = sf29882(hand, faceObj);
  if (Eq(f, noFace)) {
    sfTrCRLF();
    Show3(579603, hand, faceObj);
    return Leave(rNoFace);
  }
  if (Eq(g88038, emptyCache)) g88038 = f;
  else f = g88038;
  double placed = 0.0;
  if (!SlideOnFace(f, {vertex1, vertexFail, vertex2, vertex3}, sfdiv(ratioA, ratioB), sfplus(n, offset),
                   {target, hand, s[kGraspDist], s[kCentreDist], s[kGraspLine]}, placed)) {
    Show3(570662, hand, faceObj);
    return Leave(rNoVertex);
  }
  sfTrNum(placed);
  const double r = sf34416(hand, target, s[kGraspLine], s[kExtra1], s[kExtra2]);
  g87880 = tried;
  if (Eq(r, reachFailed)) {
    sf35851(582363, kind1);
    sf35851(578234, kind2);
    sf35851(582291, kind3);
    sf22805(hand);
    sf22805(target);
    g87880 = outcomeFailed;
    return Leave(rReach);
  }
  Store(r, kKindWord, kSlideKind);
  for (int j = 0; j < 9; j++) Store(r, kSlideState[j], s[j]);
  if (Eq(flag, scheduleFlag)) sf35814(r, sfplus(n, firstCount), s[kLimitSlot]);
  return Leave(r);
}

double sf36247(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_STANDIN(36247, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  using namespace process_records;
  const double r = sfNewRing();
  const double state[9] = {v1, v2, v3, v4, v5, v6, v7, v8, v9};
  for (int k = 0; k < 9; k++) Store(r, kSlideState[k], state[k]);
  Store(r, kStepCount, oVC(586312));
  Store(r, kSubSteps, oVC(592913));
  Store(r, kPhase, oVC(592918));
  Store(r, kSubLimit, oVC(592923));
  Store(r, kDivisor, oVC(592928));
  Store(r, kSmallAngle, oVC(592933));
  return sf36256(r);
}

double sf36256(double v1) {
  VORN_ENTER(process_records, 36256, v1);
  const double step = oVC(10289), rLimit = oVC(590211), rSubLimit = oVC(590336), keepFace = oVC(590811);
  const double measured = oVC(591086), traceSw = oVC(591211), noFace = oVC(587686), rNoFace = oVC(589641);
  const double emptyCache = oVC(586846), vertex1 = oVC(587858), vertexFail = oVC(586316),
               rNoVertex = oVC(589633);
  const double vertex2 = oVC(592865), vertex3 = oVC(592845), ratioA = oVC(593145), faceDivisor = oVC(593223);
  const double tried = oVC(590763), reachFailed = oVC(591388), outcomeFailed = oVC(593322),
               rReach = oVC(593314);
  const double reached = oVC(593255), repeatPhase = oVC(593121), handedPhase = oVC(593058);
  double s[9];
  for (int k = 0; k < 9; k++) s[k] = Get(v1, kSlideState[k]);
  const double subLimit = Get(v1, kSubLimit), small = Get(v1, kSmallAngle);
  double divisor = Get(v1, kDivisor);
  const double hand = s[kHandSlot], faceObj = s[kFaceSlot], target = s[kTargetSlot];
  // A reached answer repeats the step within the call; each turn raises the
  // count, so the limit ends it unless the count's step is 0.
  for (long turns = 0;; turns++) {
    if (turns > kLoopCap) {
      ErMsgN("Er.SlideRepeatOvr=%ld", kLoopCap);
      sf35802(v1);
      return Leave(rLimit);
    }
    const double n = sfplus(Get(v1, kStepCount), step);
    double sub = Get(v1, kSubSteps);
    const double phase = Get(v1, kPhase);
    if (Ge(n, s[kLimitSlot])) {
      sf35802(v1);
      return Leave(rLimit);
    }
    if (Gt(sub, subLimit)) {
      sf35802(v1);
      return Leave(rSubLimit);
    }
    if (!Eq(phase, keepFace)) {
      ReplaceNumber(v1, kPhase, measured);
      sub = sfplus(sub, step);
      if (Eq(g87910, traceSw)) sf34265(kPalm, 591486, kScriptLine);
      double f = sf29882(hand, faceObj);
      if (Eq(f, noFace)) {
        Show3(579603, hand, faceObj);
        return Leave(rNoFace);
      }
      if (Eq(g88038, emptyCache)) g88038 = f;
      else f = g88038;
      divisor = faceDivisor;
      double placed = 0.0;
      if (!SlideOnFace(f, {vertex1, vertexFail, vertex2, vertex3}, sfdiv(ratioA, faceDivisor), sub,
                       {target, hand, s[kGraspDist], s[kCentreDist], s[kGraspLine]}, placed)) {
        Show3(570662, hand, faceObj);
        return Leave(rNoVertex);
      }
    }
    const double r = sf36206(hand, target, s[kGraspLine], s[kExtra1], s[kExtra2], divisor, small);
    g87880 = tried;
    if (Eq(r, reachFailed)) {
      sf35851(592330, oVC(592380));
      sf35851(593457, oVC(593473));
      sf35851(593399, oVC(593379));
      g87880 = outcomeFailed;
      return Leave(rReach);
    }
    if (Eq(r, reached)) {
      ReplaceNumber(v1, kSubSteps, sub);
      ReplaceNumber(v1, kStepCount, n);
      ReplaceNumber(v1, kPhase, repeatPhase);
      continue;
    }
    sf35802(v1);
    Store(r, kAction, kFaceAction);
    for (int k = 0; k < 9; k++) Store(r, kSlideState[k], s[k]);
    Store(r, kSubLimit, subLimit);
    Store(r, kPhase, handedPhase);
    Store(r, kDivisor, divisor);
    Store(r, kSmallAngle, small);
    Store(r, kSubSteps, sub);
    Store(r, kStepCount, n);
    return Leave(r);
  }
}
