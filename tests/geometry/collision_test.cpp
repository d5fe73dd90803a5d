// Collision depth: a cube pushed a known depth into a slab, the fraction of
// the step, what a test leaves of the scene, the exclusions, the point lists
// and the face groups.
#include "geometry/geo_fixture.h"

namespace collision_test {

// Block 1: the cube 0..100 x 0..100, its bottom at z = 3, group 5. Block 2:
// the slab -200..300 x -200..300 x -50..0, group 7. Slots 1 and 4 hold the
// scene before the step; the step moves the cube 10 down, 7 into the slab.
// The rotation axis nodes lie far away.
class Collision : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    BoxAt(1, 0, 0, 3, 100, 100, 100);
    BoxAt(2, -200, -200, -50, 500, 500, 50);
    SetBlkFaceGroup(5, 1);
    SetBlkFaceGroup(7, 2);
    rbblknum = 3;
    SetNode(rbCenPoi1, 5000, 5000, 5000);
    SetNode(rbCenPoi2, 5000, 5000, 5010);
    SaveGeomSlot1();
    SaveGeomSlot4();
    ShiftBlk(1, 0, 0, -10);
    ClearReports();
  }
  static int32_t TopOfSlab() {
    for (int32_t f = 0; f < rbpfl; f++)
      if (rblay[f] == 2 && rbpf[f][2] == 0 && rbpf[f][5] == 0 && rbpf[f][8] == 0) return f;
    return -1;
  }
};

TEST_F(Collision, ACubePushedSevenIntoASlabIsSevenDeep) {
  const int32_t top = TopOfSlab();
  ASSERT_GE(top, 0);
  for (int s : {0, 1}) {
    int32_t keep = rgh, faces = rbpfl;
    rbColFace = -5;
    ASSERT_EQ(BlockCollisionDepth(1, 7, s, NotFound), 1) << s;
    EXPECT_EQ(rgh, keep);
    EXPECT_EQ(rbpfl, faces);
    EXPECT_EQ(rbColOther, top);
    EXPECT_EQ(rblay[rbColFace], 1);
    EXPECT_NEAR(rbColPoi[2], -7, 1e-9);
    const double* v = rbpf[rbColFace] + rbColVx;
    EXPECT_TRUE(Near3(rbColPoi, v[0], v[1], v[2]));
    double d = s == 0 ? PenetrationDepth(rbColOther, rbColFace, rbColVx)
                      : -VertexDistToFacePlane(rbColOther, rbColFace, rbColVx);
    EXPECT_NEAR(d, 7, 1e-9) << s;
  }
  EXPECT_TRUE(Traced("CBTd=  7.000"));
}

TEST_F(Collision, ATestLeavesTheSceneAsItFoundIt) {
  double pf[14][FaceLen];
  memcpy(pf, rbpf, sizeof pf);
  const int32_t n0 = rbpfl;
  rbft[4] = 2;   // a face taken out before the test stays taken out
  ASSERT_EQ(BlockCollisionDepth(1, 7, 1, NotFound), 1);
  EXPECT_EQ(rbpfl, n0);
  EXPECT_EQ(rbpf[n0][0], PolyEnd);   // the table ends where it ended
  for (int32_t f = 0; f < n0; f++) EXPECT_EQ(rbft[f], f == 4 ? 2 : 0) << f;
  for (int32_t f = n0; f < FaceMax; f++) {
    EXPECT_EQ(rbCutMark[f], 0);
    EXPECT_EQ(rbBoolMark[f], 0);
  }
  EXPECT_EQ(memcmp(pf, rbpf, sizeof(double) * FaceLen * n0), 0);
  // A block built next lands at the old end and is whole.
  Builds(1, 3, 10, 10, 10);
  EXPECT_EQ(rbpfl, n0 + 6);
  EXPECT_EQ(rbpf[n0 + 6][0], PolyEnd);
}

TEST_F(Collision, TheFractionOfTheStep) {
  EXPECT_NEAR(GroupCollisionDepth(1, 2), 0.3, 1e-9);
  EXPECT_EQ(rblay[rbColCrossFace], 2);
  // The groups are those of before.
  EXPECT_EQ(GroupOfBlk(1), 5);
  EXPECT_EQ(GroupOfBlk(2), 7);
  // The cube against a block it never reaches.
  BoxAt(3, 1000, 0, 0, 10, 10, 10);
  rbblknum = 4;
  EXPECT_EQ(GroupCollisionDepth(1, 3), 2.0);
  EXPECT_EQ(GroupOfBlk(3), 0);
}

TEST_F(Collision, AVertexOnThePlaneIsZeroDeepAndCounts) {
  ShiftBlk(1, 0, 0, 7);   // the cube's bottom on the slab's top
  ASSERT_EQ(BlockCollisionDepth(1, 7, 1, NotFound), 1);
  EXPECT_EQ(rbColPoi[2], 0);
  EXPECT_EQ(-VertexDistToFacePlane(rbColOther, rbColFace, rbColVx), 0);
  ShiftBlk(1, 0, 0, -0.5);
  ASSERT_EQ(BlockCollisionDepth(1, 7, 1, NotFound), 1);
  EXPECT_NEAR(rbColPoi[2], -0.5, 1e-12);
  // With s = 0 a block that did not move since slot 1 is 0 deep.
  SaveGeomSlot1();
  ASSERT_EQ(BlockCollisionDepth(1, 7, 0, NotFound), 1);
  EXPECT_EQ(PenetrationDepth(rbColOther, rbColFace, rbColVx), 0);
}

TEST_F(Collision, NoCrossingLeavesTheRecord) {
  ShiftBlk(1, 0, 0, 100);
  rbColFace = 77;
  rbColVx = 9;
  EXPECT_EQ(BlockCollisionDepth(1, 7, 1, NotFound), 0);
  EXPECT_EQ(rbColFace, 77);
  EXPECT_EQ(rbColVx, 9);
  // Another group, or a partner in the plane of face c, finds nothing.
  EXPECT_EQ(BlockCollisionDepth(1, 8, 1, NotFound), 0);
  ShiftBlk(1, 0, 0, -100);
  EXPECT_EQ(BlockCollisionDepth(1, 7, 1, TopOfSlab()), 0);
}

TEST_F(Collision, PointsAtTheRotationAxisAreNoPenetration) {
  SetNode(rbCenPoi1, 105, 105, -5);   // within 10 of the corner (100, 100, -7)
  SetNode(rbCenPoi2, 105, 105, 500);
  ASSERT_EQ(BlockCollisionDepth(1, 7, 1, NotFound), 1);
  EXPECT_FALSE(rbColPoi[0] == 100 && rbColPoi[1] == 100);
  // Laying the robot counts every vertex. Of equal depths the vertex
  // examined last wins: the second bottom corner of the cube's last side
  // face (y = 0).
  rbColSkip = 1;
  ASSERT_EQ(BlockCollisionDepth(1, 7, 1, NotFound), 1);
  EXPECT_TRUE(Near3(rbColPoi, 100, 0, -7));
  SetNode(rbCenPoi1, 95, -5, -5);
  ASSERT_EQ(BlockCollisionDepth(1, 7, 1, NotFound), 1);
  EXPECT_TRUE(Near3(rbColPoi, 100, 0, -7));
}

TEST_F(Collision, EliminationModeLeavesOutListedPoints) {
  rbSkipTheElimRotPoi = 1;
  ClearWorkList100();
  for (double x : {0.0, 100.0})
    for (double y : {0.0, 100.0}) ASSERT_EQ(AddPoiToList(x, y, -7), 1);
  EXPECT_EQ(BlockCollisionDepth(1, 7, 1, NotFound), 0);
  ClearWorkList100();
  jElimPoisLim = 0;
  AddElimPoi(100, 100, -7);
  AddElimPoi(0, 100, -7);
  ASSERT_EQ(BlockCollisionDepth(1, 7, 1, NotFound), 1);
  EXPECT_EQ(rbColPoi[1], 0);
  rbColExclFace = TopOfSlab();
  EXPECT_EQ(BlockCollisionDepth(1, 7, 1, NotFound), 0);
}

TEST_F(Collision, ThePointLists) {
  ClearWorkList100();
  for (int i = 0; i < 24; i++) EXPECT_EQ(AddPoiToList(i, 0, 0), 1);
  EXPECT_EQ(AddPoiToList(99, 0, 0), 0);
  EXPECT_EQ(FindPoiInList(5.1, 0, -0.1), 1);
  EXPECT_EQ(FindPoiInList(5.2, 0, 0), 0);
  EXPECT_EQ(FindPoiInList3(2, 5, 0), 0);   // rbColLim is 0
  rbColLim = 100;
  MarkPoiList[0] = 1, MarkPoiList[1] = 2, MarkPoiList[2] = 3;
  EXPECT_EQ(FindPoiInList3(1, 2, 3), 1);

  jElimPoisLim = 0;
  for (int i = 0; i < 12; i++) AddElimPoi(i, 0, 0);
  EXPECT_EQ(jElimPoisLim, 9);
  EXPECT_EQ(rbElimPoi[9][0], 11);   // the tenth slot, which no test reads
  EXPECT_EQ(IfPoiEliminated(0, 0, 8, 0, 0), 1);
  EXPECT_EQ(IfPoiEliminated(0, 0, 9, 0, 0), 0);
  jElimPoisLim = 10;
  AddElimPoi(1, 1, 1);
  EXPECT_TRUE(Drawn("Er.Ov.RBELIMPOISM "));
  int32_t a = N(0, 0, 50), b = N(0, 0, 60);
  jElimPoisLim = 0;
  EXPECT_EQ(IfPoiEliminated(a, b, 0.5, 0, 0), 1);   // within 1 of the line
  EXPECT_EQ(IfPoiEliminated(a, b, 3, 0, 0), 0);
}

TEST_F(Collision, FaceGroups) {
  EXPECT_EQ(IfBlkInGroup(1, 5), 1);
  EXPECT_EQ(IfBlkInGroup(1, 7), 0);
  EXPECT_EQ(IfBlkInGroup(9, NotFound), 0);   // a block without faces is in no group
  RenameFaceGroup(7, 8);
  EXPECT_EQ(GroupOfBlk(2), 8);
  rbMoveDeg = 0;
  rbMoveXYZ[0] = 1000;
  MoveGroupBlks(8);
  EXPECT_NEAR(rbpf[6][0], 800, 1e-9);
  EXPECT_NEAR(rbpf[0][0], 0, 1e-9);
  SetBlkFaceGroup(3, 250);
  EXPECT_TRUE(Drawn("ErSetBlkFaceGroupOvr.blk=250"));
  EXPECT_EQ(BlockCollisionDepth(200, 7, 1, NotFound), 0);
  EXPECT_TRUE(Drawn("ErBlockCollisionDepthOvr.blk=200"));
}

TEST_F(Collision, PlaneDistances) {
  const int32_t top = TopOfSlab();
  EXPECT_NEAR(DistPoiToFacePlane(top, 3, 4, -12), 12, 1e-12);
  EXPECT_NEAR(SignedDistToFacePlane(top, 3, 4, -12), -12, 1e-12);
  EXPECT_NEAR(SignedDistToFacePlane(top, 3, 4, 12), 12, 1e-12);
  EXPECT_EQ(PoiDistance(0, 0, 0, 3, 4, 0), 5);
  int32_t b = N(0, 0, 0), c = N(10, 0, 0);
  EXPECT_EQ(NodeToLineWithin(5, 0.4, 0, b, c, 0.5), 1);
  EXPECT_EQ(NodeToLineWithin(5, 0.6, 0, b, c, 0.5), 0);
  // A segment through the slab's top, and one beside it.
  int32_t keep = rgh;
  int32_t x = SegmentCrossFace(top, 10, 10, 5, 10, 10, -5);
  ASSERT_NE(x, 0);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(Near3(NodeArea[x], 10, 10, 0, 1e-9));
  EXPECT_EQ(SegmentCrossFace(top, 10, 10, 5, 10, 10, 1), 0);
  EXPECT_EQ(SegmentCrossFace(top, 1000, 10, 5, 1000, 10, -5), 0);
}

}  // namespace collision_test
