// The face hubs: the box centre of a face, the faces and the distinct
// vertices of a block, the membership test of a point ring, the foot on a
// plane, the orthonormal axis frame and the vertex writers of one face. The
// engine's answers (no box 0, no vertex 0, no further face 1,000,000) are
// planted in the literal cells the words compare them with.
#include <cmath>
#include <vector>

#include "geometry/geometry.h"
#include "face_hubs_fixture.h"

namespace block_faces_test {

class BlockFaces : public FaceHubSection {
 protected:
  void SetUp() override {
    FaceHubSection::SetUp();
    // sf33342
    SetLit(493262, 0);
    SetLit(504972, Sentinel(1));
    PlantVertexWalk(Sentinel(2));
    // sf33386
    for (auto [c, x] : std::vector<std::pair<UL, double>>{
             {513967, 0}, {514102, 1200}, {513992, 0}, {514017, 1e6}, {514182, 1e6}, {514217, Sentinel(3)}})
      SetLit(c, x);
  }
};

TEST_F(BlockFaces, BoxCentreIsANewPointOrTheNoBoxLiteral) {
  PutFace(0, 1, {{0, 0, 0}, {4, 0, 0}, {4, 2, 6}});
  PutFace(1, 1, {});  // the first coordinate is the end marker
  double p = Checked([] { return sf33342(0); }, poi_);
  EXPECT_TRUE(Near(XyzOf(p), {2, 1, 3}));
  double q = Checked([] { return sf33342(0); }, poi_);
  EXPECT_NE(CodeOf(p), CodeOf(q)) << "each call makes a point of its own";
  sfDelPoi(p);
  sfDelPoi(q);
  for (double f : {1.0, 2.0, 1200.0, -5.0})
    EXPECT_EQ(Checked([&] { return sf33342(f); }), Sentinel(1)) << "face " << f;
}

TEST_F(BlockFaces, FacesOfABlockInRisingOrderWithoutForeignOrDeadFaces) {
  PutFace(0, 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  PutFace(1, 2, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  PutFace(2, 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  PutFace(3, 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  rbft[3] = 1;  // a face of a deleted block awaiting compaction
  PutFace(4, 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  double ring = OwnRing();
  sfApndVal(99, ring);  // emptied first
  double scratch = OwnRing();
  UL before = LiveCells();
  sfApndNum(5, scratch);
  const long numCell = (long)LiveCells() - (long)before;
  const double o1 = BlockObject(1);
  EXPECT_EQ(Checked([&] { return sf33386(o1, ring); }, 3 * numCell - 1), Sentinel(3));
  EXPECT_EQ(Nums(CodeOf(ring)), (std::vector<double>{0, 2, 4}));

  // The counter's limit stops the walk after two faces and keeps them.
  SetLit(514102, 3);
  sf33386(BlockObject(1), ring);
  EXPECT_EQ(Nums(CodeOf(ring)), (std::vector<double>{0, 2}));

  // No block, and a block without faces: an empty ring and the result.
  SetLit(514102, 1200);
  for (double n : {0.0, 7.0}) {
    EXPECT_EQ(sf33386(BlockObject(n), ring), Sentinel(3)) << n;
    EXPECT_TRUE(ElemsOf(ring).empty()) << n;
  }
}

TEST_F(BlockFaces, DistinctVerticesKeepTheFirstOfEachCluster) {
  // Two faces of block 1 share the corner (1, 0, 0); the second face meets a
  // copy of it within the tolerance, which goes. A face of block 2 and a dead
  // face of block 1 give nothing.
  PutFace(0, 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  PutFace(1, 2, {{5, 5, 5}, {6, 5, 5}, {6, 6, 5}});
  PutFace(2, 1, {{1.005, 0, 0}, {1, 0, 2}, {0, 0, 2}});
  PutFace(3, 1, {{9, 9, 9}, {8, 9, 9}, {8, 8, 9}});
  rbft[3] = 1;
  double ring = OwnRing();
  const double o2 = BlockObject(1);
  EXPECT_EQ(Checked([&] { return sf33369(o2, ring); }, 5 * PointInRing()), Sentinel(2));
  EXPECT_EQ(PointsOf(ring),
            (std::vector<std::vector<double>>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 2}, {0, 0, 2}}));

  // Beyond the tolerance on one axis the vertex is a point of its own.
  rbpf[2][1] = 0.02;
  double ring2 = OwnRing();
  const double o3 = BlockObject(1);
  EXPECT_EQ(Checked([&] { return sf33369(o3, ring2); }, 6 * PointInRing()), Sentinel(2));
  EXPECT_EQ(ElemsOf(ring2).size(), 6u);
}

TEST_F(BlockFaces, DistinctVerticesOfABoxAreItsEightCorners) {
  BoxAt(1, 0, 0, 0, 2, 3, 4);
  double ring = OwnRing();
  const double o4 = BlockObject(1);
  Checked([&] { return sf33369(o4, ring); }, 8 * PointInRing());
  auto pts = PointsOf(ring);
  ASSERT_EQ(pts.size(), 8u);
  const double size[3] = {2, 3, 4};
  for (const auto& p : pts)
    for (size_t k = 0; k < 3; k++) EXPECT_TRUE(p[k] == 0 || p[k] == size[k]) << p[k];
  for (size_t i = 0; i < pts.size(); i++)
    for (size_t j = 0; j < i; j++) EXPECT_NE(pts[i], pts[j]);
}

TEST_F(BlockFaces, DistinctVerticesFailures) {
  StandIn shown(22818, 0.0);
  PutFace(0, 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  PutFace(1, 1, {{0, 0, 3}, {1, 0, 3}, {1, 1, 3}});
  double ring = OwnRing();
  double stale = sfNewPoi(7, 7, 7);
  sfApndVal(stale, ring);  // the caller's own point: the ring is emptied, the point stays
  const double o5 = BlockObject(0);
  EXPECT_EQ(Checked([&] { return sf33369(o5, ring); }, -1), Sentinel(2));
  EXPECT_TRUE(ElemsOf(ring).empty());
  ASSERT_EQ(shown.Calls(), 1u);
  EXPECT_EQ(shown.Args(0)[0], 512640);
  sfDelPoi(stale);

  // The face limit: the points of the faces met so far stay.
  SetLit(512470, 2);
  const double o6 = BlockObject(1);
  EXPECT_EQ(Checked([&] { return sf33369(o6, ring); }, 3 * PointInRing()), Sentinel(2));
  EXPECT_EQ(PointsOf(ring), (std::vector<std::vector<double>>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
  ASSERT_EQ(shown.Calls(), 2u);
  EXPECT_EQ(shown.Args(1)[0], 513073);

  // A block without faces: an empty ring and no message.
  SetLit(512470, 1200);
  double ring2 = OwnRing();
  const double o7 = BlockObject(5);
  EXPECT_EQ(Checked([&] { return sf33369(o7, ring2); }), Sentinel(2));
  EXPECT_TRUE(ElemsOf(ring2).empty());
  EXPECT_EQ(shown.Calls(), 2u);
}

TEST_F(BlockFaces, VertexWalkWithAStepOfZeroEndsAtTheCap) {
  PutFace(0, 1, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  SetLit(511989, 0);
  double ring = OwnRing();
  const double o8 = BlockObject(1);
  EXPECT_EQ(Checked([&] { return sf33369(o8, ring); }, PointInRing()), Sentinel(2));
  EXPECT_EQ(ElemsOf(ring).size(), 1u) << "every later copy of the first vertex goes";
  EXPECT_NE(Screen().find("Er.VertexLoopOvr"), std::string::npos);
}

TEST_F(BlockFaces, NearMemberFlag) {
  SetLit(505590, Sentinel(4));
  SetLit(514232, Sentinel(5));
  double ring = OwnRing();
  double a = sfNewPoi(1, 2, 3);
  EXPECT_EQ(Checked([&] { return sf33378(a, ring, 0.5); }), Sentinel(4));
  EXPECT_EQ(oifret, CodeOf(Sentinel(4)));
  struct {
    std::vector<double> other;
    double tol, want;
  } const kCases[] = {
      {{1.4, 2.4, 3.4}, 0.5, Sentinel(5)},  // within on each axis
      {{1.5, 2.5, 3.5}, 0.5, Sentinel(5)},  // at the tolerance
      {{1.4, 2.4, 3.6}, 0.5, Sentinel(4)},  // one axis beyond
      {{1, 2, 3}, 0.0, Sentinel(5)},
  };
  for (const auto& k : kCases) {
    double q = sfNewPoi(k.other[0], k.other[1], k.other[2]);
    double r = OwnRing();
    sfApndVal(sfNewPoi(9, 9, 9), r);
    sfApndVal(q, r);
    EXPECT_EQ(Checked([&] { return sf33378(a, r, k.tol); }), k.want) << k.other[2];
    EXPECT_EQ(oifret, CodeOf(k.want));
  }
  sfDelPoi(a);
}

TEST_F(BlockFaces, FootOnAPlaneLeavesTheNodeCount) {
  SetLit(513665, Sentinel(6));
  double a = sfNewPoi(2, 3, 7), b = sfNewPoi(0, 0, 1), c = sfNewPoi(5, 0, 1), d = sfNewPoi(0, 5, 1);
  EXPECT_EQ(Checked([&] { return sf33352(a, b, c, d); }), Sentinel(6));
  EXPECT_NEAR(sfResX(), 2, 1e-9);
  EXPECT_NEAR(sfResY(), 3, 1e-9);
  EXPECT_NEAR(sfResZ(), 1, 1e-9);
  for (double p : {a, b, c, d}) sfDelPoi(p);
}

TEST_F(BlockFaces, OrthonormalFrameOfABlockObject) {
  SetLit(512950, 0);
  SetLit(513496, Sentinel(7));
  const double o9 = BlockObject(0);
  EXPECT_EQ(Checked([&] { return sf33361(o9, 1); }), Sentinel(7));
  BoxAt(1, 0, 0, 0, 2, 3, 4);
  for (int p = 0; p < 4; p++)
    for (int k = 0; k < 3; k++) rbAxis[1][p + 1][k] = 0;
  rbAxis[1][2][0] = 3;  // x end
  rbAxis[1][3][0] = 1;  // y end, not at a right angle
  rbAxis[1][3][1] = 2;
  rbAxis[1][4][2] = 5;  // z end
  const double o10 = BlockObject(1);
  EXPECT_EQ(Checked([&] { return sf33361(o10, 1); }), 1);
  EXPECT_TRUE(Near3(rbAxis[1][2], 1, 0, 0, 1e-9));
  EXPECT_TRUE(Near3(rbAxis[1][3], 0, 1, 0, 1e-9));
  EXPECT_TRUE(Near3(rbAxis[1][4], 0, 0, 1, 1e-9));
}

class FaceVertexWriters : public BlockFaces {
 protected:
  void SetUp() override {
    BlockFaces::SetUp();
    PlantWord(513047, "vsep");
    // sf33393 and sf33400: start, counter start, limit, no vertex, step
    for (UL c : {512469u, 513494u, 512365u, 513102u}) SetLit(c, 0);
    for (UL c : {513852u, 514262u}) SetLit(c, 1200);
    for (UL c : {512505u, 514209u}) SetLit(c, 0);
    for (UL c : {513439u, 513754u}) SetLit(c, 3);
    PutFace(0, 1, {{1, 2, 3}, {-4.5, 0, 6}});
    PutFace(1, 1, {});
    TraceFromHere();
  }
};

TEST_F(FaceVertexWriters, TraceGetsEachVertexAndTheSeparator) {
  Checked([] { return sf33400(0); });
  EXPECT_TRUE(Traced(" 1.000  2.000  3.000 vsep  -4.500  0.000  6.000 vsep ")) << Trace();
  EXPECT_EQ(Trace().find('\n'), std::string::npos) << "no line break of its own";
  std::string before = Trace();
  Checked([] { return sf33400(1); });
  Checked([] { return sf33400(5000); });
  EXPECT_EQ(Trace(), before) << "a face without vertices, or none, writes nothing";
  SetLit(514262, 2);  // the counter's limit: one vertex
  TraceFromHere();
  Checked([] { return sf33400(0); });
  EXPECT_EQ(Trace().find("4.500"), std::string::npos) << Trace();
}

TEST_F(FaceVertexWriters, ScreenGetsEachVertexAndTheSeparator) {
  Checked([] { return sf33393(0); });
  EXPECT_TRUE(OnScreen("vsep")) << Screen();
  EXPECT_TRUE(OnScreen("-4.5")) << Screen();
  EXPECT_TRUE(Trace().empty()) << Trace();
}

}  // namespace block_faces_test
