// Point measures and point-ring words: distance, scale, perpendicular foot,
// centroid, mean, farthest member, first member away from two points, the
// near-zero test, a vertex of a face and the unit offset across a plane.
#include "point_body_fixture.h"

namespace point_ring_words_test {

class PointRingWords : public PointBodies {};

TEST_F(PointRingWords, DistanceIsSymmetricAndLeavesItsPoints) {
  double a = Pt(1, 2, 3), b = Pt(4, 6, 3), c = Pt(1, 2, 15), d = Pt(-1, -2, -1);
  struct Case {
    double p, q, want;
  } cases[] = {{a, a, 0}, {a, b, 5}, {b, a, 5}, {a, c, 12}, {a, d, std::sqrt(4 + 16 + 16)}};
  for (const Case& k : cases) EXPECT_NEAR(Call(30905, {k.p, k.q}), k.want, 1e-12);
  EXPECT_XYZ(a, 1, 2, 3);
  EXPECT_XYZ(b, 4, 6, 3);
}

TEST_F(PointRingWords, ScaleMakesANewPoint) {
  double a = Pt(1, -2, 3);
  struct Case {
    double s, x, y, z;
  } cases[] = {{0, 0, 0, 0}, {1, 1, -2, 3}, {-2, -2, 4, -6}};
  for (const Case& k : cases) {
    double p = Call(31402, {a, k.s}, PointCells());
    EXPECT_NE(CodeOf(p), CodeOf(a));
    EXPECT_XYZ(p, k.x, k.y, k.z);
    sfDelPoi(p);
  }
  EXPECT_XYZ(a, 1, -2, 3);
}

TEST_F(PointRingWords, PerpendicularFootSetsTheNodeCountBack) {
  double a = Pt(0, 0, 0), b = Pt(10, 0, 0);
  const int32_t start = rgh;
  sfNewNode(5, 5, 5);  // a node of the caller's, which stays
  struct Case {
    double c[3], want[3];
  } cases[] = {
      {{3, 4, 0}, {3, 0, 0}},     // off the line
      {{7, 0, 0}, {7, 0, 0}},     // on the line: c itself
      {{-5, 2, 9}, {-5, 0, 0}},   // beyond a
  };
  for (const Case& k : cases) {
    double c = Pt(k.c[0], k.c[1], k.c[2]);
    double f = Call(30914, {a, b, c}, PointCells());
    EXPECT_XYZ(f, k.want[0], k.want[1], k.want[2]);
    sfDelPoi(f);
  }
  EXPECT_EQ(rgh, start + 1);
  // a and b at one place: the foot is a, with the engine's warning
  TraceFromHere();
  double f = Call(30914, {a, Pt(0.05, 0, 0), Pt(4, 4, 4)}, PointCells());
  EXPECT_XYZ(f, 0, 0, 0);
  EXPECT_TRUE(Traced("Wr.NaisekiTnSinglr.d1="));
}

TEST_F(PointRingWords, CentroidDividesEachAxisByItsOwnDivisor) {
  double a = Pt(1, 2, 3), b = Pt(4, 5, 6), c = Pt(7, 8, 12);
  Lits(30897, {3, 3, 3});
  double p = Call(30897, {a, b, c}, PointCells());
  EXPECT_XYZ(p, 4, 5, 7);
  Lits(30897, {1, 3, 7});
  p = Call(30897, {a, b, c}, PointCells());
  EXPECT_XYZ(p, 12, 5, 3);
}

TEST_F(PointRingWords, MeanOfARingAndOfAnEmptyOne) {
  // zero, one, empty count, none: an empty-count cell other than 0 still
  // leaves an empty ring without a mean (no division by a count of 0)
  for (double empty : {0.0, -1.0}) {
    Lit(31114, 0, 0);
    Lit(31114, 1, 1);
    Lit(31114, 2, empty);
    SetLit(430285, 4711);
    double r = RingOf({Pt(0, 0, 0), Pt(2, 4, 6), Pt(4, 2, 0)});
    double m = Call(31114, {r}, PointCells());
    EXPECT_XYZ(m, 2, 2, 2);
    sfDelPoi(m);
    UL e = sMakeRing();
    TraceFromHere();
    EXPECT_EQ(Call(31114, {(double)e}), 4711);
    EXPECT_FALSE(Traced("ErDiv0"));
  }
}

TEST_F(PointRingWords, FarthestMemberIsTheRingsOwnAndTheLastOfATie) {
  Lits(31105, {-1, 4711});
  double a = Pt(0, 0, 0);
  double p1 = Pt(1, 0, 0), p2 = Pt(0, 5, 0), p3 = Pt(0, 0, 2), p4 = Pt(3, 4, 0);
  EXPECT_EQ(Call(31105, {a, RingOf({p1, p2, p3})}), p2);
  EXPECT_EQ(Call(31105, {a, RingOf({p1, p2, p3, p4})}), p4);  // p2 and p4 both 5 away
  EXPECT_EQ(Call(31105, {a, (double)sMakeRing()}), 4711);
}

TEST_F(PointRingWords, FirstMemberAwayFromTwoPoints) {
  SetLit(434781, 0);   // b's none
  SetLit(434791, -1);  // c's none, apart from b's
  SetLit(431829, 0.5);
  SetLit(434766, 4711);
  double p1 = Pt(0, 0, 0), p2 = Pt(1, 0, 0), p3 = Pt(2, 0, 0);
  double r = RingOf({p1, p2, p3});
  double n1 = Pt(0.25, 0, 0.25), n2 = Pt(1, 0.5, 0), n3 = Pt(2, -0.3, 0);
  struct Case {
    double b, c, want;
  } cases[] = {
      {0, -1, p1},     // none and none exclude nothing
      {n1, -1, p2},    // b near the first member
      {0, n1, p2},     // c near it
      {n1, n2, p3},    // both
      {n2, n1, p3},
      {p3, n2, p1},
  };
  for (const Case& k : cases) EXPECT_EQ(Call(31171, {r, k.b, k.c}), k.want) << k.b << " " << k.c;
  double all = RingOf({p1, p3});
  EXPECT_EQ(Call(31171, {all, n1, n3}), 4711);
  EXPECT_EQ(Call(31171, {(double)sMakeRing(), 0, -1}), 4711);
}

TEST_F(PointRingWords, NearZeroTestAgainstTheOrigin) {
  SetLit(427716, 0);
  SetLit(431844, 0);
  SetLit(431849, 0);
  SetLit(431854, 1);
  SetLit(431859, 0);
  const double b = 0.5;
  struct Case {
    double x, y, z, want;
  } cases[] = {{b, -b, 0, 1}, {2 * b, 0, 0, 0}, {0, 0, 0, 1}, {0, 0, -0.6, 0}};
  for (const Case& k : cases) {
    double p = Pt(k.x, k.y, k.z);
    EXPECT_EQ(Call(30966, {p, b}), k.want);
    EXPECT_EQ(oifret, (UL)k.want);
  }
  // the yes and no constants are what the word answers, and the condition
  SetLit(427716, 0);
  SetLit(431844, 0);
  SetLit(431849, 0);
  SetLit(431854, 3);
  SetLit(431859, 2);
  EXPECT_EQ(Call(30966, {Pt(0, 0, 0), b}), 3);
  EXPECT_EQ(oifret, 3u);
  // a reference point off the origin, each coordinate its own
  SetLit(427716, 10);
  SetLit(431844, 20);
  SetLit(431849, 30);
  EXPECT_EQ(Call(30966, {Pt(10.4, 19.6, 30), b}), 3);
  for (const Case& k : {Case{20, 10, 30, 0}, Case{10, 30, 20, 0}, Case{0, 0, 0, 0}})
    EXPECT_EQ(Call(30966, {Pt(k.x, k.y, k.z), b}), 2) << k.x << " " << k.y << " " << k.z;
}

TEST_F(PointRingWords, VertexOfAFaceAndAPlaceOutsideTheTable) {
  Lits(30722, {1, 2, 4711});
  Block(1, "blkV", 10, 20, 30);
  ASSERT_GT(rbpfl, 0);
  double p = Call(30722, {0, 0}, PointCells());
  EXPECT_XYZ(p, rbpf[0][0], rbpf[0][1], rbpf[0][2]);
  p = Call(30722, {0, 3}, PointCells());
  EXPECT_XYZ(p, rbpf[0][3], rbpf[0][4], rbpf[0][5]);
  // a face past the table, an index past the row, and the last index whose
  // offsets leave the row: reported by the face entry, no point made
  struct Case {
    double f, i;
  } cases[] = {{1200, 0}, {5000, 3}, {0, 120}, {0, 119}};
  for (const Case& k : cases) {
    TraceFromHere();
    EXPECT_EQ(Call(30722, {k.f, k.i}), 4711) << k.f << " " << k.i;
    EXPECT_TRUE(Traced("GetRbpfValW")) << k.f << " " << k.i;
  }
}

TEST_F(PointRingWords, UnitOffsetAcrossAPlane) {
  // tolerance, yes, the constant point
  SetLit(422623, 0.01);
  SetLit(423498, 1);
  SetLit(420024, 7);
  SetLit(422701, 8);
  SetLit(423326, 9);
  SetLit(427716, 0);
  SetLit(431844, 0);
  SetLit(431849, 0);
  SetLit(431854, 1);
  SetLit(431859, 0);
  double a = Pt(1, 1, 1), b = Pt(0, 0, 3);
  double g = Call(30761, {a, b, Pt(3, 1, 1)}, PointCells());
  EXPECT_XYZ(g, 1, 0, 1);  // a + unit((2, 0, 0) x (0, 0, 3))
  EXPECT_TRUE(Shown().empty());
  // c at a: the constant point, with the message word
  g = Call(30761, {a, b, Pt(1, 1, 1.001)}, PointCells());
  EXPECT_XYZ(g, 7, 8, 9);
  EXPECT_EQ(Shown(), std::vector<UL>{424112});
  // b along c - a: no direction to offset by, the constant point again
  g = Call(30761, {a, Pt(4, 0, 0), Pt(3, 1, 1)}, PointCells());
  EXPECT_XYZ(g, 7, 8, 9);
  EXPECT_EQ(Shown().size(), 2u);
  EXPECT_XYZ(a, 1, 1, 1);
}

}  // namespace point_ring_words_test
