// Corner text, as the help of a right click shows it, stays inside its
// window: lines are cut at the right border at a whole character, and lines
// that would reach the bottom border are left out. A menu lying over the
// start of the text lines moves them right of it, so a message under a long
// sub-menu stays readable and the menu is not written over.
#include <string>

#include "screen/screen_fixture.h"

namespace textclip_test {

struct TextClip : WinDC {
  int wn = 0;
  void SetUp() override {
    WinDC::SetUp();
    wn = GenWin(2, 0, 0, 0, 0, 0);
    WinLeft[wn] = 100;
    WinTop[wn] = 300;
    WinWidth[wn] = 200;
    WinHeight[wn] = 80;
    iWn1stTx = wn;
    gTextLog.clear();
  }
  // Every text drawn lies inside the window below its title bar.
  void ExpectInside() const {
    for (const TextDraw& t : gTextLog) {
      EXPECT_GE(t.y, WinTop[wn] + TitleBarH) << t.bytes;
      EXPECT_LE(t.y + 16, WinTop[wn] + WinHeight[wn] - 1) << t.bytes;
      EXPECT_GE(t.x, WinLeft[wn]) << t.bytes;
      EXPECT_LE(t.x + CDC::TextWidth(t.bytes.c_str()), WinLeft[wn] + WinWidth[wn] - 1) << t.bytes;
    }
  }
};

TEST_F(TextClip, ALongHelpTextIsCutAtTheWindowsEdges) {
  std::string text = " HelpMsg.id=42 " + std::string(80, 'w');
  for (int k = 0; k < 6; k++) text += "|line" + std::to_string(k);
  PutWnTxt(wn, text.c_str());
  ShwT(wn);
  ExpectInside();
  // 200 - 2 - 1 pixels take 24 characters of 8.
  const int x = WinLeft[wn] + 2, y = WinTop[wn] + 18;
  const std::vector<std::string> first = DrawnAt(x, y);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1], text.substr(0, 24));
  EXPECT_EQ(DrawnAt(x, y + 18), std::vector<std::string>{"line0"});
  EXPECT_EQ(DrawnAt(x, y + 36), std::vector<std::string>{"line1"});
  EXPECT_TRUE(DrawnAt(x, y + 54).empty());  // 300 + 72 + 16 passes 379
}

TEST_F(TextClip, AWideCharacterIsNotSplitAtTheBorder) {
  // 23 narrow characters leave 13 pixels: no room for a 16-wide one.
  std::string text = " " + std::string(22, 'n') + "\x82\xa0" + "tail";
  PutWnTxt(wn, text.c_str());
  ShwT(wn);
  ExpectInside();
  const std::vector<std::string> first = DrawnAt(WinLeft[wn] + 2, WinTop[wn] + 18);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1], text.substr(0, 23));
}

// A sub-menu (84 wide) opened over the text window (x 100 to 300).
struct TextUnderMenu : TextClip {
  int menu = 0;
  void OpenMenu(int x, int y, int lines) {
    menu = GenWin(3, x, y, 0, lines, 0);
    ASSERT_NE(menu, 0);
    gTextLog.clear();
  }
  int MenuRight() const { return WinLeft[menu] + WinWidth[menu]; }
  // No text drawn after the menu lies on the menu.
  void ExpectNothingOnTheMenu() const {
    for (const TextDraw& t : gTextLog)
      if (t.y + 16 > WinTop[menu] && t.y < WinTop[menu] + WinHeight[menu])
        EXPECT_GE(t.x, MenuRight()) << t.bytes;
  }
};

TEST_F(TextUnderMenu, WindowTextLinesStartRightOfTheMenuAndAreShortenedByAsMuch) {
  OpenMenu(60, 0, 17);  // reaches y 390, over the window's text from x 100
  const std::string text(60, 'a');
  PutWnTxt(wn, text.c_str());
  ShwT(wn);
  ExpectNothingOnTheMenu();
  const int x = MenuRight() + TxtOffX, y = WinTop[wn] + TxtOffY;
  // 200 - (146 - 102) pixels: 156 / 8 + 1 = 20 characters a line.
  EXPECT_EQ(DrawnAt(x, y), std::vector<std::string>{text.substr(0, 20)});
  EXPECT_EQ(DrawnAt(x, y + SenLineStep), std::vector<std::string>{text.substr(20, 20)});
  EXPECT_EQ(DrawnAt(x, y + 2 * SenLineStep), std::vector<std::string>{text.substr(40, 20)});
}

TEST_F(TextUnderMenu, CornerTextAndItsWipeStartRightOfTheMenu) {
  OpenMenu(60, 0, 17);
  PutWnTxt(wn, " Help|second");
  ShwT(wn);
  ExpectNothingOnTheMenu();
  ExpectInside();
  const int x = MenuRight() + TxtOffX, y = WinTop[wn] + TxtOffY;
  const std::vector<std::string> first = DrawnAt(x, y);
  ASSERT_EQ(first.size(), 2u);  // the wipe, then the line
  EXPECT_EQ(first[1], " Help");
  EXPECT_EQ(DrawnAt(x, y + 18), std::vector<std::string>{"second"});
}

TEST_F(TextUnderMenu, AMenuJustRightOfTheStartMovesTheLinesPastIt) {
  OpenMenu(104, 0, 17);  // from 2 pixels right of where the text began
  PutWnTxt(wn, "plain");
  ShwT(wn);
  ExpectNothingOnTheMenu();
  EXPECT_EQ(DrawnAt(MenuRight() + TxtOffX, WinTop[wn] + TxtOffY), std::vector<std::string>{"plain"});
}

TEST_F(TextUnderMenu, TextStaysInPlaceWhereNoMenuCoversItsStart) {
  const struct {
    const char* what;
    int x, y, lines;
  } kCases[] = {
      {"a menu ending above the text lines", 60, 0, 13},   // bottom 302
      {"a menu in the right half of the lines", 220, 0, 17},
      {"a menu ending left of the window", 0, 0, 17},     // 0..84
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    OpenMenu(c.x, c.y, c.lines);
    PutWnTxt(wn, "plain");
    ShwT(wn);
    EXPECT_EQ(DrawnAt(WinLeft[wn] + TxtOffX, WinTop[wn] + TxtOffY), std::vector<std::string>{"plain"});
    CloseWin(menu);
  }
}

TEST_F(TextUnderMenu, AMenuBelowTheWindowOnTheStackMovesNothing) {
  OpenMenu(60, 0, 17);
  RemoveFromZStack(wn);
  PushZStack(wn);  // the text window is brought over the menu
  PutWnTxt(wn, "plain");
  ShwT(wn);
  EXPECT_EQ(DrawnAt(WinLeft[wn] + TxtOffX, WinTop[wn] + TxtOffY), std::vector<std::string>{"plain"});
}

}  // namespace textclip_test
