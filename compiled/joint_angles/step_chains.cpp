// Record copies and the chains of step objects built below an object.
//
// A step is a new object linked from its owner under 104685 that refers to
// one record (97737) and carries the step mark (296933), the kind 105040 =
// 104736 and 126028 = 133935; every so many steps two extra steps refer to
// the caller's records d and e (287974 = 296295 and 297417). An answer closes
// a chain at the object three levels up (the one whose 299667 is the step's
// grand-owner), which cuts its link and removes everything below.
//
// The copies, the new records and the steps stay in the store; the rings the
// words walk are copies of their own.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace step_chains {

using namespace library;

constexpr double kStepMark = 296933, kExtra = 287974, kStepCount = 108491;
constexpr double kGathered = 296364, kGatherMark = 297340, kChainTop = 299667;

// A new step of x referring to record r; for an extra step also its mark.
inline double NewStep(double x, double r, double extra = 0.0) {
  double o = sfNewRing();
  if (CodeOf(o) == 0) return 0.0;
  Store(x, kLink, o);
  Store(o, kKnowRec, r);
  if (extra != 0.0) Store(o, kExtra, extra);
  Store(o, kStepMark, kStepMark);
  Store(o, 105040, 104736);
  Store(o, 126028, 133935);
  return o;
}
inline void ExtraSteps(double x, double d, double e) {
  NewStep(x, d, 296295);
  NewStep(x, e, 297417);
}

// The value of the last element of ring R, 0 when R is empty.
inline double LastVal(double R) {
  if (sfIsEmpty(R) == 1) return 0.0;
  return sfCellVal2(sfLastCell(R));
}

// The object that links to o, 0 when none does.
inline double Owner(double o) { return FirstHolder(o, kLink); }

inline bool Live(double x) { return CellLive(CodeOf(x)); }

// A new entry of a named n with its value v as a word (asWord) or a number.
inline void NewEntry(double a, double n, double v, bool asWord) {
  double f = sfNewRing();
  if (CodeOf(f) == 0) return;
  Store(a, kEntries, f);
  Store(f, kName, n);
  Store(f, asWord ? kValue : kNumber, v);
}

}  // namespace step_chains

double sf26914(double v1) {
  VORN_ENTER(step_chains, 26914, v1);
  const double skipName = oVC(296432), plain = oVC(296455), numbered = oVC(296300), wordRead = oVC(293753);
  const double wordStore = oVC(295050), noKind = oVC(293490);
  double N = sfNewRing();
  if (CodeOf(N) != 0) {
    double E = Ring();
    Values(v1, kEntries, E);
    Walk(E, [&](double e) {
      double n = Get(e, kName);
      if (Eq(n, skipName)) return;
      sf19313(n);
      if (oifret == 1) return;
      double mode = plain;
      if (sfHasPlainVal(e, kNumber) == 1) mode = numbered;
      double v = Eq(mode, wordRead) ? Get(e, kValue) : Get(e, kNumber);
      NewEntry(N, n, v, Eq(mode, wordStore));
    });
    Drop(E);
    double k = Get(v1, kSecondKind);
    if (!Eq(k, noKind)) Store(N, kSecondKind, k);
  }
  return Leave(N);
}

double sf26930(double v1, double v2, double v3, double v4) {
  VORN_ENTER(step_chains, 26930, v1, v2, v3, v4);
  const double look = oVC(296476), none = oVC(297386), wordMode = oVC(297391), fresh = oVC(297396);
  const double freshWord = oVC(297401);
  double e = sf18780(v1, look, v2);
  if (!Eq(e, none)) {
    if (Eq(v4, wordMode)) {
      sf21422(e, kValue, v3);
    } else {
      sfDelAtr(e, kNumber);
      Store(e, kNumber, v3);
    }
  }
  if (Eq(e, fresh)) NewEntry(v1, v2, v3, Eq(v4, freshWord));
  return Leave(0.0);
}

double sf26922(double v1, double v2, double v3, double v4) {
  VORN_ENTER(step_chains, 26922, v1, v2, v3, v4);
  const double start = oVC(297577), step = oVC(10289), byValue = oVC(296358);
  double i = start;
  Walk(v4, [&](double r) {
    i = sfplus(i, step);
    double x = Eq(v3, byValue) ? sfNthVal(v2, i) : sfNthNum(v2, i);
    sf26930(r, v1, x, v3);
  });
  return Leave(0.0);
}

double sf26952(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(step_chains, 26952, v1, v2, v3, v4, v5);
  const double p1 = oVC(296141), p2 = oVC(297120), p3 = oVC(285171), w1 = oVC(296147), w2 = oVC(296403);
  const double w3 = oVC(294909), iStart = oVC(10390), iStep = oVC(10402), pMode = oVC(293658), wMode = oVC(296989);
  const double jStart = oVC(288221), step = oVC(10289), jMark = oVC(293358), markCount = oVC(296912);
  const double every = oVC(296219), at = oVC(296324), endCount = oVC(290921);
  double x = v2;
  sf22818(291684);
  double k = Get(v3, 108574);
  double P = Ring(), W = Ring(), Q = Ring();
  sfApndNum(p1, P);
  sfApndNum(p2, P);
  sfApndNum(p3, P);
  sfApndVal(w1, W);
  sfApndVal(w2, W);
  sfApndVal(w3, W);
  // One record per value of P. A step that does not raise the count would
  // never reach the end (and fill the store with records): it makes none.
  double i = iStart;
  if (sfLeReal(iStep, 0.0) == 1 && sfLtInt(i, sfRingLen(P)) == 1) {
    ErMsgN("Er.CountLoopOvr=%ld", 0);
    i = sfRingLen(P);
  }
  for (long n = 0; sfLtInt(i, sfRingLen(P)) == 1; n++) {
    if (n >= kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    i = sfplus(i, iStep);
    double r = sfNewRing();
    if (CodeOf(r) == 0) break;
    Store(r, kSecondKind, k);
    sfApndVal(r, Q);
  }
  sf26922(94239, P, pMode, Q);
  sf26922(95154, W, wMode, Q);
  Drop(P, true);
  Drop(W);
  double j = jStart;
  Walk(Q, [&](double r) {
    j = sfplus(j, step);
    if (Eq(j, jMark)) {
      Store(x, 126028, 129373);
      Store(x, 112378, 148287);
      Store(x, kStepCount, markCount);
    }
    NewStep(x, r);
    if (Eq(sfModInt(j, every), at)) ExtraSteps(x, v4, v5);
  });
  Drop(Q);
  Store(x, kStepCount, endCount);
  return Leave(Get(x, kLink));
}

double sf26940(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(step_chains, 26940, v1, v2, v3, v4, v5);
  const double start = oVC(299715), open = oVC(299735);
  double a = v1, b = v2;
  sfTrCRLF();
  sf22818(299661);
  Store(a, kChainTop, b);
  Store(b, 299673, 299673);
  Store(a, kLink, b);
  Store(a, 126028, 129373);
  Store(a, 112378, 112342);
  Store(b, 105040, 104736);
  Store(b, 126028, 129373);
  Store(b, 112378, 112342);
  Store(299678, 105040, 104736);
  Store(299692, 105040, 104736);
  Store(299709, 105040, 104736);
  Store(b, kLink, 299678);
  Store(b, kLink, 299692);
  Store(b, kLink, 299709);
  double R1 = Ring(), R2 = Ring();
  sfCpyAry(299744, R1);
  sfCpyAry(R1, R2);
  double r7s = start;
  Walk(R2, [&](double x) {
    double r = sf26952(a, x, v3, v4, v5);
    if (Eq(r7s, open)) r7s = r;
  });
  Drop(R1);
  Drop(R2);
  return Leave(r7s);
}

double sf26967(double v1, double v2, double v3) {
  VORN_ENTER(step_chains, 26967, v1, v2, v3);
  const double noGather = oVC(297290), jStart = oVC(292879), step = oVC(10289), every = oVC(296231);
  const double at = oVC(296176), dropRecord = oVC(297164), report = oVC(297654);
  double a = v1;
  sfTrCRLF();
  sf22818(289174);
  double Old = Ring(), G = Ring(), Q = Ring(), R = Ring();
  Values(a, kLink, Old);
  Walk(Old, [&](double x) {
    double g = Get(x, kGatherMark);
    if (!Eq(g, noGather)) Store(a, kGathered, g);
  });
  Values(a, kGathered, G);
  Walk(G, [&](double v) { sfApndVal(sf26914(v), Q); });
  double j = jStart;
  Walk(Q, [&](double r) {
    j = sfplus(j, step);
    NewStep(a, r);
    if (Eq(sfModInt(j, every), at)) ExtraSteps(a, v2, v3);
  });
  // The new steps stand before the old ones go.
  sfCpyAry(297684, R);
  Walk(Old, [&](double x) {
    Delete(a, kLink, x);
    double k = Get(x, kKnowRec);
    if (Eq(k, dropRecord)) sf22037(k);
    sf21815(x, R);
    if (!Live(x)) return;
    sf19787(x);
    sfFreeIfEmpty(x);
  });
  Drop(Old);
  Drop(G);
  Drop(Q);
  Drop(R);
  sf22818(297614);
  sfTrCRLF();
  sfTrWord(297649);
  sf22853(a, report);
  sfTrCRLF();
  return Leave(0.0);
}

double sf26976(double v1, double v2) {
  VORN_ENTER(step_chains, 26976, v1, v2);
  const double noP = oVC(300702), rNoP = oVC(300725), noG = oVC(300730), rNoG = oVC(300757);
  const double noH = oVC(300763), rNoH = oVC(300791), noLast = oVC(300946), rNoLast = oVC(300957);
  const double rOther = oVC(300853);
  double s = v1, w = v2, r7s = 0.0;
  sfTrCRLF();
  sf22818(300700);
  sfPrtCodeWord(w);
  sfTrNum(w);
  double p = Owner(s), g = 0.0, h = 0.0;
  bool close = false;
  if (Eq(p, noP)) {
    sf22818(300715);
    r7s = rNoP;
  } else if (Eq(g = Owner(p), noG)) {
    sf22818(300748);
    r7s = rNoG;
  } else if (Eq(h = FirstHolder(g, kChainTop), noH)) {
    sf22818(300789);
    r7s = rNoH;
  } else {
    double t = Get(s, kExtra);
    auto pairIs = [&](double a, double b) {
      double x = sfEqint(w, a), y = sfEqint(t, b);
      return sfAnd(x, y) == 1;
    };
    bool first = pairIs(90337, 296295);
    if (first) sf22818(300918);
    if (first || pairIs(90337, 300808)) {
      sf22818(300943);
      Store(p, kOutcome, w);
      double R = Ring();
      Values(g, kLink, R);
      double last = LastVal(R);
      if (Eq(last, noLast)) {
        sf22818(300954);
        r7s = rNoLast;
      } else if (Eq(last, p)) {
        close = true;
      } else {
        double c = sfCellOfVal(R, p);
        r7s = CodeOf(c) == 0 ? 0.0 : sfCellVal2(sfNextCell(c));
      }
      Drop(R);
    } else if (pairIs(103510, 297417)) {
      sf22818(300879);
      close = true;
    } else {
      sf22818(300851);
      r7s = rOther;
    }
  }
  if (close) {
    sf22818(300910);
    Store(h, kOutcome, w);
    Delete(h, kLink, g);
    sf26986(g);
    r7s = h;
  }
  return Leave(r7s);
}

double sf26986(double v1) {
  VORN_ENTER(step_chains, 26986, v1);
  const double dropRecord = oVC(300755);
  double A = Ring(), L = Ring();
  sf24208(v1, A);
  Walk(A, [&](double x) {
    sfCpyAry(298675, L);
    double k = Get(x, kKnowRec);
    if (Eq(k, dropRecord)) sf22037(k);
    sf27003(x);
    sf21815(x, L);
    if (Live(x)) sfDelAtr(x, kStepCount);
  });
  if (Live(v1)) sf19787(v1);
  Drop(A);
  Drop(L);
  return Leave(0.0);
}

double sf27003(double v1) {
  VORN_ENTER(step_chains, 27003, v1);
  double R = Ring();
  Values(v1, kGathered, R);
  AddValues(v1, kGatherMark, R);
  Walk(R, [&](double k) { sf22037(k); });
  Drop(R);
  return Leave(0.0);
}

double sf26994(double v1, double v2, double v3) {
  VORN_ENTER(step_chains, 26994, v1, v2, v3);
  const double step = oVC(297459), rebuild = oVC(297345), clear = oVC(300555), early = oVC(298820);
  const double noP = oVC(298228), rNoP = oVC(300175), noG = oVC(299214), rNoG = oVC(299889);
  double a = v1, r7s = 0.0;
  sfTrCRLF();
  sf22818(297848);
  double n = Get(a, kStepCount);
  double m = sfplus(n, step);
  sf22818(300724);
  sfTrNum(n);
  sfTrNum(m);
  sfDelAtr(a, kStepCount);
  Store(a, kStepCount, m);
  if (Eq(n, rebuild)) sf26967(a, v2, v3);
  if (sfGeInt(n, clear) == 1) {
    double R = Ring();
    Values(a, kLink, R);
    Walk(R, [&](double x) { sf18500(x, kOutcome); });
    Drop(R);
  }
  if (sfLtInt(n, early) == 1) {
    r7s = Get(a, kLink);
  } else {
    sf27022(a);
    if (oifret == 1) {
      double p = Owner(a), g = 0.0;
      if (Eq(p, noP)) {
        sf22818(298737);
        r7s = rNoP;
      } else if (Eq(g = Owner(p), noG)) {
        sf22818(300588);
        r7s = rNoG;
      } else {
        Delete(g, kLink, p);
        sf26986(p);
        sfTrWord(298853);
        sf21422(g, kOutcome, 90337);
        r7s = g;
      }
    } else {
      sfTrWord(300305);
      sf18500(a, kOutcome);
      Store(a, kOutcome, 90337);
      r7s = a;
    }
  }
  return Leave(r7s);
}

namespace step_chains {

struct LastStepCells {
  double noP, pIf, pR, noLast, lastIf, lastR, isIf, isR, notIf, notR;
  double msgP, msgLast;
};

// Is a the last step of the object that links to it? The answer with its
// condition value.
inline double LastStepTest(double a, const LastStepCells& c) {
  double r = 0.0, cond = 0.0;
  double p = Owner(a);
  if (Eq(p, c.noP)) {
    sf22818(c.msgP);
    r = c.pR;
    cond = c.pIf;
  } else {
    double R = Ring();
    Values(p, kLink, R);
    double last = LastVal(R);
    Drop(R);
    if (Eq(last, c.noLast)) {
      sf22818(c.msgLast);
      r = c.lastR;
      cond = c.lastIf;
    } else if (Eq(last, a)) {
      r = c.isR;
      cond = c.isIf;
    } else {
      r = c.notR;
      cond = c.notIf;
    }
  }
  oifret = CodeOf(cond);
  return r;
}

}  // namespace step_chains

double sf27012(double v1) {
  VORN_ENTER(step_chains, 27012, v1);
  LastStepCells c{oVC(300542), oVC(300597), oVC(298780), oVC(299405), oVC(298025), oVC(298525),
                  oVC(299400), oVC(296120), oVC(299196), oVC(298270), 300587, 297650};
  double r7s = LastStepTest(v1, c);
  UL cond = oifret;
  sDSR();
  oifret = cond;
  return r7s;
}

double sf27022(double v1) {
  VORN_ENTER(step_chains, 27022, v1);
  LastStepCells c{oVC(298394), oVC(298120), oVC(298776), oVC(296063), oVC(298897), oVC(300132),
                  oVC(300257), oVC(300382), oVC(297822), oVC(298272), 293637, 299932};
  double r7s = LastStepTest(v1, c);
  UL cond = oifret;
  sDSR();
  oifret = cond;
  return r7s;
}
