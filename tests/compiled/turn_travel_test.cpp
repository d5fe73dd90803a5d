// The travel of a part's block centre: the sum over its chain, the joint
// term of a part with a parent, the end term of the root and the CandRec
// sums of turn values. The axis-code words are stand-ins that set the axis
// globals; the chain, the line feet and the distances are the real words.
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/literal_cells.h"
#include "face_hubs_fixture.h"

namespace turn_travel_test {

using literal_cells::BodyWordCell;

class TurnTravel : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({104685, 402043, 455882, 456073});
    for (UL a : {107399u, 107419u, 107435u, 107379u, 107449u, 107468u, 107479u})
      if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
  }
  // A held-object record on root e: the turn line through p and q (no point
  // where a coordinate list is empty), turn w and move (x, y, z).
  static UL Record(UL e, std::vector<double> p, std::vector<double> q, double w, std::vector<double> move) {
    UL R = Obj();
    Put(e, 402043, R);
    if (!p.empty()) Put(R, 107867, CodeOf(sfNewPoi(p[0], p[1], p[2])));
    if (!q.empty()) Put(R, 107881, CodeOf(sfNewPoi(q[0], q[1], q[2])));
    PutNum(R, 107379, w);
    PutNum(R, 107449, move[0]);
    PutNum(R, 107468, move[1]);
    PutNum(R, 107479, move[2]);
    return R;
  }
};

TEST_F(TurnTravel, CandRecSumsLeaveOutSmallValuesAndOneOwner) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{
           {502913, 0.5}, {502918, Sentinel(1)}, {502923, 100}, {502932, 9}})
    SetLit(c, x);
  UL part = Obj(), bare = Obj();
  auto rec = [&](double v, UL owner) {
    UL c = Obj();
    Put(part, 455882, c);
    PutNum(c, 107419, v);
    Put(c, 456073, owner);
  };
  rec(2, 1);
  rec(-0.49, 1);  // below the smallest that counts
  rec(-3, 1);
  rec(50, 9);     // left out by its owner link
  EXPECT_EQ(Checked([&] { return sf31683(part, 107419); }), 99);
  EXPECT_EQ(Checked([&] { return sf31683(bare, 107419); }), Sentinel(1));
}

TEST_F(TurnTravel, EndTermOfTheRoot) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{506556, 3},
                                                        {506561, 2},
                                                        {506566, 0},
                                                        {506571, Sentinel(2)},
                                                        {506576, 0},
                                                        {506581, 1000},
                                                        {506590, 0},
                                                        {506595, 2000},
                                                        {506620, 0},
                                                        {506642, 0}})
    SetLit(c, x);
  UL m = NamedBlock(1, "measured", 2, 2, 2, 2, 3, -1);  // centre (3, 4, 0)
  UL root = NamedBlock(2, "root", 2, 2, 2, 10, 10, 10);
  Record(root, {0, 0, 0}, {0, 0, 9}, -2, {2, 3, 6});  // the line is the z axis: distance 5
  // |5 * -2 * 1.5| folded to 15, plus the move's length 7
  EXPECT_NEAR(Checked([&] { return sf31229(root, m); }), 22, 1e-6);
  UL noRecord = NamedBlock(3, "norecord", 2, 2, 2);
  EXPECT_EQ(Checked([&] { return sf31229(noRecord, m); }), Sentinel(2));
  UL half = NamedBlock(4, "half", 2, 2, 2);
  Record(half, {}, {0, 0, 9}, 1, {0, 0, 2});
  EXPECT_NEAR(Checked([&] { return sf31229(half, m); }), 1002, 1e-6);
  UL half2 = NamedBlock(5, "half2", 2, 2, 2);
  Record(half2, {0, 0, 0}, {}, 1, {0, 3, 4});
  EXPECT_NEAR(Checked([&] { return sf31229(half2, m); }), 2005, 1e-6);
}

class JointTerm : public TurnTravel {
 protected:
  void SetUp() override {
    TurnTravel::SetUp();
    // ratio 1, smallest 0.1, centre not made (7), own frame 1, frame 5 made
    // orthonormal, not-made at the end 8; the four none values 0 (the axis:
    // 77) and their results
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{498890, 1},
                                                          {495117, 1},
                                                          {496929, 0.1},
                                                          {493543, 7},
                                                          {499092, 1},
                                                          {502230, 5},
                                                          {501969, 8},
                                                          {496114, 0},
                                                          {495643, 0},
                                                          {495887, 0},
                                                          {500888, 77},
                                                          {495313, Sentinel(3)},
                                                          {496512, Sentinel(4)},
                                                          {493467, Sentinel(5)},
                                                          {500790, Sentinel(6)},
                                                          // levels above any mode: the part's own values
                                                          {498337, 99},
                                                          {502991, 99},
                                                          {502355, 99},
                                                          // zero literals
                                                          {500690, 0.5},
                                                          {502984, 0},
                                                          {502480, 1.2},
                                                          // first axis: both ends from the current table,
                                                          // points 1 + 0 and 1 + 1 (codes 2 and 3)
                                                          {500804, 1},
                                                          {502884, 0},
                                                          {502899, 2},
                                                          {502879, 0},
                                                          {502774, 1},
                                                          {503192, 0},
                                                          {503173, 2},
                                                          {503126, 1},
                                                          {503026, 7},
                                                          {502105, 7},
                                                          {498737, 7}})
      SetLit(c, x);
    saved_ = {g90695, g88797, g88804, g88811};
    g90695 = 0;
    codes_ = std::make_unique<StandIn>(32340, [](const std::vector<double>&) {
      g88797 = 2;
      g88804 = 2;
      g88811 = 2;
      return 0.0;
    });
    reset_ = std::make_unique<StandIn>(32350, 0.0);
    parent_ = NamedBlock(1, "parent", 2, 2, 2);
    part_ = NamedBlock(2, "part", 2, 2, 2, 5, 0, 0);
    Put(parent_, 104685, part_);
    rbAxis[2][1][0] = rbAxis[2][1][1] = rbAxis[2][1][2] = 0;
    rbAxis[2][2][0] = rbAxis[2][2][1] = 0;
    rbAxis[2][2][2] = 9;  // the first axis: the z axis
    measured_ = NamedBlock(3, "measured", 2, 2, 2, 2, 3, -1);  // centre (3, 4, 0)
  }
  void TearDown() override {
    g90695 = saved_[0];
    g88797 = saved_[1];
    g88804 = saved_[2];
    g88811 = saved_[3];
    TurnTravel::TearDown();
  }
  UL parent_ = 0, part_ = 0, measured_ = 0;
  std::vector<double> saved_;
  std::unique_ptr<StandIn> codes_, reset_;
};

TEST_F(JointTerm, OneTurningAxisAgainstTheCentre) {
  PutNum(part_, 107399, 2);
  PutNum(part_, 107419, 0.05);
  PutNum(part_, 107435, -0.01);
  // sqrt((5 * 2)^2 + 0^2 + 1.2^2)
  EXPECT_NEAR(Checked([&] { return sf31217(part_, measured_); }), std::sqrt(100 + 1.44), 1e-6);
  EXPECT_EQ(codes_->Calls(), 1u);
  EXPECT_EQ(reset_->Calls(), 1u);
}

TEST_F(JointTerm, NoTurnMakesNoPoint) {
  PutNum(part_, 107399, 0);
  EXPECT_NEAR(Checked([&] { return sf31217(part_, measured_); }), std::sqrt(0.25 + 1.44), 1e-6);
  EXPECT_EQ(reset_->Calls(), 1u) << "the globals are reset all the same";
}

TEST_F(JointTerm, CandRecModeTakesTheRecords) {
  SetLit(498337, 1);
  g90695 = 1;
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{502913, 0.1}, {502918, 3}, {502923, 0}, {502932, 9}})
    SetLit(c, x);
  PutNum(part_, 107399, 50);  // not read in this mode: no records give 3
  EXPECT_NEAR(Checked([&] { return sf31217(part_, measured_); }), std::sqrt(225 + 1.44), 1e-6);
}

TEST_F(JointTerm, BadElementsSayWhyAndGiveTheirLiteral) {
  StandIn shown(22818, 0.0);
  const double noBlock = BlockObject(0);
  UL orphan = NamedBlock(4, "orphan", 2, 2, 2);
  UL child = NamedBlock(5, "child", 2, 2, 2), blockless = Obj();
  Put(blockless, 104685, child);
  EXPECT_EQ(Checked([&] { return sf31217(noBlock, measured_); }), Sentinel(3));
  EXPECT_EQ(Checked([&] { return sf31217(orphan, measured_); }), Sentinel(4));
  EXPECT_EQ(Checked([&] { return sf31217(child, measured_); }), Sentinel(5));
  ASSERT_EQ(shown.Calls(), 3u);
  EXPECT_EQ(shown.Args(0)[0], 495852);
  EXPECT_EQ(shown.Args(1)[0], 500799);
  EXPECT_EQ(shown.Args(2)[0], 495967);
  SetLit(500888, sPVb484(2));  // the lower axis of the part's block reads as none
  EXPECT_EQ(Checked([&] { return sf31217(part_, measured_); }), Sentinel(6));
  ASSERT_EQ(shown.Calls(), 6u);
  EXPECT_EQ(shown.Args(3)[0], 498242);
  EXPECT_EQ(shown.Args(4)[0], (double)parent_);
  EXPECT_EQ(shown.Args(5)[0], (double)part_);
}

TEST_F(TurnTravel, TravelSumsTheChain) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{502256, 0}, {502381, 1000}, {502506, 0}, {10289, 1}})
    SetLit(c, x);
  SetLit(BodyWordCell(31284, 0), 0);
  SetLit(BodyWordCell(31284, 2), 50);
  SetLit(BodyWordCell(31284, 3), 0);
  UL root = Obj(), mid = Obj(), leaf = Obj();
  Put(root, 104685, mid);
  Put(mid, 104685, leaf);
  StandIn joint(31217, [](const std::vector<double>& a) { return a[0] == a[1] ? 1.0 : 10.0; });
  StandIn end(31229, 100.0);
  EXPECT_EQ(Checked([&] { return sf31276(leaf); }), 1000 + 1 + 10 + 100);
  ASSERT_EQ(end.Calls(), 1u);
  EXPECT_EQ(end.Args(0), (std::vector<double>{(double)root, (double)leaf}));
  ASSERT_EQ(joint.Calls(), 2u);
  EXPECT_EQ(joint.Args(1), (std::vector<double>{(double)mid, (double)leaf}));
  // a root measures its own end term
  EXPECT_EQ(Checked([&] { return sf31276(root); }), 100);
  EXPECT_EQ(end.Args(1), (std::vector<double>{(double)root, (double)root}));
}

TEST_F(TurnTravel, TravelOverACycleEnds) {
  StandIn shown(22818, 0.0);
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{502256, 0}, {502381, 0}, {502506, 0}, {10289, 1}})
    SetLit(c, x);
  SetLit(BodyWordCell(31284, 0), 0);
  SetLit(BodyWordCell(31284, 2), 50);
  SetLit(BodyWordCell(31284, 3), 0);
  UL a = Obj(), b = Obj();
  PlantChain(104685, {a, b, a});
  StandIn joint(31217, 1.0);
  StandIn end(31229, 100.0);
  EXPECT_EQ(Checked([&] { return sf31276(a); }), 2);
  EXPECT_EQ(end.Calls(), 0u);
}

}  // namespace turn_travel_test
