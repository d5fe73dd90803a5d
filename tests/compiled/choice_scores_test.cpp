// Scoring the alternatives of a choice, choosing the best and dissolving
// the choice. The sentence runners, the relation builders and the record
// disposal are stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace choice_scores_test {

class ChoiceScores : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({134883, 97737, 489679, 108574, 361910, 135113, 135140, 358700, 394891, 351842, 368106, 368077,
           388107, 368187, 108911, 97837, 98162, 100296});
    for (UL a : {108139u, 108133u})
      if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
    saved_ = {g88160, g88229, g90695, g89833, g88690};
    g88690 = -1;
    g88160 = 0;
  }
  void TearDown() override {
    g88160 = saved_[0];
    g88229 = saved_[1];
    g90695 = saved_[2];
    g89833 = saved_[3];
    g88690 = saved_[4];
    FaceHubSection::TearDown();
  }
  std::vector<double> saved_;
};

TEST_F(ChoiceScores, ScoreKeptOnTheWrapper) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{529709, Sentinel(1)},
                                                        {536183, 7},
                                                        {536933, Sentinel(2)},
                                                        {525593, 0},
                                                        {534282, 0},
                                                        {536782, 0},
                                                        {538868, 0},
                                                        {538963, Sentinel(3)},
                                                        {539103, 0},
                                                        {535553, 0},
                                                        {539173, 0},
                                                        {539053, 31},
                                                        {538938, 32},
                                                        {538983, 33}})
    SetLit(c, x);
  UL wrapper = Obj(), K = Obj(), plain = Obj(), verb = Obj(), scoring = Obj(), p = Obj(), q = Obj();
  Put(wrapper, 134883, Obj());
  Put(wrapper, 97737, K);
  Put(K, plain, 1);
  Put(K, verb, 10802);
  Put(verb, 489679, 108574);
  Put(verb, 361910, scoring);
  Put(K, 135113, p);
  Put(K, 135140, q);
  double score = 5;
  StandIn run(32865, [&](const std::vector<double>&) { return score; });
  EXPECT_EQ(sf32856(wrapper), 5);
  EXPECT_EQ(R6(run.Args(0)), (std::vector<double>{(double)p, (double)q, (double)scoring, 31}));
  score = 8;
  sf32856(wrapper);
  EXPECT_EQ(NumsOf(wrapper, 108139), (std::vector<double>{8})) << "the latest score alone";
  EXPECT_EQ(R6(g88229), 33);
  // no 134883 link, the paused switch, no verb
  EXPECT_EQ(Checked([] { return sf32856(0); }), Sentinel(1));
  g88160 = 7;
  EXPECT_EQ(Checked([&] { return sf32856(wrapper); }), Sentinel(2));
  g88160 = 0;
  Del(verb, 489679, 108574);
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf32856(wrapper); }), Sentinel(3));
  EXPECT_EQ(shown.Args(0)[0], 538953);
}

TEST_F(ChoiceScores, BestScoreChosenEarlierOnATie) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{527003, 0},
                                                        {533439, Sentinel(4)},
                                                        {531788, Sentinel(5)},
                                                        {535038, 0},
                                                        {10289, 1},
                                                        {533038, -100},
                                                        {533913, 0},
                                                        {536788, 0},
                                                        {532413, 0},
                                                        {528854, 9},
                                                        {534452, 9},
                                                        {535851, 9},
                                                        {528564, Sentinel(6)},
                                                        {527368, 44},
                                                        {533262, 5},
                                                        {533538, 6},
                                                        {533189, 1},
                                                        {533064, 2},
                                                        {531689, Sentinel(7)}})
    SetLit(c, x);
  UL P = Obj(), rule = Obj();
  Put(P, 388107, rule);
  std::vector<UL> ws = {Obj(), Obj(), Obj()}, gs = {Obj(), Obj(), Obj()}, alts = {Obj(), Obj(), Obj()};
  const double scores[] = {2, 5, 5};
  for (int k = 0; k < 3; k++) {
    Put(P, 394891, ws[k]);
    Put(P, 358700, gs[k]);
    Put(P, 351842, alts[k]);
    Put(ws[k], 134883, P);
    PutNum(ws[k], 108139, scores[k]);
  }
  g90695 = 6;
  StandIn dissolve(28918, 0.0), build(32816, 0.0), earlier(30095, 0.0);
  EXPECT_EQ(sf28911(ws[0]), Sentinel(7));
  EXPECT_EQ(ValuesOf(gs[1], 108911), (std::vector<UL>{44}));
  EXPECT_TRUE(ValuesOf(gs[2], 108911).empty());
  ASSERT_EQ(build.Calls(), 1u);
  EXPECT_EQ(build.Args(0)[0], (double)ws[1]);
  EXPECT_EQ(build.Args(0)[3], (double)alts[1]);
  EXPECT_EQ(build.Args(0)[4], (double)rule);
  EXPECT_EQ(dissolve.Args(0), (std::vector<double>{(double)ws[0], (double)gs[1]}));
  EXPECT_EQ(R6(g88160), 2);
  // a wrapper without a score ends the look
  sfDelAtr(ws[0], 108139);
  EXPECT_EQ(sf28911(ws[0]), Sentinel(6));
  EXPECT_EQ(dissolve.Calls(), 1u);
}

TEST_F(ChoiceScores, DissolvingKeepsTheChosenRelationRecord) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{536713, 1},
                                                        {528479, 2},
                                                        {528243, 5},
                                                        {531687, 0},
                                                        {533562, 0},
                                                        {525948, 0},
                                                        {534100, Sentinel(8)}})
    SetLit(c, x);
  g90695 = 5;
  UL P = Obj(), w1 = Obj(), w2 = Obj(), keep = Obj(), dropG = Obj(), m = Obj(), k1 = Obj(), k2 = Obj();
  for (UL w : {w1, w2}) {
    Put(P, 394891, w);
    Put(w, 134883, P);
    PutNum(w, 108139, 3);
  }
  Put(P, 358700, keep);
  Put(P, 358700, dropG);
  Put(dropG, 97837, m);
  Put(dropG, 98162, k1);
  Put(dropG, 98162, k2);
  PutNum(P, 108133, 2);
  StandIn dispose(32638, 0.0);
  EXPECT_EQ(sf28918(w1, keep), Sentinel(8));
  for (UL w : {w1, w2}) {
    EXPECT_TRUE(ValuesOf(w, 134883).empty());
    EXPECT_TRUE(ValuesOf(w, 108139).empty());
  }
  EXPECT_TRUE(Freed(P));
  EXPECT_TRUE(Freed(dropG));
  EXPECT_FALSE(Freed(keep));
  ASSERT_EQ(dispose.Calls(), 3u);
  EXPECT_EQ(dispose.Args(0)[0], (double)m);
  EXPECT_EQ(dispose.Args(1)[0], (double)k1);
  EXPECT_EQ(dispose.Args(2)[0], (double)k2);
}

}  // namespace choice_scores_test
