// Points and rings of points from block frames: a point beside a line in a
// plane, a point square to a direction, three points of the plane through a
// frame point square to the line from the block's axis point, the placing of
// a block on that plane, and rings of points converted between a block's
// frame and the world.
#include "compiled/library/library.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/captioned_sequences/captioned_sequences.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_builders/point_checks.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"

namespace plane_points {

using namespace library;
using namespace point_checks;

// Ring c emptied, then the conversion of each point of ring a, in order.
template <class F>
inline void ConvertRing(double a, double c, F&& convert) {
  sfClearRing(c);
  Walk(a, [&](double p) { sfApndVal(convert(p), c); });
}

}  // namespace plane_points

double sf53864(double v1, double v2, double v3) {
  VORN_ENTER(plane_points, 53864, v1, v2, v3);
  const double u = sf29683(v2, v1), v = sf29683(v3, v1);
  const double w = sf29628(u, v);
  const double n = sf29642(w);
  // a, b and c in line: the unit word's answer, no point
  if (!IsPoint(n)) {
    DropPoints({u, v, w});
    return Leave(n);
  }
  const double m = sf29628(n, u);
  const double k = sf29642(m);
  const double r = IsPoint(k) ? sf29675(v1, k) : k;
  DropPoints({u, v, w, n, m, k});
  return Leave(r);
}

double sf54408(double v1, double v2) {
  VORN_ENTER(plane_points, 54408, v1, v2);
  const double oi = oVC(721122), oj = oVC(721127), vx = oVC(721132), vy = oVC(721137), vz = oVC(721142);
  const double o = sf31484(v1, oi, oj);
  const double V = sfNewPoi(vx, vy, vz);
  const double d = sf29683(v2, o);
  const double u = sf29642(d);
  double r = u;
  if (IsPoint(u)) {
    const double w = sf29628(V, u);
    const double n = sf29642(w);
    r = IsPoint(n) ? sf29675(o, n) : n;
    DropPoints({w, n});
  }
  DropPoints({o, V, d, u});
  return Leave(r);
}

double sf53835(double v1, double v2, double v3) {
  VORN_ENTER(plane_points, 53835, v1, v2, v3);
  const double oi = oVC(711918), oj = oVC(711943), rise = oVC(711968), tol = oVC(711893);
  const double first = oVC(711993), dy = oVC(703946), second = oVC(704772), dx = oVC(709981), done = oVC(700389);
  const double o = sf31484(v1, oi, oj);
  const double p = sf29825(v2, v1);
  const double px = sfPoiX(p), py = sfPoiY(p), pz = sfPoiZ(p);
  const double q = sfNewPoi(px, py, sfplus(pz, rise));
  if (Eq(sf31140(o, p, q, tol), first)) sfSetPoi(q, px, sfplus(py, dy), pz);
  if (Eq(sf31140(o, p, q, tol), second)) sfSetPoi(q, sfplus(px, dx), py, pz);
  const double u = sf29683(p, o), v = sf29683(q, o);
  const double w1 = sf29628(u, v);
  const double w2 = sf29628(u, w1);
  const double k1 = sf29642(w1), k2 = sf29642(w2);
  const double r1 = sf29675(p, k1), r2 = sf29675(p, k2);
  sfClearRing(v3);
  sfApndVal(p, v3);
  sfApndVal(r1, v3);
  sfApndVal(r2, v3);
  DropPoints({o, q, u, v, w1, w2, k1, k2});
  return Leave(done);
}

double sf53825(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(plane_points, 53825, v1, v2, v3, v4, v5);
  const double i1 = oVC(711934), j1 = oVC(712029), j2 = oVC(710551), i3 = oVC(702727), j3 = oVC(710886);
  const double at1 = oVC(702943), at2 = oVC(705393), at3 = oVC(710562);
  const double n1 = oVC(709290), n2 = oVC(702638), n3 = oVC(705057), done = oVC(705743);
  const double R = Ring();
  const double a1 = sf31484(v1, i1, j1), a2 = sf31484(v3, v4, j2), a3 = sf31484(v5, i3, j3);
  sf53835(v1, v2, R);
  const double p1 = sfNthVal(R, at1), p2 = sfNthVal(R, at2), p3 = sfNthVal(R, at3);
  sf54121(a1, p1, p2, p3, n1);
  const double g1 = sf29590(g690033);
  sf54121(a2, p1, p2, p3, n2);
  const double g2 = sf29590(g690033);
  sf54121(a3, p1, p2, p3, n3);
  const double g3 = sf29590(g690033);
  sf53843(v1, a1, a2, a3, g1, g2, g3);
  DropPoints({a1, a2, a3, g1, g2, g3});
  // the points of R are this word's own: each goes once, whichever
  // positions the selectors name
  Walk(R, [](double p) { DropPoints({p}); });
  sDSR();
  Drop(R);
  return done;
}

double sf53997(double v1, double v2, double v3) {
  VORN_ENTER(plane_points, 53997, v1, v2, v3);
  const double done = oVC(713633);
  ConvertRing(v1, v3, [&](double p) { return sf29825(p, v2); });
  return Leave(done);
}

double sf54008(double v1, double v2, double v3) {
  VORN_ENTER(plane_points, 54008, v1, v2, v3);
  const double done = oVC(713888);
  ConvertRing(v1, v3, [&](double p) { return sf29834(p, v2); });
  return Leave(done);
}

double sf53928(double v1, double v2) {
  VORN_ENTER(plane_points, 53928, v1, v2);
  const double done = oVC(702119);
  sfApndVal(v1, v2);
  return Leave(done);
}
