// Record entries and argument bindings, condition lists and record filters,
// history records and list setters.
#include <tuple>

#include "compiled/startup/globals.h"
#include "object_words.h"

namespace entry_lists_test {
class EntryLists : public ObjectWords {
 public:
  // An entry object with its name, and with its bound value or its value.
  static UL Entry(UL name, UL atr, UL value) {
    UL e = sfNewRing();
    Put(e, 100111, name);
    Put(e, atr, value);
    return e;
  }
};

// ---------------------------------------------------------------------------
// Record entries and argument bindings.

TEST_F(EntryLists, EntryByNameAndBoundValue) {
  std::vector<double> s = PlantSentinels({137621});
  SetLit(136629, s[0]);  // the walk goes on while nothing is found
  UL n1 = W("n1"), n2 = W("n2"), b1 = W("b1"), b2 = W("b2");
  UL e1 = Entry(n1, 136095, b1), e2 = Entry(n2, 136095, b2), e3 = Entry(n1, 136095, b1);
  UL r = W("rec");
  for (UL e : {e1, e2, e3}) Put(r, 108930, e);
  struct Case {
    UL rec, name, value;
    double want;
  };
  const Case kCases[] = {
      {r, n1, b1, (double)e1},  // the first match; e3 is passed over
      {r, n2, b2, (double)e2},
      {r, n1, b2, s[0]},        // both must match
      {W("norec"), n1, b1, s[0]},
  };
  for (const Case& c : kCases) EXPECT_EQ(Call(20253, {(double)c.rec, (double)c.name, (double)c.value}), c.want);
}

TEST_F(EntryLists, EveryEntryMatchedInAnotherRecord) {
  std::vector<double> s = PlantSentinels({137621});
  SetLit(136629, s[0]);
  SetLit(138977, 3);  // f starts at 3, an unmatched entry sets it to 1 and ends the walk
  SetLit(138984, 1);
  SetLit(138989, s[0]);
  SetLit(139002, 1);
  UL n1 = W("n1"), n2 = W("n2"), b1 = W("b1"), b2 = W("b2");
  UL a = W("ra"), b = W("rb"), c = W("rc");
  Put(a, 108930, Entry(n1, 136095, b1));
  Put(b, 108930, Entry(n2, 136095, b2));
  Put(b, 108930, Entry(n1, 136095, b1));
  Put(c, 108930, Entry(n1, 136095, b2));
  EXPECT_EQ(Call(20261, {(double)a, (double)b}), 3);
  EXPECT_EQ(oifret, 3u);
  EXPECT_EQ(Call(20261, {(double)b, (double)a}), 1) << "b's n2 entry is not in a";
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(20261, {(double)a, (double)c}), 1) << "n1 is bound to another value in c";
  EXPECT_EQ(Call(20261, {(double)W("bare"), (double)a}), 3) << "no entries";
  EXPECT_EQ(oifret, 3u);
}

TEST_F(EntryLists, RelatedRecordWithAValue) {
  SetLit(145578, 2);
  SetLit(142145, 1);
  SetLit(142770, 1);
  SetLit(143395, 1);
  UL a = W("obj"), q1 = W("q1"), q2 = W("q2");
  Put(a, 97179, q1);
  Put(a, 97179, q2);
  PlantRecord(q1, {{W("n1"), W("v1")}});
  PlantRecord(q2, {{W("n2"), W("v2")}, {W("n3"), W("v3")}});
  EXPECT_EQ(Call(20514, {(double)a, (double)W("v3")}), 1);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Call(20514, {(double)a, (double)W("n3")}), 2) << "names are not values";
  EXPECT_EQ(oifret, 2u);
  EXPECT_EQ(Call(20514, {(double)W("unrelated"), (double)W("v1")}), 2);
}

TEST_F(EntryLists, ArgumentsBoundByTheirEntriesPositions) {
  std::vector<double> s = PlantSentinels({145571, 142420});
  sfDeclNumAtr(108836);
  UL n1 = W("n1"), n2 = W("n2"), r = W("rec");
  UL e1 = W("ie1"), e2 = W("ie2");
  Put(e1, 100111, n1);
  PutNum(e1, 108836, 2);
  Put(e2, 100111, n2);
  PutNum(e2, 108836, 1);
  Put(r, 141316, e1);
  Put(r, 141316, e2);
  UL x1 = W("x1"), x2 = W("x2"), x3 = W("x3");
  UL out = W("out");
  // too short: nothing stored
  EXPECT_EQ(Call(20533, {(double)ListOf({x1}), (double)r, (double)out}), s[0]);
  EXPECT_TRUE(ValuesOf(out, 144732).empty());
  // one binding record per indexed entry, the value taken by position; x3
  // is named by no entry
  const long kept = 2 * (kObject + 2 * kTriple + kNumTriple) + kTriple + kValue;
  EXPECT_EQ(Call(20533, {(double)ListOf({x1, x2, x3}), (double)r, (double)out}, kept), s[1]);
  std::vector<UL> b = ValuesOf(out, 144732);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(ValueOf(b[0], 100111), n1);
  EXPECT_EQ(ValueOf(b[0], 136095), x2);
  EXPECT_EQ(ValueOf(b[0], 108836), 2);
  EXPECT_EQ(ValueOf(b[1], 100111), n2);
  EXPECT_EQ(ValueOf(b[1], 136095), x1);
  EXPECT_EQ(ValueOf(b[1], 108836), 1);
}

TEST_F(EntryLists, ElementByPosition) {
  std::vector<double> s = PlantSentinels({143595});
  SetLit(142970, 0);
  SetLit(141454, 1);
  SetLit(142079, 1);
  UL a = W("pa"), b = W("pb"), c = W("pc");
  PutNum(a, 108836, 1);
  PutNum(b, 108836, 2);
  PutNum(c, 108836, 2);
  UL r = ListOf({a, b, c});
  EXPECT_EQ(Call(20541, {(double)r, 2}), (double)b) << "the first at the position";
  EXPECT_EQ(Call(20541, {(double)r, 1}), (double)a);
  EXPECT_EQ(Call(20541, {(double)r, 3}), s[0]);
  EXPECT_EQ(Call(20541, {(double)ListOf({}), 1}), s[0]);
}

// ---------------------------------------------------------------------------
// Condition lists.

class Conditions : public EntryLists {
 public:
  UL likes = 0, fish = 0, tom = 0, ann = 0;
  void SetUp() override {
    EntryLists::SetUp();
    likes = W("likes"), fish = W("fish"), tom = W("tom"), ann = W("ann");
    Put(tom, likes, fish);
    g90695 = 0;
  }
  void TearDown() override {
    g90695 = 0;
    EntryLists::TearDown();
  }
  // A condition asking for (object, atr, val); 0 leaves a field out.
  static UL Cond(UL atr, UL val) {
    UL c = sfNewRing();
    if (atr) Put(c, 100606, atr);
    if (val) Put(c, 100881, val);
    return c;
  }
  // An entry object whose conditions are the given ones.
  static UL WithConds(std::vector<UL> conds) {
    UL e = sfNewRing();
    for (UL c : conds) Put(e, 143021, c);
    return e;
  }
};

TEST_F(Conditions, ConditionListOfOneEntry) {
  // g starts at 4; a failed test (0) sets it to 1; 9 would stop the walk
  SetLit(145703, 4);
  SetLit(143402, 9);
  PlantZeros({141224, 143230, 142414});
  SetLit(141370, 1);
  SetLit(141531, 5);
  SetLit(141661, 77);
  UL holds = WithConds({Cond(likes, fish), Cond(0, W("x")), Cond(W("x"), 0)});
  UL fails = WithConds({Cond(likes, W("meat")), Cond(likes, fish)});
  struct Case {
    UL obj, entry;
    double want;
  };
  const Case kCases[] = {
      {tom, holds, 4},           // conditions without a field are passed over
      {ann, holds, 1},
      {tom, fails, 1},
      {tom, WithConds({}), 4},   // no conditions: the start
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Call(20549, {(double)c.obj, (double)c.entry}), c.want);
    EXPECT_EQ(oifret, (UL)c.want);
  }
  // extended mode: the global at least [141531] and the threshold word of
  // [141661] answering 1; the extended test then decides
  StandIn extended(24810, Predicate(0, {ann}, 1, 0));
  {
    StandIn threshold(24892, 1.0);
    g90695 = 5;
    EXPECT_EQ(Call(20549, {(double)ann, (double)holds}), 4);
    EXPECT_EQ(Call(20549, {(double)tom, (double)holds}), 1);
    EXPECT_EQ(threshold.Args(0), (std::vector<double>{77}));
    g90695 = 4;
    EXPECT_EQ(Call(20549, {(double)ann, (double)holds}), 1) << "below the mode level";
  }
  StandIn below(24892, 0.0);
  g90695 = 5;
  EXPECT_EQ(Call(20549, {(double)ann, (double)holds}), 1) << "the threshold word says no";
}

TEST_F(Conditions, ConditionListsOfARecordsIndexedEntries) {
  SetLit(141505, 4);
  SetLit(141324, 9);
  PlantZeros({142755, 142489, 143331});
  SetLit(141364, 1);
  SetLit(142014, 5);
  SetLit(144285, 77);
  SetLit(139443, 0);  // f: set to 1 by an entry whose walk fails, which ends the record walk
  SetLit(142069, 1);
  SetLit(145011, 1);
  SetLit(142597, 1);
  UL ok = WithConds({Cond(likes, fish)}), bad = WithConds({Cond(likes, W("meat"))});
  auto record = [](std::vector<UL> entries) {
    UL r = sfNewRing();
    for (UL e : entries) Put(r, 141316, e);
    return r;
  };
  struct Case {
    UL rec;
    double want;
  };
  const Case kCases[] = {
      {record({ok, ok}), 4},
      {record({ok, bad}), 1},
      {record({bad, ok}), 1},  // the failing entry ends the walk: its flag is the answer
      {record({}), 4},         // no indexed entry: the walk's start
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Call(20497, {(double)tom, (double)c.rec}), c.want);
    EXPECT_EQ(oifret, (UL)c.want);
  }
}

TEST_F(Conditions, RecordsOfAKindWithAValue) {
  SetLit(145415, 0);
  SetLit(145420, 5);
  SetLit(145425, 77);
  UL k = W("kind"), v = W("val"), w = W("other");
  UL x1 = W("x1"), x2 = W("x2"), x3 = W("x3");
  Put(x1, 108574, k);
  Put(x1, 145283, v);
  Put(x2, 108574, k);
  Put(x2, 145283, w);
  Put(x3, 108574, W("kind2"));
  Put(x3, 145283, v);
  UL r = ListOf({x1, x2, x3}), out = ListOf({W("kept")});
  Call(20504, {(double)k, (double)v, (double)r, (double)out}, 1);
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("kept"), x1})) << "out is added to, not emptied";
  Call(20504, {0, (double)v, (double)r, (double)out});
  EXPECT_EQ(Elems(out).size(), 2u) << "the kind [145415] adds nothing";
  // extended mode: the extended comparison decides the value
  StandIn threshold(24892, 1.0);
  StandIn compare(24773, Predicate(1, {w}, 1, 0));
  g90695 = 5;
  UL out2 = ListOf({});
  Call(20504, {(double)k, (double)v, (double)r, (double)out2}, 1);
  EXPECT_EQ(Elems(out2), (std::vector<UL>{x2}));
  EXPECT_EQ(compare.Args(0), (std::vector<double>{(double)k, (double)v, (double)v}));
}

TEST_F(Conditions, MarkedPairsOfAPairRing) {
  SetLit(142332, 1);
  UL size = W("size"), col = W("col");
  StandIn mark(19313, Predicate(0, {size}, 1, 0));
  UL r = ListOf({col, W("red"), size, W("big"), size});  // a lone last cell
  EXPECT_EQ(Call(20476, {(double)r}, Becomes(r, 2)), (double)r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{size, W("big")}));
  UL r2 = ListOf({col, W("red")});
  Call(20476, {(double)r2}, Becomes(r2, 0));
  EXPECT_TRUE(Elems(r2).empty());
}

// ---------------------------------------------------------------------------
// History records and list setters.

TEST_F(EntryLists, HistoryRecordsAndTheSearchBackwards) {
  std::vector<double> s = PlantSentinels({144897, 142822});
  SetLit(143564, 1);
  PlantZeros({144580, 143181, 142499, 141923});
  PlantRing(144464);
  UL subj = W("subject"), k1 = W("k1"), k2 = W("k2");
  UL c1 = W("list1"), c2 = W("list2"), x1 = W("hx1"), x2 = W("hx2"), y1 = W("hy1");
  Put(c1, 142858, x1);
  Put(c1, 142858, x2);
  Put(c2, 142858, y1);
  Put(x1, 135140, k1);
  Put(x2, 135140, k2);
  Put(y1, 135140, k1);
  EXPECT_EQ(Call(20484, {9, (double)subj, (double)c1}, kObject + 3 * kTriple), 0.0);
  EXPECT_EQ(Call(20484, {9, (double)subj, (double)c2}, kObject + kValue + 2 * kTriple), 0.0);
  std::vector<UL> h = ValuesOf(144464, 142580);
  ASSERT_EQ(h.size(), 2u) << "two records for the same subject";
  EXPECT_EQ(ValueOf(h[1], 143153), c2);
  struct Case {
    double k;
    UL code;
    double want;
  };
  const Case kCases[] = {
      {1, k1, (double)y1},  // the newest record
      {2, k1, (double)x1},
      {2, k2, (double)x2},
      {1, k2, 0},           // not in the newest list
      {0, k1, s[0]},        // past the end
      {3, k1, s[0]},        // index 0
      {5, k1, s[0]},        // an index below 0
  };
  for (const Case& c : kCases)
    EXPECT_EQ(Call(20467, {144464, (double)c.code, c.k}), c.want) << "back " << c.k;
  // a record without a list
  UL h3 = sfNewRing();
  Put(144464, 142580, h3);
  EXPECT_EQ(Call(20467, {144464, (double)k1, 1}), s[1]);
}

TEST_F(EntryLists, SettersStoreEveryElement) {
  UL a = W("setobj"), c = W("code"), x1 = W("el1"), x2 = W("el2");
  Call(20490, {(double)a, (double)ListOf({}), (double)c}, kTriple);
  EXPECT_EQ(ValuesOf(a, 144912), (std::vector<UL>{c}));
  EXPECT_TRUE(ValuesOf(a, 143328).empty());
  Call(20490, {(double)a, (double)ListOf({x1, x2}), (double)c}, kTriple + kValue);
  EXPECT_EQ(ValuesOf(a, 143328), (std::vector<UL>{x1, x2}));
  EXPECT_EQ(ValuesOf(a, 144912), (std::vector<UL>{c})) << "the same value is re-stamped, not repeated";
  // x1 and x2 are linked back to a already: the attribute cell and two
  // value cells
  Call(20524, {(double)a, (double)ListOf({x2, x1})}, 3);
  EXPECT_EQ(ValuesOf(a, 143370), (std::vector<UL>{x2, x1}));
  UL y = W("el3");
  Call(20280, {(double)a, (double)y}, kTriple);
  EXPECT_EQ(ValuesOf(a, 137646), (std::vector<UL>{y}));
}

TEST_F(EntryLists, StoredValuesAreLinkedBackWhateverRanBefore) {
  // an earlier operation that left a list ring in the value operand must
  // not keep a store from linking its value back to the object
  UL a = W("lbobj"), x = W("lbval"), b = W("lbobj2"), y = W("lbval2");
  tv = ListOf({});
  Call(20280, {(double)a, (double)x}, kTriple);
  tv = ListOf({});
  Call(20524, {(double)b, (double)ListOf({y})}, kTriple);
  for (auto [obj, atr, val] : {std::tuple<UL, UL, UL>{a, 137646, x}, {b, 143370, y}}) {
    to = oque, ta = atr, tv = val;
    oTP();
    EXPECT_EQ(otq1easyret0(), obj) << atr;
  }
}

TEST_F(EntryLists, FirstListElementCarryingTheMark) {
  std::vector<double> s = PlantSentinels({139199});
  SetLit(139204, s[0]);
  UL a = W("lobj"), x1 = W("lx1"), x2 = W("lx2"), x3 = W("lx3");
  Put(x1, 139222, W("no"));
  Put(x2, 139222, 103510);
  Put(x3, 139222, 103510);
  for (UL x : {x1, x2, x3}) Put(a, 139197, x);
  EXPECT_EQ(Call(20271, {(double)a}), (double)x2);
  EXPECT_EQ(Call(20271, {(double)W("nolist")}), s[0]);
}

}  // namespace entry_lists_test
