// Relation declarations and the outcome, result and listed-word lists of
// the relations of an owner.
#include <vector>

#include "compiled/startup/globals.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace relation_lists_test {

class RelationLists : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({326806, 368687, 365928, 352988, 10802, 135025, 322899, 384997, 347392, 98266, 198834});
    g90695 = 0;
  }
  void TearDown() override {
    g90695 = 0;
    RecordSection::TearDown();
  }
};

TEST_F(RelationLists, OutcomesLeaveFailuresOutAndNameYesBy10802) {
  std::vector<double> s = PlantSentinels({379785, 384523, 382034, 382612});
  UL a = W("a"), owner = W("owner"), r1 = W("r1"), r2 = W("r2"), r3 = W("r3"), r4 = W("r4"), out1 = W("out1");
  for (UL r : {r1, r2, r3, r4}) Put(owner, 326806, r);
  StandIn eval(28370, [=](const std::vector<double>& x) {
    UL r = CodeOf(x[2]);
    return r == r1 ? (double)out1 : r == r2 ? s[2] : r == r3 ? 90337.0 : s[3];
  });
  UL c = ListOf({});
  EXPECT_EQ(Checked([&] { return sf29043(a, owner, c); }, 4), s[1]);
  EXPECT_EQ(Elems(c), (std::vector<UL>{r1, out1, r4, 10802}));
  // no outcome at all
  StandIn none(28370, s[2]);
  EXPECT_EQ(Checked([&] { return sf29043(a, owner, c); }, -4), s[0]);
  EXPECT_TRUE(Elems(c).empty());
}

TEST_F(RelationLists, ResultWordsKeepDuplicatesListedWordsLoseThem) {
  SetLit(382956, 1);
  SetLit(382017, 2);
  UL r1 = W("r1"), r2 = W("r2"), o1 = W("o1"), o2 = W("o2"), res = W("res"), w1 = W("w1"), t1 = W("t1");
  Put(r1, 368687, res);
  Put(r2, 368687, res);
  Put(r1, 365928, w1);
  Put(r2, 365928, w1);
  UL list = ListOf({r1, o1, r2, o2});
  UL b = ListOf({});
  EXPECT_EQ(Checked([&] { return sf29052(list, b); }, 2), 1);
  EXPECT_EQ(Elems(b), (std::vector<UL>{res, res}));
  StandIn trace(22812, 0.0);
  StandIn triples(29073, [=](const std::vector<double>& x) {
    UL r = CodeOf(x[2]);
    ClearRing(r);
    AppendToRing(t1, r);
    AppendToRing(CodeOf(x[1]), r);  // the outcome, to show which pair asked
    return 0.0;
  });
  EXPECT_EQ(Checked([&] { return sf29063(list, b); }, 2), 2);
  EXPECT_EQ(Elems(b), (std::vector<UL>{w1, t1, o1, o2}));
  EXPECT_EQ(triples.Args(0)[0], r1);
}

TEST_F(RelationLists, DeclarationsOfARelationWord) {
  SetLit(384171, 5);
  SetLit(381908, 3);
  UL rel = W("rel"), second = W("second"), decl = W("decl"), value = W("value");
  // seven triples; 135025 holds rel twice, sharing one back-link
  EXPECT_EQ(Checked([&] { return sf43716(rel, second, decl, value); }, 7 * kTriple - 1), 3);
  EXPECT_TRUE(Holds(135025, 322899, rel));
  EXPECT_TRUE(Holds(rel, decl, 10802));
  EXPECT_TRUE(Holds(second, decl, 10802));
  EXPECT_TRUE(Holds(rel, 352988, value));
  // at the level 322899 is left alone
  g90695 = 5;
  UL rel2 = W("rel2");
  // 135025 and 198834 hold their attributes already; the registry and the
  // second object hold their triples already
  Checked([&] { return sf43716(rel2, second, decl, value); }, 2 * kTriple + 2 * kVal);
  EXPECT_FALSE(Holds(135025, 322899, rel2));
  // sf29501 hands on its arguments in the shared word's order
  SetLit(383426, 0);
  SetLit(383511, 8);
  StandIn shared(29483, 0.0);
  UL owner = W("owner"), result = W("result");
  EXPECT_EQ(Checked([&] { return sf29501(owner, rel, result, second, value, decl); }, kTriple), 8);
  EXPECT_EQ(shared.Args(0), (std::vector<double>{owner, rel, second, decl, value}));
  EXPECT_TRUE(Holds(rel, 368687, result));
  Checked([&] { return sf29501(owner, rel2, 0, second, value, decl); });
  EXPECT_TRUE(ValuesOf(rel2, 368687).empty());
}

}  // namespace relation_lists_test
