// Link closures and link-chain walks, and the threshold guard of the mode
// test: the closure below an object in breadth-first order with each object
// once, the walks up to a marked ancestor, the child tests, and the guard's
// strict unsigned comparison. Cyclic links end every walk.
#include "record_section_fixture.h"

namespace link_closure_walks_test {

constexpr UL kLink = 104685, kEnd = 104140, kCollect = 161949;

class LinkClosureWalks : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kEnd, kCollect, 100296, 112378, 105040, 210415, 208945, 104736, 90337, 94253});
  }
  // The closure of a in a fresh ring (which held a stale value before).
  std::vector<UL> Closure(UL a) {
    UL b = ListOf({W("stale")});
    Call(24208, {(double)a, (double)b}, (long)Closed(a).size() - 1);
    return Elems(b);
  }
  // What the closure is expected to hold, for the kept allowance: filled in
  // by each case before it calls Closure.
  std::vector<UL> want_;
  const std::vector<UL>& Closed(UL) const { return want_; }
};

TEST_F(LinkClosureWalks, ClosureIsBreadthFirstWithEachObjectOnce) {
  std::vector<double> s = PlantSentinels({213111, 213161});
  SetLit(213392, 0);
  SetLit(213136, 0);
  UL a = Obj(), x = Obj(), y = Obj(), z = Obj(), w = Obj();
  // a start without children
  want_ = {a};
  EXPECT_EQ(Closure(a), want_);
  // a diamond: z under both x and y stands once
  PlantChain(kLink, {a, x, z});
  PlantChain(kLink, {a, y, z});
  want_ = {a, x, y, z};
  EXPECT_EQ(Closure(a), want_);
  // z also a value of a: it stands at level one, before x's other children
  Put(a, kLink, z);
  Put(x, kLink, w);
  want_ = {a, x, y, z, w};
  EXPECT_EQ(Closure(a), want_);
  // the no-object value empties the ring and ends the word
  UL b = ListOf({a, x});
  EXPECT_EQ(Call(24208, {0.0, (double)b}, -2), s[0]);
  EXPECT_TRUE(Elems(b).empty());
}

TEST_F(LinkClosureWalks, ClosureEndsOnCycles) {
  PlantSentinels({213111, 213161});
  SetLit(213392, 0);
  SetLit(213136, 0);
  UL a = Obj(), x = Obj(), y = Obj();
  PlantChain(kLink, {a, x, y, x});
  Put(y, kLink, a);
  want_ = {a, x, y};
  EXPECT_EQ(Closure(a), want_);
  // an end count that an empty level never equals ends it all the same
  SetLit(213136, 5);
  EXPECT_EQ(Closure(a), want_);
}

TEST_F(LinkClosureWalks, PathToTheEndMarkedAncestor) {
  PlantZeros({212516, 208559});
  UL top = Obj(), mid = Obj(), low = Obj(), root = Obj();
  PlantChain(kLink, {top, mid, low});
  Mark(mid, kEnd);
  struct {
    UL a;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {low, {low, mid}, "up to the first marked object, which ends it"},
      {mid, {mid}, "a marked start alone"},
      {root, {root}, "an unmarked root alone"},
      {0, {}, "the no-object value"},
  };
  for (const auto& c : kCases) {
    UL b = ListOf({W("stale")});
    Call(23835, {(double)c.a, (double)b}, (long)c.want.size() - 1);
    EXPECT_EQ(Elems(b), c.want) << c.what;
  }
  UL x = Obj(), y = Obj();
  PlantChain(kLink, {x, y, x});
  UL b = ListOf({});
  Call(23835, {(double)x, (double)b}, 2);
  EXPECT_EQ(Elems(b), (std::vector<UL>{x, y})) << "a cycle of parents ends";
}

TEST_F(LinkClosureWalks, NearestAncestorWithAValue) {
  std::vector<double> s = PlantSentinels({212654, 210385});
  PlantZeros({212597, 212694});
  UL top = Obj(), mid = Obj(), low = Obj(), v = W("v");
  PlantChain(kLink, {top, mid, low});
  Put(low, 210415, v);  // a itself is never tested
  Put(top, 210415, v);
  EXPECT_EQ(Call(23905, {(double)low}), (double)top);
  EXPECT_EQ(Call(23905, {(double)top}), s[0]) << "a root";
  Mark(mid, kCollect);
  EXPECT_EQ(Call(23905, {(double)low}), s[1]) << "the collect mark first";
  UL x = Obj(), y = Obj();
  PlantChain(kLink, {x, y, x});
  EXPECT_EQ(Call(23905, {(double)x}), s[0]) << "a cycle of parents without the value";
}

TEST_F(LinkClosureWalks, ChildTests) {
  // sf23626: a child whose verdict is the wanted one sets the flag
  SetLit(209205, 3);
  SetLit(210954, 1);
  SetLit(210979, 90337);
  SetLit(211004, 1);
  UL a = Obj(), c1 = Obj(), c2 = Obj();
  PlantChain(kLink, {a, c1});
  Put(a, kLink, c2);
  EXPECT_EQ(Call(23626, {(double)a}), 3);
  EXPECT_EQ(oifret, 3u);
  Put(c2, 100296, 90337);
  EXPECT_EQ(Call(23626, {(double)a}), 1);
  EXPECT_EQ(oifret, 1u);
  // sf23617: the five parts, then the child test
  std::vector<double> s = PlantSentinels({209805, 210114, 210589});
  SetLit(209439, 0);
  SetLit(210889, 7);
  SetLit(209664, 1);
  SetLit(210414, 0);
  EXPECT_EQ(Call(23617, {(double)a}), s[0]);
  EXPECT_EQ(oifret, 7u);
  Put(a, 105040, 104736);
  Put(a, 100296, 90337);
  Put(a, 112378, 94253);
  Mark(a, kCollect);
  EXPECT_EQ(Call(23617, {(double)a}), s[1]);
  EXPECT_EQ(oifret, 1u);
  Del(c2, 100296, 90337);
  EXPECT_EQ(Call(23617, {(double)a}), s[2]);
  EXPECT_EQ(oifret, 0u);
}

TEST_F(LinkClosureWalks, FirstObjectOnThePathWithAQualifyingChild) {
  PlantZeros({212516, 208559});
  SetLit(212674, 0);
  SetLit(207385, 99);
  SetLit(211494, 1);
  SetLit(212693, 1);
  SetLit(207714, 90337);
  SetLit(212197, 1);
  UL top = Obj(), mid = Obj(), low = Obj(), kid = Obj(), kid2 = Obj();
  PlantChain(kLink, {top, mid, low});
  Put(low, kLink, kid);
  Put(top, kLink, kid2);
  Put(kid2, 100296, 90337);
  EXPECT_EQ(Call(23850, {(double)low}), (double)top);
  Put(kid, 100296, 90337);
  EXPECT_EQ(Call(23850, {(double)low}), (double)low) << "the nearest, a itself first";
  EXPECT_EQ(Call(23850, {(double)W("nothing")}), 99);
}

TEST_F(LinkClosureWalks, TestAtTheChainEnd) {
  std::vector<double> s = PlantSentinels({212870, 210119, 207360});
  SetLit(212528, 0);
  SetLit(208528, 4);
  SetLit(210535, 90337);
  UL e = Obj(), a = Obj();
  {
    StandIn end(18557, 0.0);
    StandIn message(22818, 0.0);
    EXPECT_EQ(Call(23934, {(double)a}), s[0]);
    EXPECT_EQ(oifret, 4u);
    ASSERT_EQ(message.Calls(), 1u);
    EXPECT_EQ(message.Args(0)[0], 210269);
  }
  StandIn end(18557, (double)e);
  EXPECT_EQ(Call(23934, {(double)a}), s[2]);
  Put(e, 208945, 90337);
  EXPECT_EQ(Call(23934, {(double)a}), s[1]);
}

TEST_F(LinkClosureWalks, ThresholdGuardIsStrictAndUnsigned) {
  SetLit(229898, 1);
  SetLit(229903, 11);
  SetLit(229908, 0);
  SetLit(229913, 22);
  SetLit(226730, 3);
  struct {
    double n, want;
    const char* what;
  } const kCases[] = {
      {2.4, 11, "2.4 rounds to 2"}, {2.5, 22, "2.5 rounds to 3, the limit itself"},
      {3, 22, "equal does not pass"}, {-2, 22, "a negative number is a large unsigned one"},
      {0, 11, "zero passes"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Call(24892, {c.n}), c.want) << c.what;
    EXPECT_EQ(oifret, c.want == 11 ? 1u : 0u) << c.what;
  }
  SetLit(226730, 10);
  EXPECT_EQ(Call(24892, {3}), 11) << "the limit is read at every call";
}

}  // namespace link_closure_walks_test
