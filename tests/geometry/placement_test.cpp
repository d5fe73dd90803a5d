// Faces of a block shifted, turned, scaled, mirrored, carried between frames
// and relocated through the conversion matrices; and coplanar faces merged.
#include <cmath>
#include <vector>

#include "geometry/geo_fixture.h"
#include "robot/solids.h"

namespace placement_test {

class Placement : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    BoxAt(1, 0, 0, 0, 10, 20, 30);
    memcpy(axis, rbAxis[1], sizeof axis);
    faces = BlockFaces(1);
  }
  double axis[AxPoiMax][3];
  std::vector<std::vector<Vec3>> faces;
  bool AxisKept() const { return memcmp(axis, rbAxis[1], sizeof axis) == 0; }
};

TEST_F(Placement, ShiftTurnAndScaleMoveFacesOnly) {
  TranslateBlkFaces(1, 1, 2, 3);
  EXPECT_TRUE(Near3(rbpf[0], faces[0][0][0] + 1, faces[0][0][1] + 2, faces[0][0][2] + 3));
  EXPECT_TRUE(AxisKept());

  int32_t a = N(0, 0, 0), b = N(0, 0, 1);
  TranslateBlkFaces(1, -1, -2, -3);
  RotBlkFaces(1, 90, a, b);
  for (size_t f = 0; f < faces.size(); f++)
    for (size_t k = 0; k < faces[f].size(); k++)
      EXPECT_TRUE(Near3(rbpf[f] + 3 * k, -faces[f][k][1], faces[f][k][0], faces[f][k][2]));
  EXPECT_TRUE(AxisKept());

  // Type 3 about a node at the base: twice the height, the same footprint.
  RotBlkFaces(1, -90, a, b);
  ScaleBlkFaces(1, a, 2, 3);
  auto now = BlockFaces(1);
  EXPECT_NEAR(SignedVolume(now), 2 * 10 * 20 * 30, 1e-6);
  for (size_t f = 0; f < faces.size(); f++)
    for (size_t k = 0; k < faces[f].size(); k++) {
      EXPECT_NEAR(now[f][k][0], faces[f][k][0], 1e-9);
      EXPECT_NEAR(now[f][k][2], 2 * faces[f][k][2], 1e-9);
    }
  EXPECT_TRUE(AxisKept());
}

TEST_F(Placement, AMirrorImageFacesOutAndTwiceGivesTheBlockBack) {
  int32_t a = N(50, 0, 0), b = N(50, 1, 0), c = N(50, 0, 1);
  MirrorBlkInPlane(1, a, b, c);
  auto m = BlockFaces(1);
  EXPECT_TRUE(ClosedAndOriented(m));
  EXPECT_NEAR(SignedVolume(m), 6000, 1e-6);
  EXPECT_NEAR(m[0][0][0], 100 - faces[0].back()[0], 1e-9);
  MirrorBlkInPlane(1, a, b, c);
  auto back = BlockFaces(1);
  for (size_t f = 0; f < faces.size(); f++)
    for (size_t k = 0; k < faces[f].size(); k++)
      for (int i = 0; i < 3; i++) EXPECT_NEAR(back[f][k][i], faces[f][k][i], 1e-9);
}

TEST_F(Placement, FramesCarryTheBlock) {
  // The world frame onto a frame turned a quarter about z and shifted.
  int32_t a = N(0, 0, 0), b = N(1, 0, 0), c = N(0, 1, 0);
  int32_t d = N(100, 0, 0), e = N(100, 1, 0), f = N(99, 0, 0);
  int32_t keep = rgh;
  EXPECT_EQ(ConvBlkBetweenFrames(1, a, b, c, d, e, f), keep);
  EXPECT_EQ(rgh, keep);
  for (size_t i = 0; i < faces.size(); i++)
    for (size_t k = 0; k < faces[i].size(); k++)
      EXPECT_TRUE(Near3(rbpf[i] + 3 * k, 100 - faces[i][k][1], faces[i][k][0], faces[i][k][2], 1e-9));
  EXPECT_NEAR(SignedVolume(BlockFaces(1)), 6000, 1e-6);
  EXPECT_TRUE(AxisKept());
}

TEST_F(Placement, RelocationMovesFacesAndAxisPoints) {
  // Identity matrices: the block moves by P2 - P1, axis point 0 stays.
  const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  memcpy(rbe, I, sizeof I);
  memcpy(rbeM2, I, sizeof I);
  int32_t keep = rgh;
  ReloFF(1, 1, 1, 6, 1, 1, 1);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(Near3(rbpf[0], faces[0][0][0] + 5, faces[0][0][1], faces[0][0][2]));
  EXPECT_TRUE(Near3(rbAxis[1][1], axis[1][0] + 5, axis[1][1], axis[1][2]));
  EXPECT_TRUE(Near3(rbAxis[1][0], axis[0][0], axis[0][1], axis[0][2]));

  ReloFF(0, 0, 0, 1, 0, 0, BlkMax);
  EXPECT_TRUE(Drawn("ErReloFF.Blk"));

  int32_t n = N(3, 4, 5);
  int32_t r = RbconvBetween(1, 1, 1, 10, 20, 30, n);
  EXPECT_EQ(r, n + 2);
  EXPECT_EQ(rgh, n + 3);
  EXPECT_TRUE(Near3(NodeArea[r], 12, 23, 34));
  EXPECT_TRUE(Drawn("xyzAftRot="));
}

// ---------------------------------------------------------------------------
// Merging.

class Merging : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    rbIntSw3 = rbIntSw4 = rbDivSw1 = 0;
    rbDivSw2 = 1;
  }
};

TEST_F(Merging, TwoSquaresSharingAnEdgeBecomeOneFace) {
  PutFace(0, 1, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  PutFace(1, 1, {{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}});
  PutFace(2, 1, {{0, 0, 0}, {0, 0, 5}, {10, 0, 5}});   // another plane
  rbTimeD[2] = 7;
  rbg[2] = 3;
  int32_t n = MergeCoplanarFaces(1);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(FaceVertexCount(0), 6);
  EXPECT_NEAR(PolyArea(0), 200, 1e-9);
  // The face behind the merged one moved with its arrays.
  EXPECT_TRUE(Near3(rbpf[1] + 3, 0, 0, 5));
  EXPECT_EQ(rbTimeD[1], 7);
  EXPECT_EQ(rbg[1], 3);
  EXPECT_EQ(rbpf[2][0], PolyEnd);

  // Tidied, the two collinear vertices go.
  FaceToRbary(0);
  CleanRbary();
  EXPECT_EQ(PolyLenOf(rbary), 12);
}

TEST_F(Merging, OtherBlocksAndSharedVerticesStayApart) {
  PutFace(0, 1, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  PutFace(1, 2, {{10, 0, 0}, {20, 0, 0}, {20, 10, 0}, {10, 10, 0}});
  PutFace(2, 1, {{10, 10, 0}, {20, 10, 0}, {20, 20, 0}, {10, 20, 0}});   // a corner only
  EXPECT_EQ(MergeCoplanarFaces(1), 3);
  for (int32_t f = 0; f < 3; f++) EXPECT_EQ(FaceVertexCount(f), 4);
}

TEST_F(Merging, OrientationSpreadsFromASeed) {
  PutFace(0, 1, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  PutFace(1, 1, {{10, 0, 0}, {10, 10, 0}, {20, 10, 0}, {20, 0, 0}});   // runs the edge the same way
  PutFace(2, 1, {{50, 50, 0}, {60, 50, 0}, {60, 60, 0}});             // not reachable
  memset(rbOrientSeed, 0, sizeof rbOrientSeed);
  rbOrientSeed[0] = 1;
  double lone[9];
  memcpy(lone, rbpf[2], sizeof lone);
  OrientBlkFaces();
  EXPECT_TRUE(Near3(rbpf[1], 20, 0, 0));
  EXPECT_EQ(memcmp(lone, rbpf[2], sizeof lone), 0);
  EXPECT_EQ(rbOrientDone[1], 1);
  EXPECT_EQ(rbOrientDone[2], 0);
}

}  // namespace placement_test
