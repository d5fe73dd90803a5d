// The turn about a support frame and its refusals, the run of the pose and
// free-motion steps, the turn matrix of two triples, the ring swap, the
// repeated budgeted step, the constant word and one budgeted amount.
#include "compiled/startup/globals.h"
#include "point_body_fixture.h"

namespace support_turns_test {

constexpr UL kScene = 426252, kBudget = 107250, kSwapAnswer = 422295;

class SupportTurns : public PointBodies {
 protected:
  void SetUp() override {
    PointBodies::SetUp();
    Words({kScene, kBudget, kSwapAnswer});
    sfDeclNumAtr(kBudget);
    // reset, hook, start, step, stop, limit, ended, none, three refusals,
    // the two guard literals, the frame offsets, the reference points
    Lits(30241, {0, 9, 0, 1, 1, 5, 4711, 0, 4721, 4722, 4723, 1, 2, 0, 1, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0});
    Lits(30234, {0, 9, 0, 1, 1, 5, 4731});
    SetLit(416593, 4732);
  }
  // The cells of n numbers appended to a ring.
  static long NumberCells(int n) {
    UL r = sMakeRing();
    UL before = LiveCells();
    for (int k = 0; k < n; k++) sfApndNum(k, r);
    long c = (long)LiveCells() - (long)before;
    sfDelSubRings(r);
    ClearRing(r);
    oValiDelRing(r);
    return c;
  }
};

// The nine numbers of the turn between two frames: the identity.
static double Identity(const std::vector<double>& a) {
  for (int k = 0; k < 9; k++) sfApndNum(k % 4 == 0 ? 1 : 0, a[1]);
  return 0;
}

TEST_F(SupportTurns, TurnKeepingTheSupportFrameInPlace) {
  UL a = Block(1, "blkBody", 0, 0, 0), b = Block(2, "blkSupport", 0, -10, 0);
  StandIn pose(30254, 0.0);
  StandIn matrix(25473, Identity);
  StandIn relocate(30227, 0.0);
  EXPECT_EQ(Call(30241, {(double)a, (double)b, 1}), 4711);
  EXPECT_EQ(pose.Calls(), 1u);
  EXPECT_EQ(matrix.Calls(), 2u);
  ASSERT_EQ(relocate.Calls(), 1u);
  // the body did not turn: the support's frame stands where it stood
  sfGetAxisXYZ(2, 1, 0);
  std::vector<double> q0 = {sfResX(), sfResY(), sfResZ()};
  const std::vector<double>& r = relocate.Args(0);
  EXPECT_EQ(std::vector<double>(r.begin(), r.begin() + 3), q0);
  EXPECT_EQ(std::vector<double>(r.begin() + 3, r.begin() + 6), q0);
  EXPECT_EQ(r[6], a);
  EXPECT_EQ(g89609, 9);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(SupportTurns, RefusalsAndTheStopMoveNothing) {
  UL a = Block(1, "blkBody"), b = Block(2, "blkSupport"), bare = Obj();
  StandIn pose(30254, 0.0);
  StandIn relocate(30227, 0.0);
  EXPECT_EQ(Call(30241, {(double)bare, (double)b, 1}), 4721);
  EXPECT_EQ(Call(30241, {(double)a, (double)bare, 1}), 4722);
  Lit(30241, 11, 346017);
  EXPECT_EQ(Call(30241, {(double)a, (double)b, 1}), 4723);
  EXPECT_EQ(Shown(), (std::vector<UL>{425821, 425808, 398048}));
  // the pass limit reached at once
  Lit(30241, 5, 1);
  EXPECT_EQ(Call(30241, {(double)a, (double)b, 1}), 4711);
  EXPECT_EQ(Shown().size(), 3u);
  EXPECT_EQ(pose.Calls(), 0u);
  EXPECT_EQ(relocate.Calls(), 0u);
}

TEST_F(SupportTurns, RunOfThePoseAndTheFreeMotionSteps) {
  std::vector<std::pair<UL, double>> order;
  auto rec = [&](UL w) {
    return [&order, w](const std::vector<double>& a) {
      order.push_back({w, a[0]});
      return 0.0;
    };
  };
  StandIn s1(30263, rec(30263)), s2(30274, rec(30274)), s3(30295, rec(30295)), s4(30395, rec(30395));
  EXPECT_EQ(Call(30234, {5, 6}), 4731);
  EXPECT_EQ(order, (std::vector<std::pair<UL, double>>{
                       {30263, 5}, {30274, 5}, {30295, 89653}, {30274, 5}, {30395, 89643}}));
  Lit(30234, 5, 1);
  EXPECT_EQ(Call(30234, {5, 6}), 4731);
  EXPECT_EQ(order.size(), 5u);
}

TEST_F(SupportTurns, TurnMatrixOfTwoTriplesLeavesItsPoints) {
  std::vector<double> p;
  for (int k = 0; k < 6; k++) p.push_back(Pt(k, 2 * k, 3 * k));
  std::vector<double> handed;
  StandIn matrix(25473, [&](const std::vector<double>& a) {
    for (UL c = tp[CodeOf(a[0])]; c != CodeOf(a[0]); c = tp[c]) handed.push_back(sfCellNum(c));
    return Identity(a);
  });
  UL g = RingOf({(double)Obj()});
  EXPECT_EQ(Call(30217, {p[0], p[1], p[2], p[3], p[4], p[5], (double)g}, NumberCells(9) - ValueCells()), 4732);
  ASSERT_EQ(handed.size(), 6u);
  for (int k = 0; k < 6; k++) EXPECT_EQ(CodeOf(handed[k]), CodeOf(p[k]));
  EXPECT_EQ(Nums(g), (std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1}));
  for (int k = 0; k < 6; k++) EXPECT_XYZ(p[k], k, 2 * k, 3 * k);
}

TEST_F(SupportTurns, SwapOfTwoRingsOfDifferentLengths) {
  UL x = Obj(), y = Obj(), z = Obj(), w = Obj(), d = Obj(), answer = Obj();
  Put(d, kSwapAnswer, answer);
  UL b = RingOf({(double)x, (double)y, (double)z}), c = RingOf({(double)w});
  EXPECT_EQ(Call(30404, {0, (double)b, (double)c, (double)d}), answer);
  EXPECT_EQ(Elems(b), std::vector<UL>{w});
  EXPECT_EQ(Elems(c), (std::vector<UL>{x, y, z}));
}

TEST_F(SupportTurns, RepeatedBudgetedStepEndsWhenDoneOrAtTheCap) {
  Lits(30612, {7, 4751});
  StandIn once(30621, 7.0);
  EXPECT_EQ(Call(30612, {1, 2, 3}), 4751);
  EXPECT_EQ(once.Calls(), 1u);
  EXPECT_EQ(once.Args(0), (std::vector<double>{1, 2, 3}));
  StandIn never(30621, 8.0);
  EXPECT_EQ(Call(30612, {1, 2, 3}), 4751);
  EXPECT_EQ(never.Calls(), 100000u);
  EXPECT_TRUE(OnScreen("Er.BudgetStepOvr")) << Screen();
}

TEST_F(SupportTurns, ConstantAndOneBudgetedAmount) {
  Lit(30655, 0, 4761);
  EXPECT_EQ(Call(30655, {1, 2, 3}), 4761);
  Lits(30691, {10, 4762});
  StandIn amount(30636, 33.0);
  UL x = Obj(), y = Obj(), b = Obj();
  UL a = RingOf({(double)x, (double)x, (double)y});
  PutNum(kScene, kBudget, 5);
  EXPECT_EQ(CodeOf(Call(30691, {(double)a, (double)b}, -ValueCells())), 4762u);
  EXPECT_EQ(Shown(), std::vector<UL>{425995});
  EXPECT_EQ(amount.Calls(), 0u);
  sfDelAtr(kScene, kBudget);
  PutNum(kScene, kBudget, 20);
  EXPECT_EQ(Call(30691, {(double)a, (double)b}), 33);
  EXPECT_EQ(amount.Args(0), (std::vector<double>{20, (double)a, (double)b}));
  EXPECT_EQ(Elems(a), (std::vector<UL>{x, y}));
}

}  // namespace support_turns_test
