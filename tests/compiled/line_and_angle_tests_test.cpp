// Points about a line: the collinearity of a point ring, the point toward
// another point, and the angle of a point about an axis against a bound.
#include <array>
#include <cmath>
#include <initializer_list>

#include "compiled/block_axes/axis_word_literals.h"
#include "record_section_fixture.h"

namespace line_and_angle_tests_test {

using namespace axis_word_literals;

class LineAndAngleWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({448442});
    // 'on one line' 1, 'not on one line' 0, the line test's 'no' 0
    SetLit(434596, 1);
    SetLit(430896, 0);
    SetLit(434721, 0);
    // count start 0, step 1, first member 1, 'none' 0, stop value 0
    AxisLits(kS31374, {0, 1, 1, 0, 0});
  }
  static UL Points(std::initializer_list<std::array<double, 3>> pts) {
    UL r = sMakeRing();
    for (const auto& p : pts) AppendToRing(CodeOf(sfNewPoi(p[0], p[1], p[2])), r);
    return r;
  }
  static void DropPoints(UL r) {
    for (UL p : Elems(r)) sfDelPoi(p);
    oValiDelRing(r);
  }
};

// The line test of the face-hub section: 1 when x lies within d of the line
// through p and q.
static double LineTest(const std::vector<double>& a) {
  double x[3] = {sfPoiX(a[0]), sfPoiY(a[0]), sfPoiZ(a[0])}, p[3] = {sfPoiX(a[1]), sfPoiY(a[1]), sfPoiZ(a[1])};
  double q[3] = {sfPoiX(a[2]), sfPoiY(a[2]), sfPoiZ(a[2])};
  double u[3], w[3];
  for (int i = 0; i < 3; i++) u[i] = q[i] - p[i], w[i] = x[i] - p[i];
  double c[3] = {u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]};
  double d = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  oifret = d <= a[3] ? 1 : 0;
  return oifret;
}

TEST_F(LineAndAngleWords, PointsOnOneLineWithinTheLimit) {
  StandIn line(31140, LineTest);
  struct {
    const char* what;
    std::initializer_list<std::array<double, 3>> pts;
    double want;
    UL lineTests;
  } const kCases[] = {
      {"empty", {}, 1, 0},
      {"one point", {{1, 2, 3}}, 1, 0},
      {"all near the first", {{1, 1, 1}, {1.05, 1, 1}, {1, 0.95, 1}}, 1, 0},
      {"three on a line", {{0, 0, 0}, {1, 1, 0}, {5, 5, 0}}, 1, 1},
      {"third off the line", {{0, 0, 0}, {1, 1, 0}, {5, 4, 0}}, 0, 1},
      // the second equals the first: the line runs through the third
      {"repeated first", {{0, 0, 0}, {0, 0, 0}, {0, 3, 0}, {0, 7, 0.05}}, 1, 1},
      // the first point off the line ends the testing
      {"stops at the first miss", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 0, 1},
  };
  for (const auto& c : kCases) {
    UL r = Points(c.pts);
    UL before = line.Calls();
    oifret = 7;
    EXPECT_EQ(Checked([&] { return sf31374(r, 0.1); }), c.want) << c.what;
    EXPECT_EQ(oifret, (UL)c.want) << c.what;
    EXPECT_EQ(line.Calls() - before, c.lineTests) << c.what;
    DropPoints(r);
  }
}

TEST_F(LineAndAngleWords, PointTowardAnotherAtADistance) {
  AxisLits(kS31476, {0.001});
  const long kPoint = PointCells();
  double a = sfNewPoi(3, 4, 12), b = sfNewPoi(0, 0, 0);
  struct {
    double c, x, y, z;
  } const kCases[] = {{0, 0, 0, 0}, {13, 3, 4, 12}, {26, 6, 8, 24}, {-13, -3, -4, -12}};
  for (const auto& c : kCases) {
    double p = Checked([&] { return sf31476(a, b, c.c); }, kPoint);
    EXPECT_NEAR(sfPoiX(p), c.x, 1e-9);
    EXPECT_NEAR(sfPoiY(p), c.y, 1e-9);
    EXPECT_NEAR(sfPoiZ(p), c.z, 1e-9);
    sfDelPoi(p);
  }
  // the same place: the message word and a copy of b, whatever c is
  double same = sfNewPoi(0, 0, 0.0005);
  StandIn shown(22818, 0.0);
  double p = Checked([&] { return sf31476(same, b, 5); }, kPoint);
  EXPECT_NE(CodeOf(p), CodeOf(b));
  EXPECT_EQ(sfPoiZ(p), 0);
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(CodeOf(shown.Args(0)[0]), 448442u);
  for (double q : {a, b, same, p}) sfDelPoi(q);
}

TEST_F(LineAndAngleWords, AngleAboutAnAxisAgainstABound) {
  double c = sfNewPoi(0, 0, 0), d = sfNewPoi(0, 0, 1), e = sfNewPoi(1, 0, 0);
  double up = sfNewPoi(0, 1, 0), down = sfNewPoi(0, -1, 0);
  // bound 0 and base 0 fold the angle to its size; a bound that is never
  // passed keeps the sign
  struct {
    double bound, limit;
    double b;
    double want;
  } const kCases[] = {
      {0, 91, up, 31}, {0, 91, down, 31}, {0, 89, up, 32}, {0, 89, down, 32},
  };
  for (const auto& k : kCases) {
    AxisLits(kS31494, {k.bound, 0, 1, 31, 0, 32});
    EXPECT_EQ(Checked([&] { return sf31494(k.b, k.b, c, d, e, k.limit); }), k.want);
    EXPECT_EQ(oifret, k.want == 31 ? 1u : 0u);
  }
  AxisLits(kS31494, {-1000, 0, 1, 31, 0, 32});
  double r1 = Checked([&] { return sf31494(up, up, c, d, e, 89); });
  double r2 = Checked([&] { return sf31494(down, down, c, d, e, 89); });
  // one of the two signed angles is −90, within any bound above it
  EXPECT_NE(r1, r2);
  for (double p : {c, d, e, up, down}) sfDelPoi(p);
}

}  // namespace line_and_angle_tests_test
