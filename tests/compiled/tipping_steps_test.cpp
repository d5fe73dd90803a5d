// The tipping step of a supported object: the turning speed about an axis,
// and the entry words for one, two and three or more contact points (the
// set-up gate, the holder exit, the exits that give up on the step, the rest
// test and the new held-object record).
#include <memory>
#include <vector>

#include "point_body_fixture.h"

namespace tipping_steps_test {

constexpr UL kHeld = 402043, kHolder = 421590, kState = 430628, kFirst = 107157, kSecond = 107165;
constexpr UL kMoveX = 107449, kMoveY = 107468, kMoveZ = 107479, kTurn = 107379, kInertia = 107181,
             kMass = 107187;

class TippingStepWords : public PointBodies {
 protected:
  void SetUp() override {
    PointBodies::SetUp();
    Words({kHeld, kHolder, kState, kFirst, kSecond, kMoveX, kMoveY, kMoveZ, kTurn, kInertia, kMass, 426252, 107262});
    for (UL a : {kFirst, kSecond, kMoveX, kMoveY, kMoveZ, kTurn, kInertia, kMass, UL{107262}}) sfDeclNumAtr(a);
    // gates: 1 open; set values 2; holders none 0
    for (UL c : {491528, 490182, 492400}) SetLit(c, 1);
    for (UL c : {491548, 490282, 492450}) SetLit(c, 0);
    g89140 = 1;
    g90695 = 0;
    a = Obj();
    removed = std::make_unique<StandIn>(30549, 0.0);
    recorded = std::make_unique<StandIn>(30558, 0.0);
  }
  void TearDown() override {
    removed.reset();
    recorded.reset();
    PointBodies::TearDown();
  }
  // A contact group with points of the first kind (as numbers).
  UL Group(std::initializer_list<std::vector<double>> pts) {
    UL b = Obj();
    for (const auto& p : pts) PutNum(b, kFirst, Pt(p[0], p[1], p[2]));
    return b;
  }
  UL a = 0;
  std::unique_ptr<StandIn> removed, recorded;
};

struct EntryWord {
  UL code, gate, set, mode, gateOut, heldOut;
  double result;
};
const EntryWord kEntries[] = {
    {31065, 491528, 491533, 491538, 491543, 491553, 491951},
    {31073, 490182, 490207, 490232, 490257, 490307, 490157},
    {31081, 492400, 492409, 492430, 492444, 492463, 486783},
};

TEST_F(TippingStepWords, GateResetsTheStateAndLeavesUntilItIsSet) {
  UL b = Group({{0, 0, 0}});
  for (const EntryWord& e : kEntries) {
    SetLit(e.set, 2);
    SetLit(e.result, e.result);
    SetLit(e.gateOut, 7);
    sPVb456(1, 2, 3);  // something in the marked point list
    Put(a, kState, Obj());
    g89140 = 0;
    g88636 = 0;
    size_t before = removed->Calls();
    EXPECT_NEAR(Call(e.code, {(double)a, (double)b}, -kTriple), e.result, 1e-3) << e.code;
    EXPECT_NEAR(g89140, 2, 1e-3) << e.code;
    EXPECT_NEAR(g88636, 7, 1e-3) << e.code;
    EXPECT_EQ(removed->Calls(), before + 1) << e.code;
    EXPECT_TRUE(ValuesOf(a, kState).empty()) << e.code;
    EXPECT_EQ(recorded->Calls(), 0u);
    g89140 = 1;
  }
}

TEST_F(TippingStepWords, HeldObjectNeverTurns) {
  UL b = Group({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
  Put(Obj(), kHolder, a);
  for (const EntryWord& e : kEntries) {
    SetLit(e.result, e.result);
    SetLit(e.heldOut, 8);
    g88636 = 0;
    size_t before = removed->Calls();
    EXPECT_NEAR(Call(e.code, {(double)a, (double)b}), e.result, 1e-3) << e.code;
    EXPECT_NEAR(g88636, 8, 1e-3) << e.code;
    EXPECT_EQ(removed->Calls(), before + 1) << e.code;
  }
  EXPECT_EQ(recorded->Calls(), 0u);
}

class OnePointTipping : public TippingStepWords {
 protected:
  void SetUp() override {
    TippingStepWords::SetUp();
    SetLit(491951, 51), SetLit(491568, 0), SetLit(491573, 73);
    SetLit(491634, 2), SetLit(491639, 1), SetLit(491597, 1), SetLit(491697, 0), SetLit(491666, 0);
    SetLit(491837, 5), SetLit(491523, 0.5), SetLit(491850, 50), SetLit(491909, 9);
    SetLit(491578, 1), SetLit(491726, 1);
    g89175 = g89222 = 0;
    for (UL w : {31356, 30744, 30752, 30761, 30771})
      points.push_back(std::make_unique<StandIn>(w, [](const std::vector<double>&) { return Pt(1, 1, 1); }));
  }
  std::vector<std::unique_ptr<StandIn>> points;
};

TEST_F(OnePointTipping, NoNewContactPointRemovesTheRecord) {
  UL b = Group({{0, 0, 0}});
  StandIn contact(31171, 0.0);
  EXPECT_NEAR(Call(31065, {(double)a, (double)b}), 51.0, 1e-3);
  EXPECT_NEAR(g88636, 73, 1e-3);
  EXPECT_EQ(removed->Calls(), 1u);
  EXPECT_EQ(recorded->Calls(), 0u);
}

TEST_F(OnePointTipping, RestTestAndDirectionOfTheNewRecord) {
  UL b = Group({{0, 0, 0}});
  double c = ValuesOf(b, kFirst)[0];
  StandIn contact(31171, [&](const std::vector<double>&) { return GetVarNumber(CodeOf(c)) ? VarNumber : 0.0; });
  double speed = 0;
  StandIn turning(30944, [&](const std::vector<double>&) { return speed; });
  struct {
    double level, speed, override_;
    bool written;
    double dir, angle, outcome;
  } const kCases[] = {
      {5, 0.1, 0, false, 0, 0, 50},   // small turn at the level: at rest
      {4, 0.1, 0, true, 1, 0.2, 9},   // below the level the small turn is kept
      {5, 3, 0, true, 1, 6, 9},
      {5, -3, 0, true, -1, -6, 9},    // the minus direction, the angle as it is
      {5, -3, 1, true, -1, 40, 9},    // an override replaces the angle after the direction
  };
  for (const auto& k : kCases) {
    g90695 = k.level;
    speed = k.speed;
    g89222 = k.override_;
    g89230 = 40;
    StandIn rec(30558, 0.0);
    EXPECT_NEAR(Call(31065, {(double)a, (double)b}), 51.0, 1e-3);
    EXPECT_NEAR(g88636, k.outcome, 1e-3) << k.speed;
    ASSERT_EQ(rec.Calls(), k.written ? 1u : 0u) << k.speed;
    if (k.written) {
      EXPECT_NEAR(rec.Args(0)[3], k.dir, 1e-9);
      EXPECT_NEAR(rec.Args(0)[4], k.angle, 1e-9);
      EXPECT_EQ(CodeOf(rec.Args(0)[5]), a);
    }
  }
}

class TwoPointTipping : public TippingStepWords {
 protected:
  void SetUp() override {
    TippingStepWords::SetUp();
    SetLit(490157, 57), SetLit(490722, 22), SetLit(492230, 30), SetLit(490427, 1), SetLit(490482, 2);
    SetLit(10289, 1), SetLit(490577, 0), SetLit(490132, 0.5), SetLit(490782, 82), SetLit(490977, 3);
    SetLit(490357, 1), SetLit(491162, 0), SetLit(491022, 0), SetLit(491197, 1), SetLit(491222, 1);
    SetLit(492164, 5), SetLit(492196, 96), SetLit(492209, 99), SetLit(491267, 1);
    g89297 = 0;
  }
};

TEST_F(TwoPointTipping, AllContactPointsNearTheFirstGiveNoAxis) {
  UL b = Group({{0, 0, 0}, {0.1, 0, 0}, {0, 0.2, 0}});
  StandIn turning(30944, 1.0);
  EXPECT_NEAR(Call(31073, {(double)a, (double)b}), 22.0, 1e-3);
  EXPECT_NEAR(g88636, 82, 1e-3);
  EXPECT_EQ(Shown(), (std::vector<UL>{490712}));
  EXPECT_EQ(turning.Calls(), 0u);
  // a single contact point likewise
  EXPECT_NEAR(Call(31073, {(double)a, (double)Group({{3, 3, 3}})}), 22.0, 1e-3);
}

TEST_F(TwoPointTipping, AxisThroughTheFirstPointAndTheFirstFarOne) {
  UL b = Group({{0, 0, 0}, {0.1, 0, 0}, {4, 0, 0}, {0, 0, 9}});
  std::vector<UL> pts = ValuesOf(b, kFirst);
  auto codeOf = [](UL v) { return GetVarNumber(v) ? VarNumber : 0.0; };
  StandIn ref(30771, [](const std::vector<double>&) { return Pt(0, 1, 0); });
  StandIn turning(30944, -2.0);
  EXPECT_NEAR(Call(31073, {(double)a, (double)b}), 30.0, 1e-3);
  ASSERT_EQ(turning.Calls(), 1u);
  EXPECT_EQ(turning.Args(0)[1], 3.0);
  EXPECT_EQ(CodeOf(turning.Args(0)[2]), 94702u);
  EXPECT_EQ(turning.Args(0)[3], codeOf(pts[0]));
  EXPECT_EQ(turning.Args(0)[4], codeOf(pts[2])) << "the first point not near the first";
  ASSERT_EQ(recorded->Calls(), 1u);
  EXPECT_EQ(recorded->Args(0)[3], -1.0);
  EXPECT_EQ(recorded->Args(0)[4], -2.0);
  EXPECT_NEAR(g88636, 99, 1e-3);
  EXPECT_EQ(removed->Calls(), 1u);
}

class ManyPointTipping : public TippingStepWords {
 protected:
  void SetUp() override {
    TippingStepWords::SetUp();
    SetLit(486783, 83), SetLit(492349, 0.5), SetLit(492554, 0);
    // without a previous axis: P1 or P2 equal to 0; with one: neither 0
    SetLit(492671, 0), SetLit(492679, 0), SetLit(492699, 0), SetLit(492696, 0);
    SetLit(492684, -1), SetLit(492657, -1), SetLit(492631, 1), SetLit(492589, 1), SetLit(492540, 1);
    SetLit(492587, 87), SetLit(492691, 91), SetLit(492514, 14);
    SetLit(492465, 0), SetLit(492470, 0), SetLit(492439, 0), SetLit(492419, 0), SetLit(492457, 1e6);
    SetLit(492433, 1e6);
    SetLit(492396, 1), SetLit(492389, 2), SetLit(492367, 3), SetLit(492331, 2), SetLit(492335, 3);
    SetLit(492412, 1), SetLit(492379, 2), SetLit(492383, 1), SetLit(492373, 2);
    SetLit(488058, -5), SetLit(484815, 15), SetLit(490042, 4), SetLit(472085, 1), SetLit(490181, 1);
    SetLit(486088, 1), SetLit(489959, 0), SetLit(485430, 0), SetLit(490098, 0);
    SetLit(490584, 5), SetLit(491209, 0.01), SetLit(484923, 23), SetLit(485858, 58);
    for (UL c : {492563, 492342, 489897, 480845, 490806}) SetLit(c, 1);
    g89100 = g89351 = g89451 = g89324 = 0;
    centre = std::make_unique<StandIn>(31356, [](const std::vector<double>&) { return Pt(0, 5, 0); });
    marked = std::make_unique<StandIn>(31548, 0.0);
  }
  void TearDown() override {
    centre.reset();
    marked.reset();
    TippingStepWords::TearDown();
  }
  std::unique_ptr<StandIn> centre, marked;
};

TEST_F(ManyPointTipping, NoNewContactPointKeepsTheOutcome) {
  UL b = Group({{0, 0, 0}, {4, 0, 0}, {0, 0, 4}});
  StandIn contact(31171, 0.0);
  g88636 = 123;
  EXPECT_NEAR(Call(31081, {(double)a, (double)b}), 83.0, 1e-3);
  EXPECT_NEAR(g88636, 123, 1e-3);
  EXPECT_EQ(removed->Calls(), 1u);
}

TEST_F(ManyPointTipping, CoincidingOldAxisPointsAreReportedAndLeftToTheRecord) {
  UL b = Group({{0, 0, 0}, {4, 0, 0}, {0, 0, 4}});
  // the old record's points: two within the tolerance of each other
  double p1 = Pt(1, 0, 0), p2 = Pt(1.1, 0, 0);
  StandIn first(30806, p1), second(30815, p2);
  StandIn contact(31171, [&](const std::vector<double>&) { return Pt(9, 9, 9); });
  StandIn mean(31114, [](const std::vector<double>&) { return Pt(20, 0, 0); });
  StandIn push(30958, 0.0);
  EXPECT_NEAR(Call(31081, {(double)a, (double)b}, PointCells()), 83.0, 1e-3);  // the stand-in's contact point
  EXPECT_NEAR(g88636, 87, 1e-3);
  EXPECT_EQ(Shown(), (std::vector<UL>{492605}));
  EXPECT_EQ(removed->Calls(), 1u) << "the record goes, with its points, once";
  EXPECT_EQ(push.Calls(), 0u);
  EXPECT_NEAR(sfPoiX(p1), 1, 1e-6) << "the record's points are not the word's to delete";
  EXPECT_NEAR(sfPoiX(p2), 1.1, 1e-6);
}

TEST_F(ManyPointTipping, TurnAboutTheEdgeThePushLeavesBy) {
  UL b = Group({{0, 0, 0}, {4, 0, 0}, {0, 0, 4}});
  StandIn first(30806, 0.0), second(30815, 0.0);  // no previous axis
  StandIn contact(31171, [&](const std::vector<double>&) { return Pt(9, 9, 9); });
  StandIn momentum(30744, [](const std::vector<double>&) { return Pt(1, 0, 0); });
  StandIn weight(30752, [](const std::vector<double>&) { return Pt(0, -1, 0); });
  StandIn nullTest(30966, [](const std::vector<double>&) { return oifret = 0, 0.0; });
  StandIn mean(31114, [](const std::vector<double>&) { return Pt(1, 0, 1); });
  double A = Pt(4, 0, 0), B = Pt(0, 0, 4);
  StandIn crossing(31045, [&](const std::vector<double>& x) {
    sfClearRing(x[3]);
    if (sfRingLen(x[0]) == 0) return 0.0;
    sfApndVal(A, x[3]);
    sfApndVal(B, x[3]);
    return Pt(2, 0, 2);
  });
  StandIn tip(31132, 1.0);
  StandIn ref(30771, [](const std::vector<double>&) { return Pt(2, 1, 2); });
  StandIn turning(30944, 0.75);
  g90695 = 5;
  EXPECT_NEAR(Call(31081, {(double)a, (double)b}, PointCells()), 83.0, 1e-3);  // the stand-in's contact point
  EXPECT_NEAR(g88636, 58, 1e-3);
  ASSERT_EQ(recorded->Calls(), 1u);
  const auto& r = recorded->Args(0);
  EXPECT_EQ(r[0], A);
  EXPECT_EQ(r[1], B);
  EXPECT_NEAR(r[3], 1, 1e-9);
  EXPECT_NEAR(r[4], 0.75, 1e-9);
  ASSERT_EQ(tip.Calls(), 1u);
  EXPECT_EQ(tip.Args(0)[3], A);
  ASSERT_EQ(turning.Calls(), 1u);
  EXPECT_EQ(turning.Args(0)[1], 4.0);
  EXPECT_EQ(marked->Calls(), 1u);
  // the object stands: no record, the clearing step
  StandIn stands(31132, -5.0);
  EXPECT_NEAR(Call(31081, {(double)a, (double)b}, PointCells()), 83.0, 1e-3);
  EXPECT_NEAR(g88636, 15, 1e-3);
  EXPECT_EQ(recorded->Calls(), 1u);
}

TEST_F(ManyPointTipping, ChoiceThatNamesNeitherCrossingTestsWithItsEdgesOwn) {
  UL b = Group({{0, 0, 0}, {4, 0, 0}, {0, 0, 4}});
  PutNum(b, kSecond, Pt(4, 0, 4));
  StandIn first(30806, 0.0), second(30815, 0.0);
  StandIn contact(31171, [&](const std::vector<double>&) { return Pt(9, 9, 9); });
  StandIn momentum(30744, [](const std::vector<double>&) { return Pt(1, 0, 0); });
  StandIn weight(30752, [](const std::vector<double>&) { return Pt(0, -1, 0); });
  StandIn nullTest(30966, [](const std::vector<double>&) { return oifret = 0, 0.0; });
  StandIn mean(31114, [](const std::vector<double>&) { return Pt(1, 0, 1); });
  // the first kind's crossing lies farther from the centre than the second's
  StandIn crossing(31045, [&](const std::vector<double>& x) {
    sfClearRing(x[3]);
    sfApndVal(Pt(0, 0, 0), x[3]);
    sfApndVal(Pt(0, 0, 0), x[3]);
    return sfRingLen(x[0]) == 3 ? Pt(3, 0, 3) : Pt(1.5, 0, 1.5);
  });
  StandIn ref(30771, [](const std::vector<double>&) { return Pt(2, 1, 2); });
  StandIn turning(30944, 0.75);
  SetLit(492363, 1), SetLit(492355, 2);
  struct {
    double tipFirst, tipSecond, x;
  } const kCases[] = {
      {2, 3, 1.5},  // the second edge's choice names the second crossing
      {3, 2, 3},    // the same choice named by the first literal
      {7, 8, 1.5},  // named by neither: the crossing of the ring its edge came from
  };
  for (const auto& k : kCases) {
    SetLit(492331, k.tipFirst), SetLit(492335, k.tipSecond);
    double seen = 0;
    StandIn t(31132, [&](const std::vector<double>& x) {
      seen = sfPoiX(x[0]);
      return 1.0;
    });
    Checked([&] { return sf31081(a, b); }, 5 * PointCells());  // the stand-ins' contact and edge points
    ASSERT_EQ(t.Calls(), 1u);
    EXPECT_NEAR(seen, k.x, 1e-6) << k.tipFirst;
    EXPECT_NEAR(g88636, 58, 1e-3) << k.tipFirst;
  }
}

class TurningSpeed : public TippingStepWords {
 protected:
  void SetUp() override {
    TippingStepWords::SetUp();
    SetLit(499265, 5), SetLit(499270, 0), SetLit(499275, 75), SetLit(499285, 0), SetLit(499290, 90);
    SetLit(499244, 0.001), SetLit(499306, 6), SetLit(499311, 11), SetLit(499316, 3), SetLit(499321, 1);
    SetLit(499326, 0), SetLit(499331, 0), SetLit(499336, 36);
    PutNum(a, kInertia, 2);
    PutNum(a, kMass, 4);
    PutNum(426252, 107262, 0.5);
  }
  UL Record() {
    UL r = Obj();
    Put(a, kHeld, r);
    PutNum(r, kMoveX, 1), PutNum(r, kMoveY, 2), PutNum(r, kMoveZ, 3), PutNum(r, kTurn, 10);
    return r;
  }
};

TEST_F(TurningSpeed, SumOfTheThreeTermsOrTheLiteralOfAFailedCheck) {
  StandIn gravityCentre(31356, [](const std::vector<double>&) { return Pt(0, 5, 0); });
  StandIn move(30921, 100.0), carried(30928, 20.0), gravity(30935, 3.0);
  double P1 = 0, P2 = 0;
  StandIn first(30806, [&](const std::vector<double>&) { return P1; });
  StandIn second(30815, [&](const std::vector<double>&) { return P2; });
  double d = Pt(0, 0, 0), e = Pt(1, 0, 0);
  // no record
  EXPECT_NEAR(Call(30944, {(double)a, 7, 0, d, e}), 90.0, 1e-3);
  UL r = Record();
  // previous axis missing: the carried-over literal
  EXPECT_NEAR(Call(30944, {(double)a, 7, 0, d, e}), 100 + 36 + 3.0, 1e-3);
  EXPECT_EQ(carried.Calls(), 0u);
  ASSERT_EQ(move.Calls(), 1u);
  EXPECT_EQ(CodeOf(move.Args(0)[2]), CodeOf(d)) << "the move term about the new axis";
  // with a previous axis the carried-over term, from the turn times 3 / 1
  P1 = Pt(0, 0, 1), P2 = Pt(1, 0, 1);
  EXPECT_NEAR(Call(30944, {(double)a, 7, 0, d, e}), 123.0, 1e-3);
  ASSERT_EQ(carried.Calls(), 1u);
  EXPECT_NEAR(carried.Args(0)[0], 2, 1e-6);
  EXPECT_NEAR(carried.Args(0)[1], 4, 1e-6);
  EXPECT_NEAR(carried.Args(0)[2], 30, 1e-6);
  ASSERT_EQ(gravity.Calls(), 2u);
  EXPECT_NEAR(gravity.Args(1)[0], 0.5, 1e-6);
  EXPECT_EQ(gravity.Args(1)[1], 7.0);
  // a moment of inertia or a mass too small
  sfDelAtr(a, kInertia);
  EXPECT_NEAR(Call(30944, {(double)a, 7, 0, d, e}), 6.0, 1e-3);
  PutNum(a, kInertia, 2);
  sfDelAtr(a, kMass);
  EXPECT_NEAR(Call(30944, {(double)a, 7, 0, d, e}), 11.0, 1e-3);
  PutNum(a, kMass, 4);
  // the gravity-only case: no record, level and outcome at their literals
  Del(a, kHeld, r);
  g90695 = 5, g88636 = 75;
  size_t moves = move.Calls();
  EXPECT_NEAR(Call(30944, {(double)a, 7, 0, d, e}), 3.0, 1e-3);
  EXPECT_EQ(move.Calls(), moves);
}

}  // namespace tipping_steps_test
