// Blocks changed as solids: copies, Booleans, cuts, divisions, fillets and
// the edits in place; and that a refused operation changes nothing.
#include <cmath>
#include <vector>

#include "geometry/geo_fixture.h"
#include "robot/solids.h"

namespace solids_test {

// The box's extent over the live faces of a block.
struct Extent {
  double lo[3] = {1e18, 1e18, 1e18}, hi[3] = {-1e18, -1e18, -1e18};
};
Extent ExtentOf(int32_t blk) {
  Extent e;
  for (const auto& f : BlockFaces(blk))
    for (const auto& p : f)
      for (int i = 0; i < 3; i++) {
        e.lo[i] = std::min(e.lo[i], p[i]);
        e.hi[i] = std::max(e.hi[i], p[i]);
      }
  return e;
}

// Everything a solid operation may change, to compare before and after.
struct Scene {
  std::vector<double> pf;
  std::vector<int16_t> lay;
  std::vector<uint8_t> ft;
  int32_t pfl, nodes;
  int16_t blknum;
  static Scene Now() {
    return {std::vector<double>(&rbpf[0][0], &rbpf[0][0] + FaceMax * FaceLen),
            std::vector<int16_t>(rblay, rblay + FaceMax), std::vector<uint8_t>(rbft, rbft + FaceMax), rbpfl, rgh,
            rbblknum};
  }
  bool operator==(const Scene& o) const {
    return pf == o.pf && lay == o.lay && ft == o.ft && pfl == o.pfl && nodes == o.nodes && blknum == o.blknum;
  }
};

class Solids : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    rbblknum = 1;
    ClearReports();
  }
};

TEST_F(Solids, CopiesByAnOffset) {
  BoxAt(1, 0, 0, 0, 10, 20, 30);
  rbblknum = 3;
  ASSERT_EQ(jCopBlk(1, 2, 100), 1);
  Extent e = ExtentOf(2);
  EXPECT_TRUE(Near3(e.lo, 100, 100, 100));
  EXPECT_TRUE(Near3(e.hi, 110, 120, 130));
  EXPECT_TRUE(ClosedAndOriented(BlockFaces(2)));
  EXPECT_EQ(rbpf[rbpfl][0], PolyEnd);
  // A block without faces copies without error.
  int32_t n = rbpfl;
  EXPECT_EQ(jCopBlk(5, 6, 0), 1);
  EXPECT_EQ(rbpfl, n);
  // A copy of a block onto its own number ends.
  EXPECT_EQ(jCopBlk(1, 1, 0), 1);
  EXPECT_EQ(rbpfl, n + 6);
}

TEST_F(Solids, ACopyThatWouldNotFitCopiesNothing) {
  BoxAt(1, 0, 0, 0, 10, 10, 10);
  rbpfl = 1193;   // six more rows would pass 1,196
  rbpf[1193][0] = PolyEnd;
  for (int32_t f = 6; f < 1193; f++) rblay[f] = 9;
  Scene before = Scene::Now();
  EXPECT_EQ(jCopBlk(1, 2, 0), 0);
  EXPECT_TRUE(Scene::Now() == before);
  EXPECT_TRUE(Drawn("ErjCopBlk.OvrArea="));
}

TEST_F(Solids, BooleansOfTwoCubes) {
  struct Case {
    int op;
    double lo, hi;   // the extent of the result on every axis
    double volume;
  };
  const Case cases[] = {
      {1, 5, 10, 125},            // the common part
      {2, 0, 15, 1000 + 1000 - 125},   // the union
      {0, 0, 10, 1000 - 125},     // A minus B
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    ClearScene();
    ResetGeoState();
    rbblknum = 1;
    BoxAt(1, 0, 0, 0, 10, 10, 10);
    BoxAt(2, 5, 5, 5, 10, 10, 10);
    int32_t keep = rgh;
    int32_t n = GenNewBoolBlkBy2B(1, 2, c.op, 1);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(rbblknum, 4);
    EXPECT_EQ(rgh, keep);
    auto faces = BlockFaces(3);
    Extent e = ExtentOf(3);
    EXPECT_TRUE(Near3(e.lo, c.lo, c.lo, c.lo));
    EXPECT_TRUE(Near3(e.hi, c.hi, c.hi, c.hi));
    EXPECT_NEAR(SignedVolume(faces), c.volume, 1e-6);
    EXPECT_TRUE(BlockFaces(1).empty());
    EXPECT_TRUE(BlockFaces(2).empty());
  }
}

TEST_F(Solids, BooleansThatFindNothing) {
  BoxAt(1, 0, 0, 0, 10, 10, 10);
  BoxAt(2, 50, 0, 0, 10, 10, 10);
  EXPECT_EQ(GenNewBoolBlkBy2B(1, 2, 1, 1), 0);
  EXPECT_EQ(rbblknum, 3);
  EXPECT_EQ(BlockFaces(1).size(), 6u);
  EXPECT_EQ(BlockFaces(2).size(), 6u);

  // Operation 3 crosses the blocks and copies nothing.
  BoxAt(4, 5, 5, 5, 10, 10, 10);
  rbblknum = 5;
  rbpflBuilt = rbpfl;
  EXPECT_EQ(BoolBlkFaces(1, 4, 5, 3), 1);
  EXPECT_TRUE(BlockFaces(5).empty());

  // A block count at the table's size has no number for the result.
  rbblknum = BlkMax;
  Scene before = Scene::Now();
  EXPECT_EQ(GenNewBoolBlkBy2B(1, 2, 1, 1), 0);
  EXPECT_TRUE(Scene::Now() == before);
}

TEST_F(Solids, ABooleanMadeWholeOrNotAtAll) {
  // However full the table, the union is either made whole or refused with
  // the scene as it was.
  int refused = 0, made = 0;
  for (int32_t fill = 1140; fill < FaceMax; fill += 6) {
    SCOPED_TRACE(fill);
    ClearScene();
    ResetGeoState();
    ClearReports();
    rbblknum = 1;
    BoxAt(1, 0, 0, 0, 10, 10, 10);
    BoxAt(2, 5, 5, 5, 10, 10, 10);
    for (int32_t f = rbpfl; f < fill; f++) PutFace(f, 9, {{0, 0, 1000}, {1, 0, 1000}, {0, 1, 1000}});
    Scene before = Scene::Now();
    int32_t n = GenNewBoolBlkBy2B(1, 2, 2, 1);
    if (n == 0) {
      refused++;
      EXPECT_TRUE(Drawn("Er.Ov.RBPFM"));
      EXPECT_TRUE(Scene::Now() == before);
    } else {
      made++;
      EXPECT_NEAR(SignedVolume(BlockFaces(n)), 1875, 1e-6);
    }
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(made, 0);
}

TEST_F(Solids, CutsAndDivisions) {
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  rbblknum = 2;
  int32_t a = N(0, 0, 40), b = N(1, 0, 40), c = N(0, 1, 40), up = N(0, 0, 1);
  int32_t nb = CutBlkByPln(1, a, b, c, up);
  ASSERT_GT(nb, 0);
  EXPECT_TRUE(BlockFaces(1).empty());
  Extent e = ExtentOf(nb);
  EXPECT_TRUE(Near3(e.lo, 0, 0, 0));
  EXPECT_TRUE(Near3(e.hi, 100, 100, 40));
  EXPECT_NEAR(SignedVolume(BlockFaces(nb)), 100.0 * 100 * 40, 1e-3);

  // A plane that misses changes nothing.
  ClearReports();
  int32_t p = N(0, 0, 500), q = N(1, 0, 500), r = N(0, 1, 500);
  Scene before = Scene::Now();
  EXPECT_EQ(CutBlkByPln(nb, p, q, r, up), 0);
  EXPECT_TRUE(Drawn("ErCutBlkByPln1"));
  EXPECT_TRUE(Scene::Now() == before);

  // A division through the middle: two halves, the old numbers empty.
  ClearScene();
  ResetGeoState();
  rbblknum = 1;
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  int32_t k1 = N(50, 0, 0), k2 = N(50, 1, 0), k3 = N(50, 0, 1);
  int16_t first = rbblknum;
  ASSERT_EQ(DivBlk(1, k1, k2, k3), 1);
  EXPECT_TRUE(BlockFaces(1).empty());
  EXPECT_TRUE(BlockFaces(first).empty());
  double total = 0;
  int halves = 0;
  for (int32_t blk = first + 1; blk < rbblknum; blk++) {
    auto faces = BlockFaces(blk);
    if (faces.empty()) continue;
    halves++;
    total += SignedVolume(faces);
    EXPECT_NEAR(SignedVolume(faces), 500000, 1);
  }
  EXPECT_EQ(halves, 2);
  EXPECT_NEAR(total, 1e6, 1);
}

TEST_F(Solids, AFilletCutsTheEdgeFlat) {
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  rbblknum = 2;
  const double P1[3] = {100, 100, 0}, P2[3] = {100, 100, 100};   // a vertical edge
  ASSERT_EQ(Fillet(1, P1, P2, 10, 0.02), 1);
  auto faces = BlockFaces(1);
  EXPECT_EQ(faces.size(), 7u);
  EXPECT_TRUE(ClosedAndOriented(faces));
  EXPECT_NEAR(SignedVolume(faces), 1e6 - 0.5 * 10 * 10 * 100, 1e-6);
  EXPECT_TRUE(BlockFaces(2).empty());
  EXPECT_EQ(rbblknum, 2);

  // Ends that match no vertex fail at the first trim and change nothing.
  const double Q1[3] = {1, 2, 3}, Q2[3] = {4, 5, 6};
  Scene before = Scene::Now();
  EXPECT_EQ(Fillet(1, Q1, Q2, 10, 0.02), 0);
  EXPECT_TRUE(Drawn("ErFilletChngFcFL1"));
  EXPECT_TRUE(Scene::Now() == before);
}

TEST_F(Solids, EditsInPlace) {
  PutFace(0, 1, {{-10, 0, 0}, {10, 0, 0}, {10, 5, 0}});
  MoveXBlk(1, 3);
  EXPECT_TRUE(Near3(rbpf[0], -10, 0, 0));
  EXPECT_TRUE(Near3(rbpf[0] + 3, 13, 0, 0));
  EnlargeXBlk(1, 2);
  EXPECT_TRUE(Near3(rbpf[0], -10, 0, 0));
  EXPECT_TRUE(Near3(rbpf[0] + 3, 26, 0, 0));

  const double P[3] = {-10, 0, 0}, Q[3] = {1, 2, 3};
  PutFace(0, 1, {{-9.98, 0, 0}, {-9.979, 0, 0}, {10, 5, 0}});
  EXPECT_EQ(ChangePoiBlk(1, P, Q, 0.02), 1);
  EXPECT_TRUE(Near3(rbpf[0], 1, 2, 3));
  EXPECT_TRUE(Near3(rbpf[0] + 3, -9.979, 0, 0));

  int32_t a = N(0, 0, 0), b = N(0, 0, 1);
  PutFace(1, 1, {{10, 0, 0}, {0, 10, 0}, {0, 0, 10}});
  EXPECT_EQ(ChngFaceRot(1, a, b, 90), 1);
  EXPECT_TRUE(Near3(rbpf[1], 0, 10, 0));
  EXPECT_EQ(ChngFaceRot(FaceMax, a, b, 90), 0);
  EXPECT_TRUE(Drawn("ErChngFaceRot.lf="));

  EXPECT_EQ(RenumBlkFaces(7, 8), 0);
  EXPECT_EQ(RenumBlkFaces(1, 8), 1);
  EXPECT_EQ(rblay[0], 8);
}

}  // namespace solids_test
