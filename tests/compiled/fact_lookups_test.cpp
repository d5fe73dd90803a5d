// Look-ups with fallbacks on the context object, the fact ring and the
// two-way match. The verb runner and the match score are stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace fact_lookups_test {

class FactLookups : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({344072, 495432, 493652, 500733, 494134, 501407, 500703, 98266, 418274, 418296, 418303, 89928,
           90337, 134868});
    saved_ = {g89671, g88741};
  }
  void TearDown() override {
    g89671 = saved_[0];
    g88741 = saved_[1];
    FaceHubSection::TearDown();
  }
  std::vector<double> saved_;
};

TEST_F(FactLookups, LookUpsFallBackOnTheContextObject) {
  SetLit(498090, 0);
  SetLit(498777, Sentinel(1));
  SetLit(496293, Sentinel(1));
  SetLit(494108, Sentinel(1));
  SetLit(170166, 0);
  UL ctx = Obj(), first = Obj(), second = Obj(), c = Obj(), bare = Obj();
  Put(ctx, 495432, first);
  Put(ctx, 493652, second);
  UL ref = Obj();
  Put(c, 344072, ref);
  EXPECT_EQ(Checked([&] { return sf32972(0, 0, c, ctx); }), ref);
  EXPECT_EQ(Checked([&] { return sf32972(0, 0, bare, ctx); }), first);
  // sf32963: the first of ctx's 494134 values that c's 501407 value reaches
  UL far = Obj(), mid = Obj(), near = Obj(), other = Obj();
  Put(ctx, 494134, other);
  Put(ctx, 494134, far);
  Put(ctx, 494134, near);
  Put(c, 501407, mid);
  PlantChain(98266, {mid, near});  // mid reaches near
  PlantChain(98266, {near, far});  // and far
  EXPECT_EQ(Checked([&] { return sf32963(0, 0, c, ctx); }), far) << "the first value in ctx's order";
  EXPECT_EQ(Checked([&] { return sf32963(0, 0, bare, ctx); }), second);
  EXPECT_EQ(Checked([&] { return sf32986(mid, ctx, 494134); }), far);
  EXPECT_EQ(Checked([&] { return sf32986(other, bare, 494134); }), Sentinel(1));
}

TEST_F(FactLookups, FactRingRunsEachCandidateOnceAndLeavesOutNoVerdicts) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{501172, 0},
                                                        {496977, 0},
                                                        {491388, 0},
                                                        {493127, Sentinel(2)},
                                                        {498907, Sentinel(3)},
                                                        {495057, 55},
                                                        {495903, 61},
                                                        {494393, 62}})
    SetLit(c, x);
  UL ctx = Obj(), o1 = Obj(), o2 = Obj(), o3 = Obj();
  Put(ctx, 495432, o1);
  Put(ctx, 493652, o2);
  Put(ctx, 500733, o3);
  UL t1 = Obj(), t2 = Obj(), t3 = Obj(), t4 = Obj();
  Put(o1, 500703, t1);
  Put(o2, 500703, t1);  // the same candidate twice
  Put(o2, 500703, t2);
  Put(o3, 500703, t3);
  Put(o3, 500703, t4);
  std::vector<double> verdicts = {62, 61, 90337, 77};
  StandIn run(32865, [&](const std::vector<double>& a) {
    const UL ts[] = {t1, t2, t3, t4};
    for (int k = 0; k < 4; k++)
      if (CodeOf(a[2]) == ts[k]) return verdicts[k];
    return 0.0;
  });
  double b = OwnRing();
  EXPECT_EQ(Checked([&] { return sf32905(ctx, b); }, 4), Sentinel(3));
  EXPECT_EQ(run.Calls(), 4u);
  EXPECT_EQ(run.Args(0), (std::vector<double>{(double)o1, (double)o2, (double)t1, 55}));
  EXPECT_EQ(ElemsOf(b), (std::vector<UL>{t1, 10802, t4, 77}));
  // every verdict left out: the start literal
  verdicts = {61, 134868, 90337, 61};
  EXPECT_EQ(Checked([&] { return sf32905(ctx, b); }, -4), Sentinel(2));
  EXPECT_TRUE(ElemsOf(b).empty());
}

TEST_F(FactLookups, ExpectedFactSetsTheGlobalOnce) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{
           {496304, 0}, {501060, 0}, {501583, 9}, {501588, 9}, {501593, Sentinel(4)}})
    SetLit(c, x);
  UL p = Obj(), q = Obj(), other = Obj();
  StandIn facts(32905, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (UL v : {other, q, p, q}) sfApndVal(v, a[1]);
    return 0.0;
  });
  g89671 = 3;
  EXPECT_EQ(Checked([] { return sf32897(485943); }, 4), Sentinel(4));  // the fact ring's four cells
  EXPECT_EQ(g89671, 3) << "no expected fact on 418274: nothing tested";
  Put(418274, 418296, p);
  Put(418274, 418303, other);
  sf32897(485943);
  EXPECT_EQ(g89671, 3) << "not found: the global stays";
  Del(418274, 418303, other);
  Put(418274, 418303, q);
  EXPECT_EQ(Checked([] { return sf32897(485943); }), Sentinel(4));
  EXPECT_EQ(g89671, 9);
  EXPECT_EQ(facts.Args(0)[1], 89928);
  sfClearRing(89928);
}

TEST_F(FactLookups, TwoWayMatch) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{500867, Sentinel(5)},
                                                        {500692, Sentinel(6)},
                                                        {500852, Sentinel(6)},
                                                        {498872, 0},
                                                        {497322, 0},
                                                        {493878, 1},
                                                        {498347, 1},
                                                        {498047, 1},
                                                        {494388, 1},
                                                        {500727, 1},
                                                        {501299, 1},
                                                        {495922, 11},
                                                        {500749, 12},
                                                        {501309, 13},
                                                        {501042, 21},
                                                        {497072, 22},
                                                        {501057, 23}})
    SetLit(c, x);
  UL a = Obj(), x = Obj(), y = Obj(), z = Obj();
  // x fits a one way only, y both ways, z is never reached
  StandIn score(32460, [&](const std::vector<double>& args) {
    UL s = CodeOf(args[0]), t = CodeOf(args[1]);
    g88741 = (s == x && t == a) || s == y || t == y ? 1 : 0;
    return 0.0;
  });
  double empty = OwnRing(), b = OwnRing();
  EXPECT_EQ(Checked([&] { return sf32997(a, empty); }), Sentinel(5));
  EXPECT_EQ(oifret, CodeOf(Sentinel(5)));
  for (UL v : {x, y, z}) sfApndVal(v, b);
  EXPECT_EQ(Checked([&] { return sf32997(a, b); }), Sentinel(6));
  EXPECT_EQ(score.Calls(), 4u) << "testing stops after the two-way match";
  EXPECT_EQ(R6(score.Args(0)), (std::vector<double>{(double)x, (double)a, 11, 12, 13}));
  EXPECT_EQ(R6(score.Args(1)), (std::vector<double>{(double)a, (double)x, 21, 22, 23}));
}

}  // namespace fact_lookups_test
