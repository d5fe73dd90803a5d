// Record-pair chains: the chain head, the attribute read with its fallback,
// the trial, the depth, the expansion and the pass-by-pass search. The
// sentence runner, the record copy and the tree walk are stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace pair_chains_test {

class PairChains : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({509668, 509728, 105040, 104140, 161949, 104685, 112378, 100296, 135140, 90337, 103510});
  }
};

TEST_F(PairChains, HeadAndTheAttributeReadWithItsFallback) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{504294, 0}, {504961, 0}, {503849, Sentinel(1)}})
    SetLit(c, x);
  UL p = Obj(), q = Obj();
  double head = sf33110(p, q);
  EXPECT_EQ(ValuesOf(head, 509668), (std::vector<UL>{p}));
  EXPECT_EQ(ValuesOf(head, 104140), (std::vector<UL>{104140}));
  UL below = Obj(), own = Obj();
  Put(below, 509728, own);
  StandIn chain(18557, [&](const std::vector<double>& a) { return CodeOf(a[0]) == below ? head : 0.0; });
  EXPECT_EQ(Checked([&] { return sf33121(below, 509668); }), p) << "from the chain head";
  EXPECT_EQ(Checked([&] { return sf33121(below, 509728); }), own);
  EXPECT_EQ(chain.Calls(), 1u) << "a record that has the attribute never looks further";
  EXPECT_EQ(Checked([] { return sf33121(5, 509668); }), Sentinel(1));
}

TEST_F(PairChains, TrialSetsTheStatusFromTheAnswers) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{511579, 0},
                                                        {508442, 0},
                                                        {509492, Sentinel(2)},
                                                        {508344, Sentinel(3)},
                                                        {509219, 0},
                                                        {505925, Sentinel(4)},
                                                        {506422, 0},
                                                        {510393, Sentinel(5)},
                                                        {509652, Sentinel(6)},
                                                        {504294, 0},
                                                        {504961, 0},
                                                        {503849, 0}})
    SetLit(c, x);
  UL p = Obj(), q = Obj();
  struct {
    double r1, r2, want;
    UL status;
  } const kCases[] = {
      {90337, 0, Sentinel(4), 90337},
      {1, 10802, Sentinel(5), 103510},
      {1, 2, Sentinel(6), 0},
  };
  StandIn head(18557, 0.0);
  for (const auto& k : kCases) {
    UL a = (UL)sf33110(p, q);
    StandIn run(32623, [&](const std::vector<double>& x) { return CodeOf(x[0]) == p ? k.r1 : k.r2; });
    EXPECT_EQ(sf33092(a), k.want);
    std::vector<UL> want;
    if (k.status) want.push_back(k.status);
    EXPECT_EQ(ValuesOf(a, 100296), want);
  }
  UL noFirst = Obj();
  EXPECT_EQ(sf33092(noFirst), Sentinel(2));
  EXPECT_EQ(ValuesOf(noFirst, 100296), (std::vector<UL>{90337}));
}

TEST_F(PairChains, DepthCountsToTheTopAndStopsAtItsLimit) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{509324, 0}, {10289, 1}, {511413, 50}, {511425, 0}})
    SetLit(c, x);
  UL a = Obj(), b = Obj(), c = Obj();
  PlantChain(104685, {a, b, c});
  EXPECT_EQ(Checked([&] { return sf33084(a); }), 1) << "the chain head counts one step";
  EXPECT_EQ(Checked([&] { return sf33084(c); }), 3);
  UL x = Obj(), y = Obj();
  PlantChain(104685, {x, y, x});  // a cycle: the limit ends it
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf33084(x); }), 50);
  EXPECT_EQ(shown.Args(0)[0], 511423);
}

TEST_F(PairChains, ExpansionHangsOneRecordPerCounterValue) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{503525, 0},
                                                        {10289, 1},
                                                        {504369, 1},
                                                        {510859, 2},
                                                        {510894, 2},
                                                        {510924, 3},
                                                        {510944, 3},
                                                        {511009, Sentinel(7)}})
    SetLit(c, x);
  UL a = Obj(), b = Obj(), c = Obj();
  StandIn copy(32631, [](const std::vector<double>&) { return (double)onewNoHis(); });
  EXPECT_EQ(sf33101(a, b, c), Sentinel(7));
  std::vector<UL> made = ValuesOf(a, 104685);
  ASSERT_EQ(made.size(), 3u);
  auto subj = [&](UL n, UL atr) { return ValuesOf(ValuesOf(n, atr).at(0), 135140); };
  EXPECT_EQ(subj(made[0], 509668), (std::vector<UL>{198834}));
  EXPECT_EQ(subj(made[1], 509668), (std::vector<UL>{327101}));
  EXPECT_EQ(subj(made[1], 509728), (std::vector<UL>{198834}));
  EXPECT_EQ(subj(made[2], 509728), (std::vector<UL>{327101}));
  EXPECT_TRUE(subj(made[0], 509728).empty());
  SetLit(510944, 0);  // the bound below the first value: one record all the same
  UL a2 = Obj();
  sf33101(a2, b, c);
  EXPECT_EQ(ValuesOf(a2, 104685).size(), 1u);
}

class PairSearch : public PairChains {
 protected:
  void SetUp() override {
    PairChains::SetUp();
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{508893, 81},
                                                          {508983, 82},
                                                          {508958, Sentinel(8)},
                                                          {509043, Sentinel(9)},
                                                          {509083, 0},
                                                          {509143, 0},
                                                          {509183, 0},
                                                          {509243, 9},
                                                          {509283, 9},
                                                          {509503, 9},
                                                          {509338, 40},
                                                          {509563, 5},
                                                          {509683, 0},
                                                          {509758, 0},
                                                          {509818, 6},
                                                          {510680, 7},
                                                          {510687, 66},
                                                          {510696, 9},
                                                          {510711, 7},
                                                          {510706, Sentinel(10)},
                                                          {510713, Sentinel(11)}})
      SetLit(c, x);
    tree_ = std::make_unique<StandIn>(28214, [](const std::vector<double>& a) {
      sfClearRing(a[1]);
      sfApndVal(a[0], a[1]);
      for (size_t i = 0; i < ElemsOf(a[1]).size(); i++)
        for (UL v : ValuesOf(ElemsOf(a[1])[i], 104685)) sfApndVal(v, a[1]);
      return a[1];
    });
    depth_ = std::make_unique<StandIn>(33084, 1.0);
  }
  std::unique_ptr<StandIn> tree_, depth_;
};

TEST_F(PairSearch, HeadTrialEndsTheSearchAtOnce) {
  UL a = Obj();
  StandIn trial(33092, 81.0);
  EXPECT_EQ(sf33077(a), Sentinel(8));
  EXPECT_EQ(tree_->Calls(), 0u);
}

TEST_F(PairSearch, ALeafTriedAndExpandedEndsThroughTheSecondFlag) {
  UL a = Obj(), p = Obj(), q = Obj();
  Put(a, 509668, p);
  Put(a, 509728, q);
  StandIn trial(33092, 5.0);
  StandIn expand(33101, 6.0);
  EXPECT_EQ(sf33077(a), Sentinel(11));
  ASSERT_EQ(expand.Calls(), 1u);
  EXPECT_EQ(expand.Args(0), (std::vector<double>{(double)a, (double)p, (double)q}));
}

TEST_F(PairSearch, ASuccessfulLeafEndsThroughTheFirstFlag) {
  UL a = Obj(), leaf = Obj();
  Put(a, 104685, leaf);
  Put(leaf, 100296, 103510);
  StandIn trial(33092, 1.0);
  EXPECT_EQ(sf33077(a), Sentinel(10));
}

TEST_F(PairSearch, APassThatChangesNothingEndsTheSearch) {
  UL a = Obj(), leaf = Obj();
  Put(a, 104685, leaf);
  Put(leaf, 100296, 90337);  // tried before and failed
  StandIn trial(33092, 1.0);
  EXPECT_EQ(sf33077(a), 0);
  EXPECT_NE(Screen().find("Er.PairSearchOvr"), std::string::npos) << Screen();
}

}  // namespace pair_chains_test
