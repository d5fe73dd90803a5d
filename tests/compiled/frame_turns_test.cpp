// Frame points and finger turns: the four points of a block frame kept on a
// task record and deleted again, the hand block turned about an axis
// through two of them with the node area given back, and the trace of a
// frame.
#include <vector>

#include "hand_task_fixture.h"

namespace frame_turns_test {

constexpr UL kKept[4] = {460267, 462745, 451947, 461125};

class FrameTurnWords : public HandTaskWords {
 protected:
  void SetUp() override {
    HandTaskWords::SetUp();
    Words({kKept[0], kKept[1], kKept[2], kKept[3], 106778, 106800});
    sfDeclNumAtr(106778);
    sfDeclNumAtr(106800);
    HandLits(32296, 8);
    HandLit(32296, 0, 0);
    HandLit(32296, 2, 1);  // the frame made orthonormal
    for (UL k = 0; k < 4; k++) HandLit(32296, 3 + k, k);  // offsets 0..3
    HandLits(32288, 5);
    for (UL k = 0; k < 4; k++) HandLit(32288, k, k);
    // block 1, named, with its frame at point 5: origin and unit axes
    hand_ = PlantBlock(1, "handblock", 4, 4, 4, 0, 0, 0);
    PutNum(hand_, kBlockNumber, 1);
    const double frame[4][3] = {{1, 2, 3}, {2, 2, 3}, {1, 3, 3}, {1, 2, 4}};
    for (int p = 0; p < 4; p++)
      for (int k = 0; k < 3; k++) rbAxis[1][5 + p][k] = rbAxis[1][1 + p][k] = frame[p][k];
  }
  UL hand_ = 0;
};

TEST_F(FrameTurnWords, KeptPointsAreTheFramesAndAreDeletedAgain) {
  UL a = Obj();
  HandLit(32304, 0, 64);
  WordMarks before = Marks();
  // it keeps four points, each the value of a new attribute of a: the
  // attribute cell and the value cell (a point, a list ring, takes no
  // back-link)
  EXPECT_EQ(Whole(Checked([&] { return sf32296(a, hand_, 5); }, 4 * (PointCells() + 2))),
            Whole(Distinct(32296, 7)));
  const std::vector<double> want[4] = {{1, 2, 3}, {2, 2, 3}, {1, 3, 3}, {1, 2, 4}};
  for (int i = 0; i < 4; i++) {
    auto v = ValuesOf(a, kKept[i]);
    ASSERT_EQ(v.size(), 1u);
    auto got = XYZ(v[0]);
    for (int k = 0; k < 3; k++) EXPECT_NEAR(got[k], want[i][k], 1e-6) << i;
  }

  EXPECT_EQ(Whole(sf32304(a)), 64);
  EXPECT_TRUE(LeftAsFound(before));
  // a record without points: nothing to delete
  EXPECT_EQ(Whole(Checked([&] { return sf32304(a); })), 64);
  // a block object without a block: message 462610, nothing kept
  UL bare = Obj();
  EXPECT_EQ(Whole(Checked([&] { return sf32296(a, bare, 5); })), Whole(Distinct(32296, 1)));
  EXPECT_TRUE(WasShown(462610));
}

TEST_F(FrameTurnWords, TurnsGiveTheNodeAreaBack) {
  HandLits(32314, 3);
  HandLit(32314, 0, 0);
  HandLits(32324, 6);
  HandLit(32324, 0, 0);
  UL a = Obj();
  sf32296(a, hand_, 5);
  PutNum(a, 106800, 0.005);
  PutNum(a, 106778, 0.005);
  const double count = sfNodeCount();
  // an angle within the engine's tolerance: nothing turns, and the warning of
  // a turn of at most 0.01
  auto before = std::vector<double>(rbpf[0], rbpf[0] + 12);
  Checked([&] { return sf32314(a, hand_); });
  EXPECT_EQ(std::vector<double>(rbpf[0], rbpf[0] + 12), before);
  EXPECT_NE(Screen().find("WrRotBlkTillFingerAng0AtnTranslation"), std::string::npos);
  EXPECT_EQ(sfNodeCount(), count);
  EXPECT_EQ(Whole(Checked([&] { return sf32324(a, hand_); })), Whole(Distinct(32324, 5)));
  EXPECT_EQ(sfNodeCount(), count);
  // no block: the word's message and its literal, the node count as it was
  UL bare = Obj();
  EXPECT_EQ(Whole(Checked([&] { return sf32314(a, bare); })), Whole(Distinct(32314, 1)));
  EXPECT_TRUE(WasShown(462410));
  EXPECT_EQ(Whole(Checked([&] { return sf32324(a, bare); })), Whole(Distinct(32324, 1)));
  EXPECT_TRUE(WasShown(465485));
  sf32304(a);
}

TEST_F(FrameTurnWords, FrameTrace) {
  TraceFromHere();
  EXPECT_EQ(Whole(Call(32288, {(double)hand_, 5})), Whole(Distinct(32288, 4)));
  std::string t = Trace();
  EXPECT_NE(t.find("1.000  2.000  4.000"), std::string::npos) << t;  // the z end, the fourth point
}

}  // namespace frame_turns_test
