// Block-frame trace words: what they write, in order, and that every point
// they make is deleted whether the trace file is on or not, also when a
// callee gives no point; the lines they break and the one they do not.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/globals.h"
#include "fixture.h"
#include "plane_geometry_fixture.h"

namespace block_frame_trace_test {

// Each number as Same takes it, the written points' co-ordinates included.
inline ::testing::AssertionResult AllSame(const std::vector<double>& got, const std::vector<double>& want) {
  if (got.size() != want.size()) return ::testing::AssertionFailure() << got.size() << " numbers, not " << want.size();
  for (size_t k = 0; k < got.size(); k++)
    if (std::fabs(got[k] - want[k]) > 1e-4 * std::fmax(1.0, std::fabs(want[k])))
      return ::testing::AssertionFailure() << "number " << k << ": " << got[k] << " is not " << want[k];
  return ::testing::AssertionSuccess();
}

constexpr double kNoPoint = -999;

class BlockFrameTrace : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    g86696 = 0;
  }
  void TearDown() override {
    written_.reset();
    TraceSw = 0;
    PlaneGeometry::TearDown();
  }
  // The points written by the point word, three numbers each (kNoPoint
  // three times for a value that is no point).
  void KeepWritten() {
    written_.reset();
    written_ = std::make_unique<StandIn>(26428, [this](const std::vector<double>& a) {
      if (IsPoi(CodeOf(a[0]))) {
        Xyz v = XyzOf(a[0]);
        points_.insert(points_.end(), {v.x, v.y, v.z});
      } else {
        points_.insert(points_.end(), {kNoPoint, kNoPoint, kNoPoint});
      }
      return 0.0;
    });
  }
  // A script that answers a new point (k, k, k) for the k-th call from `first`.
  static StandIn::Script Counting(double first) {
    auto n = std::make_shared<double>(first);
    return [n](const std::vector<double>&) {
      double k = (*n)++;
      return sfNewPoi(k, k, k);
    };
  }
  // A script that answers the point handed in moved by (100, 0, 0).
  static double Moved(const std::vector<double>& a) {
    if (!IsPoi(CodeOf(a[0]))) return 0.0;
    Xyz v = XyzOf(a[0]);
    return sfNewPoi(v.x + 100, v.y, v.z);
  }
  static std::string Trace() { return ReadFileBytes("TestOut.txt"); }

  std::unique_ptr<StandIn> written_;
  std::vector<double> points_;
};

TEST_F(BlockFrameTrace, AxisFrameWritesOriginAndTwoAxisVectors) {
  const UL a = Obj();
  SetLit(773892, 5);
  SetLit(773967, 6);
  SetLit(774002, 7);
  SetLit(774072, 8);
  SetLit(762226, 4242);
  for (double sw : {0.0, 1.0}) {
    TraceSw = (int)sw;
    points_.clear();
    KeepWritten();
    StandIn origin(31484, [](const std::vector<double>&) { return sfNewPoi(1, 2, 3); });
    StandIn axis(29920, [](const std::vector<double>& x) { return sfNewPoi(x[1], 0, 0); });
    StandIn code(22805, 0.0);
    EXPECT_TRUE(Same(Call(46844, {(double)a}), 4242));
    EXPECT_EQ(points_, (std::vector<double>{1, 2, 3, 7, 0, 0, 8, 0, 0}));
    ASSERT_EQ(origin.Calls(), 1u);
    EXPECT_EQ(origin.Args(0), (std::vector<double>{(double)a, 5, 6}));
    ASSERT_EQ(code.Calls(), 1u);
    EXPECT_EQ(code.Args(0)[0], (double)a);
  }
  // an object the callees give no point for: written as it is, nothing deleted
  points_.clear();
  StandIn origin(31484, 0.0), axis(29920, 77.0);
  EXPECT_TRUE(Same(Call(46844, {(double)a}), 4242));
  EXPECT_EQ(points_, (std::vector<double>(9, kNoPoint)));
}

TEST_F(BlockFrameTrace, LinesOfTheAxisFrame) {
  TraceSw = 1;
  sfClrTestOut();
  PlantWord(774172, "FrameOf");
  PlantWord(774302, "Origin");
  PlantWord(774477, "Axes");
  PlantWord(760523, "Then");
  StandIn origin(31484, [](const std::vector<double>&) { return sfNewPoi(1, 2, 3); });
  StandIn axis(29920, [](const std::vector<double>&) { return sfNewPoi(4, 5, 6); });
  StandIn code(22805, 0.0);
  Call(46844, {(double)Obj()});
  const std::string t = Trace();
  const size_t frame = t.find("FrameOf"), origin_ = t.find("Origin"), axes = t.find("Axes"), then = t.find("Then");
  ASSERT_NE(frame, std::string::npos);
  ASSERT_NE(axes, std::string::npos);
  ASSERT_NE(then, std::string::npos);
  ASSERT_NE(origin_, std::string::npos);
  EXPECT_EQ(t.find('\n', frame), t.find('\n', origin_)) << "the origin follows on the label's line";
  EXPECT_LT(t.find('\n', origin_), axes) << "the axis vectors on a line of their own";
  EXPECT_EQ(t.find('\n', axes), t.find('\n', then));
}

TEST_F(BlockFrameTrace, CentreSeenFromAnotherBlock) {
  const UL named = PlantBlock(3, "Crate", 2, 4, 6, 10, 20, 30);
  ASSERT_NE(named, 0u);
  sfBlkCenter(named);
  const Xyz centre{sfResX(), sfResY(), sfResZ()};
  const UL a = Obj();
  SetLit(775506, 3);
  SetLit(775062, 4);
  SetLit(769089, 5151);
  KeepWritten();
  StandIn seen(29834, Moved);
  StandIn axisPoint(31484, [](const std::vector<double>&) { return sfNewPoi(9, 9, 9); });
  StandIn code(22805, 0.0);
  EXPECT_TRUE(Same(Call(46855, {(double)a, (double)named}), 5151));
  EXPECT_EQ(points_, (std::vector<double>{centre.x + 100, centre.y, centre.z, centre.x, centre.y, centre.z, 9, 9, 9}));
  ASSERT_EQ(seen.Calls(), 1u);
  EXPECT_EQ(seen.Args(0)[1], (double)a) << "the centre is seen from a's frame";
  ASSERT_EQ(axisPoint.Calls(), 1u);
  EXPECT_EQ(axisPoint.Args(0), (std::vector<double>{(double)named, 3, 4}));
  ASSERT_EQ(code.Calls(), 2u);
  EXPECT_EQ(code.Args(0)[0], (double)a);
  EXPECT_EQ(code.Args(1)[0], (double)named);
}

TEST_F(BlockFrameTrace, PointSeenFromABlockStaysOnTheCurrentLine) {
  TraceSw = 1;
  sfClrTestOut();
  PlantWord(773032, "Seen");
  const UL b = FrameBlock(4, {1, 2, 3}, {1, 6, 3}, {-1, 2, 3});
  SetLit(773082, 6161);
  StandIn code(22805, 0.0);
  const double p = Pt(2, 4, 8);
  EXPECT_TRUE(Same(Call(46865, {p, (double)b}), 6161));
  const std::string t = Trace();
  EXPECT_NE(t.find("Seen"), std::string::npos);
  EXPECT_EQ(t.find('\n'), std::string::npos) << t;
  // (2, 4, 8) in b's frame is (2, -1, 5)
  EXPECT_NE(t.find("-1.000"), std::string::npos) << t;
  EXPECT_TRUE(IsAt(p, {2, 4, 8})) << "the point handed in stays";
}

TEST_F(BlockFrameTrace, PairReportWritesAxisAndRecordPointsBothWays) {
  const UL a = Obj(), b = FrameBlock(6, {0, 0, 0}, {50, 60, 70}, {0, 1, 0}), c = Obj();
  SetLit(771257, 1);
  SetLit(773642, 1);  // axis point 2 of block 6: (50, 60, 70)
  for (double sw : {0.0, 1.0}) {
    TraceSw = (int)sw;
    points_.clear();
    KeepWritten();
    StandIn axisPoints(31484, Counting(1));
    StandIn q1(34125, [](const std::vector<double>&) { return sfNewPoi(11, 11, 11); });
    StandIn q2(34133, [](const std::vector<double>&) { return sfNewPoi(12, 12, 12); });
    StandIn q3(34140, [](const std::vector<double>&) { return sfNewPoi(13, 13, 13); });
    StandIn seen(29834, Moved);
    StandIn code(22805, 0.0);
    Call(46878, {(double)a, (double)b, (double)c});
    EXPECT_TRUE(AllSame(points_, {1,   1,  1,  2,   2,  2,  3,   3,  3,  101, 1,  1,  102, 2,  2,
                                            103, 3,  3,  11,  11, 11, 12,  12, 12, 13,  13, 13, 50,  60, 70,
                                            111, 11, 11, 112, 12, 12, 113, 13, 13, 150, 60, 70}));
    ASSERT_EQ(seen.Calls(), 7u);
    const double from[7] = {(double)b, (double)b, (double)a, (double)b, (double)b, (double)a, (double)a};
    for (UL k = 0; k < 7; k++) EXPECT_EQ(seen.Args(k)[1], from[k]) << k;
    EXPECT_EQ(q1.Args(0), (std::vector<double>{(double)b, (double)c}));
    EXPECT_EQ(q3.Args(0), (std::vector<double>{(double)a, (double)c}));
    ASSERT_EQ(code.Calls(), 9u);
    EXPECT_EQ(code.Args(0)[0], (double)a);
    EXPECT_EQ(code.Args(1)[0], (double)b);
  }
}

TEST_F(BlockFrameTrace, PairReportWithABlockPastTheTableMakesNoFourthPoint) {
  const UL a = Obj(), b = Obj(), c = Obj();
  PutNum(b, kBlk, 250);
  KeepWritten();
  StandIn axisPoints(31484, Counting(1));
  StandIn q1(34125, 0.0), q2(34133, 0.0), q3(34140, 0.0);
  StandIn seen(29834, Moved);
  StandIn code(22805, 0.0);
  Call(46878, {(double)a, (double)b, (double)c});
  ASSERT_EQ(points_.size(), 14u * 3);
  for (UL k = 18; k < 42; k++) EXPECT_EQ(points_[k], kNoPoint) << k;
  EXPECT_TRUE(OnScreen("ErGetAxisXYZBlknum"));
}

TEST_F(BlockFrameTrace, TwoGatedLines) {
  PlantWord(786171, "FirstGate");
  PlantWord(786271, "SecondGate");
  SetLit(786291, 7171);
  struct Case {
    double gate1, gate2, sw;
    bool first, second;
  } cases[] = {
      {1, 2, 1, true, false}, {1, 2, 2, false, true}, {1, 2, 3, false, false}, {4, 4, 4, true, true},
  };
  TraceSw = 1;
  for (const Case& c : cases) {
    SetLit(786121, c.gate1);
    SetLit(786211, c.gate2);
    g86696 = c.sw;
    sfClrTestOut();
    EXPECT_TRUE(Same(Call(55397), 7171));
    const std::string t = Trace();
    EXPECT_EQ(t.find("FirstGate") != std::string::npos, c.first) << c.sw;
    EXPECT_EQ(t.find("SecondGate") != std::string::npos, c.second) << c.sw;
  }
}

}  // namespace block_frame_trace_test
