// The status chain of a knowledge record: review, stage, processing, the
// hand-on of a status and the chain-head record. The words of the other
// sections (chain head, kind score, derivation, report steps) are
// stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace status_chain_test {

class StatusChain : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({100296, 210490, 105040, 495608, 230819, 157275, 104140, 161949, 178344, 97737, 108596, 208945,
           90337, 103510, 208744, 103635, 133222, 112351, 230840, 230761});
    saved_ = {g90695, g90606, g90663};
    g90695 = 0;
    g90606 = 0;
  }
  void TearDown() override {
    g90695 = saved_[0];
    g90606 = saved_[1];
    g90663 = saved_[2];
    FaceHubSection::TearDown();
  }
  std::vector<double> saved_;
};

TEST_F(StatusChain, ChainHeadRecord) {
  SetLit(484765, 0);
  UL about = Obj(), kind = Obj();
  double R = sf21370(about, kind);
  EXPECT_EQ(ValuesOf(R, 105040), (std::vector<UL>{133222}));
  EXPECT_EQ(ValuesOf(R, 104140), (std::vector<UL>{104140}));
  EXPECT_EQ(ValuesOf(R, 161949), (std::vector<UL>{161949}));
  EXPECT_EQ(ValuesOf(R, 97737), (std::vector<UL>{kind}));
  EXPECT_EQ(ValuesOf(R, 178344), (std::vector<UL>{about}));
  double R2 = sf21370(0, kind);
  EXPECT_TRUE(ValuesOf(R2, 178344).empty());
}

TEST_F(StatusChain, StatusPassesToTheLinkedSet) {
  SetLit(498651, Sentinel(1));
  UL a = Obj(), b = Obj();
  Put(a, 105040, 103635);
  Put(b, 105040, 103635);
  StandIn set(18718, [&](const std::vector<double>& x) {
    sfApndVal(a, x[1]);
    sfApndVal(b, x[1]);
    return x[1];
  });
  EXPECT_EQ(Checked([&] { return sf21379(a); }), Sentinel(1));
  EXPECT_EQ(ValuesOf(a, 105040), (std::vector<UL>{133222}));
  EXPECT_EQ(ValuesOf(b, 105040), (std::vector<UL>{133222}));
}

TEST_F(StatusChain, StageMarksRunsAndHandsOn) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{
           {494349, 5}, {495658, 7}, {496283, Sentinel(2)}, {496433, Sentinel(3)}})
    SetLit(c, x);
  UL a = Obj(), b = Obj();
  Put(a, 105040, 133222);
  std::vector<UL> members = {a};
  StandIn members19618(19618, [&](const std::vector<double>& x) {
    for (UL m : members) sfApndVal(m, x[1]);
    return x[1];
  });
  StandIn process(21387, 0.0), later(32725, 0.0), handOn(21379, 0.0);
  EXPECT_EQ(Checked([&] { return sf21362(a); }, kTriple), Sentinel(2));  // the new stage attribute
  EXPECT_EQ(ValuesOf(a, 105040), (std::vector<UL>{103635}));
  EXPECT_EQ(ValuesOf(a, 495608), (std::vector<UL>{133222}));
  EXPECT_EQ(process.Calls(), 1u);
  EXPECT_EQ(handOn.Calls(), 0u) << "only the record itself in the set";
  members = {a, b};
  EXPECT_EQ(Checked([&] { return sf21362(a); }), Sentinel(3));
  EXPECT_EQ(handOn.Calls(), 1u);
  // at or above the later level: no under-way mark, the later procedure
  Del(a, 105040, 103635);
  Put(a, 105040, 133222);
  g90695 = 7;
  sf21362(a);
  EXPECT_EQ(ValuesOf(a, 105040), (std::vector<UL>{133222}));
  EXPECT_EQ(later.Calls(), 1u);
  EXPECT_EQ(process.Calls(), 2u);
}

class Processing : public StatusChain {
 protected:
  void SetUp() override {
    StatusChain::SetUp();
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{494642, 1},
                                                          {494264, 2},
                                                          {493587, 3},
                                                          {491206, 0},
                                                          {500776, 50},
                                                          {496537, 3},
                                                          {484731, 9},
                                                          {497687, 77},
                                                          {499082, 2},
                                                          {484866, 0},
                                                          {497515, 88},
                                                          {494742, 3},
                                                          {493212, 99}})
      SetLit(c, x);
    kind_ = Obj();
    PutNum(kind_, 108596, 50);
    a_ = Obj();
    Put(a_, 97737, kind_);
    Put(a_, 495608, 133222);  // mode 3
  }
  UL kind_ = 0, a_ = 0;
};

TEST_F(Processing, CompleteDerivationOrEveryDerivedRecordDone) {
  StandIn derive(21398, 77.0);
  StandIn each(21408, 230832.0);
  EXPECT_EQ(Checked([&] { return sf21387(a_); }, 4), 230832);
  EXPECT_EQ(ValuesOf(a_, 230819), (std::vector<UL>{230840}));
  EXPECT_EQ(R6(derive.Args(0)[1]), 3);
  EXPECT_EQ(each.Calls(), 0u);
  // not complete: each derived record; all done
  UL x1 = Obj(), x2 = Obj();
  StandIn derive2(21398, [&](const std::vector<double>& a) {
    sfClearRing(a[2]);
    sfApndVal(x1, a[2]);
    sfApndVal(x2, a[2]);
    return 0.0;
  });
  g90663 = 0;
  UL b = Obj();
  Put(b, 97737, kind_);
  EXPECT_EQ(sf21387(b), 230832);
  EXPECT_EQ(each.Calls(), 2u);
  EXPECT_EQ(g90663, 88);
  EXPECT_EQ(ValuesOf(b, 230819), (std::vector<UL>{230840}));
}

TEST_F(Processing, AnUndoneRecordLeavesNoCompletionMark) {
  UL x1 = Obj();
  StandIn derive(21398, [&](const std::vector<double>& a) {
    sfApndVal(x1, a[2]);
    return 0.0;
  });
  StandIn each(21408, 230709.0);
  StandIn follow(22569, 0.0);
  Put(a_, 105040, 103635);
  EXPECT_EQ(sf21387(a_), 230709);
  EXPECT_TRUE(ValuesOf(a_, 230819).empty());
  ASSERT_EQ(follow.Calls(), 1u) << "the follow-up of mode 3";
  EXPECT_EQ(R6(follow.Args(0)), (std::vector<double>{94702, 94702, (double)a_, 223511, 94702, 99}));
  // the stop mode returns before the derived records
  Del(a_, 495608, 133222);
  Put(a_, 495608, 112351);  // mode 2
  EXPECT_EQ(sf21387(a_), 230709);
  EXPECT_EQ(each.Calls(), 1u);
}

TEST_F(Processing, Shortcut) {
  UL other = Obj();
  PutNum(other, 108596, 51);
  UL b = Obj();
  Put(b, 97737, other);
  Put(b, 495608, 133222);
  Put(b, 105040, 103635);
  StandIn derive(21398, 0.0);
  EXPECT_EQ(sf21387(b), 230832);
  EXPECT_EQ(derive.Calls(), 0u);
  EXPECT_EQ(ValuesOf(b, 230819), (std::vector<UL>{230840}));
}

class Review : public StatusChain {
 protected:
  void SetUp() override {
    StatusChain::SetUp();
    for (auto [c, x] : std::vector<std::pair<UL, double>>{
             {494884, 0},  {496759, Sentinel(4)}, {498134, 1},  {496224, 10}, {498701, 11}, {499396, 0},
             {496919, 50}, {498595, 11},          {492988, 10}, {498376, 3},  {483245, 8},  {494164, 1},
             {498381, 2},  {488355, 999},         {496744, 61}, {495589, 11}, {495965, 62}, {494119, 10},
             // sf33055
             {491343, 0},  {496973, Sentinel(5)}, {496998, 1},  {497023, 10}, {497103, 11}, {497138, 0},
             {497258, 50}, {497293, 11},          {497413, 10}, {497443, 3},  {497468, 8},  {497563, 1},
             {497588, 2},  {497613, 999},         {497753, 61}, {497803, 11}, {497828, 62}, {497848, 10}})
      SetLit(c, x);
    head_ = Obj();
    kind_ = Obj();
    PutNum(kind_, 108596, 50);
    a_ = Obj();
    Put(a_, 97737, kind_);
    Put(a_, 100296, 103510);
  }
  void Mode(double m) { PutNum(head_, 208945, m); }
  UL head_ = 0, kind_ = 0, a_ = 0;
};

TEST_F(Review, NoChainHeadChangesNothing) {
  StandIn head(18557, 0.0);
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf21353(a_); }), Sentinel(4));
  EXPECT_EQ(Checked([&] { return sf33055(a_); }), Sentinel(5));
  EXPECT_EQ(shown.Args(0)[0], 496009);
  EXPECT_EQ(shown.Args(1)[0], 496963);
  EXPECT_EQ(ValuesOf(a_, 100296), (std::vector<UL>{103510}));
}

TEST_F(Review, StrongKindMatchEndsTheReview) {
  Mode(1);  // mode 10: scoring
  StandIn head(18557, (double)head_);
  StandIn score(23925, 8.0);
  StandIn stage(21362, 0.0);
  for (double (*word)(double) : {sf21353, sf33055}) {
    EXPECT_EQ(word(a_), 127809);
    EXPECT_EQ(ValuesOf(a_, 100296), (std::vector<UL>{90337}));
    EXPECT_EQ(ValuesOf(a_, 210490), (std::vector<UL>{208744}));
    EXPECT_EQ(R6(score.Args(0)[2]), 3);
  }
  EXPECT_EQ(stage.Calls(), 0u);
}

TEST_F(Review, KindTestsTakeTheEndings) {
  StandIn head(18557, (double)head_);
  StandIn shown(22818, 0.0);
  // another kind number: S1 in mode 11, S2 in mode 10
  UL other = Obj();
  PutNum(other, 108596, 51);
  Del(a_, 97737, kind_);
  Put(a_, 97737, other);
  Mode(0);  // mode 11
  EXPECT_EQ(sf33055(a_), 127809);
  EXPECT_EQ(ValuesOf(a_, 100296), (std::vector<UL>{90337}));
  Del(head_, 208945, 0);
  sfDelAtr(head_, 208945);
  Mode(1);  // mode 10, the score below the bound
  StandIn score(23925, 7.0);
  EXPECT_EQ(sf21353(a_), 127809);
  EXPECT_EQ(ValuesOf(a_, 100296), (std::vector<UL>{103510}));
  // no kind record: S1, with the finding on the screen or in the trace
  UL bare = Obj();
  EXPECT_EQ(sf33055(bare), 127809);
  EXPECT_EQ(ValuesOf(bare, 100296), (std::vector<UL>{90337}));
  EXPECT_EQ(shown.Args(shown.Calls() - 1)[0], 497238);
}

TEST_F(Review, StageOutcomeAndTheReportStep) {
  Mode(0);  // mode 11
  StandIn head(18557, (double)head_);
  {
    StandIn stage(21362, 61.0);
    EXPECT_EQ(sf21353(a_), 127809);
    EXPECT_EQ(ValuesOf(a_, 100296), (std::vector<UL>{90337}));
  }
  StandIn stage(21362, 0.0);
  StandIn report(23968, 242521.0), after(25338, 0.0);
  EXPECT_EQ(sf21353(a_), 242521);
  EXPECT_TRUE(ValuesOf(a_, 100296).empty()) << "the status cleared before the stage";
  EXPECT_EQ(after.Calls(), 1u);
  EXPECT_EQ(sf33055(a_), 111237);
  EXPECT_EQ(report.Calls(), 1u) << "only sf21353 ends with the report step";
}

}  // namespace status_chain_test
