// Outcome tables, the kinds of test words, argument records, and the
// readiness, retry and done-mark steps of linked-record trees.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace outcome_tables_test {

constexpr UL kTestWords = 351495, kOutcomes = 351856, kNumbers = 108195, kKnowRec = 97737;
constexpr UL kState = 100296, kLink = 104685, kAttempts = 108187, kDef = 108596;

class OutcomeTables : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kTestWords, kOutcomes, kKnowRec, kState, kLink, kDef, 108574, 108930, 100111, 100236, 135140,
           135113, 94702, 103510, 345785, 351160, 10802, 101006, 99956});
    sfDeclNumAtr(kNumbers);
    sfDeclNumAtr(kAttempts);
    // entries are looked up by name
    SetLit(102916, 1), SetLit(103590, 2), SetLit(102985, 0);
    SetLit(335839, 1), SetLit(352156, 1), SetLit(346196, 0), SetLit(352781, 0);
    failed_ = PlantSentinels({348241})[0];
    g90482 = 0;
  }
  void TearDown() override {
    g90482 = 0;
    RecordSection::TearDown();
  }
  double failed_ = 0;

  // A call that makes argument records and deletes them again: the store
  // keeps every object made by sfNewRing listed among its new objects after
  // the object is freed (a freed code made anew is listed once), so those
  // listing cells come on top of what the word keeps.
  template <class F>
  static double CheckedListing(F&& call, long kept = 0) {
    WordMarks m = Marks();
    size_t listed = Elems(RingListedObjs).size();
    double r = call();
    long more = (long)Elems(RingListedObjs).size() - (long)listed;
    EXPECT_TRUE(LeftAsFound(m, kept + more));
    return r;
  }
};

// The entry of a record by its name (100111), 0 when it has none: the
// contract of sf18780 in its by-name mode.
static double EntryByName(const std::vector<double>& a) {
  for (UL e : CompiledTest::ValuesOf(CodeOf(a[0]), 108930))
    for (UL n : CompiledTest::ValuesOf(e, 100111))
      if (n == CodeOf(a[2])) return e;
  return 0.0;
}

TEST_F(OutcomeTables, KindsOfTestWords) {
  std::vector<double> s = PlantSentinels({345960, 346410, 356188, 349110});
  SetLit(345835, 1), SetLit(346085, 0);
  UL numeric = W("numTest"), comparing = W("cmpTest"), plain = W("plainTest");
  Put(numeric, 345785, 10802);
  Put(comparing, 351160, 10802);
  struct Case {
    UL w;
    double num, cmp;
  } cases[] = {{numeric, s[0], s[3]}, {comparing, s[1], s[2]}, {plain, s[1], s[3]}};
  for (const Case& c : cases) {
    EXPECT_EQ(Checked([&] { return sf28334(c.w); }), c.num);
    EXPECT_EQ(oifret, c.num == s[0] ? 1u : 0u);
    EXPECT_EQ(Checked([&] { return sf28296(c.w); }), c.cmp);
    EXPECT_EQ(oifret, c.cmp == s[2] ? 1u : 0u);
  }
}

TEST_F(OutcomeTables, ArgumentRecordFromTheSourceEntries) {
  UL subj = W("subj"), step = W("step"), test = W("test");
  UL full = Obj(), noStep = Obj(), noSubj = Obj();
  PlantRecord(full, {{135140, subj}, {135113, step}});
  PlantRecord(noStep, {{135140, subj}});
  PlantRecord(noSubj, {{135113, step}});
  StandIn msg(22818, 0.0);
  StandIn find(18780, EntryByName);
  // R, E1 and E2 with their triples stay for the caller
  const long record = 3 * kNewRing + kTriple + kAtr + 2 * kVal;
  double R = Checked([&] { return sf28326(full, test); }, record + 4 * kTriple);
  std::vector<UL> es = ValuesOf(R, 108930);
  ASSERT_EQ(es.size(), 2u);
  EXPECT_EQ(First(es[0], 100111), 135140);
  EXPECT_EQ(First(es[0], 100236), subj);
  EXPECT_EQ(First(es[1], 100111), 135113);
  EXPECT_EQ(First(es[1], 100236), step);
  // no entry 135113: the record with an empty second entry
  R = Checked([&] { return sf28326(noStep, test); }, record + 2 * kTriple);
  EXPECT_TRUE(ValuesOf(ValuesOf(R, 108930)[1], 100111).empty());
  EXPECT_EQ(msg.Args(0)[0], 353781);
  // no entry 135140: the literal, and the record made is not left behind
  EXPECT_EQ(CheckedListing([&] { return sf28326(noSubj, test); }), failed_);
  EXPECT_EQ(msg.Args(1)[0], 346991);
}

TEST_F(OutcomeTables, TableStoredAndReadBackFromTheLastOccurrence) {
  SetLit(345835, 1), SetLit(346085, 0);
  SetLit(345160, -1);
  std::vector<double> s = PlantSentinels({351485, 356502, 350840});
  SetLit(349300, 0), SetLit(352525, 0);  // the flag stays at its start: not found
  SetLit(355902, 0);
  UL t1 = W("plainTest"), t2 = W("numTest"), stranger = W("stranger");
  Put(t2, 345785, 10802);
  UL t3 = W("otherTest");
  PlantList(90900, {t1, t2, t3});
  UL o1 = W("o1"), o1b = W("o1b");
  UL a = Obj(), r = Obj(), b = Obj();
  PlantRecord(r, {{135140, W("subj")}, {135113, W("step")}});
  Put(a, kKnowRec, r);
  StandIn find(18780, EntryByName);
  StandIn eval(27593, [&](const std::vector<double>& v) {
    return v[1] == t1 ? (double)o1 : v[1] == t2 ? 5.5 : (double)o1b;
  });
  // three test words, three outcomes, three numbers (108195 keeps numbers)
  long kept = (kAtr + 3 * kVal) + (kAtr + 3 * kVal) + (kNumAtr + 3 * kNumVal);
  CheckedListing([&] { return sf28260(a, b); }, kept);
  EXPECT_EQ(ValuesOf(b, kTestWords), (std::vector<UL>{t1, t2, t3}));
  EXPECT_EQ(ValuesOf(b, kOutcomes), (std::vector<UL>{o1, 94702, o1b}));
  std::vector<double> nums;
  for (UL v : ValuesOf(b, kNumbers)) nums.push_back(GetVarNumber(v) ? VarNumber : NAN);
  EXPECT_EQ(nums, (std::vector<double>{-1, 5.5, -1}));
  StandIn msg(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf28277(b, t1); }), o1);
  EXPECT_EQ(Checked([&] { return sf28277(b, t3); }), o1b);
  EXPECT_EQ(Checked([&] { return sf28277(b, t2); }), 5.5);
  EXPECT_EQ(Checked([&] { return sf28277(b, stranger); }), s[2]);
  EXPECT_EQ(msg.Args(0)[0], 345460);
  // a source without a record empties the table and stops
  UL bare = Obj();
  Checked([&] { return sf28260(bare, b); }, -kept);
  EXPECT_TRUE(ValuesOf(b, kTestWords).empty());
  EXPECT_EQ(msg.Args(1)[0], 352105);

  // the fresh outcome against the stored one
  std::vector<double> c = PlantSentinels({353426, 355089, 354702, 354469});
  CheckedListing([&] { return sf28260(a, b); }, kept);
  struct Case {
    UL test;
    double fresh, want;
  } cases[] = {
      {t1, (double)o1, c[1]},  // equal words
      {t1, (double)o1b, c[0]},
      {t2, 6, c[2]},            // stored 5.5 below the fresh 6
      {t2, 5.5, c[3]},          // equal numbers are not less
  };
  for (const Case& k : cases) {
    StandIn fresh(27593, k.fresh);
    EXPECT_EQ(CheckedListing([&] { return sf28268(r, k.test, b); }), k.want) << k.fresh;
  }
}

// A tree walk stand-in: the linked sub-objects of a node, as given.
struct SubObjects {
  std::vector<UL> objs;
  StandIn s{23129, [this](const std::vector<double>& a) {
              sfClearRing(a[1]);
              for (UL o : objs) sfApndVal(o, a[1]);
              return 0.0;
            }};
};

TEST_F(OutcomeTables, ReadinessEndsAtTheFirstTestThatHolds) {
  std::vector<double> s = PlantSentinels({349125, 346735, 351715, 345366});
  SetLit(354076, 11), SetLit(356300, 12), SetLit(354056, 13), SetLit(345456, 14);
  SetLit(350490, 0), SetLit(10289, 1), SetLit(346421, 2), SetLit(351100, 0), SetLit(351075, W("plainKind"));
  SetLit(348795, W("allDone")), SetLit(351015, W("notDone")), SetLit(344876, W("notDone"));
  SetLit(348001, 0), SetLit(355879, W("noChoice"));
  UL k1 = Obj(), k2 = Obj(), x1 = Obj(), x2 = Obj(), node = Obj(), rec = Obj();
  Put(k1, kDef, W("kindA"));
  Put(k2, kDef, W("kindB"));
  Put(x1, kKnowRec, k1);
  Put(x2, kKnowRec, k2);
  Put(x1, kState, 103510);
  SubObjects sub;
  StandIn choose(28316, (double)x2);
  StandIn cond(28286, 77.0);
  // two sub-objects count 2; one is not done
  sub.objs = {x1};
  EXPECT_EQ(Checked([&] { return sf28306(node); }), s[0]);
  EXPECT_EQ(oifret, 11u);
  sub.objs = {x1, x2};
  EXPECT_EQ(Checked([&] { return sf28306(node); }), s[1]);
  EXPECT_EQ(oifret, 12u);
  Put(x2, kState, 103510);
  EXPECT_EQ(Checked([&] { return sf28306(node); }), s[2]);  // the node has no record
  EXPECT_EQ(oifret, 13u);
  Put(node, kKnowRec, rec);
  {
    StandIn none(28316, (double)W("noChoice"));
    EXPECT_EQ(Checked([&] { return sf28306(node); }), s[3]);
    EXPECT_EQ(oifret, 14u);
  }
  EXPECT_EQ(Checked([&] { return sf28306(node); }), 77);
  EXPECT_EQ(oifret, 77u);
  EXPECT_EQ(cond.Args(0), (std::vector<double>{(double)rec, (double)x2}));
  // the last sub-object whose record's kind is not the skipped one
  SetLit(352215, W("kindB"));
  SetLit(351415, W("noneChosen"));
  EXPECT_EQ(Checked([&] { return sf28316(node); }), (double)x1);
  sub.objs = {x2};
  EXPECT_EQ(Checked([&] { return sf28316(node); }), (double)W("noneChosen"));
}

TEST_F(OutcomeTables, RetryCounterStartsThenStaysAtTheGlobalCap) {
  std::vector<double> s = PlantSentinels({355759, 345645});
  SetLit(344170, 10), SetLit(344295, 1), SetLit(10289, 1), SetLit(344420, 5);
  SetLit(344845, W("noChoice"));
  g90482 = 3;
  UL node = Obj(), chosen = Obj();
  bool ready = true;
  StandIn readiness(28306, [&](const std::vector<double>&) {
    oifret = ready ? 1 : 0;
    return 0.0;
  });
  StandIn choose(28316, (double)chosen);
  StandIn clear(28380, 0.0);
  StandIn msg(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf28238(node); }, kNumAtr + kNumVal), (double)chosen);
  EXPECT_EQ(First(node, kAttempts), 10);  // stored as the first value, worked with as 1
  EXPECT_EQ(clear.Args(0), (std::vector<double>{(double)node, (double)chosen}));
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(Checked([&] { return sf28238(node); }), (double)chosen);
    EXPECT_EQ(First(node, kAttempts), 3);  // never past the cap, so never the limit
  }
  EXPECT_EQ(msg.Calls(), 0u);
  SetLit(344420, 3);
  EXPECT_EQ(Checked([&] { return sf28238(node); }), s[0]);
  EXPECT_EQ(msg.Args(0)[0], 344795);
  SetLit(344420, 9);
  {
    StandIn none(28316, (double)W("noChoice"));
    EXPECT_EQ(Checked([&] { return sf28238(node); }), s[1]);
    EXPECT_EQ(msg.Args(1)[0], 345570);
  }
  ready = false;
  EXPECT_EQ(Checked([&] { return sf28238(node); }), s[0]);
  EXPECT_EQ(clear.Calls(), 4u);
}

TEST_F(OutcomeTables, DoneMarksClearedUpTheParentsToTheLimit) {
  SetLit(346746, 0), SetLit(10289, 1), SetLit(356088, 3), SetLit(348791, W("stop"));
  StandIn msg(22818, 0.0);
  UL x = Obj(), p1 = Obj(), p2 = Obj(), p3 = Obj();
  for (UL o : {x, p1, p2, p3}) Put(o, kState, 103510);
  PlantChain(kLink, {p3, p2, p1, x});
  Checked([&] { return sf28380(0, x); }, -2 * kTriple);
  EXPECT_TRUE(ValuesOf(x, kState).empty());
  EXPECT_TRUE(ValuesOf(p1, kState).empty());
  EXPECT_FALSE(ValuesOf(p2, kState).empty());  // past the limit
  EXPECT_EQ(msg.Args(0)[0], 347541);
  // b equal to the stop word clears nothing
  Checked([&] { return sf28380(0, W("stop")); });
  // parents that close a cycle: each is cleared once and the climb ends
  SetLit(356088, 1000);
  UL c1 = Obj(), c2 = Obj();
  Put(c1, kState, 103510);
  Put(c2, kState, 103510);
  PlantChain(kLink, {c1, c2, c1});
  Checked([&] { return sf28380(0, c1); }, -2 * kTriple);
  EXPECT_TRUE(ValuesOf(c1, kState).empty());
  EXPECT_TRUE(ValuesOf(c2, kState).empty());
  EXPECT_EQ(msg.Calls(), 1u);
}

TEST_F(OutcomeTables, DoneMarksOfASubtreeWithACycle) {
  SetLit(213392, 0), SetLit(213136, 0);
  UL a = Obj(), b = Obj(), c = Obj(), away = Obj();
  for (UL o : {a, b, c, away}) Put(o, kState, 103510);
  PlantChain(kLink, {a, b, c, a});
  Checked([&] { return sf28248(a); }, -3 * kTriple);
  for (UL o : {a, b, c}) EXPECT_TRUE(ValuesOf(o, kState).empty());
  EXPECT_FALSE(ValuesOf(away, kState).empty());
}

TEST_F(OutcomeTables, SevenKindDefinitions) {
  Words({354865, 354641, 348000, 354928, 347695, 345345, 340823, 355271, 327329, 327336, 345466, 346820,
         348451, 354880});
  UL n1 = W("nameOne"), n2 = W("nameTwo"), n3 = W("nameThree"), n4 = W("nameFour");
  PlantList(354547, {n1, n2});
  PlantList(334056, {n3});
  PlantList(356471, {n4});
  PlantList(346125, {n1});
  std::vector<std::vector<UL>> names;
  StandIn entries(21137, [&](const std::vector<double>& a) {
    names.push_back(Elems(CodeOf(a[2])));
    return 0.0;
  });
  Checked([&] { return sf28351(); }, 6 * kTriple);
  ASSERT_EQ(entries.Calls(), 7u);
  const UL kinds[] = {354641, 354928, 345345, 355271, 327336, 346820, 354880};
  for (int k = 0; k < 7; k++) EXPECT_EQ(entries.Args(k)[1], kinds[k]);
  EXPECT_EQ(names[3], (std::vector<UL>{n1, n2}));
  EXPECT_EQ(names[4], (std::vector<UL>{n3}));
  EXPECT_EQ(names[6], (std::vector<UL>{n1}));
  EXPECT_EQ(First(347695, 99956), 345345);
  EXPECT_TRUE(ValuesOf(340823, 101006).empty());
}

}  // namespace outcome_tables_test
