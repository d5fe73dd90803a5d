// The memory bitmap: lines of one colour code, clipped to a window, the
// per-line pixel limit, the copy onto the view and the polygon buffer.
#include "view_fixture.h"

namespace bitmap_test {

int CountCode(unsigned char c) {
  int n = 0;
  for (int i = 0; i < VdmSize; i++) n += VdmBitMap[i] == c;
  return n;
}

TEST_F(ViewWin, HorizontalLineOfTheWholeBitmap) {
  EXPECT_EQ(PUTLNKDMtb(0, 10.7, 5.2, 3.1, 5.9, 7), 1);
  for (int x = 3; x <= 10; x++) EXPECT_EQ(Vdm(x, 5), 7) << x;
  EXPECT_EQ(Vdm(2, 5), 0);
  EXPECT_EQ(Vdm(11, 5), 0);
  EXPECT_EQ(CountCode(7), 8);
}

TEST_F(ViewWin, SlopedAndSteepLinesStepOnePixelAColumnOrARow) {
  EXPECT_EQ(PUTLNKDMtb(0, 10, 10, 20, 15, 2), 1);
  EXPECT_EQ(CountCode(2), 11);
  EXPECT_EQ(Vdm(20, 15), 2);
  EXPECT_EQ(Vdm(14, 12), 2);
  ClrBitMap();
  EXPECT_EQ(PUTLNKDMtb(0, 40, 50, 45, 10, 2), 1);
  EXPECT_EQ(CountCode(2), 41);
  for (int y = 10; y <= 50; y++) {
    int n = 0;
    for (int x = 38; x < 48; x++) n += Vdm(x, y) == 2;
    EXPECT_EQ(n, 1) << y;
  }
}

TEST_F(ViewWin, LineOfAWindowStaysInsideIt) {
  // The window spans columns 100 to 499 and rows 50 to 349.
  EXPECT_EQ(PUTLNKDMtb(wn, 20, 200, 300, 200, 3), 1);
  EXPECT_EQ(Vdm(99, 200), 0);
  EXPECT_EQ(Vdm(100, 200), 3);
  EXPECT_EQ(Vdm(300, 200), 3);
  EXPECT_EQ(PUTLNKDMtb(wn, 300, 10, 300, 40, 3), 0);    // wholly above
  EXPECT_EQ(PUTLNKDMtb(wn, 150, 30, 250, 400, 4), 1);   // steep, across
  EXPECT_EQ(Vdm(150 + (50 - 30) * 100 / 370, 49), 0);
  int rows = 0;
  for (int y = 0; y < 800; y++)
    for (int x = 0; x < 1200; x++) rows += Vdm(x, y) == 4;
  EXPECT_EQ(rows, 300);
}

TEST_F(ViewWin, LongLineStopsAtTwoThousandPixels) {
  TraceSw = 1;
  EXPECT_EQ(PUTLNKDMtb(0, 0, 3, 2500, 3, 5), 0);
  TraceSw = 0;
  EXPECT_EQ(CountCode(5), 1200);  // 1,999 counted, those past the row's end not written
  EXPECT_NE(Trace().find("ErPUTLNKDMa.x="), std::string::npos);
  EXPECT_EQ(PUTLNKDMtb(0, 960000, 3, 10, 3, 5), 0);
  EXPECT_EQ(PUTLNKDMtb(0, 10, NAN, 10, 3, 5), 0);
}

TEST_F(ViewWin, BitmapCopyDrawsRunsAndSinglePixels) {
  for (int x = 200; x < 210; x++) VdmBitMap[300 * 1200 + x] = 3;  // a run of 10
  VdmBitMap[301 * 1200 + 250] = 1;                                  // one pixel
  VdmBitMap[302 * 1200 + 260] = 5;                                  // drawn red
  VdmBitMap[303 * 1200 + 270] = 9;                                  // no colour
  VdmBitMap[10 * 1200 + 1199] = 2;                                  // the last column
  for (int x = 1190; x < 1200; x++) VdmBitMap[11 * 1200 + x] = 2;
  ClientW = 1200;  // the whole width is scanned: the runs at the row's end end too
  DrawBitMapL();
  ClientW = 780;
  for (int x = 200; x < 210; x++) EXPECT_EQ(fb.At(x, 300), kBlue) << x;
  EXPECT_EQ(fb.At(210, 300), kWhite);
  EXPECT_EQ(fb.At(250, 301), kRed);
  EXPECT_EQ(fb.At(260, 302), kRed);
  EXPECT_EQ(fb.At(270, 303), kWhite);
}

TEST_F(ViewWin, PolygonBufferTakesLinesUpTo95Points) {
  ClrPoliXY();
  EXPECT_EQ(PoliXY[0][0], PolyEnd);
  EXPECT_EQ(AddSegToPoliXY(1.9, -2.7, 3, 4), 1);
  EXPECT_EQ(PoliXY[0][0], 1);
  EXPECT_EQ(PoliXY[0][1], -2);
  EXPECT_EQ(PoliXY[2][0], PolyEnd);
  while (PoliXYCount < 95) ASSERT_EQ(AddSegToPoliXY(0, 0, 1, 1), 1);
  EXPECT_EQ(PoliXYCount, 96);
  EXPECT_EQ(AddSegToPoliXY(0, 0, 1, 1), 0);
  EXPECT_EQ(PoliXY[96][0], PolyEnd);
}

TEST_F(ViewWin, WireLinesFillThePolygonBufferDuringAPass) {
  Box(1, 100, 100, 100, -50, -50, -50);
  RPF(wn);
  // Recording stops with the pass, and the buffer is emptied after it.
  EXPECT_EQ(RecLinesSw, 0);
  EXPECT_EQ(PoliXYCount, 0);
  RecLinesSw = 1;
  DrwAxBlnMs(wn, 3, -10, 0, 10, 0, 0, 0);
  RecLinesSw = 0;
  EXPECT_EQ(PoliXYCount, 2);
  EXPECT_EQ(PoliXY[0][0], 290);
  EXPECT_EQ(PoliXY[1][0], 310);
}

}  // namespace bitmap_test
