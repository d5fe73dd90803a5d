// Point-object words: distance and nearness, co-ordinates to a ring and back,
// the planar midpoint and turns, and the release of the points that point
// objects hold.
#include <cmath>

#include "topic_points_fixture.h"

namespace point_measures_test {

class PointMeasures : public TopicPoints {};

TEST_F(PointMeasures, DistanceOfTwoPointObjects) {
  UL p = MakePoint(1, 2, 3), q = MakePoint(4, 6, 3), r = MakePoint(1, 2, 15);
  EXPECT_NEAR(Call(25690, {(double)p, (double)q}), 5, 1e-9);
  EXPECT_NEAR(Call(25690, {(double)q, (double)p}), 5, 1e-9);
  EXPECT_NEAR(Call(25690, {(double)p, (double)r}), 12, 1e-9);
  EXPECT_EQ(Misses(), 0);
}

TEST_F(PointMeasures, NearnessAnswersSameObjectMissingPointOrTheTest) {
  SetLit(247411, 1);
  SetLit(247486, 31);
  SetLit(247211, 0);
  SetLit(245773, 0);
  SetLit(247236, 5);
  UL bare = Obj(), p = MakePoint(0, 0, 0), q = MakePoint(1, -0.5, 1), s = MakePoint(1.25, 0, 0);
  struct Case {
    UL a, b;
    double want;
    UL cond;
  } cases[] = {
      {bare, bare, L(247486), 1},  // the same object: no point is read
      {p, p, L(247486), 1},
      {p, q, 1, 1},                // every difference at most 1, inclusive
      {p, s, 0, 0},
      {bare, p, 5, 5},             // a missing point answers the cell, as the condition too
      {p, bare, 5, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(25635, {1, (double)c.a, (double)c.b}), c.want) << c.a << " " << c.b;
    EXPECT_EQ(oifret, c.cond) << c.a << " " << c.b;
  }
  EXPECT_EQ(Call(25635, {1.25, (double)p, (double)s}), 1);
}

TEST_F(PointMeasures, CoordinatesToANumberRingAndBack) {
  UL p = MakePoint(1, 2, 3);
  UL r = RingOf({p});
  // the ring is emptied first (its one cell goes); three numbers are appended
  Call(25910, {(double)p, (double)r}, 3 * NumCells() - ValCells());
  EXPECT_EQ(NumsOf(r), (std::vector<double>{1, 2, 3}));

  // the new point takes its X, Y, Z from the places the cells give
  SetLit(247544, 3);
  SetLit(250093, 1);
  SetLit(254049, 2);
  double o = Call(25920, {(double)r}, PointCells());
  EXPECT_EQ(XyzOf(CodeOf(o)), (std::vector<double>{3, 1, 2}));
  // a place past the ring's end reads 0
  SetLit(254049, 7);
  o = Call(25920, {(double)r}, PointCells());
  EXPECT_EQ(XyzOf(CodeOf(o)), (std::vector<double>{3, 1, 0}));
}

TEST_F(PointMeasures, MidpointAndTurnsInTheXYPlane) {
  SetLit(254483, 2);
  SetLit(254508, 4);
  SetLit(254533, 7);
  UL p = MakePoint(0, 0, 5), q = MakePoint(4, 2, 9);
  double m = Call(25963, {(double)p, (double)q}, PointCells());
  EXPECT_EQ(XyzOf(CodeOf(m)), (std::vector<double>{2, 0.5, 7}));

  SetLit(250616, 2 * M_PI);
  SetLit(247388, -3);
  UL c = MakePoint(1, 1, 100), s = MakePoint(2, 1, 100);
  struct Case {
    double a, x, y;
  } cases[] = {{90, 1, 2}, {180, 0, 1}, {-90, 1, 0}, {0, 2, 1}};
  for (const Case& k : cases) {
    double t = Call(25953, {(double)c, (double)s, k.a}, PointCells());
    std::vector<double> xyz = XyzOf(CodeOf(t));
    ASSERT_EQ(xyz.size(), 3u);
    EXPECT_NEAR(xyz[0], k.x, 1e-6) << k.a;
    EXPECT_NEAR(xyz[1], k.y, 1e-6) << k.a;
    EXPECT_EQ(xyz[2], -3) << k.a;  // the cell's Z, never p's
  }
  EXPECT_EQ(Misses(), 0);
}

TEST_F(PointMeasures, SegmentTurnedAboutItsMidpointLeavesNoMidpointPoint) {
  SetLit(254483, 2);
  SetLit(254508, 2);
  SetLit(254533, 0);
  SetLit(250616, 2 * M_PI);
  SetLit(247388, 0);
  SetLit(251793, 0);
  UL p = MakePoint(0, 0, 0), q = MakePoint(2, 0, 0);
  UL r = RingOf({p});
  size_t before = Made().size();
  // two new point objects in r (in place of the one value it held) and the
  // midpoint's object, whose point is deleted while its ring stays
  Call(25946, {(double)p, (double)q, 90, (double)r}, 2 * PointCells() + ValCells() + kNewRing);
  ASSERT_EQ(Made().size(), before + 3);
  UL mid = Made()[before];
  EXPECT_EQ(First(mid, kPoint), 0);
  std::vector<UL> got = Elems(r);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0], Made()[before + 1]);
  EXPECT_EQ(got[1], Made()[before + 2]);
  std::vector<double> a = XyzOf(got[0]), b = XyzOf(got[1]);
  EXPECT_NEAR(a[0], 1, 1e-6);
  EXPECT_NEAR(a[1], -1, 1e-6);
  EXPECT_NEAR(b[0], 1, 1e-6);
  EXPECT_NEAR(b[1], 1, 1e-6);
}

TEST_F(PointMeasures, ReleaseWaitsForTheLastHolder) {
  SetLit(251793, 0);
  UL p = MakePoint(1, 2, 3);
  UL point = CodeOf(First(p, kPoint));
  UL e = Edge(p, 0);
  // held by an edge: nothing changes
  Call(25991, {(double)p});
  EXPECT_EQ(XyzOf(p), (std::vector<double>{1, 2, 3}));
  // once the edge lets go, the point and the attribute go; the object stays
  Del(e, kEnds, p);
  Call(25991, {(double)p}, -(PointCells() - kNewRing));
  EXPECT_EQ(First(p, kPoint), 0);
  EXPECT_TRUE(Freed(point));
  EXPECT_FALSE(Freed(p));
  // no point at all: nothing to do
  Call(25991, {(double)p});
  Call(25991, {(double)Obj()});
}

TEST_F(PointMeasures, ReleaseOfARingOfPointObjects) {
  SetLit(251793, 0);
  UL held = MakePoint(1, 1, 1), free1 = MakePoint(2, 2, 2), free2 = MakePoint(3, 3, 3);
  Put(Obj(), 247353, held);
  UL r = RingOf({free1, held, free2});
  Call(25938, {(double)r}, -2 * (PointCells() - kNewRing));
  EXPECT_EQ(XyzOf(held), (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(First(free1, kPoint), 0);
  EXPECT_EQ(First(free2, kPoint), 0);
  EXPECT_EQ(Elems(r).size(), 3u);
  Call(25938, {(double)RingOf({})});
}

TEST_F(PointMeasures, TakingApartThePointObjectsOfOneHolder) {
  SetLit(250043, 0);
  for (UL atr : {247353u, 259890u}) {
    UL h = Obj(), other = Obj();
    UL p1 = MakePoint(1, 1, 1), p2 = MakePoint(2, 2, 2), bare = Obj();
    UL pt1 = CodeOf(First(p1, kPoint)), pt2 = CodeOf(First(p2, kPoint));
    Put(h, atr, p1);
    Put(h, atr, bare);
    Put(h, atr, p2);
    Put(h, 247989, p1);  // the same holder under another attribute
    Put(other, atr, p2);  // another holder is not asked
    StandIn msg(22818, 0.0);
    // each taken value loses its point, its attribute and its triple; p2's
    // back-link keeps its attribute cell, which the other holder still uses
    Call(25902, {(double)h, (double)atr}, -2 * (PointCells() - kNewRing) - kVal - 1);
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0)[0], 251883);
    // the value without a point stays; the others are gone with their points
    EXPECT_EQ(ValuesOf(h, atr), (std::vector<UL>{bare}));
    EXPECT_TRUE(Freed(pt1));
    EXPECT_TRUE(Freed(pt2));
    EXPECT_EQ(First(p1, kPoint), 0);
    EXPECT_EQ(First(p2, kPoint), 0);
    // p1 is still held under the other attribute, p2 by the other holder:
    // neither ring is empty, so neither is given back
    EXPECT_FALSE(Freed(p1));
    EXPECT_FALSE(Freed(p2));
  }
}

TEST_F(PointMeasures, TakingApartFreesAnEmptiedPointObject) {
  SetLit(250043, 0);
  UL h = Obj(), p = MakePoint(5, 5, 5), bare = Obj();
  Put(h, 247353, bare);
  Put(h, 247353, p);
  StandIn msg(22818, 0.0);
  // p held by h alone: once its point and triple are gone its ring is empty,
  // and its head goes back to the free list
  Call(25902, {(double)h, 247353}, -(PointCells() - kNewRing + kVal + 1));
  EXPECT_TRUE(Freed(p));
  EXPECT_EQ(ValuesOf(h, 247353), (std::vector<UL>{bare}));
}

TEST_F(PointMeasures, PrintsEachPointObjectOfARing) {
  UL p = MakePoint(1, 2, 3), q = MakePoint(4, 5, 6);
  StandIn show(26654, 0.0);
  Call(26107, {(double)RingOf({p, q})});
  ASSERT_EQ(show.Calls(), 2u);
  EXPECT_EQ(show.Args(0)[0], p);
  EXPECT_EQ(show.Args(1)[0], q);
}

}  // namespace point_measures_test
