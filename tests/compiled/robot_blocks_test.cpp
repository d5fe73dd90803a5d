// Robot-model blocks: the parts of a model numbered from the first free
// block, completed from the parts whose shape they copy (in passes, a source
// defined later too), built as primitives with their axis frames, hung on
// their parents' blocks, moved by their initial moves and handed to the
// balloon and program words; the pass limit that ends a build whose sources
// never complete; and a part's frame list shifted by a vector.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "record_section_fixture.h"

namespace robot_blocks_test {

constexpr UL kBlk = 108712, kDims = 108768, kFrames = 108774, kLower = 108781, kKind = 409476, kSource = 541386;
constexpr UL kMove = 108787;

class RobotBlocks : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlk, kDims, kFrames, kLower, kKind, kSource, kMove, 214393, 211082, 409185});
    for (UL a : {kBlk, kDims, kFrames, kLower, kMove}) sfDeclNumAtr(a);
    // the constant lists: empty
    for (UL r : {533263u, 532112u, 538844u, 536042u, 541436u}) PlantRing(r, true);
    PlantNumber(10289, 1);
    // passes from 0, at most 4; no root block below 0; the levels leave the
    // programs out
    PlantZeros({540199, 541167, 535167, 527723, 532739, 539538});
    PlantNumber(540794, 5);
    // a copying part's first dimension, and an incomplete source's: 999
    PlantNumber(541069, 999);
    PlantNumber(541186, 999);
    PlantZeros({541276, 532258, 541271, 541116, 540896, 535005});
    // dimensions 1 to 3; frames of nine numbers from 1, axis points from 1
    // in steps of 4
    const std::pair<UL, double> lits[] = {{540451, 1}, {541619, 2}, {541679, 3}, {541067, 0}, {535143, 0},
                                          {541743, 0}, {541798, 1}, {539775, 9}, {539473, 1}, {540887, 1},
                                          {535625, 8}, {525763, 4}, {524723, 1}, {533414, 2}, {538926, 3},
                                          {533849, 4}, {540542, 0}};
    for (auto [c, x] : lits) PlantNumber(c, x);
    // the collection of the parts and the frame cutter
    PlantZeros({213392, 213111, 213136, 213161, 213664, 210726, 214057});
    PlantNumber(214092, 1);
    PlantZeros({213262, 207943, 208756, 213175, 213290});
  }
  // A part of kind box with its dimensions and frame list.
  static UL Part(std::vector<double> dims, std::vector<double> frames) {
    UL p = Obj();
    Put(p, kKind, 409185);
    for (double d : dims) PutNum(p, kDims, d);
    for (double f : frames) PutNum(p, kFrames, f);
    return p;
  }
  static std::vector<double> Axis(int n, int p) { return {rbAxis[n][p][0], rbAxis[n][p][1], rbAxis[n][p][2]}; }
};

TEST_F(RobotBlocks, PartsBecomeBlocksHungOnTheirParents) {
  StandIn kind(24192, 1.0);  // a box
  StandIn balloons(33152, 0.0);
  StandIn programs(24292, 0.0), runs(24284, 0.0);
  const std::vector<double> frame = {1, 2, 3, 2, 2, 3, 1, 3, 3};
  UL root = Part({4, 4, 4}, frame);
  UL arm = Part({2, 2, 6}, frame);
  UL hand = Part({1, 1, 1}, {});
  PlantChain(104685, {root, arm, hand});
  PutNum(arm, kLower, 2);
  PutNum(hand, kLower, 3);
  double n0 = sfBlkCount();
  int32_t faces = rbpfl;
  sf24199(root, 77);
  EXPECT_TRUE(ScratchRegister().empty());
  // numbered in collection order from the first free block
  EXPECT_EQ(First(root, kBlk), n0);
  EXPECT_EQ(First(arm, kBlk), n0 + 1);
  EXPECT_EQ(First(hand, kBlk), n0 + 2);
  EXPECT_EQ(sfBlkCount(), n0 + 3);
  EXPECT_GT(rbpfl, faces);
  int r = (int)n0, a = r + 1, h = r + 2;  // root, arm, hand
  // the frame sets the root's points 1 to 3 (the others are placed on it)
  EXPECT_EQ(Axis(r, 1), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(Axis(r, 2), (std::vector<double>{2, 2, 3}));
  EXPECT_EQ(Axis(r, 3), (std::vector<double>{1, 3, 3}));
  EXPECT_EQ(rbLowerBlk[a], r);
  EXPECT_EQ(rbLowerAxis[a], 2);
  EXPECT_EQ(rbLowerBlk[h], a);
  EXPECT_EQ(rbLowerAxis[h], 3);
  EXPECT_EQ(balloons.Calls(), 3u);
  EXPECT_EQ(programs.Calls(), 0u);
  EXPECT_EQ(runs.Calls(), 0u);
}

TEST_F(RobotBlocks, ProgramsRunByLevel) {
  StandIn kind(24192, 1.0);
  StandIn balloons(33152, 0.0);
  StandIn programs(24292, 0.0), runs(24284, 0.0), site(24892, 1.0);
  UL root = Part({1, 1, 1}, {});
  PlantNumber(535167, 5);
  PlantNumber(527723, 5);
  PlantNumber(532739, 2);
  struct Case {
    double level, mode;
    UL programs, runs;
  } cases[] = {{1, 0, 1, 0}, {3, 0, 2, 1}, {3, 324881, 2, 1}, {6, 0, 2, 1}};
  for (const Case& c : cases) {
    g90695 = c.level;
    g90637 = c.mode;
    sf24199(root, 9);
    EXPECT_EQ(programs.Calls(), c.programs) << c.level;
    EXPECT_EQ(runs.Calls(), c.runs) << c.level;
  }
  EXPECT_EQ(runs.Args(0)[2], 9);
}

TEST_F(RobotBlocks, CopiedShapesCompleteInPasses) {
  StandIn kind(24192, 1.0);
  StandIn balloons(33152, 0.0);
  const std::vector<double> frame = {0, 0, 0, 1, 0, 0, 0, 1, 0};
  UL root = Part({5, 6, 7}, frame);
  // the first child copies the second, which copies the root: the first is
  // completed a pass later, once the second's list is the root's alone
  UL first = Obj(), second = Obj();
  PutNum(first, kDims, 999);
  PutNum(second, kDims, 999);
  Put(first, kSource, second);
  Put(second, kSource, root);
  PlantChain(104685, {root, first});
  PlantChain(104685, {root, second});
  sf24199(root, 0);
  EXPECT_TRUE(ScratchRegister().empty());
  for (UL p : {first, second}) {
    EXPECT_EQ(NumsOf(p, kDims), (std::vector<double>{5, 6, 7})) << p;
    EXPECT_EQ(NumsOf(p, kFrames), frame) << p;
    EXPECT_EQ(First(p, kKind), 409185) << p;
  }
}

TEST_F(RobotBlocks, SourcesThatNeverCompleteEndAtThePassLimit) {
  StandIn kind(24192, 1.0);
  StandIn balloons(33152, 0.0);
  StandIn shown(22818, 0.0);
  UL root = Part({1, 1, 1}, {});
  // two parts copying each other: neither ever completes
  UL a = Obj(), b = Obj();
  PutNum(a, kDims, 999);
  PutNum(b, kDims, 999);
  Put(a, kSource, b);
  Put(b, kSource, a);
  PlantChain(104685, {root, a, b});
  double n0 = sfBlkCount();
  int32_t faces = rbpfl;
  sf24199(root, 0);
  EXPECT_TRUE(ScratchRegister().empty());
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 541691);
  // numbered, but nothing built
  EXPECT_EQ(sfBlkCount(), n0 + 3);
  EXPECT_EQ(rbpfl, faces);
  EXPECT_EQ(balloons.Calls(), 0u);
  // a pass limit never reached ends at the loop cap, reported
  PlantNumber(10289, 0);
  sf24199(root, 0);
  EXPECT_TRUE(OnScreen("CountLoopOvr"));
  EXPECT_TRUE(ScratchRegister().empty());
}

TEST_F(RobotBlocks, LinksThatCloseACycleNumberEachPartOnce) {
  StandIn kind(24192, 1.0);
  StandIn balloons(33152, 0.0);
  UL root = Part({1, 1, 1}, {}), a = Part({1, 1, 1}, {});
  PlantChain(104685, {root, a, root});
  double n0 = sfBlkCount();
  sf24199(root, 0);
  EXPECT_EQ(sfBlkCount(), n0 + 2);
  EXPECT_EQ(balloons.Calls(), 2u);
}

class FrameShift : public RobotBlocks {
 protected:
  void SetUp() override {
    RobotBlocks::SetUp();
    PlantNumber(534270, 0);
    PlantNumber(540628, 100);
    PlantNumber(540728, Sentinel(1));
  }
};

TEST_F(FrameShift, EveryPointShifted) {
  StandIn shown(22818, 0.0);
  struct Case {
    std::vector<double> before, after;
  } cases[] = {
      {{}, {1, 2, 3}},  // an empty list: one point (b, c, d)
      {{0, 0, 0}, {1, 2, 3}},
      {{1, 1, 1, 5, 6, 7}, {2, 3, 4, 6, 8, 10}},
  };
  for (const Case& c : cases) {
    UL p = Obj();
    for (double x : c.before) PutNum(p, kFrames, x);
    long kept = (long)(c.after.size() * kNumVal) - (long)(c.before.size() * kNumVal) +
                (c.before.empty() ? kNumAtr : 0);
    EXPECT_EQ(Call(34282, {(double)p, 1, 2, 3}, kept), Sentinel(1));
    EXPECT_EQ(NumsOf(p, kFrames), c.after);
  }
  EXPECT_EQ(shown.Calls(), 0u);
}

TEST_F(FrameShift, LongOrBrokenListsAreLeftAlone) {
  StandIn shown(22818, 0.0);
  PlantNumber(540628, 2);  // two points at most
  struct Case {
    std::vector<double> before;
  } cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}},  // three points
      {{1, 2}},                       // no whole point
      {{1, 2, 3, 4}},                 // a point runs past the end
  };
  for (const Case& c : cases) {
    UL p = Obj();
    for (double x : c.before) PutNum(p, kFrames, x);
    EXPECT_EQ(Call(34282, {(double)p, 1, 2, 3}), Sentinel(1));
    EXPECT_EQ(NumsOf(p, kFrames), c.before);
  }
  EXPECT_EQ(shown.Calls(), 3u);
  EXPECT_EQ(shown.Args(2)[0], 540698);
}

}  // namespace robot_blocks_test
