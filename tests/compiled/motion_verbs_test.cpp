// Turns of a named block, moves and turns of a linked set, the own-frame
// motion words and the redraw-and-pause step, with what each writes to the
// motion file while recording is on.
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "compiled/core_motion/core_motion.h"
#include "menus/menus.h"
#include "record_section_fixture.h"

extern int32_t rbWord478, rbVecAngMode, rbWord480;

namespace motion_verbs_test {

constexpr UL kBlock = 108712, kLink = 104685, kGroupObj = 683789, kGroupList = 682330, kNoRecord = 586639;

// One line of the motion file, split at its blanks.
struct MotionStep {
  std::string name, block;
  std::vector<double> nums;  // time, axis, amount, speed, switch
};

class MotionVerbs : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlock, kLink, kGroupObj, kGroupList, kNoRecord, 106734, 106748, 106754, 107808, 107827, 107838});
    sfDeclNumAtr(kBlock);
    W("cBlkNum");
    remove("JFAM2.txt");
    mot_ = W("MotR");
    VarDef[16] = mot_;  // the motion file takes steps of this motion only
    name_ = std::make_unique<StandIn>(1329648, [this](const std::vector<double>&) { return (double)mot_; });
    time_ = std::make_unique<StandIn>(1329368, 0.0);
    rec_ = std::make_unique<StandIn>(1329108, [this](const std::vector<double>&) { return recording_; });
    traceSw_ = std::make_unique<StandIn>(1329668, 0.0);
  }
  void TearDown() override {
    name_.reset();
    time_.reset();
    rec_.reset();
    traceSw_.reset();
    remove("JFAM2.txt");
    RecordSection::TearDown();
  }
  // The gate cells of a verb: R names VarDef entry 16 (the motion name),
  // which differs from Z = 0; N = 0 differs from the name; S = 1.
  static void OpenGate(UL r, UL z, UL n, UL s) {
    SetLit(r, 16);
    SetLit(z, 0);
    SetLit(n, 0);
    SetLit(s, 1);
  }
  static std::vector<MotionStep> Steps() {
    std::vector<MotionStep> out;
    std::istringstream in(ReadFileBytes("JFAM2.txt"));
    std::string line;
    while (std::getline(in, line, ';')) {
      std::istringstream f(line);
      std::string tag;
      MotionStep s;
      if (!(f >> tag >> s.name)) continue;
      double t;
      f >> t;
      s.nums.push_back(t);
      f >> s.block;
      double x;
      while (f >> x) s.nums.push_back(x);
      out.push_back(s);
    }
    return out;
  }
  UL mot_ = 0;
  double recording_ = 1;
  std::unique_ptr<StandIn> name_, time_, rec_, traceSw_;
};

// ---------------------------------------------------------------------------
// Turns of a named block.

class Rotation : public MotionVerbs {
 protected:
  void SetUp() override {
    MotionVerbs::SetUp();
    OpenGate(1611424, 1611267, 1611190, 1611390);
    SetLit(1611272, 7);  // speed
    SetLit(1611302, 8);  // switch
    SetLit(1611404, Sentinel(1));
    SetLit(1610904, Sentinel(2));
    SetLit(1611065, Sentinel(3));
    SetLit(1610899, 41);  // switch 1 of a block without its own
    SetLit(1611114, 51);  // the fixed switches
    SetLit(1611120, 52);
    SetLit(1611081, 53);
  }
};

TEST_F(Rotation, TurnRecordsOneStepWhetherOrNotTheEngineTurned) {
  UL b = PlantBlock(1, "blkR1");
  UL none = W("noBlockHere");
  struct Case {
    UL word;
    double axis, angle;
    std::string amount;
  } cases[] = {
      {b, 3, 30, "30"},       // a real turn
      {b, 2, 1e-9, "0"},      // too small for the engine: still one step
      {none, 1, -45, "-45"},  // no block at all: still one step
  };
  for (const Case& c : cases) {
    remove("JFAM2.txt");
    EXPECT_EQ(Checked([&] { return sf32332(c.word, c.axis, c.angle); }), Sentinel(1));
    std::vector<MotionStep> s = Steps();
    ASSERT_EQ(s.size(), 1u) << c.angle;
    EXPECT_EQ(s[0].name, "MotR");
    EXPECT_EQ(s[0].nums, (std::vector<double>{0, c.axis, std::stod(c.amount), 7, 8}));
    // the fixed switches are back after the turn
    EXPECT_EQ(rbWord478, 51);
    EXPECT_EQ(rbVecAngMode, 52);
    EXPECT_EQ(rbWord480, 53);
  }
}

TEST_F(Rotation, EachFailedGateTestKeepsTheStepOut) {
  UL b = PlantBlock(1, "blkR2");
  // the VarDef entry equal to Z; the name equal to N; the switch off
  for (int k = 0; k < 3; k++) {
    OpenGate(1611424, 1611267, 1611190, 1611390);
    recording_ = 1;
    if (k == 0) SetLit(1611267, mot_);
    if (k == 1) SetLit(1611190, mot_);
    if (k == 2) recording_ = 0;
    remove("JFAM2.txt");
    EXPECT_EQ(Checked([&] { return sf32332(b, 3, 10); }), Sentinel(1));
    EXPECT_TRUE(Steps().empty()) << k;
  }
}

TEST_F(Rotation, SwitchesFromTheBlockObject) {
  UL full = Obj(), partial = Obj(), bare = Obj();
  PutNum(full, 106734, 11);
  PutNum(full, 106748, 12);
  PutNum(full, 106754, 13);
  PutNum(partial, 106734, 21);
  struct Case {
    UL o;
    int s1, s2, s3;
  } cases[] = {{full, 11, 12, 13}, {partial, 21, 0, 0}, {bare, 41, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Checked([&] { return sf32340(c.o); }), Sentinel(2));
    EXPECT_EQ(rbWord478, c.s1);
    EXPECT_EQ(rbVecAngMode, c.s2);
    EXPECT_EQ(rbWord480, c.s3);
    EXPECT_NEAR(g88797, c.s1, 1e-6);  // read back through a number cell
  }
  EXPECT_EQ(Call(32350), Sentinel(3));
  EXPECT_EQ(g88811, 53);
  EXPECT_EQ(rbWord480, 53);
}

TEST_F(Rotation, TurnKeepsARunningTotalPerAxis) {
  SetLit(1611546, 1);
  SetLit(1605267, 2);
  SetLit(1605457, 3);
  SetLit(1608115, Sentinel(4));
  recording_ = 0;
  // the totals are number attributes (the sources declare them so)
  for (UL a : {107808u, 107827u, 107838u}) sfDeclNumAtr(a);
  UL o = Obj();
  PutNum(o, 107827, 5);  // an old total on y
  StandIn turn(32332, 0.0);
  // a new total keeps its attribute and number value; a replaced one nothing
  const long fresh = kNumAtr + kNumVal;
  struct Case {
    double axis, angle;
    double x, y, z;
    long kept;
  } cases[] = {
      {1, 10, 10, 5, 0, fresh},   // no total yet: the total is the angle
      {2, 2.5, 10, 7.5, 0, 0},    // added to the old total, replaced not added to
      {9, 99, 10, 7.5, 0, 0},     // no axis of the three: turned, no total changed
      {3, -4, 10, 7.5, -4, fresh},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Checked([&] { return sf30431(o, c.axis, c.angle); }, c.kept), Sentinel(4));
    EXPECT_EQ(First(o, 107808), c.x);
    EXPECT_EQ(First(o, 107827), c.y);
    EXPECT_EQ(First(o, 107838), c.z);
  }
  EXPECT_EQ(turn.Calls(), 4u);
  EXPECT_EQ(turn.Args(2), (std::vector<double>{(double)o, 9, 99}));
  EXPECT_EQ(ValuesOf(o, 107827).size(), 1u);
}

// ---------------------------------------------------------------------------
// Own-frame turn and move collected over several calls.

class FrameMotion : public MotionVerbs {
 protected:
  void SetUp() override {
    MotionVerbs::SetUp();
    const UL codes[] = {1609940, 1609945, 1609950, 1609955, 1609960, 1610171, 1610194, 1610200};
    for (int k = 0; k < 8; k++) SetLit(codes[k], k + 1);
    SetLit(1610507, Sentinel(5));
    SetLit(1610006, 77);  // the range-record form of the turn
    SetLit(1610244, 78);  // of the move
    SetLit(1610040, 61);
    SetLit(1610302, 62);
    const UL turnReset[] = {1610101, 1610109, 1610116, 1610131, 1610147, 1610158};
    const UL moveReset[] = {1610407, 1610426, 1610441, 1610467, 1610474, 1610493};
    for (int k = 0; k < 6; k++) {
      SetLit(turnReset[k], 100 + k);
      SetLit(moveReset[k], 200 + k);
    }
    g685768 = 0;
    g88636 = 0;
  }
  // The frame words answer with new points, as the real ones do.
  static StandIn::Script Shift(double d) {
    return [d](const std::vector<double>& a) { return sfNewPoi(sfPoiX(a[0]) + d, sfPoiY(a[0]) + d, sfPoiZ(a[0]) + d); };
  }
};

TEST_F(FrameMotion, TurnFromFourSetUpCallsThenReset) {
  UL o = Obj();
  StandIn toWorld(29825, Shift(1000));
  StandIn turn(55091, 0.0);
  StandIn record(30558, 0.0);
  for (auto [step, c, d] : std::vector<std::tuple<double, double, double>>{{1, 1, 2}, {2, 3, 0}, {3, 4, 5}, {4, 6, 0}})
    EXPECT_EQ(Checked([&, step = step, c = c, d = d] { return sf56580(o, step, c, d); }), Sentinel(5));
  EXPECT_EQ(Checked([&] { return sf56580(o, 5, 90, 0); }), Sentinel(5));
  ASSERT_EQ(turn.Calls(), 1u);
  EXPECT_EQ(turn.Args(0)[2], 90);
  EXPECT_EQ(turn.Args(0)[3], o);
  EXPECT_EQ(toWorld.Calls(), 2u);
  EXPECT_EQ(record.Calls(), 0u);
  EXPECT_EQ(g684575, 100);
  EXPECT_EQ(g685593, 105);
  // an action call without set-up calls takes the literals of the reset
  std::vector<double> seen;
  StandIn toWorld2(29825, [&](const std::vector<double>& a) {
    seen.push_back(sfPoiX(a[0]));
    return sfNewPoi(0, 0, 0);
  });
  EXPECT_EQ(Checked([&] { return sf56580(o, 5, 10, 0); }), Sentinel(5));
  EXPECT_EQ(seen, (std::vector<double>{100, 103}));
}

TEST_F(FrameMotion, RangeRecordFormsDoNotMove) {
  UL o = Obj();
  StandIn toWorld(29825, Shift(0));
  StandIn offLine(55100, [](const std::vector<double>&) { return sfNewPoi(9, 9, 9); });
  StandIn turn(55091, 0.0), move(30316, 0.0);
  StandIn recTurn(30558, 0.0), recMove(30568, 0.0);
  StandIn toWorldVec(52075, Shift(0.5));
  g685768 = 77;
  EXPECT_EQ(Checked([&] { return sf56580(o, 5, 30, 0); }), Sentinel(5));
  EXPECT_EQ(turn.Calls(), 0u);
  ASSERT_EQ(recTurn.Calls(), 1u);
  EXPECT_EQ(recTurn.Args(0)[3], 30);
  EXPECT_EQ(recTurn.Args(0)[4], 559530);
  EXPECT_EQ(g88636, 61);
  g685768 = 78;
  Checked([&] { return sf56580(o, 6, 1, 0); });
  Checked([&] { return sf56580(o, 7, 2, 0); });
  EXPECT_EQ(Checked([&] { return sf56580(o, 8, 3, 0); }), Sentinel(5));
  EXPECT_EQ(move.Calls(), 0u);
  ASSERT_EQ(recMove.Calls(), 1u);
  EXPECT_EQ(recMove.Args(0), (std::vector<double>{1.5, 2.5, 3.5, 1.5, 2.5, 3.5, (double)o}));
  EXPECT_EQ(g88636, 62);
  EXPECT_EQ(g684575, 200);
  // performed otherwise; an unknown step code only traces
  g685768 = 0;
  Checked([&] { return sf56580(o, 6, 4, 0); });
  EXPECT_EQ(Checked([&] { return sf56580(o, 8, 6, 0); }), Sentinel(5));
  ASSERT_EQ(move.Calls(), 1u);
  {
    // the offsets come back through number cells, which keep about nine
    // significant digits
    const std::vector<double> want{4.5, 201.5, 6.5, (double)o};
    ASSERT_EQ(move.Args(0).size(), want.size());
    for (size_t i = 0; i < want.size(); i++) EXPECT_NEAR(move.Args(0)[i], want[i], 1e-6 + 1e-8 * std::fabs(want[i])) << i;
  }
  EXPECT_EQ(Checked([&] { return sf56580(o, 99, 1, 1); }), Sentinel(5));
  EXPECT_EQ(move.Calls(), 1u);
  EXPECT_EQ(turn.Calls(), 0u);
}

// ---------------------------------------------------------------------------
// Moves and turns of a linked set.

class LinkedSet : public MotionVerbs {
 protected:
  void SetUp() override {
    MotionVerbs::SetUp();
    OpenGate(1601811, 1608576, 1608626, 1608851);
    SetLit(1600635, Sentinel(6));
    SetLit(1609717, 0);  // no turn
    SetLit(1610839, 0);  // no block
    SetLit(1610864, 0);
    SetLit(1609801, 1);
    SetLit(1609326, 2);
    SetLit(1608376, 3);
    SetLit(1609501, 11);
    SetLit(1609026, 12);
    SetLit(1608476, 13);
    SetLit(1609401, 21);
    SetLit(1609076, 22);
    SetLit(1608326, 23);
  }
  // Object o named `name` owning block n (a 10-cube at x).
  UL BlockObj(int32_t n, const char* name, double x) {
    PlantBlock(n, name, 10, 10, 10, x, 0, 0);
    UL o = W(name);
    PutNum(o, kBlock, n);
    return o;
  }
  static double MinX(const char* name) {
    sfBlkCenter2(W(name));
    return sfResX();
  }
};

TEST_F(LinkedSet, MoveRecordsOnlyRegisteredObjectsAlongTheirOwnAxes) {
  UL a = BlockObj(1, "blkLa", 0);
  UL b = BlockObj(2, "blkLb", 50);
  UL bare = W("linkNoBlock");
  Put(a, kLink, b);
  Put(b, kLink, bare);
  StandIn extra(31190, 0.0);
  // the displacement in a's frame: a turn of the world axes
  StandIn ownFrame(52085, [](const std::vector<double>& p) {
    return sfNewPoi(sfPoiY(p[0]), -sfPoiX(p[0]), sfPoiZ(p[0]));
  });
  // not registered: both blocks move, no step
  EXPECT_EQ(Checked([&] { return sf30316(5, 0, 0, a); }), Sentinel(6));
  EXPECT_TRUE(Steps().empty());
  EXPECT_EQ(ownFrame.Calls(), 0u);
  // registered: three steps with the amounts along a's axes
  Put(kGroupObj, kGroupList, a);
  EXPECT_EQ(Checked([&] { return sf30316(1, 2, 3, a); }), Sentinel(6));
  std::vector<MotionStep> s = Steps();
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].block, "blkLa");
  EXPECT_EQ(s[0].nums, (std::vector<double>{0, 1, 2, 11, 21}));
  EXPECT_EQ(s[1].nums, (std::vector<double>{0, 2, -1, 12, 22}));
  EXPECT_EQ(s[2].nums, (std::vector<double>{0, 3, 3, 13, 23}));
  // carrying 586639: moved, never recorded
  remove("JFAM2.txt");
  PutNum(a, kNoRecord, 10802);
  EXPECT_EQ(Checked([&] { return sf30316(1, 0, 0, a); }), Sentinel(6));
  EXPECT_TRUE(Steps().empty());
}

TEST_F(LinkedSet, MoveShiftsEveryBlockOfTheSetAndSkipsMembersWithout) {
  UL a = BlockObj(1, "blkMa", 0);
  UL b = BlockObj(2, "blkMb", 100);
  UL c = BlockObj(3, "blkMc", 200);  // not linked
  UL bare = W("moveNoBlock");
  Put(a, kLink, bare);
  Put(bare, kLink, b);
  Put(b, kLink, a);  // a cycle
  StandIn extra(31190, 0.0);
  recording_ = 0;
  const double xa = MinX("blkMa"), xb = MinX("blkMb"), xc = MinX("blkMc");
  EXPECT_EQ(Checked([&] { return sf30316(7, 0, 0, a); }), Sentinel(6));
  EXPECT_NEAR(MinX("blkMa"), xa + 7, 1e-6);
  EXPECT_NEAR(MinX("blkMb"), xb + 7, 1e-6);
  EXPECT_NEAR(MinX("blkMc"), xc, 1e-6);
  (void)c;
}

TEST_F(LinkedSet, TurnAboutALineLeavesTheEngineNodesAsFound) {
  OpenGate(1605520, 1607160, 1603145, 1605045);
  SetLit(1606517, Sentinel(7));
  SetLit(1608666, 1);
  SetLit(1608816, 2);
  SetLit(1608966, 3);
  SetLit(1603043, 0);
  SetLit(1604802, 0);
  SetLit(1606883, 0);
  SetLit(1607344, 0);
  SetLit(1607256, 0);
  const UL ax[] = {1600873, 1606882, 1609775, 1609650, 1609350};
  const UL sp[] = {0, 1600343, 0, 1609450, 1607425};
  const UL sw[] = {1600710, 1607139, 1609825, 1609475, 1608350};
  for (int k = 0; k < 5; k++) {
    SetLit(ax[k], k + 1);
    if (sp[k]) SetLit(sp[k], 30 + k);
    SetLit(sw[k], 40 + k);
  }
  UL bare = W("turnNoBlock");
  UL e = BlockObj(1, "blkTe", 0);
  StandIn extra(31190, 0.0);
  StandIn inFrame(29834, [](const std::vector<double>& p) {
    return sfNewPoi(sfPoiX(p[0]) * 10, sfPoiY(p[0]) * 10, sfPoiZ(p[0]) * 10);
  });
  StandIn nodeAt(30338, [](const std::vector<double>&) {
    double n = rgh;
    sfSetNodeCount(n + 1);
    return n;
  });
  double pa = sfNewPoi(1, 2, 3), pb = sfNewPoi(4, 5, 6), pc = sfNewPoi(0, 0, 0);
  const int32_t k1 = rbCenPoi1, k2 = rbCenPoi2, k3 = rbCenPoi3;
  for (UL who : {bare, e}) {
    const int32_t h = rgh;
    EXPECT_EQ(Checked([&] { return sf30527(pa, pb, pc, 90, who); }), Sentinel(7));
    EXPECT_EQ(rgh, h);
    EXPECT_EQ(rbCenPoi1, k1);
    EXPECT_EQ(rbCenPoi2, k2);
    EXPECT_EQ(rbCenPoi3, k3);
  }
  EXPECT_TRUE(Steps().empty());
  // registered: five steps, the axis points in e's frame before the turn
  Put(kGroupObj, kGroupList, e);
  EXPECT_EQ(Checked([&] { return sf30527(pa, pb, pc, 90, e); }), Sentinel(7));
  std::vector<MotionStep> s = Steps();
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].nums, (std::vector<double>{0, 1, 10, 20, 40}));
  EXPECT_EQ(s[1].nums, (std::vector<double>{0, 2, 30, 31, 41}));
  EXPECT_EQ(s[2].nums, (std::vector<double>{0, 3, 40, 50, 42}));
  EXPECT_EQ(s[3].nums, (std::vector<double>{0, 4, 60, 33, 43}));
  EXPECT_EQ(s[4].nums, (std::vector<double>{0, 5, 90, 34, 44}));
  sfDelPoi(pa);
  sfDelPoi(pb);
  sfDelPoi(pc);
}

// ---------------------------------------------------------------------------
// Redraw, pause and single steps.

class RedrawSteps : public MotionVerbs {
 protected:
  void SetUp() override {
    MotionVerbs::SetUp();
    OpenGate(1612866, 1612859, 1612845, 1612881);
    SetLit(1612874, 25);  // the pause
    SetLit(1602489, Sentinel(8));
    SetLit(1612872, 4);
    SetLit(1612677, 5);
    SetLit(1612902, 6);
    SetLit(1612588, 7);
    PlantWord(1612870, "PauseStep");
  }
};

TEST_F(RedrawSteps, EveryRedrawPausesTheSameAndRecordsAPauseStep) {
  for (double d : {0.0, 3.0, 500.0}) {
    Pauses().clear();
    remove("JFAM2.txt");
    EXPECT_EQ(Call(51688, {904984, 336325, 905484, d}), Sentinel(8));
    EXPECT_EQ(Pauses().size(), 1u);
    std::vector<MotionStep> s = Steps();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].block, "PauseStep");
    EXPECT_EQ(s[0].nums, (std::vector<double>{0, 4, 5, 6, 7}));
  }
  remove("JFAM2.txt");
  recording_ = 0;
  Checked([] { return sf61832(); });
  EXPECT_TRUE(Steps().empty());
}

TEST_F(RedrawSteps, SingleStepChecksOnlyTheGate) {
  OpenGate(1613154, 1612801, 1612657, 1612909);
  SetLit(1613127, 9);
  SetLit(1612964, 8);
  SetLit(1612735, 7);
  SetLit(1612792, 6);
  UL nb = W("noSuchBlock");
  Checked([&] { return sf1326437(nb); });
  std::vector<MotionStep> s = Steps();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].block, "noSuchBlock");
  EXPECT_EQ(s[0].nums, (std::vector<double>{0, 9, 8, 7, 6}));
}

TEST_F(RedrawSteps, TurnMoveAndModeTurnEndInARedraw) {
  StandIn turn(32332, 0.0), move(30316, 0.0), mode(47093, 0.0);
  SetLit(1612626, 3);
  UL o = Obj();
  Checked([&] { return sf1329501(o, 2, 15); });
  Checked([&] { return sf1329546(o, 1, 2, 3); });
  Checked([&] { return sf1329596(o, 1, 45); });
  EXPECT_EQ(turn.Args(0), (std::vector<double>{(double)o, 2, 15}));
  EXPECT_EQ(move.Args(0), (std::vector<double>{1, 2, 3, (double)o}));
  EXPECT_EQ(mode.Args(0), (std::vector<double>{(double)o, 1, 45, 3}));
}

}  // namespace motion_verbs_test
