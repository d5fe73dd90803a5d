// The arm-reach task: a task record that brings the upper arm, lower arm and
// palm toward a target in a number of steps. Its creator finds the arm chain
// above the palm, stores the record in the run list and runs the first step;
// each step asks the engine for the joint angles from the present pose and
// leaves a share of each as a candidate record on the arm part, until the
// last step, after which the record is cleaned up. A reference frame set on
// a target block for three fixed pairs belongs to the creator.
//
// A step never divides by a phase length of 0 (a task of no steps): the whole
// angles stand then, as at the phase counts. A candidate ring that a step
// neither lists nor hangs a candidate record on is freed again.
#include "compiled/model_blocks/model_steps.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace arm_reach_task {
using namespace model_steps;

// Ends the task a with result res: only the marker, the kind and the result
// stay.
inline double CleanUp(double a, double res) {
  sf18500(a, kStage);
  sfTrWord(547919);
  sfTrNum(a);
  FreePoint(Get(a, kReachPoint));
  for (UL atr : {kReachUpper, kReachLower, kReachPalm, kReachTarget, kReachPoint}) sf18500(a, atr);
  sfDelAtr(a, kReachSteps);
  sfDelAtr(a, kReachStep);
  sf18500(a, kReachRecord);
  sf21422(a, kResult, res);
  return res;
}

}  // namespace arm_reach_task

double sf34224(double v1, double v2, double v3, double v4) {
  VORN_ENTER(arm_reach_task, 34224, v1, v2, v3, v4);
  const double noLower = oVC(557483), noUpper = oVC(557501), perStep = oVC(557522), frameLevel = oVC(557527);
  sfTrWord(528165);
  sfTrNum(v1);
  sfTrNum(v2);
  sfTrReal(v3);
  sfTrNum(v4);
  double lower = Parent(v1);
  if (Eq(lower, noLower)) {
    sf22818(530564);
    return Leave(oVC(557488));
  }
  double upper = Parent(lower);
  if (Eq(upper, noUpper)) {
    sf22818(527307);
    return Leave(oVC(557510));
  }
  sfTrWord(557520);
  sfTrNum(upper);
  sfTrNum(lower);
  double N = sfmulti(v3, perStep);
  if (Ge(g90695, frameLevel)) sf34257(v2, v4);
  double P = sf34125(v2, v4);
  sfTrWord(557538);
  sfTrNum(P);
  sfTrReal(N);
  sfTrReal(v3);
  double r = sfNewRing();
  Store(r, kTaskMark, kTaskMark);
  Store(r, kReachUpper, upper);
  Store(r, kReachLower, lower);
  Store(r, kReachPalm, v1);
  Store(r, kReachTarget, v2);
  Store(r, kReachPoint, P);
  Store(r, kReachSteps, N);
  Store(r, kReachRecord, v4);
  Store(r, kTaskKind, 557577);
  sfApndVal(r, kTaskList);
  sfUniqAry(kTaskList);
  sf34234(r);
  return Leave(oVC(557579));
}

double sf34234(double v1) {
  VORN_ENTER(arm_reach_task, 34234, v1);
  const double perPhase = oVC(555456), running = oVC(551859), step = oVC(10289);
  const double a = v1;
  double upper = Get(a, kReachUpper), lower = Get(a, kReachLower), palm = Get(a, kReachPalm), tgt = Get(a, kReachTarget);
  double P = Get(a, kReachPoint), N = Get(a, kReachSteps), R = Get(a, kReachRecord), k = Get(a, kReachStep);
  double n = sfdiv(N, perPhase);
  sfTrWord(546829);
  sfTrWord(543889);
  for (double x : {upper, lower, palm, tgt, P, R}) sfTrNum(x);
  for (double x : {N, k, n}) sfTrReal(x);
  double s = Get(a, kStage);
  sfTrWord(546791);
  sfTrNum(s);
  if (!Eq(s, running)) {
    if (Eq(s, kFinished)) {
      sfTrWord(557340);
      return Leave(CleanUp(a, kFinished));
    }
    sf22818(553174);
  }
  double outcome = 0.0;
  bool turnDone = false;
  // steps 3 to 13; false when a check set the outcome or the turn is done
  auto Run = [&]() -> bool {
    double nu = Get(upper, kBlockNumber), nl = Get(lower, kBlockNumber);
    if (Eq(nu, oVC(555487))) {
      sf22818(554284);
      outcome = oVC(556553);
      return false;
    }
    if (Eq(nl, oVC(554293))) {
      sf22818(547014);
      outcome = oVC(546500);
      return false;
    }
    if (Eq(Get(lower, kBlockNumber), oVC(549494))) {
      sf22818(552453);
      outcome = oVC(542634);
      return false;
    }
    Xyz p;
    ReadPoi(P, p);
    sfTrWord(543696);
    sfTrReal(p.x);
    sfTrReal(p.y);
    sfTrReal(p.z);
    double count = 0.0, index = 0.0;
    if (Lt(g90695, oVC(551835))) {
      count = oVC(546524);
      index = oVC(549186);
    } else if (Ge(g90695, oVC(552833))) {
      count = g88383;
      index = g88389;
    }
    if (Eq(sPVb470(nu, nl, p.x, p.y, p.z, count, index), oVC(549375))) {
      sf22818(552453);
      outcome = oVC(554630);
      return false;
    }
    double ang[7] = {};
    ang[0] = sPVb468();
    ang[1] = sPVb469();
    sPVb471(nl, p.x, p.y, p.z);
    ang[2] = sPVb468();
    ang[3] = sPVb469();
    double Q = sf34133(tgt, R);
    Xyz q;
    ReadPoi(Q, q);
    sPVb459();
    sPVb460(q.x, q.y, q.z);
    double res = sPVb472(palm, kPlaceholder);
    FreePoint(Q);
    if (!Eq(res, oVC(555569))) {
      sf22818(555769);
      outcome = oVC(555844);
      return false;
    }
    ang[4] = sPVb468();
    ang[5] = sPVb469();
    double T = sf34170(tgt, palm, R);
    sfTrWord(556848);
    sfTrWord(556933);
    sfTrWord(556858);
    sfTrWord(553016);
    for (int i = 0; i < 6; i++) sfTrReal(ang[i]);
    sfTrReal(T);
    const double tol = oVC(557617);
    if (Lt(sfAbs(T), tol) && Lt(k, N)) T = oVC(556868);
    if (Lt(sfAbs(T), tol) && Ge(k, N)) {
      turnDone = true;
      return false;
    }
    ang[6] = T;
    k = sfplus(k, step);
    bool whole = Eq(k, n) || Eq(k, sfmulti(n, oVC(551702))) || Eq(k, sfmulti(n, oVC(550851))) ||
                 Eq(k, sfmulti(n, oVC(555940)));
    if (!whole && GtReal(sfAbs(n), 0)) {
      for (double& x : ang) x = sfdiv(x, n);
      sfTrWord(554140);
      sfTrReal(k);
    }
    sfTrWord(547794);
    sfTrReal(k);
    for (UL w : {556848u, 546848u, 556858u, 553197u}) sfTrWord(w);
    for (double x : ang) sfTrReal(x);
    sf21422(a, kReachStep, k);
    if (Ge(k, N)) {
      Store(a, kStage, kFinished);
      sfTrWord(546794);
      sfTrReal(k);
    }
    double rings[6];
    for (double& r : rings) r = sfNewRing();
    sfTrWord(557563);
    sfTrNum(a);
    const double listedUpTo[6] = {n, n, sfmulti(n, oVC(557553)), sfmulti(n, oVC(553264)), sfmulti(n, oVC(553202)),
                                  sfmulti(n, oVC(550561))};
    bool used[6] = {};
    for (int i = 0; i < 6; i++)
      if (Le(k, listedUpTo[i])) {
        sfApndVal(rings[i], kTaskList);
        used[i] = true;
      }
    if (Le(k, sfmulti(n, oVC(552765)))) {
      sfRemoveVal(a, kTaskList);
      sfApndVal(a, kTaskList);
    }
    sfUniqAry(kTaskList);
    struct Cand {
      double object, sel, angle, ring, tag, upTo;
    };
    const Cand cands[7] = {
        {upper, oVC(552703), ang[1], rings[0], oVC(555671), n},
        {upper, oVC(552926), ang[0], rings[1], oVC(544458), n},
        {lower, oVC(556841), ang[3], rings[2], oVC(556966), sfmulti(n, oVC(554455))},
        {lower, oVC(557216), ang[2], rings[3], oVC(557341), sfmulti(n, oVC(557091))},
        {palm, oVC(543800), ang[5], rings[4], oVC(555610), sfmulti(n, oVC(557466))},
        {palm, oVC(546950), ang[4], rings[5], oVC(555886), sfmulti(n, oVC(545344))},
        {palm, oVC(552237), ang[6], a, oVC(552458), sfmulti(n, oVC(546732))},
    };
    for (int i = 0; i < 7; i++)
      if (Le(k, cands[i].upTo)) {
        sf31584(cands[i].object, cands[i].sel, cands[i].angle, cands[i].angle, cands[i].ring, cands[i].tag);
        if (i < 6) used[i] = true;
      }
    for (int i = 0; i < 6; i++)
      if (!used[i]) sfFreeIfEmpty(rings[i]);
    outcome = oVC(555779);
    return true;
  };
  Run();
  if (turnDone) {
    sfTrWord(557340);
    return Leave(CleanUp(a, kFinished));
  }
  if (Eq(outcome, oVC(556915))) {
    sfTrWord(557165);
    return Leave(CleanUp(a, kStepFailed));
  }
  return Leave(kStepPending);
}

double sf34257(double v1, double v2) {
  VORN_ENTER(arm_reach_task, 34257, v1, v2);
  const double noBlock = oVC(549578), refused = oVC(553297), other = oVC(549488), done = oVC(554623);
  const double dx = oVC(554248), dy = oVC(554373), first = oVC(554498);
  bool known = (Eq(v1, 541204) && Eq(v2, 537238)) || (Eq(v1, 541229) && Eq(v2, 549292)) ||
               (Eq(v1, 546446) && Eq(v2, 537238));
  if (!known) {
    sf22818(553271);
    sf22818(v1);
    return Leave(other);
  }
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) {
    sf22818(553047);
    sf22818(n);
    return Leave(refused);
  }
  if (sfBlkCenter2(541204) != 1) return Leave(refused);
  Xyz c = ResultXyz();
  double F = Ring();
  const double nine[9] = {c.x, c.y, c.z, sfplus(c.x, dx), c.y, c.z, c.x, sfplus(c.y, dy), c.z};
  for (double x : nine) sfApndNum(x, F);
  sfSetBlkAxisPois(n, first, F);
  sPVb481();
  Drop(F, true);
  return Leave(done);
}
