// Pending items: find a matching record's item or make a new one (two match
// tests), remove an item with its record, and the fixed set-up.
#include "record_section_fixture.h"

namespace pending_items_test {

constexpr UL kList = 310804, kItems = 311429, kRecord = 313674, kLevel = 108423;

class PendingItems : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kList, kItems, kRecord, kLevel, 498727, 492984, 207916, 208031, 108804, 497926, 495682, 501223});
    sfDeclNumAtr(kLevel);
    sfDeclNumAtr(108804);
    // the flag: 0 at the start, 1 after a match, testing stops at 1
    SetLit(493520, 0);
    SetLit(499025, 1);
    SetLit(484355, 1);
    SetLit(499741, 1);
    SetLit(492769, 55);
    SetLit(499130, 3);
    SetLit(477736, 2);
  }
  // An item of the list holding record r.
  static UL Item(UL r) {
    UL n = Obj();
    Put(kList, kItems, n);
    Put(n, kRecord, r);
    return n;
  }
};

TEST_F(PendingItems, FindOrMake) {
  UL a = Obj(), r1 = Obj(), r2 = Obj(), r3 = Obj();
  // an empty list: a new item at once, with a and the level
  {
    StandIn match(22772, 0.0);
    EXPECT_EQ(Call(27192, {(double)a}, kNewRing + kTriple + kTriple + kNumAtr + kNumVal), 497926);
    EXPECT_EQ(match.Calls(), 0u);
    std::vector<UL> items = ValuesOf(kList, kItems);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(First(items[0], kRecord), (double)a);
    EXPECT_EQ(First(items[0], kLevel), 2);
  }
  UL n1 = Item(r1), n2 = Item(r2), n3 = Item(r3);
  (void)n1, (void)n2, (void)n3;
  // the second item's record matches: no item is made, and the third is not
  // tested
  StandIn match(22772, [&](const std::vector<double>& args) {
    oifret = (UL)args[1] == r2;
    return 0.0;
  });
  EXPECT_EQ(Call(27192, {(double)a}), 55);
  ASSERT_EQ(match.Calls(), 3u) << "the item made first, r1 and r2";
  EXPECT_EQ(match.Args(2)[0], (double)a);
  EXPECT_EQ(match.Args(2)[1], (double)r2);
  EXPECT_EQ(match.Args(2)[2], 3);
}

TEST_F(PendingItems, FindOrMakeByTheMatchVerdict) {
  SetLit(494745, 0);
  SetLit(496839, 1);
  SetLit(497979, 1);
  SetLit(499762, 1);
  SetLit(498446, 66);
  SetLit(495671, 5);
  SetLit(498001, 4);
  PlantSentinels({493915, 496881, 496089});
  UL a = Obj(), r1 = Obj();
  Item(r1);
  double verdict = 0;
  StandIn score(32460, [&](const std::vector<double>&) {
    g88741 = verdict;
    return 100.0;  // the score is not what decides
  });
  EXPECT_EQ(Call(33048, {(double)a}, kVal + kNewRing + kTriple + kNumAtr + kNumVal), 497926);
  EXPECT_EQ(score.Args(0)[0], (double)r1);
  EXPECT_EQ(score.Args(0)[1], (double)a);
  EXPECT_EQ(score.Args(0)[2], Sentinel(1));
  verdict = 5;
  EXPECT_EQ(Call(33048, {(double)a}), 66);
  g88741 = 0;
}

TEST_F(PendingItems, RemoveAnItem) {
  SetLit(494083, 0);
  SetLit(497532, 0);
  UL r = Obj();
  UL before = LiveCells();
  UL n = Obj();
  Put(498727, kItems, n);
  Put(n, kRecord, r);
  PutNum(n, kLevel, 2);
  long planted = (long)LiveCells() - (long)before;
  StandIn del(32638, 0.0);
  Call(32919, {(double)n}, -(planted - 1));  // n's own head stays
  ASSERT_EQ(del.Calls(), 1u);
  EXPECT_EQ(del.Args(0)[0], (double)r);
  EXPECT_TRUE(ValuesOf(498727, kItems).empty());
  // an item without a record: the message, nothing deleted
  StandIn message(22818, 0.0);
  UL bare = Obj();
  Put(498727, kItems, bare);
  Call(32919, {(double)bare});
  EXPECT_EQ(message.Args(0)[0], 495682);
  // the twin on the list of 492984
  UL m = Obj();
  Put(492984, 207916, m);
  Put(m, 208031, r);
  PutNum(m, 108804, 1);
  Call(32912, {(double)m}, -(kTriple + kTriple + kNumAtr + kNumVal));
  EXPECT_EQ(del.Calls(), 2u);
  EXPECT_TRUE(ValuesOf(492984, 207916).empty());
  Call(32912, {(double)bare});
  EXPECT_EQ(message.Args(1)[0], 501223);
}

TEST_F(PendingItems, FixedSetUp) {
  Words({318356, 318429, 318446, 318473, 327240, 327295, 316675, 317596, 211000, 135140, 108574, 108596, 101006,
         99956, 321352});
  PlantList(481719, {W("one")});
  PlantList(495955, {W("two")});
  PlantList(499444, {W("three")});
  SetLit(499001, 9);
  SetLit(499957, 77);
  StandIn entries(21137, 0.0), statement(27208, 0.0), builder(25371, 0.0), find(27192, 0.0);
  // the triples of steps 2, 5, 8, 10, 11 and 12
  Call(27806, {}, 8 * kTriple);
  ASSERT_EQ(entries.Calls(), 3u);
  EXPECT_EQ(entries.Args(1)[0], 318446);
  EXPECT_EQ(statement.Args(0), (std::vector<double>{9, 316675, 317596}));
  EXPECT_EQ(builder.Args(0)[0], 316675);
  EXPECT_EQ(g90647, 77);
  EXPECT_TRUE(Holds(318473, 321352, 327295));
  g90647 = 0;
}

}  // namespace pending_items_test
