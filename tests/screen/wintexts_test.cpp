// Window texts: their limits, the ways they are printed into a window, and
// the status line and status window.
#include "screen_fixture.h"

#include <algorithm>
#include <climits>

#include "store/store.h"

namespace wintexts_test {

struct Texts : WinDC {
  int wn = 0;
  void SetUp() override {
    WinDC::SetUp();
    GenWin(3, 0, 0, 0, 14, 0);
    GenWin(0, 0, 0, 0, 0, 0);  // graphic 2, text 3 = the current message window
    wn = iWn1stTx;
    gTextLog.clear();
  }
};

TEST_F(Texts, SettersKeepAtMost397Characters) {
  std::string t397(397, 'x'), t398(398, 'y');
  EXPECT_EQ(PutWnTxt(wn, t397.c_str()), 1);
  EXPECT_EQ(strlen(WinText[wn]), 397u);
  EXPECT_EQ(PutWnTxt(wn, t398.c_str()), 0);
  EXPECT_EQ(std::string(WinText[wn]), std::string(397, 'y'));
  // Appending to a full text adds nothing; a symbol may still take place 397.
  EXPECT_EQ(AddWnTxt(wn, "z"), 0);
  EXPECT_EQ(strlen(WinText[wn]), 397u);
  EXPECT_EQ(AddWnSym(wn, 19), 1);
  EXPECT_EQ(WinText[wn][397], 't');
  EXPECT_EQ(WinText[wn][398], 0);
  EXPECT_EQ(AddWnSym(wn, 0), 0);  // 398 characters: refused
  EXPECT_EQ(AddWnTxt(wn, ""), 0);
  // Appending cuts at the limit too.
  PutWnTxt(wn, std::string(390, 'a').c_str());
  EXPECT_EQ(AddWnTxt(wn, "0123456789"), 0);
  EXPECT_EQ(std::string(WinText[wn]).substr(390), "0123456");
}

TEST_F(Texts, NumbersAndSymbols) {
  PutWnTxt(0, "");
  EXPECT_EQ(AddWnSym(0, 20), 0);
  EXPECT_EQ(AddWnSym(0, -1), 0);
  EXPECT_EQ(AddWnSym(0, 19), 1);
  EXPECT_EQ(AddWnInt(0, 0), 1);
  EXPECT_EQ(AddWnInt(0, 4294967295u), 1);
  EXPECT_EQ(AddWnTxt(0, ","), 1);
  EXPECT_EQ(AddWnFloat(0, 40.0), 1);
  EXPECT_EQ(AddWnTxt(0, ","), 1);
  EXPECT_EQ(AddWnFloat(0, -12.5), 1);
  EXPECT_EQ(AddWnTxt(0, ","), 1);
  EXPECT_EQ(AddWnFloat(0, 1234567890.0), 1);
  EXPECT_STREQ(WinText[wn], "t04294967295,40,-12.5,1.234568e+09");
}

TEST_F(Texts, RefusedWindowNumbers) {
  for (int bad : {30, 31, -1, 1000, INT_MIN}) {
    EXPECT_EQ(PutWnTxt(bad, "x"), 0) << bad;
    EXPECT_EQ(AddWnTxt(bad, "x"), 0) << bad;
    EXPECT_EQ(AddWnSym(bad, 1), 0) << bad;
    ClrWnTxt(bad);
    ShwT(bad);
    PrnTextInWin(bad, "x", 0);
    PutLineText(bad, "x", 0, 0);
  }
  EXPECT_TRUE(gTextLog.empty());
  // Window 0 with no current message window.
  PutWnTxt(wn, "kept");
  iWn1stTx = 0;
  EXPECT_EQ(PutWnTxt(0, "x"), 0);
  ClrWnTxt(0);
  EXPECT_STREQ(WinText[wn], "kept");
}

TEST_F(Texts, CornerTextBreaksAtBars) {
  PutWnTxt(wn, " first part|second");
  ShwT(wn);
  const int x = WinLeft[wn] + 2, y = WinTop[wn] + 18;
  std::vector<std::string> want = {std::string(57, ' '), " first part"};
  EXPECT_EQ(DrawnAt(x, y), want);
  EXPECT_EQ(DrawnAt(x, y + 18), std::vector<std::string>{"second"});
  // The switch prints any text as corner text.
  gTextLog.clear();
  CornerTxtSw = 1;
  PutWnTxt(wn, "a|b");
  ShwT(0);
  EXPECT_EQ(DrawnAt(x, y + 18), std::vector<std::string>{"b"});
  CornerTxtSw = 0;
  // A text of 398 characters (the last added as a symbol) stops unprinted.
  gTextLog.clear();
  PutWnTxt(wn, (" " + std::string(396, 'c')).c_str());
  AddWnSym(wn, 3);
  ShwT(wn);
  EXPECT_EQ(DrawnAt(x, y), std::vector<std::string>{std::string(57, ' ')});
}

TEST_F(Texts, WrappedLinesFollowTheWindowWidth) {
  std::string t(200, 'w');
  for (int i = 0; i < 200; i++) t[i] = (char)('a' + i % 26);
  PutWnTxt(wn, t.c_str());
  ShwT(wn);  // 566 wide: 566 / 8 + 1 = 71 characters a line
  const int x = WinLeft[wn] + 2, y = WinTop[wn] + 18;
  EXPECT_EQ(WinLineChars, 71);
  EXPECT_EQ(DrawnAt(x, y), std::vector<std::string>{t.substr(0, 71)});
  EXPECT_EQ(DrawnAt(x, y + 16), std::vector<std::string>{t.substr(71, 71)});
  EXPECT_EQ(DrawnAt(x, y + 32), std::vector<std::string>{t.substr(142, 58)});
}

// A maximised window asks for 98 characters a line, but a line holds at most
// 79: the lines are 79 long and nothing is written past them.
TEST_F(Texts, LinesOfAWideWindowHoldAt79Characters) {
  std::string t(300, 'm');
  for (int i = 0; i < 300; i++) t[i] = (char)('0' + i % 10);
  PutWnTxt(wn, t.c_str());
  for (int width : {780, 10000, INT_MAX}) {
    MaximizeWin(wn);
    WinWidth[wn] = width;
    gTextLog.clear();
    ShwT(wn);
    EXPECT_GT(WinLineChars, 79);
    const int x = 2, y = 18;
    EXPECT_EQ(DrawnAt(x, y), std::vector<std::string>{t.substr(0, 79)}) << width;
    EXPECT_EQ(DrawnAt(x, y + 16), std::vector<std::string>{t.substr(79, 79)}) << width;
    EXPECT_EQ(DrawnAt(x, y + 32), std::vector<std::string>{t.substr(158, 79)}) << width;
    RestoreWin(wn);
  }
  // A window too narrow for one character still prints one a line.
  gTextLog.clear();
  WinLineChars = 0;
  PrnWinLines(wn, 2, 18, "abc");
  EXPECT_TRUE(Drew("a"));
  EXPECT_TRUE(Drew("c"));
}

TEST_F(Texts, WrappedPrintingStopsAtTheBottom) {
  WinHeight[wn] = 100;
  std::string t(100, 'q');
  PrnTextInWin(wn, t.c_str(), 2);
  // Characters go one by one, 12 apart, from (left + 2, top + 62); the first
  // wrap would reach top + 84, beyond the limit top + 78.
  const int left = WinLeft[wn], top = WinTop[wn];
  int n = 0;
  for (const TextDraw& d : gTextLog) {
    EXPECT_EQ(d.y, top + 62);
    EXPECT_EQ(d.x, left + 2 + 12 * n);
    n++;
  }
  EXPECT_EQ(n, 46);  // 72 + 12 * 45 = 612 is the last x below 70 + 566 - 12
  // Once the interpreter file has run, texts beginning "Exe" are not shown.
  gTextLog.clear();
  TlanCodesDone = 1;
  PrnTextInWin(wn, "ExeSomething", 0);
  EXPECT_TRUE(gTextLog.empty());
  TlanCodesDone = 0;
}

TEST_F(Texts, KeyInLineShowsKeyCodesAsTheirCharacters) {
  const char line[] = {'1', (char)0xBB, '2', (char)0xBD, '3', (char)0xBE, '5', 0};
  PutLineText(wn, line, 10, 2);
  std::string drawn;
  for (const TextDraw& d : gTextLog) drawn += d.bytes;
  EXPECT_EQ(drawn, "1+2-3.5");
  EXPECT_EQ(gTextLog[0].x, WinLeft[wn] + 122);
  EXPECT_EQ(gTextLog[0].y, WinTop[wn] + 78);
  EXPECT_EQ(TextCursorX, WinLeft[wn] + 122);
}

TEST_F(Texts, StatusLineOverTheCurrentGraphicWindow) {
  UL savedTz = tz, savedMx = tzmx;
  tz = tzmx = 5000;
  UseBitMapSw = 1;
  ShowStatusSw();
  EXPECT_EQ(DrawnAt(70 + 32, 0), std::vector<std::string>{" BtMpOn"});
  EXPECT_EQ(DrawnAt(70 + 32 + 70, 0), std::vector<std::string>{"CellUsed5000"});
  gTextLog.clear();
  UseBitMapSw = 0;
  ShowStatusSw();
  EXPECT_TRUE(Drew(" BtMpOff"));
  tz = savedTz;
  tzmx = savedMx;
}

TEST_F(Texts, StatusWindow) {
  OpenTWinDispS();
  ASSERT_NE(StatusWin, 0);
  const int s = StatusWin;
  EXPECT_EQ(HitWin, s);
  EXPECT_EQ(WinWidth[s], 560);
  EXPECT_EQ(WinHeight[s], 453);
  EXPECT_EQ(WinSvHeight[s], 453);
  const int x = WinLeft[s] + 4, top = WinTop[s];
  EXPECT_EQ(DrawnAt(x, top + 120), std::vector<std::string>(2, "FAMName:NotGiven"));
  EXPECT_TRUE(Drew("RB12(Right3rdFinger)GripsNothing(NotConnected)"));
  EXPECT_TRUE(Drew("NextUsingBlockNameNumber('BL00004',etc)=iNextNewBlkNameNth=1"));
  EXPECT_TRUE(Drew("               cf.(Menu)Others>NwBlNmNum"));
  // In Japanese the last line is code page 932.
  gTextLog.clear();
  Language = 1;
  RunMode = 1;
  DispStatus(s);
  RunMode = 0;
  EXPECT_EQ(DrawnAt(x, top + 22), std::vector<std::string>{"MakingDemoFile."});
  EXPECT_EQ(DrawnAt(x, top + 22 + 300),
            std::vector<std::string>{Utf8ToCp932("               cf.(ﾒﾆｭｰ)その他>新ﾌﾞﾛ名番")});
}

}  // namespace wintexts_test
