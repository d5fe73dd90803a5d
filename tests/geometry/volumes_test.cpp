// Volume centre and inside tests of blocks and faces.
#include <random>

#include "geometry/geo_fixture.h"
#include "robot/solids.h"

namespace volumes_test {

using Volumes = GeoTest;

TEST_F(Volumes, InsideAndOutsideOfTheBox400) {
  Builds(1, 3, 400, 400, 400);
  struct Case {
    double x, y, z;
    int in;
  };
  const Case cases[] = {
      {200, 200, 200, 1}, {1, 200, 200, 1},   {600, 600, 600, 0}, {200, 200, 401, 0}, {200, 401, 200, 0},
      {401, 200, 200, 0}, {-1, 200, 200, 0},  {200, -1, 200, 0},  {200, 200, -1, 0},
      // the surface counts as inside
      {0, 0, 0, 1},       {400, 400, 400, 1}, {100, 100, 400, 1}, {400, 400, 401, 0}, {100, 100, 401, 0},
  };
  int32_t keep = rgh;
  for (const Case& c : cases) EXPECT_EQ(IfPoiInBlk(c.x, c.y, c.z, 3), c.in) << c.x << "," << c.y << "," << c.z;
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(IfPoiInBlk(200, 200, 200, 200), 0);
  EXPECT_TRUE(Drawn("ErIfPoiInBlkOvr.blk=200"));
}

TEST_F(Volumes, UnitCubeHasItsCentreAndVolume) {
  Builds(1, 2, 1, 1, 1);
  EXPECT_EQ(rbBlockVolumeCenter(2), 1);
  EXPECT_TRUE(Near3(rbBlkCen, 0.5, 0.5, 0.5, 1e-12));
  EXPECT_NEAR(std::fabs(rbBlkVol), 1, 1e-12);
  // Faces face outward, so the volume comes out positive.
  EXPECT_GT(rbBlkVol, 0);
}

TEST_F(Volumes, AFlatOrMissingBlockHasNoCentre) {
  PutFace(0, 4, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
  PutFace(1, 4, {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
  rbBlkCen[0] = 7;
  EXPECT_EQ(rbBlockVolumeCenter(4), 0);
  EXPECT_TRUE(Drawn("ErrbBlockVolumeCenter0Div=4"));
  EXPECT_TRUE(Traced("ErrbBlockVolumeCenter0Div= 4.000"));
  EXPECT_TRUE(Near3(rbBlkCen, 0, 0, 0));
  EXPECT_EQ(rbBlkVol, 0);
  EXPECT_EQ(rbBlockVolumeCenter(9), 0);   // no faces
  EXPECT_EQ(rbBlockVolumeCenter(200), 0);
  EXPECT_TRUE(Drawn("ErrbBlockVolumeCenterOvr.blk=200"));
}

// The volume is the same from any apex, and a rigid motion moves the centre
// with the block and keeps the volume.
TEST_F(Volumes, VolumeAndCentreFollowARigidMotionAndNotTheApex) {
  const int kinds[] = {1, 2, 3};
  for (int kind : kinds) {
    ClearScene();
    ResetGeoState();
    Builds(kind, 2, 120, 80, kind == 3 ? 12 : 50);
    rbblknum = 3;
    ASSERT_EQ(rbBlockVolumeCenter(2), 1);
    const double V = rbBlkVol, C[3] = {rbBlkCen[0], rbBlkCen[1], rbBlkCen[2]};
    // Independent of the apex: sum the pyramids from other points.
    for (auto apex : {std::array<double, 3>{0, 0, 0}, {500, -300, 20}, {C[0], C[1], C[2]}}) {
      double v = 0, s[3] = {0, 0, 0};
      for (int32_t f = 0; f < rbpfl; f++) {
        FacePyramid(apex[0], apex[1], apex[2], f);
        v += rbBlkVol;
        for (int i = 0; i < 3; i++) s[i] += rbBlkVol * rbBlkCen[i];
      }
      EXPECT_NEAR(v, V, 1e-6 * std::fabs(V)) << "kind " << kind;
      EXPECT_TRUE(Near3(s, C[0] * v, C[1] * v, C[2] * v, 1e-6 * std::fabs(V)));
    }
    // A turn of 37 degrees about an axis through (10, 20, 30) along (1, 2, 2).
    NodeArea[rbCenPoi1][0] = 10, NodeArea[rbCenPoi1][1] = 20, NodeArea[rbCenPoi1][2] = 30;
    NodeArea[rbCenPoi2][0] = 11, NodeArea[rbCenPoi2][1] = 22, NodeArea[rbCenPoi2][2] = 32;
    NodeArea[rbCenPoi3][0] = 50, NodeArea[rbCenPoi3][1] = 0, NodeArea[rbCenPoi3][2] = 0;
    rbMoveDeg = 37;
    RbMoveBlock2(2, 0);
    ASSERT_EQ(RotPoiAroundAxis(rbCenPoi1, rbCenPoi2, 37, C[0], C[1], C[2]), 1);
    const double want[3] = {rbRotPoi[0], rbRotPoi[1], rbRotPoi[2]};
    ASSERT_EQ(rbBlockVolumeCenter(2), 1);
    EXPECT_NEAR(rbBlkVol, V, 1e-9 * std::fabs(V));
    EXPECT_TRUE(Near3(rbBlkCen, want[0], want[1], want[2], 1e-6));
    // and a shift
    rbMoveDeg = 0;
    rbMoveXYZ[0] = -40, rbMoveXYZ[1] = 7, rbMoveXYZ[2] = 1000;
    RbMoveBlock2(2, 0);
    ASSERT_EQ(rbBlockVolumeCenter(2), 1);
    EXPECT_NEAR(rbBlkVol, V, 1e-9 * std::fabs(V));
    EXPECT_TRUE(Near3(rbBlkCen, want[0] - 40, want[1] + 7, want[2] + 1000, 1e-6));
  }
}

// A face that division replaced by its pieces used to be counted together
// with its pieces. The cube through the slab has each side divided into
// three bands.
TEST_F(Volumes, ADividedFaceIsCountedOnce) {
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  BoxAt(2, -100, -100, 40, 300, 300, 20);
  ASSERT_EQ(IntersectBlkFaces(1, 2), 1);
  int taken = 0;
  for (int32_t f = 0; f < rbpfl; f++) taken += rblay[f] == 1 && rbft[f] == 2;
  ASSERT_GE(taken, 4);
  ASSERT_EQ(rbBlockVolumeCenter(1), 1);
  EXPECT_NEAR(rbBlkVol, 1e6, 1e-3);
  EXPECT_TRUE(Near3(rbBlkCen, 50, 50, 50, 1e-6));
}

TEST_F(Volumes, PointsInsideAFace) {
  PutFace(0, 1, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
  // A square with a notch at vertex 1: the normal of the first three
  // vertices points down while the outline runs about +z, so the outline
  // runs clockwise about the face's normal.
  PutFace(1, 1, {{0, 0, 0}, {50, 50, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
  struct Case {
    double x, y, z;
    int in, back;
  };
  const Case cases[] = {
      {50, 50, 0, 1, 0},     // the centre
      {150, 50, 0, 0, 0},    // in the plane, outside
      {99, 1, 0, 1, 0},      // near a corner
      {5000, 50, 0, 0, 0},   // beyond four sizes: no angle sum
  };
  int32_t keep = rgh;
  for (const Case& c : cases) {
    EXPECT_EQ(IfPoiInFace(c.x, c.y, c.z, 0), c.in) << c.x;
    EXPECT_EQ(IfPoiInFaceBack(c.x, c.y, c.z, 0), c.back) << c.x;
  }
  EXPECT_EQ(IfPoiInFaceBack(50, 80, 0, 1), 1);
  EXPECT_EQ(IfPoiInFace(50, 80, 0, 1), 0);
  EXPECT_EQ(IfPoiInFaceBack(50, 20, 0, 1), 0);   // in the notch
  EXPECT_EQ(rgh, keep);
}

TEST_F(Volumes, FaceAreaAndCentre) {
  PutFace(0, 1, {{0, 0, 0}, {40, 0, 0}, {40, 10, 0}, {0, 10, 0}});
  FaceAreaCen(0);
  EXPECT_NEAR(rbFaceArea, 400, 1e-9);
  EXPECT_TRUE(Near3(rbFaceCen, 20, 5, 0, 1e-9));
  PutFace(1, 1, {{0, 0, 0}, {0.001, 0, 0}, {0.001, 0.001, 0}});
  FaceAreaCen(1);
  EXPECT_EQ(rbFaceArea, 0);
  EXPECT_TRUE(Near3(rbFaceCen, 0, 0, 0));
}

}  // namespace volumes_test
