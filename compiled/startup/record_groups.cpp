// Record groups, reference parts and group matching.
//
// A group is an object that lists its parts under 106226 and carries the
// 131308 values and the feature list (108520) of its reference part: the part
// whose centre lies at a fixed fraction of the way from the record's first to
// its third point. Groups are made from a ring of parts and a three-point
// record (sf19904), matched part against part (sf19928, with the pair test
// sf19919 and the record comparison sf19879), collected for a ring of
// candidates (sf19937, sf19953) and found from their parts (sf19809,
// sf19945). The groups a word makes stay in the store.
#include "compiled/library/library.h"

namespace record_groups {
using namespace library;
}  // namespace record_groups

double sf19809(double v1, double v2) {
  VORN_ENTER(record_groups, 19809, v1, v2);
  Holders(v1, 106226, v2);
  return Leave(v2);
}

double sf19871(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(record_groups, 19871, v1, v2, v3);
  const double noFirst = oVC(128954), firstMissing = oVC(128979), noThird = oVC(129004);
  const double thirdMissing = oVC(129029), fraction = oVC(129164), noneNear = oVC(129199);
  const double notFound = oVC(129344);
  double M = Ring(), S = Ring();
  Values(v1, 106226, M);
  if (Eq(v2, 128944)) {
    double p1 = Get(v3, 130489), p3 = Get(v3, 130557);
    if (Eq(p1, noFirst)) {
      r7s = firstMissing;
    } else if (Eq(p3, noThird)) {
      r7s = thirdMissing;
    } else {
      double pm = Get(v3, 130520);
      double q = sfPoiBetween(p1, pm, p3, fraction);
      sfSelByCenterPoi(M, q, S);
      if (CodeOf(q) != 0) sfDelPoi(q);
      if (Eq(sfRingLen(S), noneNear))
        r7s = notFound;
      else
        r7s = First(S);
    }
  }
  sDSR();
  Drop(M);
  Drop(S);
  return r7s;
}

double sf19879(double v1, double v2) {
  VORN_ENTER(record_groups, 19879, v1, v2);
  const double aMade = oVC(126649), aFirst = oVC(127024), aThird = oVC(127166);
  const double aIf = oVC(127095), aRet = oVC(127916);
  const double bMade = oVC(121884), bFirst = oVC(130145), bThird = oVC(127112);
  const double bIf = oVC(129595), bRet = oVC(129570);
  const double nearMade = oVC(128945), nearMadeIf = oVC(128845), nearMadeRet = oVC(127325);
  const double nearFirst = oVC(130613), nearFirstIf = oVC(126077), nearFirstRet = oVC(128765);
  const double shortD = oVC(129390), shortIf = oVC(130015), shortRet = oVC(121029);
  const double scale = oVC(127195), ratioOk = oVC(128494), ratioIf = oVC(130426), ratioRet = oVC(126650);
  const double elseIf = oVC(127704), elseRet = oVC(129010);
  double r7s = 0.0, cond = 0.0;
  double pm = Get(v1, 130520), p1 = Get(v1, 130489), p3 = Get(v1, 130557);
  double sm = Get(v2, 125070), s1 = Get(v2, 127899), s3 = Get(v2, 128574);
  if (Eq(pm, aMade) || Eq(p1, aFirst) || Eq(p3, aThird)) {
    cond = aIf, r7s = aRet;
  } else if (Eq(sm, bMade) || Eq(s1, bFirst) || Eq(s3, bThird)) {
    cond = bIf, r7s = bRet;
  } else {
    double t = Get(v1, 129320), r = Get(v1, 129170);
    double d1 = sfPoiDist(pm, p1), d2 = sfPoiDist(sm, s1);
    if (Eq(sfPoiNear(pm, sm, t), nearMade)) {
      cond = nearMadeIf, r7s = nearMadeRet;
    } else if (Eq(sfPoiNear(p1, s1, t), nearFirst)) {
      cond = nearFirstIf, r7s = nearFirstRet;
    } else if (sfLeReal(d1, shortD), oifret == 1) {
      cond = shortIf, r7s = shortRet;
    } else if (Eq(sfGeReal(sfmulti(sfdiv(d2, d1), scale), r), ratioOk)) {
      cond = ratioIf, r7s = ratioRet;
    } else {
      cond = elseIf, r7s = elseRet;
    }
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

double sf19904(double v1, double v2) {
  VORN_ENTER_ANSWER(record_groups, 19904, v1, v2);
  const double noRef = oVC(131294), noGroup = oVC(131299);
  double T = Ring();
  double g = sfNewRing();
  Walk(v2, [&](double x) {
    Store(g, 106226, x);
    sf19911(x);
  });
  double r = sf19871(g, 128944, v1);
  if (Eq(r, noRef)) {
    r7s = noGroup;
  } else {
    Store(g, 106226, v1);
    sf19911(v1);
    Values(r, 131308, T);
    Walk(T, [&](double v) { Store(g, 131308, v); });
    NumberCopy(r, 108520, T);
    sf19574(g, 108520, T);
    sfDelSubRings(T);
    r7s = g;
  }
  sDSR();
  Drop(T);
  return r7s;
}

double sf19919(double v1, double v2, double v3) {
  VORN_ENTER(record_groups, 19919, v1, v2, v3);
  const double derived = oVC(128010), otherIf = oVC(129825), otherRet = oVC(123792);
  double r7s = 0.0, cond = 0.0;
  sf19896(v2, v3);
  double k = Get(v2, 127417);
  if (Eq(k, derived)) {
    r7s = sf19049(v1, v2);
    cond = r7s;
  } else if (Eq(k, 130572)) {
    r7s = sf19879(v1, v2);
    cond = r7s;
  } else {
    cond = otherIf;
    r7s = otherRet;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

double sf19928(double v1, double v2, double v3, double v4) {
  VORN_ENTER(record_groups, 19928, v1, v2, v3, v4);
  const double hit = oVC(129066), allMiss = oVC(131511);
  const FirstMatch L = FirstMatchLits();
  const AllHold H = AllHoldLits();
  double A = Ring(), B = Ring(), N = Ring();
  sfClearRing(v4);
  double g = sf19904(v2, v3);
  sfCpyAryN(126594, N);
  Values(v1, 106226, A);
  Values(g, 106226, B);
  double f = 0.0;
  AllHoldWalk(A, f, H, [&](double x) {
    double s = 0.0, y = 0.0;
    FirstMatchWalk(B, s, L, [&](double part) {
      y = part;
      s = sf19919(x, y, N);
    });
    if (Eq(s, hit)) sfApndVal(y, v4);
    f = s;
  });
  if (Eq(f, allMiss)) sfClearRing(v4);
  double r7s = f;
  sDSR();
  Drop(A);
  Drop(B);
  Drop(N, true);
  oifret = CodeOf(f);
  return r7s;
}

double sf19937(double v1, double v2, double v3, double v4) {
  VORN_ENTER(record_groups, 19937, v1, v2, v3, v4);
  const double fStart = oVC(126534), fFound = oVC(127159), fMake = oVC(127784), none = oVC(128526);
  double R = Ring();
  double f = fStart;
  sfClearRing(v4);
  Walk(v1, [&](double x) {
    sf19928(x, v2, v3, R);
    if (oifret == 1) {
      sfApndVal(x, v4);
      f = fFound;
    }
  });
  double r7s = Eq(f, fMake) ? sf19904(v2, v3) : none;
  sDSR();
  Drop(R);
  return r7s;
}

double sf19945(double v1, double v2) {
  VORN_ENTER(record_groups, 19945, v1, v2);
  const double noKind = oVC(131786), noGroup = oVC(128955);
  double R = Ring();
  sfClearRing(v2);
  double k = Get(v1, 127417);
  if (!Eq(k, noKind)) {
    Holders(k, 127417, R);
    Walk(R, [&](double x) {
      if (!Eq(FirstHolder(x, 106226), noGroup)) sfApndVal(x, v2);
    });
  }
  double r7s = v2;
  sDSR();
  Drop(R);
  return r7s;
}

double sf19953(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(record_groups, 19953, v1, v2, v3, v4);
  const double noGroup = oVC(128654), noneMade = oVC(128486), made = oVC(126911);
  const double skip = oVC(125648), emptyOut = oVC(127869), filled = oVC(131060);
  double R = Ring();
  sfClearRing(131045);
  if (sfIsEmpty(v3), oifret == 1) {
    double g = sf19904(v2, v1);
    if (Eq(g, noGroup)) {
      r7s = noneMade;
    } else {
      sfApndVal(g, v4);
      r7s = made;
    }
  } else {
    Walk(v3, [&](double x) {
      Values(x, 106226, R);
      sfRemoveVal(v2, R);
      double g = sf19904(v2, R);
      if (!Eq(g, skip)) sfApndVal(g, v4);
    });
    r7s = (sfIsEmpty(v4), oifret == 1) ? emptyOut : filled;
  }
  sDSR();
  Drop(R);
  return r7s;
}
