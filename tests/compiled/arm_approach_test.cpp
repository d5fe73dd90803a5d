// The arm joint-angle words: the list builder and the approach table, the
// approach state machine, the slope of the scan's samples, the command run
// with its parameter entry restored, the samples of a request and the joint
// sweep that must end whatever its steps hold.
#include "record_section_fixture.h"

namespace arm_approach_test {

constexpr UL kStateAtr = 108936, kApproachAtr = 108322, kSamples = 333432;

class ArmApproach : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kStateAtr, kApproachAtr, kSamples, 108284, 108292, 108300, 108304, 108842, 108930, 100111, 108596,
           336325, 332822, 336120, 97737, 108270, 108278, 108265, 335861, 334263, 108211, 108217, 108221,
           108203});
    for (UL a : {kStateAtr, kApproachAtr, 108284u, 108292u, 108300u, 108304u, 108842u, 108270u, 108265u, 108211u,
                 108217u, 108221u, 108203u,
                 108278u})
      sfDeclNumAtr(a);
    // sf27991 stops at the first count literal that n equals: 0 appends
    // nothing, 1 to 5 that many, anything else all six.
    SetLit(325520, 0);
    const UL counts[5] = {325649, 325674, 325709, 325734, 325759};
    for (int k = 0; k < 5; k++) SetLit(counts[k], k + 1);
  }
  // The cells one appended number takes.
  static long NumCells() {
    UL r = ListOf({});
    UL before = LiveCells();
    sfApndNum(1.5, r);
    long n = (long)LiveCells() - (long)before;
    sfDelSubRings(r);
    oValiDelRing(r);
    return n;
  }
};

TEST_F(ArmApproach, ListBuilderAppendsTheFirstNOfSix) {
  struct Case {
    double n;
    size_t want;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {3, 3}, {5, 5}, {6, 6}, {9, 6}};
  long per = NumCells();
  for (const Case& c : cases) {
    UL r = ListOf({});
    Checked([&] { return sf27991(c.n, 1, 2, 3, 4, 5, 6, r); }, per * (long)c.want);
    std::vector<double> want = {1, 2, 3, 4, 5, 6};
    want.resize(c.want);
    EXPECT_EQ(Nums(r), want) << "n=" << c.n;
  }
}

TEST_F(ArmApproach, ApproachTableRowAndUnknownSelector) {
  UL a = Obj();
  SetLit(331680, 6);
  // rows 1 and 4 (row 4 has its own p4)
  const UL sels[8] = {331203, 331218, 331253, 331361, 331483, 331502, 331564, 331594};
  for (int k = 0; k < 8; k++) SetLit(sels[k], 10 + k);
  SetLit(331401, 41.5), SetLit(331441, 42.5);
  SetLit(331183, 3), SetLit(331188, 4), SetLit(331193, 5), SetLit(331198, 6), SetLit(331469, 44);
  Call(28001, {(double)a, 13}, kNumAtr + 6 * kNumVal);
  EXPECT_EQ(NumsOf(a, kApproachAtr), (std::vector<double>{41.5, 42.5, 3, 44, 5, 6}));
  // an unknown selector shows its message and leaves the list as it was
  Call(28001, {(double)a, 99});
  EXPECT_EQ(NumsOf(a, kApproachAtr), (std::vector<double>{41.5, 42.5, 3, 44, 5, 6}));
}

// The state machine: positions 1 to 6 of the input and 1 to 10 of the state
// are read at literal positions, planted here as 1, 2, 3, ...
class ApproachStep : public ArmApproach {
 protected:
  void SetUp() override {
    ArmApproach::SetUp();
    const UL pp[6] = {330865, 325324, 328369, 330494, 330401, 330357};
    for (int k = 0; k < 6; k++) SetLit(pp[k], k + 1);
    const UL sp[10] = {331607, 325453, 326322, 328335, 328960, 329585, 330210, 330835, 325900, 326967};
    for (int k = 0; k < 10; k++) SetLit(sp[k], k + 1);
    SetLit(330461, 6), SetLit(329325, 6), SetLit(328204, 111), SetLit(328448, 112);
    PlantSentinels({328464, 329430, 328616, 328984});
    SetLit(326647, 0), SetLit(327971, 2), SetLit(330805, 3), SetLit(329184, 0.5);
    SetLit(328711, 1), SetLit(328744, 2), SetLit(329139, 3);
    SetLit(10289, 1);
    g90505 = 0.01;
    g90482 = -77;
    req_ = Obj();
    app_ = Obj();
  }
  void State(std::vector<double> s) {
    sfDelAtr(req_, kStateAtr);
    for (double x : s) PutNum(req_, kStateAtr, x);
  }
  void Input(std::vector<double> p) {
    sfDelAtr(app_, kApproachAtr);
    for (double x : p) PutNum(app_, kApproachAtr, x);
  }
  UL req_ = 0, app_ = 0;
};

TEST_F(ApproachStep, FastInputWritesNothing) {
  State({1, 2, 3, 4, 5, 6, 1, 0, 0, 0, 0, 0});
  Input({1, 9, 0, 0, 0, 0});  // speed 9 >= limit 4
  double r = Call(27983, {(double)req_, (double)app_});
  EXPECT_EQ(r, Sentinel(1));
  EXPECT_EQ(NumsOf(req_, kStateAtr), (std::vector<double>{1, 2, 3, 4, 5, 6, 1, 0, 0, 0, 0, 0}));
}

TEST_F(ApproachStep, MoveWithinLimitEndsAndWritesTheStateBack) {
  // phase 3: d = s5 - s6 = 0 is within the tolerance
  State({1, 2, 3, 4, 5, 5, 3, 7, 8, 9, 0, 0});
  Input({1, 1, 0, 0, 0, 0});
  double r = Call(27983, {(double)req_, (double)app_});
  EXPECT_EQ(r, g90482);
  EXPECT_EQ(NumsOf(req_, kStateAtr), (std::vector<double>{1, 2, 3, 4, 5, 5, 3, 7, 8, 9, 111, 112}));
}

TEST_F(ApproachStep, ThirdCaseScalesMoveAndResultAtTheCounterLimit) {
  SetLit(330555, 20), SetLit(330055, 21), SetLit(328055, 2), SetLit(328861, 3);
  SetLit(320812, 10), SetLit(330616, 100), SetLit(317348, 30);
  struct Case {
    double s8;
    double move, result, s8after;
  };
  // d = (p1 - s1) * g1 = (5 - 1) * 2 = 8; result d * s2 = 16
  const Case cases[] = {{0, 8, 16, 1}, {2, 80, 1600, 3}};
  for (const Case& c : cases) {
    State({1, 2, 3, 4, 5, 6, 1, c.s8, 0, 0, 0, 0});
    Input({5, 1, 0, 20, 0, 0});
    double r = Call(27983, {(double)req_, (double)app_});
    EXPECT_EQ(r, c.result) << c.s8;
    EXPECT_EQ(g90243, c.move) << c.s8;
    EXPECT_EQ(NumsOf(req_, kStateAtr), (std::vector<double>{1, 2, 3, 4, 5, 6, 2, c.s8after, 0, 0, 111, 112}));
  }
  // the same codes with the last number at its literal write nothing
  State({1, 2, 3, 4, 5, 6, 1, 0, 0, 0, 0, 0});
  Input({5, 1, 0, 20, 0, 21});
  EXPECT_EQ(Call(27983, {(double)req_, (double)app_}), Sentinel(2));
}

TEST_F(ApproachStep, UnknownPhaseWritesTheStateBackUnchanged) {
  State({1, 2, 3, 4, 5, 6, 9, 7, 8, 9, 0, 0});
  Input({1, 1, 0, 0, 0, 0});
  EXPECT_EQ(Call(27983, {(double)req_, (double)app_}), Sentinel(4));
  EXPECT_EQ(NumsOf(req_, kStateAtr), (std::vector<double>{1, 2, 3, 4, 5, 6, 9, 7, 8, 9, 111, 112}));
}

// The slope of the two samples and its failures.
TEST_F(ArmApproach, SlopeOfTheSamples) {
  SetLit(333442, 2), SetLit(333527, 1), SetLit(333562, 2);
  PlantSentinels({333502, 333662});
  g90505 = 0.001;
  struct Case {
    std::vector<std::pair<double, double>> samples;  // (step index, x)
    double want;
  };
  const Case cases[] = {
      {{{10, 2.0}, {8, 1.0}}, 3 / -1.0 * -2},  // a / dx * ds
      {{{10, 2.0}}, Sentinel(1)},              // not two samples
      {{{10, 2.0}, {8, 2.0}}, Sentinel(2)},    // the same x: no division
  };
  for (const Case& c : cases) {
    UL req = Obj();
    for (auto [s, x] : c.samples) sf28075(req, s, x, 0, 0);
    EXPECT_EQ(Call(28107, {3, (double)req}), c.want);
  }
  // with a negative tolerance an x difference of 0 still divides nothing
  g90505 = -1;
  UL req = Obj();
  sf28075(req, 10, 2.0, 0, 0);
  sf28075(req, 8, 2.0, 0, 0);
  EXPECT_EQ(Call(28107, {3, (double)req}), Sentinel(2));
}

TEST_F(ArmApproach, SamplesAreAddedAndCleared) {
  UL req = Obj();
  long kept = kNewRing + kTriple + 4 * (kNumAtr + kNumVal);
  Checked([&] { return sf28075(req, 4, 1.5, 2.5, 3.5); }, kept);
  std::vector<UL> s = ValuesOf(req, kSamples);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(First(s[0], 108284), 4);
  EXPECT_EQ(First(s[0], 108304), 3.5);
  // clearing leaves the sample object, empty and unlisted
  Checked([&] { return sf28068(req); }, -(kTriple + 4 * (kNumAtr + kNumVal)));
  EXPECT_TRUE(ValuesOf(req, kSamples).empty());
  EXPECT_EQ(sfHasPlainVal(s[0], 108284), 0);
}

// The command run puts the angle into the parameter entry for the run and
// gives the entry its own number back.
TEST_F(ArmApproach, CommandRunRestoresTheParameterEntry) {
  UL rec = Obj(), kind = Obj(), req = Obj(), name = W("angle");
  std::vector<UL> es = PlantRecord(rec, {{W("other"), 0}, {name, 0}});
  PutNum(es[1], 108842, 30);
  SetLit(333268, 0), SetLit(335018, 7), SetLit(331125, 8), SetLit(332747, 1), SetLit(334513, 9);
  StandIn param(23170, (double)name);
  StandIn trace(22845, 0.0);
  double seen = NAN;
  StandIn run(27385, [&](const std::vector<double>&) {
    seen = First(es[1], 108842);
    sfDelAtr(es[1], 108842);
    PutNum(es[1], 108842, 999);  // whatever the run does to the entry
    return 55.0;
  });
  EXPECT_EQ(Call(28060, {(double)rec, (double)kind, (double)req, 12.5}), 55.0);
  EXPECT_EQ(seen, 12.5);
  EXPECT_EQ(NumsOf(es[1], 108842), std::vector<double>{30});
  EXPECT_EQ(run.Args(0), (std::vector<double>{(double)rec, (double)req}));
  // a record without the parameter entry is not run
  UL bare = Obj();
  PlantRecord(bare, {{W("other"), 0}});
  EXPECT_EQ(Call(28060, {(double)bare, (double)kind, (double)req, 12.5}), 0.0);
  EXPECT_EQ(run.Calls(), 1u);
}

// One approach step: the three missing links answer at once, and a state
// machine result at or below the tolerance ends the step before the joint is
// touched.
TEST_F(ArmApproach, ApproachStepEndsEarly) {
  UL req = Obj(), app = Obj(), rec = Obj(), kind = Obj(), holder = Obj();
  PlantZeros({332707, 333078, 330159});
  PlantSentinels({335578, 330037, 336415, 330351, 330662});
  StandIn cmd(28060, 0.0);
  StandIn machine(27983, 0.001);
  g90505 = 0.01;
  EXPECT_EQ(Call(28127, {(double)app, (double)req}), Sentinel(1));
  Put(req, 97737, rec);
  EXPECT_EQ(Call(28127, {(double)app, (double)req}), Sentinel(2));
  Put(rec, 108596, kind);
  EXPECT_EQ(Call(28127, {(double)app, (double)req}), Sentinel(3));
  Put(332822, 336120, holder);
  EXPECT_EQ(Call(28127, {(double)app, (double)req}), Sentinel(4));
  EXPECT_EQ(machine.Args(0), (std::vector<double>{(double)req, (double)app}));
  EXPECT_EQ(cmd.Calls(), 0u);
}

// The zones of the hand's distance from the contact face, and the approach
// list written for each.
TEST_F(ArmApproach, DistanceZonesAndApproachList) {
  UL app = Obj();
  PutNum(336325, 108211, 5);    // d0
  PutNum(336325, 108217, 2.5);  // vfar
  PutNum(336325, 108221, 1.5);  // vnear
  g90505 = 0.1;
  SetLit(337566, 7), SetLit(337341, 6), SetLit(337462, 9.5);
  SetLit(337349, 1.25), SetLit(337416, 2.25), SetLit(337343, 3.25), SetLit(337368, 4.25);
  SetLit(337459, 5.25), SetLit(337342, 6.25);
  PlantSentinels({337463, 337415});
  StandIn probe(28090, 0.0);
  double dist = 0;
  StandIn measure(28082, [&](const std::vector<double>&) { return dist; });
  struct Case {
    double dist, result;
    std::vector<double> list;
  };
  const Case cases[] = {
      {6.5, Sentinel(1), {6.5, 2.5, 0.75, 1.25, 2.25, 9.5}},
      {5, Sentinel(2), {5, 2.5, 0.75, 3.25, 4.25, 9.5}},  // at d0: slowing, at the far speed
      {2.5, Sentinel(2), {2.5, 2.0, 0.75, 3.25, 4.25, 9.5}},
      {0.05, 0.05, {0.05, 1.5, 0.75, 5.25, 6.25, 9.5}},
  };
  bool first = true;
  for (const Case& c : cases) {
    dist = c.dist;
    long kept = first ? kNumAtr + 6 * kNumVal : 0;
    first = false;
    EXPECT_EQ(Checked([&] { return sf28136(336325, 0, 0.75, app, 0); }, kept), c.result) << c.dist;
    EXPECT_EQ(NumsOf(app, kApproachAtr), c.list) << c.dist;
  }
}

// The sweep loops end whatever their steps hold.
TEST_F(ArmApproach, SweepWithAZeroStepEnds) {
  UL req = Obj(), rec = Obj(), kind = Obj(), holder = Obj();
  Put(req, 97737, rec);
  Put(rec, 108596, kind);
  Put(332822, 336120, holder);
  PlantZeros({335601, 335681, 335816, 328438, 329313, 10289});
  SetLit(329938, 10);
  SetLit(328344, 40);
  PlantSentinels({330560});
  PutNum(336325, 108203, 0);  // a sweep step of 0: t never grows
  StandIn cmd(28060, 0.0);
  StandIn probe(28090, 0.0);
  TraceFromHere();
  // kept: the scan mark on the request
  double r = Call(28117, {(double)Obj(), (double)req}, kTriple);
  EXPECT_EQ(r, Sentinel(1));
  EXPECT_TRUE(Traced("JointSweepOvr"));
  EXPECT_TRUE(Holds(req, 335861, 335861));
}

TEST_F(ArmApproach, SweepWithoutRecordOrKindChangesNothing) {
  UL req = Obj(), rec = Obj();
  PlantSentinels({335656, 335736});
  SetLit(335601, 0);
  SetLit(335681, 0);
  EXPECT_EQ(Call(28117, {0, (double)req}), Sentinel(1));
  Put(req, 97737, rec);
  EXPECT_EQ(Call(28117, {0, (double)req}), Sentinel(2));
  EXPECT_FALSE(Holds(req, 335861, 335861));
}

}  // namespace arm_approach_test
