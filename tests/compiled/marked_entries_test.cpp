// Marked entries of a kind: finding the marked entry, interpolating between
// its two end values, setting an entry's number by name, new records of a
// kind, and counting and testing indexed entries.
#include "record_section_fixture.h"

namespace marked_entries_test {

constexpr UL kIndexed = 141316, kName = 100111, kMark = 152521, kMarked = 108864;
constexpr UL kAtZero = 108830, kAtOne = 108824, kNumber = 108842, kKind = 108596, kEntries = 108930;

class MarkedEntries : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kIndexed, kName, kMark, kMarked, kAtZero, kAtOne, kNumber, kKind, kEntries});
    for (UL a : {kAtZero, kAtOne, kNumber}) sfDeclNumAtr(a);
    // the stop-flag walks: each flag starts where its entries are looked at
    unnamed_ = W("unnamed");
    SetLit(300366, unnamed_);  // sf27401: the name starts here ...
    SetLit(306991, unnamed_);  // ... and is looked at while it stays here
    SetLit(305751, 7002);
    SetLit(305244, 7003);
    SetLit(304345, 7003);
    SetLit(304781, 7004);
    SetLit(304051, 7005);
    SetLit(304701, 7006);
    SetLit(304826, 7006);
    SetLit(304176, 7007);
    SetLit(304272, 7008);
    SetLit(304822, 7009);
    SetLit(304139, 7009);
    kind_ = W("mkind");
    plain_ = W("width");
    marked_ = W("height");
    IndexedEntry(kind_, plain_, false, 100, 200);
    IndexedEntry(kind_, marked_, true, 2.0, 6.0);
  }
  UL IndexedEntry(UL k, UL name, bool marked, double lo, double hi) {
    UL e = Obj();
    Put(k, kIndexed, e);
    Put(e, kName, name);
    if (marked) Put(e, kMark, kMarked);
    PutNum(e, kAtZero, lo);
    PutNum(e, kAtOne, hi);
    return e;
  }
  UL NumEntry(UL r, UL name, double x) {
    UL e = Entry(r, name);
    PutNum(e, kNumber, x);
    return e;
  }
  UL kind_ = 0, plain_ = 0, marked_ = 0, unnamed_ = 0;
};

TEST_F(MarkedEntries, TheMarkedEntryGivesItsNameItsEndsAndTheValuesBetween) {
  EXPECT_EQ(Call(27401, {(double)kind_}), (double)marked_);
  EXPECT_EQ(Call(27545, {(double)kind_}), 2.0) << "the value at 0";
  struct Case {
    double t, want;
  } cases[] = {{0.0, 2.0}, {1.0, 6.0}, {0.25, 3.0}, {-0.5, 0.0}};
  for (const Case& c : cases) {
    UL out = ListOf({W("stale")});
    EXPECT_DOUBLE_EQ(Call(27427, {c.t, (double)kind_, (double)out}), c.want) << "t " << c.t;
    EXPECT_EQ(Elems(out), std::vector<UL>{marked_}) << "out is emptied first and takes the name";
  }
}

TEST_F(MarkedEntries, AKindWithoutAMarkedEntryAnswersItsNoneCells) {
  UL bare = W("bare");
  IndexedEntry(bare, plain_, false, 1, 2);
  EXPECT_EQ(Call(27401, {(double)bare}), (double)unnamed_);
  EXPECT_EQ(Call(27545, {(double)bare}), 7004.0);
  UL out = ListOf({W("stale")});
  // the word empties the caller's ring: its one cell goes
  EXPECT_EQ(Call(27427, {0.5, (double)bare, (double)out}, -1), 7007.0);
  EXPECT_TRUE(Elems(out).empty());
  // a name flag that starts away from its looked-at value looks at nothing
  SetLit(306991, 7099);
  EXPECT_EQ(Call(27401, {(double)kind_}), (double)unnamed_);
}

TEST_F(MarkedEntries, OnlyTheFirstEntryOfTheNameTakesTheNumber) {
  UL r = Obj();
  UL a = NumEntry(r, W("depth"), 1.0);
  UL b = NumEntry(r, marked_, 1.0);
  UL c = NumEntry(r, marked_, 1.0);
  Call(27418, {(double)r, (double)marked_, 9.5});
  EXPECT_EQ(First(a, kNumber), 1.0);
  EXPECT_EQ(First(b, kNumber), 9.5);
  EXPECT_EQ(First(c, kNumber), 1.0) << "the flag stops the walk at the first match";
  Call(27418, {(double)r, (double)W("nowhere"), 4.0});
  EXPECT_EQ(First(a, kNumber), 1.0);
  EXPECT_EQ(First(b, kNumber), 9.5);
  EXPECT_EQ(ValuesOf(b, kNumber).size(), 1u) << "the number is replaced, not added";
}

TEST_F(MarkedEntries, InterpolationSetsTheRecordsEntryOfTheMarkedName) {
  UL r = Obj();
  Put(r, kKind, kind_);
  UL e = NumEntry(r, marked_, 1.0);
  UL other = NumEntry(r, plain_, 1.0);
  Call(27409, {(double)r, 0.5});
  EXPECT_DOUBLE_EQ(First(e, kNumber), 4.0);
  EXPECT_EQ(First(other, kNumber), 1.0);
}

TEST_F(MarkedEntries, RecordInterpolationRunsFromTheKindsValueAtZeroToTheEntrysNumber) {
  SetLit(305257, 7010);
  SetLit(302016, 7010);
  SetLit(304252, 7011);
  SetLit(304029, 7010);  // still at its start: no entry with a number
  SetLit(304961, 0);
  SetLit(305219, 7012);
  SetLit(303957, 7012);
  SetLit(301516, 7013);
  StandIn msg(22818, 0.0);
  UL r = Obj();
  Put(r, kKind, kind_);
  UL named = Entry(r, W("label"));
  UL e = NumEntry(r, marked_, 10.0);
  struct Case {
    double t, want;
  } cases[] = {{0.0, 2.0}, {1.0, 10.0}, {0.5, 6.0}};
  for (const Case& c : cases) {
    PutNum(e, kNumber, 10.0);
    sfDelAtr(e, kNumber);
    PutNum(e, kNumber, 10.0);
    Call(27553, {(double)r, c.t});
    EXPECT_DOUBLE_EQ(First(e, kNumber), c.want) << "t " << c.t;
  }
  EXPECT_EQ(msg.Calls(), 0u);
  EXPECT_EQ(sfHasPlainVal(named, kNumber), 0);

  // a kind without an indexed entry of the name gives no value at 0: the
  // word reports it and the number stays
  UL r2 = Obj();
  Put(r2, kKind, W("otherkind"));
  UL e2 = NumEntry(r2, marked_, 10.0);
  Call(27553, {(double)r2, 0.5});
  EXPECT_EQ(First(e2, kNumber), 10.0);
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 304649.0);

  // no entry with a number, and a kind equal to the refused cell
  UL r3 = Obj();
  Put(r3, kKind, kind_);
  Entry(r3, marked_);
  Call(27553, {(double)r3, 0.5});
  ASSERT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(msg.Args(1)[0], 304281.0);
  UL r4 = Obj();
  UL e4 = NumEntry(r4, marked_, 10.0);
  Call(27553, {(double)r4, 0.5});
  ASSERT_EQ(msg.Calls(), 3u);
  EXPECT_EQ(msg.Args(2)[0], 304649.0);
  EXPECT_EQ(First(e4, kNumber), 10.0);
}

TEST_F(MarkedEntries, ANewRecordOfAKindHasOneEntryWithTheFirstNumber) {
  SetLit(307271, 0.75);
  // the record and its entry stay: two new objects, the kind, the entry, its
  // name and its number
  long kept = 2 * kNewRing + 3 * kTriple + kNumAtr + kNumVal;
  UL r = (UL)Call(27394, {(double)kind_}, kept);
  EXPECT_EQ(First(r, kKind), (double)kind_);
  std::vector<UL> es = ValuesOf(r, kEntries);
  ASSERT_EQ(es.size(), 1u);
  EXPECT_EQ(First(es[0], kName), (double)marked_);
  EXPECT_EQ(First(es[0], kNumber), 0.75);
  // without a marked entry the name is the none cell
  UL bare = W("bare");
  UL r2 = (UL)Call(27394, {(double)bare}, kept);
  EXPECT_EQ(First(ValuesOf(r2, kEntries)[0], kName), (double)unnamed_);
}

TEST_F(MarkedEntries, IndexedEntryCountAgainstTheLeast) {
  PlantSentinels({306298, 306173, 306873, 306523});
  SetLit(306173, 1);
  SetLit(306523, 0);
  UL r = Obj();
  for (int i = 0; i < 3; i++) Put(r, kIndexed, Obj());
  struct Case {
    double least, want;
    UL cond;
  } cases[] = {{3, Sentinel(1), 1}, {2, Sentinel(1), 1}, {4, Sentinel(3), 0}};
  for (const Case& c : cases) {
    SetLit(307055, c.least);
    EXPECT_EQ(Call(27476, {(double)r}), c.want) << "least " << c.least;
    EXPECT_EQ(oifret, c.cond);
  }
}

TEST_F(MarkedEntries, MatchingIndexedEntriesAreCountedOrFoundByLevel) {
  SetLit(303511, 0);
  SetLit(305387, 50);  // the count stops the walk here
  SetLit(10289, 1);
  SetLit(305392, 3);   // counting from this level
  SetLit(305397, 40);  // the found value below it
  SetLit(305402, 5);   // answers by the least from this level
  SetLit(305407, 2);
  PlantSentinels({305437, 305451});
  SetLit(305412, 1);
  SetLit(305442, 0);
  UL r = Obj();
  for (int i = 0; i < 3; i++) IndexedEntry(r, marked_, true, 0, 1);
  IndexedEntry(r, marked_, false, 0, 1);
  IndexedEntry(r, plain_, true, 0, 1);
  struct Case {
    double level, want;
    UL cond;
  } cases[] = {
      {0, 40, 40},                // below the counting level: the found value
      {3, 3, 3},                  // counting: three marked entries of the name
      {5, Sentinel(1), 1},        // three reach the least
  };
  for (const Case& c : cases) {
    g90695 = c.level;
    EXPECT_EQ(Call(21144, {(double)r, (double)marked_}), c.want) << "level " << c.level;
    EXPECT_EQ(oifret, c.cond) << "level " << c.level;
  }
  g90695 = 5;
  SetLit(305407, 4);
  EXPECT_EQ(Call(21144, {(double)r, (double)marked_}), Sentinel(2));
  EXPECT_EQ(oifret, 0u);
  // the stop value ends the counting
  g90695 = 3;
  SetLit(305387, 2);
  EXPECT_EQ(Call(21144, {(double)r, (double)marked_}), 2.0);
  g90695 = 0;
}

}  // namespace marked_entries_test
