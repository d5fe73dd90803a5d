// Two-level step counters: setting and removing them, finding the holder by
// climbing predecessors (a cyclic chain ends), advancing a counter by the
// holder's state, and choosing among a ring of objects.
#include "record_section_fixture.h"

namespace step_counters_test {

constexpr UL kInnerLimit = 108462, kInner = 108469, kOuterLimit = 108477, kOuter = 108485;
constexpr UL kState = 100296, kLink = 104685, kRoot = 104140;

class StepCounters : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kInnerLimit, kInner, kOuterLimit, kOuter, kState, kLink, kRoot, 90337, 103510, 199146});
    for (UL a : {kInnerLimit, kInner, kOuterLimit, kOuter}) sfDeclNumAtr(a);
    SetLit(10289, 1);
    // sf27104: distinct answers for a root, a missing predecessor
    SetLit(298850, 8001);
    SetLit(300394, 0);
    SetLit(298697, 8002);
    // sf27043
    SetLit(297958, 1);  // callers test the answer with sfNot: 1 is a holder
    SetLit(298625, 1);
    SetLit(298812, 8004);
    SetLit(300625, 0);
    root_ = Obj();
    Put(root_, kRoot, kRoot);
    a_ = Obj();
    b_ = Obj();
    c_ = Obj();
    PlantChain(kLink, {root_, a_, b_, c_});
  }
  UL root_ = 0, a_ = 0, b_ = 0, c_ = 0;
};

TEST_F(StepCounters, SetTestAndRemove) {
  // four number attributes, each with its number, stay until removed
  Call(27076, {(double)b_, 3, 1, 2, 0}, 4 * (kNumAtr + kNumVal));
  EXPECT_EQ(NumOf(b_, kInnerLimit), 3.0);
  EXPECT_EQ(NumOf(b_, kInner), 1.0);
  EXPECT_EQ(NumOf(b_, kOuterLimit), 2.0);
  EXPECT_EQ(NumOf(b_, kOuter), 0.0);
  EXPECT_EQ(Call(27043, {(double)b_}), 1.0);
  EXPECT_EQ(oifret, 1u);
  Call(27085, {(double)b_}, -4 * (kNumAtr + kNumVal));
  EXPECT_EQ(Call(27043, {(double)b_}), 8004.0);
  EXPECT_EQ(oifret, 0u);
}

TEST_F(StepCounters, TheHolderIsFoundUpTheChainAndEveryClimbEnds) {
  sf27076(a_, 3, 1, 2, 0);
  EXPECT_EQ(Call(27104, {(double)c_}), (double)a_);
  EXPECT_EQ(Call(27104, {(double)a_}), (double)a_) << "a holder is its own holder";
  sf27076(root_, 3, 1, 2, 0);
  EXPECT_EQ(Call(27104, {(double)root_}), (double)root_) << "also a root";
  sf27085(root_);
  sf27085(a_);
  EXPECT_EQ(Call(27104, {(double)c_}), 8001.0) << "the climb reaches the root";
  UL lone = Obj();
  EXPECT_EQ(Call(27104, {(double)lone}), 8002.0) << "no predecessor: 0 meets the cell";
  // a cycle without a root or a holder
  UL x = Obj(), y = Obj(), z = Obj();
  PlantChain(kLink, {x, y, z, x});
  SetLit(300394, 9999);
  EXPECT_EQ(Call(27104, {(double)x}), 8002.0);
  EXPECT_EQ(Call(27104, {(double)lone}), 8002.0) << "no predecessor with a non-zero cell";
}

class CounterAdvance : public StepCounters {
 protected:
  void SetUp() override {
    StepCounters::SetUp();
    SetLit(301820, 8101);
    SetLit(301920, -1);
    SetLit(297838, 0);
    SetLit(292626, 8102);
    // b's states and those below it
    Put(b_, kState, 90337);
    Put(c_, kState, 103510);
    Put(a_, kState, 103510);
  }
};

TEST_F(CounterAdvance, EachStateAndCountMovesTheCounterAsItShould) {
  struct Case {
    const char* what;
    double inner, innerLimit, outer, outerLimit;
    UL state;
    // expected
    bool runs, removed;
    double innerAfter, outerAfter;
  } cases[] = {
      {"inner step", 1, 3, 0, 2, 90337, true, false, 2, 0},
      {"inner past its limit: outer step", 3, 3, 0, 2, 90337, true, false, 0, 1},
      {"outer past its limit", 3, 3, 2, 2, 90337, false, true, 0, 0},
      {"decided the other way", 0, 3, 0, 2, 103510, false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sf27085(b_);
    sf27076(b_, c.innerLimit, c.inner, c.outerLimit, c.outer);
    for (UL st : ValuesOf(b_, kState)) Del(b_, kState, st);
    Put(b_, kState, c.state);
    Put(c_, kState, 103510);
    StandIn run(18533, 8200.0);
    double r = Call(27051, {(double)b_}, c.removed ? -4 * (kNumAtr + kNumVal) : -2 * kTriple);
    if (c.runs) {
      EXPECT_EQ(r, 8200.0);
      ASSERT_EQ(run.Calls(), 1u);
      EXPECT_EQ(run.Args(0), (std::vector<double>{(double)b_, 199146}));
      EXPECT_EQ(NumOf(b_, kInner), c.innerAfter);
      EXPECT_EQ(ValuesOf(b_, kInner).size(), 1u);
      EXPECT_EQ(NumOf(b_, kOuter), c.outerAfter);
      EXPECT_EQ(sfHasPlainVal(b_, kState), 0) << "the states are cleared";
      EXPECT_EQ(sfHasPlainVal(c_, kState), 0);
      EXPECT_EQ(First(a_, kState), 103510.0) << "above b nothing changes";
    } else {
      EXPECT_EQ(r, (double)a_) << "the predecessor";
      EXPECT_EQ(run.Calls(), 0u);
      EXPECT_EQ(sfHasPlainVal(b_, kInnerLimit), 0);
      EXPECT_EQ(First(c_, kState), 103510.0) << "no state cleared";
    }
  }
}

TEST_F(CounterAdvance, NoCounterAnOpenStateAndAnUnsetOuterLimit) {
  EXPECT_EQ(Call(27051, {(double)c_}), 8101.0);
  sf27076(b_, 3, 1, 2, 0);
  Del(b_, kState, 90337);
  Put(b_, kState, W("undecided"));
  EXPECT_EQ(Call(27051, {(double)b_}), 8102.0);
  Del(b_, kState, W("undecided"));
  Put(b_, kState, 90337);
  SetLit(301920, 2);
  StandIn msg(22818, 0.0);
  EXPECT_EQ(Call(27051, {(double)b_}), 0.0);
  EXPECT_EQ(msg.Args(0)[0], 298271.0);
  EXPECT_EQ(NumOf(b_, kInner), 1.0) << "the counter stays as it was";
}

TEST_F(StepCounters, ChoosingByTheHighestInnerLimit) {
  SetLit(300472, 8002);  // no holder (the missing-predecessor answer)
  SetLit(298958, 0);
  SetLit(298464, 8300);
  SetLit(299333, 0);
  SetLit(298065, 8301);
  SetLit(297637, 8001);
  SetLit(291576, -1);
  SetLit(298347, 8301);
  UL p = Obj(), q = Obj(), s = Obj(), lone = Obj();
  sf27076(p, 5, 1, 1, 0);
  sf27076(q, 5, 2, 1, 0);
  sf27076(s, 4, 1, 1, 0);
  StandIn msg(22818, 0.0);
  UL r = ListOf({lone, s, q, p});
  EXPECT_EQ(Call(27067, {(double)r}), (double)q) << "equal limits: the first in the ring";
  EXPECT_EQ(msg.Calls(), 0u);
  UL none = ListOf({lone});
  EXPECT_EQ(Call(27067, {(double)none}), 8300.0);
  EXPECT_EQ(msg.Args(0)[0], 299591.0);

  // nothing chosen: sf27112 is given the whole ring
  SetLit(299333, 100);
  StandIn pick(27112, 8400.0);
  EXPECT_EQ(Call(27067, {(double)r}), 8400.0);
  ASSERT_EQ(pick.Calls(), 1u);
  EXPECT_EQ(pick.Args(0)[0], (double)r);
}

TEST_F(StepCounters, TheFallbackResetsEveryExaminedCountAndChoosesTheHighest) {
  SetLit(301960, 0);
  SetLit(301965, 8500);
  SetLit(301970, 8002);
  SetLit(301975, 1);
  SetLit(301984, 7);
  UL p = Obj(), q = Obj(), s = Obj();
  sf27076(p, 3, 1, 1, 0);
  sf27076(q, 5, 1, 1, 0);
  sf27076(s, 9, 2, 1, 0);  // its count differs: passed over
  StandIn msg(22818, 0.0);
  UL r = ListOf({p, q, s});
  EXPECT_EQ(Call(27112, {(double)r}), (double)q);
  EXPECT_EQ(NumOf(p, kInner), 7.0) << "also a holder that is not chosen";
  EXPECT_EQ(NumOf(q, kInner), 7.0);
  EXPECT_EQ(NumOf(s, kInner), 2.0);
  EXPECT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(Call(27112, {(double)ListOf({})}), 8500.0);
}

TEST_F(StepCounters, AnyHolderSetsTheFlagOnce) {
  SetLit(299894, 8600);
  SetLit(298869, 8601);
  SetLit(299489, 8002);
  SetLit(298262, 8601);
  EXPECT_EQ(Call(27059, {(double)ListOf({})}), 8600.0);
  UL lone = Obj();
  EXPECT_EQ(Call(27059, {(double)ListOf({lone})}), 8600.0);
  sf27076(a_, 1, 1, 1, 0);
  StandIn climb(27104, [&](const std::vector<double>& v) { return v[0] == (double)lone ? 8002.0 : (double)a_; });
  EXPECT_EQ(Call(27059, {(double)ListOf({lone, c_, b_})}), 8601.0);
  EXPECT_EQ(climb.Calls(), 2u) << "the flag ends the examining";
}

TEST_F(StepCounters, ClearingStatesReachesEverythingBelowEvenInACycle) {
  Put(a_, kState, 90337);
  Put(b_, kState, 90337);
  Put(c_, kState, 103510);
  Put(c_, kLink, a_);  // a cycle below a
  Call(27095, {(double)a_}, -3 * kTriple);
  for (UL o : {a_, b_, c_}) EXPECT_EQ(sfHasPlainVal(o, kState), 0);
}

}  // namespace step_counters_test
