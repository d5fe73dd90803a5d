// The two-arm reach process: a step limit of 0 ends at the creator's call
// without a reach and leaves the record empty; a step moves the process onto
// the newest rotation record with the count raised; the reach step's two
// ending answers end it, one with its message; argument tests leave the
// record as it is. The reach step refuses a missing link before saving the
// world, records the turns whole while all are below the finishing
// threshold and divided otherwise, only those above the rotation threshold,
// and none when the largest is too small.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"
#include "tlan/primitives/entries.h"

namespace two_arm_reach_test {

constexpr UL kLink = 104685, kBlk = 108712, kTaskList = 89063, kCount = 87948, kAction = 579714;
constexpr UL kState[8] = {579499, 579649, 562479, 88008, 88014, 87935, 87942, 88049};

class TwoArmReach : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kBlk, kCount, kAction, 597774, 646475});
    for (UL c : kState) Words({c});
    for (UL a : {kBlk, kCount, 88008u, 88014u, 87935u, 87942u, 88049u}) sfDeclNumAtr(a);
    PlantList(kTaskList, {});
    const std::pair<UL, double> lits[] = {{646553, 0}, {645402, 0}, {645645, 0}, {642101, 31}, {647236, 32},
                                          {645178, 33}, {10289, 1},  {646579, 9001}, {645674, 9002},
                                          {648227, 34}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g87910 = g88073 = g88289 = 0;
    message_ = std::make_unique<StandIn>(35851, 0.0);
    traced_ = std::make_unique<StandIn>(22805, 0.0);
  }
  void TearDown() override {
    message_.reset();
    traced_.reset();
    RecordSection::TearDown();
  }
  std::unique_ptr<StandIn> message_, traced_;
};

TEST_F(TwoArmReach, AStepLimitOfZeroEndsAtTheCreatorsCall) {
  UL a = Obj(), b = Obj(), c = Obj();
  StandIn reg(36868, 0.0), end(36878, 0.0), tidy(36859, 0.0), reach(36206, 0.0);
  EXPECT_EQ(R6(sf36218(a, b, c, 3, 4, 8, 0.5, 0)), 34);
  EXPECT_EQ(reach.Calls(), 0u);
  const double p = reg.Args(0)[1];
  EXPECT_EQ(end.Args(0)[0], p);
  EXPECT_TRUE(ValuesOf(CodeOf(p), kState[0]).empty());
  EXPECT_EQ(tidy.Args(0), (std::vector<double>{(double)b, (double)a, (double)c}));
}

TEST_F(TwoArmReach, AStepMovesTheProcessOntoTheNewestRecord) {
  UL a = Obj(), b = Obj(), c = Obj(), next = Obj();
  StandIn reg(36868, 0.0), end(36878, 0.0), tidy(36859, 0.0);
  double answer = next;
  StandIn reach(36206, [&](const std::vector<double>&) { return answer; });
  EXPECT_EQ(sf36218(a, b, c, 3, 4, 8, 0.5, 5), (double)next);
  EXPECT_EQ(reach.Args(0), (std::vector<double>{(double)a, (double)b, (double)c, 3, 4, 8, 0.5}));
  EXPECT_EQ(NumsOf(next, kCount), (std::vector<double>{1}));
  EXPECT_EQ(ValuesOf(next, kAction), (std::vector<UL>{646475}));
  EXPECT_EQ(NumsOf(next, 88049), (std::vector<double>{5}));
  EXPECT_EQ(Objects(kState[0], a), (std::vector<UL>{next}));
  EXPECT_EQ(end.Calls(), 0u);
  // the two ending answers
  answer = 9001;
  EXPECT_EQ(R6(sf36229(next)), 34);
  EXPECT_EQ(message_->Calls(), 1u);
  UL again = Obj();
  for (int k = 0; k < 8; k++) Put(again, kState[k], k < 3 ? a : 0);
  PutNum(again, 88049, 5);
  answer = 9002;
  EXPECT_EQ(R6(sf36229(again)), 34);
  EXPECT_EQ(message_->Calls(), 1u);
  EXPECT_EQ(end.Calls(), 2u);
}

TEST_F(TwoArmReach, AMissingArgumentLeavesTheRecordAsItIs) {
  UL p = Obj(), a = Obj();
  Put(p, kState[0], a);
  PutNum(p, 88049, 5);
  StandIn reach(36206, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf36229(p); })), 32);  // no frame object
  EXPECT_EQ(ValuesOf(p, kState[0]), (std::vector<UL>{a}));
  EXPECT_TRUE(ValuesOf(p, kCount).empty());
  EXPECT_EQ(reach.Calls(), 0u);
}

class ReachStep : public TwoArmReach {
 protected:
  void SetUp() override {
    TwoArmReach::SetUp();
    PlantBlock(1, nullptr, 10, 10, 40, 0, 0, 0);
    PlantBlock(2, nullptr, 8, 8, 30, 0, 0, 40);
    PlantBlock(3, nullptr, 6, 6, 10, 0, 0, 70);
    up_ = Obj();
    low_ = Obj();
    hand_ = Obj();
    PutNum(up_, kBlk, 1);
    PutNum(low_, kBlk, 2);
    PutNum(hand_, kBlk, 3);
    Put(up_, kLink, low_);
    Put(low_, kLink, hand_);
    sPVb424();
    const double way = sPVb470(1, 2, 20, 0, 60, 3, 4);
    sPVb471(2, 20, 0, 60);
    sPVb459();
    sPVb460(20, 5, 60);
    const double palm = sPVb472(hand_, 94702);
    sPVb426();
    const std::pair<UL, double> lits[] = {
        {650322, 0}, {650356, 0}, {650351, 51}, {650389, 52}, {650423, 0}, {650466, 0}, {650492, 0},
        {650584, way + 1000}, {650387, palm}, {650277, 0}, {650283, 1}, {650179, 53}, {650135, 54},
        {650171, 1000}, {650166, 99}, {650223, 2}, {645664, 55}, {647870, 55}, {646391, 56}, {646962, 0}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    for (UL c : {650275, 650269, 650239, 650244, 650237, 650216, 650227, 650213, 650205, 650193, 650197, 650184,
                 650188, 650180})
      SetLit(c, 0);  // magnitudes: the absolute values
    g87293 = g87298 = g87303 = g87308 = g87313 = g87318 = g87323 = 0;
    first_ = std::make_unique<StandIn>(34125, [](const std::vector<double>&) { return sfNewPoi(20, 0, 60); });
    second_ = std::make_unique<StandIn>(34133, [](const std::vector<double>&) { return sfNewPoi(20, 5, 60); });
    turn_ = std::make_unique<StandIn>(32332, 0.0);
    grasp_ = std::make_unique<StandIn>(34170, 0.0);
    cand_ = std::make_unique<StandIn>(31584, 0.0);
    reg_ = std::make_unique<StandIn>(36319, 0.0);
    // the seven changes as the range wrap hands them out
    wrap_ = std::make_unique<StandIn>(36237, [this](const std::vector<double>&) {
      double v = changes_.empty() ? 0 : changes_.front();
      if (!changes_.empty()) changes_.erase(changes_.begin());
      return v;
    });
  }
  void TearDown() override {
    for (auto* s : {&first_, &second_, &turn_, &grasp_, &cand_, &reg_, &wrap_}) s->reset();
    TwoArmReach::TearDown();
  }
  std::vector<double> Issued() {
    std::vector<double> out;
    for (UL k = 0; k < cand_->Calls(); k++) out.push_back(cand_->Args(k)[2]);
    return out;
  }
  UL up_ = 0, low_ = 0, hand_ = 0;
  std::vector<double> changes_;
  std::unique_ptr<StandIn> first_, second_, turn_, grasp_, cand_, reg_, wrap_;
};

TEST_F(ReachStep, AMissingLinkIsRefusedBeforeTheWorldIsSaved) {
  UL lone = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36206(lone, 0, 0, 3, 4, 8, 10); })), 51);
  EXPECT_EQ(first_->Calls(), 0u);
}

TEST_F(ReachStep, TurnsBelowTheFinishingThresholdAreRecordedWhole) {
  // p1 q1 come as (p, q): the wrap is asked p then q for each part
  changes_ = {4, -6, 1, 0.5, 3, 0, 5};  // p1 4, q1 -6, p2 1, q2 0.5, p3 3, q3 0, w 5
  const auto before = Centre(1);
  const double r = Checked([&] { return sf36206(hand_, 0, 0, 3, 4, 8, 10); }, 4 * (kNewRing + 1));
  EXPECT_EQ(Centre(1), before);
  // in table order q1, p1, q2, p2, q3, p3, w; above 2 only
  EXPECT_EQ(Issued(), (std::vector<double>{-6, 4, 3, 5}));
  EXPECT_EQ(r, Elems(kTaskList).back());
  EXPECT_EQ(reg_->Args(0)[1], r);
  EXPECT_EQ(turn_->Calls(), 6u);
}

TEST_F(ReachStep, OneTurnAtTheFinishingThresholdDividesThemAll) {
  changes_ = {4, -16, 1, 0.5, 3, 0, 5};
  Checked([&] { return sf36206(hand_, 0, 0, 3, 4, 2, 10); }, 2 * (kNewRing + 1));
  // divided by 2: -8, 2, 0.5, 0.25, 0, 1.5, 2.5; above 2: -8 and 2.5
  EXPECT_EQ(Issued(), (std::vector<double>{-8, 2.5}));
}

TEST_F(ReachStep, NoRecordWhenTheLargestTurnIsTooSmall) {
  changes_ = {0.5, -0.5, 0, 0, 0, 0, 1};
  EXPECT_EQ(R6(Checked([&] { return sf36206(hand_, 0, 0, 3, 4, 8, 10); })), 53);
  changes_ = {4, 1, 1, 1, 1, 1, 1};  // 4 is above 1 but at the threshold 3 all are divided by 8
  SetLit(650283, 1);
  EXPECT_EQ(R6(Checked([&] { return sf36206(hand_, 0, 0, 3, 4, 8, 3); })), 54);
  EXPECT_EQ(cand_->Calls(), 0u);
}

}  // namespace two_arm_reach_test
