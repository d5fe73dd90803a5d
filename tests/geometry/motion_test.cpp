// Block motion over linked blocks: the current motion, its application to a
// block, placing blocks on their joints, and the turn of a named block.
#include <random>

#include "geometry/geo_fixture.h"
#include "robot/solids.h"

namespace motion_test {

// Every vertex of the blocks' live faces and their axis points 1 to 8.
std::vector<P3> PointsOf(std::initializer_list<int32_t> blks) {
  std::vector<P3> v;
  for (int32_t b : blks) {
    for (const auto& f : BlockFaces(b))
      for (const auto& p : f) v.push_back(p);
    for (int p = 1; p <= 8; p++) v.push_back({rbAxis[b][p][0], rbAxis[b][p][1], rbAxis[b][p][2]});
  }
  return v;
}

double Dist(const P3& a, const P3& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Blocks 1 to 3: boxes of 100 x 60 x 200; block 2 hangs on block 1 at its
// axis 5 (the middle of its top) and block 3 on block 2; all placed on their
// joints.
class Motion : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    for (int b = 1; b <= 3; b++) Builds(1, b, 100, 60, 200);
    rbblknum = 4;
    rbLowerBlk[2] = 1, rbLowerAxis[2] = 5;
    rbLowerBlk[3] = 2, rbLowerAxis[3] = 5;
    LocateArms(1);
    ClearReports();
  }
};

TEST_F(Motion, BlocksArePlacedOnTheirJoints) {
  for (int b : {2, 3})
    for (int p = 0; p < 3; p++) EXPECT_TRUE(Near3(rbAxis[b][1 + p], rbAxis[b - 1][5 + p][0], rbAxis[b - 1][5 + p][1], rbAxis[b - 1][5 + p][2], 1e-9));
  // Block 3 stands on top of block 2, which stands on block 1.
  EXPECT_NEAR(rbAxis[3][1][2], 400, 1e-9);
  EXPECT_EQ(rbPlacedMark[0], 0);
}

TEST_F(Motion, SettingTheMotionFromABlock) {
  struct Case {
    int type;
    int pts[3];
  };
  const Case cases[] = {{1, {1, 2, 3}}, {2, {1, 3, 4}}, {3, {1, 4, 2}}};
  int32_t keep = rgh;
  for (const Case& c : cases) {
    ASSERT_EQ(SMP(2, c.type, 25), 1);
    EXPECT_EQ(rbMoveDeg, 25);
    const int32_t nodes[3] = {rbCenPoi1, rbCenPoi2, rbCenPoi3};
    for (int i = 0; i < 3; i++) {
      const double* a = rbAxis[2][c.pts[i]];
      EXPECT_TRUE(Near3(NodeArea[nodes[i]], a[0], a[1], a[2])) << c.type;
    }
  }
  for (int p = 2; p <= 4; p++) {
    const double *o = rbAxis[2][1], *e = rbAxis[2][p];
    EXPECT_NEAR(std::hypot(e[0] - o[0], e[1] - o[1], e[2] - o[2]), 1, 1e-12);
  }
  // Type 0: a shift along the block's x axis (world +z for a box).
  ASSERT_EQ(SMP(2, 0, 30), 1);
  EXPECT_EQ(rbMoveDeg, 0);
  EXPECT_TRUE(Near3(rbMoveXYZ, 0, 0, 30, 1e-12));
  EXPECT_TRUE(Drawn("SMP.Translation"));
  EXPECT_EQ(rgh, keep);
  // A degenerate axis leaves the motion as it was.
  for (int p = 1; p <= 4; p++) rbAxis[5][p][0] = rbAxis[5][p][1] = rbAxis[5][p][2] = 7;
  EXPECT_EQ(SMP(5, 1, 99), 0);
  EXPECT_EQ(rbMoveDeg, 0);
  EXPECT_TRUE(Near3(rbMoveXYZ, 0, 0, 30, 1e-12));
  EXPECT_EQ(SMP(200, 1, 99), 0);
  EXPECT_TRUE(Drawn("ErSMPOvr.blk=200"));
  // SMPN needs a lower block and a lower axis.
  EXPECT_EQ(SMPN(1, 1, 10), 0);
  EXPECT_TRUE(Traced("ErSMPN2= 1.000"));
  rbLowerAxis[2] = 0;
  EXPECT_EQ(SMPN(2, 1, 10), 0);
  EXPECT_TRUE(Traced("ErSMPN1= 2.000"));
}

TEST_F(Motion, AShiftMovesFacesAxesAndSensorsButNotTheBackup) {
  for (int p = 0; p < AxPoiMax; p++) rbSenserPoi[2][p][0] = rbSenserPoi[2][p][1] = rbSenserPoi[2][p][2] = p;
  rbSenserPoi[2][6][0] = PolyEnd;   // sensor points end here
  CopyAllBlkAxisToBak();
  auto before = PointsOf({2});
  double bak[AxPoiMax][3];
  memcpy(bak, rbAxisBak[2], sizeof bak);
  auto other = PointsOf({1, 3});
  rbMoveDeg = 0.005;   // within the point tolerance: a shift
  rbMoveXYZ[0] = 3, rbMoveXYZ[1] = -4, rbMoveXYZ[2] = 5;
  RbMoveBlock2(2, 0);
  auto after = PointsOf({2});
  for (size_t i = 0; i < before.size(); i++) EXPECT_TRUE(Near3(after[i].data(), before[i][0] + 3, before[i][1] - 4, before[i][2] + 5, 1e-12));
  EXPECT_EQ(memcmp(bak, rbAxisBak[2], sizeof bak), 0);
  EXPECT_TRUE(Near3(rbSenserPoi[2][5], 8, 1, 10));
  EXPECT_EQ(rbSenserPoi[2][7][0], 7);
  EXPECT_EQ(PointsOf({1, 3}), other);   // only block 2 moves
}

// A turn keeps every distance between the block's points; placing the chain
// again carries the blocks above it along as one rigid body.
TEST_F(Motion, ATurnIsRigidAndTheChainAboveFollows) {
  CopyAllBlkAxisToBak();
  auto all = PointsOf({1, 2, 3});
  double bak[AxPoiMax][3];
  memcpy(bak, rbAxisBak[1], sizeof bak);
  ASSERT_EQ(SMP(1, 2, 33), 1);   // about block 1's y axis
  RbMoveBlock2(1, 0);
  LocateArms(1);
  auto moved = PointsOf({1, 2, 3});
  ASSERT_EQ(moved.size(), all.size());
  std::mt19937 gen(3);
  for (int t = 0; t < 2000; t++) {
    size_t i = gen() % all.size(), j = gen() % all.size();
    EXPECT_NEAR(Dist(moved[i], moved[j]), Dist(all[i], all[j]), 1e-8);
  }
  // The tree moved: block 3's top is no longer straight above.
  EXPECT_GT(std::fabs(rbAxis[3][5][0] - rbAxis[1][1][0]), 100);
  // A turn turns the backup axis of the block.
  EXPECT_NE(memcmp(bak, rbAxisBak[1], sizeof bak), 0);
  for (int p = 1; p <= 4; p++) {
    double d = std::hypot(rbAxisBak[1][p][0] - rbAxis[1][p][0], rbAxisBak[1][p][1] - rbAxis[1][p][1],
                          rbAxisBak[1][p][2] - rbAxis[1][p][2]);
    EXPECT_LT(d, 1e-9);
  }
}

TEST_F(Motion, AxisOnlyMovesLeaveTheFaces) {
  auto faces = BlockFaces(2);
  double ax[AxPoiMax][3];
  memcpy(ax, rbAxis[2], sizeof ax);
  rbMoveAxisOnly = 1;
  rbMoveXYZ[0] = 10;
  RbMoveBlock2(2, 0);
  EXPECT_EQ(BlockFaces(2), faces);
  EXPECT_TRUE(Near3(rbAxis[2][1], ax[1][0] + 10, ax[1][1], ax[1][2]));
}

TEST_F(Motion, BalloonsOfAllBlocksFollowAfterAMove) {
  // Block 1: balloon 0 in its frame; block 3: balloon 0 ten above its volume
  // centre. Only block 2 moves, but both are recomputed.
  PBPR(1, 0, 0, 0, 0, 5);
  SetBlnCount(1, 1);
  PBPR(3, 0, 0, 0, 10, 5);
  SetBlnCount(3, 1);
  PutBlnOType(3, 1);
  rbMoveXYZ[0] = 1;
  RbMoveBlock2(2, 0);
  EXPECT_TRUE(Near3(rbBlnPoi[1][0], rbAxis[1][1][0], rbAxis[1][1][1], rbAxis[1][1][2]));
  ASSERT_EQ(rbBlockVolumeCenter(3), 1);
  EXPECT_TRUE(Near3(rbBlnPoi[3][0], rbBlkCen[0], rbBlkCen[1], rbBlkCen[2] + 10, 1e-9));
}

TEST_F(Motion, SavingTheFacesOfAMove) {
  RbMoveBlock2(2, 1);
  EXPECT_EQ(SvWrtrbpfNum[0], 6);
  EXPECT_EQ(SvWrtrbpfNum[5], 11);
  EXPECT_EQ(SvWrtrbpfNum[6], PolyEnd);
  EXPECT_EQ(memcmp(SvWrtrbpf[1], rbpf[7], sizeof rbpf[7]), 0);
  // A block of 45 faces fills the area and keeps writing its last slot.
  for (int32_t f = 0; f < 45; f++) PutFace(20 + f, 8, {{(double)f, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  rbpfSave(8);
  EXPECT_TRUE(Drawn("Er.Ov.rbpfSave"));
  EXPECT_EQ(SvWrtrbpfNum[38], 58);
  EXPECT_EQ(SvWrtrbpfNum[39], 64);
}

TEST_F(Motion, AThirdPointOnTheAxisIsWarned) {
  SetNode(rbCenPoi1, 0, 0, 0);
  SetNode(rbCenPoi2, 0, 0, 10);
  SetNode(rbCenPoi3, 0, 0, 5);
  rbMoveDeg = 20;
  RbMoveBlock2(2, 0);
  EXPECT_TRUE(Drawn("WrErRbMoveBlock2.rbCenPoi3IsOnCP1CP2"));
  EXPECT_TRUE(Traced("MBLK2.WrErCP3IsOnCP12  0.000"));
}

TEST_F(Motion, AChainThatNeverSettlesStopsAfter1000Passes) {
  rbLowerAxis[3] = 0;   // block 3 hangs on block 2 but has no joint axis
  LocateArms(1);
  EXPECT_TRUE(Traced("ErWrLocateArmsTooManyLoops  1000.000"));
  // A full block table is refused.
  rbblknum = 200;
  ClearReports();
  LocateArms(1);
  EXPECT_TRUE(Drawn("ErLocArmsBlkNum=200"));
  rbblknum = 4;
  LocateArms(250);
  EXPECT_TRUE(Drawn("ErLocateArmsOvr.blk=250"));
}

TEST_F(Motion, OrthoRepairOfAFrame) {
  SetBlkAxisPoi(4, 5, 1, 1, 1);
  SetBlkAxisPoi(4, 6, 3, 1, 1);
  SetBlkAxisPoi(4, 7, 5, 4, 1);
  EXPECT_EQ(OrthoBlkAxis(4, 5), 1);
  EXPECT_TRUE(FrameOrthonormal(4, 5));
  EXPECT_TRUE(Near3(rbAxis[4][7], 1, 2, 1));
  SetBlkAxisPoi(4, 7, 9, 1, 1);   // y end on the x axis
  double keep[4][3];
  memcpy(keep, rbAxis[4][5], sizeof keep);
  EXPECT_EQ(OrthoBlkAxis(4, 5), 0);
  EXPECT_EQ(memcmp(keep, rbAxis[4][5], sizeof keep), 0);
}

// Named blocks: "B1" (block 1), "B2", "B3", "LOOP" (block 5, linked to
// itself).
class NamedMotion : public Motion {
 protected:
  void SetUp() override {
    Motion::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    for (int b : {1, 2, 3, 5}) Name(b == 5 ? "LOOP" : b == 1 ? "B1" : b == 2 ? "B2" : "B3", b);
    Builds(1, 5, 10, 10, 10);
    rbblknum = 6;
    rbLowerBlk[5] = 5, rbLowerAxis[5] = 5;
  }
  static void Name(const char* name, int b) {
    UL nv = NewEmptyRing();
    DefVar(nv);
    PutVarNumber(nv, b);
    to = WordCode(name);
    ta = WordCode("cBlkNum");
    tv = nv;
    SetTrpLinkMode();
    StoreTriple();
  }
};

TEST_F(NamedMotion, TurningANamedBlockCarriesTheChainAbove) {
  auto chain = PointsOf({2, 3});
  auto base = BlockFaces(1);
  EXPECT_EQ(RotBlk(WordCode("B2"), 1, 40), 1);
  EXPECT_EQ(rbMoveAxisNum, 1);
  // Block 1's faces stay; blocks 2 and 3 turned together.
  EXPECT_EQ(BlockFaces(1), base);
  auto moved = PointsOf({2, 3});
  for (size_t i = 0; i < chain.size(); i += 7)
    for (size_t j = 0; j < chain.size(); j += 5) EXPECT_NEAR(Dist(moved[i], moved[j]), Dist(chain[i], chain[j]), 1e-8);
  EXPECT_GT(Dist(moved[0], chain[0]), 1);
  // Block 3 still sits on its joint on block 2.
  for (int p = 0; p < 3; p++) EXPECT_TRUE(Near3(rbAxis[3][1 + p], rbAxis[2][5 + p][0], rbAxis[2][5 + p][1], rbAxis[2][5 + p][2], 1e-9));

  EXPECT_EQ(RotBlk(WordCode("B2"), 1, 0.001), 1);   // nothing to do
  EXPECT_EQ(RotBlk(WordCode("NOBLOCK"), 1, 10), 0);
  auto loop = BlockFaces(5);
  EXPECT_EQ(RotBlk(WordCode("LOOP"), 1, 10), 0);
  EXPECT_TRUE(Drawn("ErBlkLinkLoop.blk=5"));
  EXPECT_EQ(BlockFaces(5), loop);
}

}  // namespace motion_test
