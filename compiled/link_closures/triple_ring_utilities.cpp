// Small words on triple rings and rings of records: a triple ring split into
// three parallel rings, one triple ring less another, the pairs of one
// object, records rebuilt from triples, triples ordered by the number their
// relations carry (attribute 108629) and the greatest such number, records of
// one kind moved out of a ring, two rings of records stripped of what they
// share, and the preparation of two rings of records.
//
// The counted walks show their message for every triple at or past their
// limit and go on: a triple ring is finite, so none of them needs to stop.
#include "compiled/link_closures/triple_rings.h"
#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace triple_ring_utilities {

using namespace library;
using namespace triple_rings;

using triple_rings::Counter;

}  // namespace triple_ring_utilities

double sf25178(double v1, double v2, double v3, double v4) {
  VORN_ENTER(triple_ring_utilities, 25178, v1, v2, v3, v4);
  Counter k{oVC(237664), oVC(10289), oVC(237689), 237729};
  double r7s = 0.0;
  sfClearRing(v2);
  sfClearRing(v3);
  sfClearRing(v4);
  WalkTriples(v1, [&](double o, double a, double v) {
    k.Tick();
    sfApndVal(o, v2);
    sfApndVal(a, v3);
    sfApndVal(v, v4);
    return true;
  });
  return Leave(r7s);
}

double sf25245(double v1, double v2, double v3) {
  VORN_ENTER(triple_ring_utilities, 25245, v1, v2, v3);
  Counter k{oVC(238224), oVC(10289), oVC(238901), 242678};
  const double mode = oVC(239001);
  double r7s = v3;
  sfClearRing(v3);
  WalkTriples(v1, [&](double o, double a, double v) {
    k.Tick();
    sf23417(o, a, v, v2, mode);
    if (oifret != 1) Append3(o, a, v, v3);
    return true;
  });
  return Leave(r7s);
}

double sf25214(double v1, double v2) {
  VORN_ENTER(triple_ring_utilities, 25214, v1, v2);
  const double kind = oVC(242271);
  double r7s = v1;
  double K = Ring();
  sfClearRing(v2);
  Walk(v1, [&](double e) { sfApndVal(e, Eq(Get(e, 108574), kind) ? v2 : K); });
  sfCpyAry(K, v1);
  sDSR();
  Drop(K);
  return r7s;
}

double sf25198(double v1, double v2, double v3) {
  VORN_ENTER(triple_ring_utilities, 25198, v1, v2, v3);
  const double none = oVC(241801);
  Counter k{oVC(241430), oVC(10289), oVC(240520), 239655};
  double r7s = v3;
  sfClearRing(v3);
  if (!Eq(v1, none)) {
    WalkTriples(v2, [&](double o, double a, double v) {
      k.Tick();
      if (Eq(o, v1)) {
        sfApndVal(a, v3);
        sfApndVal(v, v3);
      }
      return true;
    });
  }
  return Leave(r7s);
}

double sf25170(double v1, double v2) {
  VORN_ENTER_ANSWER(triple_ring_utilities, 25170, v1, v2);
  sfClearRing(v2);
  double O = Ring(), A = Ring(), V = Ring(), P = Ring();
  sf25178(v1, O, A, V);
  sfUniqAry(O);
  Walk(O, [&](double o) {
    sf25198(o, v1, P);
    double n = sfNewRing();
    sfApndVal(n, v2);
    Store(n, 135140, o);
    Store(n, 108574, 181023);
    WalkPairs(P, [&](double a, double v) { Store(n, a, v); });
  });
  sDSR();
  Drop(O);
  Drop(A);
  Drop(V);
  Drop(P);
  return r7s;
}

double sf25206(double v1) {
  VORN_ENTER(triple_ring_utilities, 25206, v1);
  const double named = oVC(240934), none = oVC(240959), unkeyed = oVC(241024);
  double r7s = v1;
  double O = Ring(), A = Ring(), V = Ring(), N = Ring();
  sf25178(v1, O, A, V);
  Walk(A, [&](double a) {
    double key = 0.0;
    if (Eq(a, 240889)) {
      sf22818(240924);
      key = named;
    } else {
      key = Get(a, 108629);
      if (Eq(key, none)) key = unkeyed;
    }
    sfApndNum(key, N);
  });
  sf21861(O, N);
  sf21861(A, N);
  sf21861(V, N);
  sf25187(O, A, V, v1);
  sDSR();
  Drop(O);
  Drop(A);
  Drop(V);
  Drop(N, true);
  return r7s;
}

double sf25305(double v1) {
  VORN_ENTER(triple_ring_utilities, 25305, v1);
  const double least = oVC(241817);
  Counter k{oVC(240108), oVC(10289), oVC(243410), 240789};
  double U = Ring(), F = Ring();
  Walk(v1, [&](double e) {
    sf23434(e, F);
    sfApA(F, U);
  });
  double best = least;
  WalkTriples(U, [&](double, double a, double) {
    k.Tick();
    double x = Get(a, 108629);
    if (sfGtInt(x, best) == 1) best = x;
    return true;
  });
  sDSR();
  Drop(U);
  Drop(F);
  return best;
}

namespace triple_ring_utilities {

// Ring T := the triples of the records of ring R, repeats removed.
inline void TriplesOf(double R, double T, double F) {
  Walk(R, [&](double e) {
    sf23434(e, F);
    sfApA(F, T);
    sf23426(T);
  });
}

}  // namespace triple_ring_utilities

double sf25314(double v1, double v2) {
  VORN_ENTER_ANSWER(triple_ring_utilities, 25314, v1, v2);
  const double level = oVC(240320);
  double Ta = Ring(), Tb = Ring(), F = Ring(), A2 = Ring(), B2 = Ring();
  TriplesOf(v1, Ta, F);
  TriplesOf(v2, Tb, F);
  sfCpyAry(Ta, A2);
  sfCpyAry(Tb, B2);
  sf25245(A2, B2, Ta);
  sf25245(B2, A2, Tb);
  if (sfNeInt(sfRingLen(A2), sfRingLen(Ta)) == 1) sfTrWord(243653);
  if (sfNeInt(sfRingLen(B2), sfRingLen(Tb)) == 1) sfTrWord(243890);
  sf25170(Ta, v1);
  if (AtLevel(level))
    sf28779(Tb, v2);
  else
    sf25170(Tb, v2);
  sDSR();
  Drop(Ta);
  Drop(Tb);
  Drop(F);
  Drop(A2);
  Drop(B2);
  return r7s;
}

double sf25298(double v1, double v2) {
  VORN_ENTER(triple_ring_utilities, 25298, v1, v2);
  const double some = oVC(243091), a1 = oVC(243613), a2 = oVC(243738), a3 = oVC(243863);
  const double b1 = oVC(241387), b2 = oVC(240769), b3 = oVC(239172), none = oVC(239152);
  double r7s = some;
  // the value of a's first cell; an empty ring gives its head's own value
  double first = sfCellVal2(sfNextCell(v1));
  if (!Eq(first, 98656)) {
    sf25162(v1, a1, a2, a3);
    sf25162(v2, b1, b2, b3);
    if (Empty(v2)) r7s = none;
  }
  return Leave(r7s);
}
