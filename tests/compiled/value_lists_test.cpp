// Value lists with counts: raising counts up to the limit and adding
// entries, finding and removing the entries of a value (and unregistering
// an emptied owner without freeing a dictionary word), selecting listed
// objects by score, feeding the lists from a record and from a pair ring.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "entry_fixture.h"

namespace value_lists_test {

class ValueLists : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Heads({180430, 111861, 106421, 183260, 178888, 180371, 97737, 108574, 108930, 135140, 108596, 154831,
           181023, 108587});
    sfDeclNumAtr(106421);
    SetLit(10289, 1);
    a = O("a"), v1 = O("v1"), v2 = O("v2"), v3 = O("v3");
    trace = std::make_unique<StandIn>(22805, 0.0);
  }
  void TearDown() override {
    trace.reset();
    EntryTest::TearDown();
  }
  // An entry of a's value list: value v, count n.
  UL Entry(UL owner, UL v, double n) {
    UL e = onewNoHis();
    Put(owner, 180430, e);
    Put(e, 111861, v);
    PutNum(e, 106421, n);
    return e;
  }
  // sf22911 answers `same` when the two values are in `alike`, else 0.
  static StandIn::Script Compare(std::vector<std::pair<UL, UL>> alike, double same) {
    return [alike, same](const std::vector<double>& x) {
      sfApndNum(1, x[3]);  // left for the caller to free
      for (auto [p, q] : alike)
        if ((CodeOf(x[0]) == p && CodeOf(x[1]) == q) || (CodeOf(x[0]) == q && CodeOf(x[1]) == p)) return same;
      return 0.0;
    };
  }
  UL a, v1, v2, v3;
  std::unique_ptr<StandIn> trace;
};

TEST_F(ValueLists, OwnerListsAnObject) {
  CallKeeping(22185, D({a, v1}), 4);
  EXPECT_TRUE(Holds(a, 183260, v1));
  ASSERT_EQ(trace->Calls(), 1u);
  EXPECT_EQ(trace->Args(0), D({v1}));
}

TEST_F(ValueLists, MatchingEntriesCountUpToTheLimit) {
  PlantZeros({179100, 183153});
  SetLit(182723, 9);
  SetLit(183083, 1);
  SetLit(180310, 0);
  SetLit(182643, 5);
  UL e1 = Entry(a, v1, 2), e2 = Entry(a, v2, 5), e3 = Entry(a, v3, 1);
  StandIn cmp(22911, Compare({{v1, v1}, {v2, v1}}, 9));
  CallKeeping(22192, D({a, v1}), 0);
  EXPECT_EQ(First(e1, 106421), 3);
  EXPECT_EQ(First(e2, 106421), 5) << "at the limit";
  EXPECT_EQ(First(e3, 106421), 1);
  EXPECT_EQ(ValuesOf(e1, 106421).size(), 1u);
  EXPECT_EQ(ValuesOf(a, 180430).size(), 3u) << "no new entry";
}

TEST_F(ValueLists, NewEntryWhenNothingMatches) {
  PlantZeros({179100, 180310});
  SetLit(180845, 1);
  StandIn cmp(22911, 0.0);
  UL b = O("b");
  // without a value list nothing is compared and the entry is added because
  // the start and the none values are equal
  CallThenUndo(
      22192, D({b, v1}),
      [&] {
        std::vector<UL> list = ValuesOf(b, 180430);
        ASSERT_EQ(list.size(), 1u);
        UL e = list[0];
        EXPECT_EQ(First(e, 111861), v1);
        EXPECT_EQ(First(e, 106421), 1);
        to = b, ta = 180430, tv = e;
        oTP();
        tkw0();
        sfDelAtr(e, 106421);
        sf18500(e, 111861);
        sfFreeIfEmpty(e);
      },
      1);
  EXPECT_EQ(cmp.Calls(), 0u);
  SetLit(180310, 1);
  CallKeeping(22192, D({b, v1}), 0);
  EXPECT_TRUE(ValuesOf(b, 180430).empty()) << "start and none differ: no entry";
}

TEST_F(ValueLists, EntryOfAValue) {
  std::vector<double> s = PlantSentinels({181598});
  SetLit(179113, s[0]);
  SetLit(177065, 9);
  UL e1 = Entry(a, v1, 1), e2 = Entry(a, v2, 1), e3 = Entry(a, v3, 1);
  (void)e1;
  StandIn cmp(22911, Compare({{v3, v2}, {v3, v3}}, 9));
  EXPECT_EQ(CallKeeping(22876, D({a, v2}), 0), (double)e2) << "the equal value";
  EXPECT_EQ(cmp.Calls(), 1u) << "no entry is compared once the result is set";
  EXPECT_EQ(CallKeeping(22876, D({a, v3}), 0), (double)e2) << "the first alike value";
  EXPECT_EQ(CallKeeping(22876, D({a, O("other")}), 0), s[0]);
  EXPECT_EQ(CallKeeping(22876, D({O("nolist"), v1}), 0), s[0]);
  (void)e3;
}

class Removal : public ValueLists {
 protected:
  void SetUp() override {
    ValueLists::SetUp();
    PlantZeros({178132, 177040});
    SetLit(181789, 9);
    SetLit(181630, W("any"));
  }
};

TEST_F(Removal, EntriesOfTheValueGo) {
  Entry(a, v1, 1);
  UL before = LiveCells();
  UL e2 = Entry(a, v2, 1);
  long entry = (long)(LiveCells() - before);  // an entry beside others
  Entry(a, v3, 1);
  Put(178888, 180371, a);
  StandIn cmp(22911, Compare({{v3, v1}}, 9));
  // v1 itself and v3, alike to it, go; v2 stays
  CallKeeping(22177, D({a, v1}), -2 * entry);
  EXPECT_EQ(ValuesOf(a, 180430), (std::vector<UL>{e2}));
  EXPECT_TRUE(Holds(178888, 180371, a)) << "still registered";
}

TEST_F(Removal, AnyValueEmptiesTheListAndUnregistersTheOwner) {
  UL before = LiveCells();
  Entry(a, v1, 1);
  Entry(a, v2, 4);
  Put(178888, 180371, a);
  long planted = (long)(LiveCells() - before);
  StandIn cmp(22911, Compare({}, 9));
  CallKeeping(22177, {(double)a, (double)W("any")}, -planted);
  EXPECT_FALSE(Holds(178888, 180371, a));
  // a word of the dictionary is not freed when its ring empties
  EXPECT_EQ(te[a], TeHead);
  EXPECT_EQ(W("a"), a);
  // an object that is no word goes back to the free list
  UL o = onewNoHis();
  before = LiveCells();
  Entry(o, v1, 1);
  planted = (long)(LiveCells() - before);
  CallKeeping(22177, D({o, v1}), -planted - 1);
  EXPECT_EQ(te[o], TeFree);
}

TEST_F(ValueLists, ListedObjectsThatScoreAgainstTheValue) {
  SetLit(183262, 7);
  SetLit(183370, 8);
  PlantZeros({183271, 183280, 183298});
  SetLit(183321, 9);
  SetLit(183328, 2);
  SetLit(183339, 1);
  SetLit(183365, 1);
  UL x1 = O("x1"), x2 = O("x2"), x3 = O("x3");
  for (UL x : {x1, x2, x3}) Put(a, 183260, x);
  Entry(x1, v1, 3);
  Entry(x2, v2, 1);  // alike, but met too seldom
  StandIn cmp(22911, Compare({{v1, v1}, {v1, v2}}, 9));
  struct Case {
    double mode;
    UL value;
    std::vector<UL> want;
  } cases[] = {{0, v1, {x1}}, {7, v1, {x1, x2, x3}}, {0, v3, {}}, {8, v3, {x1, x2, x3}}, {8, v1, {x1}}};
  for (const Case& c : cases) {
    g90768 = c.mode;
    UL d = ListOf({W("stale")});
    CallKeeping(22170, {(double)a, (double)c.value, 0, (double)d}, (long)c.want.size() - 1);
    EXPECT_EQ(Elems(d), c.want) << c.mode;
  }
  g90768 = 0;
}

class FromRecords : public ValueLists {
 protected:
  void SetUp() override {
    ValueLists::SetUp();
    PlantZeros({182044, 180849, 181124, 180051, 179400, 174805, 180822});
    SetLit(180748, 1);
    SetLit(180797, 1);
    SetLit(179558, W("noverb"));
    SetLit(179222, 9);
    SetLit(180447, 3);
    SetLit(180672, 5);
    // sf19313: the mark of 108587 answers its condition cells
    SetLit(115071, 1);
    SetLit(115614, 0);
    obj = O("obj"), k = O("k"), owner = O("owner");
    Put(obj, 97737, k);
    Put(k, 135140, owner);
    count = std::make_unique<StandIn>(22192, 0.0);
    list = std::make_unique<StandIn>(22185, 0.0);
  }
  void TearDown() override {
    count.reset(), list.reset();
    ValueLists::TearDown();
  }
  UL obj, k, owner;
  std::unique_ptr<StandIn> count, list;
};

TEST_F(FromRecords, UsableAttributesOfAnAnswerTableCountTheValue) {
  UL t1 = O("t1"), t2 = O("t2"), t3 = O("t3"), t4 = O("t4");
  Put(k, 108574, 181023);
  for (UL t : {t1, t2, t3, t4}) Put(k, t, O("val"));
  Put(k, 108596, O("kind2"));
  Mark(t2, 108587);
  Put(t3, 154831, W("noverb"));
  StandIn pairs(22106, [&](const std::vector<double>& x) {
    return CodeOf(x[0]) == t1 ? 9.0 : 0.0;  // only t1's value is shared
  });
  StandIn del(22037, 0.0);
  CallKeeping(22115, D({obj, v1}), 4);
  ASSERT_EQ(pairs.Calls(), 3u) << "108574, t1 and t4 pass the tests";
  EXPECT_EQ(pairs.Args(0), (std::vector<double>{108574, 181023}));
  EXPECT_EQ(pairs.Args(1), D({t1, O("val")}));
  ASSERT_EQ(count->Calls(), 1u);
  EXPECT_EQ(count->Args(0), D({t1, v1}));
  EXPECT_EQ(list->Args(0), D({owner, t1}));
  EXPECT_TRUE(Holds(178888, 180371, t1));
  EXPECT_EQ(del.Calls(), 0u) << "the record itself is not deleted";
}

TEST_F(FromRecords, FineModeAsksTheKindFilter) {
  UL t1 = O("t1"), t4 = O("t4");
  Put(k, 108574, 181023);
  Put(k, t1, O("val"));
  Put(k, t4, O("val"));
  g90695 = 3;
  StandIn guard(24892, 1.0);
  StandIn filter(24752, [&](const std::vector<double>& x) {
    oifret = CodeOf(x[0]) == t4;
    return (double)oifret;
  });
  StandIn pairs(22106, 9.0);
  sf22115(obj, v1);
  ASSERT_EQ(count->Calls(), 1u);
  EXPECT_EQ(count->Args(0), D({t4, v1}));
  g90695 = 0;
}

TEST_F(FromRecords, OtherKindCountsTheKindAndDerivedRecordsGo) {
  UL n = O("n"), derived = O("derived"), verb = O("verb");
  Put(k, 108574, n);
  Put(n, 154831, verb);
  Put(k, 108930, O("entry"));
  Put(derived, 135140, owner);
  StandIn derive(21771, (double)derived);
  StandIn del(22037, 0.0);
  StandIn memberships(25018, 0.0);
  CallKeeping(22115, D({obj, v1}), 4);
  ASSERT_EQ(count->Calls(), 1u);
  EXPECT_EQ(count->Args(0), D({n, v1}));
  EXPECT_EQ(list->Args(0), D({owner, n}));
  EXPECT_TRUE(Holds(178888, 180371, n));
  EXPECT_EQ(memberships.Calls(), 1u);
  ASSERT_EQ(del.Calls(), 1u);
  EXPECT_EQ(del.Args(0), D({derived}));
  // a kind without a verb is not counted, and a missing record does nothing
  SetLit(180822, verb);
  CallKeeping(22115, D({obj, v1}), 0);
  CallKeeping(22115, D({O("bare"), v1}), 0);
  EXPECT_EQ(count->Calls(), 1u);
}

TEST_F(ValueLists, PairRingFeedsTheListsAndThePatterns) {
  SetLit(180852, W("none"));
  UL p1 = O("p1"), q1 = O("q1"), p2 = O("p2"), q2 = O("q2"), p3 = O("p3"), r = O("r");
  StandIn derive(24644, [&](const std::vector<double>& x) {
    return CodeOf(x[0]) == p1 ? (double)r : (double)W("none");
  });
  StandIn count(22192, 0.0), pattern(21885, 0.0);
  // the lone last cell is no pair: the walk ends there
  CallKeeping(24652, {(double)ListOf({p1, q1, p2, q2, p3}), 5}, 0);
  ASSERT_EQ(derive.Calls(), 2u);
  EXPECT_EQ(derive.Args(0), (std::vector<double>{(double)p1, (double)q1, 5}));
  ASSERT_EQ(count.Calls(), 1u);
  EXPECT_EQ(count.Args(0), D({q1, r}));
  ASSERT_EQ(pattern.Calls(), 1u);
  EXPECT_EQ(pattern.Args(0), D({p1, q1, r}));
}

}  // namespace value_lists_test
