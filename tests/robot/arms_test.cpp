// Arms: the pieces of arm kinematics, the palm's roll, a two-link reach, and
// laying a block on a floor.
#include <cmath>
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "geometry/geo_fixture.h"
#include "robot/robot.h"

namespace arms_test {

double Dist(const double* a, const double* b) { return DistVec(a, b); }

class Arms : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    rgh = NodeReserved;
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    rbCandTenDeg = 0;
  }
  // Frame p of block b at o with unit axes x and y (z = x cross y).
  static void Frame(int32_t b, int p, const double* o, const double* x, const double* y) {
    double z[3];
    CrossVec(x, y, z);
    for (int c = 0; c < 3; c++) {
      rbAxis[b][p][c] = o[c];
      rbAxis[b][p + 1][c] = o[c] + x[c];
      rbAxis[b][p + 2][c] = o[c] + y[c];
      rbAxis[b][p + 3][c] = o[c] + z[c];
    }
  }
  // A link block of length len along x from o: its joint frame at point 1
  // and its far end's frame at point 5.
  static void Link(int32_t b, double ox, double len) {
    BoxAt(b, ox, -20, -20, len, 40, 40);
    const double o[3] = {ox, 0, 0}, e[3] = {ox + len, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    memset(rbAxis[b], 0, sizeof rbAxis[b]);
    Frame(b, 1, o, x, y);
    Frame(b, 5, e, x, y);
  }
  // Upper arm 2 (800 long, on the shoulder at the origin) and lower arm 3
  // (700 long) hanging on its far end.
  static void TwoLinks() {
    Link(2, 0, 800);
    Link(3, 800, 700);
    rbLowerBlk[3] = 2;
    rbLowerAxis[3] = 5;
    rbblknum = 4;
  }
  // A word of the store that names block blk ("cBlkNum").
  UL Named(const char* name, double blk) {
    ReadyStore();
    UL v = NewEmptyRing();
    DefVar(v);
    PutVarNumber(v, blk);
    to = WordCode(name);
    ta = WordCode("cBlkNum");
    tv = v;
    SetTrpLinkMode();
    StoreTriple();
    return WordCode(name);
  }
  bool storeReady = false;
  void ReadyStore() {
    if (storeReady) return;
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    storeReady = true;
  }
  UL W(const char* name) {
    ReadyStore();
    return WordCode(name);
  }
  // The unit direction from axis point p to axis point q of block b.
  static void AxisDir(int32_t b, int p, int q, double* u) {
    SubVec(rbAxis[b][q], rbAxis[b][p], u);
    double l = std::sqrt(DotVec(u, u));
    for (int i = 0; i < 3; i++) u[i] /= l;
  }
  static std::string AxisBytes() { return std::string((const char*)rbAxis, sizeof rbAxis); }
};

TEST_F(Arms, JointCircleOfTwoLinks) {
  int32_t a = N(0, 0, 0), b = N(0, 100, 0), out = N(9, 9, 9);
  EXPECT_EQ(GetCIn2Links(a, b, 30, 40, out), 1000000.0);
  EXPECT_TRUE(Near3(NodeArea[out], 9, 9, 9));
  EXPECT_NEAR(GetCIn2Links(a, b, 60, 40, out), 0.0, 1e-9);
  EXPECT_TRUE(Near3(NodeArea[out], 0, 60, 0));
  EXPECT_NEAR(GetCIn2Links(a, b, 80, 60, out), 48.0, 1e-9);   // t = 64, h = 48
  EXPECT_TRUE(Near3(NodeArea[out], 0, 64, 0));
}

TEST_F(Arms, AnglesOfAVector) {
  int32_t n = N(0, 0, 0);
  rbVecAngMode = 1;
  VecAngles(n, 0);
  EXPECT_NEAR(rbVecAngA[0], 1.570796, 1e-9);
  EXPECT_NEAR(rbVecAngB[0], -1.570796 + 6.283185, 1e-9);
  EXPECT_EQ(VecAngles(n, 24), 0);
  SetNode(n, 1, 1, 0);
  VecAngles(n, 5);
  EXPECT_NEAR(rbVecAngA[5], M_PI / 4, 1e-9);
  EXPECT_NEAR(rbVecAngB[5], 0.0, 1e-9);
}

TEST_F(Arms, ArmChainAgainstAFace) {
  PutFace(0, 0, {{-100, -100, 0}, {100, -100, 0}, {100, 100, 0}, {-100, 100, 0}});   // normal +z
  double chain[40][3] = {};
  auto put = [&](int i, double x, double y, double z) {
    chain[i][0] = x;
    chain[i][1] = y;
    chain[i][2] = z;
  };
  // Down through the face from its front: a hit in segment 1.
  put(0, 0, 0, 50);
  put(1, 0, 0, -50);
  rbArmColSeg = 9;
  EXPECT_EQ(ArmCol(chain, 40, 1, 7), 0);
  EXPECT_EQ(rbArmColSeg, 0);
  ArmCol(chain, 40, 2, 7);
  EXPECT_EQ(rbArmColSeg, 1);
  // The same segment from the back is no hit.
  put(0, 0, 0, -50);
  put(1, 0, 0, 50);
  ArmCol(chain, 40, 2, 7);
  EXPECT_EQ(rbArmColSeg, 0);
  EXPECT_EQ(ArmCol(chain, 40, 40, 7), 0);
  EXPECT_TRUE(Drawn("ErT.ArmCol"));
  // Along the normal: 0; parallel to the face: 1.5708; one point twice: 0.
  put(0, 0, 0, 50);
  put(1, 0, 0, 10);
  EXPECT_NEAR(jCalcTh(chain, 40, 0, 1), 0.0, 1e-9);
  put(1, 30, 0, 50);
  EXPECT_EQ(jCalcTh(chain, 40, 0, 1), 1.5708);
  put(1, 0, 0, 50);
  EXPECT_EQ(jCalcTh(chain, 40, 0, 1), 0.0);
  EXPECT_TRUE(Drawn("ErjCalcThSamePoi"));
  EXPECT_EQ(jCalcTh(chain, 40, 0, 40), 0.0);
}

TEST_F(Arms, PushTowardsAFaceIsContinuousAcrossTheZone) {
  PutFace(0, 0, {{-100, -100, 0}, {100, -100, 0}, {100, 100, 0}, {-100, 100, 0}});
  const double L = 10, k1 = 2, k2 = 8, d = 30;
  double A = (d - L) * k1, B = (k2 - k1) * L / 2 + k1 * L;
  auto push = [&](double F) { return jArmPowToX(F, 0, 0, d, 0, 0, L, k1, k2); };
  EXPECT_NEAR(push(A * 0.5), A * 0.5 / k1, 1e-9);
  EXPECT_NEAR(push(A), d - L, 1e-6);
  EXPECT_NEAR(push(A + B), d, 1e-6);
  EXPECT_NEAR(push(A + B + 16), d + 2, 1e-6);
  double prev = 0;
  for (double F = 1; F < A + B + 20; F += 1.5) {
    double x = push(F);
    EXPECT_GT(x, prev) << F;
    prev = x;
  }
  // From inside the zone and at the plane.
  EXPECT_NEAR(jArmPowToX(16, 0, 0, 0, 0, 0, L, k1, k2), 2.0, 1e-9);
  EXPECT_NEAR(jArmPowToX(1e-9, 0, 0, 5, 0, 0, L, k1, k2), 0.0, 1e-6);
}

TEST_F(Arms, RollOfThePalm) {
  int32_t o = N(0, 0, 0), x = N(1, 0, 0), y = N(0, 1, 0);
  // The object's point toward +y already: 0; toward -y: 180; toward +z: a
  // quarter turn.
  EXPECT_NEAR(GRDB0(o, x, y, N(50, 0, 5), N(50, 10, 0)), 0.0, 1e-9);
  EXPECT_NEAR(GRDB0(o, x, y, N(50, 0, 5), N(50, -10, 0)), 180.0, 1e-9);
  EXPECT_NEAR(std::fabs(GRDB0(o, x, y, N(50, 0, 5), N(50, 0, 10))), 90.0, 1e-6);
  // An object point on the axis is moved off it; the caller's nodes keep it.
  int32_t d = N(20, 0, 0), e = N(30, 10, 0);
  GRDB0(o, x, y, d, e);
  EXPECT_TRUE(Near3(NodeArea[d], 20, 0, 2));
}

TEST_F(Arms, CandidatesOnTheJointCircle) {
  int32_t c = N(0, 5, 0), first = N(0, 0, 0);
  EXPECT_EQ(CPTAD(10, c, 6, 0, first), 6);
  for (int k = 0; k < 6; k++) {
    double a = k * 6.28319 / 6;
    EXPECT_TRUE(Near3(NodeArea[first + k], 10 * std::cos(a), 5, -10 * std::sin(a), 1e-6)) << k;
  }
  TwoLinks();
  int32_t T = N(1000, 300, 0);
  EXPECT_EQ(CPICand(2, 3, T, 6, 6), 0);
  EXPECT_TRUE(Drawn("Er.CPICandNumOver "));
  rbCandTenDeg = 18;
  int32_t one = CPICand(2, 3, T, 1000, 3);
  ASSERT_GT(one, 0);
  double h = std::hypot(NodeArea[one][0], NodeArea[one][2]);
  EXPECT_NEAR(std::atan2(-NodeArea[one][2], NodeArea[one][0]) * 180 / M_PI, 30.0, 1e-6) << h;
}

TEST_F(Arms, TwoLinkReachKeepsTheLinksAndReachesTheTarget) {
  TwoLinks();
  struct Reach {
    double x, y, z;
    int32_t k;
  };
  const Reach kReach[] = {{1000, 300, 100, 0}, {600, -400, 500, 3}, {200, 900, -300, 9}};
  for (const Reach& r : kReach) {
    SCOPED_TRACE(r.k);
    rbCandTenDeg = 18;
    int32_t keep = rgh;
    ASSERT_EQ(TwoArmsOperation(2, 3, r.x, r.y, r.z, 1000, r.k), 1);
    EXPECT_EQ(rgh, keep);
    EXPECT_NEAR(Dist(rbAxis[2][1], rbAxis[2][5]), 800, 1e-6);
    EXPECT_NEAR(Dist(rbAxis[3][1], rbAxis[3][5]), 700, 1e-6);
    EXPECT_NEAR(Dist(rbAxis[2][5], rbAxis[3][1]), 0, 1e-6) << "the elbow stays closed";
    EXPECT_TRUE(Near3(rbAxis[2][1], 0, 0, 0));
    const double T[3] = {r.x, r.y, r.z};
    EXPECT_LT(Dist(rbAxis[3][5], T), 0.5);
  }
  // Out of reach, on the shoulder, or blocks out of the table: nothing moves.
  std::string before((const char*)rbAxis, sizeof rbAxis);
  EXPECT_EQ(TwoArmsOperation(2, 3, 3000, 0, 0, 1000, 0), 0);
  EXPECT_EQ(TwoArmsOperation(2, 3, 0, 0, 0, 1000, 0), 0);
  EXPECT_EQ(TwoArmsOperation(2, 250, 500, 0, 0, 1000, 0), 0);
  EXPECT_EQ(TwoArmsOperation4(2, 3, 500, 0, 0, 40, 1000, 0), 0);
  EXPECT_EQ(TwoArmsOperation4B(2, -3, 500, 0, 0, 800, 700, 1000, 0), 0);
  EXPECT_TRUE(std::string((const char*)rbAxis, sizeof rbAxis) == before);
}

TEST_F(Arms, StepwiseReachGivesTheAnglesOnly) {
  TwoLinks();
  rbCandTenDeg = 18;
  std::string before((const char*)rbAxis, sizeof rbAxis);
  ASSERT_EQ(TwoArmsOperationStW(2, 3, 1000, 300, 100, 1000, 0), 1);
  EXPECT_TRUE(std::string((const char*)rbAxis, sizeof rbAxis) == before);
  double a = rbPoiAngADeg, b = rbPoiAngBDeg;
  ASSERT_EQ(TwoArmsOperation(2, 3, 1000, 300, 100, 1000, 0), 1);
  // After the turn, the elbow lies along the arm's x axis: the angles that
  // would turn it are zero (or a whole turn).
  int32_t o = N(0, 0, 0), e = NewNodeNum();
  BlkAxisPoiToNode(2, 5, e);
  (void)o;
  EXPECT_TRUE(a != 0 || b != 0);
  EXPECT_NEAR(PoiAnglesInBlkAxis(2, NodeArea[e][0], NodeArea[e][1], NodeArea[e][2]), 1, 0);
  EXPECT_NEAR(std::fmod(rbPoiAngADeg + 0.001, 360.0), 0.001, 0.01);
}

TEST_F(Arms, ABoxDroppedOnAFloorLiesOnIt) {
  BoxAt(1, -1000, -100, -1000, 2000, 100, 2000);   // the floor, top at y = 0
  BoxAt(2, -50, 300, -50, 100, 100, 100);          // a box above it
  rbGrpCnt = 10;
  SetBlkFaceGroup(1, 1);
  SetBlkFaceGroup(2, 2);
  CopyRbgToRbgnc();
  int32_t keep = rgh;
  EXPECT_EQ(LayRoboAtPoi(2, 1, 0, -1, 0) >= 0, true);
  EXPECT_EQ(rgh, keep);
  double low = 1e9;
  for (int32_t f = 0; f < rbpfl; f++)
    if (rblay[f] == 2)
      for (int v = 0; v < FaceVertexCount(f); v++) low = std::min(low, rbpf[f][3 * v + 1]);
  std::string shown;
  for (const TextDraw& d : gTextLog) shown += d.bytes;
  EXPECT_NEAR(low, 0.0, 1.0) << shown;
}

TEST_F(Arms, PairTurnMovesOnlyTheSecondBlocksFaces) {
  TwoLinks();
  std::string ax((const char*)rbAxis, sizeof rbAxis);
  double before[3] = {rbpf[6][0], rbpf[6][1], rbpf[6][2]};
  UL a = WordCode("LinkA"), b = WordCode("LinkB");
  (void)a;
  (void)b;
  EXPECT_EQ(SMPBlk(0, 0, 3, 90), 0);
  EXPECT_TRUE(std::string((const char*)rbAxis, sizeof rbAxis) == ax);
  EXPECT_EQ(rbpf[6][0], before[0]);
  EXPECT_EQ(RotBlkTillFingerAng0(0, 0.005), 0);
  EXPECT_TRUE(Drawn("WrRotBlkTillFingerAng0AtnTranslation "));
}

// The palm points its x axis at the object's centre, then rolls its y axis
// towards the object's point 3; the aim point instead points it only.
TEST_F(Arms, PalmPointsAtTheObjectThenRolls) {
  const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0}, e[3] = {40, 0, 0};
  BoxAt(4, -20, -20, -20, 40, 40, 40);
  memset(rbAxis[4], 0, sizeof rbAxis[4]);
  Frame(4, 1, o, x, y);
  Frame(4, 5, e, x, y);
  BoxAt(5, 250, 350, 150, 100, 100, 100);   // the object, centre (300, 400, 200)
  // Its first frame at the centre, its point 3 towards +z.
  const double c[3] = {300, 400, 200}, cx[3] = {1, 0, 0}, cz[3] = {0, 0, 1};
  memset(rbAxis[5], 0, sizeof rbAxis[5]);
  Frame(5, 1, c, cx, cz);
  rbblknum = 7;
  UL palm = Named("Palm", 4), cup = Named("Cup", 5), flat = Named("Flat", 6);
  int32_t keep = rgh;
  ASSERT_EQ(PalmOri(palm, cup), 1);
  EXPECT_EQ(rgh, keep);
  double u[3], v[3];
  AxisDir(4, 1, 2, u);
  const double len = std::sqrt(300.0 * 300 + 400 * 400 + 200 * 200);
  EXPECT_TRUE(Near3(u, 300 / len, 400 / len, 200 / len, 1e-4)) << u[0] << " " << u[1] << " " << u[2];
  // The object's point 1 lies on the palm's x axis, so its points 1 and 3 are
  // measured 2 higher in z; the palm's y axis turns towards point 3 seen
  // from that axis.
  const double p3[3] = {300, 400, 302};
  double along = DotVec(p3, u), want[3];
  for (int i = 0; i < 3; i++) want[i] = p3[i] - along * u[i];
  double wl = std::sqrt(DotVec(want, want));
  AxisDir(4, 1, 3, v);
  EXPECT_TRUE(Near3(v, want[0] / wl, want[1] / wl, want[2] / wl, 1e-4)) << v[0] << " " << v[1] << " " << v[2];
  EXPECT_NE(rbPalmOriDeg[0], 0.0);
  EXPECT_NEAR(DistVec(rbAxis[4][1], rbAxis[4][5]), 40.0, 1e-6) << "the palm keeps its shape";

  // With the aim point set: pointed at it, not rolled, the switch cleared;
  // the object's name does not matter on that path.
  SetAimPoi(0, 0, 300);
  rbPalmOnce = 1;
  ASSERT_EQ(PalmOri(palm, W("NoSuchObject")), 1);
  AxisDir(4, 1, 2, u);
  EXPECT_TRUE(Near3(u, 0, 0, 1, 1e-4));
  EXPECT_EQ(rbPalmOriDeg[0], 0.0);
  EXPECT_EQ(rbPalmOnce, 0);

  // Missing blocks and centres: the result says which, nothing moves.
  std::string before = AxisBytes();
  struct Case {
    UL palm, object;
    int want;
    const char* shown;
  };
  const Case cases[] = {
      {W("NoPalm"), cup, 2, "ErPalmOriPalmBlkNum "},
      {palm, flat, 3, "ErPalmObjcBlkCen "},
      {palm, W("NoObject"), 3, "ErPalmObjcBlkCen "},
  };
  for (const Case& k : cases) {
    gTextLog.clear();
    EXPECT_EQ(PalmOri(k.palm, k.object), k.want) << k.shown;
    EXPECT_TRUE(Drawn(k.shown)) << k.shown;
    EXPECT_EQ(rgh, keep);
  }
  EXPECT_TRUE(AxisBytes() == before);
}

// The grasp-point search turns the two links by the angles of each of the six
// candidates of the joint circle: six different elbows, the links whole and
// joined, the node count kept.
TEST_F(Arms, GraspSearchTriesEachElbowCandidate) {
  const double T[3] = {1000, 300, 100};
  UL a = Named("LinkA", 2), b = Named("LinkB", 3);
  std::vector<std::array<double, 3>> elbows;
  for (int l5 : {0, 1, 2, 3, 4, 5, 7}) {
    SCOPED_TRACE(l5);
    TwoLinks();
    gTextLog.clear();
    int32_t keep = rgh;
    ASSERT_EQ(GetCandPoisInTwoArmsOpe(a, b, T[0], T[1], T[2], l5), 1);
    EXPECT_EQ(rgh, keep);
    EXPECT_NEAR(DistVec(rbAxis[2][1], rbAxis[2][5]), 800, 1e-6);
    EXPECT_NEAR(DistVec(rbAxis[3][1], rbAxis[3][5]), 700, 1e-6);
    EXPECT_NEAR(DistVec(rbAxis[2][5], rbAxis[3][1]), 0, 1e-6) << "the elbow stays closed";
    EXPECT_TRUE(Near3(rbAxis[2][1], 0, 0, 0)) << "the shoulder stays";
    elbows.push_back({rbAxis[2][5][0], rbAxis[2][5][1], rbAxis[2][5][2]});
  }
  for (int i = 0; i < 6; i++)
    for (int j = i + 1; j < 6; j++)
      EXPECT_GT(DistVec(elbows[i].data(), elbows[j].data()), 1.0) << i << " " << j;
  // Candidate 7 is out of the six: reported, and candidate 0 is used.
  EXPECT_TRUE(Drawn("ErGCP.l5=7 "));
  EXPECT_LT(DistVec(elbows[6].data(), elbows[0].data()), 1e-6);

  // Out of reach, or a link without a block: reported, nothing moves.
  TwoLinks();
  std::string before = AxisBytes();
  int32_t keep = rgh;
  gTextLog.clear();
  EXPECT_EQ(GetCandPoisInTwoArmsOpe(a, b, 3000, 0, 0, 0), 1);
  EXPECT_TRUE(Drawn("ErGetCandPoisInTwoArmsOpe "));
  EXPECT_EQ(GetCandPoisInTwoArmsOpe(W("NoLink"), b, 1000, 300, 100, 0), 1);
  EXPECT_TRUE(Drawn("ErGCPT2A "));
  EXPECT_EQ(GetCandPoisInTwoArmsOpe(a, W("NoLink"), 1000, 300, 100, 0), 1);
  EXPECT_TRUE(Drawn("ErGCPT2B "));
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(AxisBytes() == before);
}

// The palm's four approach points lie about the point in its frame; the
// chosen one is reached by the two-link arm.
TEST_F(Arms, PrePalmReachesTheChosenApproachPoint) {
  TwoLinks();
  const double o[3] = {0, 0, 0}, x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
  BoxAt(4, 2000, 2000, 2000, 10, 10, 10);
  memset(rbAxis[4], 0, sizeof rbAxis[4]);
  Frame(4, 1, o, x, y);
  rbblknum = 5;
  UL palm = Named("Palm", 4), a = Named("LinkA", 2), b = Named("LinkB", 3);
  rbCandTenDeg = 18;
  rbPPTCandNum = 1000;
  rbPPTCandIdx = 0;
  int32_t P = N(1000, 300, 100), keep = rgh;
  int32_t F = PrePalmTArm(palm, P, a, b, 2, 50);
  ASSERT_GT(F, 0);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(Near3(NodeArea[F], 1000, 350, 100, 1e-6));
  EXPECT_TRUE(Near3(NodeArea[F + 1], 1000, 300, 150, 1e-6));
  EXPECT_TRUE(Near3(NodeArea[F + 2], 1000, 250, 100, 1e-6));
  EXPECT_TRUE(Near3(NodeArea[F + 3], 1000, 300, 50, 1e-6));
  const double want[3] = {1000, 300, 150};
  EXPECT_LT(DistVec(rbAxis[3][5], want), 0.5);
  EXPECT_NEAR(DistVec(rbAxis[2][5], rbAxis[3][1]), 0, 1e-6);

  // No choice among the four, or missing blocks: the arm does not move.
  TwoLinks();
  std::string before = AxisBytes();
  EXPECT_GT(PrePalmTArm(palm, P, a, b, 0, 50), 0);
  EXPECT_GT(PrePalmTArm(palm, P, a, b, 5, 50), 0);
  gTextLog.clear();
  EXPECT_EQ(PrePalmTArm(W("NoPalm"), P, a, b, 1, 50), 0);
  EXPECT_TRUE(Drawn("Er.PPTABlkNum0 "));
  EXPECT_EQ(PrePalmTArm(palm, P, a, W("NoLink"), 1, 50), 0);
  EXPECT_TRUE(Drawn("Er.PPTBBlkNum0 "));
  EXPECT_EQ(PrePalmTArm(palm, NodeMax + 5, a, b, 1, 50), 0);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(AxisBytes() == before);
}

TEST_F(Arms, TestWorldGivesFourPointsAboutTheTarget) {
  rbTestWorldWord = 5;
  int32_t F = TwoArmsTestWorld();
  ASSERT_GT(F, 0);
  EXPECT_EQ(rbTestWorldWord, 0);
  EXPECT_TRUE(Drawn("n=4 "));
  EXPECT_GE(rgh, F + 4) << "the four nodes stay taken";
  const double P[3] = {0, 100, 100}, ax[3] = {1, 1, 0};
  for (int i = 0; i < 4; i++) {
    double d[3];
    SubVec(NodeArea[F + i], P, d);
    EXPECT_NEAR(std::sqrt(DotVec(d, d)), 10, 1e-9) << i;
    EXPECT_NEAR(DotVec(d, ax), 0, 1e-9) << i << ": across the frame's x axis";
  }
  EXPECT_TRUE(Near3(NodeArea[F + 1], 0, 100, 110, 1e-9));
  EXPECT_TRUE(Near3(NodeArea[F + 3], 0, 100, 90, 1e-9));
}

TEST_F(Arms, ArmChecksTraceTheUpperArmAndTheElbow) {
  TwoLinks();
  Named("RB4", 2);
  Named("RB5", 3);
  int32_t keep = rgh;
  EXPECT_EQ(TrCheckRB4Length(), 1);
  EXPECT_EQ(TrCheckRB4RB5Joint(), 1);
  EXPECT_TRUE(Traced("Tr1LengthRB4= 800.000 "));
  EXPECT_TRUE(Traced("Tr1LengthRB4p5RB5p1= 0.000 "));
  EXPECT_FALSE(Traced("Tr1Not800"));
  EXPECT_FALSE(Traced("Tr1NotZero"));
  ASSERT_EQ(TrShowDistOf2Blks(2, 3, 7), 1);
  for (const char* s : {"TrShowDistOf2Blks 7.000 ", "v1= 800.000 ", "v2= 0.000 ", "BLK1", "BLK2", "BlkNum= 3.000 ",
                        "LowerBlk= 2.000 ", "p= 5.000 ", "TrShowLowerBlkAxis"})
    EXPECT_TRUE(Traced(s)) << s << "\n" << Trace();
  EXPECT_EQ(rgh, keep);

  // An upper arm of the wrong length, an open elbow.
  Link(2, 0, 750);
  EXPECT_EQ(TrCheckRB4Length(), 0);
  EXPECT_TRUE(Traced("Tr1Not800 "));
  EXPECT_TRUE(Traced("RB4BlkNum= 2.000 "));
  EXPECT_EQ(TrCheckRB4RB5Joint(), 0);
  EXPECT_TRUE(Traced("Tr1NotZero "));
  EXPECT_TRUE(Traced("RB5BlkNum= 3.000 "));
  EXPECT_EQ(TrShowDistOf2Blks(2, BlkMax, 0), 0);
  EXPECT_EQ(rgh, keep);
}

TEST_F(Arms, ArmChecksWithoutTheRobotSayWhatIsMissing) {
  Named("Other", 2);
  EXPECT_EQ(TrCheckRB4Length(), 0);
  EXPECT_EQ(TrCheckRB4RB5Joint(), 0);
  EXPECT_TRUE(Traced("ErTrCheckRB4Length.NoBlk.RB4"));
  EXPECT_TRUE(Traced("ErTrCheckRB4RB5Joint.NoBlk.RB4"));
}

// The window drawing's conversion works on its own matrix.
TEST_F(Arms, DrawingConversionKeepsTheKernelsMatrix) {
  int32_t a = N(10, 0, 0), b = N(10, 1, 0), c = N(9, 0, 0), p = N(10, 5, 3);
  RbeOf3Nodes(N(0, 0, 0), N(0, 0, 1), N(0, 1, 0), 0);
  double rbeKept[9];
  memcpy(rbeKept, rbe, sizeof rbe);
  int32_t q = WcsPoiToLcs2(a, b, c, p, 1);
  ASSERT_GT(q, 0);
  EXPECT_TRUE(Near3(NodeArea[q], 5, 0, 3, 1e-9));
  EXPECT_EQ(memcmp(rbe, rbeKept, sizeof rbe), 0);
  // Switch 0 uses the drawing matrix as it is; only the origin is new.
  int32_t q2 = WcsPoiToLcs2(N(0, 0, 0), N(5, 5, 5), N(1, 2, 3), p, 0);
  EXPECT_TRUE(Near3(NodeArea[q2], 5, -10, 3, 1e-9));
  int32_t w = WcsPoiToLcs(a, b, c, p, 1);
  EXPECT_TRUE(Near3(NodeArea[w], 5, 0, 3, 1e-9)) << "the kernel's conversion agrees";
  EXPECT_EQ(WcsPoiToLcs2(a, b, c, NodeMax + 3, 1), -1);
}

TEST_F(Arms, AxisDumpTracesTheFirstBlocks) {
  // Values all different, so that the trace repeats no line.
  for (int b = 0; b < 8; b++)
    for (int p = 0; p < 9; p++)
      for (int k = 0; k < 3; k++) rbAxis[b][p][k] = b * 100 + p * 10 + k + 0.25;
  rbAxis[7][8][2] = 12.5;
  rbAxis[8][0][0] = 99;   // block 8 is not dumped
  rbLowerBlk[3] = 2;
  rbLowerAxis[3] = 5;
  rbg[9] = 4;
  ClearReports();
  ShowRbAxis();
  TraceFlush();
  std::string t = Trace();
  size_t h0 = t.find("Test05711.rbAxis[]= "), h1 = t.find("rbAxis=", h0 + 20), h2 = t.find("rbLowerBlk="),
         h3 = t.find("rbLowerAxis="), h4 = t.find("rbg[]=");
  ASSERT_TRUE(h0 != std::string::npos && h1 != std::string::npos && h2 != std::string::npos &&
              h3 != std::string::npos && h4 != std::string::npos)
      << t;
  EXPECT_TRUE(h0 < h1 && h1 < h2 && h2 < h3 && h3 < h4);
  auto commas = [&](size_t from, size_t to) { return std::count(t.begin() + from, t.begin() + to, ','); };
  EXPECT_EQ(commas(h1, h2), 8 * 9 * 3);
  EXPECT_EQ(commas(h2, h3), 8);
  EXPECT_EQ(commas(h3, h4), 8);
  EXPECT_EQ(commas(h4, t.size()), 10);
  EXPECT_NE(t.substr(h1, h2 - h1).find(", 12.500 "), std::string::npos);
  EXPECT_NE(t.substr(h1, h2 - h1).find(", 781.250 "), std::string::npos);
  EXPECT_EQ(t.find("99.000"), std::string::npos);
  EXPECT_NE(t.substr(h3, h4 - h3).find("5.000"), std::string::npos);
  EXPECT_NE(t.substr(h4).find("4.000"), std::string::npos);
}

// A robot that lands on a slope too steep to rest on slides sideways, each
// slide 500 at most, however large its contact triangle.
TEST_F(Arms, ASlideOnASteepSupportIsBounded) {
  // A wedge 2000 wide whose top face rises 60 degrees along +z.
  const double L = 1000, H = L * std::tan(60 * M_PI / 180), X = 1000;
  BoxAt(2, -50, H / 2 + 300, 450, 100, 100, 100);   // the robot, above the slope
  double start[3] = {rbpf[0][0], rbpf[0][1], rbpf[0][2]};
  int32_t f = rbpfl;
  PutFace(f++, 1, {{-X, 0, 0}, {X, 0, 0}, {X, 0, L}, {-X, 0, L}});
  PutFace(f++, 1, {{-X, 0, 0}, {-X, H, L}, {X, H, L}, {X, 0, 0}});
  PutFace(f++, 1, {{-X, 0, L}, {X, 0, L}, {X, H, L}, {-X, H, L}});
  PutFace(f++, 1, {{-X, 0, 0}, {-X, 0, L}, {-X, H, L}});
  PutFace(f++, 1, {{X, 0, 0}, {X, H, L}, {X, 0, L}});
  rbblknum = 3;
  rbGrpCnt = 10;
  SetBlkFaceGroup(1, 1);
  SetBlkFaceGroup(2, 2);
  CopyRbgToRbgnc();
  int32_t keep = rgh;
  LayRoboAtPoi(2, 1, 0, -1, 0);
  EXPECT_EQ(rgh, keep);
  int slides = 0;
  std::string shown;
  for (const TextDraw& d : gTextLog) {
    shown += d.bytes + "|";
    if (d.bytes.find("LayRoboSlip") != std::string::npos) slides++;
  }
  ASSERT_GT(slides, 0) << shown;
  double moved = std::hypot(rbpf[0][0] - start[0], rbpf[0][2] - start[2]);
  EXPECT_LT(moved, 500.0 * slides + 300) << shown;
}

}  // namespace arms_test
