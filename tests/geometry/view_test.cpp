// The kernel's single view: directions of points, the drawing of a line, and
// the outline of a face drawn in a window from the window's eye point.
#include "geometry/geo_fixture.h"
#include "platform/colors.h"

namespace view_test {

// Window 3 at (0, 0), 400 x 400, its eye at (-1000, 0, 0): the turns are the
// identity about z and half a turn about y, so a point P has the direction
// of (-(Px + 1000), Py, -Pz), and only points with Px below -1000 are seen.
// Seen points land at x = 300 - 240 dy, y = 300 - 240 dz.
class View : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    WinLeft[3] = 0, WinTop[3] = 0, WinWidth[3] = 400, WinHeight[3] = 400;
    ASSERT_EQ(SetWinView(3, -1000, 0, 0, 1, 2, 3), 3);
    SelectPenDefault();
    RestorePen();
  }
  static void Screen(double x, double y, double z, double* sx, double* sy) {
    double d[3] = {-(x + 1000), y, -z};
    double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    *sx = 300 - 240 * d[1] / L;
    *sy = 300 - 240 * d[2] / L;
  }
  int Count(COLORREF c) const {
    int n = 0;
    for (uint32_t p : fb.px) n += p == c;
    return n;
  }
  // A pixel of colour c within 1 pixel of (x, y).
  bool Near(double x, double y, COLORREF c) const {
    for (int dx = -1; dx <= 1; dx++)
      for (int dy = -1; dy <= 1; dy++)
        if (fb.At((int)x + dx, (int)y + dy) == c) return true;
    return false;
  }
  // Each edge of face f drawn: its middle carries the colour.
  bool EdgeDrawn(int32_t f, int k, COLORREF c) const {
    int n = FaceVertexCount(f);
    const double *a = rbpf[f] + 3 * k, *b = rbpf[f] + 3 * ((k + 1) % n);
    double ax, ay, bx, by;
    Screen(a[0], a[1], a[2], &ax, &ay);
    Screen(b[0], b[1], b[2], &bx, &by);
    return Near((ax + bx) / 2, (ay + by) / 2, c);
  }
};

TEST_F(View, DirectionsWithoutTurns) {
  InitViewParams();
  ViewTurn[1][0] = ViewTurn[2][0] = 1;
  ViewTurn[1][1] = ViewTurn[2][1] = 0;
  int32_t keep = rgh;
  ASSERT_EQ(ViewDirToPoi(0, 0, 0), 1);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(Near3(ViewDir, 1, 0, 0));
  ASSERT_EQ(ViewDirToPoi(-3000, 3, 4), 1);
  EXPECT_TRUE(Near3(ViewDir, 0, 0.6, 0.8));
  // The eye itself has no direction; ViewDir stays.
  EXPECT_EQ(ViewDirToPoi(-3000, 0, 0), 0);
  EXPECT_TRUE(Near3(ViewDir, 0, 0.6, 0.8));
}

TEST_F(View, ALineWithoutTurnsFromTheOrigin) {
  InitViewParams();
  // (0, 0, 0) lands on (0, 0); (0, 3000, 0) on 300 times 1/sqrt(2).
  DrawLineInView(0, 0, 0, 0, 3000, 0);
  CPoint at = dc->GetCurrentPosition();
  EXPECT_EQ(at.x, (int)(300 / std::sqrt(2.0)));
  EXPECT_EQ(at.y, 0);
  for (int i = 0; i < 3; i++) EXPECT_EQ(ViewTurn[i][0], 1);
}

TEST_F(View, AFaceInFrontIsDrawnInThePenOfItsGroup) {
  PutFace(0, 1, {{-2000, -100, -100}, {-2000, 100, -100}, {-2000, 100, 100}, {-2000, -100, 100}});
  rbg[0] = 1;
  int32_t keep = rgh;
  CPen* before = dc->CurrentPen();
  DrawPlanesInView(3, 0);
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(dc->CurrentPen(), before);
  for (int k = 0; k < 4; k++) EXPECT_TRUE(EdgeDrawn(0, k, kRed)) << k;
  EXPECT_EQ(Count(kBlue), 0);
  EXPECT_TRUE(Near3(WinViewPoi2[3], 1, 2, 3));
  EXPECT_TRUE(Near3(ViewBox, 0, 400, 0));
}

TEST_F(View, ACornerOutsideTheWindowStillDrawsItsEdgesWhole) {
  // Corner 2 lands right of the window (x near 470): the two edges that meet
  // there are drawn whole, past the window's edge.
  PutFace(0, 1, {{-2000, -100, -100}, {-2000, 100, -100}, {-2000, -1000, 100}, {-2000, -100, 100}});
  double cx, cy;
  Screen(-2000, -1000, 100, &cx, &cy);
  ASSERT_GT(cx, 400);
  DrawPlanesInView(3, 0);
  for (int k = 0; k < 4; k++) EXPECT_TRUE(EdgeDrawn(0, k, kBlue)) << k;
  double ax, ay;
  Screen(-2000, 100, -100, &ax, &ay);
  EXPECT_TRUE(Near(ax + 0.95 * (cx - ax), ay + 0.95 * (cy - ay), kBlue));
}

TEST_F(View, NothingIsDrawnBehindTheEyeOrForAnEmptyFace) {
  PutFace(0, 1, {{0, -100, -100}, {0, 100, -100}, {0, 100, 100}, {0, -100, 100}});
  PutFace(1, 1, {});
  CPen* before = dc->CurrentPen();
  DrawPlanesInView(3, 0);
  DrawPlanesInView(3, 1);
  EXPECT_EQ(Count(kBlue), 0);
  EXPECT_EQ(dc->CurrentPen(), before);
}

TEST_F(View, AnEyeWithoutTurnsDrawsNothing) {
  PutFace(0, 1, {{-2000, -100, -100}, {-2000, 100, -100}, {-2000, 100, 100}, {-2000, -100, 100}});
  for (auto eye : {std::array<double, 3>{0, 0, 500}, {0, 0, 0}}) {
    SetWinView(3, eye[0], eye[1], eye[2], 0, 0, 0);
    DrawPlanesInView(3, 0);
    EXPECT_EQ(Count(kBlue), 0);
    for (int i = 0; i < 3; i++) EXPECT_TRUE(std::isfinite(ViewTurn[i][0]) && std::isfinite(ViewTurn[i][1]));
  }
}

TEST_F(View, AFullFaceIsClosedAfterItsFortiethVertex) {
  for (int k = 0; k < FaceVxMax; k++) {
    double a = 2 * M_PI * k / FaceVxMax;
    rbpf[0][3 * k] = -2000;
    rbpf[0][3 * k + 1] = 100 * std::cos(a);
    rbpf[0][3 * k + 2] = 100 * std::sin(a);
  }
  rbpfl = 1;
  rbpf[1][0] = PolyEnd;
  DrawPlanesInView(3, 0);
  EXPECT_TRUE(EdgeDrawn(0, FaceVxMax - 1, kBlue));
}

TEST_F(View, WindowAndFaceNumbersOutOfTheirTables) {
  EXPECT_EQ(SetWinView(30, 1, 1, 1, 0, 0, 0), 0);
  EXPECT_TRUE(Drawn("ErSetWinViewOvr.wn=30"));
  EXPECT_EQ(SetWinView(-1, 1, 1, 1, 0, 0, 0), 0);
  DrawPlanesInView(40, 0);
  EXPECT_TRUE(Drawn("ErDrawPlanesInViewOvr.wn=40"));
  DrawPlanesInView(3, FaceMax);
  EXPECT_TRUE(Drawn("ErDrawPlanesInViewOvr.face=1200"));
}

}  // namespace view_test
