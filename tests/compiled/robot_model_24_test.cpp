// The robot model of 24 parts: its records as the word stores them (an
// unplanted literal cell reads as its own code, so every stored number names
// the cell it came from), the further block and the calls around the build.
#include <vector>

#include "compiled/literal_cells.h"
#include "record_section_fixture.h"

namespace robot_model_24_test {

constexpr UL kKind = 409476, kDims = 108768, kFrames = 108774, kLowerAxis = 108781, kLink = 104685;
constexpr UL kMark = 354633, kBlockNumber = 108712, kList = 233456;
constexpr UL kParts[24] = {357021, 407376, 409186, 400291, 406938, 407540, 400316, 311469,
                           411598, 402663, 356726, 401370, 336325, 406638, 402367, 479778,
                           474538, 471876, 477696, 473407, 434664, 479182, 434312, 480077};

class RobotModel24Words : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    OpenStoreTo(literal_cells::FixedCell(500));  // the group's own frame cells
    Words({kKind, kDims, kFrames, kLowerAxis, kLink, kMark, kBlockNumber, kList, 354767, 409185, 450888,
           433508, 476156, 473358, 473419, 475624, 106517, 106537, 106554, 474374, 475874});
    for (UL p : kParts) Words({p});
    for (UL a : {kDims, kFrames, kLowerAxis, kBlockNumber, UL{106517}, UL{106537}, UL{106554}}) sfDeclNumAtr(a);
    SetLit(481736, 0), SetLit(481741, 3), SetLit(10289, 1), SetLit(481761, 5);
    SetLit(480412, 10), SetLit(480437, 20), SetLit(480462, 30), SetLit(480487, 0), SetLit(480512, 0);
    SetLit(480537, 1), SetLit(480562, 0), SetLit(480587, 5), SetLit(480612, 0), SetLit(480637, 0);
    SetLit(480662, 0), SetLit(480687, 7);
    list = Obj();
    SetLit(480712, list);  // the none value of a: an object of its own
  }
  UL list = 0;
};

// Numbers come back from the store in its decimal form.
#define EXPECT_NUMS(got, ...)                                          \
  do {                                                                 \
    std::vector<double> g_ = (got), w_ = __VA_ARGS__;                  \
    ASSERT_EQ(g_.size(), w_.size()) << #got;                           \
    for (size_t i_ = 0; i_ < g_.size(); i_++) EXPECT_NEAR(g_[i_], w_[i_], 1e-3) << #got << " at " << i_; \
  } while (0)

TEST_F(RobotModel24Words, RecordsTreeFurtherBlockAndGlue) {
  g90695 = 5;  // at the level: the first frame set of 357021
  // the builder: one block for each of the 24 parts
  StandIn build(24199, [](const std::vector<double>&) { return sfSetBlkCount(sfBlkCount() + 24); });
  std::vector<UL> glueRing;
  StandIn glue(27527, [&](const std::vector<double>& a) {
    glueRing = Elems(CodeOf(a[2]));
    return 0.0;
  });
  PlantList(90134, {W("stale")});
  UL holder = Obj();
  sf24937(holder, 42);
  EXPECT_TRUE(ScratchRegister().empty());
  ASSERT_EQ(build.Calls(), 1u);
  EXPECT_EQ(build.Args(0), (std::vector<double>{336325, 42}));
  ASSERT_EQ(glue.Calls(), 1u);
  EXPECT_EQ(glue.Args(0), (std::vector<double>{336325, 94702, 90134}));
  EXPECT_TRUE(glueRing.empty()) << "emptied before the glue";
  // the further block: the count after the build, then one step past it
  EXPECT_NEAR(First(433508, kBlockNumber), 27.0, 1e-6);
  EXPECT_EQ(rbblknum, 28);
  EXPECT_EQ(ValuesOf(holder, kList), (std::vector<UL>{433508}));
  EXPECT_GT(rbpfl, 0) << "the further block's primitive";

  // the tree through 104685, children in the builder's order
  struct {
    UL part;
    std::vector<UL> children;
  } const kTree[] = {{336325, {406638, 479778}}, {406638, {402367}}, {402367, {356726}}, {356726, {401370}},
                     {401370, {357021}},          {357021, {407376, 406938, 311469}}, {479778, {474538, 471876}},
                     {474538, {477696}},          {434664, {434312}}, {400291, {}}, {480077, {}}};
  for (const auto& t : kTree) EXPECT_EQ(ValuesOf(t.part, kLink), t.children) << t.part;
  // kinds, dimensions, frames and lower axes
  EXPECT_EQ(ValuesOf(400291, kKind), (std::vector<UL>{450888}));
  EXPECT_EQ(ValuesOf(336325, kKind), (std::vector<UL>{409185}));
  EXPECT_NUMS(NumsOf(357021, kDims), {481746, 481751, 481756});
  EXPECT_TRUE(ValuesOf(336325, kLowerAxis).empty()) << "the root hangs on nothing";
  EXPECT_NUMS(NumsOf(480077, kLowerAxis), {480387});
  std::vector<double> f = NumsOf(357021, kFrames);
  ASSERT_EQ(f.size(), 36u);
  EXPECT_NEAR(f.front(), 481766, 1e-3);
  EXPECT_NEAR(f.back(), 482018, 1e-3);
  f = NumsOf(400291, kFrames);
  EXPECT_NUMS(f, (std::vector<double>{482806, 482776, 482799, 482769, 482780, 482766, 482747, 482750, 482716}));
  // the parts without cells of their own take the group's block in store order
  f = NumsOf(407376, kFrames);
  ASSERT_EQ(f.size(), 18u);
  EXPECT_NEAR(f.front(), literal_cells::FixedCell(100), 1e-3);
  f = NumsOf(480077, kFrames);
  ASSERT_EQ(f.size(), 9u);
  EXPECT_NEAR(f.back(), literal_cells::FixedCell(441), 1e-3) << "342 own cells";
  for (UL p : kParts) {
    EXPECT_EQ(NumsOf(p, kDims).size(), 3u) << p;
    EXPECT_EQ(ValuesOf(p, kKind).size(), 1u) << p;
  }
  // the balloon data of 401370
  EXPECT_NUMS(NumsOf(401370, 106517), {476499});
  std::vector<double> b = NumsOf(401370, 106537), l = NumsOf(401370, 106554);
  ASSERT_EQ(b.size(), 15u);
  ASSERT_EQ(l.size(), 15u);
  EXPECT_NEAR(b[0], 477710, 1e-3);
  EXPECT_NEAR(b[5], 475046, 1e-3);
  EXPECT_NEAR(b[14], 471076, 1e-3);
  EXPECT_NEAR(l[0], 478335, 1e-3);
  EXPECT_NEAR(l[14], 475919, 1e-3);
  EXPECT_EQ(ValuesOf(401370, 473419), (std::vector<UL>{474374}));
  // the marks on the nine hand parts only
  for (UL p : kParts) {
    const bool hand = p == 311469 || p == 411598 || p == 402663 || p == 407376 || p == 409186 ||
                      p == 400291 || p == 406938 || p == 407540 || p == 400316;
    EXPECT_EQ(ValuesOf(p, kMark).size(), hand ? 1u : 0u) << p;
  }
}

TEST_F(RobotModel24Words, LevelChoosesTheFrameSetAndASecondRunAddsOnlyNumbers) {
  StandIn build(24199, 0.0);
  StandIn glue(27527, 0.0);
  PlantList(90134, {});
  g90695 = 4;  // below the level: the second set
  sf24937(list, 0);
  EXPECT_TRUE(ValuesOf(list, kList).empty()) << "a equal to the none value lists nothing";
  std::vector<double> f = NumsOf(357021, kFrames);
  ASSERT_EQ(f.size(), 36u);
  EXPECT_NEAR(f.front(), 482048, 1e-3);
  EXPECT_NEAR(f.back(), 482432, 1e-3);
  g90695 = 5;
  sf24937(list, 0);
  f = NumsOf(357021, kFrames);
  ASSERT_EQ(f.size(), 72u);
  EXPECT_NEAR(f[36], 481766, 1e-3) << "the second run after the first";
  EXPECT_EQ(NumsOf(336325, kDims).size(), 6u);
  EXPECT_EQ(ValuesOf(336325, kLink).size(), 2u);
  EXPECT_EQ(ValuesOf(407376, kMark).size(), 1u);
  EXPECT_EQ(ValuesOf(401370, kKind).size(), 1u);
}

#undef EXPECT_NUMS

}  // namespace robot_model_24_test
