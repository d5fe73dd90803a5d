// Mass properties beyond the cached volume: the absolute volume and the own
// moment (cached), the moment about an axis, its sums over a ring and a
// linked set, the mass of a linked set and the turn-rate update.
#include <cmath>
#include <initializer_list>

#include "compiled/block_axes/axis_word_literals.h"
#include "record_section_fixture.h"

namespace mass_moments_test {

using namespace axis_word_literals;

constexpr UL kAbsVolume = 107753, kOwnMoment = 107120, kDensity = 107109, kKind = 409476, kBox = 409185;
constexpr UL kDims = 108768, kGroup = 421590, kLink = 104685, kMotion = 402043, kTurnRate = 107379;

class MassMomentWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kAbsVolume, kOwnMoment, kDensity, kKind, kBox, kDims, kGroup, kLink, kMotion, kTurnRate, 107867, 107881,
           423929, 426952, 431678, 429356, 318636});
    for (UL a : {kAbsVolume, kOwnMoment, kDensity, kDims, kTurnRate}) sfDeclNumAtr(a);
  }
  static double Num(UL o, UL a) { return sfHasPlainVal(o, a) == 1 ? First(o, a) : NAN; }
};

TEST_F(MassMomentWords, AbsoluteVolumeIsMeasuredOnceFoldedAndReported) {
  UL o = PlantBlock(3, "volBlock", 2, 3, 4);
  sfBlkCenter(o);
  const double signedV = sPVb421();
  ASSERT_NE(signedV, 0);
  struct {
    double zero, base, minVol, want;
    UL reports;
  } const kCases[] = {
      {-1e9, 100, -1e9, signedV, 0},            // nothing below zero, nothing below the minimum
      {1e9, 100, -1e9, 100 - signedV, 0},       // below the zero constant: base − v
      {-1e9, 100, 1e9, signedV, 2},             // below the minimum: reported, still cached
  };
  for (const auto& c : kCases) {
    AxisLits(kS31335, {c.zero, c.base, c.minVol});
    sfDelAtr(o, kAbsVolume);
    StandIn shown(22818, 0.0);
    EXPECT_NEAR(Checked([&] { return sf31335(o); }, kNumAtr + kNumVal), c.want, 1e-9);
    EXPECT_NEAR(Num(o, kAbsVolume), c.want, 1e-9);
    ASSERT_EQ(shown.Calls(), c.reports);
    if (c.reports) {
      EXPECT_EQ(CodeOf(shown.Args(0)[0]), 423929u);
      EXPECT_EQ(CodeOf(shown.Args(1)[0]), o);
    }
  }
  // cached: a block that grows keeps its value
  PlantBlock(3, nullptr, 9, 9, 9);
  EXPECT_NEAR(Checked([&] { return sf31335(o); }), signedV, 1e-9);
}

TEST_F(MassMomentWords, OwnMomentOfABoxIsTheMeanOfItsPrincipalMoments) {
  AxisLits(kS31346, {1, 2, 3, 12, 12, 12, 3, 0.5, -77, -5});
  UL o = Obj();
  Put(o, kKind, kBox);
  for (double d : {1.0, 2.0, 3.0}) PutNum(o, kDims, d);
  // I1 = 12(4 + 9)/12 = 13, I2 = 12(9 + 1)/12 = 10, I3 = 12(1 + 4)/12 = 5
  EXPECT_NEAR(Checked([&] { return sf31346(o, 12); }, kNumAtr + kNumVal), 28.0 / 3, 1e-12);
  EXPECT_NEAR(Num(o, kOwnMoment), 28.0 / 3, 1e-7);  // a stored number's precision
  // cached: the mass is not read again
  EXPECT_NEAR(Checked([&] { return sf31346(o, 1000); }), 28.0 / 3, 1e-7);
  // the dimension indexes come from the literals: (3, 1, 2) swaps the edges
  UL p = Obj();
  Put(p, kKind, kBox);
  for (double d : {1.0, 2.0, 3.0}) PutNum(p, kDims, d);
  AxisLits(kS31346, {3, 1, 2, 12, 12, 12, 3, 0.5, -77, -5});
  EXPECT_NEAR(Checked([&] { return sf31346(p, 12); }, kNumAtr + kNumVal), 28.0 / 3, 1e-12);
}

TEST_F(MassMomentWords, OwnMomentReportsAMissingListOrASmallMomentAndTakesTheStartForOtherKinds) {
  AxisLits(kS31346, {1, 2, 3, 12, 12, 12, 3, 100, -77, -5});
  UL empty = Obj();
  Put(empty, kKind, kBox);
  {
    StandIn shown(22818, 0.0);
    EXPECT_EQ(Checked([&] { return sf31346(empty, 12); }), -77);
    ASSERT_EQ(shown.Calls(), 2u);
    EXPECT_EQ(CodeOf(shown.Args(0)[0]), 429356u);
    EXPECT_EQ(CodeOf(shown.Args(1)[0]), 318636u);
    EXPECT_NE(sfHasPlainVal(empty, kOwnMoment), 1.0);
  }
  UL small = Obj();
  Put(small, kKind, kBox);
  for (double d : {1.0, 2.0, 3.0}) PutNum(small, kDims, d);
  {
    StandIn shown(22818, 0.0);
    EXPECT_NEAR(Checked([&] { return sf31346(small, 12); }, kNumAtr + kNumVal), 28.0 / 3, 1e-12);
    ASSERT_EQ(shown.Calls(), 2u);
    EXPECT_EQ(CodeOf(shown.Args(0)[0]), 426952u);
    EXPECT_EQ(CodeOf(shown.Args(1)[0]), small);
  }
  UL ball = Obj();
  Put(ball, kKind, 4242);
  EXPECT_EQ(Checked([&] { return sf31346(ball, 12); }, kNumAtr + kNumVal), -5);
  EXPECT_EQ(Num(ball, kOwnMoment), -5);
}

TEST_F(MassMomentWords, MomentAboutAnAxisAddsTheSquaredDistanceTimesTheMass) {
  AxisLits(kS31327, {0.01, 7, -1e9});
  UL o = PlantBlock(4, "axisBlock", 2, 2, 2);  // centre (1, 1, 1)
  PutNum(o, kDensity, 3);
  StandIn volume(31335, 2.0), own(31346, 5.0);
  struct {
    double x;
    double want;
  } const kCases[] = {{1, 5}, {4, 9 * 6 + 5}, {-1, 4 * 6 + 5}};
  for (const auto& c : kCases) {
    double b = sfNewPoi(c.x, 1, -3), e = sfNewPoi(c.x, 1, 8);
    EXPECT_NEAR(Checked([&] { return sf31327(o, b, e); }), c.want, 1e-9) << c.x;
    sfDelPoi(b);
    sfDelPoi(e);
  }
  EXPECT_DOUBLE_EQ(own.Args(0)[1], 6.0);  // mass = volume · density
  // a density below the tolerance takes the default
  UL light = PlantBlock(5, "lightBlock", 2, 2, 2);
  PutNum(light, kDensity, 0.001);
  double b = sfNewPoi(1, 1, 0), e = sfNewPoi(1, 1, 1);
  EXPECT_NEAR(Checked([&] { return sf31327(light, b, e); }), 5, 1e-9);
  EXPECT_DOUBLE_EQ(own.Args(own.Calls() - 1)[1], 14.0);
  sfDelPoi(b);
  sfDelPoi(e);
}

TEST_F(MassMomentWords, SumsWidenByGroupMembersAndTakeEachLinkedObjectOnce) {
  AxisLits(kS31317, {0.5});
  AxisLits(kS31382, {0.25, 0.01, 10});
  UL a = Obj(), b = Obj(), c = Obj(), held = Obj();
  Put(b, kGroup, held);
  PlantChain(kLink, {a, b, c, a});  // a cycle through the link attribute
  PutNum(a, kDensity, 1);
  PutNum(b, kDensity, 2);
  PutNum(held, kDensity, 0);  // missing: the default 10
  auto weight = [&](UL o) { return o == a ? 1.0 : o == b ? 10.0 : o == c ? 100.0 : o == held ? 1000.0 : 1e6; };
  StandIn moment(31327, [&](const std::vector<double>& x) { return weight(CodeOf(x[0])); });
  StandIn volume(31335, [&](const std::vector<double>& x) { return weight(CodeOf(x[0])); });
  double p = 1, q = 2;
  // the ring is widened in place by what its members hold under 421590 (one
  // cell more)
  UL r = RingOf({b});
  EXPECT_DOUBLE_EQ(Checked([&] { return sf31317(r, p, q); }, 1), 0.5 + 10 + 1000);
  EXPECT_EQ(Elems(r), (std::vector<UL>{b, held}));
  EXPECT_DOUBLE_EQ(Checked([&] { return sf31393(a, p, q); }), 0.5 + 1 + 10 + 100 + 1000);
  // mass: volume · density; c has no density (the default 10)
  EXPECT_DOUBLE_EQ(Checked([&] { return sf31382(a); }), 0.25 + 1 * 1 + 10 * 2 + 100 * 10 + 1000 * 10);
  oValiDelRing(r);
}

TEST_F(MassMomentWords, TurnRateChangesBySignOfTheMomentAboutTheRecordAxis) {
  AxisLits(kS31365, {0, -11, 0, -22, 0, 0});
  auto record = [&](bool axis) {
    UL o = Obj(), R = Obj();
    Put(o, kMotion, R);
    if (axis) {
      Put(R, 107867, CodeOf(sfNewPoi(0, 0, 0)));
      Put(R, 107881, CodeOf(sfNewPoi(0, 0, 1)));
    }
    PutNum(R, kTurnRate, 4);
    return std::pair<UL, UL>{o, R};
  };
  double b = sfNewPoi(1, 0, 0);
  struct {
    double cy, want;
  } const kCases[] = {{1, 4 + 1.5}, {-1, 4 - 1.5}};
  for (const auto& c : kCases) {
    auto [o, R] = record(true);
    double v = sfNewPoi(0, c.cy, 0);
    EXPECT_EQ(CodeOf(Checked([&, o = o] { return sf31365(o, b, v, 1.5); })), R);
    EXPECT_DOUBLE_EQ(Num(R, kTurnRate), c.want);
    EXPECT_EQ(ValuesOf(R, kTurnRate).size(), 1u);
    sfDelPoi(v);
  }
  // no record, no axis point: the 'none' results and nothing changes
  UL bare = Obj();
  EXPECT_EQ(Checked([&] { return sf31365(bare, b, b, 1.5); }), -11);
  auto [o, R] = record(false);
  EXPECT_EQ(Checked([&, o = o] { return sf31365(o, b, b, 1.5); }), -22);
  EXPECT_DOUBLE_EQ(Num(R, kTurnRate), 4);
}

}  // namespace mass_moments_test
