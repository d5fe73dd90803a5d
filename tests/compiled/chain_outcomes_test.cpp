// Chain and outcome words: gathering an attribute up a chain of records,
// gathering onto the root, the combined outcome of a record's successors and
// the marks of a new successor.
#include "topic_checks.h"

namespace chain_outcomes_test {

class ChainOutcomes : public TopicTest {
 public:
  void SetUp() override {
    TopicTest::SetUp();
    SetLit(277182, 0);       // no record
    SetLit(273113, 0);       // counter start
    SetLit(10289, 1);        // counter step
    SetLit(275538, 100);     // counter limit
    SetLit(274988, 0);       // no predecessor
    PlantWord(279509, "GatherStepLimit");
  }
  static constexpr UL kA = 150001, kStop = 150002;
  // r0 -> r1 -> r2: r2's predecessor is r1, r1's is r0.
  UL r0 = 0, r1 = 0, r2 = 0;
  void Chain() {
    r0 = W("gr0");
    r1 = W("gr1");
    r2 = W("gr2");
    PlantChain(104685, {r0, r1, r2});
    Put(r0, kA, W("v0"));
    Put(r1, kA, W("v1a"));
    Put(r1, kA, W("v1b"));
    Put(r2, kA, W("v2"));
  }
};

TEST_F(ChainOutcomes, GatherUpToTheStopRecord) {
  Chain();
  Put(r1, kStop, W("here"));
  Put(r2, kStop, W("there"));
  struct {
    UL from, stopValue;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {r2, W("here"), {W("v2"), W("v1a"), W("v1b")}, "the stop record's values are included"},
      {r2, W("there"), {W("v2")}, "the record itself matches at once"},
      {r2, W("nowhere"), {W("v2"), W("v1a"), W("v1b"), W("v0")}, "up to the end of the chain"},
      {0, W("here"), {}, "no record"},
  };
  for (const auto& k : kCases) {
    UL out = ListOf({W("stale")});
    long kept = Becomes(out, k.want.size());
    EXPECT_EQ(Call(25431, {(double)k.from, (double)kA, (double)kStop, (double)k.stopValue, (double)out}, kept),
              (double)out)
        << k.what;
    EXPECT_EQ(Elems(out), k.want) << k.what;
  }
  EXPECT_FALSE(OnScreenText("GatherStepLimit"));
}

TEST_F(ChainOutcomes, GatherStopsAtItsStepLimitWithAMessage) {
  Chain();
  SetLit(275538, 2);
  UL out = NewListRing();
  Call(25431, {(double)r2, (double)kA, (double)kStop, (double)W("nowhere"), (double)out}, 1);
  EXPECT_EQ(Elems(out), std::vector<UL>{W("v2")}) << "the values gathered before the limit stay";
  EXPECT_TRUE(OnScreenText("GatherStepLimit"));
}

TEST_F(ChainOutcomes, GatherEndsOnACycleEvenWithAStepOfZero) {
  SetLit(10289, 0);
  UL a = W("ca"), b = W("cb");
  PlantChain(104685, {a, b, a});
  Put(a, kA, W("va"));
  Put(b, kA, W("vb"));
  UL out = NewListRing();
  Call(25431, {(double)a, (double)kA, (double)kStop, (double)W("nowhere"), (double)out}, 2);
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("va"), W("vb")})) << "each record of the cycle once";
  EXPECT_TRUE(Drawn("Er.ChainGatherOvr"));
}

TEST_F(ChainOutcomes, GatherOntoTheRoot) {
  const UL x = W("gx"), root = W("groot");
  const std::vector<UL> first = Ws({"u1", "u2", "u3"}), second = Ws({"w1", "w2"});
  struct {
    UL code;
    double atr;
    std::vector<UL> gathered;
    long kept;
  } const kWords[] = {
      {19644, 100546, first, kTriple + 2 * kValue},
      {19654, 263762, second, 2 * kValue},  // after the first: its values stay
  };
  std::vector<UL> want;
  for (const auto& k : kWords) {
    StandIn findRoot(18557, (double)root);
    StandIn gather(18962, [&](const std::vector<double>& a) {
      EXPECT_EQ(a[0], (double)x);
      EXPECT_EQ(a[1], k.atr);
      Fills(2, k.gathered)(a);
      return a[2];
    });
    EXPECT_EQ(Call(k.code, {(double)x}, k.kept), 0.0) << k.code;
    EXPECT_EQ(findRoot.Calls(), 1u);
    want.insert(want.end(), k.gathered.begin(), k.gathered.end());
    EXPECT_EQ(ValuesOf(root, 99291), want) << k.code;
  }
}

TEST_F(ChainOutcomes, CombinedOutcomeOfTheSuccessors) {
  const UL hit = W("hitmark");
  const std::vector<double> sel = PlantSentinels({270403, 269824, 272514});
  const double none = sel[0], open = sel[1], undecided = sel[2];
  SetLit(271628, hit);
  const UL uStart = 11, uSet = 12;
  SetLit(273313, uStart);
  SetLit(270242, uSet);
  struct {
    std::vector<UL> outcomes;  // of the successors, 0 for none
    double uNo, uOpen, want;
    const char* what;
  } const kCases[] = {
      {{}, uSet, uStart, none, "no successors"},
      {{90337, 103510, hit}, uSet, uStart, 103510, "one success decides"},
      {{103510, hit}, uSet, uStart, 103510, "the successors after a success are passed over"},
      {{hit, 0}, uSet, uStart, 90337, "a hit mark makes it a failure"},
      {{0, 90337}, uSet, uStart, undecided, "no hit: the open mark"},
      {{0, 90337}, uSet, 13, open, "no hit and no open mark: the start outcome"},
  };
  int i = 0;
  for (const auto& k : kCases) {
    SetLit(279481, k.uNo);
    SetLit(279282, k.uOpen);
    UL r = W(("or" + std::to_string(i++)).c_str());
    int j = 0;
    for (UL o : k.outcomes) {
      UL s = W(("os" + std::to_string(i) + "_" + std::to_string(j++)).c_str());
      Put(r, 104685, s);
      if (o) Put(s, 100296, o);
    }
    EXPECT_EQ(Call(26334, {(double)r}), k.want) << k.what;
  }
}

TEST_F(ChainOutcomes, OutcomeTestAndFirstSuccessorWithAnOutcome) {
  const std::vector<double> sel = PlantSentinels({268219, 269469, 275549});
  SetLit(271807, 103510);
  SetLit(267594, 1);
  SetLit(268844, 0);
  {
    StandIn combined(26334, 103510.0);
    EXPECT_EQ(Call(26318, {5.0}), sel[0]);
    EXPECT_EQ(oifret, 1u);
  }
  {
    StandIn combined(26334, 90337.0);
    EXPECT_EQ(Call(26318, {5.0}), sel[1]);
    EXPECT_EQ(oifret, 0u);
  }

  const UL r = W("fr"), s1 = W("fs1"), s2 = W("fs2"), s3 = W("fs3");
  PlantChain(104685, {r, s1});
  Put(r, 104685, s2);
  Put(r, 104685, s3);
  Put(s1, 100296, 90337);
  Put(s2, 100296, 103510);
  Put(s3, 100296, 103510);
  SetLit(270069, 103510);
  SetLit(269444, sel[2]);  // the walk looks while f is still its start
  EXPECT_EQ(Call(26326, {(double)r}), (double)s2) << "the first successor with the outcome";
  SetLit(270069, 12345);
  EXPECT_EQ(Call(26326, {(double)r}), sel[2]) << "none with the outcome";
  SetLit(270069, 103510);
  SetLit(269444, 0);
  EXPECT_EQ(Call(26326, {(double)r}), sel[2]) << "a start other than the open mark examines nothing";
}

TEST_F(ChainOutcomes, NewSuccessorMarks) {
  const UL o = W("newsucc");
  EXPECT_EQ(Call(25412, {(double)o}, 2 * kCodeTriple), 0.0);
  EXPECT_EQ(ValuesOf(o, 105040), std::vector<UL>{112351});
  EXPECT_EQ(ValuesOf(o, 274764), std::vector<UL>{274764});
}

}  // namespace chain_outcomes_test
