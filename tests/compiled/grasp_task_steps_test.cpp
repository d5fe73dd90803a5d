// Grasp and arm approach task steps: the stages of the grasp task, its
// reach sub-task and the body move it works out when the arm cannot reach,
// the approach sub-task that hands the grasp point to the arm sub-task, and
// the two two-arm operations run one after the other. The sub-task words of
// other sections are scripted to their contracts.
#include <vector>

#include "compiled/startup/globals.h"
#include "hand_task_fixture.h"

namespace grasp_task_steps_test {

constexpr double kFailed = 473337, kDone = 106662, kFirstPhase = 106646, kPending = 164316;
constexpr UL kStage = 455773, kResult = 471189, kChild = 472434, kTaskMark = 462630, kKind = 463080;
constexpr UL kTaskList = 89063, kGraspOffset = 106844, kPassive = 471134, kLink = 104685;

class GraspTaskSteps : public HandTaskWords {
 protected:
  void SetUp() override {
    HandTaskWords::SetUp();
    Words({kStage, kResult, kChild, kTaskMark, kKind, kPassive, kLink, 471509, 474665, 474815, 474895, 474945,
           478571, 478586, 478592, 478600, 478608, 472939, 473024, 472534, 472199, 475035, 478639, 477191, 473273,
           472834, 471937, 472087, 478482, 478548, 478502, 106662, 106646, 473337, 164316, 469448});
    for (UL a : {kGraspOffset, 106677u, 106724u}) sfDeclNumAtr(a);
    PlantList(kTaskList, {});
    // sf32359: bounds a half turn either side of zero
    SetLit(456447, Distinct(32359, 0));
    SetLit(456854, Distinct(32359, 1));
    SetLit(459767, Distinct(32359, 2));
    SetLit(464986, Distinct(32359, 2));
    SetLit(458736, Distinct(32359, 3));
    SetLit(461861, Distinct(32359, 4));
    SetLit(456447, 180);
    SetLit(456854, 0);
    SetLit(459767, 360);
    SetLit(464986, 360);
    SetLit(458736, 0);
    SetLit(461861, 180);
    // the none and start literals of the four step words: 0
    for (UL w : {32392u, 32424u, 32382u, 32402u}) {
      HandLits(w, 34);
      HandLit(w, 0, 0);
      HandLit(w, 1, 0);
    }
    for (UL k = 0; k < 4; k++) HandLit(32392, k, 0);  // the globals' start values
    HandLit(32392, 4, 0);                             // its none record
    HandLit(32392, 5, 0);                             // and start stage
    HandLit(32392, 21, 0);
    HandLit(32424, 33, 0);
    // grasp-offset positions 1, 2, 3
    for (UL k = 0; k < 3; k++) {
      HandLit(32392, 8 + k, 1 + k);
      HandLit(32382, 3 + k, 1 + k);
    }
    HandLit(32392, 19, 180);  // degrees per radian: 180 / pi
    HandLit(32392, 20, 3.14159265358979);
    SetLit(459890, Distinct(32433, 0));
    SetLit(453604, Distinct(32433, 1));
    SetLit(467274, Distinct(32433, 2));
    SetLit(455027, Distinct(32433, 3));
    SetLit(459890, 1);
    SetLit(453604, 0);
    // a point in an object's frame is the same point in the world
    toWorld_.emplace(29825, [](const std::vector<double>& a) { return sfNewPoi(sfPoiX(a[0]), sfPoiY(a[0]), sfPoiZ(a[0])); });
    closure_.emplace(24208, 0.0);
  }
  void TearDown() override {
    toWorld_.reset();
    closure_.reset();
    HandTaskWords::TearDown();
  }
  std::optional<StandIn> toWorld_, closure_;
  // The object to grasp, with its grasp offset (x, y, z).
  UL Graspable(double x, double y, double z) {
    UL e = Obj();
    PutNum(e, kGraspOffset, x);
    PutNum(e, kGraspOffset, y);
    PutNum(e, kGraspOffset, z);
    return e;
  }
};

TEST_F(GraspTaskSteps, TurnNormalisation) {
  struct {
    double in, out;
  } const kCases[] = {{190, -170}, {-190, 170}, {180, 180}, {-180, -180}, {10, 10}};
  for (const auto& c : kCases) EXPECT_NEAR(Call(32359, {0, c.in}), c.out, 1e-9) << c.in;
}

TEST_F(GraspTaskSteps, NoneRecordsFailWithoutStoring) {
  for (UL w : {32392u, 32382u, 32402u}) {
    std::vector<double> args(6, 0.0);
    EXPECT_EQ(Call(w, args), kFailed) << w;
  }
  EXPECT_EQ(Call(32424, {0, 1, 2, 3, 4}), kFailed);
  EXPECT_TRUE(WasShown(477588));
  EXPECT_TRUE(WasShown(470831));
  EXPECT_TRUE(WasShown(478457));
}

TEST_F(GraspTaskSteps, ReachThatFailsWorksOutTheBodyMove) {
  // d: a block object whose axis points P (point 0) and Q (point 1 + 0) are set
  HandLit(32392, 11, 0);
  HandLit(32392, 12, 0);
  HandLit(32392, 13, 1);
  HandLit(32392, 14, 0);
  PlantBlock(1, nullptr, 2, 2, 2, 0, 0, 0);
  for (int k = 0; k < 3; k++) {
    rbAxis[1][0][k] = 10 + k;
    rbAxis[1][1][k] = 20 + k;
  }
  UL a = Obj(), b = Obj(), c = Obj(), d = BlockObject(1), e = Graspable(5, 6, 7);
  StandIn approach(32382, kFailed);
  StandIn angle(31889, 0.5);  // radians
  EXPECT_EQ(sf32392(a, b, c, d, e, 0), kFirstPhase);
  // the approach sub-task was started and run with the same arguments
  ASSERT_EQ(approach.Calls(), 1u);
  EXPECT_EQ(approach.Args(0).at(4), e);
  EXPECT_EQ(ValuesOf(a, kStage), std::vector<UL>{471937});
  UL n = ValuesOf(a, kChild).at(0);
  EXPECT_EQ(ValuesOf(n, kKind), std::vector<UL>{475035});
  // the displacement from Q to the grasp point, the turn in degrees
  EXPECT_NEAR(g88890, 5 - 20, 1e-6);
  EXPECT_NEAR(g88897, 6 - 21, 1e-6);
  EXPECT_NEAR(g88904, 7 - 22, 1e-6);
  EXPECT_NEAR(g88883, 0.5 * 180 / 3.14159265358979, 1e-6);
  // the final step: the stored arguments gone, the result kept
  for (UL atr : {474665u, 474815u, 474895u, 474945u}) EXPECT_TRUE(ValuesOf(a, atr).empty()) << atr;
  EXPECT_EQ(ValuesOf(a, kResult), std::vector<UL>{106646});
  // no grasp offset: the first no-data literal, the arguments stay
  UL a2 = Obj(), bare = Obj();
  EXPECT_EQ(Whole(sf32392(a2, b, c, d, bare, 0)), Whole(Distinct(32392, 6)));
  EXPECT_EQ(ValuesOf(a2, 474945), std::vector<UL>{bare});
}

TEST_F(GraspTaskSteps, ReachResultsOfALaterCall) {
  UL a = Obj();
  Put(a, kStage, 471937);
  Put(a, kResult, 106662);
  EXPECT_EQ(Call(32392, {(double)a, 1, 2, 3, 4, 0}, 0), kDone);
  UL a2 = Obj();
  Put(a2, kStage, 478548);  // not a stage of the reach
  EXPECT_EQ(sf32392(a2, 1, 2, 3, 4, 0), kFailed);
  EXPECT_TRUE(WasShown(474635));
  EXPECT_EQ(ValuesOf(a2, kResult), std::vector<UL>{473337});
}

TEST_F(GraspTaskSteps, GraspStagesFromStartToFingers) {
  UL a = Obj(), b = Obj(), c = Obj(), d = Obj(), e = Obj(), root = Obj();
  StandIn rootOf(30981, (double)root);
  // a reach still going: pending, the reach sub-task linked at 478482
  {
    StandIn reach(32392, kPending);
    EXPECT_EQ(sf32424(a, b, c, d, e), kPending);
    EXPECT_EQ(ValuesOf(a, kStage), std::vector<UL>{478482});
    EXPECT_EQ(ValuesOf(a, 478608), std::vector<UL>{root});
    UL n = ValuesOf(a, kChild).at(0);
    EXPECT_EQ(ValuesOf(n, kKind), std::vector<UL>{478639});
    EXPECT_EQ(reach.Args(0).at(0), n);
  }
  // the reach ends in its first step with 106646: the body move is recorded
  // in the same call (the y displacement replaced by the literal)
  {
    UL a2 = Obj();
    HandLit(32424, 3, -4);
    PlantBlock(1, nullptr, 2, 2, 2, 0, 0, 0);
    UL c2 = BlockObject(1);
    StandIn reach(32392, kFirstPhase);
    StandIn move(30568, 1.0), turn(30558, 1.0);
    g88890 = 1;
    g88897 = 2;
    g88904 = 3;
    EXPECT_EQ(sf32424(a2, b, c2, d, e), kPending);
    ASSERT_EQ(move.Calls(), 1u);
    EXPECT_EQ(move.Args(0).at(0), 1);
    EXPECT_EQ(move.Args(0).at(1), -4);
    EXPECT_EQ(move.Args(0).at(2), 3);
    EXPECT_EQ(move.Args(0).at(6), root);
    EXPECT_EQ(turn.Calls(), 1u);
    EXPECT_EQ(ValuesOf(a2, kStage), std::vector<UL>{478548});
  }
  // the second approach done: three passive finger records and their
  // candidates, the stage 106662
  {
    UL a3 = Obj(), f1 = Obj(), f2 = Obj(), f3 = Obj();
    Put(a3, 478592, d);
    for (UL f : {f1, f2, f3}) Put(d, kLink, f);
    for (UL k = 0; k < 3; k++) HandLit(32424, 16 + k, 1 + k);
    Put(a3, kStage, 478502);
    Put(a3, kResult, 106662);
    StandIn cand(31584, 1.0);
    EXPECT_EQ(sf32424(a3, b, c, d, e), kPending);
    ASSERT_EQ(cand.Calls(), 3u);
    EXPECT_EQ(cand.Args(0).at(0), f1);
    EXPECT_EQ(cand.Args(2).at(0), f3);
    auto kids = ValuesOf(a3, kChild);
    ASSERT_EQ(kids.size(), 3u);
    for (UL m : kids) EXPECT_EQ(ValuesOf(m, kPassive), std::vector<UL>{kPassive});
    EXPECT_EQ(cand.Args(1).at(4), kids[1]);
    EXPECT_EQ(ValuesOf(a3, kStage), std::vector<UL>{106662});
    // run again at 106662: done, the arguments cleared, the result kept
    Put(a3, 478571, b);
    EXPECT_EQ(sf32424(a3, b, c, d, e), kDone);
    EXPECT_TRUE(ValuesOf(a3, 478571).empty());
    EXPECT_TRUE(ValuesOf(a3, 478592).empty());
    EXPECT_EQ(ValuesOf(a3, kResult).back(), 106662u);
  }
}

TEST_F(GraspTaskSteps, ApproachHandsTheGraspPointToTheArm) {
  UL a = Obj(), b = Obj(), c = Obj(), d = Obj(), e = Graspable(1, 2, 3);
  std::vector<double> point;
  StandIn arm(32402, [&](const std::vector<double>& x) {
    point = XYZ(x[4]);
    return kPending;
  });
  StandIn link(32410, 1.0);
  // the engine's look-up of e's block (its first enters the block-number word)
  BlockNumberOf(e);
  // pending: the record joins the task list, a new child record is made, the
  // two points are deleted again
  EXPECT_EQ(Call(32382, {(double)a, (double)b, (double)c, (double)d, (double)e, 0}, kNewRing + 1), kPending);
  EXPECT_EQ(point, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(link.Args(0).at(2), 477191);
  // the arm failing in its first step ends the approach in the same call
  StandIn armFails(32402, kFailed);
  UL a2 = Obj();
  EXPECT_EQ(sf32382(a2, b, c, d, e, 0), kFailed);
  EXPECT_EQ(ValuesOf(a2, kResult), std::vector<UL>{473337});
  // no offset: the literal, without the final step
  UL a3 = Obj();
  EXPECT_EQ(Whole(sf32382(a3, b, c, d, Obj(), 0)), Whole(Distinct(32382, 2)));
  EXPECT_TRUE(ValuesOf(a3, kResult).empty());
  // another stage fails the task
  UL a4 = Obj();
  Put(a4, kStage, 478502);
  EXPECT_EQ(sf32382(a4, b, c, d, e, 0), kFailed);
  EXPECT_TRUE(WasShown(477652));
}

TEST_F(GraspTaskSteps, ArmRunsTheTwoOperationsInTurn) {
  UL a = Obj(), b = Obj(), c = Obj(), d = Obj(), e = Obj();
  StandIn first(32270, kPending), second(32280, kPending);
  EXPECT_EQ(sf32402(a, b, c, d, 12345, e), kPending);
  ASSERT_EQ(first.Calls(), 1u);
  EXPECT_EQ(first.Args(0).at(1), b);
  EXPECT_EQ(first.Args(0).at(2), c);
  EXPECT_EQ(first.Args(0).at(3), 12345);  // the point, stored as a number and read back
  UL n = ValuesOf(a, kChild).at(0);
  EXPECT_EQ(ValuesOf(n, kKind), std::vector<UL>{473273});
  EXPECT_EQ(ValuesOf(a, kStage), std::vector<UL>{471937});
  // the first operation done: the second starts with d and e
  Put(a, kResult, 106662);
  EXPECT_EQ(sf32402(a, 0, 0, 0, 0, 0), kPending);
  ASSERT_EQ(second.Calls(), 1u);
  EXPECT_EQ(second.Args(0).at(1), d);
  EXPECT_EQ(second.Args(0).at(2), e);
  EXPECT_EQ(ValuesOf(a, kStage), std::vector<UL>{472087});
  // the second done: the final step removes what the start stored
  EXPECT_EQ(sf32402(a, 0, 0, 0, 0, 0), kDone);
  for (UL atr : {472939u, 473024u, 472534u, 472199u}) EXPECT_TRUE(ValuesOf(a, atr).empty()) << atr;
  EXPECT_FALSE(sfHasPlainVal(a, 106677) == 1);
  // an unknown stage starts the arm over after message 471437
  UL a2 = Obj();
  Put(a2, kStage, 478548);
  EXPECT_EQ(sf32402(a2, b, c, d, 1, e), kPending);
  EXPECT_TRUE(WasShown(471437));
  EXPECT_EQ(first.Calls(), 2u);
}

}  // namespace grasp_task_steps_test
