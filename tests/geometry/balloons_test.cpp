// Balloons and mass points: setting up, world positions, step scaling, the
// overlap and distance tests, and the circle drawing.
#include "geometry/geo_fixture.h"

namespace balloons_test {

class Balloons : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    rbblknum = 10;
  }
  // Balloon p of block b at world centre (x, y, z) with radius r, on, mark m.
  static void Bln(int32_t b, int32_t p, double x, double y, double z, double r, int32_t m = 0) {
    ASSERT_EQ(PBPR(b, p, x, y, z, r), 1);
    ASSERT_EQ(PBBUA(b, p, m, 0, 0, 1), 1);
    rbBlnPoi[b][p][0] = x, rbBlnPoi[b][p][1] = y, rbBlnPoi[b][p][2] = z;
    if (rbBlnPoiMax[b] <= p) SetBlnCount(b, p + 1);
  }
};

TEST_F(Balloons, SettingUpRefusesNumbersOutOfRange) {
  struct Case {
    std::function<int()> call;
    const char* shown;
  };
  const Case cases[] = {
      {[] { return PBPR(1, 20, 0, 0, 0, 1); }, "ErPBPR.p=20"},
      {[] { return PBBUA(1, 25, 1, 0, 0, 1); }, "ErPBBUA.p=25"},
      {[] { return PBBUA(1, 2, 1, 3, 20, 1); }, "PBBUA.UprBlkP=20"},
      {[] { return PBBUA(1, 2, 1, 250, 1, 1); }, "ErPBBUAOvr.blk=250"},
      {[] { return PBPR(200, 1, 0, 0, 0, 1); }, "ErPBPROvr.blk=200"},
      {[] { return PutBlnOType(200, 1); }, "ErPutBlnOType.BlkNum=200"},
  };
  for (const Case& c : cases) {
    ClearReports();
    EXPECT_EQ(c.call(), 0) << c.shown;
    EXPECT_TRUE(Drawn(c.shown)) << c.shown;
  }
  EXPECT_TRUE(Traced("ErPutBlnOType.BlkNum= 200.000"));
  SetBlnCount(1, 21);
  EXPECT_TRUE(Drawn("ErSetBlnCountOvr.n=21"));
  EXPECT_EQ(rbBlnPoiMax[1], 0);
  EXPECT_EQ(PutBlnOType(3, 1), 1);
  EXPECT_EQ(rbBlnObjcType[3], 1);
  SetAllBlnFlags();
  EXPECT_EQ(rbBlnState[199][19], 1);
  rbMassPoiMax[4] = 3;
  SetBlnCount(4, 5);
  ClearBlnCounts();
  EXPECT_EQ(rbBlnPoiMax[4], 0);
  EXPECT_EQ(rbMassPoiMax[4], 0);
}

TEST_F(Balloons, WorldPositionsFollowTheFrameOrTheOffset) {
  // Block 2's first frame: origin (10, 0, 0), x along world y, y along -x.
  SetBlkAxisPoi(2, 1, 10, 0, 0);
  SetBlkAxisPoi(2, 2, 10, 1, 0);
  SetBlkAxisPoi(2, 3, 9, 0, 0);
  ASSERT_EQ(PBPR(2, 4, 3, 2, 1, 5), 1);
  int32_t keep = rgh;
  SetBalnToWcs(2, 4, 0);
  EXPECT_EQ(rgh, keep);
  EXPECT_TRUE(Near3(rbBlnPoi[2][4], 8, 3, 1, 1e-12));
  PlusXYZTBMP(2, 4, 100, 200, 300, 0);
  EXPECT_TRUE(Near3(rbBlnPoi[2][4], 103, 202, 301));
  // Mass points have no own-terms positions set by anything: they land on
  // the frame origin or on the offset.
  SetBalnToWcs(2, 9, 1);
  EXPECT_TRUE(Near3(rbMassPoi[2][9], 10, 0, 0, 1e-12));
  PlusXYZTBMP(2, 9, 1, 2, 3, 1);
  EXPECT_TRUE(Near3(rbMassPoi[2][9], 1, 2, 3));
  // Refused numbers change nothing.
  struct Bad {
    int32_t i, sw;
    const char *wcs, *plus;
  };
  const Bad bad[] = {{20, 0, "ErSBMPWb.p=20", "ErPlusXYZTBMPb.p=20"},
                     {10, 1, "ErSBMPWm.p=10", "ErPlusXYZTBMPm.p=10"},
                     {1, 2, "ErSetBalnToWcs.Sw=2", nullptr}};
  double bln[BlkMax][BlnMax][3], mass[BlkMax][MassMax][3];
  memcpy(bln, rbBlnPoi, sizeof bln);
  memcpy(mass, rbMassPoi, sizeof mass);
  for (const Bad& b : bad) {
    SetBalnToWcs(2, b.i, b.sw);
    EXPECT_TRUE(Drawn(b.wcs));
    PlusXYZTBMP(2, b.i, 1, 1, 1, b.sw);
    if (b.plus) EXPECT_TRUE(Drawn(b.plus));
  }
  EXPECT_EQ(memcmp(bln, rbBlnPoi, sizeof bln), 0);
  EXPECT_EQ(memcmp(mass, rbMassPoi, sizeof mass), 0);
}

TEST_F(Balloons, StepScaling) {
  Bln(2, 0, 0, 0, 0, 5);
  rbBlnChkMark[2] = 1;
  SaveBlnPoiSlot1();
  struct Case {
    double moved, want;
  };
  const Case cases[] = {{15, 10.0 / 3}, {4, 10}, {5, 10}, {50, 1}};
  for (const Case& c : cases) {
    rbBlnPoi[2][0][0] = c.moved;
    EXPECT_NEAR(BlnStepScale(10), c.want, 1e-12) << c.moved;
  }
  // A balloon off, linked to an upper block, or of a block that does not
  // move takes no part.
  rbBlnPoi[2][0][0] = 15;
  rbBlnState[2][0] = 0;
  EXPECT_EQ(BlnStepScale(10), 10);
  rbBlnState[2][0] = 1;
  rbBlnUprBlk[2][0] = 3;
  EXPECT_EQ(BlnStepScale(10), 10);
  rbBlnUprBlk[2][0] = 0;
  rbBlnChkMark[2] = 2;
  EXPECT_EQ(BlnStepScale(10), 10);
  // A radius of 0 is measured against 100 and reported.
  rbBlnR[2][0] = 0;
  EXPECT_NEAR(NoBlnR(2, 0), 0.15, 1e-12);
  EXPECT_TRUE(Drawn("ErNoBlnR.Blk=2"));
  EXPECT_TRUE(Drawn("p=0"));
}

TEST_F(Balloons, OverlapSwitchesTouchingBalloonsOff) {
  Bln(2, 0, 0, 0, 0, 5);           // moving, mark 0: switched off when touching
  Bln(2, 1, 100, 0, 0, 5, 1);      // moving, mark 1: never listed
  Bln(2, 2, 200, 0, 0, 5);         // moving, linked to an active upper balloon
  PBBUA(2, 2, 0, 4, 0, 1);
  Bln(4, 0, 500, 0, 0, 1);
  Bln(3, 0, 8, 0, 0, 3);           // obstacle: touches balloon 0 exactly
  Bln(3, 1, 100, 0, 1, 3);         // touches balloon 1
  Bln(3, 2, 200, 0, 0, 3);         // touches balloon 2
  rbBlnChkMark[2] = 1;
  rbBlnChkMark[3] = 2;
  BBlnAll();
  EXPECT_EQ(rbBlnState[2][0], 0);
  EXPECT_EQ(rbBlnState[2][1], 1);
  EXPECT_EQ(rbBlnState[2][2], 1);
  // The obstacle's balloons of mark 0 that touched are off too.
  EXPECT_EQ(rbBlnState[3][0], 0);
  EXPECT_EQ(rbBlnState[3][1], 0);
  EXPECT_EQ(rbBlnState[3][2], 1);
  EXPECT_EQ(rbBlnOvrList[0], 2);
  EXPECT_EQ(rbBlnOvrList[1], 0);
  EXPECT_EQ(rbBlnOvrList[2], 3);
  EXPECT_EQ(rbBlnOvrList[3], 0);
}

TEST_F(Balloons, TheOverlapListHoldsAtMost100Pairs) {
  Bln(2, 0, 0, 0, 0, 5);
  Bln(3, 0, 1, 0, 0, 5, 1);
  ClearBlnOvrList();
  for (int i = 0; i < 198; i++) rbBlnOvrList[i] = 5;   // 99 pairs listed
  BBln(2, 0, 3, 0);
  EXPECT_TRUE(Drawn("ErBBln.l=198"));
  EXPECT_TRUE(Traced("ErBBln.l= 198.000"));
  EXPECT_EQ(rbBlnOvrList[198], 0);
  rbBlnOvrList[196] = rbBlnOvrList[197] = 0;
  BBln(2, 0, 3, 0);
  EXPECT_EQ(rbBlnOvrList[196], 2);
  EXPECT_EQ(rbBlnOvrList[198], 0);   // the partner's mark is 1
}

TEST_F(Balloons, DistanceTest) {
  Bln(2, 0, 0, 0, 0, 5, 1);
  Bln(3, 0, 8, 0, 0, 3, 1);   // exactly touching
  Bln(3, 1, 2, 0, 0, 3, 0);   // overlapping, but its mark is not 1
  EXPECT_EQ(SODistantBaloon(2, 3), 0);
  rbBlnPoi[3][0][0] = 8.01;
  EXPECT_EQ(SODistantBaloon(2, 3), 1);
  EXPECT_EQ(SODistantBaloon(2, 5), 1);
  EXPECT_TRUE(Drawn("WrErNoBlnPMax2=5"));
  EXPECT_TRUE(Traced("WrErNoBlnPMax2= 5.000"));
  EXPECT_EQ(SODistantBaloon(200, 3), 1);
  EXPECT_TRUE(Drawn("SODistantBaloon1=200"));
  EXPECT_EQ(VerbTrue4(0, 0, 0, 0), 1);
}

TEST_F(Balloons, CirclesOf21Segments) {
  SelectPenDefault();
  RestorePen();
  CPen* pen = dc->CurrentPen();
  DrawBalloonCircles(1, 200, 200, 50);
  EXPECT_EQ(dc->CurrentPen(), pen);
  int red = 0;
  for (uint32_t p : fb.px) red += p == RGB(255, 0, 0);
  EXPECT_GT(red, 250);
  EXPECT_EQ(fb.At(250, 200), RGB(255, 0, 0));
  EXPECT_EQ(fb.At(200, 200), RGB(255, 255, 255));
}

TEST_F(Balloons, AMarkerIsACircleAboutThePointsProjection) {
  WinLeft[3] = 100, WinTop[3] = 100, WinWidth[3] = 400, WinHeight[3] = 300;
  IniWinAxis(3);
  WinScale[3] = 2;
  SelectPenDefault();
  RestorePen();
  CPen* pen = dc->CurrentPen();
  int32_t keep = rgh;
  int32_t e = WinViewNodes(3);
  ASSERT_EQ(ProjPoiOnWin(3, e, e + 1, 30, 40, 0, PanX, PanY, 1), 1);
  const double cx = ProjPoiX, cy = ProjPoiY;
  rgh = keep;
  DrawPoiMarker(3, 2, 30, 40, 0, 10);
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(dc->CurrentPen(), pen);
  EXPECT_EQ(fb.At((int)(cx + 20), (int)cy), RGB(0, 255, 0));   // radius 10 at scale 2
  EXPECT_EQ(fb.At((int)cx + 10, (int)cy), RGB(255, 255, 255));
  DrawPoiMarker(30, 2, 0, 0, 0, 10);
  EXPECT_TRUE(Drawn("ErDrawPoiMarkerOvr.wn=30"));
}

}  // namespace balloons_test
