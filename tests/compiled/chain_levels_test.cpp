// The chain level taken from an object's chain, the weighted cut of a ring
// by that level, and the two print words.
#include <algorithm>
#include <numeric>

#include "triple_checks.h"

namespace chain_levels_test {

constexpr UL kLink = 104685, kCarrier = 246075, kLevel = 108561, kWeight = 108911;

class ChainLevels : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
    // the chain reader: no literal none, a counter that never reaches its limit
    SetLit(155059, 0);
    SetLit(155205, 0);
    SetLit(154855, 1000);
    SetLit(245260, kDefault);
    SetLit(245372, W("nobody"));
  }
  static constexpr double kDefault = 31;
  static void Carrier(UL o, double level) {
    Put(o, kCarrier, 10802);
    PutNum(o, kLevel, level);
  }
};

TEST_F(ChainLevels, NearestCarrierOfTheChainDecides) {
  // root <- top <- mid <- low <- o: each holds the next under the link
  const UL root = W("root"), top = W("top"), mid = W("mid"), low = W("low"), o = W("obj");
  Link(root, top);
  Link(top, mid);
  Link(mid, low);
  Link(low, o);
  Put(root, 104140, 104140);
  Carrier(top, 7);
  Carrier(mid, 8);
  Put(low, kCarrier, W("other"));  // marked otherwise: not a carrier
  PutNum(low, kLevel, 9);
  const UL alone = W("alone");
  Put(alone, kCarrier, 10802);  // the mark without a level: not a carrier
  struct {
    UL o;
    double want;
    const char* what;
  } const kCases[] = {
      {o, 8, "the carrier nearest to o wins over one further up"},
      {top, 7, "o itself a carrier"},
      {root, kDefault, "a chain without carrier keeps the default"},
      {alone, kDefault, "the carrier mark needs a level"},
  };
  for (const auto& c : kCases) {
    g90553 = 555;
    EXPECT_EQ(Call(25338, {(double)c.o}), 0.0) << c.what;
    EXPECT_EQ(g90553, c.want) << c.what;
  }
  Carrier(o, 4);
  Call(25338, {(double)o});
  EXPECT_EQ(g90553, 4) << "o's own level wins over every carrier above it";
}

TEST_F(ChainLevels, CyclicChainEnds) {
  const UL a = W("cyca"), b = W("cycb"), c = W("cycc");
  Link(a, b);
  Link(b, c);
  Link(c, a);
  Carrier(b, 12);
  g90553 = 0;
  Call(25338, {(double)c});
  EXPECT_EQ(g90553, 12);
}

TEST_F(ChainLevels, NoObjectIsReportedAndTheLevelStillSet) {
  StandIn shown(22818, 0.0);
  const UL nobody = W("nobody");
  Carrier(nobody, 3);
  g90553 = 0;
  Call(25338, {(double)nobody});
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 245025.0);
  EXPECT_EQ(g90553, 3);
  g90553 = 0;
  Call(25331, {});
  EXPECT_EQ(g90553, kDefault);
}

class WeightedCut : public ChainLevels {
 public:
  void SetUp() override {
    ChainLevels::SetUp();
    SetLit(243215, 2);  // weight of an element without one
    SetLit(244935, 10);
    SetLit(243439, 1);
    SetLit(247032, 20);
    SetLit(245136, 2);
    SetLit(245761, 15);
    SetLit(243304, 3);
  }
  // the ordering: stable, greatest key first
  static double SortByKeys(const std::vector<double>& a) {
    std::vector<UL> r = Elems((UL)a[0]);
    std::vector<double> k = Nums((UL)a[1]);
    std::vector<size_t> ix(r.size());
    std::iota(ix.begin(), ix.end(), 0);
    std::stable_sort(ix.begin(), ix.end(), [&](size_t x, size_t y) { return k.at(x) > k.at(y); });
    sfClearRing(a[0]);
    for (size_t i : ix) sfApndVal(r[i], a[0]);
    return 0;
  }
  // the cut: the first n elements stay
  static double Cut(const std::vector<double>& a) {
    std::vector<UL> r = Elems((UL)a[0]);
    sfClearRing(a[0]);
    for (size_t i = 0; i < r.size() && i < (size_t)a[1]; i++) sfApndVal(r[i], a[0]);
    return a[0];
  }
};

TEST_F(WeightedCut, OrdersByWeightAndKeepsTheSelectedCount) {
  StandIn sort(21861, SortByKeys);
  StandIn cut(24987, Cut);
  PlantWord(246820, "ringcut");
  const UL a = W("wa"), b = W("wb"), c = W("wc"), d = W("wd");
  PutNum(a, kWeight, 1);
  PutNum(b, kWeight, 5);
  PutNum(d, kWeight, 3);  // c weighs the default 2
  struct {
    double level;
    std::vector<UL> want;
    const char* what;
  } const kCases[] = {
      {10, {b}, "the first level"},
      {16, {b, d, c}, "at or past the third level"},
      {20, {b, d, c}, "the second level is past the third too: the later test overrides"},
      {5, {b, d, c, a}, "no level selects a count: the ring is only reordered"},
  };
  for (const auto& k : kCases) {
    UL r = ListOf({a, b, c, d});
    g90553 = k.level;
    std::string before = Trace();
    EXPECT_EQ(Call(25345, {(double)r}, Becomes(r, k.want.size())), (double)r) << k.what;
    EXPECT_EQ(Elems(r), k.want) << k.what;
    bool traced = Trace().size() > before.size() && Trace().find("ringcut", before.size()) != std::string::npos;
    EXPECT_EQ(traced, k.want.size() < 4) << k.what;
  }
  EXPECT_EQ(cut.Args(3)[1], 4.0) << "the count of the whole ring";
}

TEST_F(WeightedCut, PrintWords) {
  PlantWord(237526, "showflag");
  const UL w = W("shownword");
  Call(25150, {(double)w, 237526.0});
  Call(25150, {(double)W("hiddenword"), 1.0});
  EXPECT_NE(Screen().find("shownword"), std::string::npos);
  EXPECT_EQ(Screen().find("hiddenword"), std::string::npos) << "any other flag prints nothing";

  double n = sfNewNode(1.5, -2, 3.25);
  Call(25463, {n});
  EXPECT_NE(Screen().find(" 1.500000 -2.000000 3.250000"), std::string::npos) << Screen();
  Call(25463, {99999.0});  // no such node: reported, prints zeros, no crash
}

}  // namespace chain_levels_test
