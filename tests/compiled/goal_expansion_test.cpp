// The expansion of a goal node: settled and goal-less nodes, a node without
// conditions, a failed and a successful plan, and a plan walk that never
// reaches its end. The plan words of the other section are stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace goal_expansion_test {

class GoalExpansion : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({100821, 100296, 100696, 105040, 104685, 106226, 123783, 257630, 90337, 103510});
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{504854, 0},
                                                          {505089, 0},
                                                          {505224, 1},
                                                          {505284, 9},
                                                          {10421, 1},
                                                          {505384, 4},
                                                          {505634, 0},
                                                          {505834, 1},
                                                          {505894, 1},
                                                          {505954, 2},
                                                          {505869, 0},
                                                          {506089, 0}})
      SetLit(c, x);
    fixed_ = std::make_unique<StandIn>(26354, 0.0);
    shown_ = std::make_unique<StandIn>(22818, 0.0);
  }
  // A node with goal g and a condition list.
  UL Node(UL g) {
    UL a = Obj();
    Put(a, 100821, g);
    Put(a, 100696, Obj());
    return a;
  }
  std::unique_ptr<StandIn> fixed_, shown_;
};

TEST_F(GoalExpansion, SettledOrGoallessNodesAreLeftAlone) {
  UL g = Obj();
  UL done = Node(g), failed = Node(g), bare = Obj();
  Put(done, 100296, 103510);
  Put(failed, 100296, 90337);
  StandIn plan(26065, 0.0);
  EXPECT_EQ(Checked([&] { return sf19696(done); }), 127809);
  EXPECT_EQ(Checked([&] { return sf19696(failed); }), 127809);
  EXPECT_EQ(Checked([&] { return sf19696(bare); }), 127809);
  EXPECT_EQ(shown_->Args(0)[0], 504899);
  EXPECT_EQ(plan.Calls(), 0u);
}

TEST_F(GoalExpansion, NoConditionListFailsTheNode) {
  UL a = Node(Obj());
  StandIn conditions(19581, 0.0);
  EXPECT_EQ(sf19696(a), 127809);
  EXPECT_EQ(ValuesOf(a, 100296), (std::vector<UL>{90337}));
}

TEST_F(GoalExpansion, SuccessfulPlanLinksOneNewNodePerCandidate) {
  UL g = Obj(), a = Node(g), r = Obj(), e = Obj(), u = Obj(), o1 = Obj(), o2 = Obj();
  Put(r, 100296, 103510);
  Put(e, 123783, u);
  Put(o1, 106226, u);
  Put(o2, 106226, u);
  StandIn conditions(19581, [&](const std::vector<double>& x) { return x[0]; });
  StandIn cls(26203, 1.0);
  StandIn plan(26065, (double)r);
  StandIn step(26308, 9.0);
  std::vector<UL> S;
  StandIn left(19676, [&](const std::vector<double>& x) {
    sfApndVal(e, x[3]);
    S = ElemsOf(x[3]);
    return 0.0;
  });
  EXPECT_EQ(sf19696(a), 111237);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_EQ(plan.Args(0)[2], 263711) << "the class answer picks the mode";
  EXPECT_EQ(step.Calls(), 1u);
  EXPECT_EQ(ValuesOf(a, 100296), (std::vector<UL>{103510}));
  std::vector<UL> made = ValuesOf(a, 104685);
  ASSERT_EQ(made.size(), 2u);
  std::vector<UL> goals;
  for (UL M : made) {
    goals.push_back(ValuesOf(M, 100821).at(0));
    EXPECT_EQ(ValuesOf(M, 105040), (std::vector<UL>{174154}));
    EXPECT_EQ(ValuesOf(M, 100696), S) << "every new node gets the same condition list";
  }
  EXPECT_EQ(goals, (std::vector<UL>{o1, o2}));
}

TEST_F(GoalExpansion, FailedPlanAndAWalkThatNeverEnds) {
  UL a = Node(Obj()), r = Obj();
  Put(a, 100296, PlantRing(1903999));
  Put(r, 100296, 90337);
  StandIn conditions(19581, [&](const std::vector<double>& x) { return x[0]; });
  StandIn cls(26203, 0.0);
  StandIn plan(26065, (double)r);
  StandIn step(26308, 5.0);  // never the end value
  // the node's own status is neither settled word: it is expanded
  EXPECT_EQ(sf19696(a), 127809);
  EXPECT_EQ(plan.Args(0)[2], 262892);
  EXPECT_NE(Screen().find("Er.PlanWalkOvr"), std::string::npos);
  EXPECT_EQ(ValuesOf(a, 100296), (std::vector<UL>{90337})) << "the status values replaced";
}

}  // namespace goal_expansion_test
