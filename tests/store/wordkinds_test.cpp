// Word kinds, marker cells and the level walk.
#include "store_fixture.h"

namespace wordkinds_test {

using WordKindsTest = StoreTest;

TEST_F(WordKindsTest, KindCellsAndLVerbs) {
  UL w = WordCode("cMyVerb");
  tb = w;
  tbe = TeKind;
  tbc = 100;
  tim();
  SetWordKind(tp[w], 5);
  EXPECT_EQ(te[tp[w]], 0x5006);
  EXPECT_EQ(WordKind(tp[w]), 5);
  EXPECT_EQ(IsLVerb(w), 1);
  SetWordKind(tp[w], 2);
  EXPECT_EQ(IsLVerb(w), 1);
  SetWordKind(tp[w], 4);
  EXPECT_EQ(IsLVerb(w), 0);
  EXPECT_EQ(IsLVerb(WordCode("plain")), 0);
  EXPECT_EQ(IsLVerb(DDTC), 0);
  EXPECT_EQ(IsLVerb(3), 0);  // "then": kind 8
  EXPECT_EQ(WordKind(tp[3]), 8);
}

class LevelTest : public StoreTest {
 protected:
  UL a, b, c, d;
  UL prog;
  std::vector<UL> cell;  // a ( b c ) d ;
  void SetUp() override {
    StoreTest::SetUp();
    a = WordCode("a");
    b = WordCode("b");
    c = WordCode("c");
    d = WordCode("d");
    prog = ProgramOf({a, CdOpen, b, c, CdClose, d, CdSemi});
    cell = Cells(prog);
  }
};

TEST_F(LevelTest, NextAtLevelStepsOverGroups) {
  struct { int from; int want; int stop; } cases[] = {
      {0, 1, -1},   // a -> (
      {1, 5, -1},   // ( -> d, after its group
      {5, -1, 6},   // d -> end of the statement
      {2, 3, -1},   // b -> c inside the group
      {3, -1, 4},   // c -> end of the group
      {6, -1, 6},   // ; itself
  };
  for (auto& k : cases) {
    UL r = NextAtLevel(cell[k.from], prog);
    EXPECT_EQ(r, k.want < 0 ? 0u : cell[k.want]) << k.from;
    EXPECT_EQ(LevelStop, k.stop < 0 ? 0u : cell[k.stop]) << k.from;
  }
  EXPECT_EQ(NextAtLevel(prog, prog), 0u);
  EXPECT_EQ(WalkAtLevel(cell[0], prog), cell[6]);
  EXPECT_EQ(WalkAtLevel(cell[2], prog), cell[4]);
}

TEST_F(LevelTest, MarkersAfterAnElement) {
  tb = cell[2];
  tbc = 77;
  InsKindCell(6);
  UL m6 = tp[cell[2]];
  tb = m6;
  tbc = 78;
  InsKindCell(2);
  UL m2 = tp[m6];
  EXPECT_EQ(te[m6], 0x61CA);
  EXPECT_EQ(FindKindCell(cell[2], 6), m6);
  EXPECT_EQ(FindKindCell(cell[2], 2), m2);
  EXPECT_EQ(FindKindCell(cell[2], 5), 0u);
  EXPECT_EQ(FindKindCellPrev(cell[2], 6), cell[2]);
  EXPECT_EQ(FindKindCellPrev(cell[2], 2), m6);
  EXPECT_EQ(FindKindCellPrev(m6, 6), 0u);  // starts at a marker that matches
  EXPECT_EQ(FindLastAtLevel(cell[2]), m2);
  EXPECT_EQ(FindLastAtLevel(cell[0]), cell[0]);
  // the walk passes over the markers
  EXPECT_EQ(NextAtLevel(cell[2], prog), cell[3]);
}

TEST_F(LevelTest, SpliceRunMovesARun) {
  // a, x, b, y, c, z  ->  a, y, c, x, b, z
  UL r = ProgramOf({1, 2, 3, 4, 5, 6});
  std::vector<UL> k = Cells(r);
  SpliceRun(k[0], k[2], k[4]);
  EXPECT_EQ(Elems(r), (std::vector<UL>{1, 4, 5, 2, 3, 6}));
  SpliceRun(k[0], k[2], k[2]);  // nothing
  EXPECT_EQ(Elems(r), (std::vector<UL>{1, 4, 5, 2, 3, 6}));
}

}  // namespace wordkinds_test
