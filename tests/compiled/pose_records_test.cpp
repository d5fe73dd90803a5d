// Pose records: the first matching record of a holder is found (by block,
// or by the two keys); a block's frame is recorded once, in the frame of
// the reference object, and refused a second time; the lists of an object
// grow by a word and four numbers, and start anew on the reset switch.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "point_library_fixture.h"

namespace pose_records_test {

constexpr UL kPoses = 676651, kPoseBlock = 354859, kPoseFrame = 674069, kPoseNumbers = 640995;

class PoseRecords : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({kPoses, kPoseBlock, kPoseFrame, kPoseNumbers, 640724, 86808, 630804, 670522, 677619});
    for (UL a : {kPoseNumbers, 86808u, 630804u}) sfDeclNumAtr(a);
    const std::pair<UL, double> lits[] = {{676426, 0}, {676701, 0}, {672922, 0}, {676301, 0}, {677365, 0},
                                          {669947, 31}, {671408, 32}, {655246, 9001}, {677790, 9002},
                                          {670233, 1}, {657534, 33}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g86707 = 0;
  }
};

TEST_F(PoseRecords, TheFirstMatchingRecordIsFound) {
  UL holder = Obj(), b = Obj(), first = Obj(), second = Obj(), other = Obj();
  Put(other, kPoseBlock, Obj());
  Put(first, kPoseBlock, b);
  Put(second, kPoseBlock, b);
  for (UL r : {other, first, second}) Put(holder, kPoses, r);
  EXPECT_EQ(Checked([&] { return sf47054(holder, b); }), first);
  UL unknown = Obj();
  EXPECT_EQ(Checked([&] { return sf47054(holder, unknown); }), 0);
  UL k1 = Obj(), k2 = Obj();
  Put(second, 677619, k1);
  Put(second, 670522, k2);
  EXPECT_EQ(Checked([&] { return sf47064(holder, k1, k2); }), second);
  EXPECT_EQ(Checked([&] { return sf47064(holder, k2, k1); }), 0);
}

TEST_F(PoseRecords, ABlocksFrameIsRecordedOnceInTheReferenceFrame) {
  UL ref = FrameBlock(2, {10, 0, 0}, {11, 0, 0}, {10, 1, 0});
  g86864 = ref;
  for (UL c : {674234, 678046, 674698}) SetLit(c, 1);
  SetLit(674773, 0);
  SetLit(666697, 1);
  SetLit(673524, 2);
  UL b = FrameBlock(1, {11, 2, 7}, {12, 2, 7}, {11, 3, 7}), holder = Obj();
  EXPECT_EQ(R6(sf47032(holder, b)), 32);
  std::vector<UL> poses = ValuesOf(holder, kPoses);
  ASSERT_EQ(poses.size(), 1u);
  EXPECT_EQ(ValuesOf(poses[0], kPoseFrame), (std::vector<UL>{ref}));
  std::vector<double> nums = NumsOf(poses[0], kPoseNumbers);
  ASSERT_EQ(nums.size(), 9u);
  EXPECT_NEAR(nums[0], 1, 1e-6);  // (11, 2, 7) is (1, 2, 7) in the reference frame
  EXPECT_NEAR(nums[2], 7, 1e-6);
  StandIn message(35851, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf47032(holder, b); })), 31);
  EXPECT_EQ(ValuesOf(holder, kPoses).size(), 1u);
}

TEST_F(PoseRecords, TheListsGrowAndStartAnewOnTheResetSwitch) {
  UL o = Obj(), w1 = Obj(), w2 = Obj();
  EXPECT_EQ(R6(sf47210(o, 1, w1, 2, 3, 4, 0)), 33);
  sf47210(o, 5, w2, 6, 7, 8, 0);
  EXPECT_EQ(ValuesOf(o, 640724), (std::vector<UL>{w1, w2}));
  EXPECT_EQ(R6(NumsOf(o, 86808)), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(R6(NumsOf(o, 630804)), (std::vector<double>{5}));
  WordMarks m = Marks();
  sf47210(o, 9, w1, 10, 11, 12, 1);
  EXPECT_EQ(ValuesOf(o, 640724), (std::vector<UL>{w1}));
  EXPECT_EQ(R6(NumsOf(o, 86808)), (std::vector<double>{9, 10, 11, 12}));
  // four numbers and one word fewer than before: the old numbers are freed
  EXPECT_TRUE(LeftAsFound(m, -4 * kNumVal - kVal));
}

}  // namespace pose_records_test

namespace pose_records_test {

TEST_F(PoseRecords, ABlockIsTurnedToAimAtAStoredPoint) {
  Words({643159, 619173});
  sfDeclNumAtr(643159);
  sfDeclNumAtr(619173);
  const std::pair<UL, double> lits[] = {{674217, 1}, {674257, 1}, {674527, 1}, {674562, 2}, {674612, 3},
                                        {676132, 0.5}, {676150, -10}, {676178, -10}, {676196, 2}, {676211, 1},
                                        {676219, 1}, {676234, 1}, {676239, 11}, {676232, 12}, {676224, 1},
                                        {676215, 1}, {676205, 2}, {676202, 3}, {676173, 1}, {676176, 0},
                                        {676163, 13}, {676156, 14}, {676108, 41}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  UL a1 = Obj(), frame = FrameBlock(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), t = FrameBlock(2, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  for (double x : {0.0, 1.0, 0.0}) PutNum(a1, 643159, x);
  std::vector<std::vector<double>> turns;
  StandIn turn(32332, [&](const std::vector<double>& v) {
    turns.push_back({v[0], v[1], v[2]});
    return 0.0;
  });
  StandIn third(36108, 0.25);
  StandIn frames(46844, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf46992(a1, frame, t, 1, 0); })), 41);
  // the point (0, 1, 0): azimuth a right angle, elevation 0.5 less 0
  ASSERT_EQ(turns.size(), 3u);
  EXPECT_EQ(turns[0][0], t);
  EXPECT_NEAR(turns[0][2], M_PI, 1e-9);
  EXPECT_NEAR(turns[1][2], 0.5, 1e-9);
  EXPECT_NEAR(turns[2][2], 0.25, 1e-9);
  EXPECT_NEAR(g90258, M_PI, 1e-9);
  EXPECT_NEAR(g90248, 0.25, 1e-9);
  EXPECT_EQ(third.Args(0)[0], t);
}

}  // namespace pose_records_test
