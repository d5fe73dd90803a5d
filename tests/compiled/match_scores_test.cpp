// The match of two knowledge objects by their pairs, in both modes, and the
// retrieval that combines the answers of several patterns. The pair tests
// of the other section are stand-ins that answer through the condition word
// as the real ones do.
#include <map>
#include <vector>

#include "face_hubs_fixture.h"

namespace match_scores_test {

class MatchScores : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    saved_ = {g88741, g88614};
    g88614 = -1;  // no trace block
    Words({489679, 472216, 108574, 507888});
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{507730, 1},
                                                          {507739, 0},
                                                          {507769, 5},
                                                          {507776, 71},
                                                          {507781, Sentinel(1)},
                                                          {507839, 20},
                                                          {507857, 29},
                                                          {507919, 21},
                                                          {508001, 0},
                                                          {508029, 22},
                                                          {508039, 20},
                                                          {508043, 72},
                                                          {508048, Sentinel(2)},
                                                          {508064, 73},
                                                          {508071, Sentinel(3)},
                                                          {508198, 3},
                                                          {508203, 0},
                                                          {508208, 0},
                                                          {508256, -1},
                                                          {508284, 5},
                                                          {508241, 100},
                                                          {508192, 74},
                                                          {508232, 75}})
      SetLit(c, x);
  }
  void TearDown() override {
    g88741 = saved_[0];
    g88614 = saved_[1];
    FaceHubSection::TearDown();
  }
  // A stand-in test answering yes (condition word 1) for the first
  // arguments listed.
  static StandIn::Script YesFor(std::vector<double> firsts) {
    return [firsts](const std::vector<double>& a) {
      bool yes = false;
      for (double f : firsts) yes = yes || a.at(0) == f;
      oifret = yes ? 1 : 0;
      return yes ? 1.0 : 0.0;
    };
  }
  static UL Counted(UL t) {
    Words({t});
    Put(t, 489679, 108574);
    return t;
  }
  std::vector<double> saved_;
};

TEST_F(MatchScores, ExclusionUnlessSwitchedOff) {
  UL a = Obj(), b = Obj();
  StandIn exclusion(32497, 5.0);
  StandIn standFor(32505, YesFor({}));
  StandIn pairs(32472, YesFor({}));
  EXPECT_EQ(Checked([&] { return sf32460(a, b, 0, 0, 0); }), Sentinel(1));
  EXPECT_EQ(g88741, 71);
  EXPECT_EQ(exclusion.Calls(), 1u);
  EXPECT_EQ(exclusion.Args(0)[4], 0) << "the one-way switch";
  // switched off: no exclusion test, scoring over no pairs (0 / 0)
  Checked([&] { return sf32460(a, b, 0, 0, 1); });
  EXPECT_EQ(exclusion.Calls(), 1u);
}

TEST_F(MatchScores, ScoringCountsOnlyWeightedKindPairs) {
  UL t1 = Counted(1900401), t2 = 1900402, t3 = 1900403, t4 = Counted(1900404);
  Words({t2});
  Put(t2, 489679, 1900499);  // another kind
  if (sfIsNumAtr(t3) != 1) sfDeclNumAtr(t3);
  UL a = Obj(), b = Obj();
  Put(a, t1, PlantRing(1900411));
  Put(a, t2, PlantRing(1900412));
  PutNum(a, t3, 4);
  Put(a, 507888, PlantRing(1900413));
  Put(a, t4, PlantRing(1900414));
  StandIn exclusion(32497, 0.0);
  StandIn standFor(32505, YesFor({}));
  StandIn weights(32574, [&](const std::vector<double>& x) { return x[0] == t1 ? 2.0 : -1.0; });
  StandIn pairs(32472, YesFor({(double)t1}));
  StandIn shown(22818, 0.0);
  // T = 2 + 3 + 5 (t4's missing weight), M = 2: the score 20
  EXPECT_NEAR(Checked([&] { return sf32460(a, b, 20, 0, 0); }), 20, 1e-9);
  EXPECT_EQ(g88741, 74);
  EXPECT_NEAR(sf32460(a, b, 20.01, 0, 0), 20, 1e-9);
  EXPECT_EQ(g88741, 75);
  ASSERT_GE(shown.Calls(), 2u);
  EXPECT_EQ(shown.Args(0)[0], 508282);
  EXPECT_EQ(shown.Args(1)[0], (double)t4);
  EXPECT_EQ(weights.Calls(), 4u) << "t1 and t4, twice; never t2 or the number attribute";
}

TEST_F(MatchScores, CheckModeTestsOnlyStandForAttributesAnd507888) {
  UL t1 = Counted(1900501), t2 = Counted(1900502), u = 1900503;
  Words({u});
  Put(t1, 472216, u);
  UL a = Obj(), b = Obj(), a2 = Obj();
  Put(a, t1, PlantRing(1900511));
  Put(a, t2, PlantRing(1900512));  // counted, without a stand-for attribute
  Put(a2, 507888, PlantRing(1900513));
  StandIn exclusion(32497, 0.0);
  StandIn standFor(32505, YesFor({(double)a, (double)a2}));
  StandIn hasStandFor(32522, YesFor({(double)t1}));
  StandIn exact(29217, YesFor({}));
  {
    StandIn pairs(32472, YesFor({(double)u}));
    EXPECT_EQ(Checked([&] { return sf32460(a, b, 0, 0, 0); }), Sentinel(2));
    EXPECT_EQ(g88741, 72);
    ASSERT_EQ(pairs.Calls(), 1u) << "t2 is never tested";
    EXPECT_EQ(pairs.Args(0)[0], (double)u);
  }
  {
    StandIn pairs(32472, YesFor({}));
    EXPECT_EQ(Checked([&] { return sf32460(a, b, 0, 0, 0); }), Sentinel(3));
    EXPECT_EQ(g88741, 73);
    EXPECT_EQ(Checked([&] { return sf32460(a2, b, 0, 0, 0); }), Sentinel(3)) << "507888 not matched";
  }
  StandIn exactYes(29217, YesFor({(double)t1}));
  StandIn pairs(32472, YesFor({}));
  EXPECT_EQ(Checked([&] { return sf32460(a, b, 0, 0, 0); }), Sentinel(2)) << "the exact pair matches";
}

class CombinedRetrieval : public MatchScores {
 protected:
  void SetUp() override {
    MatchScores::SetUp();
    for (auto [c, x] : std::vector<std::pair<UL, double>>{
             {509866, 0}, {509893, 1}, {509898, 1}, {509903, 1}, {509928, 2}, {10289, 1}})
      SetLit(c, x);
    for (UL w : {x_, y_, z_, w_}) PlantRing(w);
    answers_ = {{p1_, {x_, y_, z_, y_}}, {p2_, {y_, z_, w_}}, {p3_, {}}};
  }
  // Runs the retrieval over the patterns; h then holds `held` elements.
  std::vector<UL> Run(std::vector<UL> patterns, double f, double g, long held) {
    double a = OwnRing(), h = OwnRing();
    for (UL p : patterns) sfApndVal(p, a);
    StandIn retrieve(32530, [&](const std::vector<double>& args) {
      sfClearRing(args[5]);
      for (UL v : answers_.at(CodeOf(args[0]))) sfApndVal(v, args[5]);
      return args[5];
    });
    EXPECT_EQ(Checked([&] { return sf32538(a, 1, 2, 3, 4, f, g, h); }, held), h);
    EXPECT_EQ(retrieve.Args(0), (std::vector<double>{(double)patterns[0], 1, 2, 3, 4, retrieve.Args(0)[5]}));
    return ElemsOf(h);
  }
  UL p1_ = 1, p2_ = 2, p3_ = 3;
  UL x_ = 1900601, y_ = 1900602, z_ = 1900603, w_ = 1900604;
  std::map<UL, std::vector<UL>> answers_;
};

TEST_F(CombinedRetrieval, IntersectionAndUnion) {
  EXPECT_EQ(Run({p1_}, 0, 1, 4), (std::vector<UL>{x_, y_, z_, y_})) << "the first answer as it came";
  EXPECT_EQ(Run({p1_, p2_}, 0, 1, 2), (std::vector<UL>{y_, z_}));
  EXPECT_EQ(Run({p1_, p2_}, 0, 2, 4), (std::vector<UL>{y_, z_, w_, x_}));
}

TEST_F(CombinedRetrieval, EmptyAnswersAndAnUnknownSelector) {
  EXPECT_EQ(Run({p1_, p3_, p2_}, 0, 1, 0), (std::vector<UL>{})) << "an empty answer empties the intersection";
  EXPECT_EQ(Run({p1_, p3_, p2_}, 1, 1, 2), (std::vector<UL>{y_, z_})) << "skipped entirely";
  EXPECT_EQ(Run({p3_, p1_}, 1, 1, 4), (std::vector<UL>{x_, y_, z_, y_})) << "nor the first answer";
  EXPECT_EQ(Run({p1_, p2_}, 0, 7, 0), (std::vector<UL>{})) << "no combination: the empty T";
}

}  // namespace match_scores_test
