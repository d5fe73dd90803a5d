// The value search by trial runs, the sample records, the four trials and the
// early exits of the learning procedure.
#include "record_section_fixture.h"

namespace trial_learning_test {

class TrialLearning : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({97737, 108574, 108596, 290819, 290869, 108824, 108830, 108871, 157682, 100111, 108864, 159548});
    for (UL a : {108824u, 108830u, 108871u, 108864u}) sfDeclNumAtr(a);
    SetLit(117378, 0);
    SetLit(121473, 0);
    SetLit(10289, 1);
    // sf21639: every lookup finds something
    for (UL c : {288981u, 287063u, 289757u, 290899u, 291054u, 291249u, 291399u}) SetLit(c, -3);
    SetLit(289758, 9001);
    SetLit(290108, 0);
    SetLit(287290, 0);
    SetLit(291419, 2);
    SetLit(291304, 0.1);
    SetLit(291159, 0);
    SetLit(291094, 5);
    SetLit(291059, 1e9);  // never far: no reversal
    SetLit(290994, 0);
    SetLit(290889, 1);
    X_ = Obj();
    rec_ = Obj();
    ie_ = Obj();
    C_ = Obj();
    Put(X_, 290869, C_);
    Put(rec_, 108596, W("k2"));
    PutNum(ie_, 108824, 4);
    PutNum(ie_, 108830, 2);
    e_ = Obj();
    PutNum(e_, 290819, 0);
  }
  UL X_ = 0, rec_ = 0, ie_ = 0, C_ = 0, e_ = 0;
};

TEST_F(TrialLearning, ASearchThatNeverTurnsStopsAtTheLimitWithTheEntryRestored) {
  UL o = Obj();
  Put(o, 97737, rec_);
  StandIn link(18718, 0.0);
  StandIn find(21469, (double)o);
  StandIn entry(18780, (double)e_);
  StandIn indexed(21211, (double)ie_);
  StandIn set(21505, 0.0);
  StandIn runRec(21549, 0.0);
  StandIn runC(21454, 3.0);
  StandIn sum(21461, 0.0);
  EXPECT_EQ(Call(21639, {(double)X_, (double)W("c"), 3, (double)W("d")}), 9001.0);
  EXPECT_EQ(runRec.Calls(), 5u) << "count 1 to 5 runs, 6 is past the limit";
  ASSERT_GE(set.Calls(), 2u);
  EXPECT_EQ(set.Args(0)[2], 1.0) << "the step: (4 - 2) / 2";
  EXPECT_EQ(set.Args(set.Calls() - 1)[2], 0.0) << "the saved value comes back";
  // a step at or below the least ends the search before any run
  SetLit(291304, 1);
  EXPECT_EQ(Call(21639, {(double)X_, (double)W("c"), 3, (double)W("d")}), 9001.0);
  EXPECT_EQ(runRec.Calls(), 5u);
  // a divisor cell of 0 gives no step either
  SetLit(291304, 0.1);
  SetLit(291419, 0);
  EXPECT_EQ(Call(21639, {(double)X_, (double)W("c"), 3, (double)W("d")}), 9001.0);
  EXPECT_EQ(runRec.Calls(), 5u);
}

TEST_F(TrialLearning, AFailedTrialKeepsTheEarlierSamplesAndSkipsItsTakeBack) {
  for (UL c : {296537u, 296581u, 296618u, 296663u}) SetLit(c, 9100);
  PlantSentinels({296542, 296590, 296627, 296683, 296704});
  SetLit(296564, 2);
  SetLit(296609, 3);
  SetLit(296658, 4);
  UL s1 = Obj();
  StandIn sample(21655, [&](const std::vector<double>& v) { return v[1] == 10 ? (double)s1 : 9100.0; });
  StandIn back(21581, 0.0);
  StandIn clear(21589, 0.0);
  UL R5 = ListOf({});
  // the sample of the first trial is listed in R5: one cell
  EXPECT_EQ(Call(21721, {(double)X_, 10, 0, 0, 0, 0, (double)R5}, 1), Sentinel(2));
  EXPECT_EQ(Elems(R5), std::vector<UL>{s1});
  EXPECT_EQ(back.Calls(), 1u);
  EXPECT_EQ(sample.Args(1)[1], 20.0) << "the second target";
}

TEST_F(TrialLearning, TheProcedureEndsEarlyAndDeletesItsRings) {
  SetLit(293102, 0);
  SetLit(291920, 9201);
  StandIn msg(22818, 0.0);
  EXPECT_EQ(Call(23204, {(double)Obj()}), 9201.0);
  EXPECT_EQ(msg.Args(0)[0], 290087.0);
  // a stage failure at the choice of the entry ends with 0
  UL X = Obj(), T = Obj(), C = Obj(), K = Obj();
  Put(X, 290149, T);
  Put(T, 97737, C);
  Put(X, 97737, K);
  SetLit(291165, 0);
  SetLit(293556, 0);
  SetLit(287760, 0);
  SetLit(291783, 0);
  SetLit(293966, 9202);
  StandIn guard(24892, 1.0);
  StandIn stage1(21556, 0.0);
  StandIn show(21597, 0.0);
  StandIn choose(21573, 9202.0);
  StandIn samples(21721, 0.0);
  EXPECT_EQ(Call(23204, {(double)X}), 0.0);
  EXPECT_EQ(samples.Calls(), 0u);
}

}  // namespace trial_learning_test
