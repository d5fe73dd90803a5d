// The fixture of compiled words: stand-ins by verb code, the planting
// helpers, the check after every call, and the pause clock set to zero.
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "compiled/startup/startup.h"
#include "translator/compiled_fixture.h"

namespace fixture_test {
// A word of this test that calls two words of the library directly: the
// absolute value of v1 (sf19702, built) plus what sf22244 answers for v1.
constexpr UL kCaller = 5999001;
static double sfCaller(double v1) {
  VORN_STANDIN(kCaller, v1);
  sCSR();
  double r7s = 0.0;
  r7s = sfplus(sf19702(v1), sf22244(v1));
  sDSR();
  return r7s;
}
const CompiledEntry kTestWords[] = {
    CompiledEntry{kCaller, 1, WordCall<&sfCaller>::params, &WordCall<&sfCaller>::Call, "sfCaller"},
};
const CompiledSection kTestSection = {"fixture_test", kTestWords, 1};

class CompiledFixture : public CompiledTest {
 protected:
  void SetUp() override {
    CompiledTest::SetUp();
    static const int added = AddCompiledSection(&kTestSection);
    ASSERT_EQ(added, 1);
    PlantZeros({117378, 121473, 100852});  // the literals of sf19702 and sf22244
  }

 public:
  // Every free cell below tzmx is on the free list once, and the list runs
  // from tz to tzmx.
  static ::testing::AssertionResult FreeListWhole() {
    std::vector<bool> seen(tzmx + 1, false);
    UL onList = 0, c = tz;
    while (c != tzmx) {
      if (c == 0 || c > tzmx) return ::testing::AssertionFailure() << "the list leaves the store at " << c;
      if (seen[c]) return ::testing::AssertionFailure() << "cell " << c << " twice";
      if (te[c] != TeFree) return ::testing::AssertionFailure() << "cell " << c << " is in use";
      seen[c] = true;
      onList++;
      c = tp[c] ? tp[c] : c + 1;
    }
    UL free = 0;
    for (UL k = FirstFreeCell; k < tzmx; k++)
      if (te[k] == TeFree) free++;
    if (free != onList) return ::testing::AssertionFailure() << free << " free cells, " << onList << " on the list";
    return ::testing::AssertionSuccess();
  }
  // The first pending word that takes an argument, 0 when none is left.
  static UL PendingWithArgs() {
    for (UL i = 0; i < PendingSectionCount; i++)
      for (UL k = 0; k < PendingSections[i]->count; k++) {
        const CompiledEntry* e = FindCompiledWord(PendingSections[i]->codes[k]);
        if (e && e->arity >= 2) return e->code;
      }
    return 0;
  }
};

// ---------------------------------------------------------------------------
// Stand-ins.

TEST_F(CompiledFixture, StandInReplacesAPendingWordForItsScopeOnly) {
  UL code = PendingWithArgs();
  if (code == 0) GTEST_SKIP() << "no pending word takes arguments";
  const CompiledEntry* e = FindCompiledWord(code);
  double a[9] = {4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(StandInCount, 0u) << "a test starts with none";
  {
    StandIn s(code, [](const std::vector<double>& v) { return v[0] * 100 + v[1]; });
    MsgBuf[0] = 0;
    EXPECT_EQ(e->call(a), 405);
    EXPECT_EQ(Call(code, std::vector<double>(a, a + e->arity)), 405);
    EXPECT_STREQ(MsgBuf, "") << "a stood-in word does not report itself";
    ASSERT_EQ(s.Calls(), 2u);
    EXPECT_EQ(s.Args(1), std::vector<double>(a, a + e->arity)) << "the word's own arguments";
  }
  EXPECT_EQ(StandInCount, 0u);
  EXPECT_EQ(e->call(a), 0.0) << "the pending answer again";
}

TEST_F(CompiledFixture, StandInReplacesABuiltWordDirectlyAndThroughTheDispatcher) {
  {
    StandIn s(19702, [](const std::vector<double>& v) { return v[0] * 10; });
    EXPECT_EQ(sf19702(-3), -30);
    EXPECT_EQ(Call(19702, {-3}), -30);
  }
  EXPECT_EQ(sf19702(-3), 3);
  EXPECT_EQ(Call(19702, {-3}), 3);
}

TEST_F(CompiledFixture, CallerSeesTheScriptedAnswerOfItsCallees) {
  EXPECT_EQ(Call(kCaller, {-4}), 4) << "sf22244 answers 0, pending or not";
  StandIn callee(22244, [](const std::vector<double>& v) { return v[0] + 100; });
  EXPECT_EQ(Call(kCaller, {-4}), 4 + 96);
  EXPECT_EQ(sfCaller(-4), 4 + 96) << "directly";
  {
    StandIn abs(19702, 1000);
    EXPECT_EQ(Call(kCaller, {-4}), 1000 + 96);
    EXPECT_EQ(abs.Calls(), 1u);
  }
  EXPECT_EQ(Call(kCaller, {-4}), 4 + 96);
  EXPECT_EQ(callee.Calls(), 4u);
  EXPECT_EQ(callee.Args(0), std::vector<double>{-4});
}

TEST_F(CompiledFixture, TearDownTakesEveryStandInOutOfForce) {
  auto fn = [](void*, const double*, UL) { return 7.0; };
  ASSERT_EQ(SetStandIn(19702, fn, nullptr), 1);
  ASSERT_EQ(SetStandIn(19313, fn, nullptr), 1);
  EXPECT_EQ(sf19702(-1), 7);
  TearDown();
  SetUp();
  EXPECT_EQ(StandInCount, 0u);
  EXPECT_EQ(sf19702(-1), 1);
}

TEST_F(CompiledFixture, StandInTable) {
  auto seven = [](void*, const double*, UL) { return 7.0; };
  auto eight = [](void*, const double*, UL) { return 8.0; };
  EXPECT_EQ(SetStandIn(0, seven, nullptr), 0) << "code 0";
  EXPECT_EQ(SetStandIn(19702, nullptr, nullptr), 0) << "no function";
  EXPECT_EQ(StandInCount, 0u);
  ASSERT_EQ(SetStandIn(19702, seven, nullptr), 1);
  ASSERT_EQ(SetStandIn(19702, eight, nullptr), 1) << "replaces";
  EXPECT_EQ(StandInCount, 1u);
  EXPECT_EQ(sf19702(-1), 8);
  ASSERT_EQ(SetStandIn(19313, seven, nullptr), 1);
  ClearStandIn(19702);
  ClearStandIn(19702);  // a word without one is left as it is
  EXPECT_EQ(StandInCount, 1u);
  EXPECT_EQ(sf19702(-1), 1);
  EXPECT_EQ(sf19313(5), 7);
  // the table fills without losing a row
  UL held = 0;
  for (UL code = 300000; code < 300200; code++) held += SetStandIn(code, seven, nullptr);
  EXPECT_LT(held, 200u);
  EXPECT_EQ(StandInCount, held + 1);
  EXPECT_EQ(sf19313(5), 7);
  ClearStandIns();
  EXPECT_EQ(StandInCount, 0u);
}

// ---------------------------------------------------------------------------
// Planting.

TEST_F(CompiledFixture, LiteralCellsReadWithoutReportAtAnyHeight) {
  EXPECT_GE(tzmx, LitTop);
  gTextLog.clear();
  // the highest literal cells the words read
  SetLit(1841447, 2.5);
  EXPECT_EQ(oVC(1841447), 2.5);
  EXPECT_EQ(oVC(1841291), 1841291) << "a cell not planted reads as its own code";
  EXPECT_FALSE(Drawn("Er.VC.ovr"));
  // planted again: the same variable, the new number
  SetLit(1841447, -1);
  EXPECT_EQ(oVC(1841447), -1);
  // past the work area the store opens further
  PlantNumber(WorkTop + 10, 4);
  EXPECT_EQ(oVC(WorkTop + 10), 4);
  EXPECT_FALSE(Drawn("Er.VC.ovr"));
  EXPECT_TRUE(FreeListWhole());
}

// Cells taken at every kind of place keep the free list whole: next to each
// other, at the front of the list, and a released cell in the middle of it.
TEST_F(CompiledFixture, TakingCellsKeepsTheFreeListWhole) {
  UL released = NewEmptyRing();
  UL keep = NewEmptyRing();
  FreeCell(released);
  ASSERT_EQ(tz, released);
  UL front = tp[released];
  ASSERT_NE(front, 0u);
  UL before = tz;
  const UL kCells[] = {500000, 500001, 499999, 500003, 1999999, front};
  for (UL c : kCells) {
    ASSERT_TRUE(TakeFreeCell(c)) << c;
    EXPECT_TRUE(IsRingHead(c) && IsEmptyRing(c)) << c;
    EXPECT_TRUE(FreeListWhole()) << "after " << c;
  }
  EXPECT_EQ(tz, before) << "the front of the list stays";
  EXPECT_FALSE(TakeFreeCell(500000)) << "in use";
  EXPECT_FALSE(TakeFreeCell(keep)) << "in use";
  EXPECT_FALSE(TakeFreeCell(100)) << "a fixed cell";
  EXPECT_FALSE(TakeFreeCell(DDTC));
  // a released cell found by walking the list
  UL a = NewEmptyRing(), b = NewEmptyRing(), c = NewEmptyRing();
  FreeCell(a);
  FreeCell(c);  // the list: c, a, ...; a is not next to a free cell that links to it
  (void)b;
  ASSERT_TRUE(TakeFreeCell(a));
  EXPECT_TRUE(FreeListWhole());
  ASSERT_TRUE(TakeFreeCell(tz));
  EXPECT_TRUE(FreeListWhole());
  // the list hands out the same cells as before the store was opened
  UL next = tz;
  EXPECT_EQ(NewEmptyRing(), next);
}

// The lowest literal cells, which many words share: the counter step, the
// loop start and step, and the exit cells of the first-match and all-hold
// walks. The set-up takes none of them.
const UL kLowLiterals[] = {10289, 10390, 10402, 10528, 10544, 10730, 10735, 10740, 10745,
                           10750, 10762, 10767, 10772, 10777, 10782};

TEST_F(CompiledFixture, LowestLiteralCellsAreFreeAndPlantable) {
  for (UL c = 10250; c < 10800; c++) EXPECT_EQ(te[c], TeFree) << "cell " << c << " taken by the set-up";
  gTextLog.clear();
  for (UL c : kLowLiterals) EXPECT_EQ(oVC(c), c) << "a cell not planted reads as its own code";
  double k = 0;
  for (UL c : kLowLiterals) SetLit(c, -(k += 1));
  k = 0;
  for (UL c : kLowLiterals) EXPECT_EQ(oVC(c), -(k += 1)) << c;
  EXPECT_FALSE(Drawn("Er.VC.ovr"));
  EXPECT_TRUE(FreeListWhole());
  // what a test makes after planting does not come from the literal cells
  UL made = NewEmptyRing();
  EXPECT_GE(made, LitTop);
  EXPECT_LT(made, WorkTop);
}

// A counter that steps by [10289] from 0 until it reaches n: its number of
// steps.
constexpr UL kCounter = 5999002;
static double sfCounter(double v1) {
  VORN_STANDIN(kCounter, v1);
  double x1 = oVC(10289);
  sCSR();
  double r7s = 0.0, i = 0.0;
  for (UL guard = 0; guard < 1000 && (sfLtReal(i, v1), oifret == 1); guard++) {
    i = sfplus(i, x1);
    r7s = sfplus(r7s, 1);
  }
  sDSR();
  return r7s;
}

TEST_F(CompiledFixture, PlantedCounterStepCountsByIt) {
  struct {
    double step, n, steps;
  } const kSteps[] = {{1, 5, 5}, {1, 0, 0}, {2, 5, 3}, {0.5, 2, 4}};
  for (auto c : kSteps) {
    SetLit(10289, c.step);
    EXPECT_EQ(Checked([&] { return sfCounter(c.n); }), c.steps) << c.step << " " << c.n;
  }
}

TEST_F(CompiledFixture, SentinelsAreDistinctAndPastTheStore) {
  std::vector<double> s = PlantSentinels({160001, 160002, 170000});
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(oVC(160001), Sentinel(1));
  EXPECT_EQ(oVC(160002), Sentinel(2));
  EXPECT_EQ(oVC(170000), Sentinel(3));
  EXPECT_NE(s[0], s[1]);
  EXPECT_NE(s[1], s[2]);
  for (double x : s) EXPECT_GE(x, (double)DDTC);
  PlantZeros({160001, 170000});
  EXPECT_EQ(oVC(160001), 0);
  EXPECT_EQ(oVC(170000), 0);
  EXPECT_EQ(oVC(160002), Sentinel(2));
}

TEST_F(CompiledFixture, RingsAndWordsAtTheirCodes) {
  EXPECT_EQ(PlantRing(880001), 880001u);
  EXPECT_TRUE(IsRingHead(880001) && IsEmptyRing(880001));
  PlantList(880005, {W("la"), W("lb")});
  EXPECT_TRUE(IsListRing(880005));
  EXPECT_EQ(Elems(880005), (std::vector<UL>{W("la"), W("lb")}));

  PlantWord(336325, "cBlkMain");
  EXPECT_EQ(W("cBlkMain"), 336325u);
  ASSERT_EQ(dCodeToChars(336325), 1);
  EXPECT_STREQ((const char*)WordBuf, "cBlkMain");
  // a long name and a word of the same bucket entered after it
  PlantWord(904984, "cCaptionRedrawAndWait");
  EXPECT_EQ(W("cCaptionRedrawAndWait"), 904984u);
  UL later = W("cCaptionOther");
  EXPECT_NE(later, 904984u);
  EXPECT_EQ(W("cCaptionRedrawAndWait"), 904984u);
  // the planted word holds triples like any other
  Put(336325, W("colour"), W("red"));
  EXPECT_EQ(sfTripleHolds(336325, W("colour"), W("red")), 1);
  EXPECT_TRUE(FreeListWhole());
}

TEST_F(CompiledFixture, ChainsAndRecords) {
  UL a = W("top"), b = W("mid"), c = W("low");
  PlantChain(104685, {a, b, c});
  EXPECT_EQ(sfTripleHolds(a, 104685, b), 1);
  EXPECT_EQ(sfTripleHolds(b, 104685, c), 1);
  EXPECT_EQ(sfTripleHolds(a, 104685, c), 0);
  // a cycle: the last link goes back to the first object
  UL x = W("cx"), y = W("cy");
  PlantChain(98266, {x, y, x});
  EXPECT_EQ(sfTripleHolds(x, 98266, y), 1);
  EXPECT_EQ(sfTripleHolds(y, 98266, x), 1);

  UL rec = W("rec");
  std::vector<UL> e = PlantRecord(rec, {{W("colour"), W("red")}, {W("size"), W("big")}});
  ASSERT_EQ(e.size(), 2u);
  to = rec;
  ta = AtrEntries;
  tv = oque;
  oTP();
  tq3();
  EXPECT_EQ(Elems(u1h), e) << "the entries in order";
  FreeTq3Rings();
  EXPECT_EQ(sfTripleHolds(e[0], AtrEntryName, W("colour")), 1);
  EXPECT_EQ(sfTripleHolds(e[0], AtrEntryValue, W("red")), 1);
  EXPECT_EQ(sfTripleHolds(e[1], AtrEntryName, W("size")), 1);
  EXPECT_EQ(sfTripleHolds(e[1], AtrEntryValue, W("big")), 1);
}

TEST_F(CompiledFixture, BlocksInTheScene) {
  EXPECT_EQ(rbblknum, 1) << "a fresh scene";
  EXPECT_EQ(rbpfl, 0);
  UL name = PlantBlock(3, "cBoxThree", 10, 20, 30, 100, 0, 0);
  ASSERT_NE(name, 0u);
  EXPECT_EQ(rbblknum, 4);
  EXPECT_EQ(BlockNumberOf(name), 3);
  // six faces spanning (100, 0, 0) to (110, 20, 30)
  int faces = 0;
  double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
  for (int32_t f = 0; f < rbpfl; f++) {
    if (rblay[f] != 3) continue;
    faces++;
    for (int k = 0; k < FaceVertexCount(f); k++)
      for (int i = 0; i < 3; i++) {
        lo[i] = std::min(lo[i], rbpf[f][3 * k + i]);
        hi[i] = std::max(hi[i], rbpf[f][3 * k + i]);
      }
  }
  EXPECT_EQ(faces, 6) << "a box";
  EXPECT_TRUE(Near3(lo, 100, 0, 0));
  EXPECT_TRUE(Near3(hi, 110, 20, 30));
  PlantBlock(1);
  EXPECT_EQ(rbblknum, 4) << "a lower block leaves the count";
}

// ---------------------------------------------------------------------------
// The check after every call.

struct BadCase {
  const char* what;
  void (*leave)();  // what the stand-in leaves behind
  void (*undo)();
  const char* report;
  bool callerDeletes;  // a caller's frame deletes it at the caller's exit
};
const BadCase kBad[] = {
    {"a query's rings listed and not deleted",
     [] {
       to = WordCode("obj");
       ta = WordCode("atr");
       tv = oque;
       oTP();
       sSrMod = 1;
       tq3();
       sSrMod = 0;
     },
     [] { sDSR(); }, "scratch-ring register", true},
    {"a node", [] { NewNode(1, 2, 3); }, [] { rgh--; }, "node count", false},
    {"a face", [] { PutFace(rbpfl, 1, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}); }, [] { rbpfl--; }, "face count", false},
    {"a block", [] { rbblknum++; }, [] { rbblknum--; }, "block count", false},
};

TEST_F(CompiledFixture, AfterCallCheckCatchesWhatAWordLeaves) {
  Put(W("obj"), W("atr"), W("val"));
  EXPECT_EQ(Call(19702, {-2}), 2) << "a sound word passes";
  EXPECT_EQ(Checked([] { return sf19702(-2); }), 2);
  for (const BadCase& c : kBad) {
    static const BadCase* cur;
    cur = &c;
    StandIn bad(19702, [](const std::vector<double>&) {
      cur->leave();
      return 0.0;
    });
    EXPECT_NONFATAL_FAILURE(Call(19702, {1}), c.report);
    c.undo();
    EXPECT_NONFATAL_FAILURE(Checked([] { return sf19702(1); }), c.report);
    c.undo();
    if (c.callerDeletes) {
      EXPECT_EQ(Call(kCaller, {1}), 0) << "the stand-in's 0 and the pending 0";
    } else {
      EXPECT_NONFATAL_FAILURE(Call(kCaller, {1}), c.report);
      c.undo();
    }
    EXPECT_TRUE(LeftAsFound(Marks())) << c.what;
  }
}

// ---------------------------------------------------------------------------
// The pause clock.

struct DelayCase {
  double n;
  double want;
  std::vector<unsigned> pauses;
};
const DelayCase kDelay[] = {
    {3, 3, {3}},
    {2.5, 3, {3}},
    {2.4, 2, {2}},
    {0, 0, {}},
    {0.4, 0, {}},
    {-2, 4294967295.0, {}},  // int(-2): the count is negative, so no wait
    {NAN, 0, {}},
};

TEST_F(CompiledFixture, DelayGoesThroughTheClockThatTestsSetToZero) {
  for (const DelayCase& c : kDelay) {
    Pauses().clear();
    EXPECT_EQ(sfDelay(c.n), c.want) << c.n;
    EXPECT_EQ(Pauses(), c.pauses) << c.n;
  }
}
}  // namespace fixture_test
