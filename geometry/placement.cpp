// Block placement by frames and face transforms: all faces of one block
// shifted, turned, scaled or mirrored, carried from one frame to another or
// relocated through the conversion matrices, without the linked-block motion.
//
// Unless said otherwise only the polylines of the block's faces change (faces
// below rbpfl, of any type); its axis points, balloons and mass points stay.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "store/store.h"

namespace placement {

// Runs f on every vertex of every face of the block; after each face, done
// on the face when given.
template <class F, class Done>
void EachVertex(int32_t blk, F f, Done done) {
  for (int32_t i = 0, n = FaceCountNow(); i < n; i++) {
    if (rblay[i] != blk) continue;
    for (int k = 0, nv = FaceVertexCount(i); k < nv; k++) f(rbpf[i] + 3 * k);
    done(i);
  }
}
template <class F>
void EachVertex(int32_t blk, F f) {
  EachVertex(blk, f, [](int32_t) {});
}

void Screen(const char* fmt, double x) {
  char buf[64];
  snprintf(buf, sizeof buf, fmt, x);
  PrnText(buf);
}

// p := the point converted by rbe and then by rbeM2, P1 taken off first and P2
// added after. False when the node area is full.
bool ConvThroughM2(double* p, const double* P1, const double* P2) {
  int32_t keep = rgh;
  int32_t a = NewNode(p[0] - P1[0], p[1] - P1[1], p[2] - P1[2]);
  int32_t b = a < 0 ? -1 : Rbconvxyz(a);
  int32_t c = b < 0 ? -1 : RbconvxyzM2(b);
  if (c >= 0)
    for (int i = 0; i < 3; i++) p[i] = NodeArea[c][i] + P2[i];
  rgh = keep;
  return c >= 0;
}

}  // namespace placement

void TranslateBlkFaces(int32_t blk, double dx, double dy, double dz) {
  placement::EachVertex(blk, [&](double* v) {
    v[0] += dx;
    v[1] += dy;
    v[2] += dz;
  });
}

void RotBlkFaces(int32_t blk, double deg, int32_t a, int32_t b) {
  if (!NodeInRange(a, "RotBlkFaces") || !NodeInRange(b, "RotBlkFaces")) return;
  placement::EachVertex(blk, [&](double* v) {
    RotPoiAroundAxis(a, b, deg, v[0], v[1], v[2]);
    memcpy(v, rbRotPoi, sizeof rbRotPoi);
  });
}

void ScaleBlkFaces(int32_t blk, int32_t n, double k, int t) {
  if (!NodeInRange(n, "ScaleBlkFaces")) return;
  const double o[3] = {NodeArea[n][0], NodeArea[n][1], NodeArea[n][2]};
  placement::EachVertex(blk, [&](double* v) {
    for (int i = 0; i < 3; i++)
      if (t == 0 || t == i + 1) v[i] = o[i] + (v[i] - o[i]) * k;
  });
}

void MirrorBlkInPlane(int32_t blk, int32_t a, int32_t b, int32_t c) {
  for (int32_t n : {a, b, c})
    if (!NodeInRange(n, "MirrorBlkInPlane")) return;
  if (!iNodeRoom(4)) return;
  rgpln[0] = a;
  rgpln[1] = b;
  rgpln[2] = c;
  placement::EachVertex(
      blk,
      [&](double* v) {
        int32_t keep = rgh;
        int32_t p = NewNode(v[0], v[1], v[2]);
        int32_t foot = p < 0 ? -1 : ProjectNodeOnPlane(p);
        if (foot >= 0)
          for (int i = 0; i < 3; i++) v[i] = 2 * NodeArea[foot][i] - v[i];
        rgh = keep;
      },
      // a mirror image turns the faces inside out; reversed, they face out
      [](int32_t f) { InvtFace(f); });
}

int32_t ConvBlkBetweenFrames(int32_t blk, int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
  const int32_t entry = rgh;
  for (int32_t n : {a, b, c, d, e, f})
    if (!NodeInRange(n, "ConvBlkBetweenFrames")) return entry;
  if (!iNodeRoom(8)) return entry;
  RbeFrom2Axes(d, e, f, a, b, c);
  rgh = entry;
  const double A[3] = {NodeArea[a][0], NodeArea[a][1], NodeArea[a][2]};
  const double D[3] = {NodeArea[d][0], NodeArea[d][1], NodeArea[d][2]};
  placement::EachVertex(blk, [&](double* v) {
    int32_t keep = rgh;
    int32_t p = NewNode(v[0] - A[0], v[1] - A[1], v[2] - A[2]);
    int32_t q = p < 0 ? -1 : Rbconvxyz(p);
    if (q >= 0)
      for (int i = 0; i < 3; i++) v[i] = NodeArea[q][i] + D[i];
    rgh = keep;
  });
  return entry;
}

int32_t ReloFF(double x1, double y1, double z1, double x2, double y2, double z2, int32_t blk) {
  using namespace placement;
  const int32_t entry = rgh;
  const double P1[3] = {x1, y1, z1}, P2[3] = {x2, y2, z2};
  if (!iNodeRoom(4)) return entry;
  EachVertex(blk, [&](double* v) { ConvThroughM2(v, P1, P2); });
  if (blk >= 0 && blk < BlkMax) {
    for (int p = 1; p < AxPoiMax; p++) ConvThroughM2(rbAxis[blk][p], P1, P2);
  } else {
    PrnText("ErReloFF.Blk");
  }
  rgh = entry;
  return entry;
}

int32_t RbconvBetween(double x1, double y1, double z1, double x2, double y2, double z2, int32_t n) {
  using namespace placement;
  if (!NodeInRange(n, "RbconvBetween")) return 0;
  if (!iNodeRoom(6)) return 0;
  const double* p = NodeArea[n];
  Screen("xyz=%f ", p[0]);
  Screen(",%f ", p[1]);
  Screen(",%f ", p[2]);
  int32_t n1 = NewNode(p[0] - x1, p[1] - y1, p[2] - z1);
  int32_t n2 = NewNodeNum();
  Screen("xyz-xyz2=%f ", NodeArea[n1][0]);
  Screen(",%f ", NodeArea[n1][1]);
  Screen(",%f ", NodeArea[n1][2]);
  // the conversion's own nodes lie above N2 and are given back
  int32_t keep = rgh;
  int32_t a = Rbconvxyz(n1);
  int32_t c = a < 0 ? -1 : RbconvxyzM2(a);
  double C[3] = {0, 0, 0};
  if (c >= 0) memcpy(C, NodeArea[c], sizeof C);
  rgh = keep;
  Screen("xyzAftRot=%f ", C[0]);
  Screen(",%f ", C[1]);
  Screen(",%f ", C[2]);
  SetNode(n2, C[0] + x2, C[1] + y2, C[2] + z2);
  return n2;
}

void ScaleNode(int32_t n, double k) {
  if (!NodeInRange(n, "ScaleNode")) return;
  for (int i = 0; i < 3; i++) NodeArea[n][i] *= k;
}

void SetNodeSum(int32_t a, int32_t b, int32_t c) {
  if (!NodeInRange(a, "SetNodeSum") || !NodeInRange(b, "SetNodeSum") || !NodeInRange(c, "SetNodeSum")) return;
  for (int i = 0; i < 3; i++) NodeArea[a][i] = NodeArea[b][i] + NodeArea[c][i];
}

void MoveNode(int32_t n, double dx, double dy, double dz) {
  if (!NodeInRange(n, "MoveNode")) return;
  NodeArea[n][0] += dx;
  NodeArea[n][1] += dy;
  NodeArea[n][2] += dz;
}
