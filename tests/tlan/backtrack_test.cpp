// TRY, RETRY and EVAL, the try table and the history ring.
#include <algorithm>

#include "tlan_fixture.h"

namespace backtrack_test {

class BacktrackTest : public TLanTest {
 protected:
  UL box = 0, size = 0;
  UL codes = 0;

  // box's attribute "size" holds the words with the put counts given, in
  // order; the query of (box, size) is run, as a query statement would.
  void Alternatives(const std::vector<std::pair<const char*, int>>& vals) {
    box = W("box");
    size = W("size");
    for (auto& v : vals)
      for (int i = 0; i < v.second; i++) {
        to = box;
        ta = size;
        tv = W(v.first);
        SetTrpLinkMode();
        StoreTriple();
      }
    to = box;
    ta = size;
    tq3();
    codes = u1h;
  }
  // The words printed by prword ("(<code>)", then " <word>"), in order.
  static std::vector<std::string> Printed() {
    std::vector<std::string> out;
    for (size_t i = 0; i + 1 < gTextLog.size(); i++) {
      const std::string& a = gTextLog[i].bytes;
      const std::string& b = gTextLog[i + 1].bytes;
      if (a.size() > 2 && a.front() == '(' && a.back() == ')' && b.size() > 1 && b[0] == ' ')
        out.push_back(b.substr(1));
    }
    return out;
  }
  static UL PutCount(UL o, UL a, UL v) {
    UL atr = 0;
    for (UL c = tp[o]; c != o; c = tp[c])
      if (te[c] == TeAtr && tc[c] == a) atr = c;
    for (UL c = tp[atr]; c != o && (te[c] & 0x80); c = tp[c])
      if (te[c] == TeVal && tc[c] == v) return tsf[c] & 0xFFF;
    return 0;
  }
};

using Words = std::vector<std::string>;

TEST_F(BacktrackTest, TryTakesTheMostUsedAnswerAndRetryTheNext) {
  Alternatives({{"v2", 2}, {"v5", 5}, {"v3", 3}});
  UL v = Prog("tries", "( TRY X prword ) RETRY X");
  gTextLog.clear();
  Run(v);
  EXPECT_EQ(Printed(), (Words{"v5", "v3", "v2"}));
  ExpectNoRunLeft();
}

TEST_F(BacktrackTest, EqualPutCountsKeepTheAnswerOrder) {
  Alternatives({{"a1", 1}, {"a2", 1}, {"a3", 1}});
  UL v = Prog("equal", "( TRY X prword ) RETRY X");
  gTextLog.clear();
  Run(v);
  EXPECT_EQ(Printed(), (Words{"a1", "a2", "a3"}));
}

TEST_F(BacktrackTest, EvalKeepsTheBestBranchAndSettles) {
  Alternatives({{"w1", 3}, {"w2", 2}, {"w3", 1}});
  UL w3 = W("w3");
  UL v = Prog("evals",
              "( s varex ) ( n varex ) ( n 0 setq ) label TOP TRY X ( s chosen ) ( s prword ) "
              "( s score ) EVAL X ( n ( n 1 add ) setq ) if ( n 2 lt ) then ( goto TOP )");
  gTextLog.clear();
  Run(v);
  // the scores are the words' codes, so w3 is best; the second pass takes it
  // again without a search
  EXPECT_EQ(Printed(), (Words{"w1", "w2", "w3", "w3"}));
  EXPECT_EQ(PutCount(box, size, w3), 2u);
  EXPECT_EQ(Elems(codes).front(), w3);
  ExpectNoRunLeft();
}

TEST_F(BacktrackTest, SearchModeOneSearchesASettledTryAgain) {
  Alternatives({{"w1", 3}, {"w2", 2}, {"w3", 1}});
  UL v = Prog("research",
              "( 1 searchmode ) ( s varex ) ( n varex ) ( n 0 setq ) label TOP TRY X ( s chosen ) "
              "( s prword ) ( s score ) EVAL X ( n ( n 1 add ) setq ) if ( n 2 lt ) then ( goto TOP )");
  gTextLog.clear();
  Run(v);
  Words p = Printed();
  ASSERT_EQ(p.size(), 6u);
  EXPECT_EQ(p[3], "w1");
  TrySearchMode = 0;
}

TEST_F(BacktrackTest, TheEleventhTryOfALineIsRefused) {
  Alternatives({{"only", 1}});
  std::string text;
  for (int i = 1; i <= 10; i++) text += "TRY T" + std::to_string(i) + " ";
  text += "( TRY T11 prword )";
  UL v = Prog("deep", text);
  gTextLog.clear();
  Run(v);
  EXPECT_TRUE(Traced("Er.OvrTryDepth"));
  EXPECT_EQ(Printed(), (Words{"only"}));
}

TEST_F(BacktrackTest, RetryWithoutATryDoesNothing) {
  UL v = Prog("lone", "( 4 ret ) RETRY Nothing ( 5 ret )");
  EXPECT_NEAR(RunNum(v), 5, 1e-9);
  ExpectNoRunLeft();
}

TEST_F(BacktrackTest, SortingLosesNoAlternative) {
  // 500 alternatives, put counts 0 to 6 in a pattern
  UL c = NewListRing(), n = NewListRing(), v = NewListRing();
  std::vector<std::tuple<UL, UL, UL>> want;
  for (UL i = 1; i <= 500; i++) {
    UL cnt = (i * 7) % 7 == 0 ? (i % 7) : 0;
    AppendToRing(i, c);
    AppendToRing(cnt, n);
    AppendToRing(i * 10, v);
    want.push_back({i, cnt, i * 10});
  }
  EXPECT_EQ(SortAlternatives(c, n, v), 1);
  std::stable_sort(want.begin(), want.end(),
                   [](auto& a, auto& b) { return std::get<1>(a) > std::get<1>(b); });
  std::vector<UL> gc = Elems(c), gn = Elems(n), gv = Elems(v);
  ASSERT_EQ(gc.size(), 500u);
  for (size_t i = 0; i < 500; i++) {
    EXPECT_EQ(gc[i], std::get<0>(want[i])) << i;
    EXPECT_EQ(gn[i], std::get<1>(want[i])) << i;
    EXPECT_EQ(gv[i], std::get<2>(want[i])) << i;
  }
  EXPECT_EQ(MoveAltToFront(c, n, v, 1), 1);
  EXPECT_EQ(Elems(c).front(), 1u);
  EXPECT_EQ(Elems(c).size(), 500u);
  EXPECT_EQ(ChosenCell, 10u);
}

TEST_F(BacktrackTest, NextAlternativeWalksInOrder) {
  UL c = ListOf({5, 6, 7}), n = ListOf({1, 1, 1}), v = ListOf({50, 60, 70});
  EXPECT_EQ(NextAlternative(c, n, v, 0, 0), 5u);
  EXPECT_EQ(ChosenCell, 50u);
  EXPECT_EQ(NextAlternative(c, n, v, 5, 0), 6u);
  EXPECT_EQ(ChosenCell, 60u);
  EXPECT_EQ(NextAlternative(c, n, v, 7, 0), 0u);
  EXPECT_EQ(NextAlternative(c, n, v, 9, 0), 0u);
  EXPECT_EQ(NextAlternative(c, n, v, 6, 1), 6u);  // a settled choice stays
  EXPECT_EQ(NextAlternative(ListOf({}), ListOf({}), ListOf({}), 0, 0), 0u);
  // a ring that loops back into itself ends at the step limit
  UL d = ListOf({1, 2, 3});
  tp[tp[tp[tp[d]]]] = tp[d];
  EXPECT_EQ(NextAlternative(d, n, v, 9, 0), 0u);
}

TEST_F(BacktrackTest, FortyStacksAtMost) {
  UL v = Prog("stacky", "( 1 ret )");
  std::vector<UL> stacks;
  for (int i = 0; i < 40; i++) {
    UL s = StartVerbStack(v);
    ASSERT_NE(s, 0u) << i;
    stacks.push_back(s);
  }
  EXPECT_EQ(StartVerbStack(v), 0u);
  EXPECT_EQ(Run(v), 0u);  // runs nothing
  for (UL s : stacks) DropStack(s);
  ExpectNoRunLeft();
  EXPECT_NEAR(RunNum(v), 1, 1e-9);
}

TEST_F(BacktrackTest, SavedStateComesBackWordForWord) {
  UL v = Prog("state", "( 1 ret )");
  UL s = StartVerbStack(v);
  ASSERT_NE(s, 0u);
  UL r1 = NewListRing(), r2 = NewListRing(), r4 = NewListRing();
  UL* regs[] = {&oPVc, &oPVp, &oPVArgAryHd, &oVerbElem, &oStackHdrAdr, &oPVpp, &ResultRegister,
                &TryScoreReg, &ResultVariable, &TrySearchMode, &TryStepLimit, &ChosenValue,
                &StateSpare[0], &StateSpare[1], &StateSpare[2], &oifret, &QueuedObj};
  UL k = 1000;
  for (UL* r : regs) *r = k++;
  u1h = r1;
  u4h = r4;
  u2h = r2;
  ASSERT_EQ(SaveInterpState(11, 12, 13, s), 1);
  for (UL* r : regs) *r = 0;
  u1h = u2h = u4h = 0;
  ooVerbCode = olp = olstkhd = ovel = 0;
  ASSERT_EQ(RestoreInterpState(s), 1);
  k = 1000;
  for (UL* r : regs) EXPECT_EQ(*r, k++);
  EXPECT_EQ(ooVerbCode, 11u);
  EXPECT_EQ(olp, 12u);
  EXPECT_EQ(olstkhd, 13u);
  EXPECT_EQ(ovel, s);
  EXPECT_EQ(u1h, r1);
  EXPECT_EQ(u4h, r4);
  EXPECT_EQ(u2h, r2);
  // an answer ring freed since the save is not given back
  oDelRing(r1);
  RestoreInterpState(s);
  EXPECT_EQ(u1h, 0u);
  EXPECT_EQ(RestoreInterpState(W("nostack")), 0);
  DropStack(s);
  ExpectNoRunLeft();
}

TEST_F(BacktrackTest, HistoryEntriesComeAndGoInAnyOrder) {
  UL v = Prog("hist", "( 1 ret )");
  UL a = StartVerbStack(v), b = StartVerbStack(v), c = StartVerbStack(v);
  EXPECT_EQ(TtLineOfStack(a), 1u);
  EXPECT_EQ(TtLineOfStack(b), 2u);
  EXPECT_EQ(TtLineOfStack(c), 3u);
  DropStack(b);
  EXPECT_EQ(TtLineOfStack(b), 0u);
  EXPECT_EQ(TtLineOfStack(a), 1u);
  EXPECT_EQ(TtLineOfStack(c), 3u);
  UL d = StartVerbStack(v);
  EXPECT_EQ(TtLineOfStack(d), 2u);  // the freed line is taken again
  DropStack(c);
  DropStack(a);
  DropStack(d);
  ExpectNoRunLeft();
}

TEST_F(BacktrackTest, TryTableLines) {
  ClearTryTable();
  EXPECT_EQ(FreeTtLine(), 1u);
  TryTable[0][0] = 5;
  TryTable[0][1] = 77;
  TryTable[0][3] = 900;
  TtNextSlot[0] = 7;
  TtScore[0] = 4;
  UL cp = CopyTtLine(0);
  EXPECT_EQ(cp, 2u);
  EXPECT_EQ(TryTable[1][3], 900u);
  EXPECT_EQ(TtNextSlot[1], 7u);
  EXPECT_EQ(TtScore[1], 4u);
  EXPECT_EQ(TtSlotOfTry(1, 900), 7u);
  EXPECT_EQ(TtSlotOfTry(1, 901), 0u);
  EXPECT_EQ(CountTtLinesOfStack(77), 2u);
  ClearOtherTtLines(1, 77);
  EXPECT_EQ(CountTtLinesOfStack(77), 1u);
  EXPECT_EQ(FirstUsedTtLine(), 2u);
  ClearTtLinesOfStack(77);
  EXPECT_EQ(FirstUsedTtLine(), 0u);
}

TEST_F(BacktrackTest, StackRecordsOnTheScreen) {
  ClearTryTable();
  TryTable[3][0] = 77;
  TryTable[3][1] = 500;
  TryTable[3][2] = 1;
  TryTable[9][1] = 500;
  TryTable[5][1] = 600;
  PrnSwA = PrnSwB = 1;
  gTextLog.clear();
  ShowStkRec(500);
  EXPECT_EQ(Screen(), "[3],77,500,1[9],0,500,0");
  ClearTryTable();
}

}  // namespace backtrack_test
