// Goal tree words: the root record, the goal list copy, building a tree and
// growing it level by level through the node step, and the items left after
// a goal has been reached.
#include "topic_checks.h"

namespace goal_trees_test {

class GoalTrees : public TopicTest {
 public:
  void SetUp() override {
    TopicTest::SetUp();
    SetLit(274544, 0);       // level counter start
    SetLit(10289, 1);        // step
    SetLit(271049, 50);      // level limit
    SetLit(272808, 0);       // record counter start
    SetLit(266982, 50);      // record limit
  }
  // The node step: the records it was asked to expand, in order, answering
  // word 127809 for the records listed as closed and word 111237 otherwise.
  std::vector<UL> expanded;
  std::vector<UL> closed;
  StandIn::Script Expand() {
    return [this](const std::vector<double>& a) {
      expanded.push_back((UL)a[0]);
      for (UL c : closed)
        if (c == (UL)a[0]) return 127809.0;
      return 111237.0;
    };
  }
};

TEST_F(GoalTrees, RootRecordAndGoalList) {
  double root = Call(19684, {0.0}, kRecord + 2 * kCodeTriple);
  EXPECT_EQ(ValuesOf((UL)root, 105040), std::vector<UL>{174154});
  EXPECT_EQ(ValuesOf((UL)root, 104140), std::vector<UL>{104140});

  const std::vector<UL> goals = Ws({"goalA", "goalB"});
  PlantList(276649, {goals[0], goals[1]});
  UL r = ListOf({W("old")});
  EXPECT_EQ(Call(26354, {(double)r}, Becomes(r, 2)), (double)r);
  EXPECT_EQ(Elems(r), goals);
  EXPECT_EQ(Elems(276649), goals) << "the goal list stays";
}

TEST_F(GoalTrees, BuildsTheFirstLevelAndGrowsIt) {
  PlantWord(276399, "GoalTreeRoot");
  const std::vector<UL> goals = Ws({"goalA", "goalB"}), items = Ws({"item1", "item2"});
  PlantList(276649, {goals[0], goals[1]});
  UL r = ListOf(items);
  StandIn grow(26344, 0.0);
  // root: record, two marks, two items, two successors; each successor:
  // record, goal, mark, two items
  const long root = kRecord + 2 * kCodeTriple + (kTriple + kValue) + (kTriple + kValue);
  const long child = kRecord + kTriple + kCodeTriple + (kTriple + kValue);
  EXPECT_EQ(Call(19690, {(double)r}, root + 2 * child), 0.0);
  ASSERT_EQ(grow.Calls(), 1u);
  UL t = (UL)grow.Args(0)[0];
  EXPECT_EQ(ValuesOf(t, 104140), std::vector<UL>{104140});
  EXPECT_EQ(ValuesOf(t, 100696), items);
  std::vector<UL> succ = ValuesOf(t, 104685);
  ASSERT_EQ(succ.size(), 2u);
  for (size_t k = 0; k < 2; k++) {
    EXPECT_EQ(ValuesOf(succ[k], 100821), std::vector<UL>{goals[k]});
    EXPECT_EQ(ValuesOf(succ[k], 105040), std::vector<UL>{174154});
    EXPECT_EQ(ValuesOf(succ[k], 100696), items);
  }
  EXPECT_TRUE(OnScreenText("GoalTreeRoot"));
}

TEST_F(GoalTrees, GrowingLevelByLevel) {
  StandIn step(19696, Expand());
  // a record without successors: nothing to expand
  Call(26344, {(double)W("lonely")});
  EXPECT_TRUE(expanded.empty());

  // root -> a, b, c, d; a -> a1; b -> b1 (b1 has outcome 90337); c -> c1 (c
  // closed by the step); d -> d1; a1 -> a2
  const UL root = W("troot");
  const std::vector<UL> n = Ws({"ta", "tb", "tc", "td", "ta1", "tb1", "tc1", "td1", "ta2"});
  for (int k = 0; k < 4; k++) Put(root, 104685, n[k]);
  for (int k = 0; k < 4; k++) Put(n[k], 104685, n[k + 4]);
  Put(n[4], 104685, n[8]);
  Put(n[5], 100296, 90337);
  closed = {n[2]};
  struct {
    double recLimit, levelLimit;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {50, 50, {n[0], n[1], n[2], n[3], n[4], n[7], n[8]}, "every level; outcome 90337 and closed records stop"},
      {3, 50, {n[0], n[1], n[4], n[8]}, "two records a level: the others are neither expanded nor descended into"},
      {50, 1, {n[0], n[1], n[2], n[3]}, "one level"},
  };
  for (const auto& k : kCases) {
    SetLit(266982, k.recLimit);
    SetLit(271049, k.levelLimit);
    expanded.clear();
    Call(26344, {(double)root});
    EXPECT_EQ(expanded, k.want) << k.what;
  }
}

TEST_F(GoalTrees, SharedAndCyclicSuccessorsAreExpandedOnce) {
  StandIn step(19696, Expand());
  // a and b share s; s links back to a; a step of 0 keeps the level counter
  // where it is
  SetLit(10289, 0);
  const UL root = W("sroot"), a = W("sa"), b = W("sb"), s = W("ss");
  Put(root, 104685, a);
  Put(root, 104685, b);
  Put(a, 104685, s);
  Put(b, 104685, s);
  Put(s, 104685, a);
  Put(s, 104685, root);
  Call(26344, {(double)root});
  EXPECT_EQ(expanded, (std::vector<UL>{a, b, s}));
}

TEST_F(GoalTrees, ItemsLeftAfterAGoal) {
  const std::vector<double> sel = PlantSentinels({275017, 272418, 279499});
  PlantWord(270224, "NoItemsLeft");
  const UL x = W("reached"), y = W("rec"), h = W("holder");
  const std::vector<UL> items = Ws({"i1", "i2", "i3"});
  for (UL i : items) Put(h, 100696, i);
  struct {
    std::vector<UL> used, left;
    const char* what;
  } const kCases[] = {
      {{items[1]}, {items[0], items[2]}, "the unused items in order"},
      {items, {}, "all used up: z alone"},
  };
  int k = 0;
  for (const auto& c : kCases) {
    UL xr = W(("reached" + std::to_string(k)).c_str()), z = W(("z" + std::to_string(k++)).c_str());
    for (UL u : c.used) Put(xr, 99291, u);
    StandIn nearest(19581, (double)h);
    UL out = NewListRing();
    long kept = Becomes(out, c.left.size() + 1) + kTriple + kValue * (long)(c.used.size() - 1);
    EXPECT_EQ(Call(19676, {(double)xr, (double)y, (double)z, (double)out}, kept), sel[2]) << c.what;
    std::vector<UL> want = c.left;
    want.push_back(z);
    EXPECT_EQ(Elems(out), want) << c.what;
    EXPECT_EQ(ValuesOf(z, 106226), c.used) << c.what;
    EXPECT_EQ(nearest.Args(0), (std::vector<double>{(double)y, 100696})) << c.what;
  }

  StandIn none(19581, sel[0]);
  UL out = ListOf({W("keep")});
  EXPECT_EQ(Call(19676, {(double)x, (double)y, (double)W("znone"), (double)out}), sel[1]);
  EXPECT_EQ(Elems(out), std::vector<UL>{W("keep")}) << "out is not touched";
  EXPECT_TRUE(OnScreenText("NoItemsLeft"));
}

}  // namespace goal_trees_test
