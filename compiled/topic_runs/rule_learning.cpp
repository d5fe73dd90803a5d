// Rule learning and upkeep.
//
// sf26830 stores a new rule whose condition refers to an object and whose
// conclusion is the pairs shared by two objects the existing rules designate
// for it; sf22231 raises the weights of the rules used for records that
// succeeded, sets aside the last rule used for a record that failed and
// hands the marked records on; sf26893 takes the set-aside mark off; sf26900
// stores the two fixed rules; sf26907 traces a signed number.
//
// Rules, side objects and pair objects are made with sfNewRing and stay in
// the store; a weight lives under the number attribute 108501 and is
// rewritten by removing the attribute first, so the rule keeps one weight.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/shape_steps.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace rule_learning {

using namespace library;

constexpr UL kAsideMark = 287571;
constexpr UL kUsed = 288940;

using library::Empty;

// Appends v to the list that word w holds in its own ring, once.
inline void AddOnce(double v, double w) {
  if (sfIsMember(v, w) != 1) sfApndVal(v, w);
}

}  // namespace rule_learning

double sf26830(double v1, double v2) {
  VORN_ENTER_ANSWER(rule_learning, 26830, v1, v2);
  const double i0 = oVC(283313), few = oVC(283674), at1 = oVC(286816), at2 = oVC(286991);
  const double firstIf = oVC(287266), step = oVC(10289), weight = oVC(285781);
  double L = Ring(), C = Ring(), T = Ring(), U = Ring(), V = Ring();
  sfClearRing(L);
  sfApndVal(v1, L);
  if (Empty(L)) {
    sf22818(287232);
  } else {
    sfClearRing(C);
    double i = i0;
    Walk(L, [&](double e) {
      sf26848(e, T);
      if (sfLeInt(sfRingLen(T), few) == 1) {
        sf22818(286766);
        return;
      }
      double t1 = sfNthVal(T, at1), t2 = sfNthVal(T, at2);
      sf19298(t1, t2, U);
      if (Eq(i, firstIf)) {
        sfCpyAry(U, C);
      } else {
        sf26838(U, C, V);
        sfCpyAry(V, C);
      }
      i = sfplus(i, step);
    });
    if (Empty(C)) {
      sf22818(285283);
    } else {
      double g = sfNewRing(), c = sfNewRing(), h = sfNewRing();
      Store(g, kCond, c);
      Store(g, kConcl, h);
      Store(g, kWeight, weight);
      Store(c, kSideKind, v2);
      Store(c, kRefers, v1);
      Store(h, kSideKind, kPairConclusion);
      WalkPairs(C, [&](double A, double Vv) {
        double p = sfNewRing();
        Store(h, kRefers, p);
        Store(p, kPair283468, A);
        Store(p, kPair283468, Vv);
      });
    }
  }
  sDSR();
  Drop(V);
  Drop(U);
  Drop(T);
  Drop(C);
  Drop(L);
  return r7s;
}

double sf22231(double v1, double v2) {
  VORN_ENTER_ANSWER(rule_learning, 22231, v1, v2);
  const double lvl1 = oVC(290220), lvl1b = oVC(290225), sw1 = oVC(290230), sw2 = oVC(290235);
  const double lvl2 = oVC(290240), guard = oVC(290249), noRule = oVC(290262), raise = oVC(290267);
  const double noLast = oVC(290272), noOutcome = oVC(290301), noRec = oVC(290308), sw3 = oVC(290322);
  const double noRec2 = oVC(290329), noKind2 = oVC(290334), noEntries2 = oVC(290346), noVerbClass = oVC(290388);
  const double noRec3 = oVC(290395), noKind3 = oVC(290400), noEntries3 = oVC(290427), sw4 = oVC(290450);
  double R = Ring(), Q = Ring();
  sf18718(v1, R);
  if (sfAnd(sfGeInt(g90695, lvl1), sfGeInt(g89833, lvl1b)) == 1) {
    if (Eq(g89894, sw1)) Walk(R, [&](double e) { sf29132(e); });
    if (Eq(g89906, sw2)) Walk(R, [&](double e) { sf29141(e); });
  }
  double deep = sfGeInt(g90695, lvl2);
  double pass = sf24892(guard);
  if (sfAnd(deep, pass) == 1) {
    Walk(R, [&](double e) {
      Values(e, kUsed, Q);
      double s = Get(e, kOutcome);
      Walk(Q, [&](double q) {
        if (Eq(q, noRule) || !Eq(s, 103510)) return;
        double w = Get(q, kWeight);
        if (sfLeInt(w, g90391) == 1) w = sfplus(w, raise);
        sfDelAtr(q, kWeight);
        Store(q, kWeight, w);
      });
      if (!Empty(Q)) {
        double q = sfCellVal(sfLastCell(Q));
        if (!Eq(q, noLast) && Eq(s, 90337)) {
          Store(q, kAside, kAsideMark);
          sfTrWord(290299);
        }
      }
    });
  }
  Walk(R, [&](double e) {
    if (!Eq(Get(e, 161949), 161949)) return;
    if (!Eq(Get(e, kOutcome), noOutcome)) {
      sf22222(e, v2);
      double r = Get(e, kKnowRec);
      if (!Eq(r, noRec)) AddOnce(r, 90739);
    }
    double r = 0.0;
    if (!Eq(g90016, sw3) && Eq(Get(e, kOutcome), 103510) && (r = Get(e, kKnowRec), !Eq(r, noRec2)) &&
        !Eq(Get(r, 108574), noKind2)) {
      if (!Eq(Get(r, 108930), noEntries2)) sfTrWord(290379);
      sf22215(r, v2, e);
      sf25338(e);
      double t = Get(r, 135140);
      if (!Eq(t, noVerbClass)) AddOnce(t, 90745);
    }
    if (Eq(Get(e, kOutcome), 103510) && (r = Get(e, kKnowRec), !Eq(r, noRec3)) && !Eq(Get(r, 108574), noKind3)) {
      if (!Eq(Get(r, 108930), noEntries3)) sfTrWord(290447);
      if (!Eq(g90016, sw4)) sf22115(e, v2);
    }
  });
  sDSR();
  Drop(Q);
  Drop(R);
  return r7s;
}

double sf26893(double v1, double v2) {
  VORN_ENTER_ANSWER(rule_learning, 26893, v1, v2);
  const double noRule = oVC(292514);
  double L = Ring(), G = Ring(), S = Ring();
  sf22735(v1, L);
  sfClearRing(G);
  Walk(L, [&](double e) {
    Holders(e, kRefers, S);
    Walk(S, [&](double c) {
      double kc = Get(c, kSideKind);
      double g = FirstHolder(c, kCond);
      if (Eq(g, noRule)) return;
      if (Eq(kc, v2)) sfApndVal(g, G);
    });
  });
  Walk(G, [&](double g) { sf18500(g, kAside); });
  sDSR();
  Drop(S);
  Drop(G);
  Drop(L);
  return r7s;
}

double sf26900() {
  VORN_ENTER_ANSWER(rule_learning, 26900);
  const double w1 = oVC(288278), w2 = oVC(289246);
  Store(290116, kCond, 284843);
  Store(290116, kConcl, 285218);
  Store(290116, kWeight, w1);
  Store(284843, kSideKind, 207831);
  Store(284843, kRefers, 98656);
  Store(285218, kSideKind, 135140);
  Store(285218, kRefers, 211000);
  Store(288632, kCond, 287062);
  Store(288632, kConcl, 286715);
  Store(288632, kWeight, w2);
  Store(287062, kSideKind, 207831);
  Store(287062, kRefers, 98656);
  Store(286715, kSideKind, 135140);
  Store(286715, kRefers, 288866);
  return Leave(r7s);
}

double sf26907(double v1) {
  VORN_ENTER_WORD(26907, v1);
  const double zero = oVC(288921), base = oVC(292738);
  double r7s = 0.0;
  if (sfLtReal(v1, zero) == 1) {
    sfTrWord(132180);
    sfTrNum(sfminus(base, v1));
  } else {
    sfTrNum(v1);
  }
  return Leave(r7s);
}
