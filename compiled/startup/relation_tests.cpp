// Relation tests and the fact-record search.
//
// The relation tests ask the pattern query for (object, attribute, value)
// over an object and its members; the record searches keep the fact records
// (105040 = 114913) that hold every pair of a description, directly or
// through the members of each attribute and value.
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace relation_tests {
using namespace library;

// A state that no first-match walk takes for a match before its body sets
// one.
inline double NoMatchYet(const FirstMatch& L) {
  double s = 0.0;
  if (Eq(s, L.matchState)) s = L.matchState + 1;
  return s;
}
}  // namespace relation_tests

double sf19469(double v1, double v2, double v3, double v4) {
  VORN_ENTER(relation_tests, 19469, v1, v2, v3, v4);
  const double hit = oVC(120038);
  const FirstMatch L = FirstMatchLits();
  double R1 = Ring(), R2 = Ring();
  sf19284(v1, v2, v3, 5, R1, R2);
  sfDelSubRings(R2);
  double s = NoMatchYet(L);
  FirstMatchWalk(R1, s, L, [&](double v) {
    if (Eq(v, v4)) s = hit;
  });
  double r7s = s;
  sDSR();
  Drop(R1);
  Drop(R2);
  oifret = CodeOf(s);
  return r7s;
}

double sf19477(double v1, double v2, double v3, double v4) {
  VORN_ENTER(relation_tests, 19477, v1, v2, v3, v4);
  const double rHit = oVC(119416), s3Hit = oVC(119441), s3If = oVC(119546), s2Hit = oVC(119571);
  const double s2If = oVC(119636), s1Hit = oVC(119696);
  const FirstMatch L = FirstMatchLits();
  double B = Ring(), C = Ring(), D = Ring();
  sf19421(v2, B);
  sf19421(v3, C);
  sf19421(v4, D);
  double s1 = NoMatchYet(L);
  FirstMatchWalk(B, s1, L, [&](double x) {
    double s2 = NoMatchYet(L);
    FirstMatchWalk(C, s2, L, [&](double y) {
      double s3 = NoMatchYet(L);
      FirstMatchWalk(D, s3, L, [&](double z) {
        double r = sf19469(v1, x, y, z);
        if (Eq(r, rHit)) s3 = s3Hit;
      });
      if (Eq(s3, s3If)) s2 = s2Hit;
    });
    if (Eq(s2, s2If)) s1 = s1Hit;
  });
  double r7s = s1;
  sDSR();
  Drop(B);
  Drop(C);
  Drop(D);
  oifret = CodeOf(s1);
  return r7s;
}

double sf19484(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(relation_tests, 19484, v1, v2, v3, v4, v5, v6);
  sfClearRing(v5);
  double T = Ring(), B = Ring(), C = Ring(), D = Ring();
  sf19421(v2, B);
  sf19421(v3, C);
  sf19421(v4, D);
  Walk(B, [&](double x) {
    Walk(C, [&](double y) {
      Walk(D, [&](double z) { sf19284(v1, x, y, z, v5, T); });
    });
  });
  sfUniqAry(v5);
  double r7s = v5;
  sDSR();
  Drop(T, true);
  Drop(B);
  Drop(C);
  Drop(D);
  return r7s;
}

double sf19491(double v1, double v2, double v3) {
  VORN_ENTER(relation_tests, 19491, v1, v2, v3);
  const double first = oVC(120515), firstIf = oVC(119871), next = oVC(120091);
  const double none = oVC(120074), noRecord = oVC(118194);
  sfClearRing(v3);
  double T = Ring();
  sfClearRing(T);
  double n = first;
  WalkPairs(v2, [&](double x, double y) {
    if (Eq(n, firstIf))
      Holders(y, x, T);
    else
      sf19159(T, x, y);
    n = next;
  });
  if (!Eq(sfRingLen(T), none)) {
    sf19159(T, 105040, 114913);
    if (!Eq(sfRingLen(T), noRecord)) {
      sf19136(T, v1);
      sfCpyAry(T, v3);
    }
  }
  double r7s = v3;
  sDSR();
  Drop(T);
  return r7s;
}

double sf19498(double v1, double v2, double v3, double v4) {
  VORN_ENTER(relation_tests, 19498, v1, v2, v3, v4);
  sfClearRing(v4);
  double R = Ring(), T = Ring();
  sf19491(v1, v2, R);
  Walk(R, [&](double r) {
    sf19284(v1, r, v3, 5, v4, T);
    sfDelSubRings(T);
    sfClearRing(T);
  });
  sfUniqAry(v4);
  double r7s = v4;
  sDSR();
  Drop(R);
  Drop(T);
  return r7s;
}

namespace relation_tests {
// The holders over every member pair: U := for each x' of X and y' of Y, the
// holders of y' under x'.
inline void MemberHolders(double X, double Y, double U) {
  sfClearRing(U);
  Walk(X, [&](double x) {
    Walk(Y, [&](double y) { AddHolders(y, x, U); });
  });
}
}  // namespace relation_tests

double sf19506(double v1, double v2, double v3) {
  VORN_ENTER(relation_tests, 19506, v1, v2, v3);
  const double first = oVC(118085), firstIf = oVC(116775), next = oVC(116834);
  const double none = oVC(119472), noRecord = oVC(119365);
  sfClearRing(v3);
  double T = Ring(), X = Ring(), Y = Ring(), U = Ring(), I = Ring();
  sfClearRing(T);
  double n = first;
  WalkPairs(v2, [&](double x, double y) {
    sf19421(x, X);
    sf19421(y, Y);
    MemberHolders(X, Y, U);
    if (Eq(n, firstIf)) {
      sfCpyAry(U, T);
    } else {
      sfAryIntsct(T, U, I);
      sfCpyAry(I, T);
    }
    n = next;
  });
  if (!Eq(sfRingLen(T), none)) {
    sf19159(T, 105040, 114913);
    if (!Eq(sfRingLen(T), noRecord)) sf19136(T, v1);
  }
  sfCpyAry(T, v3);
  sfUniqAry(v3);
  double r7s = v3;
  sDSR();
  Drop(T);
  Drop(X);
  Drop(Y);
  Drop(U);
  Drop(I);
  return r7s;
}

double sf19513(double v1, double v2, double v3, double v4) {
  VORN_ENTER(relation_tests, 19513, v1, v2, v3, v4);
  sfClearRing(v4);
  double R = Ring(), C = Ring(), T = Ring();
  sf19506(v1, v2, R);
  sf19421(v3, C);
  Walk(R, [&](double r) {
    Walk(C, [&](double y) {
      sf19284(v1, r, y, 5, v4, T);
      sfDelSubRings(T);
      sfClearRing(T);
    });
  });
  sfUniqAry(v4);
  double r7s = v4;
  sDSR();
  Drop(R);
  Drop(C);
  Drop(T);
  return r7s;
}

namespace relation_tests {
// Q := the pairs (x, y) of object b whose attribute x gives `take` from the
// mark test sf19313.
inline void MarkedPairs(double b, double take, double P, double Q) {
  sfSelPairs(b, P);
  sfClearRing(Q);
  WalkPairs(P, [&](double x, double y) {
    double m = sf19313(x);
    if (Eq(m, take)) {
      sfApndVal(x, Q);
      sfApndVal(y, Q);
    }
  });
}
}  // namespace relation_tests

double sf19521(double v1, double v2, double v3) {
  VORN_ENTER(relation_tests, 19521, v1, v2, v3);
  const double take = oVC(119110), none = oVC(119515);
  const double condNone = oVC(118889), rNone = oVC(120235), condSome = oVC(118977), rSome = oVC(119133);
  double P = Ring(), Q = Ring();
  MarkedPairs(v2, take, P, Q);
  sf19506(v1, Q, v3);
  sfRemoveVal(v2, v3);
  double r7s = 0.0, cond = 0.0;
  if (Eq(sfRingLen(v3), none))
    cond = condNone, r7s = rNone;
  else
    cond = condSome, r7s = rSome;
  sDSR();
  Drop(P);
  Drop(Q);
  oifret = CodeOf(cond);
  return r7s;
}

double sf19528(double v1, double v2, double v3) {
  VORN_ENTER(relation_tests, 19528, v1, v2, v3);
  const double take = oVC(119320), first = oVC(118075), firstIf = oVC(118018), next = oVC(118769);
  const double none = oVC(118424), noRecord = oVC(120475), empty = oVC(118410);
  const double condNone = oVC(119251), rNone = oVC(119869), condSome = oVC(119134), rSome = oVC(118669);
  double P = Ring(), Q = Ring(), T = Ring(), X = Ring(), Y = Ring(), U = Ring(), I = Ring();
  MarkedPairs(v2, take, P, Q);
  sfClearRing(T);
  double n = first;
  WalkPairs(Q, [&](double x, double y) {
    sfClearRing(X);
    sf19406(x, X);
    sfClearRing(Y);
    sf19406(y, Y);
    MemberHolders(X, Y, U);
    if (Eq(n, firstIf)) {
      sfCpyAry(U, T);
    } else {
      sfAryIntsct(T, U, I);
      sfCpyAry(I, T);
    }
    n = next;
  });
  if (!Eq(sfRingLen(T), none)) {
    sf19159(T, 105040, 114913);
    if (!Eq(sfRingLen(T), noRecord)) {
      sf19136(T, v1);
      sfRemoveVal(v2, T);
      sfCpyAry(T, v3);
    }
  }
  double r7s = 0.0, cond = 0.0;
  if (Eq(sfRingLen(T), empty))
    cond = condNone, r7s = rNone;
  else
    cond = condSome, r7s = rSome;
  sDSR();
  Drop(P);
  Drop(Q);
  Drop(T);
  Drop(X);
  Drop(Y);
  Drop(U);
  Drop(I);
  oifret = CodeOf(cond);
  return r7s;
}

namespace relation_tests {
// The objects pointing at the records of M. By pointer: each holder o of a
// record under 93853 gives its 97837 value (unless it equals `skip`) to d and
// o to e. By kind: each holder o under 97837 gives its 93853 values to d and
// o to e once per value.
inline void PointerValues(double M, double d, double e, double skip) {
  double R = Ring();
  Walk(M, [&](double r) {
    Holders(r, 93853, R);
    Walk(R, [&](double o) {
      double v = Get(o, 97837);
      sfNeInt(v, skip);
      if (oifret == 1) {
        sfApndVal(v, d);
        sfApndVal(o, e);
      }
    });
  });
  Drop(R);
}
}  // namespace relation_tests

double sf19535(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(relation_tests, 19535, v1, v2, v3, v4, v5);
  const double byPointer = oVC(122674), skip = oVC(122695);
  sfClearRing(v4);
  sfClearRing(v5);
  double M = Ring(), R = Ring(), S = Ring();
  sf19521(v1, v2, M);
  sfNeInt(v3, byPointer);
  if (oifret == 1) {
    PointerValues(M, v4, v5, skip);
  } else {
    Walk(M, [&](double r) {
      Holders(r, 97837, R);
      Walk(R, [&](double o) {
        Values(o, 93853, S);
        sfApA(S, v4);
        Walk(S, [&](double) { sfApndVal(o, v5); });
      });
    });
  }
  double r7s = v4;
  sDSR();
  Drop(M);
  Drop(R);
  Drop(S);
  return r7s;
}

double sf19541(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(relation_tests, 19541, v1, v2, v3, v4, v5);
  const double byPointer = oVC(113691), skip = oVC(121722), from = oVC(10390), step = oVC(10402);
  sfClearRing(v4);
  double M = Ring(), R = Ring(), S = Ring();
  sf19528(v1, v2, M);
  sfNeInt(v3, byPointer);
  if (oifret == 1) {
    sfPrtWord(121712);
    sfPrtRingWords(M);
    PointerValues(M, v4, v5, skip);
  } else {
    sfPrtWord(121762);
    sfPrtRingWords(M);
    Walk(M, [&](double r) {
      Holders(r, 97837, R);
      Walk(R, [&](double o) {
        sfPrtWord(121782);
        Values(o, 93853, S);
        double n = sfRingLen(S);
        sfApA(S, v4);
        double i = from;
        long turns = 0;
        while (sfLtInt(i, n), oifret == 1) {
          if (++turns > kLoopCap) {
            ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
            break;
          }
          i = sfplus(i, step);
          sfApndVal(o, v5);
        }
      });
    });
  }
  double r7s = v4;
  sDSR();
  Drop(M);
  Drop(R);
  Drop(S);
  return r7s;
}
