// Face edge and face point procedures: the base edge with its corner frame
// in both corner modes and in another mode, the point placed by two
// fractions, the projection on the face under a point or under the first
// neighbour point over a face; the refusals, the scratch rings and the
// points deleted on every path.
#include <cmath>
#include <memory>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/globals.h"
#include "plane_geometry_fixture.h"

namespace face_edge_points_test {


class FaceEdgePoints : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    g86696 = 0;
    message_ = std::make_unique<StandIn>(35851, 0.0);
    for (const auto& [c, x] : std::initializer_list<std::pair<UL, double>>{
             // the base edge: corner direction (0, -1, 0), other direction (1, 0, 0)
             {784725, 0}, {784875, -1}, {785300, 0}, {782450, 1}, {783150, 0}, {783675, 0},
             {785475, 4004}, {786600, 1}, {787250, 6001}, {772413, 1}, {773913, 2},
             {776659, 0}, {777184, 0}, {777609, 0}, {778084, 90}, {778134, 6002}, {777634, 6003},
             // the point by two fractions
             {777793, 1}, {778318, 2}, {781843, 1}, {781993, 2}, {780918, 4004}, {781618, 6101},
             {777493, 6102}, {777318, 2}, {781493, 3}, {775818, 0.9}, {780718, 0.8},
             // the projection under a point: counts 1 to 8, limit 9
             {792907, 0}, {10289, 1}, {785419, 9}, {784162, 1}, {785436, 2}, {778439, 3}, {776419, 4},
             {792829, 5}, {786637, 6}, {784228, 7}, {781160, 8}, {786494, 4444}, {782369, 6201},
             {777894, 6202}})
      SetLit(c, x);
    for (UL c : {790094, 786587, 779178, 782403, 786487, 792611, 776728, 782978, 780619, 791487, 792710, 786844})
      SetLit(c, 0);
  }
  void TearDown() override {
    message_.reset();
    PlaneGeometry::TearDown();
  }
  static std::vector<Xyz> PointsOf(double r) {
    std::vector<Xyz> out;
    for (UL p : Elems(CodeOf(r))) out.push_back(XyzOf(p));
    return out;
  }
  // An edge word that finds the edge (a, b) and keeps the directions asked.
  StandIn::Script Edge(Xyz a, Xyz b, bool found = true) {
    return [this, a, b, found](const std::vector<double>& x) {
      asked_.push_back(XyzOf(x[1]));
      if (!found) return 4004.0;
      sfApndVal(sfNewPoi(a.x, a.y, a.z), x[3]);
      sfApndVal(sfNewPoi(b.x, b.y, b.z), x[3]);
      return 4005.0;
    };
  }
  std::unique_ptr<StandIn> message_;
  std::vector<Xyz> asked_;
};

TEST_F(FaceEdgePoints, BaseEdgeAndCornerFrame) {
  const double f = Face({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});  // normal (0, 0, 1)
  StandIn edge(48121, Edge({0, 0, 0}, {2, 0, 0}));
  double sign[2] = {0, 0};
  const double modes[2] = {784450, 784675};
  for (int k = 0; k < 2; k++) {
    const double d = sMakeRing();
    sfApndVal(7, d);  // emptied
    EXPECT_TRUE(Same(Checked([&] { return sf48230(f, modes[k], 0.9, d); }, 3 * poiCells_ + 2 * ElementCells()),
                     6002));
    const std::vector<Xyz> pts = PointsOf(d);
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_TRUE(IsAt(sfNthVal(d, 1), {0, 0, 0}));
    EXPECT_TRUE(IsAt(sfNthVal(d, 2), {2, 0, 0}));
    EXPECT_NEAR(pts[2].x, 0, 1e-5);
    EXPECT_NEAR(std::fabs(pts[2].y), 2, 1e-5) << "the far end turned a quarter about the near end";
    sign[k] = pts[2].y;
  }
  EXPECT_LT(sign[0] * sign[1], 0) << "the reversed normal turns the other way";
  // another mode word: the edge in the other direction, nothing handed on
  const double d = sMakeRing();
  EXPECT_TRUE(Same(Call(48230, {f, 784451, 0.9, d}), 6003));
  EXPECT_EQ(sfRingLen(d), 0);
  ASSERT_EQ(asked_.size(), 3u);
  EXPECT_EQ(asked_[0].y, -1);
  EXPECT_EQ(asked_[2].x, 1);
  EXPECT_TRUE(message_->Calls() == 0);
}

TEST_F(FaceEdgePoints, NoBaseEdge) {
  const double f = Face({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  StandIn edge(48121, Edge({}, {}, false));
  for (double mode : {784450.0, 784451.0}) {
    const double d = sMakeRing();
    EXPECT_TRUE(Same(Call(48230, {f, mode, 0.9, d}), 6001));
    EXPECT_EQ(sfRingLen(d), 0);
  }
  ASSERT_EQ(message_->Calls(), 2u);
  EXPECT_EQ(message_->Args(0)[0], 786550);
}

TEST_F(FaceEdgePoints, PointByTwoFractions) {
  StandIn base(48230, [](const std::vector<double>& a) {
    sfApndVal(sfNewPoi(0, 0, 0), a[3]);
    sfApndVal(sfNewPoi(4, 0, 0), a[3]);
    sfApndVal(sfNewPoi(0, 4, 0), a[3]);
    return 6002.0;
  });
  StandIn side(48121, Edge({0, 3, 0}, {0, 0, 0}));
  struct Case {
    double b, c;
    Xyz want;
  } cases[] = {{0, 0, {0, 0, 0}}, {1, 0, {4, 0, 0}}, {0, 1, {0, 3, 0}}, {0.5, 1.0 / 3, {2, 1, 0}}, {-1, 2, {-4, 6, 0}}};
  for (const Case& c : cases) EXPECT_TRUE(IsAt(Call(48242, {9, c.b, c.c, 791418}, poiCells_), c.want)) << c.b << " " << c.c;
  ASSERT_FALSE(asked_.empty());
  EXPECT_EQ(asked_[0].x, -4) << "the side edge lies towards the first end";
  EXPECT_EQ(base.Args(0)[1], 784450);
  EXPECT_TRUE(message_->Calls() == 0);
}

TEST_F(FaceEdgePoints, PointByTwoFractionsRefusals) {
  // another mode word
  EXPECT_TRUE(Same(Call(48242, {9, 0.5, 0.5, 791419}), 6102));
  // no base edge: the corner word leaves the ring empty
  {
    StandIn base(48230, 6001.0);
    EXPECT_TRUE(Same(Call(48242, {9, 0.5, 0.5, 791418}), 6101));
  }
  // no side edge
  StandIn base(48230, [](const std::vector<double>& a) {
    for (int k = 0; k < 3; k++) sfApndVal(sfNewPoi(k, 0, 0), a[3]);
    return 6002.0;
  });
  StandIn side(48121, Edge({}, {}, false));
  EXPECT_TRUE(Same(Call(48242, {9, 0.5, 0.5, 791418}), 6101));
  std::vector<double> words;
  for (UL k = 0; k < message_->Calls(); k++) words.push_back(message_->Args(k)[0]);
  EXPECT_EQ(words, (std::vector<double>{777018, 781393}));
}

TEST_F(FaceEdgePoints, ProjectionOnTheFaceUnderAPoint) {
  // faces lie where y > 5 and z < 3, b = (5, 5, 3): of the neighbours only
  // (c, c, -c) and (-c, c, -c) are over one, the sixth try first
  std::vector<Xyz> tried;
  StandIn under(37522, [&](const std::vector<double>& a) {
    const Xyz p = XyzOf(a[0]);
    tried.push_back(p);
    return p.y > 5 && p.z < 3 ? 12.0 : 4444.0;
  });
  StandIn project(31979, [](const std::vector<double>& a) {
    const Xyz p = XyzOf(a[0]);
    return sfNewPoi(p.x, p.y, a[1]);
  });
  const double b = Pt(5, 5, 3);
  EXPECT_TRUE(IsAt(Call(48213, {77, b, 0.5, 791418}, poiCells_), {5.5, 5.5, 12}));
  ASSERT_EQ(tried.size(), 7u);
  const Xyz want[7] = {{5, 5, 3}, {5.5, 4.5, 3.5}, {5.5, 4.5, 2.5}, {4.5, 4.5, 3.5}, {4.5, 4.5, 2.5}, {5.5, 5.5, 3.5},
                       {5.5, 5.5, 2.5}};
  for (int k = 0; k < 7; k++) {
    EXPECT_NEAR(tried[k].x, want[k].x, 1e-6) << k;
    EXPECT_NEAR(tried[k].y, want[k].y, 1e-6) << k;
    EXPECT_NEAR(tried[k].z, want[k].z, 1e-6) << k;
  }
  EXPECT_EQ(under.Args(0)[1], 77);
  // over a face at once, the other projecting word
  tried.clear();
  EXPECT_TRUE(IsAt(Call(48213, {77, Pt(0, 9, 0), 0.5, 388760}, poiCells_), {0, 9, 12}));
  EXPECT_EQ(tried.size(), 1u);
  // a face found for another mode word: the test answer, no point
  EXPECT_TRUE(Same(Call(48213, {77, Pt(0, 9, 0), 0.5, 5}), 6202));
  // no face under any neighbour
  tried.clear();
  EXPECT_TRUE(Same(Call(48213, {77, Pt(0, 0, 9), 0.5, 791418}), 6201));
  EXPECT_EQ(tried.size(), 9u);
  EXPECT_TRUE(IsAt(b, {5, 5, 3}));
}

TEST_F(FaceEdgePoints, ProjectionTriesWithoutAnOffsetOrWithoutEnd) {
  std::vector<Xyz> tried;
  StandIn under(37522, [&](const std::vector<double>& a) {
    tried.push_back(XyzOf(a[0]));
    return 4444.0;
  });
  // the second try count matches no row: that try has no point to test
  SetLit(785436, 20);
  EXPECT_TRUE(Same(Call(48213, {77, Pt(0, 0, 0), 1, 791418}), 6201));
  EXPECT_EQ(tried.size(), 8u);
  // a count that never grows towards its limit
  SetLit(10289, 0);
  SetLit(792907, 5);
  tried.clear();
  EXPECT_TRUE(Same(Call(48213, {77, Pt(0, 0, 0), 1, 791418}), 6201));
  EXPECT_GT(tried.size(), 9u);
}

}  // namespace face_edge_points_test
