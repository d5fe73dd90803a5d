// Choice records from the action queue: the entry taken off the queue, the
// equal record that blocks a new one, and one action record and wrapper
// per alternative. The search for an equal record and the wrapper maker are
// stand-ins.
#include <vector>

#include "face_hubs_fixture.h"

namespace choice_records_test {

class ChoiceRecords : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({368037, 108133, 368187, 368077, 368106, 368120, 368170, 388107, 351842, 394891, 134883, 108115,
           108574, 135113, 135140, 392191, 533056, 89977});
    if (sfIsNumAtr(108133) != 1) sfDeclNumAtr(108133);
    saved_ = {g88265, g88690};
    g88690 = -1;
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{535491, 0},
                                                          {535686, Sentinel(1)},
                                                          {535741, 1},
                                                          {535871, 0},
                                                          {533116, Sentinel(2)},
                                                          {533881, 0},
                                                          {534356, 0},
                                                          {533436, 71}})
      SetLit(c, x);
  }
  void TearDown() override {
    g88265 = saved_[0];
    g88690 = saved_[1];
    FaceHubSection::TearDown();
  }
  std::vector<double> saved_;
};

TEST_F(ChoiceRecords, FirstEntryTakenOffTheQueue) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{539283, Sentinel(3)},
                                                        {539299, 0},
                                                        {10289, 1},
                                                        {539304, 1},
                                                        {539309, 2},
                                                        {539318, 3},
                                                        {539339, 4},
                                                        {539344, 5},
                                                        {539393, Sentinel(4)}})
    SetLit(c, x);
  StandIn make(32798, 0.0);
  EXPECT_EQ(Checked([] { return sf32806(89977); }), Sentinel(3));
  EXPECT_EQ(make.Calls(), 0u);
  std::vector<UL> q = {PlantRing(1903001), PlantRing(1903002), PlantRing(1903003), PlantRing(1903004),
                       PlantRing(1903005), PlantRing(1903006), PlantRing(1903007)};
  for (UL v : q) sfApndVal(v, 89977);
  g88265 = 55;
  EXPECT_EQ(Checked([] { return sf32806(89977); }, -5), Sentinel(4));
  EXPECT_EQ(ElemsOf(89977), (std::vector<UL>{q[5], q[6]}));
  ASSERT_EQ(make.Calls(), 1u);
  EXPECT_EQ(R6(make.Args(0)), (std::vector<double>{(double)q[3], (double)q[2], (double)q[0], 55, (double)q[1],
                                                    (double)q[4]}));
  sfClearRing(89977);
  for (int k = 0; k < 5; k++) sfApndVal(q[k], 89977);
  sf32806(89977);
  EXPECT_TRUE(ElemsOf(89977).empty()) << "five values: nothing left";
}

TEST_F(ChoiceRecords, OneActionRecordAndWrapperPerAlternative) {
  UL subject = Obj(), verb = Obj(), action = Obj(), rule = Obj();
  Put(action, 392191, verb);
  std::vector<UL> alts = {Obj(), Obj(), Obj()};
  for (UL v : alts) Put(subject, 533056, v);
  std::vector<UL> wrappers;
  StandIn search(28872, 0.0);
  StandIn wrap(32760, [&](const std::vector<double>&) {
    wrappers.push_back(Obj());
    return (double)wrappers.back();
  });
  double P = sf32798(11, 12, verb, 0, subject, rule);
  EXPECT_EQ(ValuesOf(P, 368037), (std::vector<UL>{368037}));
  EXPECT_EQ(ValuesOf(P, 368187), (std::vector<UL>{subject}));
  EXPECT_EQ(ValuesOf(P, 368120), (std::vector<UL>{verb}));
  EXPECT_TRUE(ValuesOf(P, 368170).empty()) << "the none second verb";
  EXPECT_EQ(ValuesOf(P, 388107), (std::vector<UL>{rule}));
  EXPECT_EQ(ValuesOf(P, 351842), alts);
  EXPECT_EQ(ValuesOf(P, 394891), wrappers);
  ASSERT_EQ(wrap.Calls(), 3u);
  for (UL k = 0; k < 3; k++) {
    UL K = CodeOf(wrap.Args(k)[0]);
    EXPECT_EQ(ValuesOf(K, 108574), (std::vector<UL>{181023}));
    EXPECT_EQ(ValuesOf(K, verb), (std::vector<UL>{10802}));
    EXPECT_EQ(ValuesOf(K, 135113), (std::vector<UL>{12}));
    EXPECT_EQ(ValuesOf(K, 135140), (std::vector<UL>{11}));
    EXPECT_EQ(ValuesOf(wrappers[k], 134883), (std::vector<UL>{(UL)P}));
  }
  // an equal record exists: nothing made
  StandIn found(28872, 1.0);
  EXPECT_EQ(Checked([&] { return sf32798(11, 12, verb, 0, subject, rule); }), Sentinel(1));
}

TEST_F(ChoiceRecords, NoActionObjectOfTheVerbMeansNoAlternatives) {
  UL subject = Obj(), verb = Obj();
  Put(subject, 533056, Obj());
  StandIn search(28872, 0.0);
  StandIn wrap(32760, 0.0);
  EXPECT_EQ(sf32798(11, 12, verb, 9, subject, 0), Sentinel(2));
  EXPECT_EQ(wrap.Calls(), 0u);
}

}  // namespace choice_records_test
