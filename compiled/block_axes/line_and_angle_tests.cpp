// Tests on points about a line: whether the points of a ring lie on one
// line, the point at a distance from one point toward another, and whether
// the angle of a point about an axis stays within a bound.
//
// The points are the callers'; a word that returns a point returns a new
// one. The angle test borrows the node area and sets its fill count back.
#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

// literals: [434596] 'on one line' start result, [430896] 'not on one line'
// result, [434721] the 'no' answer of the line test; block: 0 count start,
// 1 count step, 2 first-member index, 3 'none', 4 stop value
double sf31374(double v1, double v2) {
  VORN_ENTER(library, 31374, v1, v2);
  using namespace axis_word_literals;
  const double onLine = oVC(434596), offLine = oVC(430896), no = oVC(434721);
  const double start = Lit(kS31374, 0), step = Lit(kS31374, 1), first = Lit(kS31374, 2);
  const double none = Lit(kS31374, 3), stop = Lit(kS31374, 4);
  double r7s = 0.0;
  double count = start, p1 = none, p2 = none, result = onLine;
  Walk(v1, [&](double x) {
    count = sfplus(count, step);
    if (Eq(result, stop)) return;
    if (Eq(count, first)) {
      p1 = x;
    } else if (Eq(p2, none)) {
      p2 = x;
      sfPoiNear(p1, p2, v2);
      if (oifret == 1) p2 = none;
    } else {
      double a = sf31140(x, p1, p2, v2);
      if (Eq(a, no)) result = offLine;
    }
  });
  r7s = result;
  oifret = CodeOf(result);
  return Leave(r7s);
}

// literals: 0 tolerance
double sf31476(double v1, double v2, double v3) {
  VORN_ENTER(library, 31476, v1, v2, v3);
  using namespace axis_word_literals;
  const double tol = Lit(kS31476, 0);
  double r7s = 0.0;
  double bx = sfPoiX(v2), by = sfPoiY(v2), bz = sfPoiZ(v2);
  double dx = sfminus(sfPoiX(v1), bx), dy = sfminus(sfPoiY(v1), by), dz = sfminus(sfPoiZ(v1), bz);
  double L = sfSqrt(sfplus(sfplus(sfmulti(dx, dx), sfmulti(dy, dy)), sfmulti(dz, dz)));
  sfLeReal(L, tol);
  if (oifret == 1) {
    sf22818(448442);
    r7s = sfNewPoi(bx, by, bz);
    return Leave(r7s);
  }
  auto along = [&](double b, double d) { return sfplus(b, sfmulti(sfdiv(d, L), v3)); };
  r7s = sfNewPoi(along(bx, dx), along(by, dy), along(bz, dz));
  return Leave(r7s);
}

// literals: 0 bound, 1 base, 2 'yes', 3 'yes' result, 4 'no', 5 'no' result
double sf31494(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(library, 31494, v1, v2, v3, v4, v5, v6);
  using namespace axis_word_literals;
  const double bound = Lit(kS31494, 0), base = Lit(kS31494, 1), yes = Lit(kS31494, 2);
  const double yesR = Lit(kS31494, 3), no = Lit(kS31494, 4), noR = Lit(kS31494, 5);
  double r7s = 0.0;
  double count = sfNodeCount();
  double nc = sf30338(v3), nd = sf30338(v4), ne = sf30338(v5), na = sf30338(v1), nb = sf30338(v2);
  double angle = sPVb453(nc, nd, ne, na, nb);
  sfSetNodeCount(count);
  sfLtReal(angle, bound);
  if (oifret == 1) angle = sfminus(base, angle);
  sfLeReal(angle, v6);
  if (oifret == 1) {
    oifret = CodeOf(yes);
    r7s = yesR;
  } else {
    oifret = CodeOf(no);
    r7s = noR;
  }
  return Leave(r7s);
}
