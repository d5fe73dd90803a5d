// Fixed records and rule objects, records rebuilt for a ring, counted link
// objects and the record a selector global picks.
#include "compiled/link_closures/triple_rings.h"
#include "triple_checks.h"

namespace fixed_rule_records_test {

class FixedRuleRecords : public TripleTest {
 public:
  void SetUp() override {
    TripleTest::SetUp();
    StepOne();
  }
};

TEST_F(FixedRuleRecords, FixedSetLoadedOnceButBuiltAgain) {
  Heads({241882, 241901, 241906, 241919, 241888, 177189, 176030, 241912});
  PlantList(241936, {W("fa"), W("fb")});
  PlantList(241939, {W("fc")});
  SetLit(241921, 5);
  SetLit(241926, 6);
  SetLit(241931, 77);
  std::vector<std::vector<UL>> entryRings;
  StandIn entries(21137, [&](const std::vector<double>& a) {
    entryRings.push_back(Elems((UL)a[2]));
    sfClearRing(a[2]);  // the callee may use up its ring: the fixed lists stay
    return 0.0;
  });
  std::vector<std::vector<UL>> memberRings;
  StandIn member(22650, [&](const std::vector<double>& a) {
    memberRings.push_back(Elems((UL)a[1]));
    memberRings.push_back(Elems((UL)a[2]));
    return 0.0;
  });
  g90647 = 0;
  // seven triples, five of them with an attribute new to its object
  Call(25122, {}, 7 * kTriple);
  EXPECT_EQ(First(241882, 108574), 241888u);
  EXPECT_EQ(First(241882, 135140), 177189u);
  EXPECT_EQ(First(241882, 241893), 176030u);
  EXPECT_EQ(First(241901, 101006), 241888u);
  EXPECT_EQ(First(241906, 108596), 241912u);
  EXPECT_EQ(First(241906, 135140), 177189u);
  EXPECT_EQ(First(241919, 99956), 241912u);
  ASSERT_EQ(entries.Calls(), 2u);
  EXPECT_EQ(entries.Args(0), (std::vector<double>{241901, 241888, entries.Args(0)[2]}));
  EXPECT_EQ(entries.Args(1), (std::vector<double>{241919, 241912, entries.Args(1)[2]}));
  EXPECT_EQ(entryRings[0], Ws({"fa", "fb"}));
  EXPECT_EQ(entryRings[1], Ws({"fc"}));
  ASSERT_EQ(member.Calls(), 1u);
  EXPECT_EQ(member.Args(0)[0], 5.0);
  EXPECT_EQ(member.Args(0)[3], 6.0);
  EXPECT_EQ(memberRings[0], (std::vector<UL>{241882}));
  EXPECT_EQ(memberRings[1], (std::vector<UL>{241906}));
  EXPECT_EQ(g90647, 77);
  EXPECT_EQ(Elems(241936), Ws({"fa", "fb"}));

  // a second run renews the triples and builds again
  Call(25122, {}, 0);
  EXPECT_EQ(ValuesOf(241882, 108574).size(), 1u);
  EXPECT_EQ(entries.Calls(), 4u);
  EXPECT_EQ(member.Calls(), 2u);
}

TEST_F(FixedRuleRecords, WordListWithARuleObjectPerWord) {
  Heads({242123, 242102, 242091, 242115, 242061});
  PlantList(242044, {W("ea"), W("eb")});
  std::vector<std::vector<UL>> seen;
  StandIn rules(24954, [&](const std::vector<double>& a) {
    seen.push_back(Elems((UL)a[1]));
    return 0.0;
  });
  const UL o = W("wlobj");
  // (o, 233456) and (242102, 183260) new; two values under (242123, 183260)
  Call(25143, {(double)o}, 3 * kTriple + kValue);
  EXPECT_EQ(First(o, 233456), 242123u);
  EXPECT_EQ(ValuesOf(242123, 183260), (std::vector<UL>{242091, 242115}));
  EXPECT_EQ(ValuesOf(242102, 183260), (std::vector<UL>{242061}));
  ASSERT_EQ(rules.Calls(), 4u);
  const double words[] = {242091, 242115, 242061, 242067};
  for (UL k = 0; k < 4; k++) {
    EXPECT_EQ(rules.Args(k)[0], words[k]);
    EXPECT_EQ(seen[k], Ws({"ea", "eb"}));
  }
}

TEST_F(FixedRuleRecords, RecordsWithoutEntriesReplaced) {
  SetLit(238281, 0);  // no entry list
  const UL none = W("norecord");
  SetLit(241631, none);
  const UL withEntries = W("rwith"), bare = W("rbare"), dropped = W("rdrop"), built = W("rbuilt");
  Put(withEntries, 108930, W("rentry"));
  StandIn entryRecord(25371, [&](const std::vector<double>& a) {
    return a[0] == bare ? (double)built : (double)none;
  });
  UL r = ListOf({withEntries, bare, dropped, withEntries});
  Call(21798, {(double)r}, -1);
  EXPECT_EQ(Elems(r), (std::vector<UL>{withEntries, built, withEntries}));
  UL all = ListOf({withEntries, withEntries});
  Call(21798, {(double)all}, 0);
  EXPECT_EQ(Elems(all), (std::vector<UL>{withEntries, withEntries})) << "records with entries stay as they were";
  EXPECT_EQ(entryRecord.Calls(), 2u);
}

TEST_F(FixedRuleRecords, CountedLinkObject) {
  Heads({207831});
  SetLit(241051, 0);  // a record without entries is rebuilt
  SetLit(241176, 3);
  SetLit(241476, 5);
  SetLit(239281, 1);
  const UL plain = W("lrec"), rebuilt = W("lrebuilt");
  Put(plain, 108930, W("lentry"));
  StandIn entryRecord(25371, (double)rebuilt);
  struct {
    double number;
    UL b;
    double want;
    UL record;
    const char* what;
  } const kCases[] = {
      {10, plain, 7, plain, "the number less the literal"},
      {7, W("lbare"), 1, rebuilt, "at or below the floor: the lower value; a bare record rebuilt"},
      {1, plain, -2, plain, "a difference below -1 counts as large"},
  };
  long registry = kTriple;
  int k = 0;
  for (const auto& c : kCases) {
    const UL a = W(("lobj" + std::to_string(++k)).c_str());
    PutNum(a, 108804, c.number);
    double n = Call(24092, {(double)a, (double)c.b}, kRecord + registry + kTriple + kNumTriple);
    registry = kValue;
    EXPECT_NE(n, 0.0);
    EXPECT_EQ(ValuesOf(207831, 207916).back(), (UL)n) << c.what;
    EXPECT_EQ(First((UL)n, 208031), c.record) << c.what;
    EXPECT_EQ(library::Get(n, 108804), c.want) << c.what;
  }
}

TEST_F(FixedRuleRecords, RecordBySelector) {
  Heads({177020});
  const UL v1 = W("sv1"), v2 = W("sv2");
  Put(177020, 178223, v1);
  Put(177020, 178223, v2);
  std::vector<double> made;
  StandIn entryRecord(25371, [&](const std::vector<double>& a) {
    made.push_back(a[0]);
    return sfNewRing();
  });
  struct {
    double selector;
    double object;
  } const kCases[] = {{236501, 174788}, {236541, 175356}, {236621, 174823}, {227899, 175356},
                      {232534, 241882}, {234887, 238906}};
  for (const auto& c : kCases) {
    g90637 = c.selector;
    UL r = ListOf({W("earlier")});
    made.clear();
    Call(25071, {(double)r}, kRecord + 1);
    ASSERT_EQ(made, (std::vector<double>{c.object}));
    EXPECT_EQ(Elems(r).size(), 2u);
  }
  g90637 = 235016;
  UL r = ListOf({});
  Call(25071, {(double)r}, kRecord + 1 + kTriple + kValue);
  ASSERT_EQ(Elems(r).size(), 1u);
  EXPECT_EQ(ValuesOf(Elems(r)[0], 178223), (std::vector<UL>{v1, v2})) << "the values of 177020 copied";
  g90637 = W("noselector");
  UL u = ListOf({W("earlier")});
  Call(25071, {(double)u}, 0);
  EXPECT_EQ(Elems(u), Ws({"earlier"})) << "no row matches";
}

}  // namespace fixed_rule_records_test
