// The fixed pair 357021 / 516131: partner, members and member tests, the
// reach test of a point, and the two words that use the pair's blocks.
#include <vector>

#include "face_hubs_fixture.h"

namespace pair_reach_test {

class PairReach : public FaceHubSection {};

TEST_F(PairReach, PartnersMembersAndMemberTests) {
  SetLit(518461, Sentinel(1));
  SetLit(516292, Sentinel(2));
  SetLit(518179, Sentinel(3));
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{515921, 11},
                                                        {518265, Sentinel(4)},
                                                        {512089, 12},
                                                        {518310, Sentinel(5)},
                                                        {518344, 13},
                                                        {515877, Sentinel(6)},
                                                        {518276, 14},
                                                        {518448, Sentinel(7)}})
    SetLit(c, x);
  EXPECT_EQ(Checked([] { return sf33506(357021); }), 516131);
  EXPECT_EQ(Checked([] { return sf33506(516131); }), 357021);
  EXPECT_EQ(Checked([] { return sf33506(sf33506(357021)); }), 357021);
  EXPECT_EQ(Checked([] { return sf33506(336325); }), Sentinel(1));
  EXPECT_EQ(Checked([] { return sf33530(336325); }), 357021);
  EXPECT_EQ(Checked([] { return sf33538(336325); }), 516131);
  EXPECT_EQ(Checked([] { return sf33530(357021); }), Sentinel(2));
  EXPECT_EQ(Checked([] { return sf33538(516131); }), Sentinel(3));
  struct {
    double (*word)(double);
    double a, want;
    UL cond;
  } const kCases[] = {
      {sf33514, 357021, Sentinel(4), 11}, {sf33514, 516131, Sentinel(5), 12},
      {sf33522, 516131, Sentinel(6), 13}, {sf33522, 357021, Sentinel(7), 14},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Checked([&] { return k.word(k.a); }), k.want) << k.a;
    EXPECT_EQ(oifret, k.cond);
  }
}

TEST_F(PairReach, ReachTestsHeightBeforeDistance) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{518065, 21},
                                                        {519789, Sentinel(8)},
                                                        {516120, 22},
                                                        {518882, Sentinel(9)},
                                                        {519563, 23},
                                                        {519688, Sentinel(10)},
                                                        {519007, 24},
                                                        {518011, Sentinel(11)}})
    SetLit(c, x);
  double b = sfNewPoi(0, 10, 0);
  struct {
    std::vector<double> a;
    double want;
    UL cond;
  } const kCases[] = {
      {{3, 12, 4}, Sentinel(11), 24},     // exactly c above, exactly d away
      {{3, 10, 4}, Sentinel(11), 24},     // level
      {{3, 12.01, 0}, Sentinel(8), 21},   // too high
      {{90, 13, 0}, Sentinel(8), 21},     // too high and far: the height first
      {{0, 9.99, 0}, Sentinel(9), 22},    // below
      {{3, 11, 4.01}, Sentinel(10), 23},  // too far
  };
  for (const auto& k : kCases) {
    double a = sfNewPoi(k.a[0], k.a[1], k.a[2]);
    EXPECT_EQ(Checked([&] { return sf33479(a, b, 2, 5); }), k.want) << k.a[0] << " " << k.a[1];
    EXPECT_EQ(oifret, k.cond);
    sfDelPoi(a);
  }
  sfDelPoi(b);
}

TEST_F(PairReach, BlockRestsOnThePartner) {
  SetLit(518461, 0);
  StandIn rests(33647, Sentinel(12));
  EXPECT_EQ(Checked([] { return sf33811(357021, 77, 3); }), Sentinel(12));
  EXPECT_EQ(rests.Args(0), (std::vector<double>{516131, 77, 3}));
  EXPECT_EQ(oifret, CodeOf(Sentinel(12)));
}

TEST_F(PairReach, FarEndOfABlockWithinReachOfAMember) {
  PlantVertexWalk(0);
  PlantRing(513543);
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{514891, 0},
                                                        {514896, 0},
                                                        {514901, 0},
                                                        {515403, 1},
                                                        {515412, 2},
                                                        {515421, 0},
                                                        {515445, 0},
                                                        {515461, 0},
                                                        {514705, 0},
                                                        {514830, 0}})
    SetLit(c, x);
  // the members: 357021 centred at (0, 0, 0), its partner at (20, 0, 0); a
  // bar from x = 2 to x = 12, its ends the inner points (no way in)
  Words({357021, 516131});
  Put(357021, W("cBlkNum"), Num(1));
  Put(516131, W("cBlkNum"), Num(2));
  PlantBlock(1, nullptr, 2, 2, 2, -1, -1, -1);
  PlantBlock(2, nullptr, 2, 2, 2, 19, -1, -1);
  UL bar = NamedBlock(3, "bar", 10, 1, 1, 2, 0, 0);
  std::vector<std::vector<double>> reached;
  StandIn reach(33479, [&](const std::vector<double>& a) {
    reached.push_back(XyzOf(a[0]));
    reached.push_back(XyzOf(a[1]));
    return Sentinel(13);
  });
  EXPECT_EQ(Checked([&] { return sf33826(357021, bar, 2, 5); }), Sentinel(13));
  EXPECT_EQ(oifret, CodeOf(Sentinel(13)));
  ASSERT_EQ(reached.size(), 2u);
  EXPECT_NEAR(reached[0][0], 2, 1e-9) << "the end farther from the partner";
  EXPECT_TRUE(Near(reached[1], {0, 0, 0}));
  ASSERT_EQ(reach.Args(0).size(), 4u);
  EXPECT_EQ(reach.Args(0)[2], 2);
  EXPECT_EQ(reach.Args(0)[3], 5);
}

}  // namespace pair_reach_test
