// Joining a carried polygon to the polygons of its chain: the replacement of
// a value throughout a ring, the edges of a set that meet another edge of it,
// and the join itself with its status, its pairs and the rewrite.
#include <map>

#include "shape_fixture.h"

namespace polygon_joining_test {

class PolygonJoining : public ShapeTest {};

TEST_F(PolygonJoining, ReplaceAValueThroughoutARing) {
  const UL v = Obj(), w = Obj(), x = Obj(), y = Obj();
  struct {
    std::vector<UL> in, want;
  } const kCases[] = {
      {{x, y}, {x, y}},
      {{v, x, v, y, v}, {w, x, w, y, w}},
      {{}, {}},
  };
  for (const auto& k : kCases) {
    const UL r = ListOf(k.in);
    EXPECT_EQ(Call(26421, {(double)v, (double)w, (double)r}), (double)r);
    EXPECT_EQ(Elems(r), k.want);
  }
}

TEST_F(PolygonJoining, EdgesThatMeetAnotherOnceEach) {
  SetLit(278366, 0);
  SetLit(264970, 1);  // once met, the other edges are passed over
  SetLit(266290, 5);
  SetLit(266325, 1);
  SetLit(266360, 1);
  const UL a = Obj(), b = Obj(), c = Obj();
  const UL p1 = Holding({a, b}, kPlaneEdges), p2 = Holding({b, c}, kPlaneEdges);
  StandIn meet(26609, [&](const std::vector<double>& x) {
    UL e = (UL)x[0], g = (UL)x[1];
    return ((e == a && g == c) || (e == c && g == a)) ? 5.0 : 0.0;
  });
  const UL out = ListOf({Obj()});
  EXPECT_EQ(Call(26446, {(double)ListOf({p1, p2}), 0, (double)out}, Becomes(out, 2)), (double)out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{a, c}));
  // b, held by both polygons, is taken once: a (2 calls), b (2), c (1 before it meets a)
  EXPECT_EQ(meet.Calls(), 5u);
}

class Joining : public PolygonJoining {
 public:
  void SetUp() override {
    PolygonJoining::SetUp();
    const std::pair<UL, double> kCells[] = {
        {277617, 0}, {278031, 1}, {274656, 0}, {268762, 0}, {277166, 0}, {275566, 9}, {274591, 9},
        {270536, 1}, {277967, 1}, {272434, 2}, {273936, 2}, {277061, 2}, {271686, 3}, {275181, 3},
        {269481, 1}, {268331, 2}, {276426, 10}, {271326, 3}, {274546, 11}, {277671, 1}, {271186, 0},
        {275161, 12}, {275841, 10},
    };
    for (const auto& [c, x] : kCells) SetLit(c, x);
    PlantWord(277041, "JoinStatus");
    PlantWord(274401, "NoPolygon");
    PlantWord(274406, "NoBorder");
    for (UL* e : {&e1, &e2, &e3, &g1, &g2}) *e = Obj();
    f = Holding({e1, e2, e3}, kPlaneEdges);
    top = Obj();
    o = Obj();
    Chain({top, o});
    Put(top, 273334, 273334);
    Put(top, 273134, Obj());
    Put(o, 273134, f);
  }
  // The border of the chain's other polygons: g1, g2.
  StandIn::Script Border() {
    return [this](const std::vector<double>& a) {
      sfClearRing(a[2]);
      sfApndVal(g1, a[2]);
      sfApndVal(g2, a[2]);
      return a[2];
    };
  }
  UL e1 = 0, e2 = 0, e3 = 0, g1 = 0, g2 = 0, f = 0, top = 0, o = 0;
};

TEST_F(Joining, StatusPairsAndRewrite) {
  ChainWords chain;
  StandIn border(26446, Border());
  struct Case {
    std::map<std::pair<UL, UL>, std::pair<double, double>> tests;  // (g, e) -> (s1, s2)
    double status;
    std::vector<std::pair<UL, UL>> apart;  // the pairs taken apart
    std::vector<UL> edges;
    const char* what;
  };
  const Case kCases[] = {
      {{{{g1, e1}, {1, 1}}, {{g1, e2}, {1, 1}}, {{g2, e3}, {1, 1}}},
       10,
       {{g1, e1}, {g2, e3}},
       {g1, e2, g2},
       "a border edge is paired once, with the first own edge that meets it"},
      {{{{g1, e1}, {1, 1}}, {{g2, e2}, {2, 2}}}, 11, {}, {e1, e2, e3}, "a near edge: another status"},
      {{{{g2, e3}, {3, 0}}}, 12, {}, {e1, e2, e3}, "the flag on an own edge left unpaired"},
      {{}, 0, {}, {e1, e2, e3}, "nothing meets"},
  };
  for (const Case& k : kCases) {
    StandIn same(26788, [&](const std::vector<double>& a) {
      auto it = k.tests.find({(UL)a[0], (UL)a[1]});
      return it == k.tests.end() ? 0.0 : it->second.first;
    });
    StandIn meet(26609, [&](const std::vector<double>& a) {
      auto it = k.tests.find({(UL)a[0], (UL)a[1]});
      return it == k.tests.end() ? 0.0 : it->second.second;
    });
    StandIn apart(26670, 0.0);
    // f holds three edges before and after
    EXPECT_EQ(Call(26797, {(double)o}), k.status) << k.what;
    EXPECT_EQ(Vals(f, kPlaneEdges), k.edges) << k.what;
    ASSERT_EQ(apart.Calls(), k.apart.size()) << k.what;
    for (size_t i = 0; i < k.apart.size(); i++)
      EXPECT_EQ(apart.Args(i), (std::vector<double>{(double)k.apart[i].first, (double)k.apart[i].second})) << k.what;
    EXPECT_NE(Screen().find("JoinStatus"), std::string::npos) << k.what;
    // put f back for the next case
    sf18500(f, kPlaneEdges);
    for (UL e : {e1, e2, e3}) Put(f, kPlaneEdges, e);
  }
}

TEST_F(Joining, PairedEdgeSkipsTheRestOfTheBorder) {
  ChainWords chain;
  StandIn border(26446, Border());
  SetLit(275566, 2);  // once paired, the own edge looks no further
  StandIn same(26788, 1.0);
  StandIn meet(26609, 1.0);
  StandIn apart(26670, 0.0);
  Call(26797, {(double)o});
  EXPECT_EQ(same.Calls(), 3u) << "one border edge per own edge";
  // e1 pairs with g1; e2 and e3 meet g1 too, which is paired already
  ASSERT_EQ(apart.Calls(), 1u);
  EXPECT_EQ(Vals(f, kPlaneEdges), (std::vector<UL>{g1, e2, e3}));
}

TEST_F(Joining, EarlyAnswersLeaveThePolygon) {
  ChainWords chain;
  StandIn same(26788, 1.0);
  StandIn apart(26670, 0.0);
  {
    const UL bare = Obj();
    Put(bare, 273334, 273334);
    EXPECT_EQ(Call(26797, {(double)bare}), 274651.0);
    EXPECT_NE(Screen().find("NoPolygon"), std::string::npos);
  }
  {
    const UL lone = Obj();
    Put(lone, 273334, 273334);
    Put(lone, 273134, f);
    EXPECT_EQ(Call(26797, {(double)lone}), 276281.0) << "the chain holds f alone";
  }
  std::vector<UL> others;
  StandIn none(26446, [&](const std::vector<double>& a) {
    others = Elems((UL)a[0]);
    sfClearRing(a[2]);
    return a[2];
  });
  EXPECT_EQ(Call(26797, {(double)o}), 275281.0);
  EXPECT_NE(Screen().find("NoBorder"), std::string::npos);
  EXPECT_EQ(none.Args(0)[1], 277656.0);
  EXPECT_EQ(others.size(), 1u) << "f is taken out of the chain's polygons";
  EXPECT_EQ(same.Calls() + apart.Calls(), 0u);
  EXPECT_EQ(Vals(f, kPlaneEdges), (std::vector<UL>{e1, e2, e3}));
}

}  // namespace polygon_joining_test
