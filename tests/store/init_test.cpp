// Store initialisation, the working-state reset, the free-list diagnostics
// and the in-memory copy of the store.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include <vector>

#include "store_fixture.h"
#include "tlan/tlan.h"
#include "translator/translator.h"

namespace init_test {

using InitTest = StoreTest;

TEST_F(InitTest, WorkingStateReset) {
  ErrPrintLevel = 0;
  PrnSwA = PrnSwB = 0;
  TraceSw = 0;
  QuoteSw = NewCellSw = ExactCellSw = 1;
  VLinkSw = ALinkSw = 0;
  LogicalTick = 7;
  LogicalTime = 9;
  NewObjHis[3] = 99;
  VerbLogCodes[0] = 5;
  RetWordCode = RetlWordCode = 11;
  LevelStop = 3;
  ResetBaseState();
  EXPECT_EQ(ErrPrintLevel, 2u);
  EXPECT_TRUE(PrnSwA == 1 && PrnSwB == 1 && TraceSw == 1);
  EXPECT_EQ(TraceCol, 0u);
  EXPECT_TRUE(QuoteSw == 0 && NewCellSw == 0 && ExactCellSw == 0);
  EXPECT_TRUE(VLinkSw == 1 && ALinkSw == 1);
  EXPECT_EQ(LogicalTick, 0);
  EXPECT_EQ(LogicalTime, 2);
  EXPECT_EQ(NewObjHis[3], 0u);
  EXPECT_EQ(VerbLogCodes[0], 0u);
  EXPECT_EQ(RetWordCode + RetlWordCode + LevelStop, 0u);
}

TEST_F(InitTest, InitBaseResetsTheNeighbours) {
  TrErrCount = 4;
  MultiFileMode[0] = 1;
  TrStaticCount[0] = 9;
  sSrMod = 1;
  WarnLine = 3;
  InitBase();
  EXPECT_EQ(TrErrCount, 0u);
  EXPECT_EQ(MultiFileMode[0], 0u);
  EXPECT_EQ(TrStaticCount[0], 0u);
  EXPECT_EQ(sSrMod, 0u);
  EXPECT_EQ(WarnLine, 0u);
  EXPECT_EQ(ovl, 1u);
  EXPECT_EQ(HistoryHead, 10195u);
  EXPECT_EQ(tz, kAfterInitBase);
}

// The rooms above the store put their reset steps into fixed slots, so the
// layout of a fresh store is the same whichever room registered first.
TEST_F(InitTest, RegistrationOrderLeavesTheLayout) {
  auto Layout = [] {
    std::vector<UL> v;
    for (UL c = 1; c < tz; c++) {
      v.push_back(tc[c]);
      v.push_back(te[c]);
      v.push_back(tp[c]);
    }
    return v;
  };
  InitBase();
  const std::vector<UL> want = Layout();
  const UL history = HistoryHead, stack = ProcStack;
  for (auto& h : StoreResetHooks) h = nullptr;
  StaticCountHook = nullptr;
  HookGeometryResets();
  HookTranslatorResets();
  HookTLanResets();
  InitBase();
  EXPECT_EQ(tz, kAfterInitBase);
  EXPECT_EQ(HistoryHead, history);
  EXPECT_EQ(ProcStack, stack);
  EXPECT_EQ(Layout(), want);
}

// When "TrVerbNames.h" cannot be created the store is laid out all the same,
// and the failure is reported.
TEST_F(InitTest, VerbNameFileThatCannotBeCreated) {
  unlink("TrVerbNames.h");
  ASSERT_EQ(mkdir("TrVerbNames.h", 0755), 0);
  UL w = WordCode("something");
  ASSERT_NE(w, 0u);
  InitBase();
  EXPECT_TRUE(Traced("ErInitBase.TrVerbNames.h.NotOpen "));
  EXPECT_EQ(tz, kAfterInitBase);
  EXPECT_EQ(tzmx, kAfterInitBase);
  EXPECT_EQ(te[w], 0);
  EXPECT_TRUE(IfVar(2140));
  ClearHashAr();  // InitBase leaves the dictionary to its caller
}

// A second InitBase gives the same layout as the first.
TEST_F(InitTest, InitBaseAgainGivesTheSameStore) {
  uint64_t first = StoreSum();
  for (int i = 0; i < 100; i++) Put(onew(), WordCode("cA"), onew());
  InitBase();
  EXPECT_EQ(tz, kAfterInitBase);
  EXPECT_EQ(StoreSum(), first);
  for (UL c = kAfterInitBase; c < kAfterInitBase + 1000; c++) ASSERT_EQ(te[c] | tc[c] | tp[c], 0u) << c;
  ClearHashAr();  // InitBase leaves the dictionary to its caller
}

// ---------------------------------------------------------------------------
// The garbage check and the probes.

TEST_F(InitTest, ChkGarClassifiesTheChain) {
  UL ring = ListOf({1, 2, 3, 4});           // head and four cells
  EXPECT_EQ(ChkGar(ring, 100), 7);          // back at the start
  EXPECT_EQ(ChkGarSteps, 5u);
  EXPECT_EQ(ChkGar(ring, 5), 3);            // the limit comes first
  EXPECT_EQ(ChkGar(tz, 100), 1);            // the free list's head at once
  EXPECT_TRUE(Drawn("CGB.tz="));
  UL older = ListOf({7});
  UL newer = ListOf({8});
  oDelRing(older);
  oDelRing(newer);
  EXPECT_EQ(ChkGar(older, 100), 2);         // a later released cell runs into the untouched area
  EXPECT_EQ(ChkGar(tzmx + 5, 100), 2);
  // a ring longer than 10,000 steps
  UL big = NewListRing();
  for (int i = 0; i < 10001; i++) InsListCell(i, big);
  EXPECT_EQ(ChkGar(big, 0), 6);
  EXPECT_EQ(ChkGarSteps, 10000u);
  // ten zero links in a row
  UL z = NewListRing();
  for (int i = 0; i < 12; i++) InsListCell(i, z);
  for (UL c = z + 1; c <= z + 11; c++) tp[c] = 0;
  EXPECT_EQ(ChkGar(z + 1, 100), 5);
  // a link past the store
  UL bad = ListOf({1});
  tp[tp[bad]] = DDTC + 3;
  EXPECT_EQ(ChkGar(bad, 100), 0);
  EXPECT_TRUE(Traced("Er.ChkGar= " + std::to_string(bad)));
}

TEST_F(InitTest, FreeListProbes) {
  UL a = ListOf({1}), b = ListOf({2});
  UL cellOfA = tp[a];
  oDelRing(a);
  EXPECT_EQ(IfVarInTzTzmx(cellOfA, 7), 1);
  EXPECT_EQ(IfVarInTzTzmx(b, 8), 0);
  EXPECT_TRUE(Traced("Debug.IfVTzTzmx= 1.000 , 7.000"));
  PutToOldTzmx(3);
  EXPECT_TRUE(Traced("Debug.PutToOldTzmx= 3.000"));
  EXPECT_EQ(IfTzmxIncr(4), 0);
  ListOf({1, 2, 3, 4, 5});  // the released cells first, then new ones
  EXPECT_EQ(IfTzmxIncr(5), 1);
  EXPECT_TRUE(Traced("Debug.IfTzmxIncr= 1.000 , 5.000"));
  // a free list that leaves the store
  oDelRing(b);
  tp[tz] = DDTC + 1;
  EXPECT_EQ(IfVarInTzTzmx(12345, 1), 0);
  EXPECT_TRUE(Traced("ErIfVarInTzTzmx=6000001"));
  InitCells();  // the free list broken on purpose goes with the case
}

// ---------------------------------------------------------------------------
// The in-memory copy.

TEST_F(InitTest, RestoreGivesBackTheCopiedStore) {
  UL color = WordCode("cColor");
  UL blk = WordCode("Blk1");
  UL red = WordCode("cRed");
  Put(blk, color, red);
  SaveBaseInMem();
  StoreImage saved = Image();
  // a word in a new bucket, then stores and deletes
  UL fresh = WordCode("zzNewWord");
  int bucket = HashCharClass('z') * 36 + HashCharClass('N');
  ASSERT_EQ(saved.hash[bucket], 0u);
  ASSERT_NE(oHashAr[bucket], 0u);
  Del(blk, color, red);
  for (int i = 0; i < 50; i++) Put(onew(), color, WordCode(("w" + std::to_string(i)).c_str()));
  RestoreBaseInMem();
  EXPECT_TRUE(Image() == saved);
  // the bucket made in between is gone with the word's cells: the word is
  // entered again, at the same code, rather than found through freed cells
  EXPECT_EQ(oHashAr[bucket], 0u);
  EXPECT_EQ(WordCode("zzNewWord"), fresh);
  EXPECT_EQ(Values(blk, color), (std::vector<UL>{red}));
  // and again from the same copy
  RestoreBaseInMem();
  EXPECT_TRUE(Image() == saved);
}

TEST_F(InitTest, RestoreAcrossAStoreOfOtherSize) {
  SaveBaseInMem();
  StoreImage saved = Image();
  InitBase();  // smaller
  RestoreBaseInMem();
  EXPECT_TRUE(Image() == saved);
  UL top = tzmx;
  for (int i = 0; i < 1000; i++) onew();
  RestoreBaseInMem();
  EXPECT_TRUE(Image() == saved);
  for (UL c = top; c < top + 1000; c++) ASSERT_EQ(te[c] | tc[c] | tp[c] | tt[c] | tsf[c], 0u) << c;
}

}  // namespace init_test
