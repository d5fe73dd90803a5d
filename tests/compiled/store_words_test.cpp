// Constant words and attribute-removal words.
#include "compiled/startup/startup.h"
#include "translator/compiled_fixture.h"
#include "word_checks.h"

namespace store_words_test {

class StoreWords : public CompiledTest {
 public:
};

struct ConstCase {
  UL code, arity, cell;
};
const ConstCase kConst[] = {
    {22244, 1, 100852}, {22251, 0, 102402}, {22258, 1, 103627}, {22267, 1, 104252}, {22276, 2, 104127},
    {22282, 0, 104802}, {22289, 0, 97816},  {22297, 0, 101577}, {22303, 0, 96566},  {22311, 0, 103077},
    {22318, 1, 101352}, {22341, 0, 101752}, {22347, 0, 100057}, {22354, 0, 102777},
};

TEST_F(StoreWords, ConstantWordsAnswerTheirCellWhateverTheArguments) {
  double k = 0;
  for (const ConstCase& c : kConst) SetLit(c.cell, 1000 + (k += 3));
  k = 0;
  for (const ConstCase& c : kConst) {
    double want = oVC(c.cell);
    EXPECT_NEAR(want, 1000 + (k += 3), 1e-3) << c.code;
    EXPECT_EQ(CallKeeping(c.code, std::vector<double>(c.arity, 3), 0), want) << c.code;
    EXPECT_EQ(CallKeeping(c.code, std::vector<double>(c.arity, -8.25), 0), want) << c.code;
  }
}

TEST_F(StoreWords, RemovalDeletesEveryValueOfTheAttributeOnly) {
  UL o = W("holder"), a = W("colour"), keep = W("size");
  for (const char* v : {"red", "green", "blue"}) Put(o, a, W(v));
  Put(o, keep, W("big"));
  Put(W("other"), a, W("red"));
  // the attribute cell, three value cells and their four back-links
  EXPECT_EQ(CallKeeping(18500, {(double)o, (double)a}, -8), 0);
  EXPECT_TRUE(ValuesOf(o, a).empty());
  EXPECT_EQ(ValuesOf(o, keep), std::vector<UL>{W("big")});
  EXPECT_EQ(ValuesOf(W("other"), a), std::vector<UL>{W("red")}) << "another object keeps its value";
}

TEST_F(StoreWords, RemovalOfAnAbsentAttributeLeavesTheStore) {
  UL o = W("holder"), a = W("colour"), nothing = W("nothing");
  Put(o, W("size"), W("big"));
  UL live = LiveCells();
  EXPECT_EQ(CallKeeping(18500, {(double)o, (double)a}, 0), 0);
  EXPECT_EQ(CallKeeping(18500, {(double)nothing, (double)a}, 0), 0);
  EXPECT_EQ(CallKeeping(18500, {0.0, (double)a}, 0), 0);
  EXPECT_EQ(LiveCells(), live);
}

// A number attribute's values are number variables: sought as the codes of
// their numbers, they are not found and stay.
TEST_F(StoreWords, RemovalLeavesTheValuesOfANumberAttribute) {
  UL o = W("holder"), n = W("weight");
  sfDeclNumAtr(n);
  for (double x : {2.0, 7.5}) {
    to = o, ta = n, stv = x, tv = CodeOf(x);
    oTP();
    stkr0();
  }
  ASSERT_EQ(ValuesOf(o, n).size(), 2u);
  UL live = LiveCells();
  EXPECT_EQ(CallKeeping(18500, {(double)o, (double)n}, 0), 0);
  EXPECT_EQ(ValuesOf(o, n).size(), 2u);
  EXPECT_EQ(LiveCells(), live);
}

// sf21822 removes an attribute of an object: every value of it here.
static double RemoveAtr(const std::vector<double>& a) { return sf18500(a[0], a[1]); }

TEST_F(StoreWords, StripFollowsTheOneAttributeIntoItsValues) {
  StandIn remove(21822, RemoveAtr);
  UL o = W("rec"), p = W("plain"), c = W("parts"), q = W("absent"), d1 = W("inner"), d2 = W("spare");
  UL x1 = NewEmptyRing(), x2 = NewEmptyRing();
  Put(o, p, W("pv"));
  Put(o, c, x1);
  Put(o, c, x2);
  Put(o, W("kept"), W("kv"));
  Put(x1, d1, W("iv"));
  Put(x1, d2, W("sv"));
  Put(x2, d1, W("iv2"));
  UL listA = ListOf({q, p, c}), listD = ListOf({d1});
  EXPECT_EQ(CallKeeping(21829, {(double)o, (double)listA, (double)c, (double)listD}, -19), 0);
  EXPECT_TRUE(ValuesOf(o, p).empty());
  EXPECT_TRUE(ValuesOf(o, c).empty());
  EXPECT_EQ(ValuesOf(o, W("kept")), std::vector<UL>{W("kv")}) << "an attribute the list does not name";
  EXPECT_TRUE(ValuesOf(x1, d1).empty());
  EXPECT_EQ(ValuesOf(x1, d2), std::vector<UL>{W("sv")});
  EXPECT_NE(te[x1], TeFree) << "a value with an attribute left stays";
  EXPECT_EQ(te[x2], TeFree) << "a value left empty is freed";
  // sf21822 ran for o's plain attribute and for each value's listed attribute
  EXPECT_EQ(remove.Calls(), 3u);
  EXPECT_EQ(remove.Args(0), (std::vector<double>{(double)o, (double)p}));
}

TEST_F(StoreWords, StripWithAnEmptyListOnlyFreesAnEmptyObject) {
  StandIn remove(21822, 0.0);
  UL empty = ListOf({}), o = W("holder");
  Put(o, W("colour"), W("red"));
  EXPECT_EQ(CallKeeping(21829, {(double)o, (double)empty, 0.0, (double)empty}, 0), 0);
  EXPECT_NE(te[o], TeFree) << "an object with triples stays";
  UL bare = NewEmptyRing();
  EXPECT_EQ(CallKeeping(21829, {(double)bare, (double)empty, 0.0, (double)empty}, -1), 0);
  EXPECT_EQ(te[bare], TeFree) << "an empty object is freed";
  EXPECT_EQ(remove.Calls(), 0u);
}

TEST_F(StoreWords, PairsArePrintedInBrackets) {
  UL o = W("holder");
  Put(o, W("colour"), W("red"));
  gTextLog.clear();
  EXPECT_EQ(CallKeeping(18494, {(double)o}, 0), 0);
  std::string shown = Screen();
  EXPECT_NE(shown.find("["), std::string::npos) << shown;
  EXPECT_NE(shown.find("colour=" + std::to_string(W("colour"))), std::string::npos) << shown;
  EXPECT_NE(shown.find("red=" + std::to_string(W("red"))), std::string::npos) << shown;
  EXPECT_NE(shown.find("]"), std::string::npos) << shown;
}

// Rings that are no rings: the walks end and nothing is kept.
TEST_F(StoreWords, WalksOverCodesThatNameNoRingEnd) {
  StandIn remove(21822, 0.0);
  StandIn best(19588, 0.0);
  UL o = W("holder");
  Put(o, W("colour"), W("red"));
  const double kBad[] = {0.0, 1234567.0, (double)(WorkTop + 99), 7.5e6, -3.0};
  for (double bad : kBad) {
    SCOPED_TRACE(bad);
    CallKeeping(21829, {(double)o, bad, 0.0, bad}, 0);
    CallKeeping(21836, {(double)o, bad, 0.0, bad, 0.0, bad}, 0);
    CallKeeping(18718, {(double)o, bad}, 0);
    CallKeeping(18727, {(double)o, bad}, 0);
  }
  EXPECT_EQ(sfTripleHolds(o, W("colour"), W("red")), 1);
}
}  // namespace store_words_test
