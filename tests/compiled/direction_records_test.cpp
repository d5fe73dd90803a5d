// The reference points of objects as world positions and directions, and
// the alignment tests on them. The frame-to-world word is a stand-in that
// moves a point by (10, 0, 0); the axis point the vector words take off
// again is planted there, so a world vector equals its frame vector.
#include <vector>

#include "face_hubs_fixture.h"

namespace direction_records_test {

class DirectionRecords : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    for (UL a : {106470u, 106477u, 106484u})
      if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
    SetLit(393042, 1e-9);          // the unit word's tolerance
    SetLit(385359, Sentinel(40));  // its answer for a vector it refuses
    toWorld_ = std::make_unique<StandIn>(29825, [](const std::vector<double>& a) {
      return sfNewPoi(sfPoiX(a[0]) + 10, sfPoiY(a[0]), sfPoiZ(a[0]));
    });
    // positions 1, 2, 3 in every list; the axis point 3 + 1 of the block
    const UL positions[] = {513805, 514121, 516448, 516472, 515938, 515725, 520074, 520079, 520093,
                            520119, 520124, 520129, 518447, 518922, 519521};
    for (size_t k = 0; k < sizeof positions / sizeof positions[0]; k++) SetLit(positions[k], k % 3 + 1);
    for (UL c : {519089u, 520144u, 519946u}) SetLit(c, 3);
    for (UL c : {514555u, 520149u, 520342u}) SetLit(c, 1);
    for (UL c : {518899u, 519214u, 518945u}) SetLit(c, 0);
  }
  // Block object of block n whose axis point 4 is (10, 0, 0), with its
  // reference points (each given as a list of numbers).
  UL Ref(int n, std::vector<double> p0, std::vector<double> p1, std::vector<double> p2) {
    std::string name = "ref" + std::to_string(n);
    UL o = NamedBlock(n, name.c_str(), 2, 2, 2, 3 * n, 0, 0);
    rbAxis[n][4][0] = 10;
    rbAxis[n][4][1] = rbAxis[n][4][2] = 0;
    for (double x : p0) PutNum(o, 106470, x);
    for (double x : p1) PutNum(o, 106477, x);
    for (double x : p2) PutNum(o, 106484, x);
    return o;
  }
  std::vector<double> Take(double p) {
    EXPECT_EQ(IsPoi(CodeOf(p)), 1) << p;
    std::vector<double> v = XyzOf(p);
    sfDelPoi(p);
    return v;
  }
  std::unique_ptr<StandIn> toWorld_;
};

TEST_F(DirectionRecords, WorldVectorsFromPointZero) {
  struct {
    double (*word)(double);
    UL noBlock, noStart, noEnd;
    UL sayBlock, sayStart, sayEnd;
  } const kWords[] = {
      {sf33584, 519104, 517669, 514719, 519049, 518410, 517043},
      {sf33287, 520046, 520060, 520109, 520044, 520058, 520107},
  };
  for (const auto& w : kWords) {
    SetLit(w.noBlock, Sentinel(1));
    SetLit(w.noStart, Sentinel(2));
    SetLit(w.noEnd, Sentinel(3));
  }
  UL full = Ref(1, {1, 2, 3}, {4, 6, 8}, {1, 2, 9, 77});
  UL noEnds = Ref(2, {1, 2, 3}, {}, {});
  UL noStart = Ref(3, {}, {4, 5, 6}, {4, 5, 6});
  const double noBlock = BlockObject(0);
  for (int k = 0; k < 2; k++) {
    const auto& w = kWords[k];
    StandIn shown(22818, 0.0);
    std::vector<double> want = k == 0 ? std::vector<double>{3, 4, 5} : std::vector<double>{0, 0, 6};
    EXPECT_TRUE(Near(Take(Checked([&] { return w.word(full); }, poi_)), want)) << k;
    EXPECT_EQ(shown.Calls(), 0u);
    EXPECT_EQ(Checked([&] { return w.word(noEnds); }), Sentinel(3));
    EXPECT_EQ(Checked([&] { return w.word(noStart); }), Sentinel(2));
    EXPECT_EQ(Checked([&] { return w.word(noBlock); }), Sentinel(1));
    ASSERT_EQ(shown.Calls(), 6u);
    const double said[6] = {(double)w.sayEnd, (double)noEnds, (double)w.sayStart, (double)noStart,
                            (double)w.sayBlock, noBlock};
    for (UL i = 0; i < 6; i++) EXPECT_EQ(shown.Args(i)[0], said[i]) << k << " " << i;
  }
}

TEST_F(DirectionRecords, WorldPositionOfPointZero) {
  SetLit(519412, Sentinel(4));
  SetLit(518951, Sentinel(5));
  UL a = Ref(1, {1, 2, 3}, {}, {});
  UL none = Ref(2, {}, {}, {});
  const double noBlock = BlockObject(0);
  rbAxis[1][4][1] = 7;
  EXPECT_TRUE(Near(Take(Checked([&] { return sf33731(a); }, poi_)), {11, 2, 3}));
  EXPECT_EQ(sfResY(), 7) << "axis point 4 in the result point";
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf33731(none); }), Sentinel(5));
  EXPECT_EQ(Checked([&] { return sf33731(noBlock); }), Sentinel(4));
  ASSERT_EQ(shown.Calls(), 3u);
  EXPECT_EQ(shown.Args(0)[0], 518559);
  EXPECT_EQ(shown.Args(1)[0], (double)none);
  EXPECT_EQ(shown.Args(2)[0], 519690) << "the object without a block is not shown";
}

TEST_F(DirectionRecords, TwoVectorsAligned) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{520344, Sentinel(40)},
                                                        {517573, Sentinel(6)},
                                                        {519766, Sentinel(40)},
                                                        {519106, Sentinel(7)},
                                                        {520534, Sentinel(8)},
                                                        {519068, Sentinel(9)}})
    SetLit(c, x);
  double x = sfNewPoi(2, 0, 0), y = sfNewPoi(1, 1, 0), back = sfNewPoi(-3, 0, 0), zero = sfNewPoi(0, 0, 0);
  struct {
    double a, b, c, want, dot;
  } const kCases[] = {
      {x, y, 0.7071, Sentinel(8), 0.70710678},  {x, y, 0.7072, Sentinel(9), 0.70710678},
      {x, back, -1.01, Sentinel(8), -1},        {x, x, 1.01, Sentinel(9), 1},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Checked([&] { return sf33723(k.a, k.b, k.c); }), k.want) << k.c;
    EXPECT_EQ(oifret, CodeOf(k.want));
    EXPECT_NEAR(g90248, k.dot, 1e-6);
  }
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf33723(zero, x, -2); }), Sentinel(6));
  EXPECT_EQ(Checked([&] { return sf33723(x, zero, -2); }), Sentinel(7));
  EXPECT_EQ(oifret, CodeOf(Sentinel(7)));
  for (double p : {x, y, back, zero}) sfDelPoi(p);
}

TEST_F(DirectionRecords, DirectionPointsAtABlockAndAgainstTheWayToIt) {
  SetLit(520436, Sentinel(10));
  SetLit(520441, Sentinel(11));
  UL a = Ref(1, {0, 0, 0}, {1, 0, 0}, {0, 0, -1});
  UL b = NamedBlock(5, "target", 2, 2, 2, 20, 0, 0);  // centre (21, 1, 1) from a's (4, 1, 1)
  EXPECT_EQ(Checked([&] { return sf33594(a, b, 0.99); }), Sentinel(10));
  EXPECT_EQ(oifret, CodeOf(Sentinel(10)));
  UL c = NamedBlock(6, "aside", 2, 2, 2, 3, 0, 40);
  EXPECT_EQ(Checked([&] { return sf33594(a, c, 0.5); }), Sentinel(11));

  // sf33702: a's 0-2 direction against the way from a's axis point to b.
  for (auto [cell, x] : std::vector<std::pair<UL, double>>{
           {504775, 3}, {511400, 1}, {511317, 0}, {508713, 0}, {520344, 0}, {519766, 0}})
    SetLit(cell, x);
  StandIn aligned(33723, Sentinel(12));
  EXPECT_EQ(Checked([&] { return sf33702(a, c, 0.5); }), Sentinel(12));
  ASSERT_EQ(aligned.Calls(), 1u);
  EXPECT_EQ(oifret, CodeOf(Sentinel(12)));
}

TEST_F(DirectionRecords, DirectionsOfTwoObjectsAgree) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{520046, Sentinel(13)},
                                                        {520060, Sentinel(13)},
                                                        {520109, Sentinel(13)},
                                                        {520968, Sentinel(13)},
                                                        {520973, 31},
                                                        {520978, Sentinel(14)},
                                                        {520996, Sentinel(13)},
                                                        {521003, 32},
                                                        {521008, Sentinel(15)},
                                                        {520344, 0},
                                                        {519766, 0},
                                                        {520534, Sentinel(16)},
                                                        {519068, Sentinel(17)}})
    SetLit(c, x);
  StandIn shown(22818, 0.0);
  UL a = Ref(1, {0, 0, 0}, {}, {0, 2, 0}), b = Ref(2, {5, 5, 5}, {}, {5, 9, 5.1});
  UL bare = Ref(3, {0, 0, 0}, {}, {});
  EXPECT_EQ(Checked([&] { return sf33751(a, b, 0.99); }), Sentinel(16));
  EXPECT_EQ(Checked([&] { return sf33751(a, b, 0.9999); }), Sentinel(17));
  EXPECT_EQ(Checked([&] { return sf33751(bare, b, 0); }), Sentinel(14));
  EXPECT_EQ(oifret, 31u);
  EXPECT_EQ(Checked([&] { return sf33751(a, bare, 0); }), Sentinel(15));
  EXPECT_EQ(oifret, 32u);
}

TEST_F(DirectionRecords, CascadeStopsAtTheFirstVerdict) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{520398, 1},
                                                        {517997, Sentinel(18)},
                                                        {517469, 1},
                                                        {520647, Sentinel(19)},
                                                        {519123, 1},
                                                        {519358, Sentinel(20)},
                                                        {514793, Sentinel(21)}})
    SetLit(c, x);
  struct {
    double near, pointing, failing, want;
    UL calls741, calls751;
  } const kCases[] = {
      {1, 1, 1, Sentinel(18), 0, 0},
      {0, 1, 1, Sentinel(19), 1, 0},
      {0, 0, 1, Sentinel(20), 1, 1},
      {0, 0, 0, Sentinel(21), 1, 1},
  };
  for (const auto& k : kCases) {
    StandIn near(33760, k.near), pointing(33741, k.pointing), failing(33751, k.failing);
    EXPECT_EQ(Checked([] { return sf33770(1, 2, 3, 4); }), k.want);
    EXPECT_EQ(oifret, CodeOf(k.want));
    EXPECT_EQ(near.Args(0), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(pointing.Calls(), k.calls741);
    EXPECT_EQ(failing.Calls(), k.calls751);
    if (k.calls751) EXPECT_EQ(failing.Args(0), (std::vector<double>{1, 2, 4}));
  }
}

TEST_F(DirectionRecords, StoredPointsNearAndTheirDirectionsAgree) {
  const UL positions[] = {515176, 508929, 514671, 514620, 513022, 512015,
                          515108, 515624, 515659, 515684, 515749, 515784};
  for (size_t k = 0; k < 12; k++) SetLit(positions[k], k % 3 + 1);
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{515809, 0},
                                                        {515874, 41},
                                                        {515934, Sentinel(22)},
                                                        {515969, 42},
                                                        {516029, Sentinel(23)},
                                                        {516064, 43},
                                                        {516089, Sentinel(24)}})
    SetLit(c, x);
  // the blocks lie apart in the world; the frame coordinates are what counts
  UL a = Ref(1, {1, 1, 1}, {}, {1, 5, 1}), b = Ref(4, {1.2, 1, 0.9}, {}, {1.2, 3, 0.9});
  UL c = Ref(5, {1, 1, 1}, {}, {5, 1, 1});
  struct {
    UL x, y;
    double tol, d, want;
    UL cond;
  } const kCases[] = {
      {a, b, 0.2, 0.99, Sentinel(23), 42},
      {a, b, 0.1, 0.99, Sentinel(22), 41},
      {a, c, 0.2, 0.5, Sentinel(24), 43},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Checked([&] { return sf33471(k.x, k.y, k.tol, k.d); }), k.want) << k.tol;
    EXPECT_EQ(oifret, k.cond);
  }
  // sf33791: the stop verdict, else the volume ratio
  for (auto [cell, x] : std::vector<std::pair<UL, double>>{{521906, Sentinel(22)},
                                                           {521911, 44},
                                                           {521916, Sentinel(25)},
                                                           {514441, 0},
                                                           {514852, 0},
                                                           {515085, 0},
                                                           {515110, 0},
                                                           {515175, 1},
                                                           {515275, Sentinel(26)},
                                                           {515305, 0},
                                                           {515335, Sentinel(27)}})
    SetLit(cell, x);
  StandIn volume(31251, [&](const std::vector<double>& v) { return CodeOf(v[0]) == a ? 8.0 : 10.0; });
  EXPECT_EQ(Checked([&] { return sf33791(a, b, 0.1, 0.99, 0.5); }), Sentinel(25));
  EXPECT_EQ(oifret, 44u);
  EXPECT_EQ(Checked([&] { return sf33791(a, b, 0.2, 0.99, 0.8); }), Sentinel(26));
  EXPECT_EQ(Checked([&] { return sf33791(a, b, 0.2, 0.99, 0.81); }), Sentinel(27));
  EXPECT_EQ(oifret, CodeOf(Sentinel(27))) << "the ratio word's result, not its own condition";
}

TEST_F(DirectionRecords, RatioOfTwoMagnitudes) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{514441, 0},
                                                        {514852, 0},
                                                        {515085, 0},
                                                        {515110, 0},
                                                        {515175, 51},
                                                        {515275, Sentinel(28)},
                                                        {515305, 52},
                                                        {515335, Sentinel(29)}})
    SetLit(c, x);
  struct {
    double a, b, c, want;
  } const kCases[] = {
      {2, -4, 0.5, Sentinel(28)}, {-4, 2, 0.5, Sentinel(28)}, {2, 4, 0.51, Sentinel(29)},
      {3, 3, 1, Sentinel(28)},    {0, 0, 1e10, Sentinel(28)},  // 0 / 0: the divide word's 1e11
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(Checked([&] { return sf33443(k.a, k.b, k.c); }), k.want) << k.a << " " << k.b;
    EXPECT_EQ(oifret, k.want == Sentinel(28) ? 51u : 52u);
  }
}

}  // namespace direction_records_test
