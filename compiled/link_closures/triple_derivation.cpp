// Triples derived from the rules of the store.
//
// An attribute rule (an object holding under 101006 the attribute it
// derives) lists condition objects under 97179, each asking for an attribute
// (108574) to have a value (194175); the attribute it derives takes the
// positive word. A value rule, held by an attribute g under 146375, gives g
// its value under 149106 and lists conditions under 143568, each asking for
// an attribute (108574) to have a value (145283).
//
// From a record's triples the words find the premises their rules need and
// the triples those triples support, and keep the supported triples that can
// be proven.
#include "compiled/link_closures/triple_rings.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace triple_derivation {

using namespace library;
using namespace triple_rings;


// Ring Z := the objects that ask for attribute a (108574) with value v under
// valueAtr, in the order of the askers of a.
inline void Askers(double a, double v, double valueAtr, double Z) {
  double X = Ring(), Y = Ring();
  Holders(a, 108574, X);
  Holders(v, valueAtr, Y);
  sfAryIntsct(X, Y, Z);
  Drop(X);
  Drop(Y);
}

using triple_rings::Counter;

}  // namespace triple_derivation

double sf25261(double v1, double v2, double v3, double v4) {
  VORN_ENTER(triple_derivation, 25261, v1, v2, v3, v4);
  const double noRule = oVC(241330), noOwner = oVC(241220), noAttr = oVC(239539);
  const double none = oVC(242258), some = oVC(237519);
  sfClearRing(v3);
  sfClearRing(v4);
  double Z = Ring();
  Askers(v1, v2, 194175, Z);
  Walk(Z, [&](double z) {
    if (!Eq(FirstHolder(z, 97179), noRule)) sfApndVal(z, v3);
  });
  sfUniqAry(v3);
  Walk(v3, [&](double z) {
    double p = FirstHolder(z, 97179);
    if (Eq(p, noOwner)) return;
    double d = Get(p, 101006);
    if (Eq(d, noAttr)) return;
    sfApndVal(d, v4);
    sfApndVal(kSucceeded, v4);
  });
  sf20765(v4);
  double r7s = Empty(v3) ? none : some;
  sDSR();
  Drop(Z);
  return r7s;
}

double sf25253(double v1, double v2, double v3, double v4) {
  VORN_ENTER(triple_derivation, 25253, v1, v2, v3, v4);
  const double noRule = oVC(237843), noValue = oVC(238143), noOwner = oVC(238293);
  const double none = oVC(238443), some = oVC(238993);
  sfClearRing(v3);
  sfClearRing(v4);
  double Z = Ring();
  Askers(v1, v2, 145283, Z);
  sfUniqAry(Z);
  Walk(Z, [&](double z) {
    if (!Eq(FirstHolder(z, 143568), noRule)) sfApndVal(z, v3);
  });
  Walk(Z, [&](double z) {
    double x = FirstHolder(z, 143568);
    double w = Get(x, 149106);
    if (Eq(w, noValue)) return;
    double g = FirstHolder(x, 146375);
    if (Eq(g, noOwner)) return;
    sfApndVal(g, v4);
    sfApndVal(w, v4);
  });
  sf25270(v4);
  double r7s = Empty(v4) ? none : some;
  sDSR();
  Drop(Z);
  return r7s;
}

double sf25270(double v1) {
  VORN_ENTER(triple_derivation, 25270, v1);
  double r7s = v1;
  double E = Ring();
  WalkPairs(v1, [&](double k, double w) {
    sf20460(k, w, E);
    if (oifret == 1) return;
    sfApndVal(k, E);
    sfApndVal(w, E);
  });
  sfCpyAry(E, v1);
  sDSR();
  Drop(E);
  return r7s;
}

double sf25236(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(triple_derivation, 25236, v1, v2, v3, v4);
  sfClearRing(v4);
  double C1 = Ring(), D1 = Ring(), C2 = Ring(), D2 = Ring(), D = Ring();
  sf25253(v2, v3, C1, D1);
  sf25261(v2, v3, C2, D2);
  sfCpyAry(D1, D);
  sfApA(D2, D);
  sf20765(D);
  WalkPairs(D, [&](double d, double w) { Append3(v1, d, w, v4); });
  sDSR();
  for (double r : {C1, D1, C2, D2, D}) Drop(r);
  return r7s;
}

double sf25283(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(triple_derivation, 25283, v1, v2, v3, v4);
  sfClearRing(v4);
  double n = sfNewRing();
  Store(n, 135140, v1);
  Store(n, 108574, kPairKind);
  Store(n, v2, v3);
  double N = Ring(), L = Ring(), Q = Ring();
  sfApndVal(n, N);
  sf23665(N, v4);
  sfCpyAry(v4, L);
  Append3(v1, v2, v3, Q);
  sf25245(L, Q, v4);
  sf22037(n);
  sDSR();
  Drop(N);
  Drop(L);
  Drop(Q);
  return r7s;
}

double sf25223(double v1, double v2) {
  VORN_ENTER(triple_derivation, 25223, v1, v2);
  const double none = oVC(243209), flat0 = oVC(241092), plain = oVC(241405), refused = oVC(240627);
  const double noEntries = oVC(243323), flat1 = oVC(243498);
  Counter k1{oVC(241283), oVC(10289), oVC(243101), 243376};
  Counter k2{oVC(243651), oVC(10289), oVC(243826), 244101};
  Counter k3{oVC(244151), oVC(10289), oVC(243576), 243501};
  const double proven = oVC(238137), some = oVC(237558), flatDone = oVC(238909);
  double r7s = none;
  sfClearRing(v2);
  if (!Eq(Get(v1, 108596), plain)) {
    r7s = refused;
  } else {
    double f = flat0, r = v1;
    if (!Eq(Get(v1, 108930), noEntries)) {
      r = sf21771(v1);
      f = flat1;
    }
    double F = Ring(), G = Ring(), H = Ring(), I = Ring(), J = Ring();
    double K = Ring(), M = Ring(), S = Ring();
    sf23434(r, F);
    // the known ring: r's triples with every premise their rules need
    WalkTriples(F, [&](double o, double a, double v) {
      k1.Tick();
      Append3(o, a, v, G);
      sf25283(o, a, v, H);
      sfApA(H, G);
      sf23426(G);
      return true;
    });
    // the triples that r's triples support
    WalkTriples(F, [&](double o, double a, double v) {
      k2.Tick();
      sf25236(o, a, v, I);
      sfApA(I, J);
      return true;
    });
    sf23426(J);
    // each supported triple is tried together with every one before it
    WalkTriples(J, [&](double o, double a, double v) {
      k3.Tick();
      Append3(o, a, v, M);
      sfClearRing(S);
      double u = sf23691(M, G, S);
      if (Eq(u, proven)) {
        Append3(o, a, v, K);
        r7s = some;
      }
      return true;
    });
    sfApA(K, v2);
    sf23426(v2);
    if (Eq(f, flatDone)) sf22037(r);
    for (double x : {F, G, H, I, J, K, M, S}) Drop(x);
  }
  return Leave(r7s);
}
