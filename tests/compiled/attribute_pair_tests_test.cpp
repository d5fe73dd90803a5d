// Tests over the attribute/value pairs of knowledge objects: weights and
// stand-for attributes of attribute words, the value paired with an
// attribute, pair tests widened by kind families, and the exclusion test.
#include <map>
#include <vector>

#include "record_section_fixture.h"

namespace attribute_pair_tests_test {

constexpr UL kKindAtr = 489679, kStandFor = 472216, kWeight = 106576, kExcluded = 484954;

class AttributePairTestWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKindAtr, kStandFor, kWeight, kExcluded, 108574, 489790, 90337, 134868});
    sfDeclNumAtr(kWeight);
  }
  // A pair ring of codes, as sfSelPairs makes one.
  static UL Pairs(std::initializer_list<UL> codes) { return ListOf(std::vector<UL>(codes)); }
  // sf19406 answering from a table of kind families: the object first, then
  // the members the table gives it.
  std::map<UL, std::vector<UL>> families;
  StandIn::Script Families() {
    return [this](const std::vector<double>& a) {
      sfClearRing(a[1]);
      sfApndVal(a[0], a[1]);
      for (UL m : families[CodeOf(a[0])]) sfApndVal(m, a[1]);
      return a[1];
    };
  }
};

TEST_F(AttributePairTestWords, WeightStandForAndKindOfAnAttributeWord) {
  SetLit(482838, 2.5);
  UL weighted = Obj(), zero = Obj(), bare = Obj();
  PutNum(weighted, kWeight, 7.25);
  PutNum(zero, kWeight, 0);
  EXPECT_EQ(Call(32574, {(double)weighted, 0}), 7.25);
  EXPECT_EQ(Call(32574, {(double)zero, 0}), 0.0) << "a stored 0 is the weight";
  EXPECT_EQ(Call(32574, {(double)bare, 0}), 2.5);

  UL noneWord = Obj(), other = Obj();
  SetLit(487084, noneWord);
  SetLit(483904, 1), SetLit(485879, 11), SetLit(480330, 0), SetLit(484699, 12);
  SetLit(489854, 1), SetLit(478161, 21), SetLit(480710, 0), SetLit(480789, 22);
  UL withSF = Obj(), markedNone = Obj(), kindA = Obj(), kindB = Obj();
  Put(withSF, kStandFor, other);
  Put(markedNone, kStandFor, noneWord);
  Put(kindA, kKindAtr, 108574);
  Put(kindB, kKindAtr, 489790);
  Put(bare, kKindAtr, other);
  struct {
    UL code, word;
    double result;
    UL cond;
  } const kCases[] = {
      {32522, withSF, 11, 1}, {32522, markedNone, 12, 0}, {32522, zero, 11, 1},  // 0 differs from the none word
      {32514, kindA, 21, 1},  {32514, kindB, 21, 1},      {32514, bare, 22, 0},  {32514, zero, 22, 0},
  };
  for (const auto& c : kCases) {
    oifret = 7;
    EXPECT_EQ(Call(c.code, {(double)c.word}), c.result) << c.code << " of " << c.word;
    EXPECT_EQ(oifret, c.cond) << c.code << " of " << c.word;
  }
}

TEST_F(AttributePairTestWords, AnyStandForAttributeAmongAnObjectsPairs) {
  UL t1 = Obj(), t2 = Obj(), t3 = Obj(), x = Obj();
  SetLit(484549, 0);  // no stand-for attribute reads as 0
  SetLit(475729, 0), SetLit(488424, 5), SetLit(483493, 1);
  Put(t2, kStandFor, x);
  UL plain = Obj(), standing = Obj(), empty = Obj();
  Put(plain, t1, x);
  Put(plain, t3, x);
  Put(standing, t1, x);
  Put(standing, t2, x);
  EXPECT_EQ(Call(32505, {(double)plain}), 0.0);
  EXPECT_EQ(oifret, 0);
  EXPECT_EQ(Call(32505, {(double)standing}), 1.0);
  EXPECT_EQ(oifret, 1);
  EXPECT_EQ(Call(32505, {(double)empty}), 0.0);
  // a flag already at its pass-over value passes every pair over
  SetLit(488424, 0);
  EXPECT_EQ(Call(32505, {(double)standing}), 0.0);
}

TEST_F(AttributePairTestWords, ValuePairedWithAnAttributeIsTheFirstPairs) {
  UL t1 = Obj(), t2 = Obj(), x = Obj(), y = Obj(), z = Obj();
  SetLit(480609, -1), SetLit(489168, -1);
  UL ring = Pairs({t2, y, t1, x, t1, z});
  EXPECT_EQ(Call(32665, {(double)t1, (double)ring}), (double)x);
  EXPECT_EQ(Call(32665, {(double)t2, (double)ring}), (double)y);
  EXPECT_EQ(Call(32665, {(double)z, (double)ring}), -1.0);
  EXPECT_EQ(Call(32665, {(double)t1, (double)Pairs({})}), -1.0);
  // a start that is not the searching value passes every pair over
  SetLit(489168, -2);
  EXPECT_EQ(Call(32665, {(double)t1, (double)ring}), -1.0);
}

TEST_F(AttributePairTestWords, PairTestsWidenOneSideByItsKindFamily) {
  StandIn kinds(19406, Families());
  UL a = Obj(), other = Obj(), parent = Obj(), sub = Obj(), stranger = Obj();
  families[parent] = {sub};
  SetLit(483234, 0), SetLit(483859, 9), SetLit(484484, 1);
  SetLit(474969, 0), SetLit(483469, 9), SetLit(483594, 1);
  // sf32484(a, b, c): the pair's value in b's family; sf32472(a, b, c): b in
  // the family of the pair's value.
  struct {
    UL code, b;
    std::vector<UL> pairs;
    double hit;
  } const kCases[] = {
      {32484, parent, {a, sub}, 1},      {32484, parent, {a, parent}, 1}, {32484, sub, {a, parent}, 0},
      {32484, parent, {other, sub}, 0},  {32484, parent, {a, stranger, other, sub}, 0},
      {32472, sub, {a, parent}, 1},      {32472, parent, {a, parent}, 1}, {32472, parent, {a, sub}, 0},
      {32472, sub, {other, parent}, 0},  {32472, sub, {other, parent, a, stranger, a, parent}, 1},
      {32484, parent, {}, 0},
  };
  for (const auto& c : kCases) {
    UL ring = ListOf(c.pairs);
    EXPECT_EQ(Call(c.code, {(double)a, (double)c.b, (double)ring}), c.hit) << c.code << " pairs " << c.pairs.size();
    EXPECT_EQ(oifret, (UL)c.hit);
  }
}

TEST_F(AttributePairTestWords, ExclusionTestLooksBothWaysUnlessOneWay) {
  UL a = Obj(), b = Obj(), ta = Obj(), tb = Obj(), t = Obj(), v = Obj();
  Put(a, kExcluded, ta);  // a excludes ta in b's pairs
  Put(b, kExcluded, tb);  // b excludes tb in a's pairs
  const double kOneWay = 3;
  SetLit(484189, kOneWay);
  // first pass over d: start 10, pass-over 99, hit 11, hit test 11
  SetLit(489432, 10), SetLit(489438, 99), SetLit(480560, 11), SetLit(476067, 11);
  SetLit(489133, 1), SetLit(489719, 101);
  SetLit(482864, 0), SetLit(474627, 102);
  // second pass over c: start 20, pass-over 99, hit 21, hit test 21
  SetLit(485679, 20), SetLit(477886, 99), SetLit(475087, 21), SetLit(485659, 21);
  SetLit(489537, 1), SetLit(479759, 103), SetLit(476332, 0), SetLit(489660, 104);
  struct {
    std::vector<UL> c, d;
    double e, result;
    UL cond;
  } const kCases[] = {
      {{}, {ta, v}, 0, 101, 1},                // b's pairs hold what a excludes
      {{tb, v}, {t, v}, kOneWay, 102, 0},      // one way: c is never looked at
      {{tb, v}, {t, v}, 0, 103, 1},            // a's pairs hold what b excludes
      {{t, v}, {t, v}, 0, 104, 0},             // neither
      {{tb, 90337}, {ta, 134868}, 0, 104, 0},  // an open value never hits
      {{tb, 134868}, {ta, 90337}, 0, 104, 0},
  };
  for (const auto& k : kCases) {
    UL c = ListOf(k.c), d = ListOf(k.d);
    EXPECT_EQ(Call(32497, {(double)a, (double)b, (double)c, (double)d, k.e}), k.result) << k.result;
    EXPECT_EQ(oifret, k.cond) << k.result;
  }
}

}  // namespace attribute_pair_tests_test
