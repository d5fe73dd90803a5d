// Spare targets: the first free spare object of the pool; the shift off the
// hand's line (x before y before z, at most one move, none when the first
// test passes); the starters that mark, bring, shift, record and start the
// process, or touch nothing on an empty pool; the box on a facing face; the
// end of a process that frees its target with or without a held word.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace spare_targets_test {

constexpr UL kPool = 87827, kInUse = 586639, kYes = 10802, kBoxMark = 603691, kLink = 104685;
constexpr UL kHeld = 597774, kBusy = 592503, kHand = 579499, kTarget = 579649;

class SpareTargets : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kInUse, kYes, kBoxMark, kLink, kHeld, kBusy, kHand, kTarget});
    PlantList(kPool, {});
    SetLit(598000, 9001);
    SetLit(593765, 9001);
    axis_ = std::make_unique<StandIn>(31484, [](const std::vector<double>& a) { return sfNewPoi(a[1], a[2], 0); });
    robot_ = std::make_unique<StandIn>(30518, 0.0);
  }
  void TearDown() override {
    axis_.reset();
    robot_.reset();
    RecordSection::TearDown();
  }
  std::unique_ptr<StandIn> axis_, robot_;
};

TEST_F(SpareTargets, TheFirstFreeSpareObjectOfThePool) {
  UL a = Obj(), b = Obj(), c = Obj(), d = Obj();
  for (UL x : {a, b, c, d}) AppendToRing(x, kPool);
  Put(a, kInUse, kYes);
  Put(b, kInUse, kYes);
  EXPECT_EQ(Checked([] { return sf36798(); }), c);
  EXPECT_TRUE(ValuesOf(c, kInUse).empty());  // found, not marked
  Put(c, kInUse, kYes);
  Put(d, kInUse, kYes);
  EXPECT_EQ(R6(Checked([] { return sf36798(); })), 9001);
  EXPECT_EQ(Elems(kPool), (std::vector<UL>{a, b, c, d}));
}

TEST_F(SpareTargets, TheShiftTriesXThenYThenZAndMovesAtMostOnce) {
  const std::pair<UL, double> lits[] = {{593752, 0.5}, {594477, 1},   {593777, 2},   {594732, 1},  {594677, 1},
                                        {594687, 1},   {594612, 51},  {594632, 52},  {594667, 53}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  for (UL c : {593802, 593827, 593912, 594037, 594177, 594337}) SetLit(c, 0);
  struct Case {
    std::vector<double> answers;  // the line test, call by call
    double want;
    std::vector<double> move;
  } cases[] = {
      {{1}, 51, {}},                // already on the line: nothing moves
      {{0, 0, 1}, 52, {0, 2, 0}},   // x fails, y passes
      {{0, 1}, 52, {2, 0, 0}},      // x passes: y and z are not tried
      {{0, 0, 0, 0}, 53, {}},       // no shift passes
  };
  UL t = Obj(), hand = Obj();
  for (const Case& c : cases) {
    size_t k = 0;
    StandIn line(31140, [&](const std::vector<double>&) { return k < c.answers.size() ? c.answers[k++] : 0.0; });
    UL moves = robot_->Calls();
    EXPECT_EQ(R6(Checked([&] { return sf36843(t, hand); })), c.want);
    EXPECT_EQ(line.Calls(), c.want == 53 ? 4u : c.answers.size());
    if (c.move.empty()) {
      EXPECT_EQ(robot_->Calls(), moves);
    } else {
      ASSERT_EQ(robot_->Calls(), moves + 1);
      EXPECT_EQ(robot_->Args(moves), (std::vector<double>{c.move[0], c.move[1], c.move[2], (double)t}));
    }
  }
}

TEST_F(SpareTargets, TheStartersMarkBringShiftRecordAndStart) {
  const std::pair<UL, double> lits[] = {{594221, 9001}, {594246, 61}, {590901, 9001}, {590575, 62},
                                        {595226, 8},    {599671, 9}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  // the spare object's point sits at (1, 0, 0), the hand's at (4, 5, 0)
  SetLit(594311, 1);
  SetLit(594511, 0);
  SetLit(594596, 4);
  SetLit(594656, 5);
  for (UL c : {594786, 594951, 595046, 595076}) SetLit(c, 0);
  StandIn shift(36843, 0.0);
  StandIn grasp(36755, 0.0);
  StandIn start(36218, 71.0);
  StandIn arm(37004, 72.0);
  g88383 = 3;
  g88389 = 4;
  g87800 = 0.5;
  g87806 = 6;
  UL t = Obj(), hand = Obj(), holder = Obj();
  AppendToRing(t, kPool);
  EXPECT_EQ(sf36365(hand, 10, 20, 30, holder), 71);
  EXPECT_EQ(ValuesOf(t, kInUse), (std::vector<UL>{kYes}));
  ASSERT_EQ(robot_->Calls(), 2u);
  EXPECT_EQ(robot_->Args(0), (std::vector<double>{3, 5, 0, (double)t}));
  EXPECT_EQ(robot_->Args(1), (std::vector<double>{10, 20, 30, (double)t}));
  EXPECT_EQ(shift.Args(0), (std::vector<double>{(double)t, (double)hand}));
  EXPECT_EQ(grasp.Args(0)[0], t);
  EXPECT_EQ(grasp.Args(0)[4], holder);
  EXPECT_EQ(start.Args(0), (std::vector<double>{(double)hand, (double)t, (double)holder, 3, 4, 8, 0.5, 6}));
  // the pool is now used up: both starters give their result and touch nothing
  EXPECT_EQ(R6(Checked([&] { return sf36365(hand, 1, 2, 3, holder); })), 61);
  EXPECT_EQ(R6(Checked([&] { return sf36992(hand, 1, 2, 3, holder); })), 62);
  EXPECT_EQ(robot_->Calls(), 2u);
  EXPECT_EQ(arm.Calls(), 0u);
  // with a free one, the second starter starts the arm approach
  UL t2 = Obj();
  AppendToRing(t2, kPool);
  EXPECT_EQ(sf36992(hand, 1, 2, 3, holder), 72);
  EXPECT_EQ(arm.Args(0), (std::vector<double>{(double)hand, (double)t2, (double)holder, 3, 4, 9, 0.5, 6}));
}

TEST_F(SpareTargets, ABoxOnTheFacingFaceStartsTheApproach) {
  const std::pair<UL, double> lits[] = {{601931, 0},   {602061, 81},   {602631, 9101}, {602806, 82},
                                        {603701, 3},   {603726, 6},    {603751, 9},    {604006, 0},
                                        {604031, 0},   {604111, 0},    {604356, 83},   {604471, 84},
                                        {602096, 1},   {602256, 0},    {603411, 2},    {604516, 1}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  W("cBlkNum");
  PlantBlock(1, nullptr, 10, 10, 10, 0, 0, 0);
  int32_t face = 0;
  for (int32_t f = 0; f < rbpfl; f++)
    if (sfFaceBlkNum(f) == 1) {
      face = f;
      break;
    }
  UL block = Obj(), hand = BlockObject(1), box = Obj();
  double faceAnswer = face;
  StandIn facing(29882, [&](const std::vector<double>&) { return faceAnswer; });
  StandIn project(31979, [](const std::vector<double>&) { return sfNewPoi(1, 1, 1); });
  StandIn normal(29650, [](const std::vector<double>&) { return sfNewPoi(0, 0, 1); });
  StandIn makeBox(36730, (double)box);
  StandIn dir(36690, [](const std::vector<double>&) { return sfNewPoi(1, 0, 0); });
  StandIn line(36743, 0.0);
  StandIn arm(37004, 0.0);
  g88383 = 3;
  EXPECT_EQ(R6(Checked([&] { return sf36716(block, hand, 7, 8, 9); }, kNewRing + kTriple)), 84);
  EXPECT_EQ(ValuesOf(box, kBoxMark), (std::vector<UL>{kYes}));
  EXPECT_EQ(robot_->Args(0), (std::vector<double>{7, 8, 9, (double)box}));
  ASSERT_EQ(arm.Calls(), 1u);
  EXPECT_EQ(arm.Args(0)[0], hand);
  EXPECT_EQ(arm.Args(0)[1], box);
  EXPECT_EQ(arm.Args(0)[2], line.Args(0)[6]);  // the new grasp-point holder
  EXPECT_EQ(line.Args(0)[0], box);
  // no face towards the hand; a hand without block number
  faceAnswer = 9101;
  EXPECT_EQ(R6(Checked([&] { return sf36716(block, hand, 7, 8, 9); })), 82);
  UL noBlock = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36716(block, noBlock, 7, 8, 9); })), 81);
  // a vertex that cannot be read: refused, the box stays marked
  faceAnswer = 9999;
  UL box2 = Obj();
  StandIn makeBox2(36730, (double)box2);
  EXPECT_EQ(R6(Checked([&] { return sf36716(block, hand, 7, 8, 9); }, kTriple)), 83);
  EXPECT_EQ(ValuesOf(box2, kBoxMark), (std::vector<UL>{kYes}));
  EXPECT_EQ(arm.Calls(), 1u);
}

TEST_F(SpareTargets, TheEndOfAProcessFreesItsTargetWithOrWithoutAHeldWord) {
  const std::pair<UL, double> lits[] = {{597779, 9001}, {592540, 0}, {592553, 9002}, {580457, 9003}, {590501, 9004},
                                        {581706, 9005}, {592028, 9006}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  g88084 = 0;
  StandIn release(36789, 0.0);
  UL word = Obj(), owner = Obj(), hand = Obj(), target = Obj();
  Put(owner, kLink, word);
  Put(owner, kBusy, kBusy);
  UL r = Obj();
  Put(r, kHeld, word);
  Put(r, kHand, hand);
  Put(r, kTarget, target);
  Put(target, kInUse, kYes);
  Checked([&] { return sf36850(r); }, -3 * kTriple);
  EXPECT_TRUE(ValuesOf(owner, kBusy).empty());
  EXPECT_TRUE(ValuesOf(r, kHeld).empty());
  EXPECT_TRUE(ValuesOf(target, kInUse).empty());
  EXPECT_EQ(release.Args(0), (std::vector<double>{(double)hand, (double)target, 466903}));
  // without a held word
  UL r2 = Obj(), t2 = Obj();
  Put(r2, kHand, hand);
  Put(r2, kTarget, t2);
  Put(t2, kInUse, kYes);
  sf36850(r2);
  EXPECT_TRUE(ValuesOf(t2, kInUse).empty());
  EXPECT_EQ(release.Calls(), 2u);
}

}  // namespace spare_targets_test
