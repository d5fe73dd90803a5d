// The builders of a reach-and-orient record: the two segments above the
// palm, the target point, the record on the pending ring and its first
// step. The target-point words and the step word are stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace reach_orient_builders_test {

class ReachOrientBuilders : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({104685, 462630, 463080, 525075, 530197, 530527, 530657, 106724, 106402, 89063});
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{528415, 0},
                                                          {530413, Sentinel(1)},
                                                          {524932, 0},
                                                          {527682, Sentinel(2)},
                                                          {530182, 4},
                                                          {524477, 12},
                                                          {525835, Sentinel(3)},
                                                          {528004, 0},
                                                          {537213, Sentinel(4)},
                                                          {537218, 0},
                                                          {537223, Sentinel(5)},
                                                          {537248, 14},
                                                          {537253, Sentinel(6)}})
      SetLit(c, x);
  }
};

TEST_F(ReachOrientBuilders, RecordOfTheArmAboveThePalm) {
  UL A = Obj(), B = Obj(), palm = Obj(), object = Obj();
  PlantChain(104685, {A, B, palm});
  double P = sfNewPoi(1, 2, 3), Q = sfNewPoi(4, 5, 6);
  StandIn approach(33988, P), stored(34125, Q);
  StandIn step(34190, 164316.0);
  EXPECT_EQ(sf34202(palm, object), Sentinel(3));
  ASSERT_EQ(step.Calls(), 1u);
  UL R = CodeOf(step.Args(0)[0]);
  EXPECT_EQ(ValuesOf(R, 525075), (std::vector<UL>{A}));
  EXPECT_EQ(ValuesOf(R, 530197), (std::vector<UL>{B}));
  EXPECT_EQ(ValuesOf(R, 530527), (std::vector<UL>{palm}));
  EXPECT_EQ(ValuesOf(R, 530657), (std::vector<UL>{object}));
  EXPECT_EQ(ValuesOf(R, 106724), (std::vector<UL>{(UL)P}));
  EXPECT_EQ(ValuesOf(R, 463080), (std::vector<UL>{525960}));
  EXPECT_EQ(approach.Args(0), (std::vector<double>{(double)B, (double)object, 4}));
  EXPECT_EQ(ElemsOf(89063), (std::vector<UL>{R}));
  EXPECT_EQ(sf34181(palm, object), Sentinel(6));
  EXPECT_EQ(stored.Args(0), (std::vector<double>{(double)object, 537238}));
  EXPECT_EQ(ValuesOf(CodeOf(step.Args(1)[0]), 106724), (std::vector<UL>{(UL)Q}));
}

TEST_F(ReachOrientBuilders, MissingSegmentsStoreNothing) {
  StandIn shown(22818, 0.0);
  StandIn step(34190, 0.0), approach(33988, 0.0);
  UL lone = Obj(), B = Obj(), palm = Obj();
  EXPECT_EQ(Checked([&] { return sf34202(lone, 1); }), Sentinel(1));
  EXPECT_EQ(shown.Args(0)[0], 530564);
  PlantChain(104685, {B, palm});
  EXPECT_EQ(Checked([&] { return sf34202(palm, 1); }), Sentinel(2));
  EXPECT_EQ(shown.Args(1)[0], 527307);
  EXPECT_EQ(Checked([&] { return sf34181(palm, 1); }), Sentinel(5));
  EXPECT_EQ(step.Calls(), 0u);
  EXPECT_EQ(approach.Calls(), 0u);
}

}  // namespace reach_orient_builders_test
