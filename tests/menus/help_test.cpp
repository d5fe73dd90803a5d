// The help message of a menu item: every line of every menu has a text in
// English and in Japanese, the texts are whole code page 932 and fit the
// message window, and the Japanese help of 119 breaks into five lines.
#include <set>
#include <string>

#include "menus/menus.h"
#include "platform/platform.h"
#include "screen/screen_fixture.h"
#include "settings/settings.h"

namespace help_test {

// The numbers that have help although no menu line shows them.
const int kUnshown[] = {100, 118, 254, 428};

// Texts whose lines are longer than the window is wide, kept as they read.
const std::set<int> kLongLines = {119, 151, 201, 512, 573};

struct Help : WinDC {
  int tx = 0;
  void SetUp() override {
    WinDC::SetUp();
    tx = GenWin(2, 0, 0, 0, 0, 0);
    iWn1stTx = tx;
  }
  void TearDown() override {
    Language = 0;
    WinDC::TearDown();
  }
  std::string Shown() const { return WinText[tx]; }
  static std::string Head(int id) { return " HelpMsg.id=" + std::to_string(id); }
  // Every number that has help: the lines of the menus and the unshown ones.
  static std::set<int> HelpIds() {
    std::set<int> ids(std::begin(kUnshown), std::end(kUnshown));
    for (int id = 100; id < 700; id++)
      if (MenuItemName(id, 0)) ids.insert(id);
    return ids;
  }
};

TEST_F(Help, EveryMenuLineHasItsOwnTextInBothLanguages) {
  const std::set<int> ids = HelpIds();
  ASSERT_GT(ids.size(), 200u);   // the menus are there to be walked
  for (int id : ids) {
    std::string texts[2];
    for (int language : {0, 1}) {
      SCOPED_TRACE(std::to_string(id) + " language " + std::to_string(language));
      Language = language;
      HelpMsg(id);
      const std::string t = Shown();
      ASSERT_EQ(t.rfind(Head(id), 0), 0u) << t;
      texts[language] = t.substr(Head(id).size());
      EXPECT_GT(texts[language].size(), 8u) << t;
      EXPECT_EQ(texts[language][0], ' ');
      EXPECT_EQ(t.find("NotYetAvailable"), std::string::npos) << t;
      // Whole code page 932: a text iconv could not convert would be empty,
      // and one cut inside a character would not come back unchanged.
      EXPECT_EQ(Utf8ToCp932(Cp932ToUtf8(t.c_str())), t);
    }
    EXPECT_NE(texts[0], texts[1]) << id;
  }
}

TEST_F(Help, EveryLineOfATextFitsTheMessageWindow) {
  const int columns = TWinW / 8;   // corner text, eight pixels a byte
  for (int id : HelpIds()) {
    if (kLongLines.count(id)) continue;
    for (int language : {0, 1}) {
      SCOPED_TRACE(std::to_string(id) + " language " + std::to_string(language));
      Language = language;
      HelpMsg(id);
      const std::string t = Shown();
      EXPECT_LT(t.size(), 397u);   // the window text took all of it
      int lines = 0;
      for (size_t from = 0;; lines++) {
        const size_t bar = t.find('|', from);
        const size_t end = bar == std::string::npos ? t.size() : bar;
        EXPECT_LE((int)(end - from), columns) << t.substr(from, end - from);
        if (bar == std::string::npos) break;
        from = bar + 1;
      }
      EXPECT_LE(lines + 1, TWinH / 18) << t;
    }
  }
}

TEST_F(Help, TheJapaneseHelpOf119IsDrawnInFiveLines) {
  Language = 1;
  gTextLog.clear();
  HelpMsg(119);
  EXPECT_EQ(Shown(),
            Head(119) +
                " \xd5\xb0\xbb\xde\xb0\xd2\xc6\xad\xb0\x82\xc9\xba\xcf\xdd\xc4\xde\x82\xf0\x92\xc7\x89\xc1 |"
                "\x91O\x92\xf1:(\xba\xcf\xdd\xc4\xde\x82\xf0\x89" "E\xb8\xd8\xaf\xb8 \x82\xdc\x82\xbd\x82\xcd "
                "\x95\xb6\x93\xfc\x97\xcd>TSenBox>SIW(LowestLine)>Help)|\x82\xbb\x82\xcc\xba\xcf\xdd\xc4\xde\x82\xaa"
                "\xd5\xb0\xbb\xde\xb0\xd2\xc6\xad\xb0\x82\xc9\x94z\x92u \xd5\xb0\xbb\xde\xb0\xd2\xc6\xad\xb0\x82\xcc"
                "\x8d\xc4\x95\\\x8e\xa6\x82\xaa\x95K\x97v|BoxNum:1(UMenu1),2,3 |LineNum:1,2,3,.. UMenu\x82\xf0"
                "1\x93x\x8fo\x82\xe9");
  std::set<int> rows;
  for (const TextDraw& t : gTextLog)
    if (t.bytes.find_first_not_of(' ') != std::string::npos) rows.insert(t.y);
  EXPECT_EQ(rows.size(), 5u);
}

// The help wipes the message window: a sub-menu lying over it is drawn again
// afterwards, pixel for pixel as before, and the help begins right of it.
TEST_F(Help, ASubMenuOverTheMessageWindowStaysWhole) {
  DefMenuItems(104);  // 18 lines, down over the window's text lines
  const int menu = TopOfZStack();
  ASSERT_EQ(WinKind[menu], WkMenu);
  ASSERT_GT(WinTop[menu] + WinHeight[menu], WinTop[tx] + 18);
  ASSERT_GT(WinLeft[menu] + WinWidth[menu], WinLeft[tx]);
  auto menuPixels = [&] {
    std::vector<uint32_t> p;
    for (int y = WinTop[menu]; y < WinTop[menu] + WinHeight[menu]; y++)
      for (int x = WinLeft[menu]; x < WinLeft[menu] + WinWidth[menu]; x++) p.push_back(fb.At(x, y));
    return p;
  };
  const std::vector<uint32_t> before = menuPixels();
  for (int language : {0, 1}) {
    Language = language;
    gTextLog.clear();
    HelpMsg(140);
    EXPECT_TRUE(menuPixels() == before) << "language " << language;
    bool shown = false;
    for (const TextDraw& t : gTextLog)
      if (t.bytes.rfind(Head(140), 0) == 0) {
        shown = true;
        EXPECT_GE(t.x, WinLeft[menu] + WinWidth[menu]);
      }
    EXPECT_TRUE(shown);
  }
}

TEST_F(Help, QuotedTextsReadAsTheyAlwaysHave) {
  const struct {
    int id, language;
    const char* text;
  } kQuoted[] = {
      {581, 0, " KeepMousePushing(Left)->DisplayLongTime."},
      {100, 1, " \x93\xfc\x97\xcd\xd3\xb0\xc4\xde\x82\xcc\x95\xcf\x8dX"},   // 入力ﾓｰﾄﾞの変更
      {527, 0, " GiveBlkA-ByKeyInput $BlkName     "},
      {550, 0, " Clear file JFAM2.txt(becomes vacant)\x81@|Atn!!:DoWithoutConfirmation. |Bfrhand,PlsMakeBackUpFile(JFAM2.txt))!!"},
  };
  for (const auto& q : kQuoted) {
    Language = q.language;
    HelpMsg(q.id);
    EXPECT_EQ(Shown(), Head(q.id) + q.text);
  }
}

TEST_F(Help, ANumberWithoutHelpShowsOnlyItself) {
  for (int id : {0, 99, 700, 4000}) {
    HelpMsg(id);
    EXPECT_EQ(Shown(), Head(id));
  }
}

}  // namespace help_test
