// The arm reach operation and its parent step. The angle fold, the stop
// test, the candidate maker and the part walk are stand-ins; the folded
// angles come from a script, so each phase's test sees chosen angles.
#include <deque>
#include <vector>

#include "face_hubs_fixture.h"

namespace reach_phases_test {

class ReachPhases : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    Words({455773, 471509, 523630, 523780, 106778, 106800, 106724, 471189, 89063, 462650, 522966, 401370,
           356726, 106837, 106830});
    for (UL a : {106778u, 106800u})
      if (sfIsNumAtr(a) != 1) sfDeclNumAtr(a);
    saved_ = {g90695, g88857};
    g90695 = 0;
    for (auto [c, x] : std::vector<std::pair<UL, double>>{{522786, 0.5},
                                                          {521504, 0},
                                                          {522981, 0},
                                                          {524195, 0},
                                                          {520819, 0},
                                                          {522144, -12345},
                                                          {524292, 5},
                                                          {524223, 9},
                                                          {524269, 1},
                                                          {524252, 0},
                                                          {524370, 71},
                                                          {524323, 72},
                                                          {524301, 73},
                                                          {524030, 74},
                                                          {524274, 81},
                                                          {524250, 82},
                                                          {524220, 83},
                                                          {524306, 84},
                                                          {523069, 91},
                                                          {522771, 92},
                                                          {522623, 93},
                                                          {521634, 94},
                                                          {524363, 61},
                                                          {524311, 62},
                                                          {524296, 63},
                                                          {524393, 64}})
      SetLit(c, x);
    BoxAt(1, 0, 0, 0, 2, 2, 2);
    BoxAt(2, 0, 2, 0, 2, 2, 2);
    b_ = BlockObject(1);
    c_ = BlockObject(2);
    stop_ = std::make_unique<StandIn>(32433, [](const std::vector<double>&) {
      oifret = 0;
      return 0.0;
    });
    fold_ = std::make_unique<StandIn>(32359, [this](const std::vector<double>&) {
      double a = angles_.empty() ? 0.0 : angles_.front();
      if (!angles_.empty()) angles_.pop_front();
      return a;
    });
    cand_ = std::make_unique<StandIn>(31584, 0.0);
    parts_ = std::make_unique<StandIn>(24208, [this](const std::vector<double>& a) {
      sfApndVal(b_, a[1]);
      return a[1];
    });
  }
  void TearDown() override {
    g90695 = saved_[0];
    g88857 = saved_[1];
    FaceHubSection::TearDown();
  }
  std::vector<double> saved_;
  double b_ = 0, c_ = 0;
  std::deque<double> angles_;
  std::unique_ptr<StandIn> stop_, fold_, cand_, parts_;
};

TEST_F(ReachPhases, NoRecordTouchesNothing) {
  StandIn shown(22818, 0.0);
  EXPECT_EQ(Checked([&] { return sf32270(0, b_, c_, 0); }), 473337);
  EXPECT_EQ(shown.Args(0)[0], 521600);
}

TEST_F(ReachPhases, AllAnglesWithinTheToleranceEndInOneCall) {
  UL a = Obj();
  double d = sfNewPoi(1, 2, 3);
  angles_ = {0.1, -0.5, 0.2, 0.0};  // u1, u2, then e1, e2
  EXPECT_EQ(sf32270(a, b_, c_, d), 106662);
  EXPECT_EQ(cand_->Calls(), 0u);
  EXPECT_EQ(ValuesOf(a, 471189), (std::vector<UL>{106662}));
  EXPECT_EQ(R6(g88857), 64);
  EXPECT_TRUE(ValuesOf(a, 106778).empty()) << "the angles go at the clean-up";
  EXPECT_EQ(ElemsOf(89063), (std::vector<UL>{a}));
  EXPECT_EQ(ValuesOf(a, 471509), (std::vector<UL>{(UL)b_}));
  sfDelPoi(d);
}

TEST_F(ReachPhases, EachPhaseMakesItsCandidateAndWaits) {
  UL a = Obj();
  double d = sfNewPoi(1, 2, 3);
  angles_ = {2.0, 3.0};  // u1 2, u2 3: phase 1 turns b by 3
  EXPECT_EQ(sf32270(a, b_, c_, d), 164316);
  ASSERT_EQ(cand_->Calls(), 1u);
  EXPECT_EQ(R6(cand_->Args(0)), (std::vector<double>{b_, 71, 72, 3, (double)a, 73}));
  EXPECT_EQ(ValuesOf(a, 455773), (std::vector<UL>{523013}));
  // phase 2 turns b by u1
  EXPECT_EQ(sf32270(a, b_, c_, d), 164316);
  EXPECT_EQ(R6(cand_->Args(1)), (std::vector<double>{b_, 81, 82, 2, (double)a, 83}));
  // phase 3: e2 within the tolerance, so phase 4 turns c by e1 in the same call
  angles_ = {-4.0, 0.25};
  EXPECT_EQ(sf32270(a, b_, c_, d), 164316);
  ASSERT_EQ(cand_->Calls(), 3u);
  EXPECT_EQ(R6(cand_->Args(2)), (std::vector<double>{c_, 61, 62, -4, (double)a, 63}));
  EXPECT_EQ(R6(g88857), 94);
  EXPECT_EQ(ValuesOf(a, 455773), (std::vector<UL>{106662}));
  EXPECT_EQ(sf32270(a, b_, c_, d), 106662) << "the next call ends it";
  sfDelPoi(d);
}

TEST_F(ReachPhases, StopTestAndMissingBlocksFail) {
  UL a = Obj();
  double d = sfNewPoi(1, 2, 3);
  const double none = BlockObject(0);
  EXPECT_EQ(sf32270(a, none, c_, d), 473337);
  EXPECT_EQ(ValuesOf(a, 471189), (std::vector<UL>{473337}));
  StandIn stop(32433, [](const std::vector<double>&) {
    oifret = 1;
    return 1.0;
  });
  UL a2 = Obj();
  EXPECT_EQ(sf32270(a2, b_, c_, d), 473337);
  EXPECT_EQ(cand_->Calls(), 0u);
  sfDelPoi(d);
}

TEST_F(ReachPhases, ParentStepRunsTheChildAndEndsWithIt) {
  for (auto [c, x] : std::vector<std::pair<UL, double>>{{525554, 0}, {525234, 0}, {525304, 4}, {529095, 77}})
    SetLit(c, x);
  Words({462630, 463080});
  UL rec = Obj(), object = Obj();
  double P = sfNewPoi(5, 5, 5);
  StandIn approach(33988, P);
  StandIn child(32270, 164316.0);
  StandIn link(32410, [](const std::vector<double>& a) {
    Put(CodeOf(a[0]), 455773, 525349);
    return 0.0;
  });
  EXPECT_EQ(sf33967(rec, 357021, object), 164316);
  EXPECT_EQ(R6(child.Args(0)[1]), 356726);
  EXPECT_EQ(R6(child.Args(0)[2]), 401370);
  EXPECT_EQ(approach.Args(0), (std::vector<double>{401370, (double)object, 4}));
  // the child finished: the parent deletes the approach point and ends
  Put(rec, 471189, 106662);
  UL before = LiveCells();
  EXPECT_EQ(sf33967(rec, 357021, object), 106662);
  EXPECT_LT(LiveCells(), before) << "the approach point is gone";
  // an unknown palm fails at once
  UL rec2 = Obj();
  EXPECT_EQ(sf33967(rec2, 12345, object), 473337);
  EXPECT_EQ(ValuesOf(rec2, 471189), (std::vector<UL>{473337}));
  // the creator always answers its literal
  StandIn step(33967, 0.0);
  EXPECT_EQ(sf33959(357021, object), 77);
  EXPECT_EQ(step.Calls(), 1u);
}

}  // namespace reach_phases_test
