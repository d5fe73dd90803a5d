// Statements about triples, the bulk deletes, program copies and the answer
// array.
#include <cstring>

#include "menus/menus.h"
#include "store_fixture.h"
#include "tlan/tlan.h"

namespace statements_test {

class StatementsTest : public StoreTest {
 protected:
  UL said, says, blk, color, red, green;
  void SetUp() override {
    StoreTest::SetUp();
    said = WordCode("Tom");
    says = WordCode("cSays");
    blk = WordCode("Blk12");
    color = WordCode("cColor");
    red = WordCode("cRed");
    green = WordCode("cGreen");
  }
  // The value cell of (o, a) holding v, quoted or not; 0 when there is none.
  static UL ValCellOf(UL o, UL a, UL v) {
    US keep = QuoteSw;
    QuoteSw = 1;
    to = o;
    ta = a;
    tq3();
    QuoteSw = keep;
    UL cell = 0;
    std::vector<UL> codes = Elems(u1h), cells = Elems(u2h);
    for (size_t i = 0; i < codes.size(); i++)
      if (codes[i] == v) cell = cells[i];
    FreeTq3Rings();
    return cell;
  }
};

TEST_F(StatementsTest, StatementAboutATripleAndItsRemoval) {
  Put(blk, color, green);
  StoreTripleBoth(said, says, blk, color, red);
  UL x = ValCellOf(blk, color, red);
  ASSERT_NE(x, 0u);
  // the quote cell after x holds the statement's value cell, whose value is x
  UL q = tp[x];
  ASSERT_EQ(te[q], TeQuote);
  UL y = tc[q];
  EXPECT_EQ(tc[y], x);
  EXPECT_EQ(Values(said, says), (std::vector<UL>{x}));
  // the quoted value is hidden from ordinary queries
  EXPECT_EQ(Values(blk, color), (std::vector<UL>{green}));
  EXPECT_EQ(TripleOfValCell(x), 1);
  EXPECT_EQ(to, blk);
  EXPECT_EQ(ta, color);
  EXPECT_EQ(tv, red);

  uint64_t before = LiveSum();
  DelTripleStmts(said, says, blk, color, green);  // no statement about that one
  EXPECT_EQ(LiveSum(), before);
  DelTripleStmts(said, says, blk, color, red);
  EXPECT_TRUE(Values(said, says).empty());
  EXPECT_EQ(ValCellOf(blk, color, red), 0u);
  EXPECT_EQ(te[x], 0);
  EXPECT_EQ(te[q], 0);
  EXPECT_EQ(Values(blk, color), (std::vector<UL>{green}));
}

TEST_F(StatementsTest, QueryByPatternWithOneOpenPlace) {
  UL blk13 = WordCode("Blk13");
  StoreTripleBoth(said, says, blk, color, red);
  StoreTripleBoth(said, says, blk13, color, green);
  UL x = ValCellOf(blk, color, red);
  UL r5 = QueryToRings(said, says, oque, color, red);
  EXPECT_EQ(r5, u5h);
  EXPECT_EQ(Elems(u1h), (std::vector<UL>{blk}));
  EXPECT_EQ(Elems(u2h), (std::vector<UL>{x}));
  EXPECT_EQ(Elems(u4h), (std::vector<UL>{1}));  // put count
  EXPECT_EQ(Elems(u5h), (std::vector<UL>{0}));
  FreeTq3Rings();
  QueryToRings(said, says, blk13, oque, green);
  EXPECT_EQ(Elems(u1h), (std::vector<UL>{color}));
  FreeTq3Rings();
  QueryToRings(said, says, blk13, color, oque);
  EXPECT_EQ(Elems(u1h), (std::vector<UL>{green}));
  FreeTq3Rings();
  QueryToRings(said, says, oque, color, WordCode("cBlue"));
  EXPECT_TRUE(Elems(u1h).empty());
  FreeTq3Rings();
}

TEST_F(StatementsTest, AnswerArrayIsTheMenusQueryArray) {
  EXPECT_EQ((void*)iAnsAry, (void*)QueryAnsAry);
}

TEST_F(StatementsTest, AnswersIntoTheArray) {
  // 120 values: 98 copied, a 0 after them, the overflow reported
  std::vector<UL> vals;
  for (int i = 0; i < 120; i++) {
    UL v = WordCode(("v" + std::to_string(i)).c_str());
    vals.push_back(v);
    Put(blk, color, v);
  }
  uint64_t before = LiveSum();
  EXPECT_EQ(Otq3ToiAnsAry(blk, color), 98u);
  for (int i = 0; i < 98; i++) EXPECT_EQ(iAnsAry[i], vals[i]) << i;
  EXPECT_EQ(iAnsAry[98], 0u);
  EXPECT_TRUE(Traced("ErOtq3ToiAnsAryOvr=98"));
  EXPECT_TRUE(Traced("Er.Otq3ToiAnsAryOvr= 98.000"));
  EXPECT_TRUE(Drawn("Er.Otq3ToiAnsAryOvr=98"));
  EXPECT_EQ(LiveSum(), before);  // the answer rings are gone

  // no answer: 0 and all 100 entries 0
  EXPECT_EQ(Otq3ToiAnsAry(blk, WordCode("cSize")), 0u);
  for (UL i = 0; i < NIANSARY; i++) EXPECT_EQ(iAnsAry[i], 0u);
  EXPECT_EQ(Otq3ToiAnsAry(0, color), 0u);

  // the objects that have an attribute with a value
  UL blk13 = WordCode("Blk13");
  Put(blk13, color, vals[5]);
  EXPECT_EQ(Otq1ToiAnsAry(color, vals[5]), 2u);
  EXPECT_EQ(iAnsAry[0], blk);
  EXPECT_EQ(iAnsAry[1], blk13);
  EXPECT_EQ(iAnsAry[2], 0u);
  EXPECT_EQ(Otq1ToiAnsAry(color, 0), 0u);
}

// Queries made for the answer array are not listed for release by compiled
// code: their rings are already gone when the compiled word ends.
TEST_F(StatementsTest, AnswerCopiesLeaveTheScratchRegisterAlone) {
  Put(blk, color, red);
  sSrMod = 1;
  Otq3ToiAnsAry(blk, color);
  Otq1ToiAnsAry(color, red);
  DelTripleStmts(said, says, blk, color, red);
  sSrMod = 0;
  EXPECT_TRUE(IsEmptyRing(RingScratch));
}

TEST_F(StatementsTest, DelWordArroundRemovesEveryTriple) {
  UL size = WordCode("cSize");
  Put(blk, color, red);
  Put(blk, color, green);
  Put(blk, size, WordCode("cBig"));
  Put(WordCode("Blk13"), color, red);
  DelWordArround(blk);
  EXPECT_TRUE(Values(blk, color).empty());
  EXPECT_TRUE(Values(blk, size).empty());
  EXPECT_EQ(Objects(color, red), (std::vector<UL>{WordCode("Blk13")}));
  EXPECT_TRUE(IsEmptyRing(blk));
}

// A quoted value comes back in every pass (only an exact delete removes it):
// the repetition ends once a pass deletes nothing.
TEST_F(StatementsTest, DelWordArroundEndsOnAQuotedValue) {
  StoreTripleBoth(said, says, blk, color, red);
  Put(blk, color, green);
  DelWordArround(blk);
  EXPECT_TRUE(Values(blk, color).empty());
  EXPECT_NE(ValCellOf(blk, color, red), 0u);
  EXPECT_TRUE(VLinkSw == 1 && ALinkSw == 1);
}

TEST_F(StatementsTest, DelWordArroundNReleasesEmptiedObjects) {
  UL part = WordCode("cPart");
  UL anon1 = onew(), anon2 = onew();
  Put(anon1, part, anon2);
  Put(anon2, color, red);
  Put(anon1, color, green);
  // anon1 loses all its triples, anon2 keeps its own: only anon1 goes
  int freeBefore = CountFreeChain();
  DelWordArroundN(anon1);
  EXPECT_EQ(te[anon1], 0);
  EXPECT_GT(CountFreeChain(), freeBefore);
  EXPECT_EQ(te[anon2], TeHead);
  EXPECT_EQ(Values(anon2, color), (std::vector<UL>{red}));

  // DelByObjAtrN: the values of one attribute; an emptied value object goes
  UL o = onew(), v1 = onew(), v2 = onew();
  Put(o, part, v1);
  Put(o, part, v2);
  Put(v2, color, red);
  Put(o, color, green);
  DelByObjAtrN(o, part);
  EXPECT_TRUE(Values(o, part).empty());
  EXPECT_EQ(Values(o, color), (std::vector<UL>{green}));
  EXPECT_EQ(te[v1], 0);           // emptied: released
  EXPECT_EQ(te[v2], TeHead);      // still has its colour
  EXPECT_EQ(te[o], TeHead);       // still has its colour
}

TEST_F(StatementsTest, ProgramElementsCopied) {
  UL verb = WordCode("lcWalk");
  UL prog[3] = {WordCode("step"), WordCode("turn"), CdSemi};
  for (UL p : prog) Put(verb, CdSeq, p);
  UL before = tz;
  UL P = AtrValsOfTa(verb);
  ASSERT_NE(P, 0u);
  EXPECT_EQ(te[P], TeHead);
  UL atr = tp[P];
  EXPECT_EQ(te[atr], TeAtr);
  EXPECT_EQ(tc[atr], 106u);
  std::vector<UL> cells = Cells(P);
  ASSERT_EQ(cells.size(), 4u);
  for (size_t i = 1; i < 4; i++) {
    EXPECT_EQ(te[cells[i]], TeVal);
    EXPECT_EQ(tc[cells[i]], prog[i - 1]);
  }
  EXPECT_EQ(ProgStartCell, cells[1]);
  EXPECT_GT(tz, before);
  // the stored program is untouched, and a verb without one gives 0
  EXPECT_EQ(Values(verb, CdSeq), (std::vector<UL>(prog, prog + 3)));
  UL nothing = WordCode("lcNothing");
  uint64_t live = LiveSum();
  EXPECT_EQ(AtrValsOfTa(nothing), 0u);
  EXPECT_EQ(LiveSum(), live);  // the answer rings of the empty query are given back
}

TEST_F(StatementsTest, BadCodes) {
  for (UL c : {0u, DDTC, DDTC + 1, 0xFFFFFFFFu}) {
    uint64_t before = LiveSum();
    EXPECT_EQ(TripleOfValCell(c), 0);
    DelTripleBoth(said, says, c, blk, color);
    StoreTripleBoth(c, says, blk, color, red);
    DelWordArround(c);
    DelWordArroundN(c);
    DelByObjAtrN(c, color);
    QueryToRings(c, says, oque, color, red);
    FreeTq3Rings();
    EXPECT_EQ(Otq3ToiAnsAry(c, color), 0u);
    EXPECT_EQ(AtrValsOfTa(c), 0u);
    EXPECT_EQ(LiveSum(), before) << c;
  }
}

}  // namespace statements_test
