// Record matching on attribute values, and the match pairs of a ring of
// records.
//
// sf22735 intersects, pair by pair, the objects that carry each of a record's
// attribute/value pairs; the record itself is added last. sf27312 and
// sf27320 turn the matches into the objects that hold a match under 314794
// or 316283. sf22681 and sf27297 write one match pair object (record under
// 318718, match under 184858) per match, each match paired once per call;
// sf27305 is the matching front end of a single record.
//
// A record with an entry list is matched through its flat copy (sf21771).
// The copy goes at the end of its round when the round flag says so, and
// also when no pair names it: a copy that nothing holds would otherwise stay
// in the store for every later query to find. A copy that a pair names stays
// whole (sf22037 keeps a record that something holds).
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/link_closures/triple_rings.h"
#include "compiled/record_entries/entry_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace record_matches {

using namespace library;


using library::Empty;

// The objects that hold a match of record a: M gets the matches (through
// sf29331 when both levels are reached, else sf22735) and b every holder of
// a match under `holder`, each once.
inline void HoldersOfMatches(double a, double b, double level1, double level2, double lit, double holder) {
  double M = Ring();
  sfClearRing(b);
  if (BothLevels(level1, level2))
    sf29331(a, lit, M);
  else
    sf22735(a, M);
  Walk(M, [&](double m) { AddHolders(m, holder, b); });
  sfUniqAry(b);
  Drop(M);
}

// One round of a pair-making walk: record x (or its flat copy when it has an
// entry list) is matched by fill(x, M), and every match of M not in S gets a
// pair appended to d. made(m) runs after each pair. The copy is deleted
// when the flag ends equal to `drop`, or when no pair names it.
template <class Fill, class Made>
void PairRound(double x, double noEntries, double start, double copied, double drop, double M, double S,
               double d, Fill&& fill, Made&& made) {
  double flag = start;
  bool copy = false;
  if (!Eq(Get(x, kEntries), noEntries)) {
    double c = sf21771(x);
    if (CodeOf(c) == 0) return;  // no copy could be made: the record gets no pair
    x = c;
    copy = true;
    flag = copied;
  }
  fill(x, M);
  bool named = false;
  Walk(M, [&](double m) {
    if (sfIsMember(m, S) == 1) return;
    double P = sfNewRing();
    if (CodeOf(P) == 0) return;  // a full store: no pair
    Store(P, kPairRecord, x);
    Store(P, kPairMatch, m);
    sfApndVal(P, d);
    named = true;
    made(m, x);
    sfApndVal(m, S);
  });
  if (Eq(flag, drop) || (copy && !named)) sf22037(x);
}

}  // namespace record_matches

double sf22735(double v1, double v2) {
  VORN_ENTER_ANSWER(record_matches, 22735, v1, v2);
  const double start = oVC(317995), levelFine = oVC(313810), guard = oVC(313935), levelKind = oVC(314060);
  const double first = oVC(314185), firstDone = oVC(314310), later = oVC(314435);
  const double levelFilter = oVC(314560), entriesWanted = oVC(314685);
  double P = Ring(), R = Ring(), C = Ring(), Q = Ring();
  double S = start;
  sfSelPairs(v1, P);
  sfTrWord(313760);
  sf22812(P);
  sfTrWord(135084);
  WalkPairs(P, [&](double X, double V) {
    if (Eq(X, kKind) && Eq(Get(v1, kKind), kPairKind)) return;
    if (AtLevelGuarded(levelFine, guard)) {
      sf24790(X, V, Q);
    } else {
      bool byKind = false;
      if (AtLevel(levelKind) && Eq(V, kSucceeded)) {
        Holders(X, kKind, Q);
        byKind = !Empty(Q);
      }
      if (!byKind) Holders(V, X, Q);
    }
    if (Eq(S, first)) {
      sfCpyAry(Q, R);
      sfCpyAry(Q, C);
      S = firstDone;
    } else {
      sfAryIntsct(C, Q, R);
      sfCpyAry(R, C);
      S = later;
    }
  });
  sfCpyAry(R, v2);
  sfApndVal(v1, v2);
  sfUniqAry(v2);
  if (AtLevel(levelFilter)) {
    sfClearRing(R);
    Walk(v2, [&](double x) {
      if (Eq(Get(x, kEntries), entriesWanted)) sfApndVal(x, R);
    });
    sfCpyAry(R, v2);
  }
  Drop(Q);
  Drop(C);
  Drop(R);
  Drop(P);
  return Leave(r7s);
}

double sf27312(double v1, double v2) {
  VORN_ENTER_ANSWER(record_matches, 27312, v1, v2);
  const double level1 = oVC(315211), level2 = oVC(310955), lit = oVC(317033);
  HoldersOfMatches(v1, v2, level1, level2, lit, 314794);
  return Leave(r7s);
}

double sf27320(double v1, double v2) {
  VORN_ENTER_ANSWER(record_matches, 27320, v1, v2);
  const double level1 = oVC(315831), level2 = oVC(318618), lit = oVC(311841);
  HoldersOfMatches(v1, v2, level1, level2, lit, 316283);
  return Leave(r7s);
}

double sf22681(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(record_matches, 22681, v1, v2, v3, v4);
  const double start = oVC(316384), copied = oVC(311730), drop = oVC(316898), noEntries = oVC(317999);
  double M = Ring(), S = Ring();
  sfClearRing(v4);
  Walk(v1, [&](double x) {
    PairRound(
        x, noEntries, start, copied, drop, M, S, v4,
        [&](double r, double m) {
          sf25290(r, v2, v3, m);
          sf25345(m);
        },
        [](double, double) {});
  });
  Drop(S);
  Drop(M);
  return Leave(r7s);
}

double sf27297(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(record_matches, 27297, v1, v2, v3, v4);
  const double start = oVC(311321), copied = oVC(313718), drop = oVC(314297), noEntries = oVC(310524);
  const double modeFirst = oVC(316343), modeSecond = oVC(316968);
  double M = Ring(), S = Ring();
  sfClearRing(v4);
  sf22681(v1, v2, v3, v4);
  if (Empty(v4)) {
    Walk(v1, [&](double x) {
      PairRound(
          x, noEntries, start, copied, drop, M, S, v4,
          [&](double r, double m) {
            // a mode that names neither matcher leaves the record without pairs
            sfClearRing(m);
            if (Eq(v2, modeFirst)) sf27312(r, m);
            if (Eq(v2, modeSecond)) sf27320(r, m);
          },
          [](double m, double r) {
            sfTrWord(314047);
            sf22812(m);
            sfTrWord(135084);
            sfTrWord(r);
          });
    });
  }
  Drop(S);
  Drop(M);
  return Leave(r7s);
}

double sf27305(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(record_matches, 27305, v1, v2, v3, v4, v5, v6);
  const double selWanted = oVC(313983), selYes = oVC(314663), selNo = oVC(314983), mode = oVC(315394);
  double N = Ring();
  sfClearRing(v6);
  double r7s = sf22688(v1, v2, v3, v4, v5, v6);
  if (Empty(v5)) {
    double g = Eq(v2, selWanted) ? selYes : selNo;
    r7s = sf22664(111894, v1, g, mode, v5, N);
    sfDelSubRings(N);
  }
  Drop(N);
  return Leave(r7s);
}
