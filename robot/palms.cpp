// Palm orientation: turning a link so that its x axis points at a target,
// and rolling a palm about its own x axis until its y axis turns towards a
// point of the object; the stepwise forms give the angles only.
//
// Every turn goes through the current motion (the axis nodes rbCenPoi1 to
// rbCenPoi3, rbMoveDeg, rbMoveXYZ, rbMoveAxisNum and RbMoveBlock2), and the
// joint frame on the lower block follows through RotateBodySide. Every
// routine puts the node count back before it returns.
#include <cmath>
#include <cstdio>

#include "robot/nodemark.h"
#include "robot/robot.h"
#include "store/store.h"

namespace palms {

inline constexpr double RadToDeg = 57.29577957855229;

void CopyTo(int32_t from, int32_t to) { CopyNode(from, to); }

void TraceBlkFrame(int32_t b, int32_t k) {
  if (!BlkInRange(b, "TraceBlkFrame") || k + 4 >= AxPoiMax) return;
  const char* lab[4] = {"BlkAxOrg ", "BlkAxX ", "BlkAxY ", "BlkPoi5 "};
  const int off[4] = {0, 1, 2, 4};
  for (int i = 0; i < 4; i++) {
    TraceNewLine();
    TraceNumber(lab[i], i == 0 ? k : 0);
    for (int c = 0; c < 3; c++) TraceNumber("", rbAxis[b][k + off[i]][c]);
  }
}

}  // namespace palms

int MB5PHead(int32_t blk, int32_t o, int32_t x, int32_t y, int32_t target) {
  using namespace palms;
  if (!BlkInRange(blk, "MB5PHead") || !iNodeRoom(40)) return 0;
  for (int32_t n : {o, x, y, target})
    if (!NodeInRange(n, "MB5PHead")) return 0;
  NodeMark m;
  PrnLabelNum("MB5PHead----------", 0);
  TraceBlkFrame(blk, 1);
  int32_t l = WcsPoiToLcs(o, x, y, target, 1);
  if (l < 0) return 0;
  VecAngles(l, 0);
  double A = rbVecAngA[0], B = rbVecAngB[0];
  int32_t F = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  for (int i = 0; i < 3; i++) BlkAxisPoiToNode(blk, 1 + i, F + i);
  int32_t Z = NewNodeNum(), Y = 0;
  NewNodeNum();
  NewNodeNum();
  Y = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  SMP(blk, 3, A);
  CopyTo(rbCenPoi1, Z);
  CopyTo(rbCenPoi2, Z + 1);
  CopyTo(rbCenPoi3, Z + 2);
  SMP(blk, 2, B);
  CopyTo(rbCenPoi1, Y);
  CopyTo(rbCenPoi2, Y + 1);
  CopyTo(rbCenPoi3, Y + 2);
  rbMoveXYZ[0] = rbMoveXYZ[1] = rbMoveXYZ[2] = 0;
  CopyTo(Z, rbCenPoi1);
  CopyTo(Z + 1, rbCenPoi2);
  CopyTo(Z + 2, rbCenPoi3);
  rbMoveDeg = A * RadToDeg;
  rbMoveAxisNum = 3;
  RbMoveBlock2(blk, 3);
  CopyTo(Y, rbCenPoi1);
  CopyTo(Y + 1, rbCenPoi2);
  CopyTo(Y + 2, rbCenPoi3);
  rbMoveDeg = B * RadToDeg;
  rbMoveAxisNum = 2;
  RbMoveBlock2(blk, 3);
  CopyTo(F, rbCenPoi1);
  CopyTo(F + 1, rbCenPoi2);
  CopyTo(F + 2, rbCenPoi3);
  RotateBodySide(blk, 3, A * RadToDeg);
  RotateBodySide(blk, 2, B * RadToDeg);
  return 1;
}

double GRDB0(int32_t o, int32_t x, int32_t y, int32_t d, int32_t e) {
  for (int32_t n : {o, x, y, d, e})
    if (!NodeInRange(n, "GRDB0")) return 1000000.0;
  if (!iNodeRoom(20)) return 1000000.0;
  NodeMark m;
  auto close = [&] {
    int32_t k = rgh;
    int r = NodeCloserThan(d, o, x, rgPoiTol);
    rgh = k;
    return r;
  };
  if (close()) {
    for (int32_t n : {d, e}) NodeArea[n][2] += 2;
    if (close()) {
      for (int32_t n : {d, e}) NodeArea[n][1] += 2;
      if (close()) {
        SetPrnXY(10, 20);
        PrnLabelNum("ErGRDB0.OnLine", 0);
        PrnText("ErGRDB0.OnLine");
        return 1000000.0;
      }
    }
  }
  int32_t F = PerpendicularFoot(o, x, e);
  if (F < 0) return 1000000.0;
  double u[3], v[3], w[3];
  SubVec(NodeArea[x], NodeArea[o], u);
  SubVec(NodeArea[y], NodeArea[o], v);
  SubVec(NodeArea[e], NodeArea[F], w);
  double vv = DotVec(v, v);
  if (vv <= 0) return 1000000.0;
  double t = DotVec(w, v) / vv, M[3] = {v[0] * t, v[1] * t, v[2] * t}, wm[3];
  SubVec(w, M, wm);
  double alpha = std::atan2(std::sqrt(DotVec(wm, wm)), std::sqrt(DotVec(M, M))) * palms::RadToDeg;
  double vw[3];
  CrossVec(v, w, vw);
  double r = DotVec(vw, u), c = DotVec(v, w);
  if (c >= 0) return r >= 0 ? alpha : -alpha;
  if (r >= 0) return 180 - alpha;
  double a = alpha + 180;
  return a > 180 ? a - 360 : a;
}

int PalmOri(UL palm, UL object) {
  NodeMark m;
  rbPalmOriDeg[0] = rbPalmOriDeg[1] = rbPalmOriDeg[2] = 0;
  int result = 1;
  do {
    int32_t P = BlockNumberOf(palm);
    if (P <= 0 || P >= BlkMax) {
      PrnText("ErPalmOriPalmBlkNum ");
      result = 2;
      break;
    }
    if (!iNodeRoom(60)) {
      result = 2;
      break;
    }
    int32_t T;
    if (rbPalmOnce == 1) {
      T = NewNode(rbAimPoi[0], rbAimPoi[1], rbAimPoi[2]);
    } else {
      if (!BlkCenByName(object)) {
        PrnText("ErPalmObjcBlkCen ");
        result = 3;
        break;
      }
      T = NewNode(ResultPoi[0], ResultPoi[1], ResultPoi[2]);
    }
    int32_t N0 = NewNodeNum();
    NewNodeNum();
    NewNodeNum();
    NewNodeNum();
    for (int i = 0; i < 3; i++) BlkAxisPoiToNode(P, 1 + i, N0 + i);
    MB5PHead(P, N0, N0 + 1, N0 + 2, T);
    int32_t L = rbLowerBlk[P];
    if (L > 0 && L < BlkMax) LocateArms(L);
    if (rbPalmOnce == 1) break;
    for (int i = 0; i < 3; i++) BlkAxisPoiToNode(P, 1 + i, N0 + i);
    CNMr(N0, N0 + 1, N0 + 2, N0 + 3);
    CopyNode(N0, rbCenPoi1);
    CopyNode(N0 + 1, rbCenPoi2);
    rbMoveXYZ[0] = rbMoveXYZ[1] = rbMoveXYZ[2] = 0;
    int32_t O = BlockNumberOf(object);
    if (O <= 0 || O >= BlkMax) {
      PrnText("ErPalmOriObjcBlkNum ");
      result = 4;
      break;
    }
    int32_t m0 = NewNodeNum(), m1 = NewNodeNum();
    BlkAxisPoiToNode(O, 1, m0);
    BlkAxisPoiToNode(O, 3, m1);
    double deg = GRDB0(N0, N0 + 1, N0 + 2, m0, m1);
    if (deg > 999998 && deg < 1000002) {
      result = 5;
      break;
    }
    rbMoveDeg = deg;
    rbMoveAxisNum = 1;
    RbMoveBlock2(P, 3);
    RotateBodySide(P, 1, deg);
    rbPalmOriDeg[0] = deg;
    if (L > 0 && L < BlkMax) LocateArms(L);
  } while (false);
  rbPalmOnce = 0;
  return result;
}

int PalmOri12StW(UL palm, UL object) {
  NodeMark m;
  rbPoiAngADeg = rbPoiAngBDeg = 0;
  int32_t P = BlockNumberOf(palm);
  if (P <= 0 || P >= BlkMax) {
    PrnText("ErPalmOri12StWPalmBlkNum ");
    return 1;
  }
  if (!iNodeRoom(30)) return 1;
  int32_t T;
  if (rbPalmOnce == 1) {
    T = NewNode(rbAimPoi[0], rbAimPoi[1], rbAimPoi[2]);
    rbPalmOnce = 0;
  } else {
    if (!BlkCenByName(object)) {
      PrnText("ErPalmPri12StWObjcBlkCen ");
      return 1;
    }
    T = NewNode(ResultPoi[0], ResultPoi[1], ResultPoi[2]);
  }
  int32_t N0 = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  for (int i = 0; i < 3; i++) BlkAxisPoiToNode(P, 1 + i, N0 + i);
  PoiAnglesInAxis(N0, N0 + 1, N0 + 2, T);
  return 1;
}

int PalmOri3StW(UL palm, UL object) {
  NodeMark m;
  rbPalmRollDeg = 0;
  int32_t P = BlockNumberOf(palm);
  if (P <= 0 || P >= BlkMax) {
    PrnText("ErPalmOri3StWPalmBlkNum ");
    return 2;
  }
  if (!iNodeRoom(30)) return 2;
  int32_t N0 = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  for (int i = 0; i < 3; i++) BlkAxisPoiToNode(P, 1 + i, N0 + i);
  CNMr(N0, N0 + 1, N0 + 2, N0 + 3);
  int32_t X = NewNodeNum();
  BlkAxisPoiToNode(P, 2, X);
  int32_t O = BlockNumberOf(object);
  if (O <= 0 || O >= BlkMax) {
    PrnLabelNum("ErPalmOri3StWOriObjcBlkNum ", 0);
    return 4;
  }
  int32_t m0 = NewNodeNum(), m1 = NewNodeNum();
  BlkAxisPoiToNode(O, 1, m0);
  BlkAxisPoiToNode(O, 3, m1);
  {
    int32_t k = rgh;
    if (!NodeCloserThan(N0, X, m0, 3.0)) PrnLabelNum("WrPalmOri3StWNotOnOneLine ", 0);
    rgh = k;
  }
  double deg = GRDB0(N0, N0 + 1, N0 + 2, m0, m1);
  rbMoveDeg = deg;
  if (deg > 999998 && deg < 1000002) return 5;
  rbPalmRollDeg = deg;
  return 1;
}

void SetPalmOnce() { rbPalmOnce = 1; }
void SetAimPoi(double x, double y, double z) {
  rbAimPoi[0] = x;
  rbAimPoi[1] = y;
  rbAimPoi[2] = z;
}
