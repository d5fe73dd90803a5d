// Number lists, the numbers of records around a run, derived record rings,
// and the reports of an object on the screen and in the trace.
#include "compiled/joint_angles/joint_angles.h"
#include "record_fixture.h"

namespace number_lists_test {
class NumberLists : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    DeclareNumberAttrs();
    PlantRing(157534, true);
  }
  // sf21505's literals: the no-name value 0, and a walk that updates the
  // first entry of the name or adds one.
  static void PlantEntrySetter() {
    SetLit(160220, 0);
    SetLit(160596, 1);
    SetLit(155824, 2);
    SetLit(159469, 2);
    SetLit(160218, 1);
  }
  // A list entry of o: name and, when given, a number.
  static UL ListEntry(UL o, UL name, const double* num = nullptr) {
    UL l = onewNoHis();
    Put(o, 161233, l);
    Put(l, 161023, name);
    if (num) PutNum(l, 108859, *num);
    return l;
  }
  // sf18565's contract for a record's entries: the datum of the entry of
  // the name, its number when the name carries the number mark.
  static double Datum(const std::vector<double>& args) {
    UL r = (UL)(args[0] + 0.5), n = (UL)(args[1] + 0.5);
    for (UL e : ValuesOf(r, 108930))
      if ((UL)First(e, 100111) == n) return First(n, 148320) == 148320 ? First(e, 108842) : First(e, 100236);
    return 0;
  }
  static double NumberOf(UL rec, UL name) {
    for (UL e : ValuesOf(rec, 108930))
      if ((UL)First(e, 100111) == name) return First(e, 108842);
    return NAN;
  }
  // A record entry with a number datum.
  static UL NumEntry(UL rec, UL name, double x) {
    UL e = onewNoHis();
    Put(rec, 108930, e);
    Put(e, 100111, name);
    PutNum(e, 108842, x);
    return e;
  }
};

TEST_F(NumberLists, SetAListNumberByName) {
  StandIn single(21422, SetSingle);
  SetLit(160913, 0);
  SetLit(162123, 1);
  SetLit(162128, 2);
  SetLit(162133, 2);
  SetLit(162146, 1);
  UL a = W("obj"), numA = W("weight"), numB = W("height"), plain = W("colour");
  Mark(numA, 148320);
  Mark(numB, 148320);
  double three = 3;
  UL l1 = ListEntry(a, numA, &three);
  AppendToRing(W("leftover"), 157534);
  // the entry of the name takes the number (same cells: one number for one)
  Call(21533, {(double)a, (double)numA, 7}, -1);
  EXPECT_TRUE(Elems(157534).empty());
  EXPECT_EQ(First(l1, 108859), 7);
  EXPECT_EQ(ValuesOf(l1, 108859).size(), 1u);
  // a name without the mark gets an entry holding only its name
  Call(21533, {(double)a, (double)plain, 5}, kObj + (kMore + kLink) + (kRun + kLink));
  std::vector<UL> l = ValuesOf(a, 161233);
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(First(l[1], 161023), (double)plain);
  EXPECT_TRUE(ValuesOf(l[1], 108859).empty());
  EXPECT_EQ(single.Calls(), 1u);
  // a marked name without an entry: exactly one entry, with its number
  Call(21533, {(double)a, (double)numB, 6}, kObj + (kMore + kLink) + (kRun + kLink) + kRun + kNumVar);
  l = ValuesOf(a, 161233);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(First(l[2], 108859), 6);
  // the no-name value stops at once; a start flag other than the no-hit value adds nothing
  SetLit(160913, plain);
  Call(21533, {(double)a, (double)plain, 1});
  SetLit(160913, 0);
  SetLit(162123, 9);
  Call(21533, {(double)a, (double)W("absent"), 1});
  EXPECT_EQ(ValuesOf(a, 161233).size(), 3u);
}

TEST_F(NumberLists, EmptyingAListKeepsTheEntriesNames) {
  UL a = W("obj"), n1 = W("weight"), n2 = W("height"), k = W("kind");
  double x = 3, y = 4;
  UL l1 = ListEntry(a, n1, &x), l2 = ListEntry(a, n2, &y);
  Put(l1, 108574, k);
  // the two list values with their back-links and the run's attribute cell;
  // l1's kind (attribute, value, back-link); each number (attribute, value,
  // number variable)
  Call(21620, {(double)a}, -(2 * (kMore + kLink) + 1) - (kRun + kLink) - 2 * (kRun + kNumVar));
  EXPECT_TRUE(ValuesOf(a, 161233).empty());
  EXPECT_EQ(First(l1, 161023), (double)n1);
  EXPECT_EQ(First(l2, 161023), (double)n2);
  EXPECT_TRUE(ValuesOf(l1, 108574).empty());
  EXPECT_TRUE(ValuesOf(l1, 108859).empty());
}

TEST_F(NumberLists, ListNumbersCopiedIntoTheLinkedRecords) {
  SetLit(104975, 1234567);  // no start type refused
  SetLit(104620, 0);        // an empty level ends the walk
  SetLit(161243, 0);
  UL n1 = W("weight"), n2 = W("height"), n3 = W("depth"), skip = W("skipped");
  SetLit(161103, skip);
  PlantWord(161118, "NoRecordHere");
  UL a = W("top"), c1 = W("child1"), c2 = W("child2"), b = W("source");
  PlantChain(104685, {a, c1});
  Put(a, 104685, c2);
  UL ra = W("recA"), rc = W("recC");
  Put(a, 97737, ra);
  Put(c1, 97737, rc);
  PlantRecord(ra, {{n1, 0}, {n2, 0}, {skip, 0}});
  PlantRecord(rc, {{n2, 0}});
  double five = 5, six = 6, seven = 7;
  ListEntry(b, n1, &five);
  ListEntry(b, n2, &six);
  ListEntry(b, skip, &seven);
  StandIn set(21514, 0.0);
  Call(21525, {(double)a, (double)b});
  ASSERT_EQ(set.Calls(), 3u);
  EXPECT_EQ(set.Args(0), (std::vector<double>{(double)a, (double)n1, 5}));
  EXPECT_EQ(set.Args(1), (std::vector<double>{(double)a, (double)n2, 6}));
  EXPECT_EQ(set.Args(2), (std::vector<double>{(double)c1, (double)n2, 6}));
  EXPECT_TRUE(Drawn("NoRecordHere")) << "c2 has no record";
}

TEST_F(NumberLists, RecordsRunWithTheirNumbersTurnedAbout) {
  StandIn single(21422, SetSingle);
  StandIn datum(18565, Datum);
  PlantEntrySetter();
  SetLit(160161, 100);
  SetLit(155349, 50);
  SetLit(158674, 4);
  UL nm = W("weight"), plain = W("colour");
  Mark(nm, 148320);
  UL x1 = W("rec1"), x2 = W("rec2");
  NumEntry(x1, nm, 30);
  NumEntry(x2, nm, 10);
  PlantRecord(x1, {{plain, W("red")}});
  std::vector<std::pair<UL, double>> runs;
  StandIn run(21549, [&](const std::vector<double>& args) {
    UL x = (UL)args[0];
    runs.push_back({x, NumberOf(x, nm)});
    EXPECT_EQ(args[1], 4);
    EXPECT_TRUE(Elems((UL)args[2]).empty()) << "an empty working ring";
    return 0.0;
  });
  UL ring = ListOf({x1, x2});
  Call(21445, {(double)ring});
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0], (std::pair<UL, double>{x2, 90})) << "last first, with cell 160161 minus the number";
  EXPECT_EQ(runs[1], (std::pair<UL, double>{x1, 70}));
  EXPECT_EQ(NumberOf(x1, nm), -20) << "cell 155349 minus (cell 160161 minus the old number)";
  EXPECT_EQ(NumberOf(x2, nm), -40);
  EXPECT_EQ(Elems(ring), (std::vector<UL>{x1, x2})) << "the ring in the order it had";
  EXPECT_EQ(First(ValuesOf(x1, 108930)[1], 100236), (double)W("red")) << "a plain entry is left alone";
}

TEST_F(NumberLists, RecordRunWithNumbersOfAnotherObject) {
  StandIn single(21422, SetSingle);
  StandIn datum(18565, Datum);
  PlantEntrySetter();
  SetLit(160428, 0);
  SetLit(160131, 100);
  SetLit(161146, 3);
  UL nm = W("weight"), a = W("obj"), b = W("other"), r = W("rec");
  Mark(nm, 148320);
  sfDeclNumAtr(nm);
  Put(a, 97737, r);
  NumEntry(r, nm, 30);
  PutNum(b, nm, 4);
  double during = NAN;
  StandIn run(21549, [&](const std::vector<double>& args) {
    during = NumberOf((UL)args[0], nm);
    return 0.0;
  });
  // the scratch object keeps the old number: the object and its attribute
  // run of a number (a number attribute keeps no back-links)
  Call(21581, {(double)a, (double)b}, kObj + kRun + kNumVar);
  EXPECT_EQ(during, 96) << "cell 160131 minus the other object's value";
  EXPECT_EQ(NumberOf(r, nm), 30) << "the old number restored";
  EXPECT_EQ(run.Calls(), 1u);
  // an object whose record is the no-record value changes nothing but
  // still makes the scratch object
  SetLit(160428, r);
  Call(21581, {(double)a, (double)b}, kObj);
  EXPECT_EQ(run.Calls(), 1u);
}

TEST_F(NumberLists, RingsOfDerivedRecords) {
  PlantZeros({158087, 159212});
  std::vector<double> s = PlantSentinels({157247});
  UL x1 = W("x1"), x2 = W("x2"), x3 = W("x3"), d1 = W("d1"), d3 = W("d3");
  StandIn derive(21756, [&](const std::vector<double>& args) {
    UL x = (UL)args[0];
    return x == x1 ? (double)d1 : x == x3 ? (double)x3 : 0.0;
  });
  UL ring = ListOf({x1, x2, x3});
  Call(21788, {(double)ring}, -1);
  EXPECT_EQ(Elems(ring), (std::vector<UL>{d1, x3})) << "no derivation: dropped";
  // sf21808: a record without entries stays; one whose derivation is
  // cell 157247's value is dropped
  PlantRecord(x2, {{W("n"), 0}});
  PlantRecord(x3, {{W("n"), 0}});
  StandIn flat(21771, [&](const std::vector<double>& args) { return (UL)args[0] == x3 ? (double)d3 : s[0]; });
  UL ring2 = ListOf({x1, x2, x3});
  Call(21808, {(double)ring2}, -1);
  EXPECT_EQ(Elems(ring2), (std::vector<UL>{x1, d3}));
  EXPECT_EQ(flat.Calls(), 2u);
}

// ---------------------------------------------------------------------------
// Reports.

class RecordReports : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    DeclareNumberAttrs();
    const std::pair<UL, const char*> kLabels[] = {
        {158951, "LIST"}, {161166, "ELEM"}, {161671, "NUM"},   {161946, "ENTRY"}, {159921, "VAL"},
        {161659, "ATRS"}, {161874, "REC"},  {162515, "COUNT"}, {161590, "MORE"},  {161225, "PAIRS"},
        {132180, "STATUS"}, {158618, "DONE"}, {153421, "ALSO"}};
    for (const auto& [code, name] : kLabels) PlantWord(code, name);
  }
};

TEST_F(RecordReports, ListElementsAndNumberList) {
  UL x = W("item"), b = W("holder");
  Put(x, 161039, W("apple"));
  PutNum(x, 108854, 2.5);
  UL l = onewNoHis();
  Put(b, 161233, l);
  Put(l, 161023, W("weight"));
  PutNum(l, 108859, 7);
  gTextLog.clear();
  Call(21597, {(double)ListOf({x}), (double)b});
  EXPECT_EQ(Screen(), " LIST ELEM apple NUM 2.500000 ENTRY weight VAL 7.000000");
  gTextLog.clear();
  Call(21597, {(double)ListOf({}), (double)W("nolist")});
  EXPECT_EQ(Screen(), " LIST");
}

TEST_F(RecordReports, AttributesWithTheirFirstValues) {
  UL a = W("obj"), c = W("colour");
  sfDeclNumAtr(W("weight"));
  Put(a, c, W("red"));
  PutNum(a, W("weight"), 3);
  gTextLog.clear();
  Call(21605, {(double)a});
  EXPECT_EQ(Screen(), " ATRS colour " + std::to_string((double)W("red")) + " weight 3.000000");
  gTextLog.clear();
  Call(21780, {(double)a});
  EXPECT_EQ(Screen(), " PAIRS colour " + std::to_string((double)W("red")) + " red weight 3.000000");
  gTextLog.clear();
  Call(21605, {(double)W("bare")});
  Call(21780, {(double)W("bare")});
  EXPECT_EQ(Screen(), " ATRS PAIRS") << "only the labels for an object without attributes";
}

TEST_F(RecordReports, CountsListAndMoreValues) {
  UL a = W("obj");
  PutNum(a, 108871, 4);
  UL e = onewNoHis();
  Put(a, 157682, e);
  Put(e, 100111, W("weight"));
  PutNum(e, 108864, 1.5);
  Put(a, 159548, W("first"));
  Put(a, 159548, W("second"));
  gTextLog.clear();
  Call(21612, {(double)a});
  EXPECT_EQ(Screen(), " REC COUNT 4.000000 weight 1.500000 MOREfirstsecond");
}

TEST_F(RecordReports, StatusLineInTheTrace) {
  UL a = W("stat"), p = W("parent");
  Put(p, 104685, a);
  Put(a, 105040, 103635);
  Put(a, 100296, W("yes"));
  Put(a, 157275, W("pending"));
  Put(a, 126028, 133935);
  std::vector<double> shown;
  StandIn code(22805, [&](const std::vector<double>& args) {
    shown.push_back(args[0]);
    return 0.0;
  });
  TraceSw = 1;
  Call(21415, {(double)a});
  EXPECT_EQ(shown, (std::vector<double>{(double)p, (double)a}));
  EXPECT_TRUE(Traced("STATUS yes pending ALSO ")) << Trace();
  // the done word ends the line
  UL b = W("stat2");
  Put(b, 105040, 103635);
  Put(b, 157275, 158256);
  Put(b, 126028, 133935);
  Call(21415, {(double)b});
  EXPECT_TRUE(Traced("DONE ")) << Trace();
  // another type writes nothing
  UL c = W("stat3");
  Put(c, 105040, W("othertype"));
  std::string before = Trace();
  Call(21415, {(double)c});
  EXPECT_EQ(Trace(), before);
  EXPECT_EQ(shown.size(), 4u);
}
}  // namespace number_lists_test
