// Block nearness and area tests: nearness measured in a plane against the
// block's radius and a margin, with its condition word; a block name without
// a block; the ring test that tries every block; the area test of a block's
// centre or a point offset from it, which leaves no point behind.
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/globals.h"
#include "plane_geometry_fixture.h"

namespace block_nearness_test {


class BlockNearness : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    g86696 = 0;
    SetLit(787252, 7001);  // near
    SetLit(780459, 7002);  // not near
    SetLit(781159, 6);     // the condition word of near
    SetLit(784470, 9);     // and of not near
    SetLit(790928, 4);     // the volume divisor
    d_ = Pt(0, 0, 0);
    e_ = Pt(1, 0, 0);
    f_ = Pt(0, 1, 0);
  }
  // sf48281 called directly: each projection keeps its plane's nodes.
  double Near(double a, UL blk, double g, int planes = 2) {
    const auto nodes = rgh;
    const UL cells = LiveCells();
    const double r = sf48281(a, 3, blk, d_, e_, f_, g);
    cond_ = oifret;
    EXPECT_EQ(rgh, nodes + 3 * planes);
    EXPECT_EQ(LiveCells(), cells);
    EXPECT_TRUE(ScratchRegister().empty());
    return r;
  }
  double d_ = 0, e_ = 0, f_ = 0;
  UL cond_ = 0;
};

TEST_F(BlockNearness, NearInThePlane) {
  const UL blk = PlantBlock(3, "Crate", 2, 2, 2, 10, 20, 30);
  ASSERT_NE(blk, 0u);
  ASSERT_EQ(sfBlkCenter2(blk), 1);
  const double cx = sfResX(), cy = sfResY();
  StandIn volume(31251, 8.0);  // radius 2
  struct Case {
    double dx, dy, z, g, want;
    UL cond;
  } cases[] = {
      {3, 0, 0, 1.001, 7001, 6},   {3, 0, 0, 0.999, 7002, 9},  {0, 2.5, -40, 0.5, 7001, 6},
      {0, 0, 500, 0, 7001, 6},     // far off the plane, over the point
      {4, 3, 0, 2.9, 7002, 9},     {4, 3, 0, 3.1, 7001, 6},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Same(Near(Pt(cx + c.dx, cy + c.dy, c.z), blk, c.g), c.want)) << c.dx << " " << c.dy << " " << c.g;
    EXPECT_EQ(cond_, c.cond);
  }
}

TEST_F(BlockNearness, ABlockNameWithoutABlockIsNotNear) {
  PlantWord(880001, "Nothing");
  StandIn volume(31251, 8.0);
  sfNewPoi(1, 2, 3);  // whatever the result point held
  sfBlkCenter2(880001);  // the engine's first look-up of a name keeps cells of its own
  EXPECT_TRUE(Same(Near(Pt(1, 2, 3), 880001, 100, 1), 7002));
  EXPECT_EQ(cond_, 9u);
  EXPECT_EQ(volume.Calls(), 0u);
}

TEST_F(BlockNearness, EveryBlockOfTheRingIsTried) {
  SetLit(774528, 0);
  SetLit(772903, 7001);
  SetLit(790518, 1);
  SetLit(790434, 1);
  SetLit(781373, 8001);
  SetLit(784807, 8002);
  const UL nearBlk = Obj(), farBlk = Obj();
  StandIn near(48281, [&](const std::vector<double>& a) { return a[2] == nearBlk ? 7001.0 : 7002.0; });
  struct Case {
    std::vector<UL> ring;
    double want;
  } cases[] = {
      {{nearBlk, farBlk, farBlk}, 8001}, {{farBlk, farBlk, nearBlk}, 8001}, {{farBlk, farBlk}, 8002}, {{}, 8002},
  };
  UL calls = 0;
  for (const Case& c : cases) {
    const double r = sMakeRing();
    for (UL x : c.ring) sfApndVal(x, r);
    EXPECT_TRUE(Same(Call(48270, {Pt(0, 0, 0), 3, d_, e_, f_, r, 0.5}), c.want));
    calls += (UL)c.ring.size();
    EXPECT_EQ(near.Calls(), calls) << "no early stop";
  }
  // the arguments in the nearness test's order: the block third, the margin last
  EXPECT_EQ(near.Args(0)[2], (double)nearBlk);
  EXPECT_EQ(near.Args(0)[3], d_);
  EXPECT_EQ(near.Args(0)[5], f_);
  EXPECT_EQ(near.Args(0)[6], 0.5);
}

TEST_F(BlockNearness, CentreOrOffsetPointWithinTheArea) {
  SetLit(790387, 5);
  SetLit(790412, 1);
  SetLit(790437, 9001);
  SetLit(790462, 9002);
  StandIn centre(55659, [](const std::vector<double>&) { return sfNewPoi(1, 2, 3); });
  StandIn area(55539, [](const std::vector<double>& a) {
    for (int k = 0; k < 4; k++) sfApndVal(sfNewPoi(k, k, 0), a[1]);
    return 0.0;
  });
  std::vector<Xyz> tested;
  double edge = 1;
  StandIn crossing(55518, [&](const std::vector<double>& a) {
    tested.push_back(XyzOf(a[0]));
    // the edge ring takes two of the corners themselves
    sfApndVal(sfNthVal(a[1], 1), a[2]);
    sfApndVal(sfNthVal(a[1], 2), a[2]);
    return edge;
  });
  EXPECT_TRUE(Same(Call(48191, {601, 5}), 9001));
  EXPECT_TRUE(Same(Call(48191, {601, Pt(10, 0, -1)}), 9001));
  edge = 0;
  EXPECT_TRUE(Same(Call(48191, {601, 5}), 9002));
  ASSERT_EQ(tested.size(), 3u);
  EXPECT_EQ(tested[0].x, 1);
  EXPECT_EQ(tested[1].x, 11);
  EXPECT_EQ(tested[1].z, 2);
  EXPECT_EQ(area.Args(0)[0], 94702);
  EXPECT_EQ(centre.Args(0)[0], 601);
}

}  // namespace block_nearness_test
