// Relation records of a choice: one per step, and the chosen alternative's
// from the rule's cause and effect pairs. The chain-head search and the
// record test are stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace choice_relations_test {

class ChoiceRelations : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({134883, 108133, 351842, 368170, 358700, 97837, 98162, 108574, 108596, 135113, 135140, 94792,
           94732, 94822, 94762, 333184, 108911, 307681, 315153});
    if (sfIsNumAtr(108133) != 1) sfDeclNumAtr(108133);
    saved_ = g88690;
    g88690 = -1;
  }
  void TearDown() override {
    g88690 = saved_;
    FaceHubSection::TearDown();
  }
  double saved_ = 0;
};

TEST_F(ChoiceRelations, StepsTakeTheAlternativesInOrder) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{526673, Sentinel(1)},
                                                        {534124, 0},
                                                        {534399, Sentinel(2)},
                                                        {534524, Sentinel(3)},
                                                        {534649, Sentinel(4)},
                                                        {534774, 0},
                                                        {535674, Sentinel(5)},
                                                        {537074, 0},
                                                        {528534, 0},
                                                        {529159, 0},
                                                        {529659, 0},
                                                        {10289, 1}})
    SetLit(c, x);
  UL P = Obj(), wrapper = Obj(), second = Obj();
  std::vector<UL> alts = {Obj(), Obj()};
  for (UL v : alts) Put(P, 351842, v);
  PutNum(P, 108133, 1);
  Put(P, 368170, second);
  Put(wrapper, 134883, P);
  UL m = Obj(), u = Obj(), w = Obj();
  Put(m, 135113, u);
  Put(m, 135140, w);
  StandIn head(18557, [&](const std::vector<double>& a) { return a[0]; });
  double b = OwnRing(), c = OwnRing();
  sfApndVal(m, b);
  for (int step = 0; step < 2; step++) {
    EXPECT_EQ(sf32825(wrapper, b, c), Sentinel(1));
    ASSERT_EQ(ElemsOf(c).size(), 1u);
    UL G = ElemsOf(c)[0];
    EXPECT_EQ(ValuesOf(G, 97837), (std::vector<UL>{m}));
    std::vector<UL> derived = ValuesOf(G, 98162);
    ASSERT_EQ(derived.size(), 2u);
    EXPECT_EQ(ValuesOf(derived[0], second), (std::vector<UL>{10802}));
    EXPECT_EQ(ValuesOf(derived[1], 108596), (std::vector<UL>{alts[step]}));
    EXPECT_EQ(ValuesOf(derived[1], 135113), (std::vector<UL>{u}));
  }
  EXPECT_EQ(ValuesOf(P, 358700).size(), 2u);
  EXPECT_EQ(NumsOf(P, 108133), (std::vector<double>{3}));
  // no second verb: the alternative record alone
  Del(P, 368170, second);
  sf32825(wrapper, b, c);
  EXPECT_EQ(ValuesOf(ElemsOf(c)[0], 98162).size(), 1u);
}

TEST_F(ChoiceRelations, StepRefusals) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{
           {534124, 0}, {534399, Sentinel(2)}, {534524, Sentinel(3)}, {534649, Sentinel(4)}})
    SetLit(c, x);
  UL wrapper = Obj(), other = Obj(), bare = Obj();
  Put(wrapper, 134883, Obj());
  PutNum(wrapper, 108133, 1);
  double b = OwnRing(), c = OwnRing();
  StandIn shown(22818, 0.0);
  {
    StandIn head(18557, 0.0);
    EXPECT_EQ(Checked([&] { return sf32825(wrapper, b, c); }), Sentinel(2));
    EXPECT_EQ(shown.Args(0)[0], 534349);
  }
  {
    StandIn head(18557, (double)other);
    EXPECT_EQ(Checked([&] { return sf32825(wrapper, b, c); }), Sentinel(3));
  }
  StandIn head(18557, [&](const std::vector<double>& a) { return a[0]; });
  EXPECT_EQ(Checked([&] { return sf32825(bare, b, c); }), Sentinel(4));
}

TEST_F(ChoiceRelations, ChosenAlternativeFromTheRulePairs) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{533225, 1},
                                                        {536928, 0},
                                                        {531693, 1},
                                                        {527393, 1},
                                                        {526013, 1},
                                                        {532714, Sentinel(6)},
                                                        {535415, Sentinel(7)},
                                                        {532642, Sentinel(8)},
                                                        {529504, 9},
                                                        {531741, 55}})
    SetLit(c, x);
  UL rule = Obj(), a1 = Obj(), x1 = Obj(), a2 = Obj(), x2 = Obj(), a3 = Obj(), x3 = Obj(), alt = Obj();
  Put(rule, 94792, a1);
  Put(rule, 94792, x1);
  Put(rule, 94732, a2);  // passed over: 94792 has pairs
  Put(rule, 94732, x2);
  Put(rule, 94762, a3);
  Put(rule, 94762, x3);
  std::vector<UL> listed;
  StandIn test(32582, [&](const std::vector<double>& a) {
    listed = ElemsOf(a[1]);
    return 0.0;
  });
  EXPECT_EQ(sf32816(0, 12, 11, alt, rule), Sentinel(6));
  UL K1 = CodeOf(test.Args(0)[0]);
  EXPECT_EQ(ValuesOf(K1, a1), (std::vector<UL>{x1}));
  EXPECT_TRUE(ValuesOf(K1, a2).empty());
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(ValuesOf(listed[0], a3), (std::vector<UL>{x3}));
  EXPECT_EQ(ValuesOf(listed[1], 108596), (std::vector<UL>{alt}));
  std::vector<UL> gs = Objects(97837, K1);
  ASSERT_EQ(gs.size(), 1u);
  EXPECT_EQ(ValuesOf(gs[0], 98162), listed);
  // no effect pairs: K3 alone
  UL rule2 = Obj();
  Put(rule2, 94732, a2);
  Put(rule2, 94732, x2);
  sf32816(0, 12, 11, alt, rule2);
  EXPECT_EQ(listed.size(), 1u);
  // no cause pairs, and a rejection
  const UL empty = Obj();
  EXPECT_EQ(Checked([&] { return sf32816(0, 12, 11, alt, empty); }), Sentinel(7));
  StandIn rejects(32582, 9.0);
  StandIn drop(32638, 0.0);
  EXPECT_EQ(sf32816(0, 12, 11, alt, rule), Sentinel(8));
  EXPECT_EQ(drop.Calls(), 3u) << "K1, K2 and K3";
}

}  // namespace choice_relations_test
