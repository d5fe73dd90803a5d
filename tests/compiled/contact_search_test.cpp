// Contact search by face intersection: the entry's choice between the
// engine's contact depth and the search, the search on blocks that do not
// intersect, a replay that leaves faces behind, an edge walk that finds
// nothing, a search whose trials never give the starting shape (bounded),
// the secant step and the replay words.
#include <vector>

#include "hand_task_fixture.h"

namespace contact_search_test {

constexpr UL kReplayRing = 423627, kFinalRing = 455073, kReplayWord = 210691;

class ContactSearchWords : public HandTaskWords {
 protected:
  void SetUp() override {
    HandTaskWords::SetUp();
    HandLits(32144, 4);
    HandLit(32144, 0, 1);  // contact mode
    HandLit(32144, 1, 2);  // depth method
    HandLit(32144, 2, 3);  // search method
    HandLits(32155, 12);
    HandLit(32155, 0, 10);   // D
    HandLit(32155, 1, 0.5);  // start fraction
    HandLit(32155, 2, 1);    // L0
    HandLit(32155, 3, 2);    // divisor
    HandLit(32155, 4, 1);    // same shape
    HandLit(32155, 5, 0);    // the edge walk's failure
    HandLit(32155, 6, 1);    // factor
    HandLit(32155, 7, 5);    // ring mode
    HandLit(32155, 8, 6);    // final replay
    HandLit(32155, 9, 1);    // first half
    HandLit(32155, 10, 2);   // second half
    HandLit(32155, 11, 8);   // most rounds
    PlantList(kReplayRing, {});
    PlantList(kFinalRing, {});
  }
  // Blocks 1 and 2, overlapping boxes, with their block objects.
  void TwoBlocks(double shift) {
    PlantBlock(1, nullptr, 10, 10, 10, 0, 0, 0);
    PlantBlock(2, nullptr, 10, 10, 10, shift, 2, 2);
    a_ = BlockObject(1);
    b_ = BlockObject(2);
  }
  UL a_ = 0, b_ = 0;
};

TEST_F(ContactSearchWords, EntryRefusesAnyOtherModeOrMethod) {
  TwoBlocks(50);
  StandIn search(32155, 42.0);
  const double refused = Distinct(32144, 3);
  EXPECT_EQ(Whole(Call(32144, {(double)a_, (double)b_, 1, 9})), Whole(refused));
  EXPECT_EQ(Whole(Call(32144, {(double)a_, (double)b_, 7, 3})), Whole(refused));
  EXPECT_EQ(search.Calls(), 0u);
  EXPECT_EQ(Call(32144, {(double)a_, (double)b_, 1, 3}), 42);
  ASSERT_EQ(search.Calls(), 1u);
  EXPECT_EQ(search.Args(0), (std::vector<double>{(double)a_, (double)b_, 1}));
  // the depth method: blocks apart touch nothing, the engine's 2
  EXPECT_EQ(Call(32144, {(double)a_, (double)b_, 1, 2}), 2.0);
}

TEST_F(ContactSearchWords, BlocksApartGiveTheRangeAtOnce) {
  TwoBlocks(50);
  StandIn replay(32164, 1.0), ringReplay(32173, 1.0);
  EXPECT_EQ(Call(32155, {(double)a_, (double)b_, 0}), 10);
  EXPECT_EQ(replay.Calls() + ringReplay.Calls(), 0u);
}

TEST_F(ContactSearchWords, EveryWayOutSetsTheFaceCountBack) {
  TwoBlocks(5);
  // a replay that leaves a face behind: message 456775 and the range
  {
    StandIn replay(32164, [](const std::vector<double>&) {
      sfSetFaceCount(sfFaceCount() + 1);
      return 1.0;
    });
    EXPECT_EQ(Call(32155, {(double)a_, (double)b_, 0}), 10);
    EXPECT_EQ(replay.Calls(), 1u);
    EXPECT_TRUE(WasShown(456775));
  }
  // a replay that changes nothing: the same shape, and an edge walk that
  // finds no edge to measure (its failure value): message 455849 and D
  {
    StandIn replay(32164, 1.0);
    EXPECT_EQ(Call(32155, {(double)a_, (double)b_, 0}), 10);
    EXPECT_TRUE(WasShown(455849));
    // the trial step of the first round: D (L0 - f)
    EXPECT_EQ(replay.Args(0), (std::vector<double>{5, (double)kReplayWord}));
  }
  // the ring mode replays the ring 423627
  {
    StandIn replay(32173, 1.0);
    Call(32155, {(double)a_, (double)b_, 5});
    ASSERT_EQ(replay.Calls(), 1u);
    EXPECT_EQ(replay.Args(0).at(1), kReplayRing);
  }
}

TEST_F(ContactSearchWords, TrialsThatNeverGiveTheStartingShapeAreBounded) {
  TwoBlocks(5);
  // the first replay takes block 2 away: no later trial intersects, and the
  // fraction would be halved for ever
  StandIn replay(32164, [](const std::vector<double>&) {
    if (rbAxis[2][0][0] < 50) {
      sfSetMoveParm(0, 100, 0, 0);
      sfRbMoveBlock2(2, 0);
    }
    return 1.0;
  });
  EXPECT_EQ(Call(32155, {(double)a_, (double)b_, 0}), 10);
  EXPECT_EQ(replay.Calls(), 8u);
  // each round halves the fraction: the steps D (1 - f)
  EXPECT_EQ(replay.Args(1).at(0), 7.5);
  EXPECT_EQ(replay.Args(2).at(0), 8.75);
}

TEST_F(ContactSearchWords, SecantStep) {
  HandLit(32182, 0, 0);
  // the line through (1, 2) and (0.5, 1) crosses zero at 0
  EXPECT_NEAR(Call(32182, {2, 1, 1, 0.5}), 0, 1e-12);
  // through (4, 3) and (2, 1): zero at 1
  EXPECT_NEAR(Call(32182, {3, 1, 4, 2}), 1, 1e-12);
  HandLit(32182, 0, 2.5);
  EXPECT_NEAR(Call(32182, {3, 1, 4, 2}), 3.5, 1e-12);
  // equal steps: the run-time division reports and the run goes on
  Call(32182, {3, 1, 4, 4});
  EXPECT_NE(Screen().find("ErDiv0"), std::string::npos);
}

TEST_F(ContactSearchWords, ReplayWords) {
  HandLit(32164, 0, 61);
  HandLits(32173, 2);
  HandLit(32173, 0, 3);
  HandLit(32173, 1, 62);
  UL w = Obj();
  sfApndVal(Obj(), kReplayRing);
  std::vector<UL> seen;
  StandIn inner(32173, [&](const std::vector<double>& a) {
    seen = Elems(CodeOf(a[1]));
    return 62.0;
  });
  EXPECT_EQ(Whole(Checked([&] { return sf32164(2.5, w); }, -1)), 61);
  EXPECT_EQ(seen, std::vector<UL>{w});
  EXPECT_TRUE(Elems(kReplayRing).empty());
  ClearStandIn(32173);
  // sf32173: the world back from save slot 1, the saved amounts back and
  // removed, then the step of the motions in the word's mode
  std::vector<UL> order;
  StandIn back(30593, [&](const std::vector<double>&) {
    order.push_back(30593);
    return 0.0;
  });
  StandIn drop(30602, [&](const std::vector<double>&) {
    order.push_back(30602);
    return 0.0;
  });
  StandIn step(31573, [&](const std::vector<double>&) {
    order.push_back(31573);
    return 0.0;
  });
  UL r = PlantList(2700010, {w});
  EXPECT_EQ(Whole(Call(32173, {1.5, (double)r})), 62);
  EXPECT_EQ(order, (std::vector<UL>{30593, 30602, 31573}));
  EXPECT_EQ(step.Args(0), (std::vector<double>{1.5, 3, (double)r}));
  EXPECT_EQ(back.Args(0).at(0), r);
}

}  // namespace contact_search_test
