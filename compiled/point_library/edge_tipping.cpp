// Tipping about an edge of the support triangle: for an object that turns
// about the axis of its first motion record, a third support point either
// stops it (the load's line through the block centre passes inside the
// triangle of the two axis points and the support point) or the object tips
// over the edge of the triangle that the load leads across, as a further
// motion record.
//
// The points of the store (the support point and the record's axis points)
// are never deleted; every point the word makes is. The node area is
// borrowed and its count set back on every way out.
#include "compiled/block_axes/block_axes.h"
#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/range_records/range_records.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace edge_tipping {

using namespace library;
using namespace library_steps;

constexpr UL kTipped = 431096;

inline void TraceWordPoint(double w, double p) {
  sfTrWord(w);
  sf26428(p);
}

}  // namespace edge_tipping

double sf30842(double v1, double v2) {
  VORN_ENTER(edge_tipping, 30842, v1, v2);
  const double tol = Lit(30842, 0), index = Lit(30842, 1), yesNear = Lit(30842, 2), none = Lit(30842, 3);
  const double mode = Lit(30842, 4), rat1 = Lit(30842, 5), rat2 = Lit(30842, 6), builder = Lit(30842, 7);
  const double result = Lit(30842, 8), yesCross = Lit(30842, 9), yesInside = Lit(30842, 10);
  double r7s = result;
  NodeMark mark;
  sfTrCRLF();
  sfTrCRLF();
  sfTrWord(430888);
  double S = Ring();
  Values(v2, kLowerPoints, S);
  double p = sfNthVal(S, index);
  double c1 = sf30806(v1), c2 = sf30815(v1);
  auto finish = [&] {
    mark.Restore();
    sDSR();
    Drop(S);
    return r7s;
  };
  auto near = [&](double a, double b) {
    sfPoiNear(a, b, tol);
    return oifret == 1;
  };
  if (Eq(c1, none) || Eq(c2, none)) {
    sf22818(430198);
    return finish();
  }
  if (near(c1, c2)) {
    sf22818(430608);
    return finish();
  }
  sfTrCRLF();
  TraceWordPoint(430598, c1);
  TraceWordPoint(430478, c2);
  TraceWordPoint(430483, p);
  sfTrWord(v1);
  if (near(c1, p)) {
    sf22818(430433);
    return finish();
  }
  if (near(c2, p)) {
    sf22818(430313);
    return finish();
  }
  double q = sf29590(p);
  TraceWordPoint(430143, c1);
  TraceWordPoint(430478, c2);
  TraceWordPoint(430058, q);
  sf30851(c1, c2, q);
  sfBlkCenter(v1);
  double m = NewPoint(Result());
  double f = sf30958(v1, p, c1, c2);
  // A refused load (the object lacks its mass or scale numbers, reported by
  // the load word) is no vector to tip by: the object is left as it was.
  if (!IsPoint(f)) {
    DropPoint(q);
    DropPoint(m);
    return finish();
  }
  TraceWordPoint(430741, f);
  bool tips = !Eq(sf30966(f, tol), yesNear);
  if (tips) {
    double t = sf30860(c1, c2, q, m, f);
    sfTrWord(429146);
    sfTrReal(t);
    tips = !Eq(t, yesInside);
  }
  if (!tips) {
    sfResetCounter();
    sf30549(v1);
    sf18500(v1, kStepState);
    DropPoint(q);
    DropPoint(m);
    DropPoint(f);
    return finish();
  }
  sf30851(c1, c2, q);
  double g = sf30897(c1, c2, q);
  double gf = sf29675(g, f);
  double h = sf30870(gf);
  double e1 = 0.0, e2 = 0.0;
  double s1 = sf30880(c1, q, g, h);
  sfTrWord(430241);
  sfTrReal(s1);
  if (Eq(s1, yesCross)) {
    e1 = c1;
    e2 = q;
  } else {
    double s2 = sf30880(c2, q, g, h);
    sfTrWord(431380);
    sfTrReal(s2);
    TraceWordPoint(430399, c2);
    TraceWordPoint(430478, q);
    if (Eq(s2, yesCross)) {
      e1 = c2;
      e2 = q;
    }
  }
  if (CodeOf(e1) == 0) {
    sfResetCounter();
    sf30549(v1);
    sf18500(v1, kStepState);
  } else {
    double side = sf30890(e1, e2, m, f);
    sfTrWord(429796);
    sfTrReal(side);
    double o = sf30771(e1, e2);
    double turn = sf30944(v1, mode, p, e1, e2);
    // A ratio whose divisor is nought (reported by the division) scales the
    // turn by the division's large stand-in value: no record is made of it.
    sfEqReal(rat2, 0.0);
    bool badRatio = oifret == 1;
    double v = sfmulti(turn, sfdiv(rat1, rat2));
    sfTrWord(429124);
    sfTrReal(v);
    // Without a point off the edge (reported by its word) there is no third
    // point for the record either.
    if (IsPoint(o) && !badRatio) {
      double e1c = sf29590(e1), e2c = sf29590(e2), oc = sf29590(o);
      sf30558(e1c, e2c, oc, builder, v, v1);
      DropPoint(e1c);
      DropPoint(e2c);
      DropPoint(oc);
    }
    DropPoint(o);
  }
  DropPoint(q);
  DropPoint(m);
  DropPoint(f);
  DropPoint(g);
  DropPoint(gf);
  DropPoint(h);
  sf21422(v1, kStepState, kTipped);
  return finish();
}
