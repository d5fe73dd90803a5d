// The executor's frame, the fixed words and the rows of the primitives on
// numbers, variables, words and settings.
#include <set>

#include "tlan/primitives/primitives.h"
#include "tlan_fixture.h"

namespace executor_test {

using ExecutorTest = TLanTest;

TEST_F(ExecutorTest, ABadStatementCellChangesNothing) {
  UL ring = ListOf({Num(1)});
  UL rr = ResultRegister = 1234;
  ExecuteBuiltinVerb(1, 0, 1, ring, 0);
  EXPECT_TRUE(Traced("ErExeP-BadAdr"));
  EXPECT_EQ(ResultRegister, rr);
  EXPECT_EQ(PVUseI[1], 0u);
  EXPECT_EQ(te[ring], TeList);  // not released
}

TEST_F(ExecutorTest, NoBodyKeepsTheResult) {
  UL v = Prog("nobody", "( 5 ret ) ( 1 2 nop )");
  EXPECT_NEAR(RunNum(v), 5, 1e-9);
  EXPECT_EQ(PVUseI[13], 1u);
}

TEST_F(ExecutorTest, PrimitivesNotBuiltYetSaySo) {
  Declare(W("prim677"), 2, 677);
  Declare(W("prim800"), 2, 800);
  UL v = Prog("later", "( 5 ret ) ( 1 2 prim800 ) ( 1 2 prim677 )");
  EXPECT_NEAR(RunNum(v), 0, 1e-9);  // the declared row's neutral number
  EXPECT_TRUE(Traced("NotYetAvailable.Primitive=800"));
  EXPECT_TRUE(Traced("NotYetAvailable.SnapshotWord"));
  EXPECT_EQ(PVUseI[800], 1u);
}

TEST_F(ExecutorTest, UseCountersAndTheirReport) {
  UL v = Prog("counted", "( ( 1 2 add ) ( 3 4 add ) add )");
  Run(v);
  EXPECT_EQ(PVUseI[1], 3u);
  CountPrimitiveUse(412);
  for (int i = 0; i < 1500; i++) CountInterpretedUse(412);
  EXPECT_EQ(PVUseI[412], 1000u);
  CountInterpretedUse(1000);  // not counted, no harm
  TraceOpen();
  ChkPV();
  std::string t = Trace();
  EXPECT_NE(t.find("//ChkPV===================== 1000.000 "), std::string::npos);
  EXPECT_NE(t.find("//fcd= 1.000 s= 0.000 i= 3.000 t= 3.000 "), std::string::npos);
  EXPECT_NE(t.find("//fcd= 412.000 s= 1.000 i= 1000.000 t= 1001.000 "), std::string::npos);
  ClearPrimitiveUse();
  EXPECT_EQ(PVUseI[412], 0u);
}

TEST_F(ExecutorTest, TheEmbeddedVariableTagRunsOnce) {
  UL v = Prog("locals", "( lv varin ) ( lv 5 setq ) ( ( lv lv add ) ret )");
  EXPECT_NEAR(RunNum(v), 10, 1e-9);
  UL live = LiveCells();
  EXPECT_NEAR(RunNum(v), 10, 1e-9);
  EXPECT_EQ(LiveCells(), live);
  EXPECT_FALSE(IfVar(W("lv")));  // only the copy's local was a variable
}

TEST_F(ExecutorTest, AnswerWordGivesTheVerbsAnswer) {
  // word 68 has no text: the program holds its code directly
  UL v = W("answer68");
  Declare(v, 4, 0);
  std::vector<UL> c = Codes("( 6 ret ) ( 1 2 add )");
  c.push_back(CdAnswerWord);
  c.push_back(CdSemi);
  StoreProgram(v, c);
  EXPECT_NEAR(RunNum(v), 6, 1e-9);
}

TEST_F(ExecutorTest, VariableRows) {
  UL v = Prog("vars",
              "( p varex ) ( p 3 setq ) ( q varex ) ( q p setq ) ( r varex ) ( r somecode setq ) "
              "( ( q num ) ret )");
  EXPECT_NEAR(RunNum(v), 3, 1e-9);
  EXPECT_NEAR(GVC(W("r")), (double)W("somecode"), 1e-6);
  // setq on a word that is no variable reports and changes nothing
  UL w = Prog("notvar", "( nv 4 setq )");
  EXPECT_EQ(Run(w), W("nv"));
  EXPECT_TRUE(Traced("Er.NotVar_setq.l1="));
  EXPECT_FALSE(IfVar(W("nv")));
  // num of a word that is no variable: 0 after the report
  UL x = Prog("numnot", "( ( nv2 num ) ret )");
  EXPECT_NEAR(RunNum(x), 0, 1e-9);
  EXPECT_TRUE(Traced("NotVar.l1="));
  // a fresh variable of its own, head value 3
  UL y = Prog("fresh", "( 2.5 newvar )");
  UL code = (UL)(RunNum(y) + 0.5);
  EXPECT_EQ(tc[code], 3u);
  EXPECT_NEAR(GVC(code), 2.5, 1e-9);
  // a variable that takes its own code; one that is emptied
  UL z = Prog("selfs", "( sv varex ) ( sv selfnum ) ( ev varex ) ( ev empty )");
  Run(z);
  EXPECT_NEAR(GVC(W("sv")), (double)W("sv"), 1e-6);
  EXPECT_FALSE(IfVar(W("ev")));
  EXPECT_TRUE(IsEmptyRing(W("ev")));
}

TEST_F(ExecutorTest, ReadingAVariableThroughAnother) {
  UL target = Num(77);
  UL v = Prog("indir", "( ptr varex ) ( ptr " + std::to_string(target) + " setq ) ( ( ptr indirect ) ret )");
  EXPECT_NEAR(RunNum(v), 77, 1e-6);
}

TEST_F(ExecutorTest, RunTimeDeclarationsLinkTheirUses) {
  UL w = W("dbl");
  StoreProgram(w, Codes("( ( arg1 arg1 add ) ret ) ;"));
  UL v = Prog("declares", "( dbl declT ) ( ( 5 dbl ) ret )");
  EXPECT_NEAR(RunNum(v), 10, 1e-9);
  EXPECT_EQ(KindOfWord(w), 6);
  EXPECT_TRUE(Traced("iMs.DeclrPVbT"));
  // declaring twice leaves two kind cells; undeclaring removes the first
  UL u = W("twokinds");
  UL d = Prog("decl2", "( twokinds declN ) ( twokinds declN ) ( twokinds undecl )");
  Run(d);
  EXPECT_TRUE(IsKindCell(tp[u]));
  EXPECT_FALSE(IsKindCell(tp[tp[u]]));
}

TEST_F(ExecutorTest, TicksAndTests) {
  US tick = LogicalTick;
  UL v = Prog("ticks", "( 1 1 ieq ) ( 1 1 ine ) ( ( 2 2 ieqa ) ret )");
  EXPECT_NEAR(RunNum(v), 1, 1e-9);
  EXPECT_EQ(LogicalTick, (US)(tick + 1));
}

TEST_F(ExecutorTest, SettingsRows) {
  // the print level and the reader's display lines are global; the
  // backtracking settings belong to the process (see the backtracking tests)
  UL v = Prog("settings", "( 3 plev ) ( 7 showchars ) ( ( 4 steps ) ret )");
  EXPECT_NEAR(RunNum(v), 4, 1e-9);
  EXPECT_EQ(ErrPrintLevel, 3u);
  EXPECT_EQ(ShowCharsLine, 7u);
}

TEST_F(ExecutorTest, PrintingRows) {
  UL v = Prog("prints", "( alpha prword ) ( 2.5 prnum ) ( newline )");
  gTextLog.clear();
  Run(v);
  EXPECT_TRUE(Drawn(" alpha"));
  EXPECT_TRUE(Drawn(" 2.500000"));
}

// The table of primitives: row n holds the number n, from 0 without a gap,
// and every row has a name of its own that can stand in a message.
TEST_F(ExecutorTest, ThePrimitiveTableIsWhole) {
  ASSERT_GE(PrimRowCount, 300u);
  std::set<std::string> names;
  for (UL n = 0; n < PrimRowCount; n++) {
    const PrimRow& r = PrimRows[n];
    EXPECT_EQ(r.number, n);
    ASSERT_NE(r.name, nullptr) << n;
    std::string name = r.name;
    EXPECT_FALSE(name.empty()) << n;
    for (char ch : name) EXPECT_TRUE(isalnum((unsigned char)ch)) << n << " " << name;
    EXPECT_TRUE(names.insert(name).second) << "named twice: " << name;
    if (n < 300) EXPECT_NE(r.run, nullptr) << n << " " << name;
  }
  EXPECT_EQ(PrimRowOf(PrimRowCount), nullptr);
  EXPECT_EQ(PrimRowOf(0xFFFFFFFFu), nullptr);
  EXPECT_EQ(PrimRowOf(2)->fetch, PrimFetch::Keep);  // setq reads its words as written
}

// A row that is declared but not built names itself the first time it runs,
// fetches and releases its arguments and gives the number 0.
TEST_F(ExecutorTest, DeclaredRowsNotBuiltSayTheirNames) {
  UL verb = ListOf({W("later")});
  for (UL n = 0; n < PrimRowCount; n++) {
    if (PrimRows[n].run != nullptr) continue;
    TraceOpen();
    UL a = Num(1), b = Num(2);
    UL live = LiveCells();
    UL ring = ListOf({a, b});
    ResultRegister = 4321;
    ExecuteBuiltinVerb(2, tp[verb], n, ring, 0);
    std::string said = std::string("NotYetAvailable.") + PrimRows[n].name;
    EXPECT_TRUE(Traced(said)) << said;
    EXPECT_EQ(GVC(ResultRegister), 0.0) << n;
    ReleaseOvl(ResultRegister);
    EXPECT_EQ(LiveCells(), live) << "argument ring of " << n << " not released";
    EXPECT_EQ(PVUseI[n], 1u) << n;
    // once per row
    TraceOpen();
    ExecuteBuiltinVerb(2, tp[verb], n, ListOf({a, b}), 0);
    EXPECT_FALSE(Traced(said)) << said;
  }
}

// Every built row, given arguments that are no cells, words or rings of use
// (0, a code past the store, a negative number, a plain word), gives some
// result without touching memory outside the store.
TEST_F(ExecutorTest, EveryRowBearsBadArguments) {
  UL verb = ListOf({W("anyrow")});
  const double kBad[] = {0, -1, 6.5e6, 4294967295.0, 1e300};
  for (UL n = 1; n < PrimRowCount; n++) {
    if (PrimRows[n].run == nullptr) continue;
    // the by-name block rows reach stand-ins that speak once in a process;
    // their own tests hear them
    if (n >= 234 && n <= 242) continue;
    for (double x : kBad) {
      UL ring = ListOf({Num(x), Num(x), Num(x), Num(x), Num(x), W("plainword")});
      ExecuteBuiltinVerb(2, tp[verb], n, ring, 0);
    }
  }
  EXPECT_EQ(tc[tp[verb]], W("anyrow"));
}

}  // namespace executor_test
