// Vectors, angles and alignment over block frames: the angle of a point
// about a frame of three points (on a temporary block that is gone again
// afterwards, and never made when the frame is degenerate or the block table
// full), the angle about a block's own axes, an axis vector, points at a
// stored distance, the distance of two axis points, a point along a
// direction, the wrap of an angle, the chain alignment that stops at the
// first refusal, and the turn of a grasp point.
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/motion_processes/motion_processes.h"
#include "point_library_fixture.h"

namespace frame_vectors_test {

constexpr UL kFrameObject = 561041, kStored = 87969, kLink = 104685;

class FrameVectors : public PointLibrary {
 protected:
  void SetUp() override {
    PointLibrary::SetUp();
    Words({kFrameObject, kStored, kLink});
    sfDeclNumAtr(kStored);
    SetLit(10289, 1);
    SetLit(10300, 1);
    // sf46355: tolerance, refusals, the frame's axis points
    SetLit(582472, 1e-6);
    SetLit(582581, 71);
    SetLit(583931, 72);
    SetLit(579916, 73);
    SetLit(581292, 1);
    SetLit(581667, 2);
    SetLit(578219, 3);
    SetLit(580542, 1);
    message_ = std::make_unique<StandIn>(35851, 0.0);
    // the axis point setter: point k of the object's block := (x, y, z)
    axisSet_ = std::make_unique<StandIn>(34347, [](const std::vector<double>& a) {
      int n = (int)CodeOf(First(CodeOf(a[0]), kBlk));
      int k = (int)CodeOf(a[1]);
      rbAxis[n][k][0] = a[2];
      rbAxis[n][k][1] = a[3];
      rbAxis[n][k][2] = a[4];
      return 0.0;
    });
  }
  void TearDown() override {
    message_.reset();
    axisSet_.reset();
    PointLibrary::TearDown();
  }
  // Axis point k of block n := (x, y, z).
  static void Axis(int n, int k, const Xyz& v) {
    rbAxis[n][k][0] = v.x;
    rbAxis[n][k][1] = v.y;
    rbAxis[n][k][2] = v.z;
  }
  // Runs a word that answers a new point, checks it kept only that point,
  // and gives its coordinates (the point deleted).
  Xyz PointOf(const std::function<double()>& word) {
    double p = Checked(word, poiCells_);
    Xyz v = XyzOf(p);
    EXPECT_TRUE(IsPoi(CodeOf(p)));
    sfDelPoi(p);
    return v;
  }
  std::unique_ptr<StandIn> message_, axisSet_;
};

TEST_F(FrameVectors, TheAngleOfAPointAboutAFrameOfThreePoints) {
  PlantBlock(1);
  PlantBlock(2);
  const double before = sfBlkCount();
  // origin a, the frame's second axis point d (+z) and third b (+y): in
  // the frame, y runs towards b and z towards d, and the angle is taken
  // from y towards z
  double a = Pt(1, 1, 1), b = Pt(1, 2, 1), d = Pt(1, 1, 2);
  struct Case {
    Xyz c;
    double want;
  } cases[] = {
      {{1, 2, 1}, 0},            // towards b
      {{1, 1, 3}, M_PI / 2},     // towards d
      {{6, 2, 0}, -M_PI / 4},    // y 1, z -1, whatever x
      {{1, 0, 1}, M_PI},         // away from b
  };
  for (const Case& k : cases) {
    double c = Pt(k.c);
    EXPECT_NEAR(Checked([&] { return sf46355(a, b, c, d); }), k.want, 1e-6) << k.c.x << " " << k.c.y;
    sfDelPoi(c);
    EXPECT_EQ(sfBlkCount(), before);
    EXPECT_TRUE(ValuesOf(kFrameObject, kBlk).empty());
  }
  for (double p : {a, b, d}) sfDelPoi(p);
}

TEST_F(FrameVectors, ADegenerateFrameIsRefusedBeforeAnyBlockIsAdded) {
  PlantBlock(1);
  const double before = sfBlkCount();
  double a = Pt(1, 1, 1), same = Pt(1, 1, 1), b = Pt(1, 2, 1), c = Pt(0, 1, 1), d = Pt(1, 1, 2);
  struct Case {
    double b, c, d, want, word;
  } cases[] = {{same, c, d, 71, 582531}, {b, same, d, 72, 583856}, {b, c, same, 73, 580667}};
  for (const Case& k : cases) {
    UL shown = (UL)Shown().size();
    EXPECT_EQ(R6(Checked([&] { return sf46355(a, k.b, k.c, k.d); })), k.want);
    EXPECT_EQ(Shown().at(shown), k.word);
    EXPECT_EQ(sfBlkCount(), before);
    EXPECT_EQ(axisSet_->Calls(), 0u);
  }
  // a full block table: no temporary block overwrites the last one
  sfSetBlkCount(200);
  EXPECT_EQ(Checked([&] { return sf46355(a, b, c, d); }), 0);
  EXPECT_EQ(sfBlkCount(), 200);
  EXPECT_EQ(axisSet_->Calls(), 0u);
  EXPECT_TRUE(ValuesOf(kFrameObject, kBlk).empty());
  for (double p : {a, same, b, c, d}) sfDelPoi(p);
}

TEST_F(FrameVectors, TheWrapBringsAnAngleIntoItsRangeAndKeepsTheBounds) {
  SetLit(587780, 180);
  SetLit(588186, -180);
  SetLit(585783, -180);
  SetLit(589200, 180);
  SetLit(588093, 360);
  struct Case {
    double a, want;
  } cases[] = {{190, -170}, {-190, 170}, {180, 180}, {-180, -180}, {45.5, 45.5}};
  for (const Case& k : cases) EXPECT_NEAR(Checked([&] { return sf36237(k.a); }), k.want, 1e-6) << k.a;
}

TEST_F(FrameVectors, APointAlongADirection) {
  double a = Pt(1, 1, 1), b = Pt(4, 5, 1);
  Xyz v = PointOf([&] { return sf36144(a, b, 10); });
  EXPECT_NEAR(v.x, 7, 1e-6);
  EXPECT_NEAR(v.y, 9, 1e-6);
  EXPECT_NEAR(v.z, 1, 1e-6);
  sfDelPoi(a);
  sfDelPoi(b);
}

TEST_F(FrameVectors, AxisVectorsDistancesAndTheStoredDistance) {
  UL o = FrameBlock(1, {1, 1, 1}, {3, 1, 1}, {1, 4, 1});
  // the vector: point (b, c + 0) minus point (b, 0)
  SetLit(581288, 0);
  SetLit(581493, 0);
  Xyz v = PointOf([&] { return sf36072(o, 1, 2); });
  EXPECT_NEAR(v.y, 3, 1e-6);
  EXPECT_NEAR(v.x, 0, 1e-6);
  // the distance of axis points 2 and 3
  SetLit(580610, 2);
  SetLit(584038, 0);
  SetLit(584163, 3);
  SetLit(584288, 0);
  EXPECT_NEAR(Checked([&] { return sf36136(o); }), std::sqrt(13.0), 1e-6);
  // the stored distance along the axis from point 1 to point 2
  SetLit(582521, 1);
  SetLit(584441, 1);
  SetLit(583122, 1);
  SetLit(579996, 0);
  SetLit(580997, 1);
  SetLit(582997, 74);
  PutNum(o, kStored, 5);
  Xyz w = PointOf([&] { return sf36096(o); });
  EXPECT_NEAR(w.x, 6, 1e-6);
  EXPECT_NEAR(w.y, 1, 1e-6);
  // too small: the refusal, and no point
  UL small = FrameBlock(2, {1, 1, 1}, {3, 1, 1}, {1, 4, 1});
  PutNum(small, kStored, 0.5);
  EXPECT_EQ(R6(Checked([&] { return sf36096(small); })), 74);
  EXPECT_EQ(message_->Calls(), 1u);
}

TEST_F(FrameVectors, ThePointAtTheStoredDistanceOfTheChainsEndPart) {
  SetLit(584299, 0);
  SetLit(583184, 0);
  SetLit(583674, 1);
  SetLit(582973, 81);
  SetLit(583109, 82);
  SetLit(585369, 83);
  SetLit(583913, 0);
  SetLit(584134, 0);
  UL g = FrameBlock(2, {10, 0, 0}, {11, 0, 0}, {10, 1, 0});
  UL a = Obj(), c = Obj();
  Put(a, kLink, c);
  Put(c, kLink, g);
  PutNum(g, kStored, 3);
  Xyz v = PointOf([&] { return sf36154(a); });
  EXPECT_NEAR(v.x, 13, 1e-6);
  EXPECT_NEAR(v.y, 0, 1e-6);
  // missing parts and a short distance
  UL lone = Obj(), half = Obj();
  Put(half, kLink, Obj());
  EXPECT_EQ(R6(Checked([&] { return sf36154(lone); })), 81);
  EXPECT_EQ(R6(Checked([&] { return sf36154(half); })), 82);
  SetLit(583674, 4);
  EXPECT_EQ(R6(Checked([&] { return sf36154(a); })), 83);
  EXPECT_EQ(message_->Calls(), 3u);
}

TEST_F(FrameVectors, TheAngleAboutABlocksAxesTakesTheSelectedAxisPoint) {
  UL o = FrameBlock(1, {1, 1, 1}, {3, 1, 1}, {1, 4, 1});
  SetLit(583947, 1);
  SetLit(581123, 0);
  SetLit(581372, 11);
  SetLit(584545, 12);
  SetLit(583367, 13);
  SetLit(581527, 2);
  SetLit(584916, 0);
  SetLit(578649, 3);
  SetLit(583092, 0);
  SetLit(583492, 1);
  SetLit(583217, 0);
  SetLit(582467, 3);
  SetLit(582717, 2);
  std::vector<std::vector<double>> seen;
  StandIn angle(46355, [&](const std::vector<double>& a) {
    seen.push_back({sfPoiX(a[0]), sfPoiY(a[0]), sfPoiX(a[3]), sfPoiY(a[3])});
    return 2.0;
  });
  double c = Pt(0, 0, 0), d = Pt(0, 0, 1);
  EXPECT_NEAR(Checked([&] { return sf36108(o, 12, c, d); }), 3, 1e-6);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (std::vector<double>{1, 1, 1, 4}));  // O at point 1, X at point 3
  EXPECT_EQ(angle.Args(0)[1], c);
  EXPECT_EQ(angle.Args(0)[2], d);
  // a selector of no axis: no angle is taken and no point kept
  EXPECT_EQ(Checked([&] { return sf36108(o, 99, c, d); }), 0);
  EXPECT_EQ(angle.Calls(), 1u);
  sfDelPoi(c);
  sfDelPoi(d);
}

TEST_F(FrameVectors, AlignmentTurnsTheSecondBlockByTheAngleBetweenTheAxes) {
  UL a = FrameBlock(1, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
  UL b = FrameBlock(2, {5, 5, 5}, {5, 6, 5}, {4, 5, 5});
  SetLit(585269, 1);
  SetLit(585274, 1);
  SetLit(585279, 1);
  SetLit(581288, 0);
  SetLit(581493, 0);
  SetLit(585284, 1);
  SetLit(585289, 0);
  SetLit(585294, 12);
  SetLit(585299, 77);
  SetLit(585304, 91);
  std::vector<Xyz> pts;
  StandIn angle(36108, [&](const std::vector<double>& v) {
    pts.push_back(XyzOf(v[2]));
    pts.push_back(XyzOf(v[3]));
    return 0.25;
  });
  StandIn turn(30431, 0.0);
  EXPECT_EQ(R6(Checked([&] { return sf36063(a, b); })), 91);
  ASSERT_EQ(pts.size(), 2u);
  // b's origin plus b's axis, and b's origin plus a's axis
  EXPECT_NEAR(pts[0].y, 6, 1e-6);
  EXPECT_NEAR(pts[1].x, 6, 1e-6);
  EXPECT_EQ(angle.Args(0)[0], b);
  ASSERT_EQ(turn.Calls(), 1u);
  EXPECT_EQ(turn.Args(0), (std::vector<double>{(double)b, 77, 0.25}));
}

TEST_F(FrameVectors, TheChainAlignmentStopsAtTheFirstRefusedTurn) {
  for (UL c : {582916, 584229, 581280}) SetLit(c, 0);
  SetLit(584104, 61);
  SetLit(580030, 62);
  SetLit(582518, 63);
  SetLit(576615, 100);
  SetLit(579531, 101);
  SetLit(579656, 102);
  SetLit(581530, 64);
  SetLit(581656, 65);
  SetLit(580031, 66);
  SetLit(581782, 67);
  UL p = Obj(), a = Obj(), c = Obj(), g = Obj();
  Put(p, kLink, a);
  Put(a, kLink, c);
  Put(c, kLink, g);
  std::vector<double> answers;
  StandIn align(36063, [&](const std::vector<double>&) {
    double r = answers.empty() ? 0 : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return r;
  });
  answers = {0, 101, 0};
  EXPECT_EQ(R6(Checked([&] { return sf36053(a); })), 65);
  ASSERT_EQ(align.Calls(), 2u);  // the last pair is not turned
  EXPECT_EQ(align.Args(0), (std::vector<double>{(double)p, (double)a}));
  EXPECT_EQ(align.Args(1), (std::vector<double>{(double)a, (double)c}));
  answers = {0, 0, 0};
  EXPECT_EQ(R6(Checked([&] { return sf36053(a); })), 67);
  EXPECT_EQ(align.Args(4), (std::vector<double>{(double)c, (double)g}));
  // missing parent, child, grandchild
  EXPECT_EQ(R6(Checked([&] { return sf36053(p); })), 61);
  EXPECT_EQ(R6(Checked([&] { return sf36053(g); })), 62);
  EXPECT_EQ(R6(Checked([&] { return sf36053(c); })), 63);
  EXPECT_EQ(align.Calls(), 5u);
}

TEST_F(FrameVectors, TheGraspPointTurnedAboutTheAxisIsStoredInTheTargetsFrame) {
  UL target = FrameBlock(1, {10, 0, 0}, {11, 0, 0}, {10, 1, 0});
  UL line = Obj();
  SetLit(581198, 93);
  StandIn first(34125, [](const std::vector<double>&) { return Pt(1, 2, 3); });
  StandIn turned(35693, [](const std::vector<double>& a) {
    return Pt(sfPoiX(a[3]) + 10, sfPoiY(a[3]), sfPoiZ(a[3]) + a[2]);
  });
  Xyz stored{};
  StandIn store(35502, [&](const std::vector<double>& a) {
    stored = XyzOf(a[0]);
    return 0.0;
  });
  double c = Pt(0, 0, 0), d = Pt(0, 0, 1);
  EXPECT_EQ(R6(Checked([&] { return sf35704(target, line, c, d, 4); })), 93);
  EXPECT_EQ(turned.Args(0)[0], c);
  EXPECT_EQ(turned.Args(0)[1], d);
  // (11, 2, 7) in the world is (1, 2, 7) in the target's frame
  EXPECT_NEAR(stored.x, 1, 1e-6);
  EXPECT_NEAR(stored.y, 2, 1e-6);
  EXPECT_NEAR(stored.z, 7, 1e-6);
  EXPECT_EQ(store.Args(0)[1], line);
  sfDelPoi(c);
  sfDelPoi(d);
}

}  // namespace frame_vectors_test
