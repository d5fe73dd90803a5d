// The scroll boards' texts: labels and help of the board words, looked up by
// word code in both languages, their size limits over the whole tables, and
// the trace of how a word runs.
#include <algorithm>
#include <set>
#include <string>

#include "fixture.h"
#include "menus/menus.h"
#include "platform/platform.h"
#include "screen/screen_fixture.h"
#include "settings/settings.h"
#include "store/store.h"

namespace boardtexts_test {

struct BoardTexts : WinDC {
  int tx = 0;
  void SetUp() override {
    WinDC::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    TraceOpen();
    TraceSw = 1;
    tx = GenWin(2, 0, 0, 0, 0, 0);
    iWn1stTx = tx;
  }
  void TearDown() override {
    TraceSw = 0;
    Language = 0;
    WinDC::TearDown();
  }
  static UL W(const char* s) { return WordCode(s); }
  static std::string Trace() { return ReadFileBytes("TestOut.txt"); }
  std::string Shown() const { return WinText[tx]; }
  std::string Help(const char* word, int language) {
    Language = language;
    SBMenuHelp(W(word));
    return Shown();
  }
  // What SBMenuLabel printed, and its result.
  std::string Label(UL word, int* result) {
    gTextLog.clear();
    SetPrnXY(0, 0);
    *result = SBMenuLabel(word);
    std::string s;
    for (const TextDraw& t : gTextLog) s += t.bytes;
    return s;
  }
  static void Store(UL o, const char* a, UL v) {
    to = o, ta = W(a), tv = v;
    SetTrpLinkMode();
    StoreTriple();
  }
  static bool WholeCp932(const std::string& s) { return Utf8ToCp932(Cp932ToUtf8(s.c_str())) == s; }
};

TEST_F(BoardTexts, EveryLabelFitsItsLineAndEveryHelpItsWindow) {
  ASSERT_NE(SBLabelKeyOfRow(431), nullptr);
  EXPECT_EQ(SBLabelKeyOfRow(432), nullptr);
  EXPECT_EQ(SBLabelKeyOfRow(0), nullptr);
  std::set<std::string> ascii;
  for (int n = 1; n <= 431; n++) {
    const char* key = SBLabelKeyOfRow(n);
    SCOPED_TRACE(key);
    int r = 0;
    const std::string label = Label(W(key), &r);
    EXPECT_EQ(r, 1);
    EXPECT_LE(label.size(), 34u);
    EXPECT_TRUE(WholeCp932(label));
    if (std::none_of(label.begin(), label.end(), [](char c) { return c & 0x80; }))
      ascii.insert(key);
  }
  EXPECT_EQ(ascii, (std::set<std::string>{"CmDmPushByBull", "CmChangeBlkA2B", "CmChangeBlkA2C", "CmChangeBlkB2A",
                                          "CmChangeBlkC2A"}));

  ASSERT_NE(SBHelpKeyOfRow(362, 0), nullptr);
  EXPECT_EQ(SBHelpKeyOfRow(363, 0), nullptr);
  std::set<std::string> words, noJapanese, noBlank;
  int keys = 0;
  for (int n = 1; n <= 362; n++)
    for (int k = 0; k < 4 && SBHelpKeyOfRow(n, k); k++, keys++) words.insert(SBHelpKeyOfRow(n, k));
  EXPECT_EQ(keys, 370);
  EXPECT_EQ(words.size(), 355u);
  for (const std::string& w : words) {
    SCOPED_TRACE(w);
    for (int language : {0, 1}) {
      const std::string t = Help(w.c_str(), language);
      EXPECT_LE(t.size(), 376u);
      EXPECT_TRUE(WholeCp932(t));
      if (!t.empty() && t[0] != ' ') noBlank.insert(w + (language == 1 ? " ja" : " en"));
      if (language == 0) EXPECT_GT(t.size(), 5u);
      else if (t.empty()) noJapanese.insert(w);
    }
  }
  EXPECT_EQ(noJapanese, (std::set<std::string>{"cCm11b101", "CMMoveSnakeB", "CmMoveSnake2", "CmMoveSnake3",
                                               "CmMoveSnakeWithFixBlk", "CmMakeAtkr3", "CmMakeAtkr4",
                                               "CmMakeAtkr5"}));
  // Texts that begin without a blank are wrapped at the window's width.
  EXPECT_EQ(noBlank, (std::set<std::string>{
                         "CmGiveRotDeg ja", "CmRotArmBlkAArndAxX ja", "CmRotArmBlkAArndAxY ja",
                         "CmRotArmBlkAArndAxZ ja", "CmGiveVecE1p0p0 ja", "CmGiveVecEm1p0p0 ja",
                         "CmGiveVecE0p0p1 ja", "CmGiveVecE0p0pm1 ja", "CmNGoToWOPTablSide en",
                         "CmNGoToWOPBfrWall en"}));
}

TEST_F(BoardTexts, LabelsAreFoundByWordCode) {
  int r = -1;
  // 視角1変更
  EXPECT_EQ(Label(W("ChangeView1"), &r), "\x8e\x8b\x8ap1\x95\xcf\x8dX");
  EXPECT_EQ(r, 1);
  EXPECT_EQ(TextCursorX, 10 * 9);
  // An empty label: found, nothing shown.
  EXPECT_EQ(Label(W("CmDmPushByBull"), &r), "");
  EXPECT_EQ(r, 1);
  EXPECT_EQ(TextCursorX, 0);
  // A word of the help table only, an unknown word, and no word at all.
  for (UL w : {W("cChangeView1"), W("NoSuchBoardWord"), (UL)0}) {
    EXPECT_EQ(Label(w, &r), "");
    EXPECT_EQ(r, 0);
  }
}

TEST_F(BoardTexts, HelpIsFoundByWordCodeInEachLanguage) {
  const std::string ws = "TheRobot(RB1)GoesToTheWorkPoint 800BeforeTheTableSide(BlkA) AndTurnsToTheTable.";
  const struct {
    const char* word;
    int language;
    std::string shown;
  } kCases[] = {
      // The help row is keyed cChangeView1, not the label's word.
      {"ChangeView1", 0, ""},
      {"cChangeView1", 0, " ChangeViewAngle1 UpDownBy10Degrees But,MinMaxAngle88,-88Degrees. |Bcse,90-IsSingularNow."},
      // Two rows, the earlier first.
      {"CmChakuchi2OnArxObjs", 0, " arxObjc:Array-Of-Blks Put BlkA on ground face or arxObjs's blocks.|arxObjs-by-ms66"},
      // Row 56 has four keys; CmAU also stands in row 237.
      {"CmEFT", 1, Utf8ToCp932(" (前姿勢)あおむけ-が必要 (初期直立)->ms84PosturePre>あおむけ")},
      {"CmAU", 1, Utf8ToCp932(" (前姿勢)あおむけ-が必要 (初期直立)->ms84PosturePre>あおむけ |AU:あおむけ->うつぶせ.")},
      // No Japanese part.
      {"CMMoveSnakeB", 0, " SnakeMotion.  Make snake, move. And snake is cleared."},
      {"CMMoveSnakeB", 1, ""},
      // A Japanese sentence, then the English string.
      {"CmNGoToWOPTablSide", 0, ws},
      {"CmNGoToWOPTablSide", 1, Utf8ToCp932(" ﾛﾎﾞｯﾄ(RB1)が台(BlkA)の横から800手前の作業点に行き,台の方を向く.") + ws},
      // Two strings, the first shared by both languages.
      {"CmDefBlkAAsNotToBeClimbed", 1, Utf8ToCp932(" (del BlkA cIfClimb cYes)|'点Aに行く'-で,BlkA(障害物)を,登らない対象にする.")},
      // The key carries a colon.
      {"CmMakeCar13MAY28", 0, ""},
      {"CmMakeCar13MAY28:", 0, " MakeACar(13MAY28)."},
      // Only languages 0 and 1 have texts.
      {"cChangeView1", 2, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.word) + " language " + std::to_string(c.language));
    PutWnTxt(tx, "left from before");
    EXPECT_EQ(Help(c.word, c.language), c.shown);
  }
  PutWnTxt(tx, "left from before");
  SBMenuHelp(0);
  EXPECT_EQ(Shown(), "");
}

TEST_F(BoardTexts, TheTraceSaysHowAWordRuns) {
  const UL byNum = W("CmByNum"), byRP = W("CmByRP"), rp = W("RPMoveIt"), verb = W("ncMoveIt");
  Store(byNum, "cSBFuncNum", MkNumVar(12.6));
  Store(byRP, "cSBRPFunc", rp);
  Store(rp, "cVerb", verb);
  const std::string before = Trace();

  SBCmndFunc(byNum);
  std::string t = Trace().substr(before.size());
  EXPECT_NE(t.find("SBCmndFunc.Cm="), std::string::npos) << t;
  EXPECT_NE(t.find(" CmByNum"), std::string::npos) << t;
  EXPECT_NE(t.find("SBCmndFunc.cSBFuncNum's-vNum= 13.000"), std::string::npos) << t;
  EXPECT_NE(t.find("SBCmndFunc.->tcSBDoFuncByNum's-vn 13.000"), std::string::npos) << t;
  EXPECT_EQ(t.find("vRPVb"), std::string::npos) << t;

  const size_t at = Trace().size();
  SBCmndFunc(byRP);
  t = Trace().substr(at);
  EXPECT_NE(t.find("SBCmndFunc.vRPVb="), std::string::npos) << t;
  EXPECT_NE(t.find(" RPMoveIt"), std::string::npos) << t;
  EXPECT_NE(t.find("SBCmndFunc.vVb="), std::string::npos) << t;
  EXPECT_NE(t.find(" ncMoveIt"), std::string::npos) << t;

  // An RP word without a verb, and a function number that is no number.
  const UL bare = W("RPBare"), wordVal = W("CmByWord");
  Store(W("CmByBare"), "cSBRPFunc", bare);
  Store(wordVal, "cSBFuncNum", W("twelve"));
  const size_t at2 = Trace().size();
  SBCmndFunc(W("CmByBare"));
  SBCmndFunc(wordVal);
  t = Trace().substr(at2);
  EXPECT_NE(t.find("SBCmndFunc.No.cVerb= 0.000"), std::string::npos) << t;
  EXPECT_EQ(t.find("vNum"), std::string::npos) << t;

  // Trace off: nothing at all, and the help still shows.
  TraceSw = 0;
  const size_t at3 = Trace().size();
  SBCmndFunc(byNum);
  SBMenuHelp(W("cPoiAwcs"));
  EXPECT_EQ(Trace().size(), at3);
  EXPECT_EQ(Shown(), " GivePointA-As(0,0,0)Wcs");
}

}  // namespace boardtexts_test
