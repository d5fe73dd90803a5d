// Palm alignment to a target point: the aim point built from the two
// directions, the twist turn only above its tolerance, the palm without a
// block, and every point made deleted again. The point words are scripted
// to their contracts.
#include <cmath>
#include <vector>

#include "hand_task_fixture.h"

namespace palm_alignment_test {

class PalmAlignment : public HandTaskWords {
 protected:
  void SetUp() override {
    HandTaskWords::SetUp();
    using A = const std::vector<double>&;
    auto copy = [](double p) { return sfNewPoi(sfPoiX(p), sfPoiY(p), sfPoiZ(p)); };
    stands_.emplace_back(std::make_unique<StandIn>(29825, [copy](A a) { return copy(a[0]); }));
    stands_.emplace_back(std::make_unique<StandIn>(29834, [copy](A a) { return copy(a[0]); }));
    stands_.emplace_back(std::make_unique<StandIn>(32018, [copy](A a) { return copy(a[0]); }));
    stands_.emplace_back(std::make_unique<StandIn>(29675, [](A a) {
      return sfNewPoi(sfPoiX(a[0]) + sfPoiX(a[1]), sfPoiY(a[0]) + sfPoiY(a[1]), sfPoiZ(a[0]) + sfPoiZ(a[1]));
    }));
    stands_.emplace_back(std::make_unique<StandIn>(29683, [](A a) {
      return sfNewPoi(sfPoiX(a[0]) - sfPoiX(a[1]), sfPoiY(a[0]) - sfPoiY(a[1]), sfPoiZ(a[0]) - sfPoiZ(a[1]));
    }));
    stands_.emplace_back(std::make_unique<StandIn>(29642, [](A a) {
      double x = sfPoiX(a[0]), y = sfPoiY(a[0]), z = sfPoiZ(a[0]), l = std::sqrt(x * x + y * y + z * z);
      return l == 0 ? 0.0 : sfNewPoi(x / l, y / l, z / l);
    }));
    stands_.emplace_back(std::make_unique<StandIn>(31898, [](A a) {
      return sfNewPoi(sfPoiX(a[0]) * a[1], sfPoiY(a[0]) * a[1], sfPoiZ(a[0]) * a[1]);
    }));
    stands_.emplace_back(std::make_unique<StandIn>(31889, [this](A) { return angle_; }));
    stands_.emplace_back(std::make_unique<StandIn>(19850, [this](A a) {
      shownPoints_.push_back(XYZ(a[0]));
      return 0.0;
    }));
    HandLits(32120, 30);
    HandLit(32120, 0, 0);  // none
    HandLit(32120, 2, 0);  // the origin: axis point 0 + 0
    HandLit(32120, 3, 0);
    HandLit(32120, 4, 2);  // k
    HandLit(32120, 5, 5);  // tolerance
    for (UL m : {10u, 20u}) {
      HandLit(32120, m + 8, 1);  // degrees per radian 1 / 1
      HandLit(32120, m + 9, 1);
    }
    PlantBlock(1, "palmblock", 2, 2, 2, 0, 0, 0);
    for (int k = 0; k < 3; k++) rbAxis[1][0][k] = 1;  // the origin O = (1, 1, 1)
    palm_ = BlockObject(1);
    BlockNumberOf(palm_);  // the engine's first look-up enters its block-number word
  }
  void TearDown() override {
    stands_.clear();
    HandTaskWords::TearDown();
  }
  std::vector<std::unique_ptr<StandIn>> stands_;
  std::vector<std::vector<double>> shownPoints_;
  double angle_ = 0;
  UL palm_ = 0;
};

TEST_F(PalmAlignment, APalmWithoutABlockIsRefused) {
  UL bare = Obj();
  EXPECT_EQ(Whole(Call(32120, {(double)bare, 1, 1, 1, 2, 2, 2})), 0);
  EXPECT_TRUE(WasShown(462147));
  EXPECT_TRUE(shownPoints_.empty());
}

TEST_F(PalmAlignment, AimPointAlongTheCommonDirectionAndEveryPointDeleted) {
  // palm point and target both along +x from O: u1 = u2 = (1, 0, 0)
  EXPECT_EQ(Whole(Call(32120, {(double)palm_, 3, 1, 1, 7, 1, 1})), Whole(Distinct(32120, 1)));
  ASSERT_FALSE(shownPoints_.empty());
  const auto& A = shownPoints_[0];  // shown right after message word 461472
  EXPECT_NEAR(A[0], 1 + 2, 1e-6);   // O + k u1
  EXPECT_NEAR(A[1], 1, 1e-6);
  EXPECT_NEAR(A[2], 1, 1e-6);
  // both measurements are shown: A, then three points each
  EXPECT_EQ(shownPoints_.size(), 7u);
}

TEST_F(PalmAlignment, TheTwistTurnsOnlyAboveItsTolerance) {
  struct {
    double angle;
    bool turns;
  } const kCases[] = {{5, false}, {-5, false}, {5.5, true}, {-6, true}, {0, false}};
  for (const auto& c : kCases) {
    angle_ = c.angle;
    messages_.emplace(22818, 0.0);
    Call(32120, {(double)palm_, 3, 1, 1, 1, 7, 1});
    EXPECT_EQ(WasShown(460862), c.turns) << c.angle;
  }
}

}  // namespace palm_alignment_test
