// Face intersection step by step on small hand-made faces: the point lists
// (sorting, thinning, overlap), the crossing of two faces into their cross
// lists, and the chaining of segments into rings.
#include "geometry/geo_fixture.h"

namespace crossing_test {

using Crossing = GeoTest;

void SetPb(double (*pb)[RbpbMax], std::initializer_list<P3> pts) {
  int i = 0;
  for (const P3& p : pts) {
    pb[0][i] = p[0];
    pb[1][i] = p[1];
    pb[2][i] = p[2];
    i++;
  }
}
P3 Pb(const double (*pb)[RbpbMax], int i) { return {pb[0][i], pb[1][i], pb[2][i]}; }

// The points of a cross list (or polyline) up to its end, separators as
// {CrsSep, 0, 0}.
std::vector<P3> ListOf(const double* row) {
  std::vector<P3> v;
  for (int i = 0; i + 3 <= FaceLen && row[i] != PolyEnd; i += 3)
    v.push_back(row[i] == CrsSep ? P3{CrsSep, 0, 0} : P3{row[i], row[i + 1], row[i + 2]});
  return v;
}

TEST_F(Crossing, SortGoesDownTheAxisOfLargestSpread) {
  struct Case {
    std::vector<P3> in, want;
  };
  const Case cases[] = {
      {{{10, 0, 0}, {30, 1, 0}, {20, 2, 0}}, {{30, 1, 0}, {20, 2, 0}, {10, 0, 0}}},   // along x
      {{{0, 5, 1}, {0, -5, 2}, {1, 9, 0}}, {{1, 9, 0}, {0, 5, 1}, {0, -5, 2}}},       // along y
      {{{0, 0, 4}, {4, 4, 8}, {0, 4, 0}}, {{4, 4, 8}, {0, 0, 4}, {0, 4, 0}}},         // equal spreads: z
      {{{7, 0, 0}, {7, 1, 0}}, {{7, 1, 0}, {7, 0, 0}}},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.in.size(); i++) {
      rbpb[0][i] = c.in[i][0];
      rbpb[1][i] = c.in[i][1];
      rbpb[2][i] = c.in[i][2];
    }
    ASSERT_EQ(SortRbpb((int)c.in.size()), (int)c.in.size());
    for (size_t i = 0; i < c.want.size(); i++) EXPECT_EQ(Pb(rbpb, (int)i), c.want[i]) << i;
  }
}

TEST_F(Crossing, SortKeepsThirtyNinePoints) {
  for (int i = 0; i < 45; i++) rbpb[0][i] = i, rbpb[1][i] = rbpb[2][i] = 0;
  EXPECT_EQ(SortRbpb(45), 39);
  EXPECT_TRUE(Drawn("Err=ov.RBPRING3. "));
  EXPECT_EQ(rbpb[0][0], 44);
  EXPECT_EQ(rbpb[0][38], 6);
}

TEST_F(Crossing, ThinKeepsTwoOfThreeEqualPoints) {
  SetPb(rbpb, {{0, 0, 0}, {0.005, 0, 0}, {0.009, 0, 0}, {5, 0, 0}});
  EXPECT_EQ(ThinRbpb(4), 3);
  EXPECT_EQ(Pb(rbpb, 0), (P3{0, 0, 0}));
  EXPECT_EQ(Pb(rbpb, 1), (P3{0.009, 0, 0}));
  EXPECT_EQ(Pb(rbpb, 2), (P3{5, 0, 0}));
  // A line through a vertex gives two equal crossings: one stays, and a
  // single point is no segment.
  SetPb(rbpb, {{3, 3, 0}, {3, 3, 0}});
  EXPECT_EQ(ThinRbpb(2), 0);
}

TEST_F(Crossing, OverlapKeepsWhatLiesInBothSetsOfSegments) {
  struct Case {
    std::vector<P3> a, b;
    std::vector<P3> want;
  };
  // The ends of b inside a piece of a come first, then the ends of a inside
  // the piece of b.
  const Case cases[] = {
      // b inside a
      {{{100, 0, 0}, {0, 0, 0}}, {{80, 0, 0}, {20, 0, 0}}, {{80, 0, 0}, {20, 0, 0}}},
      // partly overlapping
      {{{100, 0, 0}, {50, 0, 0}}, {{70, 0, 0}, {0, 0, 0}}, {{70, 0, 0}, {50, 0, 0}}},
      // apart
      {{{100, 0, 0}, {50, 0, 0}}, {{40, 0, 0}, {0, 0, 0}}, {}},
      // two pieces of a (a face with a notch) against one of b
      {{{100, 0, 0}, {60, 0, 0}, {40, 0, 0}, {0, 0, 0}}, {{90, 0, 0}, {10, 0, 0}},
       {{90, 0, 0}, {60, 0, 0}, {10, 0, 0}, {40, 0, 0}}},
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.a.size(); i++) rbpb[0][i] = c.a[i][0], rbpb[1][i] = c.a[i][1], rbpb[2][i] = c.a[i][2];
    for (size_t i = 0; i < c.b.size(); i++) rbpb2[0][i] = c.b[i][0], rbpb2[1][i] = c.b[i][1], rbpb2[2][i] = c.b[i][2];
    int k = OverlapSegSets((int)c.a.size(), (int)c.b.size());
    ASSERT_EQ(k, (int)c.want.size());
    for (int i = 0; i < k; i++) EXPECT_EQ(Pb(rbpb3, i), c.want[i]) << i;
  }
  // A single touching point is written but not counted.
  SetPb(rbpb, {{100, 0, 0}, {50, 0, 0}});
  SetPb(rbpb2, {{50, 0, 0}, {0, 0, 0}});
  EXPECT_EQ(OverlapSegSets(2, 2), 0);
}

// Face 0: the square 0..100 in z = 0. Face 1 (block 2): a square standing in
// y = 50 over x 20..80, z -50..50. They cross along y = 50, z = 0 from x 20
// to 80.
class TwoSquares : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    PutFace(0, 1, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    PutFace(1, 2, {{20, 50, -50}, {80, 50, -50}, {80, 50, 50}, {20, 50, 50}});
  }
};

TEST_F(TwoSquares, CrossingAppendsTheCrossSegmentToBothFaces) {
  int32_t keep = rgh;
  CrsAppend(1, 0);
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(rbCrossFound, 1);
  ASSERT_EQ(rbCrossPairN, 2);
  EXPECT_EQ(rbCrossPair[0][0], 1);
  EXPECT_EQ(rbCrossPair[0][1], 0);
  EXPECT_EQ(rbCrossPair[1][0], 0);
  EXPECT_EQ(rbCrossPair[1][1], 1);
  for (int32_t f : {0, 1}) {
    // Segment form: two points, then a separator; the count is the
    // separator's place plus 1.
    ASSERT_EQ(rbcrsl[f], 7) << f;
    const double* r = rbcrs[f];
    EXPECT_EQ(r[6], CrsSep);
    EXPECT_TRUE(Near3(r, 80, 50, 0, 1e-6));
    EXPECT_TRUE(Near3(r + 3, 20, 50, 0, 1e-6));
    for (int i = 0; i < 6; i++) EXPECT_EQ(rbcrsFace[f][i], 1 - f);
  }
}

TEST_F(TwoSquares, ASegmentAlongAnEdgeGoesToTheOtherFaceOnly) {
  PutFace(1, 2, {{20, 0, -50}, {80, 0, -50}, {80, 0, 50}, {20, 0, 50}});
  CrsAppend(1, 0);
  EXPECT_EQ(rbCrossFound, 1);
  EXPECT_EQ(rbcrsl[0], 0);   // it lies along face 0's edge y = 0
  EXPECT_EQ(rbcrsl[1], 7);
}

TEST_F(TwoSquares, ParallelOrApartFacesGiveNothing) {
  PutFace(1, 2, {{0, 0, 10}, {100, 0, 10}, {100, 100, 10}, {0, 100, 10}});   // parallel
  CrsAppend(1, 0);
  PutFace(1, 2, {{20, 50, 5}, {80, 50, 5}, {80, 50, 50}, {20, 50, 50}});     // above the square
  CrsAppend(1, 0);
  EXPECT_EQ(rbCrossFound, 0);
  EXPECT_EQ(rbCrossPairN, 0);
  EXPECT_EQ(rbcrsl[0], 0);
  EXPECT_EQ(rbcrsl[1], 0);
}

TEST_F(TwoSquares, CrossListsNeverPassTheirRow) {
  // Crossing the same pair again and again fills the row; the append that
  // would pass double 114 stops and the count stays inside the row.
  for (int i = 0; i < 20; i++) CrsAppend(1, 0);
  EXPECT_TRUE(Drawn("Err=ov.RBPRING3. "));
  for (int32_t f : {0, 1}) {
    EXPECT_LE(rbcrsl[f], FaceLen);
    EXPECT_EQ(rbcrs[f][rbcrsl[f] - 1], CrsSep);
  }
}

TEST_F(TwoSquares, CrossingThePairFromTheBlocksMakesOneRingPerFace) {
  CrossFacesOfBlks(1, 2);
  for (int32_t f : {0, 1}) {
    auto v = ListOf(rbcrs[f]);
    ASSERT_EQ(v.size(), 2u) << f;
    EXPECT_EQ(rbcrsl[f], 7);
  }
  // Faces of one block are never crossed with each other.
  rblay[1] = 1;
  CrossFacesOfBlks(1, 2);
  EXPECT_EQ(rbcrsl[0], 1);
  EXPECT_EQ(rbcrs[0][0], PolyEnd);
}

// Segments in rbary as point pairs; the rings ChainSegments makes of them.
struct ChainCase {
  const char* what;
  std::vector<P3> segs;
  std::vector<std::vector<P3>> rings;
};

TEST_F(Crossing, ChainingJoinsSegmentsIntoRings) {
  const P3 A{0, 0, 0}, B{10, 0, 0}, C{10, 10, 0}, D{0, 10, 0}, E{50, 50, 0}, F{60, 50, 0};
  const ChainCase cases[] = {
      {"open chain in order", {A, B, B, C, C, D}, {{D, C, B, A}}},
      {"open chain from its middle", {B, C, A, B, C, D}, {{A, B, C, D}}},
      {"closed ring", {A, B, B, C, C, D, D, A}, {{A, D, C, B, A}}},
      {"two separate segments", {A, B, E, F}, {{B, A}, {F, E}}},
      {"one segment", {E, F}, {{F, E}}},
  };
  for (const ChainCase& c : cases) {
    for (size_t i = 0; i < c.segs.size(); i++) {
      memcpy(rbary + 3 * i, c.segs[i].data(), sizeof(double) * 3);
      for (int e = 0; e < 3; e++) rbaryFace[3 * i + e] = (int32_t)(100 + i / 2);
    }
    rbary[3 * c.segs.size()] = PolyEnd;
    ChainSegments();
    std::vector<std::vector<P3>> got(1);
    for (const P3& p : ListOf(rbary)) {
      if (p[0] == CrsSep) got.emplace_back();
      else got.back().push_back(p);
    }
    EXPECT_EQ(got, c.rings) << c.what;
  }
  // The crossing faces travel with their points.
  const P3 segs[] = {A, B, B, C};
  for (int i = 0; i < 4; i++) {
    memcpy(rbary + 3 * i, segs[i].data(), sizeof(double) * 3);
    for (int e = 0; e < 3; e++) rbaryFace[3 * i + e] = 100 + i / 2;
  }
  rbary[12] = PolyEnd;
  ChainSegments();
  // C (segment 101), B (joint, written from segment 101), A (segment 100).
  EXPECT_EQ(rbaryFace[0], 101);
  EXPECT_EQ(rbaryFace[6], 100);
}

TEST_F(Crossing, ChainingManySingleSegmentsStaysInsideItsRow) {
  // Twenty separate segments need more room as rings than the row has.
  for (int i = 0; i < 20; i++) {
    double x = 10.0 * i;
    const double pts[6] = {x, 0, 0, x, 5, 0};
    memcpy(rbary + 6 * i, pts, sizeof pts);
  }
  ChainSegments();
  EXPECT_TRUE(Drawn("Err=ov.RBPRING3. "));
  int n = PolyLenOf(rbary);
  EXPECT_LT(n, FaceLen);
  EXPECT_EQ(rbary[n], PolyEnd);
}

}  // namespace crossing_test
