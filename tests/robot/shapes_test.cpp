// Every primitive kind: a closed solid with outward faces, the face count of
// its definition and orthonormal right-handed frames; and the particular
// points of some kinds.
#include "geometry/geo_fixture.h"
#include "robot/solids.h"

namespace shapes_test {

using Shapes = GeoTest;

struct KindCase {
  int kind;
  double a, b, c;
  int faces;
  bool frames;
};

// Sizes for which no profile crosses itself and no cap turns inside out.
const KindCase kKinds[] = {
    {1, 100, 200, 800, 6, true},     {2, 300, 200, 100, 5, true},     {3, 200, 500, 12, 14, true},
    {12, 400, 200, 300, 9, false},   {14, 800, 200, 300, 20, false},  {11, 100, 50, 0, 10, true},
    {1102, 100, 50, 0, 10, true},    {1202, 300, 200, 150, 8, true},  {13, 300, 200, 150, 8, true},
    {1402, 300, 200, 150, 10, true}, {15, 100, 60, 200, 6, true},     {16, 100, 50, 200, 5, true},
    {17, 100, 50, 200, 5, true},     {18, 100, 300, 200, 6, true},    {19, 300, 100, 200, 5, true},
    {21, 100, 300, 200, 5, true},    {22, 100, 300, 200, 4, true},    {24, 300, 250, 400, 8, true},
    {25, 300, 250, 400, 7, true},    {26, 200, 100, 300, 8, true},    {27, 200, 100, 300, 6, true},
    {36, 300, 250, 400, 6, true},    {3602, 300, 200, 150, 6, true},  {35, 300, 250, 400, 10, true},
    {3502, 300, 200, 150, 10, true}, {34, 300, 250, 400, 12, true},   {2402, 300, 250, 400, 14, true},
    {43, 200, 500, 100, 10, true},   {44, 200, 500, 0, 9, true},      {1103, 200, 500, 100, 10, true},
    {4302, 200, 500, 100, 18, true}, {4303, 200, 500, 100, 26, true}, {46, 200, 300, 50, 18, true},
    {4602, 200, 300, 50, 26, true},  {47, 300, 50, 10, 26, true},     {4702, 300, 50, 10, 26, true},
    {42, 400, 300, 50, 6, true},     {4202, 400, 300, 50, 6, true},   {50, 500, 400, 100, 6, true},
    {51, 500, 400, 100, 6, true},    {55, 100, 400, 50, 10, true},    {56, 50, 100, 300, 8, true},
    {57, 50, 100, 200, 10, true},    {58, 50, 100, 250, 10, true},    {59, 100, 100, 300, 6, true},
    {60, 200, 100, 500, 8, true},    {61, 200, 160, 500, 10, true},   {62, 200, 160, 500, 8, true},
    {63, 200, 100, 500, 8, true},    {64, 200, 160, 500, 10, true},   {65, 200, 160, 500, 8, true},
    {66, 200, 160, 500, 10, true},   {67, 200, 160, 500, 14, true},   {68, 200, 160, 500, 14, true},
};

TEST_F(Shapes, EveryKindIsClosedWithOutwardFacesAndRightHandedFrames) {
  for (const KindCase& k : kKinds) {
    ClearScene();
    ResetGeoState();
    ClearReports();
    SCOPED_TRACE(k.kind);
    const int32_t blk = 17;
    int32_t keep = rgh;
    Builds(k.kind, blk, k.a, k.b, k.c);
    EXPECT_EQ(rbpfl, k.faces);
    EXPECT_EQ(rbpf[rbpfl][0], PolyEnd);
    EXPECT_EQ(rgh, keep);
    auto faces = BlockFaces(blk);
    EXPECT_EQ((int)faces.size(), k.faces);
    EXPECT_TRUE(ClosedAndOriented(faces));
    EXPECT_GT(SignedVolume(faces), 0);
    if (k.frames) {
      EXPECT_TRUE(FrameOrthonormal(blk, 1));
      EXPECT_TRUE(FrameOrthonormal(blk, 5));
    }
    for (const TextDraw& d : gTextLog) ADD_FAILURE() << "reported: " << d.bytes;
    if (k.kind != 3) EXPECT_EQ(ShapeFaceCount(k.kind), k.kind == 1 || k.kind == 2 || k.kind == 12 || k.kind == 14 ? -1 : k.faces);
  }
}

TEST_F(Shapes, VolumesOfSimpleKinds) {
  struct Case { int kind; double a, b, c, want; };
  const double oct = 2 * std::sqrt(2.0) * 100 * 100;   // regular octagon of radius 100
  const Case cases[] = {
      {1, 10, 20, 30, 6000},
      {15, 100, 60, 200, (200 + 120) / 2.0 * 200 * 800},
      {19, 300, 100, 200, 300 * 200 / 2.0 * 800},
      {11, 100, 50, 0, oct * 50},
      {44, 100, 60, 0, oct * 60 / 3},
      {2, 300, 200, 100, 200 * 100 * 300 / 3.0},
  };
  for (const Case& c : cases) {
    ClearScene();
    ResetGeoState();
    Builds(c.kind, 3, c.a, c.b, c.c);
    EXPECT_NEAR(SignedVolume(BlockFaces(3)), c.want, c.want * 1e-7) << c.kind;
  }
}

TEST_F(Shapes, OctagonalPrism) {
  Builds(11, 4, 100, 50, 0);
  EXPECT_EQ(rbpfl, 10);
  EXPECT_TRUE(Near3(sflp[1], 92.388, -38.268, 50, 1e-3));
  EXPECT_TRUE(Near3(sflp[11], 92.388, -38.268, 0, 1e-3));
  EXPECT_TRUE(Near3(rbAxis[4][5], 0, 0, 50));
}

TEST_F(Shapes, TrapezoidPrismFaceOrder) {
  Builds(15, 4, 100, 60, 200);
  const double f0[12] = {-100, 0, 0, 100, 0, 0, 100, 0, 800, -100, 0, 800};
  for (int i = 0; i < 12; i++) EXPECT_EQ(rbpf[0][i], f0[i]) << i;
  EXPECT_TRUE(Near3(rbpf[4], -100, 0, 800));   // the top 1 2 3 4
  EXPECT_TRUE(Near3(rbpf[5], -60, 200, 0));    // the bottom 14 13 12 11
}

TEST_F(Shapes, CappedPrismHasItsFirstFrameBelow) {
  Builds(4303, 4, 200, 500, 100);
  EXPECT_EQ(rbpfl, 26);
  EXPECT_TRUE(Near3(rbAxis[4][1], 0, 0, -100));
  EXPECT_TRUE(Near3(rbAxis[4][5], 0, 0, 600));
}

TEST_F(Shapes, KindsSixtyAndSixtyThreeAreTheSame) {
  Builds(60, 4, 200, 100, 500);
  double faces[8][FaceLen], axis[AxPoiMax][3];
  memcpy(faces, rbpf, sizeof faces);
  memcpy(axis, rbAxis[4], sizeof axis);
  rbpfl = 0;
  Builds(63, 4, 200, 100, 500);
  EXPECT_EQ(memcmp(faces, rbpf, sizeof faces), 0);
  EXPECT_EQ(memcmp(axis, rbAxis[4], sizeof axis), 0);
}

TEST_F(Shapes, ElbowEndsInThePlaneXZero) {
  Builds(47, 4, 300, 50, 10);
  for (int k = 31; k <= 38; k++) {
    EXPECT_NEAR(sflp[k][0], 0, 1e-6) << k;
    EXPECT_GE(sflp[k][2], 250 - 1e-6);
    EXPECT_LE(sflp[k][2], 350 + 1e-6);
  }
  EXPECT_TRUE(Near3(rbAxis[4][5], 0, 0, 300));
  EXPECT_TRUE(Near3(rbAxis[4][6], -1, 0, 300));   // x along -x
  EXPECT_TRUE(Near3(rbAxis[4][8], 0, 0, 299));    // z along -z
}

TEST_F(Shapes, SharperElbowTracesItsAngles) {
  Builds(4702, 4, 300, 50, 10);
  EXPECT_TRUE(Traced("DefPrim4602.30vC= 0.743 ,vS= 0.669 "));
  EXPECT_TRUE(Traced("DefPrim4602.60vC= 0.669 ,vS= 0.743 "));
  EXPECT_TRUE(Traced("DefPrim4602.90vC= 0.000 ,vS= 1.000 "));
}

TEST_F(Shapes, PyramidLeavesTheRestOfThePointTable) {
  for (int i = 0; i < SflpMax; i++) sflp[i][0] = -1;
  Builds(44, 4, 100, 60, 0);
  EXPECT_EQ(rbpfl, 9);
  EXPECT_EQ(FaceVertexCount(0), 3);
  EXPECT_EQ(FaceVertexCount(8), 8);
  for (int i = 10; i < SflpMax; i++) EXPECT_EQ(sflp[i][0], -1) << i;
  EXPECT_EQ(sflp[0][0], -1);
}

TEST_F(Shapes, LimbFramesPointAlongTheLimb) {
  Builds(66, 4, 200, 160, 500);
  // Frame 1: x along -z, y along +x; frame 5: x along -z, y along +y.
  EXPECT_TRUE(Near3(rbAxis[4][2], -100, 160, 499));
  EXPECT_TRUE(Near3(rbAxis[4][3], -99, 160, 500));
  EXPECT_TRUE(Near3(rbAxis[4][7], -100, 161, 0));
  EXPECT_TRUE(Near3(rbAxis[4][8], -99, 160, 0));
}

}  // namespace shapes_test
