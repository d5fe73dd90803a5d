// The arm reach of the motion processes: a missing arm part or block number
// refuses before any geometry is touched; a reach that the two-arm built-in
// finds no way for restores the scene; a successful reach turns the three
// parts, puts the scene back and issues the seven candidate records, in
// order, each on a new ring listed on RunList, the last registered and
// handed on; a failed palm orientation stops before any record. And the
// alignment test answers through the condition word too.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "point_library_fixture.h"
#include "tlan/primitives/entries.h"

namespace arm_reach_test {

constexpr UL kLink = 104685, kTaskList = 89063;

class ArmReach : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({kLink});
    PlantList(kTaskList, {});
    // failures: none values and results
    const std::pair<UL, double> lits[] = {
        {583043, 0},     {579982, 0},     {578851, 0},     {582708, 0},     {583508, 0},
        {578549, 51},    {580606, 52},    {582483, 53},    {583383, 54},    {584058, 55},
        {583583, 9001},  {580936, 9002},  {581481, 9003},  {580230, 56},    {585381, 57},
        {581606, 61},    {580106, 62},    {581857, 63},    {585345, 64},    {580536, 65},
        {583143, 66},    {584034, 71},    {583279, 72},    {583629, 73},    {583274, 74},
        {585587, 75},    {584248, 76},    {579897, 77},    {580187, 81},    {584185, 82},
        {580920, 83},    {581630, 84},    {582885, 85},    {583498, 86},    {581560, 87},
    };
    for (const auto& [c, v] : lits) SetLit(c, v);
    g88073 = g88289 = 0;
    g89965 = 4242;
    PlantBlock(1, nullptr, 10, 10, 40, 0, 0, 0);
    PlantBlock(2, nullptr, 8, 8, 30, 0, 0, 40);
    PlantBlock(3, nullptr, 6, 6, 10, 0, 0, 70);
    ua_ = BlockObject(1);
    la_ = BlockObject(2);
    hand_ = BlockObject(3);
    Put(ua_, kLink, la_);
    Put(la_, kLink, hand_);
    target_ = Obj();
    line_ = Obj();
    first_ = std::make_unique<StandIn>(34125, [](const std::vector<double>&) { return Pt(20, 0, 60); });
    second_ = std::make_unique<StandIn>(34133, [](const std::vector<double>&) { return Pt(20, 5, 60); });
    grasp_ = std::make_unique<StandIn>(34170, 12.5);
    turn_ = std::make_unique<StandIn>(32332, 0.0);
    cand_ = std::make_unique<StandIn>(31584, 0.0);
    reg_ = std::make_unique<StandIn>(36319, 0.0);
  }
  void TearDown() override {
    first_.reset();
    second_.reset();
    grasp_.reset();
    turn_.reset();
    cand_.reset();
    reg_.reset();
    PointLibrary::TearDown();
  }
  // What the engine answers on this scene: the two-arm built-in toward the
  // first grasp point and the palm orientation toward the second, tried on
  // the saved world and put back.
  void EngineAnswers(double& way, double& palm) {
    sPVb424();
    way = sPVb470(1, 2, 20, 0, 60, 3, 4);
    sPVb471(2, 20, 0, 60);
    sPVb459();
    sPVb460(20, 5, 60);
    palm = sPVb472(hand_, 94702);
    sPVb426();
  }
  std::vector<std::array<double, 3>> Centres() { return {Centre(1), Centre(2), Centre(3)}; }
  UL ua_ = 0, la_ = 0, hand_ = 0, target_ = 0, line_ = 0;
  std::unique_ptr<StandIn> first_, second_, grasp_, turn_, cand_, reg_;
};

TEST_F(ArmReach, AMissingPartOrBlockNumberRefusesBeforeAnyGeometry) {
  UL lone = BlockObject(3), noUpper = BlockObject(3), lowerOnly = Obj();
  Put(lowerOnly, kLink, noUpper);
  UL bare = Obj(), la = BlockObject(2), ua = BlockObject(1);  // a hand without block number
  Put(ua, kLink, la);
  Put(la, kLink, bare);
  UL h2 = BlockObject(3), la2 = Obj(), ua2 = BlockObject(1);  // a lower arm without one
  Put(ua2, kLink, la2);
  Put(la2, kLink, h2);
  UL h3 = BlockObject(3), la3 = BlockObject(2), ua3 = Obj();  // an upper arm without one
  Put(ua3, kLink, la3);
  Put(la3, kLink, h3);
  struct Case {
    UL hand;
    double want, word;
  } cases[] = {{lone, 51, 579197}, {noUpper, 52, 580356}, {bare, 53, 581730}, {h2, 54, 583233}, {h3, 55, 584008}};
  for (const Case& c : cases) {
    UL shown = (UL)Shown().size();
    EXPECT_EQ(R6(Checked([&] { return sf34416(c.hand, target_, line_, 3, 4); })), c.want);
    EXPECT_EQ(Shown().at(shown), c.word);
  }
  EXPECT_EQ(first_->Calls(), 0u);
  EXPECT_EQ(turn_->Calls(), 0u);
  EXPECT_TRUE(ElemsOf(kTaskList).empty());
}

TEST_F(ArmReach, NoWayForTheUpperArmRestoresTheSceneAndIssuesNothing) {
  double way = 0, palm = 0;
  EngineAnswers(way, palm);
  SetLit(582983, way);
  g88289 = 9003;
  auto before = Centres();
  EXPECT_EQ(R6(Checked([&] { return sf34416(hand_, target_, line_, 3, 4); })), 56);
  EXPECT_EQ(Centres(), before);
  EXPECT_EQ(Shown().back(), 580355);
  EXPECT_EQ(turn_->Calls(), 0u);
  EXPECT_EQ(cand_->Calls(), 0u);
  EXPECT_TRUE(ElemsOf(kTaskList).empty());
}

TEST_F(ArmReach, ASuccessfulReachIssuesSevenCandidatesAndHandsOnTheLastRing) {
  double way = 0, palm = 0;
  EngineAnswers(way, palm);
  SetLit(582983, way + 1000);
  SetLit(580067, palm);
  auto before = Centres();
  double r = Checked([&] { return sf34416(hand_, target_, line_, 3, 4); }, 7 * (kNewRing + 1));
  EXPECT_EQ(Centres(), before);  // the scene stands as it stood
  std::vector<UL> rings = ElemsOf(kTaskList);
  ASSERT_EQ(rings.size(), 7u);
  EXPECT_EQ(r, rings.back());
  ASSERT_EQ(cand_->Calls(), 7u);
  const double objects[7] = {(double)ua_, (double)ua_, (double)la_, (double)la_, (double)hand_, (double)hand_,
                             (double)hand_};
  for (UL k = 0; k < 7; k++) {
    const std::vector<double>& a = cand_->Args(k);
    EXPECT_EQ(a[0], objects[k]) << k;
    EXPECT_NEAR(a[1], 71 + k, 1e-6) << k;
    EXPECT_EQ(a[2], a[3]) << k;
    EXPECT_EQ(a[4], rings[k]) << k;
    EXPECT_NEAR(a[5], 81 + k, 1e-6) << k;
  }
  EXPECT_EQ(cand_->Args(6)[2], 12.5);  // the grasp angle
  // the parts were turned on the live scene: second angle first, then first
  ASSERT_EQ(turn_->Calls(), 6u);
  EXPECT_EQ(turn_->Args(0)[0], ua_);
  EXPECT_NEAR(turn_->Args(0)[1], 61, 1e-6);
  EXPECT_EQ(turn_->Args(0)[2], cand_->Args(0)[2]);
  EXPECT_EQ(turn_->Args(1)[2], cand_->Args(1)[2]);
  EXPECT_EQ(turn_->Args(4)[0], hand_);
  ASSERT_EQ(reg_->Calls(), 1u);
  EXPECT_EQ(reg_->Args(0), (std::vector<double>{4242, r}));
  EXPECT_EQ(grasp_->Args(0), (std::vector<double>{(double)target_, (double)hand_, (double)line_}));
}

TEST_F(ArmReach, AFailedPalmOrientationStopsBeforeAnyRecord) {
  double way = 0, palm = 0;
  EngineAnswers(way, palm);
  SetLit(582983, way + 1000);
  SetLit(580067, palm + 1000);
  EXPECT_EQ(R6(Checked([&] { return sf34416(hand_, target_, line_, 3, 4); })), 57);
  EXPECT_EQ(Shown().back(), 579971);
  EXPECT_EQ(turn_->Calls(), 4u);  // the two arms were turned
  EXPECT_EQ(cand_->Calls(), 0u);
  EXPECT_EQ(grasp_->Calls(), 0u);
  EXPECT_TRUE(ElemsOf(kTaskList).empty());
  sPVb426();
}

TEST_F(ArmReach, TheAlignmentTestAnswersThroughTheConditionWord) {
  SetLit(582680, 0.5);
  StandIn local(34140, [](const std::vector<double>&) { return Pt(1, 1, 1); });
  StandIn axis(31484, [](const std::vector<double>&) { return Pt(2, 2, 2); });
  for (double answer : {1.0, 0.0}) {
    StandIn line(31140, answer);
    EXPECT_EQ(Checked([&] { return sf35895(hand_, target_, line_); }), answer);
    EXPECT_EQ(oifret, (UL)answer);
    EXPECT_NEAR(line.Args(0)[3], 0.5, 1e-6);
  }
}

}  // namespace arm_reach_test
