// The near-line test and the arm-base angle record: the test works on
// scratch nodes and leaves the node count as it found it; the record word
// reads two reference points by position, measures the angle through its
// callee and records it unless the points lie on one line.
#include <vector>

#include "record_section_fixture.h"

namespace arm_base_angle_test {

class NearLine : public RecordSection {};

TEST_F(NearLine, DistanceFromTheLineAgainstTheLimit) {
  struct {
    std::vector<double> a;
    double d, want, dist;
  } const kCases[] = {
      {{5, 0, 0}, 0, 1, 0},      // on the line, limit 0
      {{-3, 0, 0}, 2, 1, 0},     // on the line beyond b
      {{4, 3, 0}, 3, 1, 3},      // at the limit
      {{4, 3, 0}, 2.99, 0, 3},   // just beyond it
      {{4, 0, -4}, 10, 1, 4},
  };
  double b = sfNewPoi(0, 0, 0), c = sfNewPoi(10, 0, 0);
  for (const auto& k : kCases) {
    double a = sfNewPoi(k.a[0], k.a[1], k.a[2]);
    oifret = 7;
    EXPECT_EQ(Checked([&] { return sf31140(a, b, c, k.d); }), k.want) << k.a[1] << " " << k.d;
    EXPECT_EQ(oifret, (UL)k.want);
    EXPECT_NEAR(sfResX(), k.dist, 1e-9);
    sfDelPoi(a);
  }
  sfDelPoi(b);
  sfDelPoi(c);
}

class ArmBaseAngle : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({402367, 336325});
    for (UL a : {106470u, 106477u})
      if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
    // none, positions (x, y, z of each list), rise, scale, number, distance,
    // on-line result, result
    const std::pair<UL, double> lits[] = {{523375, 0},     {523380, 1},     {523385, 2},     {523390, 3},
                                          {523395, 2},     {523400, 3},     {523413, 4},     {523430, 5},
                                          {523436, 180},   {523471, 3.125}, {523512, 77},    {523557, 0.01},
                                          {523577, 1},     {523549, Sentinel(1)}};
    for (auto [c, x] : lits) SetLit(c, x);
    block_ = PlantBlock(3, "anglebase", 2, 2, 2, 10, 20, 30);
  }
  static void List(UL atr, std::initializer_list<double> xs) {
    for (double x : xs) PutNum(402367, atr, x);
  }
  UL block_ = 0;
};

TEST_F(ArmBaseAngle, RecordsTheScaledAngleOfThreePoints) {
  List(106470, {1, 2, 3, 99});   // P1 = (1, 2, 3)
  List(106477, {50, 4, 5, 6});   // P3 = (4, 5, 6)
  std::vector<std::vector<double>> angleArgs, recordArgs;
  StandIn angle(31889, [&](const std::vector<double>& a) {
    for (double p : a) angleArgs.push_back(XyzOf(p));
    return 2.0;
  });
  StandIn record(30558, [&](const std::vector<double>& a) {
    for (size_t k = 0; k < 3; k++) recordArgs.push_back(XyzOf(a[k]));
    recordArgs.push_back({a[3], a[4], a[5]});
    return 0.0;
  });
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf33915(336325, block_); }, 0), Sentinel(1));
  ASSERT_EQ(angle.Calls(), 1u);
  ASSERT_EQ(record.Calls(), 1u);
  EXPECT_EQ(shown.Calls(), 0u);
  // sf31889(p1, p3, centre, p2)
  EXPECT_TRUE(Near(angleArgs[0], {1, 2, 3}));
  EXPECT_TRUE(Near(angleArgs[1], {4, 5, 6}));
  EXPECT_TRUE(Near(angleArgs[2], {11, 21, 31}));
  EXPECT_TRUE(Near(angleArgs[3], {1, 7, 3}));
  // sf30558(p1, p2, p3, angle scaled, number, a)
  EXPECT_TRUE(Near(recordArgs[0], {1, 2, 3}));
  EXPECT_TRUE(Near(recordArgs[1], {1, 7, 3}));
  EXPECT_TRUE(Near(recordArgs[2], {4, 5, 6}));
  EXPECT_NEAR(recordArgs[3][0], 2.0 * 180 / 3.125, 1e-9);
  EXPECT_EQ(recordArgs[3][1], 77);
  EXPECT_EQ(recordArgs[3][2], 336325);
}

TEST_F(ArmBaseAngle, PointsOnOneLineShowTheMessageAndRecordNothing) {
  List(106470, {1, 2, 3});
  List(106477, {0, 1, 9, 3});  // P3 = (1, 9, 3): above P1 like p2
  StandIn angle(31889, 1.0);
  StandIn record(30558, 0.0);
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf33915(336325, block_); }), Sentinel(1));
  EXPECT_EQ(record.Calls(), 0u);
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 523562);
}

TEST_F(ArmBaseAngle, AShortListGivesZeroForTheMissingPositions) {
  List(106470, {1, 2});  // no z
  std::vector<double> p1;
  StandIn angle(31889, [&](const std::vector<double>& a) {
    p1 = XyzOf(a[0]);
    return 0.0;
  });
  StandIn record(30558, 0.0);
  Checked([&] { return sf33915(336325, block_); });
  EXPECT_TRUE(Near(p1, {1, 2, 0}));
}

TEST_F(ArmBaseAngle, AnotherWordChangesNothing) {
  List(106470, {1, 2, 3});
  StandIn angle(31889, 0.0);
  StandIn record(30558, 0.0);
  EXPECT_EQ(Checked([&] { return sf33915(336326, block_); }), Sentinel(1));
  EXPECT_EQ(angle.Calls(), 0u);
  EXPECT_EQ(record.Calls(), 0u);
}

}  // namespace arm_base_angle_test
