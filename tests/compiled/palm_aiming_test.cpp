// The palm aiming step: the aim point is the grasp point's offset from the
// object's axis point applied at the palm's axis point; the three turns in
// their order with the engine's two angles and the twist; the modes (keep,
// restore, candidates, none), the refusal of a failed palm orientation
// before any turn, and the candidate records made only for angles above the
// tolerance, the last one answered.
#include <memory>
#include <vector>

#include "compiled/core_motion/core_motion.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/record_builders/record_builders.h"
#include "geometry/geometry.h"
#include "point_library_fixture.h"

namespace palm_aiming_test {

constexpr UL kTaskList = 89063;

class PalmAiming : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    PlantList(kTaskList, {});
    const std::pair<UL, double> lits[] = {
        {714664, 21}, {715937, 22}, {707743, 23}, {716186, 24},  // the modes
        {716540, 1},  {716518, 0},  {714463, 2},  {714659, 0},   // axis selectors
        {715091, 1},  {714954, 81}, {713810, 91},                 // the palm orientation's answer, refusal
        {716484, 3},  {713536, 4},  {716173, 5},                  // turn axes
        {716524, 92}, {716685, 93}, {716080, 94}, {714578, 1},   // results, tolerance
    };
    for (const auto& [c, v] : lits) SetLit(c, v);
    const UL kinds[] = {714720, 715233, 714974, 714253, 714959, 716824, 716728, 716876, 716074, 716018, 716853, 716193};
    for (UL k = 0; k < 12; k++) SetLit(kinds[k], 100 + k);
    g86696 = g88073 = g87910 = 0;
    PlantBlock(1, nullptr, 2, 2, 2, 0, 0, 0);
    palm_ = BlockObject(1);
    // the engine's block-number lookup enters its word on first use
    sPVb459();
    sPVb472(palm_, 94702);
    message_ = std::make_unique<StandIn>(35851, 0.0);
    grasp_ = std::make_unique<StandIn>(34133, [](const std::vector<double>&) { return sfNewPoi(10, 20, 30); });
    axis_ = std::make_unique<StandIn>(31484, [this](const std::vector<double>& a) {
      return CodeOf(a[0]) == palm_ ? sfNewPoi(100, 0, 0) : sfNewPoi(1, 2, 3);
    });
    setUp_ = std::make_unique<StandIn>(32340, 0.0);
    turn_ = std::make_unique<StandIn>(32332, 0.0);
    twist_ = std::make_unique<StandIn>(54427, 7.0);
    record_ = std::make_unique<StandIn>(31584, 0.0);
    handOver_ = std::make_unique<StandIn>(47153, 0.0);
    // the range word hands on A1, A2 and A3 as 11, 12 and 13
    range_ = std::make_unique<StandIn>(36237, [this](const std::vector<double>&) { return 11.0 + (range_->Calls() - 1) % 3; });
  }
  void TearDown() override {
    for (auto* s : {&message_, &grasp_, &axis_, &setUp_, &turn_, &twist_, &record_, &handOver_, &range_}) s->reset();
    PointLibrary::TearDown();
  }
  std::unique_ptr<StandIn> message_, grasp_, axis_, setUp_, turn_, twist_, record_, handOver_, range_;
  UL palm_ = 0;
};

TEST_F(PalmAiming, TheAimPointAndTheThreeTurnsInOrder) {
  EXPECT_EQ(Checked([&] { return sf54306(palm_, 555, 556, 557, 22); }), oVC(716524));
  // T = Oa + (G - Ob) = (100, 0, 0) + (10, 20, 30) - (1, 2, 3)
  EXPECT_NEAR(rbAimPoi[0], 109, 1e-6);
  EXPECT_NEAR(rbAimPoi[1], 18, 1e-6);
  EXPECT_NEAR(rbAimPoi[2], 27, 1e-6);
  EXPECT_EQ(grasp_->Args(0), (std::vector<double>{555, 556}));
  EXPECT_EQ(twist_->Args(0), (std::vector<double>{555, (double)palm_, 556}));
  ASSERT_EQ(turn_->Calls(), 3u);
  // A1 from the first angle of the palm orientation, A2 from the second, A3
  // from the twist
  ASSERT_EQ(range_->Calls(), 3u);
  EXPECT_EQ(range_->Args(0)[0], sPVb468());
  EXPECT_EQ(range_->Args(1)[0], sPVb469());
  EXPECT_EQ(range_->Args(2)[0], 7);
  // A2 first, then A1, then the twist
  EXPECT_EQ(turn_->Args(0), (std::vector<double>{(double)palm_, 3, 12}));
  EXPECT_EQ(turn_->Args(1), (std::vector<double>{(double)palm_, 4, 11}));
  EXPECT_EQ(turn_->Args(2), (std::vector<double>{(double)palm_, 5, 13}));
  EXPECT_EQ(setUp_->Args(0)[0], palm_);
}

TEST_F(PalmAiming, TheModes) {
  struct Case {
    double mode;
    UL result;  // 0: none set
  } cases[] = {{22, 716524}, {23, 716685}, {21, 0}, {25, 0}};
  for (const Case& c : cases) {
    const UL turns = turn_->Calls();
    const double r = Checked([&] { return sf54306(palm_, 555, 556, 557, c.mode); });
    EXPECT_EQ(r, c.result == 0 ? 0.0 : oVC(c.result)) << c.mode;
    EXPECT_EQ(turn_->Calls(), turns + 3);
    EXPECT_EQ(record_->Calls(), 0u);
  }
}

TEST_F(PalmAiming, AFailedPalmOrientationTurnsNothing) {
  SetLit(715091, 2);
  EXPECT_EQ(Checked([&] { return sf54306(palm_, 555, 556, 557, 22); }), oVC(713810));
  EXPECT_EQ(turn_->Calls(), 0u);
  ASSERT_EQ(message_->Calls(), 1u);
  EXPECT_EQ(message_->Args(0), (std::vector<double>{716356, oVC(714954)}));
}

TEST_F(PalmAiming, CandidatesOnlyForAnglesAboveTheTolerance) {
  struct Angles {
    double a1, a2, a3;
    std::vector<UL> kinds;  // the kind cells of the records made, in order
  } table[] = {
      {5, 0.5, -7, {714959, 716074}},
      {-0.5, 3, 1, {714720}},
      {2, -3, 4, {714720, 714959, 716074}},
      {0.5, -1, 1, {}},
  };
  for (const Angles& k : table) {
    // sf36237 brings each angle into range: here it hands on A1, A2 and A3
    int n = 0;
    StandIn range(36237, [&](const std::vector<double>&) {
      const double v[3] = {k.a1, k.a2, k.a3};
      return v[n++ % 3];
    });
    const UL records = record_->Calls();
    const double r = Checked([&] { return sf54306(palm_, 555, 556, 557, 24); }, (long)k.kinds.size() * (kNewRing + 1));
    ASSERT_EQ(record_->Calls(), records + k.kinds.size());
    const std::vector<UL> listed = ElemsOf(kTaskList);
    ASSERT_EQ(listed.size(), k.kinds.size());
    for (size_t j = 0; j < k.kinds.size(); j++) {
      const std::vector<double>& a = record_->Args(records + j);
      EXPECT_EQ(a[0], palm_);
      EXPECT_EQ(a[1], oVC(k.kinds[j]));
      EXPECT_EQ(a[2], a[3]);
      EXPECT_EQ(CodeOf(a[4]), listed[j]);
    }
    if (k.kinds.empty()) {
      EXPECT_EQ(r, oVC(716080));
    } else {
      EXPECT_EQ(CodeOf(r), listed.back());
    }
    for (UL ring : listed) oValiDelRing(ring);
    sfClearRing(kTaskList);
  }
  EXPECT_EQ(handOver_->Args(0)[1], palm_);
}

}  // namespace palm_aiming_test
