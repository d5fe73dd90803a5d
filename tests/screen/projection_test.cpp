// The two-dimensional projection of blocks: the tables BProjXY fills, the
// point-in-figure and crossing tests, overlap and nearness of two blocks, the
// bounds of the full tables and the self-test verb.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "view_fixture.h"

namespace projection_test {

struct Proj : ViewWin {
  void SetUp() override {
    ViewWin::SetUp();
    SetStdView1();   // the eye on +x: view x is world -z, view y world y
    ClrProj2D();
  }
  // The view (x, y) of world point p in the fixture's window.
  void View(const double* p, double* vx, double* vy) const {
    const double* P0 = WinAxis[wn][0];
    double X[3], Y[3], Z[3], u[3];
    for (int i = 0; i < 3; i++) {
      X[i] = WinAxis[wn][1][i] - P0[i];
      u[i] = WinAxis[wn][2][i] - P0[i];
    }
    Unit(X);
    Cross(X, u, Z);
    Unit(Z);
    Cross(Z, X, Y);
    double d[3] = {p[0] - P0[0], p[1] - P0[1], p[2] - P0[2]};
    *vx = Dot(X, d);
    *vy = Dot(Y, d);
  }
  int Links(int32_t f) const {
    int n = 0;
    while (n < Proj2DFaceLinks && FaceLink2D[f][n] < 999999) n++;
    return n;
  }
  int Faces(int32_t b) const {
    int n = 0;
    while (n < Proj2DBlkFaces && BlkFace2D[b][n] < 999999) n++;
    return n;
  }
  std::string FlushedTrace() {
    TraceFlush();
    return Trace();
  }
  static int Count(const std::string& s, const std::string& what) {
    int n = 0;
    for (size_t p = s.find(what); p != std::string::npos; p = s.find(what, p + 1)) n++;
    return n;
  }
  // Face f as the square figure (x0, y0)-(x1, y1), its links from row l on.
  static void Rect(int32_t f, int32_t l, double x0, double y0, double x1, double y1) {
    const double c[5][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (int k = 0; k < 4; k++) {
      double* link = Link2D[l + k];
      link[0] = c[k][0];
      link[1] = c[k][1];
      link[2] = c[k + 1][0];
      link[3] = c[k + 1][1];
      FaceLink2D[f][k] = l + k;
    }
  }
};

TEST_F(Proj, ACubeMakesTwentyFourLinksOnItsViewPlane) {
  Box(1, 100, 100, 100, -50, -50, -50);
  const int32_t keep = rgh;
  ASSERT_EQ(BProjXY(wn, 1), 1);
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(jNewLinkNum2D, 24);
  EXPECT_EQ(Faces(1), 6);
  std::set<int32_t> links;
  for (int i = 0; i < 6; i++) {
    int32_t f = BlkFace2D[1][i];
    ASSERT_EQ(Links(f), 4) << "face " << f;
    for (int k = 0; k < 4; k++) {
      int32_t l = FaceLink2D[f][k];
      links.insert(l);
      // Each link runs from vertex k to the next vertex, the last back to the first.
      double ax, ay, bx, by;
      View(rbpf[f] + 3 * k, &ax, &ay);
      View(rbpf[f] + 3 * ((k + 1) % 4), &bx, &by);
      EXPECT_NEAR(Link2D[l][0], ax, 1e-6);
      EXPECT_NEAR(Link2D[l][1], ay, 1e-6);
      EXPECT_NEAR(Link2D[l][2], bx, 1e-6);
      EXPECT_NEAR(Link2D[l][3], by, 1e-6);
      EXPECT_EQ(Link2D[l][4], Proj2DEmpty);
    }
    double n = std::sqrt(Dot(FaceNormVec[f], FaceNormVec[f]));
    EXPECT_NEAR(n, 1.0, 1e-9);
  }
  EXPECT_EQ(links.size(), 24u);
  EXPECT_EQ(*links.begin(), 0);
  EXPECT_EQ(*links.rbegin(), 23);
  double c[3] = {0, 0, 0}, cx, cy;
  View(c, &cx, &cy);
  EXPECT_NEAR(BlkCen2D[1][0], cx, 1e-6);
  EXPECT_NEAR(BlkCen2D[1][1], cy, 1e-6);
  EXPECT_NEAR(BlkRad2D[1], 50 * std::sqrt(3.0), 1e-6);
  EXPECT_EQ(Faces(0), 0);   // other blocks stay empty
  // Projected again without a clear, the block appends a second set.
  ASSERT_EQ(BProjXY(wn, 1), 1);
  EXPECT_EQ(jNewLinkNum2D, 48);
  EXPECT_EQ(Faces(1), 12);
}

TEST_F(Proj, AnglesAtAPointOfAFigure) {
  struct Case {
    double p[2], b[2], c[2], want;
  } cases[] = {
      {{0, 0}, {10, 0}, {0, 10}, 90},
      {{0, 0}, {10, 0}, {10, 10}, 45},
      {{0, 0}, {10, 0}, {-10, 10}, 135},
      {{0, 0}, {10, 0}, {-10, 0}, 180},
      {{0, 0}, {10, 0}, {0, 0}, 0},       // c on p
      {{0, 0}, {0, 0}, {5, 5}, 90},       // b on p
      {{0, 0}, {5, 5}, {5, 5}, 0},        // b on c
  };
  for (const Case& k : cases)
    EXPECT_NEAR(AngleVec2D(k.p[0], k.p[1], k.b[0], k.b[1], k.c[0], k.c[1]), k.want, 1e-6)
        << "c = (" << k.c[0] << ", " << k.c[1] << ")";
}

TEST_F(Proj, APointInsideAProjectedSquareAndOutside) {
  Box(1, 100, 100, 100, -50, -50, -50);
  ASSERT_EQ(BProjXY(wn, 1), 1);
  // The face turned to the eye (normal +x) shows as the square -50..50.
  int32_t front = -1;
  for (int i = 0; i < 6; i++)
    if (FaceNormVec[BlkFace2D[1][i]][0] > 0.9) front = BlkFace2D[1][i];
  ASSERT_GE(front, 0);
  double o[3] = {50, 0, 0}, ox, oy;
  View(o, &ox, &oy);
  EXPECT_EQ(PoiInFig2D(ox, oy, front), 1);
  EXPECT_EQ(PoiInFig2D(ox + 45, oy - 45, front), 1);
  EXPECT_EQ(PoiInFig2D(ox + 60, oy, front), 0);
  EXPECT_EQ(PoiInFig2D(ox, oy + 300, front), 0);
}

TEST_F(Proj, FiguresOverlapByACornerInsideOrByCrossingEdgesOnly) {
  struct Case {
    const char* name;
    double a[4], b[4];
    int want;
  } cases[] = {
      {"a plus: no corner inside the other", {0, -1, 10, 1}, {4, -5, 6, 5}, 1},
      {"a corner of b inside a", {0, 0, 10, 10}, {5, 5, 20, 20}, 1},
      {"b inside a whole", {0, 0, 10, 10}, {2, 2, 4, 4}, 1},
      {"apart", {0, 0, 10, 10}, {20, 0, 30, 10}, 0},
      {"side by side with a gap", {0, 0, 10, 10}, {10.5, 0, 20, 10}, 0},
  };
  for (const Case& c : cases) {
    ClrProj2D();
    Rect(0, 0, c.a[0], c.a[1], c.a[2], c.a[3]);
    Rect(1, 4, c.b[0], c.b[1], c.b[2], c.b[3]);
    EXPECT_EQ(If2Figs2DOvr(0, 1), c.want) << c.name;
    EXPECT_EQ(If2Figs2DOvr(1, 0), c.want) << c.name;
  }
  // The plus crosses at (4, -1): the crossing is left in the result point.
  ClrProj2D();
  Rect(0, 0, 0, -1, 10, 1);
  Rect(1, 4, 4, -5, 6, 5);
  EXPECT_EQ(If2LinksCrs2DVw(0, 7), 1);   // (0,-1)-(10,-1) with (4,5)-(4,-5)
  EXPECT_NEAR(ResultPoi[0], 4, 1e-9);
  EXPECT_NEAR(ResultPoi[1], -1, 1e-9);
  EXPECT_EQ(If2LinksCrs2DVw(0, 6), 0);   // with (6,5)-(4,5): apart
  EXPECT_EQ(ResultPoi[0], 0);
}

TEST_F(Proj, TwoBlocksOverlapTouchOrLieApart) {
  Box(1, 100, 100, 100, 0, 0, 0);
  Box(2, 100, 100, 100, 0, 50, 50);      // overlaps block 1 in the view
  Box(3, 100, 100, 100, 0, 0, 400);      // far beside it
  for (int b = 1; b <= 3; b++) ASSERT_EQ(BProjXY(wn, b), 1);
  EXPECT_EQ(If2BD2D(1, 2), 1);
  EXPECT_EQ(If2BD2D(2, 1), 1);
  EXPECT_EQ(If2BlksDD(1, 3, 10.0), 1);
  EXPECT_EQ(If2BD2D(1, 3), 0);
  EXPECT_EQ(If2BlksDD(1, 2, 10.0), 0);
  TraceSw = 1;
  EXPECT_EQ(If2BD2D(1, 1), 1);
  EXPECT_EQ(If2BD2D(1, 200), 0);
  EXPECT_EQ(If2BD2D(-1, 2), 0);
  TraceSw = 0;
  std::string t = FlushedTrace();
  EXPECT_NE(t.find("ErIf2BD2D.SameBlk"), std::string::npos);
  EXPECT_NE(t.find("ErIf2BlksDDBlkNum22D="), std::string::npos);
  EXPECT_NE(t.find("ErIf2BlksDDBlkNum12D="), std::string::npos);
  EXPECT_TRUE(Drew("ErIf2BD2D.SameBlk"));
}

TEST_F(Proj, TheNearerOfTwoBoxesOnTheLineOfSightIsInFront) {
  Box(1, 100, 100, 100, 300, 0, 0);   // nearer the eye on +x
  Box(2, 100, 100, 100, 0, 0, 0);
  ASSERT_EQ(BProjXY(wn, 1), 1);
  ASSERT_EQ(BProjXY(wn, 2), 1);
  const int32_t keep = rgh;
  EXPECT_EQ(Blk1Nr(wn, 1, 2), 1);
  EXPECT_EQ(Blk1Nr(wn, 2, 1), 0);
  EXPECT_EQ(rgh, keep);
  // From the other side the order turns round.
  SetStdView2();
  EXPECT_EQ(Blk1Nr(wn, 2, 1), 1);
  EXPECT_EQ(Blk1Nr(wn, 1, 2), 0);
  TraceSw = 1;
  EXPECT_EQ(Blk1Nr(wn, 1, 1), 0);
  EXPECT_EQ(Blk1Nr(wn, 1, 200), 0);
  EXPECT_EQ(Blk1Nr(wn, -3, 1), 0);
  TraceSw = 0;
  EXPECT_NE(FlushedTrace().find("ErBlk1Nr.SameBlkNums="), std::string::npos);
  EXPECT_EQ(rgh, keep);
}

TEST_F(Proj, FullListsKeepTheirLastEntryAndTheLinkTableStopsAtItsEnd) {
  Box(1, 100, 100, 100, 0, 0, 0);
  TraceSw = 1;
  // Twenty projections fill each face's 80 links, five the block's 30 faces.
  for (int i = 0; i < 21; i++) ASSERT_EQ(BProjXY(wn, 1), 1);
  TraceSw = 0;
  EXPECT_EQ(jNewLinkNum2D, 21 * 24);
  EXPECT_EQ(Faces(1), 30);
  EXPECT_EQ(BlkFace2D[1][29], 5);          // the last face of the last projection
  EXPECT_EQ(BlkFace2D[1][28], 4);          // the 29th entry, never rewritten
  for (int f = 0; f < 6; f++) {
    EXPECT_EQ(Links(f), 80);
    EXPECT_EQ(FaceLink2D[f][79], 20 * 24 + 4 * f + 3) << "face " << f;   // the last link made
  }
  EXPECT_EQ(Faces(2), 0);
  EXPECT_EQ(Links(6), 0);
  std::string t = FlushedTrace();
  EXPECT_NE(t.find("ErBProjXYFaceOvrvBFFront="), std::string::npos);
  EXPECT_NE(t.find("ErBProjXYlpp="), std::string::npos);

  // Two rows left in the link table: the first two edges take them.
  ClrProj2D();
  jNewLinkNum2D = Proj2DLinkMax - 2;
  TraceSw = 1;
  ASSERT_EQ(BProjXY(wn, 1), 1);
  TraceSw = 0;
  EXPECT_EQ(jNewLinkNum2D, Proj2DLinkMax);
  EXPECT_EQ(Links(0), 2);
  EXPECT_EQ(FaceLink2D[0][1], Proj2DLinkMax - 1);
  for (int f = 1; f < 6; f++) EXPECT_EQ(Links(f), 0);
  EXPECT_NE(FlushedTrace().find("ErBProjXYNewLinkNum2D="), std::string::npos);
}

TEST_F(Proj, BadNumbersAreReportedAndReadNothingOutsideTheTables) {
  Box(1, 100, 100, 100, 0, 0, 0);
  TraceSw = 1;
  EXPECT_EQ(BProjXY(wn, 200), 0);
  EXPECT_EQ(BProjXY(wn, -1), 0);
  EXPECT_EQ(BProjXY(NWin, 1), 0);
  EXPECT_EQ(jNewLinkNum2D, 0);
  // A count from a damaged snapshot makes no link.
  for (double bad : {-5.0, 2.5, 1e300, (double)NAN}) {
    ClrProj2D();
    jNewLinkNum2D = bad;
    EXPECT_EQ(BProjXY(wn, 1), 1);
    EXPECT_EQ(Links(0), 0);
  }
  // Lists that name rows past their tables end there.
  ClrProj2D();
  Rect(0, 0, 0, 0, 10, 10);
  FaceLink2D[0][2] = 5000;
  FaceLink2D[0][3] = -7;
  BlkFace2D[1][0] = 0;
  BlkFace2D[1][1] = 4000;
  BlkFace2D[2][0] = -2;
  EXPECT_EQ(PoiInFig2D(5, 5, 0), 0);   // two links only: no closed figure
  EXPECT_EQ(If2Figs2DOvr(0, 1), 0);
  EXPECT_EQ(If2LinksCrs2DVw(Proj2DLinkMax, 0), 0);
  EXPECT_EQ(IfExistTP(0, 0, 1, 3), 0);
  EXPECT_EQ(Blk1Nr(wn, 1, 2), 0);
  // A rogue owner of a face stops the projection where it stands.
  rblay[3] = 250;
  ClrProj2D();
  EXPECT_EQ(BProjXY(wn, 1), 0);
  EXPECT_EQ(jNewLinkNum2D, 12);
  TraceSw = 0;
  std::string t = FlushedTrace();
  EXPECT_NE(t.find("ErBProjXYBlkNum="), std::string::npos);
  EXPECT_NE(t.find("ErIf2LinksCrs2DVw.Link1Num2D="), std::string::npos);
  EXPECT_NE(t.find("ErIfExistTP.Sw="), std::string::npos);
}

TEST_F(Proj, TemporaryPointsAreTheDistinctEndsOfAFigure) {
  Rect(0, 0, 0, 0, 10, 10);
  ClrProj2DTab8();
  Face2DToP2D(0, 1);
  int n = 0;
  while (n < Proj2DTempMax && TempPoi2DA[n][0] < 999999) n++;
  EXPECT_EQ(n, 4);
  EXPECT_EQ(TempPoi2DA[4][0], Proj2DEmpty);
  EXPECT_EQ(IfExistTP(10.05, 9.95, 0.1, 1), 1);
  EXPECT_EQ(IfExistTP(10.2, 10, 0.1, 1), 0);
  EXPECT_EQ(IfExistTP(10, 10, 0.1, 2), 0);   // list 2 is still empty
}

TEST_F(Proj, TheVerbsTableStartsAsZerosAndClearsToEmpty) {
  ClrProj2D();
  EXPECT_EQ(jNewLinkNum2D, 0);
  EXPECT_EQ(BlkFace2D[199][29], 1000000);
  EXPECT_EQ(FaceLink2D[1199][79], 1000000);
  EXPECT_EQ(Link2D[2399][5], 1e6);
  EXPECT_EQ(TempPoi2DB[1999][1], 1e6);
  EXPECT_EQ(BlkRad2D[0], 1e6);
}

TEST_F(Proj, TheSelfTestOnAnEmptySceneTracesItsBracketsAndResultsOfZero) {
  TraceSw = 1;
  const int32_t keep = rgh;
  EXPECT_EQ(GeometrySelfTest(), 0);
  TraceSw = 0;
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(jNewLinkNum2D, 0);
  std::string t = FlushedTrace();
  for (const char* label : {" rgh=", " jNewLinkNum2DAft1.jNewLinkNum2D=", " jNewLinkNum2DAft2.jNewLinkNum2D=", " rghAft="})
    EXPECT_EQ(Count(t, label), 1) << label;
  EXPECT_EQ(Count(t, " ProjXY.BlkNum="), 7);
  // In order: the brackets round the projection and the nearness results.
  size_t at = 0;
  for (const char* label : {" rgh=", " jNewLinkNum2DAft1.jNewLinkNum2D= 0.000", " LB5RB4lret= 0.000",
                            " RB4LB5lret= 0.000", " jNewLinkNum2DAft2.jNewLinkNum2D= 0.000", " rghAft="}) {
    size_t p = t.find(label, at);
    ASSERT_NE(p, std::string::npos) << label << "\n" << t;
    at = p;
  }
  int shown = 0;
  for (const TextDraw& d : gTextLog)
    if (d.bytes.rfind("ErrbBlockVolumeCenter0Div=", 0) == 0) shown++;
  EXPECT_EQ(shown, 8);
  // The window is left on standard view 4: the eye on -y.
  EXPECT_LT(WinAxis[wn][0][1], -1000);
}

TEST_F(Proj, TheSelfTestProjectsTheSevenBlocksAndLeavesTheTablesFilled) {
  Box(2, 100, 100, 100, 0, 0, 0);
  Box(7, 100, 100, 100, 0, 300, 0);
  Box(12, 100, 100, 100, 0, -300, 0);
  TraceSw = 0;   // with the trace off the tables are filled all the same
  EXPECT_EQ(GeometrySelfTest(), 0);
  EXPECT_EQ(jNewLinkNum2D, 72);
  EXPECT_EQ(Faces(2), 6);
  EXPECT_EQ(Faces(7), 6);
  EXPECT_EQ(Faces(12), 6);
  EXPECT_EQ(Faces(4), 0);
}

// In window 2, the window the nearness tests name: block 12 stands nearer an
// eye on +x (view 1), block 7 nearer an eye on -x (view 2); side by side from
// +y and -y neither is in front.
TEST_F(Proj, TheSelfTestTracesTheNearnessOfBlocks12And7InTheFourViews) {
  CurGWin = 2;
  IniWinAxis(2);
  Box(7, 100, 100, 100, 0, 0, 0);
  Box(12, 100, 100, 100, 300, 0, 0);
  TraceSw = 1;
  GeometrySelfTest();
  TraceSw = 0;
  std::string t = FlushedTrace();
  size_t at = 0;
  for (const char* item : {" jNewLinkNum2DAft1.jNewLinkNum2D= 48.000", " LB5RB4lret= 1.000", " RB4LB5lret= 0.000",
                           " LB5RB4lret= 0.000", " RB4LB5lret= 1.000", " LB5RB4lret= 0.000",
                           " jNewLinkNum2DAft2.jNewLinkNum2D= 48.000"}) {
    size_t p = t.find(item, at);
    ASSERT_NE(p, std::string::npos) << item << "\n" << t;
    at = p + 1;
  }
  EXPECT_EQ(t.find("lret= 1.000", at), std::string::npos) << t;   // none in views 3 and 4
}

TEST_F(Proj, TheSnapshotCarriesTheProjectionTables) {
  Box(1, 100, 100, 100, 0, 0, 0);
  ASSERT_EQ(BProjXY(wn, 1), 1);
  Rect(20, 100, 1, 2, 3, 4);
  TempPoi2DA[7][1] = 3.5;
  TempPoi2DB[1999][0] = -2;
  PackGeo();
  ClrProj2D();
  ASSERT_EQ(UnpackGeo(), 1);
  EXPECT_EQ(jNewLinkNum2D, 24);
  EXPECT_EQ(Faces(1), 6);
  EXPECT_EQ(FaceLink2D[20][3], 103);
  EXPECT_EQ(Link2D[101][0], 3);
  EXPECT_NEAR(BlkRad2D[1], 50 * std::sqrt(3.0), 1e-9);
  EXPECT_EQ(TempPoi2DA[7][1], 3.5);
  EXPECT_EQ(TempPoi2DB[1999][0], -2);
  EXPECT_EQ(Proj2DLimit, 1e6);
}

}  // namespace projection_test
