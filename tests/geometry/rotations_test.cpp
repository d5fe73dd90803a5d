// Rotations of free points, of motion points and of whole blocks with the
// blocks that hang on them; the axis copies and repair.
#include <random>

#include "geometry/geo_fixture.h"
#include "robot/solids.h"

namespace rotations_test {

using Rotations = GeoTest;

struct Pt {
  double x, y, z;
};
struct RotCase {
  Pt p, a1, a2;
  double deg;
  Pt want;
};

TEST_F(Rotations, PointAboutAnAxis) {
  const RotCase cases[] = {
      {{1, 0, 0}, {0, 0, 0}, {0, 0, 5}, 90, {0, 1, 0}},
      {{200, 0, 0}, {100, 0, 0}, {100, 0, 1}, 30, {186.6025, 50, 0}},
      {{0, 1, 0}, {0, 0, 0}, {7, 0, 0}, 90, {0, 0, 1}},      // axis along x: the side node goes to y
      {{0, 0, 1}, {0, 0, 0}, {0, 3, 0}, 90, {1, 0, 0}},
      {{3, 4, 5}, {1, 1, 1}, {2, 3, 4}, 0, {3, 4, 5}},
      {{3, 4, 5}, {1, 1, 1}, {2, 3, 4}, 360, {3, 4, 5}},
      {{5, 0, 7}, {0, 0, 0}, {0, 0, -1}, 90, {0, -5, 7}},    // right-handed about a to b
  };
  for (const RotCase& c : cases) {
    int32_t a = N(c.a1.x, c.a1.y, c.a1.z), b = N(c.a2.x, c.a2.y, c.a2.z);
    int32_t keep = rgh;
    ASSERT_EQ(RotPoiAroundAxis(a, b, c.deg, c.p.x, c.p.y, c.p.z), 1);
    EXPECT_EQ(rgh, keep);
    EXPECT_TRUE(Near3(rbRotPoi, c.want.x, c.want.y, c.want.z, 1e-4)) << c.deg;
    EXPECT_TRUE(Near3(ResultPoi, rbRotPoi[0], rbRotPoi[1], rbRotPoi[2], 0));
  }
  // Node b becomes a + the unit direction of the axis.
  int32_t a = N(0, 0, 0), b = N(0, 0, 5);
  RotPoiAroundAxis(a, b, 90, 1, 0, 0);
  EXPECT_TRUE(Near3(NodeArea[b], 0, 0, 1));
}

// A turn keeps a point's distance to the axis and its position along it, and
// moves it through the angle.
TEST_F(Rotations, TurnsKeepDistanceToTheAxisAndPositionAlongIt) {
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(-500, 500);
  for (int i = 0; i < 50; i++) {
    double A[3] = {u(gen), u(gen), u(gen)}, B[3] = {u(gen), u(gen), u(gen)}, P[3] = {u(gen), u(gen), u(gen)};
    double deg = u(gen) * 0.7;
    int32_t keep = rgh;
    int32_t a = N(A[0], A[1], A[2]), b = N(B[0], B[1], B[2]);
    ASSERT_EQ(RotPoiAroundAxis(a, b, deg, P[0], P[1], P[2]), 1);
    double d[3] = {B[0] - A[0], B[1] - A[1], B[2] - A[2]};
    double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    for (double& x : d) x /= len;
    auto along = [&](const double* p) { return (p[0] - A[0]) * d[0] + (p[1] - A[1]) * d[1] + (p[2] - A[2]) * d[2]; };
    auto radial = [&](const double* p, double* r) {
      double t = along(p);
      for (int k = 0; k < 3; k++) r[k] = p[k] - A[k] - t * d[k];
    };
    double r0[3], r1[3];
    radial(P, r0);
    radial(rbRotPoi, r1);
    EXPECT_NEAR(along(rbRotPoi), along(P), 1e-6);
    double n0 = std::sqrt(r0[0] * r0[0] + r0[1] * r0[1] + r0[2] * r0[2]);
    double n1 = std::sqrt(r1[0] * r1[0] + r1[1] * r1[1] + r1[2] * r1[2]);
    EXPECT_NEAR(n1, n0, 1e-6);
    if (n0 > 1) {
      double c[3];
      CrossVec(r0, r1, c);
      double sin = (c[0] * d[0] + c[1] * d[1] + c[2] * d[2]) / (n0 * n1);
      double cos = (r0[0] * r1[0] + r0[1] * r1[1] + r0[2] * r1[2]) / (n0 * n1);
      EXPECT_NEAR(std::atan2(sin, cos), std::remainder(deg * DegToRad, 2 * M_PI), 1e-6);
    }
    rgh = keep;
  }
}

TEST_F(Rotations, ADegenerateAxisTurnsAboutWorldX) {
  int32_t a = N(10, 0, 0), b = N(10, 0, 0);
  ASSERT_EQ(RotPoiAroundAxis(a, b, 90, 10, 1, 0), 1);
  EXPECT_TRUE(Near3(rbRotPoi, 10, 0, 1, 1e-6));
}

TEST_F(Rotations, AxisFrameAndOnLineTests) {
  int32_t a = N(100, 0, 0), b = N(110, 0, 0), c = N(110, 2, 0);
  int32_t keep = rgh;
  EXPECT_EQ(AxisFrameOf2Nodes(a, b, c), 1);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(Near3(NodeArea[b], 101, 0, 0));
  EXPECT_TRUE(Near3(NodeArea[c], 100, 1, 0));
  int32_t d = N(105, 0, 0);
  EXPECT_EQ(AxisFrameOf2Nodes(a, b, d), 0);   // c on the axis: nothing changes
  EXPECT_TRUE(Near3(NodeArea[b], 101, 0, 0));

  int32_t o = N(0, 0, 0), x = N(10, 0, 0);
  struct Case { Pt p; int want; };
  const Case cases[] = {{{0, 0, 0}, 1}, {{100, 0, 0}, 1}, {{100, 0.1, 0}, 0}, {{100, 0, -10}, 0}};
  for (const Case& k : cases) {
    keep = rgh;
    int32_t n = N(k.p.x, k.p.y, k.p.z);
    EXPECT_EQ(IfNodeOnLine(o, x, n), k.want) << k.p.x << "," << k.p.y << "," << k.p.z;
    EXPECT_EQ(rgh, keep + 1);
  }
}

TEST_F(Rotations, OrthoRepairOfABackupFrame) {
  double(*ax)[3] = rbAxisBak[4];
  const double in[4][3] = {{1, 1, 1}, {3, 1, 1}, {5, 4, 1}, {0, 0, 0}};
  memcpy(ax[5], in, sizeof in);
  EXPECT_EQ(OrthoBlkAxisPois(4, 5), 1);
  EXPECT_TRUE(Near3(ax[6], 2, 1, 1));
  EXPECT_TRUE(Near3(ax[7], 1, 2, 1));
  EXPECT_TRUE(Near3(ax[8], 1, 1, 2));
  // A y end on the x axis gives no frame: 0 and nothing written.
  const double flat[4][3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {9, 9, 9}};
  memcpy(ax[9], flat, sizeof flat);
  EXPECT_EQ(OrthoBlkAxisPois(4, 9), 0);
  EXPECT_EQ(memcmp(ax[9], flat, sizeof flat), 0);
  EXPECT_EQ(OrthoBlkAxisPois(4, 18), 0);
  EXPECT_TRUE(Drawn("ErOrthoBlkAxisPoisOvr.poi=18"));
}

TEST_F(Rotations, AxisCopies) {
  int32_t n = N(1, 2, 3);
  NodeToBlkAxisPoi(n, 6, 20);
  EXPECT_TRUE(Near3(rbAxis[6][20], 1, 2, 3));
  CopyBlkAxisPois(6, 17, 8, 1);
  EXPECT_TRUE(Near3(rbAxis[8][4], 1, 2, 3));
  CopyAllBlkAxisToBak();
  EXPECT_EQ(memcmp(rbAxisBak, rbAxis, sizeof rbAxis), 0);
  NodeToBlkAxisBak(n, 199, 0);
  EXPECT_TRUE(Near3(rbAxisBak[199][0], 1, 2, 3));
  NodeToBlkAxisPoi(n, 200, 1);
  CopyBlkAxisPois(6, 18, 8, 1);
  EXPECT_TRUE(Drawn("ErNodeToBlkAxisPoiOvr.blk=200"));
  EXPECT_TRUE(Drawn("ErCopyBlkAxisPoisOvr.poi=18"));
}

// Blocks: a box of 100 x 100 x 100 per block, block 2 hanging on block 1 at
// its axis 5 and block 3 on block 2.
class BlockMoves : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    for (int b = 1; b <= 3; b++) Builds(1, b, 100, 100, 100);
    rbLowerBlk[2] = 1, rbLowerAxis[2] = 5;
    rbLowerBlk[3] = 2, rbLowerAxis[3] = 5;
    ClearReports();
  }
  static std::vector<std::vector<Vec3>> Faces(int32_t b) { return BlockFaces(b); }
};

TEST_F(BlockMoves, CollectedChainIsEachBlockOnce) {
  CollectRbup(1);
  EXPECT_EQ(rbup[0], 1);
  EXPECT_EQ(rbup[1], 2);
  EXPECT_EQ(rbup[2], 3);
  EXPECT_EQ(rbup[3], -1);
  CollectRbup(3);
  EXPECT_EQ(rbup[0], 3);
  EXPECT_EQ(rbup[1], -1);
}

// A link cycle 1 -> 2 -> 1 would carry a block twice (the joint frame on
// the lower block is also one of the carried block's axes): the chain is
// collected once, and the turn is refused with a report. So is a block
// linked to itself.
TEST_F(BlockMoves, ALinkCycleIsRefused) {
  rbLowerBlk[1] = 2;
  rbLowerAxis[1] = 5;
  CollectRbup(1);
  EXPECT_EQ(rbup[0], 1);
  EXPECT_EQ(rbup[1], 2);
  EXPECT_EQ(rbup[2], 3);
  EXPECT_EQ(rbup[3], -1);

  auto before = Faces(1);
  double axes[BlkMax][AxPoiMax][3];
  memcpy(axes, rbAxis, sizeof axes);
  rbMovePoiXYZ[0] = 10;
  EXPECT_EQ(RotBlkLowAx(1, 0, 0), 0);
  EXPECT_TRUE(Drawn("ErBlkLinkLoop.blk=1"));
  EXPECT_TRUE(Traced("ErBlkLinkLoop.blk= 1.000"));
  EXPECT_EQ(Faces(1), before);
  EXPECT_EQ(memcmp(axes, rbAxis, sizeof axes), 0);

  rbLowerBlk[1] = 0;
  rbLowerBlk[3] = 3;
  ClearReports();
  EXPECT_EQ(RotBlkLowAx(3, 1, 30), 0);
  EXPECT_TRUE(Drawn("ErBlkLinkLoop.blk=3"));
  EXPECT_EQ(memcmp(axes, rbAxis, sizeof axes), 0);
  // A chain that ends at block 0 turns.
  rbLowerBlk[3] = 2;
  EXPECT_EQ(RotBlkLowAx(3, 0, 0), 1);
  EXPECT_NE(memcmp(axes, rbAxis, sizeof axes), 0);
}

TEST_F(BlockMoves, AShiftCarriesTheChainAndTheJointFrame) {
  auto b3 = Faces(3);
  double joint[4][3];
  memcpy(joint, rbAxis[1][5], sizeof joint);
  double other[3];
  memcpy(other, rbAxis[1][1], sizeof other);
  rbMovePoiXYZ[0] = 5, rbMovePoiXYZ[1] = -7, rbMovePoiXYZ[2] = 1;
  ASSERT_EQ(RotBlkLowAx(2, 0, 0), 1);
  EXPECT_TRUE(Drawn("MB.blkn=1"));
  for (int p = 0; p < 4; p++) EXPECT_TRUE(Near3(rbAxis[1][5 + p], joint[p][0] + 5, joint[p][1] - 7, joint[p][2] + 1));
  EXPECT_TRUE(Near3(rbAxis[1][1], other[0], other[1], other[2]));   // the rest of block 1 stays
  auto a3 = Faces(3);
  for (size_t f = 0; f < b3.size(); f++)
    for (size_t k = 0; k < b3[f].size(); k++) {
      EXPECT_DOUBLE_EQ(a3[f][k][0], b3[f][k][0] + 5);
      EXPECT_DOUBLE_EQ(a3[f][k][1], b3[f][k][1] - 7);
    }
}

TEST_F(BlockMoves, ATurnAboutTheOwnAxisKeepsTheSolid) {
  double vol = SignedVolume(Faces(2));
  double o[3];
  memcpy(o, rbAxis[2][1], sizeof o);
  // Mode 1: about block 2's x axis, world +z through the middle of its bottom.
  ASSERT_EQ(RotBlkLowAx(2, 1, 90), 1);
  EXPECT_TRUE(Near3(rbAxis[2][1], o[0], o[1], o[2]));   // the pivot stays
  auto f = Faces(2);
  EXPECT_NEAR(SignedVolume(f), vol, 1e-6);
  EXPECT_TRUE(ClosedAndOriented(f));
  // Corner (0, 0, 0) turns by 90 degrees about the vertical through (50, 50).
  EXPECT_TRUE(Near3(f[2][1].data(), 100, 0, 0, 1e-6));
  EXPECT_TRUE(FrameOrthonormal(2, 1));
  EXPECT_TRUE(FrameOrthonormal(3, 5));
}

TEST_F(BlockMoves, MissingLowerAxisStandsInWithAxisFive) {
  rbLowerAxis[2] = 0;
  double j[3];
  memcpy(j, rbAxis[1][5], sizeof j);
  rbMovePoiXYZ[2] = 3;
  ASSERT_EQ(RotBlkLowAx(2, 0, 0), 1);
  EXPECT_TRUE(Drawn("ErMB.rbLowerAxisDoesNotExist "));
  EXPECT_TRUE(Near3(rbAxis[1][5], j[0], j[1], j[2] + 3));
}

TEST_F(BlockMoves, TakenOutFacesKeepTheirVertices) {
  int32_t f = 6;   // the first face of block 2
  ASSERT_EQ(rblay[f], 2);
  rbft[f] = 2;
  double keep = rbpf[f][0];
  rbMovePoiXYZ[0] = 50;
  RotBlkLowAx(2, 0, 0);
  EXPECT_EQ(rbpf[f][0], keep);
  EXPECT_EQ(rbpf[f + 1][0], 100 + 50);
}

// Block numbers of 200 or more were reported and then still used.
TEST_F(BlockMoves, BadBlockNumbersChangeNothing) {
  double before[6][FaceLen];
  memcpy(before, rbpf, sizeof before);
  double axis[BlkMax][AxPoiMax][3];
  memcpy(axis, rbAxis, sizeof axis);
  int16_t keepBlkn = rbBlkn = 3;
  EXPECT_EQ(RotBlkLowAx(200, 1, 30), 0);
  EXPECT_EQ(RotBlkLowAx(-1, 1, 30), 0);
  EXPECT_EQ(RotateBodySide(250, 1, 30), 0);
  EXPECT_EQ(rbBlkn, keepBlkn);
  EXPECT_TRUE(Traced("ErMvBlkBlkNumOver= 200.000"));
  EXPECT_TRUE(Drawn("ErMvBlkOvr.blk=200"));
  EXPECT_TRUE(Traced("ErRotLowAx59BlkNumOver= 250.000"));
  // A lower block or lower axis out of its table is refused the same way.
  rbLowerBlk[3] = 300;
  EXPECT_EQ(RotBlkLowAx(3, 1, 30), 0);
  EXPECT_TRUE(Drawn("ErMvBlkOvr.blk=300"));
  rbLowerBlk[3] = 2;
  rbLowerAxis[3] = 19;
  RotBlkLowAx(3, 1, 30);
  EXPECT_TRUE(Drawn("ErMvBlkOvr.poi=19"));
  EXPECT_EQ(memcmp(before, rbpf, sizeof before), 0);
  EXPECT_EQ(memcmp(axis, rbAxis, sizeof axis), 0);
}

TEST_F(BlockMoves, BodySideTurnsOnlyTheJointFrame) {
  auto b2 = Faces(2);
  SetNode(rbCenPoi1, 50, 50, 100);
  SetNode(rbCenPoi2, 50, 50, 200);
  SetNode(rbCenPoi3, 50, 100, 100);
  double j0[3];
  memcpy(j0, rbAxis[1][5], sizeof j0);
  ASSERT_EQ(RotateBodySide(2, 1, 90), 1);
  EXPECT_EQ(rbBlkn, -1);
  EXPECT_TRUE(Near3(rbAxis[1][5], j0[0], j0[1], j0[2]));   // on the axis
  EXPECT_TRUE(FrameOrthonormal(1, 5));
  // Frame 5 of a box: y end (50, 51, 100) turns to (49, 50, 100).
  EXPECT_TRUE(Near3(rbAxis[1][7], 49, 50, 100, 1e-6));
  auto a2 = Faces(2);
  EXPECT_EQ(a2, b2);
}

TEST_F(BlockMoves, MovePointsReusesItsMatricesWithinAMotion) {
  rbBlkn = 1;
  rbCos = 0, rbSin = 1;
  rbMoveFrameSet = 0;
  MovePoints(100, 50, 0, 1);   // block 1's frame 1: x axis along world +z through (50, 50, 0)
  EXPECT_TRUE(Near3(rbMovedPoi, 50, 100, 0, 1e-9));
  rbMoveFrameSet = 1;
  // A frame changed in between is not seen: the matrices stay, only the origin is read.
  rbAxis[1][2][0] += 50;
  rbAxis[1][1][0] += 10;
  rbAxis[1][2][0] += 10;
  MovePoints(110, 50, 0, 1);
  EXPECT_TRUE(Near3(rbMovedPoi, 60, 100, 0, 1e-9));
  MovePoints(1, 2, 3, 0);
  EXPECT_TRUE(Near3(rbMovedPoi, 1, 2, 3));
}

}  // namespace rotations_test
