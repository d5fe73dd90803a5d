// The centre point of a block and the tests that compare block centres, the
// approach point and the approach move. Blocks are boxes whose centres are
// known; the volume word is a stand-in wherever a test needs a chosen
// volume. Every test word leaves its result in the condition word and no
// point behind.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "record_section_fixture.h"

namespace centre_relations_test {

class CentreRelations : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    poi_ = PointCells();
  }
  // A block named `name` of size 2 x 2 x 2 centred at (x, y, z).
  static UL At(int n, const char* name, double x, double y, double z) {
    return PlantBlock(n, name, 2, 2, 2, x - 1, y - 1, z - 1);
  }
  // The volume word answers the volume planted for each object.
  std::unique_ptr<StandIn> Volumes(std::map<UL, double> v) {
    return std::make_unique<StandIn>(31251, [v](const std::vector<double>& a) {
      auto it = v.find(CodeOf(a[0]));
      return it == v.end() ? 0.0 : it->second;
    });
  }
  long poi_ = 0;
};

TEST_F(CentreRelations, CentrePointIsNewOnEveryCall) {
  UL a = At(1, "cpa", 3, 4, 5);
  double p = Checked([&] { return sf33545(a); }, poi_);
  double q = Checked([&] { return sf33545(a); }, poi_);
  EXPECT_NE(CodeOf(p), CodeOf(q));
  EXPECT_TRUE(Near(XyzOf(p), {3, 4, 5}));
  EXPECT_TRUE(Near(XyzOf(q), {3, 4, 5}));
  sfDelPoi(p);
  sfDelPoi(q);
}

TEST_F(CentreRelations, TwoCentresLevel) {
  SetLit(516280, 0);
  SetLit(518181, 0);
  SetLit(518221, 1);
  SetLit(518417, Sentinel(1));
  UL a = At(1, "lva", 0, 5, 0), b = At(2, "lvb", 9, 5.5, 0), c = At(3, "lvc", 0, 4.4, 9);
  struct {
    UL x, y;
    double tol, want;
  } const kCases[] = {
      {a, b, 0.5, 1}, {b, a, 0.5, 1}, {a, b, 0.49, Sentinel(1)}, {a, c, 0.61, 1}, {c, a, 0.59, Sentinel(1)},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Checked([&] { return sf33558(k.x, k.y, k.tol); }), k.want) << k.tol;
    EXPECT_EQ(oifret, CodeOf(k.want));
  }
}

TEST_F(CentreRelations, ThreeCentresCompareNeighboursOnly) {
  for (UL c : {517570u, 517615u, 517730u, 517820u}) SetLit(c, 0);
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{517880, 1},
                                                        {517915, 2},
                                                        {517950, 3},
                                                        {517985, 4},
                                                        {517960, 1},
                                                        {517850, 3},
                                                        {517765, Sentinel(2)},
                                                        {517795, Sentinel(3)}})
    SetLit(c, x);
  UL a = At(1, "tla", 0, 1, 0), b = At(2, "tlb", 5, 2, 0), c = At(3, "tlc", 9, 3, 0);
  EXPECT_EQ(Checked([&] { return sf33567(a, b, c, 1.0001); }), Sentinel(2)) << "a and c differ by 2d";
  EXPECT_EQ(Checked([&] { return sf33567(a, c, b, 1.0001); }), Sentinel(3));
  EXPECT_EQ(Checked([&] { return sf33567(c, b, a, 1.0001); }), Sentinel(2)) << "differences below 0 fold";
  EXPECT_EQ(Checked([&] { return sf33567(a, b, c, 0.9999); }), Sentinel(3));
}

TEST_F(CentreRelations, GapToAFacePlaneComparesWholeNumbers) {
  PutFace(0, 9, {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}});  // the plane y = 0
  SetLit(516559, 2);
  SetLit(518005, 0.5);
  SetLit(514208, Sentinel(4));
  SetLit(515798, Sentinel(5));
  SetLit(518397, Sentinel(6));
  UL a = At(1, "gpa", 3, 5, 3);
  struct {
    double vol, c, want;
  } const kCases[] = {
      {5.2, 2, Sentinel(5)},  // gap 2.4 counts as 2
      {4.8, 2, Sentinel(6)},  // gap 2.6 counts as 3
      {9.2, 2, Sentinel(4)},  // gap 0.4, below the threshold
  };
  for (const auto& k : kCases) {
    auto vol = Volumes({{a, k.vol}});
    EXPECT_EQ(Checked([&] { return sf33627(a, 0, k.c); }), k.want) << k.vol;
    EXPECT_EQ(oifret, CodeOf(k.want));
  }
}

TEST_F(CentreRelations, BetweenNeedsBothMarginsStrictly) {
  SetLit(517033, 4);
  SetLit(517283, Sentinel(7));
  SetLit(517158, Sentinel(8));
  UL a = At(1, "bta", 0, 0, 0), b = At(2, "btb", 5, 3, 0), c = At(3, "btc", 9, 6, 0);
  struct {
    double vol, want;
  } const kCases[] = {{11.9, Sentinel(7)}, {12, Sentinel(8)}, {0, Sentinel(7)}};
  for (const auto& k : kCases) {
    auto vol = Volumes({{b, k.vol}});
    EXPECT_EQ(Checked([&] { return sf33637(a, b, c); }), k.want) << k.vol;
  }
  auto vol = Volumes({});
  EXPECT_EQ(Checked([&] { return sf33637(c, b, a); }), Sentinel(8));
}

TEST_F(CentreRelations, RestingOnAndItsVerdictMap) {
  SetLit(517478, 2);
  SetLit(517603, 4);
  SetLit(517728, Sentinel(9));
  SetLit(517853, Sentinel(10));
  SetLit(517207, Sentinel(11));
  SetLit(516606, Sentinel(10));
  SetLit(519134, Sentinel(12));
  SetLit(519139, Sentinel(13));
  UL a = At(1, "rsa", 0, 0, 0);
  // h = 0 + 4 / 2 + 8 / 4 = 4
  struct {
    double x, y, z, c, want;
  } const kCases[] = {
      {3, 4, 4, 5, Sentinel(10)},    // at h, horizontal distance exactly c
      {3, 3.99, 4, 5, Sentinel(9)},  // below h
      {3, 9, 4, 4.99, Sentinel(11)},
  };
  int n = 2;
  for (const auto& k : kCases) {
    std::string name = "rsb" + std::to_string(n);
    UL b = At(n++, name.c_str(), k.x, k.y, k.z);
    auto v = Volumes({{a, 4}, {b, 8}});
    EXPECT_EQ(Checked([&] { return sf33647(a, b, k.c); }), k.want) << k.y;
    EXPECT_EQ(oifret, CodeOf(k.want));
    double mapped = k.want == Sentinel(10) ? Sentinel(12) : Sentinel(13);
    EXPECT_EQ(Checked([&] { return sf33658(a, b, k.c); }), mapped) << k.y;
  }
}

TEST_F(CentreRelations, CentresWithinADistance) {
  SetLit(522308, Sentinel(14));
  SetLit(522313, Sentinel(15));
  SetLit(519810, 5);
  SetLit(522423, 4.99);
  UL a = At(1, "wda", 0, 0, 0), b = At(2, "wdb", 3, 4, 0);
  EXPECT_EQ(Checked([&] { return sf33881(a, a, 0); }), Sentinel(14));
  EXPECT_EQ(Checked([&] { return sf33881(a, b, 5); }), Sentinel(14));
  EXPECT_EQ(Checked([&] { return sf33881(a, b, 4.9); }), Sentinel(15));
  EXPECT_EQ(Checked([&] { return sf33890(a, b); }), Sentinel(14));
  EXPECT_EQ(oifret, CodeOf(Sentinel(14)));
  EXPECT_EQ(Checked([&] { return sf33903(a, b); }), Sentinel(15));
  EXPECT_EQ(oifret, CodeOf(Sentinel(15)));
}

TEST_F(CentreRelations, ApproachPointOnTheRayFromBThroughA) {
  UL a = At(1, "apa", 6, 8, 0), b = At(2, "apb", 0, 0, 0);
  struct {
    double c;
    std::vector<double> want;
  } const kCases[] = {{0, {0, 0, 0}}, {10, {6, 8, 0}}, {5, {3, 4, 0}}, {20, {12, 16, 0}}, {-5, {-3, -4, 0}}};
  for (const auto& k : kCases) {
    double p = Checked([&] { return sf33988(a, b, k.c); }, poi_);
    EXPECT_TRUE(Near(XyzOf(p), k.want)) << k.c;
    sfDelPoi(p);
  }
}

TEST_F(CentreRelations, ApproachMoveIsRecordedOnTheChainEnd) {
  SetLit(523145, Sentinel(16));
  SetLit(523169, 2);
  SetLit(523193, 4);
  SetLit(523253, 5);
  SetLit(523323, Sentinel(17));
  UL a = At(1, "ama", 6, 8, 0), b = At(2, "amb", 0, 0, 0);
  StandIn root(30981, [](const std::vector<double>& x) { return x[0]; });
  StandIn move(30568, 0.0);
  EXPECT_EQ(Checked([&] { return sf33927(a, b, 5); }), Sentinel(17));
  ASSERT_EQ(move.Calls(), 1u);
  const std::vector<double> want = {-3, -4, 0, -1.5, -1, 0, (double)a};
  for (size_t k = 0; k < want.size(); k++) EXPECT_NEAR(move.Args(0)[k], want[k], 1e-9) << k;

  // The approach point on a's centre: a zero move.
  EXPECT_EQ(Checked([&] { return sf33927(a, b, 10); }), Sentinel(17));
  ASSERT_EQ(move.Calls(), 2u);
  for (size_t k = 0; k < 6; k++) EXPECT_NEAR(move.Args(1)[k], 0, 1e-9) << k;
}

TEST_F(CentreRelations, ApproachMoveWithoutAChainEndRecordsNothing) {
  SetLit(523145, Sentinel(16));
  SetLit(523323, Sentinel(17));
  UL a = At(1, "ana", 6, 8, 0), b = At(2, "anb", 0, 0, 0);
  StandIn root(30981, Sentinel(16));
  StandIn move(30568, 0.0);
  EXPECT_EQ(Checked([&] { return sf33927(a, b, 5); }), Sentinel(17));
  EXPECT_EQ(move.Calls(), 0u);
}

}  // namespace centre_relations_test
