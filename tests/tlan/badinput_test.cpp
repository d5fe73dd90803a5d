// Bad programs, a full store and a damaged one: the run reports and stops or
// goes on as the system does, nothing of it stays behind, and the next run
// works.
#include "tlan_fixture.h"

namespace badinput_test {

using BadInputTest = TLanTest;

TEST_F(BadInputTest, ErrorExitsLeaveNothingBehind) {
  // a program without its ";" runs off its end
  UL bad = W("runsoff");
  Declare(bad, 4, 0);
  StoreProgram(bad, Codes("( 1 2 add )"));
  Def("helper", 4, "( 1 ret )");
  UL callsBad = Prog("callsbad", "( helper ) ( runsoff )");
  for (int i = 0; i < 45; i++) {
    EXPECT_EQ(Run(i % 2 ? bad : callsBad), 0u) << i;
    ExpectNoRunLeft();
  }
  EXPECT_TRUE(Drawn("Wr.ErBadPointer0InOn().NoProg.ovel="));
  UL good = Prog("good", "( 3 ret )");
  EXPECT_NEAR(RunNum(good), 3, 1e-9);
}

TEST_F(BadInputTest, UnbalancedBracketsEndTheRun) {
  const char* kTexts[] = {
      "( ( 1 2 add ) ret",
      "( 1 2 add ) ) ( 3 ret )",
      ") ) ( 4 ret )",
      "( ( ( (",
      "if then else",
      "( 1 add ( 2",
  };
  int i = 0;
  for (const char* t : kTexts) {
    UL v = Prog(("unbal" + std::to_string(i++)).c_str(), t);
    Run(v);
    ExpectNoRunLeft();
  }
  EXPECT_NEAR(RunNum(Prog("after", "( 8 ret )")), 8, 1e-9);
}

TEST_F(BadInputTest, MoreThanEighteenArgumentsAreReported) {
  std::string t = "( (";
  for (int i = 1; i <= 20; i++) t += " " + std::to_string(i);
  t += " add ) ret )";
  UL v = Prog("many", t);
  EXPECT_NEAR(RunNum(v), 3, 1e-9);
  EXPECT_TRUE(Traced("Er.OvrNumbOfArgmentsA.slen="));
  ExpectNoRunLeft();
}

TEST_F(BadInputTest, ARunawayRecursionStops) {
  Prog("deeper", "( deeper )");
  UL v = Prog("startdeep", "( deeper )");
  EXPECT_EQ(Run(v), 0u);
  EXPECT_TRUE(Traced("Er.oPileStack"));
  ExpectNoRunLeft();
  EXPECT_NEAR(RunNum(Prog("afterdeep", "( 2 ret )")), 2, 1e-9);
}

TEST_F(BadInputTest, AStoreFillingUpStopsTheRun) {
  UL v = Prog("filler", "label L ( 1 newvar ) goto L");
  EXPECT_EQ(Run(v), 0u);
  EXPECT_TRUE(Traced("NearFatalEr.NotEnoughDataBaseSize.On.tz="));
  ExpectNoRunLeft();
  // give the variables it made back, the newest first
  for (UL c = tzmx; c-- > FirstFreeCell;)
    if (te[c] == TeHead && tc[c] == 3 && IfVar(c)) oDelRing(c);
  EXPECT_NEAR(RunNum(Prog("afterfill", "( 6 ret )")), 6, 1e-9);
}

TEST_F(BadInputTest, AFullResultPoolOverwritesNothing) {
  UL first = PutCompiledResult(41);
  for (UL i = 1; i < OVARPVNLEN; i++) ResultPoolBusy[i] = 1;
  double before = GVC(first);
  UL r = PutCompiledResult(99);
  EXPECT_EQ(r, 0u);
  EXPECT_TRUE(Traced("Er.Ovr.ovl="));
  EXPECT_NEAR(GVC(first), before, 1e-9);
  for (UL i = 1; i < OVARPVNLEN; i++) EXPECT_NE(GVC(ResultPoolFirst + i), 99.0) << i;
  // a run with a full pool reports and still ends
  UL v = Prog("poolfull", "( ( 1 2 add ) ret )");
  Run(v);
  ExpectNoRunLeft();
  ReleaseOvl(first + 5);
  EXPECT_EQ(PutCompiledResult(7), first + 5);
}

TEST_F(BadInputTest, DamagedRingsEndEveryWalk) {
  Def("callee", 6, "( ( arg1 1 add ) ret )");
  UL v = Prog("damaged", "( ( 1 callee ) ret )");
  EXPECT_NEAR(RunNum(v), 2, 1e-9);
  // the history ring loops: every search for an entry ends
  UL end = tp[tp[HistoryHead]];
  UL keepEnd = tc[end];
  UL s = StartVerbStack(v);
  ASSERT_NE(s, 0u);
  UL start = tp[end];
  UL link = tp[start];
  UL keepLink = tc[link];
  tc[link] = start;
  EXPECT_EQ(TtLineOfStack(W("absent")), 0u);
  tc[link] = keepLink;
  DropStack(s);
  EXPECT_EQ(tc[end], keepEnd);
  // a program copy whose cells loop is freed without hanging
  UL copy = CopyVerbProgram(v);
  UL a = tp[tp[copy]], b = tp[tp[a]];
  tp[b] = a;
  FreeProgramCopy(copy);  // does not hang; leaves the broken ring alone
  EXPECT_NEAR(RunNum(v), 2, 1e-9);
  ExpectNoRunLeft();
}

TEST_F(BadInputTest, AProgramRingThatLoopsStopsTheRun) {
  UL v = Prog("cyclic", "( 1 2 add ) ( 3 4 add )");
  UL s = StartVerbStack(v);
  ASSERT_NE(s, 0u);
  AddProcess(s, 0, 10);
  // the copy's second ")" links back to its first "(": the ";" is out of reach
  std::vector<UL> vals;
  for (UL c = tp[oPVc]; c != oPVc; c = tp[c])
    if ((te[c] & 0xC0) == 0x80) vals.push_back(c);
  ASSERT_GE(vals.size(), 10u);
  tp[vals[9]] = vals[0];
  EXPECT_EQ(On(v, s), 0u);
  EXPECT_TRUE(Traced("Er.BadRingInOn()ovel="));
  ExpectNoRunLeft();
  EXPECT_NEAR(RunNum(Prog("aftercycle", "( 2 ret )")), 2, 1e-9);
}

}  // namespace badinput_test
