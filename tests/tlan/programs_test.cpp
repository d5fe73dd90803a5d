// Preparing, linking and copying programs, and storing statement results.
#include "tlan_fixture.h"

using ProgramsTest = TLanTest;
using Vals = std::vector<UL>;

namespace {
// The value cells of a ring, in order.
Vals ValCells(UL ring) {
  Vals v;
  for (UL c = tp[ring]; c != ring && v.size() < 10000; c = tp[c])
    if ((te[c] & 0xC0) == 0x80) v.push_back(c);
  return v;
}
Vals ValCodes(UL ring) {
  Vals v;
  for (UL c : ValCells(ring)) v.push_back(tc[c]);
  return v;
}
// The values of the markers of a kind behind a cell, in order.
Vals Markers(UL cell, int kind) {
  Vals v;
  for (UL c = tp[cell]; (te[c] & 0x40) != 0; c = tp[c])
    if ((te[c] & 0xFFF) == TeMark && (te[c] >> 12) == kind) v.push_back(tc[c]);
  return v;
}
// A fresh program ring of the text, with the linking passes run.
UL Linked(const char* name, const std::string& text) {
  UL v = TLanTest::Prog(name, text);
  UL p = AtrValsOfTa(v);
  LasVrb(p);
  LinkJumps(p);
  LinkVrbArgs(p);
  LinkRetryEval(p);
  MarkVerbCalls(p);
  MarkTrys(p);
  return p;
}
}  // namespace

TEST_F(ProgramsTest, LVerbMovesToTheEndAndLinksItsGroup) {
  UL p = Linked("lmove", "( a add b )");
  UL a = W("a"), b = W("b"), add = W("add");
  EXPECT_EQ(ValCodes(p), (Vals{CdOpen, a, b, add, CdClose, CdSemi}));
  Vals cells = ValCells(p);
  EXPECT_EQ(Markers(cells[3], MkGroup), (Vals{cells[0]}));
  EXPECT_EQ(Markers(cells[0], MkArg), (Vals{cells[1], cells[2]}));
}

TEST_F(ProgramsTest, OnlyTheFirstLVerbOfAGroupMoves) {
  UL p = Linked("twol", "( a add b sub c )");
  UL a = W("a"), b = W("b"), c = W("c");
  EXPECT_EQ(ValCodes(p), (Vals{CdOpen, a, b, W("sub"), c, W("add"), CdClose, CdSemi}));
}

TEST_F(ProgramsTest, TVerbsChainLeftToRight) {
  UL p = Linked("tchain", "( a sqrt trunc )");
  Vals cells = ValCells(p);
  EXPECT_EQ(Markers(cells[2], MkArg), (Vals{cells[1]}));
  EXPECT_EQ(Markers(cells[3], MkArg), (Vals{cells[2]}));
  EXPECT_EQ(Markers(cells[3], MkGroup), (Vals{cells[0]}));
}

TEST_F(ProgramsTest, ThenElseAndGotoTargets) {
  UL p = Linked("jumps", "if c then ( x ) else ( y ) z goto L label L w");
  Vals cells = ValCells(p);
  // if c then ( x ) else ( y ) z goto L label L w ;
  // 0  1 2    3 4 5 6    7 8 9 10 11   12 13    14 15 16
  EXPECT_EQ(Markers(cells[2], MkJump), (Vals{cells[7]}));   // then -> B
  EXPECT_EQ(Markers(cells[6], MkJump), (Vals{cells[10]}));  // else -> after B
  EXPECT_EQ(Markers(cells[11], MkJump), (Vals{cells[14]}));  // goto -> the label's name
  UL q = Linked("lastthen", "( x then )");
  EXPECT_TRUE(Markers(ValCells(q)[2], MkJump).empty());
}

TEST_F(ProgramsTest, RetryAndTryMarkers) {
  UL p = Linked("trymarks", "TRY L1 ( L1 prword ) RETRY L1 ( f )");
  Vals cells = ValCells(p);
  EXPECT_EQ(Markers(cells[0], MkTryRec), (Vals{0}));
  EXPECT_EQ(Markers(cells[6], MkTryLink), (Vals{cells[0]}));
  Prog("f", "( 1 ret )");
  UL q = Linked("callmarks", "( f )");
  EXPECT_EQ(Markers(ValCells(q)[1], MkCall), (Vals{0}));
}

TEST_F(ProgramsTest, CopiesPointIntoThemselves) {
  UL v = Prog("copyme", "if c then ( x ) else ( y ) ( a add b )");
  UL c1 = CopyVerbProgram(v);
  ASSERT_NE(c1, 0u);
  EXPECT_TRUE(HasPreparedProgram(v));
  EXPECT_EQ(te[tp[c1]], TeAtr);
  EXPECT_EQ(tc[tp[c1]], CdCopyAtr);
  EXPECT_EQ(ProgStartCell, tp[tp[c1]]);
  // every relocated marker of the copy names a cell of the copy
  std::vector<UL> inCopy;
  for (UL c = tp[c1]; c != c1; c = tp[c]) inCopy.push_back(c);
  for (UL c : inCopy) {
    if (!IsRelocLink(c)) continue;
    bool found = false;
    for (UL d : inCopy) found = found || d == tc[c];
    EXPECT_TRUE(found) << "marker " << c << " -> " << tc[c];
  }
  UL c2 = CopyVerbProgram(v);
  EXPECT_NE(c1, c2);
  // the prepared run sits after the verb's kind cell
  EXPECT_TRUE(IsKindCell(tp[v]));
  EXPECT_EQ(tc[tp[tp[v]]], oPVseqRel);
  FreeProgramCopy(c1);
  FreeProgramCopy(c2);
}

TEST_F(ProgramsTest, NoProgramNoCopy) {
  UL v = W("bare");
  Declare(v, 4, 0);
  EXPECT_EQ(CopyVerbProgram(v), 0u);
  EXPECT_FALSE(HasPreparedProgram(v));
  EXPECT_FALSE(HasProgram(v));
}

TEST_F(ProgramsTest, ResultsGoToTheGroupOrTheElement) {
  UL v = Prog("results", "( a add b ) ( c sqrt d )");
  UL copy = CopyVerbProgram(v);
  Vals cells = ValCells(copy);
  // ( a b add ) ( c sqrt d ) ;
  // 0 1 2 3   4 5 6 7    8 9  10
  UL r1 = PutCompiledResult(1), r2 = PutCompiledResult(2);
  PutVerbResult(cells[3], r1, 1, copy);
  EXPECT_EQ(Markers(cells[0], MkResult), (Vals{r1}));
  PutVerbResult(cells[3], r2, 1, copy);
  EXPECT_EQ(Markers(cells[0], MkResult), (Vals{r2}));
  EXPECT_EQ(ResultPoolBusy[r1 - ResultPoolFirst], 0);  // the old result went back
  EXPECT_EQ(ResultPoolBusy[r2 - ResultPoolFirst], 1);
  // not last in its group: the element keeps its own result
  PutVerbResult(cells[7], r1, 1, copy);
  EXPECT_EQ(Markers(cells[7], MkResult), (Vals{r1}));
  FreeProgramCopy(copy);
  EXPECT_EQ(ResultPoolBusy[r2 - ResultPoolFirst], 0);  // freeing the copy gives results back
}

TEST_F(ProgramsTest, KindTests) {
  EXPECT_TRUE(IsBuiltinVerb(W("add")));
  EXPECT_TRUE(IsLVerb(W("add")));
  EXPECT_TRUE(IsTVerb(W("ret")));
  EXPECT_TRUE(IsNVerb(W("newline")));
  EXPECT_FALSE(IsTVerb(DDTC + 3));
  EXPECT_FALSE(IsNVerb(DDTC));
  UL t = Def("tverb", 6, "( 1 ret )");
  EXPECT_TRUE(IsTLanVerb(t));
  EXPECT_TRUE(IsTVerb(t));
  EXPECT_FALSE(IsTLanVerb(W("add")));
}
