// Measure numbers of edges and composites by kind, and their mapping from
// the frame of one object into another's: scaled and moved measure numbers
// (turned for planar edges), mapped point objects, angles folded into one
// period, the matrix numbers freed in every mode.
#include <cmath>

#include "topic_checks.h"

namespace frame_mapping_test {

class FrameMapping : public TopicTest {
 public:
  void SetUp() override {
    TopicTest::SetUp();
    sfDeclNumAtr(108520);
    sfDeclNumAtr(108526);
    UsePoints();
    KeepMessages();
  }
  static void ExpectNums(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t k = 0; k < want.size(); k++) EXPECT_NEAR(got[k], want[k], 1e-6) << what << " #" << k;
  }
};

TEST_F(FrameMapping, MeasureNumbersByKind) {
  SetLit(268857, 0);
  SetLit(269142, 61);
  SetLit(266288, 62);
  const double pos[] = {2, 3, 1, 3, 3, 2, 1, 2, 3, 1};
  const UL cells[] = {273369, 275353, 275358, 272574, 276063, 277118, 272619, 279857, 274074, 267722};
  for (int k = 0; k < 10; k++) SetLit(cells[k], pos[k]);
  const UL c = 400001;
  StandIn length(25785, [](const std::vector<double>& a) { return 100 + a[1]; });
  StandIn midpoint(25802, FillsNums(1, {1, 2, 3}));
  StandIn midpointInSpace(25793, FillsNums(1, {4, 5, 6}));
  StandIn direction(25550, 45.0);
  StandIn edges(25718, Fills(1, {W("anedge")}));
  StandIn side(25840, 9.0);
  StandIn centre(25738, FillsNums(1, {7, 8, 9}, (double)c));
  struct {
    UL kind;
    std::vector<double> want;
  } const kCases[] = {
      {256010, {161, 2, 3, 45}}, {257993, {161, 2, 3, 45}}, {257000, {9, 7, 9}},
      {260221, {162, 6, 5, 4}},  {257637, {9, 8, 9, 7}},    {257642, {9, 8, 9, 7}},
      {262626, {}},
  };
  int i = 0;
  for (const auto& k : kCases) {
    UL o = W(("mo" + std::to_string(i++)).c_str());
    Put(o, 257630, k.kind);
    released.clear();
    long kept = k.want.empty() ? 0 : kNumTriple + kNumValue * (long)(k.want.size() - 1);
    EXPECT_EQ(Call(25998, {(double)o}, kept), 0.0) << k.kind;
    ExpectNums(NumsOf(o, 108520), k.want, "measure");
    const bool composite = k.kind == 257000 || k.kind == 257637 || k.kind == 257642;
    EXPECT_EQ(released, composite ? std::vector<UL>{c} : std::vector<UL>{}) << k.kind;
  }

  // a second call appends a second set
  UL o = W("mo0");
  Call(25998, {(double)o}, 4 * kNumValue);
  ExpectNums(NumsOf(o, 108520), {161, 2, 3, 45, 161, 2, 3, 45}, "appended");

  // the kind of nothing: the message, the object as a number and as a word
  UL bare = W("mbare");
  Call(25998, {(double)bare});
  EXPECT_EQ(messages, (std::vector<UL>{277608, bare}));
  EXPECT_TRUE(NumsOf(bare, 108520).empty());
}

class FrameMap : public FrameMapping {
 public:
  void SetUp() override {
    FrameMapping::SetUp();
    SetLit(278503, 0);                      // the kind of nothing
    SetLit(278544, 1);                      // mode: scale and angle
    SetLit(278607, 2);                      // mode: scale and matrix
    SetLit(278549, 1), SetLit(278601, 2);   // s and a in the first mode
    SetLit(278612, 1), SetLit(278654, 3);   // s and the matrix run in the second
    const UL planar[] = {278659, 278666, 278673, 278686};
    for (int k = 0; k < 4; k++) SetLit(planar[k], k + 1);
    SetLit(278709, 0);
    SetLit(278724, 2 * M_PI);
    const UL flat[] = {278733, 278745, 278752, 278764, 278771};
    for (int k = 0; k < 5; k++) SetLit(flat[k], k < 3 ? k + 1 : k - 2);
    SetLit(278776, 90);
    const UL origin[] = {278781, 278805, 278810, 278815};
    for (int k = 0; k < 4; k++) SetLit(origin[k], k + 1);
    SetLit(278828, 1), SetLit(278854, 1), SetLit(278863, 2);
    SetLit(278867, 2), SetLit(278872, 2), SetLit(278877, 2);
    SetLit(278900, 1), SetLit(278940, 1), SetLit(278947, 2), SetLit(278965, 3);
    SetLit(278971, 99);  // no mode frees the matrix by this cell
    g90495 = 360;
    x = W("tgt");
    y = W("src");
    Point(400101, 100, 200, 300);
    Point(400102, 10, 20, 30);
    centres = std::make_unique<StandIn>(25767, ByArg(0, {{x, 400101}, {y, 400102}}));
    apart = std::make_unique<StandIn>(25902, [](const std::vector<double>& a) {
      sfDelAtr(a[0], a[1]);
      return 0.0;
    });
    n = NumList({2, -20, 0});
  }
  void TearDown() override {
    sfDelSubRings(n);
    FrameMapping::TearDown();
  }
  UL x = 0, y = 0, n = 0;
  std::unique_ptr<StandIn> centres, apart;
  UL Object(const char* name, UL kind, std::vector<double> nums) {
    UL o = W(name);
    Put(o, 257630, kind);
    for (double v : nums) PutNum(o, 108520, v);
    return o;
  }
  double Map(UL o, double mode, long kept) { return Call(26022, {(double)x, (double)y, (double)o, (double)n, mode, 0.0}, kept); }
};

TEST_F(FrameMap, PlanarEdgeTurnedAndItsAngleFolded) {
  // s = 2, a = 0 - (-20) = 20 degrees; u = v = 2 about the target's centre
  const double w = 20 * M_PI / 180;
  struct {
    double angle, want;
    const char* what;
  } const kCases[] = {
      {350, 10, "past one period"},
      {340, 0, "exactly one period"},
      {710, 10, "past two periods: folded all the way"},
      {-50, 330, "below 0"},
      {100, 120, "within the period"},
  };
  int i = 0;
  for (const auto& k : kCases) {
    const std::string name = "pe" + std::to_string(i);
    UL o = Object(name.c_str(), i % 2 ? 256010 : 257993, {8, 14, 24, k.angle});
    i++;
    Map(o, 1, kNumTriple + 3 * kNumValue);
    ExpectNums(NumsOf(o, 108526),
               {4, 2 * std::cos(w) - 2 * std::sin(w) + 100, 2 * std::sin(w) + 2 * std::cos(w) + 200, k.want}, k.what);
  }
  // a second mapping replaces the first
  UL o = W("pe0");
  Map(o, 1, 0);
  EXPECT_EQ(NumsOf(o, 108526).size(), 4u);
  EXPECT_EQ(std::count(released.begin(), released.end(), 400101u), 6) << "the centres are released";
}

TEST_F(FrameMap, PlanarCompositeMovedAndItsSecondPointTurned) {
  const UL p = Point(W("cp1"), 12, 22, 5), q = Point(W("cp2"), 0, 0, 0), qt = Point(W("cpt"), 14, 24, 7);
  const UL p1 = Point(W("np1"), 0, 0), q1 = Point(W("np2"), 0, 0);
  UL o = Object("pc", 257000, {6, 30, 40});
  Put(o, 103376, p);
  Put(o, 103376, q);
  StandIn turn(25953, (double)qt);
  UL made = 0;
  StandIn newPoint(26617, [&](const std::vector<double>&) { return (double)(made++ == 0 ? p1 : q1); });
  Map(o, 1, kNumTriple + 2 * kNumValue + kTriple + kValue);
  ExpectNums(NumsOf(o, 108526), {3, 110, 210}, "moved and scaled, not turned");
  EXPECT_EQ(turn.Args(0), (std::vector<double>{(double)p, (double)q, 110}));
  ASSERT_EQ(newPoint.Calls(), 2u);
  ExpectNums(newPoint.Args(0), {101, 201, 4}, "the first point");
  ExpectNums(newPoint.Args(1), {102, 202, 6}, "the turned second point");
  EXPECT_EQ(ValuesOf(o, 259890), (std::vector<UL>{p1, q1}));
  EXPECT_EQ(ValuesOf(o, 103376), (std::vector<UL>{p, q})) << "the own points stay";
}

TEST_F(FrameMap, EdgeInSpaceByMatrixAndItsMidpoint) {
  const UL e1 = Point(W("e1"), 12, 24, 36), e2 = Point(W("e2"), 14, 26, 38);
  const UL m1 = Point(W("m1"), 1, 2, 3), m2 = Point(W("m2"), 5, 6, 7);
  UL o = Object("se", 260221, {10});
  Put(o, 130918, e1);
  Put(o, 130918, e2);
  StandIn run(25929, FillsNums(2, {1, 0, 0, 0, 1, 0, 0, 0, 1}));
  std::vector<std::vector<double>> turned;
  StandIn rotate(25776, [&](const std::vector<double>& a) {
    EXPECT_EQ(a[0], (double)x);
    EXPECT_EQ(Nums((UL)a[3]).size(), 9u) << "the matrix run";
    turned.push_back(Nums((UL)a[2]));
    for (double v : Nums((UL)a[2])) sfApndNum(v, a[4]);
    return 0.0;
  });
  UL made = 0;
  StandIn fromNumbers(25920, [&](const std::vector<double>&) { return (double)(made++ == 0 ? m1 : m2); });
  // the matrix run's nine numbers are freed though the mode is not cell 278971
  Map(o, 2, kNumTriple + 3 * kNumValue + kTriple + kValue);
  ExpectNums(NumsOf(o, 108526), {5, 3, 4, 5}, "the midpoint of the mapped ends");
  ASSERT_EQ(turned.size(), 2u);
  ExpectNums(turned[0], {101, 202, 303}, "the first end in the target's frame");
  ExpectNums(turned[1], {102, 203, 304}, "the second end");
  EXPECT_EQ(ValuesOf(o, 247353), (std::vector<UL>{m1, m2}));
  EXPECT_EQ(std::count(released.begin(), released.end(), e1), 1) << "the end points are released by the mapping";
}

TEST_F(FrameMap, CompositeInSpaceStoresItsFirstMappedPoint) {
  const UL p = Point(W("sp1"), 0, 0), q = Point(W("sp2"), 0, 0), r = Point(W("sp3"), 0, 0);
  const UL m[] = {Point(W("sm1"), 7, 8, 9), Point(W("sm2"), 0, 0), Point(W("sm3"), 0, 0)};
  for (UL kind : {257637u, 257642u}) {
    UL o = Object(kind == 257637 ? "sc1" : "sc2", kind, {12});
    for (UL v : {p, q, r}) Put(o, 103376, v);
    StandIn rotate(25776, [](const std::vector<double>& a) {
      for (int k = 0; k < 3; k++) sfApndNum(0, a[4]);
      return 0.0;
    });
    UL made = 0;
    StandIn fromNumbers(25920, [&](const std::vector<double>&) { return (double)m[made++]; });
    Map(o, 1, kNumTriple + 3 * kNumValue + kTriple + 2 * kValue);
    ExpectNums(NumsOf(o, 108526), {6, 7, 8, 9}, "the first mapped point");
    EXPECT_EQ(ValuesOf(o, 259890), (std::vector<UL>{m[0], m[1], m[2]}));
  }
}

TEST_F(FrameMap, NothingMappedForStopKindOtherKindOrNoMode) {
  PlantWord(278542, "MapStopKind");
  UL stop = W("stopk");
  Map(stop, 1, 0);
  EXPECT_EQ(messages, std::vector<UL>{278542});
  EXPECT_EQ(centres->Calls(), 0u) << "no centre made";

  UL other = Object("otherk", 262626, {1, 2, 3, 4});
  Map(other, 1, 0);
  EXPECT_TRUE(ValuesOf(other, 108526).empty());
  EXPECT_EQ(centres->Calls(), 2u);
  EXPECT_EQ(released, (std::vector<UL>{400101, 400102}));

  // a mode of neither kind gives no scale: reported, nothing divided or stored
  UL edge = Object("nomode", 256010, {8, 14, 24, 10});
  Map(edge, 7, 0);
  EXPECT_TRUE(ValuesOf(edge, 108526).empty());
  EXPECT_TRUE(Drawn("Er.FrameMapMode"));
  EXPECT_FALSE(Drawn("ErDiv0"));
}

TEST_F(FrameMap, EveryElementOfARing) {
  StandIn map(26022, 0.0);
  UL empty = NewListRing();
  Call(26082, {1, 2, (double)empty, 4, 5, 6});
  EXPECT_EQ(map.Calls(), 0u);
  UL r = ListOf(Ws({"ea", "eb"}));
  Call(26082, {1, 2, (double)r, 4, 5, 6});
  ASSERT_EQ(map.Calls(), 2u);
  EXPECT_EQ(map.Args(0), (std::vector<double>{1, 2, (double)W("ea"), 4, 5, 6}));
  EXPECT_EQ(map.Args(1), (std::vector<double>{1, 2, (double)W("eb"), 4, 5, 6}));
}

}  // namespace frame_mapping_test
