// Robot-part number lists: one number replaced in new cells (a position past
// the end leaves the numbers as they were), dimension deltas, profile
// modifiers applied mirror first, pieces cut from a list, the moved copy in
// threes (and its stop when the end position is missed), and the modifier
// and delta entries.
#include "record_section_fixture.h"

namespace part_number_lists_test {

constexpr UL kDims = 108768, kProfile = 108774;

class PartNumberLists : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    for (UL a : {kDims, kProfile, 108721u, 108726u, 108731u, 108738u, 108745u, 108759u}) {
      Words({a});
      sfDeclNumAtr(a);
    }
    Words({214393, 211082, 213065, 213280});
    SetLit(10289, 1);
    SetLit(211347, 1);
    // the cells one more number of a list takes: its list cell and its variable
    UL r = ListOf({});
    UL before = LiveCells();
    sfApndNum(0, r);
    num_ = (long)(LiveCells() - before);
  }
  static UL List(std::initializer_list<double> xs) {
    UL r = ListOf({});
    for (double x : xs) sfApndNum(x, r);
    return r;
  }
  static void Profile(UL part, std::initializer_list<double> xs) {
    for (double x : xs) PutNum(part, kProfile, x);
  }
  static std::vector<double> ProfileOf(UL part) {
    std::vector<double> out;
    for (UL v : ValuesOf(part, kProfile)) out.push_back(GetVarNumber(v) ? VarNumber : NAN);
    return out;
  }
  long num_ = 0;
};

TEST_F(PartNumberLists, OneNumberReplacedInNewCells) {
  struct {
    double v, k;
    std::vector<double> want;
    const char* what;
  } const kCases[] = {
      {9, 2, {1, 9, 3}, "the second number"},
      {9, 1, {9, 2, 3}, "the first"},
      {9, 4, {1, 2, 3}, "past the end: unchanged"},
      {9, 0, {1, 2, 3}, "before the start: unchanged"},
  };
  for (const auto& c : kCases) {
    UL A = List({1, 2, 3});
    // the old number cells are freed as the new ones are made
    Call(24155, {(double)A, c.v, c.k});
    EXPECT_EQ(Nums(A), c.want) << c.what;
  }
  // an element that holds no number is rewritten as 0
  UL A = List({1});
  sfApndVal(W("word"), A);
  Call(24155, {(double)A, 5, 1}, num_ - 1);
  EXPECT_EQ(Nums(A), (std::vector<double>{5, 0}));
  // A[k] + d
  UL B = List({1, 2, 3});
  Call(24147, {(double)B, 3, 0.5});
  EXPECT_EQ(Nums(B), (std::vector<double>{1, 2, 3.5}));
}

TEST_F(PartNumberLists, DimensionDeltasAddToTheirPositions) {
  SetLit(213262, 1);
  SetLit(207943, 2);
  SetLit(208756, 3);
  const UL e1 = Obj(), e2 = Obj();
  PutNum(e1, 108721, 1);
  PutNum(e1, 108726, 2);
  PutNum(e2, 108731, 3);
  PutNum(e2, 108721, 10);
  UL P = List({10, 20, 30});
  Call(24164, {(double)ListOf({e1, e2}), (double)P});
  EXPECT_EQ(Nums(P), (std::vector<double>{21, 22, 33})) << "a missing value adds 0";
}

TEST_F(PartNumberLists, ProfileModifiersMirrorFirstThenShift) {
  PlantZeros({213175, 213290, 213939, 215440});
  // mirror: mode 50 is row 1 (base 0), axis 213979 is offset 1, reference 4
  SetLit(213904, 50);
  SetLit(213916, 0);
  SetLit(213993, 1);
  SetLit(213953, 4);
  SetLit(213930, 1);
  SetLit(213529, 1);
  SetLit(213990, 77);
  // shift: mode 60 is row 1 (base 0), axis 215385 is offset 3
  SetLit(213184, 60);
  SetLit(215254, 0);
  SetLit(215391, 3);
  SetLit(215447, 1);
  SetLit(215455, 1);
  for (UL w : {213979u, 215385u}) Words({w});
  const UL b = Obj(), c = Obj(), both = Obj();
  Profile(c, {1, 2, 3, 4, 5, 6});
  PutNum(both, 108738, 50);
  Put(both, 213065, 213979);
  PutNum(both, 108745, 60);
  Put(both, 213280, 215385);
  PutNum(both, 108759, 10);
  // b had no profile: it gets six numbers
  Call(24220, {(double)ListOf({both}), (double)b, (double)c}, kNumAtr + 6 * kNumVal);
  EXPECT_EQ(ProfileOf(b), (std::vector<double>{7, 6, 15, 14, 15, 6}));
  EXPECT_EQ(ProfileOf(c), (std::vector<double>{1, 2, 3, 4, 5, 6})) << "the model is untouched";
  // no modifiers: a plain copy, replacing the old profile
  Call(24220, {(double)ListOf({}), (double)b, (double)c});
  EXPECT_EQ(ProfileOf(b), ProfileOf(c));
  // an axis word of none of the three rows has no reference: no mirror step
  const UL odd = Obj();
  PutNum(odd, 108738, 50);
  Put(odd, 213065, W("oddaxis"));
  Call(24220, {(double)ListOf({odd}), (double)b, (double)c});
  EXPECT_EQ(ProfileOf(b), ProfileOf(c));
}

TEST_F(PartNumberLists, PiecesCutFromAList) {
  SetLit(214092, 1);
  SetLit(214057, 0);
  SetLit(213664, 99);
  SetLit(210726, 98);
  StandIn shown(22818, 0.0);
  struct {
    double f, t;
    std::vector<double> want;
    const char* what;
  } const kCases[] = {
      {2, 4, {2, 3, 4}, "positions two to four"},
      {3, 3, {3}, "one number"},
      {1, 5, {1, 2, 3, 4, 5}, "the whole list"},
      {4, 2, {}, "first after last"},
      {99, 99, {}, "the no-first value"},
      {1, 98, {}, "the no-last value"},
      {2, 6, {}, "past the end"},
  };
  const UL A = List({1, 2, 3, 4, 5});
  for (const auto& c : kCases) {
    // B's old number goes, with its cells
    UL B = List({7});
    Call(24230, {(double)A, c.f, c.t, (double)B}, ((long)c.want.size() - 1) * num_);
    EXPECT_EQ(Nums(B), c.want) << c.what;
  }
  ASSERT_EQ(shown.Calls(), 1u) << "only a last position past the end is reported";
  EXPECT_EQ(shown.Args(0)[0], 212944);
  // a step that does not advance is stopped, reported, with B empty
  SetLit(10289, 0);
  UL B = List({7});
  Call(24230, {(double)A, 2, 4, (double)B}, -num_);
  EXPECT_TRUE(Nums(B).empty());
  EXPECT_TRUE(Drawn("Er.CutPieceOvr"));
}

TEST_F(PartNumberLists, MovedCopyInThrees) {
  SetLit(214665, 1);
  SetLit(214790, 7);
  const UL A = List({1, 2, 3, 4, 5});
  UL B = List({9});
  Call(24247, {(double)A, 10, 20, 30, (double)B}, 5 * num_);
  EXPECT_EQ(Nums(B), (std::vector<double>{11, 22, 33, 14, 25, 30})) << "positions past the end read 0";
  // a profile extended by its moved copy
  const UL part = Obj();
  Profile(part, {1, 2, 3, 4, 5});
  Call(24256, {(double)part, 10, 20, 30}, 6 * kNumVal);
  EXPECT_EQ(ProfileOf(part), (std::vector<double>{1, 2, 3, 4, 5, 11, 22, 33, 14, 25, 30}));
  // an end position the passes step over is missed: the walk stops, reported
  SetLit(214790, 8);
  Call(24247, {(double)A, 10, 20, 30, (double)B}, 3 * num_);
  EXPECT_EQ(Nums(B).size(), 9u);
  EXPECT_TRUE(Drawn("Er.MovedCopyOvr"));
}

TEST_F(PartNumberLists, ModifierAndDeltaEntries) {
  const UL part = Obj(), axis = W("xaxis");
  Call(24239, {(double)part, 2, (double)axis, 1.5}, kNewRing + 2 * kTriple + 2 * (kNumAtr + kNumVal));
  Call(24265, {(double)part, 3, (double)axis}, kNewRing + kVal + kNumAtr + kNumVal + kTriple);
  Call(24275, {(double)part, 108726, 4}, kNewRing + kTriple + kNumAtr + kNumVal);
  const std::vector<UL> mods = ValuesOf(part, 211082);
  ASSERT_EQ(mods.size(), 2u);
  EXPECT_EQ(First(mods[0], 108745), 2);
  EXPECT_EQ(First(mods[0], 213280), axis);
  EXPECT_EQ(First(mods[0], 108759), 1.5);
  EXPECT_EQ(First(mods[1], 108738), 3);
  EXPECT_EQ(First(mods[1], 213065), axis);
  const std::vector<UL> deltas = ValuesOf(part, 214393);
  ASSERT_EQ(deltas.size(), 1u);
  EXPECT_EQ(First(deltas[0], 108726), 4);
}

TEST_F(PartNumberLists, ListReplacedUnderAnAttribute) {
  const UL a = Obj(), atr = W("slots"), x = W("x"), y = W("y"), z = W("z");
  Put(a, atr, x);
  Put(a, atr, y);
  Call(24138, {(double)a, (double)atr, (double)ListOf({z})}, -kTriple - kVal + kTriple);
  EXPECT_EQ(ValuesOf(a, atr), std::vector<UL>{z});
  // number values are not removed: the new numbers join the old ones
  for (double x : {1, 2, 3}) PutNum(a, kDims, x);
  Call(24138, {(double)a, (double)kDims, (double)List({4, 5})}, 2 * kNumVal);
  std::vector<double> dims;
  for (UL v : ValuesOf(a, kDims)) dims.push_back(GetVarNumber(v) ? VarNumber : NAN);
  EXPECT_EQ(dims, (std::vector<double>{1, 2, 3, 4, 5}));
}

}  // namespace part_number_lists_test
