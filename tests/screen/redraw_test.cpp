// The redraw: what an empty stack leaves, the order of the windows, the
// smallest size, minimised windows and the open scroll board.
#include "screen_fixture.h"

namespace redraw_test {

TEST_F(WinDC, EmptyStackLeavesTheBackgroundAndTheBanner) {
  fb.Resize(780, 570, RGB(9, 9, 9));
  PickBanner = 5;
  DrawWindows();
  PickBanner = 0;
  EXPECT_EQ(fb.At(400, 300), kWhite);
  EXPECT_EQ(GWinCount, 0);
  ASSERT_EQ(gTextLog.size(), 2u);
  EXPECT_EQ(gTextLog[0].bytes, "PickOb ");
  EXPECT_EQ(gTextLog[0].x, 80);
  EXPECT_EQ(gTextLog[0].y, 20);
  EXPECT_EQ(gTextLog[1].bytes, "DoOneClick" + std::string(19, ' '));
}

TEST_F(WinDC, BannersOfThe2DDrawing) {
  struct Case { int code; size_t len; };
  const Case cases[] = {{1015, 35}, {1016, 40}, {1017, 34}, {1018, 35}, {1019, 39}, {7, 7}, {3, 0}};
  for (const Case& c : cases) {
    gTextLog.clear();
    PickBanner = c.code;
    ShowPickModeBanner();
    if (c.len == 0) EXPECT_TRUE(gTextLog.empty());
    else EXPECT_EQ(gTextLog.at(0).bytes.size(), c.len) << c.code;
  }
  PickBanner = 0;
}

TEST_F(WinDC, GraphicWindowsLieUnderEveryOtherWindow) {
  int menu = GenWin(3, 100, 100, 0, 3, 0);
  int g = GenWin(1, 0, 0, 0, 0, 0);  // above the menu on the stack, at (20, 0)
  EXPECT_GT(g, menu);
  DrawWindows();
  EXPECT_EQ(GWinCount, 1);
  EXPECT_EQ(fb.At(140, 108), kBlue);   // the menu's title bar shows over the graphic window
  EXPECT_EQ(fb.At(140, 130), kWhite);
  EXPECT_EQ(fb.At(100, 130), kBlack);  // the menu's left edge
}

TEST_F(WinDC, NarrowWindowsAreWidenedOnce) {
  int wn = GenWin(4, 10, 10, 0, 0, 0);
  WinWidth[wn] = 5;
  WinHeight[wn] = 3;
  Draw1Win(wn);
  EXPECT_EQ(WinWidth[wn], 42);
  EXPECT_EQ(WinHeight[wn], 42);
  EXPECT_EQ(fb.At(30, 30), kRed);  // a command window is red
  Draw1Win(0);
  Draw1Win(30);
  Draw1Win(-2);
}

TEST_F(WinDC, MinimisedGraphicWindowShowsOnlyItsIcon) {
  GenWin(0, 0, 0, 0, 0, 0);
  MinimizeWin(1);
  fb.Resize(780, 570);
  RedrawAllBitMap();
  EXPECT_EQ(fb.At(300, 8), kWhite);   // no title bar
  EXPECT_EQ(fb.At(75, 560), kBlue);   // the icon, right of its label
  EXPECT_EQ(fb.At(300, 330), kBlue);  // the text window is drawn
}

TEST_F(WinDC, OpenScrollBoardLeavesMenusAsTheyWere) {
  int menu = GenWin(3, 100, 100, 0, 3, 0);
  int board = GenWin(11, 300, 100, 0, 6, 0);
  EXPECT_EQ(WinHeight[board], (6 + 3 + 1) * 22);
  fb.Resize(780, 570, RGB(9, 9, 9));
  ScrollOpen = 1;
  ScrollWin = board;
  Draw1Win(menu);
  EXPECT_EQ(fb.At(120, 108), RGB(9, 9, 9));  // untouched
  Draw1Win(board);
  EXPECT_EQ(fb.At(320, 108), kBlue);  // its title bar
  ScrollOpen = 0;
  fb.Resize(780, 570, RGB(9, 9, 9));
  Draw1Win(board);
  EXPECT_NE(fb.At(320, 108), kBlue);  // only its clearing
}

TEST_F(WinDC, DelayHoldsItsCount) {
  static unsigned got = 0;
  DelayHook = [](unsigned n) { got = n; };
  Delay(2000000);
  EXPECT_EQ(got, 2000000u);  // the hook sees the count asked
  DelayHook = nullptr;
  Delay(0);                  // returns at once
}

}  // namespace redraw_test
