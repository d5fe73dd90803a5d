// Mass properties of block objects: the cached volume of an object's block.
#include <string>

#include "record_section_fixture.h"

namespace mass_properties_test {

constexpr UL kBlockNumber = 108712, kVolume = 107134;

class MassProperties : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlockNumber, kVolume});
    sfDeclNumAtr(kBlockNumber);
    sfDeclNumAtr(kVolume);
    SetLit(433173, 0);
    SetLit(434831, -11);
  }
  static double Cached(UL o) { return sfHasPlainVal(o, kVolume) == 1 ? First(o, kVolume) : NAN; }
};

TEST_F(MassProperties, VolumeIsMeasuredOnceAndCached) {
  PlantBlock(2, nullptr, 2, 3, 4);
  UL o = BlockObject(2);
  const double v = sfBlkVol(2);  // the engine's measure of the block
  EXPECT_NE(v, 0);
  EXPECT_NEAR(Checked([&] { return sf31251(o); }, kNumAtr + kNumVal), v, 1e-6);
  EXPECT_NEAR(Cached(o), v, 1e-6);
  // the block grows; the cache stands and the second call stores nothing
  PlantBlock(2, nullptr, 5, 5, 5);
  EXPECT_NE(sfBlkVol(2), v);
  EXPECT_NEAR(Checked([&] { return sf31251(o); }), v, 1e-6);
  // a cached value is returned even without a block number
  UL loose = Obj();
  PutNum(loose, kVolume, 7.5);
  StandIn shown(22818, 0.0);
  EXPECT_DOUBLE_EQ(Checked([&] { return sf31251(loose); }), 7.5);
  EXPECT_EQ(shown.Calls(), 0u);
}

TEST_F(MassProperties, ObjectWithoutABlockIsReportedAndNothingStored) {
  // the 'none' value is the cell's: 0 is a missing attribute, 4 a block number
  PlantBlock(4, nullptr, 1, 2, 3);
  struct {
    double none;
    UL o;
  } const kCases[] = {{0, Obj()}, {0, BlockObject(0)}, {4, BlockObject(4)}};
  for (const auto& c : kCases) {
    SetLit(433173, c.none);
    StandIn shown(22818, 0.0);
    EXPECT_EQ(Checked([&] { return sf31251(c.o); }), -11.0);
    ASSERT_EQ(shown.Calls(), 2u);
    EXPECT_EQ(CodeOf(shown.Args(0)[0]), 434837u);
    EXPECT_EQ(CodeOf(shown.Args(1)[0]), c.o);
    EXPECT_NE(sfHasPlainVal(c.o, kVolume), 1.0);
  }
}

TEST_F(MassProperties, BlockOutOfTheTableIsReportedByTheEngine) {
  UL o = BlockObject(250);
  EXPECT_DOUBLE_EQ(Call(31251, {(double)o}, kNumAtr + kNumVal), 0);
  EXPECT_NE(Screen().find("250"), std::string::npos) << Screen();
}

}  // namespace mass_properties_test
