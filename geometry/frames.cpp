// Frames, matrices and coordinate conversions.
//
// Unit frames are made from three nodes, 3 x 3 matrices convert coordinates
// from one frame into another, and a matrix is applied to a node. Every result
// is a new node at the top of the node area, and the builders take scratch
// nodes and leave them taken; callers save rgh before and put it back after.
// A degenerate frame (B on A, or C on the line AB) gives the identity matrix
// without a message: the conversions then only shift by the origin.
#include <cmath>
#include <cstring>

#include "geometry/geometry.h"
#include "store/store.h"

double rbe[9], rbeM2[9], rbeBak[9], rbe2[9];
double rbCos, rbSin;

namespace geometry_frames {

void SetIdentity(double* m) {
  static const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  memcpy(m, id, sizeof id);
}

void Frames2(double* m, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
  const int32_t n[6] = {a, b, c, d, e, f};
  for (int32_t x : n)
    if (!NodeInRange(x, "RbeOf2Frames")) {
      SetIdentity(m);
      return;
    }
  for (int32_t x : n)
    if (NormalizeNode(x) < 0) {
      SetIdentity(m);
      return;
    }
  for (int r = 0; r < 3; r++)
    for (int k = 0; k < 3; k++) {
      const double *p = NodeArea[n[r]], *q = NodeArea[n[3 + k]];
      m[r * 3 + k] = p[0] * q[0] + p[1] * q[1] + p[2] * q[2];
    }
}

// The unit frame of A, B, C in three new consecutive nodes (six nodes taken
// in all); -1 when the frame is degenerate or the nodes are refused.
int32_t FrameNodesOf(int32_t a, int32_t b, int32_t c) {
  int32_t u = SubNodes(b, a);
  int32_t v = SubNodes(c, a);
  if (u < 0 || v < 0) return -1;
  int32_t f = NewNode(NodeArea[u][0], NodeArea[u][1], NodeArea[u][2]);
  int32_t g = NewNode(NodeArea[v][0], NodeArea[v][1], NodeArea[v][2]);
  int32_t h = NewNode(0, 0, 0);
  if (f < 0 || g < 0 || h < 0) return -1;
  return UnitFrameOf3Nodes(f) == 1 ? f : -1;
}

void Frame3(double* m, int32_t a, int32_t b, int32_t c, int dir) {
  if ((dir != 0 && dir != 1) || !NodeInRange(a, "RbeOf3Nodes") || !NodeInRange(b, "RbeOf3Nodes") ||
      !NodeInRange(c, "RbeOf3Nodes") || !iNodeRoom(9)) {
    SetIdentity(m);
    return;
  }
  int32_t w = NewNode(1, 0, 0);
  NewNode(0, 1, 0);
  NewNode(0, 0, 1);
  int32_t f = FrameNodesOf(a, b, c);
  if (f < 0) {
    SetIdentity(m);
    return;
  }
  if (dir == 0) Frames2(m, w, w + 1, w + 2, f, f + 1, f + 2);
  else Frames2(m, f, f + 1, f + 2, w, w + 1, w + 2);
}

// A node that refers to itself (the node about to be made) is reported in the
// trace and gives a new node left as it was.
int32_t Conv(const double* m, int32_t n, const char* where, const char* tag) {
  if (n == rgh) {
    PrnLabelNum(tag, 0);
    return NewNodeNum();
  }
  if (!NodeInRange(n, where)) return -1;
  double r[3];
  ConvByMatrix(m, NodeArea[n], r);
  return NewNode(r[0], r[1], r[2]);
}

}  // namespace geometry_frames

int UnitFrameOf3Nodes(int32_t n) {
  if (!NodeInRange(n, "UnitFrameOf3Nodes") || !NodeInRange(n + 2, "UnitFrameOf3Nodes")) return -1;
  if (NewNode(0, 0, 0) < 0) return -1;
  double* x = NodeArea[n];
  double* y = NodeArea[n + 1];
  double* z = NodeArea[n + 2];
  if (NormalizeNode(n) < 0) return -1;
  z[0] = x[1] * y[2] - x[2] * y[1];
  z[1] = x[2] * y[0] - x[0] * y[2];
  z[2] = x[0] * y[1] - x[1] * y[0];
  if (NormalizeNode(n + 2) < 0) return -1;
  y[0] = z[1] * x[2] - z[2] * x[1];
  y[1] = z[2] * x[0] - z[0] * x[2];
  y[2] = z[0] * x[1] - z[1] * x[0];
  if (NormalizeNode(n + 1) < 0) return -1;
  return 1;
}

void RbeOf2Frames(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
  geometry_frames::Frames2(rbe, a, b, c, d, e, f);
}
void RbeOf2Frames2(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
  geometry_frames::Frames2(rbe2, a, b, c, d, e, f);
}
void RbeOf3Nodes(int32_t a, int32_t b, int32_t c, int dir) { geometry_frames::Frame3(rbe, a, b, c, dir); }
void RbeOf3Nodes2(int32_t a, int32_t b, int32_t c, int dir) { geometry_frames::Frame3(rbe2, a, b, c, dir); }

int32_t RbeFrom2Axes(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
  using namespace geometry_frames;
  int32_t keep = rgh;
  const int32_t n[6] = {a, b, c, d, e, f};
  bool ok = iNodeRoom(12);
  for (int32_t x : n) ok = ok && NodeInRange(x, "RbeFrom2Axes");
  int32_t f1 = ok ? FrameNodesOf(a, b, c) : -1;
  int32_t f2 = f1 >= 0 ? FrameNodesOf(d, e, f) : -1;
  if (f2 < 0) SetIdentity(rbe);
  else Frames2(rbe, f1, f1 + 1, f1 + 2, f2, f2 + 1, f2 + 2);
  rgh = keep;
  return keep;
}

int32_t Rbconvxyz(int32_t n) { return geometry_frames::Conv(rbe, n, "Rbconvxyz", "ErRbconvxyz "); }
int32_t Rbconvxyz2(int32_t n) { return geometry_frames::Conv(rbe2, n, "Rbconvxyz2", "ErRbconvxyz2 "); }

int32_t RbconvxyzM2(int32_t n) {
  if (!NodeInRange(n, "RbconvxyzM2")) return -1;
  double r[3];
  ConvByMatrix(rbeM2, NodeArea[n], r);
  return NewNode(r[0], r[1], r[2]);
}

int32_t LcsPoiToWcs(int32_t a, int32_t b, int32_t c, int32_t p, int sw) {
  if (!NodeInRange(a, "LcsPoiToWcs") || !NodeInRange(p, "LcsPoiToWcs")) return -1;
  const double A[3] = {NodeArea[a][0], NodeArea[a][1], NodeArea[a][2]};
  int32_t q = NewNode(NodeArea[p][0], NodeArea[p][1], NodeArea[p][2]);
  if (q < 0) return -1;
  if (sw == 1) RbeOf3Nodes(a, b, c, 1);
  int32_t r = Rbconvxyz(q);
  if (r < 0) return -1;
  NodeArea[r][0] += A[0];
  NodeArea[r][1] += A[1];
  NodeArea[r][2] += A[2];
  return r;
}

int32_t WcsPoiToLcs(int32_t a, int32_t b, int32_t c, int32_t p, int sw) {
  int32_t q = SubNodes(p, a);
  if (q < 0) return -1;
  if (sw == 1) RbeOf3Nodes(a, b, c, 0);
  return Rbconvxyz(q);
}

int32_t ViewConvNode(int32_t n, int type) {
  if (!NodeInRange(n, "ViewConvNode")) return -1;
  double r[3];
  TurnAboutAxis(NodeArea[n], type, r);
  return NewNode(r[0], r[1], r[2]);
}

void CopyRbeToM2() { memcpy(rbeM2, rbe, sizeof rbe); }
void CopyM2ToRbe() { memcpy(rbe, rbeM2, sizeof rbe); }
void CopyRbeToBak() { memcpy(rbeBak, rbe, sizeof rbe); }
void CopyBakToRbe() { memcpy(rbe, rbeBak, sizeof rbe); }

// Replaces points p + 1 to p + 3 by the unit ends of the right-handed
// orthonormal frame of O (point p), X (p + 1, along the wanted x axis) and Y
// (p + 2, on the side of the wanted y axis). 0, with the block unchanged, when
// the three points give no frame.
int BlkAxisFrom3Nodes(int32_t blk, int32_t p) {
  if (!BlkInRange(blk, "BlkAxisFrom3Nodes")) return 0;
  if (p < 0 || p > AxPoiMax - 4) {
    ReportOvr("BlkAxisFrom3Nodes", "poi", p);
    return 0;
  }
  if (!iNodeRoom(3)) return 0;
  double(*ax)[3] = rbAxis[blk];
  const double* O = ax[p];
  double x[3] = {ax[p + 1][0] - O[0], ax[p + 1][1] - O[1], ax[p + 1][2] - O[2]};
  double y[3] = {ax[p + 2][0] - O[0], ax[p + 2][1] - O[1], ax[p + 2][2] - O[2]};
  double z[3], yy[3];
  CrossVec(x, y, z);
  if (!UnitVec(x) || !UnitVec(z)) return 0;
  CrossVec(z, x, yy);
  if (!UnitVec(yy)) return 0;
  for (int i = 0; i < 3; i++) {
    ax[p + 1][i] = O[i] + x[i];
    ax[p + 2][i] = O[i] + yy[i];
    ax[p + 3][i] = O[i] + z[i];
  }
  return 1;
}
