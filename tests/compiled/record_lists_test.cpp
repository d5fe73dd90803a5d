// Record lists and entry lists: finding a record by owner, the owners of a
// list, removing records nobody refers to, the entry checks and what the
// removal of an entry takes with it, and the entry reports.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "entry_fixture.h"

namespace record_lists_test {

class RecordLists : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Heads({142858, 135140, 97837, 98162, 143153, 142580, 171513, 171958, 171855, 171888, 171965, 172008, 186295,
           182359, 183232, 184659, 185609, 185720, 185870, 108810, 108818, 179660});
    sfDeclNumAtr(108810);
    sfDeclNumAtr(108818);
    SetLit(10289, 1);
  }
  // sf21822 as its contract says: every value of (a, t) removed.
  static StandIn::Script RemoveAtr() {
    return [](const std::vector<double>& x) {
      if (sfIsNumAtr(x[1]) == 1)
        sfDelAtr(x[0], x[1]);
      else
        sf18500(x[0], x[1]);
      return 0.0;
    };
  }
};

TEST_F(RecordLists, RecordOfAnOwnerIsTheFirstMatch) {
  std::vector<double> s = PlantSentinels({169125});
  PlantZeros({171100});
  SetLit(171551, 1);
  SetLit(168439, 1);
  UL a = O("a"), o1 = O("o1"), o2 = O("o2");
  UL r1 = NewObj(), r2 = NewObj(), r3 = NewObj();
  for (auto [r, o] : {std::pair{r1, o1}, {r2, o2}, {r3, o2}}) {
    Put(a, 142858, r);
    Put(r, 135140, o);
  }
  EXPECT_EQ(CallKeeping(22441, D({o2, a}), 0), (double)r2);
  EXPECT_EQ(CallKeeping(22441, D({O("nobody"), a}), 0), s[0]);
  EXPECT_EQ(CallKeeping(22441, D({o1, O("nolist")}), 0), s[0]);
}

TEST_F(RecordLists, OwnersOfTheListMeant) {
  PlantZeros({172862, 172887});
  UL a = O("a"), e = O("e"), o1 = O("o1");
  UL r1 = NewObj(), r2 = NewObj();
  Put(a, 143153, e);
  Put(e, 142858, r1);
  Put(e, 142858, r2);
  Put(r1, 135140, o1);  // r2 has no owner
  UL b = ListOf({W("stale")});
  CallKeeping(22539, D({a, b}), 0);
  EXPECT_EQ(Elems(b), (std::vector<UL>{o1}));
  CallKeeping(22539, D({e, b}), -1);
  EXPECT_TRUE(Elems(b).empty()) << "no list meant";
}

TEST_F(RecordLists, UnreferencedRecordsAreClearedAndLeaveTheList) {
  PlantZeros({179321, 179851});
  StandIn remove(21822, RemoveAtr());
  UL a = O("a"), t = O("t"), v = O("v");
  UL used1 = NewObj(), used2 = NewObj(), unused = NewObj();
  for (UL r : {used1, used2, unused}) {
    Put(a, 142858, r);
    Put(r, t, v);
  }
  Put(O("ref1"), 97837, used1);
  Put(O("ref2"), 98162, used2);
  // the unused record loses (t, v) (4 cells) and its list triple (2 cells)
  CallKeeping(22593, D({a}), -6);
  EXPECT_EQ(ValuesOf(a, 142858), (std::vector<UL>{used1, used2}));
  EXPECT_TRUE(Holds(used1, t, v));
  EXPECT_TRUE(Holds(used2, t, v));
  EXPECT_FALSE(Holds(unused, t, v));
  ASSERT_EQ(remove.Calls(), 1u);
  EXPECT_EQ(remove.Args(0), D({unused, t}));
}

struct CheckCase {
  const char* what;
  UL category;
  double p, q;
  int answer;  // 1 to 4
  bool message;
};
const CheckCase kChecks[] = {
    {"first category word decides", 171855, 0, 99, 1, false},
    {"second category word decides", 171888, 0, 99, 2, false},
    {"numbers within the range", 0, 5, 10, 3, false},
    {"first number below the range", 0, 4, 10, 4, true},
    {"second number above the range", 0, 5, 11, 4, true},
};

TEST_F(RecordLists, EntryCheckByCategoryThenRange) {
  std::vector<double> r = PlantSentinels({171877, 171904, 171946, 171918});
  // the conditions alternate so that a wrong branch shows
  SetLit(171865, 1);
  SetLit(171897, 0);
  SetLit(171934, 1);
  SetLit(171940, 0);
  const UL cond[] = {1, 0, 1, 0};
  SetLit(171909, 5);
  SetLit(171921, 10);
  PlantWord(171938, "OutOfRange");
  for (const CheckCase& c : kChecks) {
    SCOPED_TRACE(c.what);
    UL e = NewObj();
    if (c.category) Put(e, 171513, c.category);
    PutNum(e, 108810, c.p);
    PutNum(e, 108818, c.q);
    gTextLog.clear();
    oifret = 7;
    EXPECT_EQ(CallKeeping(22481, D({e}), 0), r[c.answer - 1]);
    EXPECT_EQ(oifret, cond[c.answer - 1]);
    EXPECT_EQ(OnScreen("OutOfRange"), c.message);
    if (c.message) EXPECT_TRUE(OnScreen(" " + std::to_string(c.q).substr(0, 4))) << Screen();
  }
}

TEST_F(RecordLists, SecondEntryAloneHoldingACategoryWord) {
  std::vector<double> r = PlantSentinels({171972, 172015, 172025});
  SetLit(171967, 1);
  SetLit(172010, 1);
  SetLit(172020, 0);
  struct Case {
    UL va, vb, vc;
    int answer;
  } cases[] = {
      {0, 171965, 0, 1},
      {0, 172008, 172008, 3},
      {0, 172008, 0, 2},
      {171965, 171965, 171965, 3},
      {172008, 171965, 0, 1},
  };
  for (const Case& c : cases) {
    UL e[3];
    UL vals[3] = {c.va, c.vb, c.vc};
    for (int i = 0; i < 3; i++) {
      e[i] = NewObj();
      if (vals[i]) Put(e[i], 171958, vals[i]);
    }
    EXPECT_EQ(CallKeeping(22503, D({e[0], e[1], e[2]}), 0), r[c.answer - 1]) << c.va << " " << c.vb << " " << c.vc;
    EXPECT_EQ(oifret, c.answer == 3 ? 0u : 1u);
  }
}

TEST_F(RecordLists, EntriesPassingTheCheckAreRemoved) {
  UL a = O("a"), e1 = NewObj(), e2 = NewObj();
  Put(a, 142580, e1);
  Put(a, 142580, e2);
  StandIn check(22481, [&](const std::vector<double>& x) {
    oifret = CodeOf(x[0]) == e2;
    return 5.0;
  });
  StandIn remove(22578, 0.0);
  CallKeeping(22585, D({a}), 0);
  EXPECT_EQ(check.Calls(), 2u);
  ASSERT_EQ(remove.Calls(), 1u);
  EXPECT_EQ(remove.Args(0), D({a, e2}));
}

TEST_F(RecordLists, RemovingAPlainEntryTakesItsAttributesAndFreesIt) {
  PlantZeros({186345, 185034, 185334, 185834, 186134});
  StandIn remove(21822, RemoveAtr());
  StandIn clear(22593, 0.0);
  UL a = O("a");
  UL before = LiveCells();
  UL b = NewObj();
  Put(a, 142580, b);
  Put(b, 171958, 171965);
  Put(b, 171513, 171855);
  PutNum(b, 108810, 3);
  long planted = (long)(LiveCells() - before);
  // everything planted for the entry goes, the entry itself too
  CallKeeping(22578, D({a, b}), -planted);
  EXPECT_TRUE(ValuesOf(a, 142580).empty());
  std::vector<std::vector<double>> want;
  for (UL t : {171958u, 171513u, 108818u, 185720u, 185870u, 108810u}) want.push_back(D({b, t}));
  ASSERT_EQ(remove.Calls(), want.size());
  for (UL k = 0; k < remove.Calls(); k++) EXPECT_EQ(remove.Args(k), want[k]) << k;
  EXPECT_EQ(clear.Calls(), 0u);
}

TEST_F(RecordLists, RemovingAFullEntryClearsTheObjectsItNames) {
  PlantZeros({186345, 185034, 185334, 185834, 186134});
  StandIn remove(21822, RemoveAtr());
  StandIn clear(22593, 0.0);
  UL a = O("a"), w = O("w"), k = O("k");
  UL before = LiveCells();
  UL b = NewObj(), f = NewObj(), g = NewObj(), h = NewObj(), i = NewObj();
  Put(a, 142580, b);
  Put(b, 186295, f);
  Put(f, 182359, w);
  Put(f, 183232, w);
  Put(b, 184659, g);
  Put(g, 143153, h);
  Put(b, 185609, k);
  Put(b, 143153, i);
  long planted = (long)(LiveCells() - before);
  // f is emptied but not freed: its head stays
  CallKeeping(22578, D({a, b}), -planted + 1);
  EXPECT_TRUE(ValuesOf(a, 142580).empty());
  std::vector<std::vector<double>> want;
  for (UL t : {171958u, 171513u, 108818u, 185720u, 185870u}) want.push_back(D({b, t}));
  for (auto [o, t] : {std::pair{b, 186295u}, {f, 182359u}, {f, 183232u}, {b, 184659u}, {g, 143153u},
                      {b, 185609u}, {b, 108810u}})
    want.push_back(D({o, t}));
  ASSERT_EQ(remove.Calls(), want.size());
  for (UL n = 0; n < remove.Calls(); n++) EXPECT_EQ(remove.Args(n), want[n]) << n;
  ASSERT_EQ(clear.Calls(), 2u);
  EXPECT_EQ(clear.Args(0), D({h}));
  EXPECT_EQ(clear.Args(1), D({i}));
  for (UL x : {b, g, h, i}) EXPECT_EQ(te[x], TeFree) << x;
  EXPECT_NE(te[f], TeFree);
}

TEST_F(RecordLists, EntryChecksOfTheFixedObjectAfterOptionalWork) {
  SetLit(178252, O("self"));
  SetLit(179670, 2);
  SetLit(179695, 3);
  SetLit(175487, 1);
  SetLit(175596, 1);
  struct Case {
    UL object;
    double mode, level2, sw1, sw2;
    UL first;  // the object's own work runs
    bool gate;  // both levels reached
  } cases[] = {
      {O("self"), 2, 3, 1, 1, 0, true},
      {O("other"), 2, 3, 1, 0, 1, true},
      {O("other"), 1, 3, 1, 1, 1, false},
      {O("other"), 2, 2, 1, 1, 1, false},
      {O("other"), 5, 9, 0, 1, 1, true},
  };
  for (const Case& c : cases) {
    g90695 = c.mode;
    g89833 = c.level2;
    g89845 = c.sw1;
    g89854 = c.sw2;
    g89861 = 11;
    g90237 = 12;
    g90229 = 13;
    StandIn w1(27601, 0.0), w2(22562, 0.0), w3(22585, 0.0), w4(29346, 0.0), w5(29425, 0.0);
    CallKeeping(22642, D({c.object}), 0);
    EXPECT_EQ(w1.Calls(), c.first);
    ASSERT_EQ(w2.Calls(), 1u);
    EXPECT_EQ(w2.Args(0), D({179660}));
    ASSERT_EQ(w3.Calls(), 1u);
    EXPECT_EQ(w3.Args(0), D({179660}));
    EXPECT_EQ(w4.Calls(), c.gate && c.sw1 == 1 ? 1u : 0u);
    if (w4.Calls()) EXPECT_EQ(w4.Args(0), (std::vector<double>{11, 89883}));
    EXPECT_EQ(w5.Calls(), c.gate && c.sw2 == 1 ? 1u : 0u);
    if (w5.Calls()) EXPECT_EQ(w5.Args(0), (std::vector<double>{12, 13}));
  }
  g90695 = g89833 = g89845 = g89854 = g89861 = g90237 = g90229 = 0;
}

TEST_F(RecordLists, EntryReportsShowAllOrOneEntry) {
  PlantWord(173356, "Entry");
  PlantWord(173624, "Entries");
  SetLit(173874, 0);
  SetLit(172404, 0);
  SetLit(172506, 99);
  SetLit(173059, 99);
  UL a = O("a"), e1 = NewObj(), e2 = NewObj(), e3 = NewObj();
  for (UL e : {e1, e2, e3}) Put(a, 142580, e);
  Put(e2, 171513, O("catone"));
  Put(e2, 171958, O("cattwo"));
  gTextLog.clear();
  CallKeeping(22617, D({e2}), 0);
  EXPECT_EQ(Screen(), " Entry " + std::to_string(e2) + ".000000 catone cattwo");
  struct Case {
    double n;
    std::vector<UL> shown;
  } cases[] = {{99, {e1, e2, e3}}, {2, {e2}}, {0, {}}, {4, {}}};
  for (const Case& c : cases) {
    StandIn show(22617, 0.0), trace(22632, 0.0);
    gTextLog.clear();
    CallKeeping(22610, {(double)a, c.n}, 0);
    EXPECT_TRUE(OnScreen("Entries"));
    CallKeeping(22625, {(double)a, c.n}, 0);
    ASSERT_EQ(show.Calls(), c.shown.size()) << c.n;
    ASSERT_EQ(trace.Calls(), c.shown.size()) << c.n;
    for (UL k = 0; k < show.Calls(); k++) {
      EXPECT_EQ(show.Args(k), D({c.shown[k]}));
      EXPECT_EQ(trace.Args(k), D({c.shown[k]}));
    }
  }
}

TEST_F(RecordLists, EntryWrittenToTheTrace) {
  PlantWord(173356, "TraceEntry");
  UL e = NewObj();
  Put(e, 171513, O("catone"));
  Put(e, 171958, O("cattwo"));
  TraceSw = 1;
  CallKeeping(22632, D({e}), 0);
  TraceFlush();
  TraceSw = 0;
  EXPECT_TRUE(Traced("TraceEntry " + std::to_string(e) + " catone cattwo ")) << Trace();
}

TEST_F(RecordLists, RecordListShownRecordByRecord) {
  PlantWord(172082, "Record");
  UL a = O("a"), r1 = NewObj(), r2 = NewObj();
  Put(a, 142858, r1);
  Put(a, 142858, r2);
  StandIn show(18753, 0.0);
  gTextLog.clear();
  CallKeeping(22602, D({a}), 0);
  ASSERT_EQ(show.Calls(), 2u);
  EXPECT_EQ(show.Args(0), D({r1}));
  EXPECT_EQ(show.Args(1), D({r2}));
  EXPECT_EQ(Screen(), " Record Record");
}

}  // namespace record_lists_test
