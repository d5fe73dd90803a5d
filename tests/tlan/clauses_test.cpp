// Walks over parenthesised lists and case frames, and the bounds of the walks
// that follow links without a head.
#include "tlan_fixture.h"

namespace clauses_test {

struct ClauseTest : TLanTest {
  // The list "( ( a b ) c verb )" with "verb" classed as a verb word; cells[i]
  // is the i-th cell.
  UL L = 0;
  std::vector<UL> cells;
  void Build(const std::vector<UL>& vals) {
    L = ListOf(vals);
    cells.clear();
    for (UL c = tp[L]; c != L; c = tp[c]) cells.push_back(c);
  }
  static void Basic(const char* w, UL cls) {
    to = W(w), ta = 109, tv = cls;
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
  }
  static void Reg(UL o, UL a, UL v) {
    to = o, ta = a, tv = v;
    SetTrpLinkMode();
    StoreTriple();
    VLinkSw = ALinkSw = 1;
  }
};

TEST_F(ClauseTest, ElementsAndClauses) {
  Basic("verb", 110);  // crverb
  //        0       1       2       3       4        5       6          7
  Build({CdOpen, CdOpen, W("a"), W("b"), CdClose, W("c"), W("verb"), CdClose});
  EXPECT_EQ(NextElem(L, cells[1]), cells[5]);
  EXPECT_EQ(NextElem(L, cells[5]), cells[6]);
  EXPECT_EQ(NextElem(L, cells[6]), 0u) << "the last element";
  EXPECT_EQ(NthElem(L, cells[0], 1), cells[1]);
  EXPECT_EQ(NthElem(L, cells[0], 3), cells[6]);
  EXPECT_EQ(NthElem(L, cells[0], 4), 0u);
  EXPECT_EQ(ElemPos(L, L, cells[1]), 1u);
  EXPECT_EQ(ElemPos(L, L, cells[5]), 2u);
  EXPECT_EQ(ElemPos(L, L, cells[2]), 0u) << "inside a sublist";
  EXPECT_EQ(ListEnd(L, cells[0]), cells[6]);
  EXPECT_EQ(IsVerbClause(L, cells[0]), 1);
  EXPECT_EQ(IsVerbClause(L, cells[1]), 0);
  EXPECT_EQ(OpenParenOf(L, cells[4]), cells[1]);
  EXPECT_EQ(ClauseOpenAfter(L, cells[6]), cells[0]);
  EXPECT_EQ(FindVerbClause(L, cells[0], L), cells[0]);
  EXPECT_EQ(LastElemFrom(L, cells[1]), cells[6]);
  EXPECT_EQ(ValAfter(cells[1], 2), W("b"));
  EXPECT_EQ(CellAfter2(L, cells[0]), cells[2]);
  EXPECT_EQ(PrevCellIn(L, cells[0]), L);
  EXPECT_EQ(IsCrVerb(W("verb")), 1);
  EXPECT_EQ(IsCrVerb(W("c")), 0);
  UL out = NewListRing();
  ClauseElems(L, cells[6], out);
  EXPECT_EQ(Elems(out), (std::vector<UL>{cells[1], cells[5], cells[6]}));
}

TEST_F(ClauseTest, EmptySublist) {
  Build({CdOpen, CdOpen, CdClose, W("x"), CdClose});
  EXPECT_EQ(NextElem(L, cells[1]), cells[3]);
  EXPECT_EQ(ListEnd(L, cells[1]), cells[1]);
}

TEST_F(ClauseTest, CaseFrames) {
  UL F = W("frameOfGive"), A1 = W("argAgent"), A2 = W("argObject");
  Reg(F, W("cCF"), W("give"));
  Reg(F, W("cArg"), A1);
  Reg(F, W("cArg"), A2);
  Reg(A1, W("cCaseName"), W("agent"));
  Reg(A2, W("cCaseName"), W("object"));
  Reg(A2, W("cExmpl"), W("ball"));
  EXPECT_EQ(CaseArgNum(W("give"), W("object")), 2u);
  W("take");
  UL live = LiveCells();
  EXPECT_EQ(CaseArgNum(W("give"), W("object")), 2u);
  EXPECT_EQ(LiveCells(), live) << "A";
  EXPECT_EQ(CaseNameOfArg(W("give"), 1), W("agent"));
  EXPECT_EQ(LiveCells(), live) << "B";
  EXPECT_EQ(CaseExample(W("give"), W("object")), W("ball"));
  EXPECT_EQ(LiveCells(), live) << "C";
  EXPECT_EQ(CaseNameOfArg(W("give"), 1), W("agent"));
  EXPECT_EQ(CaseExample(W("give"), W("object")), W("ball"));
  EXPECT_EQ(CaseArgNum(W("take"), W("object")), 0u);
  EXPECT_EQ(LiveCells(), live) << "temporary rings are deleted";
  EXPECT_TRUE(Drawn("A2C."));
}

TEST_F(ClauseTest, DelFirstCells) {
  Build({W("a"), W("b"), W("c")});
  EXPECT_EQ(DelFirstCells(L, 4), 0);
  EXPECT_EQ(Elems(L).size(), 3u);
  EXPECT_EQ(DelFirstCells(L, 3), 1);
  EXPECT_TRUE(IsEmptyRing(L));
}

// Walks given no head end on a ring without ")" or on a broken link.
TEST_F(ClauseTest, WalksWithoutHeadAreBounded) {
  Build({W("a"), W("b"), W("c")});
  EXPECT_EQ(LastBeforeClose(cells[0]), 0u);
  EXPECT_EQ(CvaOrder(cells[0], cells[1]), 2);
  UL keep = tp[cells[1]];
  tp[cells[1]] = 0;
  EXPECT_EQ(ValAfter(cells[0], 4), 0u);
  EXPECT_EQ(CellAfter2(L, cells[1]), 0u);
  EXPECT_EQ(LastBeforeClose(cells[0]), 0u);
  tp[cells[1]] = keep;
  // a loop that never reaches the head
  tp[cells[2]] = cells[1];
  EXPECT_EQ(LastBeforeClose(cells[0]), 0u);
  EXPECT_EQ(NextCellWithVal(L, cells[0], W("zzz")), 0u);
  EXPECT_EQ(PrevCellIn(L, 12345), 0u);
  tp[cells[2]] = L;
  EXPECT_EQ(Append4ToRing(0, 1, 2, 3, 4), 0u);
}

TEST_F(ClauseTest, PrimitiveRowsRunFromTLan) {
  Declare(W("openc"), 1, 188);
  Declare(W("nthval"), 2, 177);
  UL v = Prog("useopen", "( ( openc ) ret )");
  EXPECT_EQ(RunNum(v), (double)CdOpen);
  EXPECT_FALSE(Traced("NotYetAvailable.Primitive=188"));
}

// Rows 169, 171 and 172 run from TLan, with cells that do and do not follow
// the start.
struct RingRowTest : TLanTest {
  UL Call(const char* verb, UL prim, const std::vector<UL>& args) {
    if (KindOfWord(W(verb)) == 0) Declare(W(verb), 2, prim);
    std::string text = "( ( ";
    for (UL a : args) text += std::to_string(a) + " ";
    text += std::string(verb) + " ) ret )";
    static int n = 0;
    std::string name = "rr" + std::to_string(n++);
    return (UL)RunNum(Prog(name.c_str(), text));
  }
};

TEST_F(RingRowTest, CopyRunAfter) {
  UL r = ListOf({W("a"), W("b"), W("c")});
  std::vector<UL> cells;
  for (UL c = tp[r]; c != r; c = tp[c]) cells.push_back(c);
  UL out = ListOf({W("x")});
  Call("cprun", 169, {r, cells[1], tp[out]});
  EXPECT_EQ(Elems(out), (std::vector<UL>{W("x"), W("a"), W("b")}));
  // the target inside the run, and a last cell that is not in the ring
  Call("cprun", 169, {r, 999999, cells[0]});
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("a"), W("a"), W("b"), W("c"), W("b"), W("c")}));
}

TEST_F(RingRowTest, FreeRunAfter) {
  UL r = ListOf({W("a"), W("b"), W("c"), W("d")});
  std::vector<UL> cells;
  for (UL c = tp[r]; c != r; c = tp[c]) cells.push_back(c);
  Call("freeex", 172, {cells[0], cells[2]});
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("a"), W("c"), W("d")}));
  Call("freein", 171, {cells[0], cells[2]});
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("a"), W("d")}));
  // a cell that does not follow: nothing is freed, and the walk ends
  Call("freein", 171, {cells[0], 999999});
  Call("freeex", 172, {cells[3], cells[0] + 5000000});
  EXPECT_EQ(Elems(r), (std::vector<UL>{W("a"), W("d")}));
}

}  // namespace clauses_test
