// Rule matching: the rules kept in the store applied to records.
//
// A rule g ties a condition object (283749) to a conclusion object (283602)
// and carries a weight (108501), a value compared with the caller's (287449)
// and, while it is set aside, the mark (287465, 287571). A side object holds
// its kind under 285212 and its referents under 284249; a pair conclusion
// (kind 282594) holds pair objects there instead, each with an attribute
// code and a value as its first two values of 283468.
//
// Pair lists are rings of attribute, value, attribute, value ...; a lone
// last element (a ring of odd length) is no pair and ends the walk. Every
// ring a word fills for a callee is its own and is deleted on every way
// out, with the number variables it holds.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/shape_steps.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace rule_matching {

using namespace library;

constexpr UL kRuleValue = 287449;

using library::Empty;

// Ring r := the values of r that occur in f, in r's order.
inline void KeepIn(double r, double f) {
  double T = Ring();
  sfAryIntsct(r, f, T);
  sfCpyAry(T, r);
  Drop(T);
}

}  // namespace rule_matching

double sf26838(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(rule_matching, 26838, v1, v2, v3);
  sfClearRing(v3);
  WalkPairs(v1, [&](double a1, double a2) {
    WalkPairs(v2, [&](double b1, double b2) {
      if (sfAnd(sfEqint(a1, b1), sfEqint(a2, b2)) == 1) {
        sfApndVal(a1, v3);
        sfApndVal(a2, v3);
      }
    });
  });
  return Leave(r7s);
}

double sf26865(double v1, double v2) {
  VORN_ENTER_ANSWER(rule_matching, 26865, v1, v2);
  const double e0 = oVC(282555), firstIf = oVC(284017), step = oVC(10289);
  double R = Ring(), S = Ring(), I = Ring();
  double e = e0;
  WalkPairs(v1, [&](double A, double V) {
    sfNot(sf24044(A));
    if (oifret != 0) return;  // an attribute that fails the test is not counted
    Holders(V, A, S);
    if (Eq(e, firstIf)) {
      sfApA(S, R);
    } else {
      sfAryIntsct(S, R, I);
      sfCpyAry(I, R);
    }
    e = sfplus(e, step);
  });
  sfCpyAry(R, v2);
  sDSR();
  Drop(I);
  Drop(S);
  Drop(R);
  return r7s;
}

double sf26857(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(rule_matching, 26857, v1, v2, v3, v4);
  const double noRef = oVC(286146), noKind = oVC(284804), pairMode = oVC(281600);
  const double noFilterP = oVC(283718), rPairs = oVC(284093), anyMode = oVC(284318), rOther = oVC(284018);
  const double noFilter = oVC(283943), rDirect = oVC(283518);
  sfClearRing(v4);
  double Q = Ring(), P = Ring();
  // the steps in order; each answer ends them
  auto run = [&] {
    if (Eq(Get(v1, kRefers), noRef)) {
      sf22818(284754);
      return;
    }
    double ks = Get(v1, kSideKind);
    if (Eq(ks, noKind)) {
      sf22818(281369);
      return;
    }
    if (Eq(ks, kPairConclusion) && Eq(v3, pairMode)) {
      Values(v1, kRefers, Q);
      Walk(Q, [&](double q) {
        AddValues(q, kPair283468, P);
        sf20765(P);
      });
      // a pair conclusion without pairs falls back to the direct form
      if (!Empty(P)) {
        sf26865(P, v4);
        if (!Eq(v2, noFilterP)) KeepIn(v4, v2);
        r7s = rPairs;
        return;
      }
    }
    if (sfAnd(sfNeInt(v3, anyMode), sfNeInt(ks, v3)) == 1) {
      r7s = rOther;
    } else {
      AddValues(v1, kRefers, v4);
      if (!Eq(v2, noFilter)) KeepIn(v4, v2);
      r7s = rDirect;
    }
  };
  run();
  sDSR();
  Drop(P);
  Drop(Q);
  return r7s;
}

double sf26873(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(rule_matching, 26873, v1, v2, v3, v4, v5, v6);
  const double noConcl = oVC(287468), filterT = oVC(287473), modeT = oVC(287488), rPairs = oVC(287502);
  const double bonus = oVC(287514), anyValue = oVC(287521), simMode = oVC(287533), unlike = oVC(287554);
  const double anyKind = oVC(287573);
  double L = Ring(), S = Ring(), P = Ring(), N = Ring(), T = Ring(), U = Ring();
  sf22735(v2, L);
  sfClearRing(S);
  sfClearRing(v6);
  Walk(L, [&](double e) {
    AddHolders(e, kRefers, S);
    sfUniqAry(S);
  });
  if (!Empty(S)) {
    Walk(S, [&](double c) {
      double g = FirstHolder(c, kCond);
      double kc = Get(c, kSideKind);
      double a = Get(g, kRuleValue);
      double b = Get(g, kAside);
      double w = Get(g, kWeight);
      double h = Get(g, kConcl);
      if (Eq(h, noConcl)) return;
      if (Eq(Get(h, kSideKind), kPairConclusion)) {
        double r = sf26857(h, filterT, modeT, T);
        bool kept = Eq(r, rPairs) && !Empty(T);
        sfClearRing(T);
        if (!kept) return;
        w = sfplus(w, bonus);
      }
      if (!Eq(kc, v1)) return;
      if (!Eq(v3, anyValue)) {
        double r = sf22911(v3, a, simMode, U);
        sfDelSubRings(U);
        sfClearRing(U);
        if (Eq(r, unlike)) return;
      }
      if (Eq(b, 287571)) return;
      sfApndVal(g, P);
      sfApndNum(w, N);
    });
    sf21861(P, N);
    sfDelSubRings(N);
    sf24987(P, v5);
    Walk(P, [&](double g) {
      double h = Get(g, kConcl);
      double kh = Get(h, kSideKind);
      if (Eq(kh, kPairConclusion) || Eq(v4, anyKind) || Eq(kh, v4)) sfApndVal(h, v6);
    });
  }
  sDSR();
  Drop(U, true);
  Drop(T);
  Drop(N, true);
  Drop(P);
  Drop(S);
  Drop(L);
  return r7s;
}

double sf26848(double v1, double v2) {
  VORN_ENTER_ANSWER(rule_matching, 26848, v1, v2);
  const double noRule = oVC(289222), least = oVC(289227), noConcl = oVC(289232), filter = oVC(289249);
  sfClearRing(v2);
  double S = Ring(), T = Ring();
  Holders(v1, kRefers, S);
  Walk(S, [&](double c) {
    double g = FirstHolder(c, kCond);
    if (Eq(g, noRule)) return;
    if (sfLeInt(Get(g, kWeight), least) == 1) return;
    double h = Get(g, kConcl);
    if (Eq(h, noConcl)) return;
    if (Eq(Get(h, kSideKind), kPairConclusion)) return;
    sf26857(h, filter, 135140, T);
    sfApA(T, v2);
    sfUniqAry(v2);
  });
  sDSR();
  Drop(T);
  Drop(S);
  return r7s;
}

double sf26882(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(rule_matching, 26882, v1, v2, v3);
  const double none = oVC(288060), rNone = oVC(288105), noHolder = oVC(288130);
  const double rNoHolder = oVC(288175), stop96 = oVC(288220), rStop96 = oVC(288250), flat = oVC(288275);
  const double kept = oVC(288355), cut = oVC(288415), rNoRules = oVC(288495);
  const double f0 = oVC(288545), pairDone = oVC(288570), pairMode = oVC(288745), noRuleP = oVC(288770);
  const double fPair = oVC(288950), directDone = oVC(288980), noRuleD = oVC(289005), fDirect = oVC(289090);
  const double rDone = oVC(289115);
  if (Eq(v2, none)) {
    return Leave(rNone);
  }
  double h = sf19581(v2, 97737);
  if (Eq(h, noHolder)) {
    return Leave(rNoHolder);
  }
  double d = Get(h, 97737);
  if (Eq(96604, stop96)) {
    return Leave(rStop96);
  }
  // Only a copy made here is deleted below, and it always is: the record
  // it was made from, and a record taken as it is, belong to the store.
  bool copied = false;
  if (!Eq(Get(d, 108930), flat)) {
    d = sf21771(d);
    copied = CodeOf(d) != 0;  // 0: a full store made no copy
  }
  double v = sf22997(v2);
  double L = Ring(), U = Ring(), V = Ring(), T = Ring(), W = Ring();
  sf22735(d, L);
  Walk(L, [&](double e) {
    sf26873(207831, e, v, 135140, kept, V);
    sfApA(V, U);
    sfUniqAry(U);
  });
  if (copied) sf22037(d);
  sf24987(U, cut);
  if (sfIsEmpty(U) == 1) {
    r7s = rNoRules;
  } else {
    double F = f0;
    Walk(U, [&](double u) {
      if (Eq(Get(u, kSideKind), kPairConclusion)) {
        if (Eq(F, pairDone)) return;
        sf26857(u, v1, pairMode, T);
        if (sfIsEmpty(T) == 1) return;
        double g = FirstHolder(u, kConcl);
        if (Eq(g, noRuleP)) return;
        sfCpyAry(T, v3);
        Store(v2, 288940, g);
        F = fPair;
      } else {
        if (Eq(F, directDone)) return;
        sf26857(u, v1, 135140, T);
        if (sfIsEmpty(T) == 1) return;
        double g = FirstHolder(u, kConcl);
        if (Eq(g, noRuleD)) return;
        sfApA(T, W);
        sfUniqAry(W);
        Store(v2, 288940, g);
      }
    });
    if (Eq(F, fDirect)) sfCpyAry(W, v3);
    r7s = rDone;
  }
  sDSR();
  Drop(W);
  Drop(T);
  Drop(V);
  Drop(U);
  Drop(L);
  return r7s;
}
