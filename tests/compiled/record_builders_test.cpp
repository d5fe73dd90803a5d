// Record builders and record verb runs: kind records, column entries,
// owners, status objects, cases found or made, the verb of a record run on
// bound or given values, and the case choice by TLan global 90637.
#include "binding_checks.h"
#include "compiled/link_closures/link_closures.h"

namespace record_builders_test {

class RecordBuilders : public BindingTest {
 protected:
  // The fixed words and objects the words store as values (or, 207831, hold
  // values on) stand in the store as rings of their own.
  void SetUp() override {
    BindingTest::SetUp();
    for (UL c : {108864u, 207831u, 103635u, 104140u, 129373u, 98656u})
      if (te[c] == TeFree) PlantRing(c);
  }
  static void TraceFromHere() {
    TraceSw = 1;
    sfClrTestOut();
  }
};

TEST_F(RecordBuilders, KindRecordUnderEitherKindAttribute) {
  struct {
    UL code, atr, other;
  } const kCases[] = {{24946, 99956, 101006}, {24954, 101006, 99956}};
  for (const auto& c : kCases) {
    UL k = W("kind"), N = ListOf({W("n1"), W("n2")});
    StandIn entries(21137, 0.0);
    Call(c.code, {(double)k, (double)N}, kRecord + kTriple);
    ASSERT_EQ(entries.Calls(), 1u) << c.code;
    UL r = CodeOf(entries.Args(0)[0]);
    EXPECT_EQ(entries.Args(0), (std::vector<double>{(double)r, (double)k, (double)N}));
    EXPECT_EQ(ValuesOf(r, c.atr), (std::vector<UL>{k})) << c.code;
    EXPECT_TRUE(ValuesOf(r, c.other).empty()) << c.code;
  }
}

TEST_F(RecordBuilders, ColumnEntryOfANamedEntry) {
  SetLit(230314, 4);
  UL r = W("rec"), k = W("kind"), n = W("name"), p = W("colP"), q = W("colQ");
  UL e = onewNoHis();
  std::vector<UL> names;
  StandIn entries(21137, [&](const std::vector<double>& a) {
    names = Elems(CodeOf(a[2]));
    return 0.0;
  });
  StandIn indexed(21211, (double)e);
  Call(27564, {(double)r, (double)k, (double)n, (double)p, (double)q}, 4 * kTriple);
  EXPECT_EQ(First(r, 99956), k);
  EXPECT_EQ(names, (std::vector<UL>{n})) << "a ring of the name alone";
  EXPECT_EQ(indexed.Args(0), (std::vector<double>{(double)k, 4, (double)n}));
  EXPECT_EQ(First(e, 152521), 108864u);
  EXPECT_EQ(First(e, 108824), p);
  EXPECT_EQ(First(e, 108830), q);
  // no indexed entry found: only the record's kind is stored
  StandIn none(21211, 0.0);
  UL r2 = W("rec2");
  Call(27564, {(double)r2, (double)k, (double)n, (double)p, (double)q}, kTriple);
  EXPECT_EQ(First(r2, 99956), k);
}

TEST_F(RecordBuilders, OwnersAndStatusObjects) {
  UL x = W("rec"), y = W("second");
  double o1 = Call(24131, {(double)x, (double)y}, kRecord + 3 * kTriple);
  double o2 = Call(24131, {(double)x, (double)y}, kRecord + kValue + 2 * kTriple);
  EXPECT_EQ(ValuesOf(207831, 207916), (std::vector<UL>{CodeOf(o1), CodeOf(o2)}));
  EXPECT_EQ(First(CodeOf(o1), 208031), x);
  EXPECT_EQ(First(CodeOf(o1), 108804), y);
  const UL weight = W("weight");
  SetLit(225699, weight);
  // the mark 104140 is a ring of its own: its attribute cell is linked into it
  UL s = CodeOf(Call(18593, {(double)x}, kRecord + 5 * kTriple + 1));
  UL A = ListOf({});
  sfSelPairs(s, A);
  EXPECT_EQ(Elems(A), (std::vector<UL>{97737, x, 105040, 103635, 104140, 104140, 126028, 129373, 108547, weight}))
      << "the status object's triples in this order";
}

TEST_F(RecordBuilders, CaseWithARecordFoundOrMade) {
  SetLit(227394, 6);
  PlantWord(230111, "recfound");
  PlantWord(230034, "recmade");
  PlantList(90853, {});
  UL a = W("caseobj"), b = W("owner"), c = W("kindc");
  std::vector<std::vector<UL>> cases;
  StandIn builder(22650, [&](const std::vector<double>& v) {
    EXPECT_EQ(v[0], (double)a);
    EXPECT_EQ(v[3], 6);
    cases.push_back(Elems(CodeOf(v[1])));
    cases.back().push_back(0);
    for (UL x : Elems(CodeOf(v[2]))) cases.back().push_back(x);
    return 0.0;
  });
  StandIn printed(22845, 0.0);
  // a record, its mark on b, its kind and owner, its place in list 90853
  TraceFromHere();
  Call(22703, {(double)a, (double)b, (double)c}, kRecord + 3 * kTriple + 1);
  std::vector<UL> made = Elems(90853);
  ASSERT_EQ(made.size(), 1u);
  UL r = made[0];
  EXPECT_EQ(First(r, 108596), c);
  EXPECT_EQ(First(r, 135140), b);
  EXPECT_EQ(First(b, 176237), 98656u);
  EXPECT_TRUE(Traced("recmade"));
  // the second call finds it: a second case, no second record
  TraceFromHere();
  Call(22703, {(double)a, (double)b, (double)c}, 0);
  EXPECT_EQ(Elems(90853), made);
  EXPECT_TRUE(Traced("recfound"));
  EXPECT_EQ(cases, (std::vector<std::vector<UL>>{{98656, 0, r}, {98656, 0, r}}));
  ASSERT_EQ(printed.Calls(), 2u);
  EXPECT_EQ(printed.Args(1)[0], (double)r);
  // a record of kind c with another owner is not taken
  UL b2 = W("owner2");
  Call(22703, {(double)a, (double)b2, (double)c}, kRecord + 3 * kTriple + 1);
  EXPECT_EQ(Elems(90853).size(), 2u);
}

class RecordVerbRuns : public RecordBuilders {
 protected:
  void SetUp() override {
    RecordBuilders::SetUp();
    K = W("ikind");
    n1 = W("in1");
    n2 = W("in2");
    b1 = W("ib1");
    b2 = W("ib2");
    unbound = W("iunbound");
    KeyValueFlags(unbound);
    SetLit(233100, 1);  // the first position
    SetLit(10390, 0);
    SetLit(10402, 1);
    SetLit(10289, 1);
    SetLit(231328, 99999999);  // the exact-name message shut
    SetLit(230941, 0);         // no verb
  }
  static UL AddSlot(UL kind, UL name) {
    UL e = onewNoHis();
    Put(kind, 141316, e);
    Put(e, 100111, name);
    return e;
  }
  UL Pairs() const { return ListOf({n1, b1, n2, b2}); }
  static std::vector<std::pair<UL, UL>> Entries(UL o) {
    std::vector<std::pair<UL, UL>> out;
    for (UL e : ValuesOf(o, 108930)) out.push_back({First(e, 100111), First(e, 100236)});
    return out;
  }
  // The instance: its kind, then per entry a record with name and value.
  static constexpr long kInstance = kRecord + kTriple;
  static constexpr long kEntries2 = (kRecord + kTriple + 2 * kTriple) + (kRecord + kValue + 2 * kTriple);
  UL K = 0, n1 = 0, n2 = 0, b1 = 0, b2 = 0, unbound = 0;
};

TEST_F(RecordVerbRuns, BoundRunWithoutVerbLeavesTheInstance) {
  const std::vector<double> noVerb = PlantSentinels({233576});
  PlantWord(231730, "NoVerbWord");
  AddSlot(K, n1);
  AddSlot(K, n2);
  // position 2 has no indexed entry: the none name, bound to nothing
  const UL inone = W("inone");
  StandIn names(18550, [&](const std::vector<double>& a) { return a[1] == 1 ? (double)n1 : (double)inone; });
  StandIn shown(22818, 0.0), traced(22805, 0.0);
  EXPECT_EQ(Call(20670, {(double)Pairs(), (double)K}, kInstance + kEntries2), noVerb[0]);
  ASSERT_EQ(names.Calls(), 2u);
  EXPECT_EQ(names.Args(0), (std::vector<double>{(double)K, 1}));
  EXPECT_EQ(names.Args(1), (std::vector<double>{(double)K, 2}));
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 231730);
  ASSERT_EQ(traced.Calls(), 1u);
  EXPECT_EQ(traced.Args(0)[0], (double)K);
  UL N = CodeOf(sfNewRingHist3());  // made before the two entries
  EXPECT_EQ(First(N, 108574), K);
  EXPECT_EQ(Entries(N), (std::vector<std::pair<UL, UL>>{{n1, b1}, {inone, unbound}}));
}

TEST_F(RecordVerbRuns, BoundRunsTheVerbOnTheValuesInPositionOrder) {
  AddSlot(K, n1);
  AddSlot(K, n2);
  SetLit(231328, 0);  // the exact-name message open
  Put(n2, 148320, 148320);
  StandIn names(18550, [&](const std::vector<double>& a) { return a[1] == 1 ? (double)n1 : (double)n2; });
  StandIn shown(22818, 0.0);
  UL verb = Prog("iverb", "( 7 ret )");
  Put(K, 154831, verb);
  sCallDVerb(ListOf({b1, b2, verb}));  // the first run may enter words
  EXPECT_EQ(Call(20670, {(double)Pairs(), (double)K}, kInstance + kEntries2), 7);
  ASSERT_EQ(shown.Calls(), 1u) << "the exact name n2 alone";
  EXPECT_EQ(shown.Args(0)[0], 227712);
  // a record without indexed entries: no arguments, an instance without entries
  UL bare = W("bare");
  Put(bare, 154831, verb);
  EXPECT_EQ(Call(20670, {(double)Pairs(), (double)bare}, kInstance), 7);
  EXPECT_EQ(names.Calls(), 2u);
}

TEST_F(RecordVerbRuns, BoundRunWithACounterThatDoesNotAdvance) {
  SetLit(10402, 0);
  AddSlot(K, n1);
  const std::vector<double> noVerb = PlantSentinels({233576});
  StandIn names(18550, (double)n1);
  StandIn shown(22818, 0.0), traced(22805, 0.0);
  EXPECT_EQ(Call(20670, {(double)Pairs(), (double)K}, kInstance), noVerb[0]);
  EXPECT_TRUE(Drawn("Er.CountLoopOvr"));
  EXPECT_EQ(names.Calls(), 0u);
}

TEST_F(RecordVerbRuns, VerbOfARecordOnTwoValues) {
  const std::vector<double> s = PlantSentinels({232049, 231397});
  SetLit(227949, 0);
  SetLit(232894, 0);
  UL verb = Prog("twoverb", "( 9 ret )");
  UL r = W("runrec"), bare = W("bare"), holder = W("holder"), none = W("nothing");
  Put(r, 154831, verb);
  Put(holder, 164673, r);
  Put(none, 164673, bare);
  sCallDVerb(ListOf({b1, b2, verb}));
  struct {
    UL code;
    UL third;
    double want;
    const char* what;
  } const kCases[] = {
      {23006, r, 9, "the record's verb runs"},
      {23006, bare, s[0], "a record without a verb: the none result"},
      {23015, holder, 9, "the verb of the object's record"},
      {23015, none, s[0], "the object's record has no verb"},
      {23015, W("norecord"), s[1], "an object without a record"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Call(c.code, {(double)b1, (double)b2, (double)c.third}), c.want) << c.what;
}

TEST_F(RecordBuilders, CaseChoiceByTheSelectedCase) {
  PlantWord(235090, "casetraced");
  struct {
    UL value, word;
  } const kTable[] = {{236501, 25036}, {236541, 25088}, {236621, 25096}, {236716, 25027},
                      {235016, 25105}, {227899, 25113}, {232534, 25122}, {234887, 25363}};
  std::vector<std::unique_ptr<StandIn>> words;
  for (const auto& t : kTable) words.push_back(std::make_unique<StandIn>(t.word, 0.0));
  std::vector<UL> before(std::size(kTable), 0);
  for (const auto& t : kTable) {
    g90637 = t.value;
    TraceFromHere();
    Call(25080);
    for (size_t k = 0; k < std::size(kTable); k++) {
      UL want = before[k] + (kTable[k].word == t.word ? 1 : 0);
      EXPECT_EQ(words[k]->Calls(), want) << "value " << t.value << ", word " << kTable[k].word;
      before[k] = words[k]->Calls();
    }
    EXPECT_EQ(Traced("casetraced"), t.word == 25122) << t.value;
  }
  g90637 = W("othercase");
  Call(25080);
  for (size_t k = 0; k < std::size(kTable); k++) EXPECT_EQ(words[k]->Calls(), before[k]) << "outside the table";
  g90637 = 0;
}

}  // namespace record_builders_test
