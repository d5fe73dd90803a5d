// The axis points and vectors of block objects and the angle tests on them:
// each point word returns one new point (the checked calls keep exactly its
// cells) or its no-block literal, and every point made on the way is gone.
#include <vector>

#include "record_section_fixture.h"

namespace axis_vectors_test {

class AxisVectors : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    poi_ = PointCells();
    SetLit(393042, 1e-9);           // the unit word's tolerance
    SetLit(385359, Sentinel(20));   // and its answer for a vector it refuses
    SetLit(10289, 1);
    // Frame 5 of block 1: origin (1, 1, 1), x end (3, 1, 1), y end (1, 4, 1).
    BoxAt(1, 0, 0, 0, 2, 2, 2);
    Axis(1, 5, {1, 1, 1});
    Axis(1, 6, {3, 1, 1});
    Axis(1, 7, {1, 4, 1});
    // Block 2: x end along (1, 1, 0) from (0, 0, 0), y end along z.
    BoxAt(2, 5, 0, 0, 2, 2, 2);
    Axis(2, 5, {0, 0, 0});
    Axis(2, 6, {1, 1, 0});
    Axis(2, 7, {0, 0, 2});
    // sf33263: point 6 minus point 5; sf33271: point 7 minus point 5.
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{504545, 5}, {509355, 1}, {502266, 5}, {509474, 0},
                                                          {508439, 0}, {506198, Sentinel(1)},
                                                          {512126, 5}, {512133, 2}, {512103, 5}, {512108, 0},
                                                          {511552, 0}, {512098, Sentinel(2)}})
      SetLit(c, x);
  }
  static void Axis(int b, int p, std::vector<double> v) {
    for (int k = 0; k < 3; k++) rbAxis[b][p][k] = v[k];
  }
  std::vector<double> Take(double p) {
    EXPECT_EQ(IsPoi(CodeOf(p)), 1) << p;
    std::vector<double> v = XyzOf(p);
    sfDelPoi(p);
    return v;
  }
  long poi_ = 0;
};

TEST_F(AxisVectors, AxisPointWordsTakeTheirOwnLiterals) {
  struct {
    double (*word)(double);
    UL p, o, none, result;
  } const kWords[] = {
      {sf33243, 504775, 511400, 511317, 508713},
      {sf33249, 503565, 510855, 508810, 505121},
      {sf33255, 504264, 510404, 504359, 511172},
  };
  int k = 0;
  for (const auto& w : kWords) {
    k++;
    SetLit(w.p, 5);
    SetLit(w.o, k - 1);  // points 5, 6 and 7
    SetLit(w.none, 0);
    SetLit(w.result, Sentinel(10 + k));
    const double blk = BlockObject(1), none = BlockObject(0);
    std::vector<double> got = Take(Checked([&] { return w.word(blk); }, poi_));
    EXPECT_TRUE(Near(got, {rbAxis[1][4 + k][0], rbAxis[1][4 + k][1], rbAxis[1][4 + k][2]})) << k;
    EXPECT_EQ(Checked([&] { return w.word(none); }), Sentinel(10 + k)) << k;
  }
}

TEST_F(AxisVectors, AxisVectorsAndTheirNormal) {
  const double blk = BlockObject(1), none = BlockObject(0);
  EXPECT_TRUE(Near(Take(Checked([&] { return sf33263(blk); }, poi_)), {2, 0, 0}));
  EXPECT_TRUE(Near(Take(Checked([&] { return sf33271(blk); }, poi_)), {0, 3, 0}));
  EXPECT_EQ(Checked([&] { return sf33263(none); }), Sentinel(1));
  EXPECT_EQ(Checked([&] { return sf33271(none); }), Sentinel(2));
  EXPECT_TRUE(Near(Take(Checked([&] { return sf33279(blk); }, poi_)), {0, 0, 1}));
}

class AxisAngles : public AxisVectors {
 protected:
  void SetUp() override {
    AxisVectors::SetUp();
    // selectors: first side 1/2/3, second side 4/5/6
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{512007, 1}, {511869, 2}, {504371, 3}, {497862, 4},
                                                          {512079, 5}, {511954, 6}, {512005, Sentinel(20)},
                                                          {503641, Sentinel(3)}, {506165, Sentinel(20)},
                                                          {511085, Sentinel(4)}})
      SetLit(c, x);
  }
};

TEST_F(AxisAngles, CosineBetweenChosenVectors) {
  const double b1 = BlockObject(1), b2 = BlockObject(2);
  struct {
    double a, s1, c, s2, want;
  } const kCases[] = {
      {b1, 1, b1, 4, 1},                    // the same vector on both sides
      {b1, 2, b1, 5, 1},
      {b1, 1, b1, 5, 0},                    // x against y
      {b1, 1, b2, 4, 0.70710678},           // x against (1, 1, 0)
      {b1, 3, b2, 5, 1},                    // normal (0, 0, 1) against z of block 2
      {b2, 2, b1, 4, 0},
  };
  for (const auto& k : kCases)
    EXPECT_NEAR(Checked([&] { return sf33296(k.a, k.s1, k.c, k.s2); }), k.want, 1e-6) << k.s1 << " " << k.s2;
}

TEST_F(AxisAngles, CosineFailsOnAVectorTheUnitWordRefuses) {
  StandIn shown(22818, 0.0);
  const double b1 = BlockObject(1), flat = BlockObject(3);
  BoxAt(3, 0, 9, 0, 2, 2, 2);
  Axis(3, 5, {1, 1, 1});
  Axis(3, 6, {1, 1, 1});  // x end on the origin
  Axis(3, 7, {1, 2, 1});
  EXPECT_EQ(Checked([&] { return sf33296(flat, 1, b1, 4); }), Sentinel(3));
  EXPECT_EQ(Checked([&] { return sf33296(b1, 1, flat, 4); }), Sentinel(4));
}

TEST_F(AxisAngles, ThresholdTestCountsEqualityAsYes) {
  SetLit(509475, 1);
  SetLit(513169, 5);
  for (auto [c, x] : std::vector<std::pair<UL, double>>{
           {513174, 1}, {513179, Sentinel(5)}, {513184, 0}, {513193, Sentinel(6)}})
    SetLit(c, x);
  const double b1 = BlockObject(1), b2 = BlockObject(2);
  // x of block 1 against y of block 2 (0, 0, 2): cosine 0
  EXPECT_EQ(Checked([&] { return sf33304(b1, b2, 0); }), Sentinel(5));
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Checked([&] { return sf33304(b1, b2, 0.001); }), Sentinel(6));
  EXPECT_EQ(oifret, 0u);
}

TEST_F(AxisAngles, ThreeLinkedAnglesEachAtMostItsThreshold) {
  Words({513383});
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{513121, 1},
                                                        {508930, 2},
                                                        {513344, 3},
                                                        {513294, 1},
                                                        {513228, 4},  // x of o1 against x of a
                                                        {513191, 2},
                                                        {512062, 4},  // y of o2 against x of a
                                                        {512801, 1},
                                                        {512926, 5},  // x of o3 against y of a
                                                        {513372, Sentinel(7)}})
    SetLit(c, x);
  const double a = BlockObject(1), o1 = BlockObject(1), o2 = BlockObject(1), o3 = BlockObject(2);
  for (double o : {o1, o2, o3}) Put(CodeOf(a), 104685, CodeOf(o));
  // cosines: 1, 0, cos 45 of (1, 1, 0) against (0, 1, 0)
  struct {
    double b, c, d, want;
  } const kCases[] = {
      {1, 0, 0.70710679, 513383},
      {0.99, 0, 1, Sentinel(7)},
      {1, -0.01, 1, Sentinel(7)},
      {1, 0, 0.7, Sentinel(7)},
  };
  for (const auto& k : kCases)
    EXPECT_EQ(Checked([&] { return sf33313(a, k.b, k.c, k.d); }), k.want) << k.b << " " << k.c << " " << k.d;
}

TEST_F(AxisVectors, FixedStateTestNeedsOneOfEachPair) {
  Words({434664, 434312, 479182, 480077, 433508, 397597});
  for (auto [c, x] : std::vector<std::pair<UL, double>>{
           {513206, 1}, {513531, Sentinel(8)}, {513536, 0}, {513545, Sentinel(9)}})
    SetLit(c, x);
  EXPECT_EQ(Checked([] { return sf33326(); }), Sentinel(9));
  Put(434664, 397597, 433508);
  Put(434312, 397597, 433508);
  EXPECT_EQ(Checked([] { return sf33326(); }), Sentinel(9)) << "both of one pair, none of the other";
  EXPECT_EQ(oifret, 0u);
  Put(480077, 397597, 433508);
  EXPECT_EQ(Checked([] { return sf33326(); }), Sentinel(8));
  EXPECT_EQ(oifret, 1u);
}

TEST_F(AxisVectors, VectorBetweenTwoBlockCentres) {
  UL a = PlantBlock(4, "centrea", 2, 2, 2, 10, 0, 0);
  UL b = PlantBlock(5, "centreb", 4, 4, 4, 0, 0, 2);
  EXPECT_TRUE(Near(Take(Checked([&] { return sf33334(a, b); }, poi_)), {9, -1, -3}));
}

}  // namespace axis_vectors_test
