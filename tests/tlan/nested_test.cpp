// Running TLan from native code and from TLan code: the temporary verb, the
// nested run as a process of its own, what it leaves behind, and the
// primitive rows 228 to 233 in small programs.
#include <string>

#include "tlan_fixture.h"

namespace nested_test {

struct NestedTest : TLanTest {
  void SetUp() override {
    TLanTest::SetUp();
    const struct {
      const char* name;
      UL prim;
    } kRows[] = {{"mkverb", 228}, {"runring", 229}, {"ltest", 230},
                 {"runs", 231},   {"dvd", 232},     {"dvdb", 233}};
    for (const auto& r : kRows) Declare(W(r.name), 2, r.prim);
  }
  static std::string N(UL code) { return std::to_string(code); }
  // (20 + 22) as a sentence: "( 20 22 add ) ret".
  static UL Sum(double a, double b) { return ListOf({CdOpen, Num(a), Num(b), W("add"), CdClose, W("ret")}); }
  // Back-link cells in the rings of the words a temporary program uses.
  static UL BackLinks() {
    UL n = 0;
    for (UL w : {CdSeq, CdOpen, CdClose, CdSemi, W("add"), W("ret")}) {
      UL c = tp[w];
      for (LoopGuard g; c != w && LinkOk(c) && !g.Looped(c); c = tp[c])
        if (te[c] == TeValLink || te[c] == TeAtrLink) n++;
    }
    return n;
  }
};

TEST_F(NestedTest, TheVerbWordAloneRunsTheVerb) {
  Def("ncMultiProcA", 4, "( 7 ret )");
  EXPECT_EQ(RunMultiProcA(), 7);
  ExpectNoRunLeft();
}

TEST_F(NestedTest, ResultIsAVariableAndSCallDVerbGivesItsNumber) {
  UL s = Sum(20, 22);
  std::vector<UL> words = Elems(s);
  UL r = (UL)RunTLanVerb(s);
  ASSERT_TRUE(r != 0 && IfVar(r)) << r;
  EXPECT_NEAR(GVC(r), 42, 1e-9);
  EXPECT_EQ(Elems(s), words) << "the sentence stays the caller's";
  EXPECT_NEAR(sCallDVerb(s), 42, 1e-9);
  ExpectNoRunLeft();
  // sCallDVerb gives the pool variable back
  sCallDVerb(s);
  bool anyBusy = false;
  for (UL i = 1; i < OVARPVNLEN; i++) anyBusy |= ResultPoolBusy[i] != 0;
  EXPECT_FALSE(anyBusy);
}

// The rooms below the interpreter run a sentence through the store's hook,
// which the interpreter sets at start-up: the same run as RunTLanVerb. With
// the hook empty nothing runs and the result is 0.
TEST_F(NestedTest, TheStoresHookRunsASentence) {
  ASSERT_EQ(TLanVerbHook, &RunTLanVerb);
  UL s = Sum(20, 22);
  UL r = (UL)RunTLanSentence(s);
  ASSERT_TRUE(r != 0 && IfVar(r)) << r;
  EXPECT_NEAR(GVC(r), 42, 1e-9);
  ExpectNoRunLeft();
  double (*keep)(unsigned) = TLanVerbHook;
  TLanVerbHook = nullptr;
  const UL tzBefore = tz;
  EXPECT_EQ(RunTLanSentence(s), 0.0);
  TLanVerbHook = keep;
  EXPECT_EQ(tz, tzBefore) << "nothing ran";
  HookTLanResets();
  EXPECT_EQ(TLanVerbHook, &RunTLanVerb);
}

TEST_F(NestedTest, RunsInARowLeaveNothingBehind) {
  UL s = Sum(1, 2);
  RunTLanVerb(s);  // the first run may enter words
  UL live = LiveCells(), links = BackLinks();
  EXPECT_NEAR(GVC((UL)RunTLanVerb(s)), 3, 1e-9);
  EXPECT_NEAR(GVC((UL)RunTLanVerb(s)), 3, 1e-9);
  EXPECT_EQ(BackLinks(), links) << "the temporary programs made no back-links";
  EXPECT_EQ(LiveCells(), live) << "both temporary verbs are deleted";
  ExpectNoRunLeft();
}

TEST_F(NestedTest, SentenceSkipDeletesItsSentenceAndGoesOnAfterTheStatement) {
  // a program ring of value cells: stmt ")" next
  UL prog = NewEmptyRing();
  for (UL w : {W("next"), CdClose, W("stmt")}) {
    tb = prog, tbe = TeVal, tbc = w;
    tim();
  }
  UL stmt = tp[prog];
  UL s = Sum(40, 2);
  UL r = RunSentenceSkip(s, stmt, prog);
  EXPECT_NEAR(GVC(r), 42, 1e-9);
  EXPECT_EQ(te[s], TeFree);
  EXPECT_EQ(NextStmtReg, tp[stmt]);
  // RunTLanVerb alone keeps it
  UL t = Sum(1, 1);
  RunTLanVerb(t);
  EXPECT_NE(te[t], TeFree);
}

TEST_F(NestedTest, BadSentencesAndVerbRingsAreNeverRun) {
  UL live = LiveCells();
  // a free cell as the sentence: its link leads into the free list
  EXPECT_EQ(RunTLanVerb(tzmx + 100), 0.0);
  EXPECT_TRUE(Drawn("Er.RunVerbNested.ProgramNotWhole"));
  EXPECT_EQ(LiveCells(), live);
  // a sentence whose ring runs into a loop that misses its head
  UL s = ListOf({Num(1), Num(2), W("add")});
  UL c2 = tp[tp[s]], c3 = tp[c2];
  tp[c3] = c2;
  live = LiveCells();
  EXPECT_EQ(RunTLanVerb(s), 0.0);
  EXPECT_EQ(LiveCells(), live);
  tp[c3] = s;
  // verb rings of 229 that are none, free, or have no program
  gTextLog.clear();
  EXPECT_EQ(RunVerbRing(0), 0u);
  EXPECT_EQ(RunVerbRing(tzmx + 100), 0u);
  EXPECT_TRUE(Drawn("Er.RunVerbNested="));
  UL bare = onew();
  EXPECT_EQ(RunVerbRing(bare), 0u);
  EXPECT_EQ(te[bare], TeFree);
  ExpectNoRunLeft();
  // and a good sentence runs after all of them
  EXPECT_NEAR(sCallDVerb(Sum(2, 2)), 4, 1e-9);
}

TEST_F(NestedTest, RunRowsInPrograms) {
  UL s = Sum(20, 22), t = Sum(2, 3);
  // two sentences run as the arguments of one statement
  UL m1 = Prog("nest1", "( ( ( " + N(s) + " runs ) ( " + N(t) + " runs ) add ) ret )");
  EXPECT_NEAR(RunNum(m1), 47, 1e-9) << Screen();
  // inside a called verb, whose frame goes on after the run
  Def("mid", 6, "( k varin ) ( k arg1 setq ) ( ( ( " + N(s) + " runs ) k add ) ret )");
  UL m2 = Prog("nest2", "( ( ( 100 mid ) 1 add ) ret )");
  EXPECT_NEAR(RunNum(m2), 143, 1e-9) << Screen();
  // a nested run that runs a nested run of its own
  UL deep = ListOf({CdOpen, Num(5), W("mid"), CdClose, W("ret")});
  UL m3 = Prog("nest3", "( ( ( " + N(deep) + " runs ) 1 add ) ret )");
  EXPECT_NEAR(RunNum(m3), 48, 1e-9) << Screen();
  // 228 makes a ring a verb, 229 runs it and deletes it
  UL ring = onew();
  UL m4 = Prog("nest4", "( " + N(ring) + " " + N(s) + " mkverb ) ( ( ( " + N(ring) + " runring ) 1 add ) ret )");
  EXPECT_NEAR(RunNum(m4), 43, 1e-9) << Screen();
  EXPECT_EQ(te[ring], TeFree);
  // 232 and 233 run "a b dvd12" and "a b dvd13"
  Def("dvd12", 5, "( a varin ) ( b varin ) ( a arg1 setq ) ( b arg2 setq ) ( ( b a sub ) ret )");
  Def("dvd13", 5, "( a varin ) ( b varin ) ( a arg1 setq ) ( b arg2 setq ) ( ( b a add ) ret )");
  UL apple = W("apple"), pear = W("pear");
  UL m5 = Prog("nest5", "( ( ( apple pear dvd ) 1 add ) ret )");
  EXPECT_NEAR(RunNum(m5), (double)pear - (double)apple + 1, 1e-3) << Screen();
  UL m6 = Prog("nest6", "( ( ( apple pear dvdb ) 1 add ) ret )");
  EXPECT_NEAR(RunNum(m6), (double)pear + (double)apple + 1, 1e-3) << Screen();
  // 230 traces the free-cell words and leaves the result
  UL m7 = Prog("nest7", "( 3 ret ) ( ltest )");
  EXPECT_NEAR(RunNum(m7), 3, 1e-9);
  EXPECT_TRUE(Traced("ltest.tz="));
  EXPECT_TRUE(Traced("ltest.tzmx="));
  ExpectNoRunLeft();
  // the sentences are still there; the temporary verbs are not
  EXPECT_NE(te[s], TeFree);
  EXPECT_NE(te[t], TeFree);
}

// The statements after a nested run go on with the caller's own verb and
// frame, and every run's process is gone at the end.
TEST_F(NestedTest, CallerGoesOnWithItsOwnState) {
  UL s = Sum(1, 1);
  UL m = Prog("after", "( 10 prnum ) ( " + N(s) + " runs ) ( 20 prnum ) ( ( 30 12 add ) ret )");
  EXPECT_NEAR(RunNum(m), 42, 1e-9);
  std::string scr = Screen();
  size_t a = scr.find("10"), b = scr.find("20");
  EXPECT_TRUE(a != std::string::npos && b != std::string::npos && a < b) << scr;
  EXPECT_EQ(CountProcesses(), 0u);
  ExpectNoRunLeft();
}

}  // namespace nested_test
