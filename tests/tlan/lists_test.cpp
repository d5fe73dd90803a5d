// The list and ring workers.
#include "tlan_fixture.h"

namespace lists_test {

using ListsTest = TLanTest;

TEST_F(ListsTest, CopyAndAppend) {
  UL a = ListOf({1, 2, 3}), b = ListOf({9});
  CpyAry(a, b);
  EXPECT_EQ(Elems(b), (Vals{1, 2, 3}));
  CpyAry(ListOf({}), b);
  EXPECT_EQ(Elems(b), Vals{});
  UL c = ListOf({7});
  ApA(a, c);
  EXPECT_EQ(Elems(c), (Vals{7, 1, 2, 3}));
  // appending a ring to itself doubles it once and ends
  ApA(c, c);
  EXPECT_EQ(Elems(c), (Vals{7, 1, 2, 3, 7, 1, 2, 3}));
  UL d = ListOf({5, 6});
  CpyValsAfter(ListOf({1, 2}), tp[d]);
  EXPECT_EQ(Elems(d), (Vals{5, 1, 2, 6}));
  AppendNumToRing(2.5, d);
  EXPECT_NEAR(GVC(Elems(d).back()), 2.5, 1e-9);
}

TEST_F(ListsTest, NumberCopiesMakeNewVariables) {
  UL x = Num(4), y = Num(8);
  UL a = ListOf({x, y, 77});
  UL b = NewListRing();
  CpyAryNum(a, b);
  Vals got = Elems(b);
  ASSERT_EQ(got.size(), 3u);
  EXPECT_NE(got[0], x);
  EXPECT_NEAR(GVC(got[0]), 4, 1e-9);
  EXPECT_NEAR(GVC(got[2]), 0, 1e-9);  // 77 is no number variable
  DoubleToNumber(99);
  oPutVar(got[0], NumMant, NumExp);
  EXPECT_NEAR(GVC(x), 4, 1e-9);
  UL c = NewListRing();
  CpyAryAsNum(a, c);
  EXPECT_NEAR(GVC(Elems(c)[2]), 77, 1e-9);
  CpyAry(a, c);
  EXPECT_EQ(Elems(c)[0], x);  // CpyAry shares the variables
}

TEST_F(ListsTest, MeasuringAndSearching) {
  UL a = ListOf({4, 5, 6});
  EXPECT_EQ(RingLen(a), 3u);
  EXPECT_EQ(IsClosedRing(a), 4u);
  EXPECT_EQ(NthVal(a, 3), 6u);
  EXPECT_EQ(NthVal(a, 4), 0u);
  EXPECT_EQ(NthVal(a, 0), 0u);
  EXPECT_EQ(tc[FindValCell(5, a)], 5u);
  EXPECT_TRUE(IsInAry(6, a));
  EXPECT_FALSE(IsInAry(7, a));
  EXPECT_EQ(PrevOfVal(a, 4), a);
  EXPECT_EQ(tc[PrevOfVal(a, 6)], 5u);
  EXPECT_EQ(tc[LastButOneCell(a)], 5u);
  UL one = ListOf({1});
  EXPECT_EQ(LastButOneCell(one), one);
  EXPECT_EQ(LastButOneCell(ListOf({})), 0u);
  UL n = ListOf({Num(3.5)});
  EXPECT_TRUE(NthNum(n, 1));
  EXPECT_NEAR(NumberToDouble(NumMant, NumExp), 3.5, 1e-9);
  EXPECT_FALSE(NthNum(a, 1));
}

struct SetCase {
  Vals a, b, and_, diff, or_;
};
const SetCase kSets[] = {
    {{1, 2, 2}, {2}, {2, 2}, {1}, {1, 2}},
    {{1, 2, 2}, {2, 3}, {2, 2}, {1}, {1, 2, 3}},
    {{}, {1}, {}, {}, {1}},
    {{3, 1, 3, 2, 1}, {}, {}, {3, 1, 3, 2, 1}, {3, 1, 2}},
};

TEST_F(ListsTest, SetOperations) {
  for (const SetCase& k : kSets) {
    UL a = ListOf(k.a), b = ListOf(k.b);
    UL c = NewListRing();
    AndAry(a, b, c);
    EXPECT_EQ(Elems(c), k.and_);
    UL d = NewListRing();
    DiffAry(a, b, d);
    EXPECT_EQ(Elems(d), k.diff);
    UL e = NewListRing();
    OrAry(a, b, e);
    EXPECT_EQ(Elems(e), k.or_);
  }
  UL r = ListOf({3, 1, 3, 2, 1});
  DelDuplVals(r);
  EXPECT_EQ(Elems(r), (Vals{3, 1, 2}));
  UL s = ListOf({3, 1, 3, 2});
  DelValInAry(3, s);
  EXPECT_EQ(Elems(s), (Vals{1, 2}));
}

TEST_F(ListsTest, Comparisons) {
  EXPECT_TRUE(IsSubAry(ListOf({1, 2, 3, 4}), ListOf({2, 3})));
  EXPECT_FALSE(IsSubAry(ListOf({1, 2, 3, 4}), ListOf({2, 4})));
  EXPECT_TRUE(IsSubAry(ListOf({1}), ListOf({})));
  EXPECT_FALSE(SameAry(ListOf({1, 2}), ListOf({1, 2, 3})));
  EXPECT_TRUE(SameAry(ListOf({1, 2}), ListOf({1, 2})));
}

TEST_F(ListsTest, ReverseSpliceMove) {
  UL a = ListOf({1, 2, 3});
  UL first = tp[a];
  InvtAry(a);
  EXPECT_EQ(Elems(a), (Vals{3, 2, 1}));
  EXPECT_EQ(tp[a], first);  // the same cells
  // a, x, b, y, c, z: rotating the links of a, b and c gives a, y, c, x, b, z
  UL r = ListOf({10, 20, 30, 40, 50, 60});
  std::vector<UL> cells;
  for (UL c = tp[r]; c != r; c = tp[c]) cells.push_back(c);
  SpliceRunVb(cells[0], cells[2], cells[4]);
  EXPECT_EQ(Elems(r), (Vals{10, 40, 50, 20, 30, 60}));
  UL from = ListOf({7, 8}), to2 = ListOf({1, 2});
  EXPECT_EQ(MoveRingInto(from, tp[to2]), 1);
  EXPECT_EQ(Elems(to2), (Vals{1, 7, 8, 2}));
  EXPECT_TRUE(IsEmptyRing(from));
  EXPECT_EQ(MoveRingInto(from, tp[to2]), 1);
  EXPECT_EQ(MoveRingInto(ListOf({1}), 0), 0);
}

TEST_F(ListsTest, Brackets) {
  // ( a ( b ) c ) d: the first "(" matches so that the last cell inside is c
  UL a = W("a"), b = W("b"), c = W("c"), d = W("d");
  UL r = ListOf({CdOpen, a, CdOpen, b, CdClose, c, CdClose, d});
  UL open = tp[r];
  UL in = MatchParen(r, open);
  ASSERT_NE(in, 0u);
  EXPECT_EQ(tc[in], c);
  EXPECT_EQ(tc[CellBeforeOpen(r, open)], a);
  UL e = ElemEnd(r, open);
  ASSERT_NE(e, 0u);
  EXPECT_EQ(tc[e], CdClose);
  EXPECT_EQ(ElemEnd(r, tp[tp[tp[tp[open]]]]), 0u);  // the inner ")"
  UL unclosed = ListOf({CdOpen, a, b});
  EXPECT_EQ(MatchParen(unclosed, tp[unclosed]), 0u);
}

TEST_F(ListsTest, QueryOverListsGathersEveryAnswer) {
  UL o1 = W("o1"), o2 = W("o2"), at = W("colour"), red = W("red"), blue = W("blue");
  const UL trip[][3] = {{o1, at, red}, {o2, at, blue}, {o2, at, red}};
  for (auto& t : trip) {
    to = t[0];
    ta = t[1];
    tv = t[2];
    SetTrpLinkMode();
    StoreTriple();
  }
  UL objs = ListOf({o1, o2});
  UL keepTo = to = W("keep");
  QueryOverLists(objs, at, 3);
  EXPECT_EQ(Elems(u1h), (Vals{red, blue, red}));
  EXPECT_EQ(to, keepTo);
  FreeTq3Rings();
  QueryOverLists(o1, at, 3);
  EXPECT_EQ(Elems(u1h), (Vals{red}));
  FreeTq3Rings();
  // the objects that have (colour, red)
  QueryByKind(at, red, 1);
  EXPECT_EQ(Elems(u1h), (Vals{o1, o2}));
  FreeTq3Rings();
}

TEST_F(ListsTest, RegistryFreesTheRingsOfItsProgram) {
  UL prog = onew();
  oPVc = prog;
  to = W("x1");
  ta = W("y1");
  tq3();
  UL codes = u1h, counts = u4h, cells = u2h;
  RegAnsRings();
  EXPECT_EQ(RingLen(CdAnsRegistry), 4u);
  oPVc = onew();
  FreeAnsRingsOfProg();  // another program: nothing of it
  EXPECT_EQ(RingLen(CdAnsRegistry), 4u);
  oPVc = prog;
  FreeAnsRingsOfProg();
  EXPECT_TRUE(IsEmptyRing(CdAnsRegistry));
  EXPECT_EQ(te[codes], 0);
  EXPECT_EQ(te[counts], 0);
  EXPECT_EQ(te[cells], 0);
}

TEST_F(ListsTest, WalksEndOnDamagedRings) {
  // a ring whose last cell links back into itself, not to the head
  UL a = ListOf({1, 2, 3});
  UL c1 = tp[a], c3 = tp[tp[c1]];
  tp[c3] = c1;
  EXPECT_LE(RingLen(a), 10u);
  EXPECT_EQ(IsClosedRing(a), 0u);
  EXPECT_EQ(FindValCell(9, a), 0u);
  UL b = NewListRing();
  CpyAry(a, b);
  EXPECT_TRUE(Traced("Er.CpyAry"));
  ApA(ListOf({5}), a);
  InvtAry(a);
  EXPECT_TRUE(Traced("Er.InvtAry"));
  EXPECT_EQ(LastButOneCell(a), 0u);
  DelValInAry(9, a);
  EXPECT_EQ(MatchParen(0, c1), 0u);
  // a link past the store
  UL d = ListOf({1, 2});
  tp[tp[d]] = DDTC + 5;
  EXPECT_EQ(RingLen(d), 1u);
  EXPECT_EQ(IsClosedRing(d), 0u);
  EXPECT_EQ(NthVal(d, 2), 0u);
}

}  // namespace lists_test
