// Retrieval of similar objects with scores.
//
// The candidates are the objects that share every marked feature of the
// query object, a feature's attribute and value each widened to what lies
// above it through the member link 98266 (and the members of that). Fact
// records (class 114913) that pass the rule test are scored from their
// correspondence records and their conflict status.
#include "compiled/library/library.h"

namespace similar_retrieval {
using namespace library;
}  // namespace similar_retrieval

double sf20387(double v1, double v2, double v3, double v4) {
  VORN_ENTER(similar_retrieval, 20387, v1, v2, v3, v4);
  const double marked = oVC(143735), first0 = oVC(143740), stop0 = oVC(143745), stopIf = oVC(143750);
  const double noHolders = oVC(143755), stopSet = oVC(143760), firstIf = oVC(143773), first1 = oVC(143778);
  const double noneLen = oVC(143783), noneIf = oVC(143788), rNone = oVC(143797);
  const double noClassLen = oVC(143807), noClassIf = oVC(143816), rNoClass = oVC(143826);
  const double shift = oVC(143845), per = oVC(143851);
  const double emptyLen = oVC(143861), emptyIf = oVC(143871), rEmpty = oVC(143876);
  const double restIf = oVC(143891), rRest = oVC(143896);
  double r7s = 0.0, cond = 0.0;
  double K = Ring(), A = Ring(), F = Ring(), P = Ring(), Q = Ring(), H = Ring(), I = Ring();
  sfClearRing(v4);
  sfClearRing(K);
  sfSelPairs(v2, A);
  WalkPairs(A, [&](double p, double q) {
    if (!Eq(sf19313(p), marked)) return;
    sfApndVal(p, F);
    sfApndVal(q, F);
  });
  double first = first0, stop = stop0;
  WalkPairs(F, [&](double p, double q) {
    if (Eq(stop, stopIf)) return;
    sfClearRing(P);
    sf20289(p, P);
    sfClearRing(Q);
    sf20289(q, Q);
    sfClearRing(H);
    Walk(P, [&](double x) { Walk(Q, [&](double y) { AddHolders(y, x, H); }); });
    if (Eq(sfRingLen(H), noHolders)) {
      sfClearRing(K);
      stop = stopSet;
      return;
    }
    if (Eq(first, firstIf)) {
      sfCpyAry(H, K);
    } else {
      sfAryIntsct(K, H, I);
      sfCpyAry(I, K);
    }
    first = first1;
  });
  do {
    if (Eq(sfRingLen(K), noneLen)) {
      cond = noneIf, r7s = rNone;
      break;
    }
    sf19159(K, 105040, 114913);
    if (Eq(sfRingLen(K), noClassLen)) {
      cond = noClassIf, r7s = rNoClass;
      break;
    }
    sf19136(K, v1);
    sfRemoveVal(v2, K);
    sfCpyAry(K, v3);
    Walk(K, [&](double c) {
      double S = sf20314(v2, c);
      double best = sf20324(S);
      double k = sf20380(v2, c);
      double score = sfmulti(sfdiv(sf19702(sfminus(best, shift)), per), k);
      sfApndNum(score, v4);
      sf20368(S);
    });
    if (Eq(sfRingLen(K), emptyLen)) {
      cond = emptyIf, r7s = rEmpty;
    } else {
      cond = restIf, r7s = rRest;
    }
  } while (false);
  sDSR();
  Drop(K);
  Drop(A);
  Drop(F);
  Drop(P);
  Drop(Q);
  Drop(H);
  Drop(I);
  oifret = CodeOf(cond);
  return r7s;
}
