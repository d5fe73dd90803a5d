// The arm approach process and the arm trial on the world snapshot: the
// creator registers and the first step hands the state on; a step limit of
// 0 ends at once with its message; a reached hand ends without one; the
// target itself never stops the process at the found-object check; a
// temporary box is deleted at the end, unless a part is missing; the arm
// trial refuses parts without blocks before saving anything and issues the
// turns above its limit from the restored world.
#include <algorithm>
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"
#include "tlan/primitives/entries.h"

namespace arm_approach_test {

constexpr UL kHand = 579499, kTarget = 579649, kHolder = 562479, kCount = 87948, kAction = 579714;
constexpr UL kRegistryRing = 600195, kListRing = 600201, kBoxMark = 603691, kYes = 10802, kScene = 426252;
constexpr UL kHeldList = 451071, kTaskList = 89063, kBlk = 108712;

class ArmApproach : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kHand, kTarget, kHolder, kCount, kAction, kRegistryRing, kListRing, kBoxMark, kYes, kScene, kHeldList,
           597774, 600182, 600188, 629023, 88008, 88014, 87935, 87942, 88049, kBlk});
    for (UL a : {88008u, 88014u, 87935u, 87942u, 88049u, kCount, kBlk}) sfDeclNumAtr(a);
    const std::pair<UL, double> lits[] = {
        {628010, 5},   {627267, 0},   {629161, 0},   {628560, 0},   {627646, 0},   {627721, 0},
        {10289, 1},    {627395, 9001}, {628995, 9009}, {627382, 9002}, {628792, 9003}, {629037, 61},
        {627577, 62},  {627231, 63},  {628807, 64},  {627741, 65},  {628751, 66},  {627606, 67},
        {627726, 68},  {628309, 69},  {627594, 100}, {629250, 70},  {629349, 0},   {627882, 0},
        {628918, 9004}, {628284, 71}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    hand_ = Obj();
    target_ = Obj();
    holder_ = Obj();
    registry_ = Obj();
    list_ = Obj();
    next_ = Obj();
    Put(registry_, kListRing, list_);
    g87632 = registry_;
    g87638 = list_;
    g89965 = Obj();
    g87910 = 0;
    armAnswer_ = next_;
    arm_ = std::make_unique<StandIn>(36206, [this](const std::vector<double>&) { return armAnswer_; });
    found_ = std::make_unique<StandIn>(36978, [this](const std::vector<double>& a) {
      seen_ = ElemsOf(a[1]);
      return foundAnswer_;
    });
    end_ = std::make_unique<StandIn>(36918, 0.0);
    release_ = std::make_unique<StandIn>(36859, 0.0);
    register_ = std::make_unique<StandIn>(36868, 0.0);
    message_ = std::make_unique<StandIn>(35851, 0.0);
    traced_ = std::make_unique<StandIn>(22805, 0.0);
    ring_ = std::make_unique<StandIn>(22812, 0.0);
  }
  void TearDown() override {
    for (auto* s : {&arm_, &found_, &end_, &release_, &register_, &message_, &traced_, &ring_}) s->reset();
    RecordSection::TearDown();
  }
  double Create(double limit) { return sf37004(hand_, target_, holder_, 3, 4, 8, 0.5, limit); }
  std::vector<double> Messages() {
    std::vector<double> out;
    for (UL k = 0; k < message_->Calls(); k++) out.push_back(message_->Args(k)[0]);
    return out;
  }
  UL hand_ = 0, target_ = 0, holder_ = 0, registry_ = 0, list_ = 0, next_ = 0;
  double armAnswer_ = 0, foundAnswer_ = 0;
  std::vector<UL> seen_;
  std::unique_ptr<StandIn> arm_, found_, end_, release_, register_, message_, traced_, ring_;
};

TEST_F(ArmApproach, TheFirstStepHandsTheStateOnToTheNewestRing) {
  Put(kScene, kHeldList, target_);
  UL other = Obj();
  Put(kScene, kHeldList, other);
  EXPECT_EQ(Create(6), (double)next_);
  EXPECT_EQ(seen_, (std::vector<UL>{other}));  // the target itself is taken out
  EXPECT_EQ(arm_->Args(0), (std::vector<double>{(double)hand_, (double)target_, (double)holder_, 3, 4, 8, 0.5}));
  EXPECT_EQ(ValuesOf(600182, 600188), (std::vector<UL>{registry_}));
  EXPECT_EQ(ValuesOf(next_, kHand), (std::vector<UL>{hand_}));
  EXPECT_EQ(ValuesOf(next_, kAction), (std::vector<UL>{629023}));
  EXPECT_EQ(NumsOf(next_, kCount), (std::vector<double>{1}));
  EXPECT_EQ(NumsOf(next_, 88049), (std::vector<double>{6}));
  EXPECT_EQ(ValuesOf(next_, kListRing), (std::vector<UL>{list_}));
  EXPECT_EQ(Objects(kHand, hand_), (std::vector<UL>{next_}));
  EXPECT_EQ(end_->Calls(), 0u);
}

TEST_F(ArmApproach, EndingsCarryTheirReasons) {
  struct Case {
    double limit, arm, found, reason;
    std::vector<double> messages;
  } cases[] = {
      {0, 0, 0, 66, {629351}},     // the step limit 0: before any planning
      {6, 9003, 0, 69, {}},        // the hand reached the target: no message
      {6, 9002, 0, 68, {629071}},  // the reach failed
      {6, 0, 9001, 67, {627412}},  // an object found on the scene's list
  };
  for (const Case& c : cases) {
    armAnswer_ = c.arm == 0 ? next_ : c.arm;
    foundAnswer_ = c.found;
    UL messages = message_->Calls(), ends = end_->Calls(), arms = arm_->Calls();
    list_ = Obj();
    Put(registry_, kListRing, list_);
    g87638 = list_;
    EXPECT_EQ(R6(Create(c.limit)), 70);
    std::vector<double> got = Messages();
    EXPECT_EQ(std::vector<double>(got.begin() + messages, got.end()), c.messages) << c.reason;
    ASSERT_EQ(end_->Calls(), ends + 1);
    EXPECT_NEAR(end_->Args(ends)[2], c.reason + 100, 1e-6);
    if (c.limit == 0) EXPECT_EQ(arm_->Calls(), arms);
    const std::vector<UL> lists = ValuesOf(registry_, kListRing);
    EXPECT_EQ(std::find(lists.begin(), lists.end(), list_), lists.end());  // its own list ring is taken off
    EXPECT_EQ(release_->Args(release_->Calls() - 1),
              (std::vector<double>{(double)target_, (double)hand_, (double)holder_}));
  }
}

TEST_F(ArmApproach, ATemporaryBoxIsDeletedAtTheEndUnlessAPartIsMissing) {
  StandIn clear(36789, 0.0), count(37244, 0.0), freeRing(37232, 0.0);
  Put(target_, kBoxMark, kYes);
  EXPECT_EQ(R6(Create(0)), 70);
  EXPECT_TRUE(ValuesOf(target_, kBoxMark).empty());
  EXPECT_EQ(clear.Args(0), (std::vector<double>{(double)hand_, (double)target_, (double)holder_}));
  EXPECT_EQ(count.Args(0)[0], target_);
  EXPECT_EQ(freeRing.Args(0)[0], target_);
  // a holder equal to its none cell: reported, the box stays
  UL t2 = Obj();
  Put(t2, kBoxMark, kYes);
  SetLit(628918, holder_);
  list_ = Obj();
  g87638 = list_;
  EXPECT_EQ(R6(sf37004(hand_, t2, holder_, 3, 4, 8, 0.5, 0)), 71);
  EXPECT_EQ(ValuesOf(t2, kBoxMark), (std::vector<UL>{kYes}));
  EXPECT_EQ(clear.Calls(), 1u);
}

TEST_F(ArmApproach, TheArmTrialRefusesPartsWithoutBlocksBeforeSavingAnything) {
  const std::pair<UL, double> lits[] = {{629078, 0}, {629203, 81}, {629545, 0}, {612897, 82}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  StandIn centres(32340, 0.0);
  UL b = Obj(), c = Obj();
  PutNum(c, kBlk, 2);
  double a = sfNewPoi(1, 2, 3);
  EXPECT_EQ(R6(Checked([&] { return sf36681(a, b, c, 0, 0, 1, 0, 0); })), 81);
  PutNum(b, kBlk, 1);
  UL none = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36681(a, b, none, 0, 0, 1, 0, 0); })), 82);
  EXPECT_EQ(centres.Calls(), 4u);
  sfDelPoi(a);
}

TEST_F(ArmApproach, TheArmTrialIssuesTheTurnsAboveItsLimitFromTheRestoredWorld) {
  PlantBlock(1, nullptr, 10, 10, 40, 0, 0, 0);
  PlantBlock(2, nullptr, 8, 8, 30, 0, 0, 40);
  UL b = Obj(), c = Obj();
  PutNum(b, kBlk, 1);
  PutNum(c, kBlk, 2);
  // the engine's answers on this scene, so that neither counts as no way
  sPVb424();
  const double way1 = sPVb550(1, 2, 20, 0, 60, 1, 0, 0);
  const double way2 = sPVb551(2, 1, 20, 0, 60, 1, 1, 0, 0);
  sPVb426();
  const std::pair<UL, double> lits[] = {{629078, 0}, {629545, 0}, {613197, way1 + 1000}, {616647, way2 + 1000},
                                        {587780, 1e6}, {588186, -1e6}, {619447, 1}, {618922, 1}, {618822, 91},
                                        {628953, 0}, {613072, 0}, {616272, 0}};
  for (const auto& [k, v] : lits) SetLit(k, v);
  StandIn centres(32340, 0.0), turn(32332, 0.0);
  StandIn axis(31484, [](const std::vector<double>& v) { return sfNewPoi(v[1], v[2], 1); });
  StandIn twist(46355, 4.0);
  StandIn cand(31584, 0.0);
  PlantList(kTaskList, {});
  const auto before = Centre(1);
  double a = sfNewPoi(20, 0, 60);
  const double r = Checked([&] { return sf36681(a, b, c, 1, 1, 2, 0, 0); }, 5 * (kNewRing + 1));
  EXPECT_EQ(Centre(1), before);
  ASSERT_EQ(cand.Calls(), 5u);  // a limit of 0 lets every turn through
  EXPECT_EQ(cand.Args(4)[2], 2);  // the twist, divided by the 2 steps
  EXPECT_EQ(cand.Args(0)[0], b);
  EXPECT_EQ(cand.Args(4)[0], c);
  EXPECT_EQ(r, Elems(kTaskList).back());
  EXPECT_EQ(turn.Calls(), 5u);
  // a limit above every turn: no record, the none cell
  SetLit(628953, 1e9);
  EXPECT_EQ(R6(Checked([&] { return sf36681(a, b, c, 1, 1, 2, 0, 0); })), 91);
  EXPECT_EQ(cand.Calls(), 5u);
  sfDelPoi(a);
}

}  // namespace arm_approach_test

namespace arm_approach_test {

TEST_F(ArmApproach, AMissingListRingEndsWithoutFreeingTheWordInItsPlace) {
  Words({94702});
  g87638 = 0;
  EXPECT_EQ(R6(Create(6)), 70);
  EXPECT_EQ(Messages(), (std::vector<double>{627487}));
  EXPECT_NEAR(end_->Args(0)[2], 162, 1e-6);
  EXPECT_FALSE(Freed(94702));
}

TEST_F(ArmApproach, ABoxWithoutABlockNumberDeletesNoBlock) {
  StandIn clear(36789, 0.0), count(37244, 0.0), freeRing(37232, 0.0);
  // block 0's axis points, which clearing block 0 would zero
  rbAxis[0][1][0] = 1;
  rbAxis[0][1][1] = 2;
  rbAxis[0][1][2] = 3;
  Put(target_, kBoxMark, kYes);  // a box, but no block number under 108712
  EXPECT_EQ(R6(Create(0)), 70);
  EXPECT_EQ(rbAxis[0][1][1], 2);
  EXPECT_EQ(freeRing.Calls(), 1u);
}

}  // namespace arm_approach_test
