// Whether an element of one object matches an element of the other: the
// length, position and direction test of two edges, the pair test with its
// kind-specific part, and the comparison numbers of a chosen pair.
#include "compiled/startup/globals.h"
#include "compiled/topic_runs/topic_runs.h"
#include "record_section_fixture.h"

namespace element_pair_tests_test {

constexpr UL kKind = 257630, kMeasures = 108520;

class ElementPairTests : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKind, kMeasures, 256010, 257993, 257000, 260221, 257637, 257642, 262873, 262743});
    sfDeclNumAtr(kMeasures);
    // the absolute value
    PlantZeros({117378, 121473});
    for (double* g : {&g90418, &g90427, &g90436, &g90471}) kept.push_back(*g);
    double r = (double)sMakeRing();
    UL before = LiveCells();
    sfApndNum(1.5, r);
    kNumCell = (long)LiveCells() - (long)before;
    sfDelSubRings(r);
    oValiDelRing(CodeOf(r));
  }
  void TearDown() override {
    double* g[] = {&g90418, &g90427, &g90436, &g90471};
    for (int i = 0; i < 4; i++) *g[i] = kept[i];
    RecordSection::TearDown();
  }
  std::vector<double> kept;
  long kNumCell = 0;

  static UL Element(UL kind, std::initializer_list<double> measures = {}) {
    UL o = Obj();
    Put(o, kKind, kind);
    for (double m : measures) PutNum(o, kMeasures, m);
    return o;
  }
  // The tolerance test: within 0.001 of 0.
  static double Band(const std::vector<double>& a) {
    oifret = (a[0] > -0.001 && a[0] < 0.001) ? 1 : 0;
    return 0.0;
  }
};

TEST_F(ElementPairTests, TwoEdgesByLengthPositionAndDirection) {
  std::vector<double> s = PlantSentinels({256773, 257890, 259869, 259904, 257442, 258144, 257865, 257424,
                                          259934, 256550});
  SetLit(258943, 2);
  SetLit(255829, 0.9);
  SetLit(259936, 1.1);
  for (UL c : {259832u, 259774u}) SetLit(c, 1);
  for (UL c : {259816u, 259738u}) SetLit(c, 2);
  g90418 = 0;
  g90427 = 0.1;
  g90436 = 0.01;
  g90471 = 1;
  UL a = Element(256010), b = Element(256010);
  double la = 0, lb = 0, xb = 0, beta = 0;
  StandIn length(25785, [&](const std::vector<double>& x) { return CodeOf(x[0]) == a ? la : lb; });
  StandIn band(25487, Band);
  StandIn mid(25802, [&](const std::vector<double>& x) {
    sfApndNum(CodeOf(x[0]) == a ? 0 : xb, x[1]);
    sfApndNum(0, x[1]);
    return 0.0;
  });
  StandIn dir(25550, [&](const std::vector<double>& x) { return CodeOf(x[0]) == a ? 0.3 : beta; });
  StandIn diff(25518, [](const std::vector<double>& x) { return std::fabs(x[0] - x[1]); });
  StandIn msg(22818, 0.0);
  struct {
    const char* name;
    double la, lb, xb, beta;
    int answer;
  } const kCases[] = {
      {"first length in the band", 0, 10, 0, 0.3, 0},
      {"length ratio out of range", 10, 30, 0, 0.3, 2},
      // m = 10, t2 = 1: the midpoints 5 apart
      {"midpoints apart", 10, 10, 5, 0.3, 4},
      {"same direction", 10, 10, 0, 0.3, 6},
      {"turned", 10, 10, 0, 0.5, 8},
  };
  for (const auto& c : kCases) {
    la = c.la, lb = c.lb, xb = c.xb, beta = c.beta;
    oifret = 77;
    EXPECT_EQ(Checked([&] { return sf25983(a, b); }), s[c.answer]) << c.name;
    EXPECT_EQ(oifret, CodeOf(s[c.answer + 1])) << c.name;
  }
  EXPECT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 258903);

  // not both of kind 256010: 0, with a message only for kind 257993
  struct {
    UL ka, kb;
    UL messages;
  } const kOthers[] = {{256010, 257000, 0}, {257993, 256010, 1}, {257000, 257000, 0}};
  for (const auto& c : kOthers) {
    UL before = msg.Calls();
    UL calls = length.Calls();
    UL ea = Element(c.ka), eb = Element(c.kb);
    EXPECT_EQ(Checked([&] { return sf25983(ea, eb); }), 0);
    EXPECT_EQ(msg.Calls() - before, c.messages);
    EXPECT_EQ(length.Calls(), calls);
  }
}

TEST_F(ElementPairTests, PairTestHandsTheKindsPartOn) {
  std::vector<double> s = PlantSentinels({261523, 261648, 260053, 260133, 260423, 260083, 260120, 261966, 256770,
                                          261421, 261242, 261367, 261467, 261323});
  SetLit(261048, 31);
  SetLit(262163, 32);
  SetLit(262124, 33);
  SetLit(261117, 40);
  SetLit(262068, 40);
  std::vector<double> t = {31, 32, 33};
  StandIn numbers(25675, [](const std::vector<double>& x) {
    sfApndNum(1, x[2]);
    return 0.0;
  });
  StandIn t1(25878, [&](const std::vector<double>&) { return t[0]; });
  StandIn t2(25886, [&](const std::vector<double>&) { return t[1]; });
  StandIn t3(25894, [&](const std::vector<double>&) { return t[2]; });
  struct {
    UL kb, kc;
    std::vector<double> t;
    int answer;
    double mode, kind;
  } const kCases[] = {
      {256010, 257000, {31, 32, 33}, 4, 0, 0},
      {256010, 256010, {31, 32, 33}, 6, s[10], 256010},
      {256010, 256010, {31, 32, 34}, 8, s[10], 256010},
      {257000, 257000, {31, 32, 33}, 6, s[11], 257000},
      {260221, 260221, {31, 32, 33}, 6, s[12], 260221},
      {257642, 257642, {31, 32, 33}, 6, s[13], 261073},
      // a shared kind without tests of its own never passes
      {257993, 257993, {31, 32, 33}, 8, 0, 0},
  };
  UL X = Obj(), d = Obj();
  for (const auto& c : kCases) {
    t = c.t;
    UL b = Element(c.kb), e = Element(c.kc);
    UL calls = t3.Calls();
    oifret = 77;
    EXPECT_EQ(Checked([&] { return sf26030(X, b, e, d); }), s[c.answer]) << c.kb;
    EXPECT_EQ(oifret, CodeOf(s[c.answer + 1])) << c.kb;
    if (c.mode != 0) {
      ASSERT_EQ(t3.Calls(), calls + 1);
      EXPECT_EQ(t2.Args(t2.Calls() - 1)[3], c.mode);
      EXPECT_EQ(t3.Args(calls), (std::vector<double>{t3.Args(calls)[0], (double)b, (double)e, c.kind, (double)d}));
    } else {
      EXPECT_EQ(t3.Calls(), calls) << c.kb;
    }
  }
  // the cell of "no kind" comes first
  SetLit(261523, 256010);
  UL b = Element(256010), e = Element(256010);
  EXPECT_EQ(Checked([&] { return sf26030(X, b, e, d); }), s[2]);
  EXPECT_EQ(oifret, CodeOf(s[3]));
}

TEST_F(ElementPairTests, KindTestByKind) {
  SetLit(261446, 9);
  StandIn first(25618, 55.0);
  StandIn lines(25569, 1.0), comp(25863, 2.0), pair(25644, 3.0), comps(25653, 4.0);
  struct {
    double k, want;
  } const kCases[] = {{256010, 1}, {257993, 1}, {257000, 2}, {260221, 3}, {261073, 4}, {12345, 9}};
  for (const auto& c : kCases) {
    oifret = 77;
    EXPECT_EQ(Checked([&] { return sf25894(600000, 600001, 600002, c.k, 600003); }), c.want) << c.k;
    EXPECT_EQ(oifret, (UL)c.want) << c.k;
  }
  EXPECT_EQ(lines.Args(0), (std::vector<double>{55, 600001, 600002}));
  EXPECT_EQ(comp.Args(0), (std::vector<double>{600000, 600001, 600002, 600003}));
}

TEST_F(ElementPairTests, ComparisonNumbersOfAChosenPair) {
  std::vector<double> q = PlantSentinels({261680});
  SetLit(261586, 5);
  SetLit(262563, 5);
  SetLit(262598, 6);
  SetLit(262663, 7);
  SetLit(261305, 5);
  SetLit(262089, 5);
  SetLit(263008, 5);
  SetLit(262918, -1);
  // places in x's numbers (s, a1, b1, c1, e) and in y's (t, a2, b2, c2, e)
  const std::pair<UL, double> kPlaces[] = {{261399, 1}, {258255, 2}, {259429, 3}, {261617, 4}, {262978, 5},
                                           {259325, 1}, {263173, 2}, {258794, 3}, {263063, 4}, {262933, 5}};
  for (auto [c, v] : kPlaces) SetLit(c, v);
  StandIn band(25487, Band);
  StandIn msg(22818, 0.0);
  UL x = Element(256010, {2, 10, 20, 30, 0.5}), y = Element(256010, {6, 11, 25, 37, 0.75});
  double out = (double)sMakeRing();
  Checked([&] { return sf26014(x, y, 0, 0, 0, 0, out); }, 4 * kNumCell);
  EXPECT_EQ(Nums(CodeOf(out)), (std::vector<double>{3, 1, 5, 0.25}));

  // with the matrix: the four numbers and the nine of the frame matrix,
  // whose own copies are freed
  for (UL c : {261586u, 262663u, 261305u, 262089u, 263008u}) SetLit(c, 6);
  StandIn matrix(25586, [](const std::vector<double>& a) {
    EXPECT_EQ(Elems(CodeOf(a[0])), (std::vector<UL>{701, 702, 703, 704}));
    for (int i = 1; i <= 9; i++) sfApndNum(i, a[1]);
    return 0.0;
  });
  double rx = (double)sMakeRing(), ry = (double)sMakeRing();
  for (UL v : {701, 702}) sfApndVal(v, rx);
  for (UL v : {703, 704}) sfApndVal(v, ry);
  double out2 = (double)sMakeRing();
  sfApndVal(5, out2);
  Checked([&] { return sf26014(x, y, 0, 0, rx, ry, out2); }, 13 * kNumCell - 1);
  EXPECT_EQ(Nums(CodeOf(out2)), (std::vector<double>{3, 1, 5, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // a first size number in the band: message, no division, out untouched
  UL flat = Element(256010, {0, 1, 2, 3, 4});
  Checked([&] { return sf26014(flat, y, 0, 0, rx, ry, out); });
  EXPECT_EQ(Nums(CodeOf(out)), (std::vector<double>{3, 1, 5, 0.25}));
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 260540);
}

}  // namespace element_pair_tests_test
