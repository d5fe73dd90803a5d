// The extremes of a block (its two vertices farthest apart, two points just
// inside them, the member of a ring farthest from a point) and the proximity
// tests of points, lines, faces and blocks. The tests answer one of their
// result literals and leave a truth value in the condition word; every point
// a word makes for itself is deleted before it leaves, on every way out.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/library/library.h"

namespace block_extremes {

using namespace library;

// The distance of (x, y, z) from (u, v, w).
inline double Dist(double x, double y, double z, double u, double v, double w) {
  double dx = sfminus(x, u), dy = sfminus(y, v), dz = sfminus(z, w);
  return sfSqrt(sfplus(sfplus(sfmulti(dx, dx), sfmulti(dy, dy)), sfmulti(dz, dz)));
}

// The member of ring r farthest from point a: only a strictly larger distance
// than the largest so far (from `start`) replaces the kept member, which
// starts as `none`.
inline double Farthest(double a, double r, double start, double none) {
  double best = start, kept = none;
  Walk(r, [&](double p) {
    double d = sf30905(a, p);
    if (GtReal(d, best)) {
      best = d;
      kept = p;
    }
  });
  return kept;
}

// A new point at the volume centre of the block a names.
inline double CentrePoint(double a) {
  sfBlkCenter(a);
  return sfNewPoi(sfResX(), sfResY(), sfResZ());
}

// Deletes the points ring r holds, then the ring.
inline void DropWithPoints(double r) {
  Walk(r, [](double p) { DropPoints({p}); });
  Drop(r);
}

}  // namespace block_extremes

double sf33409(double v1, double v2, double v3) {
  VORN_ENTER(block_extremes, 33409, v1, v2, v3);
  const double notInside = oVC(514218), outside = oVC(514171), outsideIf = oVC(514146), near = oVC(512238),
               nearIf = oVC(514216), far = oVC(513032), farIf = oVC(513050);
  double x = sfPoiX(v1), y = sfPoiY(v1), z = sfPoiZ(v1);
  sfNewNodeTagged(x, y, z, v2);
  double fx = sfResX(), fy = sfResY(), fz = sfResZ();
  if (Eq(sfPoiFaceTest(fx, fy, fz, v2), notInside)) return LeaveWith(outside, outsideIf);
  double d = Dist(x, y, z, fx, fy, fz);
  if (sfLeReal(d, v3) == 1) return LeaveWith(near, nearIf);
  return LeaveWith(far, farIf);
}

double sf33417(double v1, double v2) {
  VORN_ENTER(block_extremes, 33417, v1, v2);
  const double start1 = oVC(514891), start2 = oVC(514896), result = oVC(514901);
  sfClearRing(v2);
  double m = CentrePoint(v1);
  double r = Ring();
  sf33369(v1, r);
  double p1 = Farthest(m, r, start1, 0.0);
  // Without a first vertex there is no second one either: the block gave no
  // vertex, and b stays empty.
  double p2 = CodeOf(p1) == 0 ? 0.0 : Farthest(p1, r, start2, 0.0);
  sfClearRing(513543);
  if (CodeOf(p1) != 0) sfApndVal(p1, v2);
  if (CodeOf(p2) != 0 && !Eq(p2, p1)) sfApndVal(p2, v2);
  Walk(r, [&](double p) {
    if (!Eq(p, p1) && !Eq(p, p2)) DropPoints({p});
  });
  DropPoints({m});
  Drop(r);
  return Leave(result);
}

double sf33427(double v1, double v2) {
  VORN_ENTER(block_extremes, 33427, v1, v2);
  const double k1 = oVC(515403), k2 = oVC(515412), pc1 = oVC(515421), pc2 = oVC(515445), result = oVC(515461);
  sfClearRing(v2);
  double m = CentrePoint(v1);
  double r = Ring();
  sf33417(v1, r);
  double p1 = sfNthVal(r, k1), p2 = sfNthVal(r, k2);
  double q1 = sfPoiBetween(p1, 94702, m, pc1);
  double q2 = sfPoiBetween(p2, 94702, m, pc2);
  // The points of r came from sf33417 for this word alone: all of them go,
  // p1 and p2 with them, whichever positions the literals name.
  DropWithPoints(r);
  DropPoints({m});
  sfApndVal(q1, v2);
  sfApndVal(q2, v2);
  return Leave(result);
}

double sf33436(double v1, double v2) {
  VORN_ENTER(block_extremes, 33436, v1, v2);
  const double start = oVC(514705), none = oVC(514830);
  return Leave(Farthest(v1, v2, start, none));
}

double sf33451(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(block_extremes, 33451, v1, v2, v3, v4, v5);
  const double fullIf = oVC(514189), full = oVC(514472), pb = oVC(514647), pc = oVC(515074), pd = oVC(515139),
               pe = oVC(515174), pend = oVC(515229), raise = oVC(10289);
  double n = sfFaceCount();
  if (Ge(n, sPVb525())) return LeaveWith(full, fullIf);
  const double corners[4][2] = {{v2, pb}, {v3, pc}, {v4, pd}, {v5, pe}};
  for (const auto& c : corners) sfSetFaceRowPoi(n, c[1], sfPoiX(c[0]), sfPoiY(c[0]), sfPoiZ(c[0]));
  sPVb526(n, pend);
  sfSetFaceCount(sfplus(n, raise));
  sfFaceNormal(n);
  double t = sfPoiFaceTest(sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1), n);
  // The face count goes back to what it was, whatever the two step literals
  // hold: the borrowed row never stays among the faces.
  sfSetFaceCount(n);
  return LeaveWith(t, t);
}

double sf33489(double v1, double v2, double v3, double v4) {
  VORN_ENTER(block_extremes, 33489, v1, v2, v3, v4);
  const double nearIf = oVC(518105), near = oVC(518110), farIf = oVC(518115), far = oVC(518120);
  double e = sf29675(v1, v2);
  double f = sf30914(v1, e, v3);
  double d = sf30905(v3, f);
  DropPoints({e, f});
  if (sfLeReal(d, v4) == 1) return LeaveWith(near, nearIf);
  return LeaveWith(far, farIf);
}

double sf33605(double v1, double v2) {
  VORN_ENTER(block_extremes, 33605, v1, v2);
  const double none = oVC(515801), noBlock = oVC(514649), frame = oVC(515652), p1 = oVC(517110),
               o1 = oVC(513918), p2 = oVC(516027), o2 = oVC(514494), rises = oVC(517007), no = oVC(517162);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, none)) {
    sfTrCRLF();
    sf22818(514869);
    return LeaveWith(noBlock, noBlock);
  }
  sfOrthoBlkAxis(n, frame);
  sfGetAxisXYZ(n, p1, o1);
  double y1 = sfResY();
  sfGetAxisXYZ(n, p2, o2);
  double y2 = sfResY();
  double r = GtReal(y2, sfplus(y1, v2)) ? rises : no;
  return LeaveWith(r, r);
}

double sf33617(double v1, double v2, double v3) {
  VORN_ENTER(block_extremes, 33617, v1, v2, v3);
  const double within = oVC(517195), beyond = oVC(518070);
  sPVb524(v2);
  double q = sfNewPoi(sfResX(), sfResY(), sfResZ());
  // The quantity measured against the limit: the distance of point a from
  // the box centre of face b.
  double d = sf30905(v1, q);
  DropPoints({q});
  double r = sfLeReal(d, v3) == 1 ? within : beyond;
  return LeaveWith(r, r);
}

double sf33679(double v1, double v2, double v3) {
  VORN_ENTER(block_extremes, 33679, v1, v2, v3);
  const double none = oVC(518711), noBlock = oVC(519348), p = oVC(519321), o = oVC(519269);
  double c = sf33545(v2);
  double n = Get(v2, kBlockNumber);
  if (Eq(n, none)) {
    DropPoints({c});
    return Leave(noBlock);
  }
  sPVb519(n, p, o);
  double v = sfNewPoi(sfResX(), sfResY(), sfResZ());
  double q = CentrePoint(v1);
  double r = sf33489(c, v, q, v3);
  DropPoints({c, v, q});
  return Leave(r);
}

double sf33691(double v1, double v2, double v3) {
  VORN_ENTER(block_extremes, 33691, v1, v2, v3);
  const double within = oVC(519777), beyond = oVC(519902);
  double o = sf33243(v2);
  double d = sf30905(v1, o);
  double v = sf31251(v3);
  DropPoints({o});
  double r = sfLeReal(d, v) == 1 ? within : beyond;
  return LeaveWith(r, r);
}

double sf33713(double v1, double v2, double v3) {
  VORN_ENTER(block_extremes, 33713, v1, v2, v3);
  const double within = oVC(518906), beyond = oVC(518638);
  double o = sf33243(v1);
  sfNewNodeTagged(sfPoiX(o), sfPoiY(o), sfPoiZ(o), v2);
  double f = sfNewPoi(sfResX(), sfResY(), sfResZ());
  double d = sf30905(o, f);
  DropPoints({o, f});
  g90248 = d;
  double r = sfLeReal(d, v3) == 1 ? within : beyond;
  return LeaveWith(r, r);
}
