// Gathering and fetching arguments.
#include "tlan_fixture.h"

namespace arguments_test {

using ArgumentsTest = TLanTest;

TEST_F(ArgumentsTest, SlotsHoldValuesPlusOne) {
  EXPECT_EQ(GAFTAR(ListOf({})), 0u);
  EXPECT_EQ(ArgSlots[0], 0);
  UL r = ListOf({Num(3), Num(7.5), W("word")});
  EXPECT_EQ(GAFTAR(r), 3u);
  EXPECT_DOUBLE_EQ(ArgSlots[0], 4);
  EXPECT_NEAR(ArgSlots[1], 8.5, 1e-9);
  EXPECT_EQ(ArgSlots[2], (double)W("word") + 1);
  EXPECT_EQ(ArgSlots[3], 0);
  // -1 gives the slot 0 and so ends the arguments early
  GAFTAR(ListOf({Num(-1), Num(5)}));
  EXPECT_EQ(ArgSlots[0], 0);
}

TEST_F(ArgumentsTest, EighteenArgumentsAndNoMore) {
  std::vector<UL> v;
  for (int i = 1; i <= 18; i++) v.push_back(Num(i));
  EXPECT_EQ(GAFTAR(ListOf(v)), 18u);
  EXPECT_EQ(ArgSlots[17], 19);
  EXPECT_EQ(ArgSlots[18], 0);
  EXPECT_FALSE(Traced("Er.OvrNumbOfArgmentsA.slen="));
  v.push_back(Num(19));
  EXPECT_EQ(GAFTAR(ListOf(v)), 18u);
  EXPECT_EQ(ArgSlots[18], 0);
  EXPECT_TRUE(Traced("Er.OvrNumbOfArgmentsA.slen="));
}

TEST_F(ArgumentsTest, PoolVariablesAreFreedByTheOrdinaryFetchOnly) {
  UL p = PutCompiledResult(6);
  ASSERT_EQ(ResultPoolBusy[p - ResultPoolFirst], 1);
  GAFTempAnsRing2(ListOf({p}));
  EXPECT_EQ(ArgSlots[0], (double)p + 1);
  EXPECT_EQ(ResultPoolBusy[p - ResultPoolFirst], 1);
  GAFTAR(ListOf({p}));
  EXPECT_EQ(ArgSlots[0], 7);
  EXPECT_EQ(ResultPoolBusy[p - ResultPoolFirst], 0);
}

TEST_F(ArgumentsTest, ArgumentVariablesAndOsag) {
  UL r = ListOf({Num(2.5), W("w")});
  EXPECT_EQ(GAFTempAnsRingD(r), 2u);
  EXPECT_NEAR(GVC(CdArg1), 2.5, 1e-9);
  EXPECT_EQ(CodeOf(GVC(CdArg1 + 1)), W("w"));  // a code comes back by adding 0.5
  EXPECT_NEAR(osag[0], 2.5, 1e-9);
  EXPECT_EQ(osag[1], (double)W("w"));
}

TEST_F(ArgumentsTest, TemporaryNumberRings) {
  // a ring of two number halves holding the pair of 42
  DoubleToNumber(42);
  UL m = NumMant, e = NumExp;
  tbc = 0;
  UL t = tlch();
  te[t] = TeNum;
  tc[t] = m;
  tb = t;
  tbe = TeNum;
  tbc = e;
  tim();
  ASSERT_TRUE(IsTempNumRing(t));
  EXPECT_NEAR(GAFTempAnsRingC(t), 42, 1e-6);
  EXPECT_EQ(GAFTempAnsRingCFlag, 1u);
  EXPECT_EQ(GAFTempAnsRingC(W("plainword")), 0.0);
  EXPECT_EQ(GAFTempAnsRingCFlag, 0u);
  UL r = ListOf({t});
  FetchArgs(r);
  EXPECT_NEAR(ArgSlots[0], 43, 1e-6);
  EXPECT_EQ(te[t], 0);  // released with the arguments
  EXPECT_EQ(te[r], 0);
}

TEST_F(ArgumentsTest, GroupArgumentsConsumeTheirResults) {
  UL v = Prog("consume", "( ( 1 2 add ) 3 mul )");
  UL copy = CopyVerbProgram(v);
  // ( ( 1 2 add ) 3 mul ) ;
  std::vector<UL> cells;
  for (UL c = tp[copy]; c != copy; c = tp[c])
    if ((te[c] & 0xC0) == 0x80) cells.push_back(c);
  UL res = PutCompiledResult(3);
  tbc = res;
  SetLinkCell(cells[1], MkResult);
  UL ring = MakeArgAry(cells[7]);
  ASSERT_GE(cells.size(), 8u);
  EXPECT_EQ(Elems(ring), (std::vector<UL>{res, tc[cells[6]]}));
  EXPECT_EQ(FindKindCell(cells[1], MkResult), 0u);  // consumed
  oDelRing(ring);
  FreeProgramCopy(copy);
}

TEST_F(ArgumentsTest, ACollisionOfPoolVariablesIsReported) {
  UL v = Prog("collide", "( a b add )");
  UL copy = CopyVerbProgram(v);
  std::vector<UL> cells;
  for (UL c = tp[copy]; c != copy; c = tp[c])
    if ((te[c] & 0xC0) == 0x80) cells.push_back(c);
  UL res = PutCompiledResult(5);
  tbc = res;
  SetLinkCell(cells[1], MkResult);
  tbc = res;
  SetLinkCell(cells[2], MkResult);
  UL ring = MakeArgAry(cells[3]);
  EXPECT_EQ(Elems(ring).size(), 2u);
  EXPECT_TRUE(Traced("Er.CollideOvl="));
  oDelRing(ring);
  // the same plain variable twice is no collision
  TraceOpen();
  UL x = Prog("twice", "( n varex ) ( n 3 setq ) ( ( n n add ) ret )");
  EXPECT_NEAR(RunNum(x), 6, 1e-9);
  EXPECT_FALSE(Traced("Er.CollideOvl="));
  FreeProgramCopy(copy);
}

}  // namespace arguments_test
