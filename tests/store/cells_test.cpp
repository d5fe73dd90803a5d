// Cells, the free list and rings.
#include "store_fixture.h"

namespace cells_test {

using CellsTest = StoreTest;

TEST_F(CellsTest, InitBaseLaysOutTheFixedCellsInOrder) {
  EXPECT_EQ(tz, kAfterInitBase);
  EXPECT_EQ(tzmx, kAfterInitBase);
  EXPECT_EQ(CountFreeChain(), 0);
  // cell 5 ("q") an empty ring with value 1
  EXPECT_EQ(te[5], TeHead);
  EXPECT_EQ(tc[5], 1u);
  EXPECT_EQ(tp[5], 5u);
  // the kind cells: "then" first, kind 8, value 100
  EXPECT_EQ(tp[3], 2141u);
  EXPECT_EQ(te[2141], 0x8006);
  EXPECT_EQ(tc[2141], 100u);
  EXPECT_EQ(tp[2141], 3u);
  const UL kindWord[10] = {3, 4, 17, 27, 28, 30, 68, 70, 71, 72};
  const int kind[10] = {8, 8, 8, 3, 3, 3, 1, 1, 1, 1};
  for (int i = 0; i < 10; i++) {
    EXPECT_EQ(tp[kindWord[i]], 2141u + i) << i;
    EXPECT_EQ(WordKind(2141 + i), kind[i]) << i;
  }
  // arg1: marker, attribute 31, then the two halves, the second taken first
  EXPECT_EQ(Cells(58), (std::vector<UL>{2151, 2152, 2154, 2153}));
  EXPECT_EQ(te[2151], TeVal);
  EXPECT_EQ(te[2152], TeAtr);
  EXPECT_EQ(tc[2152], 31u);
  EXPECT_EQ(te[2153], TeNum);
  EXPECT_TRUE(IfVar(67) && IfVar(69) && IfVar(141) && IfVar(2140));
  EXPECT_EQ(Cells(69), (std::vector<UL>{2191, 2192, 2194, 2193}));
  EXPECT_EQ(Cells(141), (std::vector<UL>{2195, 2196, 2198, 2197}));
  // the interpreter's empty history ring after the pool: head, marker 73,
  // end cell (holding the open cell), open cell
  UL hist = 2195 + 2000 * 4;
  EXPECT_EQ(hist, 10195u);
  EXPECT_EQ(Cells(hist), (std::vector<UL>{hist + 1, hist + 2, hist + 3}));
  EXPECT_EQ(Elems(hist), (std::vector<UL>{73, hist + 3, 0}));
  // the seven process-list objects, newest first in the history
  UL firstObj = hist + 4;
  for (int i = 0; i < 7; i++) {
    EXPECT_EQ(tc[firstObj + i], 2u);
    EXPECT_EQ(tp[firstObj + i], firstObj + i);
    EXPECT_EQ(NewObjHis[6 - i], firstObj + i);
  }
  // ring 107 lists ULNUMB and DNUMB; ring 120 holds one number half
  EXPECT_EQ(te[RingNumAtrs], TeList);
  EXPECT_EQ(Cells(RingNumAtrs), (std::vector<UL>{firstObj + 7, firstObj + 8}));
  EXPECT_EQ(Elems(RingNumAtrs), (std::vector<UL>{78, 79}));
  EXPECT_EQ(Cells(RingTrCounter), (std::vector<UL>{firstObj + 9}));
  EXPECT_EQ(te[firstObj + 9], TeNum);
  EXPECT_EQ(firstObj + 10, kAfterInitBase);
  EXPECT_TRUE(ReadFileBytes("TrVerbNames.h").empty());
}

TEST_F(CellsTest, TimAndTerOnAnEmptyRing) {
  UL h = onew();
  tb = h;
  tbe = TeList;
  tbc = 7;
  tim();
  UL c = tp[h];
  EXPECT_EQ(c, h + 1);
  EXPECT_EQ(tp[c], h);
  EXPECT_EQ(tc[c], 7u);
  EXPECT_EQ(tb, h);  // the current cell does not move
  tb = h;
  ter();
  EXPECT_TRUE(IsEmptyRing(h));
  EXPECT_EQ(tz, c);
  EXPECT_EQ(te[c], 0);
  EXPECT_FALSE(Traced("1.ter"));
  tb = h;
  ter();
  EXPECT_TRUE(Traced("1.ter"));
  EXPECT_EQ(tz, c);
}

TEST_F(CellsTest, ReleasedRingIsReusedHeadFirstInRingOrder) {
  UL h = ListOf({1, 2, 3, 4});
  std::vector<UL> ring = {h};
  for (UL c : Cells(h)) ring.push_back(c);
  UL untouched = tz;
  oDelRing(h);
  EXPECT_EQ(tz, h);
  EXPECT_EQ(CountFreeChain(), 5);
  UL holder = onew();  // takes the head of the released ring
  EXPECT_EQ(holder, ring[0]);
  for (size_t i = 1; i < ring.size(); i++) {
    tb = holder;
    tbe = TeList;
    tbc = 0;
    tim();
    EXPECT_EQ(tp[holder], ring[i]) << i;
  }
  EXPECT_EQ(tz, untouched);
  EXPECT_EQ(CountFreeChain(), 0);
}

TEST_F(CellsTest, TxchAndFreeCell) {
  UL h = NewEmptyRing();
  tb = h;
  txch();
  EXPECT_EQ(tz, h);
  EXPECT_EQ(te[h], 0);
  UL r = ListOf({5});
  tb = r;
  txch();
  EXPECT_TRUE(Traced("txch.1"));
  EXPECT_EQ(te[r], TeList);
  FreeCell(r);
  EXPECT_EQ(tz, r);
  FreeCell(r);  // a second release of a free cell is refused
  EXPECT_EQ(tz, r);
  EXPECT_TRUE(Traced("Er.FreeCell="));
}

TEST_F(CellsTest, CountFreeChainStopsAtTenThousand) {
  std::vector<UL> objs;
  for (int i = 0; i < 10500; i++) objs.push_back(onewNoHis());
  for (int i = 0; i < 9000; i++) oDelRing(objs[i]);
  EXPECT_EQ(CountFreeChain(), 9000);
  for (int i = 9000; i < 10500; i++) oDelRing(objs[i]);
  EXPECT_EQ(CountFreeChain(), 10000);
}

TEST_F(CellsTest, ValiDelRingWarnsOnlyAtLevelThree) {
  uint64_t sum = StoreSum();
  oValiDelRing(0);
  EXPECT_FALSE(Drawn("Warn.VDelRing"));
  ErrPrintLevel = 3;
  oValiDelRing(0);
  EXPECT_TRUE(Drawn("Warn.VDelRing"));
  EXPECT_EQ(StoreSum(), sum);
  // a released head, a ring that runs into a free cell
  UL h = ListOf({1, 2});
  oValiDelRing(h);
  EXPECT_EQ(tz, h);
  oValiDelRing(h);
  EXPECT_TRUE(Drawn("Warn.VDelRing2"));
}

TEST_F(CellsTest, ListRingsAndWalkers) {
  UL l = t1stdul();
  EXPECT_TRUE(IsListRing(l));
  EXPECT_TRUE(IsEmptyRing(l));
  InsListCell(9, l);
  InsListCell(8, l);
  EXPECT_EQ(Elems(l), (std::vector<UL>{8, 9}));
  EXPECT_EQ(LastValCell(l), 0u);  // list cells are not value cells

  UL o = onew(), a = WordCode("cA"), b = WordCode("cB"), x = WordCode("x"), y = WordCode("y");
  Put(o, a, x);
  Put(o, b, y);
  Put(o, a, y);
  UL r = NewListRing();
  AtrsToAry(o, r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, b}));
  AtrValsToAry(o, r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{a, x, b, y}));
  ValOfToAry(y, r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{o}));
  AtrOfToAry(a, r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{o}));
  ValOfToAry(tp[o], r);  // not a ring head: emptied
  EXPECT_TRUE(IsEmptyRing(r));

  std::vector<UL> cells = Cells(o);  // atr a, x, y, atr b, y
  EXPECT_EQ(LastValCell(o), cells[4]);
  EXPECT_EQ(NextVal(cells[0], o), cells[1]);
  EXPECT_EQ(NextVal(cells[2], o), cells[4]);
  EXPECT_EQ(NextVal(cells[4], o), 0u);
  EXPECT_EQ(NextAtrCell(cells[0], o), cells[3]);
  EXPECT_EQ(NextAtrCell(cells[3], o), 0u);
  EXPECT_EQ(NextVal(0, o), 0u);
}

TEST_F(CellsTest, OnewUnlistedNeverReturnsAListedCode) {
  UL a = onew2();
  EXPECT_EQ(Elems(RingListedObjs), (std::vector<UL>{a}));
  oDelRing(a);  // its code stays listed in ring 100
  UL b = onewUnlisted();
  EXPECT_NE(b, a);
  EXPECT_EQ(Elems(RingListedObjs), (std::vector<UL>{a, b}));
  EXPECT_EQ(NewObjHis[0], b);
}

TEST_F(CellsTest, DelDuplValsKeepsFirstOccurrences) {
  UL r = ListOf({3, 1, 3, 2, 1});
  DelDuplVals(r);
  EXPECT_EQ(Elems(r), (std::vector<UL>{3, 1, 2}));
}

TEST_F(CellsTest, CellFieldsAndTypeTests) {
  UL c = ListOf({1});
  UL x = tp[c];
  tsf[x] = 0x3005;
  tb = x;
  GetCellS();
  GetCellF();
  EXPECT_EQ(tbs, 3);
  EXPECT_EQ(tbf, 5);
  tbf = 77;
  PutCellF();
  EXPECT_EQ(tsf[x], 0x3000 + 77);
  te[x] = TeQuote;
  EXPECT_EQ(TeBit6(x), 1);
  EXPECT_EQ(TeBit7(x), 1);
  EXPECT_EQ(IsValCell(x), 0);
  te[x] = TeNum;
  EXPECT_EQ(IsValCell(x), 1);
  EXPECT_EQ(IsAtrCell(x), 0);
}

TEST(CodeOfTest, AddsHalfAndTruncates) {
  EXPECT_EQ(CodeOf(41.6), 42u);
  EXPECT_EQ(CodeOf(22.9999999), 23u);
  EXPECT_EQ(CodeOf(-1.0), 0u);
  EXPECT_EQ(CodeOf(std::nan("")), 0u);
  EXPECT_EQ(CodeOf(1e300), 0u);
  EXPECT_EQ(CodeOf(-1e300), 0u);
  EXPECT_EQ(CodeOf(4294967296.0 + 7), 7u);  // low 32 bits
}

unsigned gDelay = 0;

// A walk for the next value cell that meets none in 19,999 steps stands for a
// function of "JTlanCodes.txt" reached from compiled code: it reports, pauses
// and gives 0.
TEST_F(CellsTest, NextValGivesUpAfterItsStepLimit) {
  UL l = NewListRing();
  for (int i = 0; i < 20005; i++) InsListCell(i, l);
  gDelay = 0;
  DelayHook = [](unsigned n) { gDelay = n; };
  EXPECT_EQ(NextVal(l, 0), 0u);
  EXPECT_EQ(gDelay, 60000u);
  EXPECT_TRUE(Traced("\r\nErNextValOvr 20000.000"));
  EXPECT_TRUE(Traced("FuncDefinedInJTlanCodesCannotBeCalledFromCompiledTLanFunc."));
  EXPECT_TRUE(Traced("SBMenuCannotCallFuncDefinedInJTlanCodes."));
  EXPECT_EQ(TextCursorY >= 200, true);
  // within the limit the value cell is found
  UL c = tp[l];
  for (int i = 0; i < 100; i++) c = tp[c];
  te[c] = TeVal;
  EXPECT_EQ(NextVal(l, 0), c);
}

TEST_F(CellsTest, DelVarsInRingReleasesTheVariablesOnly) {
  UL v1 = NewEmptyRing();
  DefVar(v1);
  UL v2 = NewEmptyRing();
  DefVar(v2);
  UL w = WordCode("cWordStays");
  UL r = ListOf({v1, w, v2});
  DelVarsInRing(r);
  EXPECT_EQ(te[v1], 0);
  EXPECT_EQ(te[v2], 0);
  EXPECT_EQ(te[w], TeHead);
  EXPECT_EQ(Elems(r), (std::vector<UL>{v1, w, v2}));
  tb = r;
  tdelarray();
  EXPECT_EQ(tz, r);
  EXPECT_EQ(te[r], 0);
}

}  // namespace cells_test
