// Tests between lines, points and faces: line and plane crossings, angle
// sums, picking near edges and vertices, coplanar faces, bottom and carrying
// faces.
#include "geometry/geo_fixture.h"

namespace facetests_test {

// Face 0: the square 0..100 in z = 0, facing up.
class FaceTests : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    PutFace(0, 1, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
  }
};

TEST_F(FaceTests, LineAndFacePlane) {
  struct Case {
    const char* what;
    double p1[3], p2[3];
    bool hits;
    double want[3];
  };
  const Case cases[] = {
      {"slanted", {10, 10, 10}, {20, 30, 20}, true, {0, -10, 0}},
      {"perpendicular: the foot of P1", {30, 40, 7}, {30, 40, -9}, true, {30, 40, 0}},
      {"perpendicular, far outside", {300, 40, 7}, {300, 40, 8}, true, {300, 40, 0}},
      {"parallel", {0, 0, 5}, {10, 3, 5}, false, {}},
      {"in the plane", {0, 0, 0}, {10, 3, 0}, false, {}},
  };
  for (const Case& c : cases) {
    int32_t keep = rgh;
    int32_t n = CrossLineFacePlane(0, c.p1[0], c.p1[1], c.p1[2], c.p2[0], c.p2[1], c.p2[2]);
    if (!c.hits) {
      EXPECT_EQ(n, 0) << c.what;
      EXPECT_EQ(rgh, keep) << c.what;
      continue;
    }
    ASSERT_EQ(n, keep) << c.what;
    EXPECT_EQ(rgh, keep + 1);
    EXPECT_TRUE(Near3(NodeArea[n], c.want[0], c.want[1], c.want[2], 1e-6)) << c.what;
    rgh = keep;
  }
  // LineHitsFace tests the whole line against the face itself.
  int32_t keep = rgh;
  EXPECT_EQ(LineHitsFace(0, 10, 10, 10, 20, 30, 20), 0);   // meets the plane at (0, -10, 0)
  EXPECT_EQ(rgh, keep);
  int32_t n = LineHitsFace(0, 50, 50, 10, 60, 50, 20);
  ASSERT_NE(n, 0);
  EXPECT_TRUE(Near3(NodeArea[n], 40, 50, 0, 1e-6));
  EXPECT_EQ(CrossLineFacePlane(FaceMax, 0, 0, 0, 0, 0, 1), 0);
  EXPECT_TRUE(Drawn("ErCrossLineFacePlaneOvr.face=1200"));
}

TEST_F(FaceTests, AngleSumsOfPointsInThePlane) {
  int32_t keep = rgh;
  EXPECT_NEAR(SumLVwAng(50, 50, 0, 0), 360, 1e-6);
  EXPECT_NEAR(SumLVwAng(20, 70, 0, 0), 360, 1e-6);
  EXPECT_NEAR(SumLVwAng(150, 50, 0, 0), 0, 1e-9);
  EXPECT_EQ(rgh, keep);
  // The same square run the other way has its normal the other way too.
  PutFace(1, 1, {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}});
  EXPECT_NEAR(SumLVwAng(50, 50, 0, 1), 360, 1e-6);
  // An edge whose far end is the point contributes nothing. (Degrees are
  // radians times 57.29577957855229, a little more than 180 / pi.)
  const double o[3] = {0, 0, 0}, up[3] = {0, 0, 1};
  EXPECT_EQ(EdgeAngleAtPoi(100, 0, 0, 0, 0, o, up), 0);
  EXPECT_NEAR(EdgeAngleAtPoi(50, -50, 0, 0, 0, o, up), -90, 1e-6);   // outside the edge
  EXPECT_NEAR(EdgeAngleAtPoi(50, 50, 0, 0, 0, o, up), 90, 1e-6);
  EXPECT_NEAR(EdgeAngleAtPoi(50, 50, 0, 0, 3, o, up), 90, 1e-6);
}

TEST_F(FaceTests, PickingEdgesAndVertices) {
  // The edge from (0, 0, 0) to (100, 0, 0) against lines along z.
  struct Case {
    double x, y, d;
    int edge, vertex;
  };
  const Case cases[] = {
      {50, 0, 1, 1, 0},    // through the edge
      {50, 0.5, 1, 1, 0},  // half a unit beside it
      {50, 3, 1, 0, 0},    // too far
      {150, 0, 1, 0, 0},   // beyond the edge's end
      {0.5, 0, 1, 1, 1},   // near vertex 0
  };
  for (const Case& c : cases) {
    int32_t keep = rgh;
    EXPECT_EQ(FaceEdgeLineCross(0, 0, c.x, c.y, -10, c.x, c.y, 10, c.d), c.edge) << c.x << "," << c.y;
    EXPECT_EQ(FaceVertexNearLine(0, 0, c.x, c.y, -10, c.x, c.y, 10, c.d), c.vertex) << c.x << "," << c.y;
    EXPECT_EQ(rgh, keep);
  }
  // Two lines that cross: both closest points are the crossing.
  int32_t a = N(0, 0, 0), b = N(10, 0, 0), c = N(4, -5, 0), d = N(4, 5, 0);
  int32_t r = ClosestPointsOfLines(a, b, c, d);
  ASSERT_NE(r, 0);
  EXPECT_TRUE(Near3(NodeArea[r], 4, 0, 0, 1e-9));
  EXPECT_TRUE(Near3(NodeArea[rbLinePartner], 4, 0, 0, 1e-9));
  EXPECT_EQ(rbLinePartner, r + 1);
  EXPECT_EQ(rgh, r + 2);
  // Skew lines: one above the other.
  int32_t e = N(4, -5, 3), g = N(4, 5, 3);
  r = ClosestPointsOfLines(a, b, e, g);
  EXPECT_TRUE(Near3(NodeArea[r], 4, 0, 0, 1e-9));
  EXPECT_TRUE(Near3(NodeArea[rbLinePartner], 4, 0, 3, 1e-9));
  // The edge nodes of a face.
  int32_t keep = rgh;
  ASSERT_EQ(FaceEdgeNodes2(0, 9), 1);
  EXPECT_EQ(rgh, keep + 2);
  EXPECT_TRUE(Near3(NodeArea[rglin[0]], 0, 100, 0));
  EXPECT_TRUE(Near3(NodeArea[rglin[1]], 0, 0, 0));
}

TEST_F(FaceTests, CoplanarFaces) {
  PutFace(1, 2, {{10, 10, 0.05}, {20, 10, 0.05}, {20, 20, 0.05}});
  PutFace(2, 2, {{10, 10, 0.2}, {20, 10, 0.2}, {20, 20, 0.2}});
  PutFace(3, 2, {{10, 10, 0}, {20, 10, 5}, {20, 20, 0}});
  int32_t keep = rgh;
  EXPECT_EQ(IfFacesCoplanar(1, 0), 1);
  EXPECT_EQ(IfFacesCoplanar(2, 0), 0);
  EXPECT_EQ(IfFacesCoplanar(3, 0), 0);
  EXPECT_EQ(rgh, keep);
}

// Block 1: a box 0..100 with a tilted bottom face replaced; block 2 the floor
// under it.
TEST_F(FaceTests, BottomAndCarryingFaces) {
  ClearScene();
  rbpfl = 0;
  BoxAt(1, 0, 0, 10, 100, 100, 100);
  BoxAt(2, -50, -50, -20, 200, 200, 30);   // top at z = 10
  BoxAt(3, 0, 0, -100, 100, 100, 10);      // further down, top at z = -90
  int32_t keep = rgh;
  int32_t bottom = BottomFaceOfBlk(1, 50, 50, 500);
  ASSERT_NE(bottom, NotFound);
  EXPECT_EQ(rblay[bottom], 1);
  EXPECT_NEAR(rbpf[bottom][2], 10, 1e-12);
  int32_t carry = SupportFaceBelow(1, 50, 50, 10);
  ASSERT_NE(carry, NotFound);
  EXPECT_EQ(rblay[carry], 2);
  carry = SupportFaceBelow(1, 50, 50, 5);   // the floor's top lies above the point
  ASSERT_NE(carry, NotFound);
  EXPECT_EQ(rblay[carry], 3);
  EXPECT_EQ(SupportFaceBelow(1, 500, 500, 5), NotFound);
  EXPECT_EQ(rgh, keep);
  // A bottom tilted by more than about 25.8 degrees is no bottom.
  for (int32_t f = 0; f < 6; f++)
    if (f == bottom)
      for (int k = 0; k < 4; k++) rbpf[f][3 * k + 2] += rbpf[f][3 * k] * 0.5;
  EXPECT_EQ(BottomFaceOfBlk(1, 50, 50, 500), NotFound);

  EXPECT_EQ(IfBlkHasFace(1), 1);
  EXPECT_EQ(IfBlkHasFace(7), 0);
  EXPECT_NEAR(MinVertexDist(3, 0, 0, 0), 90, 1e-12);
  EXPECT_EQ(MinVertexDist(7, 0, 0, 0), 1000000);
}

}  // namespace facetests_test
