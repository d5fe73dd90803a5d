// Joint angle turns: the angle between two axes about a third from the seven
// points made and deleted again; a pair turned by one angle and the scaled
// angle, or recorded, by the axis choice; the two joints below a block and
// the three above it, turned or recorded (none for a joint at its target),
// and the refusals of a missing link.
#include <memory>
#include <vector>

#include "compiled/record_builders/record_builders.h"
#include "point_library_fixture.h"

namespace joint_turns_test {

constexpr UL kLink = 104685, kTaskList = 89063;

class JointTurns : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({kLink});
    PlantList(kTaskList, {});
    message_ = std::make_unique<StandIn>(35851, 0.0);
    turn_ = std::make_unique<StandIn>(32332, 0.0);
    record_ = std::make_unique<StandIn>(31584, 0.0);
    handOver_ = std::make_unique<StandIn>(47153, 0.0);
    g86696 = 0;
  }
  void TearDown() override {
    for (auto* s : {&message_, &turn_, &record_, &handOver_}) s->reset();
    for (UL r : ElemsOf(kTaskList)) oValiDelRing(r);
    PointLibrary::TearDown();
  }
  std::unique_ptr<StandIn> message_, turn_, record_, handOver_;
};

TEST_F(JointTurns, TheAngleBetweenTwoAxesAboutAThird) {
  SetLit(720363, 180);
  SetLit(720408, 2);
  // the axis direction (i, j) of o: (o, i, j); o's axis point: (1, 1, 1)
  StandIn dir(36072, [](const std::vector<double>& a) { return sfNewPoi(a[0], a[1], a[2]); });
  StandIn origin(31484, [](const std::vector<double>&) { return sfNewPoi(1, 1, 1); });
  std::vector<Xyz> seen;
  StandIn angle(46355, [&](const std::vector<double>& a) {
    for (int k = 0; k < 4; k++) seen.push_back(XyzOf(a[k]));
    return 0.5;
  });
  SetLit(720263, 7);
  SetLit(720338, 8);
  EXPECT_NEAR(Checked([] { return sf54359(10, 11, 12, 20, 21, 22); }), 45, 1e-6);
  ASSERT_EQ(seen.size(), 4u);
  const Xyz want[4] = {{1, 1, 1}, {11, 12, 13}, {21, 8, 22}, {21, 9, 23}};
  for (int k = 0; k < 4; k++) {
    EXPECT_NEAR(seen[k].x, want[k].x, 1e-6) << k;
    EXPECT_NEAR(seen[k].y, want[k].y, 1e-6) << k;
    EXPECT_NEAR(seen[k].z, want[k].z, 1e-6) << k;
  }
}

TEST_F(JointTurns, APairTurnedOrRecordedByTheAxisChoice) {
  const std::pair<UL, double> lits[] = {{717912, 1}, {717937, 31}, {717962, 2},  {717987, 2},  {718012, 32},
                                        {718057, 3}, {718267, 5},  {718437, 6},  {718277, 70}, {718512, 41},
                                        {718382, 42}, {718452, 43}, {718442, 44}, {717856, 71}, {721799, 2}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  struct Case {
    double choice, mode;
    std::vector<std::vector<double>> turns, records;
  } cases[] = {
      {1, 5, {{501, 31, 10}, {502, 31, 20}}, {}},
      {2, 5, {{501, 32, 10}, {502, 32, 30}}, {}},
      {2, 6, {}, {{501, 32, 10, 10, oVC(718512)}, {502, 32, 30, 30, oVC(718452)}}},
      {3, 5, {}, {}},  // no axis chosen
      {1, 7, {}, {}},  // neither mode
  };
  for (const Case& k : cases) {
    const UL t0 = turn_->Calls(), r0 = record_->Calls(), h0 = handOver_->Calls();
    EXPECT_EQ(Checked([&] { return sf54323(501, 502, k.choice, 10, k.mode); }, (long)k.records.size() * (kNewRing + 1)),
              oVC(718277));
    ASSERT_EQ(turn_->Calls(), t0 + k.turns.size()) << k.choice << " " << k.mode;
    for (size_t j = 0; j < k.turns.size(); j++) EXPECT_EQ(turn_->Args(t0 + j), k.turns[j]);
    ASSERT_EQ(record_->Calls(), r0 + k.records.size());
    for (size_t j = 0; j < k.records.size(); j++) {
      const std::vector<double>& a = record_->Args(r0 + j);
      EXPECT_EQ((std::vector<double>{a[0], a[1], a[2], a[3], a[5]}), k.records[j]);
    }
    if (!k.records.empty()) {
      EXPECT_EQ(handOver_->Args(h0), (std::vector<double>{oVC(718382), 501, 32, 10, 10}));
      EXPECT_EQ(handOver_->Args(h0 + 1), (std::vector<double>{oVC(718442), 502, 32, 30, 30}));
    }
  }
  // sf54330 always takes the axis choice of cell 721799
  const UL t0 = turn_->Calls();
  EXPECT_EQ(Checked([] { return sf54330(501, 502, 10, 5); }), oVC(717856));
  ASSERT_EQ(turn_->Calls(), t0 + 2);
  EXPECT_EQ(turn_->Args(t0), (std::vector<double>{501, 32, 10}));
}

TEST_F(JointTurns, TheTwoJointsBelowABlock) {
  const std::pair<UL, double> lits[] = {{718782, 1},  {718607, 0},  {721190, 60}, {718421, 100}, {718211, 10},
                                        {721622, 50}, {721596, 5},  {718746, 6},  {721734, 33},  {718461, 34},
                                        {718916, 61}, {718586, 62}, {718406, 81}, {721767, 82}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  const UL a = Obj(), b = Obj(), k = Obj();
  // nothing hangs on a yet
  EXPECT_EQ(Checked([&] { return sf54340(a, b, 718441, 0, 5); }), oVC(721190));
  EXPECT_EQ(turn_->Calls(), 0u);
  Put(k, kLink, a);
  // N1 = 20 (k to a), N2 = the second measure
  double n2 = 0;
  int n = 0;
  StandIn measure(54359, [&](const std::vector<double>&) { return n++ % 2 == 0 ? 20.0 : n2; });
  struct Case {
    double side, mode, n2;
    std::vector<std::vector<double>> turns;
    std::vector<double> recorded;  // the objects recorded
  } cases[] = {
      {718441, 5, 30, {{(double)a, 33, 70}, {(double)b, 34, 20}}, {}},
      {718441, 5, 50, {{(double)a, 33, 70}, {(double)b, 34, 0}}, {}},  // b at its target: a turn of 0
      {718441, 6, 50, {}, {(double)a}},                                // and no record
      {718441, 6, 30, {}, {(double)a, (double)b}},
      {999, 5, 30, {{(double)a, 33, 0}, {(double)b, 34, 0}}, {}},  // another side: no targets
  };
  for (const Case& c : cases) {
    n2 = c.n2;
    n = 0;
    const UL t0 = turn_->Calls(), r0 = record_->Calls();
    const double r =
        Checked([&] { return sf54340(a, b, c.side, 0, c.mode); }, (long)c.recorded.size() * (kNewRing + 1));
    ASSERT_EQ(turn_->Calls(), t0 + c.turns.size());
    for (size_t j = 0; j < c.turns.size(); j++) EXPECT_EQ(turn_->Args(t0 + j), c.turns[j]);
    ASSERT_EQ(record_->Calls(), r0 + c.recorded.size());
    for (size_t j = 0; j < c.recorded.size(); j++) EXPECT_EQ(record_->Args(r0 + j)[0], c.recorded[j]);
    if (c.mode == 5) EXPECT_EQ(r, oVC(718916));
    if (c.mode == 6) EXPECT_EQ(r, record_->Args(record_->Calls() - 1)[4]);  // the last record's ring
  }
  EXPECT_EQ(measure.Args(0)[0], k);
  EXPECT_EQ(measure.Args(0)[3], a);
  EXPECT_EQ(measure.Args(1)[0], a);
  EXPECT_EQ(measure.Args(1)[3], b);
}

TEST_F(JointTurns, TheThreeJointsAboveABlockAndTheMissingLinks) {
  const std::pair<UL, double> lits[] = {{720215, 1},  {720240, 0},  {720380, 83}, {720490, 63}, {720525, 0},
                                        {720655, 84}, {720690, 64}, {717964, 100}, {717914, 10}, {717849, 50},
                                        {717844, 40}, {717714, 5},  {717459, 6},   {717519, 35}, {717659, 36},
                                        {717469, 37}, {717464, 65}, {721070, 66}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  const UL a = Obj(), b = Obj(), q1 = Obj(), q2 = Obj();
  EXPECT_EQ(Checked([&] { return sf54347(a, b, 717934, 5); }), oVC(720490));
  EXPECT_EQ(message_->Args(0), (std::vector<double>{720330, oVC(720380)}));
  Put(b, kLink, q1);
  EXPECT_EQ(Checked([&] { return sf54347(a, b, 717934, 5); }), oVC(720690));
  EXPECT_EQ(message_->Args(1), (std::vector<double>{720585, oVC(720655)}));
  EXPECT_EQ(turn_->Calls(), 0u);
  Put(q1, kLink, q2);
  int n = 0;
  StandIn measure(54359, [&](const std::vector<double>&) { return 20.0 + 10 * (n++ % 3); });  // 20, 30, 40
  EXPECT_EQ(Checked([&] { return sf54347(a, b, 717934, 5); }), oVC(717464));
  ASSERT_EQ(turn_->Calls(), 3u);
  EXPECT_EQ(turn_->Args(0), (std::vector<double>{(double)b, 35, 70}));
  EXPECT_EQ(turn_->Args(1), (std::vector<double>{(double)q1, 36, 20}));
  EXPECT_EQ(turn_->Args(2), (std::vector<double>{(double)q2, 37, 0}));  // at its target
  EXPECT_EQ(measure.Args(2)[0], q1);
  EXPECT_EQ(measure.Args(2)[3], q2);
  // the candidate mode records the two joints off their targets, in order
  const double r = Checked([&] { return sf54347(a, b, 717934, 6); }, 2 * (kNewRing + 1));
  ASSERT_EQ(record_->Calls(), 2u);
  EXPECT_EQ(record_->Args(0)[0], b);
  EXPECT_EQ(record_->Args(1)[0], q1);
  EXPECT_EQ(r, record_->Args(1)[4]);
}

}  // namespace joint_turns_test
