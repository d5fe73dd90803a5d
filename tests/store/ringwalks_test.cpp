// Searches of object rings over remembered cells: after the ring changed by
// the primitives or by hand, tq3 and the store find what a walk by the links
// finds.
#include "store_fixture.h"

namespace ringwalks_test {

class RingWalksTest : public StoreTest {
 protected:
  UL o = 0;
  std::vector<UL> atrs, vals;

  void SetUp() override {
    StoreTest::SetUp();
    o = WordCode("wObj");
    for (int i = 0; i < 10; i++) atrs.push_back(WordCode(("cWAtr" + std::to_string(i)).c_str()));
    for (int i = 0; i < 10; i++) vals.push_back(WordCode(("wVal" + std::to_string(i)).c_str()));
    for (int i = 0; i < 10; i++) Put(o, atrs[i], vals[i]);
  }
  // The first attribute cell of a in o's ring, by the links.
  UL AtrCellByLinks(UL a) const {
    for (UL c = tp[o], n = 0; c != o && LinkOk(c) && n < 100000; c = tp[c], n++)
      if (te[c] == TeAtr && tc[c] == a) return c;
    return 0;
  }
  // The values of the first run of a, by the links.
  std::vector<UL> RunByLinks(UL a) const {
    std::vector<UL> r;
    UL atr = AtrCellByLinks(a);
    if (!atr) return r;
    for (UL c = tp[atr]; c != o && LinkOk(c) && (te[c] & 0x80); c = tp[c])
      if ((te[c] & 0xC0) == 0x80) r.push_back(tc[c]);
    return r;
  }
  void ExpectQueriesFollowLinks(const char* where) {
    for (UL a : atrs) EXPECT_EQ(Values(o, a), RunByLinks(a)) << where << ": a=" << a;
  }
  // The cells of a run (attribute cell and what follows it up to the next
  // non-run cell): first and last.
  std::pair<UL, UL> RunCells(UL a) const {
    UL atr = AtrCellByLinks(a), last = atr;
    while (tp[last] != o && (te[tp[last]] & 0x80)) last = tp[last];
    return {atr, last};
  }
};

TEST_F(RingWalksTest, RunMovedByHand) {
  ExpectQueriesFollowLinks("fresh");  // the cells are remembered now
  // move the run of atrs[3] behind the run of atrs[7]
  auto [first, last] = RunCells(atrs[3]);
  UL before = o;
  while (tp[before] != first) before = tp[before];
  tp[before] = tp[last];
  UL after = RunCells(atrs[7]).second;
  tp[last] = tp[after];
  tp[after] = first;
  ExpectQueriesFollowLinks("moved");
  // a store of a further value goes into the moved run
  Put(o, atrs[3], vals[0]);
  EXPECT_EQ(RunByLinks(atrs[3]), (std::vector<UL>{vals[3], vals[0]}));
  EXPECT_EQ(tp[RunCells(atrs[7]).second], first);
}

TEST_F(RingWalksTest, EarlierRunOfTheSameAttribute) {
  ExpectQueriesFollowLinks("fresh");
  // an empty run of atrs[5] right after the head: the search stops there now
  tb = o;
  tbe = TeAtr;
  tbc = atrs[5];
  tim();
  ExpectQueriesFollowLinks("earlier run");
  EXPECT_TRUE(Values(o, atrs[5]).empty());
  Put(o, atrs[5], vals[1]);
  EXPECT_EQ(RunByLinks(atrs[5]), (std::vector<UL>{vals[1]}));
  EXPECT_EQ(tc[tp[tp[o]]], vals[1]);
}

TEST_F(RingWalksTest, AttributeRenamedByHand) {
  ExpectQueriesFollowLinks("fresh");
  UL atr = AtrCellByLinks(atrs[2]);
  tc[atr] = atrs[8];  // the links stay; the search reads the cells again
  ExpectQueriesFollowLinks("renamed");
  EXPECT_EQ(Values(o, atrs[8]), (std::vector<UL>{vals[2]}));
}

TEST_F(RingWalksTest, DeletesAndStoresInBetween) {
  for (int round = 0; round < 5; round++) {
    ExpectQueriesFollowLinks("round");
    Del(o, atrs[(round * 3) % 10], vals[(round * 3) % 10]);
    ExpectQueriesFollowLinks("deleted");
    Put(o, atrs[(round * 3) % 10], vals[round]);
    NewCellSw = 1;
    Put(o, atrs[(round * 7) % 10], vals[round]);
    NewCellSw = 0;
  }
  ExpectQueriesFollowLinks("end");
}

TEST_F(RingWalksTest, RingDamagedAfterItWasRemembered) {
  ExpectQueriesFollowLinks("fresh");
  // the run of atrs[4] links back to the ring's first cell: the walk goes
  // round a loop and ends; a search for a later attribute finds nothing
  UL last = RunCells(atrs[4]).second;
  UL keep = tp[last];
  tp[last] = tp[o];
  EXPECT_EQ(Values(o, atrs[4]), (std::vector<UL>{vals[4]}));
  EXPECT_TRUE(Values(o, atrs[9]).empty());
  UL before = tzmx;
  Put(o, atrs[9], vals[0]);  // reported as a damaged ring, nothing taken
  EXPECT_EQ(tzmx, before);
  tp[last] = keep;
  ExpectQueriesFollowLinks("repaired");
  // a link out of the store in the middle
  tp[last] = DDTC + 5;
  EXPECT_TRUE(Values(o, atrs[9]).empty());
  tp[last] = keep;
  ExpectQueriesFollowLinks("repaired again");
}

TEST_F(RingWalksTest, LongRingPastTheRememberedCells) {
  // more cells than are remembered for one ring: the search goes on by the links
  for (int i = 0; i < 600; i++) {
    NewCellSw = 1;
    Put(o, atrs[i % 10], vals[(i * 3) % 10]);
    NewCellSw = 0;
  }
  UL late = WordCode("cWLate");
  Put(o, late, vals[2]);
  ExpectQueriesFollowLinks("long");
  EXPECT_EQ(Values(o, late), (std::vector<UL>{vals[2]}));
  Del(o, late, vals[2]);
  EXPECT_TRUE(Values(o, late).empty());
  Put(o, late, vals[3]);
  EXPECT_EQ(Values(o, late), (std::vector<UL>{vals[3]}));
}

}  // namespace ringwalks_test
