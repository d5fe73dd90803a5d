// Pair records and kind words: pair records per triple, objects ranked by
// the kind values they share, kind attributes cut to what an object allows,
// the kind of a record, its replacement, and the kind list.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace pair_kinds_test {

constexpr UL kKind = 108574, kSubject = 135140, kPair = 181023, kKnowRec = 97737;

class PairKinds : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKind, kSubject, kPair, kKnowRec, 135113, 361615, 89984, 134883, 1901401, 1901402, 1901403, 1901404, 1901405, 1901406,
           1901411, 1901412, 327336});
  }
  // sf24752 as its Part states it for this fixture: 1901401 to 1901403 are kind attributes.
  static double KindTest(const std::vector<double>& a) {
    bool k = a[0] >= 1901401 && a[0] <= 1901403;
    oifret = k;
    return k;
  }
};

TEST_F(PairKinds, OnePairRecordPerTriple) {
  std::vector<double> s = PlantSentinels({348497});
  SetLit(356985, 0), SetLit(10289, 1), SetLit(366558, 100);
  UL b = PlantRing(900900);
  UL empty = PlantRing(900901);
  EXPECT_EQ(Checked([&] { return sf28779(empty, b); }), s[0]);
  EXPECT_TRUE(Elems(b).empty());
  UL a = PlantList(900902, {1901411, 1901401, 1901404, 1901412, 1901402, 1901405});
  const long rec = kNewRing + 3 * kTriple + 1;  // the record, its three values, its cell in b
  EXPECT_EQ(Checked([&] { return sf28779(a, b); }, 2 * rec), s[0]);
  std::vector<UL> r = Elems(b);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(First(r[0], kSubject), 1901411);
  EXPECT_EQ(First(r[0], kKind), kPair);
  EXPECT_EQ(First(r[0], 1901401), 1901404);
  EXPECT_EQ(First(r[1], kSubject), 1901412);
  EXPECT_EQ(First(r[1], 1901402), 1901405);
  UL one = Checked([&] { return sf29226(1901411, 1901412, 1901403, 1901406); }, kNewRing + 4 * kTriple);
  EXPECT_EQ(First(one, kKind), kPair);
  EXPECT_EQ(First(one, 135113), 1901411);
  EXPECT_EQ(First(one, kSubject), 1901412);
  EXPECT_EQ(First(one, 1901403), 1901406);
}

TEST_F(PairKinds, ObjectsRankedByTheKindValuesTheyShare) {
  std::vector<double> s = PlantSentinels({365817});
  SetLit(169260, 0), SetLit(10289, 1);  // sf22123 counts from 0 by 1
  SetLit(360590, 0), SetLit(366384, 7000099), SetLit(360460, 0), SetLit(359745, 7000098);
  StandIn kind(24752, KindTest);
  UL a = Obj();
  Put(a, kSubject, 1901411);
  Put(a, kKind, kPair);
  Put(a, 1901401, 1901404);
  Put(a, 1901402, 1901405);
  Put(a, 1901406, 1901404);  // not a kind attribute
  UL once = Obj(), twice = Obj(), plain = Obj();
  Put(once, 1901401, 1901404);
  Put(twice, 1901401, 1901404);
  Put(twice, 1901402, 1901405);
  Put(plain, 1901406, 1901404);
  UL c = PlantRing(900910), d = PlantRing(900911), e = PlantRing(900912);
  // a number cell of e costs what a number value does: its cell and its new
  // number variable
  const long numCell = kNumVal;
  // found through two pairs: counted twice, and handed to the reordering
  // with its count (a shares both values with itself); holders all 94702
  std::vector<std::vector<double>> orders;
  StandIn reorder(21861, [&](const std::vector<double>& x) {
    orders.push_back(Nums(CodeOf(x[1])));
    return 0.0;
  });
  Checked([&] { return sf28771(a, 7000099, c, d, e); }, 3 + 1 + 3 * numCell);
  EXPECT_EQ(Elems(c), (std::vector<UL>{a, once, twice}));
  EXPECT_EQ(Elems(d), (std::vector<UL>{94702}));
  EXPECT_EQ(Nums(e), (std::vector<double>{2, 1, 2}));
  ASSERT_EQ(orders.size(), 2u);  // c, then d by the same counts
  EXPECT_EQ(orders[0], (std::vector<double>{2, 1, 2}));
  EXPECT_EQ(orders[1], (std::vector<double>{2, 1, 2}));
  // a second call frees the counts of the first with e's cells
  // not a pair record: nothing
  UL notPair = Obj();
  Put(notPair, kSubject, 1901411);
  Put(notPair, kKind, 1901401);
  Checked([&] { return sf28771(notPair, 7000099, c, d, e); }, -(3 + 1 + 3 * numCell));
  EXPECT_TRUE(Elems(c).empty());
}

TEST_F(PairKinds, KindAttributesCutToWhatAnObjectAllows) {
  std::vector<double> s = PlantSentinels({361235});
  SetLit(365994, 0), SetLit(10289, 1), SetLit(10300, 1), SetLit(352687, 1);
  StandIn kind(24752, KindTest);
  StandIn strip(21822, [](const std::vector<double>& a) {
    to = CodeOf(a[0]);
    ta = CodeOf(a[1]);
    tv = oque;
    oTP();
    return 0.0;
  });
  UL r1 = Obj(), r2 = Obj(), b = Obj(), none = Obj();
  Put(r1, 1901401, 1901404);
  Put(r1, 1901402, 1901405);
  Put(r2, 1901402, 1901405);
  Put(b, 361615, 1901401);
  UL a = PlantList(900920, {r1, r2});
  // an object that allows nothing changes nothing
  Checked([&] { return sf28856(a, none); });
  EXPECT_EQ(strip.Calls(), 0u);
  EXPECT_EQ(Elems(a), (std::vector<UL>{r1, r2}));
  Checked([&] { return sf28856(a, b); }, -1);
  EXPECT_EQ(Elems(a), (std::vector<UL>{r1}));  // r2 kept nothing allowed
  ASSERT_EQ(strip.Calls(), 2u);
  EXPECT_EQ(strip.Args(0), (std::vector<double>{(double)r1, 1901402}));
  EXPECT_EQ(strip.Args(1), (std::vector<double>{(double)r2, 1901402}));
}

TEST_F(PairKinds, KindOfARecordAndTheKindList) {
  std::vector<double> s = PlantSentinels({366564, 358310, 366170, 345137, 365128, 366467, 368573});
  SetLit(368145, 0), SetLit(365876, 0), SetLit(366013, s[2]), SetLit(365299, 1901406);
  StandIn kind(24752, KindTest);
  UL bare = Obj(), noKind = Obj(), plainKind = Obj(), pair = Obj(), pairNone = Obj();
  UL r1 = Obj(), r2 = Obj(), r3 = Obj(), r4 = Obj();
  Put(noKind, kKnowRec, r1);
  Put(plainKind, kKnowRec, r2);
  Put(r2, kKind, 1901405);
  Put(pair, kKnowRec, r3);
  Put(r3, kKind, kPair);
  Put(r3, 1901406, 1);
  Put(r3, 1901402, 1);
  Put(r3, 1901403, 1);
  Put(pairNone, kKnowRec, r4);
  Put(r4, kKind, kPair);
  struct Case {
    UL a;
    double want;
  } cases[] = {{bare, s[0]}, {noKind, s[1]}, {plainKind, 1901405}, {pair, 1901402}, {pairNone, s[2]}};
  for (const Case& c : cases) EXPECT_EQ(Checked([&] { return sf28900(c.a); }), c.want) << c.a;
  UL top = Obj();
  Put(top, 134883, 1);
  struct Add {
    UL a, b;
    double mode, want;
  } adds[] = {{bare, 1901401, 1, s[3]}, {top, 1901401, 1901406, s[4]}, {bare, 327336, 1901406, s[5]},
              {bare, 1901401, 1901406, s[6]}, {bare, 1901401, 1901406, s[6]}, {bare, 1901402, 1901406, s[6]}};
  long cells[] = {0, 0, 0, 1, 0, 1};
  for (size_t k = 0; k < 6; k++)
    EXPECT_EQ(Checked([&] { return sf28969(adds[k].a, adds[k].b, adds[k].mode); }, cells[k]), adds[k].want);
  EXPECT_EQ(Elems(89984), (std::vector<UL>{1901401, 1901402}));
}

TEST_F(PairKinds, KindReplacedByTheOneARelatedRecordNames) {
  std::vector<double> s = PlantSentinels({369689});
  for (UL c : {369593u, 369612u, 369650u, 369670u}) SetLit(c, 0);
  SetLit(369621, 5);
  UL a = Obj(), rec = Obj(), rel = Obj(), def = Obj();
  Put(a, kKnowRec, rec);
  Put(rec, kKind, 327336);
  Put(rel, 108596, def);
  Put(def, 369643, 1901405);
  StandIn related(27762, (double)rel);
  {
    StandIn classify(23093, 4.0);  // another class: nothing changes
    EXPECT_EQ(Checked([&] { return sf28949(a); }), s[0]);
    EXPECT_EQ(First(rec, kKind), 327336);
  }
  StandIn classify(23093, 5.0);
  EXPECT_EQ(Checked([&] { return sf28949(a); }), s[0]);
  EXPECT_EQ(ValuesOf(rec, kKind), (std::vector<UL>{1901405}));
  // not one of the four special kinds: nothing is looked up
  size_t calls = related.Calls();
  EXPECT_EQ(Checked([&] { return sf28949(a); }), s[0]);
  EXPECT_EQ(related.Calls(), calls);
}

}  // namespace pair_kinds_test
