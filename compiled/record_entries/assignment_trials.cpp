// Building and trying assignment alternatives.
//
// An object's alternative set (151437) has one variable (151462) per range
// entry of the kinds of its collected objects, each with candidate numbers
// spread evenly over the entry's range (108639), and one alternative
// (148267) per combination of candidates. sf23198 scores the alternatives
// one after another and keeps each score in the alternative (108645);
// sf23192 runs such a trial on a stand-in parent and puts the object back.
//
// A range of count 0 has no step: it gives its first bound alone, reported
// ("Er.RangeCount0"), rather than numbers a step of 1e11 apart. Counted
// loops stop after kRangeCap numbers or kLoopCap trials and say so.
#include "compiled/block_axes/block_axes.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"

namespace assignment_trials {

using namespace library;
using namespace chain_steps;

// Numbers a range gives at most.
constexpr long kRangeCap = 10000;

}  // namespace assignment_trials

double sf20883(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(assignment_trials, 20883, v1, v2, v3, v4);
  const double step1 = oVC(10289), jStart = oVC(176160), iStart = oVC(10390), iStep = oVC(10402);
  sfClearRing(v4);
  double step = 0.0;
  sfEqReal(v3, 0);
  if (oifret == 1)
    ErMsg("Er.RangeCount0");
  else
    step = sfdiv(sfminus(v2, v1), v3);
  double limit = sfplus(v3, step1);
  double j = jStart, i = iStart;
  long n = 0;
  while (sfLtInt(i, limit), oifret == 1) {
    if (++n > kRangeCap) {
      ErMsgN("Er.RangeCountOvr=%ld", kRangeCap);
      break;
    }
    i = sfplus(i, iStep);
    double x = sfplus(v1, sfmulti(step, j));
    sfApndNum(x, v4);
    j = sfplus(j, step1);
    sfTrWord(177104);
    sfTrNum(x);
  }
  return Leave(r7s);
}

double sf20915(double v1) {
  VORN_ENTER_ANSWER(assignment_trials, 20915, v1);
  const double noRec = oVC(174544), noKind = oVC(174579), count = oVC(174659);
  const double cStart = oVC(174087), step = oVC(10289), first = oVC(177465);
  double O = Ring(), E = Ring(), R = Ring(), V = Ring(), P = Ring(), C = Ring();
  sf21178(v1, O);
  double N = sfNewRing();
  if (CodeOf(N) != 0) {
    Store(v1, 151437, N);
    // the variables: one per range entry of the kinds of the collected objects
    Walk(O, [&](double o) {
      double k = Get(o, 97737);
      if (Eq(k, noRec)) return;
      double n = Get(k, 108596);
      if (Eq(n, noKind)) return;
      Values(n, 141316, E);
      sfTrWord(174624);
      sf22812(E);
      Walk(E, [&](double e) {
        if (!Eq(Get(e, 152521), 108864)) return;
        double lo = Get(e, 108830), hi = Get(e, 108824);
        sfTrWord(174649);
        sfTrNum(lo);
        sfTrNum(hi);
        sf20883(lo, hi, count, R);
        sfTrWord(172612);
        sfTrNum(sfRingLen(R));
        double M = sfNewRing();
        Store(N, 151462, M);
        Store(M, 151214, o);
        Store(M, 100111, Get(e, 100111));
        sf19574(M, 108639, R);
        FreeNums(R);
      });
    });
    // the alternatives: the first variable's candidates, each further
    // variable splitting every alternative made so far
    Values(N, 151462, V);
    double c = cStart;
    Walk(V, [&](double M) {
      sfTrWord(177413);
      sf22805(M);
      c = sfplus(c, step);
      if (Eq(c, first)) {
        Values(M, 108639, P);
        sfCpyAryN(P, C);
        Walk(C, [&](double v) {
          double A = sfNewRing();
          Store(N, 148267, A);
          double Q = sfNewRing();
          Store(A, 149134, Q);
          Store(Q, 151214, Get(M, 151214));
          Store(Q, 100111, Get(M, 100111));
          Store(Q, 108864, v);
          sfTrWord(177477);
          sf22812(A);
          sfTrNum(v);
        });
        FreeNums(C);
      } else {
        Values(N, 148267, P);
        Walk(P, [&](double A) { sf20899(N, A, M); });
      }
    });
  }
  sDSR();
  for (double r : {O, E, R, V, P, C}) Drop(r);
  return r7s;
}

double sf23198(double v1) {
  VORN_ENTER(assignment_trials, 23198, v1);
  const double cStart = oVC(178001), noRec = oVC(178026), noSet = oVC(178181), bestStart = oVC(178206);
  const double step = oVC(10289), most = oVC(175909), none = oVC(176359), unscored = oVC(176834);
  const double scoreFor = oVC(177234), level = oVC(174683);
  // Without an alternative set nothing is scored: the start value answers.
  double best = bestStart;
  double count = cStart;
  sf20915(v1);
  double k = Get(v1, 97737);
  if (Eq(k, noRec)) sf22818(178071);
  double N = Get(v1, 151437);
  if (!Eq(N, noSet)) {
    for (long turns = 0;; turns++) {
      if (turns >= kLoopCap) {
        ErMsgN("Er.AltTrialOvr=%ld", kLoopCap);
        break;
      }
      sf22818(175859);
      count = sfplus(count, step);
      sfGtInt(count, most);
      if (oifret == 1) break;
      sfTrWord(176259);
      sfTrNum(count);
      double c = sf20940(N);
      if (Eq(c, none)) break;
      sf18500(N, 151597);
      Store(N, 151597, c);
      sfTrWord(176559);
      sf21162(v1);
      Store(v1, 125878, 128466);
      sf18619(v1);
      sf25338(v1);
      double s = sf22719(k, v1);
      sf25338(v1);
      if (Eq(s, unscored)) s = scoreFor;
      Store(c, 108645, s);
      sfGtReal(s, best);
      if (oifret == 1) best = s;
    }
  }
  sf20923(v1);
  sfTrWord(174558);
  sfGeInt(g90606, level);
  if (oifret == 1) {
    g90722 = sfplus(g90722, step);
    g90722 = sfplus(g90722, step);
  }
  return Leave(best);
}

double sf23192(double v1) {
  VORN_ENTER_ANSWER(assignment_trials, 23192, v1);
  const double noParent = oVC(178289), rNoParent = oVC(178300), noRec = oVC(178309), rNoRec = oVC(178320);
  const double noCheck = oVC(178325), rNoCheck = oVC(178336);
  double p = Parent(v1);
  double k = 0.0, r = 0.0, c = 0.0;
  if (Eq(p, noParent) || CodeOf(p) == 0) {
    sf22818(178298);
    r7s = rNoParent;
    goto done;
  }
  k = Get(v1, 97737);
  if (Eq(k, noRec)) {
    sf22818(178318);
    r7s = rNoRec;
    goto done;
  }
  r = sf22997(v1);
  if (Eq(r, noCheck)) {
    sf22818(178334);
    r7s = rNoCheck;
    goto done;
  }
  r = sf28437(r);
  Delete(p, kLink, v1);
  c = sf18593(k);
  Store(c, 178344, r);
  sf18500(c, 105040);
  Store(c, 105040, 104736);
  Store(c, kLink, v1);
  sfTrWord(178349);
  r7s = sf23198(c);
  sfTrWord(178363);
  Delete(c, kLink, v1);
  sf21844(c);
  FreeIfEmptyObject(c);
  Store(p, kLink, v1);
done:
  return Leave(r7s);
}

double sf23185(double v1) {
  VORN_ENTER(assignment_trials, 23185, v1);
  const double none = oVC(172487), r1 = oVC(177407), c1 = oVC(177402), noSet = oVC(177416);
  const double r2 = oVC(177445), c2 = oVC(177440), r3 = oVC(177460), c3 = oVC(177455);
  Answer A;
  double s = sf18557(v1);
  if (Eq(s, none)) {
    A.Set(r1, c1);
  } else if (Eq(Get(s, 151437), noSet)) {
    sfTrWord(177438);
    A.Set(r2, c2);
  } else {
    sfTrWord(177453);
    A.Set(r3, c3);
  }
  sDSR();
  return A.Give();
}

double sf22372(double v1) {
  VORN_ENTER_ANSWER(assignment_trials, 22372, v1);
  const double noRec = oVC(176752), rNoRec = oVC(178804), noKind1 = oVC(178674), noKind = oVC(176039);
  const double rNoKind = oVC(175060), start = oVC(175833), open = oVC(174557);
  double k = Get(v1, 97737);
  if (Eq(k, noRec)) {
    r7s = rNoRec;
  } else {
    double n = Get(k, 108596);
    if (Eq(n, noKind1)) n = Get(k, 108574);
    if (Eq(n, noKind)) {
      r7s = rNoKind;
    } else {
      double r = start;
      double E = Ring();
      Values(n, 141316, E);
      Walk(E, [&](double e) {
        sfNeInt(r, open);
        if (oifret == 1) return;
        r = Get(e, 100361);
      });
      Drop(E);
      r7s = r;
    }
  }
  return Leave(r7s);
}
