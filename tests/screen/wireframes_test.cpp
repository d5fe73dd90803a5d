// Block faces as wire frames: which faces each pass draws (selection, back
// faces, deleted faces, ranges, highlights), the pens, and the one-shot
// requests that a pass clears.
#include "view_fixture.h"

namespace wireframes_test {

// Three boxes side by side on the x axis, seen straight down the z axis:
// block 7 at x -150, block 8 at x 0 and block 9 at x 150, each 60 wide.
struct Blocks : ViewWin {
  void SetUp() override {
    ViewWin::SetUp();
    Box(7, 60, 60, 60, -180, -30, -30);
    Box(8, 60, 60, 60, -30, -30, -30);
    Box(9, 60, 60, 60, 120, -30, -30);
  }
  // The top edge of block b's front face, at its middle: y 30, x by block.
  COLORREF At(int32_t b) const {
    const double x = b == 7 ? -150 : b == 8 ? 0 : 150;
    for (int dy = -1; dy <= 1; dy++) {
      COLORREF c = fb.At(300 + (int)x, 170 + dy);
      if (c != kWhite) return c;
    }
    return kWhite;
  }
};

TEST_F(Blocks, SelectionOfBlocks) {
  struct Case { int sel, mark; COLORREF b7, b8, b9; };
  const Case cases[] = {
      {9999, 0, kBlue, kBlue, kBlue},
      {0, 0, kWhite, kWhite, kWhite},
      {7, 9, kBlue, kWhite, kBlue},
      {8, 0, kWhite, kBlue, kWhite},
  };
  for (const Case& c : cases) {
    Wipe();
    DrawBlkSel = c.sel;
    MarkBlk = c.mark;
    RPF(wn);
    EXPECT_EQ(At(7), c.b7) << c.sel;
    EXPECT_EQ(At(8), c.b8) << c.sel;
    EXPECT_EQ(At(9), c.b9) << c.sel;
  }
}

TEST_F(Blocks, NamesArePrintedEvenWhenNoBlockIsDrawn) {
  DrawBlkSel = 0;
  BlkNameSw = 1;
  const int32_t keep = rgh;
  RPF(wn);
  EXPECT_EQ(rgh, keep);
  EXPECT_EQ(CountInWin(kBlue), 0);
  // No block has a name yet, but the text cursor went to the last centre.
  EXPECT_EQ(TextCursorX, 300 + 150 - 1);
  EXPECT_EQ(TextCursorY, 200 - 9);
}

TEST_F(Blocks, DeletedFacesAreNeverDrawn) {
  for (int32_t f = 6; f < 12; f++) rbft[f] = 2;  // block 8
  RPF(wn);
  EXPECT_EQ(At(7), kBlue);
  EXPECT_EQ(At(8), kWhite);
}

TEST_F(Blocks, FaceRangeAndBlockRequestsAreOneShot) {
  // Faces 6 to 11 are block 8: the range 6 to 12 draws it alone.
  DrawWinByRPF(wn, 0, 0, 0, 0, 1, 6, 12);
  EXPECT_EQ(RPFMode, 0);
  EXPECT_EQ(WinScale[TopGWin], 0.06);
  EXPECT_DOUBLE_EQ(WinObReprPoi[wn][1], 200);
  // The fixed view of that request shows little; put the view back and ask
  // again, through the mode itself.
  IniWinAxis(wn);
  Wipe();
  RPFMode = 1;
  RPFFaceFrom = 6;
  RPFFaceTo = 12;
  RPF(wn);
  EXPECT_EQ(RPFMode, 0);
  EXPECT_EQ(At(7), kWhite);
  EXPECT_EQ(At(8), kBlue);
  EXPECT_EQ(At(9), kWhite);
  // Mode 2: one block; the choice stays after the pass.
  Wipe();
  RPFMode = 2;
  RPFFaceTo = 9;
  RPF(wn);
  EXPECT_EQ(At(9), kBlue);
  EXPECT_EQ(At(8), kWhite);
  EXPECT_EQ(DrawBlkSel, 9);
  // With nothing selected a request waits.
  DrawBlkSel = 0;
  RPFMode = 2;
  RPF(wn);
  EXPECT_EQ(RPFMode, 2);
}

TEST_F(Blocks, HighlightPassesInTheirPens) {
  // Only the highlight: block registers with MarkBlk 9998.
  BlkDef[1] = 7;
  BlkDef[2] = 9;
  MarkBlk = 9998;
  MarkBlkColour = 1;
  RPFMode = 3;
  RPF(wn);
  EXPECT_EQ(At(7), kRed);
  EXPECT_EQ(At(8), kWhite);
  EXPECT_EQ(At(9), kRed);
  // A block drawn once more after a normal pass: green over a red outline.
  Wipe();
  MarkBlk = 0;
  FaceColour = 1;
  MarkBlkOnce = 8;
  RPF(wn);
  EXPECT_EQ(At(7), kRed);
  EXPECT_EQ(At(8), kGreen);
  EXPECT_EQ(MarkBlkOnce, 0);
}

TEST_F(ViewWin, BackFacesByDrawingMode) {
  // A box seen from (+, +, +): its three faces turned away are drawn only in
  // drawing mode 0, or when hidden faces are kept.
  Box(1, 100, 100, 100, -50, -50, -50);
  const int32_t keep = rgh;
  int32_t e = NewNode(600, 400, 1000), t = NewNode(0, 0, 0);
  ASSERT_EQ(ViewObjectPoint(wn, e, t), 1);
  SetAxisWWin(wn);
  rgh = keep;
  const double m[3] = {0, -50, -50};  // the middle of a hidden edge
  double x, y;
  Pix(m, &x, &y);
  struct Case { int mode, hidden; bool drawn; };
  const Case cases[] = {{1, 1, false}, {0, 1, true}, {1, 0, true}};
  for (const Case& c : cases) {
    Wipe();
    DrawMode = c.mode;
    HiddenFaceSw = c.hidden;
    RPF(wn);
    EXPECT_EQ(Near(x, y, kBlue), c.drawn) << c.mode << c.hidden;
  }
  // RPF1Blk removes them whatever the drawing mode.
  Wipe();
  DrawMode = 0;
  HiddenFaceSw = 1;
  e = WinViewNodes(wn);
  RPF1Blk(wn, 2, e, e + 1, 1);
  rgh = keep;
  EXPECT_FALSE(Near(x, y, kGreen));
  EXPECT_GT(CountInWin(kGreen), 0);
}

TEST_F(ViewWin, PassesOtherThanTheNormalOneStopAtFace1000) {
  for (int32_t b = 1; b <= 170; b++) Box(b, 2, 2, 2, -170 + 2 * b, 0, 0);
  ASSERT_EQ(rbpfl, 1020);
  RPFMode = 1;
  RPFFaceFrom = 990;
  RPFFaceTo = 1020;
  RPF(wn);
  EXPECT_TRUE(Drew("ErRPFTooManyFaces "));
  // The normal pass draws them all: the last box, at x 170.
  Wipe();
  RPF(wn);
  EXPECT_TRUE(Near(470, 199, kBlue, 2));
}

TEST_F(ViewWin, FixedEyeDrawingsKeepOrRestoreTheView) {
  Box(1, 100, 100, 100, -50, -50, -50);
  const double scale = WinScale[wn];
  rbDrawAllPlanesWin(wn);
  EXPECT_EQ(WinScale[wn], scale);
  EXPECT_GT(CountInWin(kRed), 0);
  Wipe();
  DrawAllPlanesWinAt(wn, 0, 0, 0, 6, 0, 2.0);
  EXPECT_EQ(WinScale[wn], scale);
  EXPECT_GT(CountInWin(kGreen), 0);
  DrawAllPlanesWinAt(wn, 5, 6, 7, 4, 1, 2.0);
  EXPECT_EQ(WinScale[wn], 2.0);
  EXPECT_DOUBLE_EQ(WinAxis[wn][0][0], 105);
  EXPECT_DOUBLE_EQ(WinObReprPoi[wn][2], 7);
  EXPECT_EQ(BlkFaceFrom, 0);
  EXPECT_EQ(BlkFaceTo, 1200);
}

}  // namespace wireframes_test
