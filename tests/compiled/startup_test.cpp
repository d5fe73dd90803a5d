// Words of the first section against the behaviour of their literals and
// triples, run directly and through the dispatcher.
#include "translator/compiled_fixture.h"
#include "compiled/startup/startup.h"

namespace {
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
  sCSR();
  EXPECT_EQ(sf19313(o), 11);
  EXPECT_EQ(oifret, 1u);
  EXPECT_EQ(sf19313(other), 22);
  EXPECT_EQ(oifret, 0u);
  EXPECT_EQ(sf19313(W("nothing")), 22);
  EXPECT_TRUE(ScratchRegister().empty());
  // the same through the dispatcher
  osag[0] = o;
  EXPECT_EQ(sJumpAndDoSF(19313), 11);
}

TEST_F(StartupWords, AbsoluteValueShape) {
  SetLit(117378, 0);
  SetLit(121473, 0);
  struct {
    double a, want;
  } const kCases[] = {{-3, 3}, {2.5, 2.5}, {0, 0}};
  for (auto c : kCases) EXPECT_EQ(sf19702(c.a), c.want) << c.a;
}

TEST_F(StartupWords, RingStoresKeepNoWorkingRing) {
  UL o = W("holder"), a = W("member"), b = W("amount");
  sfDeclNumAtr(b);
  UL ring = ListOf({W("x1"), W("x2")});
  sfApndNum(4.5, ring);
  UL live = LiveCells();
  sf19567(o, a, ring);
  EXPECT_EQ(sfTripleHolds(o, a, W("x1")), 1);
  EXPECT_EQ(sfTripleHolds(o, a, W("x2")), 1);
  UL afterFirst = LiveCells();
  EXPECT_GT(afterFirst, live);
  sf19574(o, b, ring);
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
  EXPECT_TRUE(ScratchRegister().empty());
  // an empty ring stores nothing
  UL before = LiveCells();
  sf19567(o, a, ListOf({}));
  EXPECT_EQ(LiveCells(), before + 1) << "only the empty ring's head";
}
}  // namespace
