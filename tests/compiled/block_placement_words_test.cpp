// Block placement by the robot and point records: the move from the centre
// or an axis point to the target, the modes naming both or neither
// reference point, the placement at an offset from another block's centre,
// and the three points filed with the answer of the third filing.
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/globals.h"
#include "plane_geometry_fixture.h"

namespace block_placement_words_test {


class BlockPlacementWords : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    g693618 = 0;
    for (const auto& [c, x] : std::initializer_list<std::pair<UL, double>>{
             {742166, 1}, {742491, 1}, {742716, 3}, {737814, 4}, {730225, 7301}, {740541, 1}, {737806, 7302},
             {738871, 7303}, {747211, 7304}})
      SetLit(c, x);
    move_ = std::make_unique<StandIn>(30518, 0.0);
  }
  void TearDown() override {
    move_.reset();
    PlaneGeometry::TearDown();
  }
  std::vector<double> Move(UL k) const {
    const std::vector<double>& a = move_->Args(k);
    return {std::round(a[0] * 1e6) / 1e6, std::round(a[1] * 1e6) / 1e6, std::round(a[2] * 1e6) / 1e6, a[3]};
  }
  std::unique_ptr<StandIn> move_;
};

TEST_F(BlockPlacementWords, ReferencePointToTheTarget) {
  const UL blk = PlantBlock(3, "Crate", 2, 4, 6, 10, 20, 30);
  ASSERT_EQ(sfBlkCenter2(blk), 1);
  const double cx = sfResX(), cy = sfResY(), cz = sfResZ();
  StandIn axis(31484, [](const std::vector<double>&) { return sfNewPoi(1, 2, 3); });
  EXPECT_TRUE(Same(Call(54794, {(double)blk, cx + 3, cy, cz - 1, 1}), 7301));  // the centre
  EXPECT_TRUE(Same(Call(54794, {(double)blk, 4, 2, 3, 5}), 7301));            // the axis point
  EXPECT_TRUE(Same(Call(54794, {(double)blk, 1, 2, 3, 5}), 7301));            // already there
  ASSERT_EQ(move_->Calls(), 3u);
  EXPECT_EQ(Move(0), (std::vector<double>{3, 0, -1, (double)blk}));
  EXPECT_EQ(Move(1), (std::vector<double>{3, 0, 0, (double)blk}));
  EXPECT_EQ(Move(2), (std::vector<double>{0, 0, 0, (double)blk}));
  EXPECT_EQ(axis.Args(0), (std::vector<double>{(double)blk, 3, 4}));
}

TEST_F(BlockPlacementWords, ModesNamingBothOrNeitherReferencePoint) {
  const UL blk = PlantBlock(3, "Crate", 2, 4, 6, 10, 20, 30);
  SetLit(742491, 2);
  StandIn axis(31484, [](const std::vector<double>&) { return sfNewPoi(1, 2, 3); });
  // both: the axis point, and the centre made first leaves nothing behind
  EXPECT_TRUE(Same(Call(54794, {(double)blk, 4, 2, 3, 1}), 7301));
  ASSERT_EQ(move_->Calls(), 1u);
  EXPECT_EQ(Move(0), (std::vector<double>{3, 0, 0, (double)blk}));
  // neither: no reference point, no move
  EXPECT_TRUE(Same(Call(54794, {(double)blk, 4, 2, 3, 2}), 7301));
  EXPECT_EQ(move_->Calls(), 1u);
  EXPECT_EQ(axis.Calls(), 1u);
}

TEST_F(BlockPlacementWords, BlockPlacedAtAnOffsetFromAnotherCentre) {
  const UL base = PlantBlock(4, "Base", 2, 2, 2, 50, 0, 0);
  ASSERT_EQ(sfBlkCenter2(base), 1);
  const double cx = sfResX(), cy = sfResY(), cz = sfResZ();
  const UL made = Obj();
  StandIn table(54379, (double)made);
  StandIn place(54794, 0.0);
  for (double off : {0.0, 2.0}) {
    const double b = Call(54808, {11, 12, 13, 14, (double)base, off, -off, 0});
    EXPECT_EQ(b, (double)made);
  }
  ASSERT_EQ(place.Calls(), 2u);
  EXPECT_EQ(table.Args(0), (std::vector<double>{11, 12, 13, 14}));
  EXPECT_EQ(place.Args(0)[0], (double)made);
  EXPECT_NEAR(place.Args(0)[1], cx, 1e-6);
  EXPECT_NEAR(place.Args(0)[2], cy, 1e-6);
  EXPECT_NEAR(place.Args(0)[3], cz, 1e-6);
  EXPECT_TRUE(Same(place.Args(0)[4], 1));
  EXPECT_NEAR(place.Args(1)[1], cx + 2, 1e-6);
  EXPECT_NEAR(place.Args(1)[2], cy - 2, 1e-6);
}

TEST_F(BlockPlacementWords, ThreePointsFiled) {
  const double a = Pt(1, 0, 0), b = Pt(0, 1, 0), c = Pt(0, 0, 1);
  const UL rec = Obj(), key = Obj();
  std::vector<double> order;
  StandIn first(35502, [&](const std::vector<double>& x) { order.push_back(1); EXPECT_EQ(x, (std::vector<double>{a, (double)rec})); return 0.0; });
  StandIn second(35495, [&](const std::vector<double>& x) { order.push_back(2); EXPECT_EQ(x, (std::vector<double>{b, (double)rec})); return 0.0; });
  double answer = 0;
  StandIn third(35487, [&](const std::vector<double>& x) {
    order.push_back(3);
    EXPECT_EQ(x, (std::vector<double>{c, (double)key, (double)rec}));
    return answer;
  });
  EXPECT_TRUE(Same(Call(54848, {a, b, c, (double)key, (double)rec}), 7304));
  EXPECT_TRUE(Shown().empty());
  answer = 7302;
  EXPECT_TRUE(Same(Call(54848, {a, b, c, (double)key, (double)rec}), 7303));
  EXPECT_EQ(Shown(), (std::vector<double>{747167}));
  EXPECT_EQ(order, (std::vector<double>{1, 2, 3, 1, 2, 3}));
}

}  // namespace block_placement_words_test
