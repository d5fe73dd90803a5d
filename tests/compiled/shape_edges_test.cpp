// Edges: made under either end attribute, their other end by code or by
// position, the edges at an end, compared by end positions, shared ends and
// source edge, their ends collected once, shown, and taken apart.
#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

namespace shape_edges_test {

constexpr UL kPoi = 108536, kEnds = 130911, kEnds2 = 130918, kKind = 257630, kSource = 267819;

class ShapeEdges : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kPoi, kEnds, kEnds2, kKind, kSource, 256010, 260221, 272564, 108520, 108531, 108526});
    sfDeclNumAtr(kPoi);
    for (UL a : {108520u, 108531u, 108526u}) sfDeclNumAtr(a);
    // sf26646: same code 1, without a point 0, else the tolerance test
    PlantZeros({269827, 267019, 273269});
    SetLit(266702, 1);
    SetLit(270939, 1);
    keepTol_ = g90522;
    g90522 = 0.01;
  }
  void TearDown() override {
    g90522 = keepTol_;
    RecordSection::TearDown();
  }
  static UL Point(double x, double y, double z) { return (UL)sf26617(x, y, z); }
  static UL Edge(UL atr, UL a, UL b) {
    UL e = Obj();
    Put(e, atr, a);
    Put(e, atr, b);
    return e;
  }
  double keepTol_ = 0;
};

TEST_F(ShapeEdges, MadeUnderTheAttributeAndKindTheCellsChoose) {
  UL a = Point(0, 0, 0), b = Point(1, 0, 0);
  SetLit(276189, 3);
  struct Case {
    double m, plainIf;
    UL atr, kind;
  };
  const Case cases[] = {
      {3, 272564, kEnds, 256010},
      {4, 272564, kEnds2, 256010},
      {3, 0, kEnds, 260221},
  };
  for (const Case& c : cases) {
    SetLit(269117, c.plainIf);
    UL e = (UL)Checked([&] { return sf26662(a, b, c.m); }, kNewRing + kTriple + kVal + kTriple);
    EXPECT_EQ(ValuesOf(e, c.atr), (std::vector<UL>{a, b}));
    EXPECT_TRUE(ValuesOf(e, c.atr == kEnds ? kEnds2 : kEnds).empty());
    EXPECT_EQ(First(e, kKind), c.kind);
  }
  // the same end twice: the second store only renews the first
  UL e = (UL)Checked([&] { return sf26662(a, a, 3); }, kNewRing + kTriple + kTriple);
  EXPECT_EQ(ValuesOf(e, kEnds), std::vector<UL>{a});
}

TEST_F(ShapeEdges, ComparedByEndPositions) {
  SetLit(275544, 7);
  SetLit(271169, 8);
  SetLit(266533, 11);  // every end of a matched
  SetLit(270283, 20);  // an end not yet matched
  SetLit(274033, 1);   // sf26646's answer for the same place
  SetLit(277158, 21);  // matched
  SetLit(269397, 20);  // still unmatched after the inner walk
  SetLit(279356, 12);  // some end of a unmatched
  UL p = Point(0, 0, 0), q = Point(1, 0, 0);
  UL a = Edge(kEnds2, p, q);
  // b's ends are other objects at the same places, in the other order
  UL b = Edge(kEnds2, Point(1, 0, 0.005), Point(0, 0, 0));
  UL c = Edge(kEnds2, Point(0, 0, 0), Point(2, 0, 0));
  UL bare = Obj();
  struct Case {
    UL x, y;
    double want;
  };
  const Case cases[] = {{a, b, 11}, {b, a, 11}, {a, c, 12}, {c, a, 12}, {a, bare, 12}, {bare, a, 11}};
  for (const Case& k : cases) {
    oifret = 0;
    EXPECT_EQ(Call(26609, {(double)k.x, (double)k.y}), k.want);
    EXPECT_EQ(oifret, (UL)k.want);
  }
  // the same edge code answers at once, without a point read
  StandIn near(26646, 0.0);
  EXPECT_EQ(Call(26609, {(double)a, (double)a}), 7);
  EXPECT_EQ(oifret, 8u);
  EXPECT_EQ(near.Calls(), 0u);
}

TEST_F(ShapeEdges, SharedEndsAndSourceEdge) {
  UL p = Point(0, 0, 0), q = Point(1, 0, 0), r = Point(2, 0, 0);
  UL a = Edge(kEnds, p, q), b = Edge(kEnds, q, r), c = Edge(kEnds, r, Point(3, 0, 0));
  SetLit(274598, 1);
  SetLit(274948, 31);
  SetLit(274723, 32);
  SetLit(275698, 33);
  SetLit(275523, 34);
  EXPECT_EQ(Call(26712, {(double)a, (double)b}), 31);
  EXPECT_EQ(oifret, 32u);
  EXPECT_EQ(Call(26712, {(double)a, (double)c}), 33);
  EXPECT_EQ(oifret, 34u);

  SetLit(271966, 0);  // a without a source
  SetLit(267511, 0);  // b without a source
  SetLit(271006, 41);
  SetLit(266571, 42);
  SetLit(277872, 43);
  SetLit(270762, 44);
  SetLit(267516, 45);
  SetLit(272066, 46);
  UL s1 = Obj(), s2 = Obj();
  Put(a, kSource, s1);
  Put(b, kSource, s1);
  Put(c, kSource, s2);
  UL none = Obj();
  struct Case {
    UL x, y, want, cond;
  };
  // the answers name their cells
  const Case cases[] = {{a, b, 277872, 44}, {a, c, 267516, 46}, {none, a, 271006, 42}, {a, none, 271006, 42}};
  for (const Case& k : cases) {
    EXPECT_EQ(Call(26788, {(double)k.x, (double)k.y}), oVC(k.want));
    EXPECT_EQ(oifret, k.cond);
  }
}

TEST_F(ShapeEdges, OtherEndByCodeAndTheEdgesThere) {
  SetLit(278101, 1);
  SetLit(281256, 2);
  SetLit(281261, 0);
  UL p = Point(0, 0, 0), q = Point(1, 0, 0), r = Point(2, 0, 0);
  UL e = Edge(kEnds, p, q), f = Edge(kEnds, q, r), g = Edge(kEnds, r, p);
  EXPECT_EQ(Call(26475, {(double)p, (double)e}), q);
  EXPECT_EQ(Call(26475, {(double)q, (double)e}), p);
  // by code: another object at p's place is at neither end
  UL twin = Point(0, 0, 0);
  EXPECT_EQ(Call(26475, {(double)twin, (double)e}), 0);

  // the edges at q (e's other end from p), e left out; out emptied first
  UL out = ListOf({12345, 12346});
  Call(26484, {(double)p, (double)e, (double)out}, -1);
  EXPECT_EQ(Elems(out), std::vector<UL>{f});
  Call(26484, {(double)r, (double)g, (double)out});
  EXPECT_EQ(Elems(out), std::vector<UL>{e}) << "the edges at p";
  // q at neither end of g: the holders of the cell's value, here none
  Call(26484, {(double)q, (double)g, (double)out}, -1);
  EXPECT_TRUE(Elems(out).empty());
}

TEST_F(ShapeEdges, OtherEndByPosition) {
  SetLit(269770, 1);
  SetLit(270395, 2);
  UL p = Point(0, 0, 0), q = Point(1, 0, 0);
  UL twin = Point(0, 0, 0.001), far = Point(5, 5, 5);
  UL e = Edge(kEnds, p, q), e2 = Edge(kEnds2, p, q);
  struct Case {
    UL at, edge, want;
  };
  const Case cases[] = {{p, e, q}, {twin, e, q}, {q, e, p}, {twin, e2, q}, {far, e2, p}};
  for (const Case& c : cases) EXPECT_EQ(Call(26386, {(double)c.at, (double)c.edge}), c.want);
}

TEST_F(ShapeEdges, PointAtAPlaceInARing) {
  SetLit(268376, 0);
  SetLit(268401, 0);
  UL p = Point(0, 0, 0), x = Point(3, 0, 0), y = Point(0, 0, 0.001), z = Point(0, 0, 0);
  UL ring = ListOf({x, y, z});
  EXPECT_EQ(Call(26740, {(double)p, (double)ring}), y) << "the first at p's place";
  EXPECT_EQ(Call(26740, {(double)p, (double)ListOf({})}), 0);
  EXPECT_EQ(Call(26740, {(double)p, (double)ListOf({x})}), 0);
  // when the open mark is not the starting answer, every element is passed over
  SetLit(268401, 99);
  EXPECT_EQ(Call(26740, {(double)p, (double)ring}), 0);
}

TEST_F(ShapeEdges, EndsCollectedOnceInTheOrderFirstMet) {
  UL p = Point(0, 0, 0), q = Point(1, 0, 0), r = Point(2, 0, 0), s = Point(3, 0, 0);
  UL e = Edge(kEnds, p, q), f = Edge(kEnds, r, q), g = Edge(kEnds, p, s);
  UL out = ListOf({77});
  EXPECT_EQ(Call(26395, {(double)ListOf({e, f, g}), (double)out}, 3), out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{p, q, r, s}));
}

TEST_F(ShapeEdges, ShownWithItsEnds) {
  PlantWord(130400, "edgeholdsnoends");
  PlantWord(130929, "edgeends");
  PlantWord(130919, "edgeend");
  StandIn show(26654, 0.0);
  UL p = Point(0, 0, 0), q = Point(1, 0, 0);
  Call(26763, {(double)Edge(kEnds, p, q)});
  EXPECT_TRUE(Drawn("edgeends"));
  EXPECT_FALSE(Drawn("edgeholdsnoends"));
  ASSERT_EQ(show.Calls(), 2u);
  EXPECT_EQ(show.Args(0)[0], p);
  EXPECT_EQ(show.Args(1)[0], q);
  Call(26763, {(double)Edge(kEnds2, q, p)});
  EXPECT_TRUE(Drawn("edgeholdsnoends"));
  ASSERT_EQ(show.Calls(), 4u);
  EXPECT_EQ(show.Args(2)[0], q);
  // neither attribute: the word alone
  Call(26763, {(double)Obj()});
  EXPECT_EQ(show.Calls(), 4u);
}

TEST_F(ShapeEdges, TakenApartLettingGoOfItsEndsFirst) {
  UL p = Point(0, 0, 0), q = Point(1, 0, 0), k = Point(9, 9, 9);
  UL e = Edge(kEnds2, p, q);
  Put(e, kEnds, k);
  Put(e, kKind, 256010);
  PutNum(e, 108520, 2.5);
  PutNum(e, 108531, 4);
  PutNum(e, 108531, 5);
  Put(e, kSource, Obj());
  std::vector<bool> heldWhenReleased;
  StandIn release(25991, [&](const std::vector<double>& a) {
    heldWhenReleased.push_back(Holds(e, kEnds2, CodeOf(a[0])));
    return 0.0;
  });
  long removed = kTriple + (kAtr + 2 * kVal) + (kNumAtr + kNumVal) + (kNumAtr + 2 * kNumVal) + kTriple;
  Call(26670, {12345, (double)e}, -removed);
  ASSERT_EQ(release.Calls(), 2u);
  EXPECT_EQ(release.Args(0)[0], p);
  EXPECT_EQ(release.Args(1)[0], q);
  EXPECT_EQ(heldWhenReleased, (std::vector<bool>{false, false}));
  for (UL a : {kKind, kEnds2, 108520u, 108531u, kSource}) EXPECT_TRUE(ValuesOf(e, a).empty()) << a;
  EXPECT_EQ(ValuesOf(e, kEnds), std::vector<UL>{k}) << "ends under 130911 are not touched";
  EXPECT_FALSE(Freed(e)) << "the edge object stays";
}

}  // namespace shape_edges_test
