// Record walk step: where a record procedure goes next from a record, by its
// state and the direction asked for, with the preparatory step of linked
// records; and the two walks around a state reset.
#include "triple_checks.h"

namespace record_walk_step_test {

class RecordWalkStep : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    SetLit(193760, 0);
    sel = PlantSentinels({199118, 198965, 198866, 199067, 194078, 198973, 198929, 199074, 199010, 196252});
  }
  std::vector<double> sel;
  static constexpr double kParent = 196718, kChild = 199146;
  UL Rec(const char* name, UL state, UL chooser = 0) {
    UL r = W(name);
    Put(r, 105040, state);
    if (chooser) Put(r, 112378, chooser);
    return r;
  }
};

TEST_F(RecordWalkStep, ChildChosenByStateGroup) {
  StandIn ranked(18526, 1.0), scored(18517, 2.0);
  struct {
    UL state;
    double rankedSel, scoredSel;
  } const kGroups[] = {
      {104736, sel[0], sel[1]}, {112351, sel[0], sel[1]}, {133222, sel[0], sel[1]}, {174154, sel[0], sel[1]},
      {103635, sel[2], sel[3]}, {98614, sel[4], sel[5]},  {129488, sel[6], sel[7]}, {131247, sel[6], sel[7]},
  };
  int i = 0;
  for (const auto& g : kGroups) {
    std::string n = "wr" + std::to_string(i++);
    UL a = Rec(n.c_str(), g.state, 148287), b = Rec((n + "b").c_str(), g.state, W("wother"));
    EXPECT_EQ(Call(18533, {(double)a, kChild}), 1.0) << g.state;
    EXPECT_EQ(ranked.Args(ranked.Calls() - 1), (std::vector<double>{(double)a, g.rankedSel})) << g.state;
    EXPECT_EQ(Call(18533, {(double)b, kChild}), 2.0) << g.state;
    EXPECT_EQ(scored.Args(scored.Calls() - 1), (std::vector<double>{(double)b, g.scoredSel})) << g.state;
  }
}

TEST_F(RecordWalkStep, ParentAndOtherStatesAndDirections) {
  StandIn ranked(18526, 1.0), scored(18517, 2.0);
  const UL p = W("wp");
  UL hung = Rec("whung", 98614, 148287), lone = Rec("wlone", 98614), odd = Rec("wodd", W("wstate"));
  Put(p, 104685, hung);
  struct {
    UL a;
    double d, want;
    const char* what;
  } const kCases[] = {
      {hung, kParent, (double)p, "the parent, whatever the chooser"},
      {lone, kParent, 0, "a record that hangs on nothing"},
      {odd, kParent, sel[8], "a state outside the list"},
      {odd, kChild, sel[8], "a state outside the list"},
      {hung, 12345, sel[8], "another direction word"},
      {0, kParent, sel[9], "no record"},
  };
  for (const auto& k : kCases) EXPECT_EQ(Call(18533, {(double)k.a, k.d}), k.want) << k.what;
  EXPECT_EQ(ranked.Calls() + scored.Calls(), 0u);
}

TEST_F(RecordWalkStep, PreparatoryStepOfALinkedRecordGoingUp) {
  SetLit(190697, 0);
  SetLit(194962, W("wdirect"));
  SetLit(198954, 55);
  PlantWord(199076, "PrepBegins");
  PlantWord(198986, "PrepRan");
  PlantWord(199142, "PrepEnds");
  const UL p = W("pp");
  TraceSw = 1;
  sfClrTestOut();
  StandIn alt(23185, 0.0);
  StandIn prep(22569, 0.0);
  UL a = Rec("pa", 104736);
  Put(p, 104685, a);
  Put(a, 182359, W("pu"));
  Put(a, 193637, W("wdirect"));
  StandIn scored(18517, 2.0);
  EXPECT_EQ(Call(18533, {(double)a, kChild}), 2.0);
  EXPECT_EQ(prep.Calls(), 0u) << "going to a child runs no preparatory step";
  EXPECT_EQ(Call(18533, {(double)a, kParent}), (double)p);
  ASSERT_EQ(prep.Calls(), 1u);
  EXPECT_EQ(prep.Args(0), (std::vector<double>{94702, 94702, (double)a, 199043, 94702, 55}));
  const std::string t = Trace();
  EXPECT_LT(t.find("PrepBegins"), t.find("PrepRan"));
  EXPECT_LT(t.find("PrepRan"), t.find("PrepEnds"));

  // an alternative set at the chain's end skips the call; a record without
  // the direct mark goes by its verdict word
  StandIn altSet(23185, 1.0);
  UL b = Rec("pb", 104736);
  Put(b, 182359, W("pu"));
  Put(b, 100296, 103510);
  Call(18533, {(double)b, kParent});
  EXPECT_EQ(altSet.Calls(), 1u);
  EXPECT_EQ(prep.Calls(), 1u);
  UL c = Rec("pc", 104736);
  Put(c, 182359, W("pu"));
  Put(c, 100296, 90337);
  Call(18533, {(double)c, kParent});
  EXPECT_EQ(altSet.Calls(), 1u) << "a negative verdict runs no preparatory step";
}

TEST_F(RecordWalkStep, TwoWalksAroundTheStateReset) {
  std::vector<std::string> order;
  StandIn walk(18619, [&](const std::vector<double>&) {
    order.push_back("walk");
    return 0.0;
  });
  StandIn reset(18737, [&](const std::vector<double>&) {
    order.push_back("reset");
    return 0.0;
  });
  StandIn report(22853, [&](const std::vector<double>&) {
    order.push_back("report");
    return 0.0;
  });
  PlantWord(198881, "FirstWalkDone");
  PlantWord(198873, "StatesReset");
  SetLit(198865, 3);
  SetLit(198849, 44);
  const UL a = W("ta");
  g90606 = 2;
  Call(23154, {(double)a});
  EXPECT_EQ(order, (std::vector<std::string>{"walk", "reset", "walk"}));
  const std::string scr = Screen();
  EXPECT_LT(scr.find("FirstWalkDone"), scr.find("StatesReset"));
  order.clear();
  g90606 = 3;
  Call(23154, {(double)a});
  EXPECT_EQ(order, (std::vector<std::string>{"walk", "reset", "report", "walk"}));
  EXPECT_EQ(report.Args(0), (std::vector<double>{(double)a, 44}));
  EXPECT_EQ(walk.Args(3)[0], (double)a);
}

}  // namespace record_walk_step_test
