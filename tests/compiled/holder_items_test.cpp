// The item lists of a PartHolder: the climb to a node with a source, the
// holder, the pruning of list one and two, the pairs of list two, the
// records held as third parts, and the pruning seen from a node.
#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace holder_items_test {

constexpr UL kSource = 210415, kFirstPart = 162909, kHolderOf = 198811, kListOne = 198817, kListTwo = 370739;
constexpr UL kFirstWord = 198827, kSecondWord = 198856, kLink = 104685, kRoot = 104140, kDone = 100296;

class HolderItems : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    sfDeclNumAtr(106421);
    Words({kSource, kFirstPart, kHolderOf, kListOne, kListTwo, kFirstWord, kSecondWord, kLink, kRoot, kDone, 366678,
           369235, 106421, 98162, 97737, 103510, 90337, 1901301, 1901302, 1901303, 1901304, 1901305, 1901306});
  }
  // A pattern record with its first part and the part's holder.
  void Pattern(UL& rec, UL& holder) {
    rec = Obj();
    UL part = Obj();
    holder = Obj();
    Put(rec, kFirstPart, part);
    Put(holder, kHolderOf, part);
  }
  UL Item(UL holder, UL list, UL first, UL second) {
    UL i = Obj();
    Put(holder, list, i);
    Put(i, kFirstWord, first);
    Put(i, kSecondWord, second);
    Put(i, 366678, 1901305);
    PutNum(i, 106421, 3);
    return i;
  }
};

TEST_F(HolderItems, ClimbToTheNearestNodeWithASource) {
  std::vector<double> s = PlantSentinels({365799, 369369});
  SetLit(370321, 0), SetLit(353888, 0);
  UL root = Obj(), mid = Obj(), leaf = Obj(), lone = Obj();
  Put(root, kRoot, kRoot);
  Put(root, kLink, mid);
  Put(mid, kLink, leaf);
  Put(mid, kSource, 1901301);
  EXPECT_EQ(Checked([&] { return sf29198(mid); }), (double)mid);
  EXPECT_EQ(Checked([&] { return sf29198(leaf); }), (double)mid);
  Del(mid, kSource, 1901301);
  EXPECT_EQ(Checked([&] { return sf29198(leaf); }), s[0]);
  EXPECT_EQ(Checked([&] { return sf29198(lone); }), s[1]);
  // parents that close a cycle end the climb
  UL x = Obj(), y = Obj();
  Put(x, kLink, y);
  Put(y, kLink, x);
  EXPECT_EQ(Checked([&] { return sf29198(x); }), s[1]);
}

TEST_F(HolderItems, PruningTakesOutItemsWhoseSecondWordIsGiven) {
  std::vector<double> s = PlantSentinels({348387, 370754, 368495});
  SetLit(366018, 0), SetLit(369155, 7000003), SetLit(370729, 7000003);
  SetLit(370146, 1901304), SetLit(370749, 1901304);
  UL rec = 0, h = 0;
  Pattern(rec, h);
  UL keep = Item(h, kListOne, 1901301, 1901302), drop = Item(h, kListOne, 1901301, 1901303), never = Item(h, kListOne, 1901301, 1901304);
  UL two = Item(h, kListTwo, 1901302, 1901303);
  UL nothing = PlantRing(900800);
  EXPECT_EQ(Checked([&] { return sf29174(rec, nothing); }), s[0]);
  EXPECT_EQ(ValuesOf(h, kListOne), (std::vector<UL>{keep, drop, never}));
  UL b = PlantList(900801, {1901303, 1901304});
  // the item loses its four values, its numbered attribute and its place, and is freed
  const long item = 1 + 3 * kTriple + kNumAtr + kNumVal + kVal;
  Checked([&] { return sf29174(rec, b); }, -item);
  EXPECT_EQ(ValuesOf(h, kListOne), (std::vector<UL>{keep, never}));
  EXPECT_TRUE(Freed(drop));
  EXPECT_EQ(ValuesOf(h, kListTwo), (std::vector<UL>{two}));  // the other list is not touched
  EXPECT_EQ(Checked([&] { return sf29182(rec, b); }, -item - kAtr), s[1]);  // its list goes with it
  EXPECT_TRUE(Freed(two));
  // no first part: no holder
  UL bare = Obj();
  EXPECT_EQ(Checked([&] { return sf29190(bare); }), s[2]);
  EXPECT_EQ(Checked([&] { return sf29190(rec); }), (double)h);
}

TEST_F(HolderItems, PairsOfListTwoAndRecordsHeldAsThirdParts) {
  std::vector<double> s = PlantSentinels({370945, 370959, 370968, 370378});
  SetLit(366018, 0), SetLit(370950, 0);
  UL rec = 0, h = 0;
  Pattern(rec, h);
  UL b = PlantRing(900810);
  EXPECT_EQ(Checked([&] { return sf29160(rec, b); }), s[0]);
  Item(h, kListTwo, 1901301, 1901302);
  Item(h, kListTwo, 1901303, 1901304);
  EXPECT_EQ(Checked([&] { return sf29160(rec, b); }, 4), s[2]);
  EXPECT_EQ(Elems(b), (std::vector<UL>{1901301, 1901302, 1901303, 1901304}));
  SetLit(368495, 0);  // sf29190: no holder
  UL bare = Obj();
  EXPECT_EQ(Checked([&] { return sf29160(bare, b); }, -4), s[1]);
  // records with attribute 1901305 and the pattern records holding them as third part
  SetLit(366077, 0), SetLit(369400, 0);
  UL r1 = Obj(), r2 = Obj(), r3 = Obj(), p1 = Obj(), p2 = Obj();
  Put(r1, 1901305, 1901301);
  Put(r2, 1901305, 1901302);
  Put(r3, 1901305, 1901301);
  Put(p1, 98162, r1);
  Put(p2, 98162, r2);
  UL c = PlantRing(900811);
  EXPECT_EQ(Checked([&] { return sf29151(1901305, 164316, c); }, 4), s[3]);
  EXPECT_EQ(Elems(c), (std::vector<UL>{r1, p1, r2, p2}));
  StandIn select(24790, [&](const std::vector<double>& a) {
    sfClearRing(a[2]);
    sfApndVal(r1, a[2]);
    sfApndVal(r3, a[2]);
    return 0.0;
  });
  EXPECT_EQ(Checked([&] { return sf29151(1901305, 1901301, c); }, -2), s[3]);
  EXPECT_EQ(Elems(c), (std::vector<UL>{r1, p1}));
}

TEST_F(HolderItems, PruningSeenFromANode) {
  for (UL c : {371535u, 371552u, 371557u, 371564u, 371569u}) SetLit(c, 0);
  SetLit(371586, 20), SetLit(371593, 21), SetLit(371598, 1901306), SetLit(371619, 21), SetLit(371630, 22);
  SetLit(371646, 20);
  UL node = Obj(), src = Obj(), x = Obj(), y = Obj();
  Put(node, kDone, 1901305);
  Put(src, kSource, 1901301);
  StandIn climb(29198, (double)src), holder(29190, 1302.0);
  StandIn pairs(23580, [](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (UL w : {1901303u, 1901304u}) sfApndVal(w, a[1]);
    return 1.0;
  });
  StandIn below(23129, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    sfApndVal(x, a[1]);
    sfApndVal(y, a[1]);
    return 0.0;
  });
  StandIn kinds(29167, [](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (UL w : {1901303u, 1901306u}) sfApndVal(w, a[1]);
    return 0.0;
  });
  StandIn prune(29174, [](const std::vector<double>& a) {
    EXPECT_EQ(Elems(CodeOf(a[1])), (std::vector<UL>{1901303, 1901303}));
    return 0.0;
  });
  Checked([&] { return sf29132(node); });
  EXPECT_EQ(prune.Calls(), 1u);
  EXPECT_EQ(prune.Args(0)[0], 1901301);
  // an object below with the status of a held object stops the pruning
  Put(y, kDone, 90337);
  Checked([&] { return sf29132(node); });
  EXPECT_EQ(prune.Calls(), 1u);
  // a node that is done is not pruned
  Del(y, kDone, 90337);
  Put(node, kDone, 103510);
  Del(node, kDone, 1901305);
  Checked([&] { return sf29132(node); });
  EXPECT_EQ(prune.Calls(), 1u);
}

}  // namespace holder_items_test
