// Point and vector words: the arithmetic, the unit vector and its too-short
// case, the normal point, the same-direction test, the opposite and fixed
// points, the face normal, the guarded deletes, and none passed upwards for
// an argument that is no point.
#include "point_library_fixture.h"

namespace point_vectors_test {

using PointVectors = PointLibrary;

TEST_F(PointVectors, SumsDifferencesAndCrossProductsMakeANewPoint) {
  struct Case {
    UL code;
    Xyz a, b, want;
  } cases[] = {
      {29683, {5, 7, 9}, {1, 2, 3}, {4, 5, 6}},     // a - b
      {29668, {5, 7, 9}, {1, 2, 3}, {-4, -5, -6}},  // b - a
      {29675, {5, 7, 9}, {1, 2, 3}, {6, 9, 12}},
      {29628, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {29628, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {29628, {2, 3, 4}, {5, 6, 7}, {-3, 6, -3}},
  };
  for (const Case& c : cases) {
    double a = Pt(c.a), b = Pt(c.b);
    double r = Call(c.code, {a, b}, poiCells_);
    EXPECT_TRUE(IsAt(r, c.want)) << c.code;
    // the arguments are only read
    EXPECT_TRUE(IsAt(a, c.a)) << c.code;
    EXPECT_TRUE(IsAt(b, c.b)) << c.code;
  }
  double p = Pt(1, -2, 3.5);
  double q = Call(29590, {p}, poiCells_);
  EXPECT_NE(q, p);
  EXPECT_TRUE(IsAt(q, {1, -2, 3.5}));
}

TEST_F(PointVectors, DotProductAndLength) {
  EXPECT_DOUBLE_EQ(Call(29635, {Pt(1, 2, 3), Pt(4, -5, 6)}), 12);
  EXPECT_DOUBLE_EQ(Call(29713, {Pt(3, 4, 0)}), 5);
  EXPECT_DOUBLE_EQ(Call(29713, {Pt(0, 0, 0)}), 0);
}

TEST_F(PointVectors, UnitVectorAndTheVectorTooShortForOne) {
  double r = Call(29642, {Pt(3, 4, 0)}, poiCells_);
  EXPECT_TRUE(IsAt(r, {0.6, 0.8, 0}));
  EXPECT_TRUE(Shown().empty());

  Plant(29642, 1, Sentinel(1));
  double z = Pt(0, 0, 0);
  EXPECT_EQ(Call(29642, {z}), Sentinel(1));
  EXPECT_EQ(Shown(), std::vector<double>{388186});
  EXPECT_TRUE(IsAt(z, {0, 0, 0}));  // still a valid point

  // a tolerance below 0 does not let the zero vector reach the division
  Plant(29642, 0, -1);
  EXPECT_EQ(Call(29642, {z}), Sentinel(1));
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_FALSE(OnScreen("ErDiv0"));
  // the test is on the squared length: 0.01 squared is below a tolerance of 0.001
  Plant(29642, 0, 0.001);
  EXPECT_EQ(Call(29642, {Pt(0.01, 0, 0)}), Sentinel(1));
}

TEST_F(PointVectors, NormalPointOfThreePointsFreesItsTemporaries) {
  struct Case {
    Xyz a, b, c, want;
  } cases[] = {
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
      {{1, 1, 1}, {1, 5, 1}, {1, 1, 9}, {2, 1, 1}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(IsAt(Call(29706, {Pt(c.a), Pt(c.b), Pt(c.c)}, poiCells_), c.want));
  EXPECT_TRUE(Shown().empty());
  // three points on a line: the unit vector fails, and so does the normal point
  EXPECT_EQ(Call(29706, {Pt(0, 0, 0), Pt(1, 1, 1), Pt(2, 2, 2)}), 0);
  EXPECT_EQ(Shown(), std::vector<double>{388186});
}

TEST_F(PointVectors, NoPointInGivesNoneOut) {
  UL obj = Obj();  // a ring that is no point
  struct Case {
    UL code;
    std::vector<double> args;
  } cases[] = {
      {29590, {0}},
      {29675, {0, Pt(1, 2, 3)}},
      {29683, {Pt(1, 2, 3), 0}},
      {29668, {(double)obj, Pt(1, 2, 3)}},
      {29628, {Pt(1, 2, 3), (double)obj}},
      {29642, {0}},
      {29699, {(double)obj}},
      {29635, {0, Pt(1, 2, 3)}},
      {29713, {(double)obj}},
  };
  for (const Case& c : cases) EXPECT_EQ(Call(c.code, c.args), 0) << c.code;
  // 0 is the none value and passes quietly; a ring that is no point is reported
  EXPECT_TRUE(OnScreen("NotPoi"));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(PointVectors, SameDirectionWithinATolerance) {
  Plant(29660, 2, 11);  // yes
  Plant(29660, 3, 12);  // no
  struct Case {
    Xyz a, b;
    double c;
    bool along;
  } cases[] = {
      {{1, 0, 0}, {5, 0, 0}, 0, true},
      {{1, 0, 0}, {1, 1, 0}, 0.2, false},  // cos 45 = 0.707 below 0.8
      {{1, 0, 0}, {1, 1, 0}, 0.3, true},
      {{0, 2, 0}, {0, -2, 0}, 1.5, false},
      {{0, 2, 0}, {0, -2, 0}, 2, true},  // the threshold at -1
  };
  for (const Case& c : cases) {
    double r = Call(29660, {Pt(c.a), Pt(c.b), c.c});
    EXPECT_EQ(r, c.along ? 11 : 12) << c.c;
    EXPECT_EQ(oifret, c.along ? 1u : 0u) << c.c;
  }
  // K1 and K2 shape the threshold: 0.5 - 0.3 / 2 = 0.35 lets 45 degrees through
  Plant(29660, 0, 0.5);
  Plant(29660, 1, 2);
  EXPECT_EQ(Call(29660, {Pt(1, 0, 0), Pt(1, 1, 0), 0.3}), 11);
  // a vector too short for a direction points no way, even at the lowest threshold
  EXPECT_EQ(Call(29660, {Pt(0, 0, 0), Pt(1, 0, 0), 10}), 12);
  EXPECT_EQ(oifret, 0u);
  EXPECT_EQ(Shown(), std::vector<double>{388186});
}

TEST_F(PointVectors, OppositeAndFixedPoints) {
  EXPECT_TRUE(IsAt(Call(29699, {Pt(1, -2, 3)}, poiCells_), {-1, 2, -3}));
  Plant(29699, 0, 10);
  Plant(29699, 1, 20);
  Plant(29699, 2, 30);
  EXPECT_TRUE(IsAt(Call(29699, {Pt(1, -2, 3)}, poiCells_), {9, 22, 27}));
  EXPECT_TRUE(IsAt(Call(29537, {}, poiCells_), {7, 8, 9}));
  Plant(29544, 0, 44);
  EXPECT_EQ(Call(29544, {Pt(1, 2, 3)}), 44);
}

TEST_F(PointVectors, FaceNormalsOfABox) {
  UL name = PlantBlock(3, "bx", 4, 6, 8, 1, 1, 1);
  std::vector<Xyz> got;
  for (int k = 1;; k++) {
    double f = sfNthFaceOfBlk(name, k);
    if (f == 1000000 || k > 10) break;
    double n = Call(29650, {f}, poiCells_);
    got.push_back(XyzOf(n));
    sfDelPoi(n);
  }
  ASSERT_EQ(got.size(), 6u);
  // six unit normals, one along each half-axis
  double sum[3] = {0, 0, 0};
  for (const Xyz& v : got) {
    EXPECT_NEAR(std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z), 1, 1e-9);
    EXPECT_NEAR(v.x * v.x + v.y * v.y + v.z * v.z, 1, 1e-9);
    sum[0] += v.x;
    sum[1] += v.y;
    sum[2] += v.z;
  }
  for (double s : sum) EXPECT_NEAR(s, 0, 1e-9);
}

TEST_F(PointVectors, GuardedDeletesFreeAPointButNotNone) {
  for (UL code : {29567u, 29574u}) {
    Plant(code, 1, 5);
    double p = Pt(1, 2, 3);
    EXPECT_EQ(Call(code, {p}, -poiCells_), 5) << code;
    EXPECT_TRUE(Freed(CodeOf(p))) << code;
    EXPECT_EQ(Call(code, {0}), 5) << code;
    // a none value of its own: a point equal to it stays
    double q = Pt(4, 5, 6);
    Plant(code, 0, q);
    EXPECT_EQ(Call(code, {q}), 5) << code;
    EXPECT_TRUE(IsAt(q, {4, 5, 6})) << code;
  }
  EXPECT_FALSE(OnScreen("DelPoi"));
}

}  // namespace point_vectors_test
