// The first screen, after step 0 and after the first event, in English and in
// Japanese: where the windows are, the colours of their title bars, the menu
// item names and where they are drawn, and the whole picture against a kept
// golden image (written instead of compared when VORN_REGOLDEN=1).
#include "engine.h"

#include <cstdlib>
#include <filesystem>

#include "platform/colors.h"
#include "store/store.h"

namespace firstscreen_test {

struct Lang {
  const char* cntrl;
  const char* golden;
  const char* names[14];  // UTF-8; drawn as code page 932
};

const Lang kLangs[] = {
    {"0000",
     "first-screen-en.png",
     {"1stMessage", "UserMenu>", "Initialize", "LoadSave>", "Action>", "SentnceIn", "SentnIn2",
      "Disp>", "DefABC>", "GenRobot>", "DispState", "PrimActn>", "ScrlMenu", "Others>"}},
    {"0100",
     "first-screen-ja.png",
     {"注意", "ﾕｰｻﾞｰﾒﾆｭｰ>", "初期化", "読込.保存>", "実行>", "文入力", "文入力2", "表示>",
      "ABC定義>", "ﾛﾎﾞｯﾄ作成>", "状態表示", "原始動作>", "ｽｸﾛｰﾙﾒﾆｭｰ", "その他>"}},
};

struct FirstScreen : Engine {
  // Step 0, then the first event: a button release where there is no window.
  void Show(const Lang& l) {
    WriteFileBytes("JCntrlMaiin.txt", l.cntrl);
    Start();
    gTextLog.clear();
    Drive({LUp(700, 470)});
  }
  std::vector<std::string> DrawnAt(int x, int y) const {
    std::vector<std::string> v;
    for (const TextDraw& t : gTextLog)
      if (t.x == x && t.y == y) v.push_back(t.bytes);
    return v;
  }
};

TEST_F(FirstScreen, StepZeroClearsTheWindowsAndShowsTheStartUp) {
  WriteFileBytes("JCntrlMaiin.txt", "0000");
  Start();
  // The windows are set up, then the start-up block paints the view white.
  EXPECT_EQ(WinKind[1], WkMenu);
  EXPECT_EQ(fb.At(40, 8), kWhite);
  EXPECT_EQ(fb.At(300, 200), kWhite);
  EXPECT_TRUE(Drew("ReadRephraserFileSA"));
  EXPECT_TRUE(Drew("Trnsltn/CompileLink-Fin.(AftPV,M1,M2)DeleteWindow.(AftDM)EnterKeyOrClick."));
  // What the first step drew of the windows before that is in the log.
  EXPECT_TRUE(Drew("1stMessage"));
}

TEST_F(FirstScreen, WindowsTitleBarsAndMenuNames) {
  for (const Lang& l : kLangs) {
    ResetEngine();
    app = std::make_unique<CVornApp>();
    ASSERT_TRUE(app->InitInstance());
    fb = Framebuffer();
    Show(l);
    SCOPED_TRACE(l.cntrl);
    // The stack: the main menu, the graphic window, its text window.
    EXPECT_EQ(ZStack[0], 1);
    EXPECT_EQ(ZStack[1], 2);
    EXPECT_EQ(ZStack[2], 3);
    EXPECT_EQ(ZStack[3], 0);
    EXPECT_EQ(CurGWin, 2);
    EXPECT_EQ(iWn1stTx, 3);
    EXPECT_EQ(TopGWin, 2);
    // Main menu at (0, 0), 84 x 324: blue bar, black outline, white lines.
    EXPECT_EQ(fb.At(40, 8), kBlue);
    EXPECT_EQ(fb.At(0, 100), kBlack);
    EXPECT_EQ(fb.At(83, 100), kBlack);
    EXPECT_EQ(fb.At(40, 323), kBlack);
    EXPECT_EQ(fb.At(80, 310), kWhite);
    // Graphic window at (70, 0), 560 x 324, the top graphic window: blue bar.
    EXPECT_EQ(fb.At(400, 8), kBlue);
    EXPECT_EQ(fb.At(400, 15), kBlack);   // the bar's lower edge
    EXPECT_EQ(fb.At(400, 200), kWhite);
    EXPECT_EQ(fb.At(629, 200), kBlack);
    EXPECT_EQ(fb.At(631, 200), kWhite);
    EXPECT_EQ(fb.At(630 - 36 + 5, 8), kBlack);  // minimise
    EXPECT_EQ(fb.At(630 - 24 + 2, 6), kBlack);  // maximise
    EXPECT_EQ(fb.At(630 - 12 + 6, 6), kBlue);   // no close button on the current graphic window
    EXPECT_EQ(fb.At(630 - 5, 323 - 4), kBlack);  // size grip
    // Text window at (70, 324), 566 x 110.
    EXPECT_EQ(fb.At(300, 330), kBlue);
    EXPECT_EQ(fb.At(300, 400), kWhite);
    EXPECT_EQ(fb.At(300, 433), kBlack);
    EXPECT_EQ(fb.At(300, 440), kWhite);
    EXPECT_EQ(fb.At(636 - 12 + 6, 330), kBlue);  // no close button on the message window
    // No icon, nothing below.
    EXPECT_EQ(fb.At(40, 560), kWhite);
    // The menu names, 22 apart under the bar; the status line on the graphic window's bar.
    for (int i = 0; i < 14; i++)
      EXPECT_EQ(DrawnAt(2, 16 + 22 * i), std::vector<std::string>{Utf8ToCp932(l.names[i])}) << i;
    EXPECT_EQ(DrawnAt(102, 0), std::vector<std::string>{" BtMpOn"});
    EXPECT_EQ(DrawnAt(172, 0), std::vector<std::string>{"CellUsed" + std::to_string((long)tzmx - CountFreeChain())});
  }
}

TEST_F(FirstScreen, MatchesTheGoldenImage) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(VORN_SOURCE_DIR) / "tests" / "app" / "golden";
  const char* re = std::getenv("VORN_REGOLDEN");
  const bool regolden = re && std::string(re) == "1";
  for (const Lang& l : kLangs) {
    ResetEngine();
    app = std::make_unique<CVornApp>();
    ASSERT_TRUE(app->InitInstance());
    fb = Framebuffer();
    Show(l);
    const fs::path golden = dir / l.golden;
    if (regolden) {
      fs::create_directories(dir);
      ASSERT_EQ(WritePng(fb, golden.string()), 1) << golden;
      continue;
    }
    Framebuffer want;
    ASSERT_EQ(ReadPng(want, golden.string()), 1) << "missing " << golden << " (VORN_REGOLDEN=1 writes it)";
    ASSERT_EQ(want.w, fb.w);
    ASSERT_EQ(want.h, fb.h);
    size_t differ = 0;
    for (size_t i = 0; i < fb.px.size(); i++) differ += fb.px[i] != want.px[i];
    if (differ) WritePng(fb, std::string("actual-") + l.golden);
    EXPECT_EQ(differ, 0u) << l.golden << ": the actual picture is actual-" << l.golden
                          << " in the test's directory";
  }
}

}  // namespace firstscreen_test
