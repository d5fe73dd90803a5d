// Reference groups of an object by its kind: pairs for planar edges and
// composites, triples for edges in space and composites in space; the
// messages that end the word or skip a value; and the point objects made
// for a group that no group takes, released at once.
#include "topic_checks.h"

namespace reference_groups_test {

class ReferenceGroups : public TopicTest {
 public:
  void SetUp() override {
    TopicTest::SetUp();
    UsePoints();
    KeepMessages();
    SetLit(271504, 0);  // the kind of nothing
    SetLit(269004, 51);
    SetLit(271032, 52);
    g90459 = 7;
  }
  UL Shape(const char* name, UL kind) {
    UL o = W(name);
    Put(o, 257630, kind);
    return o;
  }
  // Runs sf26006 on o and the candidate ring r and checks that T holds the
  // groups, kept as the caller's.
  std::vector<UL> Groups(UL o, UL r = 0) {
    UL T = ListOf({W("stale")});
    Call(26006, {(double)o, (double)(r ? r : NewListRing()), (double)T}, Becomes(T, expectGroups));
    return Elems(T);
  }
  // The number of values the groups of the next call come to: T keeps them
  // and the word keeps nothing else.
  size_t expectGroups = 0;
};

TEST_F(ReferenceGroups, PlanarEdge) {
  const UL o = Shape("pe", 256010), mid = 400001, d = W("pend1");
  StandIn midpoint(25810, (double)mid);
  StandIn firstPoint(25699, Fills(1, {d, W("pend2")}, (double)d));
  expectGroups = 2;
  EXPECT_EQ(Groups(o), (std::vector<UL>{mid, d}));
  EXPECT_TRUE(released.empty());

  // no point objects: the message, and the midpoint made is released
  StandIn none(25699, Fills(1, {}, 0.0));
  expectGroups = 0;
  EXPECT_TRUE(Groups(Shape("pe2", 257993)).empty());
  EXPECT_EQ(messages, std::vector<UL>{268629});
  EXPECT_EQ(released, std::vector<UL>{mid});
}

TEST_F(ReferenceGroups, EdgeInSpaceOneTriplePerNearMidpoint) {
  const UL o = Shape("se", 260221), c = 400001;
  const UL e1 = W("se1"), e2 = W("se2");
  Put(o, 130918, e1);
  Put(o, 130918, e2);
  const UL r = ListOf(Ws({"cand1", "cand2"}));
  StandIn midpoint(25810, (double)c);
  StandIn filter(25818, [&](const std::vector<double>& a) {
    EXPECT_EQ(Elems((UL)a[0]), Elems(r)) << "a fresh copy of r for every end point";
    EXPECT_NEAR(a[1], 51.0, 1e-6);
    EXPECT_EQ(a[3], 7.0);
    return a[0];
  });
  int round = 0;
  StandIn nearest(26281, [&](const std::vector<double>& a) {
    std::vector<UL> f = round++ == 0 ? std::vector<UL>{400011, 400012} : std::vector<UL>{400013};
    return Fills(2, f)(a);
  });
  expectGroups = 9;
  EXPECT_EQ(Groups(o, r), (std::vector<UL>{c, e1, 400011, c, e1, 400012, c, e2, 400013}));
  EXPECT_TRUE(released.empty());

  // no nearest midpoints at the first end point: the word ends, T empty,
  // the midpoint released
  StandIn empty(26281, Fills(2, {}));
  expectGroups = 0;
  EXPECT_TRUE(Groups(o, r).empty());
  EXPECT_EQ(messages, std::vector<UL>{268004});
  EXPECT_EQ(released, std::vector<UL>{c});
}

TEST_F(ReferenceGroups, PlanarComposite) {
  const UL o = Shape("pc", 257000), c = 400001;
  Put(o, 106226, W("pcpart"));
  StandIn centre(25767, (double)c);
  StandIn far(25830, Fills(2, {400021, 400022}));
  expectGroups = 4;
  EXPECT_EQ(Groups(o), (std::vector<UL>{c, 400021, c, 400022}));
  StandIn none(25830, Fills(2, {}));
  expectGroups = 0;
  EXPECT_TRUE(Groups(o).empty());
  EXPECT_EQ(messages, std::vector<UL>{271877});
  EXPECT_EQ(released, std::vector<UL>{c});
}

TEST_F(ReferenceGroups, CompositeInSpaceByFarEdges) {
  const UL o = Shape("sc", 257637), c = 400001;
  Put(o, 106226, W("scpart"));
  const UL g1 = W("far1"), g2 = W("far2");
  StandIn centre(25767, (double)c);
  StandIn filter(25818, [](const std::vector<double>& a) { return a[0]; });
  StandIn farEdges(25974, Fills(2, {g1, g2}));
  StandIn midpoint(25810, ByArg(0, {{g1, 400031}, {g2, 400032}}));
  StandIn distinct(25759, Fills(1, {400041, 400042}));
  // the points far from the line through c and g1's midpoint; none for g2
  StandIn farFromLine(25710, [](const std::vector<double>& a) {
    return (UL)a[1] == 400031 ? Fills(3, {400042})(a) : Fills(3, {})(a);
  });
  expectGroups = 3;
  EXPECT_EQ(Groups(o), (std::vector<UL>{c, 400031, 400042}));
  EXPECT_EQ(messages, std::vector<UL>{276054});
  EXPECT_EQ(released, std::vector<UL>{400032}) << "the midpoint of the skipped edge";
}

TEST_F(ReferenceGroups, CompositeInSpaceByFarParts) {
  const UL o = Shape("sp", 257642), c = 400001;
  const UL j1 = W("part1"), j2 = W("part2");
  Put(o, 106226, j1);
  StandIn farParts(25854, Fills(3, {j1, j2}));
  StandIn centre(25767, ByArg(0, {{o, (double)c}, {j1, 400051}, {j2, 400052}}));
  StandIn distinct(25749, [&](const std::vector<double>& a) {
    return (UL)a[0] == j1 ? Fills(1, {400061})(a) : Fills(1, {})(a);
  });
  StandIn farFromLine(25710, Fills(3, {400071, 400072}));
  expectGroups = 6;
  EXPECT_EQ(Groups(o), (std::vector<UL>{c, 400051, 400071, c, 400051, 400072}));
  EXPECT_EQ(messages, std::vector<UL>{274454});
  EXPECT_EQ(released, std::vector<UL>{400052});

  StandIn noParts(25854, Fills(3, {}));
  messages.clear();
  released.clear();
  expectGroups = 0;
  EXPECT_TRUE(Groups(o).empty());
  EXPECT_EQ(messages, (std::vector<UL>{275529, o}));
  EXPECT_EQ(released, std::vector<UL>{c});
}

TEST_F(ReferenceGroups, KindsThatEndAtOnce) {
  StandIn centre(25767, 400001.0);
  struct {
    UL kind;
    bool parts;
    std::vector<UL> messages;
    const char* what;
  } const kCases[] = {
      {0, true, {269129}, "the kind of nothing"},
      {257000, false, {266379}, "a composite without parts"},
      {262626, true, {}, "a kind of none of the groups"},
  };
  int i = 0;
  for (const auto& k : kCases) {
    UL o = W(("ko" + std::to_string(i++)).c_str());
    if (k.kind) Put(o, 257630, k.kind);
    if (k.parts) Put(o, 106226, W("kpart"));
    messages.clear();
    expectGroups = 0;
    EXPECT_TRUE(Groups(o).empty()) << k.what;
    EXPECT_EQ(messages.empty() ? 0u : messages[0], k.messages.empty() ? 0u : k.messages[0]) << k.what;
    EXPECT_EQ(centre.Calls(), 0u) << k.what << ": no point object made";
  }
}

}  // namespace reference_groups_test
