// Polygon measures: the folded turning angle at a shared end, the edge of
// least angle (plain and folded), the corner triangle term, the corner walk
// of a closed chain of edges, the fan area and the polygon of largest area.
#include <cmath>

#include "shape_fixture.h"

namespace polygon_geometry_test {

class PolygonGeometry : public ShapeTest {
 public:
  // The corners of a 2 x 2 square and its edges, stored so that the edges at
  // a corner come in the order AB, BC, CD, DA.
  void Square() {
    A = At(0, 0);
    B = At(2, 0);
    C = At(2, 2);
    D = At(0, 2);
    AB = Edge(A, B);
    BC = Edge(B, C);
    CD = Edge(C, D);
    DA = Edge(D, A);
  }
  void WalkCells(double limit) {
    SetLit(286172, 0);
    SetLit(286189, 1);
    SetLit(286195, 2);
    SetLit(286205, limit);
    SetLit(286235, 1);
    PlantWord(286232, "CornerWalkLimit");
  }
  UL A = 0, B = 0, C = 0, D = 0, AB = 0, BC = 0, CD = 0, DA = 0;
};

TEST_F(PolygonGeometry, AngleFoldedAtMostTwiceEachWay) {
  PointWords pw;
  const double pi = std::acos(-1.0);
  const UL p = At(0, 0), east = At(1, 0), north = At(0, 1);
  const UL toEast = Edge(p, east), toNorth = Edge(north, p);
  struct {
    UL e1, e2;
    double period, low1, low2, want;
    const char* what;
  } const kCases[] = {
      {toNorth, toEast, 2 * pi, 0, 0, pi / 2, "in range"},
      {toEast, toNorth, 2 * pi, 0, 0, 1.5 * pi, "one addition"},
      {toEast, toNorth, 2 * pi, 0, 5, 3.5 * pi, "the second addition tests its own bound"},
      {toNorth, toEast, 0.5, -10, -10, pi / 2 - 1.0, "more than two periods above stays out of range"},
      {toEast, toNorth, 0.5, 0, 0, -pi / 2 + 1.0, "more than two periods below stays out of range"},
      {toNorth, toEast, 0.75, -10, -10, pi / 2 - 1.5, "two subtractions"},
  };
  for (const auto& k : kCases) {
    SetLit(270315, k.period);
    SetLit(270440, k.low1);
    SetLit(270565, k.low2);
    EXPECT_NEAR(Call(26377, {(double)p, (double)k.e1, (double)k.e2}), k.want, 1e-7) << k.what;  // the period is a stored number
  }
}

TEST_F(PolygonGeometry, EdgeOfLeastAngleFirstOfEqual) {
  const UL p = Obj(), e = Obj(), x1 = Obj(), x2 = Obj(), x3 = Obj(), x4 = Obj(), x5 = Obj();
  const std::vector<std::pair<UL, double>> angles = {{x1, 2.0}, {x2, 1.0}, {x3, 1.0}, {x4, 3.0}, {x5, 3.5}};
  StandIn angle(26377, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], (double)p);
    EXPECT_EQ(a[1], (double)e);
    for (const auto& [x, d] : angles)
      if ((UL)a[2] == x) return d;
    return 99.0;
  });
  SetLit(277816, 10);
  SetLit(277315, 10);
  SetLit(275530, 3);  // folded past this
  SetLit(275655, 4);  // ... into 4 - d
  const UL r = ListOf({x1, x2, x3, x4, x5}), empty = ListOf({});
  EXPECT_EQ(Call(26502, {(double)p, (double)e, (double)r}), (double)x2);
  EXPECT_EQ(Call(26510, {(double)p, (double)e, (double)r}), (double)x5) << "3.5 folds to 0.5";
  EXPECT_EQ(Call(26502, {(double)p, (double)e, (double)empty}), 268030.0);
  EXPECT_EQ(Call(26510, {(double)p, (double)e, (double)empty}), 275405.0);
  SetLit(277816, 1);  // nothing below the start
  EXPECT_EQ(Call(26502, {(double)p, (double)e, (double)r}), 268030.0);
}

TEST_F(PolygonGeometry, CornerTriangleTerm) {
  PointWords pw;
  SetLit(283628, 2);
  const UL a = At(1, 1, 7), b = At(3, 1, 8), c = At(1, 4, 9);
  EXPECT_EQ(Call(26590, {(double)a, (double)b, (double)c}), 3.0);
  EXPECT_EQ(Call(26590, {(double)a, (double)c, (double)b}), -3.0);
  EXPECT_EQ(pw.z.Calls(), 6u) << "Z is read, not used";
}

TEST_F(PolygonGeometry, CornersOfAClosedChainInWalkingOrder) {
  PointWords pw;
  Square();
  WalkCells(100);
  const UL out = ListOf({Obj()});
  EXPECT_EQ(Call(26600, {(double)ListOf({AB, BC, CD, DA}), (double)out}, Becomes(out, 4)), 0.0);
  EXPECT_EQ(Elems(out), (std::vector<UL>{A, B, C, D}));
}

TEST_F(PolygonGeometry, CornerWalkWithoutCommonEndOrReturn) {
  PointWords pw;
  WalkCells(6);
  // a tail A-B into the triangle B, C, E: the walk never comes back to A
  const UL a = At(-1, 0), b = At(0, 0), c = At(1, 0), e = At(0, 1);
  const UL bc = Edge(b, c), ce = Edge(c, e), eb = Edge(e, b), ab = Edge(a, b);
  const UL out = ListOf({});
  Call(26600, {(double)ListOf({ab, bc, ce, eb}), (double)out}, Becomes(out, 5));
  EXPECT_EQ(Elems(out), (std::vector<UL>{a, b, c, e, b}));
  EXPECT_NE(Screen().find("CornerWalkLimit"), std::string::npos);
  // the first two edges share no end: out is emptied and stays so
  const UL out2 = ListOf({Obj()});
  Call(26600, {(double)ListOf({ab, ce}), (double)out2}, Becomes(out2, 0));
  EXPECT_TRUE(Elems(out2).empty());
}

TEST_F(PolygonGeometry, CornerWalkWithAStepOfZeroStopsAtTheCap) {
  PointWords pw;
  WalkCells(6);
  SetLit(10289, 0);  // the count never reaches its limit
  // a tail A-B into the triangle B, C, E: the walk never comes back to A
  const UL a = At(-1, 0), b = At(0, 0), c = At(1, 0), e = At(0, 1);
  const UL bc = Edge(b, c), ce = Edge(c, e), eb = Edge(e, b), ab = Edge(a, b);
  const UL out = ListOf({});
  Call(26600, {(double)ListOf({ab, bc, ce, eb}), (double)out}, Becomes(out, library::kLoopCap));
  EXPECT_EQ(Elems(out).size(), (size_t)library::kLoopCap);
  EXPECT_NE(Screen().find("CornerWalkOvr"), std::string::npos);
  EXPECT_EQ(Screen().find("CornerWalkLimit"), std::string::npos);
}

TEST_F(PolygonGeometry, FanAreaOfAPolygon) {
  PointWords pw;
  Square();
  WalkCells(100);
  SetLit(283628, 2);
  SetLit(283462, 0);
  SetLit(284576, 2);
  SetLit(284046, 0);
  SetLit(283413, 100);
  PlantWord(283937, "Area");
  PlantWord(283683, "FanLimit");
  const UL f = Holding({AB, BC, CD, DA}, kEdges);
  EXPECT_EQ(Call(26581, {(double)f}), 4.0);
  SetLit(283413, 2);  // one term, then the limit
  EXPECT_EQ(Call(26581, {(double)f}), 2.0);
  EXPECT_NE(Screen().find("FanLimit"), std::string::npos);
  // two edges: the fixed answer, after the word and f are printed
  const UL g = Holding({AB, BC}, kEdges);
  EXPECT_EQ(Call(26581, {(double)g}), 284452.0);
  const std::string s = Screen();
  EXPECT_NE(s.rfind("Area"), std::string::npos);
  EXPECT_NE(s.find(std::to_string(g)), std::string::npos);
}

TEST_F(PolygonGeometry, FanAreaOfFewerThanThreeCornersAddsNothing) {
  SetLit(284576, 2);
  SetLit(284046, 0.25);
  SetLit(283462, 0);
  SetLit(283413, 100);
  StandIn corners(26600, [](const std::vector<double>& a) {
    sfClearRing(a[1]);
    sfApndVal(11, a[1]);
    sfApndVal(12, a[1]);
    return 0.0;
  });
  StandIn term(26590, 1.0);
  const UL f = Holding({Obj(), Obj(), Obj()}, kEdges);
  EXPECT_EQ(Call(26581, {(double)f}), 0.25);
  EXPECT_EQ(term.Calls(), 0u) << "the ring's head is never taken for a corner";
}

TEST_F(PolygonGeometry, PolygonOfLargestArea) {
  const UL f1 = Obj(), f2 = Obj(), f3 = Obj(), f4 = Obj();
  StandIn area(26581, [&](const std::vector<double>& a) {
    const UL f = (UL)a[0];
    return f == f1 ? -5.0 : f == f2 ? 3.0 : f == f3 ? 5.0 : 0.5;
  });
  SetLit(285450, 1);
  SetLit(284617, 0);  // below this an area is turned
  SetLit(283562, 0);  // ... into 0 - a
  EXPECT_EQ(Call(26574, {(double)ListOf({f1, f2, f3})}), (double)f1) << "a negative area counts by its size";
  EXPECT_EQ(Call(26574, {(double)ListOf({f2, f3, f1})}), (double)f3);
  EXPECT_EQ(Call(26574, {(double)ListOf({f4})}), 285770.0) << "nothing above the start";
  EXPECT_EQ(Call(26574, {(double)ListOf({})}), 285770.0);
}

}  // namespace polygon_geometry_test
