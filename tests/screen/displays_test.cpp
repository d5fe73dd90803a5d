// Register and scene displays: what each register draws and how it is
// labelled, the axis frames and world axes, balloons and mass points, and the
// entries that are skipped or reported.
#include "view_fixture.h"

namespace displays_test {

void DrawAllDisplays(int w) {
  DispBOnRbBlkDef(w);
  DispFaceDef(w);
  DispLinkDef(w);
  DispPoiDef(w);
  DispVecDef(w);
  DispAxisWcs(w);
  DispBaloon(w, 10);
  DispMass(w, 10);
}

TEST_F(ViewWin, UnsetRegistersDrawNothing) {
  Box(1, 100, 100, 100, -50, -50, -50);
  const int32_t keep = rgh;
  const std::vector<uint32_t> before = fb.px;
  DrawAllDisplays(wn);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(fb.px == before);
  EXPECT_TRUE(gTextLog.empty());
}

TEST_F(ViewWin, BlockRegisters) {
  Box(1, 100, 100, 100, -50, -50, -50);
  Box(2, 40, 40, 40, 100, 0, 0);
  BlkDef[1] = 1;
  DispBOnRbBlkDef(wn);
  EXPECT_TRUE(Near(300, 150, kGreen));  // the top edge of block 1
  EXPECT_FALSE(Near(420, 160, kGreen, 3));  // block 2 is in no register
  const TextDraw* t = Find("bb");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 299);
  EXPECT_EQ(t->y, 191);
  EXPECT_EQ(KeyInLine[0], 0);
  // Register 0 holding block 0 is an error at every redraw; a number beyond
  // the table is reported and skipped.
  gTextLog.clear();
  BlkDef[0] = 0;
  BlkDef[1] = 500;
  DispBOnRbBlkDef(wn);
  EXPECT_EQ(DrawnAt(60, 60), std::vector<std::string>{"Er.iDispBOnRbBlkDef.BlkNum0"});
  EXPECT_TRUE(Drew("ErDispBOnRbBlkDefOvr.blk=500 "));
}

TEST_F(ViewWin, FaceRegisters) {
  Box(1, 100, 100, 100, -50, -50, -50);  // face 0 is the top (z = 50)
  FaceDef[3] = 0;
  DispFaceDef(wn);
  EXPECT_TRUE(Near(300, 150, kGreen));
  EXPECT_TRUE(Drew("fd"));
  // A deleted face draws nothing.
  Wipe();
  gTextLog.clear();
  rbft[0] = 2;
  DispFaceDef(wn);
  EXPECT_EQ(CountInWin(kGreen), 0);
  EXPECT_TRUE(gTextLog.empty());
}

TEST_F(ViewWin, LinkVectorAndPointRegisters) {
  const double link[6] = {-100, 0, 0, 100, 0, 0};
  const double vec[6] = {0, -100, 0, 0, 100, 0};
  memcpy(LinkDef[0], link, sizeof link);
  memcpy(VecDef[1], vec, sizeof vec);
  DispLinkDef(wn);
  DispVecDef(wn);
  EXPECT_TRUE(Near(250, 200, kGreen));  // the link, pen 2
  EXPECT_TRUE(Near(300, 250, kRed));    // the vector, pen 1
  // Labelled at the midpoint and three quarters along.
  const TextDraw* l = Find("La");
  const TextDraw* v = Find("vb");
  ASSERT_NE(l, nullptr);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(l->x, 299);
  EXPECT_EQ(l->y, 191);
  EXPECT_EQ(v->x, 299);
  EXPECT_EQ(v->y, 141);

  PoiDef[2][0] = 50, PoiDef[2][1] = 0, PoiDef[2][2] = 0;
  PoiDef[25][0] = -50, PoiDef[25][1] = 0, PoiDef[25][2] = 0;
  DispPoiDef(wn);
  const TextDraw* c = Find("pc");
  const TextDraw* p = Find("p");
  ASSERT_NE(c, nullptr);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(c->x, 355);
  EXPECT_EQ(p->x, 255);
  EXPECT_EQ(fb.At(349, 200), kRed);
  // A label that would not fit is not printed: a point at the right edge.
  gTextLog.clear();
  PoiDef[2][0] = 190;
  DispPoiDef(wn);
  EXPECT_FALSE(Drew("pc"));
}

TEST_F(ViewWin, WorldAxes) {
  AxisMode = 3;
  DispAxisWcs(wn);
  EXPECT_TRUE(Near(400, 200, kRed));    // x
  EXPECT_TRUE(Near(300, 100, kGreen));  // y
  EXPECT_EQ(DrawnAt(120, 20),
            std::vector<std::string>{"AxisOfWorldCoodSystem(Wcs =AbsoluteCoodSys) Red:x G:y B:z"});
  gTextLog.clear();
  AxisColourX = 7;
  DispAxisWcs(wn);
  EXPECT_TRUE(DrawnAt(120, 20).empty());
}

TEST_F(ViewWin, BlockFramesAreMadeOrthonormalAndLabelled) {
  Box(1, 100, 100, 100, -50, -50, -50);
  // Frames 13 and 17 of block 1, their axis ends at a distance of 2.
  const int starts[] = {13, 17};
  for (int p : starts)
    for (int k = 0; k < 4; k++) {
      const double o[3] = {p == 13 ? -80.0 : 80.0, 0, 0};
      for (int i = 0; i < 3; i++) rbAxis[1][p + k][i] = o[i] + (k == i + 1 ? 2 : 0);
    }
  BlkDef[0] = 1;
  AxisMode = 1;
  WinScale[wn] = 1;
  DispAxisWcs(wn);
  EXPECT_NEAR(rbAxis[1][14][0] - rbAxis[1][13][0], 1, 1e-12);
  EXPECT_TRUE(Drew("3"));
  EXPECT_TRUE(Drew("7"));
  EXPECT_TRUE(Drew("1"));
  EXPECT_TRUE(Drew("5"));
  EXPECT_TRUE(Drew("AxisOfBlkABC..,p=1,5,9,13(3),17(7) Red:x G:y B:z"));
  // The x axis of frame 13 runs 80 pixels right from (-80, 0), its label a
  // third of the way along.
  EXPECT_TRUE(Near(235, 200, kRed));
  EXPECT_TRUE(Near(290, 200, kRed));
  const TextDraw* ax = Find("ax13");
  ASSERT_NE(ax, nullptr);
  EXPECT_EQ(ax->x, 246);
  EXPECT_EQ(DrawnAt(225, 191), std::vector<std::string>{"3"});
  // With register A unset no block frame is drawn.
  Wipe();
  gTextLog.clear();
  BlkDef[0] = CodeOf(RegUnset);
  BlkDef[1] = 1;
  DispAxisWcs(wn);
  EXPECT_EQ(CountInWin(kRed), 0);
  EXPECT_TRUE(gTextLog.empty());
  // Mode 2 takes every block, with axes of 20 pixels.
  AxisMode = 2;
  AxisLabelSw = 0;
  DispAxisWcs(wn);
  EXPECT_TRUE(Near(-80 + 300 + 10, 200, kRed));
  EXPECT_FALSE(Near(-80 + 300 + 40, 200, kRed, 0));
}

TEST_F(ViewWin, BalloonsAndMassPoints) {
  rbblknum = 3;
  rbBlnPoiMax[2] = 1;
  rbBlnPoi[2][0][0] = 100, rbBlnPoi[2][0][1] = 0, rbBlnPoi[2][0][2] = 0;
  rbBlnR[2][0] = 30;
  rbMassPoiMax[1] = 2;
  rbMassPoi[1][0][0] = rbMassPoi[1][0][1] = rbMassPoi[1][0][2] = 0.005;  // at the origin
  rbMassPoi[1][1][0] = -100, rbMassPoi[1][1][1] = 50, rbMassPoi[1][1][2] = 0;
  rbMassPoiW[1][1] = 2.5;
  BlnSw = MassSw = 1;
  BlnLabelSw = MassLabelSw = 1;
  DispBaloon(wn, 10);
  DispMass(wn, 10);
  EXPECT_TRUE(Near(430, 200, kGreen));  // the circle of radius 30 about (400, 200)
  EXPECT_TRUE(Near(395, 200, kGreen));  // the cross
  EXPECT_TRUE(Drew("r30"));
  EXPECT_TRUE(Drew("p=0"));
  EXPECT_TRUE(Near(195, 150, kBlue));   // the second mass point's cross
  EXPECT_FALSE(Near(300, 200, kBlue, 3));  // the first lies at the origin
  EXPECT_TRUE(Drew("m=2.500000"));
  EXPECT_TRUE(Drew("p=1"));
}

}  // namespace displays_test
