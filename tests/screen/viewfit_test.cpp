// View fitting and view changes: fitting the scene, zooming to a rectangle,
// panning, the scale of a drag, and the refusals that keep a scale usable.
#include "view_fixture.h"

namespace viewfit_test {

void ExpectDirectionUnchanged(int w) {
  // The start view looks along -z with +x to the right.
  const double* P0 = WinAxis[w][0];
  EXPECT_NEAR(WinAxis[w][3][2] - P0[2], 1, 1e-9);
  EXPECT_NEAR(WinAxis[w][1][0] - P0[0], 1, 1e-9);
}

TEST_F(ViewWin, FitCentresTheSceneAndFillsFourFifthsOfTheHeight) {
  Box(1, 100, 100, 100, -50, 0, -50);  // a cube centred at (0, 50, 0)
  const int32_t keep = rgh;
  EXPECT_EQ(FitView(wn, 3, 0, 0, 0, 0), 1);
  EXPECT_EQ(rgh, keep);
  EXPECT_NEAR(WinObReprPoi[wn][0], 0, 1e-9);
  EXPECT_NEAR(WinObReprPoi[wn][1], 50, 1e-9);
  EXPECT_NEAR(WinObReprPoi[wn][2], 0, 1e-9);
  EXPECT_NEAR(WinScale[wn], 2.4, 1e-12);
  ExpectDirectionUnchanged(wn);
  // The view object point is drawn at the window centre.
  double x, y;
  Pix(WinObReprPoi[wn], &x, &y);
  EXPECT_NEAR(x, 300, 1e-6);
  EXPECT_NEAR(y, 200, 1e-6);
}

// Every vertex of the scene is drawn inside the window below its title bar.
void ExpectSceneInside(int w) {
  for (int32_t f = 0; f < rbpfl; f++)
    for (int k = 0; k < FaceVertexCount(f); k++) {
      double x, y;
      ViewWin::Pix(w, rbpf[f] + 3 * k, &x, &y);
      EXPECT_GE(x, WinLeft[w]);
      EXPECT_LT(x, WinLeft[w] + WinWidth[w]);
      EXPECT_GE(y, WinTop[w] + TitleBarH);
      EXPECT_LT(y, WinTop[w] + WinHeight[w]);
    }
}

TEST_F(ViewWin, FitPutsEveryVertexInsideTheWindowFromAnyDirection) {
  Box(1, 100, 100, 100, -50, 0, -50);
  Box(2, 300, 40, 80, 1000, -500, 200);
  Box(3, 60, 60, 900, 0, 0, -400);
  struct Case { double eye[3]; int width, height; };
  const Case cases[] = {
      {{0, 0, 8000}, 400, 300},
      {{5000, 5000, 5000}, 400, 300},   // along the diagonal of the scene box
      {{-100, 8000, 50}, 400, 300},
      {{7000, -1000, -3000}, 400, 300},
      {{0, 0, 8000}, 100, 300},         // taller than wide
      {{3000, 2000, 8000}, 120, 500},
  };
  bool held = false;
  for (const Case& c : cases) {
    WinWidth[wn] = c.width;
    WinHeight[wn] = c.height;
    const int32_t keep = rgh;
    int32_t e = NewNode(c.eye[0], c.eye[1], c.eye[2]), t = NewNode(0, 0, 0);
    ASSERT_EQ(ViewObjectPoint(wn, e, t), 1);
    SetAxisWWin(wn);
    rgh = keep;
    ASSERT_EQ(FitView(wn, 3, 0, 0, 0, 0), 1);
    EXPECT_EQ(rgh, keep);
    double m = 0;
    for (int i = 0; i < 3; i++) m = std::max(m, SceneBox[3 + i] - SceneBox[i]);
    held = held || WinScale[wn] < c.height / m * 0.8 - 1e-12;
    ExpectSceneInside(wn);
  }
  EXPECT_TRUE(held);  // some case needed a smaller scale than the height rule gives
}

TEST_F(ViewWin, NothingToFit) {
  double before[4][3];
  memcpy(before, WinAxis[wn], sizeof before);
  EXPECT_EQ(FitView(wn, 3, 0, 0, 0, 0), 0);
  EXPECT_TRUE(Drew("WrNotFit"));
  EXPECT_EQ(memcmp(before, WinAxis[wn], sizeof before), 0);
  EXPECT_EQ(WinScale[wn], 1.0);
  // A scene in one point moves the view there but keeps the scale.
  Box(1, 0, 0, 0, 7, 8, 9);
  EXPECT_EQ(FitView(wn, 3, 0, 0, 0, 0), 0);
  EXPECT_TRUE(Drew("ErDispFit.s"));
  EXPECT_EQ(WinScale[wn], 1.0);
  EXPECT_NEAR(WinObReprPoi[wn][0], 7, 1e-9);
  // Another type does nothing.
  EXPECT_EQ(FitView(wn, 4, 0, 0, 0, 0), 0);
}

TEST_F(ViewWin, FaceOfNoBlockDoesNotWidenTheBox) {
  Box(1, 10, 10, 10, 0, 0, 0);
  Box(2, 10, 10, 10, 500, 0, 0);
  for (int32_t f = 6; f < 12; f++) rblay[f] = 0;
  TraceSw = 1;
  EXPECT_EQ(GMinMaxXyzRbpf(), 1);
  TraceSw = 0;
  EXPECT_EQ(SceneBox[3], 10);
  EXPECT_NE(Trace().find("ErGMinMaxXyzRbpf.bn="), std::string::npos);
}

TEST_F(ViewWin, ZoomToARectangle) {
  // A rectangle 100 x 50 whose centre is at pixel (250, 175): world (-50, 25).
  EXPECT_EQ(FitView(wn, 2, 200, 150, 300, 200), 1);
  EXPECT_NEAR(WinScale[wn], 3.2, 1e-12);
  ExpectDirectionUnchanged(wn);
  const double c[3] = {-50, 25, 0};
  double x, y;
  Pix(c, &x, &y);
  EXPECT_NEAR(x, 300, 1e-6);
  EXPECT_NEAR(y, 200, 1e-6);
  // A rectangle with one side of zero length takes the other side's factor.
  WinScale[wn] = 1;
  EXPECT_EQ(FitView(wn, 2, 300, 100, 300, 250), 1);
  EXPECT_NEAR(WinScale[wn], 300.0 / 150 * 0.8, 1e-12);
}

TEST_F(ViewWin, ZoomOfAClickWithoutADragIsRefused) {
  double before[4][3];
  memcpy(before, WinAxis[wn], sizeof before);
  const double ob[3] = {WinObReprPoi[wn][0], WinObReprPoi[wn][1], WinObReprPoi[wn][2]};
  const int32_t keep = rgh;
  EXPECT_EQ(FitView(wn, 2, 220, 130, 220, 130), 0);
  EXPECT_EQ(FitView(wn, 2, 220, 130, 220.5, 130.7), 0);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(Drew("ErFitView.ZoomBox "));
  EXPECT_EQ(WinScale[wn], 1.0);
  EXPECT_EQ(memcmp(before, WinAxis[wn], sizeof before), 0);
  EXPECT_EQ(memcmp(ob, WinObReprPoi[wn], sizeof ob), 0);
}

TEST_F(ViewWin, PanFollowsTheDrag) {
  const double p[3] = {30, -20, 0};
  double x0, y0, x1, y1;
  Pix(p, &x0, &y0);
  // Button down at (100, 100), up at (150, 100): up first, down second.
  EXPECT_EQ(FitView(wn, 1, 150, 100, 100, 100), 1);
  Pix(p, &x1, &y1);
  EXPECT_NEAR(x1 - x0, 50, 1e-9);
  EXPECT_NEAR(y1 - y0, 0, 1e-9);
  ExpectDirectionUnchanged(wn);
}

TEST_F(ViewWin, ScaleOfADragAboutTheCentre) {
  EXPECT_EQ(ViewPlaneDist(wn, 2, 300, 200, 400, 200), 2);   // from the centre: unchanged
  EXPECT_EQ(ViewPlaneDist(wn, 2, 350, 200, 300, 300), 4);   // 50 out, 100 out
  EXPECT_EQ(ViewPlaneDist(wn, 2, 350, 200, 300, 200), 2);   // ending on the centre: refused
}

TEST_F(ViewWin, EyeMovedTowardAPickedPoint) {
  const int32_t keep = rgh;
  ChViwPM(wn, 400, 200, 1000);  // 100 right of the centre, on the eye plane
  EXPECT_EQ(rgh, keep);
  // The eye now stands 1000 from the view object point toward (100, 0, 8000).
  const double* P0 = WinAxis[wn][0];
  EXPECT_NEAR(std::sqrt(P0[0] * P0[0] + P0[1] * P0[1] + P0[2] * P0[2]), 1000, 1e-6);
  EXPECT_NEAR(P0[0] / P0[2], 100.0 / 8000, 1e-9);
}

}  // namespace viewfit_test
