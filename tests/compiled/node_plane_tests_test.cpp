// Plane and line tests on temporary nodes: the current plane and the
// projection on it, the point off a line, crossing segments and their
// crossing point, the axis ordered by a moment's sense, and the line
// through a triangle.
#include "point_body_fixture.h"

namespace node_plane_tests_test {

class NodePlaneTests : public PointBodies {
 protected:
  // Sets the plane through the three points and checks that the word keeps
  // exactly its three nodes.
  void Plane(double a, double b, double c) {
    int32_t before = rgh;
    EXPECT_EQ(sf30851(a, b, c), 55);
    EXPECT_EQ(rgh, before + 3);
    EXPECT_TRUE(ScratchRegister().empty());
  }
};

TEST_F(NodePlaneTests, ProjectionOnThePlaneOfThreePoints) {
  SetLit(421686, 55);
  int32_t start = rgh;
  Plane(Pt(0, 0, 0), Pt(10, 0, 0), Pt(0, 0, 10));
  struct Case {
    double p[3], want[3];
  } cases[] = {
      {{3, 7, 4}, {3, 0, 4}},
      {{2, 0, 5}, {2, 0, 5}},     // a point of the plane
      {{0, -100, 0}, {0, 0, 0}},  // a + the normal gives a
  };
  for (const Case& k : cases) {
    double f = Call(30870, {Pt(k.p[0], k.p[1], k.p[2])}, PointCells());
    EXPECT_XYZ(f, k.want[0], k.want[1], k.want[2]);
  }
  sfSetNodeCount(start);
  // two of the plane's points at one place: reported, the point itself back
  Plane(Pt(1, 1, 1), Pt(1, 1, 1), Pt(0, 0, 10));
  double f = Call(30870, {Pt(3, 7, 4)}, PointCells());
  EXPECT_TRUE(OnScreen("Er.BadPlane. "));
  EXPECT_XYZ(f, 3, 7, 4);
}

TEST_F(NodePlaneTests, PointBesideAPointOffItsLine) {
  // shift 1, limit 1, yes, shift 2, shift 3, limit 2, none
  SetLit(423750, 1);
  SetLit(426514, 0.1);
  Lit(30771, 2, 1);
  SetLit(419172, 3);
  SetLit(420741, 2);
  SetLit(425648, 0.1);
  SetLit(423823, 4711);
  double a = Pt(0, 0, 0);
  // b off the x axis: the first candidate
  double p = Call(30771, {a, Pt(0, 10, 0)}, PointCells());
  EXPECT_XYZ(p, 1, 0, 0);
  // b on the x axis through a: the second candidate
  p = Call(30771, {a, Pt(10, 0, 0)}, PointCells());
  EXPECT_XYZ(p, -2, 2, 0);
  EXPECT_TRUE(Shown().empty());
  // both candidates within the limits of the line
  SetLit(423750, 1);
  SetLit(426514, 0.1);
  Lit(30771, 2, 1);
  SetLit(419172, 3);
  SetLit(420741, 2);
  SetLit(425648, 5);
  SetLit(423823, 4711);
  EXPECT_EQ(Call(30771, {a, Pt(10, 0, 0)}), 4711);
  EXPECT_EQ(Shown(), std::vector<UL>{421781});
}

TEST_F(NodePlaneTests, SegmentsCrossAndTheirCrossingPoint) {
  SetLit(430390, 0);
  SetLit(430565, 4711);
  SetLit(431090, 4712);
  struct Case {
    double a[3], b[3], c[3], d[3];
    double cross;
  } cases[] = {
      {{0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, 1},      // at their middles
      {{0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, 0},     // the lines cross past the first
      {{0, 0, 0}, {4, 0, 0}, {1, 1, 0}, {1, 5, 0}, 0},      // past the second
  };
  for (const Case& k : cases) {
    double a = Pt(k.a[0], k.a[1], k.a[2]), b = Pt(k.b[0], k.b[1], k.b[2]);
    double c = Pt(k.c[0], k.c[1], k.c[2]), d = Pt(k.d[0], k.d[1], k.d[2]);
    EXPECT_EQ(Call(30880, {a, b, c, d}), k.cross);
    EXPECT_EQ(oifret, (UL)k.cross);
    if (k.cross == 1) {
      double p = Call(31057, {a, b, c, d}, PointCells());
      EXPECT_XYZ(p, 1, 1, 0);
    } else {
      EXPECT_EQ(Call(31057, {a, b, c, d}), 4711);
    }
  }
  // parallel segments: no crossing point is made either way
  double r = Call(31057, {Pt(0, 0, 0), Pt(4, 0, 0), Pt(0, 1, 0), Pt(4, 1, 0)});
  EXPECT_TRUE(r == 4711 || r == 4712) << r;
  EXPECT_EQ(r == 4712, WasShown(431040));
}

TEST_F(NodePlaneTests, AxisOrderedByTheMomentsSenseExchangesAtMostOnce) {
  Lit(30890, 0, 0);
  double a = Pt(0, 0, 0), b = Pt(0, 0, 1), c = Pt(1, 0, 0);
  // a moment of positive sense about a -> b: nothing changes
  EXPECT_EQ(Call(30890, {a, b, c, Pt(0, 1, 0)}), 1);
  EXPECT_XYZ(a, 0, 0, 0);
  EXPECT_XYZ(b, 0, 0, 1);
  // negative: a and b exchange their coordinates, once
  double d = Pt(0, -1, 0);
  EXPECT_EQ(Call(30890, {a, b, c, d}), 0);
  EXPECT_XYZ(a, 0, 0, 1);
  EXPECT_XYZ(b, 0, 0, 0);
  EXPECT_EQ(Call(30890, {a, b, c, d}), 1);
  EXPECT_XYZ(a, 0, 0, 1);
  EXPECT_XYZ(b, 0, 0, 0);
}

TEST_F(NodePlaneTests, LineAlongTheTrianglesPlaneDoesNotMeetIt) {
  double r = Call(30860, {Pt(0, 0, 0), Pt(10, 0, 0), Pt(0, 10, 0), Pt(1, 1, 0), Pt(1, 0, 0)});
  EXPECT_EQ(r, 0);
  EXPECT_EQ(oifret, 0u);
}

}  // namespace node_plane_tests_test
