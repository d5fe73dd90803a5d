// The approach process with a spare target: the creator fills and registers
// the record, places a spare target from the pool on the object and runs the
// first step, which hands the whole state, the target with it, on to the arm
// step's newest ring; every ending releases the target, takes only its own
// list ring off the registry ring and ends the registration with its reason;
// an empty pool marks nothing; an object held elsewhere ends the process,
// the object itself excepted; a missing list ring never frees the word
// standing in for it.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace approach_process_test {

constexpr UL kMode = 600208, kRunMode = 596928, kHand = 579499, kObject = 579649, kHolder = 562479;
constexpr UL kTarget = 588088, kCount = 87948, kAction = 579714, kRegistryRing = 600195, kListRing = 600201;
constexpr UL kInUse = 586639, kYes = 10802, kScene = 426252, kHeldList = 451071, kPlaceholder = 94702;

class ApproachProcess : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kMode, kRunMode, kHand, kObject, kHolder, kTarget, kCount, kAction, kRegistryRing, kListRing, kInUse,
           kYes, kScene, kHeldList, kPlaceholder, 597774, 600182, 600188, 598995, 582123, 88001, 87532, 87537,
           600213, 600218, 88008, 88014, 87935, 87942, 88049});
    for (UL a : {88008u, 88014u, 87935u, 87942u, 88049u, kCount, 88001u, 87532u, 87537u}) sfDeclNumAtr(a);
    const std::pair<UL, double> lits[] = {
        {10289, 1},     {605529, 1},    {605441, 2},    {605731, 3},    {590649, 1},    {605175, 2},
        {605543, 3},    {597252, 5},    {599238, 5},    {594902, 61},   {590625, 62},   {599916, 63},
        {595667, 64},   {599951, 65},   {596621, 66},   {599968, 67},   {599050, 68},   {605165, 69},
        {596151, 70},   {600105, 100},  {605869, 9001}, {606050, 9002}, {599074, 9001}, {600093, 9002},
        {600524, 9003}, {605170, 9004}, {600869, 9005}, {605772, 71},   {606056, 72},   {605904, 73},
        {605700, 74},   {605251, 75},   {605272, 76},   {600829, 77},   {605568, 0},    {605732, 0},
        {605939, 0},    {596833, 0},    {596913, 0},    {599273, 0},    {586195, 0},    {599144, 0},
        {605575, 1}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    hand_ = Obj();
    object_ = Obj();
    holder_ = Obj();
    word_ = Obj();
    registry_ = Obj();
    list_ = Obj();
    target_ = Obj();
    next_ = Obj();
    other_ = Obj();
    Put(registry_, kListRing, list_);
    g87522 = holder_;
    g88383 = 3;
    g88389 = 4;
    g87792 = 8;
    g87800 = 0.5;
    g87806 = 5;
    g89965 = word_;
    g87632 = registry_;
    g87638 = list_;
    g87910 = 0;
    spare_ = target_;
    pool_ = std::make_unique<StandIn>(36798, [this](const std::vector<double>&) { return spare_; });
    frame_ = std::make_unique<StandIn>(36616, 0.0);
    centre_ = std::make_unique<StandIn>(36491, 0.0);
    grasp_ = std::make_unique<StandIn>(36755, 0.0);
    push_ = std::make_unique<StandIn>(30323, 0.0);
    third_ = std::make_unique<StandIn>(34524, [](const std::vector<double>&) { return sfNewPoi(0, 0, 0); });
    axis_ = std::make_unique<StandIn>(31484, [](const std::vector<double>& a) { return sfNewPoi(a[1], a[2], 0); });
    arm_ = std::make_unique<StandIn>(36206, [this](const std::vector<double>&) { return armAnswer_; });
    held_ = std::make_unique<StandIn>(36978, [this](const std::vector<double>& a) {
      heldSeen_ = ElemsOf(a[1]);
      return heldAnswer_;
    });
    end_ = std::make_unique<StandIn>(36918, 0.0);
    release_ = std::make_unique<StandIn>(36859, 0.0);
    register_ = std::make_unique<StandIn>(36868, 0.0);
    message_ = std::make_unique<StandIn>(35851, 0.0);
    traced_ = std::make_unique<StandIn>(22805, 0.0);
    ring_ = std::make_unique<StandIn>(22812, 0.0);
    armAnswer_ = next_;
  }
  void TearDown() override {
    for (auto* s : {&pool_, &frame_, &centre_, &grasp_, &push_, &third_, &axis_, &arm_, &held_, &end_, &release_,
                    &register_, &message_, &traced_, &ring_})
      s->reset();
    RecordSection::TearDown();
  }
  double Create(double mode = kRunMode) { return sf37026(mode, hand_, object_, 7, 2.5, 2, 8, 9, 10); }
  std::vector<double> Messages() {
    std::vector<double> out;
    for (UL k = 0; k < message_->Calls(); k++) out.push_back(message_->Args(k)[0]);
    return out;
  }
  UL hand_ = 0, object_ = 0, holder_ = 0, word_ = 0, registry_ = 0, list_ = 0, target_ = 0, next_ = 0, other_ = 0;
  double spare_ = 0, armAnswer_ = 0, heldAnswer_ = 0;
  std::vector<UL> heldSeen_;
  std::unique_ptr<StandIn> pool_, frame_, centre_, grasp_, push_, third_, axis_, arm_, held_, end_, release_,
      register_, message_, traced_, ring_;
};

TEST_F(ApproachProcess, TheCreatorPlacesTheTargetAndTheFirstStepHandsTheStateOn) {
  EXPECT_EQ(Create(), (double)next_);
  // registration and the registry
  ASSERT_EQ(register_->Calls(), 1u);
  EXPECT_EQ(register_->Args(0)[0], word_);
  EXPECT_EQ(ValuesOf(600182, 600188), (std::vector<UL>{registry_}));
  // the target: marked, framed and centred on the object, pushed off
  EXPECT_EQ(ValuesOf(target_, kInUse), (std::vector<UL>{kYes}));
  EXPECT_EQ(frame_->Args(0), (std::vector<double>{(double)object_, (double)target_}));
  EXPECT_EQ(centre_->Args(0), (std::vector<double>{(double)target_, (double)object_}));
  EXPECT_EQ(grasp_->Args(0)[0], target_);
  EXPECT_EQ(grasp_->Args(0)[4], holder_);
  EXPECT_EQ(push_->Args(0)[2], 416987);
  EXPECT_EQ(push_->Args(0)[3], 2.5);
  EXPECT_EQ(push_->Args(0)[4], target_);
  EXPECT_EQ(axis_->Args(3)[2], 2);  // the object's second point at the point index
  // the arm step aims at the target
  ASSERT_EQ(arm_->Calls(), 1u);
  EXPECT_EQ(arm_->Args(0), (std::vector<double>{(double)hand_, (double)target_, (double)holder_, 3, 4, 8, 0.5}));
  // the state on the newest ring, the target with it
  EXPECT_EQ(ValuesOf(next_, kTarget), (std::vector<UL>{target_}));
  EXPECT_EQ(ValuesOf(next_, kHand), (std::vector<UL>{hand_}));
  EXPECT_EQ(ValuesOf(next_, kAction), (std::vector<UL>{598995}));
  EXPECT_EQ(ValuesOf(next_, kMode), (std::vector<UL>{kRunMode}));
  EXPECT_EQ(NumsOf(next_, kCount), (std::vector<double>{1}));
  EXPECT_EQ(NumsOf(next_, 88049), (std::vector<double>{5}));
  EXPECT_EQ(NumsOf(next_, 88001), (std::vector<double>{2.5}));
  EXPECT_EQ(ValuesOf(next_, 597774), (std::vector<UL>{word_}));
  EXPECT_EQ(ValuesOf(next_, kListRing), (std::vector<UL>{list_}));
  EXPECT_EQ(Objects(kHand, hand_), (std::vector<UL>{next_}));  // the old record is emptied
  EXPECT_EQ(g87782, register_->Args(0)[1]);  // the step ran on the creator's record
  EXPECT_EQ(end_->Calls(), 0u);
}

TEST_F(ApproachProcess, AStepLimitOfZeroEndsAtTheFirstStepAndGivesTheTargetBack) {
  g87806 = 0;
  UL otherList = Obj();
  Put(registry_, kListRing, otherList);
  EXPECT_EQ(R6(Create()), 70);
  EXPECT_EQ(arm_->Calls(), 0u);
  ASSERT_EQ(release_->Calls(), 1u);
  EXPECT_EQ(release_->Args(0), (std::vector<double>{(double)target_, (double)hand_, (double)holder_}));
  ASSERT_EQ(end_->Calls(), 1u);
  EXPECT_EQ(end_->Args(0)[1], registry_);
  EXPECT_NEAR(end_->Args(0)[2], 166, 1e-6);
  // only its own list ring leaves the registry ring; the empty one is freed
  EXPECT_EQ(ValuesOf(registry_, kListRing), (std::vector<UL>{otherList}));
  EXPECT_TRUE(Freed(list_));
  EXPECT_TRUE(Objects(kHand, hand_).empty());
}

TEST_F(ApproachProcess, AnEmptyPoolMarksNothingAndTheArmStepGetsNoTarget) {
  spare_ = 9005;
  EXPECT_EQ(Create(), (double)next_);
  EXPECT_EQ(Messages(), (std::vector<double>{600544}));
  EXPECT_TRUE(Objects(kInUse, kYes).empty());
  EXPECT_EQ(frame_->Calls(), 0u);
  EXPECT_EQ(arm_->Args(0)[1], 0);
}

TEST_F(ApproachProcess, AnObjectHeldElsewhereEndsTheProcessTheObjectItselfExcepted) {
  Put(kScene, kHeldList, object_);
  Put(kScene, kHeldList, other_);
  heldAnswer_ = 9003;
  EXPECT_EQ(R6(Create()), 70);
  EXPECT_EQ(heldSeen_, (std::vector<UL>{other_}));
  EXPECT_EQ(arm_->Calls(), 0u);
  EXPECT_NEAR(end_->Args(0)[2], 169, 1e-6);
  EXPECT_EQ(ValuesOf(kScene, kHeldList), (std::vector<UL>{object_, other_}));
}

TEST_F(ApproachProcess, TheArmStepsSpecialAnswersEndTheProcess) {
  struct Case {
    double answer, reason;
    UL messages;
  } cases[] = {{9001, 167, 1}, {9002, 168, 0}};
  for (const Case& c : cases) {
    armAnswer_ = c.answer;
    UL before = message_->Calls(), ends = end_->Calls();
    Put(registry_, kListRing, list_ = Obj());
    g87638 = list_;
    EXPECT_EQ(R6(Create()), 70);
    EXPECT_EQ(message_->Calls() - before, c.messages);
    ASSERT_EQ(end_->Calls(), ends + 1);
    EXPECT_NEAR(end_->Args(ends)[2], c.reason, 1e-6);
  }
}

TEST_F(ApproachProcess, AMissingListRingEndsWithoutFreeingTheWordInItsPlace) {
  g87638 = 0;
  EXPECT_EQ(R6(Create()), 70);
  EXPECT_EQ(Messages().back(), 593918);
  EXPECT_NEAR(end_->Args(0)[2], 162, 1e-6);
  EXPECT_FALSE(Freed(kPlaceholder));
  // and a missing registry ring the same, with its own reason
  g87638 = list_;
  g87632 = 0;
  EXPECT_EQ(R6(Create()), 70);
  EXPECT_NEAR(end_->Args(1)[2], 161, 1e-6);
  EXPECT_FALSE(Freed(kPlaceholder));
}

TEST_F(ApproachProcess, TheBeginPhaseRefusesMissingPartsAndPlacesNoTarget) {
  UL r = Obj();
  Put(r, kHand, hand_);
  Put(r, kObject, object_);
  EXPECT_EQ(R6(Checked([&] { return sf36451(1, r); })), 73);  // no grasp-point holder
  EXPECT_EQ(pool_->Calls(), 0u);
  EXPECT_EQ(R6(Checked([&] { return sf37069(r, 1); })), 76);  // not the run mode: no end phase
  EXPECT_EQ(release_->Calls(), 0u);
  EXPECT_EQ(R6(Checked([&] { return sf37078(r); })), 77);
}

}  // namespace approach_process_test
