// Support and contact questions about blocks named by their words: the face a
// block stands on under its weight or under a force, the face opposite a
// face, the direction in which a block lies, how a point of a block moved
// since the axes were saved, whether a motion props the block up, the force
// at a point for a moment about an axis, and how many points two faces have
// in contact.
//
// A word that names no block answers the question's neutral value: -1 for a
// face, 0 for a node, -2 for the prop-up measure and the motion vector. A
// node handed out (BlkLayDire, BlkMotionVecSvJ) stays taken; every other
// question leaves the node count as it found it. A face search visits the
// faces of the block below the face count in face order, and of equal
// answers the later face wins.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "geometry/prints.h"
#include "screen/screen.h"
#include "store/store.h"

double rbAxisSvJ[BlkMax][AxPoiMax][3];
int32_t rbTouchCnt1;

namespace support {

// The face of block b whose normal has the largest dot product with the
// unit vector u; -1 when no face has a normal.
int32_t FaceMostAlong(int32_t b, const double* u) {
  double best = -2;
  int32_t ans = -1;
  int32_t nf = FaceCountNow();
  for (int32_t i = 0; i < nf; i++) {
    if (rblay[i] != b || !FaceNormal(i)) continue;
    double d = DotVec(rbFaceNrm, u);
    if (d >= best) {
      best = d;
      ans = i;
    }
  }
  return ans;
}

// A point given in block b's first frame (axis points 1, 2, 3 of the table)
// in world coordinates; false when the nodes could not be taken.
bool FramePoiToWorld(double (*ax)[3], const double* p, double* out) {
  if (!iNodeRoom(8)) return false;
  int32_t keep = rgh;
  int32_t a = NewNode(ax[1][0], ax[1][1], ax[1][2]);
  int32_t b = NewNode(ax[2][0], ax[2][1], ax[2][2]);
  int32_t c = NewNode(ax[3][0], ax[3][1], ax[3][2]);
  int32_t q = NewNode(p[0], p[1], p[2]);
  int32_t w = LcsPoiToWcs(a, b, c, q, 1);
  bool ok = w >= 0;
  if (ok) memcpy(out, NodeArea[w], 3 * sizeof(double));
  rgh = keep;
  return ok;
}

}  // namespace support

int32_t TouchPoiCount() { return rbTouchCnt1; }

int32_t SBFOWT(uint32_t name, int32_t sw) {
  int32_t b = BlockNumberOf(name);
  if (b == 0) return -1;
  if (sw != 0 && sw != 1) {
    ReportOvr("SBFOWT", "sw", sw);
    return -1;
  }
  if (!BlkCenByName(name)) {
    PrnText("ErSBFOWT");
    return -1;
  }
  const double* O = rbAxis[b][1];
  double d[3];
  if (sw == 1) SubVec(O, ResultPoi, d);
  else SubVec(ResultPoi, O, d);
  double dd = DotVec(d, d);
  if (dd < rgPoiTol) {
    PrnText("ErSBFOWT");
    return -1;
  }
  double l = std::sqrt(dd);
  const double u[3] = {d[0] / l, d[1] / l, d[2] / l};
  return support::FaceMostAlong(b, u);
}

int32_t SBFFV(uint32_t name, double x, double y, double z) {
  int32_t b = BlockNumberOf(name);
  if (b == 0) {
    PrnText("ErSBFFVBlkNum");
    return -1;
  }
  double dd = x * x + y * y + z * z;
  if (!(dd >= rgPoiTol)) {
    PrnText("Er0DivSBFOFV");
    return -1;
  }
  double l = std::sqrt(dd);
  const double u[3] = {x / l, y / l, z / l};
  return support::FaceMostAlong(b, u);
}

int32_t OpFace(uint32_t name, int32_t f) {
  int32_t b = BlockNumberOf(name);
  if (b == 0) {
    PrnText("ErOpFaceBlkNum");
    return -1;
  }
  if (!FaceInRange(f, "OpFace")) return -1;
  int32_t keep = rgh;
  if (!FaceNormal(f)) return -1;
  const double n[3] = {rbFaceNrm[0], rbFaceNrm[1], rbFaceNrm[2]};
  double best = 2;
  int32_t ans = -1;
  int32_t nf = FaceCountNow();
  for (int32_t i = 0; i < nf; i++) {
    if (i == f || rblay[i] != b || !FaceNormal(i)) continue;
    double d = DotVec(rbFaceNrm, n);
    if (d <= best) {
      best = d;
      ans = i;
    }
  }
  rgh = keep;
  return ans;
}

void SaveAllBlkAxis() { memcpy(rbAxisSvJ, rbAxis, sizeof rbAxisSvJ); }

int32_t BlkLayDire(uint32_t name) {
  int32_t b = BlockNumberOf(name);
  if (b == 0 || !BlkCenByName(name)) return 0;
  if (rgh < 0 || rgh >= NodeMax) {
    Say("ErBlkLayDireOvrRgh=%ld", (long)rgh);
    return 0;
  }
  const double* O = rbAxis[b][1];
  return NewNode(ResultPoi[0] - O[0], ResultPoi[1] - O[1], ResultPoi[2] - O[2]);
}

int32_t BlkMotionVecSvJ(double x, double y, double z, uint32_t name) {
  using namespace support;
  int32_t b = BlockNumberOf(name);
  if (b == 0) {
    PrnText("ErBlkMotionVecSvJBlkNum");
    return -2;
  }
  // the answer, and the frame and point nodes of each conversion above it
  if (rgh < 0 || rgh + 16 >= NodeMax) {
    Say("ErBMVBSJ.lp=%ld", (long)rgh);
    return 0;
  }
  const double p[3] = {x, y, z};
  double w1[3], w2[3];
  int32_t out = NewNodeNum();
  if (!FramePoiToWorld(rbAxisSvJ[b], p, w1) || !FramePoiToWorld(rbAxis[b], p, w2)) {
    rgh = out;
    return 0;
  }
  SetNode(out, w2[0] - w1[0], w2[1] - w1[1], w2[2] - w1[2]);
  rgh = out + 1;
  return out;
}

double PropUp(uint32_t name) {
  const int32_t keep = rgh;
  int32_t b = BlockNumberOf(name);
  if (b == 0) {
    PrnText("ErPropUpBlkNum");
    return -2;
  }
  int32_t L = BlkLayDire(name);
  if (L <= 0 || NormalizeNode(L) != 1) {
    PrnText("Er0DivPUD1");
    rgh = keep;
    return -2;
  }
  const double C[3] = {ResultPoi[0], ResultPoi[1], ResultPoi[2]};
  int32_t M = BlkMotionVecSvJ(C[0], C[1], C[2], name);
  if (M <= 0 || NormalizeNode(M) != 1) {
    PrnText("Er0DivPUD2");
    rgh = keep;
    return -2;
  }
  double r = NodeDot(L, M);
  rgh = keep;
  return r;
}

double ArmF(double x, double y, double z, uint32_t name, int32_t axis, double v) {
  int32_t b = BlockNumberOf(name);
  if (b == 0) {
    PrnText("ErArmFBlkNum");
    return 0;
  }
  if (rgh < 0 || rgh + 10 >= NodeMax) {
    Say("ErArmF.OvrRgn.lp=%ld", (long)rgh);
    return 0;
  }
  const int32_t keep = rgh;
  const double p[3] = {x, y, z};
  double W[3];
  if (!support::FramePoiToWorld(rbAxis[b], p, W)) return 0;
  if (rgh + 10 >= NodeMax) {
    Say("ErArmF.OvrRgn2.lp=%ld", (long)rgh);
    return 0;
  }
  OrthoBlkAxis(b, 1);
  rgh = keep;
  int32_t A = NewNode(rbAxis[b][1][0], rbAxis[b][1][1], rbAxis[b][1][2]);
  const double* e = axis >= 1 && axis <= 3 ? rbAxis[b][1 + axis] : rbAxis[b][1];
  int32_t B = NewNode(e[0], e[1], e[2]);
  int32_t Wn = NewNode(W[0], W[1], W[2]);
  int32_t F = PerpendicularFoot(A, B, Wn);
  double arm = F >= 0 ? NodeDistance(Wn, F) : 0.0;
  rgh = keep;
  if (!(arm >= rgPoiTol)) {
    PrnText("Er0DivArmF");
    return 0;
  }
  return v / arm;
}

int32_t TouchPoi(int32_t a, int32_t b, int32_t m, int32_t k) {
  if (!FaceInRange(a, "TouchPoi") || !FaceInRange(b, "TouchPoi")) return 0;
  // The grid has m and k steps; none is no grid (and no step length).
  if (m < 1) {
    ReportOvr("TouchPoi", "m", m);
    return 0;
  }
  if (k < 1) {
    ReportOvr("TouchPoi", "k", k);
    return 0;
  }
  if ((int64_t)m * k >= 50) {
    snprintf(MsgBuf, sizeof MsgBuf, "ErTooManyN1N2TouchPoi=%ld", (long)m);
    PrnText(MsgBuf);
    snprintf(MsgBuf, sizeof MsgBuf, ",%ld", (long)k);
    PrnText(MsgBuf);
    return 0;
  }
  const int32_t keep = rgh;
  double lo[3] = {100000, 100000, 100000}, hi[3] = {-100000, -100000, -100000};
  const double* r = rbpf[a];
  for (int v = 0; v < FaceVxMax && r[3 * v] != PolyEnd; v++)
    for (int i = 0; i < 3; i++) {
      lo[i] = std::fmin(lo[i], r[3 * v + i]);
      hi[i] = std::fmax(hi[i], r[3 * v + i]);
    }
  const double dx = hi[0] - lo[0], dy = hi[1] - lo[1], dz = hi[2] - lo[2];
  // The axes by extent, largest first: of the six orders the last that holds.
  int ax[3] = {0, 1, 2};
  const struct {
    bool holds;
    int o[3];
  } kOrders[] = {
      {dx >= dy && dy >= dz, {0, 1, 2}}, {dy >= dx && dx >= dz, {1, 0, 2}}, {dy >= dz && dz >= dx, {1, 2, 0}},
      {dz >= dy && dy >= dx, {2, 1, 0}}, {dz >= dx && dx >= dy, {2, 0, 1}}, {dx >= dz && dz >= dy, {0, 2, 1}},
  };
  for (const auto& o : kOrders)
    if (o.holds) memcpy(ax, o.o, sizeof ax);

  constexpr int kListMax = 100;
  double grid[kListMax], kept[kListMax];
  int ng = 0, nk = 0;
  for (int i = 0; i <= m; i++)
    for (int j = 0; j <= k; j++) {
      if (ng >= 97) {
        Say("ErOvrArTouchPoil=%ld", ng);
        return 0;
      }
      double p[3];
      p[ax[0]] = lo[ax[0]] + 2 + i * (hi[ax[0]] - lo[ax[0]] - 4) / m;
      p[ax[1]] = lo[ax[1]] + 2 + j * (hi[ax[1]] - lo[ax[1]] - 4) / k;
      p[ax[2]] = (lo[ax[2]] + hi[ax[2]]) / 2;
      memcpy(grid + ng, p, sizeof p);
      ng += 3;
    }
  rbTouchCnt1 = 0;
  for (int g = 0; g < ng; g += 3) {
    ProjectPoiOnFacePlane(grid[g], grid[g + 1], grid[g + 2], a);
    if (!IfPoiInFace(ResultPoi[0], ResultPoi[1], ResultPoi[2], a)) continue;
    rbTouchCnt1++;
    if (nk + 3 > kListMax) {
      Say("ErOvrArTouchPoil2=%ld", nk);
      rgh = keep;
      return 0;
    }
    memcpy(kept + nk, ResultPoi, 3 * sizeof(double));
    nk += 3;
  }
  int32_t count = 0;
  for (int g = 0; g < nk; g += 3) {
    ProjectPoiOnFacePlane(kept[g], kept[g + 1], kept[g + 2], b);
    if (!IfPoiInFace(ResultPoi[0], ResultPoi[1], ResultPoi[2], b)) continue;
    if (3 * (count + 1) > kListMax) {
      Say("ErOvrArTouchPoil3=%ld", 3L * count);
      rgh = keep;
      return 0;
    }
    count++;
  }
  rgh = keep;
  return count;
}
