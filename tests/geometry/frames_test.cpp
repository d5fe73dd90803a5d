// Frames, matrices and the conversions between the world and a frame.
#include "geometry/geo_fixture.h"

namespace frames_test {

using Frames = GeoTest;

struct Xyz {
  double x, y, z;
};

// The matrix is a rotation: rows orthonormal, determinant +1.
::testing::AssertionResult IsRotation(const double* m) {
  for (int i = 0; i < 3; i++)
    for (int j = 0; j < 3; j++) {
      double d = m[3 * i] * m[3 * j] + m[3 * i + 1] * m[3 * j + 1] + m[3 * i + 2] * m[3 * j + 2];
      if (std::fabs(d - (i == j)) > 1e-12) return ::testing::AssertionFailure() << "rows " << i << "," << j;
    }
  double det = m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
  if (std::fabs(det - 1) > 1e-12) return ::testing::AssertionFailure() << "det " << det;
  return ::testing::AssertionSuccess();
}

TEST_F(Frames, FrameOfThreePoints) {
  int32_t a = N(0, 0, 0), b = N(2, 0, 0), c = N(5, 3, 0);
  int32_t p = WcsPoiToLcs(a, b, c, N(1, 1, 1), 1);
  EXPECT_TRUE(Near3(NodeArea[p], 1, 1, 1));
  // Direction 0 puts the frame's axes into the columns.
  int32_t a2 = N(0, 0, 0), b2 = N(0, 0, 3), c2 = N(0, 4, 0);
  int32_t keep = rgh;
  RbeOf3Nodes(a2, b2, c2, 0);
  EXPECT_EQ(rgh, keep + 9);
  const double want[9] = {0, 0, -1, 0, 1, 0, 1, 0, 0};
  for (int i = 0; i < 9; i++) EXPECT_NEAR(rbe[i], want[i], 1e-12) << i;
}

TEST_F(Frames, WorldToFrameAndBackIsTheIdentity) {
  struct Case { Xyz a, b, c, p; };
  const Case cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {3, 4, 5}},
      {{100, 0, 0}, {100, 0, 1}, {100, 1, 0}, {-7, 2, 9}},
      {{10, 20, 30}, {-40, 7, 3}, {5, 80, -11}, {123.5, -44, 0.25}},
      {{1, 1, 1}, {1, 1, 1.001}, {2, 2, 2}, {1e4, -1e4, 3}},
  };
  for (const Case& k : cases) {
    int32_t keep = rgh;
    int32_t a = N(k.a.x, k.a.y, k.a.z), b = N(k.b.x, k.b.y, k.b.z), c = N(k.c.x, k.c.y, k.c.z);
    RbeOf3Nodes(a, b, c, 0);
    EXPECT_TRUE(IsRotation(rbe));
    int32_t l = WcsPoiToLcs(a, b, c, N(k.p.x, k.p.y, k.p.z), 1);
    int32_t w = LcsPoiToWcs(a, b, c, l, 1);
    EXPECT_TRUE(Near3(NodeArea[w], k.p.x, k.p.y, k.p.z, 1e-9));
    rgh = keep;
  }
}

TEST_F(Frames, DegenerateFramesGiveTheIdentity) {
  const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  struct Case { Xyz a, b, c; int dir; };
  const Case cases[] = {
      {{1, 2, 3}, {5, 2, 3}, {9, 2, 3}, 0},   // c on the line ab
      {{1, 2, 3}, {1, 2, 3}, {0, 7, 0}, 1},   // b on a
      {{1, 2, 3}, {2, 2, 3}, {1, 9, 3}, 2},   // no such direction
  };
  for (const Case& k : cases) {
    rbe[0] = 42;
    int32_t a = N(k.a.x, k.a.y, k.a.z), b = N(k.b.x, k.b.y, k.b.z), c = N(k.c.x, k.c.y, k.c.z);
    RbeOf3Nodes(a, b, c, k.dir);
    EXPECT_EQ(memcmp(rbe, id, sizeof id), 0) << k.dir;
    if (k.dir == 2) continue;   // the conversions build direction 0 or 1
    int32_t l = WcsPoiToLcs(a, b, c, N(10, 10, 10), 1);
    EXPECT_TRUE(Near3(NodeArea[l], 9, 8, 7));
    int32_t w = LcsPoiToWcs(a, b, c, N(10, 10, 10), 1);
    EXPECT_TRUE(Near3(NodeArea[w], 11, 12, 13));
  }
}

TEST_F(Frames, TwoFramesOfOneOrientationGiveTheIdentity) {
  int32_t a = N(0, 0, 0), b = N(5, 0, 0), c = N(0, 5, 0);
  int32_t d = N(100, 50, 7), e = N(120, 50, 7), f = N(100, 51, 7);
  int32_t keep = rgh;
  EXPECT_EQ(RbeFrom2Axes(a, b, c, d, e, f), keep);
  EXPECT_EQ(rgh, keep);
  const double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (int i = 0; i < 9; i++) EXPECT_NEAR(rbe[i], id[i], 1e-12);
  // Frame abc into the frame turned a quarter about z: x goes to -y.
  int32_t g = N(0, 0, 0), h = N(0, 1, 0), k = N(-1, 0, 0);
  RbeFrom2Axes(a, b, c, g, h, k);
  double r[3];
  const double x[3] = {1, 0, 0};
  ConvByMatrix(rbe, x, r);
  EXPECT_TRUE(Near3(r, 0, -1, 0, 1e-12));
}

TEST_F(Frames, TurnsAboutTheCoordinateAxes) {
  rbCos = 0, rbSin = 1;
  int32_t n = N(1, 2, 3);
  struct Case { int type; Xyz want; };
  const Case cases[] = {{1, {1, -3, 2}}, {2, {3, 2, -1}}, {3, {-2, 1, 3}}, {0, {1, 2, 3}}, {4, {1, 2, 3}}};
  for (const Case& c : cases)
    EXPECT_TRUE(Near3(NodeArea[ViewConvNode(n, c.type)], c.want.x, c.want.y, c.want.z)) << c.type;
  EXPECT_TRUE(Near3(NodeArea[ViewConvNode(N(1, 0, 0), 3)], 0, 1, 0));
}

TEST_F(Frames, AConversionOfTheNodeBeingMadeIsTracedAndLeftAlone) {
  NodeArea[rgh][0] = 77;
  int32_t n = rgh;
  EXPECT_EQ(Rbconvxyz(n), n);
  EXPECT_EQ(NodeArea[n][0], 77);
  EXPECT_TRUE(Traced("ErRbconvxyz "));
  EXPECT_EQ(Rbconvxyz(NodeMax), -1);
  EXPECT_TRUE(Drawn("ErRbconvxyzOvr.node=20000"));
}

TEST_F(Frames, MatrixCopies) {
  for (int i = 0; i < 9; i++) rbe[i] = i;
  CopyRbeToM2();
  CopyRbeToBak();
  rbe[0] = 100;
  CopyBakToRbe();
  EXPECT_EQ(rbe[0], 0);
  rbeM2[8] = -1;
  CopyM2ToRbe();
  EXPECT_EQ(rbe[8], -1);
  // The drawing's own matrix leaves rbe alone.
  int32_t a = N(0, 0, 0), b = N(0, 1, 0), c = N(-1, 0, 0);
  RbeOf3Nodes2(a, b, c, 0);
  EXPECT_EQ(rbe[8], -1);
  EXPECT_TRUE(IsRotation(rbe2));
  EXPECT_TRUE(Near3(NodeArea[Rbconvxyz2(N(0, 1, 0))], 1, 0, 0, 1e-12));
}

}  // namespace frames_test
