// Screen messages and the reporting pattern.
#include "store_fixture.h"

namespace messages_test {

using MessagesTest = StoreTest;

TEST_F(MessagesTest, PrnMsgMovesTheSharedCursor) {
  struct { int x, y; const char* text; int wantX, wantY; } cases[] = {
      {290, 40, "abc", 0, 60},
      {250, 40, "abcd", 290, 40},
      {0, 0, "", 0, 0},
  };
  for (auto& k : cases) {
    gTextLog.clear();
    SetPrnXY(k.x, k.y);
    PrnMsg(k.text);
    EXPECT_EQ(TextCursorX, k.wantX) << k.text;
    EXPECT_EQ(TextCursorY, k.wantY) << k.text;
    if (*k.text) {
      ASSERT_EQ(gTextLog.size(), 1u);
      EXPECT_EQ(gTextLog[0].x, k.x);
      EXPECT_EQ(gTextLog[0].y, k.y);
      EXPECT_EQ(gTextLog[0].bytes, k.text);
    }
  }
  // with a switch off nothing is drawn; the cursor still moves
  gTextLog.clear();
  PrnSwB = 0;
  SetPrnXY(0, 0);
  PrnMsg("hidden");
  PrnSwB = 1;
  EXPECT_TRUE(gTextLog.empty());
  EXPECT_EQ(TextCursorX, 60);
}

TEST_F(MessagesTest, LevelMessages) {
  SetPrnXY(0, 0);
  PrnMsgLevel(3, "Warn.deep");
  EXPECT_FALSE(Drawn("Warn.deep"));
  EXPECT_EQ(TextCursorX, 0);
  PrnMsgLevel(2, "Warn.shown");  // 8 pixels a character
  EXPECT_TRUE(Drawn("Warn.shown"));
  EXPECT_EQ(TextCursorX, 80);
  PrnNewLine();
  EXPECT_EQ(TextCursorX, 0);
  EXPECT_EQ(TextCursorY, 20);
  UL w = WordCode("cWord");
  gTextLog.clear();
  PrnCodeLevel(2, w);
  EXPECT_TRUE(Drawn("=cWord"));
  PrnCodeLevel(2, 4444444);
  EXPECT_TRUE(Drawn("4444444"));
  gTextLog.clear();
  PrnCodeLevel(3, w);
  PrnCodeLevel(1, 0);
  EXPECT_TRUE(gTextLog.empty());
}

TEST_F(MessagesTest, ReportErrorByLevel) {
  ReportError(0);
  ASSERT_EQ(gTextLog.size(), 2u);
  EXPECT_EQ(gTextLog[0].bytes, "VerbLog:[");
  EXPECT_EQ(gTextLog[1].bytes, "]");
  gTextLog.clear();
  ErrPrintLevel = 1;
  ReportError(0);
  EXPECT_TRUE(gTextLog.empty());
  UL w = WordCode("cBadWord");
  ReportError(w);
  EXPECT_TRUE(Drawn(" cBadWord"));
  ReportError(36);
  EXPECT_TRUE(Drawn(" _QUE"));
  // the verb log, oldest first, at level 2
  ErrPrintLevel = 2;
  for (int i = 0; i < 9; i++) LogVerb(i == 0 ? w : 36);
  LogVerb(w);
  gTextLog.clear();
  ReportError(0);
  EXPECT_TRUE(Traced("VerbLog:[ _QUE _QUE _QUE _QUE _QUE _QUE _QUE cBadWord]"));
}

TEST_F(MessagesTest, ReportingPattern) {
  ErMsgN("Er.Sample=%ld ", 42, 0);
  EXPECT_TRUE(Drawn("Er.Sample=42 "));
  EXPECT_TRUE(Traced("\r\nEr.Sample= 42.000 "));
  ErMsg("Er.Plain");
  EXPECT_TRUE(Traced("\r\nEr.Plain 0.000 "));
}

TEST_F(MessagesTest, WarningsForCodeZeroCycleSixLines) {
  for (int i = 0; i < 7; i++) {
    gTextLog.clear();
    PrnWordByCode(0);
    bool found = false;
    for (const TextDraw& d : gTextLog)
      if (d.bytes == "Wr.0Cd3 ") {
        found = true;
        EXPECT_EQ(d.x, 120);
        EXPECT_EQ(d.y, 20 * (i % 6)) << i;
      }
    EXPECT_TRUE(found) << i;
  }
  PrnWordByCode(DDTC);
  EXPECT_TRUE(Drawn("Wr.OvCd3b "));
  EXPECT_TRUE(Traced("Wr.OvrCd3b "));
  gTextLog.clear();
  PrnWordByCode(WordCode("cName"));
  PrnWordByCode(8);
  PrnWordByCode(3000000);
  ASSERT_EQ(gTextLog.size(), 3u);
  EXPECT_EQ(gTextLog[0].bytes, "cName");
  EXPECT_EQ(gTextLog[1].bytes, "(");
  EXPECT_EQ(gTextLog[2].bytes, "3000000");
}

TEST_F(MessagesTest, PrnFmtNumKeepsItsFormat) {
  auto last = [] { return gTextLog.empty() ? std::string() : gTextLog.back().bytes; };
  PrnFmtNum(2, 3, 98, 3.14159);  // "nf"
  EXPECT_EQ(last(), "3.142");
  PrnFmtNum(2, 3, 97, 3.14159);  // "nl"
  EXPECT_EQ(last(), "3");
  PrnFmtNum(12, 1, 5, 3.14159);  // keeps width 2 and fixed point
  EXPECT_EQ(last(), "3.1");
  PrnFmtNum(9, 2, 99, 1234.5);  // "ne"
  EXPECT_EQ(last(), " 1.23e+03");
  PrnFmtNum(0, 0, 96, 255.2);  // "nx"
  EXPECT_EQ(last(), "ff");
  PrnFmtNum(0, 0, 96, std::nan(""));
  EXPECT_EQ(last(), "0");
  PrnFmtNum(9, 4, 98, 0);  // back to the start format for later users
}

TEST_F(MessagesTest, TringDumpsARing) {
  UL r = ListOf({WordCode("cX"), 7000000});
  tb = r;
  tring();
  EXPECT_TRUE(Drawn("tri$tb=te,tc,tp/tsf="));
  EXPECT_TRUE(Drawn("$" + std::to_string(r) + "="));
  EXPECT_TRUE(Drawn("80b"));
  EXPECT_TRUE(Drawn("cX"));
  EXPECT_FALSE(Drawn("7000000"));  // a value past the store is not shown
  tb = DDTC + 3;
  tring();
  EXPECT_TRUE(Drawn("tring.l1=6000003"));
}

}  // namespace messages_test
