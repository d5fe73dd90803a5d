// Trial moves with contact roll-back, pending motions and the motion
// stepper: the smallest contact fraction, the translation and turn trials,
// one step off a motion (also against the sign of its amount), the stepper's
// passes and hook, and the clearing of motions and turn totals.
#include <cmath>
#include <map>

#include <optional>

#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "point_hub_standins.h"
#include "record_section_fixture.h"

namespace pending_motions_test {

using library_literals::LitCell;

constexpr UL kBlock = 108712, kLink = 104685, kRecords = 402043;
constexpr UL kP0 = 107867, kP1 = 107881, kP2 = 107891, kStep = 107907, kLeft = 107914, kKind = 107935;
constexpr UL kNumAtrs[] = {kBlock, kP0, kP1, kP2, kStep, kLeft, kKind, 107951, 107994, 107959, 108005,
                           107983, 108020, 107808, 107827, 107838};

class Motions : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, kRecords, 89633, 404352, 154831});
    for (UL a : kNumAtrs) {
      Words({a});
      sfDeclNumAtr(a);
    }
    // sf24208: none 0, end count 0
    PlantZeros({213392, 213136});
    // sf30460: tolerance 1e-9, zero 0, nothing 0
    SetLit(LitCell(30460, 0), 1e-9);
    SetLit(LitCell(30460, 1), 0);
    SetLit(LitCell(30460, 2), 0);
  }
};

// ---------------------------------------------------------------------------
// One step off a motion.

TEST_F(Motions, StepsTakeTheAmountToZeroWhateverTheSigns) {
  struct Case {
    double step, amount;
    std::vector<double> steps;
  } cases[] = {
      {5, 15, {5, 5, 5}},
      {2, 5, {2, 2, 1}},
      {-2, -5, {-2, -2, -1}},
      // a step against the amount's sign is taken with the amount's sign:
      // the amount never grows away from zero
      {5, -12, {-5, -5, -2}},
      {-3, 7, {3, 3, 1}},
  };
  for (const Case& c : cases) {
    UL o = Obj();
    PutNum(o, 107951, c.step);
    PutNum(o, 107994, c.amount);
    std::vector<double> got;
    for (int i = 0; i < 10; i++) {
      double t = Checked([&] { return sf30460(o, 107951, 107994); });
      if (t == 0) break;
      got.push_back(t);
    }
    EXPECT_EQ(got, c.steps) << c.step << " " << c.amount;
    EXPECT_EQ(NumOf(o, 107994), 0) << c.step << " " << c.amount;
    EXPECT_EQ(ValuesOf(o, 107994).size(), 1u);
  }
}

// ---------------------------------------------------------------------------
// Contact fractions and the trials.

class LinkedTrials : public Motions {
 protected:
  void SetUp() override {
    Motions::SetUp();
    // sf30386: start 5, upper 1
    SetLit(LitCell(30386, 0), 5);
    SetLit(LitCell(30386, 1), 1);
    // sf30500: start 5, upper 1, threshold 1, none 0, free 81, contact 82
    const double t[] = {5, 1, 1, 0, 81, 82};
    for (UL k = 0; k < 6; k++) SetLit(LitCell(30500, k), t[k]);
    // sf30518: no turn, none 0, no block 199, save 0, done 71, refused 72
    const double m[] = {0, 0, 199, 0, 71, 72};
    SetLit(417077, m[0]);
    SetLit(415939, m[1]);
    SetLit(407650, m[2]);
    SetLit(416398, m[3]);
    SetLit(414015, m[4]);
    SetLit(412724, m[5]);
    // sf30323: start 5, upper 1, threshold 1, free 91, contact 92,
    // translation 0, save 0, no block 199, scratch offsets 1 and 2, count
    // raised by 3
    const double r[] = {5, 1, 1, 91, 92, 0, 0, 0, 0, 199, 1, 2, 3};
    for (UL k = 0; k < 13; k++) SetLit(LitCell(30323, k), r[k]);
    sfClearRing(89633);
  }
};

TEST_F(LinkedTrials, TranslationTrialWithoutContactMovesTheWholeWay) {
  // block 1 at x 0..10, block 3 of the contact list far away; a block that
  // hangs on block 1 moves with it
  PlantBlock(1, nullptr, 10, 10, 10, 0, 0, 0);
  PlantBlock(2, nullptr, 10, 10, 10, 0, 50, 0);
  PlantBlock(3, nullptr, 10, 10, 10, 200, 0, 0);
  UL body = BlockObject(1), rider = BlockObject(2), far = BlockObject(3);
  Put(body, kLink, rider);
  AppendToRing(far, 89633);
  // nothing touched: the full move, free
  StandIn relinked(30316, 0.0);
  auto c0 = Centre(1), d0 = Centre(2);
  EXPECT_EQ(Checked([&] { return sf30500(10, 0, 0, body); }), 81);
  EXPECT_NEAR(Centre(1)[0] - c0[0], 10, 1e-9);
  EXPECT_NEAR(Centre(2)[0] - d0[0], 10, 1e-9) << "the linked set moves together";
  EXPECT_EQ(relinked.Calls(), 0u);
  UL empty = PlantRing(1990001, true);
  EXPECT_EQ(Checked([&] { return sf30386(1, empty); }), 5) << "the starting value";
}

TEST_F(LinkedTrials, TurnTrialGivesTheMotionNodesBack) {
  PlantBlock(1, nullptr, 10, 10, 10, 0, 0, 0);
  UL body = BlockObject(1);
  // the current motion's reserved nodes, each marked with values of its own
  rbCenPoi1 = 11;
  rbCenPoi2 = 12;
  rbCenPoi3 = 13;
  if (sfNodeCount() < 20) sfSetNodeCount(20);
  double n0 = sPVb401(), n1 = sPVb402(), n2 = sPVb403();
  const double marks[3][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  const double nodes[3] = {n0, n1, n2};
  for (int i = 0; i < 3; i++) {
    NodeArea[(int)nodes[i]][0] = marks[i][0];
    NodeArea[(int)nodes[i]][1] = marks[i][1];
    NodeArea[(int)nodes[i]][2] = marks[i][2];
  }
  double a = sfNewPoi(5, 5, 0), b = sfNewPoi(5, 5, 10), c = sfNewPoi(5, 5, 5);
  double count = sfNodeCount();
  EXPECT_EQ(Checked([&] { return sf30323(a, b, c, 90, body); }), 91);
  EXPECT_EQ(sfNodeCount(), count);
  for (int i = 0; i < 3; i++)
    for (int k = 0; k < 3; k++) EXPECT_EQ(NodeArea[(int)nodes[i]][k], marks[i][k]) << i << " " << k;
  EXPECT_FALSE(Drawn("419320")) << "no contact, nothing printed";
  for (double p : {a, b, c}) sfDelPoi(p);
}

// ---------------------------------------------------------------------------
// Setting motions and the stepper.

class Stepper : public Motions {
 protected:
  void SetUp() override {
    Motions::SetUp();
    // sf30468: step 2, kind 1, done 1
    SetLit(LitCell(30468, 0), 2);
    SetLit(LitCell(30468, 1), 1);
    SetLit(LitCell(30468, 2), 1);
    SetLit(417238, 1);
    // sf30477: done, selectors 1 2 3, step sizes 3 4 5
    const double a[] = {1, 1, 2, 3, 3, 4, 5};
    for (UL k = 0; k < 7; k++) SetLit(LitCell(30477, k), a[k]);
    // sf30452: moved 1, still 0, threshold 0, kinds 1 2 3, hook on 1, go on
    // 7, no hook 0, stopped 55, ended 56, none 0, axis selectors 1 2 3
    const double s[] = {1, 0, 0, 1, 2, 3, 1, 7, 0, 55, 56, 0, 1, 2, 3};
    for (UL k = 0; k < 15; k++) SetLit(LitCell(30452, k), s[k]);
    g89609 = 0;
    hubs.emplace();
  }
  void TearDown() override {
    g89609 = 0;
    Motions::TearDown();
  }
  std::optional<PointHubs> hubs;
};

TEST_F(Stepper, SettingAMotionKeepsCopiesOfThePoints) {
  UL a = Obj();
  double p0 = sfNewPoi(1, 2, 3), p1 = sfNewPoi(4, 5, 6), p2 = sfNewPoi(7, 8, 9);
  UL before = LiveCells();
  double pc = sfNewPoi(0, 0, 0);
  const long point = (long)LiveCells() - (long)before;
  sfDelPoi(pc);
  // the record object, its listing on a, six number facts and three points
  const long kept = kNewRing + kTriple + 6 * (kNumAtr + kNumVal) + 3 * point;
  EXPECT_EQ(Call(30468, {p0, p1, p2, 6, (double)a}, kept), 1);
  std::vector<UL> recs = ValuesOf(a, kRecords);
  ASSERT_EQ(recs.size(), 1u);
  UL r = recs[0];
  EXPECT_EQ(NumOf(r, kStep), 2);
  EXPECT_EQ(NumOf(r, kLeft), 6);
  EXPECT_EQ(NumOf(r, kKind), 1);
  double q0 = NumOf(r, kP0);
  EXPECT_NE(q0, p0) << "a copy, not the caller's point";
  EXPECT_EQ(PointHubs::Of(q0), (PointHubs::V3{1, 2, 3}));
  EXPECT_EQ(PointHubs::Of(NumOf(r, kP2)), (PointHubs::V3{7, 8, 9}));
  // a second call adds a second record
  sf30468(p0, p1, p2, 4, a);
  EXPECT_EQ(ValuesOf(a, kRecords).size(), 2u);

  // turns about own axes: by selector; an unknown selector stores nothing
  UL m = Obj();
  Checked([&] { return sf30477(m, 2, 7); }, 2 * (kNumAtr + kNumVal));
  EXPECT_EQ(NumOf(m, 107959), 4);
  EXPECT_EQ(NumOf(m, 108005), 7);
  Checked([&] { return sf30477(m, 9, 7); });
  for (double p : {p0, p1, p2}) sfDelPoi(p);
}

TEST_F(Stepper, PathTurnsAndOwnTurnsRunTogetherToTheirEnd) {
  UL a = Obj(), m = Obj();
  Put(a, kLink, m);
  double p0 = sfNewPoi(0, 0, 0), p1 = sfNewPoi(1, 0, 0), p2 = sfNewPoi(0, 1, 0);
  sf30468(p0, p1, p2, 6, a);  // kind 1, 6 in steps of 2
  SetLit(LitCell(30468, 1), 3);
  sf30468(p0, p1, p2, 5, a);  // kind 3, 5 in steps of 2
  sf30477(m, 2, 7);           // about m's second axis, 7 in steps of 4
  std::vector<double> turns, qz;
  StandIn trial(30323, [&](const std::vector<double>& x) {
    turns.push_back(x[3]);
    qz.push_back(PointHubs::Of(x[1])[2]);
    return 0.0;
  });
  StandIn own(30431, 0.0);
  EXPECT_EQ(Call(30452, {(double)a}, 0), 56);
  EXPECT_EQ(turns, (std::vector<double>{2, 2, 2, 2, 2, 1}));
  // the kind-3 turn runs about p0 along the normal of the plane: q = (0, 0, 1)
  EXPECT_EQ(qz, (std::vector<double>{0, 1, 0, 1, 0, 1}));
  ASSERT_EQ(own.Calls(), 2u);
  EXPECT_EQ(own.Args(0), (std::vector<double>{(double)m, 2, 4}));
  EXPECT_EQ(own.Args(1), (std::vector<double>{(double)m, 2, 3}));

  // cleared: no records on a, no pending turns on m, the points freed
  std::vector<UL> recs = ValuesOf(a, kRecords);
  std::vector<double> owned;
  for (UL r : recs)
    for (UL at : {kP0, kP1, kP2}) owned.push_back(NumOf(r, at));
  sf30442(a);
  EXPECT_TRUE(ScratchRegister().empty());
  EXPECT_TRUE(ValuesOf(a, kRecords).empty());
  for (UL at : {107959u, 108005u}) EXPECT_TRUE(ValuesOf(m, at).empty());
  for (UL r : recs)
    for (UL at : {kP0, kP1, kP2, kStep, kLeft, kKind}) EXPECT_TRUE(ValuesOf(r, at).empty());
  for (double p : owned) EXPECT_TRUE(Freed(CodeOf(p)));
  for (double p : {p0, p1, p2}) sfDelPoi(p);
}

class HookedStepper : public Stepper {
 protected:
  void SetUp() override {
    Stepper::SetUp();
    PlantWord(30166, "steppingHook");
    Def("steppingHook", 4, "( 0 ret )");
    Put(30166, W("cifTranslated"), W("cYes"));
    Put(404352, 154831, 30166);
    g89609 = 1;
  }
};

TEST_F(HookedStepper, TheHookRunsAfterEachPassAndCanStopTheRun) {
  UL a = Obj();
  double p0 = sfNewPoi(0, 0, 0), p1 = sfNewPoi(1, 0, 0), p2 = sfNewPoi(0, 1, 0);
  StandIn trial(30323, 0.0);
  // nothing pending: one pass, the hook once, ended
  {
    StandIn hook(30166, 7.0);
    EXPECT_EQ(Call(30452, {(double)a}), 56);
    EXPECT_EQ(hook.Calls(), 1u);
  }
  sf30468(p0, p1, p2, 6, a);
  // go on after the first pass, stop after the second
  {
    UL k = 0;
    StandIn counted(30166, [&](const std::vector<double>&) { return k++ == 0 ? 7.0 : 8.0; });
    EXPECT_EQ(Call(30452, {(double)a}), 55);
    EXPECT_EQ(counted.Calls(), 2u);
  }
  EXPECT_EQ(trial.Calls(), 2u);
  EXPECT_EQ(NumOf(ValuesOf(a, kRecords)[0], kLeft), 2) << "the remaining amount where the stop left it";
  for (double p : {p0, p1, p2}) sfDelPoi(p);
}

TEST_F(Stepper, TurnTotalsClearedOverTheLinkedSet) {
  UL a = Obj(), m = Obj();
  Put(a, kLink, m);
  Put(m, kLink, a);  // a cycle: the linked set still ends
  for (UL o : {a, m})
    for (UL at : {107808u, 107827u, 107838u}) PutNum(o, at, 30);
  SetLit(LitCell(30488, 0), 9);
  EXPECT_EQ(Call(30488, {(double)a}, -2 * 3 * (kNumAtr + kNumVal)), 9);
  for (UL o : {a, m})
    for (UL at : {107808u, 107827u, 107838u}) EXPECT_TRUE(ValuesOf(o, at).empty());
}

}  // namespace pending_motions_test
