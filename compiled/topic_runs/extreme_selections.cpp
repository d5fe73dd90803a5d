// Selections against an extreme value: a first pass finds the largest or
// smallest of a number over a ring, a second keeps the elements whose number
// lies beyond that extreme times a factor.
//
// Measure numbers are the values of the number attribute 108520 of an
// element; a word reads one by position from a copy of them as new numbers,
// freed right after the read. The point objects made for a distance are
// released at once unless they are handed out in the result ring.
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

namespace extreme_selections {

using namespace library;


// x's measure number at position k, 0 when it has none there.
inline double MeasureAt(double x, double k) {
  double N = Ring();
  library::NumberCopy(x, kFeatureList, N);
  double v = sfNthNum(N, k);
  Drop(N, true);
  return v;
}

}  // namespace extreme_selections

double sf26099(double v1, double v2) {
  VORN_ENTER_ANSWER(extreme_selections, 26099, v1, v2);
  const double maxStart = oVC(262795), bestStart = oVC(262820), kMax = oVC(262885), kSel = oVC(262990);
  double max = maxStart, best = bestStart;
  Walk(v1, [&](double x) {
    double v = MeasureAt(x, kMax);
    if (sfGtReal(v, max) == 1) {
      max = v;
      best = x;
    }
  });
  double limit = sfmulti(max, g90404);
  sfClearRing(v2);
  Walk(v1, [&](double x) {
    if (sfGtReal(MeasureAt(x, kSel), limit) == 1) sfApndVal(x, v2);
  });
  r7s = best;
  return Leave(r7s);
}

double sf25854(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(extreme_selections, 25854, v1, v2, v3, v4);
  const double dStart = oVC(257571);
  double E = Ring(), T = Ring();
  Values(v2, kParts, E);
  // The distance of part e from the point object c, for a part of kind
  // 257637 or 257642 whose edges span at least the bound; false for any
  // other part, which takes no part in either pass.
  auto distance = [&](double e, double& d) {
    double k = Get(e, kShapeKind);
    if (!Eq(k, 257637) && !Eq(k, 257642)) return false;
    sfClearRing(T);
    sf25718(e, T);
    double z = sf25840(T);
    if (sfLtReal(z, v3) == 1) return false;
    double p = sf25767(e);
    d = sf25690(v1, p);
    sf25991(p);
    return true;
  };
  double dmax = dStart;
  Walk(E, [&](double e) {
    double d = 0.0;
    if (distance(e, d) && sfGtReal(d, dmax) == 1) dmax = d;
  });
  double limit = sfmulti(dmax, g90404);
  sfClearRing(v4);
  Walk(E, [&](double e) {
    double d = 0.0;
    if (distance(e, d) && sfGtReal(d, limit) == 1) sfApndVal(e, v4);
  });
  Drop(T);
  Drop(E);
  return Leave(r7s);
}

double sf26281(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(extreme_selections, 26281, v1, v2, v3);
  const double factor = oVC(265375);
  sfClearRing(v3);
  double dmin = g90482;
  Walk(v2, [&](double e) {
    double k = sf25810(e);
    double d = sf25690(v1, k);
    sf25991(k);
    if (sfLtReal(d, dmin) == 1) dmin = d;
  });
  double limit = sfmulti(dmin, factor);
  Walk(v2, [&](double e) {
    double k = sf25810(e);
    double d = sf25690(v1, k);
    if (sfLtReal(d, limit) == 1)
      sfApndVal(k, v3);
    else
      sf25991(k);
  });
  return Leave(r7s);
}
