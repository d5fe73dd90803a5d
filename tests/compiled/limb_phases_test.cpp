// Two-limb phases and the height-matching angle: the line solver and its
// two degenerate cases; the angle solved from two trials on the restored
// world; phase 0 queues both limbs and adds to the totals; phase 1 either
// queues the matching turn or exchanges the limbs and runs phase 2 at once
// with the exchanged limbs and the totals phase 0 built for them.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace limb_phases_test {

constexpr UL kLink = 104685;

class LimbPhases : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, 444077, 619631, 426252, 443202, 434664, 479182});
    SetLit(623928, 0.5);
    message_ = std::make_unique<StandIn>(35851, 0.0);
  }
  void TearDown() override {
    message_.reset();
    RecordSection::TearDown();
  }
  std::unique_ptr<StandIn> message_;
};

TEST_F(LimbPhases, TheLineSolverAndItsDegenerateCases) {
  EXPECT_NEAR(Checked([] { return sf37277(0, 0, 2, 4, 2); }), 1, 1e-9);
  EXPECT_EQ(Checked([] { return sf37277(3, 5, 7, 5, 1); }), 3);  // equal ordinates
  EXPECT_EQ(message_->Calls(), 0u);
  EXPECT_EQ(Checked([] { return sf37277(3, 5, 3, 9, 1); }), 3);  // equal abscissas
  EXPECT_EQ(message_->Calls(), 1u);
}

TEST_F(LimbPhases, TheAngleIsSolvedFromTwoTrialsOnTheRestoredWorld) {
  const std::pair<UL, double> lits[] = {{615533, 0}, {618533, 0}, {621533, 0}, {622158, 0}, {626678, 0}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  PlantBlock(1);
  UL a = Obj(), u = Obj(), w = Obj(), b = Obj();
  Put(a, kLink, u);
  Put(u, kLink, w);
  StandIn before(30663, [](const std::vector<double>&) { return sfNewPoi(0, 0, 0); });
  StandIn after(30672, [](const std::vector<double>& v) {
    sfDelPoi(v[1]);
    return 0.0;
  });
  double last = 0;
  StandIn turn(32332, [&](const std::vector<double>& v) {
    if (CodeOf(v[0]) == a) last = v[2];
    sfSetMoveParm(0, 1, 0, 0);
    sfRbMoveBlock2(1, 0);
    return 0.0;
  });
  // b's height over w is the angle less 15
  StandIn axis(31484, [&](const std::vector<double>& v) {
    return CodeOf(v[0]) == b ? sfNewPoi(0, last - 15, 0) : sfNewPoi(0, 0, 0);
  });
  const auto centre = Centre(1);
  EXPECT_NEAR(Checked([&] { return sf37267(a, b, 10, 20); }), 15, 1e-9);
  EXPECT_EQ(Centre(1), centre);
  UL lone = Obj();
  SetLit(621533, 0);
  EXPECT_EQ(R6(Checked([&] { return sf37267(lone, b, 10, 20); })), R6(oVC(620578)));
}

class LimbPhaseSteps : public LimbPhases {
 protected:
  void SetUp() override {
    LimbPhases::SetUp();
    p_ = Obj();
    s_ = Obj();
    root_ = Obj();
    for (UL x : {p_, s_}) {
      UL c1 = Obj(), c2 = Obj(), c3 = Obj();
      Put(x, kLink, c1);
      Put(c1, kLink, c2);
      Put(c2, kLink, c3);
    }
    Put(root_, kLink, p_);
    Put(root_, 444077, 434664);
    const std::pair<UL, double> lits[] = {
        {632130, 0},  {632135, 1},  {632140, 2},  {632145, 9},  {632180, 10}, {632185, 4},  {632190, 3},
        {632207, 9},  {632235, 2},  {632285, 0},  {632299, 20}, {632304, 0},  {632309, 30}, {632314, 0},
        {632324, 40}, {632347, 50}, {632383, 61}, {632408, 1},  {632413, 0},  {632420, 1},  {632425, 0},
        {632562, 5},  {632567, 6},  {632576, 0},  {632581, 10}, {632614, 0},  {632659, 0},  {632673, 62},
        {632797, 0},  {632804, 100}, {632809, 200}, {632814, 300}, {632819, 0}, {632828, 400}, {632859, 500},
        {632867, 600}, {632891, 0}, {633096, 63}, {632158, 0},  {632160, 0},  {632165, 64}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    for (UL c : {632936, 633011, 633024, 633044, 633057, 633078}) SetLit(c, 0);
    g87405 = g87410 = g87415 = g87425 = g87430 = g87435 = 0;
    queue_ = std::make_unique<StandIn>(37175, [this](const std::vector<double>& v) {
      queued_.push_back(v);
      return 70.0 + queued_.size();
    });
    cancel_ = std::make_unique<StandIn>(37197, 0.0);
  }
  void TearDown() override {
    queue_.reset();
    cancel_.reset();
    LimbPhases::TearDown();
  }
  UL p_ = 0, s_ = 0, root_ = 0;
  std::vector<std::vector<double>> queued_;
  std::unique_ptr<StandIn> queue_, cancel_;
};

TEST_F(LimbPhaseSteps, PhaseZeroQueuesBothLimbsAndAddsToTheTotals) {
  EXPECT_EQ(Checked([&] { return sf37317(0, p_, s_); }), 72);
  ASSERT_EQ(queued_.size(), 2u);
  // d = 10 - 4 = 6; e = 3; f = 9 - 2 = 7
  EXPECT_EQ(queued_[0], (std::vector<double>{(double)p_, 6, 0, 14, 0}));
  EXPECT_EQ(queued_[1], (std::vector<double>{(double)s_, 3, 7, 20, 0}));
  EXPECT_EQ(R6(std::vector<double>{g87405, g87415, g87425, g87430, g87435}),
            (std::vector<double>{6, 34, 3, 7, 40}));
  EXPECT_EQ(R6(g87383), 61);
  EXPECT_EQ(R6(Checked([&] { return sf37317(9, p_, s_); })), 64);  // out of range
}

TEST_F(LimbPhaseSteps, PhaseOneQueuesTheMatchingTurnWhileTheLimbsAreApart) {
  // p's second link stands lower than s's: the matching angle is queued
  std::vector<double> heights = {0, 1};  // y of p2, then of s2
  StandIn axis(31484, [&](const std::vector<double>&) {
    double y = heights.front();
    heights.erase(heights.begin());
    return sfNewPoi(0, y, 0);
  });
  StandIn match(37267, 7.0);
  EXPECT_EQ(sf37317(1, p_, s_), 71);
  EXPECT_EQ(match.Args(0)[0], p_);
  EXPECT_EQ(queued_[0], (std::vector<double>{(double)p_, 7, 0, 3, 0}));
  EXPECT_EQ(R6(g87383), 62);
  EXPECT_EQ(cancel_->Calls(), 0u);
}

TEST_F(LimbPhaseSteps, MeetingLimbsExchangeAndRunPhaseTwoAtOnce) {
  std::vector<double> heights = {5, 5};  // level: they meet
  StandIn axis(31484, [&](const std::vector<double>&) {
    double y = heights.empty() ? 0 : heights.front();
    if (!heights.empty()) heights.erase(heights.begin());
    return sfNewPoi(0, y, 0);
  });
  g87405 = 1;
  g87425 = 2;
  StandIn rootOf(30981, (double)root_);
  EXPECT_EQ(sf37317(1, p_, s_), 72);
  EXPECT_EQ(rootOf.Args(0)[0], p_);  // the root of p as it came in
  EXPECT_EQ(cancel_->Calls(), 2u);
  EXPECT_EQ(g87363, s_);  // exchanged
  EXPECT_EQ(g87368, p_);
  EXPECT_EQ(ValuesOf(root_, 619631), (std::vector<UL>{479182}));
  // phase 2: the new p (old s) gets the totals of 87425..; the new s those of 87405..
  ASSERT_EQ(queued_.size(), 2u);
  EXPECT_EQ(queued_[0][0], s_);
  EXPECT_EQ(queued_[0][1], 98);
  EXPECT_EQ(queued_[1][0], p_);
  EXPECT_EQ(queued_[1][1], 399);
  EXPECT_EQ(R6(g87383), 63);
  EXPECT_EQ(R6(g87405), 0);  // the totals set back
}

}  // namespace limb_phases_test

namespace limb_phases_test {

class FourPhases : public LimbPhaseSteps {
 protected:
  void SetUp() override {
    LimbPhaseSteps::SetUp();
    const std::pair<UL, double> lits[] = {
        {617505, 0},  {616404, 0},  {616529, 0},  {616654, 0},  {618879, 0},  {619254, 0},  {619479, 0},
        {617104, 81}, {617854, 82}, {620704, 83}, {621854, 84}, {622704, 0},  {623054, 1},  {623229, 2},
        {623404, 3},  {623654, 9},  {619470, 10}, {619645, 4},  {619820, 3},  {619945, 9},  {619595, 2},
        {618945, 0},  {618670, 20}, {618795, 0},  {618295, 30}, {618245, 0},  {623279, 40}, {622254, 50},
        {622354, 61}, {622479, 85}, {620004, 1},  {619904, 1},  {619629, 1},  {619029, 1},  {621254, 5},
        {620979, 1},  {620529, 0},  {618629, 2},  {618429, 8},  {618129, 1},  {617929, 0},  {617629, 0},
        {617729, 0},  {617454, 0},  {620755, 62}, {623880, 86}, {624749, 0},  {618415, 1},  {613388, 0},
        {622144, 100}, {618260, 200}, {621385, 300}, {624510, 0}, {617239, 400}, {620364, 500}, {623489, 600},
        {619605, 0},  {620860, 63}, {623985, 87}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    for (UL c : {626480, 615459, 624759, 615819, 618190, 612703}) SetLit(c, 0);
    Words({623184});
    ticket_ = Obj();
  }
  UL ticket_ = 0;
};

TEST_F(FourPhases, PhaseZeroAndTheFailuresThatLeaveThePhase) {
  EXPECT_EQ(sf37331(0, p_, s_, ticket_), 72);
  EXPECT_EQ(R6(g87383), 61);
  EXPECT_EQ(R6(g87848), 85);
  UL shortLimb = Obj();
  g87383 = 0;
  EXPECT_EQ(R6(Checked([&] { return sf37331(0, shortLimb, s_, ticket_); })), 82);
  EXPECT_EQ(R6(g87848), 81);
  EXPECT_EQ(R6(g87383), 0);
}

TEST_F(FourPhases, ThePhaseOneTestConsumesTheFoundListAndExchangesWhenTheyMeet) {
  StandIn rootOf(30981, (double)root_);
  // the found list holds word 433508 and s's first link; the heights are
  // far apart
  Words({433508});
  Put(ticket_, 623184, 433508);
  Put(ticket_, 623184, ValuesOf(s_, kLink).at(0));
  std::vector<double> zs = {0, 9};
  StandIn axis(31484, [&](const std::vector<double>&) {
    double z = zs.empty() ? 0 : zs.front();
    if (!zs.empty()) zs.erase(zs.begin());
    return sfNewPoi(0, 0, z);
  });
  EXPECT_EQ(sf37331(1, p_, s_, ticket_), 72);
  EXPECT_TRUE(ValuesOf(ticket_, 623184).empty());
  EXPECT_EQ(g87363, s_);
  EXPECT_EQ(cancel_->Calls(), 2u);
  EXPECT_EQ(R6(g87383), 63);
  // without the meeting: the matching turn of p, the found list gone again
  Put(ticket_, 623184, 433508);
  zs = {0, 1};
  queued_.clear();
  EXPECT_EQ(sf37331(1, p_, s_, ticket_), 71);
  EXPECT_EQ(queued_[0][1], 7);  // 8 - 1
  EXPECT_TRUE(ValuesOf(ticket_, 623184).empty());
  EXPECT_EQ(R6(g87383), 62);
}

}  // namespace limb_phases_test
