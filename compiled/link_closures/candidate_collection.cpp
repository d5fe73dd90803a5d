// The candidates of a knowledge record, by one of three collection modes.
//
// Mode A takes the objects that hold the record's matching record under
// 162909, else those that hold one of its related records under 97837, and,
// for a record of own attributes (kind 181023) that still has none, the
// candidates of the records that share its subject and name one of its
// attributes as their kind; it then orders them by their score against the
// values of a value ring. Modes B and C take the holders of the related
// records under 98162 and 212789.
#include "compiled/link_closures/triple_rings.h"
#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"

namespace candidate_collection {

using namespace library;
using namespace flag_walks;
using namespace triple_rings;



// Ring R := its elements whose value under 212789 is `kept`, in order.
inline void KeepMarked(double R, double kept) {
  double K = Ring();
  Walk(R, [&](double x) {
    if (Eq(Get(x, 212789), kept)) sfApndVal(x, K);
  });
  sfCpyAry(K, R);
  Drop(K);
}

}  // namespace candidate_collection

double sf25290(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(candidate_collection, 25290, v1, v2, v3, v4);
  const double direct = oVC(246485), directIf = oVC(246500), level = oVC(246505);
  if (Eq(direct, directIf)) {
    sf22657(v1, v2, v3, v4);
  } else {
    double T = Ring(), Q = Ring(), U = Ring(), V = Ring();
    sf25223(v1, T);
    if (AtLevel(level))
      sf28779(T, Q);
    else
      sf25170(T, Q);
    // each call empties U: it ends with the candidates of Q's last record
    Walk(Q, [&](double e) { sf22657(e, v2, v3, U); });
    sf22657(v1, v2, v3, V);
    sfClearRing(v4);
    sfApA(U, v4);
    sfApA(V, v4);
    sfUniqAry(v4);
    for (double x : {T, Q, U, V}) Drop(x);
  }
  return Leave(r7s);
}

double sf22657(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(candidate_collection, 22657, v1, v2, v3, v4);
  const double noEntries = oVC(245149), noMatch = oVC(246027), many = oVC(244781);
  const double b1 = oVC(244835), b2 = oVC(245286), cMode = oVC(243268);
  const double noRecord = oVC(245014), aLevel = oVC(243400), aLevel2 = oVC(245476), aArg = oVC(246037);
  const double secondLevel = oVC(245007), noSubject = oVC(243870), pairLevel = oVC(241211);
  const double pairNumber = oVC(244901), unordered = oVC(245831), valueMode = oVC(244902);
  const double noValue = oVC(245901);
  const double bLevel = oVC(244705), bLevel2 = oVC(243202), bArg = oVC(245046), unfiltered = oVC(245214);
  const double marked = oVC(245081);
  const double cLevel = oVC(244704), cLevel2 = oVC(245432), cArg = oVC(245151);
  double R = v4;
  double M = Ring(), W = Ring();
  sfClearRing(R);
  if (!Eq(Get(v1, 108930), noEntries)) sf22818(246940);
  double k = sf23491(v1);
  if (Eq(k, noMatch)) k = sf23501(v1, M);
  if (sfGeInt(sfRingLen(M), many) == 1) sf22818(246019);
  sfTrWord(245857);
  sf22812(k);
  sfTrWord(189350);
  if (Eq(v2, b1) || Eq(v2, b2)) {
    if (BothLevels(bLevel, bLevel2))
      sf29331(96604, bArg, W);
    else
      sf22735(v1, W);
    Walk(W, [&](double e) { AddHolders(e, 98162, R); });
    if (!Eq(v2, unfiltered)) KeepMarked(R, marked);
    sfUniqAry(R);
  } else if (Eq(v2, cMode)) {
    if (BothLevels(cLevel, cLevel2))
      sf29331(96604, cArg, W);
    else
      sf22735(v1, W);
    Walk(W, [&](double e) { AddHolders(e, 212789, R); });
    sfUniqAry(R);
  } else {
    // first collection
    if (!Eq(k, noRecord)) AddHolders(k, 162909, R);
    if (Empty(R)) {
      if (BothLevels(aLevel, aLevel2)) {
        sf29331(v1, aArg, W);
      } else {
        sf22735(v1, W);
        sfTrWord(246803);
        sf22805(v1);
        sfTrWord(245250);
        sf22812(W);
        sfTrWord(135084);
      }
      Walk(W, [&](double e) {
        AddHolders(e, 97837, R);
        sfTrWord(240303);
        sf22845(e);
      });
    }
    sfUniqAry(R);
    sfTrWord(240738);
    sfTrNum(sfRingLen(R));
    sf22812(R);
    // second chance, for a record of own attributes without candidates
    bool own = Eq(Get(v1, 108574), kPairKind);
    bool second = AtLevel(secondLevel) && Empty(R) && own;
    if (second) {
      double X = Ring(), Z = Ring();
      sf28771(v1, 97837, X, R, Z);
      sfDelSubRings(Z);
      Drop(X);
      Drop(Z);
    } else {
      sfClearRing(W);
      if (Empty(R) && own) {
        double o = Get(v1, 135140);
        if (!Eq(o, noSubject)) {
          double P = Ring(), X = Ring(), Y = Ring();
          sfSelPairs(v1, P);
          WalkPairs(P, [&](double a, double) {
            if (Eq(a, 108574) || Eq(a, 135140)) return;
            if (AtLevelGuarded(pairLevel, pairNumber)) {
              sf24752(a);
              if (oifret != 1) return;
            }
            Holders(o, 135140, X);
            Holders(a, 108574, Y);
            sfAryIntsct(X, Y, W);
            Walk(W, [&](double e) { AddHolders(e, 162909, R); });
          });
          sfUniqAry(R);
          Drop(P);
          Drop(X);
          Drop(Y);
        }
      }
      sfTrWord(245587);
      sf22812(R);
      sfTrWord(246361);
    }
    // ordering by the score against the value ring
    if (!Eq(v3, unordered)) {
      sfTrWord(245915);
      double V = Ring(), G = Ring(), O = Ring(), Z = Ring(), F = Ring();
      sf23315(v3, valueMode, G);
      Walk(G, [&](double g) {
        double w = Get(g, 97737);
        if (!Eq(w, noValue)) sfApndVal(w, V);
      });
      Walk(R, [&](double f) {
        Values(f, 97837, F);
        if (Empty(F)) return;
        double s = sf23346(F, V);
        sfApndVal(f, O);
        sfApndNum(s, Z);
      });
      sf21861(O, Z);
      sfCpyAry(O, R);
      Drop(Z, true);
      for (double x : {V, G, O, F}) Drop(x);
    }
  }
  sDSR();
  Drop(M);
  Drop(W);
  return r7s;
}
