// Block-frame, move and direction words: a block's axis frame set from
// another block's or from a point and the world axes; a point along a
// vector; approach directions from the plane of three points or of a face;
// the angles of a point in a block's frame; the vertex nearest a point;
// moves that bring a block's centre to a point or to another block's
// centre; the angle of an axis point about a frame and the change of a
// line's tilt.
//
// Every temporary point is deleted before the word returns, on every path.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace frame_moves {

using namespace library;

inline void DropAll(std::initializer_list<double> points) {
  for (double p : points) DropPoint(p);
}

// Point p turned about the axis through a and b by `degrees`, as a new
// point.
inline double Turned(double a, double b, double degrees, double p) {
  sf34338(a, b, degrees, sfPoiX(p), sfPoiY(p), sfPoiZ(p));
  return sfNewPoi(sfResX(), sfResY(), sfResZ());
}

// The arc cosine of x, with x held to [-1, 1]: a ratio that rounding has
// carried just past a bound stays a tilt, not a value that is no number.
inline double Acos(double x) {
  if (GtReal(x, 1)) x = 1;
  if (LtReal(x, -1)) x = -1;
  return sfAcos(x);
}

}  // namespace frame_moves

double sf36616(double v1, double v2) {
  VORN_ENTER(frame_moves, 36616, v1, v2);
  const struct {
    UL s1, s2, to;
  } pairs[3] = {{598256, 598611, 598170}, {597856, 598725, 598396}, {598212, 598106, 598277}};
  for (const auto& k : pairs) {
    const double p = sf31484(v1, oVC(k.s1), oVC(k.s2));
    const double x = sfPoiX(p), y = sfPoiY(p), z = sfPoiZ(p);
    DropPoint(p);
    sf34347(v2, oVC(k.to), x, y, z);
  }
  const double n = Get(v2, kBlockNumber);
  if (Eq(n, oVC(598269))) return Leave(oVC(598025));
  sfOrthoBlkAxis(n, oVC(598527));
  return Leave(oVC(597809));
}

double sf36626(double v1, double v2) {
  VORN_ENTER(frame_moves, 36626, v1, v2);
  const double x = sfPoiX(v1), y = sfPoiY(v1), z = sfPoiZ(v1);
  sf34347(v2, oVC(592587), x, y, z);
  sf34347(v2, oVC(595980), sfplus(x, oVC(595955)), y, z);
  sf34347(v2, oVC(596030), x, sfplus(y, oVC(596005)), z);
  sf34347(v2, oVC(596400), x, y, sfplus(z, oVC(596210)));
  return Leave(oVC(596590));
}

double sf36707(double v1, double v2, double v3) {
  VORN_ENTER(frame_moves, 36707, v1, v2, v3);
  const double s = sf31402(v2, v3);
  const double r = sf29675(v1, s);
  DropPoint(s);
  return Leave(r);
}

double sf36690(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(frame_moves, 36690, v1, v2, v3, v4, v5, v6, v7);
  if (Eq(Get(v1, kBlockNumber), oVC(598481))) return Leave(oVC(594560));
  const double u = sf29683(v3, v2), w = sf29683(v4, v2);
  const double n = sf29628(u, w);
  const double un = sf29642(n);
  const double m = sf31898(un, v6);
  const double o = sfNewPoi(oVC(595305), oVC(598427), oVC(593675));
  const double t = Turned(o, n, sfmulti(v5, oVC(598440)), u);
  const double ut = sf29642(t);
  const double g = sf31898(ut, v7);
  const double r = sf29675(m, g);
  DropAll({u, w, n, un, m, o, t, ut, g});
  return Leave(r);
}

double sf36698(double v1, double v2, double v3) {
  VORN_ENTER(frame_moves, 36698, v1, v2, v3);
  const struct {
    UL vertex, fail, result;
  } vs[3] = {{597319, 597554, 588175}, {587525, 586783, 591104}, {590354, 586507, 586539}};
  double p[3] = {};
  for (int k = 0; k < 3; k++) {
    if (Eq(sPVb521(v1, oVC(vs[k].vertex)), oVC(vs[k].fail))) {
      for (int j = 0; j < k; j++) DropPoint(p[j]);
      return Leave(oVC(vs[k].result));
    }
    p[k] = sfNewPoi(sfResX(), sfResY(), sfResZ());
  }
  const double e1 = sf29683(p[1], p[0]), e2 = sf29683(p[2], p[0]);
  const double c = sf29628(e1, e2);
  const double n = sf29642(c);
  const double axisEnd = sf29675(p[0], n);
  const double t = Turned(p[0], axisEnd, sfmulti(v2, oVC(597094)), p[1]);
  const double d = sf29683(t, p[0]);
  const double ud = sf29642(d);
  const double tilted = sf36707(ud, n, v3);
  const double r = sf29642(tilted);
  DropAll({p[0], p[1], p[2], e1, e2, c, n, axisEnd, t, d, ud, tilted});
  return Leave(r);
}

double sf36831(double v1, double v2) {
  VORN_ENTER(frame_moves, 36831, v1, v2);
  const double n = Get(v2, kBlockNumber);
  if (Eq(n, oVC(587941))) return Leave(oVC(594058));
  sPVb471(n, sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1));
  return Leave(oVC(594083));
}

double sf36643(double v1, double v2) {
  VORN_ENTER(frame_moves, 36643, v1, v2);
  const double none = oVC(590248);
  double vertices = Ring();
  sf33369(v1, vertices);
  double least = g90482, best = oVC(588383);
  Walk(vertices, [&](double v) {
    const double d = sf30905(v, v2);
    if (LtReal(d, least)) {
      least = d;
      best = v;
    }
  });
  double r = 0.0;
  if (Eq(best, none)) r = oVC(592377);
  else r = sfNewPoi(sfPoiX(best), sfPoiY(best), sfPoiZ(best));
  Walk(vertices, [](double v) { DropPoint(v); });
  Drop(vertices);
  return Leave(r);
}

double sf36635(double v1, double v2) {
  VORN_ENTER(frame_moves, 36635, v1, v2);
  const double n = Get(v1, kBlockNumber);
  // An object whose block the engine does not know has no centre either.
  if (Eq(n, oVC(597110)) || !Eq(sfBlkCenter2(v1), 1)) return Leave(oVC(591299));
  const double dx = sfminus(sfPoiX(v2), sfResX()), dy = sfminus(sfPoiY(v2), sfResY()),
               dz = sfminus(sfPoiZ(v2), sfResZ());
  sfSetMoveParm(oVC(586625), dx, dy, dz);
  sfRbMoveBlock2(n, oVC(593869));
  return Leave(oVC(594494));
}

double sf36491(double v1, double v2) {
  VORN_ENTER(frame_moves, 36491, v1, v2);
  const double done = oVC(593748);
  // Two centres or no move: a missing one would leave another block's.
  if (!Eq(sfBlkCenter2(v2), 1)) return Leave(done);
  const double bx = sfResX(), by = sfResY(), bz = sfResZ();
  if (!Eq(sfBlkCenter2(v1), 1)) return Leave(done);
  const double ax = sfResX(), ay = sfResY(), az = sfResZ();
  sf30518(sfminus(bx, ax), sfminus(by, ay), sfminus(bz, az), v1);
  return Leave(done);
}

double sf36482(double v1, double v2) {
  VORN_ENTER(frame_moves, 36482, v1, v2);
  const double b1 = sf31484(v2, oVC(595809), oVC(592216)), b2 = sf31484(v2, oVC(592577), oVC(596980));
  const double v = sf29683(b1, b2);
  const double q0 = sf31484(v1, oVC(592291), oVC(594904)), q1 = sf31484(v1, oVC(594349), oVC(592161)),
               q2 = sf31484(v1, oVC(598307), oVC(592886));
  const double q0v = sf29675(q0, v);
  const double theta = sf46355(q0, q0v, q1, q2);
  DropAll({b1, b2, v, q0, q1, q2, q0v});
  return Leave(sfmulti(theta, sfdiv(oVC(587275), oVC(597939))));
}

double sf36665(double v1, double v2) {
  VORN_ENTER(frame_moves, 36665, v1, v2);
  const double p = sf31484(v1, oVC(596144), oVC(596273)), q = sf31484(v1, oVC(596513), oVC(596693));
  const double len = sf30905(p, q);
  const double h = sfminus(sfPoiY(q), sfPoiY(p));
  DropAll({p, q});
  const double t1 = Acos(sfdiv(h, len)), t2 = Acos(sfdiv(sfminus(h, v2), len));
  return Leave(sfdiv(sfmulti(sfminus(t2, t1), oVC(596778)), oVC(596763)));
}
