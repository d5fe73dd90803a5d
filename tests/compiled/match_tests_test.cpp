// Match tests of the pair test (segment direction, three near points) and
// the frame-to-frame matrix of the first point objects of a ring.
#include <cmath>

#include "topic_checks.h"

namespace match_tests_test {

class MatchTests : public TopicTest {
 public:
  void SetUp() override {
    TopicTest::SetUp();
    g90495 = 360;
  }
};

TEST_F(MatchTests, SegmentDirectionWithinTheWindowOrHalfATurnOff) {
  const std::vector<double> sel = PlantSentinels({266278, 266878, 267178});
  SetLit(278289, 1);
  SetLit(266528, 2);
  SetLit(267053, 3);
  SetLit(277139, 21);  // x's own points
  SetLit(277264, 21);  // no group record
  SetLit(277389, 1);
  SetLit(277614, 2);
  SetLit(278039, 2);
  SetLit(278164, 1);
  SetLit(266403, 2);  // half a turn
  // the direction of (p, q) is the angle planted for p and q
  std::map<std::pair<UL, UL>, double> dir;
  StandIn window(25625, 5.0);
  StandIn angle(25541, [&](const std::vector<double>& a) { return dir[{(UL)a[0], (UL)a[1]}]; });
  StandIn diff(25518, [](const std::vector<double>& a) { return std::fabs(a[0] - a[1]); });
  const UL x = W("mx"), y = W("my");
  const std::vector<UL> xs = Ws({"xp1", "xp2"}), ys = Ws({"yq1", "yq2"});
  for (UL p : xs) Put(x, 103376, p);
  for (UL q : ys) Put(y, 259890, q);
  struct {
    double beta, want;
    UL cond;
    const char* what;
  } const kCases[] = {
      {33, sel[0], 1, "within the window"},
      {208, sel[1], 2, "only half a turn off is within it"},
      {60, sel[2], 3, "neither"},
  };
  dir[{xs[0], xs[1]}] = 30;
  for (const auto& k : kCases) {
    dir[{ys[1], ys[0]}] = k.beta;  // B's positions read the second value first
    EXPECT_EQ(Call(25863, {0.0, (double)x, (double)y, 21.0}), k.want) << k.what;
    EXPECT_EQ(oifret, k.cond) << k.what;
  }

  // a group record in m: its points only
  const UL g = W("mgroup");
  const std::vector<UL> gs = Ws({"gq1", "gq2"});
  for (UL p : gs) Put(g, 255535, p);
  dir[{gs[0], gs[1]}] = 33;
  dir[{ys[1], ys[0]}] = 33;
  EXPECT_EQ(Call(25863, {0.0, (double)x, (double)y, (double)g}), sel[0]);
  EXPECT_EQ(angle.Args(angle.Calls() - 2), (std::vector<double>{(double)gs[0], (double)gs[1]}));
}

TEST_F(MatchTests, ThreePointsNearTheirMappedPoints) {
  const std::vector<double> sel = PlantSentinels({267164, 269914});
  SetLit(278535, 1);
  SetLit(269289, 0);
  SetLit(279880, 21);
  SetLit(279614, 21);
  SetLit(270722, 360);  // the window as it stands
  const double near = 41;
  SetLit(279325, near);
  SetLit(279060, near);
  SetLit(278783, near);
  UsePoints();
  StandIn window(25625, 0.1);
  StandIn distance(25690, [&](const std::vector<double>& a) {
    const Xyz &p = points[(UL)a[0]], &q = points[(UL)a[1]];
    return std::hypot(p.x - q.x, p.y - q.y);
  });
  StandIn nearTest(25635, [&](const std::vector<double>& a) {
    const Xyz &p = points[(UL)a[1]], &q = points[(UL)a[2]];
    return std::hypot(p.x - q.x, p.y - q.y) <= a[0] ? near : 0.0;
  });
  // the tolerance is the larger distance from the first point times the
  // window: 1 at size 1, 2 at size 2
  struct {
    double size, shift, want;
    const char* what;
  } const kCases[] = {
      {1, 0.8, sel[0], "within the tolerance"},
      {1, 1.5, sel[1], "beyond it"},
      {2, 1.5, sel[0], "the same deviation at twice the size"},
      {2, 2.5, sel[1], "twice the size needs twice the deviation to fail"},
  };
  UL code = 330000;
  int i = 0;
  for (const auto& k : kCases) {
    UL x = W(("tx" + std::to_string(i)).c_str()), y = W(("ty" + std::to_string(i++)).c_str());
    const double px[3][2] = {{0, 0}, {10, 0}, {0, 5}};
    for (const auto& p : px) {
      Put(x, 103376, Point(++code, p[0] * k.size, p[1] * k.size));
      Put(y, 259890, Point(++code, p[0] * k.size + k.shift, p[1] * k.size));
    }
    EXPECT_EQ(Call(25653, {0.0, (double)x, (double)y, 21.0}), k.want) << k.what;
    EXPECT_EQ(oifret, k.want == sel[0] ? 1u : 0u) << k.what;
  }

  // two mapped points only: no match, and nothing is measured
  UL x = W("shortx"), y = W("shorty");
  for (int k = 0; k < 3; k++) Put(x, 103376, Point(++code, k, 0));
  for (int k = 0; k < 2; k++) Put(y, 259890, Point(++code, k, 0));
  UL before = distance.Calls();
  EXPECT_EQ(Call(25653, {0.0, (double)x, (double)y, 21.0}), sel[1]);
  EXPECT_EQ(distance.Calls(), before);
}

TEST_F(MatchTests, FrameMatrixFromTheFirstPointObjects) {
  SetLit(10390, 0);
  SetLit(10402, 1);
  SetLit(267339, 3);
  SetLit(267964, 0);
  PlantWord(270464, "NoPointHeld");
  std::vector<std::vector<double>> handed;
  StandIn matrix(25473, [&](const std::vector<double>& a) {
    handed.push_back(Nums((UL)a[0]));
    return 0.0;
  });
  std::vector<UL> objs;
  for (int k = 0; k < 4; k++) {
    UL o = W(("fo" + std::to_string(k)).c_str());
    Put(o, 108536, 340001 + k);
    objs.push_back(o);
  }
  UL out = ListOf({W("stale")});
  UL r = ListOf(objs);
  EXPECT_EQ(Call(25586, {(double)r, (double)out}, Becomes(out, 0)), (double)out);
  EXPECT_TRUE(Elems(out).empty());
  UL shortRing = ListOf({objs[0], W("nopoint")});
  Call(25586, {(double)shortRing, (double)out});
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[0], (std::vector<double>{340001, 340002, 340003})) << "the count's first point objects";
  EXPECT_EQ(handed[1], (std::vector<double>{340001, 0})) << "a shorter ring: what it holds";
  EXPECT_TRUE(OnScreenText("NoPointHeld"));
}

}  // namespace match_tests_test
