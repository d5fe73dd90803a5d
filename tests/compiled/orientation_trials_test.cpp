// Orientation trials: eight trials of one or two turns each, the angle b or
// a cell less b, every trial measured on its own turns only (the world is
// restored after each, not only after the last), the measure between two
// axis points or to a given point, and the redraw that pauses once.
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "record_section_fixture.h"

namespace orientation_trials_test {

class OrientationTrials : public RecordSection {
 protected:
  void SetUp() override {
    RecordSection::SetUp();
    // axis cells 1..12 in trial order, the minus cells 100, 200, ...
    const std::pair<UL, double> lits[] = {
        {597151, 1},  {597186, 2},  {597246, 100}, {597351, 3},  {597381, 4},  {597411, 200}, {597561, 5},
        {597596, 6},  {598827, 7},  {598834, 8},   {598848, 300}, {598867, 9}, {598874, 400}, {598879, 10},
        {598895, 11}, {598912, 500}, {598924, 12}, {598936, 600}, {598856, 41}, {598941, 9001}, {598900, 9002},
        {598888, 9003}};
    for (const auto& [c, v] : lits) SetLit(c, v);
    g86707 = 0;
    PlantBlock(1, nullptr, 10, 10, 10, 0, 0, 0);
  }
};

TEST_F(OrientationTrials, EachTrialTurnsByItsAnglesAndIsMeasuredAloneOnTheRestoredWorld) {
  // a turn moves block 1 by one unit along x; the measure reads how far it
  // has come
  std::vector<std::vector<double>> turns;
  StandIn turn(32332, [&](const std::vector<double>& a) {
    turns.push_back({a[1], a[2]});
    sfSetMoveParm(0, 1, 0, 0);
    sfRbMoveBlock2(1, 0);
    return 0.0;
  });
  StandIn redraw(36942, 0.0);
  std::vector<double> moved;
  StandIn measure(36935, [&](const std::vector<double>& a) {
    moved.push_back(Centre(1)[0] - 5);
    EXPECT_EQ(a, (std::vector<double>{21, 22, 23, 24, 25}));
    return 0.0;
  });
  const double b = 10;
  EXPECT_EQ(R6(Checked([&] { return sf36928(7, b, 21, 22, 23, 24, 25); })), 41);
  const std::vector<std::vector<double>> want = {
      {1, 10}, {2, 90}, {3, 10}, {4, 190}, {5, 10}, {6, 10},
      {7, 10}, {8, 290}, {9, 390}, {10, 10}, {11, 490}, {12, 590}};
  ASSERT_EQ(turns.size(), want.size());
  for (size_t k = 0; k < want.size(); k++) EXPECT_EQ(R6(turns[k]), want[k]) << k;
  EXPECT_EQ(R6(moved), (std::vector<double>{1, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_EQ(redraw.Calls(), 8u);
  EXPECT_NEAR(Centre(1)[0], 5, 1e-9);  // the block stands where it stood
}

TEST_F(OrientationTrials, WithANoughtAngleTheCellLessAngleTrialsTurnByTheCell) {
  std::vector<double> angles;
  StandIn turn(32332, [&](const std::vector<double>& a) {
    angles.push_back(a[2]);
    return 0.0;
  });
  StandIn redraw(36942, 0.0);
  StandIn measure(36935, 0.0);
  sf36928(7, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(R6(angles), (std::vector<double>{0, 100, 0, 200, 0, 0, 0, 300, 400, 0, 500, 600}));
}

TEST_F(OrientationTrials, TheMeasureTakesTwoAxisPointsOrAGivenPoint) {
  SetLit(597302, 0);
  SetLit(599424, 0);
  SetLit(599419, 9009);
  StandIn axis(31484, [](const std::vector<double>& a) { return sfNewPoi(a[1], 0, 0); });
  double e = sfNewPoi(0, 4, 0);
  EXPECT_NEAR(Checked([&] { return sf36935(1, 3, 2, 7, e); }), 5, 1e-9);
  EXPECT_NEAR(Checked([&] { return sf36935(1, 3, 2, 7, 9009); }), 4, 1e-9);
  EXPECT_EQ(axis.Calls(), 3u);
  EXPECT_EQ(axis.Args(2)[0], 2);
  sfDelPoi(e);
}

TEST_F(OrientationTrials, TheRedrawPausesOnce) {
  SetLit(596112, 3);
  for (UL c : {599727, 592683, 595637, 592167}) SetLit(c, 0);
  W("cBlkNum");
  Checked([] { return sf36942(); });
  EXPECT_EQ(Pauses().size(), 1u);
}

}  // namespace orientation_trials_test
