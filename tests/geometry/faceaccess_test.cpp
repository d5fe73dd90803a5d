// The work face area and the small accessors of the face, block and matrix
// tables.
#include "geometry/geo_fixture.h"

namespace faceaccess_test {

// A face of two runs of face intersection: the square 0..100 in z = 0, and
// faces 1 and 2 as the later run makes them.
class WorkFaces : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    PutFace(0, 1, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    // the contact nodes of the collision test lie far from every face
    SetNode(rbCenPoi1, 5000, 5000, 5000);
    SetNode(rbCenPoi2, 5000, 5000, 6000);
  }
  // Run 1 is face 0, run 2 is face `later`.
  static void Runs(int32_t later) {
    ASSERT_EQ(CopyRbpfWork(0, 1, 1), 1);
    ASSERT_EQ(CopyRbpfWork(later, later + 1, 2), 1);
  }
};

TEST_F(WorkFaces, SameFacesHaveNoStretchedEdge) {
  Runs(0);
  EXPECT_EQ(SameFaceLens(0, 1, 1), 1);
  rbWorkEdgeLen1 = rbWorkEdgeLen2 = 7;
  const int32_t keep = rgh;
  EXPECT_EQ(WorkFacesEdgeNodes(1), 0);
  EXPECT_EQ(rbWorkEdgeLen1, 0.0);
  EXPECT_EQ(rbWorkEdgeLen2, 0.0);
  EXPECT_EQ(rgh, keep);
}

// The first edge whose length changed decides: 1 when it only slid along its
// own line, 0 when it left its line, whatever the later edges did.
TEST_F(WorkFaces, FirstChangedEdgeDecides) {
  struct Case {
    const char* what;
    std::array<double, 3> v0, v1;
    int want;
    double len1, len2;
  };
  const Case kCases[] = {
      {"grown along its line", {0, 0, 0}, {120, 0, 0}, 1, 100, 120},
      {"shrunk along its line", {10, 0, 0}, {100, 0, 0}, 1, 100, 90},
      {"moved sideways and grown", {0, 10, 0}, {120, 10, 0}, 0, 0, 0},
  };
  for (const Case& c : kCases) {
    // the later edges stretch along their lines too
    PutFace(1, 1, {c.v0, c.v1, {100, 130, 0}, {0, 130, 0}});
    Runs(1);
    EXPECT_EQ(SameFaceLens(0, 1, 1), 1) << c.what;
    const int32_t keep = rgh;
    EXPECT_EQ(WorkFacesEdgeNodes(1), c.want) << c.what;
    EXPECT_NEAR(rbWorkEdgeLen1, c.len1, 1e-9) << c.what;
    EXPECT_NEAR(rbWorkEdgeLen2, c.len2, 1e-9) << c.what;
    EXPECT_EQ(rgh, keep) << c.what;
  }
}

TEST_F(WorkFaces, AllowedContactsDoNotCount) {
  PutFace(1, 1, {{0, 0, 0}, {120, 0, 0}, {140, 130, 0}, {0, 130, 0}});
  Runs(1);
  SetNode(rbCenPoi1, 0, 0, 5);  // the moving block touches at the corner
  // the grown first edge has a contact end; the next changed edge, from
  // (100, 0) to (100, 100) against (120, 0) to (140, 130), left its place
  EXPECT_EQ(WorkFacesEdgeNodes(1), 0);
  rbColSkip = 1;  // contacts are not left out while the robot is laid
  EXPECT_EQ(WorkFacesEdgeNodes(1), 1);
  EXPECT_NEAR(rbWorkEdgeLen2, 120, 1e-9);
}

TEST_F(WorkFaces, VertexCountsAndCopyBounds) {
  PutFace(1, 1, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}});
  Runs(1);
  EXPECT_EQ(SameFaceLens(0, 1, 1), 0) << "three vertices against four";
  EXPECT_EQ(SameFaceLens(0, 1, 2), 0) << "b - a and c - a differ";
  EXPECT_EQ(SameFaceLens(3, 3, 3), 0);

  EXPECT_EQ(CopyRbpfWork(0, 1200, 1), 0);
  EXPECT_TRUE(Drawn("Er.OvrRbpflC"));
  EXPECT_EQ(CopyRbpfWork(-1, 5, 1), 0);
  EXPECT_EQ(CopyRbpfWork(0, 1, 3), 1) << "another half copies nothing";

  // more than 40 faces: only 40 reach the half, the other half stays
  for (int f = 0; f < 50; f++) rbpf[f][0] = 1000 + f;
  rbWorkFace[WorkFaceHalf][0] = -5;
  EXPECT_EQ(CopyRbpfWork(0, 50, 1), 1);
  EXPECT_EQ(rbWorkFace[39][0], 1039);
  EXPECT_EQ(rbWorkFace[WorkFaceHalf][0], -5);
}

TEST_F(WorkFaces, CoplanarRowsAndAreaValues) {
  PutFace(1, 1, {{5, 5, 0}, {50, 5, 0}, {5, 50, 0}});
  PutFace(2, 1, {{5, 5, 10}, {50, 5, 10}, {5, 50, 10}});
  Runs(2);
  const int32_t keep = rgh;
  EXPECT_EQ(IfWorkFaceCoplanar(0, 1, 1), 1);
  EXPECT_EQ(IfWorkFaceCoplanar(0, 2, 1), 0);
  EXPECT_EQ(IfWorkFaceCoplanar(40, 1, 1), 0) << "row past the half";
  EXPECT_EQ(IfWorkFaceCoplanar(0, 1, 1200), 0);
  EXPECT_EQ(rgh, keep);

  struct Case {
    int32_t area, f, i;
    double want;
  };
  const Case kCases[] = {
      {0, 2, 2, 10}, {1, 0, 3, 100}, {2, 0, 2, 10}, {3, 0, 0, 0}, {1, 40, 0, 0}, {0, 1200, 0, 0}, {1, 0, 120, 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(GetAreaFaceVal(c.area, c.f, c.i), c.want) << c.area << " " << c.f;
}

class FaceAccess : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    PutFace(0, 1, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}});
    PutFace(1, 2, {{0, 0, 50}, {10, 0, 50}, {10, 10, 50}});
    PutFace(2, 1, {{1, 2, 3}});
    PutFace(3, 1, {{4, 5, 6}});
    PutFace(4, 1, {{7, 8, 9}});
    rbpf[5][0] = PolyEnd;  // an empty face in use
    rbpfl = 6;
  }
};

TEST_F(FaceAccess, FaceValues) {
  struct Case {
    int32_t f, i;
    double want;
  };
  const Case kCases[] = {
      {0, 3, 100}, {1, 8, 50}, {0, 12, PolyEnd},  // the end mark
      {0, 120, PolyEnd}, {0, -1, PolyEnd}, {6, 0, PolyEnd},  // at rbpfl
      {-1, 0, PolyEnd}, {1200, 0, PolyEnd},
  };
  for (const Case& c : kCases) EXPECT_EQ(GetRbpfVal(c.f, c.i), c.want) << c.f << " " << c.i;
  rbpf[7][5] = 42;  // past rbpfl
  EXPECT_EQ(GetRbpfValW(7, 5), 42);
  EXPECT_EQ(GetRbpfValW(1200, 0), PolyEnd);
  EXPECT_EQ(GetRbpfValW(0, 120), PolyEnd);
  EXPECT_TRUE(Drawn("ErGetRbpfValWOvr.face=1200"));
}

// Accessors that index a table refuse a place out of it with a report and
// give 0.
TEST_F(FaceAccess, OwnersTimesAndLinksHeldToTheirTables) {
  rbTimeD[4] = 2.5;
  rbLowerBlk[3] = 2;
  rbLowerAxis[3] = 9;
  EXPECT_EQ(GetRblay(1), 2);
  EXPECT_EQ(GetRbTimeD(4), 2.5);
  EXPECT_EQ(UpperBlk(3), 2);
  EXPECT_EQ(LowerAxis(3), 9);
  EXPECT_EQ(MaxBlkNum(), 200);
  EXPECT_EQ(BlkSlotCount(), 200);
  struct Bad {
    const char* tag;
    std::function<double()> call;
  };
  const Bad kBad[] = {
      {"ErGetRblayOvr.face=1200", [] { return (double)GetRblay(1200); }},
      {"ErGetRbTimeDOvr.face=-1", [] { return GetRbTimeD(-1); }},
      {"ErUpperBlkOvr.blk=200", [] { return (double)UpperBlk(200); }},
      {"ErLowerAxisOvr.blk=-5", [] { return (double)LowerAxis(-5); }},
      {"ErSetColExclFaceOvr.face=1200", [] { return (double)SetColExclFace(1200); }},
  };
  rbColExclFace = 3;
  for (const Bad& b : kBad) {
    EXPECT_EQ(b.call(), 0.0) << b.tag;
    EXPECT_TRUE(Drawn(b.tag)) << b.tag;
  }
  EXPECT_EQ(rbColExclFace, 3);
  EXPECT_EQ(SetColExclFace(5), 5);
  EXPECT_EQ(rbColExclFace, 5);
}

TEST_F(FaceAccess, PointOnFace) {
  struct Case {
    double x, y, z;
    int32_t f;
    int want;
  };
  const Case kCases[] = {
      {50, 50, 5, 0, 1},      // above the face, near its plane
      {50, 50, -4, 0, 1},
      {50, 50, 10.5, 0, 0},   // too far from the plane, however it lies
      {150, 50, 0, 0, 0},     // in the plane, outside
      {50, 50, 0, 1200, 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(IfPoiOnFace(c.x, c.y, c.z, c.f), c.want) << c.x << " " << c.z;
}

TEST_F(FaceAccess, VerticesReadAndOverwritten) {
  ResultPoi[0] = -1;
  EXPECT_EQ(GetFaceVertex(0, 6), 1);
  EXPECT_TRUE(Near3(ResultPoi, 100, 100, 0));
  struct Case {
    int32_t f, pos;
  };
  const Case kRefused[] = {{5, 0}, {0, 12}, {0, 117}, {0, -3}, {6, 0}, {1200, 0}};
  for (const Case& c : kRefused) {
    ResultPoi[0] = -1;
    EXPECT_EQ(GetFaceVertex(c.f, c.pos), 0) << c.f << " " << c.pos;
    EXPECT_EQ(ResultPoi[0], -1);
    EXPECT_EQ(SetFaceVertices(c.f, c.pos, 7, 7, 7), 0) << c.f << " " << c.pos;
  }
  EXPECT_EQ(rbpf[0][12], PolyEnd) << "no vertex appended at the end mark";
  EXPECT_EQ(SetFaceVertices(0, 9, 7, 8, 9), 1);
  EXPECT_TRUE(Near3(rbpf[0] + 9, 7, 8, 9));
}

TEST_F(FaceAccess, NextLiveFaceOfABlock) {
  rbft[3] = 1;
  rbft[4] = 2;
  std::vector<int32_t> got;
  for (int32_t f = NextFaceNumInBlk(NotFound, 1); f != NotFound && got.size() < 10; f = NextFaceNumInBlk(f, 1))
    got.push_back(f);
  EXPECT_EQ(got, std::vector<int32_t>({0, 2}));
  EXPECT_EQ(NextFaceNumInBlk(NotFound, 2), 1);
  EXPECT_EQ(NextFaceNumInBlk(NotFound, 9), NotFound);
  EXPECT_EQ(NextFaceNumInBlk(-7, 1), 0);
}

TEST_F(FaceAccess, AxisPointChecked) {
  EXPECT_EQ(SetBlkAxisPoiChk(3, 20, 1, 2, 3), 1);
  EXPECT_TRUE(Near3(rbAxis[3][20], 1, 2, 3));
  EXPECT_EQ(SetBlkAxisPoiChk(200, 1, 1, 2, 3), 0);
  EXPECT_EQ(SetBlkAxisPoiChk(3, 21, 4, 4, 4), 0);
  EXPECT_EQ(SetBlkAxisPoiChk(-1, 0, 4, 4, 4), 0);
  EXPECT_TRUE(Near3(rbAxis[4][0], 0, 0, 0));
}

// rbe from six node numbers in a ring, as RbeFrom2Axes makes it from the
// nodes themselves.
class MatrixRing : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
  }
  static UL NumVar(double x) {
    UL v = NewEmptyRing();
    DefVar(v);
    PutVarNumber(v, x);
    return v;
  }
  static UL Ring(const std::vector<UL>& vals) {
    UL h = NewEmptyRing();
    for (UL v : vals) AppendToRing(v, h);
    return h;
  }
};

TEST_F(MatrixRing, FramesFromNodeNumbers) {
  int32_t a = N(0, 0, 0), b = N(1, 0, 0), c = N(0, 1, 0);
  int32_t d = N(5, 5, 5), e = N(5, 6, 5), f = N(4, 5, 5);  // turned by 90 about z
  RbeFrom2Axes(a, b, c, d, e, f);
  double want[9];
  memcpy(want, rbe, sizeof want);
  for (double& m : rbe) m = -9;
  const int32_t keep = rgh;
  UL ring = Ring({NumVar(a), NumVar(b), NumVar(c), NumVar(d), NumVar(e), NumVar(f)});
  EXPECT_EQ(RbeAxToAx(ring), 1);
  for (int i = 0; i < 9; i++) EXPECT_NEAR(rbe[i], want[i], 1e-12) << i;
  EXPECT_EQ(rgh, keep);
  EXPECT_FALSE(Traced("Er.RbeAxToAx"));
}

TEST_F(MatrixRing, ElementsThatAreNoNumbers) {
  int32_t a = N(0, 0, 0), b = N(1, 0, 0), c = N(0, 1, 0);
  // a word among the numbers: reported, node 0
  UL ring = Ring({NumVar(a), WordCode("x"), NumVar(c), NumVar(a), NumVar(b), NumVar(c)});
  EXPECT_EQ(RbeAxToAx(ring), 1);
  EXPECT_TRUE(Drawn("Er.RbeAxToAx "));
  EXPECT_TRUE(Traced("Er.RbeAxToAx "));
  // a ring of three meets its head and goes on with its first cell
  ClearReports();
  EXPECT_EQ(RbeAxToAx(Ring({NumVar(a), NumVar(b), NumVar(c)})), 1);
  EXPECT_TRUE(Drawn("Er.RbeAxToAx "));
  EXPECT_EQ(RbeAxToAx(0), 0);
  EXPECT_EQ(RbeAxToAx(DDTC), 0);
}

}  // namespace faceaccess_test
