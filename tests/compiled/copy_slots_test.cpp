// Geometry copy-slot words and group release: what a restore brings back, the
// checks of the kept counts, and the undoing of a trial's groups.
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "translator/compiled_fixture.h"

namespace copy_slots_test {

class CopySlots : public CompiledTest {
 protected:
  void SetUp() override {
    CompiledTest::SetUp();
    // kept counts never equal these, so every restore runs
    s_ = PlantSentinels({1816675, 1817085, 1823701, 1829426, 1827956, 1827931, 1829056, 1814185});
  }
  std::vector<double> s_;
};

TEST_F(CopySlots, RestoreBringsBackTheSavedScene) {
  PlantBlock(1, nullptr, 10, 10, 10);
  PlantBlock(2, nullptr, 5, 5, 5, 50, 0, 0);
  int16_t blocks = rbblknum;
  int32_t faces = rbpfl;
  double corner = rbpf[0][0];
  EXPECT_EQ(Call(18410), 0);
  EXPECT_EQ(g86649, blocks);
  EXPECT_EQ(g86655, faces);
  PlantBlock(3, nullptr, 7, 7, 7, 100, 0, 0);
  rbpf[0][0] = corner + 33;
  sf18430();
  EXPECT_EQ(rbblknum, blocks);
  EXPECT_EQ(rbpfl, faces);
  EXPECT_EQ(rbpf[0][0], corner);
}

TEST_F(CopySlots, SlotsOneAndThreeAreIndependent) {
  PlantBlock(1);
  sf18410();
  int16_t one = rbblknum;
  PlantBlock(2, nullptr, 5, 5, 5, 50, 0, 0);
  sf18438();
  int16_t three = rbblknum;
  PlantBlock(3, nullptr, 5, 5, 5, 90, 0, 0);
  sf18430();
  EXPECT_EQ(rbblknum, one);
  sf18458();
  EXPECT_EQ(rbblknum, three);
  EXPECT_EQ(g86672, three);
}

struct KeptCase {
  double (*restore)();
  UL blockCell, faceCell;  // the literals the kept counts are compared with
  double* blocks;
  double* faces;
  int blockMsg, faceMsg;   // sentinel index of the message's second argument
};

TEST_F(CopySlots, KeptCountEqualToItsLiteralShowsAMessageAndRestoresNothing) {
  const KeptCase kCases[] = {
      {sf18430, 1816675, 1823701, &g86649, &g86655, 1, 3},
      {sf18458, 1827956, 1829056, &g86672, &g86678, 5, 7},
  };
  PlantBlock(1);
  for (const KeptCase& c : kCases) {
    StandIn msg(35851, 0.0);
    *c.blocks = 1;
    *c.faces = 0;
    SetLit(c.blockCell, 1);
    int16_t before = rbblknum;
    Checked([&] { return c.restore(); });
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0), (std::vector<double>{1815960, s_[c.blockMsg]}));
    SetLit(c.blockCell, 99);
    SetLit(c.faceCell, 0);
    Checked([&] { return c.restore(); });
    ASSERT_EQ(msg.Calls(), 2u);
    EXPECT_EQ(msg.Args(1), (std::vector<double>{1829051, s_[c.faceMsg]}));
    EXPECT_EQ(rbblknum, before);
  }
}

TEST_F(CopySlots, ReleaseUndoesTheTrialGroups) {
  PlantBlock(1);
  for (UL c : {1287544u, 108864u, 586639u, 683789u, 682330u}) PlantRing(c);
  sfDeclNumAtr(108864);
  to = 1287544, ta = 108864, stv = 4, tv = 4;
  oTP();
  stkr0();
  UL g1 = W("grpone"), g2 = W("grptwo");
  PlantList(87827, {g1, g2});
  for (UL g : {g1, g2}) {
    Put(g, 586639, 10802);
    Put(683789, 682330, g);
    Put(g, W("size"), W("big"));
  }
  sf18410();
  PlantBlock(2, nullptr, 5, 5, 5, 50, 0, 0);
  EXPECT_EQ(sf18421(), 0);
  EXPECT_EQ(rbblknum, 2) << "slot 1 restored";
  EXPECT_EQ(sfTripleHolds(683789, 682330, g1), 0);
  EXPECT_EQ(sfTripleHolds(683789, 682330, g2), 0);
  EXPECT_EQ(sfTripleHolds(g1, 586639, 10802), 0);
  EXPECT_EQ(sfTripleHolds(g2, W("size"), W("big")), 1) << "the objects and their other triples stay";
  EXPECT_TRUE(Elems(87827).empty());
  to = 1287544, ta = 108864, tv = oque;
  oTP();
  EXPECT_EQ(otq3ed(), 0) << "the number value is gone";
  // again with the ring empty: only the restore and the clearing happen
  sf18438();
  EXPECT_EQ(sf18449(), 0);
  EXPECT_EQ(sfTripleHolds(g2, W("size"), W("big")), 1);
}

// After the start-up words the lists of sf18487 hold the constant lists.
TEST_F(CopySlots, ListRingsFilledFromTheConstantLists) {
  for (UL c : {99401u, 99551u, 100551u, 108587u, 99676u, 99826u, 100001u, 100126u, 100251u, 100386u}) PlantRing(c);
  PlantList(99937, {W("only")});
  PlantList(100976, {W("first")});
  PlantList(101051, {W("appended")});
  PlantList(90880, {W("stale")});
  PlantList(100787, {W("copied")});
  PlantList(100912, {W("more")});
  PlantList(90906, {});
  // two list cells more in 90906; six values of (99401, 99551) with their
  // back-links under one attribute cell, and (100551, 108587, 108587)
  EXPECT_EQ(Call(18487, {}, 2 + (1 + 6 + 6 + 1) + 4), 0);
  EXPECT_EQ(Elems(90880), std::vector<UL>{W("only")}) << "the last copy replaces the appends";
  EXPECT_EQ(Elems(90906), (std::vector<UL>{W("copied"), W("more")}));
  EXPECT_EQ(sfTripleHolds(99401, 99551, 100386), 1);
  EXPECT_EQ(sfTripleHolds(100551, 108587, 108587), 1);
}
}  // namespace copy_slots_test
