// Preparing, linking and copying programs, and storing statement results.
#include "tlan_fixture.h"

namespace programs_test {

using ProgramsTest = TLanTest;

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

// The cells of the prepared run of a verb, in order.
Vals PreparedRun(UL verb) {
  Vals v;
  UL c = tp[verb];
  while (c != verb && te[c] != TeAtr) c = tp[c];
  if (c == verb || tc[c] != oPVseqRel) return v;
  for (c = tp[c]; c != verb && (te[c] & 0x80) != 0 && v.size() < 10000; c = tp[c]) v.push_back(c);
  return v;
}
// Checks that the copy is the prepared run cell for cell and that every
// relocated marker names the copy of the cell its original names (0 when
// that cell is outside the run).
void ExpectCopyOf(UL verb, UL copy) {
  Vals src = PreparedRun(verb), dst;
  for (UL c = tp[tp[copy]]; c != copy && dst.size() < 10000; c = tp[c]) dst.push_back(c);
  ASSERT_EQ(src.size(), dst.size());
  for (size_t i = 0; i < src.size(); i++) {
    EXPECT_EQ(te[dst[i]], te[src[i]]) << i;
    if (!IsRelocLink(src[i])) {
      EXPECT_EQ(tc[dst[i]], tc[src[i]]) << i;
      continue;
    }
    UL want = 0;
    for (size_t j = 0; j < src.size(); j++)
      if (src[j] == tc[src[i]]) want = dst[j];
    EXPECT_EQ(tc[dst[i]], want) << "marker " << i;
  }
}

// A copy may reuse what the last copy of the same run learned about its
// relocated markers; any change of the run since must show in the next copy.
TEST_F(ProgramsTest, CopiesFollowChangesOfThePreparedRun) {
  UL v = Prog("shape", "if c then ( x ) else ( y ) z goto L label L w ( a add b )");
  Prog("other", "( a sub b ) ( c add d )");
  for (int round = 0; round < 5; round++) {
    UL copy = CopyVerbProgram(v);
    ASSERT_NE(copy, 0u);
    ExpectCopyOf(v, copy);
    FreeProgramCopy(copy);
    // a copy of another verb in between
    UL o = CopyVerbProgram(W("other"));
    ExpectCopyOf(W("other"), o);
    FreeProgramCopy(o);
    Vals run = PreparedRun(v);
    ASSERT_FALSE(run.empty());
    std::vector<UL> jumps;
    for (UL c : run)
      if ((te[c] & 0xFFF) == TeMark && (te[c] >> 12) == MkJump) jumps.push_back(c);
    ASSERT_GE(jumps.size(), 2u);
    switch (round) {
      case 0:  // a jump names another cell of the run
        tc[jumps[0]] = run[run.size() - 2];
        break;
      case 1:  // a jump names a cell outside the run
        tc[jumps[1]] = W("outside");
        break;
      case 2: {  // a new marker in the middle
        tb = run[run.size() / 2];
        tbc = run[1];
        InsKindCell(MkJump);
        break;
      }
      case 3:  // a marker stops being one that is relocated
        te[jumps[0]] = TeMark + MkResult * 0x1000;
        break;
      default:
        break;
    }
  }
  // a run that changed in length
  Vals run = PreparedRun(v);
  UL extra = W("extra");  // before the registers: a lookup moves tb
  tb = run[2];
  tbe = TeVal;
  tbc = extra;
  tim();
  UL copy = CopyVerbProgram(v);
  ExpectCopyOf(v, copy);
  FreeProgramCopy(copy);
}

// Giving a program a local variable in one walk of its head statement does
// what replacing it and listing it in separate walks does.
TEST_F(ProgramsTest, LocalVariableInOneWalkAsInThree) {
  UL f = W("f"), x = W("x"), y = W("y"), g = W("g");
  const std::vector<std::vector<UL>> heads = {
      {f, x, y, CdSemi, g, x, CdSemi},           // no list yet
      {f, x, 29, 30, y, CdSemi, x, CdSemi},      // a list; x after it stays
      {f, y, CdSemi},                            // x not in the head
      {x, CdSemi},                               // ";" right after the first cell
      {CdSemi, x, CdSemi},                       // ";" first
      {f, x, y},                                 // no ";"
      {f, x, 29, 30, x, 30, y, x, CdSemi},       // x listed after the mark
  };
  // a ring of value cells
  auto ring = [](const std::vector<UL>& vals) {
    UL h = NewEmptyRing();
    UL at = h;
    for (UL v : vals) {
      tb = at;
      tbe = TeVal;
      tbc = v;
      tim();
      at = tp[at];
    }
    return h;
  };
  for (size_t k = 0; k < heads.size(); k++) {
    UL a = ring(heads[k]), b = ring(heads[k]);
    LocalNumVar(a, x);
    UL nb = NewEmptyRing();
    DefVar(nb);
    UL r = ReplaceVarInHead(b, x, nb, 0);
    if (r) ImbedDelVar(b, r);
    std::vector<UL> ea = Elems(a), eb = Elems(b);
    // the new variables differ: compare with b's written as a's
    UL newA = 0;
    for (UL c : ea)
      if (c != f && c != x && c != y && c != g && c != 29 && c != 30 && c != CdSemi) newA = c;
    for (UL& c : eb)
      if (c == nb) c = newA;
    EXPECT_EQ(ea, eb) << "head " << k;
    if (newA) EXPECT_TRUE(IfVar(newA));
  }
  // a new variable whose code is in the head already: a fresh one is taken
  UL h = ring({f, 0, x, CdSemi});
  UL taken = tz;  // the cell NewEmptyRing takes next
  tc[tp[tp[h]]] = taken;
  LocalNumVar(h, x);
  std::vector<UL> e = Elems(h);
  ASSERT_GE(e.size(), 4u);
  EXPECT_EQ(e[1], taken);  // not replaced
  EXPECT_NE(e[2], x);
  EXPECT_NE(e[2], taken);
  EXPECT_TRUE(IfVar(e[2]));
}

}  // namespace programs_test
