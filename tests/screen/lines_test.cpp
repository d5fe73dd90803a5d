// Three-dimensional lines and marks: a cube lands on the pixels its view
// gives, the clipping to the drawing area, labels, crosses, outlines, marks
// and the older drawing by directions.
#include "view_fixture.h"

namespace lines_test {

// The view from (600, 400, 1000) toward the origin.
void ObliqueView(int w) {
  const int32_t keep = rgh;
  int32_t e = NewNode(600, 400, 1000), t = NewNode(0, 0, 0);
  ASSERT_EQ(ViewObjectPoint(w, e, t), 1);
  SetAxisWWin(w);
  rgh = keep;
}

// The distance of pixel point p from the segment a-b.
double SegDist(const double* p, const double* a, const double* b) {
  double d[2] = {b[0] - a[0], b[1] - a[1]};
  double t = ((p[0] - a[0]) * d[0] + (p[1] - a[1]) * d[1]) / (d[0] * d[0] + d[1] * d[1]);
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  double q[2] = {a[0] + t * d[0] - p[0], a[1] + t * d[1] - p[1]};
  return std::sqrt(q[0] * q[0] + q[1] * q[1]);
}

struct Edge { double a[3], b[3]; };

TEST_F(ViewWin, CubeLandsOnThePixelsOfItsView) {
  Box(1, 100, 100, 100, -50, -50, -50);
  ObliqueView(wn);
  const double h = 50;
  // Seen from (+, +, +): the faces toward +x, +y and +z; the three edges at
  // the far corner belong only to faces turned away.
  const Edge visible[9] = {
      {{h, h, h}, {-h, h, h}},  {{h, h, h}, {h, -h, h}},  {{h, h, h}, {h, h, -h}},
      {{-h, h, h}, {-h, -h, h}}, {{-h, h, h}, {-h, h, -h}}, {{h, -h, h}, {-h, -h, h}},
      {{h, -h, h}, {h, -h, -h}}, {{h, h, -h}, {-h, h, -h}}, {{h, h, -h}, {h, -h, -h}},
  };
  const Edge hidden[3] = {{{-h, -h, -h}, {h, -h, -h}}, {{-h, -h, -h}, {-h, h, -h}},
                          {{-h, -h, -h}, {-h, -h, h}}};
  const int32_t keep = rgh;
  RPF(wn);
  EXPECT_EQ(rgh, keep);
  for (const Edge& e : visible)
    for (double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
      double p[3], x, y;
      for (int i = 0; i < 3; i++) p[i] = e.a[i] + t * (e.b[i] - e.a[i]);
      Pix(p, &x, &y);
      EXPECT_TRUE(Near(x, y, kBlue)) << x << "," << y;
      // The same segment is in the memory bitmap, in colour code 3.
      bool inBitmap = false;
      for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
          inBitmap = inBitmap || VdmBitMap[((int)y + dy) * 1200 + (int)x + dx] == 3;
      EXPECT_TRUE(inBitmap);
    }
  // The midpoints of the hidden edges lie away from every visible edge and are
  // not drawn; with back faces drawn (mode 0) they are.
  for (const Edge& e : hidden) {
    double m[3], mp[2];
    for (int i = 0; i < 3; i++) m[i] = (e.a[i] + e.b[i]) / 2;
    Pix(m, &mp[0], &mp[1]);
    for (const Edge& v : visible) {
      double a[2], b[2];
      Pix(v.a, &a[0], &a[1]);
      Pix(v.b, &b[0], &b[1]);
      ASSERT_GT(SegDist(mp, a, b), 4);
    }
    EXPECT_FALSE(Near(mp[0], mp[1], kBlue, 2));
  }
  DrawMode = 0;
  RPF(wn);
  for (const Edge& e : hidden) {
    double m[3], x, y;
    for (int i = 0; i < 3; i++) m[i] = (e.a[i] + e.b[i]) / 2;
    Pix(m, &x, &y);
    EXPECT_TRUE(Near(x, y, kBlue));
  }
  // Nothing is drawn far from the cube.
  EXPECT_EQ(Count(kBlue, 101, 67, 60, 60), 0);
}

TEST_F(ViewWin, PanAndScaleMoveTheDrawnPoint) {
  Box(1, 20, 20, 20, 90, 40, 0);  // its front face spans (90..110, 40..60) at z = 20
  WinScale[wn] = 2;
  PanX = 30;
  PanY = -10;
  RPF(wn);
  // Corner (90, 40): x = 300 + 2 * 90 - 30 = 450, y = 200 - 2 * 40 - 10 = 110.
  EXPECT_TRUE(Near(450, 110, kBlue));
  EXPECT_TRUE(Near(490, 70, kBlue));
  EXPECT_FALSE(Near(470, 90, kBlue, 3));
}

TEST_F(ViewWin, ClippingToTheDrawingArea) {
  // The window spans x 100 to 500 and y 50 to 350; its drawing area starts
  // below the title bar, at y 66.
  struct Case { double x1, y1, x2, y2; int r; double c[4]; };
  const Case cases[] = {
      {150, 60, 400, 60, 0, {}},                         // above the title bar's lower edge
      {150, 66, 400, 66, 0, {}},                         // on it
      {200, 0, 200, 500, 1, {200, 66, 200, 349}},        // vertical, across
      {150, 200, 50, 200, 1, {150, 200, 100, 200}},      // out at the left: onto the edge
      {450, 200, 600, 200, 1, {450, 200, 499, 200}},     // out at the right: one inside
      {0, 200, 600, 200, 1, {100, 200, 499, 200}},
      {300, 100, 300, 400, 1, {300, 100, 300, 349}},     // out at the bottom: one inside
      {90, 70, 110, 50, 0, {}},                          // passes outside the corner
      {50, 100, 80, 300, 0, {}},                         // wholly left
      {NAN, 100, 200, 200, 0, {}},
  };
  for (const Case& c : cases) {
    int r = ClipLn2DOnWin(wn, 100, 50, 500, 350, c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(r, c.r) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    if (r == 1 && c.r == 1) {
      EXPECT_NEAR(ClipX1, c.c[0], 1e-9);
      EXPECT_NEAR(ClipY1, c.c[1], 1e-9);
      EXPECT_NEAR(ClipX2, c.c[2], 1e-9);
      EXPECT_NEAR(ClipY2, c.c[3], 1e-9);
    }
  }
  // A sloped line out at the left keeps its slope.
  ASSERT_EQ(ClipLn2DOnWin(wn, 100, 50, 500, 350, 50, 100, 150, 200), 1);
  EXPECT_NEAR(ClipX1, 100, 1e-9);
  EXPECT_NEAR(ClipY1, 150, 1e-9);
  // Drawn, the last column and row of the window stay untouched.
  DrwAxBlnMs(wn, 2, -1000, 0, 1000, 0, 0, 0);
  DrwAxBlnMs(wn, 2, 0, 1000, 0, -1000, 0, 0);  // drawn downward
  EXPECT_EQ(fb.At(100, 200), kGreen);
  EXPECT_EQ(fb.At(498, 200), kGreen);
  EXPECT_NE(fb.At(499, 200), kGreen);  // the line's end pixel is not drawn
  EXPECT_NE(fb.At(500, 200), kGreen);
  EXPECT_EQ(fb.At(300, 66), kGreen);
  EXPECT_NE(fb.At(300, 65), kGreen);
}

TEST_F(ViewWin, LabelsAtAThirdOfTheLineWhereverItIs) {
  LabelKind = 1;
  LabelNum = 5;
  DrwAxBlnMs(wn, 1, -30, 0, 60, 0, 0, 0);  // pixels 270 to 360 on row 200
  LabelKind = 2;
  LabelNum = 7;
  DrwAxBlnMs(wn, 1, -600, 300, -300, 300, 0, 0);  // wholly outside, up left
  LabelKind = 0;
  const TextDraw* a = Find("ax5");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->x, 300);
  EXPECT_EQ(a->y, 200);
  const TextDraw* b = Find("bln7");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->x, -200);
  EXPECT_EQ(b->y, -100);
}

TEST_F(ViewWin, CrossesOutlinesAndMarks) {
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  int32_t n = NewNode(0, 0, 0);
  // At scale 1 the half-length is its least, 2 world units. Each line runs
  // from the + end to the - end, whose pixel is not drawn.
  ASSERT_EQ(DrwCross3DOnWin(wn, 1, e, e + 1, n, 10), 1);
  EXPECT_EQ(fb.At(302, 200), kRed);
  EXPECT_EQ(fb.At(299, 200), kRed);
  EXPECT_NE(fb.At(303, 200), kRed);
  EXPECT_EQ(fb.At(300, 198), kRed);
  // At scale 0.1, 0.4 / 0.1 = 4 times the size: 40 units, 4 pixels.
  WinScale[wn] = 0.1;
  Wipe();
  ASSERT_EQ(DrwCross3DOnWin(wn, 1, e, e + 1, n, 10), 1);
  EXPECT_EQ(fb.At(304, 200), kRed);
  EXPECT_EQ(fb.At(297, 200), kRed);
  EXPECT_NE(fb.At(305, 200), kRed);
  EXPECT_EQ(rgh, keep + 3);
  rgh = keep;
  WinScale[wn] = 1;

  // A triangle draws its three edges, a face without vertices nothing.
  rbpfl = 2;
  const double tri[] = {0, 0, 0, 100, 0, 0, 0, 80, 0, PolyEnd};
  memcpy(rbpf[0], tri, sizeof tri);
  rbpf[1][0] = PolyEnd;
  Wipe();
  e = WinViewNodes(wn);
  EXPECT_EQ(DrwPolyOnWin(wn, 3, 1, e, e + 1), 1);
  EXPECT_EQ(CountInWin(kBlue), 0);
  EXPECT_EQ(DrwPolyOnWin(wn, 3, 0, e, e + 1), 1);
  EXPECT_TRUE(Near(350, 200, kBlue));  // (50, 0)
  EXPECT_TRUE(Near(300, 160, kBlue));  // (0, 40)
  EXPECT_TRUE(Near(350, 160, kBlue));  // (50, 40), on the slanted edge
  EXPECT_EQ(DrwPolyOnWin(wn, 3, 1200, e, e + 1), 0);
  EXPECT_EQ(DrwPolyOnWin(wn, 3, -1, e, e + 1), 0);
  EXPECT_TRUE(Drew("Er.OvrRbpflP1F"));
  EXPECT_EQ(rgh, keep + 2);
  rgh = keep;

  // A point mark is a green cross; window 0 draws none.
  Wipe();
  DrwPoiMark(0, 0, 0, 0);
  EXPECT_EQ(Count(kGreen, 0, 0, 780, 570), 0);
  DrwPoiMark(wn, 50, 50, 0);
  EXPECT_EQ(fb.At(350, 150), kGreen);
  EXPECT_EQ(rgh, keep);
}

TEST_F(ViewWin, VectorsFromTheOriginAndFromRegisterA) {
  DrwVecOnWin(wn, 100, 0, 0);
  EXPECT_TRUE(Near(350, 200, kRed));
  PoiDef[0][0] = 0;
  PoiDef[0][1] = 100;
  PoiDef[0][2] = 0;
  DrawVcFrmPANE(wn, 0, -50, 0);  // from (0, 100) down to (0, 50)
  EXPECT_TRUE(Near(300, 125, kRed));
  EXPECT_FALSE(Near(300, 170, kRed, 0));
}

TEST_F(ViewWin, ViewThatCannotBeSetDrawsNothing) {
  Box(1, 100, 100, 100, -50, -50, -50);
  for (int i = 0; i < 3; i++) WinObReprPoi[wn][i] = WinAxis[wn][0][i];
  gTextLog.clear();
  RPF(wn);
  EXPECT_EQ(CountInWin(kBlue), 0);
  // One report for the pass, not one for every line.
  int n = 0;
  for (const TextDraw& t : gTextLog) n += t.bytes == "ErMSA1ViewObjcPoiSame ";
  EXPECT_EQ(n, 1);
}

TEST_F(ViewWin, NumbersOutOfTheirTablesAreReportedAndDrawNothing) {
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(wn);
  int32_t n = NewNode(0, 0, 0);
  EXPECT_EQ(DrwLine3DOnWin(wn, 1, e, e + 1, -5, n), 0);
  EXPECT_TRUE(Drew("ErDrwLine3DOnWinOvr.node=-5 "));
  EXPECT_EQ(DrwLine3DOnWin(30, 1, e, e + 1, n, n), 0);
  EXPECT_TRUE(Drew("ErDrwLine3DOnWinOvr.wn=30 "));
  EXPECT_EQ(DrwCross3DOnWin(wn, 1, e, e + 1, 20000, 10), 0);
  EXPECT_TRUE(Drew("ErDrwCross3DOnWinOvr.node=20000 "));
  DrawBlkAxisCrosses(wn, 200);
  EXPECT_TRUE(Drew("ErDrawBlkAxisCrossesOvr.blk=200 "));
  RPF(-1);
  EXPECT_TRUE(Drew("ErRPFOvr.wn=-1 "));
  EXPECT_EQ(rgh, keep + 3);
  EXPECT_EQ(CountInWin(kRed), 0);
  rgh = keep;
}

TEST_F(ViewWin, OlderDrawingByDirectionsNeedsAnEyeOffTheZAxis) {
  struct Case { double eye[3]; bool drawn; };
  const Case cases[] = {
      {{-3000, 0, 0}, true},
      {{0, 0, 3000}, false},  // on the z axis
      {{0, 0, 0}, false},     // at the origin
  };
  for (const Case& c : cases) {
    Wipe();
    remove("TestOut.txt");
    for (int i = 0; i < 3; i++) WinViewPoi[wn][i] = c.eye[i];
    TraceSw = 1;
    DrawLine3D(wn, 2, 0, -100, 0, 0, 100, 0);
    DrawCross3D(wn, 2, 0, 0, 0, 50);
    TraceSw = 0;
    EXPECT_EQ(Count(kGreen, 0, 0, 780, 570) > 0, c.drawn);
    EXPECT_EQ(Trace().find("ErDrawLine3D.EyeOnZAxis.wn=") != std::string::npos, !c.drawn);
  }
}

}  // namespace lines_test
