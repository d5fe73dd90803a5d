// The step words of a reach-and-orient record: the finishing call, the
// outcome of a step that stops early, and a full step's counter, slot
// appends and candidates. The engine's palm built-ins answer what they
// answer for the planted blocks; the expected-result literals are planted
// to those answers.
#include <vector>

#include "face_hubs_fixture.h"

namespace reach_orient_steps_test {

class ReachOrientSteps : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({525075, 530197, 530527, 530657, 106724, 455773, 471189, 89063});
    for (UL a : {106402u, 106421u})
      if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
    saved_ = g90695;
    g90695 = 0;
    A_ = NamedBlock(1, "upperseg", 2, 2, 2);
    B_ = NamedBlock(2, "lowerseg", 2, 2, 2, 0, 2, 0);
    palm_ = NamedBlock(3, "palmseg", 2, 2, 2, 0, 4, 0);
    object_ = NamedBlock(4, "target", 2, 2, 2, 6, 4, 0);
    cand_ = std::make_unique<StandIn>(31584, 0.0);
  }
  void TearDown() override {
    g90695 = saved_;
    FaceHubSection::TearDown();
  }
  // A record as the builders make it, with step limit `limit`.
  UL Record(double limit) {
    UL r = Obj();
    Put(r, 525075, A_);
    Put(r, 530197, B_);
    Put(r, 530527, palm_);
    Put(r, 530657, object_);
    Put(r, 106724, CodeOf(sfNewPoi(7, 5, 1)));
    PutNum(r, 106402, limit);
    return r;
  }
  double saved_ = 0;
  UL A_ = 0, B_ = 0, palm_ = 0, object_ = 0;
  std::unique_ptr<StandIn> cand_;
};

TEST_F(ReachOrientSteps, FinishingCallCleansTheRecord) {
  for (UL c : {537698u, 527546u}) SetLit(c, 0);
  for (double (*word)(double) : {sf34190, sf34213}) {
    UL r = Record(3);
    Put(r, 455773, 106662);
    UL before = LiveCells();
    EXPECT_EQ(word(r), 106662);
    EXPECT_LT(LiveCells(), before) << "the target point is deleted";
    EXPECT_EQ(ValuesOf(r, 471189), (std::vector<UL>{106662}));
    for (UL a : {525075u, 530197u, 530527u, 530657u, 106724u, 455773u, 106402u})
      EXPECT_TRUE(ValuesOf(r, a).empty()) << a;
    EXPECT_EQ(cand_->Calls(), 0u);
  }
}

TEST_F(ReachOrientSteps, ASegmentWithoutABlockStopsTheStep) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{
           {537698, 0}, {537654, 0}, {537620, 8}, {538680, 8}, {528921, 0}, {526935, 9}, {526385, 8}})
    SetLit(c, x);
  StandIn shown(22818, 0.0);
  UL r = Record(3);
  Del(r, 525075, A_);
  Put(r, 525075, Obj());  // a segment A without a block number
  EXPECT_EQ(sf34190(r), 473337) << "the outcome is the failure word";
  EXPECT_EQ(ValuesOf(r, 471189), (std::vector<UL>{473337}));
  EXPECT_EQ(shown.Args(0)[0], 526560);
  UL r2 = Record(3);
  Del(r2, 525075, A_);
  Put(r2, 525075, Obj());
  EXPECT_EQ(sf34213(r2), 164316) << "another outcome: the record waits";
  EXPECT_TRUE(ValuesOf(r2, 471189).empty());
  EXPECT_EQ(ValuesOf(r2, 530527), (std::vector<UL>{palm_}));
}

TEST_F(ReachOrientSteps, AFullStepCountsAppendsAndMakesItsCandidates) {
  // sf34213 with every slot appended and a candidate at counter 1
  const UL appendCells[] = {530551, 528715, 527135, 529332, 525290, 529746, 524502};
  const UL candCells[] = {526496, 526735, 525701, 526140, 527177, 529221, 530529};
  for (UL c : appendCells) SetLit(c, 1);
  for (UL c : candCells) SetLit(c, 1);
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{527532, 0.001},
                                                        {527546, 0},
                                                        {528921, 0},
                                                        {527560, 0},
                                                        {524952, 5},
                                                        {527286, 1},
                                                        {529205, 0},
                                                        {525167, 9},
                                                        {528701, -777},
                                                        {526282, 0},
                                                        {10289, 1},
                                                        {525540, 0},  // no classification
                                                        {527965, 7},
                                                        {526385, 8}})
    SetLit(c, x);
  SetLit(526310, sPVb472(palm_, object_));
  SetLit(525060, sPVb473(palm_, object_));
  UL r = Record(1);
  EXPECT_EQ(sf34213(r), 164316);
  EXPECT_EQ(NumsOf(r, 106421), (std::vector<double>{1}));
  EXPECT_EQ(ValuesOf(r, 455773), (std::vector<UL>{106662})) << "the limit reached";
  std::vector<UL> ring = ElemsOf(89063);
  EXPECT_EQ(ring.size(), 7u);
  EXPECT_EQ(ring.front(), r) << "the record holds slot 1";
  for (size_t i = 0; i < ring.size(); i++)
    for (size_t j = 0; j < i; j++) EXPECT_NE(ring[i], ring[j]);
  ASSERT_EQ(cand_->Calls(), 7u);
  const double parts[7] = {(double)A_, (double)A_, (double)B_, (double)B_,
                           (double)palm_, (double)palm_, (double)palm_};
  for (UL k = 0; k < 7; k++) {
    EXPECT_EQ(cand_->Args(k)[0], parts[k]) << k;
    EXPECT_EQ(cand_->Args(k)[2], cand_->Args(k)[3]) << "the angle passed twice";
  }
  EXPECT_EQ(sf34213(r), 106662) << "the next call finishes it";
}

TEST_F(ReachOrientSteps, GraspTurnStepMovesTheRecordToTheEnd) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{537802, 0.5},
                                                        {537698, 0},
                                                        {537654, 0},
                                                        {537642, 0},
                                                        {537603, 0},
                                                        {537581, 5},
                                                        {537571, 1},
                                                        {537546, 0},
                                                        {537558, 9},
                                                        {537557, -777},
                                                        {537649, 33},
                                                        {537758, 0},
                                                        {10289, 1},
                                                        {538622, 7},
                                                        {538680, 8},
                                                        {538575, 1},   // slot 7: the record moved to the end
                                                        {538126, 1},   // and its candidate
                                                        {538466, 71},
                                                        {538555, 72}})
    SetLit(c, x);
  sPVb459();
  sPVb460(6, 4, 0);
  SetLit(537487, sPVb472(palm_, 94702));
  StandIn stored(34133, [](const std::vector<double>&) { return sfNewPoi(6, 4, 0); });
  StandIn grasp(34170, 0.1);  // below the tolerance: the replacement 33 while the limit is ahead
  UL r = Record(5), other = Obj();
  sfApndVal(r, 89063);
  sfApndVal(other, 89063);
  UL before = LiveCells();
  EXPECT_EQ(sf34190(r), 164316);
  EXPECT_EQ(ElemsOf(89063), (std::vector<UL>{other, r}));
  ASSERT_EQ(cand_->Calls(), 1u);
  EXPECT_EQ(R6(cand_->Args(0)), (std::vector<double>{(double)palm_, 71, 33, 33, (double)r, 72}));
  EXPECT_EQ(NumsOf(r, 106421), (std::vector<double>{1}));
  EXPECT_GT(LiveCells(), before) << "the six new rings of the step stay";
}

}  // namespace reach_orient_steps_test
