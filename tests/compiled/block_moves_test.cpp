// Block moves between blocks, the turn about the lower axis, the two-arm
// candidate call and the redraw step.
#include <cmath>

#include "compiled/traced_procedures/traced_procedures.h"
#include "record_section_fixture.h"

namespace block_moves_test {

constexpr UL kBlock = 108712, kLink = 104685;

class BlockMoves : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlock, kLink, 314965, 317068, 311441});
    sfDeclNumAtr(kBlock);
    W("cBlkNum");  // the word the engine finds a block's number under
  }
  // A named block n of 10 x 10 x 10 with its corner at (x, y, z), holding
  // its number under 108712 too.
  static UL Block(int32_t n, const char* name, double x, double y, double z) {
    UL w = PlantBlock(n, name, 10, 10, 10, x, y, z);
    PutNum(w, kBlock, n);
    return w;
  }
// The cells one point takes: a word that returns a point keeps them.
  static long PointCells() {
  UL before = LiveCells();
  double p = sfNewPoi(1, 2, 3);
  long n = (long)LiveCells() - (long)before;
  sfDelPoi(p);
  return n;
}
};

TEST_F(BlockMoves, DistanceOfTwoPoints) {
  struct Case {
    double a[6], d;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0}, 0},
      {{1, 2, 3, 4, 6, 3}, 5},
      {{-1, -2, -2, 0, 0, 0}, 3},
      {{2, 3, 10, 2, 3, -2}, 12},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Checked([&] { return sf28695(c.a[0], c.a[1], c.a[2], c.a[3], c.a[4], c.a[5]); }), c.d);
  EXPECT_DOUBLE_EQ(Call(28695, {1, 2, 3, 4, 6, 3}), 5);
}

TEST_F(BlockMoves, PointBetweenCentresAtTheVolumeOfB) {
  UL b = Block(1, "blkB", 0, 0, 0);  // centre (5, 5, 5)
  const double v = sfBlkVol(1);
  ASSERT_GT(v, 0);
  UL a = Block(2, "blkA", v, 0, 0);      // centre (5 + v, 5, 5): v away
  UL f = Block(3, "blkF", 0, 2 * v, 0);  // centre (5, 5 + 2v, 5): 2v away
  UL c = Block(4, "blkC", 0, 0, 0);      // the centre of b
  const long kept = PointCells();
  ASSERT_GT(kept, 0);
  struct Case {
    UL a, b;
    double x, y, z;
  } cases[] = {
      {a, b, 5 + v, 5, 5},      // the volume equals the distance: the centre of a
      {f, b, 5, 5 + v, 5},      // half way to a block twice as far
      {b, f, 5, 5 + v, 5},      // towards b from f, v from f's centre
      {c, b, 5, 5, 5},      // one centre: that centre, with no division by 0
  };
  for (const Case& k : cases) {
    double p = Checked([&] { return sf28652(k.a, k.b); }, kept);
    std::vector<double> xyz = XyzOf(p);
    EXPECT_NEAR(xyz[0], k.x, 1e-6);
    EXPECT_NEAR(xyz[1], k.y, 1e-6);
    EXPECT_NEAR(xyz[2], k.z, 1e-6);
    sfDelPoi(p);
  }
  EXPECT_FALSE(Drawn("ErDiv0"));
}

TEST_F(BlockMoves, TurnAboutTheLowerAxisByDirection) {
  std::vector<double> s = PlantSentinels({352218, 353272, 358352});
  SetLit(362308, 1);
  SetLit(362933, 2);
  SetLit(349093, 3);
  UL b = Block(1, "blkT", 0, 0, 0);
  UL bare = Obj();
  // an unknown direction answers at once, without looking at a (not a cell)
  {
    StandIn msg(22818, 0.0);
    EXPECT_EQ(Checked([&] { return sf28630(Sentinel(9), 123456, 90); }), s[0]);
    EXPECT_EQ(msg.Calls(), 0u);
  }
  // an object without a block number: the message and its answer
  {
    StandIn msg(22818, 0.0);
    EXPECT_EQ(Checked([&] { return sf28630(bare, 314965, 90); }), s[1]);
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0)[0], 347022);
  }
  for (UL dir : {314965u, 317068u, 311441u})
    EXPECT_EQ(Checked([&] { return sf28630(b, dir, 0); }), s[2]) << dir;
}

TEST_F(BlockMoves, MoveOneBlockByTheCentres) {
  std::vector<double> s = PlantSentinels({339198});
  UL b = Block(1, "blkM1", 0, 0, 0);
  UL a = Block(2, "blkM2", 100, 0, 0);
  // dx = 50 - (105 - 5) / 2 = 0, dy = 7 - 0 / 1, dz = -3 - 0 / 1
  SetLit(356699, 50);
  SetLit(361744, 2);
  SetLit(360738, 7);
  SetLit(357746, 1);
  SetLit(359616, -3);
  SetLit(361738, 1);
  SetLit(362713, 0);
  SetLit(347443, 0);
  SetLit(351118, 0);
  PlantWord(363202, "blkMoveStep");
  TraceFromHere();
  EXPECT_EQ(Checked([&] { return sf28621(a, b); }), s[0]);
  EXPECT_TRUE(Traced("blkMoveStep"));
  EXPECT_NEAR(rbMoveXYZ[0], 0, 1e-9);
  EXPECT_NEAR(rbMoveXYZ[1], 7, 1e-9);
  EXPECT_NEAR(rbMoveXYZ[2], -3, 1e-9);
  // a block object without a number: the message, nothing moved, the motion
  // parameters stay set
  UL bare = Obj();
  StandIn msg(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf28621(bare, b); }), s[0]);
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 357366);
}

TEST_F(BlockMoves, TwoArmCandidatesForTheBlockAndWhatItHangsOn) {
  std::vector<double> s = PlantSentinels({362738, 361078, 359996});
  SetLit(361501, 0);
  SetLit(347493, 0);
  SetLit(362552, 0);
  UL lone = Obj(), top = Obj(), base = Obj(), hanger = Obj();
  Put(top, kLink, base);  // top hangs on base
  // no link: its message and answer
  {
    StandIn msg(22818, 0.0);
    EXPECT_EQ(Checked([&] { return sf28643(lone, 0); }), s[0]);
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0)[0], 362639);
  }
  // nothing hangs on top: its message and answer
  {
    StandIn msg(22818, 0.0);
    EXPECT_EQ(Checked([&] { return sf28643(top, 0); }), s[1]);
    ASSERT_EQ(msg.Calls(), 1u);
    EXPECT_EQ(msg.Args(0)[0], 351923);
  }
  // the object hanging on top places the point, which the word deletes
  Put(hanger, kLink, top);
  UL named = W("blkNamed");
  StandIn point(28652, [](const std::vector<double>&) { return sfNewPoi(1, 2, 3); });
  EXPECT_EQ(Checked([&] { return sf28643(top, named); }), s[2]);
  ASSERT_EQ(point.Calls(), 1u);
  EXPECT_EQ(point.Args(0), (std::vector<double>{(double)hanger, (double)named}));
}

TEST_F(BlockMoves, RedrawStepDrawsItsWindow) {
  SetLit(357929, 0);
  EXPECT_EQ(Checked([] { return sf24979(); }), 0.0);
  EXPECT_EQ(Call(24979), 0.0);
}

}  // namespace block_moves_test
