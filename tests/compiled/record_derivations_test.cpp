// Record derivations and set-up tables: the and-or node, the candidate
// table's choice by required pairs, candidate records from an object's
// source, the group-record set-up words and the step-record procedure.
#include <map>

#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace record_derivations_test {

using library_literals::BlockLitCell;
using library_literals::LitCell;

class Derivations : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({112378, 104685, 100296, 409345, 409520, 409645, 407704, 108596, 135140, 135113, 108128, 308239, 323171,
           409782, 334263, 396038, 99956, 409811, 100111, 100236, 108930, 103510, 104736, 94253, 148287, 112342,
           99999});
  }
  void TearDown() override {
    g90695 = 0;
    RecordSection::TearDown();
  }
};

TEST_F(Derivations, AndOrNodeOverItsChildren) {
  // none 0; no kind 1, no children 2, met 3, unmet 4, other 5
  for (UL k = 0; k < 6; k++) SetLit(LitCell(30152, k), k);
  auto node = [&](UL kind, std::initializer_list<UL> statuses) {
    UL a = Obj();
    if (kind) Put(a, 112378, kind);
    for (UL s : statuses) {
      UL c = Obj();
      if (s) Put(c, 100296, s);
      Put(a, 104685, c);
    }
    return a;
  };
  struct Case {
    UL kind;
    std::initializer_list<UL> statuses;
    double r;
  } cases[] = {
      {0, {103510}, 1},         {94253, {}, 2},
      {94253, {103510}, 3},     {148287, {103510, 103510}, 3},
      {94253, {103510, 0}, 4},  {112342, {0, 104736}, 4},
      {112342, {0, 103510}, 3}, {99999, {103510}, 5},
  };
  for (const Case& c : cases) EXPECT_EQ(Call(30152, {(double)node(c.kind, c.statuses)}), c.r) << c.kind;
}

TEST_F(Derivations, CandidateTableEntriesChosenByOrderedPairs) {
  // entries without pairs: verdict 0 against yes 1 (not chosen); mark 9;
  // done 1
  const double l[] = {0, 1, 9, 1};
  for (UL k = 0; k < 4; k++) SetLit(LitCell(30141, k), l[k]);
  StandIn trace(22812, 0.0);
  StandIn mark(28956, [](const std::vector<double>&) {
    oifret = 0;
    return 0.0;
  });
  UL p1 = Obj(), p2 = Obj(), p3 = Obj(), t1 = Obj(), t2 = Obj(), t3 = Obj();
  UL both = Obj(), swapped = Obj(), none = Obj();
  Put(409345, 409520, both);
  Put(409345, 409520, swapped);
  Put(409345, 409520, none);
  // both: (p1, p2) and (p3, p1); swapped: (p2, p1)
  for (UL v : {p1, p2, p3, p1}) Put(both, 409645, v);
  for (UL v : {p2, p1}) Put(swapped, 409645, v);
  Put(both, 407704, t1);
  Put(both, 407704, t2);
  Put(swapped, 407704, t3);
  Put(none, 407704, t3);
  UL P = PlantList(1990000, {p1, p2, p3, p1});
  UL O = PlantRing(1990001, true), Q = PlantRing(1990002, true);
  UL v = Obj(), w = Obj();
  // two records of three facts each, and one cell for each of them in O and
  // for each 94702 in Q
  Call(30141, {(double)P, (double)v, (double)w, (double)O, (double)Q}, 2 * (kNewRing + 3 * kTriple) + 4);
  std::vector<UL> made = Elems(O);
  ASSERT_EQ(made.size(), 2u) << "only the entry whose pairs all occur in order";
  EXPECT_EQ(First(made[0], 108596), t1);
  EXPECT_EQ(First(made[1], 108596), t2);
  EXPECT_EQ(First(made[0], 135113), v);
  EXPECT_EQ(First(made[0], 135140), w);
  EXPECT_TRUE(ValuesOf(made[0], 108128).empty());
  EXPECT_EQ(Elems(Q), (std::vector<UL>{94702, 94702}));
}

TEST_F(Derivations, NoSourceMakesNoRecord) {
  const double l[] = {0, 7};
  SetLit(LitCell(30131, 0), l[0]);
  SetLit(410031, l[1]);
  UL out = PlantList(1990000, {Obj()});
  UL a = Obj();
  EXPECT_EQ(Call(30131, {(double)a, 1, 2, (double)out}, -1), 7);
  EXPECT_TRUE(Elems(out).empty());
}

TEST_F(Derivations, GroupRecordsOfTheSource) {
  // none 0, done 7, variable mode 1, variable numbers 2 3, ask 4, cand 5 6,
  // by name 1
  const double l[] = {0, 7, 1, 2, 3, 4, 5, 6, 1};
  SetLit(LitCell(30131, 0), l[0]);
  SetLit(410031, l[1]);
  SetLit(LitCell(30131, 2), l[2]);
  SetLit(LitCell(30131, 3), l[3]);
  SetLit(LitCell(30131, 4), l[4]);
  SetLit(LitCell(30131, 5), l[5]);
  SetLit(LitCell(30131, 6), l[6]);
  SetLit(LitCell(30131, 7), l[7]);
  SetLit(LitCell(30131, 8), l[8]);
  SetLit(102916, 1);
  PlantZeros({102985});
  PlantRing(410048, true);
  StandIn var(27401, 0.0);
  StandIn entries(21137, 0.0);
  UL a = Obj(), s = Obj(), g1 = Obj(), g2 = Obj(), w = Obj(), gw = Obj(), m = Obj();
  Put(s, 323171, a);  // a has no word list: its source stands for it
  Put(s, 409782, g1);
  Put(s, 409782, g2);
  Put(a, 334263, m);
  Put(g1, 308239, gw);
  UL g2word = Obj();
  Put(g2word, 323171, g2);
  (void)w;
  UL out = PlantRing(1990000, true);
  UL v = Obj(), vw = Obj();
  // per group: the record (its object, kind and two entries: 32 cells), the
  // composite n (object, two members, two words, the mark: 18), the entry
  // holder (6) and its cell in out
  Call(30131, {(double)a, (double)v, (double)vw, (double)out}, 2 * (32 + 18 + 6 + 1));
  std::vector<UL> made = Elems(out);
  ASSERT_EQ(made.size(), 2u);
  // each: the group's record first, then a's members; the words of the
  // source and of the group
  std::vector<UL> mem = ValuesOf(made[0], 334263);
  ASSERT_EQ(mem.size(), 2u);
  EXPECT_EQ(First(mem[0], 108596), g1);
  EXPECT_EQ(mem[1], m);
  EXPECT_EQ(ValuesOf(made[0], 308239), (std::vector<UL>{s, gw}));
  EXPECT_EQ(ValuesOf(made[1], 308239), (std::vector<UL>{s, g2word}));
  EXPECT_EQ(First(made[1], 396038), 409811);
}

}  // namespace record_derivations_test
