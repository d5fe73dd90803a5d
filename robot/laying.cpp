// Laying the robot under gravity, the grasp-point search, and two single
// turns reached by built-in verbs.
//
// LayRobo lifts a face group, drops it until it touches the support group,
// tips it about the first contact until a second touches, rolls it about
// those two until a third touches, and asks whether the centre of gravity
// lies over the triangle of the three. Otherwise it rolls on over another
// edge (at most three times) or, when the contact plane is steeper than 45
// degrees, slides and drops again; the slides are bounded too
// (LaySlideMax), so that a support it keeps sliding on ends the call with a
// report. The world's up axis is y.
#include <cmath>
#include <cstdio>

#include "robot/nodemark.h"
#include "robot/robot.h"
#include "store/store.h"


namespace laying {

void SetXYZ(double* v, double x, double y, double z) {
  v[0] = x;
  v[1] = y;
  v[2] = z;
}

// A new node at the vertex of the collision record of the last MAT (the
// vertex where it stands now, touching); -1 when there is none.
int32_t ContactNode() {
  if (!FaceInRange(rbMATColFace, "LayRobo") || !VxIdxInRange(rbMATColVx, "LayRobo")) return -1;
  const double* v = rbpf[rbMATColFace] + rbMATColVx;
  return NewNode(v[0], v[1], v[2]);
}

}  // namespace laying

int32_t GCP(int32_t g) {
  double V = 0, s[3] = {0, 0, 0};
  int32_t nb = rbblknum < 0 ? 0 : rbblknum > BlkMax ? BlkMax : rbblknum;
  for (int32_t i = 0; i < nb; i++) {
    if (IfBlkInGroup(i, g) != 1) continue;
    if (!rbBlockVolumeCenter(i)) {
      PrnText("ErGCP ");
      continue;
    }
    double v = std::fabs(rbBlkVol);
    rbBlkVol = v;
    V += v;
    for (int c = 0; c < 3; c++) s[c] += v * rbBlkCen[c];
  }
  if (!(V > 0)) {
    rbGCPVol = 0;
    return 0;
  }
  rbGCPVol = V;
  int32_t n = NewNode(s[0] / V, s[1] / V, s[2] / V);
  return n < 0 ? 0 : n;
}

void FNewRot(int32_t N1, int32_t N2, int32_t N3, int32_t C, int32_t P, int32_t G, int32_t U) {
  rbNewRotPoi1 = rbNewRotPoi2 = 0;
  if (!iNodeRoom(40)) return;
  int32_t keep = rgh;
  int32_t M = MidNode(N1, N2);
  int32_t x0 = CrossLineTriPlane(N1, N2, N3, C, P);
  if (M < 0 || x0 <= 0) {
    rgh = keep;
    return;
  }
  int32_t X = NewNode(NodeArea[x0][0], NodeArea[x0][1], NodeArea[x0][2]);
  double Xk[3] = {NodeArea[X][0], NodeArea[X][1], NodeArea[X][2]};
  int f = FindGroupFaceNear(G, U, N1, N2, N3);
  char msg[48];
  snprintf(msg, sizeof msg, "FNR.l,Apn,Upn=%ld ", (long)f);
  PrnText(msg);
  snprintf(msg, sizeof msg, ",%ld ", (long)APLN);
  PrnText(msg);
  snprintf(msg, sizeof msg, ",%ld ", (long)UPLN);
  PrnText(msg);
  int32_t r1 = 0, r2 = 0;
  if (f == 1) {
    int32_t face[2] = {APLN, UPLN};
    double pos[2], dist[2];
    for (int i = 0; i < 2; i++) {
      pos[i] = 10000;
      dist[i] = 0;
      if (!FaceInRange(face[i], "FNewRot")) continue;
      int32_t m = FaceEdgeMidNode(face[i], N1, N2);
      if (m <= 0) m = MidNode(N1, N2);
      SetNode(X, Xk[0], Xk[1], Xk[2]);
      pos[i] = CrossLineFaceEdges(face[i], m, X);
      dist[i] = jDistD;
    }
    int take = -1;
    if (pos[0] >= 10000 && pos[1] >= 10000) {
      PrnText("ErFNewRot ");
    } else if (pos[0] >= 10000) {
      take = 1;
    } else if (pos[1] >= 10000) {
      take = 0;
    } else if (pos[0] >= 120 || pos[1] >= 120) {
      PrnText("ErFNewRot2 ");
    } else {
      take = dist[1] < dist[0] ? 1 : 0;
    }
    if (take >= 0 && pos[take] < 117) {
      int32_t fc = face[take], p = (int32_t)pos[take];
      const double* v = rbpf[fc] + p;
      int32_t q = p + 3;
      const double* w = (q > FaceLen - 3 || rbpf[fc][q] == PolyEnd) ? rbpf[fc] : rbpf[fc] + q;
      double a[3] = {v[0], v[1], v[2]}, b[3] = {w[0], w[1], w[2]};
      rgh = keep;
      r1 = NewNode(a[0], a[1], a[2]);
      r2 = NewNode(b[0], b[1], b[2]);
      rgh = keep;
      rbNewRotPoi1 = r1 < 0 ? 0 : r1;
      rbNewRotPoi2 = r2 < 0 ? 0 : r2;
      return;
    }
  } else {
    if (If2LinesCross(N1, N3, M, X)) {
      r1 = N1;
      r2 = N3;
    }
    if (If2LinesCross(N2, N3, M, X)) {
      r1 = N2;
      r2 = N3;
    }
  }
  rbNewRotPoi1 = r1;
  rbNewRotPoi2 = r2;
  rgh = keep;
}

int32_t LayRobo(int32_t G, int32_t U, int32_t P) {
  using namespace laying;
  rbMoveTraceSw = 0;
  rbLayTry = 0;
  int32_t keep = rgh;
  if (!NodeInRange(P, "LayRobo") || !iNodeRoom(200)) return keep;
  NodeMark m;
  int drops = 0, slides = 0;
  double p0[3] = {NodeArea[P][0], NodeArea[P][1], NodeArea[P][2]};
  auto putP = [&] { SetNode(P, p0[0], p0[1], p0[2]); };
  rbpflBuilt = rbpfl;
  int32_t C = GCP(G);
  for (;;) {
    // Drop.
    SetXYZ(rbMoveXYZ, 0, 400, 0);
    rbMoveDeg = 0;
    MoveGroupBlks(G);
    rbColSkip = 1;
    SetXYZ(rbMoveXYZ, 0, -50, 0);
    rbMoveDeg = 0;
    for (;;) {
      MAT(1.0, G, U);
      if (rbMATBlk != NotFound) break;
      SetXYZ(rbMoveXYZ, 0, -50, 0);
      rbMoveDeg = 0;
      if (++drops >= 80) {
        PrnText("ErLayRbla2 ");
        rbColSkip = 0;
        return keep;
      }
    }
    rbColSkip = 0;
    // First contact, then the tip about it.
    int32_t N1 = ContactNode();
    if (N1 < 0) return keep;
    double n1[3] = {NodeArea[N1][0], NodeArea[N1][1], NodeArea[N1][2]};
    PrnText("Poi1=");
    ShowNode(N1);
    C = GCP(G);
    if (C <= 0) return keep;
    putP();
    NodePairAcross(N1, C, P);
    PrnText("lf2.0.Poi1=");
    ShowNode(N1);
    CopyNode(N1, rbCenPoi0);
    rbColSkip = 0;
    SetXYZ(rbMoveXYZ, 0, 0, 0);
    rbMoveDeg = 150;
    MAT(1.0, G, U);
    if (rbMATDone == 0) {
      PrnText("ErLayRblf2NtCl ");
      return keep;
    }
    int32_t N2 = ContactNode();
    if (N2 < 0) return keep;
    SetNode(N1, n1[0], n1[1], n1[2]);
    CopyNode(N1, rbCenPoi1);
    CopyNode(N2, rbCenPoi2);
    C = GCP(G);
    if (C <= 0) return keep;
    // Roll about N1 N2 until a third point touches; then the support test.
    bool dropAgain = false;
    for (;;) {
      PrnText("lf3.Poi12 ");
      putP();
      double a1[3] = {NodeArea[N1][0], NodeArea[N1][1], NodeArea[N1][2]};
      double a2[3] = {NodeArea[N2][0], NodeArea[N2][1], NodeArea[N2][2]};
      OrderNodePairBySide(N1, N2, C, P);
      rbColSkip = 0;
      SetXYZ(rbMoveXYZ, 0, 0, 0);
      rbMoveDeg = 150;
      MAT(1.0, G, U);
      if (rbMATDone == 0) {
        PrnText("ErLayRblf3NtCl ");
        return keep;
      }
      int32_t N3 = ContactNode();
      if (N3 < 0) return keep;
      PrnText("Poi3=");
      ShowNode(N3);
      C = GCP(G);
      if (C <= 0) return keep;
      PrnText("lf3d ");
      SetNode(N1, a1[0], a1[1], a1[2]);
      SetNode(N2, a2[0], a2[1], a2[2]);
      putP();
      p0[1] = -10;
      p0[2] = 40;
      putP();
      if (IfLineCrossTri(N1, N2, N3, C, P) == 1) {
        int32_t n = NormalOf3NodesW(N1, N2, N3);
        PrnText("AQ1 ");
        PrnText("PlnVec=");
        if (n >= 0) ShowNode(n);
        double nx = n >= 0 ? NodeArea[n][0] : 0, ny = n >= 0 ? NodeArea[n][1] : 1, nz = n >= 0 ? NodeArea[n][2] : 0;
        if (ny * ny >= nx * nx + nz * nz) return keep;
        if (++slides > LaySlideMax) {
          PrnText("ErLayRobo.OvrSlideLim ");
          PrnLabelNum("ErLayRobo.OvrSlideLim ", slides);
          return keep;
        }
        PrnText("Yet06JAN5.LayRoboSlip.AQ2 ");
        // The normal is the cross product of two contact edges, as long as
        // the triangle is large: the slide takes its direction only, so that
        // it is 500 at most whatever the size of the contact triangle.
        double nl = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (nl > 0) nx /= nl, nz /= nl;
        SetXYZ(rbMoveXYZ, 500 * nx, 0, 500 * nz);
        rbMoveDeg = 0;
        MoveGroupBlks(G);
        C = GCP(G);
        PrnText("AQ3 ");
        dropAgain = true;
        break;
      }
      PrnText("AQ5 ");
      FNewRot(N1, N2, N3, C, P, G, U);
      if (rbNewRotPoi1 == 0) {
        PrnText("ErLRlf3dNtRotNwLine ");
        return keep;
      }
      CopyNode(rbNewRotPoi1, N1);
      CopyNode(rbNewRotPoi2, N2);
      if (++rbLayTry >= 4) {
        PrnText("WrErLayRobo.OvrRoleLim");
        return keep;
      }
    }
    if (!dropAgain) return keep;
  }
}

int LayRoboAtPoi(int32_t G, int32_t U, double x, double y, double z) {
  int32_t keep = rgh;
  int32_t n = NewNode(x, y, z);
  if (n < 0) return 0;
  LayRobo(G, U, n);
  rgh = keep;
  return n;
}

double AngleAtNodeDeg(int32_t a, int32_t b, int32_t c) {
  NodeMark m;
  int32_t F = PerpendicularFoot(a, b, c);
  if (F < 0) return 0;
  double cf[3], fa[3];
  SubVec(NodeArea[c], NodeArea[F], cf);
  SubVec(NodeArea[F], NodeArea[a], fa);
  double phi = std::atan2(std::sqrt(DotVec(cf, cf)), std::sqrt(DotVec(fa, fa))) * 180 / 3.14159265;
  return DotOf3Nodes(a, b, c) < 0 ? 180 - phi : phi;
}

namespace laying {

// The two turns of a link towards direction node K (in its own frame) by
// slot l5's angles.
void TurnLinkTo(int32_t blk, int32_t K, int32_t l5, double pre) {
  VecAngles(K, l5);
  double A1 = rbVecAngA[l5], B1 = rbVecAngB[l5];
  int32_t Z = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  int32_t W = NewNodeNum();
  NewNodeNum();
  NewNodeNum();
  SMP(blk, 3, A1);
  for (int i = 0; i < 3; i++) CopyNode((i == 0 ? rbCenPoi1 : i == 1 ? rbCenPoi2 : rbCenPoi3), Z + i);
  SMP(blk, 2, B1);
  for (int i = 0; i < 3; i++) CopyNode((i == 0 ? rbCenPoi1 : i == 1 ? rbCenPoi2 : rbCenPoi3), W + i);
  SetXYZ(rbMoveXYZ, 0, 0, 0);
  CopyNode(Z, rbCenPoi1);
  CopyNode(Z + 1, rbCenPoi2);
  CopyNode(Z + 2, rbCenPoi3);
  if (pre != 0) {
    rbMoveDeg = pre;
    rbMoveAxisNum = 3;
    RbMoveBlock2(blk, 3);
  }
  rbMoveDeg = A1 * 180 / 3.14159265;
  rbMoveAxisNum = 3;
  RbMoveBlock2(blk, 3);
  LocateArms(blk);
  CopyNode(W, rbCenPoi1);
  CopyNode(W + 1, rbCenPoi2);
  CopyNode(W + 2, rbCenPoi3);
  rbMoveDeg = B1 * 180 / 3.14159265;
  rbMoveAxisNum = 2;
  RbMoveBlock2(blk, 3);
  LocateArms(blk);
}

}  // namespace laying

int SimGCP(int32_t S, int32_t X, int32_t Y, int32_t T, double la, double lb, int32_t l5) {
  using namespace laying;
  int32_t A = rbGCPBlkA, B = rbGCPBlkB;
  if (!BlkInRange(A, "SimGCP") || !BlkInRange(B, "SimGCP") || !iNodeRoom(80)) return 0;
  NodeMark m;
  CNMr(S, X, Y, NewNodeNum());
  {
    int32_t k = rgh;
    if (NodeCloserThan(X, S, T, rgPoiTol)) PrnText("WrSimGCPAxChange");
    rgh = k;
  }
  int32_t F = GABC(S, X, T);
  double alpha = F > 0 ? AngleAtNodeDeg(S, F + 1, X) : 0;
  int32_t c = NewNodeNum();
  double h = GetCIn2Links(S, T, la, lb, c);
  if (h > 999998 && h < 1000002) return 0;
  int32_t Q = NewNodeNum();
  int k = CirclePois6(h, c, Q);
  RbeOf3Nodes(S, X, Y, 0);
  if (l5 < 0 || l5 >= k) {
    char msg[40];
    snprintf(msg, sizeof msg, "ErGCP.l5=%ld ", (long)l5);
    PrnText(msg);
    l5 = 0;
  }
  int32_t K = Rbconvxyz(Q + l5);
  if (K < 0) return 0;
  PrnText("l:");
  ShowNode(Q + l5);
  PrnText("l2:");
  ShowNode(K);
  TurnLinkTo(A, K, l5, alpha);
  int32_t J = NewNodeNum(), K2 = NewNodeNum(), L = NewNodeNum();
  BlkAxisPoiToNode(B, 1, J);
  BlkAxisPoiToNode(B, 2, K2);
  BlkAxisPoiToNode(B, 3, L);
  int32_t d = SubNodes(T, J);
  if (d < 0) return 0;
  RbeOf3Nodes(J, K2, L, 0);
  int32_t Kd = Rbconvxyz(d);
  if (Kd < 0) return 0;
  TurnLinkTo(B, Kd, l5, 0);
  return k;
}

int GetCandPoisInTwoArmsOpe(UL a, UL b, double x, double y, double z, int32_t l5) {
  rbGCPBlkA = BlockNumberOf(a);
  rbGCPBlkB = BlockNumberOf(b);
  if (rbGCPBlkA <= 0) return PrnText("ErGCPT2A "), 1;
  if (rbGCPBlkB <= 0) return PrnText("ErGCPT2B "), 1;
  if (rbGCPBlkA >= BlkMax || rbGCPBlkB >= BlkMax || !iNodeRoom(8)) return 1;
  NodeMark m;
  int32_t S = NewNodeNum(), X = NewNodeNum(), Y = NewNodeNum();
  BlkAxisPoiToNode(rbGCPBlkA, 1, S);
  BlkAxisPoiToNode(rbGCPBlkA, 2, X);
  BlkAxisPoiToNode(rbGCPBlkA, 3, Y);
  double d[3];
  SubVec(rbAxis[rbGCPBlkA][5], rbAxis[rbGCPBlkA][1], d);
  double la = std::sqrt(DotVec(d, d));
  SubVec(rbAxis[rbGCPBlkB][5], rbAxis[rbGCPBlkB][1], d);
  double lb = std::sqrt(DotVec(d, d));
  int32_t T = NewNode(x, y, z);
  if (SimGCP(S, X, Y, T, la, lb, l5) == 0) {
    PrnText("ErGetCandPoisInTwoArmsOpe ");
    TraceNumber("ErGetCandPoisInTwoArmsOpe ", 0);
  }
  return 1;
}

int RotBlkTillFingerAng0(UL name, double th) {
  if (std::fabs(th) <= 0.01) {
    PrnText("WrRotBlkTillFingerAng0AtnTranslation ");
    PrnLabelNum("WrRotBlkTillFingerAng0AtnTranslation ", 0);
  }
  if (!(std::fabs(th) > rgPoiTol)) return 0;
  int32_t k = BlockNumberOf(name);
  if (k <= 0 || k >= BlkMax) return 0;
  rbMoveDeg = th;
  laying::SetXYZ(rbMoveXYZ, 0, 0, 0);
  RbMoveBlock2(k, 0);
  LocateArms(k);
  return 1;
}

int SMPBlk(UL nameA, UL nameB, int32_t type, double th) {
  int32_t A = BlockNumberOf(nameA), B = BlockNumberOf(nameB);
  if (A <= 0 || B <= 0 || A >= BlkMax || B >= BlkMax) return 0;
  NodeMark m;
  if (type == 0) {
    // A shift along the x axis of A's first frame.
    PrnText("SMP.Translation");
    double u[3];
    SubVec(rbAxis[A][2], rbAxis[A][1], u);
    if (!UnitVec(u)) return 1;
    for (int32_t f = 0; f < rbpfl && f < FaceMax; f++) {
      if (rblay[f] != B) continue;
      for (int v = 0; v < FaceVxMax && rbpf[f][3 * v] != PolyEnd; v++)
        for (int c = 0; c < 3; c++) rbpf[f][3 * v + c] += th * u[c];
    }
    return 1;
  }
  rbMoveAxisNum = type;
  SMP(A, type, th);
  for (int i = 0; i < 3; i++) {
    int32_t n = i == 0 ? rbCenPoi1 : i == 1 ? rbCenPoi2 : rbCenPoi3;
    if (!NodeInRange(n, "SMPBlk")) return 0;
    for (int c = 0; c < 3; c++) rbMoveFrame[3 * i + c] = NodeArea[n][c];
  }
  rbCos = std::cos(th * 0.0174532925);
  rbSin = std::sin(th * 0.0174532925);
  rbMoveFrameSet = 0;
  int16_t keepBlkn = rbBlkn;
  for (int32_t f = 0; f < rbpfl && f < FaceMax; f++) {
    if (rblay[f] != B) continue;
    for (int v = 0; v < FaceVxMax && rbpf[f][3 * v] != PolyEnd; v++) {
      double* p = rbpf[f] + 3 * v;
      rbBlkn = -1;
      MovePoints(p[0], p[1], p[2], 1);
      rbBlkn = keepBlkn;
      p[0] = rbMovedPoi[0];
      p[1] = rbMovedPoi[1];
      p[2] = rbMovedPoi[2];
      rbMoveFrameSet = 1;
    }
  }
  return 1;
}
