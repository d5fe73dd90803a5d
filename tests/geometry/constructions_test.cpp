// Line and plane constructions on faces, and the numbers out of their tables
// that every operation of the kernel refuses.
#include "geometry/geo_fixture.h"

namespace constructions_test {

// Face 0: the square 0..100 in z = 0 (group 3); face 1: the square in x = 0
// (group 4).
class Constructions : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    PutFace(0, 1, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    PutFace(1, 2, {{0, 0, 0}, {0, 0, 100}, {0, 100, 100}, {0, 100, 0}});
    rbg[0] = 3;
    rbg[1] = 4;
  }
};

TEST_F(Constructions, ALineAgainstATemporaryTriangle) {
  int32_t p = N(0, 0, 10), q = N(100, 0, 10), r = N(0, 100, 10);
  int32_t a = N(20, 20, 50), d = N(0, 0, -1);
  rbpf[2][0] = 123;   // whatever lies past the table's end
  const int32_t n0 = rbpfl;
  int32_t keep = rgh;
  int32_t x = CrossLineTriPlane(p, q, r, a, d);
  ASSERT_NE(x, 0);
  EXPECT_EQ(rgh, keep + 1);
  EXPECT_TRUE(Near3(NodeArea[x], 20, 20, 10, 1e-9));
  EXPECT_EQ(rbpfl, n0);
  EXPECT_EQ(rbpf[n0][0], PolyEnd);
  rgh = keep;
  EXPECT_EQ(IfLineCrossTri(p, q, r, a, d), 1);
  int32_t a2 = N(80, 80, 50);
  EXPECT_EQ(IfLineCrossTri(p, q, r, a2, d), 0);   // meets the plane outside the triangle
  int32_t side = N(1, 0, 0);
  EXPECT_EQ(IfLineCrossTri(p, q, r, a, side), 0);   // parallel to it
  EXPECT_EQ(rgh, keep + 2);
  EXPECT_EQ(rbpfl, n0);
  // No room for the triangle in the table.
  rbpfl = FaceMax - 1;
  EXPECT_EQ(CrossLineTriPlane(p, q, r, a, d), 0);
  EXPECT_TRUE(Drawn("Er.Ov.rbpflVPT "));
  EXPECT_EQ(rbpfl, FaceMax - 1);
}

TEST_F(Constructions, NodeLinesAndPlaneDistances) {
  int32_t b = N(30, 40, 5), c = N(30, 40, 9);
  int32_t keep = rgh;
  int32_t x = CrossNodeLineFacePlane(0, b, c);
  ASSERT_NE(x, 0);
  EXPECT_TRUE(Near3(NodeArea[x], 30, 40, 0, 1e-9));
  rgh = keep;
  EXPECT_NEAR(DistNodeToFacePlane(0, b), 5, 1e-12);
  EXPECT_NEAR(DistNodeToFacePlane(1, b), 30, 1e-12);
  EXPECT_EQ(rgh, keep);
}

TEST_F(Constructions, FacesOfTwoGroupsNearALine) {
  // A line along the corner where the two squares meet.
  int32_t a = N(0, 10, 1), b = N(0, 90, 1), c = N(1, 50, 0);
  int32_t keep = rgh;
  APLN = UPLN = -1;
  EXPECT_EQ(FindGroupFaceNear(3, 4, a, b, c), 1);
  EXPECT_EQ(APLN, 0);
  EXPECT_EQ(UPLN, 1);
  EXPECT_EQ(rgh, keep);
  int32_t far = N(50, 50, 60);
  EXPECT_EQ(FindGroupFaceNear(3, 4, a, b, far), 0);
  EXPECT_EQ(FindGroupFaceNear(3, 9, a, b, c), 0);
}

// Block numbers of 200 or more, face numbers past the table and node
// numbers past the node count are reported with an "Ovr" tag and refused:
// the call changes nothing and gives its neutral value.
TEST_F(Constructions, NumbersOutOfTheirTablesAreRefused) {
  const int32_t past = rgh + 3;
  struct Case {
    const char* shown;
    std::function<double()> call;
    double neutral;
  };
  const Case cases[] = {
      {"ErCrossNodeLineFacePlaneOvr.node=", [&] { return (double)CrossNodeLineFacePlane(0, past, 0); }, 0},
      {"ErDistNodeToFacePlaneOvr.node=", [&] { return DistNodeToFacePlane(0, past); }, 0},
      {"ErCrossLineTriPlaneOvr.node=", [&] { return (double)CrossLineTriPlane(0, 1, 2, 3, past); }, 0},
      {"ErFindGroupFaceNearOvr.node=", [&] { return (double)FindGroupFaceNear(3, 4, past, 1, 2); }, 0},
      {"ErFacePlaneToNodesOvr.face=1200", [] { FacePlaneToNodes(FaceMax, 10); return 0.0; }, 0},
      {"ErDivideFaceOvr.face=1200", [] { return (double)DivideFace(FaceMax, 5); }, 5},
      {"ErSumLVwAngOvr.face=1200", [] { return SumLVwAng(0, 0, 0, FaceMax); }, 0},
      {"ErIfFacesCoplanarOvr.face=1201", [] { return (double)IfFacesCoplanar(FaceMax + 1, 0); }, 0},
      {"ErIfPoiInFaceOvr.face=-1", [] { return (double)IfPoiInFace(0, 0, 0, -1); }, 0},
      {"ErPenetrationDepthOvr.face=1200", [] { return PenetrationDepth(FaceMax, 0, 0); }, 0},
      {"ErSignedDistToFacePlaneOvr.face=1200", [] { return SignedDistToFacePlane(FaceMax, 0, 0, 0); }, 0},
      {"ErRbMoveBlock2Ovr.blk=200", [] { RbMoveBlock2(200, 0); return 0.0; }, 0},
      {"ErIfBlkInGroupOvr.blk=200", [] { return (double)IfBlkInGroup(200, 1); }, 0},
      {"ErBottomFaceOfBlkOvr.blk=300", [] { return (double)BottomFaceOfBlk(300, 0, 0, 0); }, NotFound},
      {"ErLocateBlkOnLowerAxisOvr.blk=200", [] { LocateBlkOnLowerAxis(200, 1, 5); return 0.0; }, 0},
      {"ErLocateBlkOnLowerAxisOvr.poi=18", [] { LocateBlkOnLowerAxis(2, 1, 18); return 0.0; }, 0},
      {"ErGroupCollisionDepthOvr.blk=200", [] { return GroupCollisionDepth(1, 200); }, 2.0},
      {"ErSetBalnToWcsOvr.blk=200", [] { SetBalnToWcs(200, 0, 0); return 0.0; }, 0},
      {"ErSaveBlkAxisSlotOvr.blk=200", [] { SaveBlkAxisSlot(1, 200); return 0.0; }, 0},
      {"ErMoveRingOvr.face=1200", [] { return (double)MoveRing(0, 0, FaceMax); }, 0},
  };
  double pf[4][FaceLen];
  memcpy(pf, rbpf, sizeof pf);
  int32_t keep = rgh, faces = rbpfl;
  for (const Case& c : cases) {
    ClearReports();
    EXPECT_EQ(c.call(), c.neutral) << c.shown;
    EXPECT_TRUE(Drawn(c.shown)) << c.shown;
    EXPECT_EQ(rgh, keep) << c.shown;
    EXPECT_EQ(rbpfl, faces) << c.shown;
  }
  EXPECT_EQ(memcmp(pf, rbpf, sizeof pf), 0);
}

}  // namespace constructions_test
