// Candidate and balloon set-up: the turning amounts above the limit become
// candidate records on rings of their own (the first object's ring is the
// answer), none when all are small, a refusal when the chain is short; the
// fixed set-up turns two blocks and lists two records; the balloon data are
// added, never replacing earlier data, before the balloons are built.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace candidate_setup_test {

constexpr UL kLink = 104685, kTaskList = 89063;

class CandidateSetup : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, 106517, 106537, 106554, 508778, 511043, 444077, 434664, 336325});
    for (UL a : {106517u, 106537u, 106554u}) sfDeclNumAtr(a);
    PlantList(kTaskList, {});
    cand_ = std::make_unique<StandIn>(31584, 0.0);
    message_ = std::make_unique<StandIn>(35851, 0.0);
    traced_ = std::make_unique<StandIn>(22805, 0.0);
  }
  void TearDown() override {
    cand_.reset();
    message_.reset();
    traced_.reset();
    RecordSection::TearDown();
  }
  std::unique_ptr<StandIn> cand_, message_, traced_;
};

TEST_F(CandidateSetup, AmountsAboveTheLimitBecomeRecordsOnRingsOfTheirOwn) {
  const std::pair<UL, double> lits[] = {{637460, 0}, {640585, 0}, {640205, 0}, {643627, 31}, {629679, 32},
                                        {631374, 1}, {638920, 11}, {640065, 12}, {643539, 13}, {641070, 14}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  UL a = Obj(), p1 = Obj(), p2 = Obj(), p3 = Obj();
  Put(a, kLink, p1);
  Put(p1, kLink, p2);
  Put(p2, kLink, p3);
  EXPECT_EQ(R6(Checked([&] { return sf37604(a, 1, -0.5, 0.25, 1, 2); })), 32);
  EXPECT_EQ(cand_->Calls(), 0u);
  const double r = Checked([&] { return sf37604(a, 6, 0.5, -1, -4, 2); }, 2 * (kNewRing + 1));
  std::vector<UL> rings = Elems(kTaskList);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(r, rings[0]);  // the first object's ring
  ASSERT_EQ(cand_->Calls(), 2u);
  EXPECT_EQ(cand_->Args(0)[0], a);
  EXPECT_EQ(cand_->Args(0)[2], 3);  // the amount divided
  EXPECT_EQ(cand_->Args(0)[3], 6);  // and undivided
  EXPECT_EQ(cand_->Args(1)[0], p3);
  EXPECT_NEAR(cand_->Args(1)[1], 14, 1e-6);
  // a chain one link short
  EXPECT_EQ(R6(Checked([&] { return sf37604(p1, 5, 5, 5, 5, 1); })), 31);
  EXPECT_EQ(message_->Calls(), 1u);
}

TEST_F(CandidateSetup, TheFixedSetUpTurnsTwoBlocksAndListsTwoRecords) {
  SetLit(636935, 41);
  StandIn turn(32332, 0.0);
  EXPECT_EQ(R6(Checked([] { return sf37544(0, 0); }, 2 * (kNewRing + 1) + kTriple)), 41);
  ASSERT_EQ(turn.Calls(), 2u);
  EXPECT_EQ(turn.Args(0)[0], 357021);
  EXPECT_EQ(turn.Args(1)[0], 516131);
  EXPECT_EQ(cand_->Args(0)[0], 474538);
  EXPECT_EQ(cand_->Args(1)[0], 471876);
  EXPECT_EQ(Elems(kTaskList).size(), 2u);
  EXPECT_EQ(ValuesOf(336325, 444077), (std::vector<UL>{434664}));
}

TEST_F(CandidateSetup, BalloonDataAreAddedBeforeTheBalloonsAreBuilt) {
  const std::pair<UL, double> lits[] = {{643265, 1}, {635084, 2}, {635109, 3}, {635134, 4}, {635159, 5},
                                        {635184, 6}, {635209, 7}, {635334, 8}, {635534, 9}, {635649, 10},
                                        {635694, 11}, {635719, 12}, {635744, 13}, {635789, 42}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  StandIn build(33152, 0.0);
  UL a = Obj();
  PutNum(a, 106537, 99);
  EXPECT_EQ(R6(sf37622(a)), 42);
  EXPECT_EQ(R6(NumsOf(a, 106537)), (std::vector<double>{99, 5, 6, 7, 8, 1}));
  EXPECT_EQ(R6(NumsOf(a, 106554)), (std::vector<double>{9, 10, 11, 12, 13}));
  EXPECT_EQ(ValuesOf(a, 508778), (std::vector<UL>{511043}));
  EXPECT_EQ(build.Args(0)[0], a);
  // the special objects take their own last balloon value
  PlantRing(480077);
  EXPECT_EQ(R6(sf37622(480077)), 42);
  EXPECT_EQ(R6(NumsOf(480077, 106537)).back(), 3);
}

}  // namespace candidate_setup_test
