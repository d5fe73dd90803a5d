// Screen text: the running cursor, the key-in line, the editing mark.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fixture.h"
#include "screen/screen.h"

namespace text_test {

struct TextDC : ::testing::Test {
  Framebuffer fb;
  std::unique_ptr<CDC> dc;
  void SetUp() override {
    fb.Resize(400, 300);
    dc = std::make_unique<CDC>(&fb);
    ViewDC = dc.get();
    HookScreenText();
    gTextLog.clear();
    gTextLogOn = true;
  }
  void TearDown() override {
    gTextLogOn = false;
    ViewDC = nullptr;
  }
};

TEST_F(TextDC, CursorAdvancesTenPerCharacterAndWrapsAt300) {
  struct Case { int x, y; const char* text; int wantX, wantY; };
  const Case cases[] = {
      {260, 40, "abcde", 0, 60},     // 260 + 50 = 310: next line
      {240, 40, "abcde", 290, 40},   // 290: same line
      {250, 40, "abcde", 0, 60},     // exactly 300 wraps
      {100, 40, "", 100, 40},        // nothing drawn, nothing moves
      {0, 9000, "x", 10, 9000},      // y is never held
  };
  for (const Case& c : cases) {
    gTextLog.clear();
    SetPrnXY(c.x, c.y);
    PrnText(c.text);
    EXPECT_EQ(TextCursorX, c.wantX) << c.text << " at " << c.x;
    EXPECT_EQ(TextCursorY, c.wantY) << c.text << " at " << c.x;
    if (*c.text) {
      ASSERT_EQ(gTextLog.size(), 1u);
      EXPECT_EQ(gTextLog[0].x, c.x);
      EXPECT_EQ(gTextLog[0].y, c.y);
      EXPECT_EQ(gTextLog[0].bytes, c.text);
    } else {
      EXPECT_TRUE(gTextLog.empty());
    }
  }
}

TEST_F(TextDC, LongTextIsOneDrawThatRunsPastTheEdge) {
  SetPrnXY(0, 0);
  std::string t(60, 'w');
  PrnText(t.c_str());
  ASSERT_EQ(gTextLog.size(), 1u);
  EXPECT_EQ(gTextLog[0].bytes, t);
  EXPECT_EQ(TextCursorX, 0);
  EXPECT_EQ(TextCursorY, 20);
}

TEST_F(TextDC, TextXYLeavesTheCursor) {
  SetPrnXY(30, 40);
  PrnTextXY(100, 100, "abc");
  PrnCharXY(5, 6, 'Z');
  EXPECT_EQ(TextCursorX, 30);
  EXPECT_EQ(TextCursorY, 40);
  ASSERT_EQ(gTextLog.size(), 2u);
  EXPECT_EQ(gTextLog[1].bytes, "Z");
  EXPECT_EQ(gTextLog[1].x, 5);
}

TEST_F(TextDC, EditingMarkGoesBeforeTheMarkedCharacter) {
  struct Case { int mark; const char* text; const char* want; };
  const Case cases[] = {
      {0, "abc", "|abc"}, {1, "abc", "a|bc"}, {3, "abc", "abc|"}, {4, "abc", "abc"},
  };
  for (const Case& c : cases) {
    gTextLog.clear();
    WrXYPrnShort(20, 30, c.mark, c.text);
    ASSERT_EQ(gTextLog.size(), 1u);
    EXPECT_EQ(gTextLog[0].bytes, c.want) << "mark " << c.mark;
    EXPECT_EQ(gTextLog[0].x, 20);
    EXPECT_EQ(TextCursorX, 20 + 10 * (int)strlen(c.want)) << "the cursor is left behind it";
  }
}

TEST_F(TextDC, EditingMarkOfALongTextReportsAndStopsAt200) {
  std::string t(250, 'q');
  WrXYPrnShort(0, 100, 5, t.c_str());
  // 100 reports, then the copy of at most 200 characters and the mark.
  ASSERT_EQ(gTextLog.size(), 101u);
  EXPECT_EQ(gTextLog[0].bytes, "ErWrXYPrnShort.l=100");
  EXPECT_EQ(gTextLog.back().bytes.size(), 201u);
  EXPECT_EQ(gTextLog.back().bytes[5], '|');
}

TEST(KeyInLine, HoldsAtMost399Characters) {
  std::string t(500, 'k');
  PutKeyInLine(t.c_str());
  EXPECT_EQ(strlen(KeyInLine), 399u);
  PutKeyInLine("short");
  EXPECT_STREQ(KeyInLine, "short");
  EXPECT_EQ(KeyInLine[6], 0);  // the rest is cleared, not left over
  EXPECT_EQ(KeyInLine[398], 0);
  ClrKeyInLine();
  EXPECT_EQ(KeyInLine[0], 0);
}

TEST(WindowTexts, EscResetEmptiesEveryText) {
  for (int wn = 0; wn < 30; wn++) strcpy(WinText[wn], "left over");
  ClearWinTexts();
  for (int wn = 0; wn < 30; wn++) EXPECT_EQ(WinText[wn][0], 0) << wn;
}

// The store's reports draw through the screen once the screen has started,
// and before that (or in a program without the screen) move only the cursor
// and leave the message-window text in the trace.
TEST_F(TextDC, StoreReportsReachTheScreenThroughItsHooks) {
  TraceOpen();
  TraceSw = 1;
  PrnSwA = PrnSwB = 1;
  SetPrnXY(10, 40);
  ErMsg("Er.Hooked");
  ASSERT_FALSE(gTextLog.empty());
  EXPECT_EQ(gTextLog[0].bytes, "Er.Hooked");
  EXPECT_EQ(gTextLog[0].x, 10);
  EXPECT_EQ(gTextLog[0].y, 40);

  ScreenTextHook = nullptr;
  MsgWinTextHook = nullptr;
  gTextLog.clear();
  SetPrnXY(10, 60);
  PrnText("abc");
  EXPECT_TRUE(gTextLog.empty());
  EXPECT_EQ(TextCursorX, 40);
  ShowInMsgWin("Only.Traced");
  NotYetAvailable("Thing", 3);
  EXPECT_TRUE(gTextLog.empty());
  std::string trace = ReadFileBytes("TestOut.txt");
  EXPECT_NE(trace.find("Only.Traced"), std::string::npos);
  EXPECT_NE(trace.find("NotYetAvailable.Thing=3 "), std::string::npos);
  HookScreenText();
}

}  // namespace text_test
