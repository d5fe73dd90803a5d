// A block's balloons carried from its store records into the engine's
// balloon tables (sf33152 runs sf33172 for the balloons, sf33162 for their
// links and sf33182 for their place in the world); two-arm candidate-record
// pairs (sf33200, sf33210); and the copy of a block's axis points with the
// displacement of one axis point since that copy (sf33237, sf33228).
//
// The record loops step by literals; each also stops after kLoopCap turns,
// so that a step of 0 cannot keep it going.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/library/library.h"

namespace balloon_words {

using namespace library;

// Runs body(i) for i from `start` by `step` while i < n.
template <class F>
void Records(double start, double step, double n, F&& body) {
  long turns = 0;
  for (double i = start; Lt(i, n); i = sfplus(i, step)) {
    if (++turns > kLoopCap) {
      ErMsgN("Er.BalloonLoopOvr=%ld", kLoopCap);
      return;
    }
    body(i);
  }
}

// The number at position i + offset of ring L.
inline double Field(double L, double i, double offset) { return sfNthNum(L, sfplus(i, offset)); }

}  // namespace balloon_words

double sf33152(double v1) {
  VORN_ENTER(balloon_words, 33152, v1);
  const double sw = oVC(508714), made = oVC(494246), none = oVC(505561);
  if (!Holds(v1, 106537)) return Leave(none);
  sf33172(v1);
  sf33162(v1);
  sf33182(v1, sw);
  return Leave(made);
}

double sf33172(double v1) {
  VORN_ENTER(balloon_words, 33172, v1);
  const double noBlock = oVC(511075), count0 = oVC(509079), typeKind = oVC(508397), typeOther = oVC(511494),
               emptyLen = oVC(510468), first = oVC(511742), kStart = oVC(511534), f1 = oVC(502471),
               f2 = oVC(511505), f3 = oVC(511456), f4 = oVC(508433), f5 = oVC(511729), step = oVC(511170),
               kStep = oVC(503446), result = oVC(509529);
  double L = Ring();
  double n = Get(v1, kBlockNumber);
  if (!Eq(n, noBlock)) {
    sPVb501(n, count0);
    sPVb505(n, Eq(Get(v1, 508778), 511043) ? typeKind : typeOther);
    NumberCopy(v1, 106537, L);
    double len = sfRingLen(L);
    if (!Eq(len, emptyLen)) {
      double k = kStart;
      Records(first, step, len, [&](double i) {
        sPVb499(n, Field(L, i, f1), Field(L, i, f2), Field(L, i, f3), Field(L, i, f4), Field(L, i, f5));
        k = sfplus(k, kStep);
      });
      sPVb501(n, k);
    }
  }
  Drop(L, true);
  return Leave(result);
}

double sf33162(double v1) {
  VORN_ENTER(balloon_words, 33162, v1);
  const double emptyLen = oVC(508777), noBlock = oVC(509221), first = oVC(508359), f1 = oVC(505502),
               f2 = oVC(504136), f3 = oVC(496102), f4 = oVC(506392), f5 = oVC(509729), self = oVC(507660),
               step = oVC(502541), result = oVC(503511);
  double L = Ring();
  NumberCopy(v1, 106554, L);
  double len = sfRingLen(L);
  if (!Eq(len, emptyLen)) {
    double n = Get(v1, kBlockNumber);
    if (!Eq(n, noBlock)) {
      Records(first, step, len, [&](double i) {
        double upper = Field(L, i, f3);
        if (Eq(upper, self)) upper = n;
        sPVb500(n, Field(L, i, f1), Field(L, i, f2), upper, Field(L, i, f4), Field(L, i, f5));
      });
    }
  }
  Drop(L, true);
  return Leave(result);
}

double sf33200(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_ENTER(balloon_words, 33200, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  const double n1 = oVC(508759), n2 = oVC(506246), result = oVC(511112);
  double x = sfmulti(v1, v5), y = sfmulti(v1, v6);
  sf31584(v2, 509727, x, y, v9, n1);
  sf31584(v3, 505207, sfmulti(x, 253950), sfmulti(y, 253950), v9, n2);
  return Leave(result);
}

double sf33210(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(balloon_words, 33210, v1, v2, v3, v4, v5, v6, v7, v8);
  const double n1 = oVC(509284), n2 = oVC(508440), bx = oVC(504034), by = oVC(500740), result = oVC(511340);
  double x = sfmulti(v1, v4), y = sfmulti(v1, v5);
  sf31584(v2, 508478, x, y, v8, n1);
  sf31584(v3, 508478, sfminus(bx, sfmulti(x, v7)), sfminus(by, sfmulti(y, v7)), v8, n2);
  return Leave(result);
}

double sf33228(double v1, double v2, double v3) {
  VORN_ENTER(balloon_words, 33228, v1, v2, v3);
  const double none = oVC(511551), noBlock = oVC(511097), result = oVC(511611);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, none)) return Leave(noBlock);
  sfTrWord(500996);
  sfTrWord(n);
  sPVb519(n, v2, v3);
  return Leave(result);
}

double sf33237(double v1) {
  VORN_ENTER(balloon_words, 33237, v1);
  const double none = oVC(511260), noBlock = oVC(503750), result = oVC(510017);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, none)) return Leave(noBlock);
  sfTrWord(511277);
  sfTrWord(n);
  sPVb518(n);
  return Leave(result);
}
