// The matching-record search: the stages of sf21322, the gathering of
// derived records in sf23869 and the records hung below a record. The
// candidate selection and the chain words of the other section are
// stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace matching_records_test {

class MatchingRecords : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({98162, 108596, 104685, 506171, 112378, 105040, 97737, 161949});
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{504646, 1},
                                                          {505552, 2},
                                                          {504745, 3},
                                                          {508951, 0},
                                                          {503601, 0},
                                                          {501941, 0},
                                                          {504852, 0},
                                                          {510224, 0},
                                                          {504557, Sentinel(1)},
                                                          {508447, Sentinel(2)}})
      SetLit(c, x);
  }
  // The selection answers the candidates listed for each object.
  std::unique_ptr<StandIn> Candidates(std::vector<std::pair<UL, std::vector<UL>>> lists) {
    return std::make_unique<StandIn>(22657, [lists](const std::vector<double>& a) {
      sfClearRing(a[3]);
      for (const auto& [o, xs] : lists)
        if (CodeOf(a[0]) == o)
          for (UL x : xs) sfApndVal(x, a[3]);
      return a[3];
    });
  }
};

TEST_F(MatchingRecords, DerivedRecordsWithASecondKindOnceEach) {
  UL rec = Obj(), goal = Obj(), c1 = Obj(), c2 = Obj(), c3 = Obj();
  UL y1 = Obj(), y2 = Obj(), bare = Obj();
  Put(y1, 108596, PlantRing(1905001));
  Put(y2, 108596, PlantRing(1905002));
  Put(c1, 98162, y1);
  Put(c1, 98162, bare);  // no second kind
  Put(c2, 98162, y1);    // found twice
  Put(c2, 98162, y2);
  Put(c3, 98162, y2);
  auto sel = Candidates({{rec, {c1, c2}}, {goal, {c2, c3}}});
  StandIn filter(25345, 0.0);
  double d = OwnRing();
  EXPECT_EQ(Checked([&] { return sf23869(rec, goal, 1, d); }, 2), Sentinel(2));
  EXPECT_EQ(ElemsOf(d), (std::vector<UL>{y1, y2}));
  EXPECT_EQ(Checked([&] { return sf23869(rec, goal, 2, d); }, 0), Sentinel(2)) << "c2 alone";
  EXPECT_EQ(ElemsOf(d), (std::vector<UL>{y1, y2}));
  EXPECT_EQ(Checked([&] { return sf23869(rec, goal, 3, d); }, 0), Sentinel(2));
  EXPECT_EQ(Checked([&] { return sf23869(0, goal, 1, d); }, -2), Sentinel(1)) << "nothing to select by";
  EXPECT_TRUE(ElemsOf(d).empty());
  EXPECT_EQ(Checked([&] { return sf23869(rec, goal, 7, d); }), Sentinel(1));
}

TEST_F(MatchingRecords, FoundRecordsHungBelowTheRecord) {
  UL a = Obj(), kind = Obj(), r1 = Obj(), r2 = Obj();
  StandIn show(18753, 0.0);
  double b = OwnRing();
  Checked([&] { return sf23944(a, b, kind); });
  EXPECT_TRUE(ValuesOf(a, 104685).empty());
  sfApndVal(r1, b);
  sfApndVal(r2, b);
  sf23944(a, b, kind);
  std::vector<UL> hung = ValuesOf(a, 104685);
  ASSERT_EQ(hung.size(), 2u);
  EXPECT_EQ(ValuesOf(hung[0], 506171), (std::vector<UL>{r1}));
  EXPECT_EQ(ValuesOf(hung[1], 506171), (std::vector<UL>{r2}));
  EXPECT_EQ(ValuesOf(hung[1], 97737), (std::vector<UL>{kind}));
  EXPECT_EQ(ValuesOf(a, 112378), (std::vector<UL>{112342}));
}

TEST_F(MatchingRecords, StagesStopAtTheFirstFindAndTheNewChainComesOnce) {
  const double mode[5] = {11, 12, 13, 14, 15};
  const UL modeCell[5] = {503868, 503364, 504323, 505341, 504426};
  const UL emptyCell[5] = {502087, 503756, 505771, 505555, 503390};
  const UL successCell[5] = {501610, 503970, 504735, 505947, 505657};
  for (int k = 0; k < 5; k++) {
    SetLit(modeCell[k], mode[k]);
    SetLit(emptyCell[k], 0);
    SetLit(successCell[k], Sentinel(10 + k));
  }
  for (auto [c, x] : std::vector<std::pair<UL, double>>{
           {504635, 0}, {503599, Sentinel(3)}, {504602, Sentinel(4)}, {505222, 0}, {505790, 0}, {507367, 0}})
    SetLit(c, x);
  UL a = Obj(), b = Obj(), kind = Obj(), goal = Obj();
  double finds = 0;
  StandIn gather(23869, [&](const std::vector<double>& x) { return x[2] == finds ? 1.0 : 0.0; });
  StandIn hang(23944, 0.0), about(28437, 0.0), chain(23914, 0.0), c1(25338, 0.0), c2(23889, 0.0),
      c3(19787, 0.0);
  StandIn progress(22818, 0.0);
  finds = 11;
  EXPECT_EQ(sf21322(a, b, kind, goal), Sentinel(10));
  EXPECT_EQ(gather.Calls(), 1u);
  EXPECT_EQ(chain.Calls(), 0u);
  finds = 14;
  EXPECT_EQ(sf21322(a, b, kind, goal), Sentinel(13));
  EXPECT_EQ(chain.Calls(), 1u) << "the new chain between stages 3 and 4";
  EXPECT_EQ(hang.Calls(), 2u);
  finds = 99;
  EXPECT_EQ(sf21322(a, b, kind, goal), Sentinel(4));
  EXPECT_EQ(chain.Calls(), 2u);
  EXPECT_EQ(hang.Calls(), 2u);
  // a kind record with a second kind is not searched
  Put(kind, 108596, PlantRing(1905009));
  EXPECT_EQ(sf21322(a, b, kind, goal), Sentinel(3));
}

}  // namespace matching_records_test
