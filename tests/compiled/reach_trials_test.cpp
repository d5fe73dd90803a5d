// Arm-reach trials on the world snapshot: the hand-over to the two-arm word,
// the four independent tests of the trial mode, the fixed trial that always
// puts the world back, the candidate-mode selector, and the placement step
// that runs two trials on a probe cube.
//
// The reach test, the companion check and the words the trials hand over to
// are stand-ins scripted to their contracts; the snapshot is the engine's.
#include <cmath>
#include <vector>

#include "compiled/core_verbs/core_verbs.h"
#include "geometry/geometry.h"
#include "record_section_fixture.h"
#include "tlan/primitives/entries.h"

namespace reach_trials_test {

constexpr UL kListA = 637659, kListB = 633574, kBlock = 108712;

class ReachTrialWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kListA, kListB, kBlock});
    sfDeclNumAtr(kListA);
    sfDeclNumAtr(kListB);
    sfDeclNumAtr(kBlock);
    // sf49293
    SetLit(1389845, 11);  // initial result
    SetLit(1389810, 12);  // hand-over mode
    SetLit(1389705, 13);
    SetLit(1389430, 14);
    SetLit(1390050, 15);  // reach test failed
    SetLit(1390965, 16);
    SetLit(1391010, 17);
    SetLit(1389675, 21);  // f: save
    SetLit(1390815, 22);  // f: companion check
    SetLit(1390600, 23);  // f: companion check
    SetLit(1390340, 24);  // recording object during the check
    SetLit(1390160, 25);
    SetLit(1389975, 26);
    SetLit(1380388, 27);
    SetLit(1380811, 50);  // lowest companion result taken
    SetLit(1389350, 28);  // f: fixed result
    SetLit(1389855, 29);
    SetLit(1390975, 30);  // f: restore
    SetLit(1389935, 31);
    // sf53083
    SetLit(1391617, 41);
    SetLit(1385996, 42);  // reach test failed
    SetLit(1386442, 43);
    SetLit(1386689, 44);
    SetLit(1386292, 45);  // f: apply the angles
    SetLit(1389211, 46);
    SetLit(1390411, 47);
    SetLit(1390786, 48);
    SetLit(1391111, 49);
    SetLit(1391611, 51);
    SetLit(1391811, 52);
    SetLit(1391986, 53);  // switch the recording object
    SetLit(1392161, 54);
    SetLit(1385421, 53);  // and put it back
    SetLit(1384700, 55);
    // sf72771
    SetLit(1392512, 61);
    SetLit(1384321, 62);
    g86707 = g86889 = g86929 = g688059 = g688514 = g684441 = g639734 = 0;
    PlantBlock(3);  // the snapshot covers the blocks below the count
    rbAxis[3][1][0] = 5;
  }
  static bool Near(const std::vector<std::vector<double>>& got, const std::vector<std::vector<double>>& want) {
    if (got.size() != want.size()) return false;
    for (size_t i = 0; i < got.size(); i++)
      for (size_t k = 0; k < 3; k++)
        if (std::fabs(got[i].at(k) - want[i].at(k)) > 1e-3) return false;
    return true;
  }
};

// Stand-ins for the four chain ends of the two arm pairs.
struct ArmEnds {
  ArmEnds(double a, double b, double c, double d) : e1(66983, a), e2(66995, b), e3(70489, c), e4(70495, d) {}
  StandIn e1, e2, e3, e4;
};

TEST_F(ReachTrialWords, CandidateModeOfThePalmsChainEnd) {
  struct {
    double palm, want;
    const char* what;
  } const kCases[] = {
      {101, 61, "end of the first chain of the first pair"},
      {102, 61, "end of the second chain of the first pair"},
      {103, 62, "end of a second-pair chain"},
      {104, 62, "end of both pairs: the second test wins"},
      {105, 0, "none of the four ends"},
  };
  for (const auto& k : kCases) {
    // the first pair's second end is 104 too in the last case, 102 otherwise
    ArmEnds ends(101, k.palm == 104 ? 104 : 102, 103, 104);
    EXPECT_EQ(R6(Call(72771, {k.palm, 999})), k.want) << k.what;
  }
}

TEST_F(ReachTrialWords, HandOverLeavesSnapshotAndRoleAlone) {
  StandIn mode(72022, 12.0), role(56001, 0.0), test(37484, 0.0);
  StandIn save(49158, 0.0), restore(49167, 0.0);
  ArmEnds ends(101, 0, 0, 0);
  double during = -1;
  StandIn handScript(72481, [&](const std::vector<double>&) {
    during = sPVb674();
    return 777.0;
  });
  sPVb675(3);
  EXPECT_EQ(R6(Call(49293, {101, 820052, 300, 1, 2, 21})), 777);
  ASSERT_EQ(handScript.Calls(), 1u);
  EXPECT_EQ(R6(handScript.Args(0)), (std::vector<double>{101, 820052, 300, 61})) << "b unresolved, mode of the palm";
  EXPECT_EQ(R6(during), 61);
  EXPECT_EQ(sPVb674(), 3) << "the mode word is back";
  EXPECT_EQ(role.Calls() + test.Calls() + save.Calls() + restore.Calls(), 0u);
}

TEST_F(ReachTrialWords, TheTrialModeDecidesSaveCheckResultAndRestore) {
  struct {
    double f, test, check, want;
    bool saved, checked, restored;
    const char* what;
  } const kCases[] = {
      {99, 0, 60, 11, false, false, false, "a mode of none of the cells runs the test only"},
      {21, 0, 60, 11, true, false, false, "save"},
      {22, 0, 60, 60, false, true, false, "companion check taken"},
      {23, 0, 40, 11, false, true, false, "companion check below the lowest kept"},
      {28, 0, 60, 29, false, false, false, "fixed result"},
      {30, 0, 60, 11, false, false, true, "restore"},
      {22, 15, 60, 17, false, false, false, "a failed test skips the check"},
      {30, 15, 60, 17, false, false, true, "and still restores when asked"},
  };
  for (const auto& k : kCases) {
    StandIn mode(72022, 0.0), role(56001, [](const std::vector<double>& a) { return a[0] + 1000; });
    StandIn save(49158, 0.0), restore(49167, 0.0), message(35851, 0.0);
    StandIn test(37484, [&](const std::vector<double>&) {
      rbAxis[3][1][0] = 99;
      return k.test;
    });
    double recording = -1;
    StandIn check(37454, [&](const std::vector<double>&) {
      recording = g86889;
      return k.check;
    });
    g86889 = 7;
    rbAxis[3][1][0] = 5;
    EXPECT_EQ(R6(Call(49293, {101, 200, 300, 1, 2, k.f})), k.want) << k.what;
    ASSERT_EQ(test.Calls(), 1u) << k.what;
    EXPECT_EQ(R6(test.Args(0)), (std::vector<double>{101, 1200, 300, 14})) << k.what << ": b resolved";
    EXPECT_EQ(save.Calls(), k.saved ? 1u : 0u) << k.what;
    EXPECT_EQ(check.Calls(), k.checked ? 1u : 0u) << k.what;
    if (k.checked) {
      EXPECT_EQ(R6(check.Args(0)), (std::vector<double>{101, 25, 26, 27})) << k.what;
      EXPECT_EQ(R6(recording), 24) << k.what;
    }
    EXPECT_EQ(g86889, 7) << k.what;
    EXPECT_EQ(restore.Calls(), k.restored ? 1u : 0u) << k.what;
    EXPECT_EQ(message.Calls(), k.test == 15 ? 1u : 0u) << k.what;
    if (message.Calls() == 1) EXPECT_EQ(R6(message.Args(0)), (std::vector<double>{1390780, 16})) << k.what;
    EXPECT_EQ(R6(g688059), 31) << k.what;
  }
}

TEST_F(ReachTrialWords, SaveAndRestoreInOneTrialPutTheWorldBack) {
  SetLit(1390975, 21);  // the save mode restores too
  StandIn mode(72022, 0.0), role(56001, 200.0), save(49158, 0.0), restore(49167, 0.0);
  StandIn test(37484, [](const std::vector<double>&) {
    rbAxis[3][1][0] = 99;
    return 0.0;
  });
  Call(49293, {101, 200, 300, 1, 2, 21});
  EXPECT_EQ(rbAxis[3][1][0], 5);
  Call(49293, {101, 200, 300, 1, 2, 99});
  EXPECT_EQ(rbAxis[3][1][0], 99) << "without a restore the arm stays where the test turned it";
}

TEST_F(ReachTrialWords, FixedTrialAlwaysPutsTheWorldBack) {
  struct {
    double test, f, sw, want, companion;
    bool applied, recorded;
    double recordingAfter;
    const char* what;
  } const kCases[] = {
      {42, 45, 0, 44, 0, false, false, 7, "failed test: message, world back, failure result"},
      {0, 45, 0, 52, 51, true, false, 7, "angles applied after the restore"},
      {0, 99, 53, 66, 66, false, false, 7, "companion check with the recording object switched"},
      {0, 99, 0, 66, 66, false, false, 7, "companion check without the switch"},
  };
  for (const auto& k : kCases) {
    StandIn role(56001, 200.0), message(35851, 0.0), apply(46971, 0.0), record(56613, 0.0);
    StandIn test(37484, [&](const std::vector<double>&) {
      rbAxis[3][1][0] = 99;
      return k.test;
    });
    double recording = -1;
    StandIn check(37454, [&](const std::vector<double>&) {
      recording = g86889;
      return 66.0;
    });
    g86889 = 7;
    g86929 = -5;
    g639734 = k.sw;
    rbAxis[3][1][0] = 5;
    EXPECT_EQ(R6(Call(53083, {101, 200, 300, 8, 9, k.f})), k.want) << k.what;
    EXPECT_EQ(rbAxis[3][1][0], 5) << k.what;
    EXPECT_EQ(apply.Calls(), k.applied ? 1u : 0u) << k.what;
    EXPECT_EQ(record.Calls(), 0u) << k.what;
    EXPECT_EQ(R6(g86889), k.recordingAfter) << k.what;
    if (k.test == 42) {
      ASSERT_EQ(message.Calls(), 1u);
      EXPECT_EQ(R6(message.Args(0)), (std::vector<double>{1385904, 43}));
      EXPECT_EQ(g86929, -5) << "the failure path leaves the companion result alone";
      EXPECT_EQ(check.Calls(), 0u);
    } else {
      EXPECT_EQ(R6(g86929), k.companion) << k.what;
    }
    if (check.Calls() == 1) {
      EXPECT_EQ(R6(check.Args(0)), (std::vector<double>{101, 8, 9, 55})) << k.what;
      EXPECT_EQ(R6(recording), k.sw == 53 ? 54 : 7) << k.what;
    }
  }
  // The angles are recorded only while both recording globals ask for it.
  StandIn role(56001, 200.0), test(37484, 0.0), apply(46971, 0.0), record(56613, 0.0);
  g688514 = 46;
  g684441 = 47;
  EXPECT_EQ(R6(Call(53083, {101, 200, 300, 8, 9, 45})), 52);
  ASSERT_EQ(record.Calls(), 1u);
  EXPECT_EQ(R6(record.Args(0)), (std::vector<double>{48, 101, 49}));
}

class PlacementStepWords : public ReachTrialWords {
 protected:
  void SetUp() override {
    ReachTrialWords::SetUp();
    SetLit(1383763, 71);  // success
    SetLit(1381401, 2);   // cube edge
    SetLit(1381751, 0.5);
    SetLit(1382926, 72);
    SetLit(1382426, 1);  // grasp points
    SetLit(1383026, 2);
    SetLit(1381651, 3);
    SetLit(1382001, 4);
    SetLit(1380926, 0.25);
    SetLit(1381426, 5);
    SetLit(1381526, 6);
    SetLit(1381226, 73);  // candidate mode during the trials
    SetLit(1380501, 74);
    SetLit(1380901, 75);
    SetLit(1380701, 76);
    SetLit(1380576, 77);  // first trial failed
    SetLit(1379976, 78);
    SetLit(1380051, 79);
    SetLit(1386632, 80);
    SetLit(1360981, 81);
    SetLit(1366601, 82);
    SetLit(1386707, 83);  // second trial failed
    SetLit(1385257, 84);
    SetLit(1385757, 85);
    g684085 = 10;
    for (int i = 0; i < 3; i++) pts[i] = sfNewPoi(i, 10 + i, 20 + i);
    g633785 = pts[0];
    g637139 = pts[1];
    g637889 = pts[2];
  }
  void TearDown() override {
    for (double p : pts) sfDelPoi(p);
    ReachTrialWords::TearDown();
  }
  double pts[3] = {};
};

TEST_F(PlacementStepWords, TrialOutcomes) {
  struct {
    double k1, k2, want;
    UL trials, message;
    bool reported;
    const char* what;
  } const kCases[] = {
      {0, 0, 71, 2, 0, true, "both trials pass: the cube goes back to the pool"},
      {77, 0, 79, 1, 1366451, false, "first trial fails: the second does not run"},
      {0, 83, 85, 2, 1385782, false, "second trial fails"},
  };
  for (const auto& k : kCases) {
    const UL cube = Obj(), palm = Obj(), b = Obj();
    StandIn supplier(46933, (double)cube), list(51908, 0.0);
    StandIn report(36859, 0.0), message(35851, 0.0);
    StandIn toWorld(29825, [](const std::vector<double>& a) {
      return sfNewPoi(sfPoiX(a[0]) + 100, sfPoiY(a[0]), sfPoiZ(a[0]));
    });
    std::vector<double> modes;
    StandIn trial(49293, [&](const std::vector<double>&) {
      modes.push_back(sPVb674());
      return modes.size() == 1 ? k.k1 : k.k2;
    });
    std::vector<std::vector<double>> placed;
    StandIn placeScript(52065, [&](const std::vector<double>& a) {
      for (int i = 1; i <= 3; i++) placed.push_back({sfPoiX(a[i]), sfPoiY(a[i]), sfPoiZ(a[i])});
      return 0.0;
    });
    std::vector<std::vector<double>> grasps;
    StandIn graspScript(54848, [&](const std::vector<double>& a) {
      for (int i = 0; i < 3; i++) grasps.push_back({sfPoiX(a[i]), sfPoiY(a[i]), sfPoiZ(a[i])});
      return 0.0;
    });
    sPVb675(3);
    EXPECT_EQ(R6(Call(51865, {(double)palm, (double)b}, RecordSection::kNewRing)), k.want) << k.what;
    EXPECT_EQ(trial.Calls(), k.trials) << k.what;
    EXPECT_EQ(R6(modes), std::vector<double>(k.trials, 73)) << k.what;
    EXPECT_EQ(sPVb674(), 3) << k.what << ": the mode word is back";
    ASSERT_GE(trial.Calls(), 1u);
    const double N = trial.Args(0)[2];
    EXPECT_EQ(R6(trial.Args(0)), (std::vector<double>{(double)palm, (double)cube, N, 74, 75, 76})) << k.what;
    if (trial.Calls() == 2)
      EXPECT_EQ(R6(trial.Args(1)), (std::vector<double>{(double)palm, (double)cube, N, 80, 81, 82})) << k.what;
    EXPECT_EQ(report.Calls(), k.reported ? 1u : 0u) << k.what;
    if (k.reported) EXPECT_EQ(R6(report.Args(0)), (std::vector<double>{(double)cube, (double)palm, N})) << k.what;
    EXPECT_EQ(message.Calls(), k.message ? 1u : 0u) << k.what;
    if (k.message) EXPECT_EQ(R6(message.Args(0)[0]), (double)k.message) << k.what;
    EXPECT_NE(te[CodeOf(N)], TeFree) << k.what << ": the grasp record stays";
    EXPECT_TRUE(Near(placed, {{100, 10, 20}, {101, 11, 21}, {102, 12, 22}})) << k.what;
    EXPECT_TRUE(Near(grasps, {{10, 1, 2}, {10, 3, 4}, {9.75, 5, 6}})) << k.what;
  }
}

TEST_F(PlacementStepWords, TheListGlobalChoosesTheWordList) {
  const UL b = Obj();
  for (double x : {1, 2, 3}) PutNum(b, kListA, x);
  for (double x : {7, 8}) PutNum(b, kListB, x);
  struct {
    double list;
    std::vector<double> want;
  } const kCases[] = {{395806, {1, 2, 3}}, {395807, {7, 8}}};
  for (const auto& k : kCases) {
    g637459 = k.list;
    std::vector<double> seen;
    StandIn list(51908, [&](const std::vector<double>& a) {
      seen = Nums(CodeOf(a[0]));
      return 0.0;
    });
    StandIn supplier(46933, (double)Obj()), place(52065, 0.0), grasp(54848, 0.0), trial(49293, 0.0);
    StandIn report(36859, 0.0), toWorld(29825, [](const std::vector<double>&) { return sfNewPoi(0, 0, 0); });
    Call(51865, {(double)Obj(), (double)b}, RecordSection::kNewRing);
    EXPECT_EQ(seen, k.want) << k.list;
  }
}

}  // namespace reach_trials_test
