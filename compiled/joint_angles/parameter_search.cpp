// The parameter search of a request and its dispatcher.
//
// A request holds the current value of one parameter of a command record
// (94617) and a state ring (108936); its chain-top object, found by climbing
// the link chain, receives the measured value (94652). The first call of the
// dispatcher pairs the two (99486 on the request, 99361 on the chain top) and
// starts the method that the mode global 90695 selects; every later call runs
// one step of it. The whole state of a search lies in the store between
// calls.
//
// The climb to the chain top keeps the objects it has passed: a link chain
// that closes on itself ends the climb as a chain without a top. The restart
// of a search step goes back to its limit tests at most kLoopCap times.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/point_library/sole_values.h"
#include "compiled/record_entries/entry_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/startup/startup.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace parameter_search {

using namespace library;


using library::Marked;

using library::ReplaceNumber;

}  // namespace parameter_search

double sf28195(double v1) {
  VORN_ENTER_ANSWER(parameter_search, 28195, v1);
  const double none = oVC(327957), rNoParent = oVC(328977), rMarked = oVC(331637), noRec = oVC(328561);
  const double passKind = oVC(331292);
  Visited seen;
  seen.Seen(v1);
  double x = v1;
  for (;;) {
    double p = x;
    x = FirstHolder(p, kLink);
    if (Eq(x, none) || CodeOf(x) == 0) {
      r7s = rNoParent;
      break;
    }
    if (Marked(p, 104140)) {
      r7s = rMarked;
      break;
    }
    if (Marked(x, 161949) || Marked(x, 104140)) {
      double y = Get(x, 97737);
      if (!Eq(y, noRec) && (Marked(y, 98686) || !Eq(Get(y, 108574), passKind))) {
        r7s = x;
        break;
      }
    }
    if (seen.Seen(x)) {  // the chain has come round: no top above
      ErMsgN("Er.ChainTopOvr=%ld", (long)seen.seen.size());
      r7s = rNoParent;
      break;
    }
  }
  return Leave(r7s);
}

double sf21307(double v1) {
  VORN_ENTER_ANSWER(parameter_search, 21307, v1);
  const double rNotReq = oVC(331332), noTop = oVC(328581), rNoTop = oVC(329787), newReq = oVC(325835);
  const double noKind = oVC(329076), rNoKind = oVC(329201), noRec = oVC(329626), rNoRec = oVC(331086);
  const double noTKind = oVC(331116), rNoTKind = oVC(331141), start1 = oVC(331081), start2 = oVC(329401);
  const double start3 = oVC(329676), rStarted = oVC(329376), step1 = oVC(329051), step2 = oVC(329992);
  const double noHand = oVC(329367), doneIf = oVC(331586), rDone = oVC(327282), rGoing = oVC(326003);
  const double step3 = oVC(329957);
  sfTrWord(330847);
  sfTrNum(v1);
  sfTrWord(326844);
  auto ge = [](double a, double b) { return sfGeInt(a, b), oifret == 1; };
  do {
    if (!Eq(Get(v1, 190136), 99361)) {
      r7s = rNotReq;
      break;
    }
    sfTrWord(329322);
    double T = sf28195(v1);
    if (Eq(T, noTop)) {
      r7s = rNoTop;
      break;
    }
    sfTrWord(331534);
    if (Eq(Get(v1, 99486), newReq)) {
      sfTrWord(328976);
      sfTrNum(T);
      Store(T, 99361, v1);
      Store(v1, 99486, T);
      double ka = sf21218(v1, 94702);
      if (Eq(ka, noKind)) {
        r7s = rNoKind;
        break;
      }
      double s = sf23170(ka);
      sfTrWord(329576);
      sfTrWord(s);
      Store(v1, 99636, s);
      double r = Get(T, 97737);
      if (Eq(r, noRec)) {
        r7s = rNoRec;
        break;
      }
      double kt = Marked(r, 98686) ? 94702 : sf21218(T, 94702);
      if (Eq(kt, noTKind)) {
        r7s = rNoTKind;
        break;
      }
      if (ge(g90695, start1))
        sf28680(T, v1);
      else if (ge(g90695, start2))
        sf28117(T, v1);
      else if (ge(g90695, start3))
        sf27976(v1, kt, ka, T);
      r7s = rStarted;
    } else {
      double res = 0.0;
      if (ge(g90695, step1)) {
        res = sf28680(T, v1);
      } else if (ge(g90695, step2)) {
        res = sf28127(T, v1);
        if (Eq(res, g90482) && !Eq(sf28161(v1), noHand)) sf21422(336325, 330127, 324515);
      } else if (ge(g90695, step3)) {
        res = sf27983(v1, T);
      } else {
        res = sf21314(v1, T);
      }
      if (Eq(res, doneIf)) {
        Store(T, 99811, 328527);
        r7s = rDone;
      } else {
        r7s = rGoing;
      }
    }
  } while (false);
  return Leave(r7s);
}

// Positions 5 to 12 of the state have no value before the first step: they
// are set to 0, and the start phase writes 5, 7, 9 and 11 before any is read.
double sf21298(double v1, double v2, double v3, double v4) {
  VORN_ENTER(parameter_search, 21298, v1, v2, v3, v4);
  const double q1 = oVC(326160), q2 = oVC(324405);
  double e = sf23178(v3);
  double lo = Get(e, 108830), hi = Get(e, 108824);
  double T = Ring();
  const double q[12] = {q1, q2, hi, lo, 0, 0, 0, 0, 0, 0, 0, 0};
  for (double x : q) sfApndNum(x, T);
  sfDelAtr(v1, kStateAtr);
  sf19574(v1, kStateAtr, T);
  Drop(T, true);
  ReplaceNumber(v1, 94617, lo);
  sfTrWord(324802);
  sfTrNum(lo);
  return Leave(0.0);
}

double sf21314(double v1, double v2) {
  VORN_ENTER_ANSWER(parameter_search, 21314, v1, v2);
  const double step = oVC(10289), maxRestarts = oVC(326423), rRestarts = oVC(326448), maxSteps = oVC(326473);
  const double rSteps = oVC(326498), phStart = oVC(326523), wLo = oVC(326548), wHi = oVC(326573);
  const double wDiv = oVC(326598), phAfter = oVC(326703), phSecond = oVC(326998), phRestart = oVC(327083);
  const double cut = oVC(327208), phCut = oVC(323324), flag0 = oVC(317190), phBest = oVC(324457);
  const double flagBest = oVC(324557), phSecondPt = oVC(315415), flagSecond = oVC(321042);
  const double flagPair = oVC(321528), flat = oVC(326373), nudge = oVC(327273), rStep = oVC(327253);
  g90652 = sfplus(g90652, step);
  double S = Ring();
  library::NumberCopy(v1, kStateAtr, S);
  double q[13] = {0};
  for (int k = 1; k <= 12; k++) q[k] = sfNthNum(S, k);
  Drop(S, true);
  double x = Get(v1, 94617), f = Get(v2, 94652);
  bool store = true;
  long turns = 0;
  for (;;) {
    if (++turns > kLoopCap) {
      ErMsgN("Er.SearchRestartOvr=%ld", turns);
      r7s = rRestarts;
      store = false;
      break;
    }
    if (sfGeInt(q[1], maxRestarts), oifret == 1) {
      r7s = rRestarts;
      store = false;
      break;
    }
    if (sfGeInt(q[2], maxSteps), oifret == 1) {
      r7s = rSteps;
      store = false;
      break;
    }
    if (Eq(q[2], phStart)) {
      q[9] = x;
      q[11] = f;
      q[5] = x;
      q[7] = f;
      x = sfdiv(sfplus(sfmulti(q[4], wLo), sfmulti(q[3], wHi)), wDiv);
      q[2] = phAfter;
      break;
    }
    double af = sf19702(f);
    if (Eq(q[2], phSecond)) {
      if (sfGeReal(af, q[11]), oifret == 1) {
        q[10] = x;
        q[12] = f;
      } else {
        q[10] = q[9];
        q[12] = q[11];
        q[9] = x;
        q[11] = f;
      }
    }
    q[6] = q[5];
    q[5] = x;
    q[8] = q[7];
    q[7] = f;
    if ((sfGeInt(q[2], phRestart), oifret == 1) && (sfGeReal(af, sfmulti(164491, cut)), oifret == 1)) {
      q[3] = x;
      q[2] = phCut;
      q[1] = sfplus(q[1], step);
      continue;
    }
    double flag = flag0;
    if ((sfGeInt(q[2], phBest), oifret == 1) && (sfLtReal(af, q[11]), oifret == 1)) {
      q[11] = f;
      q[9] = x;
      flag = flagBest;
    } else if ((sfGeInt(q[2], phSecondPt), oifret == 1) && (sfLtReal(af, q[12]), oifret == 1)) {
      q[12] = f;
      q[10] = x;
      flag = flagSecond;
    }
    double x1, f1, x2, f2;
    if (Eq(flag, flagPair)) {
      x1 = q[9], f1 = q[11], x2 = q[10], f2 = q[12];
    } else {
      x1 = q[5], f1 = q[7], x2 = q[6], f2 = q[8];
    }
    if (sfLeReal(sf19702(sfminus(f1, f2)), flat), oifret == 1 || f1 == f2) {
      sf22818(318011);
      x = sfplus(x, nudge);
    } else {
      x = sfminus(x1, sfdiv(sfmulti(sfminus(x2, x1), f1), sfminus(f2, f1)));
    }
    if (sfGtReal(x, q[3]), oifret == 1) x = q[3];
    if (sfLtReal(x, q[4]), oifret == 1) x = q[4];
    q[2] = sfplus(q[2], step);
    break;
  }
  if (store) {
    ReplaceNumber(v1, 94617, x);
    sfTrWord(327223);
    sfTrNum(x);
    double T = Ring();
    for (int k = 1; k <= 12; k++) sfApndNum(q[k], T);
    sfDelAtr(v1, kStateAtr);
    sf19574(v1, kStateAtr, T);
    Drop(T, true);
    r7s = rStep;
  }
  return Leave(r7s);
}

double sf21291(double v1, double v2) {
  VORN_ENTER(parameter_search, 21291, v1, v2);
  const double noRec = oVC(331442), rNoRec = oVC(330539), no415 = oVC(330564), k589 = oVC(330589);
  const double r634 = oVC(330634), noReq = oVC(330744), rNoReq = oVC(330804), noKind = oVC(330839);
  const double rNoKind = oVC(330864), b889 = oVC(330889), r949 = oVC(330949), b004 = oVC(331004);
  const double r034 = oVC(331034), rOver = oVC(325337), r462 = oVC(325462), rEnd = oVC(325937);
  struct Rule {
    double mode, limit, ret;
  };
  const Rule rules[5] = {{324881, oVC(331139), oVC(326804)},
                         {326271, oVC(326046), oVC(325278)},
                         {327499, oVC(324830), oVC(327796)},
                         {325119, oVC(321525), oVC(325548)},
                         {324979, oVC(326173), oVC(321678)}};
  const double tolRet1 = oVC(321537), tolRet2 = oVC(324540);
  double r7s = 0.0;
  double v = v2;
  bool store = false;
  do {
    double r = Get(v1, 97737);
    if (Eq(r, noRec)) {
      sf22818(330529);
      r7s = rNoRec;
      break;
    }
    if (Marked(r, 98686) && !Eq(Get(v1, 210415), no415)) {
      if (Eq(sf23082(v1), k589)) {
        r7s = r634;
      } else {
        store = true;
      }
      break;
    }
    sfTrWord(330734);
    sfTrNum(v1);
    double R = Get(v1, 99361);
    if (Eq(R, noReq)) {
      r7s = rNoReq;
      break;
    }
    double ka = sf21218(v1, 94702);
    if (Eq(ka, noKind)) {
      r7s = rNoKind;
      break;
    }
    if (Eq(ka, 181023)) {
      if (Eq(v2, b889))
        store = true;
      else
        r7s = r949;
      break;
    }
    double tol = Get(ka, 101454);
    if (Marked(ka, 330994)) {
      if (Eq(v2, b004))
        store = true;
      else
        r7s = r034;
      break;
    }
    v = Get(R, 94617);
    sfTrWord(331124);
    sfTrReal(v);
    sfTrReal(tol);
    bool decided = false;
    for (const Rule& u : rules) {
      if (!Eq(g90637, u.mode)) continue;
      decided = true;
      if (sfGeReal(g90652, u.limit), oifret == 1)
        r7s = u.ret;
      else
        store = true;
    }
    if (decided) break;
    if (Eq(g90637, 236541) && (sfGeReal(g90652, tol), oifret == 1)) {
      r7s = tolRet1;
      break;
    }
    if (Eq(g90637, 227899) && (sfGeReal(g90652, tol), oifret == 1)) {
      r7s = tolRet2;
      break;
    }
    if (sfGeReal(sf19702(v), tol), oifret == 1) {
      r7s = rOver;
      break;
    }
    store = true;
  } while (false);
  if (store) {
    ReplaceNumber(v1, 94652, v);
    if (Eq(sf21282(v1), r462)) sf22818(325887);
    r7s = rEnd;
  }
  return Leave(r7s);
}
