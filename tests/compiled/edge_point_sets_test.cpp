// The point objects of edges and composites and what is measured on them:
// end points, distinct points, bounding-box centre and largest side, edge
// length in two measures and the midpoint.
#include <cmath>
#include <map>

#include "topic_points_fixture.h"

namespace edge_point_sets_test {

class EdgePointSets : public TopicPoints {
 protected:
  void SetUp() override {
    TopicPoints::SetUp();
    SetLit(252082, 0);
  }
  // sf25718 to its contract: r emptied and filled with the edges listed for
  // the composite.
  struct Composites {
    std::map<UL, std::vector<UL>> edges;
    StandIn s{25718, [this](const std::vector<double>& a) {
                UL r = CodeOf(a[1]);
                sfClearRing(r);
                for (UL e : edges[CodeOf(a[0])]) sfApndVal(e, r);
                return a[1];
              }};
  };
};

TEST_F(EdgePointSets, EndPointsOfOneEdge) {
  SetLit(251126, 11);
  SetLit(247666, 12);
  UL p = MakePoint(0, 0, 0), q = MakePoint(1, 0, 0), x = Obj();
  StandIn msg(22818, 0.0);
  UL r = RingOf({x});
  // no edge: the message, the cell, and r as it was
  EXPECT_EQ(Call(25699, {0, (double)r}), L(251126));
  EXPECT_EQ(Elems(r), (std::vector<UL>{x}));
  // 130911, else 130918; r holds all of them
  EXPECT_EQ(Call(25699, {(double)Edge(q, p), (double)r}, ValCells()), q);
  EXPECT_EQ(Elems(r), (std::vector<UL>{q, p}));
  EXPECT_EQ(Call(25699, {(double)Edge(p, q, kEndsAlt), (double)r}), p);
  EXPECT_EQ(Elems(r), (std::vector<UL>{p, q}));
  // an object with no points: r emptied, the message and the other cell
  EXPECT_EQ(Call(25699, {(double)Obj(), (double)r}, -2 * ValCells()), L(247666));
  EXPECT_TRUE(Elems(r).empty());
  ASSERT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(msg.Args(0)[0], 251752);
  EXPECT_EQ(msg.Args(1)[0], 251661);
}

TEST_F(EdgePointSets, DistinctPointsInTheOrderTheyFirstOccur) {
  UL a = MakePoint(0, 0, 0), b = MakePoint(1, 0, 0), c = MakePoint(1, 1, 0);
  StandIn msg(22818, 0.0);
  // two edges sharing b; an object without points between them gives nothing
  // and does not repeat the points of the edge before it
  UL s = RingOf({Edge(a, b), Obj(), Edge(c, b, kEndsAlt)});
  UL r = RingOf({Obj()});
  EXPECT_EQ(Call(25728, {(double)s, (double)r}, 2 * ValCells()), r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, b, c}));
}

TEST_F(EdgePointSets, DistinctPointsOfCompositesWithoutRepeats) {
  SetLit(250459, 0);
  UL a = MakePoint(0, 0, 0), b = MakePoint(1, 0, 0), c = MakePoint(1, 1, 0), d = MakePoint(0, 1, 0);
  UL ab = Edge(a, b), bc = Edge(b, c, kEndsAlt), cd = Edge(c, d), stray = Obj();
  UL f = Obj(), g = Obj();
  Composites comp;
  comp.edges[f] = {ab, stray, bc, ab};
  comp.edges[g] = {cd, bc};
  StandIn msg(22818, 0.0);
  UL r = RingOf({Obj()});
  EXPECT_EQ(Call(25749, {(double)f, (double)r}, 2 * ValCells()), r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, b, c}));
  ASSERT_EQ(msg.Calls(), 1u);  // the part that is no edge
  EXPECT_EQ(msg.Args(0)[0], 250499);
  // the composite equal to the cell: r emptied, no walk
  EXPECT_EQ(Call(25749, {0, (double)r}, -3 * ValCells()), r);
  EXPECT_TRUE(Elems(r).empty());
  EXPECT_EQ(comp.s.Calls(), 1u);
  // a ring of composites
  EXPECT_EQ(Call(25759, {(double)RingOf({f, g}), (double)r}, 4 * ValCells()), 0);
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, b, c, d}));
}

TEST_F(EdgePointSets, BoundingBoxCentre) {
  SetLit(248631, 10);
  SetLit(249140, 20);
  SetLit(250407, 30);
  SetLit(247871, 2);
  SetLit(251277, 4);
  SetLit(251652, 5);
  SetLit(245468, 13);
  StandIn msg(22818, 0.0);
  UL p = MakePoint(1, 2, 3), q = MakePoint(5, -2, 7);
  UL r = RingOf({});
  // one edge: its two points make the box
  double c = Call(25738, {(double)RingOf({Edge(p, q)}), (double)r}, PointCells() + 3 * NumCells());
  EXPECT_EQ(XyzOf(CodeOf(c)), (std::vector<double>{3, 0, 2}));
  EXPECT_EQ(NumsOf(r), (std::vector<double>{3, 0, 2}));
  sfDelSubRings(r);
  ClearRing(r);
  // edges that give no point: the box stays at its start, 1000 below and
  // the cells minus 1000 above
  c = Call(25738, {(double)RingOf({Obj()}), (double)r}, PointCells() + 3 * NumCells());
  EXPECT_EQ(XyzOf(CodeOf(c)), (std::vector<double>{5, 5, 6}));
  sfDelSubRings(r);
  ClearRing(r);
  // no edge at all: the message and the cell, r empty
  EXPECT_EQ(Call(25738, {(double)RingOf({}), (double)r}), L(245468));
  EXPECT_TRUE(Elems(r).empty());
  ASSERT_EQ(msg.Calls(), 2u);  // the pointless edge's, then the empty ring's
  EXPECT_EQ(msg.Args(1)[0], 251397);
}

TEST_F(EdgePointSets, CentreOfAComposite) {
  SetLit(248631, 0);
  SetLit(249140, 0);
  SetLit(250407, 0);
  SetLit(247871, 2);
  SetLit(251277, 2);
  SetLit(251652, 2);
  SetLit(250830, 17);
  UL p = MakePoint(0, 0, 0), q = MakePoint(4, 2, 6);
  UL f = Obj(), empty = Obj();
  Composites comp;
  comp.edges[f] = {Edge(p, q)};
  // the numbers of the centre are freed: only the point object stays
  double c = Call(25767, {(double)f}, PointCells());
  EXPECT_EQ(XyzOf(CodeOf(c)), (std::vector<double>{2, 1, 3}));
  // no edge: the cell, without a message
  StandIn msg(22818, 0.0);
  EXPECT_EQ(Call(25767, {(double)empty}), L(250830));
  EXPECT_EQ(msg.Calls(), 0u);
}

TEST_F(EdgePointSets, LargestSideOfTheBox) {
  SetLit(253559, 0);
  SetLit(253564, 0);
  SetLit(253569, 0);
  SetLit(253598, 21);
  SetLit(253618, 22);
  SetLit(253625, 0);
  StandIn msg(22818, 0.0);
  UL a = MakePoint(0, 0, 0), b = MakePoint(4, 1, 2), c = MakePoint(1, 7, 0);
  UL s = RingOf({Edge(a, b), Edge(b, c)});
  EXPECT_EQ(Call(25840, {(double)s}), 7);
  // the least answer comes from the cell
  SetLit(253625, 100);
  EXPECT_EQ(Call(25840, {(double)s}), 100);
  EXPECT_EQ(Call(25840, {(double)RingOf({})}), L(253598));
  EXPECT_EQ(Call(25840, {(double)RingOf({Obj()})}), L(253618));
  // the pointless edge's own message comes before the word's
  ASSERT_EQ(msg.Calls(), 3u);
  EXPECT_EQ(msg.Args(0)[0], 253592);
  EXPECT_EQ(msg.Args(2)[0], 253616);
}

TEST_F(EdgePointSets, EdgeLengthInTwoMeasures) {
  SetLit(250689, 1);
  SetLit(248159, 2);
  SetLit(251351, 1);
  SetLit(250679, 2);
  SetLit(250610, 0);
  SetLit(251809, 23);
  UL p = MakePoint(0, 0, 0), q = MakePoint(3, -4, 1);
  UL e = Edge(p, q), alt = Edge(q, p, kEndsAlt);
  struct Case {
    UL edge;
    double mode, want;
  } cases[] = {
      {e, 1, std::sqrt(26.0)}, {alt, 1, std::sqrt(26.0)},  // straight line
      {e, 2, 4}, {alt, 2, 4},                              // the largest axis difference, made absolute
      {e, 3, 0},                                           // neither mode: no length
  };
  for (const Case& c : cases) EXPECT_NEAR(Call(25785, {(double)c.edge, c.mode}), c.want, 1e-9) << c.mode;
  // never below the cell
  SetLit(250610, 10);
  EXPECT_EQ(Call(25785, {(double)e, 2}), 10);
  StandIn msg(22818, 0.0);
  EXPECT_EQ(Call(25785, {(double)Obj(), 1}), L(251809));
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 247579);
}

TEST_F(EdgePointSets, MidpointAsNumbersAndAsAPointObject) {
  SetLit(247728, 1);
  SetLit(247753, 2);
  SetLit(247778, 2);
  SetLit(247803, 2);
  SetLit(247828, 4);
  UL p = MakePoint(0, 2, 4), q = MakePoint(6, 4, 8);
  UL e = Edge(p, q), r = RingOf({Obj()});
  for (UL code : {25793u, 25802u}) {
    EXPECT_EQ(Call(code, {(double)e, (double)r}, 3 * NumCells() - ValCells()), 0) << code;
    EXPECT_EQ(NumsOf(r), (std::vector<double>{3, 3, 3})) << code;
    sfDelSubRings(r);
    ClearRing(r);
    sfApndVal(Obj(), r);
  }
  SetLit(251825, 3);
  SetLit(251325, 2);
  SetLit(250577, 1);
  double c = Call(25810, {(double)Edge(p, q, kEndsAlt)}, PointCells());
  EXPECT_EQ(XyzOf(CodeOf(c)), (std::vector<double>{3, 3, 3}));
  // an edge with one point: the readers are asked about 0 for the other
  Call(25793, {(double)Edge(p, 0), (double)r}, 3 * NumCells() - ValCells());
  EXPECT_EQ(Misses(), 3);
}

}  // namespace edge_point_sets_test
