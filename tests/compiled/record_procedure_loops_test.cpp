// Record procedure loops and queued records: the loops that run the record
// procedure until its end value (and stop, reported, when it never comes),
// the pending list worked off record by record, the new record run through
// the procedure, and the fixed records of the ActiveList.
#include <map>

#include "record_section_fixture.h"

namespace record_procedure_loops_test {

constexpr UL kKind96 = 108596, kEntries = 108930, kVerb = 154831;

class RecordProcedureLoops : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kKind96, kEntries, kVerb, 208934, 209863, 209698, 151214, 125878, 128466, 210823, 208945,
           208992, 208469, 100296, 111894, 208820, 209335, 94702});
    SetLit(10421, 1);
  }
  // Verb word `code` (a compiled word of no arguments) made a translated
  // TLan verb, so that a sentence of it runs its compiled word.
  void TranslatedVerb(UL code, const char* name) {
    PlantWord(code, name);
    Def(name, 4, "( 0 ret )");
    Put(code, W("cifTranslated"), W("cYes"));
  }
};

TEST_F(RecordProcedureLoops, LoopsRunTheProcedureToTheirEndValue) {
  const UL a = Obj(), b = Obj(), c = Obj();
  struct {
    UL code, endCell;
  } const kLoops[] = {{18601, 207187}, {18619, 207757}, {18609, 207682}};
  StandIn pending(23959, 0.0);
  for (const auto& loop : kLoops) {
    SetLit(loop.endCell, c);
    std::map<double, double> next = {{a, b}, {b, c}};
    StandIn proc(18636, [&](const std::vector<double>& x) { return next[x[0]]; });
    Call(loop.code, {(double)a});
    ASSERT_EQ(proc.Calls(), 2u) << loop.code;
    EXPECT_EQ(proc.Args(1)[0], (double)b);
    Call(loop.code, {(double)c});
    EXPECT_EQ(proc.Calls(), 2u) << "a record equal to the end value does nothing";
  }
  EXPECT_EQ(pending.Calls(), 2u) << "only sf18609 works off the pending list, after each step";
}

TEST_F(RecordProcedureLoops, AProcedureThatNeverEndsIsStopped) {
  SetLit(207187, 0);
  StandIn proc(18636, [](const std::vector<double>& x) { return x[0]; });
  Call(18601, {5});
  EXPECT_TRUE(Drawn("Er.RecordLoopOvr"));
  EXPECT_EQ(proc.Calls(), 100000u);
}

TEST_F(RecordProcedureLoops, PendingListWorkedOff) {
  SetLit(211238, 0);
  SetLit(211363, 0);
  SetLit(208044, 0);
  SetLit(207164, 6);
  SetLit(207337, 0);
  const UL keep = W("keep");
  SetLit(207277, keep);
  TranslatedVerb(24373, "qverbone");
  TranslatedVerb(24364, "qverbtwo");
  StandIn v1(24373, 1.0), v2(24364, 2.0);
  sCallDVerb(ListOf({24373}));  // the first run may enter words
  sCallDVerb(ListOf({24364}));
  ASSERT_EQ(v1.Calls(), 1u) << "a sentence of the verb word runs its compiled word";
  // nothing queued: nothing runs
  StandIn del(22037, 0.0);
  StandIn eval(21647, (double)keep);
  Call(23959);
  EXPECT_EQ(eval.Calls(), 0u);
  // q1 without a kind: its own verb runs, it is neither evaluated nor deleted
  const UL q1 = Obj(), q2 = Obj(), q3 = Obj(), q4 = Obj(), ans = Obj(), copy = Obj();
  Put(q1, kVerb, 24373);
  // q2 with an entry list answers an object: q2 is deleted and the answer's verb runs
  Put(q2, kKind96, W("k"));
  Put(q2, kEntries, Obj());
  Put(q2, kVerb, 24373);
  Put(ans, kVerb, 24364);
  // q3 without one is read through a copy whose answer keeps it: the copy's
  // verb runs and the copy is deleted after it
  Put(q3, kKind96, W("k"));
  Put(copy, kVerb, 24364);
  // q4 without a verb word runs nothing
  for (UL q : {q1, q2, q3, q4}) Put(208934, 209863, q);
  StandIn derive(21756, (double)copy);
  StandIn answer(21647, [&](const std::vector<double>& x) {
    EXPECT_EQ(x[1], 6);
    EXPECT_EQ(x[2], 94702);
    return x[0] == q2 ? (double)ans : (double)keep;
  });
  Call(23959);
  EXPECT_EQ(v1.Calls(), 2u) << "q1 only";
  EXPECT_EQ(v2.Calls(), 3u) << "the answer of q2 and the copy of q3";
  ASSERT_EQ(answer.Calls(), 2u);
  EXPECT_EQ(answer.Args(1)[0], (double)copy);
  ASSERT_EQ(del.Calls(), 2u);
  EXPECT_EQ(del.Args(0)[0], (double)q2);
  EXPECT_EQ(del.Args(1)[0], (double)copy);
  EXPECT_EQ(derive.Calls(), 1u);
}

TEST_F(RecordProcedureLoops, NewRecordRunThroughTheProcedure) {
  PlantWord(208365, "NewRecordRun");
  const UL n = Obj(), owner = W("owner"), kind = W("kind"), value = W("value");
  Put(n, 100296, W("verdictword"));
  StandIn make(21370, (double)n);
  StandIn loop(18609, 0.0);
  TraceFromHere();
  EXPECT_EQ(Call(23914, {(double)owner, (double)kind, (double)value}, 2 * kTriple), (double)n);
  EXPECT_EQ(make.Args(0), (std::vector<double>{(double)owner, (double)kind}));
  EXPECT_EQ(First(n, 208945), value);
  EXPECT_EQ(First(n, 125878), 128466u);
  ASSERT_EQ(loop.Calls(), 1u);
  EXPECT_EQ(loop.Args(0)[0], (double)n);
  EXPECT_TRUE(Traced("NewRecordRun"));
  EXPECT_TRUE(Traced("verdictword"));
}

TEST_F(RecordProcedureLoops, FixedRecordsOfTheActiveList) {
  PlantWord(208779, "ActiveFirst");
  PlantWord(209493, "ActiveSecond");
  std::vector<UL> made;
  for (int i = 0; i < 4; i++) made.push_back(Obj());
  UL k = 0;
  StandIn make(21370, [&](const std::vector<double>&) { return (double)made.at(k++); });
  // the first value of the list makes its attribute; each record gets its state word
  Call(24004, {}, 2 * kTriple);
  Call(24013, {}, kVal + 2 * kTriple);
  EXPECT_EQ(First(made[1], 208992), 208469u);
  EXPECT_EQ(First(made[0], 208992), 0u);
  Call(23995, {}, 2 * (kVal + kTriple));
  EXPECT_EQ(ValuesOf(209698, 151214), made);
  for (UL r : made) EXPECT_EQ(First(r, 125878), 210823u);
  ASSERT_EQ(make.Calls(), 4u);
  EXPECT_EQ(make.Args(0), (std::vector<double>{111894, 208820}));
  EXPECT_EQ(make.Args(3), (std::vector<double>{111894, 209335}));
  EXPECT_TRUE(Drawn("ActiveFirst"));
  EXPECT_TRUE(Drawn("ActiveSecond"));
}

}  // namespace record_procedure_loops_test
