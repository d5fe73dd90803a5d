// The arm-reach task: the creator finds the arm chain above the palm and
// lists the record, refusing an incomplete chain; each step leaves shares of
// the joint angles as candidate records within their phase bounds (the whole
// angles at a phase count), moves the record to the end of the run list, and
// marks the last step; the next step, a small turn after the last step, or a
// failed check that ends the task clean the record up. The reference frame
// of the three fixed pairs.
#include <vector>

#include "compiled/model_blocks/model_blocks.h"
#include "point_library_fixture.h"

namespace arm_reach_task_test {

constexpr UL kUpper = 525075, kLower = 530197, kPalmAtr = 530527, kTargetAtr = 530657, kPoint = 106724;
constexpr UL kN = 106402, kRec = 557568, kK = 106421, kState = 455773, kResultAtr = 471189;

class ArmReachTask : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({kUpper, kLower, kPalmAtr, kTargetAtr, kPoint, kN, kRec, kK, kState, kResultAtr, 462630, 463080, 89063,
           104685, 106378, 106373, 557577});
    for (UL a : {kN, kK, 106378u, 106373u}) sfDeclNumAtr(a);
    MarkListRing(89063);
    SetLit(10289, 1);
    // the arm: blocks 2, 3 and 4
    upper_ = FrameBlock(2, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    lower_ = FrameBlock(3, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    palm_ = FrameBlock(4, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    PlantChain(104685, {upper_, lower_, palm_});
    target_ = FrameBlock(5, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    rec_ = Obj();
    for (double x : {5, 0, 0}) PutNum(rec_, 106378, x);
    for (double x : {6, 0, 0}) PutNum(rec_, 106373, x);
    for (UL c : {554225u, 553314u}) SetLit(c, 1);
    for (UL c : {555488u, 545287u}) SetLit(c, 2);
    for (UL c : {555838u, 552464u}) SetLit(c, 3);
    PlantZeros({557483, 557501, 551859, 555487, 554293, 549494, 552833, 557617, 546524, 549186, 556915});
    SetLit(557522, 2);     // N = 2 c
    SetLit(557527, 99);    // no reference frame
    SetLit(555456, 1);     // n = N
    SetLit(551835, 99);    // the candidate count and index from cells
    SetLit(549375, 7);     // the two-arm operation fails on 7 only
    SetLit(555569, 1);     // the palm orientation's answer
    SetLit(556868, 3);     // the replacement of a small turn
    SetLit(557579, Sentinel(1));
    SetLit(557488, Sentinel(2));
    SetLit(557510, Sentinel(3));
    SetLit(555779, Sentinel(4));
    // phase counts out of reach; every bound at n
    for (UL c : {551702u, 550851u, 555940u}) SetLit(c, 100);
    for (UL c : {557553u, 553264u, 553202u, 550561u, 552765u, 554455u, 557091u, 557466u, 545344u, 546732u})
      SetLit(c, 1);
    // the selectors 1 to 7, the tags 11 to 17
    const UL sel[7] = {552703, 552926, 556841, 557216, 543800, 546950, 552237};
    const UL tag[7] = {555671, 544458, 556966, 557341, 555610, 555886, 552458};
    for (UL k = 0; k < 7; k++) {
      SetLit(sel[k], 1 + k);
      SetLit(tag[k], 11 + k);
    }
    g90695 = 0;
  }
  // A task record as the creator leaves it, with N steps.
  UL Record(double N) {
    UL r = CodeOf(sfNewRing());
    Put(r, 462630, 462630);
    Put(r, kUpper, upper_);
    Put(r, kLower, lower_);
    Put(r, kPalmAtr, palm_);
    Put(r, kTargetAtr, target_);
    Put(r, kPoint, CodeOf(Pt(5, 0, 0)));
    PutNum(r, kN, N);
    Put(r, kRec, rec_);
    Put(r, 463080, 557577);
    AppendToRing(r, 89063);
    return r;
  }
  UL upper_ = 0, lower_ = 0, palm_ = 0, target_ = 0, rec_ = 0;
};

TEST_F(ArmReachTask, CreatorListsTheRecordAndRunsTheFirstStep) {
  StandIn step(34234, 164316.0);
  UL before = Obj();
  AppendToRing(before, 89063);
  EXPECT_EQ(sf34224(palm_, target_, 3, rec_), Sentinel(1));
  EXPECT_TRUE(ScratchRegister().empty());
  std::vector<UL> run = Elems(89063);
  ASSERT_EQ(run.size(), 2u);
  UL r = run[1];
  ASSERT_EQ(step.Calls(), 1u);
  EXPECT_EQ(step.Args(0)[0], r);
  EXPECT_EQ(First(r, 462630), 462630);
  EXPECT_EQ(First(r, kUpper), upper_);
  EXPECT_EQ(First(r, kLower), lower_);
  EXPECT_EQ(First(r, kPalmAtr), palm_);
  EXPECT_EQ(First(r, kTargetAtr), target_);
  EXPECT_EQ(First(r, kN), 6);
  EXPECT_EQ(First(r, kRec), rec_);
  EXPECT_EQ(First(r, 463080), 557577);
  EXPECT_TRUE(IsAt(First(r, kPoint), {5, 0, 0}));
  // an incomplete chain: no record
  StandIn shown(22818, 0.0);
  UL loose = Obj(), half = Obj();
  PlantChain(104685, {half, loose});
  EXPECT_EQ(Call(34224, {(double)Obj(), (double)target_, 3, (double)rec_}), Sentinel(2));
  EXPECT_EQ(Call(34224, {(double)loose, (double)target_, 3, (double)rec_}), Sentinel(3));
  EXPECT_EQ(Elems(89063).size(), 2u);
  EXPECT_EQ(step.Calls(), 1u);
}

// The candidate records a step leaves: (object, selector, angle, ring, tag).
struct CandArgs {
  std::vector<std::vector<double>> calls;
  double PalmTurn() const {
    for (const auto& c : calls)
      if (c[1] == 7) return c[2];
    return NAN;
  }
};

TEST_F(ArmReachTask, StepsLeaveSharesUntilTheLastAndThenCleanUp) {
  UL other = Obj();
  AppendToRing(other, 89063);
  UL a = Record(4);
  CandArgs cands;
  StandIn cand(31584, [&](const std::vector<double>& x) {
    cands.calls.push_back({x[0], x[1], x[2], x[4], x[5]});
    EXPECT_EQ(x[2], x[3]);
    return 0.0;
  });
  StandIn turn(34170, 10.0);
  for (int k = 1; k <= 4; k++) {
    cands.calls.clear();
    EXPECT_EQ(sf34234(a), 164316) << k;
    EXPECT_TRUE(ScratchRegister().empty());
    EXPECT_EQ(First(a, kK), k);
    ASSERT_EQ(cands.calls.size(), 7u) << k;
    // a share of the turn, the whole turn at the phase count k = n
    EXPECT_NEAR(cands.PalmTurn(), k == 4 ? 10 : 2.5, 1e-9) << k;
    const std::vector<double>& last = cands.calls[6];
    EXPECT_EQ(last[0], palm_);
    EXPECT_EQ(last[3], a);  // the record itself is the ring of the seventh
    EXPECT_EQ(last[4], 17);
    EXPECT_EQ(cands.calls[0][0], upper_);
    EXPECT_EQ(cands.calls[2][0], lower_);
    // six rings listed, the record moved to the end
    std::vector<UL> run = Elems(89063);
    EXPECT_EQ(run.back(), a);
    EXPECT_EQ(run.front(), other);
  }
  EXPECT_EQ(First(a, kState), 106662);
  double point = First(a, kPoint);
  cands.calls.clear();
  EXPECT_EQ(sf34234(a), 106662);
  EXPECT_TRUE(cands.calls.empty());
  EXPECT_TRUE(Freed(CodeOf(point)));
  EXPECT_EQ(First(a, kResultAtr), 106662);
  for (UL atr : {kUpper, kLower, kPalmAtr, kTargetAtr, kPoint, kN, kK, kRec, kState})
    EXPECT_TRUE(ValuesOf(a, atr).empty()) << atr;
  EXPECT_EQ(First(a, 462630), 462630);
  EXPECT_EQ(First(a, 463080), 557577);
}

TEST_F(ArmReachTask, RingsOutsideTheirBoundsAreFreed) {
  SetLit(557553, 0);  // the third ring is not listed
  SetLit(554455, 0);  // and carries no candidate
  SetLit(552765, 0);  // the record is not moved
  UL a = Record(4);
  UL after = Obj();
  AppendToRing(after, 89063);
  std::vector<double> rings;
  StandIn cand(31584, [&](const std::vector<double>& x) {
    rings.push_back(x[4]);
    return 0.0;
  });
  StandIn turn(34170, 10.0);
  // a first step with every ring used, to count what a used ring takes
  SetLit(557553, 1);
  SetLit(554455, 1);
  UL b = Record(4);
  UL cells = LiveCells();
  sf34234(b);
  long all = (long)LiveCells() - (long)cells;
  SetLit(557553, 0);
  SetLit(554455, 0);
  rings.clear();
  cells = LiveCells();
  sf34234(a);
  long fewer = (long)LiveCells() - (long)cells;
  EXPECT_EQ(rings.size(), 6u);
  std::vector<UL> run = Elems(89063);
  EXPECT_EQ(run[1], after);  // the record stayed where it was
  EXPECT_EQ(run.size(), 3u + 5u + 6u);
  // the unused ring is freed: the step takes less than one that uses it all
  EXPECT_LT(fewer, all - 2);
}

TEST_F(ArmReachTask, SmallTurnsAndEndingChecks) {
  StandIn cand(31584, 0.0);
  double answer = 0;
  StandIn turn(34170, [&](const std::vector<double>&) { return answer; });
  SetLit(557617, 1);
  // a small turn before the last step is replaced
  UL a = Record(4);
  CandArgs seen;
  {
    StandIn c(31584, [&](const std::vector<double>& x) {
      seen.calls.push_back({x[0], x[1], x[2], x[4], x[5]});
      return 0.0;
    });
    EXPECT_EQ(sf34234(a), 164316);
  }
  EXPECT_NEAR(seen.PalmTurn(), 0.75, 1e-9);
  // on the last step it ends the task at once
  Put(a, kK, 0);
  Del(a, kK, CodeOf(First(a, kK)));
  sfDelAtr(a, kK);
  PutNum(a, kK, 4);
  UL calls = cand.Calls();
  EXPECT_EQ(sf34234(a), 106662);
  EXPECT_EQ(cand.Calls(), calls);
  // a failed check: the record stays unless its outcome ends the task
  StandIn shown(22818, 0.0);
  UL b = Record(4);
  UL bare = Obj();
  Del(b, kUpper, upper_);
  Put(b, kUpper, bare);
  SetLit(555487, 0);
  SetLit(556553, 5);
  SetLit(556915, 9);
  EXPECT_EQ(sf34234(b), 164316);
  EXPECT_EQ(First(b, kUpper), bare);
  SetLit(556915, 5);
  EXPECT_EQ(sf34234(b), 473337);
  EXPECT_EQ(First(b, kResultAtr), 473337);
  EXPECT_EQ(shown.Args(0)[0], 554284);
}

TEST_F(ArmReachTask, ReferenceFrameOfTheFixedPairs) {
  Words({541204, 537238, 541229, 549292, 546446});
  SetLit(554623, Sentinel(10));
  SetLit(553297, Sentinel(11));
  SetLit(549488, Sentinel(12));
  SetLit(554248, 2);
  SetLit(554373, 3);
  SetLit(554498, 10);
  SetLit(549578, 0);
  StandIn shown(22818, 0.0);
  UL named = PlantBlock(6, "fixedtarget", 2, 2, 2, 0, 0, 0);  // centre (1, 1, 1)
  // 541204 takes the block's name record: its centre is the block's
  (void)named;
  PutNum(541204, kBlk, 6);
  if (W("cBlkNum") != kBlk) Put(541204, W("cBlkNum"), Num(6));
  EXPECT_EQ(Call(34257, {541204, 537238}), Sentinel(10));
  EXPECT_EQ(rbAxis[6][10][0], 1);
  EXPECT_EQ(rbAxis[6][11][0], 3);
  EXPECT_EQ(rbAxis[6][12][1], 4);
  EXPECT_EQ(Call(34257, {541204, 549292}), Sentinel(12));
  EXPECT_EQ(Call(34257, {541229, 549292}), Sentinel(11));  // no block number
  EXPECT_EQ(shown.Args(0)[0], 553271);
  EXPECT_EQ(shown.Args(2)[0], 553047);
}

}  // namespace arm_reach_task_test

namespace arm_reach_task_test {

TEST_F(ArmReachTask, TaskOfNoStepsNeverDividesByZero) {
  StandIn cand(31584, 0.0);
  StandIn turn(34170, 10.0);
  UL a = Record(0);  // n = 0
  EXPECT_EQ(sf34234(a), 164316);
  EXPECT_FALSE(OnScreen("ErDiv0"));
  EXPECT_EQ(First(a, kState), 106662);
  EXPECT_EQ(cand.Calls(), 0u);  // every bound is n times a cell: 0
  EXPECT_EQ(sf34234(a), 106662);
}

}  // namespace arm_reach_task_test
