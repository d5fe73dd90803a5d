// Task records: making a record with the arguments that are given, starting
// a sub-task on the task list once, clearing every task attribute, deleting
// the record, and the failure-report test against the accepted classes.
#include <vector>

#include "hand_task_fixture.h"

namespace task_records_test {

constexpr UL kTaskMark = 462630, kKind = 463080, kArg1 = 463830, kArg2 = 359513, kArg3 = 135140, kArg4 = 106724;
constexpr UL kChild = 472434, kStage = 455773, kTaskList = 89063;
constexpr UL kReportWord = 463292, kReportClass = 461100, kReportMark = 469448, kAccepted = 88765;

class TaskRecordWords : public HandTaskWords {
 protected:
  void SetUp() override {
    HandTaskWords::SetUp();
    for (UL a : {kArg4, 106760u, 106778u, 106800u}) sfDeclNumAtr(a);
    Words({kTaskMark, kKind, kArg1, kArg2, kArg3, kChild, kStage, kReportWord, kReportClass, kReportMark, 472429,
           469676, 472424, 460267, 462745, 451947, 461125, 471189, 471509, 471869, 471134});
    PlantList(kTaskList, {});
    HandLits(32231, 5);
    HandLit(32231, 0, 0);  // the none record
  }
};

TEST_F(TaskRecordWords, MakeStoresOnlyTheArgumentsGiven) {
  const double noneC = Distinct(32231, 1), noneD = Distinct(32231, 2), noneE = Distinct(32231, 3);
  const double made = Distinct(32231, 4);
  struct {
    bool c, d, e;
  } const kCases[] = {{true, true, true}, {false, true, true}, {true, false, false}, {false, false, false}};
  for (const auto& k : kCases) {
    UL a = Obj(), kind = Obj(), b = Obj(), c = Obj(), d = Obj();
    long kept = 3 * kTriple + (k.c ? kTriple : 0) + (k.d ? kTriple : 0) + (k.e ? kNumAtr + kNumVal : 0);
    double r = Checked([&] { return sf32231(a, b, k.c ? c : noneC, k.d ? d : noneD, k.e ? 2.5 : noneE, 0, kind); },
                       kept);
    EXPECT_EQ(Whole(r), Whole(made));
    EXPECT_EQ(ValuesOf(a, kTaskMark), std::vector<UL>{kTaskMark});
    EXPECT_EQ(ValuesOf(a, kKind), std::vector<UL>{kind});
    EXPECT_EQ(ValuesOf(a, kArg1), std::vector<UL>{b});
    EXPECT_EQ(ValuesOf(a, kArg2).size(), k.c ? 1u : 0u);
    EXPECT_EQ(ValuesOf(a, kArg3).size(), k.d ? 1u : 0u);
    EXPECT_EQ(First(a, kArg4), k.e ? 2.5 : 0.0);
  }
  // the none record: nothing stored, message word 462505
  UL b = Obj(), kind = Obj();
  EXPECT_EQ(Whole(Checked([&] { return sf32231(0, b, noneC, noneD, noneE, 0, kind); })), Whole(made));
  EXPECT_TRUE(WasShown(462505));
}

TEST_F(TaskRecordWords, StartingTheSameChildTwiceListsItOnce) {
  SetLit(476848, 41);
  UL a = Obj(), b = Obj(), kind = Obj(), stage = Obj(), stage2 = Obj();
  // four triples and the child's cell in the task list
  EXPECT_EQ(Whole(Checked([&] { return sf32410(a, b, kind, stage); }, 4 * kTriple + 1)), 41);
  EXPECT_EQ(Whole(Checked([&] { return sf32410(a, b, kind, stage2); })), 41);
  EXPECT_EQ(Elems(kTaskList), std::vector<UL>{b});
  EXPECT_EQ(ValuesOf(a, kChild), std::vector<UL>{b});
  EXPECT_EQ(ValuesOf(a, kStage), std::vector<UL>{stage2});
  EXPECT_EQ(ValuesOf(b, kTaskMark), std::vector<UL>{kTaskMark});
  EXPECT_EQ(ValuesOf(b, kKind), std::vector<UL>{kind});
  // the child gets neither arguments nor the ready mark
  EXPECT_TRUE(ValuesOf(b, kArg1).empty());
  EXPECT_TRUE(ValuesOf(b, 472429).empty());
}

TEST_F(TaskRecordWords, ClearingRemovesEveryTaskAttributeAndDeletingFreesTheRecord) {
  SetLit(471184, 52);
  UL a = Obj();
  UL plain[] = {kTaskMark, kKind, kArg1, kArg2, kArg3, 472429, 469676, kChild, kStage, 472424, kReportMark,
                kReportWord, kReportClass, 471189, 471509, 471869, 471134};
  std::vector<UL> vals;
  for (size_t i = 0; i <= std::size(plain); i++) vals.push_back(Obj());
  // the kept points are values the word removes but does not delete
  UL p = (UL)Point(1, 2, 3);
  WordMarks before = Marks();
  for (size_t i = 0; i < std::size(plain); i++) Put(a, plain[i], vals[i]);
  Put(a, 471509, vals.back());  // several task objects
  for (UL atr : {kArg4, 106760u, 106778u, 106800u}) PutNum(a, atr, 3.5);
  Put(a, 460267, p);
  EXPECT_EQ(Whole(sf32224(a)), 52);
  // every triple is gone with its cells: the store is as before them
  EXPECT_TRUE(LeftAsFound(before));
  for (UL atr : plain) EXPECT_TRUE(ValuesOf(a, atr).empty()) << atr;
  for (UL atr : {kArg4, 106760u, 106778u, 106800u}) EXPECT_FALSE(sfHasPlainVal(a, atr) == 1) << atr;
  EXPECT_TRUE(ValuesOf(a, 460267).empty());
  EXPECT_EQ(XYZ(p), (std::vector<double>{1, 2, 3}));
  sfDelPoi(p);
  // deleting: candidate records, task attributes, the task list, then freeing
  StandIn cands(32373, 0.0);
  UL b = Obj();
  Put(b, kTaskMark, kTaskMark);
  Put(b, kStage, Obj());
  sfApndVal(b, kTaskList);
  sf32442(b);
  EXPECT_EQ(cands.Calls(), 1u);
  EXPECT_EQ(cands.Args(0).at(0), b);
  EXPECT_TRUE(Elems(kTaskList).empty());
  EXPECT_TRUE(Freed(b));
  // a record that keeps other facts stays
  UL c = Obj(), other = Obj();
  Words({other});
  Put(c, kTaskMark, kTaskMark);
  Put(c, other, Obj());
  sf32442(c);
  EXPECT_FALSE(Freed(c));
  EXPECT_FALSE(ValuesOf(c, other).empty());
}

TEST_F(TaskRecordWords, FailureReportHoldsOnlyForAnUnacceptedClass) {
  SetLit(459890, Distinct(32433, 0));
  SetLit(453604, Distinct(32433, 1));
  SetLit(467274, Distinct(32433, 2));
  SetLit(455027, Distinct(32433, 3));
  SetLit(459890, 1);  // true
  SetLit(453604, 0);  // false
  UL accepted = Obj(), refused = Obj();
  PlantList(kAccepted, {accepted});
  struct {
    bool mark;
    UL cls;
    bool holds;
  } const kCases[] = {{false, refused, false}, {true, refused, true}, {true, accepted, false}, {false, 0, false}};
  for (const auto& k : kCases) {
    UL a = Obj();
    Put(a, kReportWord, Obj());
    if (k.mark) Put(a, kReportMark, kReportMark);
    if (k.cls) Put(a, kReportClass, k.cls);
    double r = Checked([&] { return sf32433(a); });
    EXPECT_EQ(oifret, k.holds ? 1u : 0u) << k.mark << " " << k.cls;
    EXPECT_EQ(Whole(r), Whole(k.holds ? Distinct(32433, 2) : Distinct(32433, 3)));
  }
}

TEST_F(TaskRecordWords, ConstantWordReturnsItsLiteral) {
  HandLit(32128, 0, 17);
  EXPECT_EQ(Whole(Call(32128, {3, 4})), 17);
}

}  // namespace task_records_test
