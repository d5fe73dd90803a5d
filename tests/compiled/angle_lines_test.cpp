// Angles, directions and the distance of a point from a line: the one-period
// fold, the unsigned difference, the tolerance test, plane directions of
// segments and edges, and the line distance through the node area.
#include <cmath>

#include "topic_points_fixture.h"

namespace angle_lines_test {

class AngleLines : public TopicPoints {
 protected:
  void SetUp() override {
    TopicPoints::SetUp();
    // the fold's lower bound, the difference's sign test and base, half the period
    SetLit(252988, 0);
    SetLit(253122, 0);
    SetLit(253073, 0);
    SetLit(253049, 2);
    // radians to degrees: 360 / (2 pi)
    SetLit(252998, 2);
    SetLit(252584, M_PI);
    SetLit(253153, 0);
    // the tolerance test: [0 - tol, tol]
    SetLit(253160, 0);
    SetLit(252403, 1);
    SetLit(253218, 0);
    SetLit(252428, 41);
    SetLit(252377, 42);
  }
};

TEST_F(AngleLines, FoldMovesByOnePeriodEachWay) {
  struct Case {
    double x, want;
  } cases[] = {
      {360, 0},      // the upper test is >=
      {359.5, 359.5},
      {0, 0},
      {-90, 270},
      {900, 540},    // two and a half periods: one period off only
      {-450, -90},   // likewise below
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Call(25525, {c.x}), c.want) << c.x;
  // the lower bound is the cell's: below 10 takes a period up
  SetLit(252988, 10);
  EXPECT_DOUBLE_EQ(Call(25525, {5}), 365);
}

TEST_F(AngleLines, DifferenceStaysInTheLowerHalf) {
  struct Case {
    double a, b, want;
  } cases[] = {
      {10, 30, 20},    // negative difference turned by the base cell
      {30, 10, 20},
      {190, 10, 180},  // exactly half the period is kept (strict test)
      {200, 10, 170},  // above half: the period minus it
      {10, 370, 0},    // -360 -> 360 -> folded to 0
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Call(25518, {c.a, c.b}), c.want) << c.a << " " << c.b;
  // the base of a negative difference is the cell's own: 720 + 20 = 740,
  // folded to 380, above half: 360 - 380
  SetLit(253073, 720);
  EXPECT_DOUBLE_EQ(Call(25518, {10, 30}), -20);
}

TEST_F(AngleLines, ToleranceBoundsAreInclusive) {
  struct Case {
    double x;
    bool in;
  } cases[] = {{0.5, true}, {-0.5, true}, {0, true}, {0.5000001, false}, {-0.6, false}, {7, false}};
  for (const Case& c : cases) {
    double r = Call(25487, {c.x});
    EXPECT_EQ(r, L(c.in ? 252428 : 252377)) << c.x;
    EXPECT_EQ(oifret, c.in ? 1u : 0u) << c.x;
  }
  // the lower bound is cell 253160 minus the tolerance
  SetLit(253160, 1);
  EXPECT_EQ(Call(25487, {0.5}), L(252428));
  EXPECT_EQ(Call(25487, {0.4}), L(252377));
}

TEST_F(AngleLines, PlaneDirectionsOfSegmentsPointsAndEdges) {
  struct Case {
    double x1, y1, x2, y2, want;
  } cases[] = {
      {0, 0, 1, 0, 0}, {0, 0, 0, 1, 90}, {0, 0, -1, 0, 180}, {0, 0, 0, -1, 270}, {1, 1, 2, 2, 45}, {5, 5, 4, 6, 135},
  };
  for (const Case& c : cases) EXPECT_NEAR(Call(25533, {c.x1, c.y1, c.x2, c.y2}), c.want, 1e-6) << c.x2 << c.y2;

  UL p = MakePoint(1, 1, 9), q = MakePoint(1, 3, -9), s = MakePoint(3, 1, 0);
  EXPECT_NEAR(Call(25541, {(double)p, (double)q}), 90, 1e-6);
  // the X-Y plane only: Z plays no part
  EXPECT_NEAR(Call(25541, {(double)q, (double)p}), 270, 1e-6);
  EXPECT_NEAR(Call(25550, {(double)Edge(p, s)}), 0, 1e-6);
  EXPECT_NEAR(Call(25550, {(double)Edge(s, q)}), 135, 1e-6);
  // the signed difference of two directions, folded: 90 - 135 = -45 -> 315
  EXPECT_NEAR(Call(25558, {(double)p, (double)q, (double)s, (double)q}), 315, 1e-6);
  EXPECT_EQ(Misses(), 0);
}

TEST_F(AngleLines, EdgesWithoutTwoPointsHandZeroToTheReaders) {
  UL p = MakePoint(1, 1, 0), q = MakePoint(2, 2, 0);
  // sf25550 reads 130911 alone: an edge under 130918 gives it no points
  Call(25550, {(double)Edge(p, q, kEndsAlt)});
  EXPECT_EQ(Misses(), 4);
  // an edge with one point: the second place is empty, and the readers are
  // asked about 0, never about the copy's head
  Call(25550, {(double)Edge(p, 0)});
  EXPECT_EQ(Misses(), 6);
  for (UL k = 0; k < ReaderX().Calls(); k++) {
    double o = ReaderX().Args(k)[0];
    EXPECT_TRUE(o == 0 || o == p) << o;
  }
}

TEST_F(AngleLines, ThreePlaneDifferenceTakesEachEdgesOwnAttribute) {
  UL o = MakePoint(0, 0, 0), x = MakePoint(1, 0, 0), y = MakePoint(0, 1, 0);
  UL e1 = Edge(o, x), e2 = Edge(o, y, kEndsAlt);
  // X-Y: 0 against 90; Y-Z: both 0 (no extent); Z-X: 90 against 0
  EXPECT_NEAR(Call(25578, {(double)e1, (double)e2}), 180, 1e-6);
  EXPECT_NEAR(Call(25578, {(double)e2, (double)e1}), 180, 1e-6);
  // an edge that has 130911 is read there even when it has 130918 too
  Put(e1, kEndsAlt, y);
  Put(e1, kEndsAlt, o);
  EXPECT_NEAR(Call(25578, {(double)e1, (double)Edge(o, x)}), 0, 1e-6);
  EXPECT_EQ(Misses(), 0);
  // an edge with one point: its second point is read as 0, three misses
  Call(25578, {(double)Edge(o, 0, kEndsAlt), (double)e2});
  EXPECT_EQ(Misses(), 3);
}

TEST_F(AngleLines, DirectionAgainstAMappedReferenceAngle) {
  SetLit(254807, 1);
  SetLit(254812, 2);
  SetLit(254817, 2);
  SetLit(254822, 1);
  SetLit(254877, 0);
  SetLit(254839, 51);
  SetLit(254925, 52);
  // the edge runs along X: its direction is 0 exactly
  UL p = MakePoint(0, 0, 0), q = MakePoint(2, 0, 0);
  UL e = Edge(p, q), o = Obj();
  PutNums(o, kMapped, {10, 40});
  struct Case {
    double t;
    UL want, cond;
  } cases[] = {{40, 254839, 1}, {39.9, 254925, 0}, {41, 254839, 1}};  // |0 - 40|, inclusive
  for (const Case& c : cases) {
    EXPECT_EQ(Call(25569, {c.t, (double)e, (double)o}), L(c.want)) << c.t;
    EXPECT_EQ(oifret, c.cond) << c.t;
  }
  // the positions come from the cells: the first reference number is 10
  SetLit(254817, 1);
  EXPECT_EQ(Call(25569, {9.9, (double)e, (double)o}), L(254925));
  EXPECT_EQ(Call(25569, {10, (double)e, (double)o}), L(254839));
  // the points are taken at the cells' places: q then p runs the other way, about 180
  SetLit(254807, 2);
  SetLit(254812, 1);
  EXPECT_EQ(Call(25569, {169.9, (double)e, (double)o}), L(254925));
  EXPECT_EQ(Call(25569, {170.1, (double)e, (double)o}), L(254839));
  // attribute 130918 gives no points: both places are 0
  EXPECT_EQ(Misses(), 0);
  Call(25569, {5, (double)Edge(p, q, kEndsAlt), (double)o});
  EXPECT_EQ(Misses(), 4);
}

TEST_F(AngleLines, NewNodeStaysForTheCaller) {
  double p = sfNewPoi(1, 2, 3);
  int32_t before = rgh;
  double n = sf25494(p);
  EXPECT_EQ(rgh, before + 1);
  EXPECT_EQ(sfNodeX(n), 1);
  EXPECT_EQ(sfNodeY(n), 2);
  EXPECT_EQ(sfNodeZ(n), 3);
  sfSetNodeCount(before);
}

TEST_F(AngleLines, LineDistanceGivesBackItsNodesAndTheMatrix) {
  double rbeBefore[9];
  for (int i = 0; i < 9; i++) rbeBefore[i] = rbe[i] = 0.5 + i;
  struct Case {
    double p[3], q[3], r[3], want;
  } cases[] = {
      {{3, 4, 0}, {0, 0, 0}, {10, 0, 0}, 4},
      {{3, 4, 0}, {-10, 0, 0}, {-20, 0, 0}, 4},  // the foot beyond the segment
      {{0, 0, 7}, {5, 5, 5}, {5, 5, 5}, std::sqrt(25.0 + 25 + 4)},  // degenerate: the distance from q
      {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}, 0},
  };
  for (const Case& c : cases) {
    double p = sfNewPoi(c.p[0], c.p[1], c.p[2]), q = sfNewPoi(c.q[0], c.q[1], c.q[2]),
           r = sfNewPoi(c.r[0], c.r[1], c.r[2]);
    EXPECT_NEAR(Call(25502, {p, q, r}), c.want, 1e-6) << c.want;
  }
  for (int i = 0; i < 9; i++) EXPECT_EQ(rbe[i], rbeBefore[i]) << i;

  // a nearly full node area: the kernel reports, the count comes back
  sfSetNodeCount(19999);
  Call(25502, {sfNewPoi(0, 0, 0), sfNewPoi(1, 0, 0), sfNewPoi(2, 0, 0)});
  EXPECT_EQ(rgh, 19999);
  EXPECT_TRUE(OnScreen("Er.OvrNodeArea"));
  sfSetNodeCount(0);
}

TEST_F(AngleLines, PointNearALineWithinTheTolerance) {
  SetLit(252743, 1);
  SetLit(252717, 0);
  SetLit(252721, 61);
  SetLit(252702, 62);
  double q = sfNewPoi(0, 0, 0), r = sfNewPoi(10, 0, 0);
  struct Case {
    double y;
    UL want, cond;
  } cases[] = {{0.4, 252721, 1}, {0.5, 252721, 1}, {-0.5, 252721, 1}, {0.6, 252702, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Call(25511, {sfNewPoi(3, c.y, 0), q, r}), L(c.want)) << c.y;
    EXPECT_EQ(oifret, c.cond) << c.y;
  }
}

}  // namespace angle_lines_test
