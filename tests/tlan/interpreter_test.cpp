// Programs run through the interpreter: arithmetic, conditions, jumps, the
// three verb forms, TLan-defined verbs calling each other, and what a run
// leaves behind.
#include <cmath>

#include "tlan_fixture.h"

namespace interpreter_test {

using InterpreterTest = TLanTest;

struct ProgCase {
  const char* text;
  double want;
};

// Each program leaves its answer with "ret".
const ProgCase kArithmetic[] = {
    {"( ( 2 3 add ) ret )", 5},
    {"( ( 2 add 3 ) ret )", 5},  // an L verb written after its first argument
    {"( ( 10 4 sub ) ret )", 6},
    {"( ( 6 7 mul ) ret )", 42},
    {"( ( 7 2 div ) ret )", 3.5},
    {"( ( 7 3 mod ) ret )", 1},
    {"( ( 7.4 3 mod ) ret )", 1},
    {"( ( -8 3 mod ) ret )", -1},  // -8 + 0.5 cut toward zero is -7
    {"( ( -7 3 mod ) ret )", 0},   // -7 + 0.5 cut toward zero is -6
    {"( ( 7 0 mod ) ret )", 0},  // reported, neutral
    {"( ( 2 10 pow ) ret )", 1024},
    {"( ( 5 0 pow ) ret )", 1},
    {"( ( 2 -3 pow ) ret )", 0},  // reported, neutral
    {"( ( 0.5 100000000 pow ) ret )", 0},
    {"( ( 1 2000000000 pow ) ret )", 1},
    {"( ( 16 sqrt sqrt ) ret )", 2},  // T verbs chain left to right
    {"( ( 2.7 trunc ) ret )", 2},
    {"( ( -2.7 trunc ) ret )", -2},
    {"( ( 2.5 round ) ret )", 3},
    {"( ( ( 1 2 add ) ( 3 4 add ) mul ) ret )", 21},
    {"( ( ( 3.2 3.4 geq ) ( 3.2 3.4 ge ) add ) ret )", 1},
    {"( ( ( 1 1 and ) ( 0 1 or ) add ) ret )", 2},
    {"( ( 1 not ) ret )", 0},
    {"( ( 5 not ) ret )", 1},
};

TEST_F(InterpreterTest, ArithmeticAndTests) {
  int i = 0;
  for (const ProgCase& c : kArithmetic) {
    std::string name = "calc" + std::to_string(i++);
    UL v = Prog(name.c_str(), c.text);
    EXPECT_NEAR(RunNum(v), c.want, 1e-6) << c.text;
    ExpectNoRunLeft();
  }
  EXPECT_TRUE(Traced("Er.ModByZero"));
  EXPECT_TRUE(Traced("Er.PowNegExp"));
}

const ProgCase kConditions[] = {
    {"if ( 3 2 gt ) then ( 1 ret ) else ( 2 ret )", 1},
    {"if ( 2 3 gt ) then ( 1 ret ) else ( 2 ret )", 2},
    {"( x varex ) ( x 5 setq ) if ( 1 2 gt ) then ( x 6 setq ) ( ( x num ) ret )", 5},
    {"( 5 ret ) if ( 1 2 gt ) then ( 6 ret )", 0},  // the test's own result
    {"( 5 ret ) if ( 2 1 gt ) then ( 6 ret )", 6},
    {"( 5 ret ) if ( 1 2 gt ) then ( 6 ret ) ( 7 ret )", 7},
    {"( 1 setif ) if then ( 8 ret ) else ( 9 ret )", 8},
    {"( 0 setif ) if then ( 8 ret ) else ( 9 ret )", 9},
    {"( 4 ret ) skip newline", 4},  // "skip" passes over one value cell
    {"( 1 ret ) ; ( 2 ret ) ;", 1},  // the run stops at the first ";"
};

TEST_F(InterpreterTest, ConditionsAndSkip) {
  int i = 0;
  for (const ProgCase& c : kConditions) {
    std::string name = "cond" + std::to_string(i++);
    UL v = Prog(name.c_str(), c.text);
    EXPECT_NEAR(RunNum(v), c.want, 1e-9) << c.text;
    ExpectNoRunLeft();
  }
}

TEST_F(InterpreterTest, GotoLoopCountsToTen) {
  UL v = Prog("count",
              "( i varex ) ( i 0 setq ) label L1 ( i ( i 1 add ) setq ) "
              "if ( i 10 lt ) then ( goto L1 ) ( i num )");
  EXPECT_NEAR(RunNum(v), 10, 1e-9);
  EXPECT_NEAR(GVC(W("i")), 10, 1e-9);
  ExpectNoRunLeft();
  // a second run prepares nothing and leaves the store as the first left it
  UL live = LiveCells();
  EXPECT_NEAR(RunNum(v), 10, 1e-9);
  EXPECT_EQ(LiveCells(), live);
}

TEST_F(InterpreterTest, GotoTakesTheLastOfTwoLabels) {
  UL v = Prog("twolabels",
              "goto A label A ( 1 ret ) goto B label A ( 2 ret ) label B");
  EXPECT_NEAR(RunNum(v), 2, 1e-9);
}

TEST_F(InterpreterTest, GotoWithoutItsLabelReportsAndGoesOn) {
  UL v = Prog("nolabel", "( 3 ret ) goto Nowhere ( 4 ret )");
  EXPECT_NEAR(RunNum(v), 4, 1e-9);
  EXPECT_TRUE(Traced("Er.NotFoundLavel"));
  ExpectNoRunLeft();
}

TEST_F(InterpreterTest, NVerbsTakeNothingFromTheProgram) {
  UL v = Prog("nverb", "( newline ) ( 12 prnum ) ( space ) ( 3 ret )");
  gTextLog.clear();
  EXPECT_NEAR(RunNum(v), 3, 1e-9);
  EXPECT_NE(Screen().find(" 12.000000"), std::string::npos);
}

TEST_F(InterpreterTest, TLanVerbsCallEachOther) {
  Def("double", 6, "( n varin ) ( n arg1 setq ) ( ( n n add ) ret )");
  Def("plus", 5, "( a varin ) ( b varin ) ( a arg1 setq ) ( b arg2 setq ) ( ( a b add ) ret )");
  UL main = Prog("main", "( ( ( 21 double ) ( 1 2 plus ) add ) ret )");
  EXPECT_NEAR(RunNum(main), 45, 1e-9);
  ExpectNoRunLeft();
  UL live = LiveCells();
  EXPECT_NEAR(RunNum(main), 45, 1e-9);
  EXPECT_EQ(LiveCells(), live) << "a call leaves cells behind";
}

TEST_F(InterpreterTest, RecursiveFibonacci) {
  Def("fib", 6,
      "( n varin ) ( n arg1 setq ) "
      "if ( n 2 lt ) then ( n ret ) "
      "else ( ( ( ( n 1 sub ) fib ) ( ( n 2 sub ) fib ) add ) ret )");
  UL main = Prog("fibmain", "( ( 15 fib ) ret )");
  EXPECT_NEAR(RunNum(main), 610, 1e-6);
  ExpectNoRunLeft();
  UL live = LiveCells();
  EXPECT_NEAR(RunNum(main), 610, 1e-6);
  EXPECT_EQ(LiveCells(), live) << "local variables or frames left behind";
}

TEST_F(InterpreterTest, AVerbHandsItsAnswerToItsCaller) {
  Def("seven", 4, "( 7 ret )");
  Def("sevenT", 6, "( 7 ret )");
  Def("noanswer", 4, "( 1 2 add )");
  // the call's result is the called verb's answer, in a pool variable of its own
  UL main = Prog("answers", "( 1 ret ) ( seven )");
  EXPECT_NEAR(RunNum(main), 7, 1e-9);
  // an L or T call at the end of its group gives the group its result
  UL m1 = Prog("answers1", "( ( ( 0 sevenT ) ( 1 sevenT ) add ) ret )");
  EXPECT_NEAR(RunNum(m1), 14, 1e-9);
  // a verb that sets no answer hands on the answer variable as it found it
  UL m2 = Prog("answers2", "( 5 ret ) ( noanswer )");
  EXPECT_NEAR(RunNum(m2), 5, 1e-9);
  ExpectNoRunLeft();
}

TEST_F(InterpreterTest, AVerbWithoutProgramDoesNothing) {
  UL empty = W("noprog");
  Declare(empty, 4, 0);
  EXPECT_EQ(Run(empty), 0u);
  UL main = Prog("callsempty", "( 6 ret ) ( noprog ) ( 7 ret )");
  EXPECT_NEAR(RunNum(main), 7, 1e-9);
  ExpectNoRunLeft();
}

TEST_F(InterpreterTest, TwoCallsRunOnTwoCopies) {
  Def("twice", 6, "( k varin ) ( k arg1 setq ) ( ( k 1 add ) ret )");
  UL main = Prog("copies", "( ( ( 1 twice ) ( 10 twice ) add ) ret )");
  EXPECT_NEAR(RunNum(main), 13, 1e-9);
}

TEST_F(InterpreterTest, EchoPrintsEachCalledVerb) {
  Def("echoed", 4, "( 1 ret )");
  UL main = Prog("echomain", "( 1 echo ) ( echoed ) ( 0 echo )");
  gTextLog.clear();
  Run(main);
  EXPECT_TRUE(Drawn("echoed"));
}

TEST_F(InterpreterTest, TranslatedVerbRunsCompiledUnlessIntrMode) {
  UL v = Def("compiledone", 4, "( 9 ret )");
  to = v;
  ta = W("cifTranslated");
  tv = W("cYes");
  SetTrpLinkMode();
  StoreTriple();
  UL main = Prog("callscompiled", "( 5 ret ) ( compiledone )");
  // the dispatcher holds no compiled words: the call gives 0.0
  EXPECT_NEAR(RunNum(main), 0, 1e-9);
  EXPECT_FALSE(HasPreparedProgram(v));
  IntrMode = 1;
  UL main2 = Prog("callsinterpreted", "( 5 ret ) ( compiledone )");
  EXPECT_NEAR(RunNum(main2), 9, 1e-9);
  IntrMode = 0;
}

TEST_F(InterpreterTest, TwoProcessesTakeTurns) {
  // B is queued first; A starts it by its first return, B runs to its end,
  // then A goes on.
  Def("tick", 4, "( 0 ret )");
  UL b = Prog("procB", "( 2 prnum ) ( tick ) ( 3 prnum )");
  UL a = Prog("procA", "( 1 prnum ) ( tick ) ( 4 prnum ) ( 5 ret )");
  UL sb = StartVerbStack(b);
  ASSERT_NE(sb, 0u);
  AddProcess(sb, 0, 10);
  gTextLog.clear();
  EXPECT_NEAR(RunNum(a), 5, 1e-9);
  std::string s = Screen();
  size_t p1 = s.find(" 1.0"), p2 = s.find(" 2.0"), p3 = s.find(" 3.0"), p4 = s.find(" 4.0");
  ASSERT_NE(p1, std::string::npos);
  ASSERT_NE(p4, std::string::npos);
  EXPECT_LT(p1, p2);
  EXPECT_LT(p2, p3);
  EXPECT_LT(p3, p4);
  // B ended while no loop owned it: it is closed with A's run
  ExpectNoRunLeft();
}

TEST_F(InterpreterTest, HigherPriorityProcessRunsFirstAtEveryReturn) {
  Def("tock", 4, "( 0 ret )");
  UL b = Prog("hiB", "( 2 prnum ) ( tock ) ( 3 prnum ) ( tock ) ( 4 prnum )");
  UL a = Prog("loA", "( 1 prnum ) ( tock ) ( 5 prnum )");
  UL sb = StartVerbStack(b);
  AddProcess(sb, 0, 20);
  gTextLog.clear();
  Run(a);
  std::string s = Screen();
  EXPECT_LT(s.find(" 4.0"), s.find(" 5.0"));
  ExpectNoRunLeft();
}

TEST_F(InterpreterTest, ARunLeavesNoCellsBehind) {
  Def("inner", 6, "( x varin ) ( x arg1 setq ) if ( x 0 gt ) then ( ( ( x 1 sub ) inner ) ret ) else ( 0 ret )");
  UL main = Prog("leaks", "( ( 30 inner ) ret )");
  Run(main);
  UL live = LiveCells();
  for (int i = 0; i < 5; i++) Run(main);
  EXPECT_EQ(LiveCells(), live);
  ExpectNoRunLeft();
}

TEST_F(InterpreterTest, VarexDeclaresOnceAndWarnsAtLevelThree) {
  UL v = Prog("declares", "( gx varex ) ( gx varex )");
  ErrPrintLevel = 3;
  gTextLog.clear();
  EXPECT_EQ(Run(v), 1u);  // the result of "varex"
  EXPECT_TRUE(IfVar(W("gx")));
  EXPECT_TRUE(Drawn("Warn.Dupl.varex:"));
}

TEST_F(InterpreterTest, ProcessResultWithoutReturnValueIsOne) {
  UL v = Prog("noret", "( 7 ret )");
  EXPECT_EQ(ExeVerbStack(v, 0), 1u);
  ExpectNoRunLeft();
}

}  // namespace interpreter_test
