// The quadruple table lookup, the active-list append and the held objects
// carried along with a frame motion.
#include <array>
#include <initializer_list>

#include "compiled/block_axes/axis_word_literals.h"
#include "geometry/geometry.h"
#include "record_section_fixture.h"

namespace quadruple_lists_test {

namespace awl = axis_word_literals;

constexpr UL kTable = 89079;

class QuadrupleListWords : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({444333, 444348, 442868, 209698, 151214, 421590, 104685});
    // wildcards 1 and 2, default 3, cut-short results 4, 5 and 6
    AxisLits(awl::kS31427, {1, 2, 3, 4, 5, 6});
  }
};

TEST_F(QuadrupleListWords, FirstMatchingGroupGivesItsValueAndACutGroupIsReported) {
  // objects x0, x1, y0, y1, relation attributes r0, r1 and values v1 to v3
  const UL x0 = Obj(), x1 = Obj(), y0 = Obj(), y1 = Obj(), r0 = Obj(), r1 = Obj();
  const UL v1 = Obj(), v2 = Obj(), v3 = Obj();
  PlantRing(kTable, true);
  for (UL c : {x0, y0, r0, v1, x1, y0, r1, v2, x0, y1, r1, v3}) AppendToRing(c, kTable);
  struct {
    double a, b, c, want;
  } const kCases[] = {
      {x0, y0, r0, v1}, {x1, y0, r1, v2}, {x0, y1, r1, v3},
      {1, 2, r1, v2},    // both wildcards: the first group with that attribute
      {x0, 2, r1, v3},   {1, y1, r1, v3}, {x0, y0, r1, 3},  // no match: the default
  };
  for (const auto& k : kCases) EXPECT_NEAR(Checked([&] { return sf31427(k.a, k.b, k.c); }), k.want, 1e-6);
  // a last group cut short after one, two or three cells
  for (UL extra = 1; extra <= 3; extra++) {
    AppendToRing(x1, kTable);
    StandIn shown(22818, 0.0);
    EXPECT_NEAR(Checked([&] { return sf31427(1, 2, v3); }), 3 + extra, 1e-6) << extra;
    ASSERT_EQ(shown.Calls(), 1u);
    const UL kCut[] = {444333, 444348, 442868};
    EXPECT_EQ(CodeOf(shown.Args(0)[0]), kCut[extra - 1]);
    // a match before the cut group is still found
    EXPECT_EQ(Checked([&] { return sf31427(1, 2, r0); }), v1);
  }
}

TEST_F(QuadrupleListWords, ActiveListTakesAnObjectOnce) {
  AxisLits(awl::kS31708, {7});
  UL x = Obj(), y = Obj();
  Put(209698, 151214, x);
  EXPECT_NEAR(Checked([&] { return sf31708(y); }, kVal), 7, 1e-6);
  EXPECT_EQ(ValuesOf(209698, 151214), (std::vector<UL>{x, y}));
  EXPECT_NEAR(Checked([&] { return sf31708(x); }), 7, 1e-6);
  EXPECT_EQ(ValuesOf(209698, 151214), (std::vector<UL>{x, y}));
}

TEST_F(QuadrupleListWords, HeldObjectsOfALinkedSetMoveOnceEach) {
  AxisLits(awl::kS31181, {8});
  auto scene = [] {
    ClearScene();
    ResetGeoState();
    PlantBlock(1, "frameA", 10, 10, 10, 0, 0, 0);
    PlantBlock(2, "heldOne", 2, 2, 2, 20, 0, 0);
    PlantBlock(3, "heldTwo", 2, 2, 2, 0, 0, 20);
  };
  auto vertex = [](int blk) {
    for (int f = 0; f < (int)sfFaceCount(); f++)
      if (sfFaceBlkNum(f) == blk) return std::array<double, 3>{sfFaceRowVal(f, 0), sfFaceRowVal(f, 1), sfFaceRowVal(f, 2)};
    return std::array<double, 3>{};
  };
  // what one turn of each held block by the frame's motion gives
  scene();
  sfBlkPairMove(W("frameA"), W("heldOne"), 2, 15);
  sfBlkPairMove(W("frameA"), W("heldTwo"), 2, 15);
  const auto once1 = vertex(2), once2 = vertex(3);
  scene();
  const auto start1 = vertex(2);
  UL a = W("frameA"), b = Obj();
  PlantChain(104685, {a, b, a});  // a cycle
  Put(a, 421590, W("heldOne"));
  Put(b, 421590, W("heldOne"));  // held twice, moved once
  Put(b, 421590, W("heldTwo"));
  EXPECT_NEAR(Checked([&] { return sf31181(a, 2, 15); }), 8, 1e-6);
  EXPECT_NE(vertex(2), start1);
  for (int i = 0; i < 3; i++) {
    EXPECT_NEAR(vertex(2)[i], once1[i], 1e-9);
    EXPECT_NEAR(vertex(3)[i], once2[i], 1e-9);
  }
}

}  // namespace quadruple_lists_test
