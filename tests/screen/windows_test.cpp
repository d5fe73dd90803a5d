// The window table: where windows open, the icon places and the z-order
// stack, closing, the hit tests, moving and resizing, and what the frames
// look like.
#include "screen_fixture.h"

#include <climits>

#include "fixture.h"
#include "store/store.h"

namespace windows_test {

struct Rect4 { int l, t, w, h; };
Rect4 RectOf(int wn) { return {WinLeft[wn], WinTop[wn], WinWidth[wn], WinHeight[wn]}; }
bool operator==(const Rect4& a, const Rect4& b) {
  return a.l == b.l && a.t == b.t && a.w == b.w && a.h == b.h;
}

// The first windows of the interface: the main menu, then the graphic window
// with its text window under it.
TEST_F(WinDC, FirstMenuAndPairOpenAtTheirPlaces) {
  EXPECT_EQ(GenWin(3, 0, 0, 0, 14, 0), 1);
  EXPECT_EQ(GenWin(0, 0, 0, 0, 0, 0), 3);
  EXPECT_EQ(CurGWin, 2);
  EXPECT_EQ(iWn1stTx, 3);
  EXPECT_EQ(WinTxWin[2], 3);
  EXPECT_TRUE(RectOf(1) == (Rect4{0, 0, 84, 324}));
  EXPECT_TRUE(RectOf(2) == (Rect4{70, 0, 560, 324}));
  EXPECT_TRUE(RectOf(3) == (Rect4{70, 324, 566, 110}));
  EXPECT_EQ(WinKind[1], WkMenu);
  EXPECT_EQ(WinKind[2], WkGraphic);
  EXPECT_EQ(WinKind[3], WkText);
  // Icons of the pair at the first two places of the icon row.
  EXPECT_EQ(WinIconX[2], 2);
  EXPECT_EQ(WinIconX[3], 82);
  EXPECT_EQ(WinIconY[2], 552);
  // The cascade advanced once for the pair.
  EXPECT_EQ(GenWin(1, 0, 0, 1, 0, 0), 4);
  EXPECT_TRUE(RectOf(4) == (Rect4{30, 10, 560, 324}));
  EXPECT_EQ(GenWin(2, 0, 0, 0, 0, 0), 5);
  EXPECT_TRUE(RectOf(5) == (Rect4{40, 20, 566, 110}));
  int stack[] = {1, 2, 3, 4, 5, 0};
  for (int i = 0; i < 6; i++) EXPECT_EQ(ZStack[i], stack[i]);
}

TEST_F(WinDC, CascadeWrapsOnceXReaches140) {
  struct Case { int x0, y0, wantX, wantY, nextX, nextY; };
  const Case cases[] = {
      {120, 100, 120, 100, 130, 110},
      {130, 110, 130, 110, 20, 0},
      {20, 0, 20, 0, 30, 10},
  };
  for (const Case& c : cases) {
    ResetWindowTable();
    CascadeX = c.x0;
    CascadeY = c.y0;
    int wn = GenWin(1, 0, 0, 0, 0, 0);
    ASSERT_NE(wn, 0);
    EXPECT_EQ(WinLeft[wn], c.wantX);
    EXPECT_EQ(WinTop[wn], c.wantY);
    EXPECT_EQ(CascadeX, c.nextX) << c.x0;
    EXPECT_EQ(CascadeY, c.nextY) << c.x0;
  }
}

TEST_F(WinDC, NinthWindowWithAnIconIsNotMade) {
  TraceSw = 1;
  for (int i = 0; i < 8; i++) ASSERT_EQ(GenWin(i % 2 ? 2 : 1, 0, 0, 0, 0, 0), i + 1);
  EXPECT_EQ(GenWin(5, 0, 0, 0, 0, 0), 0);
  EXPECT_EQ(WinKind[9], 0);
  EXPECT_FALSE(IfInZStack(9));
  TraceSw = 0;
  EXPECT_NE(ReadFileBytes("TestOut.txt").find("ErGenWin.MinIconLocFull.wn= 9."), std::string::npos);
  // Closing a window frees its place for the next one.
  CloseWin(9);
  CloseWin(5);
  int wn = GenWin(1, 0, 0, 0, 0, 0);
  EXPECT_EQ(wn, 5);
  EXPECT_EQ(WinIconX[wn], 2 + 80 * 4);
}

// Windows 26 to 29 are the user-menu templates: with 1 to 25 taken no new
// window is handed out.
TEST_F(WinDC, NoWindowIsHandedOutOnceOneToTwentyFiveAreTaken) {
  for (int i = 0; i < 25; i++) ASSERT_EQ(GenWin(4, 10, 10, 0, 0, 0), i + 1);
  EXPECT_EQ(GenWin(3, 300, 0, 0, 5, 0), 0);
  for (int wn = 26; wn <= 29; wn++) EXPECT_EQ(WinKind[wn], 0) << wn;
  EXPECT_EQ(HitWinInZStack(310, 20), 0);
}

TEST_F(WinDC, ClosingKeepsTheFirstWindowsAndForgetsTheNamedOnes) {
  GenWin(3, 0, 0, 0, 14, 0);
  GenWin(0, 0, 0, 0, 0, 0);
  int sen = GenWin(6, 0, 0, 0, 0, 0);
  int st = GenWin(2, 0, 0, 0, 0, 0);
  StatusWin = st;
  EXPECT_EQ(SIWWin, sen);
  EXPECT_TRUE(RectOf(sen) == (Rect4{40, 170, 540, 174}));
  for (int wn : {0, 1, 2, 3, 30, -4, 1000}) {
    CloseWin(wn);
    if (wn >= 1 && wn <= 3) EXPECT_EQ(WinKind[wn], wn == 1 ? WkMenu : wn == 2 ? WkGraphic : WkText);
  }
  PutWnTxt(st, "left over");
  CloseWin(sen);
  EXPECT_EQ(SIWWin, 0);
  EXPECT_EQ(WinKind[sen], 0);
  CloseWin(st);
  EXPECT_EQ(StatusWin, 0);
  EXPECT_EQ(WinText[st][0], 0);
  EXPECT_EQ(HitWin, 3);  // the top of the stack
  EXPECT_FALSE(IfInZStack(st));
}

TEST_F(WinDC, ZStackOperations) {
  EXPECT_EQ(TopOfZStack(), 0);
  EXPECT_EQ(TopGWin, 0);
  RemoveFromZStack(5);  // empty: nothing
  GenWin(1, 0, 0, 0, 0, 0);  // 1 graphic
  GenWin(2, 0, 0, 0, 0, 0);  // 2 text
  GenWin(1, 0, 0, 0, 0, 0);  // 3 graphic
  GenWin(4, 0, 0, 0, 0, 0);  // 4 command
  EXPECT_EQ(TopOfZStack(), 4);
  EXPECT_EQ(TopGWin, 3);
  RemoveFromZStack(9);  // not on the stack: nothing moves
  EXPECT_EQ(ZStack[3], 4);
  RemoveFromZStack(3);
  EXPECT_EQ(TopOfZStack(), 4);
  EXPECT_EQ(TopGWin, 1);
  EXPECT_EQ(ZStack[2], 4);
  EXPECT_EQ(ZStack[3], 0);
  EXPECT_FALSE(IfInZStack(0));
  EXPECT_FALSE(IfInZStack(3));
  EXPECT_TRUE(IfInZStack(2));
}

TEST_F(WinDC, NonGraphicWindowWinsTheHitWhereverItLies) {
  int menu = GenWin(3, 0, 0, 0, 14, 0);
  GenWin(0, 0, 0, 0, 0, 0);  // graphic 2 over the menu's right part, above it on the stack
  EXPECT_EQ(ZStack[2], 3);
  EXPECT_EQ(HitWinInZStack(78, 100), menu);
  EXPECT_EQ(TopOfZStack(), menu);  // brought to the top
  EXPECT_EQ(HitWin, menu);
  EXPECT_EQ(HitWinInZStack(300, 100), 2);
  EXPECT_EQ(HitWinInZStack(700, 500), 0);
  EXPECT_EQ(HitWin, 0);
  EXPECT_EQ(HitWinInZStack(-3, 5), 0);  // negative points lie in no window
}

TEST_F(WinDC, MenuLinesGiveTheirItems) {
  int wn = GenWin(3, 100, 50, 0, 5, 0);
  for (int i = 0; i < NWinItems; i++) WinItems[wn][i] = 500 + i;
  struct Case { int x, y, want; };
  const Case cases[] = {
      {120, 55, 0},          // title bar
      {120, 50 + 16, 500},   // first line, top edge
      {120, 50 + 16 + 3 * 22 + 5, 503},
      {184, 50 + 16 + 4 * 22 + 21, 504},  // right edge, last line
      {120, 50 + 126, 505},  // the bottom border is a line beyond the last
      {185, 80, 0},          // outside
  };
  for (const Case& c : cases) EXPECT_EQ(HitMenuItem(wn, c.x, c.y), c.want) << c.x << "," << c.y;
  EXPECT_EQ(HitMenuItem(30, 120, 80), 0);
  EXPECT_EQ(HitMenuItem(-1, 120, 80), 0);
  int g = GenWin(1, 0, 0, 0, 0, 0);
  EXPECT_EQ(HitMenuItem(g, 100, 100), 0);  // not a menu
}

TEST_F(WinDC, TitleBarAreas) {
  GenWin(0, 0, 0, 0, 0, 0);  // 1 graphic at (70, 0), 2 text at (70, 324)
  int small = GenWin(8, 0, 0, 0, 0, 0);
  int menu = GenWin(3, 0, 0, 0, 3, 0);
  struct Case { int wn, x, y, want; };
  const Case cases[] = {
      {1, 630 - 36, 0, 1}, {1, 630 - 23, 11, 2}, {1, 630 - 6, 6, 3}, {1, 300, 16, 4},
      {1, 625, 320, 5},    {1, 300, 100, 0},
      {small, 500 - 12, 40, 3}, {small, 300, 52, 4}, {small, 497, 117, 5}, {small, 300, 60, 0},
      {menu, 40, 10, 4},   {menu, 40, 30, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HitWinButtons(c.wn, c.x, c.y), c.want) << c.wn << " " << c.x << "," << c.y;
  // Maximised: the buttons sit at the right of the client area.
  MaximizeWin(1);
  EXPECT_EQ(HitWinButtons(1, 780 - 36, 2), 1);
  EXPECT_EQ(HitWinButtons(1, 775, 565), 5);
}

TEST_F(WinDC, MovingHoldsTheTopLeftAndResizingTheSmallestSize) {
  int wn = GenWin(1, 0, 0, 0, 0, 0);
  WinTop[wn] = 20;
  MoveWin(100, 100, 100, 50, wn);
  EXPECT_EQ(WinTop[wn], 2);
  EXPECT_EQ(WinSvTop[wn], 2);
  MoveWin(100, 100, 0, 100, wn);
  EXPECT_EQ(WinLeft[wn], 4);
  MoveWin(10, 10, 210, 110, wn);
  EXPECT_EQ(WinLeft[wn], 204);
  EXPECT_EQ(WinTop[wn], 102);
  ResizeWin(0, 0, -500, 0, wn);
  EXPECT_EQ(WinWidth[wn], 80);
  ResizeWin(0, 0, 0, -314, wn);  // 324 - 314 = 10, not above 16
  EXPECT_EQ(WinSvHeight[wn], 20);
  EXPECT_EQ(WinHeight[wn], 42);  // and the redraw raised it to the least it draws
  EXPECT_EQ(WinSvWidth[wn], 80);
  // Events carry any pixel: sums are held to the 32-bit range.
  MoveWin(INT_MIN, INT_MIN, INT_MAX, INT_MAX, wn);
  EXPECT_EQ(WinLeft[wn], INT_MAX);
  EXPECT_EQ(WinTop[wn], INT_MAX);
  ResizeWin(INT_MIN, INT_MIN, INT_MAX, INT_MAX, wn);
  EXPECT_EQ(WinWidth[wn], INT_MAX);
  DrawWindows();  // a window at the far edge draws nothing and harms nothing
  // Menus do not resize and command windows do not move.
  int menu = GenWin(3, 0, 0, 0, 4, 0), cmd = GenWin(4, 50, 60, 0, 0, 0);
  ResizeWin(0, 0, 100, 100, menu);
  EXPECT_EQ(WinWidth[menu], 84);
  MoveWin(0, 0, 100, 100, cmd);
  EXPECT_EQ(WinLeft[cmd], 50);
  // A moved small box leaves the next one where it was.
  int small = GenWin(8, 0, 0, 0, 0, 0);
  MoveWin(0, 0, 30, 40, small);
  EXPECT_EQ(WinLeft[GenWin(8, 0, 0, 0, 0, 0)], 230);
  MoveWin(0, 0, 10, 10, 99);  // no such window
}

TEST_F(WinDC, MinimiseMaximiseRestore) {
  int wn = GenWin(1, 0, 0, 0, 0, 0);
  MaximizeWin(wn);
  EXPECT_EQ(WinState[wn], WsMax);
  EXPECT_TRUE(RectOf(wn) == (Rect4{0, 0, 780, 570}));
  RestoreWin(wn);
  EXPECT_EQ(WinState[wn], WsNormal);
  EXPECT_TRUE(RectOf(wn) == (Rect4{20, 0, 560, 324}));
  MinimizeWin(wn);
  EXPECT_EQ(WinState[wn], WsMin);
  EXPECT_EQ(IfPoiInWin(5, 560, wn), 1);   // the icon
  EXPECT_EQ(IfPoiInWin(300, 100, wn), 0);
  EXPECT_EQ(HitWinIcon(5, 560), wn);
  // The icon is drawn blue.
  DrawWindows();
  EXPECT_EQ(fb.At(75, 560), kBlue);  // right of its label
  EXPECT_EQ(fb.At(300, 100), kWhite);
  // Menus are neither minimised nor maximised.
  int menu = GenWin(3, 0, 0, 0, 4, 0);
  MinimizeWin(menu);
  MaximizeWin(menu);
  EXPECT_EQ(WinState[menu], WsNormal);
}

TEST_F(WinDC, FramesButtonsAndTitleColours) {
  GenWin(3, 0, 0, 0, 14, 0);
  GenWin(0, 0, 0, 0, 0, 0);  // graphic 2, text 3
  int g2 = GenWin(1, 0, 0, 0, 0, 0);  // graphic 4 at (30, 10), now the top graphic window
  TopOfZStack();
  DrawWindows();
  EXPECT_EQ(TopGWin, g2);
  EXPECT_EQ(fb.At(300, 15), kBlue);          // title bar of the top graphic window
  EXPECT_EQ(fb.At(40, 8), kBlue);            // menu title bar
  EXPECT_EQ(fb.At(300, 330), kBlue);         // text window title bar
  // The other graphic window's bar is white: seen beyond the top one's right edge.
  EXPECT_EQ(fb.At(593, 8), kWhite);
  // Buttons of the top graphic window: minimise line, maximise square, close cross.
  const int right = 30 + 560;
  EXPECT_EQ(fb.At(right - 36 + 5, 10 + 8), kBlack);   // minimise
  EXPECT_EQ(fb.At(right - 36 + 5, 10 + 5), kWhite);
  EXPECT_EQ(fb.At(right - 24 + 2, 10 + 6), kBlack);   // large square, state 1
  EXPECT_EQ(fb.At(right - 24 + 4, 10 + 6), kWhite);
  EXPECT_EQ(fb.At(right - 12 + 6, 10 + 6), kBlack);   // close cross
  // The current graphic window has no close button: no cross on its bar.
  EXPECT_EQ(fb.At(630 - 12 + 6, 0 + 6), kWhite);
  EXPECT_EQ(fb.At(630 - 24 + 2, 0 + 6), kBlack);  // but its maximise square
  // After maximising, the restore button shows the small square.
  MaximizeWin(g2);
  EXPECT_EQ(fb.At(780 - 24 + 4, 6), kBlack);
  EXPECT_EQ(fb.At(780 - 24 + 2, 6), kWhite);
  // The size grip of the text window.
  EXPECT_EQ(fb.At(636 - 5, 434 - 5), kBlack);
}

TEST_F(WinDC, ButtonAtANegativePlaceIsNotDrawn) {
  int wn = GenWin(1, 0, 0, 0, 0, 0);
  WinLeft[wn] = -600;
  TraceSw = 1;
  fb.Resize(780, 570);
  DrwIcon(wn, 1);
  TraceSw = 0;
  EXPECT_NE(ReadFileBytes("TestOut.txt").find("ErDrwIcon.x="), std::string::npos);
  for (int x = 0; x < 40; x++) EXPECT_EQ(fb.At(x, 5), kWhite);
}

TEST_F(WinDC, UpperBarOfANamedWindow) {
  GenWin(3, 0, 0, 0, 14, 0);
  GenWin(0, 0, 0, 0, 0, 0);
  int box = GenWin(8, 0, 0, 0, 0, 0);  // small box at (200, 40)
  // Mode 0 refuses the buttons.
  iMS = 1;
  EvX = 500 - 6;
  EvY = 45;
  EXPECT_EQ(UprBarCMC(box, 0), 1);
  EXPECT_STREQ(WinText[iWn1stTx], "CannotUseThisButton");
  EXPECT_TRUE(IfInZStack(box));
  // A drag of the strip moves the box at the button release.
  iMS = 1;
  EvX = 300;
  EvY = 45;
  EXPECT_EQ(UprBarCMC(box, 0), 1);
  EXPECT_EQ(iMS, 0);
  EXPECT_EQ(DragMode, 4);
  iMS = 2;
  EvX = 350;
  EvY = 95;
  EXPECT_EQ(UprBarCMC(box, 0), 1);
  EXPECT_EQ(WinLeft[box], 250);
  EXPECT_EQ(WinTop[box], 90);
  EXPECT_EQ(DragMode, 0);
  // Mode 1 closes it.
  iMS = 1;
  EvX = 550 - 6;
  EvY = 95;
  EXPECT_EQ(UprBarCMC(box, 1), 2);
  EXPECT_FALSE(IfInZStack(box));
  // Elsewhere, or a release without a drag, or no window: nothing.
  iMS = 1;
  EvX = 700;
  EvY = 500;
  EXPECT_EQ(UprBarCMC(2, 1), 0);
  iMS = 2;
  EXPECT_EQ(UprBarCMC(2, 1), 0);
  EXPECT_EQ(UprBarCMC(0, 1), 0);
  EXPECT_EQ(UprBarCMC(31, 1), 0);
}

TEST_F(WinDC, IconPlaces) {
  for (int k = 0; k < 8; k++) EXPECT_EQ(TakeIconPlace(10 + k), 2 + 80 * k);
  EXPECT_EQ(TakeIconPlace(20), 0);
  EXPECT_EQ(FreeIconPlace(13), 1);
  EXPECT_EQ(FreeIconPlace(13), 0);
  EXPECT_EQ(TakeIconPlace(21), 2 + 80 * 3);
}

}  // namespace windows_test
