// A minimised window's icon says which window it stands for, and a help text
// shown in the message window leaves that window's title bar in place.
#include "menus/menus.h"
#include "screen/screen_fixture.h"

namespace iconlabel_test {

using IconLabel = WinDC;

TEST_F(IconLabel, EachMinimisedWindowNamesItselfOnItsIcon) {
  const int gw = GenWin(1, 0, 0, 1, 0, 0);
  const int tw = GenWin(2, 0, 0, 0, 0, 0);
  ASSERT_GT(gw, 0);
  ASSERT_GT(tw, 0);
  MinimizeWin(gw);
  MinimizeWin(tw);
  gTextLog.clear();
  DrawWindows();
  const std::string g = "GWin" + std::to_string(gw), t = "TWin" + std::to_string(tw);
  const TextDraw* gl = Find(g);
  const TextDraw* tl = Find(t);
  ASSERT_NE(gl, nullptr);
  ASSERT_NE(tl, nullptr);
  EXPECT_EQ(gl->x, WinIconX[gw] + 2);
  EXPECT_EQ(gl->y, WinIconY[gw] + 1);
  EXPECT_EQ(tl->x, WinIconX[tw] + 2);
  EXPECT_EQ(tl->y, WinIconY[tw] + 1);
  // Back to normal size the label is gone.
  RestoreWin(gw);
  gTextLog.clear();
  DrawWindows();
  EXPECT_FALSE(Drew(g));
  EXPECT_TRUE(Drew(t));
}

TEST_F(IconLabel, HelpKeepsTheMessageWindowsTitleBar) {
  const int wn = GenWin(2, 0, 0, 0, 0, 0);
  ASSERT_GT(wn, 0);
  iWn1stTx = wn;
  DrawWindows();
  const int x = WinLeft[wn] + 20, y = WinTop[wn] + TitleBarH / 2;
  const COLORREF bar = fb.At(x, y);
  ASSERT_NE(bar, kWhite);
  HelpMsg(142);
  EXPECT_EQ(fb.At(x, y), bar);
}

}  // namespace iconlabel_test
