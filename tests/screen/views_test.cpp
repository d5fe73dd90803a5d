// Window views: the start view, frames built from an eye and a target, the
// vertical line of sight, standard and angle views, the pixel transforms and
// the label test, and the refusals of bad windows and scales.
#include "view_fixture.h"

namespace views_test {

void ExpectNear3(const double* p, double x, double y, double z, double tol = 1e-9) {
  EXPECT_NEAR(p[0], x, tol);
  EXPECT_NEAR(p[1], y, tol);
  EXPECT_NEAR(p[2], z, tol);
}

// The frame end i of the window, relative to its origin.
void AxisOf(int w, int i, double* v) {
  for (int k = 0; k < 3; k++) v[k] = WinAxis[w][i][k] - WinAxis[w][0][k];
}

TEST_F(ViewWin, StartViewLooksDownZWithTheOriginAtTheCentre) {
  ExpectNear3(WinAxis[wn][0], 0, 0, 8000);
  EXPECT_EQ(WinScale[wn], 1.0);
  const int32_t keep = rgh;
  int32_t v = WCS2WinCood(wn, 10, 20, 0);
  ASSERT_GT(v, 0);
  ExpectNear3(NodeArea[v], 10, 20, -8000);
  rgh = keep;
  ViewToWinPix(wn, 0, 0, 0, 0);
  EXPECT_EQ(WinPixX, 300);
  EXPECT_EQ(WinPixY, 200);
  // World +x is screen right and +y screen up, one unit a pixel.
  ViewToWinPix(wn, 10, 20, 0, 0);
  EXPECT_EQ(WinPixX, 310);
  EXPECT_EQ(WinPixY, 180);
  int32_t w = WinPoiToWcsPoi(wn, 310, 180);
  ASSERT_GT(w, 0);
  ExpectNear3(NodeArea[w], 10, 20, 8000);
  rgh = keep;
}

TEST_F(ViewWin, FrameFromAnEyeOnTheDiagonal) {
  const int32_t keep = rgh;
  int32_t e = NewNode(1000, 1000, 1000), t = NewNode(0, 0, 0);
  ASSERT_EQ(ViewObjectPoint(wn, e, t), 1);
  SetAxisWWin(wn);
  rgh = keep;
  double x[3], y[3], z[3];
  AxisOf(wn, 1, x);
  AxisOf(wn, 2, y);
  AxisOf(wn, 3, z);
  const double r2 = 1 / std::sqrt(2.0), r3 = 1 / std::sqrt(3.0);
  ExpectNear3(x, r2, 0, -r2);
  ExpectNear3(z, r3, r3, r3);
  // Orthonormal and right-handed.
  EXPECT_NEAR(Dot(x, y), 0, 1e-12);
  double c[3];
  Cross(x, y, c);
  ExpectNear3(c, z[0], z[1], z[2]);
  // The target is drawn at the window centre.
  double px, py;
  const double o[3] = {0, 0, 0};
  Pix(o, &px, &py);
  EXPECT_NEAR(px, 300, 1e-9);
  EXPECT_NEAR(py, 200, 1e-9);
}

TEST_F(ViewWin, VerticalLineOfSightTakesTheZHint) {
  struct Case { double ey; const char* trace; double upZ; };
  const Case cases[] = {
      {1000, "WrMSA2ViewObjcPoiOneLinStep1a Above ", -1},   // target below the eye
      {-1000, "WrMSA2ViewObjcPoiOneLinStep1b Under ", +1},  // target above
  };
  for (const Case& c : cases) {
    remove("TestOut.txt");
    TraceSw = 1;
    const int32_t keep = rgh;
    int32_t e = NewNode(0, c.ey, 0), t = NewNode(0, 0, 0);
    EXPECT_EQ(ViewObjectPoint(wn, e, t), 1);
    SetAxisWWin(wn);
    rgh = keep;
    TraceSw = 0;
    std::string tr = Trace();
    EXPECT_NE(tr.find("WrMSA2ViewObjcPoiOneLinStep0 "), std::string::npos);
    EXPECT_NE(tr.find(c.trace), std::string::npos);
    double y[3];
    AxisOf(wn, 2, y);
    ExpectNear3(y, 0, 0, c.upZ);
  }
}

TEST_F(ViewWin, EyeOnTheTargetIsRefusedAndLeavesTheRecord) {
  const int32_t keep = rgh;
  int32_t e = NewNode(5, 5, 5.005), t = NewNode(5, 5, 5);
  double before[4][3];
  memcpy(before, WinAxis[wn], sizeof before);
  EXPECT_EQ(ViewObjectPoint(wn, e, t), 0);
  EXPECT_EQ(rgh, keep + 2);
  EXPECT_TRUE(Drew("ErMSA1ViewObjcPoiSame "));
  EXPECT_EQ(memcmp(before, WinAxis[wn], sizeof before), 0);
  rgh = keep;
}

TEST_F(ViewWin, RollTurnsTheScreenAboutTheLineOfSight) {
  WinRollAng[wn] = 180;
  const int32_t keep = rgh;
  int32_t e = NewNode(0, 0, 8000), t = NewNode(0, 0, 0);
  ASSERT_EQ(ViewObjectPoint(wn, e, t), 1);
  SetAxisWWin(wn);
  rgh = keep;
  double x[3], y[3];
  AxisOf(wn, 1, x);
  AxisOf(wn, 2, y);
  ExpectNear3(x, -1, 0, 0, 1e-6);
  ExpectNear3(y, 0, -1, 0, 1e-6);
}

TEST_F(ViewWin, StandardViews) {
  struct Case { void (*set)(); double p0[3], right[3], up[3], toward[3]; };
  const Case cases[] = {
      {SetStdView1, {8000, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
      {SetStdView2, {-8000, 0, 0}, {0, 0, 1}, {0, 1, 0}, {-1, 0, 0}},
      {SetStdView3, {0, 8000, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
      {SetStdView4, {0, -8000, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {SetStdView5, {0, 0, 8000}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {SetStdView6, {0, 0, -8000}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    const int32_t keep = rgh;
    c.set();
    EXPECT_EQ(rgh, keep);
    double v[3];
    ExpectNear3(WinAxis[wn][0], c.p0[0], c.p0[1], c.p0[2]);
    AxisOf(wn, 1, v);
    ExpectNear3(v, c.right[0], c.right[1], c.right[2]);
    AxisOf(wn, 2, v);
    ExpectNear3(v, c.up[0], c.up[1], c.up[2]);
    AxisOf(wn, 3, v);
    ExpectNear3(v, c.toward[0], c.toward[1], c.toward[2]);
  }
}

TEST_F(ViewWin, AngleStepsAreHeldAndWrapped) {
  const double lats[] = {10, 20, 30, 40, 50, 60, 70, 80, 88, 88};
  for (double want : lats) {
    ChangeViewAngles(10, 0);
    EXPECT_EQ(ViewLat, want);
  }
  ViewLat = 70;
  ChangeViewAngles(8, 0);
  EXPECT_EQ(ViewLat, 80);
  ViewLat = 0;
  ViewLon = 175;
  ChangeViewAngles(0, 10);
  EXPECT_EQ(ViewLon, -175);
  // Latitude 0, longitude 0: the eye on the +x side of the view object point.
  ViewLon = -10;
  const int32_t keep = rgh;
  ChangeViewAngles(0, 10);
  EXPECT_EQ(rgh, keep);
  double z[3];
  AxisOf(wn, 3, z);
  ExpectNear3(z, 1, 0, 0, 1e-5);
}

TEST_F(ViewWin, PixelsAndViewCoordinatesGoBothWays) {
  WinScale[wn] = 2;
  WinPixToView(wn, 310, 200, 0, 0);
  EXPECT_EQ(ViewPtX, 5);
  EXPECT_EQ(ViewPtY, 0);
  const double pans[][2] = {{0, 0}, {13, -7}, {-40.5, 22}};
  for (auto& p : pans) {
    WinPixToView(wn, 123, 234, p[0], p[1]);
    ViewToWinPix(wn, ViewPtX, ViewPtY, p[0], p[1]);
    EXPECT_NEAR(WinPixX, 123, 1e-9);
    EXPECT_NEAR(WinPixY, 234, 1e-9);
  }
}

TEST_F(ViewWin, ScaleThatIsNoPositiveNumberGivesNoViewPoint) {
  const double bad[] = {0, -2, NAN, INFINITY};
  for (double s : bad) {
    WinScale[wn] = s;
    gTextLog.clear();
    WinPixToView(wn, 310, 200, 0, 0);
    EXPECT_EQ(ViewPtX, 0);
    EXPECT_EQ(ViewPtY, 0);
    ASSERT_FALSE(gTextLog.empty());
    EXPECT_EQ(gTextLog[0].bytes.rfind("ErWinPixToViewOvr.s=", 0), 0u) << s;
  }
}

TEST_F(ViewWin, LabelFitsFromTheLeftEdgeTo48PixelsBeforeTheRight) {
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  struct Case { double x, y; int in; };
  const Case cases[] = {
      {-200, 0, 1},        // pixel 100: the left edge
      {-200.5, 0, 0},      // left of it
      {151, 0, 1},         // pixel 451: 49 from the right edge
      {153, 0, 0},         // 47 from the right edge
      {0, 116, 1},         // pixel row 84 = top + title + 18
      {0, 117, 0},
      {0, -141, 1},        // row 341: 9 above the bottom
      {0, -142, 0},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(ProjPoiOnWin(wn, e, e + 1, c.x, c.y, 0, 0, 0, 1), 1);
    EXPECT_EQ(ProjPoiIn, c.in) << c.x << "," << c.y;
    EXPECT_EQ(rgh, keep + 2);
  }
  rgh = keep;
}

TEST_F(ViewWin, WindowNumbersOutOfTheTableAreReported) {
  const int32_t keep = rgh;
  EXPECT_EQ(WCS2WinCood(30, 1, 2, 3), 0);
  EXPECT_TRUE(Drew("Er.WCS2WinCood.wn=30"));
  EXPECT_EQ(WinCood2WCS(-1, 1, 2, 3), 0);
  EXPECT_TRUE(Drew("Er.WinCood2WCS.wn=-1"));
  ShowWinAxWcs(30, 0);
  EXPECT_TRUE(Drew("Er.ShowWinAxWcs.wn=30"));
  double before[4][3];
  memcpy(before, WinAxis[wn], sizeof before);
  SetAxisWWinPoi(wn, 4, 1, 2, 3);
  SetAxisWWinPoi(31, 0, 1, 2, 3);
  EXPECT_EQ(memcmp(before, WinAxis[wn], sizeof before), 0);
  EXPECT_EQ(rgh, keep);
}

TEST_F(ViewWin, PointAtADistanceTowardAnother) {
  const int32_t keep = rgh;
  int32_t a = NewNode(10, 0, 0), b = NewNode(0, 0, 0);
  int32_t r = WCS2ObjcSW(a, b, 4);
  ExpectNear3(NodeArea[r], 4, 0, 0);
  SetNode(a, 0, 0.005, 0);
  r = WCS2ObjcSW(a, b, 4);
  ExpectNear3(NodeArea[r], 0, 0.005, 1);
  EXPECT_TRUE(Drew("WrWCS2ObjcSW "));
  rgh = keep;
}

TEST_F(ViewWin, ParallelAxesOfARecordAreReportedByVOAW) {
  SetAxisWWinPoi(wn, 2, 2, 0, 8000);  // screen up along screen right
  const int32_t keep = rgh;
  int32_t u = VOAW(wn);
  EXPECT_TRUE(Drew("ErVOAW.0Div"));
  ExpectNear3(NodeArea[u], 0, 0, 0);
  rgh = keep;
}

}  // namespace views_test
