// Single faces and single block axes, and the block lookup by name.
#include "geometry/geo_fixture.h"

namespace faces_test {

using Faces = GeoTest;

// The vertices of face f, ended by PolyEnd when they do not fill the row;
// the face's block, type and the table's end are left as they are.
void PutFaceVxs(int32_t f, std::initializer_list<P3> vs) {
  int k = 0;
  for (const auto& v : vs) {
    rbpf[f][3 * k] = v[0];
    rbpf[f][3 * k + 1] = v[1];
    rbpf[f][3 * k + 2] = v[2];
    k++;
  }
  if (k < FaceVxMax) rbpf[f][3 * k] = PolyEnd;
}

TEST_F(Faces, NormalFollowsTheVertexOrder) {
  PutFaceVxs(0, {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}});
  PutFaceVxs(1, {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}});
  PutFaceVxs(2, {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});   // collinear
  rbpfl = 3;
  EXPECT_EQ(FaceNormal(0), 1);
  EXPECT_TRUE(Near3(rbFaceNrm, 0, 0, 1));
  EXPECT_EQ(FaceNormal(2), 0);
  EXPECT_TRUE(Near3(rbFaceNrm, 0, 0, 1));   // kept
  EXPECT_EQ(IfNormalsAlign(0, 0, 1 - 1e-12), 1);
  EXPECT_EQ(IfNormalsAlign(0, 1, 0), 0);
  EXPECT_EQ(FaceNormal(FaceMax), 0);
  EXPECT_TRUE(Drawn("ErFaceNormalOvr.face=1200"));
}

TEST_F(Faces, BoundingBoxAndSize) {
  PutFaceVxs(0, {{0, 0, 0}, {10, 0, 0}, {10, 20, 4}});
  PutFaceVxs(1, {});
  rbpfl = 2;
  EXPECT_EQ(FaceBBox(0), 1);
  EXPECT_TRUE(Near3(ResultPoi, 5, 10, 2));
  EXPECT_NEAR(FaceSize(0), std::sqrt(25 + 100 + 4), 1e-12);
  ResultPoi[0] = 77;
  EXPECT_EQ(FaceBBox(1), 0);   // no vertex
  EXPECT_EQ(ResultPoi[0], 77);
  EXPECT_EQ(FaceBBox(2), 0);   // at the face count
  EXPECT_FALSE(Drawn("Ovr"));
  EXPECT_EQ(FaceBBox(-1), 0);   // a negative row is no row
  EXPECT_TRUE(Drawn("ErFaceBBoxOvr.face=-1"));
}

TEST_F(Faces, ReversingAFullFaceTwiceRestoresIt) {
  for (int i = 0; i < FaceLen; i++) rbpf[4][i] = i;
  EXPECT_EQ(InvtFace(4), 120);
  EXPECT_EQ(rbpf[4][0], 117);
  EXPECT_EQ(rbpf[4][2], 119);
  EXPECT_EQ(InvtFace(4), 120);
  for (int i = 0; i < FaceLen; i++) EXPECT_EQ(rbpf[4][i], i);

  PutFaceVxs(5, {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}});
  EXPECT_EQ(InvtFace(5), 9);
  EXPECT_TRUE(Near3(rbpf[5], 3, 3, 3));
  EXPECT_EQ(rbpf[5][9], PolyEnd);
  EXPECT_EQ(InvtFace(FaceMax), 0);
}

TEST_F(Faces, VertexCopiesAndComparisons) {
  PutFaceVxs(0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0.005, 0.005, 0}});
  EXPECT_EQ(SameVertexInFace(0, 0, 9), 1);
  EXPECT_EQ(SameVertexInFace(0, 0, 3), 0);
  PutFaceVxs(1, {{1, 1, 0.001}});
  EXPECT_EQ(SameVertex2Faces(0, 6, 1, 0), 1);
  EXPECT_EQ(SameVertex2Faces(0, 6, FaceMax, 0), 0);
  EXPECT_EQ(SameVertex2Faces(0, 118, 1, 0), 0);   // the vertex would run past the row
  EXPECT_TRUE(Drawn("ErSameVertex2FacesOvr.i=118"));

  FaceToRbary(0);
  EXPECT_EQ(rbary[12], PolyEnd);
  EXPECT_EQ(SameRbaryVertex(0, 9), 1);
  EXPECT_DOUBLE_EQ(RbaryVertexDist2(0, 6), 2);
  DelRbaryVertex(3);
  EXPECT_TRUE(Near3(rbary + 3, 1, 1, 0));
  EXPECT_EQ(rbary[9], PolyEnd);
  RbaryToFace(2);
  EXPECT_EQ(FaceVertexCount(2), 3);

  int32_t n = N(0, 0, 0);
  FaceVertexToNode(0, 6, n);
  EXPECT_TRUE(Near3(NodeArea[n], 1, 1, 0));
}

TEST_F(Faces, DeletingAVertexOfAFullFaceShortensIt) {
  for (int i = 0; i < FaceLen; i++) rbpf[0][i] = i;
  DelFaceVertex(0, 0);
  EXPECT_EQ(rbpf[0][0], 3);
  EXPECT_EQ(rbpf[0][114], 117);
  EXPECT_EQ(FaceVertexCount(0), 39);   // not the 40th vertex twice
  DelFaceVertex(0, FaceLen);
  DelFaceVertex(FaceMax, 0);
  EXPECT_TRUE(Drawn("ErDelFaceVertexOvr.i=120"));
  EXPECT_TRUE(Drawn("ErDelFaceVertexOvr.face=1200"));
}

// Rows, blocks and axis points of these verbs were taken as given; now they
// are checked and a bad one changes nothing.
TEST_F(Faces, RowsBlocksAndPointsAreChecked) {
  PutFaceVxs(3, {{1, 2, 3}, {4, 5, 6}});
  struct Case {
    const char* tag;
    std::function<int()> run;
  };
  const Case cases[] = {
      {"ErClearFaceValOvr.face=1200", [] { return ClearFaceVal(FaceMax, 0); }},
      {"ErClearFaceValOvr.i=120", [] { return ClearFaceVal(3, FaceLen); }},
      {"ErClearFaceValOvr.i=-1", [] { return ClearFaceVal(3, -1); }},
      {"ErRestoreBlkAxisFromBakOvr.blk=200", [] { return RestoreBlkAxisFromBak(BlkMax); }},
      {"ErBlkAxisPoiSumOvr.blk=-4", [] { return BlkAxisPoiSum(-4, 1, 0); }},
      {"ErBlkAxisPoiSumOvr.poi=21", [] { return BlkAxisPoiSum(5, 17, 4); }},
  };
  for (const Case& c : cases) {
    ClearReports();
    EXPECT_EQ(c.run(), 0) << c.tag;
    EXPECT_TRUE(Drawn(c.tag)) << c.tag;
    EXPECT_TRUE(TracedTag(c.tag)) << c.tag;
  }
  EXPECT_EQ(rbpf[3][0], 1);
  EXPECT_EQ(ClearFaceVal(3, 3), 1);
  EXPECT_EQ(FaceVertexCount(3), 1);
}

TEST_F(Faces, AxisShiftSinceKept) {
  rbAxis[7][9][0] = 5;
  ASSERT_EQ(RestoreBlkAxisFromBak(7), 1);
  ASSERT_EQ(BlkAxisPoiSum(7, 5, 4), 1);
  EXPECT_TRUE(Near3(ResultPoi, 0, 0, 0));
  rbAxis[7][9][0] = 8;
  rbAxis[7][9][2] = -1;
  ASSERT_EQ(BlkAxisPoiSum(7, 5, 4), 1);
  EXPECT_TRUE(Near3(ResultPoi, 3, 0, -1));
}

TEST_F(Faces, ProjectOnThreeNodesGivesTheNodesBack) {
  int32_t p = N(0, 0, 0), q = N(1, 0, 0), r = N(0, 1, 0), n = N(4, 5, 6);
  int32_t keep = rgh;
  EXPECT_EQ(ProjectNodeOn3Nodes(n, p, q, r), keep);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(Near3(ResultPoi, 4, 5, 0, 1e-9));
}

TEST_F(Faces, GroupOfBlockIsTheGroupOfItsFirstFace) {
  rbpfl = 3;
  rblay[0] = 2, rbg[0] = 11;
  rblay[1] = 5, rbg[1] = 12;
  rblay[2] = 5, rbg[2] = 13;
  EXPECT_EQ(GroupOfBlk(5), 12);
  EXPECT_EQ(GroupOfBlk(6), NotFound);
}

TEST_F(Faces, ForcedTraceLinesPutTheSwitchBack) {
  TraceSw = 0;
  ShowNowTime(12.5);
  EXPECT_EQ(TraceSw, 0u);
  EXPECT_TRUE(Traced("NowTime= 12.500 "));
  EXPECT_GT(NowTime(), 1.6e9);
}

TEST_F(Faces, ShowFacePrintsAtMostThirtyDoubles) {
  for (int i = 0; i < FaceLen; i++) rbpf[0][i] = i;
  ShowFace(0);
  EXPECT_EQ(gTextLog.size(), 1u + 2 * 30);
  EXPECT_EQ(gTextLog[0].bytes, "\nrbpf[0][]=");
  EXPECT_EQ(gTextLog.back().bytes, "29.000000 ");
}

class BlockNames : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
  }
  // name "cBlkNum" value, as a number variable or as a word.
  UL Named(const char* name, double num) {
    UL nv = NewEmptyRing();
    DefVar(nv);
    PutVarNumber(nv, num);
    return Store(name, nv);
  }
  UL Store(const char* name, UL value) {
    UL w = WordCode(name);
    to = w;
    ta = WordCode("cBlkNum");
    tv = value;
    SetTrpLinkMode();
    StoreTriple();
    return w;
  }
};

TEST_F(BlockNames, NumberOfAName) {
  EXPECT_EQ(BlockNumberOf(Named("BL00001", 2.6)), 3);
  EXPECT_EQ(BlockNumberOf(Named("RB1", 17)), 17);
  EXPECT_EQ(BlockNumberOf(Store("BL00002", WordCode("cYes"))), 0);   // a word, not a number
  EXPECT_EQ(BlockNumberOf(WordCode("NoSuchBlock")), 0);
  EXPECT_EQ(BlockNumberOf(0), 0);
  EXPECT_EQ(BlockNumberOf(DDTC), 0);
  EXPECT_FALSE(Drawn("Ovr"));
  EXPECT_EQ(BlockNumberOf(Named("BL00003", 250)), 0);   // no such block
  EXPECT_TRUE(Drawn("ErBlockNumberOfOvr.blk=250"));
}

}  // namespace faces_test
