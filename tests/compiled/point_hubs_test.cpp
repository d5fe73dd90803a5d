// The point and vector hubs and the small point words beside them: each
// returns a new point that its caller owns (the checked calls keep exactly
// those cells), deletes every point it made for itself, and answers its
// failure literal, making nothing, for a value that is no point.
#include <cmath>
#include <vector>

#include "compiled/block_axes/point_hub_steps.h"
#include "geometry/geometry.h"
#include "record_section_fixture.h"

namespace point_hubs_test {

using point_hub_steps::HubLitCell;

class PointHubWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    double p = sfNewPoi(0, 0, 0);
    UL before = LiveCells();
    double q = sfNewPoi(0, 0, 0);
    poi_ = (long)LiveCells() - (long)before;
    sfDelPoi(q);
    sfDelPoi(p);
  }
  static ::testing::AssertionResult Near(const std::vector<double>& got, const std::vector<double>& want,
                                         double eps = 1e-3) {
    for (size_t k = 0; k < 3; k++)
      if (std::fabs(got.at(k) - want.at(k)) > eps)
        return ::testing::AssertionFailure() << "(" << got[0] << ", " << got[1] << ", " << got[2] << ") for ("
                                             << want[0] << ", " << want[1] << ", " << want[2] << ")";
    return ::testing::AssertionSuccess();
  }
  // A point made for the test and deleted with it.
  double P(double x, double y, double z) {
    double p = sfNewPoi(x, y, z);
    made_.push_back(p);
    return p;
  }
  // The coordinates of the new point a checked call returned; the point is
  // deleted.
  std::vector<double> Take(double p) {
    EXPECT_EQ(IsPoi(CodeOf(p)), 1) << p;
    std::vector<double> v = XyzOf(p);
    sfDelPoi(p);
    return v;
  }
  void TearDown() override {
    for (double p : made_) sfDelPoi(p);
    RecordSection::TearDown();
  }
  // Face f: the triangle (x0,y0,z0) (x1,y1,z1) (x2,y2,z2), ended by 1e6.
  static void Face(int f, std::vector<double> v) {
    for (size_t k = 0; k < v.size(); k++) rbpf[f][k] = v[k];
    rbpf[f][v.size()] = 1e6;
    if (rbpfl <= f) rbpfl = f + 1;
  }
  long poi_ = 0;
  std::vector<double> made_;
};

TEST_F(PointHubWords, PointBetweenTwoPointsTakesTheRangeLiteral) {
  Hub(point_hub_steps::kSlot31907, 0, 0);
  struct {
    double L, c;
    std::vector<double> want;
  } const kCases[] = {
      {1, 0, {1, 2, 3}},      {1, 1, {5, -2, 7}},   {1, 0.5, {3, 0, 5}},
      {1, 2, {9, -6, 11}},    {1, -1, {-3, 6, -1}},  // outside 0 to 1 it extrapolates
      {2, 0, {2, 4, 6}},      {2, 2, {10, -4, 14}},  // c = 0 gives L·a, c = L gives L·b
  };
  for (const auto& k : kCases) {
    SetLit(468914, k.L);
    double a = P(1, 2, 3), b = P(5, -2, 7);
    const std::vector<double>& want = k.want;
    EXPECT_TRUE(Near(Take(Checked([&] { return sf31907(a, b, k.c); }, poi_)), want)) << k.L << " " << k.c;
  }
}

TEST_F(PointHubWords, ScaledPoint) {
  Hub(point_hub_steps::kSlot31898, 0, 0);
  double a = P(1, -2, 3.5);
  for (double b : {0.0, 1.0, -2.0, 0.25})
    EXPECT_TRUE(Near(Take(Checked([&] { return sf31898(a, b); }, poi_)), {b, -2 * b, 3.5 * b})) << b;
}

TEST_F(PointHubWords, HubsGivenNoPointMakeNothingAndAnswerNone) {
  for (UL s : {point_hub_steps::kSlot31907, point_hub_steps::kSlot31898, point_hub_steps::kSlot31979})
    Hub(s, 0, 0);
  SetLit(468914, 1);
  Face(0, {0, 0, 5, 1, 0, 5, 0, 1, 5});
  double a = P(1, 2, 3);
  UL notPoint = Obj();  // a ring, but not of three number cells
  for (double bad : {0.0, (double)notPoint}) {
    EXPECT_EQ(Checked([&] { return sf31907(bad, a, 0.5); }), 0.0);
    EXPECT_EQ(Checked([&] { return sf31907(a, bad, 0.5); }), 0.0);
    EXPECT_EQ(Checked([&] { return sf31898(bad, 2); }), 0.0);
    EXPECT_EQ(Checked([&] { return sf31979(bad, 0); }), 0.0);
  }
}

TEST_F(PointHubWords, FootOnTheFacePlane) {
  Hub(point_hub_steps::kSlot31979, 0, 0);
  Face(0, {0, 0, 5, 1, 0, 5, 0, 1, 5});          // the plane z = 5
  Face(1, {0, 0, 0, 0, 10, 0, 0, 0, 10});        // the plane x = 0
  struct {
    int f;
    std::vector<double> p, want;
  } const kCases[] = {
      {0, {3, 4, 9}, {3, 4, 5}},
      {0, {3, 4, 5}, {3, 4, 5}},  // a point on the plane: a copy of it
      {1, {-7, 2, 3}, {0, 2, 3}},
  };
  for (const auto& k : kCases) {
    double a = P(k.p[0], k.p[1], k.p[2]);
    EXPECT_TRUE(Near(Take(Checked([&] { return sf31979(a, k.f); }, poi_)), k.want)) << k.f;
  }
}

TEST_F(PointHubWords, FootOnAFaceTheEngineRefusesIsNone) {
  Hub(point_hub_steps::kSlot31979, 0, -5);
  Face(0, {0, 0, 5, 1, 0, 5, 0, 1, 5});
  double a = P(3, 4, 9);
  // an earlier routine's result point must not come back as this foot
  double first = Checked([&] { return sf31979(a, 0); }, poi_);
  sfDelPoi(first);
  for (double f : {(double)FaceMax, 50000.0, -3.0})
    EXPECT_EQ(Checked([&] { return sf31979(a, f); }), -5.0) << f;
}

TEST_F(PointHubWords, NearZeroTestIsAtOrBelowTheTolerance) {
  SetLit(465817, 0.5);
  SetLit(456789, 11);  // true result
  SetLit(461174, 22);  // false result
  struct {
    std::vector<double> p;
    bool zero;
  } const kCases[] = {
      {{0, 0, 0}, true},       {{0.5, -0.5, 0.5}, true},  {{0, 0, 0.5001}, false},
      {{-0.6, 0, 0}, false},   {{0, 0.75, 0}, false},     {{0.25, 0.25, -0.25}, true},
  };
  for (const auto& k : kCases) {
    double a = P(k.p[0], k.p[1], k.p[2]);
    oifret = 7;
    double r = Checked([&] { return sf32101(a); });
    EXPECT_EQ(r, k.zero ? 11.0 : 22.0) << k.p[0] << " " << k.p[1] << " " << k.p[2];
    EXPECT_EQ(oifret, k.zero ? 1u : 0u);
  }
  // no point at all has no direction either
  oifret = 7;
  EXPECT_EQ(Checked([&] { return sf32101(0.0); }), 11.0);
  EXPECT_EQ(oifret, 1u);
}

// ---------------------------------------------------------------------------
// The small point words.

using point_hub_steps::kSlot31948;
using point_hub_steps::kSlot31958;
using point_hub_steps::kSlot31968;
using point_hub_steps::kSlot32007;
using point_hub_steps::kSlot32018;
using point_hub_steps::kSlot32093;

TEST_F(PointHubWords, OneCoordinateReplacedBySelector) {
  const double sel[3] = {31, 32, 33}, rep[3] = {-1, -2, -3};
  for (UL k = 0; k < 3; k++) {
    Hub(kSlot32018, k, sel[k]);
    Hub(kSlot32018, 3 + k, rep[k]);
  }
  Hub(kSlot32018, 6, -99);
  double a = P(4, 5, 6);
  StandIn shown(22818, 0.0);
  EXPECT_TRUE(Near(Take(Checked([&] { return sf32018(a, 31); }, poi_)), {-1, 5, 6}));
  EXPECT_TRUE(Near(Take(Checked([&] { return sf32018(a, 32); }, poi_)), {4, -2, 6}));
  EXPECT_TRUE(Near(Take(Checked([&] { return sf32018(a, 33); }, poi_)), {4, 5, -3}));
  EXPECT_EQ(shown.Calls(), 0u);
  EXPECT_NEAR(Checked([&] { return sf32018(a, 34); }), -99.0, 1e-6);
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(CodeOf(shown.Args(0)[0]), 462308u);
  // a known selector on no point: nothing made, no message of its own
  EXPECT_NEAR(Checked([&] { return sf32018(0.0, 31); }), -99.0, 1e-6);
  EXPECT_EQ(shown.Calls(), 1u);
}

TEST_F(PointHubWords, NormalOfThreePoints) {
  Hub(kSlot32093, 0, 5);  // the mode M
  Hub(kSlot32093, 1, -99);
  struct {
    std::vector<double> a, b, c;
    double m;
    std::vector<double> want;
  } const kCases[] = {
      {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, {0, 0, 1}},
      {{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, 5, {1, 1, 2}},       // in mode M: a plus the normal
      {{1, 2, 3}, {2, 4, 6}, {3, 6, 9}, 0, {0, 0, 0}},       // on one line: the zero vector
      {{1, 2, 3}, {2, 4, 6}, {3, 6, 9}, 5, {1, 2, 3}},       // and in mode M a copy of a
      {{0, 0, 0}, {0, 2, 0}, {3, 0, 0}, 0, {0, 0, -6}},      // not normalised
  };
  for (const auto& k : kCases) {
    double a = P(k.a[0], k.a[1], k.a[2]), b = P(k.b[0], k.b[1], k.b[2]), c = P(k.c[0], k.c[1], k.c[2]);
    EXPECT_TRUE(Near(Take(Checked([&] { return sf32093(a, b, c, k.m); }, poi_)), k.want)) << k.m;
  }
  double a = P(0, 0, 0);
  EXPECT_NEAR(Checked([&] { return sf32093(a, 0.0, a, 0); }), -99.0, 1e-6);
}

TEST_F(PointHubWords, PointsAlongASegment) {
  Hub(kSlot32007, 0, 0);  // start
  Hub(kSlot32007, 1, 1);  // step
  double a = P(0, 0, 0), b = P(3, 0, 0);
  UL r = PlantRing(2790001, true);
  EXPECT_EQ(Checked([&] { return sf32007(a, b, 3, r); }, 3 * (poi_ + 1)), (double)r);
  std::vector<UL> got = Elems(r);
  ASSERT_EQ(got.size(), 3u);
  for (UL k = 0; k < 3; k++) EXPECT_TRUE(Near(XyzOf(got[k]), {k + 1.0, 0, 0})) << k;
  for (UL p : got) sfDelPoi(p);
  sfClearRing(r);
  // a count at or below zero appends nothing (0 divides by zero: reported)
  for (double n : {0.0, -2.0}) {
    EXPECT_EQ(Checked([&] { return sf32007(a, b, n, r); }), (double)r) << n;
    EXPECT_TRUE(Elems(r).empty()) << n;
  }
  // a step of 2 appends every other point of a row of four
  Hub(kSlot32007, 1, 2);
  Checked([&] { return sf32007(a, b, 4, r); }, 2 * (poi_ + 1));
  got = Elems(r);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_TRUE(Near(XyzOf(got[0]), {0.75, 0, 0}));
  EXPECT_TRUE(Near(XyzOf(got[1]), {1.5, 0, 0}));
  for (UL p : got) sfDelPoi(p);
  sfClearRing(r);
}

TEST_F(PointHubWords, PointRowWithAStepOfZeroStopsAtItsCap) {
  Hub(kSlot32007, 0, 0);
  Hub(kSlot32007, 1, 0);
  double a = P(0, 0, 0), b = P(1, 0, 0);
  UL r = PlantRing(2790001, true);
  TraceFromHere();
  sf32007(a, b, 2, r);
  std::vector<UL> got = Elems(r);
  EXPECT_EQ(got.size(), 10000u);
  EXPECT_NE(ReadFileBytes("TestOut.txt").find("Er.PoiRowOvr"), std::string::npos);
  for (UL p : got) sfDelPoi(p);
  sfClearRing(r);
}

TEST_F(PointHubWords, TurnAboutACoordinateAxis) {
  Hub(kSlot31958, 0, 180);
  Hub(kSlot31958, 1, M_PI);
  Hub(kSlot31958, 2, 3);  // z
  Hub(kSlot31958, 3, 1);  // x
  Hub(kSlot31958, 4, 2);  // y
  Hub(kSlot31958, 5, -99);
  struct {
    double s, d;
    std::vector<double> p, want;
  } const kCases[] = {
      {3, 90, {1, 0, 0}, {0, 1, 0}},   {1, 90, {0, 1, 0}, {0, 0, 1}},   {2, 90, {0, 0, 1}, {1, 0, 0}},
      {3, -90, {1, 0, 0}, {0, -1, 0}}, {2, 180, {1, 2, 3}, {-1, 2, -3}}, {1, 0, {1, 2, 3}, {1, 2, 3}},
  };
  for (const auto& k : kCases) {
    double p = P(k.p[0], k.p[1], k.p[2]);
    EXPECT_TRUE(Near(Take(Checked([&] { return sf31958(777, k.s, k.d, p); }, poi_)), k.want)) << k.s << " " << k.d;
  }
  double p = P(1, 0, 0);
  EXPECT_NEAR(Checked([&] { return sf31958(0, 4, 90, p); }), -99.0, 1e-6);
}

TEST_F(PointHubWords, TurnAboutABlockAxisDeletesWhatItMadeOnEveryPath) {
  Hub(kSlot31958, 0, 180);
  Hub(kSlot31958, 1, M_PI);
  Hub(kSlot31958, 2, 3);
  Hub(kSlot31958, 3, 1);
  Hub(kSlot31958, 4, 2);
  Hub(kSlot31958, 5, -98);
  Hub(kSlot31948, 0, -97);
  // the block's frame: world to frame subtracts (10, 0, 0), frame to world adds it
  bool toWorldFails = false;
  StandIn toFrame(29834, [](const std::vector<double>& a) {
    if (!IsPoi(CodeOf(a[0]))) return -1.0;
    return sfNewPoi(sfPoiX(a[0]) - 10, sfPoiY(a[0]), sfPoiZ(a[0]));
  });
  StandIn toWorld(29825, [&](const std::vector<double>& a) {
    if (toWorldFails) return -2.0;
    return sfNewPoi(sfPoiX(a[0]) + 10, sfPoiY(a[0]), sfPoiZ(a[0]));
  });
  StandIn shown(22818, 0.0);
  UL blk = Obj();
  double p = P(11, 0, 0);
  EXPECT_TRUE(Near(Take(Checked([&] { return sf31948(blk, 3, p, 90); }, poi_)), {10, 1, 0}));
  EXPECT_EQ(toFrame.Args(0)[1], (double)blk);
  EXPECT_EQ(shown.Calls(), 0u);
  // the turn fails (unknown selector): q is deleted
  EXPECT_NEAR(Checked([&] { return sf31948(blk, 9, p, 90); }), -97.0, 1e-6);
  // the conversion to the frame fails
  EXPECT_NEAR(Checked([&] { return sf31948(blk, 3, 0.0, 90); }), -97.0, 1e-6);
  EXPECT_EQ(shown.Calls(), 0u);
  // the conversion back fails: the message, q and r deleted
  toWorldFails = true;
  EXPECT_NEAR(Checked([&] { return sf31948(blk, 3, p, 90); }), -97.0, 1e-6);
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(CodeOf(shown.Args(0)[0]), 463489u);
}

TEST_F(PointHubWords, VectorInTheFacingFacePlane) {
  Hub(kSlot31968, 0, -5);  // sf29882's no-face value
  Hub(kSlot31968, 1, -96);
  Hub(point_hub_steps::kSlot31979, 0, 0);
  Face(2, {0, 0, 5, 1, 0, 5, 0, 1, 5});  // the plane z = 5
  double face = 2;
  StandIn facing(29882, [&](const std::vector<double>&) { return face; });
  StandIn ref(29553, [](const std::vector<double>&) { return sfNewPoi(1, 1, 1); });
  auto pointOf = [](double p) { return std::vector<double>{sfPoiX(p), sfPoiY(p), sfPoiZ(p)}; };
  StandIn sum(29675, [&](const std::vector<double>& a) {
    auto x = pointOf(a[0]), y = pointOf(a[1]);
    return sfNewPoi(x[0] + y[0], x[1] + y[1], x[2] + y[2]);
  });
  StandIn diff(29683, [&](const std::vector<double>& a) {
    auto x = pointOf(a[0]), y = pointOf(a[1]);
    return sfNewPoi(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
  });
  UL a = Obj(), b = Obj();
  double v = P(3, -4, 12);
  EXPECT_TRUE(Near(Take(Checked([&] { return sf31968(a, b, v); }, poi_)), {3, -4, 0}));
  face = -5;
  EXPECT_NEAR(Checked([&] { return sf31968(a, b, v); }), -96.0, 1e-6);
  face = 50000;  // a face the engine refuses: no foot, nothing made
  EXPECT_NEAR(Checked([&] { return sf31968(a, b, v); }), -96.0, 1e-6);
}

}  // namespace point_hubs_test
