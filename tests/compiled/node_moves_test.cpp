// Block moves, node brackets and axis lines: the move of one block object's
// own block, points into nodes and back, the transform inside a node bracket
// and the unit axis line through a point.
#include <cmath>

#include <optional>

#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "point_hub_standins.h"
#include "record_section_fixture.h"

namespace node_moves_test {

using library_literals::LitCell;

constexpr UL kBlock = 108712;

class NodeMoves : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlock});
    sfDeclNumAtr(kBlock);
  }
};

TEST_F(NodeMoves, MoveTakesTheObjectsOwnBlockAlone) {
  // no-turn angle 0, none 0, no-block 199, save 1, done and refused apart
  SetLit(417077, 0);
  SetLit(415939, 0);
  SetLit(407650, 199);
  SetLit(416398, 1);
  SetLit(414015, 71);
  SetLit(412724, 72);
  PlantBlock(1, nullptr, 10, 10, 10, 0, 0, 0);
  PlantBlock(2, nullptr, 10, 10, 10, 50, 0, 0);
  UL a = BlockObject(1), b = BlockObject(2);
  Put(a, 104685, b);  // b hangs on a, and stays where it is
  auto a0 = Centre(1), b0 = Centre(2);
  StandIn msg(22818, 0.0);

  struct Case {
    double dx, dy, dz;
  } cases[] = {{3, -4, 5}, {0, 0, 0}};
  for (const Case& c : cases) {
    auto before = Centre(1);
    EXPECT_EQ(Checked([&] { return sf30518(c.dx, c.dy, c.dz, a); }), 71);
    auto after = Centre(1);
    EXPECT_NEAR(after[0] - before[0], c.dx, 1e-9);
    EXPECT_NEAR(after[1] - before[1], c.dy, 1e-9);
    EXPECT_NEAR(after[2] - before[2], c.dz, 1e-9);
  }
  EXPECT_EQ(Centre(2), b0);
  EXPECT_NE(Centre(1), a0);
  EXPECT_EQ(msg.Calls(), 0u);

  // without a block number: the message once, nothing moves
  UL bare = Obj();
  auto now = Centre(1);
  EXPECT_EQ(Checked([&] { return sf30518(9, 9, 9, bare); }), 72);
  ASSERT_EQ(msg.Calls(), 1u);
  EXPECT_EQ(msg.Args(0)[0], 408916);
  EXPECT_EQ(Centre(1), now);
  EXPECT_EQ(Centre(2), b0);
}

TEST_F(NodeMoves, NodesFromPointsAndTheBracketLeavesTheCount) {
  double p = sfNewPoi(1.5, -2, 3);
  const long point = PointCells();
  double c0 = sfNodeCount();
  // each call appends one node and gives its number; the nodes stay
  double n1 = sf30338(p);
  for (int i = 0; i < 2; i++) sf30338(p);
  EXPECT_EQ(sfNodeCount(), c0 + 3);
  EXPECT_EQ(PointHubs::V3({sfNodeX(n1), sfNodeY(n1), sfNodeZ(n1)}), (PointHubs::V3{1.5, -2, 3}));
  double back = Checked([&] { return sf30372(n1); }, point);
  EXPECT_EQ(PointHubs::Of(back), (PointHubs::V3{1.5, -2, 3}));
  sfDelPoi(back);

  // the bracket: with both matrices the identity the point is carried from
  // the first reference point to the second, and the count is as it was
  for (int i = 0; i < 9; i++) rbe[i] = rbeM2[i] = (i % 4 == 0) ? 1 : 0;
  double g = sfNewPoi(5, 6, 7);
  double before = sfNodeCount();
  double r = Checked([&] { return sf30365(1, 1, 1, 10, 20, 30, g); }, point);
  EXPECT_EQ(sfNodeCount(), before);
  PointHubs::V3 got = PointHubs::Of(r);
  EXPECT_NEAR(got[0], 14, 1e-9);
  EXPECT_NEAR(got[1], 25, 1e-9);
  EXPECT_NEAR(got[2], 36, 1e-9);
  EXPECT_EQ(PointHubs::Of(g), (PointHubs::V3{5, 6, 7}));
  sfDelPoi(r);
  sfDelPoi(g);
  sfDelPoi(p);
}

TEST_F(NodeMoves, CopyPointLeavesTheSource) {
  SetLit(417238, 44);
  double a = sfNewPoi(1, 2, 3), b = sfNewPoi(0, 0, 0);
  EXPECT_EQ(Checked([&] { return sf30345(a, b); }), 44);
  EXPECT_EQ(PointHubs::Of(b), (PointHubs::V3{1, 2, 3}));
  EXPECT_EQ(PointHubs::Of(a), (PointHubs::V3{1, 2, 3}));
  sfDelPoi(a);
  sfDelPoi(b);
}

class AxisLines : public NodeMoves {
 protected:
  void SetUp() override {
    NodeMoves::SetUp();
    // none 0, done 61, refused 62; offsets 0 1 2 3; selectors 1 2 3 inside
    // the bounds 0 and 4
    const double lits[] = {0, 61, 62, 0, 1, 2, 3, 1, 2, 3, 0, 4};
    for (UL k = 0; k < 12; k++) SetLit(LitCell(30307, k), lits[k]);
    PlantBlock(1, nullptr, 10, 10, 10, 0, 0, 0);
    // frame 1 skewed and stretched: origin (1, 1, 1), axis ends not unit
    // and not at right angles
    SetBlkAxisPoiChk(1, 1, 1, 1, 1);
    SetBlkAxisPoiChk(1, 2, 4, 1, 1);
    SetBlkAxisPoiChk(1, 3, 2, 3, 1);
    SetBlkAxisPoiChk(1, 4, 1, 1, 6);
    hubs.emplace();
  }
  std::optional<PointHubs> hubs;
};

TEST_F(AxisLines, LineThroughThePointAlongTheOrthonormalAxis) {
  UL a = BlockObject(1);
  StandIn msg(22818, 0.0);
  struct Case {
    double sel;
    PointHubs::V3 b, dir;
  } cases[] = {
      {1, {7, 8, 9}, {1, 0, 0}},  // x axis: along origin -> x end
      {2, {1, 1, 1}, {0, 1, 0}},  // y made square to x; b at the origin
      {3, {-2, 0, 5}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    double b = sfNewPoi(c.b[0], c.b[1], c.b[2]);
    double e = sfNewPoi(0, 0, 0), f = sfNewPoi(0, 0, 0);
    EXPECT_EQ(Checked([&] { return sf30307(a, b, 1, c.sel, e, f, 0); }), 61) << c.sel;
    PointHubs::V3 pe = PointHubs::Of(e), pf = PointHubs::Of(f);
    for (int i = 0; i < 3; i++) {
      EXPECT_NEAR(pe[i], c.b[i], 1e-9) << c.sel;
      EXPECT_NEAR(pf[i] - pe[i], c.dir[i], 1e-9) << c.sel;
    }
    for (double p : {b, e, f}) sfDelPoi(p);
  }
  EXPECT_EQ(msg.Calls(), 0u);
}

TEST_F(AxisLines, RefusalsLeaveWhatTheirTableSays) {
  StandIn msg(22818, 0.0);
  double b = sfNewPoi(7, 8, 9), e = sfNewPoi(-1, -1, -1), f = sfNewPoi(-2, -2, -2);
  // no block: nothing changed
  UL bare = Obj();
  EXPECT_EQ(Checked([&] { return sf30307(bare, b, 1, 1, e, f, 0); }), 62);
  EXPECT_EQ(PointHubs::Of(e), (PointHubs::V3{-1, -1, -1}));
  // a selector outside its bounds: the frame is rebuilt, e holds the origin,
  // f is untouched
  UL a = BlockObject(1);
  EXPECT_EQ(Checked([&] { return sf30307(a, b, 1, 4, e, f, 0); }), 62);
  EXPECT_EQ(PointHubs::Of(e), (PointHubs::V3{1, 1, 1}));
  EXPECT_EQ(PointHubs::Of(f), (PointHubs::V3{-2, -2, -2}));
  ASSERT_EQ(msg.Calls(), 2u);
  EXPECT_EQ(msg.Args(0)[0], 415655);
  EXPECT_EQ(msg.Args(1)[0], 412638);
  for (double p : {b, e, f}) sfDelPoi(p);
}

}  // namespace node_moves_test
