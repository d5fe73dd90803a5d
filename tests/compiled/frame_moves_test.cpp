// Block-frame, move and direction words: frames copied and set from a point
// (each axis end from the point itself), a point along a vector, approach
// directions, the angles of a point in a block's frame, the nearest vertex
// (the first of two at one distance), centre moves, and the tilt change (0
// for no shrink, no value that is no number past the bounds).
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "compiled/startup/globals.h"
#include "point_library_fixture.h"

namespace frame_moves_test {

class FrameMoves : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    set_ = std::make_unique<StandIn>(34347, [this](const std::vector<double>& a) {
      sets_.push_back(a);
      return 0.0;
    });
  }
  void TearDown() override {
    set_.reset();
    PointLibrary::TearDown();
  }
  std::vector<std::vector<double>> sets_;
  std::unique_ptr<StandIn> set_;
};

TEST_F(FrameMoves, AFrameFromAnotherBlockOrFromAPoint) {
  const std::pair<UL, double> lits[] = {{598256, 1}, {598611, 0}, {598170, 11}, {597856, 2}, {598725, 0},
                                        {598396, 12}, {598212, 3}, {598106, 0}, {598277, 13}, {598269, 0},
                                        {598025, 51}, {597809, 52}, {598527, 1}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  UL a = FrameBlock(1, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}), b = FrameBlock(2, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  EXPECT_EQ(R6(Checked([&] { return sf36616(a, b); })), 52);
  ASSERT_EQ(sets_.size(), 3u);
  EXPECT_EQ(sets_[0], (std::vector<double>{(double)b, 11, 1, 2, 3}));
  EXPECT_EQ(sets_[2], (std::vector<double>{(double)b, 13, 7, 8, 9}));
  UL none = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36616(a, none); })), 51);
  // from a point: the origin first, each end from the point itself
  const std::pair<UL, double> more[] = {{592587, 1}, {595980, 2}, {595955, 10}, {596030, 3}, {596005, 20},
                                        {596400, 4}, {596210, 30}, {596590, 53}};
  for (const auto& [c, v] : more) SetLit(c, v);
  sets_.clear();
  double p = Pt(1, 2, 3);
  EXPECT_EQ(R6(Checked([&] { return sf36626(p, b); })), 53);
  ASSERT_EQ(sets_.size(), 4u);
  EXPECT_EQ(sets_[0], (std::vector<double>{(double)b, 1, 1, 2, 3}));
  EXPECT_EQ(sets_[1], (std::vector<double>{(double)b, 2, 11, 2, 3}));
  EXPECT_EQ(sets_[2], (std::vector<double>{(double)b, 3, 1, 22, 3}));
  EXPECT_EQ(sets_[3], (std::vector<double>{(double)b, 4, 1, 2, 33}));
  sfDelPoi(p);
}

TEST_F(FrameMoves, APointAlongAVector) {
  double a = Pt(1, 2, 3), v = Pt(1, 0, -1);
  double p = Checked([&] { return sf36707(a, v, 2); }, poiCells_);
  EXPECT_TRUE(IsAt(p, {3, 2, 1}));
  double q = Checked([&] { return sf36707(a, v, 0); }, poiCells_);
  EXPECT_TRUE(IsAt(q, {1, 2, 3}));
  EXPECT_NE(q, a);
  for (double x : {a, v, p, q}) sfDelPoi(x);
}

TEST_F(FrameMoves, ApproachDirectionsFromThreePointsAndFromAFace) {
  // the turn about an axis: the turned point is (0, 0, 5) whatever is asked
  StandIn turn(34338, [](const std::vector<double>&) {
    ResultPoi[0] = 0;
    ResultPoi[1] = 0;
    ResultPoi[2] = 5;
    return 0.0;
  });
  const std::pair<UL, double> lits[] = {{598481, 0}, {594560, 61}, {595305, 0}, {598427, 0}, {593675, 0},
                                        {598440, 1}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  UL a = FrameBlock(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  double b = Pt(0, 0, 0), c = Pt(1, 0, 0), d = Pt(0, 1, 0);
  // m = unit(x cross y) * 2 = (0, 0, 2); plus 3 * unit(0, 0, 5)
  double r = Checked([&] { return sf36690(a, b, c, d, 30, 2, 3); }, poiCells_);
  EXPECT_TRUE(IsAt(r, {0, 0, 5}));
  EXPECT_NEAR(turn.Args(0)[2], 30, 1e-9);
  sfDelPoi(r);
  UL none = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36690(none, b, c, d, 30, 2, 3); })), 61);
  // a face: its vertices from the scene; a vertex past the face fails
  PlantBlock(2, nullptr, 10, 10, 10, 0, 0, 0);
  int32_t face = 0;
  for (int32_t f = 0; f < rbpfl; f++)
    if (sfFaceBlkNum(f) == 2) {
      face = f;
      break;
    }
  const std::pair<UL, double> fl[] = {{597319, 0}, {587525, 3}, {590354, 6}, {597554, 0}, {586783, 0},
                                      {586507, 0}, {588175, 71}, {591104, 72}, {586539, 73}, {597094, 1}};
  for (const auto& [k, v] : fl) SetLit(k, v);
  double u = Checked([&] { return sf36698(face, 10, 0); }, poiCells_);
  const Xyz w = XyzOf(u);
  EXPECT_NEAR(w.x * w.x + w.y * w.y + w.z * w.z, 1, 1e-9);  // a unit direction
  sfDelPoi(u);
  SetLit(590354, 400);  // the third vertex cannot be read
  EXPECT_EQ(R6(Checked([&] { return sf36698(face, 10, 0); })), 73);
  for (double x : {b, c, d}) sfDelPoi(x);
}

TEST_F(FrameMoves, TheNearestVertexKeepsTheFirstOfTwoAtOneDistance) {
  const std::pair<UL, double> lits[] = {{588383, 0}, {590248, 0}, {592377, 81}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  g90482 = 1e9;
  std::vector<Xyz> vertices = {{5, 0, 0}, {0, 3, 0}, {0, -3, 0}, {9, 9, 9}};
  StandIn fill(33369, [&](const std::vector<double>& a) {
    sfClearRing(a[1]);
    for (const Xyz& v : vertices) sfApndVal(Pt(v), a[1]);
    return 0.0;
  });
  UL a = Obj();
  double b = Pt(0, 0, 0);
  double r = Checked([&] { return sf36643(a, b); }, poiCells_);
  EXPECT_TRUE(IsAt(r, {0, 3, 0}));
  sfDelPoi(r);
  vertices.clear();
  EXPECT_EQ(R6(Checked([&] { return sf36643(a, b); })), 81);
  sfDelPoi(b);
}

TEST_F(FrameMoves, CentreMovesOntoAPointOrAnotherCentre) {
  W("cBlkNum");
  const std::pair<UL, double> lits[] = {{597110, 0}, {591299, 91}, {594494, 92}, {586625, 0}, {593869, 0},
                                        {593748, 93}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  UL a = PlantBlock(1, "blkA", 10, 10, 10, 0, 0, 0), b = PlantBlock(2, "blkB", 4, 4, 4, 20, 0, 0);
  PutNum(a, kBlk, 1);
  PutNum(b, kBlk, 2);
  double p = Pt(15, 5, 5);
  EXPECT_EQ(R6(Checked([&] { return sf36635(a, p); })), 92);
  EXPECT_NEAR(Centre(1)[0], 15, 1e-9);
  UL none = Obj();
  EXPECT_EQ(R6(Checked([&] { return sf36635(none, p); })), 91);
  StandIn robot(30518, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf36491(a, b); })), 93);
  EXPECT_EQ(R6(std::vector<double>(robot.Args(0).begin(), robot.Args(0).begin() + 3)),
            (std::vector<double>{7, -3, -3}));
  // without a centre on either side nothing moves
  EXPECT_EQ(R6(Checked([&] { return sf36491(none, b); })), 93);
  EXPECT_EQ(R6(Checked([&] { return sf36491(a, none); })), 93);
  EXPECT_EQ(robot.Calls(), 1u);
  sfDelPoi(p);
}

TEST_F(FrameMoves, TheAngleAboutAFrameAndTheTiltChange) {
  std::vector<std::pair<UL, double>> lits = {{595809, 2}, {592216, 0}, {592577, 1}, {596980, 0}, {592291, 1},
                                             {594904, 0}, {594349, 2}, {592161, 0}, {598307, 3}, {592886, 0},
                                             {587275, 180}, {597939, 1}};
  for (const auto& [c, v] : lits) SetLit(c, v);
  UL a = FrameBlock(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), b = FrameBlock(2, {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
  std::vector<std::vector<double>> frames;
  StandIn angle(46355, [&](const std::vector<double>& v) {
    frames.push_back({sfPoiZ(v[1]), sfPoiX(v[2]), sfPoiY(v[3])});
    return 0.5;
  });
  EXPECT_NEAR(Checked([&] { return sf36482(a, b); }), 90, 1e-9);
  // q0 + b's axis (0, 0, 1); q1 is a's point 2, q2 its point 3
  EXPECT_EQ(frames[0], (std::vector<double>{1, 1, 1}));
  // the tilt: p and q 5 apart, 3 higher
  const std::pair<UL, double> tl[] = {{596144, 1}, {596273, 0}, {596513, 2}, {596693, 0}, {596778, 1},
                                      {596763, 1}};
  for (const auto& [c, v] : tl) SetLit(c, v);
  UL t = FrameBlock(3, {0, 0, 0}, {4, 3, 0}, {0, 1, 0});
  EXPECT_NEAR(Checked([&] { return sf36665(t, 0); }), 0, 1e-12);
  EXPECT_NEAR(Checked([&] { return sf36665(t, 3); }), std::acos(0.0) - std::acos(0.6), 1e-9);
  const double past = Checked([&] { return sf36665(t, -4); });  // (3 + 4) / 5 is past 1
  EXPECT_FALSE(std::isnan(past));
  EXPECT_NEAR(past, 0 - std::acos(0.6), 1e-9);
}

TEST_F(FrameMoves, TheAnglesOfAPointInABlocksFrame) {
  SetLit(587941, 0);
  SetLit(594058, 95);
  SetLit(594083, 96);
  UL a = FrameBlock(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}), none = Obj();
  double p = Pt(0, 1, 0);
  EXPECT_EQ(R6(Checked([&] { return sf36831(p, a); })), 96);
  EXPECT_EQ(R6(Checked([&] { return sf36831(p, none); })), 95);
  sfDelPoi(p);
}

}  // namespace frame_moves_test
