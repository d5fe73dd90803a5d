// The palm orientation operation and its parent step. The engine's palm
// built-ins answer through stand-ins of the words around them: the angle
// fold gives scripted angles, and the expected-result literals are planted
// to what the engine answers here.
#include <deque>
#include <vector>

#include "face_hubs_fixture.h"

namespace palm_orient_test {

class PalmOrient : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({455773, 471509, 530473, 530479, 106778, 106800, 471189, 89063, 401370, 357021});
    for (UL a : {106778u, 106800u})
      if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
    saved_ = g88857;
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{530307, 0.5},
                                                          {530312, 0},
                                                          {530340, 0},
                                                          {530493, 71},
                                                          {530498, 72},
                                                          {530505, 73},
                                                          {530482, 74},
                                                          {530543, 81},
                                                          {530548, 82},
                                                          {530577, 83},
                                                          {530510, 84},
                                                          {530818, 91},
                                                          {530842, 92},
                                                          {530847, 93},
                                                          {530809, 94},
                                                          {530776, 95}})
      SetLit(c, x);
    palm_ = NamedBlock(1, "palmblock", 2, 2, 2);
    object_ = NamedBlock(2, "objblock", 2, 2, 2, 6, 0, 0);
    // the engine's answers: whatever 472 and 473 give for these blocks is
    // what the word expects
    SetLit(530448, sPVb472(palm_, object_));
    SetLit(530741, sPVb473(palm_, object_));
    stop_ = std::make_unique<StandIn>(32433, [](const std::vector<double>&) {
      oifret = 0;
      return 0.0;
    });
    state_ = std::make_unique<StandIn>(32199, [](const std::vector<double>& a) {
      return (double)ValuesOf(CodeOf(a[0]), 455773).empty() ? 0.0 : (double)ValuesOf(CodeOf(a[0]), 455773)[0];
    });
    fold_ = std::make_unique<StandIn>(32359, [this](const std::vector<double>&) {
      double a = angles_.empty() ? 0.0 : angles_.front();
      if (!angles_.empty()) angles_.pop_front();
      return a;
    });
    cand_ = std::make_unique<StandIn>(31584, 0.0);
    parts_ = std::make_unique<StandIn>(24208, [this](const std::vector<double>& a) {
      sfApndVal(palm_, a[1]);
      return a[1];
    });
  }
  void TearDown() override {
    g88857 = saved_;
    FaceHubSection::TearDown();
  }
  double saved_ = 0;
  UL palm_ = 0, object_ = 0;
  std::deque<double> angles_;
  std::unique_ptr<StandIn> stop_, state_, fold_, cand_, parts_;
};

TEST_F(PalmOrient, OnePhasePerCallAndAFourthEndsIt) {
  UL a = Obj();
  angles_ = {0.1, 0.2, 0.3};
  EXPECT_EQ(sf32280(a, palm_, object_), 164316);
  EXPECT_EQ(R6(g88857), 74);
  EXPECT_EQ(ValuesOf(a, 455773), (std::vector<UL>{530349}));
  EXPECT_EQ(sf32280(a, palm_, object_), 164316);
  EXPECT_EQ(R6(g88857), 84);
  EXPECT_EQ(sf32280(a, palm_, object_), 164316);
  EXPECT_EQ(R6(g88857), 94);
  EXPECT_TRUE(ValuesOf(a, 106778).empty()) << "phase 3 removes the stored angles";
  EXPECT_EQ(sf32280(a, palm_, object_), 106662);
  EXPECT_EQ(ValuesOf(a, 471189), (std::vector<UL>{106662}));
  EXPECT_EQ(cand_->Calls(), 0u);
}

TEST_F(PalmOrient, TurnsBeyondTheToleranceMakeCandidates) {
  UL a = Obj();
  angles_ = {2.0, -3.0, 4.0};
  sf32280(a, palm_, object_);
  sf32280(a, palm_, object_);
  sf32280(a, palm_, object_);
  ASSERT_EQ(cand_->Calls(), 3u);
  EXPECT_EQ(R6(cand_->Args(0)), (std::vector<double>{(double)palm_, 71, 72, 2, (double)a, 73}));
  EXPECT_EQ(R6(cand_->Args(1)), (std::vector<double>{(double)palm_, 81, 82, -3, (double)a, 83}));
  EXPECT_EQ(R6(cand_->Args(2)), (std::vector<double>{(double)palm_, 91, 92, 4, (double)a, 93}));
}

TEST_F(PalmOrient, FailuresEndTheRecord) {
  StandIn shown(22818, 0.0);
  EXPECT_EQ(sf32280(0, palm_, object_), 473337);
  EXPECT_EQ(shown.Args(0)[0], 530322);
  UL a = Obj();
  SetLit(530448, -999);  // built-in 472 does not answer what is expected
  EXPECT_EQ(sf32280(a, palm_, object_), 473337);
  EXPECT_EQ(ValuesOf(a, 471189), (std::vector<UL>{473337}));
}

TEST_F(PalmOrient, ParentStep) {
  SetLit(525601, 0);
  SetLit(527637, 66);
  Words({462630, 463080});
  UL rec = Obj();
  StandIn link(32410, [](const std::vector<double>& a) {
    Put(CodeOf(a[0]), 455773, 525349);
    return 0.0;
  });
  {
    StandIn child(32280, 473337.0);
    EXPECT_EQ(sf33950(rec, palm_, object_), 473337);
    EXPECT_EQ(ValuesOf(rec, 471189), (std::vector<UL>{473337}));
  }
  UL rec2 = Obj();
  StandIn child(32280, 164316.0);
  EXPECT_EQ(sf33950(rec2, palm_, object_), 164316);
  Put(rec2, 471189, 106662);
  EXPECT_EQ(sf33950(rec2, palm_, object_), 106662);
  StandIn step(33950, 0.0);
  StandIn point(33243, 0.0);
  EXPECT_EQ(sf33939(palm_, object_), 66);
  EXPECT_EQ(step.Calls(), 1u);
}

}  // namespace palm_orient_test
