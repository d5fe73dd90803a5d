// Choice among a block's axes by a direction: the up axis and the axis most
// in line with a point (ties go to the axis first put into 88974), the axis
// whose small turn moves another block's centre most across a face plane,
// and the lever-arm product with its folded angle and its replaced factor.
#include <cmath>
#include <vector>

#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/startup/globals.h"
#include "geometry/geometry.h"
#include "point_hub_standins.h"
#include "record_section_fixture.h"

namespace axis_choice_test {

using point_hub_steps::HubLitCell;
using point_hub_steps::kSlot31937;
using point_hub_steps::kSlot31958;
using point_hub_steps::kSlot31979;
using point_hub_steps::kSlot31987;
using point_hub_steps::kSlot32028;

class AxisChoiceWords : public RecordSection {
 protected:
  static constexpr UL kBlockNumber = 108712;
  void SetUp() override {
    RecordSection::SetUp();
    Words({kBlockNumber, 107109});
    sfDeclNumAtr(kBlockNumber);
    sfDeclNumAtr(107109);
    double p = sfNewPoi(0, 0, 0);
    UL before = LiveCells();
    double q = sfNewPoi(0, 0, 0);
    poi_ = (long)LiveCells() - (long)before;
    sfDelPoi(q);
    sfDelPoi(p);
    shown_ = std::make_unique<StandIn>(22818, 0.0);
    hubs_ = std::make_unique<PointHubs>();
  }
  void TearDown() override {
    shown_.reset();
    hubs_.reset();
    RecordSection::TearDown();
  }
  // A block object for block n, whose axis points 1 to 4 are the origin and
  // the ends of its x, y and z axes.
  static UL FramedBlock(int n, std::vector<double> o, std::vector<double> x, std::vector<double> y,
                        std::vector<double> z) {
    const std::vector<double>* pts[4] = {&o, &x, &y, &z};
    for (int q = 0; q < 4; q++)
      for (int k = 0; k < 3; k++) rbAxis[n][1 + q][k] = (*pts[q])[k];
    if (rbblknum <= n) rbblknum = n + 1;
    UL a = Obj();
    PutNum(a, kBlockNumber, n);
    return a;
  }
  std::vector<double> Shown() const {
    std::vector<double> out;
    for (UL k = 0; k < shown_->Calls(); k++) out.push_back(shown_->Args(k)[0]);
    return out;
  }
  long poi_ = 0;
  std::unique_ptr<StandIn> shown_;
  // the point library's words, to their contracts
  std::unique_ptr<PointHubs> hubs_;
};

// ---------------------------------------------------------------------------
// sf31937

class UpAxisChoice : public AxisChoiceWords {
 protected:
  void SetUp() override {
    AxisChoiceWords::SetUp();
    Hub(kSlot31937, 0, -1);  // none
    // O, X, Y, Z at axis points 1 to 4, each a (point, offset) pair
    const double pairs[8] = {0, 1, 1, 1, 3, 0, 2, 2};
    for (UL k = 0; k < 8; k++) Hub(kSlot31937, 1 + k, pairs[k]);
    Hub(kSlot31937, 9, 0);  // the fixed direction: up the world's y
    Hub(kSlot31937, 10, 1);
    Hub(kSlot31937, 11, 0);
    Hub(kSlot31937, 12, 0);  // the floor of the best dot product
    Hub(kSlot31937, 13, 41);  // codes of x, y, z
    Hub(kSlot31937, 14, 42);
    Hub(kSlot31937, 15, 43);
    Hub(kSlot31937, 16, 77);  // done
    g88968 = g88962 = g88974 = g88940 = g88946 = -5;
  }
  // The three vectors the globals own, read and deleted.
  std::vector<std::vector<double>> TakeGlobals() {
    std::vector<std::vector<double>> out;
    for (double* g : {&g88968, &g88962, &g88974}) {
      EXPECT_EQ(IsPoi(CodeOf(*g)), 1);
      out.push_back(XyzOf(*g));
      sfDelPoi(*g);
      *g = 0;
    }
    return out;
  }
};

TEST_F(UpAxisChoice, WorldFrameWithThePointAlongX) {
  UL a = FramedBlock(3, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  double b = sfNewPoi(5, 0, 0);
  EXPECT_EQ(Checked([&] { return sf31937(a, b); }, 3 * poi_), 77.0);
  EXPECT_NEAR(g88940, 42.0, 1e-6);
  EXPECT_NEAR(g88946, 41.0, 1e-6);
  auto v = TakeGlobals();
  EXPECT_TRUE(Near(v[0], {0, 1, 0}));
  EXPECT_TRUE(Near(v[1], {1, 0, 0}));
  EXPECT_TRUE(Near(v[2], {0, 0, 1}));
  sfDelPoi(b);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(UpAxisChoice, VectorsAreRawAndTheTieGoesToTheAxisFirstPutInto88974) {
  // a frame away from the origin with axes of length 2, 3 and 4; the up
  // axis is z; b lies on the diagonal of x and y
  UL a = FramedBlock(4, {10, 10, 10}, {12, 10, 10}, {10, 13, 10}, {10, 10, 14});
  Hub(kSlot31937, 9, 0);
  Hub(kSlot31937, 10, 0);
  Hub(kSlot31937, 11, 1);
  double b = sfNewPoi(15, 15, 10);
  EXPECT_EQ(Checked([&] { return sf31937(a, b); }, 3 * poi_), 77.0);
  EXPECT_NEAR(g88940, 43.0, 1e-6);
  // z up: x first into 88962, y first into 88974; |v . (2,0,0)| < |v . (0,3,0)|
  EXPECT_NEAR(g88946, 42.0, 1e-6);
  auto v = TakeGlobals();
  EXPECT_TRUE(Near(v[0], {0, 0, 4}));
  EXPECT_TRUE(Near(v[1], {0, 3, 0}));
  EXPECT_TRUE(Near(v[2], {2, 0, 0}));
  sfDelPoi(b);
}

TEST_F(UpAxisChoice, ExactTieOfDotProducts) {
  UL a = FramedBlock(3, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  double b = sfNewPoi(5, 0, 5);  // y up: z first into 88962, x into 88974
  Checked([&] { return sf31937(a, b); }, 3 * poi_);
  EXPECT_NEAR(g88946, 41.0, 1e-6);
  auto v = TakeGlobals();
  EXPECT_TRUE(Near(v[1], {1, 0, 0}));
  EXPECT_TRUE(Near(v[2], {0, 0, 1}));
  sfDelPoi(b);
}

TEST_F(UpAxisChoice, NoBlockOrNoAxisReachingTheFloorSetsNothing) {
  double b = sfNewPoi(5, 0, 0);
  UL none = Obj();
  EXPECT_EQ(Checked([&] { return sf31937(none, b); }), -1.0);
  EXPECT_NEAR(g88968, -5.0, 1e-6);
  // a floor above every dot product: the frame is read and let go
  UL a = FramedBlock(3, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  Hub(kSlot31937, 12, 2);
  EXPECT_EQ(Checked([&] { return sf31937(a, b); }), 77.0);
  EXPECT_NEAR(g88968, -5.0, 1e-6);
  EXPECT_NEAR(g88946, -5.0, 1e-6);
  // an axis of zero length has no unit vector: its message, and the others go on
  Hub(kSlot31937, 12, 0);
  UL flat = FramedBlock(5, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 1});
  Checked([&] { return sf31937(flat, b); }, 3 * poi_);
  EXPECT_EQ(Shown(), std::vector<double>{467670});
  EXPECT_NEAR(g88940, 42.0, 1e-6);
  TakeGlobals();
  // a block past the engine's table: none
  UL far = Obj();
  PutNum(far, kBlockNumber, 5000);
  EXPECT_EQ(Checked([&] { return sf31937(far, b); }), -1.0);
  sfDelPoi(b);
}

// ---------------------------------------------------------------------------
// sf32028

class TurnAxisChoice : public AxisChoiceWords {
 protected:
  void SetUp() override {
    AxisChoiceWords::SetUp();
    Hub(kSlot31979, 0, 0);
    // the turns: about the world axes through the origin
    Hub(kSlot31958, 0, 180);
    Hub(kSlot31958, 1, M_PI);
    Hub(kSlot31958, 2, 3);
    Hub(kSlot31958, 3, 1);
    Hub(kSlot31958, 4, 2);
    Hub(kSlot31958, 5, 0);
    turn_ = std::make_unique<StandIn>(31948, [](const std::vector<double>& a) { return sf31958(0, a[1], a[3], a[2]); });
    Hub(kSlot32028, 0, 10);   // the turn angle
    Hub(kSlot32028, 1, 1);    // selectors 1, 2, 3
    Hub(kSlot32028, 2, 1);
    Hub(kSlot32028, 3, 4);
    Hub(kSlot32028, 4, 1);    // ratio floor and partner
    Hub(kSlot32028, 5, 1);
    Hub(kSlot32028, 6, 0);    // best floor
    Hub(kSlot32028, 7, 51);   // nearer
    Hub(kSlot32028, 8, 52);   // farther
    Hub(kSlot32028, 9, -1);   // none
    // block b's centre at (20, 15, 0); the face plane y = 0 past the block's faces
    b_ = PlantBlock(6, "turnbox", 10, 10, 10, 15, 10, -5);
    face_ = rbpfl;
    const double tri[9] = {0, 0, 0, 1, 0, 0, 0, 0, 1};
    for (int k = 0; k < 9; k++) rbpf[face_][k] = tri[k];
    rbpf[face_][9] = 1e6;
    rbpfl = face_ + 1;
    g88929 = -5;
  }
  void TearDown() override {
    turn_.reset();
    AxisChoiceWords::TearDown();
  }
  std::unique_ptr<StandIn> turn_;
  UL b_ = 0;
  int face_ = 0;
};

TEST_F(TurnAxisChoice, TheAxisThatChangesTheDistanceMostAndItsSense) {
  // about x: 15 cos 10 (ratio 0.985, below the floor: 1.015); about y: 1;
  // about z: 20 sin 10 + 15 cos 10 (1.216), farther from the plane
  UL a = Obj();
  EXPECT_EQ(Checked([&] { return sf32028(a, b_, face_); }), 3.0);
  EXPECT_NEAR(g88929, 52.0, 1e-6);
  EXPECT_EQ(Shown(), std::vector<double>{440686});
  EXPECT_EQ(turn_->Calls(), 4u);  // three rounds and the chosen turn again
  EXPECT_EQ(turn_->Args(3)[1], 3.0);
  // turned the other way, z brings the centre nearer: x's 1.015 is then
  // beaten by z's 1 / 0.753
  Hub(kSlot32028, 0, -10);
  EXPECT_EQ(Checked([&] { return sf32028(a, b_, face_); }), 3.0);
  EXPECT_NEAR(g88929, 51.0, 1e-6);
}

TEST_F(TurnAxisChoice, ATurnOfZeroGivesEveryRatioOneAndTheLastAxisWins) {
  Hub(kSlot32028, 0, 0);
  UL a = Obj();
  EXPECT_EQ(Checked([&] { return sf32028(a, b_, face_); }), 3.0);
  EXPECT_NEAR(g88929, 51.0, 1e-6);
}

TEST_F(TurnAxisChoice, ASelectorStepThatMissesTheEndStopsAtItsCap) {
  Hub(kSlot32028, 2, 2);  // 1, 3, 5, ... never 4
  UL a = Obj();
  TraceFromHere();
  Checked([&] { return sf32028(a, b_, face_); });
  EXPECT_NE(ReadFileBytes("TestOut.txt").find("Er.AxisRoundOvr"), std::string::npos);
}

TEST_F(TurnAxisChoice, ABlockWithoutACentreIsNone) {
  UL a = Obj(), nob = Obj();
  EXPECT_EQ(Checked([&] { return sf32028(a, nob, face_); }), -1.0);
  EXPECT_EQ(turn_->Calls(), 0u);
  EXPECT_NEAR(g88929, -5.0, 1e-6);
}

// ---------------------------------------------------------------------------
// sf31987

class LeverArmProduct : public AxisChoiceWords {
 protected:
  void SetUp() override {
    AxisChoiceWords::SetUp();
    Hub(kSlot31987, 0, -1);  // none
    Hub(kSlot31987, 1, 0);   // V = (0, 5 - 3, 0)
    Hub(kSlot31987, 2, 5);
    Hub(kSlot31987, 3, 3);
    Hub(kSlot31987, 4, 0);
    Hub(kSlot31987, 5, 1);   // P1: axis point 1 + 0
    Hub(kSlot31987, 6, 0);
    Hub(kSlot31987, 7, 1);   // P2: axis point 1 + (b + 0)
    Hub(kSlot31987, 8, 0);
    // folds: none but the fixed one, which makes θ its negative
    const double folds[9] = {-1e6, 0, 1e6, 0, -1e6, 0, 0, -1e6, 0};
    for (UL k = 0; k < 9; k++) Hub(kSlot31987, 9 + k, folds[k]);
    Hub(kSlot31987, 18, 0.001);  // tolerance
    Hub(kSlot31987, 19, 3);      // the factor that replaces a small 107109
    // block a's axis along world x through the origin (points 1 and 2)
    a_ = FramedBlock(7, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    // c: a box whose centre is (5, 4, 0): 4 from the axis
    c_ = PlantBlock(8, "leverbox", 2, 2, 2, 4, 3, -1);
    angle_ = std::make_unique<StandIn>(31889, [this](const std::vector<double>& a) {
      asked_.clear();
      for (int k = 0; k < 3; k++) asked_.push_back(XyzOf(a[k]));
      return theta_;
    });
    measure_ = std::make_unique<StandIn>(31335, 2.5);
  }
  void TearDown() override {
    angle_.reset();
    measure_.reset();
    AxisChoiceWords::TearDown();
  }
  UL a_ = 0, c_ = 0;
  double theta_ = 0;
  // the points the angle word was last asked about: C, its foot F and T
  std::vector<std::vector<double>> asked_;
  std::unique_ptr<StandIn> angle_, measure_;
};

TEST_F(LeverArmProduct, ArmTimesCosineTimesMeasureAndSquaredFactor) {
  PutNum(c_, 107109, 2);
  struct {
    double theta, want;
  } const kCases[] = {{0, 4 * 2.5 * 4}, {M_PI / 3, 4 * 0.5 * 2.5 * 4}, {M_PI, -4 * 2.5 * 4}};
  for (const auto& k : kCases) {
    theta_ = k.theta;
    EXPECT_NEAR(Checked([&] { return sf31987(a_, 1, c_); }), k.want, 1e-3) << k.theta;
  }
  // the angle word is asked about the centre, its foot and the point above
  const auto& args = angle_->Args(0);
  ASSERT_EQ(asked_.size(), 3u);
  EXPECT_TRUE(Near(asked_[0], {5, 4, 0}));
  EXPECT_TRUE(Near(asked_[1], {5, 0, 0}));
  EXPECT_TRUE(Near(asked_[2], {5, 6, 0}));
  EXPECT_EQ(args[2], args[3]);
  EXPECT_EQ(CodeOf(measure_->Args(0)[0]), c_);
}

TEST_F(LeverArmProduct, FoldsInTheirOrder) {
  PutNum(c_, 107109, 1);
  // below the first bound: 10 - θ; then above the second: θ - 1; the fixed fold 0 - θ
  Hub(kSlot31987, 9, 0);
  Hub(kSlot31987, 10, 10);
  Hub(kSlot31987, 11, 5);
  Hub(kSlot31987, 12, 1);
  theta_ = -1;  // 11, then 10, then -10
  EXPECT_NEAR(Checked([&] { return sf31987(a_, 1, c_); }), 4 * std::cos(-10.0) * 2.5, 1e-3);
}

TEST_F(LeverArmProduct, ASmallFactorIsReplacedAndNoBlockIsNone) {
  theta_ = 0;
  EXPECT_NEAR(Checked([&] { return sf31987(a_, 1, c_); }), 4 * 2.5 * 9, 1e-3);  // no 107109: 3 squared
  UL none = Obj();
  EXPECT_EQ(Checked([&] { return sf31987(none, 1, c_); }), -1.0);
  EXPECT_EQ(Shown(), std::vector<double>{461529});
  UL noCentre = Obj();
  EXPECT_EQ(Checked([&] { return sf31987(a_, 1, noCentre); }), -1.0);
  EXPECT_EQ(angle_->Calls(), 1u);
}

}  // namespace axis_choice_test
