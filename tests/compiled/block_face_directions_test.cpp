// Block face and direction words: the face of a box whose normal is nearest
// a direction, ties to the lower ordinal, an object without faces and the
// pass limit; the point words between blocks, the move of a block onto
// another, a vector of a length, a frame point and a point along a line.
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/globals.h"
#include "plane_geometry_fixture.h"

namespace block_face_directions_test {


class BlockFaceDirections : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    message_ = std::make_unique<StandIn>(35851, 0.0);
    for (const auto& [c, x] : std::initializer_list<std::pair<UL, double>>{
             {10289, 1}, {753130, 5555}, {753155, 8155}, {753140, 0}, {753145, 0}, {753150, -2}, {753160, 1}, {753165, 100},
             {753178, 0}, {753180, 1}, {753185, 8185}, {753190, 1000000}, {744164, 8164}, {746304, 1e-9},
             {724564, 2}})
      SetLit(c, x);
  }
  void TearDown() override {
    message_.reset();
    PlaneGeometry::TearDown();
  }
  // The ordinal among blk's faces whose normal is n, 0 when none is.
  static int OrdinalOf(UL blk, const Xyz& n) {
    for (int k = 1; k < 30; k++) {
      const double f = sfNthFaceOfBlk(blk, k);
      if (f >= 1000000) break;
      sfFaceNormal(f);
      if (std::fabs(sfResX() - n.x) < 1e-6 && std::fabs(sfResY() - n.y) < 1e-6 && std::fabs(sfResZ() - n.z) < 1e-6)
        return k;
    }
    return 0;
  }
  std::unique_ptr<StandIn> message_;
};

TEST_F(BlockFaceDirections, FaceNearestADirection) {
  const UL blk = PlantBlock(3, "Crate", 2, 4, 6, 10, 20, 30);
  ASSERT_NE(blk, 0u);
  struct Case {
    Xyz dir, normal;
  } cases[] = {
      {{0, 0, 1}, {0, 0, 1}}, {{0, 0, -3}, {0, 0, -1}}, {{5, 1, 0}, {1, 0, 0}}, {{-1, 0.2, -0.3}, {-1, 0, 0}},
      {{0.1, 7, 0.1}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    const int want = OrdinalOf(blk, c.normal);
    ASSERT_GT(want, 0);
    EXPECT_TRUE(Same(Call(54994, {(double)blk, Pt(c.dir)}), want)) << c.normal.x << c.normal.y << c.normal.z;
    EXPECT_EQ(g87848, sfNthFaceOfBlk(blk, want));
  }
  // two faces equally near: the lower ordinal
  const int x = OrdinalOf(blk, {1, 0, 0}), y = OrdinalOf(blk, {0, 1, 0});
  EXPECT_TRUE(Same(Call(54994, {(double)blk, Pt(1, 1, 0)}), std::min(x, y)));
  EXPECT_EQ(g87848, sfNthFaceOfBlk(blk, std::min(x, y)));
  EXPECT_TRUE(message_->Calls() == 0);
}

TEST_F(BlockFaceDirections, NoFaceAndThePassLimit) {
  PlantWord(880002, "Nothing");
  sfNthFaceOfBlk(880002, 1);  // the engine's first look-up of a name keeps cells of its own
  EXPECT_TRUE(Same(Call(54994, {880002, Pt(0, 0, 1)}), 8155));
  EXPECT_TRUE(Same(g87848, 5555));
  const UL blk = PlantBlock(3, "Crate");
  SetLit(753165, 3);  // two faces seen
  EXPECT_TRUE(Same(Call(54994, {(double)blk, Pt(0, 0, 1)}), 8185));
  ASSERT_EQ(message_->Calls(), 1u);
  EXPECT_EQ(message_->Args(0)[0], 753178);
  // a search whose count and ordinal never move still ends
  SetLit(753165, 100);
  SetLit(753160, 0);
  SetLit(10289, 0);
  SetLit(753145, 1);
  EXPECT_TRUE(Same(Call(54994, {(double)blk, Pt(0, 0, 1)}), 8185));
  EXPECT_EQ(message_->Calls(), 2u);
}

TEST_F(BlockFaceDirections, PointWordsBetweenBlocks) {
  SetLit(745828, 1);
  SetLit(746307, 2);
  StandIn axis(31484, [](const std::vector<double>& a) { return a[1] == 1 ? sfNewPoi(1, 2, 3) : sfNewPoi(4, 6, 8); });
  EXPECT_TRUE(IsAt(Call(54963, {601, 602}, poiCells_), {3, 4, 5}));
  EXPECT_EQ(axis.Args(0)[0], 601);
  EXPECT_EQ(axis.Args(1)[0], 602);
  // a onto b: moved by Q - P with its linked set
  SetLit(740900, 1);
  SetLit(745578, 2);
  StandIn move(30316, 0.0);
  EXPECT_TRUE(Same(Call(54953, {601, 602}), 8164));
  ASSERT_EQ(move.Calls(), 1u);
  EXPECT_EQ(move.Args(0), (std::vector<double>{3, 4, 5, 601}));
  // no axis points: nothing moves
  StandIn none(31484, 0.0);
  EXPECT_TRUE(Same(Call(54953, {601, 602}), 8164));
  EXPECT_EQ(move.Calls(), 1u);
}

TEST_F(BlockFaceDirections, LengthsFramePointsAndPointsAlongALine) {
  EXPECT_TRUE(IsAt(Call(54970, {Pt(3, 4, 0), 10}, poiCells_), {6, 8, 0}));
  EXPECT_TRUE(IsAt(Call(54970, {Pt(0, 0, -2), 0.5}, poiCells_), {0, 0, -0.5}));
  const UL blk = FrameBlock(4, {1, 2, 3}, {1, 6, 3}, {-1, 2, 3});
  EXPECT_TRUE(IsAt(Call(54980, {(double)blk, 2, -1, 5}, poiCells_), {2, 4, 8}));
  struct Case {
    Xyz a, b;
    double c;
    Xyz want;
  } cases[] = {
      {{3, 4, 0}, {0, 0, 0}, 10, {6, 8, 0}}, {{3, 4, 0}, {0, 0, 0}, 0, {0, 0, 0}},
      {{1, 1, 1}, {1, 1, 3}, 1, {1, 1, 2}},  {{1, 1, 1}, {1, 1, 3}, -1, {1, 1, 4}},
      {{2, 2, 2}, {2, 2, 2}, 5, {2, 2, 2}},  // one point twice: a copy of b
  };
  for (const Case& c : cases) {
    const double b = Pt(c.b);
    const double r = Call(54942, {Pt(c.a), b, c.c}, poiCells_);
    EXPECT_TRUE(IsAt(r, c.want)) << c.c;
    EXPECT_NE(CodeOf(r), CodeOf(b));
  }
  ASSERT_EQ(message_->Calls(), 1u);
  EXPECT_EQ(message_->Args(0)[0], 746843);
}

}  // namespace block_face_directions_test
