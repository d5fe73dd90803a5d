// Rule learning and upkeep: a rule learnt from the pairs two designated
// objects share, the weights raised and the rules set aside after a run,
// the records handed on, the set-aside marks taken off, the two fixed rules
// and the signed trace number.
#include <map>
#include <memory>

#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

namespace rule_learning_test {

constexpr UL kCond = 283749, kConcl = 283602, kWeight = 108501, kAside = 287465, kAsideMark = 287571;
constexpr UL kKind = 285212, kRefers = 284249, kPair = 283468, kPairKind = 282594, kUsed = 288940;
constexpr UL kOutcome = 100296, kMarked = 161949, kNamed = 97737;

class RuleLearning : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kCond, kConcl, kWeight, kAside, kAsideMark, kKind, kRefers, kPair, kPairKind, kUsed, kOutcome, kMarked,
           kNamed, 103510, 90337, 108574, 108930, 135140});
    sfDeclNumAtr(kWeight);
    SetLit(10289, 1);
    saved_ = {g90695, g89833, g89894, g89906, g90391, g90016};
  }
  void TearDown() override {
    g90695 = saved_[0];
    g89833 = saved_[1];
    g89894 = saved_[2];
    g89906 = saved_[3];
    g90391 = saved_[4];
    g90016 = saved_[5];
    RecordSection::TearDown();
  }
  static std::vector<double> Weights(UL g) {
    std::vector<double> w;
    for (UL v : ValuesOf(g, kWeight)) w.push_back(GetVarNumber(v) ? VarNumber : NAN);
    return w;
  }
  std::vector<double> saved_;
};

TEST_F(RuleLearning, RuleLearntFromThePairsTwoDesignatedObjectsShare) {
  SetLit(283313, 0);
  SetLit(287266, 0);
  SetLit(283674, 1);  // one designated object is too few
  SetLit(286816, 1);
  SetLit(286991, 3);
  SetLit(285781, 2.5);
  UL x = Obj(), t1 = Obj(), t2 = Obj(), t3 = Obj();
  UL A1 = W("shape"), v1 = W("round"), A2 = W("tone"), v2 = W("dark");
  std::vector<UL> designated = {t1, t2, t3};
  StandIn designates(26848, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], x);
    Fill(a[1], designated);
    return 0.0;
  });
  StandIn shared(19298, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], t1);
    EXPECT_EQ(a[1], t3) << "the objects at the two places the cells give";
    Fill(a[2], {A1, v1, A2, v2});
    return a[2];
  });
  StandIn message(22818, 0.0);
  UL k = W("condkind");
  long kept = 5 * kNewRing + 6 * kTriple + (kNumAtr + kNumVal) + kVal + 2 * (kTriple + kVal);
  Call(26830, {(double)x, (double)k}, kept);
  EXPECT_EQ(message.Calls(), 0u);
  std::vector<UL> conds = Objects(kRefers, x);
  ASSERT_EQ(conds.size(), 1u);
  UL c = conds[0];
  EXPECT_EQ(First(c, kKind), k);
  std::vector<UL> rules = Objects(kCond, c);
  ASSERT_EQ(rules.size(), 1u);
  UL g = rules[0];
  EXPECT_EQ(Weights(g), std::vector<double>{2.5});
  UL h = (UL)First(g, kConcl);
  EXPECT_EQ(First(h, kKind), kPairKind);
  std::vector<UL> pairs = ValuesOf(h, kRefers);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(ValuesOf(pairs[0], kPair), (std::vector<UL>{A1, v1}));
  EXPECT_EQ(ValuesOf(pairs[1], kPair), (std::vector<UL>{A2, v2}));
}

TEST_F(RuleLearning, NoRuleFromTooFewObjectsOrNoSharedPair) {
  PlantZeros({283313, 287266});
  SetLit(283674, 1);
  SetLit(286816, 1);
  SetLit(286991, 2);
  UL x = Obj(), t1 = Obj(), t2 = Obj();
  std::vector<UL> designated, pairs;
  StandIn designates(26848, [&](const std::vector<double>& a) {
    Fill(a[1], designated);
    return 0.0;
  });
  StandIn shared(19298, [&](const std::vector<double>& a) {
    Fill(a[2], pairs);
    return a[2];
  });
  StandIn message(22818, 0.0);
  struct Case {
    std::vector<UL> designated, pairs;
    double iStart;
    std::vector<double> messages;
  };
  const Case cases[] = {
      {{t1}, {W("a"), W("b")}, 0, {286766, 285283}},
      {{}, {W("a"), W("b")}, 0, {286766, 285283}},
      {{t1, t2}, {}, 0, {285283}},
      // a counter that does not start at the first-element cell narrows an
      // empty C
      {{t1, t2}, {W("a"), W("b")}, 1, {285283}},
  };
  for (const Case& c : cases) {
    designated = c.designated;
    pairs = c.pairs;
    SetLit(283313, c.iStart);
    UL before = message.Calls();
    Call(26830, {(double)x, (double)W("condkind")});
    std::vector<double> got;
    for (UL k = before; k < message.Calls(); k++) got.push_back(message.Args(k)[0]);
    EXPECT_EQ(got, c.messages);
  }
  EXPECT_TRUE(Objects(kRefers, x).empty());
}

class RuleUpkeep : public RuleLearning {
 protected:
  void SetUp() override {
    RuleLearning::SetUp();
    PlantZeros({290262, 290272, 290301, 290308, 290329, 290334, 290346, 290388, 290395, 290400, 290427});
    SetLit(290220, 2);
    SetLit(290225, 2);
    SetLit(290230, 1);
    SetLit(290235, 1);
    SetLit(290240, 3);
    SetLit(290249, 77);
    SetLit(290267, 2);   // the raise
    SetLit(290322, 5);   // g90016 equal to it skips the hand-over of 4.2
    SetLit(290450, 6);   // and of 4.3
    g90695 = 3;
    g89833 = 0;
    g89894 = 0;
    g89906 = 0;
    g90391 = 10;
    g90016 = 0;
    PlantRing(90739, true);
    PlantRing(90745, true);
    PlantWord(290299, "ruleputaside");
    x_ = Obj();
    won_ = Obj();
    lost_ = Obj();
    bare_ = Obj();
    Put(x_, kOutcome, 103510);
    Put(won_, kOutcome, 103510);
    Put(lost_, kOutcome, 90337);
    Put(bare_, kOutcome, 90337);
    gLow_ = Rule(3);
    gHigh_ = Rule(12);
    gFirst_ = Rule(1);
    gLast_ = Rule(1);
    Put(won_, kUsed, gLow_);
    Put(won_, kUsed, gHigh_);
    Put(lost_, kUsed, gFirst_);
    Put(lost_, kUsed, gLast_);
    family_ = std::make_unique<StandIn>(18718, [this](const std::vector<double>& a) {
      EXPECT_EQ(a[0], x_);
      Fill(a[1], {x_, won_, lost_, bare_});
      return 0.0;
    });
  }
  void TearDown() override {
    family_.reset();
    RuleLearning::TearDown();
  }
  static UL Rule(double w) {
    UL g = Obj();
    PutNum(g, kWeight, w);
    return g;
  }
  UL x_ = 0, won_ = 0, lost_ = 0, bare_ = 0, gLow_ = 0, gHigh_ = 0, gFirst_ = 0, gLast_ = 0;
  std::unique_ptr<StandIn> family_;
};

TEST_F(RuleUpkeep, WeightsRaisedAndTheLastRuleOfAFailureSetAside) {
  TraceFromHere();
  StandIn guard(24892, 1.0);
  Call(22231, {(double)x_, 0}, kTriple);  // the set-aside mark
  EXPECT_EQ(guard.Args(0)[0], 77);
  EXPECT_EQ(Weights(gLow_), std::vector<double>{5});
  EXPECT_EQ(Weights(gHigh_), std::vector<double>{12}) << "past the ceiling: rewritten unchanged";
  EXPECT_EQ(Weights(gFirst_), std::vector<double>{1}) << "a failure raises nothing";
  EXPECT_TRUE(ValuesOf(gFirst_, kAside).empty());
  EXPECT_EQ(ValuesOf(gLast_, kAside), std::vector<UL>{kAsideMark});
  EXPECT_TRUE(Traced("ruleputaside"));
  for (UL g : {gLow_, gHigh_}) EXPECT_TRUE(ValuesOf(g, kAside).empty());
}

TEST_F(RuleUpkeep, LevelOrGuardBelowLeavesWeightsAndMarksButHandsOn) {
  struct Case {
    double level, guard;
  };
  for (Case c : {Case{2, 1}, Case{3, 0}}) {
    g90695 = c.level;
    StandIn guard(24892, c.guard);
    StandIn handed(22222, 0.0);
    Put(won_, kMarked, kMarked);
    Call(22231, {(double)x_, 9});
    EXPECT_EQ(Weights(gLow_), std::vector<double>{3});
    EXPECT_TRUE(ValuesOf(gLast_, kAside).empty());
    ASSERT_EQ(handed.Calls(), 1u) << "step 4 still runs";
    EXPECT_EQ(handed.Args(0), (std::vector<double>{(double)won_, 9}));
  }
}

TEST_F(RuleUpkeep, OutcomeWordsOfOtherSectionsBySwitch) {
  StandIn guard(24892, 0.0);
  g90695 = 2;
  StandIn success(29132, 0.0), failure(29141, 0.0);
  struct Case {
    double level, level2, sw1, sw2;
    UL successes, failures;
  };
  const Case cases[] = {
      {2, 2, 1, 1, 4, 4},
      {2, 2, 1, 0, 4, 0},
      {2, 2, 0, 1, 0, 4},
      {1, 2, 1, 1, 0, 0},
      {2, 1, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    g90695 = c.level;
    g89833 = c.level2;
    g89894 = c.sw1;
    g89906 = c.sw2;
    UL s = success.Calls(), f = failure.Calls();
    Call(22231, {(double)x_, 0});
    EXPECT_EQ(success.Calls() - s, c.successes);
    EXPECT_EQ(failure.Calls() - f, c.failures);
  }
  EXPECT_EQ(success.Args(0)[0], x_);
  EXPECT_EQ(success.Args(3)[0], bare_);
}

TEST_F(RuleUpkeep, MarkedRecordsHandedOnAndListedOnce) {
  StandIn guard(24892, 0.0);
  StandIn verdict(22222, 0.0), learn(22215, 0.0), level(25338, 0.0), derive(22115, 0.0);
  UL named = Obj(), named2 = Obj();
  UL verbClass = W("verbclass");
  Put(named, 108574, W("somekind"));
  Put(named, 135140, verbClass);
  Put(named2, 108574, W("somekind"));
  Put(named2, 108930, Obj());
  for (UL e : {won_, lost_}) Put(e, kMarked, kMarked);
  Put(won_, kNamed, named);
  Put(lost_, kNamed, named2);
  Put(x_, kNamed, named);  // x is not marked
  TraceFromHere();
  Call(22231, {(double)x_, 8}, 2 + 1);  // two named records and a verb class listed
  EXPECT_EQ(verdict.Calls(), 2u);
  EXPECT_EQ(Elems(90739), (std::vector<UL>{named, named2}));
  ASSERT_EQ(learn.Calls(), 1u);
  EXPECT_EQ(learn.Args(0), (std::vector<double>{(double)named, 8, (double)won_}));
  EXPECT_EQ(level.Args(0)[0], won_);
  EXPECT_EQ(Elems(90745), std::vector<UL>{verbClass});
  ASSERT_EQ(derive.Calls(), 1u);
  EXPECT_EQ(derive.Args(0), (std::vector<double>{(double)won_, 8}));
  // again: nothing listed twice; the switches turn the hand-overs off
  g90016 = 5;
  Call(22231, {(double)x_, 8});
  EXPECT_EQ(Elems(90739), (std::vector<UL>{named, named2}));
  EXPECT_EQ(learn.Calls(), 1u);
  EXPECT_EQ(derive.Calls(), 2u);
  g90016 = 6;
  Call(22231, {(double)x_, 8});
  EXPECT_EQ(learn.Calls(), 2u);
  EXPECT_EQ(derive.Calls(), 2u);
}

TEST_F(RuleLearning, SetAsideMarksTakenOffForTheKind) {
  PlantZeros({292514});
  UL x = Obj(), e2 = Obj(), far = Obj();
  UL k = W("condkind"), other = W("otherkind");
  auto rule = [&](UL kind, UL refers) {
    UL c = Obj();
    Put(c, kKind, kind);
    Put(c, kRefers, refers);
    UL g = Obj();
    Put(g, kCond, c);
    Put(g, kAside, kAsideMark);
    return g;
  };
  UL g1 = rule(k, x), g2 = rule(k, e2), g3 = rule(other, x), g4 = rule(k, far);
  UL lone = Obj();  // a condition without a rule
  Put(lone, kKind, k);
  Put(lone, kRefers, x);
  StandIn matches(22735, [&](const std::vector<double>& a) {
    Fill(a[1], {CodeOf(a[0]), e2});
    return 0.0;
  });
  Call(26893, {(double)x, (double)k}, -2 * kTriple);
  for (UL g : {g1, g2}) EXPECT_TRUE(ValuesOf(g, kAside).empty());
  for (UL g : {g3, g4}) EXPECT_EQ(ValuesOf(g, kAside), std::vector<UL>{kAsideMark});
}

TEST_F(RuleLearning, TheTwoFixedRules) {
  const UL objs[] = {290116, 284843, 285218, 288632, 287062, 286715, 207831, 98656, 211000, 288866};
  for (UL o : objs) PlantRing(o);
  SetLit(288278, 3.5);
  SetLit(289246, 6);
  Call(26900, {}, 2 * (2 * kTriple + kNumAtr + kNumVal + 4 * kTriple));
  struct Case {
    UL rule, cond, concl, designated;
    double weight;
  };
  for (Case c : {Case{290116, 284843, 285218, 211000, 3.5}, Case{288632, 287062, 286715, 288866, 6}}) {
    EXPECT_EQ(ValuesOf(c.rule, kCond), std::vector<UL>{c.cond});
    EXPECT_EQ(ValuesOf(c.rule, kConcl), std::vector<UL>{c.concl});
    EXPECT_EQ(Weights(c.rule), std::vector<double>{c.weight});
    EXPECT_EQ(ValuesOf(c.cond, kKind), std::vector<UL>{207831});
    EXPECT_EQ(ValuesOf(c.cond, kRefers), std::vector<UL>{98656});
    EXPECT_EQ(ValuesOf(c.concl, kKind), std::vector<UL>{135140});
    EXPECT_EQ(ValuesOf(c.concl, kRefers), std::vector<UL>{c.designated});
  }
}

TEST_F(RuleLearning, SignedNumberTraced) {
  PlantWord(132180, "belowzero");
  SetLit(288921, 0);
  SetLit(292738, 1000);
  TraceFromHere();
  Call(26907, {-7});
  EXPECT_LT(Trace().find("belowzero"), Trace().find("1007")) << "the marker word before the number";
  EXPECT_EQ(Trace().find("1007"), Trace().rfind("1007"));
  TraceFromHere();
  Call(26907, {4242});
  EXPECT_FALSE(Traced("belowzero"));
  EXPECT_TRUE(Traced("4242"));
}

}  // namespace rule_learning_test
