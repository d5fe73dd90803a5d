// The reset of a block's frame: a turned frame put back along the world
// axes at the block's centre; another mode and an object without a block
// number change no frame.
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "plane_geometry_fixture.h"

namespace block_frame_reset_test {


class BlockFrameReset : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    message_ = std::make_unique<StandIn>(35851, 0.0);
    for (const auto& [c, x] : std::initializer_list<std::pair<UL, double>>{
             {765045, 1}, {762946, 0}, {763071, 1}, {763096, 1}, {763121, 1}, {763146, 1}, {763171, 5101},
             {763046, 5102}, {763196, 5103}, {763021, 2}})
      SetLit(c, x);
  }
  void TearDown() override {
    message_.reset();
    PlaneGeometry::TearDown();
  }
  // A turned frame at axis points 1 to 4 of block n.
  static void Turn(int n) {
    const double pts[4][3] = {{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
    for (int k = 0; k < 4; k++)
      for (int i = 0; i < 3; i++) rbAxis[n][1 + k][i] = pts[k][i];
  }
  std::unique_ptr<StandIn> message_;
};

TEST_F(BlockFrameReset, FrameBackAlongTheWorldAxesAtTheCentre) {
  const UL blk = PlantBlock(3, "Crate", 2, 4, 6, 10, 20, 30);
  ASSERT_NE(blk, 0u);
  PutNum(blk, kBlk, 3);
  ASSERT_EQ(sfBlkCenter2(blk), 1);
  const double c[3] = {sfResX(), sfResY(), sfResZ()};
  Turn(3);
  EXPECT_TRUE(Same(Call(55121, {(double)blk, 1}), 5101));
  const double along[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int k = 0; k < 4; k++)
    for (int i = 0; i < 3; i++) EXPECT_NEAR(rbAxis[3][1 + k][i], c[i] + along[k][i], 1e-6) << k << " " << i;
  EXPECT_TRUE(message_->Calls() == 0);
}

TEST_F(BlockFrameReset, AnotherModeOrNoBlockNumberChangesNoFrame) {
  const UL blk = PlantBlock(3, "Crate", 2, 4, 6, 10, 20, 30);
  PutNum(blk, kBlk, 3);
  Turn(3);
  EXPECT_TRUE(Same(Call(55121, {(double)blk, 2}), 5103));
  EXPECT_EQ(rbAxis[3][2][1], 1);
  const UL none = Obj();
  EXPECT_TRUE(Same(Call(55121, {(double)none, 1}), 5102));
  EXPECT_EQ(rbAxis[3][2][1], 1);
  ASSERT_EQ(message_->Calls(), 1u);
  EXPECT_EQ(message_->Args(0)[0], 763011);
  EXPECT_EQ(Shown(), (std::vector<double>{(double)none}));
}

}  // namespace block_frame_reset_test
