// Walks over the vertices of one face: three consecutive vertices with the
// wrap and the restart, the first edge near a point, the first edge in a
// direction, the lowest and highest edge, the farthest and nearest vertex,
// the face turned against another; the closing edge, ties, the pass limits
// and a walk whose cells would never let it end.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/startup/globals.h"
#include "plane_geometry_fixture.h"

namespace face_edge_walks_test {


class FaceEdgeWalks : public PlaneGeometry {
 protected:
  void SetUp() override {
    PlaneGeometry::SetUp();
    g86696 = 0;
    message_ = std::make_unique<StandIn>(35851, 0.0);
    SetLit(10289, 1);     // the pass count's step
    SetLit(468914, 1);    // the point between two points: weights 1 - t and t
    // three consecutive vertices: start, steps 3, restart at 0, misses read 0
    Cells({{790998, 0}, {791003, 0}, {791016, 1}, {791021, 3}, {791026, 0}, {791039, 0}, {791044, 3},
           {791049, 0}, {791062, 0}, {791067, 4001}});
    // the edge near a point
    Cells({{792587, 99}, {792435, 0}, {791808, 0}, {791605, 0}, {780835, 4002}, {786510, 100}, {786985, 2},
           {787185, 0}, {775669, 0}, {776019, 3}, {775944, 0}, {773713, 1}, {774338, 0}, {773088, 4003},
           {791698, 1}, {786860, 3}});
    // the edge in a direction
    Cells({{776637, 0}, {776887, 0}, {777012, 0}, {777537, 4004}, {777712, 100}, {778287, 3}, {778712, 0},
           {779312, 0}, {779637, 3}, {779812, 0}, {780462, 1}, {780937, 0}, {781262, 0.5}, {782037, 4005},
           {782312, 1}, {782712, 3}});
    // the lowest or highest edge: refusal 5000, so the highest starts at -6000
    Cells({{779205, 5000}, {779330, 0}, {779455, 0}, {779580, 0}, {779705, -1000}, {779930, 100}, {781555, 4},
           {781905, 0}, {782155, 3}, {782480, 0}, {782755, 0}, {783605, 1}, {784580, 0.5}, {785680, 0.5},
           {786205, 1}, {786480, 3}});
    // the farthest or nearest vertex
    Cells({{790809, 0}, {790934, -1}, {773688, -1}, {774313, 0}, {775839, 1e9}, {778430, -1}, {776464, 0},
           {777089, 100}, {778039, 5}, {778214, 4006}, {778339, 0}, {779739, 3}, {780289, 4007}});
    // the face turned against another
    Cells({{780794, 4008}, {790319, 4009}, {781503, 4010}});
  }
  void TearDown() override {
    message_.reset();
    PlaneGeometry::TearDown();
  }
  static void Cells(std::initializer_list<std::pair<UL, double>> cells) {
    for (const auto& [c, x] : cells) SetLit(c, x);
  }
  // The points of ring r, three numbers each.
  static std::vector<double> Points(double r) {
    std::vector<double> out;
    for (UL p : Elems(CodeOf(r))) {
      Xyz v = XyzOf(p);
      out.insert(out.end(), {v.x, v.y, v.z});
    }
    return out;
  }
  std::vector<double> Messages() const {
    std::vector<double> out;
    for (UL k = 0; k < message_->Calls(); k++) out.push_back(message_->Args(k)[0]);
    return out;
  }
  // The cells a ring of n new points keeps.
  long Kept(int n) const { return n * (poiCells_ + ElementCells()); }
  static double Square() { return Face({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}); }

  std::unique_ptr<StandIn> message_;
};

TEST_F(FaceEdgeWalks, ThreeConsecutiveVertices) {
  TraceSw = 1;
  PlantWord(791037, "SecondWrapped");
  PlantWord(791060, "ThirdWrapped");
  const double f = Square();
  struct Case {
    double start;
    std::vector<double> want;
    const char* wrap;
    std::vector<double> shown;
  } cases[] = {
      {0, {0, 0, 0, 2, 0, 0, 2, 2, 0}, nullptr, {}},
      {6, {2, 2, 0, 0, 2, 0, 0, 0, 0}, "ThirdWrapped", {}},
      {9, {0, 2, 0, 0, 0, 0, 2, 0, 0}, "SecondWrapped", {}},  // the last vertex, the restart, one step on
      {30, {0, 0, 0, 2, 0, 0, 2, 2, 0}, nullptr, {791014}},   // no vertex there: restarted
  };
  for (const Case& c : cases) {
    sfClrTestOut();
    const size_t shown = message_->Calls();
    const double r = sMakeRing();
    sfApndVal(7, r);  // emptied
    EXPECT_TRUE(Same(Checked([&] { return sf48042(f, c.start, r); }, Kept(3) - ElementCells()), 4001));
    EXPECT_EQ(Points(r), c.want) << c.start;
    const std::string t = ReadFileBytes("TestOut.txt");
    EXPECT_EQ(t.find("Wrapped") != std::string::npos, c.wrap != nullptr) << c.start;
    if (c.wrap) EXPECT_NE(t.find(c.wrap), std::string::npos) << c.start;
    const std::vector<double> all = Messages();
    EXPECT_EQ(std::vector<double>(all.begin() + shown, all.end()), c.shown) << c.start;
  }
}

TEST_F(FaceEdgeWalks, ThreeVerticesOfAFaceWithoutAnyEnds) {
  // a face past the table and an empty face: reported once, the ring left empty
  const double past = rbpfl + 5;
  for (double f : {past, Face({})}) {
    const size_t shown = message_->Calls();
    const double r = sMakeRing();
    sfApndVal(7, r);
    Checked([&] { return sf48042(f, 0, r); }, -ElementCells());
    EXPECT_EQ(sfRingLen(r), 0) << f;
    EXPECT_EQ(message_->Calls(), shown + 1) << f;
  }
}

TEST_F(FaceEdgeWalks, FirstEdgeNearAPoint) {
  const double f = Square();
  struct Case {
    Xyz b;
    double dist, result;
    std::vector<double> edge;
  } cases[] = {
      {{1, 0, 0}, 0, 4003, {0, 0, 0, 2, 0, 0}},
      {{5, 0, 0}, 0, 4003, {0, 0, 0, 2, 0, 0}},   // beyond the end, on the line
      {{1, 0.5, 0}, 0, 4002, {}},                 // near, not on any line
      {{1, 1, 0}, 0.5, 4002, {}},
      {{1, 1, 0}, 1, 4003, {0, 0, 0, 2, 0, 0}},   // the first of four at 1
      {{0, 1, 0}, 0, 4003, {0, 2, 0, 0, 0, 0}},   // the closing edge
      {{3, 7, 0}, 0.5, 4002, {}},
  };
  for (const Case& c : cases) {
    const double r = sMakeRing(), b = Pt(c.b);
    sfApndVal(7, r);
    const long kept = c.edge.empty() ? -ElementCells() : Kept(2) - ElementCells();
    EXPECT_TRUE(Same(Checked([&] { return sf48112(f, b, c.dist, r); }, kept), c.result)) << c.b.x << " " << c.b.y;
    EXPECT_EQ(Points(r), c.edge) << c.b.x << " " << c.b.y;
  }
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FaceEdgeWalks, EdgeWalksStopAtTheirPassLimits) {
  const double f = Square();
  SetLit(786510, 3);
  SetLit(777712, 2);
  const double r = sMakeRing();
  EXPECT_TRUE(Same(Call(48112, {f, Pt(9, 9, 9), 0, r}), 4002));
  EXPECT_EQ(sfRingLen(r), 0);
  EXPECT_TRUE(Same(Call(48121, {f, Pt(0, -1, 0), 1.5, r}), 4004));
  SetLit(779930, 2);
  EXPECT_TRUE(Same(Call(48172, {f, 784080, 0}), 5000));
  SetLit(777089, 2);
  EXPECT_TRUE(Same(Call(48143, {f, Pt(0, 0, 0), 779114}), 4006));
  EXPECT_EQ(Messages(), (std::vector<double>{786935, 786935, 781405, 777789}));
}

TEST_F(FaceEdgeWalks, AWalkThatNeverReachesItsLimitOrItsEndStillEnds) {
  // a count that does not grow and a position that does not move
  const double f = Square();
  SetLit(10289, 0);
  SetLit(786860, 0);
  SetLit(782712, 0);
  SetLit(786480, 0);
  SetLit(779739, 0);
  const double r = sMakeRing();
  EXPECT_TRUE(Same(Call(48112, {f, Pt(9, 9, 9), 0, r}), 4002));
  EXPECT_TRUE(Same(Call(48121, {f, Pt(0, -1, 0), 1.5, r}), 4004));
  EXPECT_TRUE(Same(Call(48172, {f, 784080, 0}), 5000));
  EXPECT_TRUE(Same(Call(48143, {f, Pt(0, 0, 0), 779114}), 4006));
  EXPECT_EQ(Messages(), (std::vector<double>{786935, 786935, 781405, 777789}));
  EXPECT_EQ(sfRingLen(r), 0);
}

TEST_F(FaceEdgeWalks, FirstEdgeInADirection) {
  const double f = Square();  // centre (1, 1, 0)
  struct Case {
    Xyz dir;
    double cosine, result;
    std::vector<double> edge;
  } cases[] = {
      {{0, -1, 0}, 0.9, 4005, {0, 0, 0, 2, 0, 0}},
      {{0, 5, 0}, 0.9, 4005, {2, 2, 0, 0, 2, 0}},
      {{-1, 0, 0}, 1, 4005, {0, 2, 0, 0, 0, 0}},  // the closing edge
      {{1, 1, 0}, 0.5, 4005, {2, 0, 0, 2, 2, 0}},
      {{1, 1, 0}, 0.9, 4004, {}},
      {{0, -1, 0}, 1.5, 4004, {}},
  };
  for (const Case& c : cases) {
    const double r = sMakeRing(), dir = Pt(c.dir);
    const long kept = c.edge.empty() ? 0 : Kept(2);
    EXPECT_TRUE(Same(Checked([&] { return sf48121(f, dir, c.cosine, r); }, kept), c.result)) << c.dir.x << " " << c.dir.y;
    EXPECT_EQ(Points(r), c.edge) << c.dir.x << " " << c.dir.y;
  }
  // above 1 no edge: each edge tried once, the closing one included
  std::vector<double> firstY;
  StandIn mid(31907, [&](const std::vector<double>& a) {
    Xyz p = XyzOf(a[0]), q = XyzOf(a[1]);
    firstY.push_back(p.y);
    return sfNewPoi((p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2);
  });
  const double r = sMakeRing();
  EXPECT_TRUE(Same(Call(48121, {f, Pt(0, -1, 0), 1.5, r}), 4004));
  ASSERT_EQ(mid.Calls(), 4u);
  EXPECT_EQ(firstY, (std::vector<double>{0, 0, 2, 2})) << "the closing edge runs from the last vertex";
  EXPECT_TRUE(Messages().empty());
}

TEST_F(FaceEdgeWalks, LowestAndHighestEdge) {
  const double square = Face({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});
  // middles at y 0, 0, 2, 2: two lowest, two highest (the closing edge)
  const double ties = Face({{0, 1, 0}, {2, -1, 0}, {4, 1, 0}, {2, 3, 0}});
  const double empty = Face({});
  struct Case {
    double face, word, want;
  } cases[] = {
      {square, 784080, 0}, {square, 785430, 6}, {ties, 784080, 3}, {ties, 785430, 9},
      {square, 784081, 5000}, {empty, 784080, 5000}, {rbpfl + 5.0, 785430, 5000},
  };
  for (const Case& c : cases) EXPECT_TRUE(Same(Call(48172, {c.face, c.word, 0}), c.want)) << c.face << " " << c.word;
}

TEST_F(FaceEdgeWalks, FarthestAndNearestVertex) {
  const double f = Square();
  struct Case {
    Xyz b;
    double word, want;
  } cases[] = {
      {{0, 0, 0}, 779114, 6}, {{0, 0, 0}, 779664, 0}, {{2.5, -1, 0}, 779664, 3},
      {{1, 1, 0}, 779114, 9}, {{1, 1, 0}, 779664, 9},  // all equal: the later vertex
      {{0, 0, 0}, 779115, 4007},
  };
  for (const Case& c : cases) EXPECT_TRUE(Same(Call(48143, {f, Pt(c.b), c.word}), c.want)) << c.word;
}

TEST_F(FaceEdgeWalks, FaceTurnedAgainstAnother) {
  const UL named = PlantBlock(3, "Crate");
  ASSERT_NE(named, 0u);
  StandIn normal(29650, [](const std::vector<double>&) { return sfNewPoi(0, 0, 1); });
  StandIn reversed(55810, [](const std::vector<double>& a) {
    Xyz n = XyzOf(a[0]);
    return sfNewPoi(-n.x, -n.y, -n.z);
  });
  double ordinal = 2;
  StandIn best(54994, [&](const std::vector<double>& a) {
    EXPECT_TRUE(IsAt(a[1], {0, 0, -1}));
    return ordinal;
  });
  const double want = sfNthFaceOfBlk(named, 2);
  EXPECT_TRUE(Same(Call(48182, {(double)named, 11}), want));
  EXPECT_EQ(normal.Args(0)[0], 11);
  EXPECT_EQ(best.Args(0)[0], (double)named);
  ordinal = 4008;  // no face
  EXPECT_TRUE(Same(Call(48182, {(double)named, 11}), 4009));
  // and its lowest or highest edge
  ordinal = 2;
  StandIn edge(48172, 77.0);
  EXPECT_TRUE(Same(Call(48203, {(double)named, 11, 785430}), 77));
  ASSERT_EQ(edge.Calls(), 1u);
  EXPECT_EQ(edge.Args(0)[0], want);
  EXPECT_EQ(edge.Args(0)[1], 785430);
  EXPECT_TRUE(Same(edge.Args(0)[2], 4010));
}

}  // namespace face_edge_walks_test
