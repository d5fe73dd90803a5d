// Corner text, as the help of a right click shows it, stays inside its
// window: lines are cut at the right border at a whole character, and lines
// that would reach the bottom border are left out.
#include <string>

#include "screen/screen_fixture.h"

namespace {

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

}  // namespace
