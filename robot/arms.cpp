// Arm kinematics: the geometric pieces the palm orientation, the two-link
// reach and the grasp-point search are made of.
//
// An arm link is a block whose first axis frame (points 1 to 4) sits on its
// joint and whose point 5 is its far end. Everything works on nodes with the
// mark-and-release rule: a routine saves rgh, takes scratch nodes and puts
// rgh back, unless its result is a node. Angles are radians where a routine
// says so and degrees otherwise.
#include <cmath>
#include <cstdio>

#include "robot/nodemark.h"
#include "robot/robot.h"
#include "store/store.h"

int32_t rbArmColSeg;
double rbVecAngA[VecAngSlots], rbVecAngB[VecAngSlots];

namespace arms {

const double* Nd(int32_t n) { return NodeArea[n]; }
double Len(const double* v) { return std::sqrt(DotVec(v, v)); }

}  // namespace arms

// ---------------------------------------------------------------------------
// The arm chain against the faces.

int IfVecAlongFaceNormal(int32_t f, double x1, double y1, double z1, double x2, double y2, double z2) {
  using namespace arms;
  if (!FaceInRange(f, "IfVecAlongFaceNormal") || !iNodeRoom(3)) return 0;
  NodeMark m;
  int32_t n = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  FacePlaneToNodes(f, n);
  double a[3], b[3], nr[3];
  SubVec(Nd(n + 1), Nd(n), a);
  SubVec(Nd(n + 2), Nd(n), b);
  CrossVec(a, b, nr);
  double d[3] = {x2 - x1, y2 - y1, z2 - z1};
  return DotVec(d, nr) >= 0 ? 1 : 0;
}

double jCalcTh(const double (*chain)[3], int npts, int32_t f, int32_t i) {
  using namespace arms;
  if (i < 1 || i >= npts) {
    ReportOvr("jCalcTh", "i", i);
    return 0.0;
  }
  if (!FaceInRange(f, "jCalcTh") || !iNodeRoom(30)) return 0.0;
  NodeMark m;
  const double *p0 = chain[i - 1], *p1 = chain[i];
  if (PoisEqual(p0[0], p0[1], p0[2], p1[0], p1[1], p1[2])) {
    PrnText("ErjCalcThSamePoi");
    return 0.0;
  }
  int32_t x = CrossLineFacePlane(f, p0[0], p0[1], p0[2], p1[0], p1[1], p1[2]);
  if (x <= 0) return 1.5708;
  double X[3] = {Nd(x)[0], Nd(x)[1], Nd(x)[2]};
  double d1 = DistPoiToFacePlane(f, p1[0], p1[1], p1[2]);
  double d0 = DistPoiToFacePlane(f, p0[0], p0[1], p0[2]);
  if (d1 <= 0.01 && d0 <= 0.01) return 1.5708;
  const double* e = d1 <= 0.01 ? p0 : p1;
  ProjectPoiOnFacePlane(e[0], e[1], e[2], f);
  double h = DistVec(e, X), g = DistVec(ResultPoi, X);
  if (h <= 0.01) {
    PrnText("ErjCalcTh");
    return 0.0;
  }
  double s = g / h;
  if (s > 1) s = 1;
  return std::fabs(std::asin(s));
}

int32_t ArmCol(const double (*chain)[3], int npts, uint32_t count, int32_t blk) {
  if (count >= 40 || (int)count > npts) {
    PrnText("ErT.ArmCol");
    return 0;
  }
  NodeMark m;
  int32_t seg = 0, face = 0;
  bool found = false;
  char msg[48];
  for (uint32_t i = 1; i + 1 <= count && !found; i++) {
    const double *P = chain[i - 1], *Q = chain[i];
    for (int32_t j = 0; j < rbpfl && j < FaceMax && !found; j++) {
      if (!iNodeRoom(40)) return 0;
      GetFaceToWorkPoly(j);
      OffsetFace(j, 10);
      int32_t keep = rgh;
      int32_t c = LineHitsFace(j, P[0], P[1], P[2], Q[0], Q[1], Q[2]);
      if (c > 0 && !IfVecAlongFaceNormal(j, P[0], P[1], P[2], Q[0], Q[1], Q[2]) &&
          std::fabs(jCalcTh(chain, npts, j, (int32_t)i)) <= 0.7854) {
        int32_t a = NewNode(P[0], P[1], P[2]), b = NewNode(Q[0], Q[1], Q[2]);
        if (a >= 0 && b >= 0 && IfNodeInSegment(a, b, c)) {
          snprintf(msg, sizeof msg, "ACT.Blknum=%ld ", (long)rblay[j]);
          PrnText(msg);
          if (rblay[j] == 0 || rblay[j] != blk) {
            found = true;
            seg = (int32_t)i;
            face = j;
          }
        }
      }
      rgh = keep;   // the per-face nodes go back at once
      PutWorkPolyToFace(j);
    }
  }
  rbArmColSeg = seg;
  return face;
}

// ---------------------------------------------------------------------------
// The spring model of a push towards a face.
//
// Stiffness k1 farther than L from the plane, rising linearly to k2 at the
// plane, k2 beyond it. The force to travel from distance s0 to s1 (both in
// the zone, s1 < s0) is the integral of the stiffness; the displacement is
// where the accumulated force reaches F.

namespace arms {

// The force to go from distance d (<= L) down to distance s (0 <= s <= d).
double ZoneForce(double d, double s, double L, double k1, double k2) {
  // k(x) = k1 + (k2 - k1)(L - x)/L; integral from s to d.
  auto prim = [&](double x) { return (k1 + (k2 - k1)) * x - (k2 - k1) * x * x / (2 * L); };
  return prim(d) - prim(s);
}

// Within the zone from distance d: the distance s at which the force F is
// spent (solves the quadratic), or -1 when F carries past the plane.
double ZoneReach(double d, double F, double L, double k1, double k2) {
  double full = ZoneForce(d, 0, L, k1, k2);
  if (F >= full) return -1;
  // prim(d) - prim(s) = F, prim(x) = k2 x - c x^2, c = (k2 - k1)/(2L).
  double c = (k2 - k1) / (2 * L), target = k2 * d - c * d * d - F;
  if (std::fabs(c) < 1e-12) return (target) / k2;
  double disc = k2 * k2 - 4 * c * target;
  if (disc < 0) disc = 0;
  double s = (k2 - std::sqrt(disc)) / (2 * c);
  if (s < 0) s = 0;
  if (s > d) s = d;
  return s;
}

}  // namespace arms

double jArmPowToX(double n, double x, double y, double z, int32_t f, double th, double L, double k1, double k2) {
  using namespace arms;
  if (!FaceInRange(f, "jArmPowToX")) return 0.0;
  double d = DistPoiToFacePlane(f, x, y, z);
  double F = n * std::cos(th);
  if (!(k1 > 0) || !(k2 > 0) || !(L > 0) || !std::isfinite(F) || !std::isfinite(d)) {
    PrnText("ErjArmPowToX");
    return 0.0;
  }
  if (d >= L) {
    double A = (d - L) * k1, B = (k2 - k1) * L / 2 + k1 * L;
    if (A > F) return F / k1;
    if (F >= A + B) return (F - A - B) / k2 + A / k1 + L;
    double s = ZoneReach(L, F - A, L, k1, k2);
    return (d - L) + (L - s);
  }
  if (d <= 0.01) return F / k2;
  double full = ZoneForce(d, 0, L, k1, k2);
  if (F >= full) return d + (F - full) / k2;
  double s = ZoneReach(d, F, L, k1, k2);
  return d - s;
}

// ---------------------------------------------------------------------------
// Frames, joint circles and angles.

int32_t GABC(int32_t a, int32_t b, int32_t c) {
  using namespace arms;
  if (!NodeInUse(a, "GABC") || !NodeInUse(b, "GABC") || !NodeInUse(c, "GABC") || !iNodeRoom(4)) return 0;
  double u[3], y[3], n[3], x[3];
  SubVec(Nd(b), Nd(a), u);
  SubVec(Nd(c), Nd(a), y);
  CrossVec(u, y, n);
  CrossVec(y, n, x);
  if (!UnitVec(x) || !UnitVec(n) || !UnitVec(y)) {
    PrnText("ErT.GABC ");
    return 0;
  }
  const double* A = Nd(a);
  double o[3] = {A[0], A[1], A[2]};
  int32_t m = NewNode(o[0], o[1], o[2]);
  NewNode(o[0] + x[0], o[1] + x[1], o[2] + x[2]);
  NewNode(o[0] + y[0], o[1] + y[1], o[2] + y[2]);
  NewNode(o[0] + n[0], o[1] + n[1], o[2] + n[2]);
  return m;
}

double GetCIn2Links(int32_t A, int32_t B, double ra, double rb, int32_t out) {
  using namespace arms;
  if (!NodeInRange(A, "GetCIn2Links") || !NodeInRange(B, "GetCIn2Links") || !NodeInRange(out, "GetCIn2Links"))
    return 1000000.0;
  double o = DistVec(Nd(A), Nd(B));
  if (o < 0.01) {
    PrnText("NotERGetCIn2LinksRab ");
    return 1000000.0;
  }
  double t = (ra * ra - rb * rb + o * o) / (2 * o);
  double h2 = ra * ra - t * t;
  if (!(h2 >= 0)) {
    if (h2 > -1e-9 * (ra * ra + 1)) {
      h2 = 0;
    } else {
      PrnLabelNum("NotErGetCIn2LinksRMinus ", 0);
      return 1000000.0;
    }
  }
  SetNode(out, 0, t, 0);
  return std::sqrt(h2);
}

int CirclePois6(double r, int32_t c, int32_t first) {
  if (!NodeInRange(c, "CirclePois6") || !NodeInRange(first, "CirclePois6")) return 0;
  double y = arms::Nd(c)[1];
  int k = 0;
  for (double a = 0; a < 6.28319; a += 1.0471975, k++) {
    if (k == 0) SetNode(first, r * std::cos(a), y, -r * std::sin(a));
    else NewNode(r * std::cos(a), y, -r * std::sin(a));
  }
  return 6;
}

void CNMr(int32_t a, int32_t b, int32_t c, int32_t d) {
  using namespace arms;
  for (int32_t n : {a, b, c, d})
    if (!NodeInRange(n, "CNMr")) return;
  double u[3], v[3], n[3];
  SubVec(Nd(b), Nd(a), u);
  SubVec(Nd(c), Nd(a), v);
  CrossVec(u, v, n);
  double lu = Len(u), lv = Len(v), ln = Len(n);
  if (lu <= 0.01) return (void)PrnText("ErT.CNMr1 ");
  if (lv <= 0.01) return (void)PrnText("ErT.CNMr2 ");
  if (ln <= 0.01) return (void)PrnText("ErT.CNMr3 ");
  const double* A = Nd(a);
  SetNode(b, A[0] + u[0] / lu, A[1] + u[1] / lu, A[2] + u[2] / lu);
  SetNode(c, A[0] + v[0] / lv, A[1] + v[1] / lv, A[2] + v[2] / lv);
  SetNode(d, A[0] + n[0] / ln, A[1] + n[1] / ln, A[2] + n[2] / ln);
}

int VecAngles(int32_t node, int32_t slot) {
  using namespace arms;
  if (!NodeInRange(node, "VecAngles")) return 0;
  if ((uint32_t)slot >= (uint32_t)VecAngSlots) {
    ReportOvr("VecAngles", "slot", slot);
    return 0;
  }
  double x = Nd(node)[0], y = Nd(node)[1], z = Nd(node)[2];
  double A, B;
  if (rbVecAngMode == 1) {
    double r = std::sqrt(x * x + z * z);
    A = r <= 0.0001 ? (y >= 0 ? 1.570796 : -1.570796) : std::atan2(y, r);
    B = std::fabs(x) <= 0.0001 ? (z >= 0 ? -1.570796 : 1.570796) : -std::atan2(z, x);
  } else {
    A = std::atan2(y, x);
    B = -std::atan2(z, std::sqrt(x * x + y * y));
  }
  if (A < 0) A += 6.283185;
  if (B < 0) B += 6.283185;
  rbVecAngA[slot] = A;
  rbVecAngB[slot] = B;
  return slot;
}

void PoiAnglesInAxis(int32_t o, int32_t x, int32_t y, int32_t p) {
  NodeMark m;
  int32_t l = WcsPoiToLcs(o, x, y, p, 1);
  if (l < 0) return;
  VecAngles(l, 0);
  rbPoiAngADeg = rbVecAngA[0] * 57.29577957855229;
  rbPoiAngBDeg = rbVecAngB[0] * 57.29577957855229;
}

int PoiAnglesInBlkAxis(int32_t blk, double x, double y, double z) {
  if (!BlkInRange(blk, "PoiAnglesInBlkAxis") || !iNodeRoom(8)) return 0;
  NodeMark m;
  int32_t p = NewNode(x, y, z), o = NewNodeNum(), a = NewNodeNum(), b = NewNodeNum();
  BlkAxisPoiToNode(blk, 1, o);
  BlkAxisPoiToNode(blk, 2, a);
  BlkAxisPoiToNode(blk, 3, b);
  PoiAnglesInAxis(o, a, b, p);
  return 1;
}

void LineYAtX(double x, double x1, double y1, double x2, double y2, int32_t sw) {
  if (sw == 1) {
    if (std::fabs(x2 - x1) < 0.001) {
      rbLineSlope = 1000000.0;
      rbLineVal = y1;
      return;
    }
    rbLineSlope = (y2 - y1) / (x2 - x1);
  }
  rbLineVal = rbLineSlope >= 999999.0 ? y1 : y1 + rbLineSlope * (x - x1);
}

void LineXAtY(double y, double x1, double y1, double x2, double y2, int32_t sw) {
  if (sw == 1) {
    if (std::fabs(x2 - x1) < 0.001) {
      rbLineSlope = 1000000.0;
      rbLineVal = x1;
      return;
    }
    rbLineSlope = (y2 - y1) / (x2 - x1);
  }
  if (rbLineSlope >= 999999.0 || rbLineSlope == 0) rbLineVal = x1;
  else rbLineVal = x1 + (y - y1) / rbLineSlope;
}

int32_t WcsPoiToLcs2(int32_t a, int32_t b, int32_t c, int32_t p, int sw) {
  // The drawing's own matrix: rbe stays as the kernel left it.
  int32_t q = SubNodes(p, a);
  if (q < 0) return -1;
  if (sw == 1) RbeOf3Nodes2(a, b, c, 0);
  return Rbconvxyz2(q);
}
