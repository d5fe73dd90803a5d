// Face intersection of whole blocks: the crossing outline of a cube and a
// slab, the division of two overlapping boxes into pieces that make up the
// original faces and are marked by side, and the cases that divide nothing.
#include "geometry/geo_fixture.h"
#include "robot/solids.h"

namespace intersect_test {

class Intersect : public GeoTest {
 protected:
  // The live faces of the block that lie in the plane n . x = d (n a unit
  // axis direction).
  static std::vector<int32_t> FacesInPlane(int32_t blk, int axis, double d) {
    std::vector<int32_t> v;
    for (int32_t f = 0; f < rbpfl; f++) {
      if (rblay[f] != blk || rbft[f] != 0) continue;
      bool in = true;
      for (int k = 0; k < FaceVertexCount(f); k++) in = in && std::fabs(rbpf[f][3 * k + axis] - d) < 1e-6;
      if (in) v.push_back(f);
    }
    return v;
  }
  // The rings of a face's cross list.
  static std::vector<std::vector<P3>> Rings(int32_t f) {
    std::vector<std::vector<P3>> out(1);
    for (int i = 0; i + 3 <= FaceLen && rbcrs[f][i] != PolyEnd; i += 3) {
      if (rbcrs[f][i] == CrsSep) out.emplace_back();
      else out.back().push_back({rbcrs[f][i], rbcrs[f][i + 1], rbcrs[f][i + 2]});
    }
    if (out.back().empty()) out.pop_back();
    return out;
  }
  // A point strictly inside the face (the mean of its vertices, for convex
  // faces).
  static P3 Mean(int32_t f) {
    P3 m = {0, 0, 0};
    int n = FaceVertexCount(f);
    for (int k = 0; k < n; k++)
      for (int i = 0; i < 3; i++) m[i] += rbpf[f][3 * k + i] / n;
    return m;
  }
};

// The cube 0..100 (block 1) and the slab -100..200 x -100..200 x 40..60
// (block 2): the cube passes through the slab.
TEST_F(Intersect, ACubeThroughASlabGivesTheCrossingOutline) {
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  BoxAt(2, -100, -100, 40, 300, 300, 20);
  CrossFacesOfBlks(1, 2);

  // Each side face of the cube: two cuts across it, at z = 40 and z = 60.
  struct Side {
    int axis;
    double at;
  };
  for (Side s : {Side{0, 0}, Side{0, 100}, Side{1, 0}, Side{1, 100}}) {
    auto fs = FacesInPlane(1, s.axis, s.at);
    ASSERT_EQ(fs.size(), 1u);
    auto rings = Rings(fs[0]);
    ASSERT_EQ(rings.size(), 2u) << s.axis << " " << s.at;
    for (const auto& r : rings) {
      ASSERT_EQ(r.size(), 2u);
      EXPECT_NEAR(r[0][2], r[1][2], 1e-9);
      EXPECT_TRUE(std::fabs(r[0][2] - 40) < 1e-9 || std::fabs(r[0][2] - 60) < 1e-9);
      EXPECT_NEAR(std::fabs(r[0][1 - s.axis] - r[1][1 - s.axis]), 100, 1e-9);   // across the whole face
    }
  }
  // The slab's top and bottom: the cube's outline as one closed ring.
  for (double z : {40.0, 60.0}) {
    auto fs = FacesInPlane(2, 2, z);
    ASSERT_EQ(fs.size(), 1u);
    auto rings = Rings(fs[0]);
    ASSERT_EQ(rings.size(), 1u);
    const auto& r = rings[0];
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r.front(), r.back());
    for (const P3& p : r) {
      EXPECT_TRUE((p[0] == 0 || p[0] == 100) && (p[1] == 0 || p[1] == 100)) << p[0] << "," << p[1];
      EXPECT_EQ(p[2], z);
    }
  }
  // The cube's top and bottom and the slab's sides are not crossed.
  for (auto [blk, axis, at] : {std::tuple{1, 2, 0.0}, {1, 2, 100.0}, {2, 0, -100.0}, {2, 1, 200.0}})
    EXPECT_TRUE(Rings(FacesInPlane(blk, axis, at)[0]).empty());
}

TEST_F(Intersect, ACubeThroughASlabIsDividedAndTheSlabGetsTheHole) {
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  BoxAt(2, -100, -100, 40, 300, 300, 20);
  const int32_t n0 = rbpfl;
  int32_t keep = rgh;
  EXPECT_EQ(IntersectBlkFaces(1, 2), 1);
  EXPECT_EQ(rgh, keep);
  EXPECT_GT(rbpfl, n0);
  EXPECT_EQ(rbpf[rbpfl][0], PolyEnd);
  // Each side of the cube is now three bands: below, in and above the slab.
  for (auto [axis, at] : {std::pair{0, 0.0}, {0, 100.0}, {1, 0.0}, {1, 100.0}}) {
    auto fs = FacesInPlane(1, axis, at);
    ASSERT_EQ(fs.size(), 3u);
    double sum = 0;
    for (int32_t f : fs) sum += PolyArea(f);
    EXPECT_NEAR(sum, 10000, 1e-6);
    for (int32_t f : fs) {
      double z = Mean(f)[2];
      EXPECT_EQ(rbBoolMark[f], z > 40 && z < 60 ? 1 : 2) << "z " << z;
    }
  }
  // The slab's top and bottom keep their place; each has the cube's section
  // as a face of its own, cut-marked.
  for (double z : {40.0, 60.0}) {
    auto fs = FacesInPlane(2, 2, z);
    ASSERT_EQ(fs.size(), 2u);
    EXPECT_LT(fs[0], n0);
    EXPECT_GE(fs[1], n0);
    EXPECT_EQ(rbCutMark[fs[1]], 2);
    EXPECT_EQ(rbBoolMark[fs[1]], 1);
    EXPECT_NEAR(PolyArea(fs[1]), 10000, 1e-6);
  }
}

// Two boxes overlapping at a corner: three faces of each are cut from edge
// to edge into two pieces that make up the face, marked 1 inside the other
// box and 2 outside.
TEST_F(Intersect, TwoBoxesAtACornerSplitThreeFacesEach) {
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  BoxAt(2, 50, 50, 50, 100, 100, 100);
  const int32_t n0 = rbpfl;
  double area[12];
  for (int32_t f = 0; f < n0; f++) area[f] = PolyArea(f);
  EXPECT_EQ(IntersectBlkFaces(1, 2), 1);
  EXPECT_EQ(rbpfl, n0 + 12);

  int divided = 0;
  for (int32_t f = 0; f < n0; f++) {
    if (rbft[f] != 2) continue;
    divided++;
    // The plane of f: the axis on which all its vertices agree.
    int axis = -1;
    for (int a = 0; a < 3 && axis < 0; a++) {
      bool same = true;
      for (int k = 1; k < FaceVertexCount(f); k++) same = same && rbpf[f][3 * k + a] == rbpf[f][a];
      if (same) axis = a;
    }
    ASSERT_GE(axis, 0);
    auto pieces = FacesInPlane(rblay[f], axis, rbpf[f][axis]);
    ASSERT_EQ(pieces.size(), 2u);
    double sum = 0;
    for (int32_t c : pieces) {
      EXPECT_GE(c, n0);
      sum += PolyArea(c);
      // The square quarter lies in the other box, the L-shaped rest outside.
      bool inside = std::fabs(PolyArea(c) - 2500) < 1e-6;
      EXPECT_EQ(rbBoolMark[c], inside ? 1 : 2) << "face " << f << " piece " << c;
    }
    EXPECT_NEAR(sum, area[f], 1e-6);
  }
  EXPECT_EQ(divided, 6);
  // The pieces keep the block closed and facing out.
  for (int32_t blk : {1, 2}) {
    auto faces = BlockFaces(blk);
    EXPECT_NEAR(SignedVolume(faces), 1e6, 1e-3);
  }
  // Every crossing pair is listed in both orders.
  ASSERT_GT(rbCrossPairN, 0);
  for (int32_t e = 0; e < rbCrossPairN; e += 2) {
    EXPECT_EQ(rbCrossPair[e][0], rbCrossPair[e + 1][1]);
    EXPECT_EQ(rbCrossPair[e][1], rbCrossPair[e + 1][0]);
    EXPECT_NE(rblay[rbCrossPair[e][0]], rblay[rbCrossPair[e][1]]);
  }
}

TEST_F(Intersect, BlocksThatDoNotTouchAreOnlyCleaned) {
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  BoxAt(2, 300, 0, 0, 100, 100, 100);
  // A face with a repeated and a collinear vertex.
  PutFace(12, 3, {{0, 0, 500}, {0, 0, 500}, {50, 0, 500}, {100, 0, 500}, {100, 100, 500}});
  const int32_t n0 = rbpfl;
  EXPECT_EQ(IntersectBlkFaces(1, 2), 0);
  EXPECT_EQ(rbpfl, n0);
  EXPECT_EQ(rbCrossPairN, 0);
  EXPECT_EQ(FaceVertexCount(12), 3);
  for (int32_t f = 0; f < n0; f++) EXPECT_EQ(rbft[f], 0);
}

TEST_F(Intersect, ABlockWithItselfOrOutOfRangeDividesNothing) {
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  BoxAt(2, 50, 50, 50, 100, 100, 100);
  const int32_t n0 = rbpfl;
  EXPECT_EQ(IntersectFaces(n0, 1, 1), n0);
  EXPECT_EQ(rbCrossFound, 0);
  EXPECT_EQ(IntersectFaces(n0, 1, 200), n0);
  EXPECT_TRUE(Drawn("ErIntersectFacesOvr.blk=200"));
  EXPECT_EQ(IntersectFaces(FaceMax + 1, 1, 2), rbpfl);
  EXPECT_TRUE(Drawn("ErIntersectFacesOvr.n=1201"));
  for (int32_t f = 0; f < n0; f++) EXPECT_EQ(rbft[f], 0);
}

TEST_F(Intersect, TheDrawingPathDrawsTheCutsAndDividesNothing) {
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  BoxAt(2, 50, 50, 50, 100, 100, 100);
  const int32_t n0 = rbpfl;
  rbIntMode = 1;
  InitViewParams();
  ViewAng[1] = 30;
  EXPECT_EQ(IntersectFaces(n0, 1, 2), n0);
  EXPECT_EQ(rbIntLevelCur, rbIntLevel);
  for (int32_t f = 0; f < n0; f++) EXPECT_EQ(rbft[f], 0);
  EXPECT_EQ(rbCrossFound, 1);
}

TEST_F(Intersect, AFullTableStopsDividing) {
  BoxAt(1, 0, 0, 0, 100, 100, 100);
  BoxAt(2, 50, 50, 50, 100, 100, 100);
  EXPECT_EQ(IntersectFaces(FaceMax - 4, 1, 2), FaceMax - 4);
  EXPECT_TRUE(Drawn("\033[2;2H Warn:Ov.FaceNumber.InInter "));
}

}  // namespace intersect_test
