// The goal evaluation step: a record without kinds satisfies its goal, a
// counted goal is counted and never judged, a failed evaluation fails the
// goal, a held-over evaluation leaves the status as it was, and the record's
// context entry is put back on every way out once it was bound.
#include <vector>

#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace goal_step_test {

using point_hub_steps::HubLitCell;
using point_hub_steps::kSlot18581;
using point_hub_steps::kSlot18581b;

class GoalStepWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({97737, 100296, 90337, 103510, 343660, 343667, 99811, 328527, 126028, 99361, 210415, 450589, 101121,
           108596, 108574, 108930, 98686, 242283, 334263, 181023, 104140, 134883, 104685, 335861, 296933, 297340});
    for (UL k = 0; k < 30; k++) SetLit(HubLitCell(kSlot18581, k), 700 + k);
    SetLit(HubLitCell(kSlot18581, 20), 0);    // none
    SetLit(HubLitCell(kSlot18581, 16), 9);    // thresholds above the stage
    SetLit(HubLitCell(kSlot18581, 17), 9);
    SetLit(HubLitCell(kSlot18581, 18), 9);
    SetLit(HubLitCell(kSlot18581, 19), 9);
    SetLit(HubLitCell(kSlot18581b, 0), 801);
    SetLit(HubLitCell(kSlot18581b, 1), 802);
    g90695 = 0;
    for (UL c : {22818u, 22805u, 18753u, 28969u, 28891u, 28035u, 22569u, 27739u, 22982u, 25338u, 28042u, 28583u})
      quiet_.push_back(std::make_unique<StandIn>(c, 0.0));
    bind_ = std::make_unique<StandIn>(28575, 715.0);  // the bound answer
    judge_ = std::make_unique<StandIn>(21291, 0.0);   // neither accept nor refuse
    procedure_ = std::make_unique<StandIn>(23067, [](const std::vector<double>&) { oifret = 0; return 0.0; });
  }
  void TearDown() override {
    quiet_.clear();
    bind_.reset();
    judge_.reset();
    procedure_.reset();
    RecordSection::TearDown();
  }
  const StandIn& Quiet(UL code) const {
    static const UL codes[] = {22818, 22805, 18753, 28969, 28891, 28035, 22569, 27739, 22982, 25338, 28042, 28583};
    for (size_t k = 0; k < quiet_.size(); k++)
      if (codes[k] == code) return *quiet_[k];
    return *quiet_[0];
  }
  std::vector<UL> Status(UL g) { return ValuesOf(g, 100296); }
  // A goal with its record.
  UL Goal(UL& r) {
    UL g = Obj();
    r = Obj();
    Put(g, 97737, r);
    return g;
  }
  std::vector<std::unique_ptr<StandIn>> quiet_;
  std::unique_ptr<StandIn> bind_, judge_, procedure_;
};

TEST_F(GoalStepWords, ARecordWithoutKindsSatisfiesItsGoalAndIsShown) {
  UL r = 0, g = Goal(r);
  Put(g, 100296, 90337);  // an old status is replaced
  EXPECT_EQ(Checked([&] { return sf18581(g); }, 0), 127809.0);
  EXPECT_EQ(Status(g), std::vector<UL>{103510});
  EXPECT_EQ(Quiet(18753).Calls(), 1u);
  EXPECT_EQ(g89965, (double)g);
  EXPECT_EQ(Quiet(28583).Calls(), 1u);  // bound on the way in, put back on the way out
}

TEST_F(GoalStepWords, ACountedGoalIsCountedAndNeverJudged) {
  UL r = 0, g = Goal(r);
  Put(g, 343660, 343667);
  Put(r, 108574, Obj());
  double answer = 4444;
  StandIn counted(23204, [&](const std::vector<double>&) { return answer; });
  g90722 = 3;
  EXPECT_EQ(Checked([&] { return sf18581(g); }, kAtr + kVal), 127809.0);
  EXPECT_NEAR(g90722, 4, 1e-9);
  EXPECT_EQ(judge_->Calls(), 0u);
  EXPECT_EQ(Status(g), std::vector<UL>{103510});
  answer = 90337;  // a failed count fails the goal
  EXPECT_EQ(Checked([&] { return sf18581(g); }, 0), 127809.0);
  EXPECT_EQ(Status(g), std::vector<UL>{90337});
}

TEST_F(GoalStepWords, AFailedVerbFailsTheGoal) {
  UL r = 0, g = Goal(r);
  UL kind = Obj();
  Put(r, 108574, kind);
  StandIn verb(18573, 90337.0);
  EXPECT_EQ(Checked([&] { return sf18581(g); }, kAtr + kVal), 127809.0);
  EXPECT_EQ(Status(g), std::vector<UL>{90337});
  ASSERT_EQ(judge_->Calls(), 1u);
  EXPECT_NEAR(judge_->Args(0)[1], 702, 1e-6);  // judged with the false literal
  EXPECT_EQ(Quiet(28583).Calls(), 1u);
}

TEST_F(GoalStepWords, TheJudgesRefusalAndAcceptance) {
  UL r = 0, g = Goal(r);
  Put(r, 108574, Obj());
  StandIn verb(18573, 55.0);
  StandIn refuse(21291, 710.0);
  EXPECT_EQ(Checked([&] { return sf18581(g); }), 111237.0);
  EXPECT_TRUE(Status(g).empty());
  StandIn accept(21291, 709.0);
  EXPECT_EQ(Checked([&] { return sf18581(g); }, kAtr + kVal), 127809.0);
  EXPECT_EQ(ValuesOf(g, 450589), std::vector<UL>{103510});
  EXPECT_EQ(Quiet(28583).Calls(), 2u);
}

TEST_F(GoalStepWords, FailuresBeforeAnyEvaluation) {
  UL bare = Obj();
  EXPECT_EQ(Checked([&] { return sf18581(bare); }, kAtr + kVal), 127809.0);
  EXPECT_EQ(Status(bare), std::vector<UL>{90337});
  EXPECT_EQ(Quiet(28583).Calls(), 0u);  // nothing was bound
  UL r = 0, g = Goal(r);
  Put(g, 99811, 328527);
  EXPECT_EQ(Checked([&] { return sf18581(g); }, kAtr + kVal), 127809.0);
  EXPECT_EQ(Status(g), std::vector<UL>{90337});
}

TEST_F(GoalStepWords, AHeldOverEvaluationLeavesTheStatus) {
  UL r = 0, g = Goal(r);
  Put(g, 100296, 103510);
  Put(r, 108596, Obj());
  StandIn check(21307, 0.0);
  StandIn verb(18573, 242521.0);
  EXPECT_EQ(Checked([&] { return sf18581(g); }), 242521.0);
  EXPECT_EQ(Status(g), std::vector<UL>{103510});
  EXPECT_EQ(Quiet(28583).Calls(), 1u);
  // an answer of the verb below the threshold: true, satisfied
  StandIn verb2(18573, 66.0);
  Put(g, 100296, 90337);  // two statuses, replaced by one
  EXPECT_EQ(Checked([&] { return sf18581(g); }, -kVal), 127809.0);
  EXPECT_EQ(Status(g), std::vector<UL>{103510});
  // the second-kind check rejects: failed
  StandIn reject(21307, 711.0);
  StandIn ancestor(23163, 0.0);
  EXPECT_EQ(Checked([&] { return sf18581(g); }), 127809.0);
  EXPECT_EQ(Status(g), std::vector<UL>{90337});
}

}  // namespace goal_step_test
