// Axis points of block objects: the index as a sum of two parts, the object
// without a block, and a block or index outside the engine's tables.
#include <cmath>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "record_section_fixture.h"

namespace axis_points_test {

constexpr UL kBlockNumber = 108712;

class AxisPoints : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlockNumber});
    sfDeclNumAtr(kBlockNumber);
    // the 'no block' value and the fallback point, distinct from every axis point
    SetLit(443947, 0);
    SetLit(444222, -7);
    SetLit(444347, -8);
    SetLit(444472, -9);
    // every axis point of block 3 is its own: point q at (100q, 100q + 1, 100q + 2)
    for (int q = 0; q < AxPoiMax; q++)
      for (int k = 0; k < 3; k++) rbAxis[3][q][k] = 100.0 * q + k;
  }
  // sf31484 checked: it keeps the point it returns and nothing else.
  std::vector<double> AxisPoint(double o, double b, double c) {
    double p = Checked([&] { return sf31484(o, b, c); }, PointCells());
    std::vector<double> xyz = XyzOf(p);
    sfDelPoi(p);
    return xyz;
  }
};

TEST_F(AxisPoints, OnlyTheSumOfTheTwoPartsCounts) {
  UL o = BlockObject(3);
  struct {
    double b, c;
    int q;
  } const kCases[] = {{5, 0, 5}, {1, 4, 5}, {0, 0, 0}, {0, 20, 20}, {17, 3, 20}, {9, -1, 9}};  // -1 + 0.5 truncates to 0
  StandIn shown(22818, 0.0);
  for (const auto& c : kCases)
    EXPECT_TRUE(Near(AxisPoint(o, c.b, c.c), {100.0 * c.q, 100.0 * c.q + 1, 100.0 * c.q + 2}))
        << c.b << " + " << c.c;
  EXPECT_EQ(shown.Calls(), 0u);
}

TEST_F(AxisPoints, ObjectWithoutABlockShowsTwoWordsAndGivesTheFallback) {
  const std::vector<double> fallback{-7, -8, -9};
  UL none = Obj(), zero = BlockObject(0);
  for (UL o : {none, zero}) {
    StandIn shown(22818, 0.0);
    EXPECT_TRUE(Near(AxisPoint(o, 1, 4), fallback));
    ASSERT_EQ(shown.Calls(), 2u);
    EXPECT_EQ(CodeOf(shown.Args(0)[0]), 444172u);
    EXPECT_EQ(CodeOf(shown.Args(1)[0]), o);
  }
  // the 'no block' value is the cell's: with it at 3, block 3 takes the message path
  SetLit(443947, 3);
  StandIn shown(22818, 0.0);
  EXPECT_TRUE(Near(AxisPoint(BlockObject(3), 1, 4), fallback));
  EXPECT_EQ(shown.Calls(), 2u);
}

TEST_F(AxisPoints, BlockOrIndexOutOfTheTablesGivesTheFallbackNotAStalePoint) {
  const std::vector<double> fallback{-7, -8, -9};
  UL good = BlockObject(3);
  struct {
    double block, b, c;
    const char* report;
  } const kCases[] = {
      {200, 1, 0, "ErGetAxisXYZBlknum=200"},
      {-3, 1, 0, "ErGetAxisXYZBlknum=-2"},  // codes round: -3 + 0.5 truncates to -2
      {3, 20, 1, "GetAxisXYZ"},  // point 21: one past the last
      {3, 0, -2, "GetAxisXYZ"},
      {3, 2147483647.0, 2147483647.0, "GetAxisXYZ"},
  };
  StandIn shown(22818, 0.0);
  for (const auto& c : kCases) {
    // an earlier call leaves point 6 in the engine's result point
    EXPECT_TRUE(Near(AxisPoint(good, 6, 0), {600, 601, 602}));
    EXPECT_TRUE(Near(AxisPoint(BlockObject(c.block), c.b, c.c), fallback)) << c.block << " " << c.b << " " << c.c;
    EXPECT_NE(Screen().find(c.report), std::string::npos) << c.report;
  }
  EXPECT_EQ(shown.Calls(), 0u);
}

TEST_F(AxisPoints, ReachedThroughTheDispatcher) {
  double p = Call(31484, {(double)BlockObject(3), 13, 2}, PointCells());
  EXPECT_TRUE(Near(XyzOf(p), {1500, 1501, 1502}));
  sfDelPoi(p);
}

}  // namespace axis_points_test
