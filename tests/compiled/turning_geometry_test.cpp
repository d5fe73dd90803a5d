// Turning of a body about an axis: the turning angle of a small
// displacement, the angular speed carried to a new axis and the speed gained
// by swinging under gravity. The point words they call are scripted to
// their contracts (difference, cross and dot products, length, distance,
// foot of the perpendicular, a node from a point).
#include <cmath>
#include <string>
#include <vector>

#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace turning_geometry_test {

struct V3 {
  double x, y, z;
};
static V3 Of(double p) { return {sfPoiX(p), sfPoiY(p), sfPoiZ(p)}; }
static double New(V3 v) { return sfNewPoi(v.x, v.y, v.z); }
static V3 Minus(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
static double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

class TurningGeometry : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    using A = const std::vector<double>&;
    diff_.emplace(29683, [](A a) { return New(Minus(Of(a[0]), Of(a[1]))); });
    cross_.emplace(29628, [](A a) {
      V3 p = Of(a[0]), q = Of(a[1]);
      return New({p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x});
    });
    dot_.emplace(29635, [](A a) { return Dot(Of(a[0]), Of(a[1])); });
    len_.emplace(29713, [](A a) { return std::sqrt(Dot(Of(a[0]), Of(a[0]))); });
    dist_.emplace(30905, [](A a) {
      V3 d = Minus(Of(a[0]), Of(a[1]));
      return std::sqrt(Dot(d, d));
    });
    foot_.emplace(30914, [](A a) {
      V3 p = Of(a[0]), q = Of(a[1]), c = Of(a[2]), w = Minus(q, p);
      double ww = Dot(w, w);
      if (ww == 0) return New(p);
      double t = Dot(Minus(c, p), w) / ww;
      return New({p.x + t * w.x, p.y + t * w.y, p.z + t * w.z});
    });
    node_.emplace(30338, [](A a) {
      V3 p = Of(a[0]);
      return sfNewNode(p.x, p.y, p.z);
    });
  }
  void TearDown() override {
    diff_.reset();
    cross_.reset();
    dot_.reset();
    len_.reset();
    dist_.reset();
    foot_.reset();
    node_.reset();
    RecordSection::TearDown();
  }
  std::optional<StandIn> diff_, cross_, dot_, len_, dist_, foot_, node_;

  // Points made for one call, deleted by the test afterwards.
  std::vector<double> made_;
  double P(double x, double y, double z) {
    made_.push_back(sfNewPoi(x, y, z));
    return made_.back();
  }
  void Free() {
    for (double p : made_) sfDelPoi(p);
    made_.clear();
  }
};

// sf30921: tolerance, the three degenerate results, bound and bases 0 with
// side literal 0 (absolute value, then the sign from the side test).
class TurnAngle : public TurningGeometry {
 protected:
  void SetUp() override {
    TurningGeometry::SetUp();
    SetLit(448134, 1e-9);
    SetLit(441630, 71);
    SetLit(443130, 72);
    SetLit(444005, 73);
    PlantZeros({449107, 448893, 441550, 442800});
  }
  double Angle(V3 g, V3 v, V3 p, V3 q) {
    double gp = P(g.x, g.y, g.z), vp = P(v.x, v.y, v.z), pp = P(p.x, p.y, p.z), qp = P(q.x, q.y, q.z);
    double r = Checked([&] { return sf30921(gp, vp, pp, qp); });
    EXPECT_EQ((std::vector<double>{sfPoiX(gp), sfPoiY(gp), sfPoiZ(gp)}), (std::vector<double>{g.x, g.y, g.z}));
    Free();
    return r;
  }
};

TEST_F(TurnAngle, DegenerateInputGivesItsOwnLiteral) {
  struct {
    V3 g, v, p, q;
    double want;
    const char* what;
  } const kCases[] = {
      {{0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 71, "no displacement"},
      {{3, 0, 0}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}, 72, "the centre on the axis"},
      {{0, 1, 0}, {0, 0, 1}, {2, 0, 0}, {2, 0, 0}, 73, "an axis of two equal points"},
  };
  for (const auto& c : kCases) EXPECT_EQ(Angle(c.g, c.v, c.p, c.q), c.want) << c.what;
}

TEST_F(TurnAngle, TangentialPartOverTheRadiusWithTheSideAsSign) {
  // the centre 2 off the x axis; a displacement along the tangent turns it by 0.2 / 2
  double up = Angle({0, 2, 0}, {0, 0, 0.2}, {0, 0, 0}, {1, 0, 0});
  double down = Angle({0, 2, 0}, {0, 0, -0.2}, {0, 0, 0}, {1, 0, 0});
  EXPECT_NEAR(std::fabs(up), 0.1, 1e-12);
  EXPECT_NEAR(up, -down, 1e-12);
  // only the tangential part counts: a radial part adds nothing
  EXPECT_NEAR(Angle({0, 2, 0}, {0, 5, 0.2}, {0, 0, 0}, {1, 0, 0}), up, 1e-12);
  // parallel to the axis: no tangential part, 0 whatever the sign step does
  EXPECT_NEAR(Angle({0, 2, 0}, {0.3, 0, 0}, {0, 0, 0}, {1, 0, 0}), 0, 1e-12);
  // the side literal is the cell's: at 1 the signs swap
  SetLit(441550, 1);
  EXPECT_NEAR(Angle({0, 2, 0}, {0, 0, 0.2}, {0, 0, 0}, {1, 0, 0}), -up, 1e-12);
  // the bound is the cell's: with the bound above k and base 1, k becomes 1 - k
  PlantZeros({441550});
  SetLit(449107, 5);
  SetLit(448893, 1);
  double k = Angle({0, 2, 0}, {0, 0, 0.2}, {0, 0, 0}, {1, 0, 0});
  EXPECT_TRUE(std::fabs(k - 1.1) < 1e-12 || std::fabs(k - 0.9) < 1e-12 || std::fabs(k + 1.1) < 1e-12 ||
              std::fabs(k + 0.9) < 1e-12)
      << k;
}

TEST_F(TurnAngle, NodeAreaIsGivenBack) {
  sfSetNodeCount(7);
  Angle({0, 2, 0}, {0, 0, 0.2}, {0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(sfNodeCount(), 7);
  sfSetNodeCount(0);
}

TEST_F(TurningGeometry, CarriedSpeedScalesByMomentsAndCosine) {
  struct {
    V3 g, p1, p2, q1, q2;
    double want;
    const char* what;
  } const kCases[] = {
      {{0, 3, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, 5, "the same axis: the speed itself"},
      {{0, 3, 0}, {0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {7, 0, 0}, 5, "the same line by other points"},
      {{0, 3, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {2, 1, 0}, 5.0 * 29 / 14, "a parallel axis nearer the centre"},
      {{0, 3, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, std::sqrt(3.0)}, 2.5, "at 60 degrees, same distance"},
      {{0, 3, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 4}, 0, "at right angles"},
  };
  for (const auto& c : kCases) {
    double g = P(c.g.x, c.g.y, c.g.z), p1 = P(c.p1.x, c.p1.y, c.p1.z), p2 = P(c.p2.x, c.p2.y, c.p2.z),
           q1 = P(c.q1.x, c.q1.y, c.q1.z), q2 = P(c.q2.x, c.q2.y, c.q2.z);
    double r = Checked([&] { return sf30928(2, 3, 5, g, p1, p2, q1, q2); });
    EXPECT_NEAR(r, c.want, 1e-6) << c.what;
    Free();
  }
  // an axis of two equal points: the division reports it and the word frees what it made
  double g = P(0, 3, 0), a = P(1, 1, 1), q1 = P(0, 0, 0), q2 = P(1, 0, 0);
  Checked([&] { return sf30928(2, 3, 5, g, a, a, q1, q2); });
  EXPECT_TRUE(OnScreen("ErDiv0")) << Screen();
  Free();
}

// sf30935 with a counter from 1 by 1, the first step at 1 with start speed
// 0, divisors 1, an angle limit out of reach, bound and bases 0 and a side
// literal the test never answers.
class TurnSwing : public TurningGeometry {
 protected:
  void SetUp() override {
    TurningGeometry::SetUp();
    SetLit(441950, 1e-9);
    SetLit(449530, 0.25);
    for (UL c : {449093u, 10289u, 442745u, 440730u, 448182u}) SetLit(c, 1);
    SetLit(448179, 0);
    SetLit(448999, 100);
    PlantZeros({449090, 441355, 447962, 448377, 441310});
    SetLit(444845, 1);
    SetLit(443185, -5);
    g89462 = 9.8;
  }
  // The swing about the x axis of a centre at angle phi from +y, radius 1.
  double Run(double phi, double T, double N, double m = 2, double own = 1) {
    double g = P(0, std::cos(phi), std::sin(phi)), q1 = P(0, 0, 0), q2 = P(1, 0, 0);
    double r = Checked([&] { return sf30935(T, N, m, g, q1, q2, own); });
    Free();
    return r;
  }
  // The same steps worked out here: the speed of the last step.
  static double Expected(double phi, double T, int N, double m = 2, double own = 1) {
    double dt = T / N, I = own + m, th = phi, prev = 0;
    for (int i = 1; i <= N; i++) {
      double w = i == 1 ? 0 : (th - prev) / dt;
      prev = th;
      th = prev + (m * 9.8 * std::sin(prev) / I) * dt * dt + w * dt;
    }
    return std::fabs((th - prev) / dt);
  }
};

TEST_F(TurnSwing, StraightUpGainsNothing) {
  StandIn shown(22818, 0.0);
  EXPECT_NEAR(Run(0, 0.1, 5), 0, 1e-12);
  // on the axis the start angle is the literal's, and without a radius no speed
  double g = P(4, 0, 0), q1 = P(0, 0, 0), q2 = P(1, 0, 0);
  double r = Checked([&] { return sf30935(0.1, 5, 2, g, q1, q2, 1); });
  EXPECT_NEAR(r, 0, 1e-12);
  Free();
  EXPECT_EQ(shown.Calls(), 0u);
}

TEST_F(TurnSwing, StepsUntilTheCounterPassesTheCount) {
  StandIn shown(22818, 0.0);
  for (int n : {1, 2, 5, 20}) EXPECT_NEAR(Run(0.5, 0.2, n), Expected(0.5, 0.2, n), 1e-9) << n;
  EXPECT_EQ(shown.Calls(), 0u);
}

TEST_F(TurnSwing, AngleLimitEndsTheSwingWithAMessage) {
  SetLit(448999, 0.5);
  StandIn shown(22818, 0.0);
  // the first step already reaches the limit: one step, whatever the count
  EXPECT_NEAR(Run(0.5, 0.2, 20), Expected(0.5, 0.01, 1), 1e-9);
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(CodeOf(shown.Args(0)[0]), 444900u);
}

TEST_F(TurnSwing, CounterThatNeverPassesStopsAtTheCap) {
  SetLit(10289, 0);
  StandIn shown(22818, 0.0);
  Run(0.5, 0.2, 3);
  EXPECT_TRUE(OnScreen("CountLoopOvr")) << Screen();
  // no steps at all: the division reports the zero count and one step runs
  SetLit(10289, 1);
  Run(0.5, 0.2, 0);
  EXPECT_TRUE(OnScreen("ErDiv0")) << Screen();
}

}  // namespace turning_geometry_test
