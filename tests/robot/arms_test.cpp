// Arms: the pieces of arm kinematics, the palm's roll, a two-link reach, and
// laying a block on a floor.
#include <cmath>
#include <cstring>
#include <string>

#include "geometry/geo_fixture.h"
#include "robot/robot.h"

namespace {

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

}  // namespace
