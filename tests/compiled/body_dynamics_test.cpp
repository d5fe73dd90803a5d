// Body dynamics: the centre of mass of a body, the free-motion step under
// gravity with its contact and pass limits, the swing about a pivot, and
// the angle reduced to less than one turn.
#include "compiled/startup/globals.h"
#include "point_body_fixture.h"

namespace body_dynamics_test {

constexpr UL kVelocity[3] = {107492, 107506, 107520}, kAccel[3] = {107535, 107544, 107553};
constexpr UL kAngSpeed[3] = {107567, 107581, 107595}, kInertia[3] = {107604, 107617, 107626};
constexpr UL kMass = 107635, kCachedVolume = 107753, kDensity = 107109, kGroup = 421590;

class BodyDynamics : public PointBodies {
 protected:
  void SetUp() override {
    PointBodies::SetUp();
    for (const UL* set : {kVelocity, kAccel, kAngSpeed, kInertia}) {
      Words({set[0], set[1], set[2]});
      for (int k = 0; k < 3; k++) sfDeclNumAtr(set[k]);
    }
    Words({kMass, kCachedVolume, kDensity, kGroup});
    for (UL a : {kMass, kCachedVolume, kDensity}) sfDeclNumAtr(a);
    Lits(30353, {0, 360, 0, 0});
  }
  static std::vector<double> Triple(UL o, const UL atr[3]) {
    return {First(o, atr[0]), First(o, atr[1]), First(o, atr[2])};
  }
  static void PutTriple(UL o, const UL atr[3], double x, double y, double z) {
    PutNum(o, atr[0], x);
    PutNum(o, atr[1], y);
    PutNum(o, atr[2], z);
  }
};

TEST_F(BodyDynamics, CentreOfMassWeighsVolumeAndDensity) {
  // zero, small volume, sign, negation base, density tolerance, default density
  Lits(30331, {0, 0.5, 0, 0, 0.01, 2});
  UL a = Block(1, "blkA", 0, 0, 0), b = Block(2, "blkB", 100, 0, 0);  // centres x 5 and 105
  PlantChain(kLink, {a, b});
  PutNum(a, kCachedVolume, 1);
  PutNum(b, kCachedVolume, 3);
  // density 0 counts as the default for both
  EXPECT_XYZ(Call(30331, {(double)a}, PointCells()), 80, 5, 5);
  PutNum(a, kDensity, 3);
  PutNum(b, kDensity, 1);
  EXPECT_XYZ(Call(30331, {(double)a}, PointCells()), 55, 5, 5);
  // b named as a's group member too counts once
  Put(a, kGroup, b);
  EXPECT_XYZ(Call(30331, {(double)a}, PointCells()), 55, 5, 5);
  // without a cached volume the block's measured volume counts, positive
  UL c = Block(3, "blkC", 0, 0, 0), d = Block(4, "blkD", 0, 0, 100);
  PlantChain(kLink, {c, d});
  sfBlkCenter(d);
  PutNum(c, kCachedVolume, std::fabs(sPVb421()));
  EXPECT_XYZ(Call(30331, {(double)c}, PointCells()), 5, 5, 55);
}

class FreeMotion : public BodyDynamics {
 protected:
  void SetUp() override {
    BodyDynamics::SetUp();
    // start, step, dt, gravity 1 and 2, halving, contact, frame, axes,
    // pass limit, the two reset values, done, the scratch coordinates
    Lits(30274, {0, 1, 0.5, 0, 9.8, 2, 77, 1, 1, 2, 3, 3, 0.25, 0.5, 4711, 100, 200, 300});
    a = Obj();
    PutTriple(a, kVelocity, 0, 0, 0);
    PutTriple(a, kAccel, 0, 0, 0);
    PutTriple(a, kAngSpeed, 0, 4, 0);
    centre = std::make_unique<StandIn>(30331, [](const std::vector<double>&) { return sfNewPoi(1, 2, 3); });
    moves = std::make_unique<StandIn>(30500, [this](const std::vector<double>&) {
      return moves->Calls() == contactAt ? 77.0 : 0.0;
    });
    turns = std::make_unique<StandIn>(30323, 0.0);
    lines = std::make_unique<StandIn>(30307, 0.0);
    draws = std::make_unique<StandIn>(24979, 0.0);
  }
  UL a = 0;
  UL contactAt = 0;  // the translation that touches (from 1), none
  std::unique_ptr<StandIn> centre, moves, turns, lines, draws;
};

TEST_F(FreeMotion, PassesMoveByOneVectorAndOneGravityStep) {
  EXPECT_EQ(Call(30274, {(double)a}), 4711);
  ASSERT_EQ(moves->Calls(), 3u);
  for (UL k = 0; k < 3; k++) {
    EXPECT_EQ(moves->Args(k)[0], 0);
    EXPECT_NEAR(moves->Args(k)[1], (-4.9 * 0.5) / 2, 1e-9);  // (0, g dt / h, 0)
    EXPECT_EQ(moves->Args(k)[2], 0);
  }
  EXPECT_EQ(turns->Calls(), 9u);
  EXPECT_EQ(turns->Args(1)[3], 2);  // the second axis: its speed times dt
  EXPECT_EQ(draws->Calls(), 3u);
  const double want[3][3] = {{0, -4.9, 0}, {0.25, 0.25, 0.25}, {0.5, 0.5, 0.5}};
  const UL* sets[3] = {kVelocity, kAccel, kAngSpeed};
  for (int s = 0; s < 3; s++)
    for (int k = 0; k < 3; k++) EXPECT_NEAR(Triple(a, sets[s])[k], want[s][k], 1e-6) << s << " " << k;
}

TEST_F(FreeMotion, AContactEndsTheCall) {
  sfDelAtr(a, kVelocity[1]);
  PutNum(a, kVelocity[1], 2);
  contactAt = 2;
  EXPECT_EQ(Call(30274, {(double)a}), 4711);
  EXPECT_EQ(moves->Calls(), 2u);
  EXPECT_EQ(turns->Calls(), 3u);
  EXPECT_NEAR(First(a, kVelocity[1]), 2 - 4.9, 1e-6);
}

TEST_F(FreeMotion, APassCounterThatNeverReachesItsLimitEndsAtTheCap) {
  Lit(30274, 1, 0);
  EXPECT_EQ(Call(30274, {(double)a}), 4711);
  EXPECT_EQ(moves->Calls(), 10000u);
  EXPECT_TRUE(OnScreen("Er.FreeMotionPassOvr")) << Screen();
}

class Swing : public BodyDynamics {
 protected:
  void SetUp() override {
    BodyDynamics::SetUp();
    // ratio 1 and 2, start, step, done, no block, the pivot's frame and
    // offset, T x y z, frame, axes, hook on and off, the stepper's stopped,
    // stopped result, pass limit, the scratch coordinates
    Lits(30285, {1, 2, 0, 1, 4711, 0, 1, 0, 10, 20, 30, 1, 1, 2, 3, 5, 6, 88, 4712, 4, 100, 200, 300});
    a = Obj();
    PutTriple(a, kInertia, 2, 3, 4);
    PutNum(a, kMass, 7);
    pivot = Block(2, "blkP", 10, 20, 30);
    sfGetAxisXYZ(2, 1, 0);
    P = {sfResX(), sfResY(), sfResZ()};
    clears = std::make_unique<StandIn>(30442, 0.0);
    lines = std::make_unique<StandIn>(30307, 0.0);
    adds = std::make_unique<StandIn>(30468, 0.0);
    stepper = std::make_unique<StandIn>(30452, [this](const std::vector<double>&) {
      hooks.push_back(g89609);
      return stepper->Calls() == stopAt ? 88.0 : 0.0;
    });
  }
  void CentreAt(double dx, double dy, double dz) {
    centre = std::make_unique<StandIn>(30331, [this, dx, dy, dz](const std::vector<double>&) {
      return sfNewPoi(P[0] + dx, P[1] + dy, P[2] + dz);
    });
  }
  std::vector<double> Angles(UL pass) const {
    return {adds->Args(3 * pass)[3], adds->Args(3 * pass + 1)[3], adds->Args(3 * pass + 2)[3]};
  }
  UL a = 0, pivot = 0, stopAt = 0;
  std::vector<double> P, hooks;
  std::unique_ptr<StandIn> centre, clears, lines, adds, stepper;
};

TEST_F(Swing, PivotAtTheCentreOfMassTurnsByTTimesK) {
  CentreAt(0, 0, 0);
  EXPECT_EQ(Call(30285, {(double)a, (double)pivot}), 4711);
  EXPECT_EQ(stepper->Calls(), 4u);  // to the pass limit
  EXPECT_EQ(clears->Calls(), 4u);
  EXPECT_EQ(Angles(0), (std::vector<double>{5, 10, 15}));
  EXPECT_EQ(Angles(3), (std::vector<double>{5, 10, 15}));
  EXPECT_EQ(hooks, (std::vector<double>{5, 5, 5, 5}));
  EXPECT_EQ(g89609, 6);
}

TEST_F(Swing, ParallelAxesAndTheStoppedStepper) {
  CentreAt(1, 0, 0);  // P - c = (-1, 0, 0)
  stopAt = 2;
  EXPECT_EQ(Call(30285, {(double)a, (double)pivot}), 4712);
  EXPECT_EQ(stepper->Calls(), 2u);
  // Jx = 2, Jy = 3 + 7, Jz = 4 + 7: 2*10/2/2, 3*20/10/2, 4*30/11/2 as whole numbers
  EXPECT_EQ(Angles(0), (std::vector<double>{5, 3, 5}));
}

TEST_F(Swing, NoMomentAboutThePivotGivesNoSwingAndNoDivision) {
  CentreAt(0, 0, 0);
  UL still = Obj();
  EXPECT_EQ(Call(30285, {(double)still, (double)pivot}), 4711);
  EXPECT_EQ(Angles(0), (std::vector<double>{0, 0, 0}));
  EXPECT_FALSE(OnScreen("ErDiv0"));
}

TEST_F(Swing, APassCounterThatNeverReachesItsLimitEndsAtTheCap) {
  CentreAt(0, 0, 0);
  Lit(30285, 3, 0);
  EXPECT_EQ(Call(30285, {(double)a, (double)pivot}), 4711);
  EXPECT_EQ(stepper->Calls(), 10000u);
  EXPECT_TRUE(OnScreen("Er.SwingPassOvr")) << Screen();
}

TEST_F(Swing, APivotWithoutABlockSwingsNothing) {
  CentreAt(0, 0, 0);
  EXPECT_EQ(Call(30285, {(double)a, (double)Obj()}), 4711);
  EXPECT_EQ(Shown(), std::vector<UL>{425445});
  EXPECT_EQ(stepper->Calls(), 0u);
  EXPECT_EQ(adds->Calls(), 0u);
}

TEST_F(BodyDynamics, AngleReducedToLessThanOneTurn) {
  struct Case {
    double a, want;
  } cases[] = {{370, 10}, {-370, -10}, {720, 0}, {359.6, 0}, {0, 0}, {45, 45}, {-45, -45}};
  for (const Case& k : cases) EXPECT_EQ(Call(30353, {k.a}), k.want) << k.a;
}

}  // namespace body_dynamics_test
