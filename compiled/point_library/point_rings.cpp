// Point measures and point-ring words: the distance of two points, a scaled
// point, the foot of a perpendicular, the centroid of three points, the mean
// of a ring of points, the farthest member of a ring, the first member away
// from two points, the near-zero test, a vertex of a face and the unit offset
// across a plane.
//
// A word that makes a point returns a new one for its caller to delete; a
// word that picks a member of a ring returns that member itself. None of
// them deletes or changes its arguments, and every point a word makes for
// its own use is deleted before it returns.
#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace point_rings {
using namespace library_steps;
}  // namespace point_rings

// The mark that ends a polyline in a row of the face table; the face entry
// gives it too for a face or a place outside the table.
constexpr double kPolyEnd = 1000000.0;

double sf30905(double v1, double v2) {
  VORN_ENTER_ANSWER(point_rings, 30905, v1, v2);
  Xyz a = XyzOf(v1), b = XyzOf(v2);
  double dx = sfminus(a.x, b.x), dy = sfminus(a.y, b.y), dz = sfminus(a.z, b.z);
  r7s = sfSqrt(sfplus(sfplus(sfmulti(dx, dx), sfmulti(dy, dy)), sfmulti(dz, dz)));
  return Leave(r7s);
}

double sf31402(double v1, double v2) {
  VORN_ENTER_ANSWER(point_rings, 31402, v1, v2);
  Xyz a = XyzOf(v1);
  r7s = sfNewPoi(sfmulti(a.x, v2), sfmulti(a.y, v2), sfmulti(a.z, v2));
  return Leave(r7s);
}

double sf30914(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(point_rings, 30914, v1, v2, v3);
  NodeMark mark;
  double na = sf30338(v1);
  double nb = sf30338(v2);
  double nc = sf30338(v3);
  double f = sfPerpFoot(na, nb, nc);
  r7s = sf30372(f);
  mark.Restore();
  return Leave(r7s);
}

double sf30897(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(point_rings, 30897, v1, v2, v3);
  const double d1 = Lit(30897, 0), d2 = Lit(30897, 1), d3 = Lit(30897, 2);
  Xyz a = XyzOf(v1), b = XyzOf(v2), c = XyzOf(v3);
  r7s = sfNewPoi(sfdiv(sfplus(sfplus(a.x, b.x), c.x), d1), sfdiv(sfplus(sfplus(a.y, b.y), c.y), d2),
                 sfdiv(sfplus(sfplus(a.z, b.z), c.z), d3));
  return Leave(r7s);
}

double sf31114(double v1) {
  VORN_ENTER_ANSWER(point_rings, 31114, v1);
  const double zero = Lit(31114, 0), one = Lit(31114, 1), empty = Lit(31114, 2), none = oVC(430285);
  double n = zero, sx = zero, sy = zero, sz = zero;
  Walk(v1, [&](double p) {
    n = sfplus(n, one);
    Xyz c = XyzOf(p);
    sx = sfplus(sx, c.x);
    sy = sfplus(sy, c.y);
    sz = sfplus(sz, c.z);
  });
  // An empty ring has no mean, whatever the empty-count cell holds: the
  // divisions below would otherwise divide by a count of nought.
  bool noCount = Eq(n, empty);
  if (!noCount) {
    sfEqReal(n, 0.0);
    noCount = oifret == 1;
  }
  if (noCount)
    r7s = none;
  else
    r7s = sfNewPoi(sfdiv(sx, n), sfdiv(sy, n), sfdiv(sz, n));
  return Leave(r7s);
}

double sf31105(double v1, double v2) {
  VORN_ENTER_ANSWER(point_rings, 31105, v1, v2);
  const double start = Lit(31105, 0), none = Lit(31105, 1);
  double best = start, chosen = none;
  Walk(v2, [&](double p) {
    double d = sf30905(v1, p);
    sfGeReal(d, best);
    if (oifret == 1) {
      best = d;
      chosen = p;
    }
  });
  r7s = chosen;
  return Leave(r7s);
}

double sf31171(double v1, double v2, double v3) {
  VORN_ENTER(point_rings, 31171, v1, v2, v3);
  const double noP = oVC(434781), noQ = oVC(434791), tol = oVC(431829), noneRes = oVC(434766);
  double r7s = noneRes;
  LoopGuard g;
  for (double c = sfNextCell(v1); sfEqint(c, v1), oifret != 1 && CodeOf(c) != 0; c = WalkNext(c, v1, g)) {
    double p = sfCellVal(c);
    if (!Eq(v2, noP)) {
      sfPoiNear(p, v2, tol);
      if (oifret == 1) continue;
    }
    if (!Eq(v3, noQ)) {
      sfPoiNear(p, v3, tol);
      if (oifret == 1) continue;
    }
    r7s = p;
    break;
  }
  return Leave(r7s);
}

double sf30966(double v1, double v2) {
  VORN_ENTER_ANSWER(point_rings, 30966, v1, v2);
  const double rx = oVC(427716), ry = oVC(431844), rz = oVC(431849);
  const double yes = oVC(431854), no = oVC(431859);
  double ref = sfNewPoi(rx, ry, rz);
  sfPoiNear(v1, ref, v2);
  bool near = oifret == 1;
  DropPoint(ref);
  r7s = near ? yes : no;
  oifret = CodeOf(r7s);
  return Leave(r7s);
}

double sf30722(double v1, double v2) {
  VORN_ENTER_ANSWER(point_rings, 30722, v1, v2);
  const double off1 = Lit(30722, 0), off2 = Lit(30722, 1), none = Lit(30722, 2);
  double x = sPVb429(v1, v2);
  double y = sPVb429(v1, sfplus(v2, off1));
  double z = sPVb429(v1, sfplus(v2, off2));
  // The face entry reports a face or an index outside the table and gives the
  // end mark of a polyline, as it does for a place past the face's last
  // vertex: there is no vertex there, and no point is made of the marks.
  sfEqReal(x, kPolyEnd);
  bool noVertex = oifret == 1;
  sfEqReal(y, kPolyEnd);
  noVertex = noVertex || oifret == 1;
  sfEqReal(z, kPolyEnd);
  noVertex = noVertex || oifret == 1;
  r7s = noVertex ? none : sfNewPoi(x, y, z);
  return Leave(r7s);
}

double sf30761(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(point_rings, 30761, v1, v2, v3);
  const double tol = oVC(422623), yes = oVC(423498);
  const double kx = oVC(420024), ky = oVC(422701), kz = oVC(423326);
  double d = sf29683(v3, v1);
  if (Eq(sf30966(d, tol), yes)) {
    sf22818(424112);
    DropPoint(d);
    r7s = sfNewPoi(kx, ky, kz);
    return Leave(r7s);
  }
  double e = sf29628(d, v2);
  double f = sf29642(e);
  // b along c - a leaves no direction to offset by: the unit-vector word then
  // gives its constant, not a point, and the word answers as for c at a.
  if (!IsPoint(f)) {
    sf22818(424112);
    DropPoint(d);
    DropPoint(e);
    r7s = sfNewPoi(kx, ky, kz);
    return Leave(r7s);
  }
  r7s = sf29675(f, v1);
  DropPoint(d);
  DropPoint(e);
  DropPoint(f);
  return Leave(r7s);
}
