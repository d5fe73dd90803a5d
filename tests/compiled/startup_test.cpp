// Words of the first section against the behaviour of their literals and
// triples, run directly and through the dispatcher.
#include "translator/compiled_fixture.h"
#include "compiled/startup/startup.h"

namespace startup_test {
class StartupWords : public CompiledTest {
 public:
  void SetMarkLiterals() {
    SetLit(115071, 1);
    SetLit(115549, 11);
    SetLit(115614, 0);
    SetLit(115639, 22);
  }
};

TEST_F(StartupWords, MarkTestAnswersInTheConditionWord) {
  SetMarkLiterals();
  UL o = W("objm"), other = W("objn");
  Put(o, 108587, 108587);
  Put(other, 108587, W("elsewhere"));
  EXPECT_EQ(Checked([o] { return sf19313(o); }), 11);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(Checked([other] { return sf19313(other); }), 22);
  EXPECT_EQ(oifret, 0u);
  UL nothing = W("nothing");
  EXPECT_EQ(Checked([nothing] { return sf19313(nothing); }), 22);
  // the same through the dispatcher
  EXPECT_EQ(Call(19313, {(double)o}), 11);
}

// Both mark words, with a sentinel in each literal cell: the answer and the
// condition word show which branch ran.
struct MarkCase {
  double (*word)(double);
  UL code, mark;
  UL lits[4];  // condition word and answer when marked, when not
};
const MarkCase kMark[] = {
    {sf19313, 19313, 108587, {115071, 115549, 115614, 115639}},
    {sf19151, 19151, 112159, {111100, 111858, 110369, 110042}},
};

TEST_F(StartupWords, MarkWordsAnswerFromTheirLiterals) {
  for (const MarkCase& c : kMark) {
    std::vector<double> s = PlantSentinels({c.lits[0], c.lits[1], c.lits[2], c.lits[3]});
    UL o = W("marked"), other = W("unmarked");
    Put(o, c.mark, c.mark);
    Put(other, c.mark, W("notthemark"));
    EXPECT_EQ(Call(c.code, {(double)o}), s[1]) << c.code;
    EXPECT_EQ(oifret, CodeOf(s[0])) << c.code;
    EXPECT_EQ(Checked([&] { return c.word(other); }), s[3]) << c.code;
    EXPECT_EQ(oifret, CodeOf(s[2])) << c.code;
    EXPECT_EQ(Call(c.code, {(double)W("nothing")}), s[3]) << c.code << " an object without the attribute";
  }
}

TEST_F(StartupWords, AbsoluteValueShape) {
  SetLit(117378, 0);
  SetLit(121473, 0);
  struct {
    double a, want;
  } const kCases[] = {{-3, 3}, {2.5, 2.5}, {0, 0}};
  for (auto c : kCases) EXPECT_EQ(Call(19702, {c.a}), c.want) << c.a;
}

TEST_F(StartupWords, RingStoresKeepNoWorkingRing) {
  UL o = W("holder"), a = W("member"), b = W("amount");
  sfDeclNumAtr(b);
  UL ring = ListOf({W("x1"), W("x2")});
  sfApndNum(4.5, ring);
  UL live = LiveCells();
  // what the stores keep: two values under one attribute (8 cells), then
  // three number variables with their values (19 cells); the working ring
  // of sf19574 is gone
  Call(19567, {(double)o, (double)a, (double)ring}, 8);
  EXPECT_EQ(sfTripleHolds(o, a, W("x1")), 1);
  EXPECT_EQ(sfTripleHolds(o, a, W("x2")), 1);
  UL afterFirst = LiveCells();
  EXPECT_GT(afterFirst, live);
  Checked([&] { return sf19574(o, b, ring); }, 19);
  // three numbers stored: 0 for each word code, then 4.5
  std::vector<double> got;
  to = o;
  ta = b;
  tv = oque;
  oTP();
  tq3();
  for (UL v : Elems(u1h)) got.push_back(GetVarNumber(v) ? VarNumber : -1);
  FreeTq3Rings();
  EXPECT_EQ(got, (std::vector<double>{0, 0, 4.5}));
  // an empty ring stores nothing
  UL empty = ListOf({});
  UL before = LiveCells();
  Call(19567, {(double)o, (double)a, (double)empty});
  EXPECT_EQ(LiveCells(), before);
}
}  // namespace startup_test
