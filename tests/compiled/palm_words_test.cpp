// Palm orientation words: the failure literal of each engine step, the
// temporary target block that is gone with its faces on every way out, the
// grasp approach that leaves its start values when the approach fails, and
// the lasting block whose frame comes from the constant ring.
#include <cmath>
#include <vector>

#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/startup/globals.h"
#include "geometry/geometry.h"
#include "point_hub_standins.h"
#include "record_section_fixture.h"

namespace palm_words_test {

using point_hub_steps::HubLitCell;
using point_hub_steps::kSlot31997;
using point_hub_steps::kSlot32038;
using point_hub_steps::kSlot32048;
using point_hub_steps::kSlot32056;
using point_hub_steps::kSlot32066;
using point_hub_steps::kSlot32084;

class PalmWords : public RecordSection {
 protected:
  static constexpr UL kBlockNumber = 108712;
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlockNumber, 106844});
    W("cBlkNum");  // the engine names blocks by it; entered once, before any call
    sfDeclNumAtr(kBlockNumber);
    sfDeclNumAtr(106844);
    shown_ = std::make_unique<StandIn>(22818, 0.0);
    // the two-arm and palm words: the engine's failure values are 0 and
    // anything but 1; the results are distinct
    for (UL slot : {kSlot32038, kSlot32048}) {
      const double v[7] = {0, 0, 0, 81, 1, 82, 83};
      for (UL k = 0; k < 7; k++) Hub(slot, k, v[k]);
    }
    const double shape[5] = {4, 4, 4, 0, 0};
    for (UL k = 0; k < 5; k++) Hub(kSlot32048, 7 + k, shape[k]);
    for (UL k = 12; k < 15; k++) Hub(kSlot32048, k, 0);
    Hub(kSlot32048, 15, 1);  // a box
    Hub(kSlot32048, 16, 0);
    Hub(kSlot32048, 17, 0);
    Hub(kSlot32048, 18, 1);
    Hub(kSlot32048, 19, 1);
    Hub(kSlot32048, 20, 1);
    Hub(kSlot32048, 21, 1);
    Hub(kSlot32048, 22, 1);
  }
  void TearDown() override {
    shown_.reset();
    RecordSection::TearDown();
  }
  std::unique_ptr<StandIn> shown_;
};

TEST_F(PalmWords, TwoArmsThenThePalmEachWithItsOwnFailure) {
  UL A = Obj(), B = Obj(), P = Obj(), O = Obj();
  // A and B name no blocks: the two-arm operation gives 0, its failure value
  UL before = PVUseS[376];
  EXPECT_NEAR(Checked([&] { return sf32038(A, B, P, 1, 2, 3, O); }), 81.0, 1e-6);
  EXPECT_EQ(PVUseS[376], before);  // the palm is not turned
  // with another failure value the palm is turned; P has no block: 2
  Hub(kSlot32038, 2, -7);
  EXPECT_NEAR(Checked([&] { return sf32038(A, B, P, 1, 2, 3, O); }), 82.0, 1e-6);
  EXPECT_EQ(PVUseS[376], before + 1);
}

TEST_F(PalmWords, TemporaryTargetBlockIsGoneWhenThePalmFails) {
  UL A = Obj(), B = Obj(), P = Obj();
  EXPECT_NEAR(Checked([&] { return sf32048(A, B, P, 0, 0, 0, 5, 6, 7); }), 81.0, 1e-6);
  Hub(kSlot32048, 2, -7);
  // the store ring that named the block stays, with its block number
  const long named = kNewRing + kNumAtr + kNumVal;
  for (int k = 0; k < 3; k++) {
    EXPECT_NEAR(Checked([&] { return sf32048(A, B, P, 0, 0, 0, 5, 6, 7); }, named), 82.0, 1e-6) << k;
    EXPECT_EQ(PVUseS[376] > 0, true);
  }
}

TEST_F(PalmWords, GraspApproachWithoutAGraspPointRunsNoOperation) {
  for (UL k = 0; k < 7; k++) Hub(kSlot32056, k, 90 + k);
  UL A = Obj(), B = Obj(), P = Obj(), O = Obj();
  UL before = PVUseS[389];
  EXPECT_NEAR(Checked([&] { return sf32056(A, B, P, O, 0); }), 93.0, 1e-6);  // no-point
  EXPECT_EQ(PVUseS[389], before);
}

TEST_F(PalmWords, GraspApproachThatFailsLeavesTheStartValues) {
  const double start[4] = {11, 12, 13, 14};
  for (UL k = 0; k < 4; k++) Hub(kSlot32066, k, start[k]);
  Hub(kSlot32066, 4, 95);  // sf32056's failed value
  Hub(kSlot32066, 5, 96);
  g88883 = g88890 = g88897 = g88904 = -1;
  StandIn approach(32056, 95);
  UL A = Obj(), B = Obj(), P = Obj(), O = Obj();
  EXPECT_NEAR(Checked([&] { return sf32066(A, B, P, O, 0); }), 96.0, 1e-6);
  EXPECT_NEAR(g88883, 11, 1e-9);
  EXPECT_NEAR(g88890, 12, 1e-9);
  EXPECT_NEAR(g88897, 13, 1e-9);
  EXPECT_NEAR(g88904, 14, 1e-9);
}

TEST_F(PalmWords, GraspApproachSetsTheDisplacementAndTheTurn) {
  PointHubs hubs;
  for (UL k = 0; k < 22; k++) Hub(kSlot32066, k, 0);
  Hub(kSlot32066, 4, 95);
  Hub(kSlot32066, 8, 97);   // move
  Hub(kSlot32066, 9, 1);    // the grasp point's positions 1, 2, 3
  Hub(kSlot32066, 10, 2);
  Hub(kSlot32066, 11, 3);
  Hub(kSlot32066, 12, 1);   // p1: axis point 1; p2: axis point 2
  Hub(kSlot32066, 14, 2);
  Hub(kSlot32066, 20, 180);
  Hub(kSlot32066, 21, M_PI);
  StandIn approach(32056, 1);
  StandIn toWorld(29825, [](const std::vector<double>& a) {
    return sfNewPoi(sfPoiX(a[0]) + 100, sfPoiY(a[0]), sfPoiZ(a[0]));
  });
  StandIn angle(31889, M_PI / 2);
  UL O = PlantBlock(3, "graspbox", 2, 2, 2, 0, 0, 0);
  PutNum(O, 106844, 1);
  PutNum(O, 106844, 2);
  PutNum(O, 106844, 3);
  UL P = Obj();
  PutNum(P, kBlockNumber, 4);
  rbblknum = 5;
  for (int k = 0; k < 3; k++) {
    rbAxis[4][1][k] = 10.0 * (k + 1);
    rbAxis[4][2][k] = 20.0 * (k + 1);
  }
  UL A = Obj(), B = Obj();
  EXPECT_NEAR(Checked([&] { return sf32066(A, B, P, O, 0); }), 97.0, 1e-6);
  // G = (101, 2, 3) less p2 = (20, 40, 60)
  EXPECT_NEAR(g88890, 81, 1e-6);
  EXPECT_NEAR(g88897, -38, 1e-6);
  EXPECT_NEAR(g88904, -57, 1e-6);
  EXPECT_NEAR(g88883, 90, 1e-6);
  // a palm without a block
  Hub(kSlot32066, 7, 98);
  UL noPalm = Obj();
  EXPECT_NEAR(Checked([&] { return sf32066(A, B, noPalm, O, 0); }), 98.0, 1e-6);
}

TEST_F(PalmWords, FacingFaceNormalWithoutABlockIsNone) {
  Hub(kSlot31997, 0, 71);
  Hub(kSlot31997, 3, 72);
  UL a = Obj(), b = Obj();
  EXPECT_NEAR(Checked([&] { return sf31997(a, b); }), 71.0, 1e-6);
  ASSERT_EQ(shown_->Calls(), 1u);
  EXPECT_EQ(CodeOf(shown_->Args(0)[0]), 444424u);
}

TEST_F(PalmWords, FacingFaceNormalAimsThePalmAndDeletesItsPoints) {
  PointHubs hubs;
  Hub(kSlot31997, 0, 71);
  Hub(kSlot31997, 1, 1);
  Hub(kSlot31997, 2, 0);
  Hub(kSlot31997, 3, 72);
  StandIn facing(29882, 0.0);
  UL a = Obj(), b = Obj();
  PutNum(a, kBlockNumber, 4);
  rbblknum = 5;
  PlantBlock(2, nullptr);  // face 0 exists
  UL before = PVUseS[376];
  EXPECT_NEAR(Checked([&] { return sf31997(a, b); }), 72.0, 1e-6);
  EXPECT_EQ(PVUseS[376], before + 1);
}

TEST_F(PalmWords, LastingBlockTakesItsFrameFromTheConstantRing) {
  const double shape[5] = {3, 3, 3, 0, 0};
  for (UL k = 0; k < 5; k++) Hub(kSlot32084, k, shape[k]);
  Hub(kSlot32084, 5, 1);
  Hub(kSlot32084, 6, 1);
  Hub(kSlot32084, 7, 1);
  Hub(kSlot32084, 8, 73);
  UL ring = PlantRing(464292, true);
  for (int k = 0; k < 9; k++) sfApndNum(k + 0.5, ring);
  std::vector<double> nums = Nums(ring);
  UL o = Obj();
  g89762 = o;
  int16_t blocks = rbblknum;
  EXPECT_NEAR(sf32084(), 73.0, 1e-6);
  EXPECT_EQ(rbblknum, blocks + 1);
  EXPECT_EQ(First(o, kBlockNumber), (double)blocks);
  EXPECT_EQ(Nums(ring), nums);
  EXPECT_NEAR(rbAxis[blocks][1][0], 0.5, 1e-6);
  EXPECT_NEAR(rbAxis[blocks][3][2], 8.5, 1e-6);
  EXPECT_TRUE(ScratchRegister().empty());
  // built again, the object names only its new block
  EXPECT_NEAR(sf32084(), 73.0, 1e-6);
  std::vector<UL> numbers = ValuesOf(o, kBlockNumber);
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(First(o, kBlockNumber), blocks + 1.0);
  EXPECT_NEAR(rbAxis[blocks + 1][2][1], 4.5, 1e-6);
}

}  // namespace palm_words_test
