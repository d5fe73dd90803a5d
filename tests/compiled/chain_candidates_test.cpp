// Candidate records for part chains: the turns of a four-part chain above
// the limit only (one equal to it is not issued), each on its own ring; the
// chain's pending candidates cancelled part by part; the angle between two
// parts with the second part's direction one way or reversed; and a chain
// turned back to fixed angles with its range corrections.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace chain_candidates_test {

constexpr UL kLink = 104685, kTaskList = 89063;

class ChainCandidates : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink});
    PlantList(kTaskList, {});
    cand_ = std::make_unique<StandIn>(31584, 0.0);
    message_ = std::make_unique<StandIn>(35851, 0.0);
    a_ = Obj();
    c1_ = Obj();
    c2_ = Obj();
    c3_ = Obj();
    Put(a_, kLink, c1_);
    Put(c1_, kLink, c2_);
    Put(c2_, kLink, c3_);
  }
  void TearDown() override {
    cand_.reset();
    message_.reset();
    RecordSection::TearDown();
  }
  UL a_ = 0, c1_ = 0, c2_ = 0, c3_ = 0;
  std::unique_ptr<StandIn> cand_, message_;
};

TEST_F(ChainCandidates, AFourPartChainIssuesOnlyTheTurnsAboveTheLimit) {
  const std::pair<UL, double> lits[] = {{620551, 0}, {620576, 0}, {620601, 0}, {620886, 31}, {621216, 32},
                                        {620526, 1}, {621261, 11}, {621501, 12}, {621691, 13}, {621846, 14}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  const double r = Checked([&] { return sf37175(a_, 5, 0.5, -7, 1); }, 2 * (kNewRing + 1));
  std::vector<UL> rings = Elems(kTaskList);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(r, rings[1]);
  ASSERT_EQ(cand_->Calls(), 2u);
  EXPECT_EQ(cand_->Args(0)[0], a_);
  EXPECT_EQ(cand_->Args(1)[0], c2_);
  EXPECT_EQ(cand_->Args(1)[2], -7);
  EXPECT_NEAR(cand_->Args(1)[1], 13, 1e-6);
  // nothing above the limit: no ring
  EXPECT_EQ(R6(Checked([&] { return sf37175(a_, 1, -1, 0, 0.5); })), 32);
  // a chain one part short
  EXPECT_EQ(R6(Checked([&] { return sf37175(c1_, 5, 5, 5, 5); })), 31);
  EXPECT_EQ(message_->Calls(), 1u);
}

TEST_F(ChainCandidates, TheChainsPendingCandidatesAreCancelledPartByPart) {
  SetLit(624726, 41);
  StandIn cancel(37207, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf37197(a_); })), 41);
  ASSERT_EQ(cancel.Calls(), 4u);
  const UL parts[4] = {a_, c1_, c2_, c3_};
  for (UL k = 0; k < 4; k++) EXPECT_EQ(cancel.Args(k)[0], parts[k]);
}

TEST_F(ChainCandidates, TheAngleBetweenTwoPartsTakesTheSecondsDirectionOneWayOrReversed) {
  // every m cell 1; the points: (i + j, 0, 0) of part 1, (0, i + j, 0) of d
  for (UL c : {619971, 618666, 619842, 617711, 616226, 615657, 619566, 616950, 623809, 623834, 623859, 623884,
               623909, 623934})
    SetLit(c, 1);
  for (UL c : {617726, 613110, 625151, 623959, 623984, 624009}) SetLit(c, 0);
  SetLit(616551, 2);
  SetLit(625541, 1);
  SetLit(624034, 3);
  SetLit(624059, 1);
  UL d = Obj();
  StandIn axis(31484, [&](const std::vector<double>& v) {
    const double s = v[1] + v[2];
    return CodeOf(v[0]) == d ? sfNewPoi(0, s, 0) : sfNewPoi(s, 0, 0);
  });
  std::vector<double> dirs;
  StandIn angle(46355, [&](const std::vector<double>& v) {
    dirs.push_back(sfPoiY(v[1]));
    return 0.5;
  });
  // Q0 = (0, 2, 0), Q1 = (0, 1 + e, 0) with e = 4
  EXPECT_NEAR(Checked([&] { return sf37222(a_, 2, 3, d, 4); }), 1, 1e-9);
  EXPECT_NEAR(Checked([&] { return sf46744(a_, 2, 3, d, 4); }), 1.5, 1e-9);
  EXPECT_EQ(dirs, (std::vector<double>{-3, 3}));
}

TEST_F(ChainCandidates, AChainTurnsBackToFixedAnglesWithItsRangeCorrections) {
  const std::pair<UL, double> lits[] = {
      {620794, 10},  {620744, 180}, {620369, 360}, {620269, -180}, {620019, 360}, {619194, 0},
      {619119, 180}, {618994, 360}, {618719, -180}, {618619, 360}, {618394, 0},  {618194, 50},
      {617569, 0},   {613328, 5},   {618019, 51},  {617594, 21},  {616569, 22},  {613738, 23},
      {616894, 52},  {617469, 53},  {621219, 54}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  UL top = Obj();
  Put(top, kLink, a_);
  // theta1 is 175 + 10 = 185: lowered to -175; theta3 is -200: raised to 160
  std::vector<double> thetas = {175, 45, -200};
  StandIn measure(46744, [&](const std::vector<double>&) {
    double t = thetas.front();
    thetas.erase(thetas.begin());
    return t;
  });
  const double r = Checked([&] { return sf37642(a_); }, 2 * (kNewRing + 1));
  // the turns 175, 5 and -160: 5 equals the limit and is not issued
  ASSERT_EQ(cand_->Calls(), 2u);
  EXPECT_EQ(cand_->Args(0)[0], a_);
  EXPECT_NEAR(cand_->Args(0)[2], 175, 1e-9);
  EXPECT_NEAR(cand_->Args(0)[1], 21, 1e-6);
  EXPECT_EQ(cand_->Args(1)[0], c2_);
  EXPECT_NEAR(cand_->Args(1)[2], -160, 1e-9);
  EXPECT_NEAR(cand_->Args(1)[1], 23, 1e-6);
  EXPECT_EQ(r, Elems(kTaskList).back());
}

TEST_F(ChainCandidates, AMissingPartOfTheThreeIsRefused) {
  const std::pair<UL, double> lits[] = {{616894, 52}, {617469, 53}, {621219, 54}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  StandIn measure(46744, 0.0);
  UL top = Obj();
  Put(top, kLink, a_);
  EXPECT_EQ(R6(Checked([&] { return sf37642(top); })), 52);  // nothing above top
  EXPECT_EQ(R6(Checked([&] { return sf37642(c3_); })), 53);  // nothing below c3
  EXPECT_EQ(R6(Checked([&] { return sf37642(c2_); })), 54);  // c3 has nothing below
  EXPECT_EQ(measure.Calls(), 0u);
}

}  // namespace chain_candidates_test
