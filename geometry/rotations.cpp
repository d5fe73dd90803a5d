// Rotations about an axis: of one free point, of the points of a motion, and
// of whole blocks with every block that hangs on them; and the copies and the
// orthonormal repair of the axis tables.
//
// A motion is one call of a mover. It sets rbMoveFrameSet to 0, moves its
// points one by one through MovePoints and leaves the switch at 1: the first
// point builds the two frame matrices (world to pivot frame in rbe, pivot
// frame to world in rbeM2) and every later point reuses them, so nothing may
// rebuild rbe or rbeM2 between the first and the last point of a motion.
// Angles are degrees, turned into radians with DegToRad.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "store/store.h"

double rbRotPoi[3];
int16_t rbBlkn;
double rbMoveFrame[9];
int32_t rbMoveFrameSet;
double rbMovedPoi[3];
double rbMovePoiXYZ[3];
int16_t rbup[RbupMax + 1];

namespace rotations {

// Nodes MovePoints takes when it builds its frame: three frame nodes and the
// nine of RbeOf3Nodes.
constexpr int32_t MoveNodes = 12;

// Moves one point of a table in place by the current motion.
inline void MoveInPlace(double* p, int mode) {
  MovePoints(p[0], p[1], p[2], mode);
  p[0] = rbMovedPoi[0];
  p[1] = rbMovedPoi[1];
  p[2] = rbMovedPoi[2];
}

void SetAngle(double deg) {
  rbCos = std::cos(deg * DegToRad);
  rbSin = std::sin(deg * DegToRad);
}

// The pivot of MovePoints is usable: block rbBlkn, or rbMoveFrame for -1.
bool PivotOk(const char* where) {
  if (rbBlkn == -1) return true;
  return BlkInRange(rbBlkn, where);
}

}  // namespace rotations

// ---------------------------------------------------------------------------
// One free point.

int IfNodeOnLine(int32_t a, int32_t b, int32_t c) {
  if (!NodeInRange(a, "IfNodeOnLine") || !NodeInRange(b, "IfNodeOnLine") || !NodeInRange(c, "IfNodeOnLine"))
    return 0;
  int32_t keep = rgh;
  int32_t f = PerpendicularFoot(a, b, c);
  int r = 0;
  if (f >= 0) r = rgLnTol >= std::fabs(NodeDistance(c, f)) ? 1 : 0;
  rgh = keep;
  return r;
}

int AxisFrameOf2Nodes(int32_t a, int32_t b, int32_t c) {
  if (!NodeInRange(a, "AxisFrameOf2Nodes") || !NodeInRange(b, "AxisFrameOf2Nodes") ||
      !NodeInRange(c, "AxisFrameOf2Nodes"))
    return 0;
  const double* A = NodeArea[a];
  double u[3] = {NodeArea[b][0] - A[0], NodeArea[b][1] - A[1], NodeArea[b][2] - A[2]};
  double t[3] = {NodeArea[c][0] - A[0], NodeArea[c][1] - A[1], NodeArea[c][2] - A[2]};
  double w[3], v[3];
  if (!UnitVec(u) || !UnitVec(t)) return 0;
  CrossVec(u, t, w);
  if (!UnitVec(w)) return 0;
  CrossVec(w, u, v);
  if (!UnitVec(v)) return 0;
  SetNode(b, A[0] + u[0], A[1] + u[1], A[2] + u[2]);
  SetNode(c, A[0] + v[0], A[1] + v[1], A[2] + v[2]);
  return 1;
}

// Turns the point (x, y, z) by deg degrees about the line from node a to node
// b, right-handed about that direction, into rbRotPoi and the result point.
// Node b becomes a + the unit axis direction. A degenerate axis (b on a)
// turns the point about the world x axis through a.
int RotPoiAroundAxis(int32_t a, int32_t b, double deg, double x, double y, double z) {
  if (!NodeInRange(a, "RotPoiAroundAxis") || !NodeInRange(b, "RotPoiAroundAxis")) return 0;
  if (!iNodeRoom(32)) return 0;
  int32_t keep = rgh;
  const double A[3] = {NodeArea[a][0], NodeArea[a][1], NodeArea[a][2]};
  int32_t T = NewNode(A[0] + 10, A[1], A[2]);
  if (IfNodeOnLine(a, b, T) == 1) SetNode(T, A[0], A[1] + 10, A[2]);
  AxisFrameOf2Nodes(a, b, T);
  int32_t F0 = NewNode(A[0], A[1], A[2]);
  int32_t F1 = NewNode(NodeArea[b][0], NodeArea[b][1], NodeArea[b][2]);
  int32_t F2 = NewNode(NodeArea[T][0], NodeArea[T][1], NodeArea[T][2]);
  int32_t F3 = NewNode(x - A[0], y - A[1], z - A[2]);
  RbeOf3Nodes(F0, F1, F2, 0);
  CopyRbeToBak();
  int32_t L = Rbconvxyz(F3);
  rotations::SetAngle(deg);
  int32_t L2 = ViewConvNode(L, 1);
  RbeOf3Nodes(F0, F1, F2, 1);
  CopyRbeToM2();
  CopyBakToRbe();
  int32_t W = RbconvxyzM2(L2);
  for (int i = 0; i < 3; i++) {
    rbRotPoi[i] = NodeArea[W][i] + A[i];
    ResultPoi[i] = rbRotPoi[i];
  }
  rgh = keep;
  return 1;
}

// ---------------------------------------------------------------------------
// The points of a motion.

// Moves one point as one step of the current motion into rbMovedPoi: mode 0
// shifts it by rbMovePoiXYZ; modes 1, 2, 3 turn it about the x, y or z axis of
// the pivot frame (axis points 1, 2, 3 of block rbBlkn, or rbMoveFrame when
// rbBlkn is -1) by the angle in rbCos and rbSin. The pivot's origin is read at
// every point, the matrices only when rbMoveFrameSet is not 1. A point that
// cannot be moved (a bad pivot, no nodes for the frame) stays where it is.
void MovePoints(double x, double y, double z, int mode) {
  using namespace rotations;
  if (mode == 0) {
    rbMovedPoi[0] = x + rbMovePoiXYZ[0];
    rbMovedPoi[1] = y + rbMovePoiXYZ[1];
    rbMovedPoi[2] = z + rbMovePoiXYZ[2];
    return;
  }
  rbMovedPoi[0] = x;
  rbMovedPoi[1] = y;
  rbMovedPoi[2] = z;
  if (!PivotOk("MovePoints")) return;
  const double* frame[3];
  if (rbBlkn == -1) {
    frame[0] = rbMoveFrame;
    frame[1] = rbMoveFrame + 3;
    frame[2] = rbMoveFrame + 6;
  } else {
    frame[0] = rbAxis[rbBlkn][1];
    frame[1] = rbAxis[rbBlkn][2];
    frame[2] = rbAxis[rbBlkn][3];
  }
  const double O[3] = {frame[0][0], frame[0][1], frame[0][2]};
  if (NodeMax - (rgh + 1) <= 10) PrnText("Er.Ov.rgh.MP ");

  if (rbMoveFrameSet != 1) {
    if (!iNodeRoom(MoveNodes)) return;
    int32_t keep = rgh;
    int32_t f0 = NewNode(O[0], O[1], O[2]);
    int32_t f1 = NewNode(frame[1][0], frame[1][1], frame[1][2]);
    int32_t f2 = NewNode(frame[2][0], frame[2][1], frame[2][2]);
    RbeOf3Nodes(f0, f1, f2, 0);
    CopyRbeToBak();
    RbeOf3Nodes(f0, f1, f2, 1);
    CopyRbeToM2();
    CopyBakToRbe();
    rgh = keep;
  }
  // Into the frame, the turn, back into the world: the arithmetic of
  // Rbconvxyz, ViewConvNode and RbconvxyzM2 on scratch nodes, without taking
  // the nodes.
  double d[3] = {x - O[0], y - O[1], z - O[2]};
  double L[3], L2[3], W[3];
  ConvByMatrix(rbe, d, L);
  TurnAboutAxis(L, mode, L2);
  ConvByMatrix(rbeM2, L2, W);
  rbMovedPoi[0] = W[0] + O[0];
  rbMovedPoi[1] = W[1] + O[1];
  rbMovedPoi[2] = W[2] + O[2];
}

// ---------------------------------------------------------------------------
// Blocks.

int RotBlkLowAx(int32_t blk, int mode, double deg) {
  if (blk < 0 || blk >= BlkMax) {
    RotateBlockAboutLowerAxis(blk, mode, deg);   // reports it
    return 0;
  }
  if (!iBlkLinksOk(blk, "MvBlk")) return 0;
  rbBlkn = (int16_t)blk;
  RotateBlockAboutLowerAxis(blk, mode, deg);
  return 1;
}

// Turns block k (about its own axis 1: its x, y or z axis for mode 1, 2, 3)
// or shifts it (mode 0), together with every block that hangs on it and the
// joint frame on its lower block. The pivot is block rbBlkn, which
// RotBlkLowAx sets to k. Balloons, mass points, sensor points and rbAxisBak
// stay. Everything that indexes a table is checked before the first point
// moves, so a refused rotation changes nothing.
void RotateBlockAboutLowerAxis(int32_t k, int mode, double deg) {
  using namespace rotations;
  if (k < 0 || k >= BlkMax) {
    TraceNewLine();
    TraceNumber("ErMvBlkBlkNumOver=", k);
    ReportOvr("MvBlk", "blk", k);
    return;
  }
  // A loop of links would carry a block (or the joint frame) twice.
  if (!iBlkLinksOk(k, "MvBlk")) return;
  int32_t L = rbLowerBlk[k];
  snprintf(MsgBuf, sizeof MsgBuf, "MB.blkn=%ld", (long)L);
  PrnText(MsgBuf);
  if (L == 0) PrnText("ErMBLwBlkAxisDoesNotExist ");
  if (!BlkInRange(L, "MvBlk")) return;
  int32_t X = rbLowerAxis[k];
  if (X == 0) {
    PrnText("ErMB.rbLowerAxisDoesNotExist ");
    X = 5;
  }
  if (!FrameStartOk(X, "MvBlk") || !PivotOk("MvBlk")) return;
  if (mode != 0 && !iNodeRoom(MoveNodes)) return;

  SetAngle(deg);
  rbMoveFrameSet = 0;
  for (int p = X; p < X + 4; p++) {
    MoveInPlace(rbAxis[L][p], mode);
    rbMoveFrameSet = 1;
  }

  CollectRbup(k);
  bool carried[BlkMax] = {};
  for (int e = 0; e <= RbupMax && rbup[e] != -1; e++) carried[rbup[e]] = true;

  for (int e = 0; e <= RbupMax && rbup[e] != -1; e++) {
    double(*ax)[3] = rbAxis[rbup[e]];
    for (int p = 1; p < AxPoiMax; p++)
      if (ax[p][0] != PolyEnd) MoveInPlace(ax[p], mode);
  }

  int32_t nf = rbpfl < FaceMax ? rbpfl : FaceMax;
  for (int32_t i = 0; i < nf && rbpf[i][0] != PolyEnd; i++) {
    if (rbft[i] == 2) continue;
    int32_t owner = rblay[i];
    if (owner < 0 || owner >= BlkMax || !carried[owner]) continue;
    double* r = rbpf[i];
    for (int v = 0; v < FaceVxMax && r[3 * v] != PolyEnd; v++) MoveInPlace(r + 3 * v, mode);
  }
}

// rbup := block k followed by every block that hangs on it, directly or
// through others, each once. All 200 blocks are examined. The starting block
// is marked too, so a chain of links that comes back to it does not enter it
// a second time (it would be moved twice).
void CollectRbup(int32_t k) {
  static bool mark[BlkMax];
  memset(mark, 0, sizeof mark);
  if (!BlkInRange(k, "CollectRbup")) {
    rbup[0] = -1;
    return;
  }
  rbup[0] = (int16_t)k;
  mark[k] = true;
  int n = 1;
  for (bool added = true; added;) {
    added = false;
    for (int j = 0; j < BlkMax; j++) {
      if (mark[j]) continue;
      for (int e = 0; e < n; e++) {
        if (rbLowerBlk[j] != rbup[e]) continue;
        mark[j] = true;
        added = true;
        rbup[n] = (int16_t)j;
        if (n + 1 >= RbupMax + 1) {
          PrnText("Er.Ov.ubup");
          n = RbupMax;
        } else {
          n++;
        }
        break;
      }
    }
  }
  rbup[n] = -1;
}

// Turns only the joint frame of block k on its lower block about the current
// rotation axis (reserved nodes rbCenPoi1 to rbCenPoi2, with rbCenPoi3 fixing
// the frame's y side); block k and the blocks above it follow when they are
// placed on their lower axes again.
int RotateBodySide(int32_t k, int mode, double deg) {
  using namespace rotations;
  if (k < 0 || k >= BlkMax) {
    TraceNewLine();
    TraceNumber("ErRotLowAx59BlkNumOver=", k);
    ReportOvr("RotateBodySide", "blk", k);
    return 0;
  }
  if (!NodeInRange(rbCenPoi1, "RotateBodySide") || !NodeInRange(rbCenPoi2, "RotateBodySide") ||
      !NodeInRange(rbCenPoi3, "RotateBodySide"))
    return 0;
  int32_t L = rbLowerBlk[k];
  if (L == 0) {
    snprintf(MsgBuf, sizeof MsgBuf, "ErMB2.Lw(BodySide)BlkAxisDoesNotExist.%ld ", (long)k);
    PrnText(MsgBuf);
  }
  if (!BlkInRange(L, "RotateBodySide")) return 0;
  int32_t X = rbLowerAxis[k];
  if (X == 0) {
    PrnText("ErMB2.rbLowerAxisDoesNotExist ");
    X = 5;
  }
  if (!FrameStartOk(X, "RotateBodySide")) return 0;
  if (mode != 0 && !iNodeRoom(MoveNodes)) return 0;

  memcpy(rbMoveFrame, NodeArea[rbCenPoi1], 3 * sizeof(double));
  memcpy(rbMoveFrame + 3, NodeArea[rbCenPoi2], 3 * sizeof(double));
  memcpy(rbMoveFrame + 6, NodeArea[rbCenPoi3], 3 * sizeof(double));
  SetAngle(deg);
  rbMoveFrameSet = 0;
  for (int p = X; p < X + 4; p++) {
    rbBlkn = -1;
    MoveInPlace(rbAxis[L][p], mode);
    rbMoveFrameSet = 1;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Copies and repair of the axis tables.

void NodeToBlkAxisPoi(int32_t n, int32_t blk, int32_t p) {
  if (!NodeInRange(n, "NodeToBlkAxisPoi") || !BlkInRange(blk, "NodeToBlkAxisPoi") ||
      !AxPoiInRange(p, "NodeToBlkAxisPoi"))
    return;
  memcpy(rbAxis[blk][p], NodeArea[n], 3 * sizeof(double));
}

void NodeToBlkAxisBak(int32_t n, int32_t blk, int32_t p) {
  if (!NodeInRange(n, "NodeToBlkAxisBak") || !BlkInRange(blk, "NodeToBlkAxisBak") ||
      !AxPoiInRange(p, "NodeToBlkAxisBak"))
    return;
  memcpy(rbAxisBak[blk][p], NodeArea[n], 3 * sizeof(double));
}

void CopyBlkAxisPois(int32_t a, int32_t b, int32_t c, int32_t d) {
  if (!BlkInRange(a, "CopyBlkAxisPois") || !BlkInRange(c, "CopyBlkAxisPois") ||
      !FrameStartOk(b, "CopyBlkAxisPois") || !FrameStartOk(d, "CopyBlkAxisPois"))
    return;
  memmove(rbAxis[c][d], rbAxis[a][b], 4 * 3 * sizeof(double));
}

// The backup ends as an exact copy of rbAxis: repairing its frames on the way
// would be undone by the copy of the points that follow, so none is repaired.
void CopyAllBlkAxisToBak() { memcpy(rbAxisBak, rbAxis, sizeof rbAxis); }

// Makes the frame at point b of the block's backup axis orthonormal:
// x end := o + unit(x - o), z end := o + unit normal of (o, x end, y end),
// y end := o + unit(z x x). 0 and nothing written when degenerate.
int OrthoBlkAxisPois(int32_t blk, int32_t b) {
  if (!BlkInRange(blk, "OrthoBlkAxisPois") || !FrameStartOk(b, "OrthoBlkAxisPois")) return 0;
  double(*ax)[3] = rbAxisBak[blk];
  const double* o = ax[b];
  double u[3] = {ax[b + 1][0] - o[0], ax[b + 1][1] - o[1], ax[b + 1][2] - o[2]};
  double y[3] = {ax[b + 2][0] - o[0], ax[b + 2][1] - o[1], ax[b + 2][2] - o[2]};
  double w[3], v[3];
  CrossVec(u, y, w);
  if (!UnitVec(u) || !UnitVec(w)) return 0;
  CrossVec(w, u, v);
  if (!UnitVec(v)) return 0;
  for (int i = 0; i < 3; i++) {
    ax[b + 1][i] = o[i] + u[i];
    ax[b + 2][i] = o[i] + v[i];
    ax[b + 3][i] = o[i] + w[i];
  }
  return 1;
}
