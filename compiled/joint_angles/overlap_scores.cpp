// Attribute-overlap scores and kind lookups.
//
// A pattern is a ring of attribute/value pairs. An object scores by how many
// of the pattern's attributes it carries, scaled and divided by the pattern's
// pair count (or by the object's own count of kind attributes, when that is
// larger), and is kept when the score reaches a threshold.
//
// A divisor of 0 gives no score: the object is not kept. The run-time
// division answers a huge number for it, which would pass every threshold.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace overlap_scores {

using namespace library;

// The pair count of a pattern: its cell count divided by the literal; 0 when
// the literal is 0.
inline double PairCount(double pattern, double per) {
  if (per == 0.0) return 0.0;
  return sfdiv(sfRingLen(pattern), per);
}

// m × scale / D reaches the threshold (integer comparison); never for D = 0.
inline bool Reaches(double m, double scale, double D, double threshold) {
  if (D == 0.0) return false;
  double score = sfdiv(sfmulti(m, scale), D);
  return sfGeInt(score, threshold) == 1;
}

}  // namespace overlap_scores

double sf27718(double v1, double v2) {
  VORN_ENTER(overlap_scores, 27718, v1, v2);
  const double start = oVC(323648), step = oVC(10289);
  double A = Ring();
  sfSelPlain(v1, A);
  double r7s = start;
  WalkPairs(v2, [&](double x, double) {
    if (sfIsMember(x, A) == 1) r7s = sfplus(r7s, step);
  });
  Drop(A);
  return Leave(r7s);
}

double sf27710(double v1) {
  VORN_ENTER(overlap_scores, 27710, v1);
  const double start = oVC(321069), step = oVC(10289);
  double A = Ring();
  sfSelPlain(v1, A);
  double r7s = start;
  Walk(A, [&](double x) {
    if (Eq(sf24752(x), 1)) r7s = sfplus(r7s, step);
  });
  Drop(A);
  return Leave(r7s);
}

double sf27662(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(overlap_scores, 27662, v1, v2, v3);
  const double per = oVC(321619), scale = oVC(321339);
  double U = Ring();
  sfClearRing(v3);
  WalkPairs(v1, [&](double x, double y) {
    AddHolders(y, x, U);
    sfUniqAry(U);
  });
  double n = PairCount(v1, per);
  Walk(U, [&](double o) {
    double m = sf27718(o, v1);
    if (Reaches(m, scale, n, v2)) sfApndVal(o, v3);
  });
  Drop(U);
  return Leave(r7s);
}

double sf27702(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(overlap_scores, 27702, v1, v2, v3, v4);
  const double entriesWanted = oVC(321511), per = oVC(321636), scale = oVC(321861);
  double S = Ring(), U = Ring(), W = Ring(), Q = Ring();
  sf19406(v1, S);
  Walk(S, [&](double z) {
    AddHolders(z, 135140, U);
    sfUniqAry(U);
  });
  sfCpyAry(U, S);
  sfClearRing(W);
  sfClearRing(U);
  WalkPairs(v2, [&](double x, double y) {
    sf24790(x, y, Q);
    sfAryUnion(W, Q, U);
    sfAryIntsct(U, S, W);
    sfCpyAry(W, U);
  });
  sfClearRing(U);
  Walk(W, [&](double o) {
    if (Eq(Get(o, 108930), entriesWanted)) sfApndVal(o, U);
  });
  sfClearRing(v4);
  double n = PairCount(v2, per);
  Walk(U, [&](double o) {
    double k = sf27710(o);
    double m = sf27718(o, v2);
    double D = sfGeInt(n, k) == 1 ? n : k;
    if (Reaches(m, scale, D, v3)) sfApndVal(o, v4);
  });
  Drop(Q);
  Drop(W);
  Drop(U);
  Drop(S);
  return Leave(r7s);
}

double sf27683(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(overlap_scores, 27683, v1, v2, v3, v4);
  const double none = oVC(320632);
  double M = Ring();
  sf27702(v1, v2, v3, M);
  sfClearRing(v4);
  Walk(M, [&](double o) {
    double h = FirstHolder(o, 93853);
    if (!Eq(h, none)) sfApndVal(h, v4);
  });
  Drop(M);
  return Leave(r7s);
}

double sf27655(double v1, double v2) {
  VORN_ENTER_ANSWER(overlap_scores, 27655, v1, v2);
  const double notListed = oVC(322120), unset = oVC(322851);
  double A = Ring();
  sfClearRing(v2);
  sfSelPlain(v1, A);
  Walk(A, [&](double x) {
    if (!Eq(sf24752(x), 1)) return;
    if (Eq(FirstHolder(x, 100551), notListed)) return;
    double v = Get(v1, x);
    if (Eq(v, unset)) return;
    sfApndVal(x, v2);
    sfApndVal(v, v2);
  });
  Drop(A);
  return Leave(r7s);
}

double sf27692(double v1) {
  VORN_ENTER_ANSWER(overlap_scores, 27692, v1);
  const double noValue = oVC(311895), rNoValue = oVC(316980), noKind = oVC(320640), rNoKind = oVC(320865);
  double v = Get(v1, 317145);
  if (Eq(v, noValue)) {
    r7s = rNoValue;
  } else {
    double w = Get(v, 108596);
    r7s = Eq(w, noKind) ? rNoKind : w;
  }
  return Leave(r7s);
}

double sf27798(double v1, double v2) {
  VORN_ENTER_ANSWER(overlap_scores, 27798, v1, v2);
  double H = Ring();
  sfClearRing(v2);
  Holders(v1, 308239, H);
  Walk(H, [&](double h) {
    if (!Eq(Get(h, 308239), v1)) return;
    sfApndVal(h, v2);
    sfUniqAry(v2);
  });
  Drop(H);
  return Leave(r7s);
}
