// Tipping about an edge of the support triangle: the four refusals, no load
// and a load inside the triangle (the object comes to rest), and a load that
// leads across the edge from the first axis point.
#include "point_body_fixture.h"

namespace edge_tipping_test {

constexpr UL kRecords = 402043, kAxis1 = 107867, kAxis2 = 107881, kSupport = 107157;
constexpr UL kState = 430628, kTipped = 431096;

class EdgeTipping : public PointBodies {
 protected:
  void SetUp() override {
    PointBodies::SetUp();
    Words({kRecords, kAxis1, kAxis2, kSupport, kState, kTipped});
    // tolerance, index, yes of the near-zero test, none, mode, ratio 1 and 2,
    // builder, result, yes of the crossing, yes of the triangle
    Lits(30842, {0.01, 1, 1, 0, 3, 1, 2, 9, 4711, 1, 1});
    for (UL w : {30806u, 30815u}) Lits(w, {0, 0});
    SetLit(421686, 56);
    SetLit(427716, 0);
    SetLit(431844, 0);
    SetLit(431849, 0);
    SetLit(431854, 1);
    SetLit(431859, 0);
    Lits(30897, {3, 3, 3});
    Lit(30890, 0, 0);
    SetLit(423750, 1);
    SetLit(426514, 0.1);
    Lit(30771, 2, 1);
    SetLit(419172, 3);
    SetLit(420741, 2);
    SetLit(425648, 0.2);
    SetLit(423823, 0);
    a = Obj();
    b = Obj();
    load = std::make_unique<StandIn>(30958, [this](const std::vector<double>&) {
      return refuse ? 4799.0 : sfNewPoi(f[0], f[1], f[2]);
    });
    inside = std::make_unique<StandIn>(30860, [this](const std::vector<double>&) { return passesInside; });
    turn = std::make_unique<StandIn>(30944, 2.0);
    builder = std::make_unique<StandIn>(30558, [this](const std::vector<double>& x) {
      made.push_back({sfPoiX(x[0]), sfPoiY(x[0]), sfPoiZ(x[0]), sfPoiX(x[1]), sfPoiY(x[1]), sfPoiZ(x[1])});
      return 0.0;
    });
    clear = std::make_unique<StandIn>(30549, 0.0);
  }
  // a's first motion record with its axis points, and b's support point.
  void Triangle(double c1x, double c2x, double px, double pz) {
    UL R = Obj();
    Put(a, kRecords, R);
    Put(R, kAxis1, CodeOf(Pt(c1x, 0, 0)));
    Put(R, kAxis2, CodeOf(Pt(c2x, 0, 0)));
    Put(b, kSupport, CodeOf(Pt(px, 0, pz)));
  }
  UL a = 0, b = 0;
  double f[3] = {0, 0, 0};
  bool refuse = false;
  double passesInside = 0;
  std::vector<std::vector<double>> made;
  std::unique_ptr<StandIn> load, inside, turn, builder, clear;
};

TEST_F(EdgeTipping, RefusalsChangeNothing) {
  struct Case {
    double c1x, c2x, px, pz;
    UL message;
  } cases[] = {
      {0, 0.005, 5, 10, 430608},   // the axis points at one place
      {0, 10, 0.005, 0, 430433},   // the support point on the first
      {0, 10, 10, 0.005, 430313},  // on the second
  };
  EXPECT_EQ(Call(30842, {(double)a, (double)b}), 4711);
  EXPECT_EQ(Shown(), std::vector<UL>{430198});  // no record
  for (const Case& k : cases) {
    a = Obj();
    b = Obj();
    Triangle(k.c1x, k.c2x, k.px, k.pz);
    EXPECT_EQ(Call(30842, {(double)a, (double)b}), 4711);
    EXPECT_EQ(Shown().back(), k.message);
  }
  EXPECT_EQ(load->Calls(), 0u);
  EXPECT_EQ(clear->Calls(), 0u);
  // a load the load word refuses is no vector to tip by
  refuse = true;
  EXPECT_EQ(Call(30842, {(double)a, (double)b}, 0), 4711);
  EXPECT_EQ(clear->Calls(), 0u);
  EXPECT_EQ(builder->Calls(), 0u);
}

TEST_F(EdgeTipping, NoLoadOrALoadInsideTheTriangleComesToRest) {
  Triangle(0, 10, 5, 10);
  for (double inner : {0.0, 1.0}) {
    Put(a, kState, kTipped);
    f[0] = inner ? -20 : 0.001;
    passesInside = inner;
    EXPECT_EQ(Call(30842, {(double)a, (double)b}, -kTriple), 4711);
    EXPECT_TRUE(ValuesOf(a, kState).empty());
  }
  EXPECT_EQ(clear->Calls(), 2u);
  EXPECT_EQ(inside->Calls(), 1u);  // a zero load is not tested against the triangle
  EXPECT_EQ(builder->Calls(), 0u);
}

TEST_F(EdgeTipping, ALoadAcrossTheFirstEdgeAddsARecordAboutIt) {
  Triangle(0, 10, 5, 10);
  f[0] = -20;
  EXPECT_EQ(Call(30842, {(double)a, (double)b}, kTriple), 4711);
  EXPECT_EQ(ValuesOf(a, kState), std::vector<UL>{kTipped});
  ASSERT_EQ(builder->Calls(), 1u);
  EXPECT_EQ(builder->Args(0)[3], 9);
  EXPECT_EQ(builder->Args(0)[4], 1);  // the turn 2 times 1 / 2
  EXPECT_EQ(builder->Args(0)[5], a);
  // the edge from the first axis point to the support point, in either order
  std::vector<double> e = made[0];
  std::vector<double> c1 = {0, 0, 0}, q = {5, 0, 10};
  std::vector<double> e1(e.begin(), e.begin() + 3), e2(e.begin() + 3, e.end());
  EXPECT_TRUE((e1 == c1 && e2 == q) || (e1 == q && e2 == c1));
  EXPECT_EQ(clear->Calls(), 0u);
}

TEST_F(EdgeTipping, ALoadAcrossTheAxisEdgeChoosesNoEdge) {
  Triangle(0, 10, 5, 10);
  f[2] = -20;
  EXPECT_EQ(Call(30842, {(double)a, (double)b}, kTriple), 4711);
  EXPECT_EQ(clear->Calls(), 1u);
  EXPECT_EQ(builder->Calls(), 0u);
  EXPECT_EQ(ValuesOf(a, kState), std::vector<UL>{kTipped});
}

TEST_F(EdgeTipping, ARatioWithANoughtDivisorMakesNoRecord) {
  Triangle(0, 10, 5, 10);
  f[0] = -20;
  Lit(30842, 6, 0);
  EXPECT_EQ(Call(30842, {(double)a, (double)b}, kTriple), 4711);
  EXPECT_TRUE(OnScreen("ErDiv0"));
  EXPECT_EQ(builder->Calls(), 0u);
}

}  // namespace edge_tipping_test
