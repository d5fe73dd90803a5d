// Block motion over linked blocks: the current motion and its application to
// a block, the placing of blocks on the joints of the blocks they hang on, the
// turn of a named block with its chain, and the repair of axis frames.
//
// Blocks form trees: a block hangs on its lower block (rbLowerBlk, 0 for none)
// at one axis of it (rbLowerAxis), and its own first axis frame is its joint
// frame. A link that leads back to a block already met on the way down is a
// loop; the operations that follow links refuse a block below which the links
// loop, so that no block is moved twice by one operation.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "geometry/inuse.h"
#include "store/store.h"

double rbMoveDeg;
double rbMoveXYZ[3];
int32_t rbMoveAxisNum, rbMoveAxisOnly, rbMoveTraceSw;
double SvWrtrbpf[SvWrtMax][FaceLen];
double SvWrtrbpfNum[SvWrtMax];
int32_t rbPlacedMark[FaceMax];

namespace motion {

inline void Shift(double* p) {
  p[0] += rbMoveXYZ[0];
  p[1] += rbMoveXYZ[1];
  p[2] += rbMoveXYZ[2];
}

// One point of the current turn: MovePoints about the x axis of rbMoveFrame.
inline void Turn(double* p) {
  int16_t keep = rbBlkn;
  rbBlkn = -1;
  MovePoints(p[0], p[1], p[2], 1);
  rbBlkn = keep;
  rbMoveFrameSet = 1;
  p[0] = rbMovedPoi[0];
  p[1] = rbMovedPoi[1];
  p[2] = rbMovedPoi[2];
}

// Points from..20 of a block's point table, up to the first empty one;
// answers where it stopped.
template <class Move>
int ForPoints(double (*pts)[3], int from, Move move) {
  int p = from;
  for (; p < AxPoiMax && !NearPolyEnd(pts[p][0]); p++) move(pts[p]);
  return p;
}

// The balloons (and, unless only axes move, the mass points) of block b
// follow its frame or its volume centre.
void UpdateBlnOfBlk(int32_t b) {
  int nb = rbBlnPoiMax[b] < 0 ? 0 : rbBlnPoiMax[b] > BlnMax ? BlnMax : rbBlnPoiMax[b];
  int nm = rbMoveAxisOnly == 1 ? 0 : rbMassPoiMax[b] < 0 ? 0 : rbMassPoiMax[b] > MassMax ? MassMax : rbMassPoiMax[b];
  if (nb == 0 && nm == 0) return;
  if (rbBlnObjcType[b] == 0) {
    for (int j = 0; j < nb; j++) SetBalnToWcs(b, j, 0);
    for (int j = 0; j < nm; j++) SetBalnToWcs(b, j, 1);
  } else if (rbBlnObjcType[b] == 1) {
    rbBlockVolumeCenter(b);
    const double c[3] = {rbBlkCen[0], rbBlkCen[1], rbBlkCen[2]};
    for (int j = 0; j < nb; j++) PlusXYZTBMP(b, j, c[0], c[1], c[2], 0);
    for (int j = 0; j < nm; j++) PlusXYZTBMP(b, j, c[0], c[1], c[2], 1);
  }
}

void UpdateAllBln() {
  for (int32_t b = 1; b < BlkCountNow(); b++) UpdateBlnOfBlk(b);
}

// The lowest-numbered face below the count that block k owns, or -1.
int32_t FirstFaceOf(int32_t k) {
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++)
    if (rblay[f] == k) return f;
  return -1;
}

}  // namespace motion

// ---------------------------------------------------------------------------
// Links.

int iBlkLinksOk(int32_t k, const char* where) {
  if (!BlkInRange(k, where)) return 0;
  bool met[BlkMax] = {};
  for (int32_t b = k; b != 0;) {
    met[b] = true;
    int32_t L = rbLowerBlk[b];
    if (L == 0) return 1;
    if (!BlkInRange(L, where)) return 0;
    if (met[L]) {
      snprintf(MsgBuf, sizeof MsgBuf, "ErBlkLinkLoop.blk=%ld ", (long)k);
      GeoReport(MsgBuf, "ErBlkLinkLoop.blk=", k);
      return 0;
    }
    b = L;
  }
  return 1;
}

// ---------------------------------------------------------------------------
// The current motion.

int OrthoBlkAxis(int32_t k, int32_t b) { return BlkAxisFrom3Nodes(k, b); }

namespace motion {

// The motion from block k's first axis: type 1, 2, 3 a turn by amount degrees
// about its x, y, z axis; type 0 a shift by amount along its x axis.
int SetMotionFrom(int32_t k, int32_t type, double amount) {
  static const int pts[4][3] = {{0, 0, 0}, {1, 2, 3}, {1, 3, 4}, {1, 4, 2}};
  if (type >= 1 && type <= 3) {
    const int32_t nodes[3] = {rbCenPoi1, rbCenPoi2, rbCenPoi3};
    for (int i = 0; i < 3; i++) BlkAxisPoiToNode(k, pts[type][i], nodes[i]);
    rbMoveDeg = amount;
    return 1;
  }
  if (type != 0) return 1;
  rbMoveDeg = 0;
  if (rgh >= NodeMax) GeoReport("Er.OvrNodeArea ", "Er.OvrNodeArea ", 0);
  PrnText("SMP.Translation");
  const double *p1 = rbAxis[k][1], *p2 = rbAxis[k][2];
  double d = DistVec(p1, p2);
  if (std::fabs(d) <= rgPoiTol) {
    rbMoveXYZ[0] = rbMoveXYZ[1] = rbMoveXYZ[2] = 0;
    return 0;
  }
  for (int i = 0; i < 3; i++) rbMoveXYZ[i] = (p2[i] - p1[i]) * amount / d;
  return 1;
}

}  // namespace motion

int SMP(int32_t k, int32_t type, double amount) {
  if (!BlkInRange(k, "SMP")) return 0;
  int32_t keep = rgh;
  if (!OrthoBlkAxis(k, 1)) {
    rgh = keep;
    return 0;
  }
  int r = motion::SetMotionFrom(k, type, amount);
  rgh = keep;
  return r;
}

int SMPN(int32_t k, int32_t type, double amount) {
  if (!BlkInRange(k, "SMPN")) return 0;
  int32_t keep = rgh;
  auto fail = [&](const char* tag) {
    TraceNewLine();
    TraceNumber(tag, k);
    rgh = keep;
    return 0;
  };
  if (!OrthoBlkAxis(k, 1)) return fail("ErSMPN1=");
  if (rbLowerBlk[k] == 0) return fail("ErSMPN2=");
  if (rbLowerAxis[k] == 0) return fail("ErSMPN1=");
  if (BlkInRange(rbLowerBlk[k], "SMPN")) OrthoBlkAxisPois(rbLowerBlk[k], rbLowerAxis[k]);
  int r = motion::SetMotionFrom(k, type, amount);
  rgh = keep;
  return r;
}

void rbpfSave(int32_t k) {
  for (int i = 0; i < SvWrtMax; i++) SvWrtrbpfNum[i] = PolyEnd;
  int n = 0;
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++) {
    if (rblay[f] != k) continue;
    if (n >= SvWrtMax - 1) {
      PrnText("Er.Ov.rbpfSave");
      n = SvWrtMax - 1;
    }
    memcpy(SvWrtrbpf[n], rbpf[f], sizeof rbpf[f]);
    SvWrtrbpfNum[n] = f;
    n++;
  }
}

// Applies the current motion to block k: its faces, axis points, (on a turn)
// backup axis points and sensor points; then the balloons and mass points of
// all blocks follow.
void RbMoveBlock2(int32_t k, int32_t sw) {
  using namespace motion;
  if (!BlkInRange(k, "RbMoveBlock2")) return;
  if (!NodeInRange(rbCenPoi1, "RbMoveBlock2") || !NodeInRange(rbCenPoi2, "RbMoveBlock2") ||
      !NodeInRange(rbCenPoi3, "RbMoveBlock2"))
    return;
  if (rbMoveTraceSw == 1) {
    PrnText("MBLK2.rbCP12=");
    ShowNode(rbCenPoi1);
    ShowNode(rbCenPoi2);
  }
  if (sw == 1) rbpfSave(k);
  const bool all = rbMoveAxisOnly != 1;

  if (std::fabs(rbMoveDeg) <= rgPoiTol) {
    if (all) ForBlkVertices(k, Shift);
    ForPoints(rbAxis[k], 1, Shift);
    if (all) ForPoints(rbSenserPoi[k], 0, Shift);
    UpdateAllBln();
    return;
  }

  {
    int32_t keep = rgh;
    if (NodeCloserThan(rbCenPoi3, rbCenPoi1, rbCenPoi2, 0.01)) {
      SetPrnXY(60, 80);
      PrnText("WrErRbMoveBlock2.rbCenPoi3IsOnCP1CP2");
      TraceNewLine();
      TraceNumber("MBLK2.WrErCP3IsOnCP12 ", 0);
    }
    rgh = keep;
  }
  // The first point builds the turn's matrices; without room for them no
  // point moves.
  if (!iNodeRoom(12)) return;
  memcpy(rbMoveFrame, NodeArea[rbCenPoi1], 3 * sizeof(double));
  memcpy(rbMoveFrame + 3, NodeArea[rbCenPoi2], 3 * sizeof(double));
  memcpy(rbMoveFrame + 6, NodeArea[rbCenPoi3], 3 * sizeof(double));
  rbCos = std::cos(rbMoveDeg * DegToRad);
  rbSin = std::sin(rbMoveDeg * DegToRad);
  rbMoveFrameSet = 0;
  if (all) ForBlkVertices(k, Turn);
  ForPoints(rbAxis[k], 1, Turn);
  ForPoints(rbAxisBak[k], 1, Turn);
  if (all) ForPoints(rbSenserPoi[k], 0, Turn);
  UpdateAllBln();
}

// ---------------------------------------------------------------------------
// Joints.

// Moves block k rigidly so that its first axis frame lies on axis X of block
// L. Both matrices are kept for all of k's points, so nothing that runs
// between them (the balloons' frame conversion) changes the motion.
void LocateBlkOnLowerAxis(int32_t L, int32_t k, int32_t X) {
  using namespace motion;
  if (!BlkInRange(L, "LocateBlkOnLowerAxis") || !BlkInRange(k, "LocateBlkOnLowerAxis") ||
      !FrameStartOk(X, "LocateBlkOnLowerAxis"))
    return;
  if (rgh + 6 + 18 >= NodeMax) {
    PrnText("Er.Ov.LB.RGNM");
    return;
  }
  int32_t keep = rgh;
  int32_t s0 = NewNode(rbAxis[k][1][0], rbAxis[k][1][1], rbAxis[k][1][2]);
  int32_t s1 = NewNode(rbAxis[k][2][0], rbAxis[k][2][1], rbAxis[k][2][2]);
  int32_t s2 = NewNode(rbAxis[k][3][0], rbAxis[k][3][1], rbAxis[k][3][2]);
  int32_t t0 = NewNode(rbAxis[L][X][0], rbAxis[L][X][1], rbAxis[L][X][2]);
  int32_t t1 = NewNode(rbAxis[L][X + 1][0], rbAxis[L][X + 1][1], rbAxis[L][X + 1][2]);
  int32_t t2 = NewNode(rbAxis[L][X + 2][0], rbAxis[L][X + 2][1], rbAxis[L][X + 2][2]);
  RbeOf3Nodes(s0, s1, s2, 0);
  CopyRbeToM2();
  RbeOf3Nodes(t0, t1, t2, 1);
  double toSrc[9], toWorld[9];
  memcpy(toSrc, rbeM2, sizeof toSrc);
  memcpy(toWorld, rbe, sizeof toWorld);
  const double TL[3] = {NodeArea[t0][0], NodeArea[t0][1], NodeArea[t0][2]};
  const double SK[3] = {NodeArea[s0][0], NodeArea[s0][1], NodeArea[s0][2]};
  rgh = keep;
  auto place = [&](double* p) {
    double d[3], l[3], w[3];
    SubVec(p, SK, d);
    ConvByMatrix(toSrc, d, l);
    ConvByMatrix(toWorld, l, w);
    p[0] = TL[0] + w[0];
    p[1] = TL[1] + w[1];
    p[2] = TL[2] + w[2];
  };
  for (int32_t f = 0; f < FaceMax && !NearPolyEnd(rbpf[f][0]); f++) {
    if (rblay[f] != k) continue;
    double* r = rbpf[f];
    for (int v = 0; v < FaceVxMax && !NearPolyEnd(r[3 * v]); v++) place(r + 3 * v);
  }
  int stop = ForPoints(rbAxis[k], 1, place);
  for (int p = 1; p < stop; p++) place(rbAxisBak[k][p]);
  UpdateBlnOfBlk(k);
  ForPoints(rbSenserPoi[k], 0, place);
  rgh = keep;
}

void MarkBlkPlaced(int32_t k) {
  int32_t nf = FaceCountNow();
  for (int32_t f = 0; f < nf; f++)
    if (rblay[f] == k) rbPlacedMark[f] = 1;
}

int IsBlkPlaced(int32_t k) {
  int32_t f = motion::FirstFaceOf(k);
  return f >= 0 && rbPlacedMark[f] == 1 ? 1 : 0;
}

// Places every block above block k again on its joint, parents before
// children, pass after pass; k and the blocks below it stay.
void LocateArms(int32_t k) {
  if (rbblknum >= BlkMax) {
    snprintf(MsgBuf, sizeof MsgBuf, "ErLocArmsBlkNum=%ld", (long)rbblknum);
    PrnText(MsgBuf);
    TraceNewLine();
    TraceNumber("ErLocArmsBlkNum=", rbblknum);
    return;
  }
  if (!BlkInRange(k, "LocateArms")) return;
  int32_t nf = FaceCountNow();
  memset(rbPlacedMark, 0, sizeof rbPlacedMark);
  // The first face of every block, found once: faces do not change owner
  // while blocks are placed.
  int32_t first[BlkMax];
  for (int b = 0; b < BlkMax; b++) first[b] = -1;
  for (int32_t f = nf - 1; f >= 0; f--)
    if (rblay[f] >= 0 && rblay[f] < BlkMax) first[rblay[f]] = f;
  auto placed = [&](int32_t b) { return b >= 0 && b < BlkMax && first[b] >= 0 && rbPlacedMark[first[b]] == 1; };

  MarkBlkPlaced(k);
  for (int pass = 1;; pass++) {
    if (pass >= 1000) {
      PrnLabelNum("ErWrLocateArmsTooManyLoops ", pass);
      break;
    }
    int counted = 0;
    for (int32_t j = 0; j < rbblknum; j++) {
      if (placed(j)) continue;
      int32_t L = rbLowerBlk[j];
      if (L == 0 || !placed(L)) continue;
      counted++;
      if (rbLowerAxis[j] != 0) {
        LocateBlkOnLowerAxis(L, j, rbLowerAxis[j]);
        MarkBlkPlaced(j);
      }
    }
    if (counted == 0) break;
  }
  memset(rbPlacedMark, 0, sizeof rbPlacedMark);
}

// Turns the named block about its own axis (1, 2, 3: x, y, z) and lets the
// chain above it follow.
int RotBlk(uint32_t name, int32_t axis, double deg) {
  if (std::fabs(deg) <= rgPoiTol) return 1;
  int32_t keep = rgh;
  int32_t k = BlockNumberOf(name);
  if (k == 0) {
    rgh = keep;
    return 0;
  }
  if (!iBlkLinksOk(k, "RotBlk")) {
    rgh = keep;
    return 0;
  }
  rbMoveAxisNum = axis;
  // Without a motion of its own the block would take the one set before.
  if (!SMPN(k, axis, deg)) {
    GeoReport("Er.RotBlk", "Er.RotBlk", k);
    rgh = keep;
    return 0;
  }
  RbMoveBlock2(k, 0);
  OrthoBlkAxis(k, 1);
  int32_t L = rbLowerBlk[k];
  if (L != 0) {
    CopyBlkAxisPois(k, 1, L, rbLowerAxis[k]);
    LocateArms(L);
  }
  rgh = keep;
  return 1;
}
