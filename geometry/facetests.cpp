// Tests between lines, points and faces: where a line meets a face's plane and
// whether it meets the face, the angles under which a point sees a face's
// edges, edges and vertices near a line (picking), coplanar faces, and the
// bottom face of a block and the face that carries it.
//
// A face's plane is the plane of its first three vertices. The vertical is z.
// Every test gives back the nodes it takes, except where its result is a new
// node.
#include <cmath>

#include "geometry/geometry.h"
#include "store/store.h"

int32_t rbLinePartner;

namespace facetests {

// The double index of the vertex after vertex j: 0 after the last, where the
// next x lies within 0.1 of the end mark or the row ends.
int32_t NextVxTolerant(const double* r, int32_t j) {
  return j + 3 >= FaceLen || NearPolyEnd(r[j + 3]) ? 0 : j + 3;
}

// The same with the exact end mark.
int32_t NextVxExact(const double* r, int32_t j) { return j + 3 >= FaceLen || r[j + 3] == PolyEnd ? 0 : j + 3; }

}  // namespace facetests

int32_t CrossLineFacePlane(int32_t f, double x1, double y1, double z1, double x2, double y2, double z2) {
  if (!FaceInRange(f, "CrossLineFacePlane")) return 0;
  if (!iNodeRoom(24)) return 0;
  int32_t keep = rgh;
  int32_t pl = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  FacePlaneToNodes(f, pl);
  int32_t n1 = NewNode(x1, y1, z1), n2 = NewNode(x2, y2, z2);
  int32_t f1 = ProjectNodeOnPlane(n1);
  int32_t f2 = ProjectNodeOnPlane(n2);
  double c[3];
  if (f1 < 0 || f2 < 0) {
    rgh = keep;
    return 0;
  }
  if (NodesEqual(f1, f2)) {
    // A line at right angles to the plane meets it at the foot of P1.
    c[0] = NodeArea[f1][0];
    c[1] = NodeArea[f1][1];
    c[2] = NodeArea[f1][2];
  } else {
    rglin[0] = n1;
    rglin[1] = n2;
    rglin2[0] = f1;
    rglin2[1] = f2;
    int32_t x = CrossLines();
    if (x < 0) {
      rgh = keep;
      return 0;
    }
    c[0] = NodeArea[x][0];
    c[1] = NodeArea[x][1];
    c[2] = NodeArea[x][2];
  }
  rgh = keep;
  return NewNode(c[0], c[1], c[2]);
}

int32_t LineHitsFace(int32_t f, double x1, double y1, double z1, double x2, double y2, double z2) {
  int32_t keep = rgh;
  int32_t c = CrossLineFacePlane(f, x1, y1, z1, x2, y2, z2);
  if (c <= 0) return 0;
  const double p[3] = {NodeArea[c][0], NodeArea[c][1], NodeArea[c][2]};
  if (IfPoiInFace(p[0], p[1], p[2], f) == 1) {
    rgh = keep;
    return NewNode(p[0], p[1], p[2]);
  }
  rgh = keep;
  return 0;
}

int FaceEdgeNodes2(int32_t f, int32_t j) {
  if (!FaceInRange(f, "FaceEdgeNodes2") || !VxIdxInRange(j, "FaceEdgeNodes2")) return 0;
  if (!iNodeRoom(2)) return 0;
  const double* r = rbpf[f];
  int32_t k = facetests::NextVxTolerant(r, j);
  rglin[0] = NewNode(r[j], r[j + 1], r[j + 2]);
  rglin[1] = NewNode(r[k], r[k + 1], r[k + 2]);
  return 1;
}

double EdgeAngleAtPoi(double x, double y, double z, int32_t f, int32_t j, const double* o, const double* n) {
  if (!FaceInRange(f, "EdgeAngleAtPoi") || !VxIdxInRange(j, "EdgeAngleAtPoi")) return 0.0;
  if (!iNodeRoom(4)) return 0.0;
  int32_t keep = rgh;
  const double* r = rbpf[f];
  int32_t k = facetests::NextVxTolerant(r, j);
  int32_t P = NewNode(x, y, z);
  int32_t A = NewNode(r[j], r[j + 1], r[j + 2]);
  int32_t B = NewNode(r[k], r[k + 1], r[k + 2]);
  double ang = 0.0;
  if (NodeDistance(A, B) > rgPoiTol && NodeDistance(P, B) > rgPoiTol) {
    int32_t F = PerpendicularFoot(P, A, B);
    double c = NodeDistance(P, F) / NodeDistance(P, B);
    if (c > 1) c = 1;   // rounding must not leave the cosine's range
    ang = std::acos(c) * 57.29577957855229;
    double pa[3], pb[3], m[3], no[3];
    SubVec(NodeArea[A], NodeArea[P], pa);
    SubVec(NodeArea[B], NodeArea[P], pb);
    if (DotVec(pa, pb) < 0) ang = 180 - ang;
    CrossVec(pa, pb, m);
    SubVec(n, o, no);
    if (DotVec(m, no) < 0) ang = -ang;
  }
  rgh = keep;
  return ang;
}

// For a point in the face's plane: 360 or -360 inside the face, 0 outside. A
// face without a normal (its first three vertices on a line) gives no sign.
double SumLVwAng(double x, double y, double z, int32_t f) {
  if (!FaceInRange(f, "SumLVwAng")) return 0.0;
  int32_t keep = rgh;
  double n[3] = {0, 0, 0};
  if (FaceNormal(f)) {
    n[0] = rbFaceNrm[0];
    n[1] = rbFaceNrm[1];
    n[2] = rbFaceNrm[2];
  }
  const double o[3] = {0, 0, 0};
  const double* r = rbpf[f];
  double sum = 0.0;
  for (int32_t j = 0; j < FaceLen && r[j] != PolyEnd; j += 3) sum += EdgeAngleAtPoi(x, y, z, f, j, o, n);
  rgh = keep;
  return sum;
}

// Alternating feet between the lines a-b and c-d: the point of a-b nearest
// c-d in a new node (answered), its partner on c-d in the node after it
// (rbLinePartner); 0 when the feet move apart. Both nodes stay taken.
int32_t ClosestPointsOfLines(int32_t a, int32_t b, int32_t c, int32_t d) {
  if (!NodeInUse(a, "ClosestPointsOfLines") || !NodeInUse(b, "ClosestPointsOfLines") ||
      !NodeInUse(c, "ClosestPointsOfLines") || !NodeInUse(d, "ClosestPointsOfLines"))
    return 0;
  if (!iNodeRoom(4)) return 0;
  int32_t R1 = NewNode(0, 0, 0), R2 = NewNode(0, 0, 0);
  int32_t base = rgh;
  auto foot = [&](int32_t p, int32_t q, int32_t s, int32_t into) {
    int32_t x = PerpendicularFoot(p, q, s);
    if (x >= 0) CopyNode(x, into);
    rgh = base;
  };
  foot(c, d, a, R2);
  foot(a, b, R2, R1);
  double delta = NodeDistance(R1, R2);
  for (int t = 0; t < 6; t++) {
    foot(c, d, R1, R2);
    foot(a, b, R2, R1);
    double e = NodeDistance(R1, R2);
    if (e > delta) return 0;
    delta = e;
  }
  rbLinePartner = R2;
  return R1;
}

int FaceEdgeLineCross(int32_t f, int32_t j, double x1, double y1, double z1, double x2, double y2, double z2,
                      double d) {
  if (!FaceInRange(f, "FaceEdgeLineCross") || !VxIdxInRange(j, "FaceEdgeLineCross")) return 0;
  if (!iNodeRoom(8)) return 0;
  int32_t keep = rgh;
  const double* r = rbpf[f];
  int32_t k = facetests::NextVxExact(r, j);
  int32_t A = NewNode(r[j], r[j + 1], r[j + 2]);
  int32_t B = NewNode(r[k], r[k + 1], r[k + 2]);
  int32_t C = NewNode(x1, y1, z1), D = NewNode(x2, y2, z2);
  int32_t R = ClosestPointsOfLines(A, B, C, D);
  int res = 0;
  if (R != 0 && NodeDistance(R, rbLinePartner) <= d && IfNodeInSegment(A, B, R)) res = 1;
  rgh = keep;
  return res;
}

int FaceVertexNearLine(int32_t f, int32_t j, double x1, double y1, double z1, double x2, double y2, double z2,
                       double d) {
  if (!FaceInRange(f, "FaceVertexNearLine") || !VxIdxInRange(j, "FaceVertexNearLine")) return 0;
  if (!iNodeRoom(4)) return 0;
  int32_t keep = rgh;
  const double* r = rbpf[f];
  int32_t V = NewNode(r[j], r[j + 1], r[j + 2]);
  int32_t P1 = NewNode(x1, y1, z1), P2 = NewNode(x2, y2, z2);
  int32_t F = PerpendicularFoot(P1, P2, V);
  int res = F >= 0 && NodeDistance(V, F) <= d ? 1 : 0;
  rgh = keep;
  return res;
}

// Face a lies in face b's plane: its first three vertices lie within
// rgLnTol (squared distances) of it.
int IfFacesCoplanar(int32_t a, int32_t b) {
  if (!FaceInRange(a, "IfFacesCoplanar") || !FaceInRange(b, "IfFacesCoplanar")) return 0;
  if (!iNodeRoom(15)) return 0;
  int32_t keep = rgh;
  int32_t na = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  int32_t nb = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  FacePlane2ToNodes(a, na);
  FacePlaneToNodes(b, nb);
  int res = 1;
  for (int i = 0; i < 3 && res; i++) {
    int32_t ft = ProjectNodeOnPlane(rgpln2[i]);
    if (ft < 0 || NodeDist2(rgpln2[i], ft) > rgLnTol) res = 0;
  }
  rgh = keep;
  return res;
}

namespace facetests {

// The face of the vertical line through P that FaceFit accepts, by the
// height of its crossing: the lowest (below) or the highest (above).
template <class Fit>
int32_t VerticalFace(double x, double y, double z, bool lowest, Fit fit) {
  int32_t keep = rgh;
  int32_t best = NotFound;
  double bestZ = 0;
  int32_t n = rbpfl < FaceMax ? rbpfl : FaceMax;
  for (int32_t f = 0; f < n; f++) {
    rgh = keep;
    if (!fit(f)) continue;
    int32_t c = LineHitsFace(f, x, y, z, x, y, z - 10);
    if (c == 0) continue;
    double cz = NodeArea[c][2];
    rgh = keep;
    if (!FaceNormal(f)) continue;
    if (!fit.Facing(rbFaceNrm, cz)) continue;
    if (best == NotFound || (lowest ? cz <= bestZ : cz >= bestZ)) {
      best = f;
      bestZ = cz;
    }
  }
  rgh = keep;
  return best;
}

}  // namespace facetests

int32_t BottomFaceOfBlk(int32_t k, double x, double y, double z) {
  if (!BlkInRange(k, "BottomFaceOfBlk")) return NotFound;
  struct Fit {
    int32_t k;
    bool operator()(int32_t f) const { return rblay[f] == k; }
    bool Facing(const double* n, double) const { return -n[2] >= 0.9; }
  } fit{k};
  return facetests::VerticalFace(x, y, z, true, fit);
}

int32_t SupportFaceBelow(int32_t k, double x, double y, double z) {
  if (!BlkInRange(k, "SupportFaceBelow")) return NotFound;
  struct Fit {
    int32_t k;
    double z;
    bool operator()(int32_t f) const { return rblay[f] != k; }
    bool Facing(const double* n, double cz) const { return n[2] >= 0.9 && cz <= z; }
  } fit{k, z};
  return facetests::VerticalFace(x, y, z, false, fit);
}

int IfBlkHasFace(int32_t k) {
  if (!BlkInRange(k, "IfBlkHasFace")) return 0;
  int32_t n = rbpfl < FaceMax ? rbpfl : FaceMax;
  for (int32_t f = 0; f < n; f++)
    if (rblay[f] == k) return 1;
  return 0;
}

double MinVertexDist(int32_t k, double x, double y, double z) {
  if (!BlkInRange(k, "MinVertexDist")) return 1000000.0;
  const double p[3] = {x, y, z};
  double best = 1000000.0;
  int32_t n = rbpfl < FaceMax ? rbpfl : FaceMax;
  for (int32_t f = 0; f < n; f++) {
    if (rblay[f] != k) continue;
    for (int j = 0; j < FaceLen && rbpf[f][j] != PolyEnd; j += 3) {
      double d = DistVec(rbpf[f] + j, p);
      if (d < best) best = d;
    }
  }
  return best;
}
