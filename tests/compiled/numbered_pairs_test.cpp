// Numbered pair lists: entries numbered from 1 in the order of arrival, the
// two readers with a position past the end or at 0, and the clear that leaves
// the object and the store as they were before the first entry.
#include <vector>

#include "compiled/block_axes/point_hub_steps.h"
#include "record_section_fixture.h"

namespace numbered_pairs_test {

using point_hub_steps::HubLitCell;
using point_hub_steps::kSlot31813;
using point_hub_steps::kSlot31820;

class NumberedPairWords : public RecordSection {
 protected:
  static constexpr UL kEntries = 466541, kNumber = 106901, kFirst = 106911, kSecond = 106917;
  void SetUp() override {
    RecordSection::SetUp();
    Words({kEntries, kNumber, kFirst, kSecond});
    sfDeclNumAtr(kNumber);
    SetLit(466955, 61);                    // appended
    SetLit(467246, 62);                    // cleared
    SetLit(HubLitCell(kSlot31813, 0), 63);  // not found, first value
    SetLit(HubLitCell(kSlot31813, 1), 0);
    SetLit(HubLitCell(kSlot31820, 0), 64);  // not found, second value
    SetLit(HubLitCell(kSlot31820, 1), 0);
  }
};

TEST_F(NumberedPairWords, EntriesAreNumberedInOrderAndReadBack) {
  UL a = Obj();
  UL p[3] = {Obj(), Obj(), Obj()}, q[3] = {Obj(), Obj(), Obj()};
  EXPECT_EQ(Checked([&] { return sf31790(a); }), 0.0);
  UL before = LiveCells();
  // the first entry brings the list attribute; each entry is a new object
  // with a number and two plain values
  const long first = kAtr + kVal + kNewRing + (kNumAtr + kNumVal) + 2 * kTriple;
  const long next = kVal + kNewRing + (kNumAtr + kNumVal) + 2 * kTriple;
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(Checked([&] { return sf31799(a, p[k], q[k]); }, k == 0 ? first : next), 61.0);
    EXPECT_EQ(Checked([&] { return sf31790(a); }), k + 1.0);
  }
  std::vector<UL> entries = ValuesOf(a, kEntries);
  ASSERT_EQ(entries.size(), 3u);
  for (int k = 0; k < 3; k++) {
    EXPECT_EQ(First(entries[k], kNumber), k + 1.0);
    EXPECT_EQ(Checked([&] { return sf31813(a, k + 1); }), (double)p[k]) << k;
    EXPECT_EQ(Checked([&] { return sf31820(a, k + 1); }), (double)q[k]) << k;
  }
  for (double k : {0.0, 4.0, 100.0}) {
    EXPECT_EQ(Checked([&] { return sf31813(a, k); }), 63.0) << k;
    EXPECT_EQ(Checked([&] { return sf31820(a, k); }), 64.0) << k;
  }
  // the clear takes every entry with its number variable back out; the cell
  // of each entry in the store's ring of new objects stays
  const long kHistory = 1;
  EXPECT_EQ(Checked([&] { return sf31807(a); }, -(long)(LiveCells() - before) + 3 * kHistory), 62.0);
  EXPECT_TRUE(ValuesOf(a, kEntries).empty());
  for (UL e : entries) EXPECT_TRUE(Freed(e)) << e;
  EXPECT_EQ(LiveCells(), before + 3 * kHistory);
  // an object without a list: the readers find nothing, a new list starts at 1
  EXPECT_EQ(Checked([&] { return sf31813(a, 1); }), 63.0);
  EXPECT_EQ(Checked([&] { return sf31807(a); }), 62.0);
  // (the new entry takes the cell of the last one freed, which the ring of
  // new objects lists already)
  Checked([&] { return sf31799(a, p[0], q[0]); }, first - kHistory);
  EXPECT_EQ(First(ValuesOf(a, kEntries).at(0), kNumber), 1.0);
}

TEST_F(NumberedPairWords, APositionPastTheEndIsNotFoundWhateverTheNoneLiteral) {
  SetLit(HubLitCell(kSlot31813, 1), 55);
  UL a = Obj(), p = Obj(), q = Obj();
  sf31799(a, p, q);
  EXPECT_EQ(Checked([&] { return sf31813(a, 2); }), 63.0);
  EXPECT_EQ(Checked([&] { return sf31813(a, 1); }), (double)p);
}

}  // namespace numbered_pairs_test
