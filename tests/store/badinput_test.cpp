// Bad codes, damaged rings and a full store: the system's report and a
// neutral result, never an access outside the store, never a walk without
// end, and the cells in use keep their contents.
#include <functional>

#include "store_fixture.h"

namespace badinput_test {

struct Op {
  const char* name;
  std::function<void(UL)> run;
};

// Every primitive that takes a code, given the code c. Each one that makes
// answer rings frees them again.
std::vector<Op> CodeOps(UL obj, UL atr, UL val) {
  return {
      {"tim", [](UL c) { tb = c; tbe = TeList; tbc = 1; tim(); }},
      {"ter", [](UL c) { tb = c; ter(); }},
      {"txch", [](UL c) { tb = c; txch(); }},
      {"tdelarray", [](UL c) { tb = c; tdelarray(); }},
      {"FreeCell", [](UL c) { FreeCell(c); }},
      {"oDelRing", [](UL c) { oDelRing(c); }},
      {"oValiDelRing", [](UL c) { oValiDelRing(c); }},
      {"DelVarsInRing", [](UL c) { DelVarsInRing(c); }},
      {"MarkListRing", [](UL c) { MarkListRing(c); }},
      {"InsListCell", [](UL c) { InsListCell(1, c); }},
      {"tests", [](UL c) {
         EXPECT_EQ(IsListRing(c) + IsEmptyRing(c) + TeBit6(c) + TeBit7(c) + IsValCell(c) + IsAtrCell(c), 0);
         EXPECT_EQ(LastValCell(c), 0u);
         EXPECT_EQ(NextVal(c, 0), 0u);
         EXPECT_EQ(NextAtrCell(c, 0), 0u);
         EXPECT_EQ(NextTeBit6Cell(c, 0), 0u);
       }},
      {"ToAry", [obj](UL c) {
         UL r = NewListRing();
         AtrsToAry(c, r);
         ValOfToAry(c, r);
         AtrOfToAry(c, r);
         AtrValsToAry(c, r);
         EXPECT_TRUE(IsEmptyRing(r));
         AtrsToAry(obj, c);
         AtrValsToAry(obj, c);
         oDelRing(r);
       }},
      {"cell fields", [](UL c) { tb = c; GetCellS(); GetCellF(); PutCellF(); StampValCell(c, 1); }},
      {"rings", [](UL c) { ClearRing(c); AppendToRing(1, c); DelDuplVals(c); EmptyRing(c); }},
      {"store object", [atr, val](UL c) { StoreTest::Put(c, atr, val); }},
      {"delete", [atr, val](UL c) { StoreTest::Put(c, atr, val); StoreTest::Del(c, atr, val); }},
      {"queries", [atr, val](UL c) {
         to = c; ta = atr; EXPECT_EQ(tq3(), 0); FreeTq3Rings();
         to = c; tv = val; EXPECT_EQ(tq2(), 0); FreeTq3Rings();
         ta = atr; tv = c; EXPECT_EQ(tq1(), 0); FreeTq1Rings();
         to = c; ta = atr; tv = val; EXPECT_EQ(IsTriple(), 0);
         to = c; EXPECT_EQ(otq3FirstVal(), 0u);
         ta = atr; tv = c; EXPECT_EQ(otq1First(), 0u);
       }},
      {"classes", [](UL c) {
         EXPECT_EQ(IsNumericAttr(c) + IsSeqAtr(c) + SeqAtrCheck(c) + IsQuotedVal(c), 0);
       }},
      {"variables", [](UL c) {
         DefVar(c);
         EXPECT_EQ(IfVar(c) + CheckVarCode(c) + GetVarNumber(c) + PutVarNumber(c, 1.5), 0);
         oPutVar(c, 1, 1);
         oVC(c);
         GVC(c);
         CVC(c, c);
         DelVarRing(c);
       }},
      {"locals", [val](UL c) {
         LocalNumVar(c, val);
         LocalListVar(c, val);
         ImbedDelVar(c, val);
         EXPECT_EQ(ReplaceVarInHead(c, val, val, 0), 0u);
         EXPECT_EQ(IsCodeInHead(c, val), 0);
         EXPECT_EQ(CellBeforeValue(c, 1), 0u);
         ReplaceInRing(c, 3, 4);
         EXPECT_EQ(IsLocalDeclVerb(c), 0);
       }},
      {"dictionary", [](UL c) {
         EXPECT_EQ(dCodeToChars(c), 0);
         EXPECT_EQ(DelDicEntry(c), 0);
         EXPECT_EQ(StoreWordChars(c), 0u);
         EXPECT_EQ(MatchWordChars(c), 0);
         EXPECT_EQ(ReservedWordName(c), 0);
       }},
      {"kinds", [obj](UL c) {
         SetWordKind(c, 1);
         EXPECT_EQ(IsLVerb(c), 0);
         EXPECT_EQ(FindKindCell(c, 1) + FindKindCellPrev(c, 1), 0u);
         EXPECT_EQ(NextAtLevel(c, 0), 0u);
         EXPECT_EQ(WalkAtLevel(c, 0), 0u);
         EXPECT_EQ(FindLastAtLevel(c), 0u);
         SpliceRun(c, obj, tp[obj]);
         SpliceRun(obj, c, tp[obj]);
       }},
      {"messages", [](UL c) {
         PrnWordByCode(c);
         PrnCodeLevel(2, c);
         ReportError(c);
         TraceWord(c);
         TraceWordByCode(c);
         ShowRingWords(c);
         ShowAry(c);
         ShowAryNums(c);
         tb = c;
         tring();
       }},
  };
}

class BadInputTest : public StoreTest {
 protected:
  UL obj, atr, val, freeCell;
  void SetUp() override {
    StoreTest::SetUp();
    obj = WordCode("obj");
    atr = WordCode("cAtr");
    val = WordCode("val");
    Put(obj, atr, val);
    // a released cell behind enough others that no operation takes it
    std::vector<UL> objs;
    for (int i = 0; i < 201; i++) objs.push_back(onewNoHis());
    freeCell = objs[0];
    for (UL x : objs) oDelRing(x);
  }
};

TEST_F(BadInputTest, BadCodesLeaveTheCellsInUseAlone) {
  const UL bad[] = {0, DDTC, DDTC + 1, 0xFFFFFFFF};
  for (UL c : bad) {
    for (const Op& op : CodeOps(obj, atr, val)) {
      uint64_t before = LiveSum();
      op.run(c);
      EXPECT_EQ(LiveSum(), before) << op.name << " " << c;
    }
  }
  EXPECT_EQ(Values(obj, atr), (std::vector<UL>{val}));
  EXPECT_TRUE(Traced("Er.tim.BadCell= 0.000"));
  EXPECT_TRUE(Traced("\r\nter 0.000"));
  EXPECT_TRUE(Traced("txch.2"));
  EXPECT_TRUE(Traced("Er.oDelRing(OvrDDTC) "));
  EXPECT_TRUE(Traced("Er.OvrArea.tdelarray"));
  EXPECT_TRUE(Traced("NoORing=  6000000.000"));
  EXPECT_TRUE(Traced("Er.DefVar= 4294967295.000"));
  EXPECT_TRUE(Traced("Er.SpliceRun= 0.000"));
}

TEST_F(BadInputTest, FreeCellsAreRefused) {
  for (const Op& op : CodeOps(obj, atr, val)) {
    uint64_t before = LiveSum();
    op.run(freeCell);
    EXPECT_EQ(LiveSum(), before) << op.name;
    EXPECT_EQ(te[freeCell], 0) << op.name;
  }
  EXPECT_EQ(Values(obj, atr), (std::vector<UL>{val}));
  // the free list still hands out every released cell once
  std::vector<char> seen(tzmx + 1000, 0);
  UL n = CountFreeChain();
  for (UL i = 0; i < n + 5; i++) {
    UL h = onewNoHis();
    ASSERT_LT(h, seen.size());
    EXPECT_FALSE(seen[h]) << h;
    seen[h] = 1;
  }
}

TEST_F(BadInputTest, CheckedCodeConversion) {
  EXPECT_EQ(CellOf(2140.2, "Test"), 2140u);
  EXPECT_EQ(CellOf(6000000.0, "Test"), 0u);
  EXPECT_TRUE(Traced("Er.TestOvr= 6000000.000"));
  EXPECT_EQ(CellOf(-1.0, "Test"), 0u);
  EXPECT_EQ(CellOf(std::nan(""), "Test"), 0u);
  EXPECT_EQ(iCellInRange(5999999, "Test"), 1);
}

// A ring damaged three ways: a loop that does not pass the head, a link of 0
// and a link past the store. Every walk ends, nothing is released, and the
// operations that would need the whole ring do nothing.
TEST_F(BadInputTest, DamagedRingsEndEveryWalk) {
  enum { Loop, Zero, Past };
  for (int kind : {Loop, Zero, Past}) {
    UL o = WordCode(("damaged" + std::to_string(kind)).c_str());
    UL v2 = WordCode("val2");
    Put(o, atr, val);
    Put(o, atr, v2);
    Put(o, WordCode("cOther"), val);
    std::vector<UL> cells = Cells(o);
    ASSERT_EQ(cells.size(), 5u);
    UL last = cells.back();
    tp[last] = kind == Loop ? cells[1] : kind == Zero ? 0 : DDTC + 9;
    UL list = ListOf({1, 2, 3});
    std::vector<UL> lc = Cells(list);
    tp[lc[2]] = kind == Loop ? lc[0] : kind == Zero ? 0 : DDTC + 9;
    UL freeBefore = tz;
    int freeCount = CountFreeChain();

    oDelRing(o);
    oValiDelRing(o);
    DelVarsInRing(o);
    tb = list;
    tdelarray();
    ClearRing(list);
    DelDuplVals(list);
    AppendToRing(9, list);
    EXPECT_EQ(tz, freeBefore) << kind;
    EXPECT_EQ(CountFreeChain(), freeCount) << kind;
    EXPECT_EQ(te[o], TeHead);

    EXPECT_EQ(LastValCell(o), 0u);
    EXPECT_EQ(LastCell(o), 0u);
    EXPECT_EQ(NextAtrCell(cells[0], o), cells[3]);  // before the damage
    NextAtrCell(cells[3], o);
    NextVal(cells[4], o);
    UL r = NewListRing();
    AtrsToAry(o, r);
    AtrValsToAry(o, r);
    EXPECT_LE(Elems(r).size(), 16u) << kind;
    oDelRing(r);
    EXPECT_EQ(Values(o, atr).size() <= 16, true);
    to = o;
    tv = val;
    tq2();
    EXPECT_LE(Elems(u1h).size(), 16u);
    FreeTq3Rings();
    Put(o, WordCode("cNew"), val);
    Put(o, atr, val);
    Del(o, atr, val);
    ShowAry(list);
    ShowRingWords(list);
    ReplaceInRing(o, 1, 2);
    EXPECT_EQ(IsCodeInHead(o, 77), 0);
    ImbedDelVar(o, 77);
    WalkAtLevel(cells[1], 0);
    NextAtLevel(cells[1], 0);
    FindLastAtLevel(cells[1]);
    IsQuotedVal(cells[1]);
    // a damaged value ring: tq1 ends too
    UL link = Cells(val)[0];
    UL keep = tp[link];
    tp[link] = kind == Loop ? link : kind == Zero ? 0 : DDTC + 9;
    EXPECT_LE(Objects(atr, val).size(), 16u);
    Put(WordCode("another"), atr, val);
    tp[link] = keep;
    tp[last] = o;  // mended for the next round
    tp[lc[2]] = list;
  }
  EXPECT_TRUE(Traced("Er.oDelRing"));
  EXPECT_TRUE(Traced("Er.ClearRing"));
  EXPECT_TRUE(Traced("Er.OvrArea.tdelarray"));
}

TEST_F(BadInputTest, DamagedFreeListAndSpecialRings) {
  // ring 107 looping on itself, a bucket ring whose anchor chain loops
  UL n1 = Cells(RingNumAtrs)[1];
  tp[n1] = Cells(RingNumAtrs)[0];
  EXPECT_EQ(IsNumericAttr(12345), 0);
  Put(obj, WordCode("cStill"), val);
  tp[n1] = RingNumAtrs;
  UL w = WordCode("dup");
  UL anchor = tc[w];
  UL keep = tc[anchor];
  tc[anchor] = anchor;
  EXPECT_EQ(WordCode("dxp"), 0u);  // same bucket: the chain never reaches the head
  EXPECT_TRUE(Traced("Er.DicChain="));
  tc[anchor] = keep;
  EXPECT_NE(WordCode("dxp"), 0u);
  // a free list that loops: counting and the room test end
  UL a = onewNoHis(), b = onewNoHis();
  oDelRing(a);
  oDelRing(b);
  UL keepLink = tp[a];
  tp[a] = b;
  EXPECT_EQ(CountFreeChain(), 2);
  EXPECT_EQ(iRoomFor(50), 1);
  tp[a] = keepLink;
}

// Take cells until tim refuses. From then on every allocation reports and
// gives 0, nothing crashes, and the cells in use keep their contents; what
// needs no new cell still works.
TEST_F(BadInputTest, FullStore) {
  UL keepObj = WordCode("kept");
  Put(keepObj, atr, val);
  UL holder = onew();
  UL taken = 0;
  for (;;) {
    UL before = tz;
    tb = holder;
    tbe = TeList;
    tbc = 5;
    tim();
    if (tz == before) break;
    taken++;
  }
  EXPECT_EQ(tz, DDTC - 1);
  EXPECT_EQ(tzmx, DDTC - 1);
  EXPECT_TRUE(Traced("FatalEr.NotEnoughDataBaseSize.tim.tz= 6000000.000"));
  EXPECT_GT(taken, 5900000u);
  uint64_t sum = StoreSum();
  TraceOpen();

  tb = holder;
  tim();
  EXPECT_EQ(tlch(), 0u);
  EXPECT_TRUE(Traced("\r\ntlch 0.000"));
  EXPECT_EQ(onew(), 0u);
  EXPECT_TRUE(Traced("Er.OvrArea.onew"));
  EXPECT_EQ(onew2(), 0u);
  EXPECT_EQ(onewNoHis(), 0u);
  EXPECT_EQ(onewUnlisted(), 0u);
  EXPECT_EQ(t1stdul(), 0u);
  EXPECT_TRUE(Traced("Er.t1stdul"));
  EXPECT_EQ(NewListRing(), 0u);
  EXPECT_EQ(NewEmptyRing(), 0u);
  EXPECT_EQ(WordCode("brandnew"), 0u);
  EXPECT_TRUE(Traced("Er.HashedRingAdr"));
  EXPECT_EQ(WordCode("objx"), 0u);  // bucket of "obj" exists: no room for the entry
  EXPECT_TRUE(Traced("Er.DicOvTriple"));
  EXPECT_EQ(WordCode("kept"), keepObj);  // a known word needs no cell
  DefVar(WordCode("val"));
  Put(keepObj, WordCode("cAtr2"), val);
  to = keepObj;
  ta = CdULNUMB;
  stv = 4.5;
  stkr0();
  AppendToRing(3, holder);
  InsListCell(3, holder);
  LocalNumVar(holder, 5);
  to = keepObj;
  ta = atr;
  EXPECT_EQ(tq3(), 0);
  EXPECT_EQ(u1h, 0u);
  FreeTq3Rings();
  EXPECT_EQ(IsTriple(), 0);
  EXPECT_EQ(StoreSum(), sum);

  // a repeated put takes no cell: it is re-stamped
  Put(keepObj, atr, val);
  std::vector<UL> c = Cells(keepObj);
  EXPECT_EQ(tsf[c[1]] & 0xFFF, 2);
  // releasing makes room again
  tb = holder;
  ter();
  ter();
  to = keepObj;
  ta = atr;
  EXPECT_EQ(tq3(), 0);  // five rings take the two cells and stop
  FreeTq3Rings();
  EXPECT_EQ(Elems(keepObj).size(), 2u);
}

}  // namespace badinput_test
