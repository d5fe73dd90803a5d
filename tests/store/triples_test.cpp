// Triples, back-links, queries and deletes.
#include "store_fixture.h"

namespace triples_test {

class TriplesTest : public StoreTest {
 protected:
  UL o, o2, a, b, v, w;
  void SetUp() override {
    StoreTest::SetUp();
    o = WordCode("obj");
    o2 = WordCode("obj2");
    a = WordCode("cAtr");
    b = WordCode("cBtr");
    v = WordCode("val");
    w = WordCode("val2");
  }
  // The value cells of (obj, atr) in ring order.
  static std::vector<UL> ValCells(UL obj, UL atr) {
    std::vector<UL> r;
    UL c = tp[obj];
    while (c != obj && !(te[c] == TeAtr && tc[c] == atr)) c = tp[c];
    if (c == obj) return r;
    for (c = tp[c]; c != obj && (te[c] & 0x80); c = tp[c])
      if ((te[c] & 0xC0) == 0x80) r.push_back(c);
    return r;
  }
  static UL CountType(UL head, US type, UL value) {
    UL n = 0;
    for (UL c : Cells(head))
      if (te[c] == type && tc[c] == value) n++;
    return n;
  }
  // A statement (o2, a2) about the triple (o1, a1, x): the triple in a new
  // value cell, the statement's value that cell, a quote cell after it.
  static UL Quote(UL s2, UL a2, UL o1, UL a1, UL x) {
    to = o1;
    ta = a1;
    tv = x;
    NewCellSw = 1;
    SetTrpLinkMode();
    StoreTriple();
    NewCellSw = 0;
    UL cell = ValCellReg;
    to = s2;
    ta = a2;
    tv = cell;
    VLinkSw = ALinkSw = 0;
    NewCellSw = 1;
    StoreTriple();
    VLinkSw = ALinkSw = 1;
    NewCellSw = 0;
    tb = cell;
    tbe = TeQuote;
    tbc = ValCellReg;
    tim();
    return cell;
  }
};

TEST_F(TriplesTest, RepeatedPutRestampsOneValueCell) {
  Put(o, a, v);
  std::vector<UL> cells = ValCells(o, a);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(tsf[cells[0]] & 0xFFF, 1);
  EXPECT_EQ(tt[cells[0]], 2);
  for (int i = 0; i < 30000; i++) LogicalTimeTick();
  Put(o, a, v);
  EXPECT_EQ(ValCells(o, a), cells);
  EXPECT_EQ(tsf[cells[0]] & 0xFFF, 2);
  EXPECT_EQ(tt[cells[0]], 3);
  EXPECT_EQ(ValCellReg, cells[0]);
  for (int i = 0; i < 1500; i++) Put(o, a, v);
  EXPECT_EQ(tsf[cells[0]] & 0xFFF, 1000);
  EXPECT_EQ(CountType(v, TeValLink, o), 1u);
  EXPECT_EQ(CountType(a, TeAtrLink, o), 1u);
}

TEST_F(TriplesTest, SequenceAttributeAppendsEveryPutWithoutBackLinks) {
  Put(o, CdSeq, v);
  Put(o, CdSeq, w);
  Put(o, CdSeq, v);
  EXPECT_EQ(Values(o, CdSeq), (std::vector<UL>{v, w, v}));
  for (UL c : ValCells(o, CdSeq)) EXPECT_EQ(tsf[c] & 0xFFF, 1);
  EXPECT_TRUE(Elems(v).empty());
  EXPECT_TRUE(Elems(CdSeq).empty());
  // an attribute marked by seqatr is a sequence attribute too
  Put(a, CdSeqAtr, v);
  EXPECT_TRUE(IsSeqAtr(a));
  Put(o, a, w);
  Put(o, a, w);
  EXPECT_EQ(Values(o, a), (std::vector<UL>{w, w}));
}

TEST_F(TriplesTest, ListValuesAndSequenceAttributesMakeNoBackLinks) {
  UL l = ListOf({v, w});
  Put(o, a, l);
  EXPECT_EQ(Values(o, a), (std::vector<UL>{l}));
  EXPECT_TRUE(Elems(a).empty());
  EXPECT_EQ(Elems(l), (std::vector<UL>{v, w}));
  // tq2 answers a sequence attribute once per equal value
  Put(o2, CdSeq, v);
  Put(o2, CdSeq, v);
  to = o2;
  tv = v;
  VLinkSw = 1;
  tq2();
  EXPECT_EQ(Elems(u1h), (std::vector<UL>{CdSeq, CdSeq}));
  FreeTq3Rings();
}

TEST_F(TriplesTest, ValueBackLinkStaysWhileAnyAttributeHasTheValue) {
  Put(o, a, v);
  Put(o, b, v);
  EXPECT_EQ(CountType(v, TeValLink, o), 1u);
  Del(o, a, v);
  EXPECT_EQ(CountType(v, TeValLink, o), 1u);
  EXPECT_TRUE(Values(o, a).empty());
  Del(o, b, v);
  EXPECT_EQ(CountType(v, TeValLink, o), 0u);
  EXPECT_TRUE(Elems(o).empty());
  EXPECT_TRUE(Elems(a).empty() && Elems(b).empty() && Elems(v).empty());
}

TEST_F(TriplesTest, RingOrderOfRunsAndBackLinks) {
  // w is an object with a triple, a value of o and an attribute of o2
  Put(w, a, v);
  Put(o2, w, v);
  Put(o, a, w);
  std::vector<UL> c = Cells(w);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(te[c[0]], TeAtr);
  EXPECT_EQ(te[c[1]], TeVal);
  EXPECT_EQ(te[c[2]], TeValLink);
  EXPECT_EQ(tc[c[2]], o);
  EXPECT_EQ(te[c[3]], TeAtrLink);
  EXPECT_EQ(tc[c[3]], o2);
  // a new attribute run goes before the back-links
  Put(w, b, o);
  c = Cells(w);
  EXPECT_EQ(te[c[2]], TeAtr);
  EXPECT_EQ(tc[c[2]], b);
  EXPECT_EQ(te[c[4]], TeValLink);
}

TEST_F(TriplesTest, Tq1AnswersInBackLinkOrder) {
  Put(o2, a, v);
  Put(o, a, v);
  Put(o, b, w);
  EXPECT_EQ(Objects(a, v), (std::vector<UL>{o2, o}));
  EXPECT_TRUE(Objects(b, v).empty());
  EXPECT_EQ(Objects(b, w), (std::vector<UL>{o}));
  // the five rings of tq1: object, back-link cell, s, f, cell before it
  ta = a;
  tv = v;
  ASSERT_EQ(tq1(), 1);
  std::vector<UL> links = Cells(v);
  EXPECT_EQ(Elems(u7h), links);
  EXPECT_EQ(Elems(u8h), (std::vector<UL>{0, 0}));
  EXPECT_EQ(Elems(u9h), (std::vector<UL>{1, 1}));
  EXPECT_EQ(Elems(u10h), (std::vector<UL>{v, links[0]}));
  FreeTq1Rings();
  EXPECT_EQ(u6h, 0u);
}

TEST_F(TriplesTest, Tq3AndTq2AnswerRings) {
  Put(o, a, v);
  Put(o, a, w);
  Put(o, b, v);
  to = o;
  ta = a;
  ASSERT_EQ(tq3(), 1);
  std::vector<UL> vc = ValCells(o, a);
  UL atrCell = tp[o];
  EXPECT_EQ(Elems(u1h), (std::vector<UL>{v, w}));
  EXPECT_EQ(Elems(u2h), vc);
  EXPECT_EQ(Elems(u3h), (std::vector<UL>{0, 0}));
  EXPECT_EQ(Elems(u4h), (std::vector<UL>{1, 1}));
  EXPECT_EQ(Elems(u5h), (std::vector<UL>{atrCell, vc[0]}));
  FreeTq3Rings();
  to = o;
  tv = v;
  ASSERT_EQ(tq2(), 1);
  EXPECT_EQ(Elems(u1h), (std::vector<UL>{a, b}));
  EXPECT_EQ(Elems(u2h)[0], atrCell);
  EXPECT_EQ(Elems(u5h)[0], o);
  FreeTq3Rings();
  // no such attribute, not a ring head, an empty ring
  EXPECT_TRUE(Values(o, w).empty());
  EXPECT_TRUE(Values(tp[o], a).empty());
  EXPECT_TRUE(Values(o2, a).empty());
}

TEST_F(TriplesTest, DeletingTheLastValueRemovesTheAttributeCell) {
  Put(o, a, v);
  Put(o, a, w);
  Del(o, a, v);
  EXPECT_EQ(Values(o, a), (std::vector<UL>{w}));
  EXPECT_EQ(CountType(a, TeAtrLink, o), 1u);
  Del(o, a, w);
  EXPECT_TRUE(Cells(o).empty());
  EXPECT_EQ(CountType(a, TeAtrLink, o), 0u);
  // deleting what does not hold changes nothing
  uint64_t sum = LiveSum();
  Del(o, a, w);
  Del(o2, b, v);
  EXPECT_EQ(LiveSum(), sum);
}

TEST_F(TriplesTest, Stkr0StoresNumbersAndCodes) {
  to = o;
  ta = CdULNUMB;
  tv = 4711;
  stv = 2.5;
  SetTrpLinkMode();
  stkr0();
  EXPECT_EQ(tv, 4711u);
  std::vector<UL> vals = Values(o, CdULNUMB);
  ASSERT_EQ(vals.size(), 1u);
  EXPECT_TRUE(IfVar(vals[0]));
  EXPECT_DOUBLE_EQ(oVC(vals[0]), 2.5);
  stv = 2.5;
  stkr0();  // a numeric attribute keeps every put
  EXPECT_EQ(Values(o, CdULNUMB).size(), 2u);
  to = o;
  ta = a;
  stv = 41.6;
  SetTrpLinkMode();
  stkr0();
  EXPECT_EQ(Values(o, a), (std::vector<UL>{42}));
  EXPECT_EQ(tv, 4711u);
  // StoreTriple with a numeric attribute copies the variable's number
  UL nv = NewEmptyRing();
  DefVar(nv);
  PutVarNumber(nv, -7.25);
  to = o2;
  ta = CdDNUMB;
  tv = nv;
  SetTrpLinkMode();
  StoreTriple();
  vals = Values(o2, CdDNUMB);
  ASSERT_EQ(vals.size(), 1u);
  EXPECT_NE(vals[0], nv);
  EXPECT_DOUBLE_EQ(oVC(vals[0]), -7.25);
  // DelObjAtr releases the variables with their cells
  to = o;
  ta = CdULNUMB;
  UL before = CountFreeChain();
  DelObjAtr();
  EXPECT_TRUE(Values(o, CdULNUMB).empty());
  EXPECT_EQ(CountFreeChain(), before + 2 * 5 + 2 + 1);
}

TEST_F(TriplesTest, QuotedValuesAreSetApart) {
  UL x = Quote(o2, b, o, a, v);
  EXPECT_TRUE(Values(o, a).empty());
  QuoteSw = 1;
  EXPECT_EQ(Values(o, a), (std::vector<UL>{v}));
  QuoteSw = 0;
  EXPECT_EQ(Values(o2, b), (std::vector<UL>{x}));
  // a plain put of the same value makes a second, unquoted value cell
  Put(o, a, v);
  std::vector<UL> cells = ValCells(o, a);
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0], x);
  EXPECT_EQ(tsf[cells[1]] & 0xFFF, 1);
  EXPECT_EQ(Values(o, a), (std::vector<UL>{v}));
  // a plain delete takes the unquoted one; the exact-cell delete the quoted one
  Del(o, a, v);
  EXPECT_EQ(ValCells(o, a), (std::vector<UL>{x}));
  EXPECT_EQ(CountType(v, TeValLink, o), 1u);
  Del(o, a, v);
  EXPECT_EQ(ValCells(o, a), (std::vector<UL>{x}));
  ExactCell = x;
  ExactCellSw = 1;
  Del(o, a, v);
  ExactCellSw = 0;
  EXPECT_TRUE(Cells(o).empty());
  EXPECT_EQ(CountType(v, TeValLink, o), 0u);
}

TEST_F(TriplesTest, LogicalTimeReportsFromTenThousand) {
  LogicalTime = 9999;
  LogicalTick = 29998;
  LogicalTimeTick();
  EXPECT_FALSE(Traced("Er.OvTime"));
  LogicalTimeTick();
  EXPECT_EQ(LogicalTime, 10000);
  EXPECT_EQ(LogicalTick, 0);
  EXPECT_TRUE(Traced("Er.OvTime"));
}

TEST_F(TriplesTest, FirstAnswersAndIsTriple) {
  Put(o, a, v);
  Put(o2, a, v);
  to = o;
  ta = a;
  tv = v;
  EXPECT_EQ(IsTriple(), 1);
  tv = w;
  EXPECT_EQ(IsTriple(), 0);
  EXPECT_EQ(u1h, 0u);
  tv = v;
  EXPECT_EQ(otq1First(), o);
  EXPECT_EQ(otq3FirstVal(), v);
  EXPECT_EQ(FirstValIsVar, 0u);
  ta = 0;
  EXPECT_EQ(otq1First(), 0u);
  EXPECT_EQ(otq3First(), 0u);
  EXPECT_EQ(IsTripleByNames("obj", "cAtr", "val"), 1);
  EXPECT_EQ(IsTripleByNames("obj", "cAtr", "val2"), 0);
  to = o;
  ta = CdULNUMB;
  stv = 3.5;
  stkr0();
  to = o;
  ta = CdULNUMB;
  EXPECT_NE(otq3FirstVal(), 0u);
  EXPECT_EQ(FirstValIsVar, 1u);
  EXPECT_DOUBLE_EQ(FirstValNum, 3.5);
  to = o;
  ta = CdULNUMB;
  EXPECT_DOUBLE_EQ(otq3ed(), 3.5);
}

TEST_F(TriplesTest, CompiledQueriesListTheirRings) {
  Put(o, a, v);
  sSrMod = 1;
  to = o;
  ta = a;
  tq3();
  sSrMod = 0;
  EXPECT_EQ(Elems(RingScratch), (std::vector<UL>{u1h, u2h, u3h, u4h, u5h}));
}

TEST_F(TriplesTest, StoreIntoWhatIsNoRingHead) {
  UL cell = tp[RingNumAtrs];
  uint64_t sum = StoreSum();
  Put(cell, a, v);
  EXPECT_TRUE(Drawn("NoORing"));
  EXPECT_TRUE(Traced("NoORing= "));
  EXPECT_EQ(StoreSum(), sum);
  // an attribute that is no ring head: the triple and its value back-link only
  to = o;
  ta = cell;
  tv = v;
  VLinkSw = ALinkSw = 1;
  StoreTriple();
  EXPECT_TRUE(Traced("NoAtrRing="));
  EXPECT_EQ(Values(o, cell), (std::vector<UL>{v}));
  EXPECT_EQ(CountType(v, TeValLink, o), 1u);
}

// A numeric put that is refused for its object takes no cells: the number
// variable is made only once the object is known to be a ring.
TEST_F(TriplesTest, RefusedNumericPutTakesNoCells) {
  struct Case {
    const char* what;
    bool compiled;  // through stkr0, else StoreTriple
    bool zero;      // object 0, else a cell that is no ring head
  };
  const Case kCases[] = {
      {"StoreTriple, object 0", false, true},
      {"StoreTriple, no ring head", false, false},
      {"stkr0, object 0", true, true},
      {"stkr0, no ring head", true, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const UL obj = c.zero ? 0 : tp[RingNumAtrs];
    const UL tz0 = tz, tzmx0 = tzmx;
    const uint64_t sum = StoreSum();
    to = obj;
    ta = CdDNUMB;
    tv = 7;
    stv = 7.5;
    SetTrpLinkMode();
    if (c.compiled) stkr0();
    else StoreTriple();
    EXPECT_TRUE(Traced("NoORing= "));
    EXPECT_EQ(tz, tz0);
    EXPECT_EQ(tzmx, tzmx0);
    EXPECT_EQ(StoreSum(), sum);
    EXPECT_EQ(ValCellReg, 0u);
  }
}

// tq1 runs a tq3 for every object it meets and frees its rings: the tq3
// registers must not be left naming those released cells, or a later
// FreeTq3Rings releases cells that are in use again.
TEST_F(TriplesTest, Tq1LeavesNoReleasedRingsInTheTq3Registers) {
  Put(o, a, v);
  Put(o2, a, v);
  to = o;
  ta = b;
  tq3();  // the caller's own answer rings
  ta = a;
  tv = v;
  tq1();
  EXPECT_EQ(u1h, 0u);
  EXPECT_EQ(u5h, 0u);
  FreeTq1Rings();
  // the released cells are taken again by new objects
  std::vector<UL> objs;
  for (int i = 0; i < 40; i++) objs.push_back(onew());
  UL freeBefore = tz;
  FreeTq3Rings();
  EXPECT_EQ(tz, freeBefore);
  for (UL x : objs) {
    EXPECT_EQ(te[x], TeHead);
    EXPECT_EQ(tp[x], x);
  }
}

TEST_F(TriplesTest, FreeTq3RingsTwiceReleasesNothingTwice) {
  Put(o, a, v);
  to = o;
  ta = a;
  tq3();
  FreeTq3Rings();
  UL obj = onew();
  FreeTq3Rings();
  EXPECT_EQ(te[obj], TeHead);
  EXPECT_NE(tz, obj);
}

}  // namespace triples_test
