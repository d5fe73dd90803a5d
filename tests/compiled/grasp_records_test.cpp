// The grasp record and the hand turn angle: the grasp axis is stored in the
// object's frame and the reference point in the hand's, nothing when the
// axis points coincide or the reference lies on the axis; the turn angle is
// taken about the feet of the hand's point and of the object's reference on
// the grasp axis, the reference chosen by the level switch; every failed
// check leaves no point behind.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "point_library_fixture.h"

namespace grasp_records_test {

class GraspRecords : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    W("cBlkNum");
    const std::pair<UL, double> lits[] = {
        {658001, 0},  {659846, 31}, {657251, 0.5}, {651444, 1},  {652155, 32}, {653183, 1},  {653909, 33},
        {657503, 34}, {660146, 1},  {657126, 0},   {657447, 0},  {660563, 41}, {661998, 9001}, {656856, 42},
        {659683, 9002}, {648282, 43}, {657225, 5}, {655920, 1},  {657757, 1},  {656658, 0.5}, {661206, 1},
        {660206, 44}, {656508, 2},  {654729, 3},   {661254, 2}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g88073 = 0;
    g90695 = 0;
    message_ = std::make_unique<StandIn>(35851, 0.0);
  }
  void TearDown() override {
    message_.reset();
    PointLibrary::TearDown();
  }
  std::unique_ptr<StandIn> message_;
};

TEST_F(GraspRecords, TheGraspIsStoredInTheFramesOfObjectAndHand) {
  UL a = FrameBlock(1, {10, 0, 0}, {11, 0, 0}, {10, 1, 0}), b = FrameBlock(2, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  UL r = Obj();
  Xyz first{}, second{}, hand{};
  StandIn s1(35502, [&](const std::vector<double>& v) {
    first = XyzOf(v[0]);
    return 0.0;
  });
  StandIn s2(35495, [&](const std::vector<double>& v) {
    second = XyzOf(v[0]);
    return 0.0;
  });
  StandIn s3(35487, [&](const std::vector<double>& v) {
    hand = XyzOf(v[0]);
    EXPECT_EQ(v[1], b);
    EXPECT_EQ(v[2], r);
    return 0.0;
  });
  double answer = 0;
  StandIn line(31140, [&](const std::vector<double>&) { return answer; });
  double p = Pt(11, 2, 7), q = Pt(12, 2, 7);
  EXPECT_EQ(R6(Checked([&] { return sf36755(a, b, p, q, r); })), 34);
  EXPECT_NEAR(first.x, 1, 1e-6);
  EXPECT_NEAR(first.z, 7, 1e-6);
  EXPECT_NEAR(second.x, 2, 1e-6);
  // the reference is a's axis point 1, (10, 0, 0), in b's frame
  EXPECT_NEAR(hand.x, 10, 1e-6);
  // the reference on the axis: nothing stored, no point left
  answer = 1;
  EXPECT_EQ(R6(Checked([&] { return sf36755(a, b, p, q, r); })), 33);
  // coinciding axis points
  double p2 = Pt(11, 2, 7.2);
  EXPECT_EQ(R6(Checked([&] { return sf36755(a, b, p, p2, r); })), 32);
  EXPECT_EQ(s1.Calls(), 1u);
  UL none = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36755(none, b, p, q, r); })), 31);
  for (double x : {p, q, p2}) sfDelPoi(x);
}

TEST_F(GraspRecords, TheTurnAngleIsTakenAboutTheFeetOnTheGraspAxis) {
  UL a = FrameBlock(1, {0, 0, 0}, {5, 2, 0}, {0, 1, 0}), b = Obj(), c = Obj();
  PutNum(b, kBlk, 2);
  StandIn first(34125, [](const std::vector<double>&) { return Pt(0, 0, 0); });
  StandIn second(34133, [](const std::vector<double>&) { return Pt(10, 0, 0); });
  StandIn handPoint(34140, [](const std::vector<double>&) { return Pt(3, 4, 0); });
  StandIn line(31140, 0.0);
  std::vector<std::vector<double>> frames;
  StandIn angle(31889, [&](const std::vector<double>& v) {
    frames.push_back({sfPoiX(v[0]), sfPoiX(v[2]), sfPoiY(v[2]), sfPoiX(v[3])});
    return 0.5;
  });
  // the level at the switch: the reference is a's axis point (1, 1) = (5, 2, 0)
  g90695 = 5;
  EXPECT_NEAR(Checked([&] { return sf34170(a, b, c); }), 0.75, 1e-9);
  // F1 = (3, 0, 0); F2 = (5, 0, 0); K = (3, 2, 0); G = (20, 0, 0)
  EXPECT_EQ(R6(frames[0]), (std::vector<double>{3, 3, 2, 20}));
  // below it: the block's centre, (5, 5, 5) for a named box
  UL named = PlantBlock(3, "graspObject", 10, 10, 10, 0, 0, 0);
  PutNum(named, kBlk, 3);
  g90695 = 0;
  Checked([&] { return sf34170(named, b, c); });
  EXPECT_EQ(R6(frames[1]), (std::vector<double>{3, 3, 5, 20}));
}

TEST_F(GraspRecords, AFailedTurnAngleCheckLeavesNoPoint) {
  UL a = FrameBlock(1, {0, 0, 0}, {5, 2, 0}, {0, 1, 0}), b = Obj(), c = Obj();
  double firstAnswer = 9001, handAnswer = 9002;
  StandIn first(34125, [&](const std::vector<double>&) { return firstAnswer == 0 ? Pt(0, 0, 0) : firstAnswer; });
  StandIn second(34133, [](const std::vector<double>&) { return Pt(10, 0, 0); });
  StandIn handPoint(34140, [&](const std::vector<double>&) { return handAnswer == 0 ? Pt(3, 4, 0) : handAnswer; });
  StandIn line(31140, 1.0);
  g90695 = 5;
  EXPECT_EQ(R6(Checked([&] { return sf34170(a, b, c); })), 42);
  firstAnswer = 0;
  EXPECT_EQ(R6(Checked([&] { return sf34170(a, b, c); })), 43);
  handAnswer = 0;
  EXPECT_EQ(R6(Checked([&] { return sf34170(a, b, c); })), 44);  // the reference on the axis
  UL none = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf34170(none, b, c); })), 41);
  EXPECT_EQ(message_->Calls(), 4u);
}

TEST_F(GraspRecords, AGraspFromTwoAxisPointsOfTheHand) {
  SetLit(653018, 1);
  SetLit(651025, 0);
  SetLit(653844, 2);
  SetLit(660929, 0);
  UL a = Obj(), b = FrameBlock(2, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}), c = Obj();
  std::vector<double> seen;
  StandIn store(36755, [&](const std::vector<double>& v) {
    seen = {sfPoiX(v[2]), sfPoiX(v[3]), v[4]};
    return 77.0;
  });
  EXPECT_EQ(Checked([&] { return sf36768(a, b, c); }), 77);
  EXPECT_EQ(R6(seen), (std::vector<double>{1, 4, (double)c}));
}

}  // namespace grasp_records_test

namespace grasp_records_test {

TEST_F(GraspRecords, TheApproachPointsAreHandedOn) {
  SetLit(664096, 1);
  SetLit(664105, 0);
  SetLit(664308, 51);
  UL target = FrameBlock(1, {1, 1, 1}, {2, 1, 1}, {1, 2, 1}), part = Obj(), g = Obj();
  std::vector<double> got;
  StandIn place(37098, [&](const std::vector<double>& v) {
    got = {v[0], v[1], sfPoiX(v[2]), sfPoiZ(v[2]), sfPoiX(v[3]), sfPoiY(v[3]), sfPoiX(v[4]), sfPoiZ(v[4]), v[5]};
    return 0.0;
  });
  double n = Pt(0, 0, 1), e = Pt(4, 0, 0), f = Pt(0, 7, 0);
  // approach point e + 2n = (4, 0, 2); aim point (4, 7, 2); displacement
  // from the target's axis point (1, 1, 1): (3, -1, -1) + (0, 0, 2)
  EXPECT_EQ(R6(Checked([&] { return sf36743(target, part, 2, n, e, f, g); })), 51);
  EXPECT_EQ(R6(got), R6(std::vector<double>{(double)target, (double)part, 4, 2, 4, 7, 3, 1, (double)g}));
  for (double x : {n, e, f}) sfDelPoi(x);
}

}  // namespace grasp_records_test
