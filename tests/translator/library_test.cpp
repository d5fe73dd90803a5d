// The run-time library: conversions, comparisons, logic, rings, points, cells
// and trace output, as compiled words see them.
#include <cmath>
#include <limits>

#include "compiled_fixture.h"
#include "geometry/geometry.h"

namespace library_test {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

class LibraryTest : public CompiledTest {};

struct CmpCase {
  const char* what;
  double (*f)(double, double);
  double a, b, want;
};
const CmpCase kCmp[] = {
    {"Eqint rounds both", sfEqint, 2.4, 1.6, 1},
    {"Eqint 0.49 is 0", sfEqint, 0.49, 0, 1},
    {"Eqint -1 is 0", sfEqint, -1, 0, 1},
    {"Lt unsigned", sfLtInt, -2, 3, 0},
    {"Ge unsigned", sfGeInt, -2, 3, 1},
    {"Lt -1 is 0", sfLtInt, -1, 1, 1},
    {"GeReal signed", sfGeReal, -2, 3, 0},
    {"And needs exactly 1", sfAnd, 1, 2, 0},
    {"And 0.7 is 1", sfAnd, 0.7, 1, 1},
    {"Or needs exactly 1", sfOr, 0, 2, 0},
    {"NeInt", sfNeInt, 3, 3.4, 0},
    {"LeReal", sfLeReal, 3, 3, 1},
    {"NaN compares as 0", sfEqint, kNaN, 0, 1},
};

TEST_F(LibraryTest, ComparisonsAndLogicSetTheConditionWord) {
  for (const CmpCase& c : kCmp) {
    oifret = 7;
    EXPECT_EQ(c.f(c.a, c.b), c.want) << c.what;
    EXPECT_EQ(oifret, (UL)c.want) << c.what;
  }
  EXPECT_EQ(sfNot(2), 1.0);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(sfNot(0.6), 0.0);
  EXPECT_EQ(oifret, 0u);
}

TEST_F(LibraryTest, ArithmeticAndItsEdges) {
  EXPECT_EQ(sfModInt(-7, 3), 0);
  EXPECT_EQ(sfModInt(7, -3), 1);
  EXPECT_EQ(sfPowInt(2, 10), 1024);
  EXPECT_EQ(sfPowInt(2, 0.4), 1);
  EXPECT_EQ(sfPowInt(2, -1), 1);
  EXPECT_DOUBLE_EQ(sfdiv(5, 1e-300), 5e300);
  gTextLog.clear();
  EXPECT_EQ(sfdiv(5, 0), 1e11);
  EXPECT_EQ(sfdiv(5, -0.0), 1e11);
  EXPECT_TRUE(Drawn("ErDiv0 "));
  EXPECT_TRUE(Traced("ErDiv0 0"));
  // neutral results instead of undefined ones
  EXPECT_EQ(sfModInt(5, 0), 0);
  EXPECT_TRUE(Drawn("Er.ModInt0"));
  EXPECT_EQ(sfModInt(-2147483648.0, -1), 0);
  EXPECT_EQ(sfPowInt(2, -2), 1);  // a negative count, not four thousand million steps
  EXPECT_TRUE(Drawn("Er.PowIntNeg"));
  EXPECT_EQ(sfPowInt(-1, 7), -1);
  EXPECT_EQ(sfPowInt(10, 2000), kInf);
}

TEST_F(LibraryTest, EqintAdvancesTheClockAndSameCodeDoesNot) {
  US t0 = LogicalTick;
  sfEqint(1, 1);
  sfEqint(1, 2);
  EXPECT_EQ(LogicalTick, (US)(t0 + 2));
  sfSameCode(1, 1);
  sfNeInt(1, 1);
  EXPECT_EQ(LogicalTick, (US)(t0 + 2));
}

TEST_F(LibraryTest, NanAndInfinityNeverBecomeCells) {
  UL r = ListOf({W("aa"), W("bb")});
  const double bad[] = {kNaN, kInf, -kInf, 1e30, 6000000};
  for (double x : bad) {
    gTextLog.clear();
    EXPECT_EQ(sfNextCell(x), 0) << x;
    EXPECT_EQ(sfCellVal(x), 0) << x;
    EXPECT_EQ(sfRingLen(x), 0) << x;
    EXPECT_EQ(sfPoiX(x), 0) << x;
    EXPECT_EQ(sfSetCellVal(x, 5), 5) << x;
    EXPECT_EQ(sfApndVal(7, x), 0) << x;
    EXPECT_EQ(sfCellType(x), 0) << x;
    sfStampCell(x);
    EXPECT_TRUE(Drawn("Er.")) << "no report for " << x;
  }
  EXPECT_EQ(tc[0], 0u);
  EXPECT_EQ(tt[0], 0u);
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("aa"), W("bb")}));
  gTextLog.clear();
  sfNextCell(kNaN);
  EXPECT_TRUE(Drawn("Er.NextCell.NaN"));
}

TEST_F(LibraryTest, SetOperationsKeepTheOrderOfTheFirstRing) {
  UL a = ListOf({1, 2, 2, 3}), b = ListOf({2, 3}), c = ListOf({9});
  EXPECT_EQ(sfAryIntsct(a, b, c), c);
  EXPECT_EQ(Elems(c), (std::vector<UL>{2, 2, 3}));
  sfAryDiff(a, b, c);
  EXPECT_EQ(Elems(c), (std::vector<UL>{1}));
  sfAryUnion(ListOf({1, 2}), ListOf({2, 3}), c);
  EXPECT_EQ(Elems(c), (std::vector<UL>{1, 2, 3}));
  UL u = ListOf({4, 1, 4, 2, 1});
  sfUniqAry(u);
  EXPECT_EQ(Elems(u), (std::vector<UL>{4, 1, 2}));
  UL v = ListOf({1, 2, 3});
  UL first = tp[v];
  sfInvtAry(v);
  EXPECT_EQ(Elems(v), (std::vector<UL>{3, 2, 1}));
  EXPECT_EQ(tp[v], first) << "the cells stay";
  UL s = ListOf({1, 2, 3, 4});
  EXPECT_EQ(sfIsSubAry(s, ListOf({2, 3})), 1);
  EXPECT_EQ(sfIsSubAry(s, ListOf({3, 2})), 0);
  EXPECT_EQ(sfIsSubAry(s, ListOf({})), 1);
}

TEST_F(LibraryTest, EmptyRingEdges) {
  UL e = sMakeRing();
  ASSERT_NE(e, 0u);
  EXPECT_EQ(te[e], TeList);
  EXPECT_EQ(sfRingLen(e), 0);
  EXPECT_EQ(sfIsEmpty(e), 1);
  EXPECT_EQ(sfLastCell(e), e);
  EXPECT_EQ(sfLastButOne(e), 0);
  EXPECT_EQ(sfNthVal(e, 1), 0);
  UL t = ListOf({5, 6});
  sfCpyAry(e, t);
  EXPECT_TRUE(Elems(t).empty());
  sfApndVal(8, e);
  EXPECT_EQ(Elems(e), (std::vector<UL>{8}));
  EXPECT_EQ(sfLastButOne(e), e);
  UL r = ListOf({10, 20, 30});
  EXPECT_EQ(sfNthVal(r, 1), 10);
  EXPECT_EQ(sfNthVal(r, 0), 0);
  EXPECT_EQ(sfNthVal(r, 4), 0);
  EXPECT_EQ(sfInsBefore(5, 0), 5);
  EXPECT_EQ(sfInsAfter(5, 0), 5);
  EXPECT_EQ(sfDelRing(0), 1);
  EXPECT_EQ(sfRingOk(r), 1);
}

TEST_F(LibraryTest, DeleteRunsStopOnADamagedRing) {
  UL r = ListOf({1, 2, 3, 4});
  UL c1 = tp[r], c3 = tp[tp[c1]];
  sfDelCellsBetween(c1, c3);
  EXPECT_EQ(Elems(r), (std::vector<UL>{1, 3, 4}));
  sfDelCellsThrough(r, c3);
  EXPECT_EQ(Elems(r), (std::vector<UL>{4}));
  // a cell that is not in the ring: the walk comes round and stops
  UL other = ListOf({7});
  UL r2 = ListOf({1, 2});
  sfDelCellsThrough(tp[r2], tp[other]);
  EXPECT_EQ(Elems(other), (std::vector<UL>{7}));
  EXPECT_EQ(te[r2], TeList) << "the head stays";
}

TEST_F(LibraryTest, PointsAreMadeReadAndDeleted) {
  double p = sfNewPoi(1, 2, 3);
  ASSERT_NE(p, 0);
  EXPECT_EQ(sfPoiX(p), 1);
  EXPECT_EQ(sfPoiY(p), 2);
  EXPECT_EQ(sfPoiZ(p), 3);
  sfSetPoi(p, 4, 5, 6);
  EXPECT_EQ(sfPoiZ(p), 6);
  double q = sfNewPoi(4, 5, 6.5);
  EXPECT_EQ(sfPoiNear(p, q, 0.5), 1);
  EXPECT_EQ(sfPoiNear(p, q, 0.4), 0);
  EXPECT_NEAR(sfPoiDist(p, q), 0.5, 1e-9);
  UL live = LiveCells();
  double m = sfPoiBetween(p, 0, q, 50);
  EXPECT_NEAR(sfPoiZ(m), 6.25, 1e-9);
  EXPECT_GT(LiveCells(), live);
  sfDelPoi(m);
  EXPECT_EQ(LiveCells(), live) << "the point and its three variables are freed";
  UL two = ListOf({1, 2});
  gTextLog.clear();
  live = LiveCells();
  EXPECT_EQ(sfDelPoi(two), two);
  EXPECT_EQ(LiveCells(), live);
  EXPECT_TRUE(Drawn("Er.DelPoiNot3=" + std::to_string(two)));
}

TEST_F(LibraryTest, MidpointTest) {
  UL a = ListOf({});
  AppendToRing(CodeOf(sfNewPoi(0, 0, 0)), a);
  AppendToRing(CodeOf(sfNewPoi(1, 1, 0)), a);
  AppendToRing(CodeOf(sfNewPoi(2, 0, 0)), a);
  UL live = LiveCells();
  EXPECT_EQ(sfMidPoiOk(a), 0);
  EXPECT_EQ(LiveCells(), live) << "the point it made is gone";
  UL b = ListOf({99});
  EXPECT_EQ(sfMidPoiTest(a, b), 1);
  ASSERT_EQ(Elems(b).size(), 1u);
  UL made = Elems(b)[0];
  EXPECT_NEAR(sfPoiX(made), 1, 1e-9);
  EXPECT_NEAR(sfPoiY(made), -4, 1e-9);
  UL a2 = ListOf({});
  AppendToRing(CodeOf(sfNewPoi(0, 0, 0)), a2);
  AppendToRing(CodeOf(sfNewPoi(1, 0.05, 0)), a2);
  AppendToRing(CodeOf(sfNewPoi(2, 0, 0)), a2);
  EXPECT_EQ(sfMidPoiOk(a2), 1);
}

TEST_F(LibraryTest, NumberCells) {
  UL r = ListOf({});
  sfApndNum(2.5, r);
  AppendToRing(W("word"), r);
  EXPECT_EQ(sfNthNum(r, 1), 2.5);
  EXPECT_EQ(sfNthNum(r, 2), 0.0);
  UL c = ListOf({7});
  sfCpyAryN(r, c);
  EXPECT_EQ(Nums(c), (std::vector<double>{2.5, 0.0}));
  EXPECT_EQ(sfCellVal(tp[r]), 2.5);
  EXPECT_EQ(sfCellVal(tp[tp[r]]), (double)W("word"));
  EXPECT_EQ(sfCellNum(tp[r]), 2.5);
}

TEST_F(LibraryTest, TraceLines) {
  TraceSw = 1;
  sfClrTestOut();
  UL w = W("hello");
  sfTrWord(w);
  sfTrNum(12);
  sfTrReal(-2.5);
  sfTrCRLF();
  sfTrReal(0.0005);
  sfTrReal(1234.5678);
  sfTrNum(-1);
  sfTrNum(-2);
  EXPECT_EQ(Trace(), "hello 12  -2.500 \r\n 0.000  1234.567 0 4294967295 ");
  TraceSw = 0;
  sfClrTestOut();
  sfTrWord(w);
  sfTrCRLF();
  EXPECT_EQ(Trace(), "");
  TraceSw = 1;
}

TEST_F(LibraryTest, ScreenPrints) {
  gTextLog.clear();
  EXPECT_EQ(sfPrtWord(123456), 0);
  EXPECT_EQ(sfPrtWord(W("box")), 1);
  EXPECT_TRUE(Drawn(" box"));
  sfPrtRingNums(ListOf({}));
  EXPECT_TRUE(Drawn("NILL "));
  gTextLog.clear();
  sfPrtRingVals(ListOf({}));
  EXPECT_EQ(Screen(), "[]");
}

TEST_F(LibraryTest, CellsAndDeclarations) {
  UL a = W("numatr");
  sfDeclNumAtr(a);
  sfDeclNumAtr(a);
  EXPECT_EQ(sfIsNumAtr(a), 1);
  EXPECT_EQ(oifret, 1u);
  UL n = 0;
  for (UL v : Elems(RingNumAtrs)) n += v == a;
  EXPECT_EQ(n, 2u);
  UL x = ListOf({1});
  UL cell = tp[x];
  tt[cell] = 5;
  EXPECT_EQ(sfTimeWindow(cell, 5, 5, 100), 0);
  EXPECT_EQ(sfTimeWindow(cell, 4, 5, 100), 1);
  sfSetCellPutCount(cell, 0xFFF);
  tsf[cell] |= 0x3000;
  sfStampCell(cell);
  EXPECT_EQ(sfCellPutCount(cell), 0xFFF) << "the count never runs into s";
  EXPECT_EQ(sfCellS(cell), 3);
  double ret = sfRetCode();
  EXPECT_EQ(sfRetCode(), ret);
  EXPECT_EQ(ret, (double)W("ret"));
  UL v = W("plainword");
  DeclrPVbN(v);
  EXPECT_EQ(KindOfWord(v), 4);
  UndeclrPVbN(v);
  EXPECT_EQ(KindOfWord(v), 0);
  UL o = W("obj"), at = W("colour"), val = W("red");
  Put(o, at, val);
  EXPECT_EQ(sfTripleHolds(o, at, val), 1);
  EXPECT_EQ(sfTripleHolds(o, at, W("blue")), 0);
  UL live = LiveCells();
  sfDelAtr(o, at);
  EXPECT_EQ(LiveCells(), live) << "not a number attribute: nothing happens";
}

TEST_F(LibraryTest, ObjectRingsIntoLists) {
  UL o = W("car"), colour = W("colour"), size = W("size");
  Put(o, colour, W("red"));
  Put(o, size, W("big"));
  EXPECT_EQ(sfHasPlainVal(o, colour), 1);
  EXPECT_EQ(sfHasPlainVal(o, W("red")), 0);
  UL b = ListOf({77});
  EXPECT_EQ(sfSelPlain(o, b), b);
  EXPECT_EQ(Elems(b), (std::vector<UL>{colour, size}));
  sfSelPairs(o, b);
  EXPECT_EQ(Elems(b), (std::vector<UL>{colour, W("red"), size, W("big")}));
  sfSelSub1(W("red"), b);
  EXPECT_EQ(Elems(b), (std::vector<UL>{o}));
  EXPECT_EQ(sfSelPlain(0, b), 0);
  EXPECT_TRUE(Elems(b).empty());
  EXPECT_EQ(sfSelPlain(o, 0), 0);
}

TEST_F(LibraryTest, SelectByCentrePoint) {
  UL atr = W("cCenterPoi");
  UL near = W("nearone"), far = W("farone"), none = W("nocentre");
  Put(near, atr, CodeOf(sfNewPoi(10.2, 10.2, 10.2)));
  Put(far, atr, CodeOf(sfNewPoi(11, 10, 10)));
  double p = sfNewPoi(10, 10, 10);
  UL c = ListOf({5});
  sfSelByCenterPoi(ListOf({near, far, none}), p, c);
  EXPECT_EQ(Elems(c), (std::vector<UL>{near}));
}

TEST_F(LibraryTest, RegisteredProgramRing) {
  UL w = W("progword");
  UL r = ListOf({CdOpen, W("x"), CdClose});
  sfRegProgByAry(w, r);
  UL c = tp[w];
  ASSERT_EQ(te[c], TeAtr);
  EXPECT_EQ(tc[c], CdSeq);
  std::vector<UL> vals;
  for (c = tp[c]; c != w && te[c] == TeVal; c = tp[c]) {
    vals.push_back(tc[c]);
    EXPECT_EQ(tsf[c] & 0xFFF, 1);
  }
  EXPECT_EQ(vals, (std::vector<UL>{CdOpen, W("x"), CdClose}));
}

// A back-link given another object by hand is found by the next store of
// that object: the attribute's ring keeps one back-link per object.
TEST_F(LibraryTest, HandRewrittenBackLinkIsFoundByTheNextStore) {
  UL a = W("cEditAtr"), o1 = W("editObj1"), o2 = W("editObj2"), v = W("editVal");
  Put(o1, a, v);
  auto linksTo = [&](UL o) {
    std::vector<UL> cells;
    UL c = tp[a];
    for (LoopGuard g; c != a && LinkOk(c) && !g.Looped(c); c = tp[c])
      if (te[c] == TeAtrLink && tc[c] == o) cells.push_back(c);
    return cells;
  };
  std::vector<UL> link = linksTo(o1);
  ASSERT_EQ(link.size(), 1u);
  sfSetCellVal(link[0], o2);
  Put(o2, a, v);
  EXPECT_EQ(linksTo(o2).size(), 1u);
  EXPECT_TRUE(linksTo(o1).empty());
}

TEST_F(LibraryTest, TheMatrixAppendedAsNumbers) {
  for (int i = 0; i < 9; i++) rbe[i] = i + 0.5;
  UL r = NewListRing();
  AppendRbe(r);
  ASSERT_EQ(RingLen(r), 9u);
  for (UL k = 1; k <= 9; k++) {
    ASSERT_TRUE(GetVarNumber(NthVal(r, k)));
    EXPECT_EQ(VarNumber, k - 0.5);
  }
}

}  // namespace library_test
