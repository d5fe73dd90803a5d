// Two-arm carry candidates: the angle and ratio measured in the carried
// block's frame (sf31878), the two candidate turns made from them (sf31925),
// and the run for the fixed structure and object (sf38714).
#include <cmath>
#include <map>

#include "point_body_fixture.h"

namespace carry_candidates_test {

class CarryCandidateWords : public PointBodies {
 protected:
  void SetUp() override {
    PointBodies::SetUp();
    // sf31878
    SetLit(487080, 1), SetLit(487210, -10), SetLit(487295, -20), SetLit(487280, -30);
    SetLit(487250, 0), SetLit(487225, 2), SetLit(487165, 1), SetLit(487155, 1), SetLit(487060, 0);
    SetLit(487045, -45), SetLit(486900, -46), SetLit(487015, -47), SetLit(486975, 2);
    SetLit(486925, -1e9), SetLit(486840, 100), SetLit(486865, 120), SetLit(486830, 360);
    SetLit(487145, 0.001), SetLit(486775, 3), SetLit(486630, -63), SetLit(486685, -68);
    SetLit(486620, 62), SetLit(486415, 8);
  }
  // sf31937 leaving the three unit axes as new points and the two selectors.
  static StandIn::Script Axes() {
    return [](const std::vector<double>&) {
      g88962 = sfNewPoi(1, 0, 0);
      g88968 = sfNewPoi(0, 1, 0);
      g88974 = sfNewPoi(0, 0, 1);
      g88940 = 11;
      g88946 = 12;
      return 0.0;
    };
  }
};

TEST_F(CarryCandidateWords, CarriedObjectWithoutABlockMeasuresNothing) {
  StandIn axes(31937, Axes());
  UL a = Obj();
  double b = Pt(1, 2, 3), c = Pt(4, 5, 6);
  g88962 = g88968 = g88974 = 5;
  EXPECT_EQ(Call(31878, {(double)a, b, c}), 2.0);
  EXPECT_EQ(axes.Calls(), 0u);
  EXPECT_NEAR(g88994, -10, 1e-6);
  EXPECT_NEAR(g88999, -20, 1e-6);
  EXPECT_NEAR(g89004, -30, 1e-6);
  EXPECT_NEAR(g88962, 5, 1e-6);
}

TEST_F(CarryCandidateWords, MeasurementSetsTheAngleTheRatioAndPutsLiteralsForTheAxes) {
  UL a = Block(1, "carried", 0, 0, 0);
  StandIn axes(31937, Axes());
  StandIn scale(31898, [](const std::vector<double>& x) {
    return sfNewPoi(sfPoiX(x[0]) * x[1], sfPoiY(x[0]) * x[1], sfPoiZ(x[0]) * x[1]);
  });
  std::vector<double> angles;
  size_t turn = 0;
  StandIn angle(31889, [&](const std::vector<double>&) { return angles[turn++ % 2]; });
  double k = 4;
  StandIn lineDist(25502, [&](const std::vector<double>&) { return k; });
  double c = Pt(30, 30, 30);
  struct {
    double turnBelow, first, second, k;
    double angle, ratio;
    UL message;
  } const kCases[] = {
      {-1e9, 30, 2, 4, 30, 2.0 / 4, 0},       // no turn-over
      {1e9, 30, 2, 4, 130 - 360, 2.0 / 4, 0},  // turned over past the bound
      {1e9, 10, 2, 4, 110, 2.0 / 4, 0},        // turned over, within it
      {-1e9, 30, 3, 0.0001, 30, 3.0 / 8, 486510},
  };
  for (const auto& t : kCases) {
    SetLit(486925, t.turnBelow);
    angles = {t.first, t.second};
    turn = 0;
    k = t.k;
    double b = Pt(9, 2, 7);
    size_t shown = Shown().size();
    EXPECT_EQ(Checked([&] { return sf31878(a, b, c); }), 1.0);
    sfGetAxisXYZ(1, 1, 0);
    double O = Pt(sfResX(), sfResY(), sfResZ());
    const double dist = sf30905(O, b);
    EXPECT_NEAR(g88994, t.angle, 1e-6);
    EXPECT_NEAR(g88999, 62, 1e-6);
    EXPECT_NEAR(g89004, dist * t.ratio, 1e-6);
    EXPECT_NEAR(g88962, -45, 1e-6);
    EXPECT_NEAR(g88968, -46, 1e-6);
    EXPECT_NEAR(g88974, -47, 1e-6);
    EXPECT_EQ(Shown().size() - shown, t.message ? 1u : 0u);
    if (t.message) EXPECT_EQ(Shown().back(), t.message);
    sfDelPoi(O);
    sfDelPoi(b);
  }
  // a centre of mass at the frame origin
  sfGetAxisXYZ(1, 1, 0);
  double b = Pt(sfResX(), sfResY(), sfResZ());
  angles = {30, 2};
  turn = 0;
  EXPECT_EQ(Checked([&] { return sf31878(a, b, c); }), 3.0);
  EXPECT_NEAR(g88999, -63, 1e-6);
  EXPECT_NEAR(g89004, -68, 1e-6);
  EXPECT_NEAR(g88962, -45, 1e-6);
}

class CarryRecordWords : public CarryCandidateWords {
 protected:
  void SetUp() override {
    CarryCandidateWords::SetUp();
    SetLit(486018, 0.5), SetLit(485941, 0.25), SetLit(485871, 6), SetLit(483671, 2);
    // first record: f = 1 -> /2, f = 2 -> /4, f >= 2 -> /8
    SetLit(486378, 1), SetLit(485536, 2), SetLit(474719, 2), SetLit(480130, 4), SetLit(485331, 2);
    SetLit(484606, 8), SetLit(479804, 77);
    SetLit(481050, 10), SetLit(481670, 5);
    // second record: f = 1 -> /5, f = 3 -> /10, f >= 4 -> /20
    SetLit(475796, 1), SetLit(483855, 5), SetLit(483740, 3), SetLit(483440, 10), SetLit(483400, 4);
    SetLit(483170, 20), SetLit(483010, 88), SetLit(481644, 99);
  }
  std::map<UL, std::vector<UL>> links;
  StandIn::Script Collect() {
    return [this](const std::vector<double>& a) {
      sfClearRing(a[1]);
      sfApndVal(a[0], a[1]);
      for (UL x : links[CodeOf(a[0])]) sfApndVal(x, a[1]);
      return a[1];
    };
  }
};

TEST_F(CarryRecordWords, TwoCandidatesFromTheAngleAndTheRatioByMode) {
  UL s = Obj(), b = Obj(), s1 = Obj(), b1 = Obj(), owner = Obj();
  links[s] = {s1, b, b1};
  links[b] = {b1};
  StandIn collect(24208, Collect());
  std::vector<std::vector<UL>> massRings;
  StandIn mass(31915, [&](const std::vector<double>& a) {
    massRings.push_back(ElemsOf(a[0]));
    return Pt(massRings.size(), 0, 0);
  });
  StandIn between(31907, [](const std::vector<double>& a) {
    double t = a[2];
    return Pt(sfPoiX(a[0]) * (1 - t) + sfPoiX(a[1]) * t, 0, 0);
  });
  StandIn measure(31878, [](const std::vector<double>&) {
    g88994 = 4;   // p = 4 * 6 / 2 = 12
    g89004 = 40;  // q = 40 * 10 / 5 = 80
    g88940 = 11, g88946 = 12;
    return 1.0;
  });
  double c = Pt(10, 0, 0), d = Pt(20, 0, 0);
  struct {
    double f, w1, w2;
  } const kCases[] = {
      {1, 12.0 / 2, 80.0 / 5},   {2, 12.0 / 8, 0},  // 2: the at-or-above test is the last
      {3, 12.0 / 8, 80.0 / 10}, {4, 12.0 / 8, 80.0 / 20},     {0, 0, 0},  // no test: no second value
  };
  for (const auto& k : kCases) {
    massRings.clear();
    StandIn rec(31584, 0.0);
    EXPECT_EQ(Call(31925, {(double)s, (double)b, c, d, (double)owner, k.f}), 99.0) << k.f;
    ASSERT_EQ(massRings.size(), 2u);
    EXPECT_EQ(massRings[0], (std::vector<UL>{s, s1})) << "the structure without the carried object";
    EXPECT_EQ(massRings[1], (std::vector<UL>{b, b1}));
    ASSERT_EQ(measure.Calls() > 0, true);
    ASSERT_EQ(rec.Calls(), 2u);
    EXPECT_EQ(rec.Args(0), (std::vector<double>{(double)b, 11, 12, k.w1, (double)owner, 77})) << k.f;
    EXPECT_EQ(rec.Args(1), (std::vector<double>{(double)b, 12, 80, k.w2, (double)owner, 88})) << k.f;
  }
  EXPECT_EQ(CodeOf(measure.Args(0)[0]), b);
}

TEST_F(CarryRecordWords, FixedRunUsesTheCentresOfTheTwoGroups) {
  Words({336325, 406638});
  UL g1 = Obj(), g2 = Obj(), g3 = Obj();
  PlantList(481194, {g1});
  PlantList(481244, {g2, g3});
  std::vector<std::vector<UL>> rings;
  StandIn mass(31915, [&](const std::vector<double>& a) {
    rings.push_back(ElemsOf(a[0]));
    return Pt(rings.size(), 0, 0);
  });
  std::vector<double> centres;
  StandIn run(31925, [&](const std::vector<double>& a) {
    centres = {sfPoiX(a[2]), sfPoiX(a[3])};
    return 0.0;
  });
  g89965 = 4321;
  EXPECT_EQ(Call(38714, {1, 2, 6}), 103510.0);
  EXPECT_EQ(rings, (std::vector<std::vector<UL>>{{g1}, {g2, g3}}));
  ASSERT_EQ(run.Calls(), 1u);
  const auto& a = run.Args(0);
  EXPECT_EQ(CodeOf(a[0]), 336325u);
  EXPECT_EQ(CodeOf(a[1]), 406638u);
  EXPECT_EQ(centres, (std::vector<double>{1, 2}));
  EXPECT_EQ(a[4], 4321);
  EXPECT_EQ(a[5], 6);
  EXPECT_EQ(Elems(481194), (std::vector<UL>{g1}));
}

}  // namespace carry_candidates_test
