// Polygons and polygon sets: making a polygon and a composite of polygons,
// the follow test of two edges in a polygon and along a chain, the source
// polygons of a chain, the border edges of a set and the neighbour that
// shares most of the border.
#include "shape_fixture.h"

namespace polygon_sets_test {

class PolygonSets : public ShapeTest {};

TEST_F(PolygonSets, NewPolygonByMode) {
  SetLit(266634, 1);  // edges under 256010
  SetLit(266759, 2);  // the mode that records the source
  SetLit(267309, 0);  // no source
  const UL e1 = Obj(), e2 = Obj(), src = Obj();
  const UL edges = ListOf({e1, e2});
  struct {
    double m;
    UL x;
    bool plane, source;
    const char* what;
  } const kCases[] = {
      {1, src, false, false, "edges under 256010, no parts, no source"},
      {2, src, true, true, "the source mode puts the edges under 260221 and parts"},
      {2, 0, true, false, "no source to record"},
      {3, src, true, false, "another mode: plane edges, no source"},
  };
  for (const auto& k : kCases) {
    std::vector<std::pair<double, double>> stores = {{257630, 257637}};
    for (UL e : {e1, e2}) {
      if (k.plane) {
        stores.push_back({kPlaneEdges, e});
        stores.push_back({106226, e});
      } else {
        stores.push_back({kEdges, e});
      }
    }
    if (k.source) stores.push_back({267784, src});
    const long kept = StoreCells(stores);
    UL f = (UL)Checked([&] { return sf26677(k.x, edges, k.m); }, kept);
    EXPECT_EQ(Vals(f, 257630), std::vector<UL>{257637}) << k.what;
    const std::vector<UL> both{e1, e2}, none;
    EXPECT_EQ(Vals(f, kEdges), k.plane ? none : both) << k.what;
    EXPECT_EQ(Vals(f, kPlaneEdges), k.plane ? both : none) << k.what;
    EXPECT_EQ(Vals(f, 106226), k.plane ? both : none) << k.what;
    EXPECT_EQ(Vals(f, 267784), k.source ? std::vector<UL>{src} : std::vector<UL>{}) << k.what;
  }
}

TEST_F(PolygonSets, CompositeOfTheChainsPolygons) {
  ChainWords chain;
  const UL top = Obj(), mid = Obj(), o = Obj(), p1 = Obj(), p2 = Obj(), p0 = Obj();
  Chain({top, mid, o});
  Put(top, 273134, p0);  // above the stop: not gathered
  Put(mid, 273334, 273334);
  Put(mid, 273134, p1);
  Put(o, 273134, p2);
  const long kept = StoreCells({{257630, 257642}, {257637, p2}, {106226, p2}, {257637, p1}, {106226, p1}});
  UL c = (UL)Call(26684, {(double)o}, kept);
  EXPECT_EQ(Vals(c, 257630), std::vector<UL>{257642});
  EXPECT_EQ(Vals(c, 257637), (std::vector<UL>{p2, p1}));
  EXPECT_EQ(Vals(c, 106226), (std::vector<UL>{p2, p1}));
}

TEST_F(PolygonSets, ShowsThePlaneEdgesWhenThereAreNoEdges) {
  PlantWord(267612, "PlaneEdges");
  PlantWord(267962, "Edges");
  PlantWord(270351, "Edge:");
  StandIn show(26763, 0.0);
  const UL e1 = Obj(), e2 = Obj();
  const UL f = Holding({e1, e2}, kPlaneEdges);
  EXPECT_EQ(Call(26771, {(double)f}), 0.0);
  ASSERT_EQ(show.Calls(), 2u);
  EXPECT_EQ(show.Args(0)[0], (double)e1);
  EXPECT_EQ(show.Args(1)[0], (double)e2);
  const std::string s = Screen();
  EXPECT_NE(s.find("PlaneEdges"), std::string::npos);
  EXPECT_NE(s.find(std::to_string(e2)), std::string::npos);
  const UL g = Holding({e1}, kEdges);
  Call(26771, {(double)g});
  EXPECT_NE(Screen().find(" Edges"), std::string::npos);
  EXPECT_EQ(show.Calls(), 3u);
}

TEST_F(PolygonSets, EdgeFollowsInCyclicOrder) {
  SetLit(272260, 0);
  SetLit(268370, 3);  // not an edge of f
  SetLit(281116, 1);  // follows
  SetLit(276585, 0);  // does not
  const UL e1 = Obj(), e2 = Obj(), e3 = Obj(), stranger = Obj();
  const UL f = Holding({e1, e2, e3}, kEdges);
  struct {
    UL a, b;
    double want;
    UL cond;
  } const kCases[] = {
      {e1, e2, 269220, 1}, {e2, e3, 269220, 1}, {e3, e1, 269220, 1},  // the last edge wraps to the first
      {e1, e3, 269460, 0}, {e2, e1, 269460, 0}, {stranger, e1, 273400, 3},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Call(26554, {(double)k.a, (double)k.b, (double)f}), k.want) << k.a << "," << k.b;
    EXPECT_EQ(oifret, k.cond) << k.a << "," << k.b;
  }
}

TEST_F(PolygonSets, EdgePairInAnyPolygonOfTheChain) {
  ChainWords chain;
  SetLit(282283, 282315);  // once found, the rest are passed over
  SetLit(282296, 1);
  SetLit(282301, 1);
  const UL a = Obj(), b = Obj();
  const UL f1 = Obj(), f2 = Obj(), f3 = Obj();
  const UL top = Obj(), o = Obj();
  Chain({top, o});
  Put(top, 282276, 282276);
  Put(top, 282269, f3);
  Put(o, 282269, f1);
  Put(o, 282269, f2);
  // b after a in f2 only, and a after b nowhere
  StandIn follows(26554, [&](const std::vector<double>& x) {
    return ((UL)x[0] == a && (UL)x[1] == b && (UL)x[2] == f2) ? 1.0 : 0.0;
  });
  EXPECT_EQ(Call(26541, {(double)o, (double)a, (double)b}), 282315.0);
  ASSERT_EQ(follows.Calls(), 4u) << "f3 is passed over once the pair is found";
  EXPECT_EQ(follows.Args(2), (std::vector<double>{(double)a, (double)b, (double)f2}));
  EXPECT_EQ(follows.Args(3), (std::vector<double>{(double)b, (double)a, (double)f2}));
  const UL c = Obj();
  EXPECT_EQ(Call(26541, {(double)o, (double)a, (double)c}), 282278.0) << "no polygon has the pair";
  EXPECT_EQ(follows.Calls(), 10u);
}

TEST_F(PolygonSets, SourcePolygonsOfTheChainOnceEach) {
  ChainWords chain;
  SetLit(278533, 0);
  const UL s1 = Obj(), s2 = Obj();
  const UL f1 = Holding({s1}, 267784), f2 = Holding({s2}, 267784), f3 = Holding({s1}, 267784), f4 = Obj();
  const UL top = Obj(), o = Obj();
  Chain({top, o});
  Put(top, 273334, 273334);
  Put(top, 273134, f3);
  Put(top, 273134, f4);  // no source
  Put(o, 273134, f1);
  Put(o, 273134, f2);
  const UL r = ListOf({Obj()});
  EXPECT_EQ(Call(26722, {(double)o, (double)r}, Becomes(r, 2)), (double)r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{s1, s2}));
}

TEST_F(PolygonSets, SourcePolygonsOfACyclicChain) {
  ChainWords chain;  // its gather stops at its own step limit
  SetLit(278533, 0);
  const UL s1 = Obj(), s2 = Obj();
  const UL x = Obj(), y = Obj();
  PlantChain(kLink, {x, y, x});
  Put(x, 273134, Holding({s1}, 267784));
  Put(y, 273134, Holding({s2}, 267784));
  const UL r = ListOf({});
  Call(26722, {(double)y, (double)r}, Becomes(r, 2));
  EXPECT_EQ(Elems(r), (std::vector<UL>{s2, s1})) << "each source once, however often the chain comes round";
}

// P1 {a, b, c} and P2 {c, d, e} in the set, P3 {e, f} outside it.
class BorderEdges : public PolygonSets {
 public:
  void SetUp() override {
    PolygonSets::SetUp();
    for (UL* e : {&a, &b, &c, &d, &e_, &f}) *e = Obj();
    p1 = Holding({a, b, c}, kEdges);
    p2 = Holding({c, d, e_}, kEdges);
    p3 = Holding({e_, f}, kEdges);
    SetLit(278368, 7);  // the mode of the edges under 256010
    SetLit(269956, 1);
    SetLit(270831, 2);
    SetLit(271456, 3);
    SetLit(267798, 1);
    SetLit(268146, 1);
    PlantWord(267591, "ManyUsers");
  }
  UL a = 0, b = 0, c = 0, d = 0, e_ = 0, f = 0, p1 = 0, p2 = 0, p3 = 0;
};

TEST_F(BorderEdges, EdgesOnTheBorderOfTheSetOnceEach) {
  const UL set = ListOf({p1, p2});
  for (double noPair : {1.0, 99.0}) {
    // with 99 an edge of one user passes both tests; it is still listed once
    SetLit(268146, noPair);
    const UL out = ListOf({});
    EXPECT_EQ(Call(26780, {(double)set, 7, (double)out}, Becomes(out, 4)), (double)out);
    EXPECT_EQ(Elems(out), (std::vector<UL>{a, b, d, e_})) << noPair;
  }
  EXPECT_EQ(Screen().find("ManyUsers"), std::string::npos);
  SetLit(271456, 2);
  const UL out = ListOf({});
  Call(26780, {(double)set, 7, (double)out}, Becomes(out, 4));
  EXPECT_NE(Screen().find("ManyUsers"), std::string::npos) << "an edge of two users is reported and still treated";
  EXPECT_EQ(Elems(out), (std::vector<UL>{a, b, d, e_}));
}

TEST_F(BorderEdges, OtherModeReadsThePlaneEdges) {
  const UL g = Obj(), h = Obj();
  const UL q1 = Holding({g, h}, kPlaneEdges), q2 = Holding({h}, kPlaneEdges);
  const UL set = ListOf({q1, p1});
  const UL out = ListOf({});
  Call(26780, {(double)set, 8, (double)out}, Becomes(out, 2));
  // h is shared with q2, outside the set: u1 = q1 in it, u2 = q2 not
  EXPECT_EQ(Elems(out), (std::vector<UL>{g, h}));
}

TEST_F(BorderEdges, NeighbourSharingMostOfTheBorder) {
  SetLit(266762, 0.5e6);  // no sources
  SetLit(267287, 0);      // best count so far
  SetLit(266687, 2);
  SetLit(266612, 1);
  PlantWord(266287, "ManyNeighbours");
  // P4 {a, d, g} shares two border edges, P5 {b, e, f} two as well, later
  const UL g = Obj();
  const UL p4 = Holding({a, d, g}, kEdges), p5 = Holding({b, e_}, kEdges);
  StandIn sources(26722, [&](const std::vector<double>& x) {
    sfClearRing(x[1]);
    sfApndVal(p1, x[1]);
    sfApndVal(p2, x[1]);
    return x[1];
  });
  StandIn border(26780, [&](const std::vector<double>& x) {
    sfClearRing(x[2]);
    for (UL v : {a, b, d, e_}) sfApndVal(v, x[2]);
    return x[2];
  });
  const UL o = Obj();
  EXPECT_EQ(Call(26729, {(double)o}), (double)p4) << "a later neighbour with an equal count does not replace it";
  EXPECT_EQ(border.Args(0)[1], 266937.0);
  // e has two users outside the set
  EXPECT_NE(Screen().find("ManyNeighbours"), std::string::npos);
  (void)p3;
  (void)p5;
}

TEST_F(BorderEdges, NoSourcesOrNoOutsideUser) {
  StandIn border(26780, [&](const std::vector<double>& x) {
    sfClearRing(x[2]);
    for (UL v : {a, b}) sfApndVal(v, x[2]);
    return x[2];
  });
  {
    StandIn none(26722, [](const std::vector<double>& x) {
      sfClearRing(x[1]);
      return x[1];
    });
    EXPECT_EQ(Call(26729, {(double)Obj()}), 266762.0);
    EXPECT_EQ(border.Calls(), 0u) << "no border is asked for without sources";
  }
  StandIn sources(26722, [&](const std::vector<double>& x) {
    sfClearRing(x[1]);
    sfApndVal(p1, x[1]);
    return x[1];
  });
  EXPECT_EQ(Call(26729, {(double)Obj()}), 267412.0) << "a and b are used only by P1";
}

}  // namespace polygon_sets_test
