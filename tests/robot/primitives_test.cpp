// The primitive builder: the box and the kinds built inline, the room in the
// face table, the vertex writer, the axis frames and the deletion of blocks.
#include "geometry/geo_fixture.h"
#include "robot/solids.h"

namespace primitives_test {

using Primitives = GeoTest;

TEST_F(Primitives, BoxHasSixOutwardFacesItsFramesAndItsVolume) {
  Builds(1, 5, 100, 200, 800);
  EXPECT_EQ(rbpfl, 6);
  EXPECT_EQ(rbpf[6][0], PolyEnd);
  for (int f = 0; f < 6; f++) {
    EXPECT_EQ(rblay[f], 5);
    EXPECT_EQ(rbft[f], 0);
    EXPECT_EQ(FaceVertexCount(f), 4);
    // Outward: the normal points away from the centre (50, 100, 400).
    ASSERT_EQ(FaceNormal(f), 1);
    const double* v = rbpf[f];
    double d = (v[0] - 50) * rbFaceNrm[0] + (v[1] - 100) * rbFaceNrm[1] + (v[2] - 400) * rbFaceNrm[2];
    EXPECT_GT(d, 0) << "face " << f;
  }
  auto faces = BlockFaces(5);
  EXPECT_TRUE(ClosedAndOriented(faces));
  EXPECT_NEAR(SignedVolume(faces), 100.0 * 200 * 800, 1e-6);
  EXPECT_TRUE(Near3(rbAxis[5][1], 50, 100, 0));
  EXPECT_TRUE(Near3(rbAxis[5][2], 50, 100, 1));
  EXPECT_TRUE(Near3(rbAxis[5][3], 50, 101, 0));
  EXPECT_TRUE(Near3(rbAxis[5][4], 49, 100, 0));
  EXPECT_TRUE(Near3(rbAxis[5][5], 50, 100, 800));
  EXPECT_TRUE(FrameOrthonormal(5, 1));
  EXPECT_TRUE(FrameOrthonormal(5, 5));
  EXPECT_TRUE(gTextLog.empty());
}

TEST_F(Primitives, ABuildThatDoesNotFitIsRefusedWhole) {
  struct Case { int kind; double c; int32_t from; int want; };
  const Case cases[] = {
      {1, 800, 1193, 1},  {1, 800, 1194, 0},    // six faces and the end row
      {2, 100, 1194, 1},  {2, 100, 1195, 0},
      {14, 100, 1179, 1}, {14, 100, 1180, 0},
      {3, 8, 1189, 1},    {3, 8, 1190, 0},      // ten faces
      {4303, 100, 1173, 1}, {4303, 100, 1174, 0},   // shape definitions check too
      {47, 10, 1174, 0},
  };
  for (const Case& k : cases) {
    ClearReports();
    rbpfl = k.from;
    rbpf[k.from][0] = PolyEnd;
    double keep = rbpf[k.from + 1][0] = 123;
    SetPrimSize(k.kind == 47 ? 300 : 200, k.kind == 47 ? 50 : 500, k.c, 0, 0);
    EXPECT_EQ(rbDefPrim(k.kind, 4), k.want) << k.kind << " at " << k.from;
    if (k.want) {
      EXPECT_GT(rbpfl, k.from);
      EXPECT_LT(rbpfl, FaceMax);
      EXPECT_EQ(rbpf[rbpfl][0], PolyEnd);
    } else {
      EXPECT_EQ(rbpfl, k.from) << k.kind;
      EXPECT_EQ(rbpf[k.from + 1][0], keep) << k.kind;   // nothing written
      EXPECT_TRUE(Drawn(k.kind == 3 ? "Er.Ov.rbpf.PrimS " : "Er.OvrRbpfl")) << k.kind;
      EXPECT_EQ(Traced("Er.OvrRbpfl"), k.kind == 1) << k.kind;   // kind 1 also traces it
    }
  }
}

TEST_F(Primitives, Roller) {
  SetPrimSize(200, 500, 30, 0, 0);
  ASSERT_EQ(rbDefPrim(3, 7), 1);
  EXPECT_EQ(rbPrimSize[2], 24);
  EXPECT_EQ(rbpfl, 26);
  EXPECT_EQ(FaceVertexCount(24), 24);
  EXPECT_TRUE(ClosedAndOriented(BlockFaces(7)));
  EXPECT_GT(SignedVolume(BlockFaces(7)), 0);
  EXPECT_TRUE(Near3(rbAxis[7][5], 500, 0, 0));
  EXPECT_TRUE(FrameOrthonormal(7, 1));

  rbpfl = 0;
  sflp[12][0] = -9;
  Builds(3, 8, 100, 300, 6);
  EXPECT_EQ(rbpfl, 8);
  EXPECT_TRUE(Near3(sflp[0], 0, 600, 650));
  EXPECT_TRUE(Near3(sflp[11], 300, 600 + 50 * std::sin(5 * 6.2831853 / 6), 600 + 50 * std::cos(5 * 6.2831853 / 6)));
  EXPECT_EQ(sflp[12][0], -9);
  EXPECT_EQ(rbCurBlk, 8);

  // Fewer than three sides make no solid (and no division by zero).
  for (double c : {2.0, 0.0, -5.0, std::nan("")}) {
    ClearReports();
    rbpfl = 0;
    SetPrimSize(100, 300, c, 0, 0);
    EXPECT_EQ(rbDefPrim(3, 8), 0) << c;
    EXPECT_EQ(rbpfl, 0);
    EXPECT_TRUE(Drawn("ErPrimSOvr.sides=")) << c;
  }
}

TEST_F(Primitives, StripBoxesLeaveTheAxisAlone) {
  rbAxis[6][1][0] = 42;
  Builds(12, 6, 400, 200, 300);
  EXPECT_EQ(rbpfl, 9);
  Builds(14, 6, 800, 200, 300);
  EXPECT_EQ(rbpfl, 29);
  EXPECT_EQ(rbAxis[6][1][0], 42);
}

TEST_F(Primitives, UnknownKindsBuildNothing) {
  SetPrimSize(1, 2, 3, 0, 0);
  EXPECT_EQ(rbDefPrim(99, 3), 1);
  EXPECT_EQ(rbpfl, 0);
  EXPECT_TRUE(gTextLog.empty());
}

TEST_F(Primitives, BlockNumbersOutOfTheTableBuildNothing) {
  SetPrimSize(1, 2, 3, 0, 0);
  EXPECT_EQ(rbDefPrim(1, 200), 0);
  EXPECT_EQ(rbDefPrim(11, -1), 0);
  EXPECT_EQ(rbpfl, 0);
  EXPECT_TRUE(Drawn("ErrbDefPrimOvr.blk=200"));
  ClearReports();
  SetBlkAxisPoi(200, 1, 1, 1, 1);
  EXPECT_TRUE(Drawn("ErOvrAxBlk=200"));
  EXPECT_TRUE(Traced("ErOvrAxBlkNum=  200.000"));
  SetBlkAxisPoi(3, 21, 1, 1, 1);
  EXPECT_TRUE(Traced("ErOvrAxP=  21.000 ,BlkNum=  3.000"));
}

TEST_F(Primitives, AFaceHoldsThirtyNineVertices) {
  rbilf = 2;
  rbis = 0;
  for (int i = 0; i < 40; i++) {
    sflp[i][0] = i;
    Rbp(i);
  }
  EXPECT_EQ(FaceVertexCount(2), 39);
  EXPECT_EQ(rbpf[2][114], 39);   // the 40th replaced the 39th
  EXPECT_EQ(rbpf[2][117], PolyEnd);
  int reports = 0;
  for (const TextDraw& d : gTextLog) reports += d.bytes == "ErRbpOvrRbis";
  EXPECT_EQ(reports, 2);
  rbilf = FaceMax;
  Rbp(1);
  EXPECT_TRUE(Drawn("ErRbpOvrRbilf"));
  EXPECT_TRUE(Traced("ErRbpOvrRbilf 1200.000"));
}

TEST_F(Primitives, PointTableAccessors) {
  EXPECT_EQ(sflppn(3, 2, 7.5), 7.5);
  EXPECT_EQ(sflpGetpn(3, 2), 7.5);
  struct Case { int32_t i, j; const char* get; const char* put; };
  const Case cases[] = {{60, 0, "sflpGetpn.Ovr1", "sflppn.Ovr1"},
                        {-1, 0, "sflpGetpn.Ovr1", "sflppn.Ovr1"},
                        {0, 3, "sflpGetpn.Ovr2", "sflppn.Ovr2"}};
  for (const Case& c : cases) {
    ClearReports();
    EXPECT_EQ(sflpGetpn(c.i, c.j), 0);
    EXPECT_EQ(sflppn(c.i, c.j, 9), 0);
    EXPECT_TRUE(Drawn(c.get));
    EXPECT_TRUE(Drawn(c.put));
  }
  EXPECT_EQ(PolyEndMark(), 1e6);
  EXPECT_EQ(RbpfRowLen(), 120);
}

TEST_F(Primitives, FaceRowAccessorsCheckTheirRows) {
  EXPECT_EQ(PutRbpfVal(3, 119, 5.5), 5.5);
  EXPECT_EQ(rbpf[3][119], 5.5);
  EXPECT_EQ(PutRblay(3, 9), 9);
  EXPECT_EQ(PutRbft(3, 2), 2);
  EXPECT_EQ(GetRbft(3), 2);
  EXPECT_EQ(PutRbpfVal(3, 120, 1), 0);
  EXPECT_EQ(PutRbpfVal(FaceMax, 0, 1), 0);
  EXPECT_EQ(PutRblay(FaceMax, 1), 0);
  EXPECT_EQ(PutRblay(3, 200), 0);
  EXPECT_EQ(GetRbft(-1), 0);
  EXPECT_EQ(rblay[3], 9);
  EXPECT_TRUE(Drawn("ErPutRbpfValOvr.i=120"));
  EXPECT_TRUE(Drawn("ErPutRblayOvr.blk=200"));
  EXPECT_TRUE(Drawn("ErGetRbftOvr.face=-1"));
}

TEST_F(Primitives, AFrameOfCoincidentPointsLeavesTheBlockAlone) {
  SetBlkAxisPoi(2, 5, 1, 1, 1);
  SetBlkAxisPoi(2, 6, 1, 1, 1);
  SetBlkAxisPoi(2, 7, 1, 5, 1);
  SetBlkAxisPoi(2, 8, 4, 4, 4);
  EXPECT_EQ(BlkAxisFrom3Nodes(2, 5), 0);
  EXPECT_TRUE(Near3(rbAxis[2][6], 1, 1, 1));
  EXPECT_TRUE(Near3(rbAxis[2][8], 4, 4, 4));
  int32_t keep = rgh;
  SetBlkAxisPoi(2, 6, 1, 1, 9);
  EXPECT_EQ(BlkAxisFrom3Nodes(2, 5), 1);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(FrameOrthonormal(2, 5));
  EXPECT_EQ(BlkAxisFrom3Nodes(2, 18), 0);
  EXPECT_TRUE(Drawn("ErBlkAxisFrom3NodesOvr.poi=18"));
}

// Deleting a block compacts the table and keeps the other blocks intact.
TEST_F(Primitives, DeletingABlockCompactsTheTable) {
  Builds(1, 1, 10, 10, 10);     // rows 0 to 5
  Builds(1, 2, 20, 20, 20);     // rows 6 to 11
  Builds(1, 3, 30, 30, 30);     // rows 12 to 17
  rbpfl = 14;                   // the table as a whole: rows 0, 1 of block 1 kept below...
  for (int f = 0; f < 14; f++) rblay[f] = f < 2 ? 1 : f < 8 ? 4 : f < 12 ? 5 : 6;
  rbpf[14][0] = PolyEnd;
  double keep[14][FaceLen];
  memcpy(keep, rbpf, sizeof keep);
  double axis[AxPoiMax][3];
  memcpy(axis, rbAxis[4], sizeof axis);
  int16_t blocks = rbblknum = 7;

  DelBlk(4);   // rows 2 to 7
  EXPECT_EQ(rbpfl, 8);
  const int from[8] = {0, 1, 8, 9, 10, 11, 12, 13};
  for (int f = 0; f < 8; f++) {
    EXPECT_EQ(memcmp(rbpf[f], keep[from[f]], sizeof keep[0]), 0) << f;
    EXPECT_EQ(rblay[f], from[f] < 2 ? 1 : from[f] < 12 ? 5 : 6) << f;
    EXPECT_EQ(rbft[f], 0);
  }
  for (int f = 8; f < 14; f++) {
    EXPECT_EQ(rbpf[f][0], PolyEnd) << f;
    EXPECT_EQ(rbpf[f][1], 0) << f;
    EXPECT_EQ(rblay[f], 0);
    EXPECT_EQ(rbft[f], 0);
  }
  EXPECT_EQ(memcmp(axis, rbAxis[4], sizeof axis), 0);
  EXPECT_EQ(rbblknum, blocks);

  // A block without faces: the table stays as it was.
  memcpy(keep, rbpf, sizeof keep);
  DelBlk(9);
  EXPECT_EQ(rbpfl, 8);
  EXPECT_EQ(memcmp(keep, rbpf, sizeof keep), 0);

  DelBlk(0);
  EXPECT_EQ(rbpfl, 8);
  EXPECT_TRUE(Drawn("ErDelBlk.BlkNum0 "));
  EXPECT_TRUE(Traced("ErDelBlk.BlkNum0 "));
  DelBlk(200);
  EXPECT_TRUE(Drawn("ErDelBlkOvr.blk=200"));
}

TEST_F(Primitives, DeletingKeepsOtherSolidsWhole) {
  Builds(1, 1, 100, 100, 100);
  Builds(11, 2, 100, 50, 0);
  Builds(1, 3, 30, 40, 50);
  DelBlk(2);
  EXPECT_EQ(rbpfl, 12);
  EXPECT_TRUE(BlockFaces(2).empty());
  EXPECT_NEAR(SignedVolume(BlockFaces(1)), 1e6, 1e-6);
  EXPECT_NEAR(SignedVolume(BlockFaces(3)), 30.0 * 40 * 50, 1e-6);
  EXPECT_TRUE(ClosedAndOriented(BlockFaces(3)));
}

TEST_F(Primitives, RowCopiesRefuseRowsPastTheTable) {
  rbpf[1][5] = 3;
  TrnsRbpf(1, 2);
  EXPECT_EQ(rbpf[2][5], 3);
  TrnsRbpf(FaceMax, 2);
  TrnsRbpf(1, -1);
  ClearRbpf(FaceMax);
  EXPECT_TRUE(Traced("ErTrnsRbpf 0.000"));
  EXPECT_TRUE(Traced("ErTrnsRbpf2 0.000"));
  EXPECT_TRUE(Traced("ErClearRbpf 0.000"));
  ClearRbpf(2);
  EXPECT_EQ(rbpf[2][5], 0);
}

TEST_F(Primitives, DegreeFunctions) {
  EXPECT_NEAR(DegCos(60), 0.5, 1e-8);
  EXPECT_NEAR(DegSin(30), 0.5, 1e-8);
  EXPECT_NEAR(DegSin(-90), -1, 1e-12);
}

}  // namespace primitives_test
