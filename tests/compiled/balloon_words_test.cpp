// A block's balloons from its records, their links, the two-arm candidate
// pairs and the axis copy with the displacement since it.
#include <vector>

#include "face_hubs_fixture.h"

namespace balloon_words_test {

class BalloonWords : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({106537, 106554, 508778, 511043});
    for (UL a : {106537u, 106554u})
      if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{511075, 0},
                                                          {509079, 0},
                                                          {508397, 3},
                                                          {511494, 4},
                                                          {510468, 0},
                                                          {511742, 0},
                                                          {511534, 0},
                                                          {502471, 1},
                                                          {511505, 2},
                                                          {511456, 3},
                                                          {508433, 4},
                                                          {511729, 5},
                                                          {511170, 5},
                                                          {503446, 1},
                                                          {509529, Sentinel(1)},
                                                          {508777, 0},
                                                          {509221, 0},
                                                          {508359, 0},
                                                          {505502, 1},
                                                          {504136, 2},
                                                          {496102, 3},
                                                          {506392, 4},
                                                          {509729, 5},
                                                          {507660, -7},
                                                          {502541, 5},
                                                          {503511, Sentinel(2)},
                                                          {508714, 9},
                                                          {494246, Sentinel(3)},
                                                          {505561, Sentinel(4)}})
      SetLit(c, x);
    BoxAt(4, 0, 0, 0, 2, 2, 2);
  }
  static void List(UL o, UL atr, std::vector<double> xs) {
    for (double x : xs) PutNum(o, atr, x);
  }
};

TEST_F(BalloonWords, BalloonsFromTheRecordsAndTheirCount) {
  const double o = BlockObject(4);
  Put(CodeOf(o), 508778, 511043);
  List(CodeOf(o), 106537, {0, 1, 2, 3, 0.5, 1, 4, 5, 6, 1.5, 7, 8, 9});  // the last record cut short
  EXPECT_EQ(Checked([&] { return sf33172(o); }), Sentinel(1));
  EXPECT_EQ(rbBlnObjcType[4], 3);
  EXPECT_EQ(rbBlnPoiMax[4], 3) << "three records, the short one too";
  EXPECT_EQ(rbBlnR[4][0], 0.5);
  EXPECT_EQ(rbBlnPoiL[4][1][2], 6) << "the centre in the block's own table";
  EXPECT_EQ(rbBlnPoiL[4][7][0], 8);
  EXPECT_EQ(rbBlnR[4][7], 0) << "the missing radius reads 0";

  const double other = BlockObject(5);
  BoxAt(5, 5, 0, 0, 2, 2, 2);
  EXPECT_EQ(Checked([&] { return sf33172(other); }), Sentinel(1));
  EXPECT_EQ(rbBlnObjcType[5], 4);
  EXPECT_EQ(rbBlnPoiMax[5], 0) << "an empty list leaves the first count";
}

TEST_F(BalloonWords, LinksAndTheBlockItself) {
  const double o = BlockObject(4);
  List(CodeOf(o), 106554, {0, 1, 6, 2, 1, 3, 0, -7, 5, 1});
  EXPECT_EQ(Checked([&] { return sf33162(o); }), Sentinel(2));
  EXPECT_EQ(rbBlnUprBlk[4][0], 6);
  EXPECT_EQ(rbBlnPoiUprPoi[4][0], 2);
  EXPECT_EQ(rbBlnMark[4][0], 1);
  EXPECT_EQ(rbBlnUprBlk[4][3], 4) << "-7 stands for the block itself";
  EXPECT_EQ(rbBlnPoiUprPoi[4][3], 5);
}

TEST_F(BalloonWords, EntryRunsTheThreeStepsInOrderOrNone) {
  std::vector<UL> order;
  StandIn balloons(33172, [&](const std::vector<double>&) {
    order.push_back(33172);
    return 0.0;
  });
  StandIn links(33162, [&](const std::vector<double>&) {
    order.push_back(33162);
    return 0.0;
  });
  StandIn place(33182, [&](const std::vector<double>&) {
    order.push_back(33182);
    return 0.0;
  });
  UL bare = Obj(), o = Obj();
  List(o, 106537, {0, 1, 2, 3, 4});
  EXPECT_EQ(Checked([&] { return sf33152(bare); }), Sentinel(4));
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(Checked([&] { return sf33152(o); }), Sentinel(3));
  EXPECT_EQ(order, (std::vector<UL>{33172, 33162, 33182}));
  EXPECT_EQ(place.Args(0)[1], 9);
}

TEST_F(BalloonWords, CandidatePairs) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{508759, 1},
                                                        {506246, 2},
                                                        {511112, Sentinel(5)},
                                                        {509284, 3},
                                                        {508440, 4},
                                                        {504034, 100},
                                                        {500740, 200},
                                                        {511340, Sentinel(6)}})
    SetLit(c, x);
  StandIn cand(31584, 0.0);
  EXPECT_EQ(Checked([] { return sf33200(2, 11, 12, 99, 3, 4, 98, 97, 50); }), Sentinel(5));
  EXPECT_EQ(R6(cand.Args(0)), (std::vector<double>{11, 509727, 6, 8, 50, 1}));
  EXPECT_EQ(R6(cand.Args(1)), (std::vector<double>{12, 505207, 6 * 253950.0, 8 * 253950.0, 50, 2}));
  EXPECT_EQ(Checked([] { return sf33210(2, 11, 12, 3, 4, 99, 5, 50); }), Sentinel(6));
  EXPECT_EQ(R6(cand.Args(2)), (std::vector<double>{11, 508478, 6, 8, 50, 3}));
  EXPECT_EQ(R6(cand.Args(3)), (std::vector<double>{12, 508478, 70, 160, 50, 4}));
  sf33210(2, 11, 12, 3, 4, 99, 0, 50);
  EXPECT_EQ(R6(cand.Args(5)), (std::vector<double>{12, 508478, 100, 200, 50, 4})) << "g = 0: the bases";
}

TEST_F(BalloonWords, AxisCopyAndTheDisplacementSinceIt) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{511551, 0},
                                                        {511097, Sentinel(7)},
                                                        {511611, Sentinel(8)},
                                                        {511260, 0},
                                                        {503750, Sentinel(9)},
                                                        {510017, Sentinel(10)}})
    SetLit(c, x);
  const double o = BlockObject(4), none = BlockObject(0);
  EXPECT_EQ(Checked([&] { return sf33237(o); }), Sentinel(10));
  EXPECT_EQ(Checked([&] { return sf33228(o, 3, 2); }), Sentinel(8));
  EXPECT_EQ(sfResX(), 0);
  EXPECT_EQ(sfResY(), 0);
  EXPECT_EQ(sfResZ(), 0);
  rbAxis[4][5][1] += 2.5;
  Checked([&] { return sf33228(o, 3, 2); });
  EXPECT_EQ(sfResY(), 2.5);
  EXPECT_EQ(Checked([&] { return sf33237(none); }), Sentinel(9));
  EXPECT_EQ(Checked([&] { return sf33228(none, 3, 2); }), Sentinel(7));
}

}  // namespace balloon_words_test
