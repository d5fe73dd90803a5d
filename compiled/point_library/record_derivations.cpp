// Record derivations: candidate records of an object from the groups of its
// source and from the parent of its source, the records of the candidate
// table's results whose required pairs all occur in a pair list, and an
// and-or node over the status of its linked objects.
//
// A derived record is a new object: a kind under 108596 and entries under
// 108930 (name under 100111, value under 100236); it stays in the store with
// the rings of the caller that collect it.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace record_derivations {

using namespace library;
using library_literals::Lit;


// The source of a: its first word, else the first object that stands for it.
inline double SourceOf(double a, double none) {
  double s = Get(a, kWordsAtr);
  if (Eq(s, none)) s = FirstHolder(a, kStandsFor);
  return s;
}

// Appends the values of (o, a) to ring r, or `alone` when o has none.
inline void ValuesOr(double o, double a, double alone, double r) {
  double before = sfRingLen(r);
  AddValues(o, a, r);
  if (Eq(sfRingLen(r), before)) sfApndVal(alone, r);
}

// True when the pair (x, y) occurs, in that order, among the pairs of ring P.
inline bool HasPair(double P, double x, double y) {
  bool found = false;
  WalkPairs(P, [&](double p, double q) {
    if (!found && Eq(p, x) && Eq(q, y)) found = true;
  });
  return found;
}

}  // namespace record_derivations

double sf30131(double v1, double v2, double v3, double v4) {
  VORN_ENTER(record_derivations, 30131, v1, v2, v3, v4);
  const double none = Lit(30131, 0), done = oVC(410031), varMode = Lit(30131, 2);
  const double var1 = Lit(30131, 3), var2 = Lit(30131, 4), askLit = Lit(30131, 5);
  const double candX = Lit(30131, 6), candY = Lit(30131, 7), byName = Lit(30131, 8);
  sfClearRing(v4);
  double G = Ring(), B = Ring(), L = Ring(), C = Ring(), X = Ring(), Y = Ring();
  double s = SourceOf(v1, none);
  if (!Eq(s, none)) {
    Values(s, 409782, G);
    ValuesOr(v1, kPartList, v1, B);
    Walk(G, [&](double g) {
      double r = sfNewRing();
      Store(r, kSecondKind, g);
      AddEntry(r, 135113, v2);
      AddEntry(r, 135140, v3);
      double n = sfNewRing();
      Store(n, kPartList, r);
      Walk(B, [&](double b) { Store(n, kPartList, b); });
      sfClearRing(L);
      ValuesOr(v1, kWordsAtr, s, L);
      double before = sfRingLen(L);
      AddValues(g, kWordsAtr, L);
      if (Eq(sfRingLen(L), before)) AddHolders(g, kStandsFor, L);
      Walk(L, [&](double x) { Store(n, kWordsAtr, x); });
      Store(n, 396038, 409811);
      double k = sfNewRing();
      Store(k, 99956, n);
      double i = sf27401(v1);
      sfCpyAry(410048, L);
      if (!Eq(i, none)) sfApndVal(i, L);
      sf21137(k, n, L);
      if (!Eq(i, none)) {
        double x = sf21211(n, varMode, i);
        if (!Eq(x, none)) {
          Store(x, 152521, 108864);
          Store(x, 108824, var1);
          Store(x, 108830, var2);
        }
      }
      sfApndVal(n, v4);
    });
    double k2 = Get(s, kStandsFor);
    double p = FirstHolder(s, 104685);
    double mark = Get(s, 354633);
    if (!Eq(mark, none) && CodeOf(p) != 0 && Eq(Get(p, 354633), mark)) {
      double ask = sf27536(p, C);
      double pk = Get(p, kStandsFor);
      if (Eq(ask, askLit) && !Eq(pk, none)) sfApndVal(pk, C);
      Walk(C, [&](double c) {
        sf27498(k2, c, candX, candY, s, X);
        Walk(X, [&](double x) {
          Values(x, kPartList, Y);
          Walk(Y, [&](double y) {
            if (Eq(sf18780(y, byName, 135113), none)) AddEntry(y, 135113, v2);
            if (Eq(sf18780(y, byName, 135140), none)) AddEntry(y, 135140, v3);
          });
        });
        sfApA(X, v4);
      });
    }
  }
  for (double r : {G, B, L, C, X, Y}) Drop(r);
  return Leave(done);
}

double sf30141(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(record_derivations, 30141, v1, v2, v3, v4, v5);
  const double verdict = Lit(30141, 0), yes = Lit(30141, 1), mark = Lit(30141, 2), done = Lit(30141, 3);
  sfClearRing(v4);
  sfClearRing(v5);
  double T = Ring(), Req = Ring(), Res = Ring();
  Values(409345, 409520, T);
  Walk(T, [&](double c) {
    Values(c, 409645, Req);
    bool any = false, chosen = true;
    WalkPairs(Req, [&](double x, double y) {
      any = true;
      // the scan stops at the first pair that is missing
      if (chosen && !HasPair(v1, x, y)) chosen = false;
    });
    if (!any) chosen = Eq(verdict, yes);
    if (!chosen) return;
    Values(c, 407704, Res);
    sfTrCRLF();
    sfTrWord(408079);
    sf22812(Res);
    sfTrWord(135084);
    Walk(Res, [&](double t) {
      double n = sfNewRing();
      Store(n, kSecondKind, t);
      Store(n, 135140, v3);
      sf28956(135032);
      if (oifret == 1) Store(n, 108128, mark);
      Store(n, 135113, v2);
      sfApndVal(n, v4);
      sfApndVal(94702, v5);
    });
  });
  Drop(T);
  Drop(Req);
  Drop(Res);
  return Leave(done);
}

double sf30152(double v1) {
  VORN_ENTER_ANSWER(record_derivations, 30152, v1);
  const double none = Lit(30152, 0), rNoKind = Lit(30152, 1), rNoChildren = Lit(30152, 2);
  const double rMet = Lit(30152, 3), rUnmet = Lit(30152, 4), rOther = Lit(30152, 5);
  double k = Get(v1, 112378);
  double C = Ring();
  Values(v1, 104685, C);
  if (Eq(k, none)) {
    r7s = rNoKind;
  } else if (Eq(sfRingLen(C), 0)) {
    r7s = rNoChildren;
  } else if (Eq(k, 94253) || Eq(k, 148287)) {
    r7s = rMet;
    bool done = false;
    Walk(C, [&](double c) {
      if (!done && !Eq(Get(c, 100296), 103510)) {
        r7s = rUnmet;
        done = true;
      }
    });
  } else if (Eq(k, 112342)) {
    r7s = rUnmet;
    bool done = false;
    Walk(C, [&](double c) {
      if (!done && Eq(Get(c, 100296), 103510)) {
        r7s = rMet;
        done = true;
      }
    });
  } else {
    r7s = rOther;
  }
  Drop(C);
  return Leave(r7s);
}
