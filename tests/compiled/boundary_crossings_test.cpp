// The boundary crossing of a contact point set: the ray point, the farthest
// crossing of the push ray with a segment between two points, the test of
// whether the push reaches it, and the parameter word.
#include <cmath>
#include <initializer_list>

#include "compiled/block_axes/axis_word_literals.h"
#include "point_body_fixture.h"

namespace boundary_crossings_test {

namespace awl = axis_word_literals;

class BoundaryCrossingWords : public PointBodies {
 protected:
  void SetUp() override {
    PointBodies::SetUp();
    Lit(31114, 0, 0);
    Lit(31114, 1, 1);
    Lit(31114, 2, 0);
    SetLit(430285, 0);
    Lits(31105, {-1, 0});
    SetLit(430390, 0);
    SetLit(430565, 0);
    SetLit(431090, 0);
    SetLit(421686, 55);
    AxisLits(awl::kS31123, {0.001, 0});
    // switch 1, first factor 1, growth start 1, tries from 0, best from -1
    AxisLits(awl::kS31045, {1, 1, 1, 0, -1});
    AxisLits(awl::kS31132, {1});
    SetLit(437436, 0);
    SetLit(437580, 2);
    SetLit(437526, 5);
    for (auto [c, v] : {std::pair<UL, double>{435680, 0}, {435715, 61}, {435840, 0}, {436187, 62}, {436199, 1},
                        {436206, 63}, {436218, 0}, {436225, 64}})
      SetLit(c, v);
    g89250 = 0;
    line_ = std::make_unique<StandIn>(31140, [](const std::vector<double>& a) {
      double x[3] = {sfPoiX(a[0]), sfPoiY(a[0]), sfPoiZ(a[0])}, p[3] = {sfPoiX(a[1]), sfPoiY(a[1]), sfPoiZ(a[1])};
      double q[3] = {sfPoiX(a[2]), sfPoiY(a[2]), sfPoiZ(a[2])};
      double u[3], w[3];
      for (int i = 0; i < 3; i++) u[i] = q[i] - p[i], w[i] = x[i] - p[i];
      double c[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
      double d = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
      oifret = d <= a[3] ? 1 : 0;
      return (double)oifret;
    });
    // the corners of a square in the plane y = 0, made in this order
    for (auto [x, z] : {std::pair<double, double>{0, 0}, {10, 0}, {10, 10}, {0, 10}}) corner_.push_back(Pt(x, 0, z));
    square_ = RingOf({corner_[0], corner_[1], corner_[2], corner_[3]});
  }
  void TearDown() override {
    for (double p : corner_) sfDelPoi(p);
    oValiDelRing(square_);
    line_.reset();
    PointBodies::TearDown();
  }
  static void ExpectAt(double p, double x, double y, double z) {
    EXPECT_NEAR(sfPoiX(p), x, 1e-6);
    EXPECT_NEAR(sfPoiY(p), y, 1e-6);
    EXPECT_NEAR(sfPoiZ(p), z, 1e-6);
  }
  std::unique_ptr<StandIn> line_;
  std::vector<double> corner_;
  UL square_ = 0;
};

TEST_F(BoundaryCrossingWords, FarthestCrossingIsTheSideThePushPointsAt) {
  double centre = Pt(5, 0, 5);
  struct {
    double push;
    bool fixed;
    double x;
    int i, j;
  } const kCases[] = {
      {1, false, 10, 2, 1},   // along +x: the side x = 10
      {-1, false, 0, 3, 0},   // reversed: the side x = 0
      {1, true, 0, 3, 0},     // the fixed push (−1, 0, 0) of the globals wins
  };
  for (const auto& k : kCases) {
    g89250 = k.fixed ? 1 : 0;
    g89256 = -1, g89262 = 0, g89268 = 0;
    double push = Pt(k.push, 0, 0);
    UL d = RingOf({centre});
    // the new point, and d's one member replaced by the pair
    double p = Checked([&] { return sf31045(square_, centre, push, d); }, PointCells() + 1);
    ExpectAt(p, k.x, 0, 5);
    EXPECT_EQ(Elems(d), (std::vector<UL>{CodeOf(corner_[k.i]), CodeOf(corner_[k.j])}));
    sfDelPoi(p);
    sfDelPoi(push);
    oValiDelRing(d);
  }
  // one point: no pair, no crossing, d emptied
  UL one = RingOf({corner_[0]}), d = RingOf({centre});
  double push = Pt(1, 0, 0);
  EXPECT_EQ(Checked([&] { return sf31045(one, centre, push, d); }, -1), 0);
  EXPECT_TRUE(Elems(d).empty());
  for (double x : {centre, push}) sfDelPoi(x);
  oValiDelRing(one);
  oValiDelRing(d);
}

TEST_F(BoundaryCrossingWords, RayPointLiesAtTheFactorTimesTheFarthestDistance) {
  double a = Pt(5, 0, 5), b = Pt(5, 0, 5), push = Pt(3, 7, 0);  // the y part leaves the plane
  const double R = std::sqrt(50.0);
  for (double g : {1.0, 2.0}) {
    double p = Checked([&] { return sf31123(a, b, push, corner_[1], corner_[2], square_, g); }, PointCells());
    ExpectAt(p, 5 + g * R, 0, 5);
    sfDelPoi(p);
  }
  // the centre on the line of the two points, a push with nothing in the
  // plane, and an empty ring give the 'none' result
  UL empty = RingOf({});
  double up = Pt(0, 4, 0);
  EXPECT_EQ(Checked([&] { return sf31123(a, b, push, corner_[0], corner_[2], square_, 1); }), 0);
  EXPECT_EQ(Checked([&] { return sf31123(a, b, up, corner_[1], corner_[2], square_, 1); }), 0);
  EXPECT_EQ(Checked([&] { return sf31123(a, b, push, corner_[1], corner_[2], empty, 1); }), 0);
  for (double x : {a, b, push, up}) sfDelPoi(x);
  oValiDelRing(empty);
}

TEST_F(BoundaryCrossingWords, PushReachesTheCrossingOrNot) {
  double crossing = Pt(10, 0, 5), zero = Pt(0, 0, 0), off = Pt(8, 0, 5), centre = Pt(5, 0, 5);
  double far = Pt(9, 0, 0), near = Pt(2, 0, 0);
  struct {
    double b, push;
    double want;
    UL cond;
  } const kCases[] = {
      {off, zero, 63, 1},     // no push: D2 = 0, inside
      {centre, near, 63, 1},  // the push falls short of the crossing
      {centre, far, 64, 0},   // the push goes past it
      {centre, zero, 62, 0},  // no ray point at all: the second 'no'
  };
  for (const auto& k : kCases) {
    oifret = 9;
    EXPECT_NEAR(Checked([&] { return sf31132(crossing, k.b, k.push, corner_[2], corner_[1], square_); }), k.want, 1e-6);
    EXPECT_EQ(oifret, k.cond);
  }
  UL empty = RingOf({});
  EXPECT_NEAR(Checked([&] { return sf31132(crossing, off, zero, corner_[2], corner_[1], empty); }), 61, 1e-6);
  for (double x : {crossing, zero, off, centre, far, near}) sfDelPoi(x);
  oValiDelRing(empty);
}

TEST_F(BoundaryCrossingWords, ParameterWordSetsTheGlobalsAndTheScenePeriod) {
  Words({426252, 107262, 107250});
  sfDeclNumAtr(107262);
  sfDeclNumAtr(107250);
  SetLit(440535, 0.25);
  for (UL k = 0; k < 28; k++) SetLit(awl::LitCell(awl::kS31412, k), 100 + k);
  for (int run = 1; run <= 2; run++) Call(31412, {0, 0}, run == 1 ? 2 * kNumAtr + 2 * kNumVal : kNumVal);
  EXPECT_EQ(g89520, 100);
  EXPECT_EQ(g89152, 101);
  EXPECT_EQ(g89262, 111);
  EXPECT_EQ(g89297, 112);
  EXPECT_EQ(g89451, 124);
  EXPECT_EQ(g89100, 125);
  EXPECT_EQ(g89268, -1);
  // the period is added on every run, the budget replaced
  EXPECT_EQ(ValuesOf(426252, 107262).size(), 2u);
  EXPECT_EQ(ValuesOf(426252, 107250).size(), 1u);
  EXPECT_NEAR(First(426252, 107250), 0.25, 1e-9);
}

}  // namespace boundary_crossings_test
