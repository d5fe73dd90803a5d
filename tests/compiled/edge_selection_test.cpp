// Edges and point objects selected by geometry: the edge filter by kind,
// length and a point's place against each edge's line; the end-point test
// against another object's pair; and the farthest-element selections, which
// keep, strictly, what lies past a fraction of the largest distance.
#include <map>

#include "compiled/startup/globals.h"
#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

namespace edge_selection_test {

constexpr UL kPoint = 108536, kEnds = 130911, kOtherEnds = 130918, kPair = 247353;

class EdgeSelection : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kPoint, kEnds, kOtherEnds, kPair});
    keepFraction = g90404;
    keepPeriod = g90495;
    g90404 = 0.5;
  }
  void TearDown() override {
    g90404 = keepFraction;
    g90495 = keepPeriod;
    RecordSection::TearDown();
  }
  double keepFraction = 0, keepPeriod = 0;

  // A point object whose point is the code p (no point: p = 0).
  static UL PointObject(UL p) {
    UL o = Obj();
    if (p != 0) Put(o, kPoint, p);
    return o;
  }
  // An edge holding the point objects under the attribute.
  static UL Edge(UL atr, UL q1, UL q2) {
    UL e = Obj();
    Put(e, atr, q1);
    Put(e, atr, q2);
    return e;
  }
  // A stand-in answering by its first argument from a table.
  static StandIn::Script ByFirst(const std::map<UL, double>& m) {
    return [m](const std::vector<double>& a) {
      auto it = m.find(CodeOf(a[0]));
      return it == m.end() ? 0.0 : it->second;
    };
  }
};

TEST_F(EdgeSelection, EdgeFilterKeepsOrderAndDropsByKindLengthAndLine) {
  std::vector<double> t = PlantSentinels({248519, 251364, 247999});
  SetLit(250350, t[1]);  // edges under 130911 alone are examined for k 11 or 12
  SetLit(247409, t[2]);  // edges under 130918 for k 21 or 22
  SetLit(251272, 11);
  SetLit(247303, 12);
  SetLit(247178, 21);
  SetLit(249014, 22);
  SetLit(250870, 1);
  SetLit(247809, 2);
  PlantZeros({250326, 251645, 250995});
  // points are plain codes: 9xx on the line of p, 8xx off it
  UL p = PointObject(500);
  UL off1 = PointObject(801), off2 = PointObject(802), on1 = PointObject(901), on2 = PointObject(902);
  UL bare = PointObject(0);
  UL kept1 = Edge(kEnds, off1, off2), shortE = Edge(kEnds, off1, off2), onLine = Edge(kEnds, on1, on2);
  UL both = Edge(kEnds, off1, off2);
  Put(both, kOtherEnds, on1);
  Put(both, kOtherEnds, on2);
  UL other = Edge(kOtherEnds, off2, off1), noPoint = Edge(kEnds, bare, off2), kept2 = Edge(kEnds, off2, off1);
  StandIn length(25785, ByFirst({{kept1, 5}, {shortE, 3}, {onLine, 5}, {both, 5}, {other, 5}, {noPoint, 5}, {kept2, 4}}));
  StandIn line(25511, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], 500);
    oifret = CodeOf(a[1]) >= 900 ? 1 : 0;
    return 0.0;
  });
  StandIn msg(22818, 0.0);
  struct {
    double k;
    std::vector<UL> want;
    UL messages;
  } const kCases[] = {
      // an edge as long as l is dropped; one whose first end has no point
      // is dropped with its message
      {11, {kept1, kept2}, 1},
      {12, {kept1, kept2}, 1},
      // an edge with both attributes takes the tag of 130918 and is read
      // under 130911: its points are off the line, so it stays
      {21, {both, other}, 0},
      {7, {}, 0},
  };
  for (const auto& c : kCases) {
    double s = ArgRing({kept1, shortE, onLine, both, other, noPoint, kept2});
    UL before = msg.Calls();
    EXPECT_EQ(Checked([&] { return sf25818(s, c.k, p, 3); }, -(7 - (long)c.want.size())), s);
    EXPECT_EQ(Elems(CodeOf(s)), c.want) << c.k;
    EXPECT_EQ(msg.Calls() - before, c.messages) << c.k;
    if (c.messages) EXPECT_EQ(msg.Args(before)[0], 248174);
  }
  // p without a point: every examined edge is dropped, one message each
  UL pBare = PointObject(0);
  double s = ArgRing({kept1, kept2});
  UL before = msg.Calls();
  Checked([&] { return sf25818(s, 11, pBare, 3); }, -2);
  EXPECT_TRUE(Elems(CodeOf(s)).empty());
  ASSERT_EQ(msg.Calls() - before, 2u);
  EXPECT_EQ(msg.Args(before)[0], 245588);
}

TEST_F(EdgeSelection, EndPointsNearTheOtherObjectsPair) {
  std::vector<double> s = PlantSentinels({251468, 253537, 250180, 250824});
  for (UL c : {249439u, 245963u}) SetLit(c, 1);
  for (UL c : {253461u, 251333u}) SetLit(c, 2);
  SetLit(253542, 2);
  SetLit(254220, 4);
  const UL hits[] = {254245, 254270, 250214, 251120};
  for (int i = 0; i < 4; i++) SetLit(hits[i], 100 + i);
  g90495 = 360;
  UL p1 = Obj(), p2 = Obj(), q1 = Obj(), q2 = Obj();
  UL e = Edge(kOtherEnds, p1, p2), f = Obj();
  Put(f, kPair, q1);
  Put(f, kPair, q2);
  StandIn fifth(25625, 90.0);       // t = 90 / (360 / 2) = 0.5
  StandIn dist(25690, 40.0);        // d = 40 / 4 x 0.5 = 5
  std::vector<double> answers;      // a11, a12, a21, a22
  std::vector<std::vector<double>> asked;
  StandIn near(25635, [&](const std::vector<double>& a) {
    asked.push_back(a);
    return answers[asked.size() - 1];
  });
  struct {
    std::vector<double> answers;
    bool near;
  } const kCases[] = {
      {{100, 0, 0, 103}, true},
      {{0, 101, 102, 0}, true},
      {{100, 101, 0, 0}, false},
      {{0, 0, 102, 103}, false},
  };
  for (const auto& c : kCases) {
    answers = c.answers;
    asked.clear();
    oifret = 7;
    double r = Checked([&] { return sf25644(600000, e, f); });
    EXPECT_EQ(r, c.near ? s[0] : s[2]);
    EXPECT_EQ(oifret, CodeOf(c.near ? s[1] : s[3]));
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0], (std::vector<double>{5, (double)p1, (double)q1}));
    EXPECT_EQ(asked[3], (std::vector<double>{5, (double)p2, (double)q2}));
  }
}

TEST_F(EdgeSelection, FarthestElementsPastTheFractionOfTheLargest) {
  PlantZeros({254436, 256316, 257116});
  UL a = Obj(), b = Obj(), c = Obj(), d = Obj(), centre = Obj();
  std::map<UL, double> far = {{a, 10}, {b, 5}, {c, 4}, {d, 6}};
  // a midpoint lies as far as its edge
  std::map<UL, UL> edgeOf;
  StandIn dist(25690, [&](const std::vector<double>& x) {
    EXPECT_EQ(x[0], centre);
    UL k = CodeOf(x[1]);
    if (edgeOf.count(k)) k = edgeOf[k];
    auto it = far.find(k);
    return it == far.end() ? -1.0 : it->second;
  });

  // the far point objects of a composite: 5 equals the threshold and stays out
  StandIn edges(25718, [&](const std::vector<double>& x) {
    sfApndVal(700000 + CodeOf(x[0]) % 1000, x[1]);
    return 0.0;
  });
  StandIn points(25728, [&](const std::vector<double>& x) {
    for (UL v : {a, b, c, d}) sfApndVal(v, x[1]);
    return 0.0;
  });
  double r = ArgRing({b});
  Checked([&] { return sf25830(centre, 600000, r); }, 1);
  EXPECT_EQ(Elems(CodeOf(r)), (std::vector<UL>{a, d}));

  // the far edges of composites, repeats taken once, each midpoint released
  UL c1 = Obj(), c2 = Obj();
  ClearStandIn(25718);
  StandIn compEdges(25718, [&](const std::vector<double>& x) {
    std::vector<UL> es = CodeOf(x[0]) == c1 ? std::vector<UL>{a, b} : std::vector<UL>{b, c, d};
    for (UL v : es) sfApndVal(v, x[1]);
    return 0.0;
  });
  UL nextMid = 880000;
  StandIn mid(25810, [&](const std::vector<double>& x) {
    edgeOf[nextMid] = CodeOf(x[0]);
    return (double)nextMid++;
  });
  std::vector<UL> released;
  StandIn release(25991, [&](const std::vector<double>& x) {
    released.push_back(CodeOf(x[0]));
    return 0.0;
  });
  double s = ArgRing({c1, c2});
  double r2 = ArgRing({c});
  Checked([&] { return sf25974(centre, s, r2); }, 1);
  EXPECT_EQ(Elems(CodeOf(r2)), (std::vector<UL>{a, d}));
  EXPECT_EQ(mid.Calls(), 8u);
  ASSERT_EQ(released.size(), 8u);
  for (UL k = 0; k < 8; k++) EXPECT_EQ(released[k], 880000 + k);
}

TEST_F(EdgeSelection, PointsFarFromTheLineOfTwoPointObjects) {
  std::vector<double> s = PlantSentinels({257070, 257096});
  PlantZeros({257046, 257075, 257116, 257168, 257173});
  UL o1 = PointObject(601), o2 = PointObject(602), bare = PointObject(0);
  UL a = PointObject(701), b = PointObject(702), c = PointObject(703);
  StandIn line(25502, [](const std::vector<double>& x) {
    EXPECT_EQ(x[1], 601);
    EXPECT_EQ(x[2], 602);
    return CodeOf(x[0]) == 701 ? 8.0 : CodeOf(x[0]) == 702 ? 4.0 : 3.0;
  });
  StandIn msg(22818, 0.0);
  // threshold 4: b at it stays out; the element without a point is
  // reported in both passes
  double r = ArgRing({a});
  double list = ArgRing({a, bare, b, c});
  EXPECT_EQ(Checked([&] { return sf25710(o1, o2, list, r); }), 0);
  EXPECT_EQ(Elems(CodeOf(r)), (std::vector<UL>{a}));
  ASSERT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(msg.Args(1)[0], 257094);

  struct {
    UL o1, o2;
    double want;
    UL message;
  } const kCases[] = {{bare, o2, s[0], 257068}, {o1, bare, s[1], 257094}};
  for (const auto& k : kCases) {
    double r2 = ArgRing({b});
    EXPECT_EQ(Checked([&] { return sf25710(k.o1, k.o2, list, r2); }, -1), k.want);
    EXPECT_TRUE(Elems(CodeOf(r2)).empty());
    EXPECT_EQ(msg.Args(msg.Calls() - 1)[0], k.message);
  }
  // an empty s: r ends empty
  double r3 = ArgRing({b});
  double empty = ArgRing({});
  EXPECT_EQ(Checked([&] { return sf25710(o1, o2, empty, r3); }, -1), 0);
  EXPECT_TRUE(Elems(CodeOf(r3)).empty());
}

}  // namespace edge_selection_test
