// Repeated question steps: the start with its records, one step that stops
// or goes on, the removal of an owner record and the run of a record for an
// object. The record makers and sentence runners of the other sections are
// stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace question_steps_test {

class QuestionSteps : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({468239, 468279, 468318, 468337, 468371, 468392, 500152, 106891, 106858, 108574, 135113, 135140,
           108596, 492831, 89063, 103510, 90337});
    for (UL a : {106858u, 106891u})
      if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
    saved_ = {g90695, g89965, g88723};
    g90695 = 10;  // the flat form everywhere
  }
  void TearDown() override {
    g90695 = saved_[0];
    g89965 = saved_[1];
    g88723 = saved_[2];
    FaceHubSection::TearDown();
  }
  std::vector<double> saved_;
};

TEST_F(QuestionSteps, RunForAnObjectRestoresTheGlobal) {
  g89965 = 5;
  double seen = 0;
  StandIn run(32623, [&](const std::vector<double>&) {
    seen = g89965;
    g89965 = 99;
    g88723 = 42;
    return 0.0;
  });
  EXPECT_EQ(Checked([] { return sf33015(7, 8); }), 42);
  EXPECT_EQ(seen, 8);
  EXPECT_EQ(g89965, 5);
}

TEST_F(QuestionSteps, StartMakesTheQuestionOnceAndDropsItsActionRecord) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{496450, 0},
                                                        {500234, Sentinel(1)},
                                                        {500432, 3},
                                                        {495130, Sentinel(2)},
                                                        {495655, 5},
                                                        {496260, 5}})
    SetLit(c, x);
  UL K = Obj(), F = Obj(), T = Obj(), root = Obj(), S = Obj(), N = Obj();
  StandIn owner(31870, 0.0);
  StandIn action(29226, (double)K);
  bool matches = false;
  StandIn search(31746, [&](const std::vector<double>& a) {
    if (matches) sfApndVal(F, a[2]);
    return a[2];
  });
  StandIn answer(31737, (double)T), chain(30981, (double)root), copy(32631, (double)S), step(31717, (double)N);
  StandIn run(33015, 0.0), drop(32638, 0.0);
  EXPECT_EQ(sf31765(1, 2, 3, 4), Sentinel(2));
  ASSERT_EQ(drop.Calls(), 1u);
  EXPECT_EQ(drop.Args(0)[0], (double)K) << "the action record goes when nothing matches";
  matches = true;
  EXPECT_EQ(sf31765(1, 2, 3, 4), (double)N);
  EXPECT_EQ(drop.Calls(), 2u) << "and once the question record is copied from it";
  EXPECT_EQ(step.Args(0), (std::vector<double>{(double)root, (double)S, (double)T}));
  EXPECT_EQ(run.Args(0), (std::vector<double>{(double)T, (double)N}));
  EXPECT_EQ(ValuesOf(N, 500152), (std::vector<UL>{500152}));
  EXPECT_EQ(ElemsOf(89063), (std::vector<UL>{N}));
  StandIn lives(31870, 1.0);
  EXPECT_EQ(sf31765(1, 2, 3, 4), Sentinel(1));
  EXPECT_EQ(ElemsOf(89063), (std::vector<UL>{N}));
}

class OneStep : public QuestionSteps {
 protected:
  void SetUp() override {
    QuestionSteps::SetUp();
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{499960, Sentinel(3)},
                                                          {499562, Sentinel(4)},
                                                          {499745, 0},
                                                          {499631, 0},
                                                          {499459, 0},
                                                          {491413, 0},
                                                          {492956, 0},
                                                          {10289, 1},
                                                          {493631, 5},
                                                          {493806, 0},
                                                          {494156, 0},
                                                          {494206, 3},
                                                          {494406, 0},
                                                          {493206, 0},
                                                          {493606, 0},
                                                          {492856, 5},
                                                          {491221, 5},
                                                          {487618, 0},
                                                          {491487, 0},
                                                          {499531, 5}})
      SetLit(c, x);
    O_ = Obj();
    N_ = Obj();
    root_ = Obj();
    S_ = Obj();
    T_ = Obj();
    UL u = Obj(), k = Obj();
    name_ = PlantRing(1906001);
    Put(468239, 468279, O_);
    Put(O_, 468318, S_);
    Put(O_, 468337, T_);
    Put(O_, 468371, N_);
    Put(O_, 468392, root_);
    Put(S_, 135113, Obj());
    Put(S_, 135140, Obj());
    Put(S_, 108574, u);
    Put(u, 492831, Obj());
    Put(T_, 108596, k);
    Put(N_, 500152, 500152);
    sfApndVal(N_, 89063);
  }
  UL O_ = 0, N_ = 0, root_ = 0, S_ = 0, T_ = 0, name_ = 0;
};

TEST_F(OneStep, NotDueChangesNothing) {
  Del(N_, 500152, 500152);
  StandIn ask(32623, 0.0);
  EXPECT_EQ(Checked([&] { return sf31775(N_); }), Sentinel(3));
  EXPECT_EQ(ask.Calls(), 0u);
}

TEST_F(OneStep, AStopAnswerRemovesTheQuestion) {
  StandIn ask(32623, [](const std::vector<double>&) {
    g88723 = 103510;
    return 0.0;
  });
  StandIn remove(31726, 0.0), history(31807, 0.0), cands(31644, 0.0);
  EXPECT_EQ(sf31775(N_), Sentinel(4));
  EXPECT_EQ(remove.Args(0)[0], (double)O_);
  EXPECT_TRUE(ElemsOf(89063).empty());
  EXPECT_TRUE(ValuesOf(N_, 500152).empty());
  EXPECT_EQ(cands.Args(0), (std::vector<double>{(double)root_, (double)N_}));
}

TEST_F(OneStep, AFailAnswerGoesOnUntilTheCount) {
  double answer = 90337;
  StandIn ask(32623, [&](const std::vector<double>&) {
    g88723 = answer;
    return 0.0;
  });
  StandIn drop(32638, 0.0), history(31799, 0.0), value(31839, 6.5), name(27401, (double)name_);
  StandIn cands(31644, 0.0), run(33015, 0.0), remove(31726, 0.0), clean(31807, 0.0);
  EXPECT_EQ(sf31775(N_), Sentinel(4));
  EXPECT_EQ(remove.Calls(), 0u);
  EXPECT_EQ(NumsOf(N_, 106858), (std::vector<double>{1}));
  EXPECT_EQ(NumsOf(N_, 106891), (std::vector<double>{6.5}));
  EXPECT_EQ(ValuesOf(N_, 500152), (std::vector<UL>{500152})) << "due again";
  EXPECT_EQ(drop.Calls(), 1u) << "the derived question is deleted";
  EXPECT_EQ(run.Args(0), (std::vector<double>{(double)T_, (double)N_}));
  EXPECT_EQ(history.Args(0)[1], 0) << "no earlier value: the literal";
  sf31775(N_);
  EXPECT_EQ(history.Args(1)[1], 6.5);
  sf31775(N_);  // the count reaches 3
  EXPECT_EQ(remove.Calls(), 1u);
}

TEST_F(OneStep, OwnerRecordRemoval) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{494780, 0},
                                                        {494805, 5},
                                                        {494830, 0},
                                                        {494855, 5},
                                                        {494880, 0},
                                                        {494905, 0},
                                                        {494930, Sentinel(5)}})
    SetLit(c, x);
  StandIn drop(32638, 0.0);
  EXPECT_EQ(sf31726(O_), Sentinel(5));
  ASSERT_EQ(drop.Calls(), 2u);
  EXPECT_EQ(drop.Args(0)[0], (double)S_);
  EXPECT_EQ(drop.Args(1)[0], (double)T_);
  EXPECT_TRUE(ValuesOf(468239, 468279).empty());
  EXPECT_TRUE(Freed(O_));
  EXPECT_FALSE(Freed(N_)) << "the step object stays";
}

}  // namespace question_steps_test
