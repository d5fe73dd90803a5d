// The extremes of a block and the proximity tests of points, lines, faces
// and blocks. The vertex walk of the block words is the real one; the face
// table and the axis points are planted.
#include <vector>

#include "face_hubs_fixture.h"

namespace block_extremes_test {

class BlockExtremes : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    PlantVertexWalk(0);
  }
  // The square 0..10 x 0..10 in the plane z = 0 as face f of block 9.
  static void Square(int f) { PutFace(f, 9, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}); }
  double P(double x, double y, double z) {
    double p = sfNewPoi(x, y, z);
    made_.push_back(p);
    return p;
  }
  void TearDown() override {
    for (double p : made_) sfDelPoi(p);
    FaceHubSection::TearDown();
  }
  std::vector<double> made_;
};

TEST_F(BlockExtremes, PointNearAFaceWithItsFootInside) {
  Square(0);
  SetLit(514218, 0);
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{514171, Sentinel(1)},
                                                        {514146, 11},
                                                        {512238, Sentinel(2)},
                                                        {514216, 12},
                                                        {513032, Sentinel(3)},
                                                        {513050, 13}})
    SetLit(c, x);
  struct {
    std::vector<double> a;
    double c, want;
    UL cond;
  } const kCases[] = {
      {{5, 5, 3}, 3, Sentinel(2), 12},     // at the limit: near
      {{5, 5, -3}, 2.9, Sentinel(3), 13},  // beyond it
      {{20, 5, 1}, 100, Sentinel(1), 11},  // the foot outside, whatever the distance
  };
  for (const auto& k : kCases) {
    double a = P(k.a[0], k.a[1], k.a[2]);
    EXPECT_EQ(Checked([&] { return sf33409(a, 0, k.c); }), k.want) << k.a[0] << " " << k.a[2];
    EXPECT_EQ(oifret, k.cond);
  }
}

TEST_F(BlockExtremes, TwoVerticesFarthestApartOfABox) {
  PlantRing(513543);
  sfApndVal(5, 513543);
  SetLit(514891, 0);
  SetLit(514896, 0);
  SetLit(514901, Sentinel(4));
  const double blk = NamedBlock(1, "farthest", 2, 4, 6);
  double vertices = OwnRing();
  sf33369(blk, vertices);
  double b = OwnRing();
  sfApndVal(7, b);  // emptied first
  EXPECT_EQ(Checked([&] { return sf33417(blk, b); }, 2 * PointInRing() - 1 - 1), Sentinel(4));
  auto pts = PointsOf(b);
  ASSERT_EQ(pts.size(), 2u);
  // every corner lies as far from the centre: the first is one of them, the
  // second its opposite corner
  for (size_t k = 0; k < 3; k++) EXPECT_TRUE(pts[0][k] == 0 || pts[0][k] == 2.0 * (k + 1)) << pts[0][k];
  EXPECT_TRUE(Near(pts[1], {2 - pts[0][0], 4 - pts[0][1], 6 - pts[0][2]})) << "the opposite corner";
  EXPECT_TRUE(ElemsOf(513543).empty());
}

TEST_F(BlockExtremes, FarthestVerticesOfABlockWithoutVertices) {
  PlantRing(513543);
  SetLit(514891, 0);
  SetLit(514896, 0);
  SetLit(514901, Sentinel(4));
  BoxAt(1, 0, 0, 0, 2, 4, 6);
  const double none = BlockObject(5);
  double b = OwnRing();
  EXPECT_EQ(Checked([&] { return sf33417(none, b); }), Sentinel(4));
  EXPECT_TRUE(ElemsOf(b).empty()) << "no vertex, no points";
}

TEST_F(BlockExtremes, PointsJustInsideTheExtremes) {
  PlantRing(513543);
  SetLit(514891, 0);
  SetLit(514896, 0);
  SetLit(514901, 0);
  SetLit(515403, 1);
  SetLit(515412, 2);
  SetLit(515461, Sentinel(5));
  const double blk = NamedBlock(1, "inside", 2, 4, 6);
  struct {
    double pc1, pc2;
  } const kCases[] = {{0, 0}, {100, 100}, {50, 25}};
  for (const auto& k : kCases) {
    SetLit(515421, k.pc1);
    SetLit(515445, k.pc2);
    double far = OwnRing();
    sf33417(blk, far);
    auto ext = PointsOf(far);
    double b = OwnRing();
    EXPECT_EQ(Checked([&] { return sf33427(blk, b); }, 2 * PointInRing()), Sentinel(5)) << k.pc1;
    auto pts = PointsOf(b);
    ASSERT_EQ(pts.size(), 2u);
    for (int i = 0; i < 2; i++) {
      double f = (i == 0 ? k.pc1 : k.pc2) / 100;
      std::vector<double> want;
      const double centre[3] = {1, 2, 3};
      for (int j = 0; j < 3; j++) want.push_back(ext[i][j] + (centre[j] - ext[i][j]) * f);
      EXPECT_TRUE(Near(pts[i], want)) << k.pc1 << " " << i;
    }
  }
}

TEST_F(BlockExtremes, FarthestMemberOfARing) {
  SetLit(514705, 0);
  SetLit(514830, Sentinel(6));
  double a = P(0, 0, 0);
  double r = OwnRing();
  EXPECT_EQ(Checked([&] { return sf33436(a, r); }), Sentinel(6));
  double p1 = P(1, 0, 0), p2 = P(0, 3, 0), p3 = P(0, 0, -3), p4 = P(2, 0, 0);
  for (double p : {p1, p2, p3, p4}) sfApndVal(p, r);
  EXPECT_EQ(Checked([&] { return sf33436(a, r); }), p2) << "the first of two as far";
  sfRemoveVal(p2, r);
  sfRemoveVal(p3, r);
  EXPECT_EQ(Checked([&] { return sf33436(a, r); }), p4);
  SetLit(514705, 5);  // no member is farther than the start
  EXPECT_EQ(Checked([&] { return sf33436(a, r); }), Sentinel(6));
}

TEST_F(BlockExtremes, PointInAQuadrilateralOnABorrowedRow) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{514189, 9},
                                                        {514472, Sentinel(7)},
                                                        {514647, 0},
                                                        {515074, 3},
                                                        {515139, 6},
                                                        {515174, 9},
                                                        {515229, 12},
                                                        {10300, 1}})
    SetLit(c, x);
  Square(0);
  double b = P(0, 0, 0), c = P(10, 0, 0), d = P(10, 10, 0), e = P(0, 10, 0);
  struct {
    std::vector<double> a;
    double want;
  } const kCases[] = {{{5, 5, 0}, 1}, {{15, 5, 0}, 0}, {{1, 9, 0}, 1}};
  for (const auto& k : kCases) {
    double a = P(k.a[0], k.a[1], k.a[2]);
    EXPECT_EQ(Checked([&] { return sf33451(a, b, c, d, e); }), k.want) << k.a[0];
    EXPECT_EQ(oifret, (UL)k.want);
    EXPECT_EQ(rbpfl, 1);
  }
  // Steps that differ would leave the count changed; it goes back all the same.
  SetLit(10300, 2);
  double a = P(5, 5, 0);
  EXPECT_EQ(Checked([&] { return sf33451(a, b, c, d, e); }), 1);
  // A full table: nothing written.
  sfSetFaceCount(1200);
  EXPECT_EQ(sf33451(a, b, c, d, e), Sentinel(7));
  EXPECT_EQ(oifret, 9u);
  EXPECT_EQ(rbpfl, 1200);
  sfSetFaceCount(1);
}

TEST_F(BlockExtremes, PointNearALine) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{
           {518105, 1}, {518110, Sentinel(8)}, {518115, 0}, {518120, Sentinel(9)}})
    SetLit(c, x);
  double a = P(1, 1, 0), dir = P(1, 0, 0), zero = P(0, 0, 0);
  struct {
    double dir;
    std::vector<double> c;
    double d, want;
  } const kCases[] = {
      {dir, {5, 4, 0}, 3, Sentinel(8)},
      {dir, {5, 4, 0}, 2.99, Sentinel(9)},
      {dir, {-7, 1, 2}, 2, Sentinel(8)},
      {zero, {4, 5, 1}, 5.1, Sentinel(8)},  // no direction: the distance from a
      {zero, {4, 5, 1}, 5.0, Sentinel(9)},
  };
  for (const auto& k : kCases) {
    double c = P(k.c[0], k.c[1], k.c[2]);
    EXPECT_EQ(Checked([&] { return sf33489(a, k.dir, c, k.d); }), k.want) << k.c[0] << " " << k.d;
  }
}

TEST_F(BlockExtremes, AxisRises) {
  StandIn shown(22818, 0.0);
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{515801, 0},
                                                        {514649, Sentinel(10)},
                                                        {515652, 1},
                                                        {517110, 1},
                                                        {513918, 0},
                                                        {516027, 1},
                                                        {514494, 2},
                                                        {517007, 1},
                                                        {517162, 0}})
    SetLit(c, x);
  const double none = BlockObject(0);
  EXPECT_EQ(Checked([&] { return sf33605(none, 0); }), Sentinel(10));
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 514869);
  BoxAt(1, 0, 0, 0, 2, 2, 2);
  const double blk = BlockObject(1);
  // frame 1: origin (0, 0, 0), x end (2, 0, 0), y end (0, 3, 0)
  const double pts[4][3] = {{0, 0, 0}, {2, 0, 0}, {0, 3, 0}, {0, 0, 1}};
  for (int p = 0; p < 4; p++)
    for (int k = 0; k < 3; k++) rbAxis[1][p + 1][k] = pts[p][k];
  EXPECT_EQ(Checked([&] { return sf33605(blk, 0.99); }), 1);  // the y end made unit: rises by 1
  EXPECT_NEAR(rbAxis[1][3][1], 1, 1e-9);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Checked([&] { return sf33605(blk, 1.01); }), 0);
  EXPECT_EQ(oifret, 0u);
}

TEST_F(BlockExtremes, PointAgainstTheBoxCentreOfAFace) {
  SetLit(517195, 1);
  SetLit(518070, 0);
  Square(0);
  double a = P(5, 5, 4);
  EXPECT_EQ(Checked([&] { return sf33617(a, 0, 4); }), 1);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Checked([&] { return sf33617(a, 0, 3.99); }), 0);
  EXPECT_EQ(oifret, 0u);
}

TEST_F(BlockExtremes, BlockInThePathOfAMovedBlock) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{518711, 0},
                                                        {519348, Sentinel(11)},
                                                        {519321, 1},
                                                        {519269, 0},
                                                        {518105, 1},
                                                        {518110, Sentinel(12)},
                                                        {518115, 0},
                                                        {518120, Sentinel(13)}})
    SetLit(c, x);
  UL moved = NamedBlock(1, "moved", 2, 2, 2, -1, -1, -1);  // centre (0, 0, 0)
  UL tested = NamedBlock(2, "tested", 2, 2, 2, 9, 2, -1);  // centre (10, 3, 0)
  // axis point 1 moved by (1, 0, 0) since the copy
  for (int k = 0; k < 3; k++) BlkAxisRef[1][1][k] = rbAxis[1][1][k] - (k == 0 ? 1 : 0);
  EXPECT_EQ(Checked([&] { return sf33679(tested, moved, 3); }), Sentinel(12));
  EXPECT_EQ(Checked([&] { return sf33679(tested, moved, 2.9); }), Sentinel(13));
  // not moved: the distance of the two centres
  for (int k = 0; k < 3; k++) BlkAxisRef[1][1][k] = rbAxis[1][1][k];
  EXPECT_EQ(Checked([&] { return sf33679(tested, moved, 10.5); }), Sentinel(12));
  EXPECT_EQ(Checked([&] { return sf33679(tested, moved, 10.4); }), Sentinel(13));
  // b without a block number
  const double none = BlockObject(0);
  EXPECT_EQ(Checked([&] { return sf33679(tested, none, 1); }), Sentinel(11));
}

TEST_F(BlockExtremes, AxisPointNearAPointOrAFacePlane) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{504775, 1},
                                                        {511400, 0},
                                                        {511317, 0},
                                                        {508713, Sentinel(14)},
                                                        {519777, 1},
                                                        {519902, 0},
                                                        {518906, 1},
                                                        {518638, 0}})
    SetLit(c, x);
  Square(0);
  BoxAt(1, 0, 0, 0, 2, 2, 2);
  const double o[3] = {3, 4, 6};
  for (int k = 0; k < 3; k++) rbAxis[1][1][k] = o[k];
  const double blk = BlockObject(1);
  double a = P(0, 0, 6);
  StandIn vol(31251, 5.0);
  EXPECT_EQ(Checked([&] { return sf33691(a, blk, 0); }), 1);  // distance 5, volume 5
  EXPECT_EQ(oifret, 1u);
  double far = P(0, 0, 5.9);
  EXPECT_EQ(Checked([&] { return sf33691(far, blk, 0); }), 0);
  EXPECT_EQ(Checked([&] { return sf33713(blk, 0, 6); }), 1);
  EXPECT_NEAR(g90248, 6, 1e-9);
  EXPECT_EQ(Checked([&] { return sf33713(blk, 0, 5.99); }), 0);
  EXPECT_EQ(oifret, 0u);
}

}  // namespace block_extremes_test
