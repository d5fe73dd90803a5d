// Block move and turn commands: the turn about two points with a third point
// off the line that is gone again afterwards, the turn first and the world
// move after it, the two frame modes of the frame turn (the bound of the
// first, both turns when the mode cells agree, none for another mode), the
// move and the carrying motion by a vector, and the arm step with the process
// globals.
#include <memory>
#include <string>
#include <vector>

#include "compiled/record_builders/record_builders.h"
#include "point_library_fixture.h"

namespace block_turns_test {

class BlockTurns : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    message_ = std::make_unique<StandIn>(35851, 0.0);
    // the point off the line: p shifted by (0, 0, 1)
    offLine_ = std::make_unique<StandIn>(53787, [](const std::vector<double>& a) {
      return sfNewPoi(sfPoiX(a[0]), sfPoiY(a[0]), sfPoiZ(a[0]) + 1);
    });
    turn_ = std::make_unique<StandIn>(30527, [this](const std::vector<double>& a) {
      events_.push_back("turn");
      turns_.push_back({XyzOf(a[0]), XyzOf(a[1]), XyzOf(a[2])});
      return 0.0;
    });
    move_ = std::make_unique<StandIn>(30316, [this](const std::vector<double>&) {
      events_.push_back("move");
      return 0.0;
    });
    // axis point (i, j) of object o: (o, i, j)
    axis_ = std::make_unique<StandIn>(31484, [](const std::vector<double>& a) { return sfNewPoi(a[0], a[1], a[2]); });
  }
  void TearDown() override {
    message_.reset();
    offLine_.reset();
    turn_.reset();
    move_.reset();
    axis_.reset();
    PointLibrary::TearDown();
  }
  struct Turn {
    Xyz p, q, r;
  };
  std::unique_ptr<StandIn> message_, offLine_, turn_, move_, axis_;
  std::vector<std::string> events_;
  std::vector<Turn> turns_;
};

TEST_F(BlockTurns, TheTurnAboutTwoPointsAndTheTurnThenTheWorldMove) {
  SetLit(722066, 31);
  SetLit(716556, 32);
  double a = Pt(1, 2, 3), b = Pt(1, 2, 9), d = Pt(5, 0, 0);
  EXPECT_EQ(Checked([&] { return sf54183(a, b, 45, 777); }), oVC(722066));
  ASSERT_EQ(turn_->Calls(), 1u);
  EXPECT_EQ(turn_->Args(0)[0], a);
  EXPECT_EQ(turn_->Args(0)[1], b);
  EXPECT_EQ(turn_->Args(0)[3], 45);
  EXPECT_EQ(turn_->Args(0)[4], 777);
  EXPECT_EQ(turns_[0].r.z, 4);  // the point off the line, deleted again (the check after the call)
  EXPECT_EQ(Checked([&] { return sf54212(a, b, 30, d, 778); }), oVC(716556));
  EXPECT_EQ(events_, (std::vector<std::string>{"turn", "turn", "move"}));
  EXPECT_EQ(move_->Args(0), (std::vector<double>{5, 0, 0, 778}));
  EXPECT_EQ(turn_->Args(1)[4], 778);
  for (double p : {a, b, d}) sfDelPoi(p);
}

TEST_F(BlockTurns, TheFrameTurnByMode) {
  SetLit(714544, 3);
  SetLit(715292, 81);
  SetLit(715390, 33);
  SetLit(715621, 1);
  SetLit(715250, 2);
  struct Case {
    double ownerMode, ownMode, f, c;
    std::vector<Turn> want;  // p and q of each turn
    bool refused;
  } cases[] = {
      // the axis of a's frame: p = (a, b, [715621]), q = (a, b, c)
      {11, 12, 11, 4, {{{100, 7, 1}, {100, 7, 4}, {}}}, false},
      {11, 12, 11, 3, {}, true},  // c at the bound: refused
      // the axis of e's own frame: no test of c
      {11, 12, 12, 3, {{{200, 7, 2}, {200, 7, 3}, {}}}, false},
      {11, 12, 13, 4, {}, false},  // neither mode: nothing moves
      // both mode cells alike: both turns
      {11, 11, 11, 4, {{{100, 7, 1}, {100, 7, 4}, {}}, {{200, 7, 2}, {200, 7, 4}, {}}}, false},
  };
  for (const Case& k : cases) {
    SetLit(714419, k.ownerMode);
    SetLit(715050, k.ownMode);
    turns_.clear();
    const UL before = message_->Calls();
    EXPECT_EQ(Checked([&] { return sf54192(100, 7, k.c, 90, 200, k.f); }), oVC(715390));
    ASSERT_EQ(turns_.size(), k.want.size()) << k.f << " " << k.c;
    for (size_t j = 0; j < turns_.size(); j++) {
      EXPECT_EQ(turns_[j].p.x, k.want[j].p.x);
      EXPECT_EQ(turns_[j].p.z, k.want[j].p.z);
      EXPECT_EQ(turns_[j].q.x, k.want[j].q.x);
      EXPECT_EQ(turns_[j].q.z, k.want[j].q.z);
    }
    if (k.refused) {
      ASSERT_EQ(message_->Calls(), before + 1);
      EXPECT_EQ(message_->Args(before), (std::vector<double>{713799, oVC(715292)}));
    } else {
      EXPECT_EQ(message_->Calls(), before);
    }
  }
  for (UL k = 0; k < turn_->Calls(); k++) EXPECT_EQ(turn_->Args(k)[4], 200);
}

TEST_F(BlockTurns, TheMoveAndTheCarryingMotionTakeTheVectorsCoordinates) {
  SetLit(714955, 34);
  SetLit(716827, 35);
  StandIn carry(36365, 0.0);
  double v = Pt(1, -2, 3);
  EXPECT_EQ(Checked([&] { return sf54202(v, 501); }), oVC(714955));
  EXPECT_EQ(move_->Args(0), (std::vector<double>{1, -2, 3, 501}));
  EXPECT_EQ(Checked([&] { return sf54260(502, v, 6); }), oVC(716827));
  EXPECT_EQ(carry.Args(0), (std::vector<double>{502, 1, -2, 3, 6}));
  sfDelPoi(v);
}

TEST_F(BlockTurns, TheArmStepRunsWithTheProcessGlobalsAndGivesItsAnswer) {
  SetLit(716740, 36);
  StandIn step(36206, 4242.0);
  g88383 = 11;
  g88389 = 12;
  g87800 = 13;
  EXPECT_EQ(Call(54298, {}), 4242);
  EXPECT_EQ(step.Args(0), (std::vector<double>{0, 0, 0, 11, 12, oVC(716740), 13}));
  g88383 = g88389 = g87800 = 0;
}

}  // namespace block_turns_test
