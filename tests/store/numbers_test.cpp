// Number pairs and number variables.
#include <cfloat>
#include <cmath>

#include "store_fixture.h"

namespace numbers_test {

using NumbersTest = StoreTest;

constexpr UL S = 0x80000000u;

struct PairCase {
  double x;
  UL m, e;
};
const PairCase kPairs[] = {
    {1.0, 100000000, 8 | S},      {123.456, 123456000, 6 | S},  {-0.5, 500000000 | S, 9 | S},
    {10.0, 1000000000, 8 | S},    {100.0, 1000000000, 7 | S},   {1e10, 1000000000, 1},
    {0.05, 500000000, 10 | S},    {23.0, 229999999, 7 | S},     {0.0, 0, 0},
    {-0.0, 0, 0},                 {1e11, 1000000000, 2},         {0.001, 100000000, 11 | S},
    {DBL_MAX, 179769313, 300},    {-2.5, 250000000 | S, 8 | S}, {12345678901.0, 123456789, 2},
};

TEST_F(NumbersTest, DoubleToNumberPairs) {
  for (const PairCase& k : kPairs) {
    DoubleToNumber(k.x);
    EXPECT_EQ(NumMant, k.m) << k.x;
    EXPECT_EQ(NumExp, k.e) << k.x;
  }
  EXPECT_NEAR(NumberToDouble(229999999, 7 | S), 22.9999999, 1e-12);
  EXPECT_EQ(CodeOf(NumberToDouble(229999999, 7 | S)), 23u);
}

TEST_F(NumbersTest, NumberToDoubleExponents) {
  EXPECT_EQ(NumberToDouble(5, 16), 5e16);
  EXPECT_EQ(NumberToDouble(5, 20), 5e20);
  EXPECT_NEAR(NumberToDouble(5, 20 | S), 5e-20, 1e-33);
  double mz = NumberToDouble(S, 0);
  EXPECT_EQ(mz, 0.0);
  EXPECT_TRUE(std::signbit(mz));
  EXPECT_EQ(NumberToDouble(250000000 | S, 8 | S), -2.5);
}

// A corrupt exponent of up to 2^31 - 1 gives the value the ten-at-a-time rule
// gives, without two thousand million steps.
TEST_F(NumbersTest, CorruptExponentEndsAtOnce) {
  EXPECT_TRUE(std::isinf(NumberToDouble(7, 0x7FFFFFFF)));
  EXPECT_LT(NumberToDouble(7 | S, 0x7FFFFFFF), 0.0);
  EXPECT_EQ(NumberToDouble(7, 0xFFFFFFFF), 0.0);
  EXPECT_EQ(NumberToDouble(0, 0x7FFFFFFF), 0.0);
}

// Neither a NaN nor an infinity fits a pair: each gets a defined pair and a
// report instead of a scaling loop that never ends.
TEST_F(NumbersTest, NonFiniteValuesGetDefinedPairs) {
  DoubleToNumber(std::nan(""));
  EXPECT_EQ(NumMant, 0u);
  EXPECT_EQ(NumExp, 0u);
  EXPECT_TRUE(Traced("Er.DoubleToNumber.NaN"));
  DoubleToNumber(INFINITY);
  EXPECT_EQ(NumMant, 179769313u);
  EXPECT_EQ(NumExp, 300u);
  DoubleToNumber(-INFINITY);
  EXPECT_EQ(NumMant, 179769313u | S);
  EXPECT_TRUE(Traced("Er.DoubleToNumber.Inf"));
  DoubleToNumber(5e-324);  // the smallest double still ends
  EXPECT_EQ(NumExp, 332u | S);
}

TEST_F(NumbersTest, VariablesAndValues) {
  UL v = NewEmptyRing();
  DefVar(v);
  EXPECT_EQ(IfVar(v), 1);
  EXPECT_EQ(Cells(v).size(), 4u);
  DefVar(v);  // once only
  EXPECT_EQ(Cells(v).size(), 4u);
  EXPECT_EQ(oVC(v), 0.0);
  EXPECT_EQ(PutVarNumber(v, 2.5), 1);
  EXPECT_EQ(oVC(v), 2.5);
  EXPECT_EQ(GetVarNumber(v), 1);
  EXPECT_EQ(VarNumber, 2.5);
  EXPECT_EQ(oVC(0), 0.0);
  UL w = WordCode("word");
  EXPECT_EQ(oVC(w), (double)w);
  EXPECT_EQ(GetVarNumber(w), 0);
  EXPECT_EQ(VarNumber, 0.0);
  EXPECT_EQ(CVC(CdULNUMB, v), 2.5);
  EXPECT_EQ(CVC(w, v), (double)v);
  EXPECT_EQ(CVC(w, 0), 0.0);
  EXPECT_EQ(CheckVarCode(w), 0);
  EXPECT_EQ(PutVarNumber(w, 1.0), 0);
  oPutVar(w, 1, 2);  // not a variable: nothing, no message
  EXPECT_FALSE(Traced("oPutVar"));
  DelVarRing(v);
  EXPECT_EQ(te[v], 0);
  EXPECT_EQ(IfVar(v), 0);
}

TEST_F(NumbersTest, DefVarOfAWordWithATriple) {
  UL w = WordCode("w");
  Put(w, WordCode("cAtr"), WordCode("x"));
  uint64_t sum = StoreSum();
  DefVar(w);
  EXPECT_TRUE(Traced("Er.DefVar= " + std::to_string(w) + ".000"));
  EXPECT_TRUE(Drawn("Er.DefVar=" + std::to_string(w)));
  EXPECT_EQ(StoreSum(), sum);
}

TEST_F(NumbersTest, CodesPastTheStore) {
  EXPECT_EQ(IfVar(DDTC), 0);
  EXPECT_TRUE(Traced("ErOvrCodeInIfVar= 6000000.000"));
  EXPECT_EQ(CheckVarCode(DDTC + 1), 0);
  EXPECT_TRUE(Traced("ErBadVarCode"));
  oPutVar(0, 1, 1);
  oPutVar(DDTC, 1, 1);
  EXPECT_TRUE(Traced("ErCode0-oPutVar"));
  EXPECT_TRUE(Traced("ErOvrCode-oPutVar"));
  EXPECT_EQ(oVC(DDTC + 7), (double)(DDTC + 7));
  EXPECT_TRUE(Traced("Er.VC.ovr"));
  EXPECT_EQ(GVC(tzmx), (double)tzmx);
  EXPECT_TRUE(Traced("Er.GVC.ovr"));
  EXPECT_EQ(CVC(1, 0xFFFFFFFF), 4294967295.0);
  EXPECT_TRUE(Traced("Er.CVC.ovr"));
}

TEST_F(NumbersTest, PoolVariablesAreMarkedInUse) {
  ResultPoolBusy[0] = 0;
  ResultPoolBusy[1] = 0;
  oPutVar(141, 1, 0);
  EXPECT_EQ(ResultPoolBusy[0], 0);
  oPutVar(142, 1, 0);
  EXPECT_EQ(ResultPoolBusy[1], 1);
  oPutVar(2140, 1, 0);
  EXPECT_EQ(ResultPoolBusy[1999], 1);
  EXPECT_EQ(oVC(142), 1.0);
}

class LocalVarTest : public StoreTest {
 protected:
  UL f, x, y, verb;
  void SetUp() override {
    StoreTest::SetUp();
    f = WordCode("f");
    x = WordCode("x");
    y = WordCode("y");
    verb = WordCode("plus");
  }
};

TEST_F(LocalVarTest, TwoLocalsEndTheHeadStatementWithTheirList) {
  UL prog = ProgramOf({f, x, y, CdSemi, verb, x, CdSemi});
  LocalNumVar(prog, x);
  LocalNumVar(prog, y);
  std::vector<UL> e = Elems(prog);
  ASSERT_EQ(e.size(), 12u);
  UL nx = e[1], ny = e[2];
  EXPECT_TRUE(IfVar(nx) && IfVar(ny));
  EXPECT_NE(nx, x);
  EXPECT_NE(ny, y);
  // only the head statement changes
  EXPECT_EQ(e, (std::vector<UL>{f, nx, ny, 29, 30, nx, 30, ny, CdSemi, verb, x, CdSemi}));
}

TEST_F(LocalVarTest, SameVariableTwiceListsBoth) {
  UL prog = ProgramOf({f, x, CdSemi});
  LocalNumVar(prog, x);
  UL n1 = Elems(prog)[1];
  LocalNumVar(prog, x);  // nothing left to replace; the new variable is listed too
  std::vector<UL> e = Elems(prog);
  ASSERT_EQ(e.size(), 8u);
  UL n2 = e[6];
  EXPECT_NE(n1, n2);
  EXPECT_TRUE(IfVar(n2));
  EXPECT_EQ(e, (std::vector<UL>{f, n1, 29, 30, n1, 30, n2, CdSemi}));
}

TEST_F(LocalVarTest, ChangeVarDeclarationReplacesPastTheList) {
  UL prog = ProgramOf({f, x, 29, 30, x, CdSemi, x, CdSemi});
  UL nv = NewEmptyRing();
  DefVar(nv);
  EXPECT_EQ(ChangeVarDeclaration(prog, x, nv, 0), nv);
  EXPECT_EQ(Elems(prog), (std::vector<UL>{f, nv, 29, 30, nv, CdSemi, x, CdSemi}));
  // a new code already in the head statement is replaced by a fresh one
  UL again = ChangeVarDeclaration(prog, nv, f, 0);
  EXPECT_NE(again, f);
  EXPECT_TRUE(IfVar(again));
  EXPECT_EQ(Elems(prog)[1], again);
}

TEST_F(LocalVarTest, HeadStatementWithoutEndIsLeftAlone) {
  UL prog = ProgramOf({f, x, y});
  std::vector<UL> before = Elems(prog);
  ImbedDelVar(prog, x);
  EXPECT_EQ(Elems(prog), before);
  EXPECT_EQ(ReplaceVarInHead(prog, x, y, 0), 0u);
  EXPECT_EQ(IsCodeInHead(prog, x), 0);
}

TEST_F(LocalVarTest, ListLocalsAndFixedSet) {
  UL prog = ProgramOf({f, x, CdSemi});
  LocalListVar(prog, x);
  UL nl = Elems(prog)[1];
  EXPECT_TRUE(IsListRing(nl));
  EXPECT_EQ(IsCodeInHead(prog, nl), 1);
  EXPECT_EQ(IsCodeInHead(prog, x), 0);
  EXPECT_EQ(InFixedSet(x), 0);
  AddToFixedSet(x);
  AddToFixedSet(x);
  EXPECT_EQ(InFixedSet(x), 1);
  EXPECT_EQ(Elems(RingFixedSet), (std::vector<UL>{x}));
  EXPECT_EQ(CellBeforeValue(prog, f), prog);
  ReplaceInRing(prog, f, y);
  EXPECT_EQ(Elems(prog)[0], y);
}

}  // namespace numbers_test
