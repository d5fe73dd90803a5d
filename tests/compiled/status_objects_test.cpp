// Status objects and goal expansion, dependants through attribute 98266,
// verb runs, the cell scan and the small words.
#include "compiled/startup/startup.h"
#include "record_fixture.h"

namespace status_objects_test {
class StatusObjects : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    const std::pair<UL, const char*> kWords[] = {{167533, "NoGoalObject"}, {168410, "NoGoalWord"},
                                                 {168680, "CannotExpand"}, {168492, "NoGoalToDecide"},
                                                 {167239, "UnknownMode"},  {98127, "Settled"}};
    for (const auto& [code, name] : kWords) PlantWord(code, name);
  }
  static std::vector<UL> Children(UL a) { return ValuesOf(a, 104685); }
};

TEST_F(StatusObjects, ConstructorsMarkTheirObjectsAsChainEnds) {
  SetLit(166618, 500123);  // a weight that is no cell of the store's fixed part
  UL a = W("rec");
  // N, its record link (a word: with its back-link) and four triples of codes
  UL n = (UL)Call(18645, {(double)a}, kObj + (kRun + kLink) + 4 * kRun);
  EXPECT_EQ(First(n, 97737), (double)a);
  EXPECT_EQ(First(n, 105040), 98614);
  EXPECT_EQ(First(n, 104140), 104140);
  EXPECT_EQ(First(n, 126028), 129373);
  EXPECT_EQ(First(n, 108547), 500123);
  n = (UL)Call(18654, {(double)a}, kObj + (kRun + kLink) + 2 * kRun);
  EXPECT_EQ(First(n, 166393), (double)a);
  EXPECT_EQ(First(n, 105040), 112351);
  EXPECT_EQ(First(n, 104140), 104140);
  n = (UL)Call(18662, {168435}, kObj + 3 * kRun);
  EXPECT_EQ(First(n, 105040), 133222);
  EXPECT_EQ(First(n, 104140), 104140);
  EXPECT_EQ(First(n, 168878), 168435);
}

TEST_F(StatusObjects, GoalExpandsIntoTwoSubGoals) {
  PlantZeros({164575, 167583});
  UL g = (UL)sf18662(168435);
  // the expanded mark, and per sub-goal the object, its link from the goal
  // (a new run, then one value more) and its type and goal word
  long kept = kRun + 2 * kObj + (kRun + kLink) + (kMore + kLink) + 2 * 2 * kRun;
  EXPECT_EQ(Call(18677, {(double)g}, kept), 111237);
  std::vector<UL> s = Children(g);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(First(s[0], 168878), 168495);
  EXPECT_EQ(First(s[1], 168878), 168570);
  EXPECT_EQ(First(s[0], 105040), 133222);
  EXPECT_TRUE(ValuesOf(s[0], 104140).empty()) << "sub-goals are no chain ends";
  EXPECT_EQ(First(g, 112378), 94253);
  // a sub-goal of 168495 expands into 168600 and 168620
  EXPECT_EQ(Call(18677, {(double)s[0]}, kept), 111237);
  std::vector<UL> t = Children(s[0]);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(First(t[0], 168878), 168600);
  EXPECT_EQ(First(t[1], 168878), 168620);
  // 168570 cannot be expanded: a message and no, nothing stored
  EXPECT_EQ(Call(18677, {(double)s[1]}), 90337);
  EXPECT_TRUE(Drawn("CannotExpand"));
  EXPECT_TRUE(Children(s[1]).empty());
}

TEST_F(StatusObjects, GoalExpansionRefusals) {
  UL g = (UL)sf18662(168435);
  SetLit(164575, g);
  EXPECT_EQ(Call(18677, {(double)g}), 90337);
  EXPECT_TRUE(Drawn("NoGoalObject"));
  SetLit(164575, 0);
  SetLit(167583, 168435);
  EXPECT_EQ(Call(18677, {(double)g}), 90337);
  EXPECT_TRUE(Drawn("NoGoalWord"));
  EXPECT_TRUE(Children(g).empty());
}

TEST_F(StatusObjects, GoalDecidedByRuleOrByExpansion) {
  PlantZeros({164575, 167583, 167070});
  std::vector<double> s = PlantSentinels({165200});
  double rule = 103510;
  StandIn test(22015, [&](const std::vector<double>&) { return rule; });
  UL g1 = (UL)sf18662(168435);
  EXPECT_EQ(Call(18669, {(double)g1}, kRun), 127809) << "the rule's verdict stored";
  EXPECT_EQ(ValuesOf(g1, 100296), (std::vector<UL>{103510}));
  EXPECT_EQ(test.Args(0)[0], 168435) << "the rule test of the goal word";
  // neither verdict: an expandable goal is expanded, no verdict stored
  rule = 0;
  UL g2 = (UL)sf18662(168435);
  EXPECT_EQ(Call(18669, {(double)g2}, kRun + 2 * kObj + (kRun + kLink) + (kMore + kLink) + 4 * kRun), 111237);
  EXPECT_TRUE(ValuesOf(g2, 100296).empty());
  EXPECT_EQ(Children(g2).size(), 2u);
  // neither verdict and no expansion: the no of the expansion is stored
  UL g3 = (UL)sf18662(168570);
  EXPECT_EQ(Call(18669, {(double)g3}, kRun), 127809);
  EXPECT_EQ(ValuesOf(g3, 100296), (std::vector<UL>{90337}));
  // a verdict stored earlier stays beside a different new one
  rule = 90337;
  EXPECT_EQ(Call(18669, {(double)g1}, kMore), 127809);
  EXPECT_EQ(ValuesOf(g1, 100296), (std::vector<UL>{103510, 90337}));
  // the goal word of cell 167070
  SetLit(167070, 168570);
  EXPECT_EQ(Call(18669, {(double)g3}), s[0]);
  EXPECT_TRUE(Drawn("NoGoalToDecide"));
}

TEST_F(StatusObjects, StatusObjectSettledByItsMode) {
  SetLit(105115, 1234567);  // sf18727: no start type refused
  SetLit(104081, 0);        // an empty level ends its walk
  std::vector<double> s = PlantSentinels({166433});
  StandIn eval(21387, 0.0);
  UL a = W("stat"), c = W("child");
  PlantChain(104685, {a, c});
  Put(a, 105040, 103635);
  Put(c, 105040, 103635);
  Put(a, 126028, W("other"));
  EXPECT_EQ(Call(18692, {(double)a}), 111237);
  EXPECT_EQ(eval.Calls(), 1u);
  EXPECT_EQ(ValuesOf(a, 105040), (std::vector<UL>{98614}));
  EXPECT_EQ(ValuesOf(c, 105040), (std::vector<UL>{98614}));
  // the modes of an object whose 126028 value is 133935
  UL b = W("stat2");
  Put(b, 126028, 133935);
  Put(b, 168358, 167139);
  EXPECT_EQ(Call(18692, {(double)b}), 127809);
  EXPECT_TRUE(ValuesOf(b, 100296).empty());
  UL d = W("stat3");
  Put(d, 126028, 133935);
  Put(d, 168358, 167163);
  EXPECT_EQ(Call(18692, {(double)d}, kRun), 127809);
  EXPECT_EQ(ValuesOf(d, 100296), (std::vector<UL>{103510}));
  EXPECT_TRUE(Drawn("Settled"));
  UL e = W("stat4");
  Put(e, 126028, 133935);
  Put(e, 168358, W("strange"));
  EXPECT_EQ(Call(18692, {(double)e}), s[0]);
  EXPECT_TRUE(Drawn("UnknownMode"));
  EXPECT_EQ(eval.Calls(), 1u);
}

// ---------------------------------------------------------------------------
// Dependants through 98266.

class Dependants : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    PlantZeros({170109, 170166, 167188});
    PlantRing(168462, true);
  }
  // o refers to x.
  static void Refers(UL o, UL x) { Put(o, 98266, x); }
};

TEST_F(Dependants, LevelByLevelWithoutRepeats) {
  UL a = W("a"), p = W("p"), q = W("q"), r = W("r"), s = W("s");
  Refers(p, a);
  Refers(q, a);
  Refers(r, p);  // r refers to a along two paths
  Refers(r, q);
  Refers(s, r);
  UL b = ListOf({W("stale")});
  Call(19399, {(double)a, (double)b}, Becomes(b, 4) + 5);
  EXPECT_EQ(Elems(b), (std::vector<UL>{p, q, r, s}));
  EXPECT_EQ(Elems(168462), (std::vector<UL>{p, q, r, s, 166180})) << "the collection logged";
  Call(19406, {(double)a, (double)b}, Becomes(b, 5) + 5);
  EXPECT_EQ(Elems(b), (std::vector<UL>{a, p, q, r, s}));
}

TEST_F(Dependants, NobodyRefersAndTheNoObjectValue) {
  UL a = W("alone");
  UL b = ListOf({W("stale")});
  Call(19399, {(double)a, (double)b}, Becomes(b, 0) + 1);
  EXPECT_TRUE(Elems(b).empty());
  EXPECT_EQ(Elems(168462), (std::vector<UL>{166180}));
  Call(19406, {(double)a, (double)b}, Becomes(b, 1) + 1);
  EXPECT_EQ(Elems(b), (std::vector<UL>{a}));
  // the no-object value: b empty, the log untouched
  SetLit(170166, a);
  Call(19406, {(double)a, (double)b}, Becomes(b, 0));
  EXPECT_TRUE(Elems(b).empty());
  EXPECT_EQ(Elems(168462).size(), 2u);
}

TEST_F(Dependants, ReferencesInACycleEndTheCollection) {
  UL a = W("a"), p = W("p"), q = W("q");
  Refers(p, a);
  Refers(a, p);  // a is a dependant of its own dependant
  Refers(q, p);
  Refers(p, q);
  UL b = ListOf({});
  Call(19399, {(double)a, (double)b}, Becomes(b, 3) + 4);
  EXPECT_EQ(Elems(b), (std::vector<UL>{p, a, q}));
  Call(19406, {(double)a, (double)b}, Becomes(b, 4) + 4);
  EXPECT_EQ(Elems(b), (std::vector<UL>{a, p, a, q})) << "a twice: as itself and as its own dependant";
}

// ---------------------------------------------------------------------------
// Verb runs, the cell scan and the small words.

class VerbRuns : public RecordTest {};

TEST_F(VerbRuns, VerbOfAnObjectRunOnOneArgument) {
  SetLit(168637, 0);
  std::vector<double> s = PlantSentinels({166944});
  UL verb = Def("plusten", 5, "( n varin ) ( n arg1 setq ) ( ( n 10 add ) ret )");
  UL b = W("holder"), none = W("noverb");
  Put(b, 154831, verb);
  UL five = Num(5);
  sf22060(five, b);  // the first run prepares the verb's program
  EXPECT_NEAR(Call(22060, {(double)five, (double)b}), 15, 1e-9);
  EXPECT_EQ(Call(22060, {(double)Num(5), (double)none}), s[0]) << "no verb: the interpreter is not called";
}

TEST_F(VerbRuns, VerbRunOnMembersWhileTheResultsGoOn) {
  SetLit(168963, 0);
  SetLit(164763, 1);  // start
  SetLit(167881, 1);  // go on while the result is this
  std::vector<double> s = PlantSentinels({167410});
  UL b = W("holder"), o = W("verbholder"), x1 = W("x1"), x2 = W("x2"), x3 = W("x3");
  Put(b, 164673, o);
  StandIn run(22060, [&](const std::vector<double>& args) { return (UL)args[0] == x2 ? 2.0 : 1.0; });
  EXPECT_EQ(Call(22067, {(double)ListOf({x1, x2, x3}), (double)b}), 2);
  ASSERT_EQ(run.Calls(), 2u) << "x3 is passed over";
  EXPECT_EQ(run.Args(0), (std::vector<double>{(double)x1, (double)o}));
  EXPECT_EQ(Call(22067, {(double)ListOf({}), (double)b}), 1) << "empty ring: the start value";
  EXPECT_EQ(Call(22067, {(double)ListOf({x1}), (double)W("bare")}), s[0]);
}

TEST_F(VerbRuns, FirstValueCellOfAnAttribute) {
  SetLit(167507, 0);
  SetLit(10289, 1);
  SetLit(168306, 50);
  PlantZeros({167761});
  std::vector<double> s = PlantSentinels({163393, 165337, 165687});
  PlantWord(165287, "ScanTooLong");
  UL a = W("obj"), at1 = W("colour"), at2 = W("size");
  UL v1 = W("red"), v2 = W("big"), v3 = W("huge");
  Put(a, at1, v1);
  Put(a, at2, v2);
  Put(a, at2, v3);
  double cell = Call(22030, {(double)a, (double)at2});
  ASSERT_GT(cell, 0);
  ASSERT_LT(cell, (double)DDTC);
  EXPECT_EQ(tc[(UL)cell], v2) << "the value cell right after the attribute's cell";
  EXPECT_EQ(tc[(UL)Call(22030, {(double)a, (double)at1})], v1);
  EXPECT_EQ(Call(22030, {(double)a, (double)W("weight")}), s[0]) << "scanned to the end";
  // a count that reaches cell 168306 first
  SetLit(168306, 1);
  EXPECT_EQ(Call(22030, {(double)a, (double)at2}), s[1]);
  EXPECT_TRUE(Drawn("ScanTooLong"));
  // an end cell that the end of the ring does not give still ends the scan
  SetLit(168306, 50);
  SetLit(167761, 9999);
  EXPECT_EQ(Call(22030, {(double)a, (double)W("weight")}), s[0]);
}

TEST_F(VerbRuns, RangeTestOnAnObjectsBound) {
  SetLit(159622, 2);
  std::vector<double> s = PlantSentinels({160197, 160267, 160302});
  sfDeclNumAtr(158797);
  UL a = W("obj"), other = W("other"), unbound = W("unbound");
  Put(a, 158002, 159572);
  PutNum(a, 158797, 10);
  Put(other, 158002, W("another"));
  PutNum(other, 158797, 10);
  Put(unbound, 158002, 159572);
  struct {
    UL obj;
    double b, want;
  } const kCases[] = {
      {a, 8, s[0]},        // at least 10 - 2
      {a, 7.99, s[1]},     // compared as reals
      {other, 100, s[2]},  // another 158002 word, whatever b is
      {unbound, 100, s[2]},
  };
  for (const auto& c : kCases) EXPECT_EQ(Call(21476, {(double)c.obj, c.b}), c.want) << c.obj << " " << c.b;
}

TEST_F(VerbRuns, SmallWords) {
  SetLit(164943, 31);
  EXPECT_EQ(Call(22869, {1, 2, 3, 4, 5, 6, 7, 8}), 31);
  EXPECT_EQ(Call(21961, {4.25}), 4.25);
  SetLit(10390, 0);
  SetLit(168557, 5);
  SetLit(10402, 1);
  Call(22237, {});
  EXPECT_FALSE(Drawn("Er.CountLoopOvr"));
  // a step of 0 would never reach the end: the loop stops at its cap
  SetLit(10402, 0);
  Call(22237, {});
  EXPECT_TRUE(Drawn("Er.CountLoopOvr"));
}
}  // namespace status_objects_test
