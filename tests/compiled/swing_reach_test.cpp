// The swing-and-reach phase word: a phase of its own returns at once; out
// of range it is refused; a run swings the chain and back inside the
// held-object brackets, queues the four turns, reaches with the offsets of
// the reach set and leaves the second set in force, and clears the trial
// only when the reach gives neither verdict.
#include <memory>
#include <vector>

#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace swing_reach_test {

constexpr UL kLink = 104685;

class SwingReach : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    Words({kLink, 336325, 444077});
    const std::pair<UL, double> lits[] = {
        {631156, 0},  {631241, 0},  {631266, 1},  {631331, 31}, {631416, 32}, {631441, 5},  {631811, 33},
        {631871, 0},  {631996, 34}, {624330, 10}, {623960, 100}, {619540, 2}, {624150, 7},  {617228, 0},
        {616903, 0},  {616553, 0},  {616128, 0},  {616303, 9001}, {615853, 9002}, {616078, 35}, {614828, 36},
        {615328, 61}, {615578, 37}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    for (UL c : {617753, 617878, 619353, 619978, 620303, 620428, 620003}) SetLit(c, 1);
    for (UL c : {618528, 618903, 618603, 618053, 618428, 618353, 618278}) SetLit(c, 2);
    p_ = Obj();
    s_ = Obj();
    for (UL x : {p_, s_}) {
      UL a = Obj(), b = Obj(), c = Obj();
      Put(x, kLink, a);
      Put(a, kLink, b);
      Put(b, kLink, c);
    }
    root_ = Obj();
    g87383 = 0;
  }
  UL p_ = 0, s_ = 0, root_ = 0;
};

TEST_F(SwingReach, APhaseOfItsOwnReturnsAtOnceAndOneOutOfRangeIsRefused) {
  StandIn turn(32332, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf37342(1, p_, s_); })), 32);
  EXPECT_EQ(R6(g87848), 31);
  EXPECT_EQ(g87363, p_);
  StandIn message(35851, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf37342(7, p_, s_); })), 33);
  EXPECT_EQ(turn.Calls(), 0u);
}

TEST_F(SwingReach, ARunSwingsReachesAndSwingsBack) {
  StandIn rootOf(30981, (double)root_);
  std::vector<double> bracketed;
  StandIn before(30663, [&](const std::vector<double>& v) {
    bracketed.push_back(ElemsOf(v[0]).at(0));
    return sfNewPoi(0, 0, 0);
  });
  StandIn after(30672, [](const std::vector<double>& v) {
    sfDelPoi(v[1]);
    return 0.0;
  });
  std::vector<double> angles;
  StandIn turn(32332, [&](const std::vector<double>& v) {
    angles.push_back(v[2]);
    return 0.0;
  });
  StandIn queue(37175, 0.0);
  UL k = Obj();
  StandIn trial(37187, (double)k);
  double answer = 77;
  std::vector<double> offsets;
  StandIn reach(36206, [&](const std::vector<double>&) {
    offsets = {g87293, g87323};
    return answer;
  });
  StandIn clear(37349, 0.0);
  EXPECT_EQ(sf37342(0, p_, s_), 77);
  EXPECT_EQ(bracketed, (std::vector<double>{(double)root_, 336325}));
  // A = 10, C = 100 - 10 * 2 = 80, E = 7; back by 0 - each
  EXPECT_EQ(R6(angles), (std::vector<double>{10, 80, 10, 7, -10, -80, -10, -7}));
  EXPECT_EQ(queue.Args(0), (std::vector<double>{(double)p_, 10, 80, 10, 7}));
  EXPECT_EQ(R6(offsets), (std::vector<double>{1, 1}));
  EXPECT_EQ(R6(g87293), 2);
  EXPECT_EQ(R6(g87323), 2);
  EXPECT_EQ(clear.Calls(), 1u);
  EXPECT_EQ(R6(g87383), 61);
  EXPECT_EQ(R6(g87848), 37);
  // a verdict leaves the trial and the phase
  answer = 9001;
  g87383 = 0;
  EXPECT_EQ(R6(sf37342(0, p_, s_)), 9001);
  EXPECT_EQ(R6(g87848), 35);
  EXPECT_EQ(clear.Calls(), 1u);
  EXPECT_EQ(R6(g87383), 0);
}

}  // namespace swing_reach_test
