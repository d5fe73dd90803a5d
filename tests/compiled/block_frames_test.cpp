// Block-axis frames: the frame matrix of two blocks, the conversions from a
// block's frame to the world and back and between two blocks, the point
// relative to a frame origin, the axis vectors, the stored points carried
// into the world, and the failures: an object without a block number, a
// block number past the engine's table and a reference object without a
// frame, each giving none and leaving nothing behind.
#include "point_library_fixture.h"

namespace block_frames_test {

class BlockFrames : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    // origin (1, 2, 3), e1 = (0, 1, 0), e2 = (-1, 0, 0), e3 = (0, 0, 1)
    b_ = FrameBlock(4, {1, 2, 3}, {1, 6, 3}, {-1, 2, 3});
    // a second frame: origin (10, 0, 0), e1 = (0, 0, 1), e2 = (1, 0, 0), e3 = (0, 1, 0)
    c_ = FrameBlock(5, {10, 0, 0}, {10, 0, 2}, {12, 0, 0});
  }
  UL b_ = 0, c_ = 0;
};

TEST_F(BlockFrames, FrameToWorldAndBack) {
  struct Case {
    Xyz local, world;
  } cases[] = {
      {{1, 0, 0}, {1, 3, 3}},
      {{0, 0, 0}, {1, 2, 3}},  // the origin
      {{0, 1, 0}, {0, 2, 3}},
      {{2, -1, 5}, {2, 4, 8}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsAt(Call(29825, {Pt(c.local), (double)b_}, poiCells_), c.world));
    EXPECT_TRUE(IsAt(Call(29834, {Pt(c.world), (double)b_}, poiCells_), c.local));
  }
  // from b's frame into c's, and into b's own
  double p = Pt(2, -1, 5);
  EXPECT_TRUE(IsAt(Call(29807, {p, (double)b_, (double)b_}, poiCells_), {2, -1, 5}));
  // (2, 4, 8) - (10, 0, 0) = (-8, 4, 8) in c: (8, -8, 4)
  EXPECT_TRUE(IsAt(Call(29807, {p, (double)b_, (double)c_}, poiCells_), {8, -8, 4}));
  EXPECT_TRUE(IsAt(Call(29816, {p, (double)b_, (double)c_}, poiCells_), {8, -8, 4}));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(BlockFrames, FrameMatrixOfTwoBlocks) {
  double m = sMakeRing();
  // the nine numbers are the caller's; the six points and the scratch ring are freed
  Checked([&] { return sf29798(b_, g89762, m); }, 9 * numCells_);
  EXPECT_EQ(Nums(CodeOf(m)), (std::vector<double>{0, 1, 0, -1, 0, 0, 0, 0, 1}));
  // b against c: rows b's axes, columns c's
  sfDelSubRings(m);
  sf29798(b_, c_, m);
  EXPECT_EQ(Nums(CodeOf(m)), (std::vector<double>{0, 0, 1, 0, -1, 0, 1, 0, 0}));
  sfDelSubRings(m);
  sfClearRing(m);
  // either object without a block number: m stays empty
  UL none = Obj();
  Checked([&] { return sf29798(none, b_, m); });
  EXPECT_EQ(sfRingLen(m), 0);
  Checked([&] { return sf29798(b_, none, m); });
  EXPECT_EQ(sfRingLen(m), 0);
  EXPECT_EQ(Shown(), (std::vector<double>{398048, 398048}));
}

TEST_F(BlockFrames, ObjectWithoutABlockNumber) {
  UL none = Obj();
  struct Case {
    UL code;
    std::vector<double> args;
    std::vector<double> shown;
  } cases[] = {
      {29553, {(double)none}, {392551}},
      {29825, {Pt(1, 0, 0), (double)none}, {399518}},
      {29834, {Pt(1, 0, 0), (double)none}, {397981}},
      {29920, {(double)none, 1}, {398401}},
      {30016, {Pt(1, 0, 0), (double)none}, {}},
      {29807, {Pt(1, 0, 0), (double)none, (double)b_}, {399518}},
      {29807, {Pt(1, 0, 0), (double)b_, (double)none}, {397981}},
  };
  for (const Case& c : cases) {
    Plant(c.code, 1, Sentinel(1));  // the failure literal
    size_t before = Shown().size();
    double r = Call(c.code, c.args);
    std::vector<double> all = Shown();
    EXPECT_EQ(std::vector<double>(all.begin() + before, all.end()), c.shown) << c.code;
    // the second conversion's failure (the none value) passes up as it is
    bool second = c.code == 29807 && c.args[2] == (double)none;
    EXPECT_EQ(r, second ? 0 : Sentinel(1)) << c.code;
    Plant(c.code, 1, 0);
  }
  // the conversions also write the object to the trace file
  EXPECT_EQ(TracedObjects(), (std::vector<double>{(double)none, (double)none, (double)none, (double)none}));
}

TEST_F(BlockFrames, BlockPastTheEngineTableGivesNone) {
  UL far = Obj();
  PutNum(far, kBlk, 250);
  struct Case {
    UL code;
    std::vector<double> args;
  } cases[] = {
      {29553, {(double)far}},
      {29825, {Pt(1, 0, 0), (double)far}},
      {29834, {Pt(1, 0, 0), (double)far}},
      {30016, {Pt(1, 0, 0), (double)far}},
      {29920, {(double)far, 1}},
  };
  for (const Case& c : cases) {
    Plant(c.code, 1, Sentinel(1));
    EXPECT_EQ(Call(c.code, c.args), Sentinel(1)) << c.code;
  }
  EXPECT_TRUE(OnScreen("ErGetAxisXYZBlknum"));
  double m = sMakeRing();
  Checked([&] { return sf29798(b_, far, m); });
  EXPECT_EQ(sfRingLen(m), 0);
}

TEST_F(BlockFrames, ReferenceWithoutAFrameLeavesNoRotation) {
  g89762 = Obj();
  Plant(29825, 1, Sentinel(1));
  Plant(29834, 1, Sentinel(2));
  EXPECT_EQ(Call(29825, {Pt(1, 0, 0), (double)b_}), Sentinel(1));
  EXPECT_EQ(Call(29834, {Pt(1, 0, 0), (double)b_}), Sentinel(2));
  EXPECT_EQ(Shown(), (std::vector<double>{398048, 398048}));
  // no point in: none out, without a report
  g89762 = FrameBlock(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(Call(29825, {0, (double)b_}), Sentinel(1));
}

TEST_F(BlockFrames, PointRelativeToTheFrameOrigin) {
  EXPECT_TRUE(IsAt(Call(30016, {Pt(4, 4, 4), (double)b_}, poiCells_), {3, 2, 1}));
  EXPECT_TRUE(IsAt(Call(29553, {(double)b_}, poiCells_), {1, 2, 3}));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(BlockFrames, AxisVectorsBySelector) {
  struct Case {
    double k;
    Xyz want;
  } cases[] = {
      {1, {0, 4, 0}},   // P1 - P0: as long as the axis
      {2, {-2, 0, 0}},  // P2 - P0
      {3, {0, 0, 1}},   // the unit normal
  };
  for (const Case& c : cases) EXPECT_TRUE(IsAt(Call(29920, {(double)b_, c.k}, poiCells_), c.want)) << c.k;
  Plant(29920, 1, Sentinel(1));
  EXPECT_EQ(Call(29920, {(double)b_, 4}), Sentinel(1));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(BlockFrames, StoredPointsCarriedIntoTheWorld) {
  double q = Pt(1, 0, 0), d = Pt(0, 1, 0);
  Put(b_, 393223, CodeOf(q));
  Put(b_, 400338, CodeOf(d));
  EXPECT_TRUE(IsAt(Call(29963, {(double)b_}, poiCells_), {1, 3, 3}));
  EXPECT_TRUE(IsAt(Call(29928, {(double)b_}, poiCells_), {0, 2, 3}));
  // the stored points stay where they are
  EXPECT_TRUE(IsAt(q, {1, 0, 0}));
  EXPECT_TRUE(IsAt(d, {0, 1, 0}));
  for (UL code : {29963u, 29928u}) {
    Plant(code, 1, Sentinel(1));
    EXPECT_EQ(Call(code, {(double)c_}), Sentinel(1)) << code;
  }
  EXPECT_TRUE(Shown().empty());
}

}  // namespace block_frames_test
