// Menu windows: item names, the printing of menu lines, the menus of the
// system in both languages, the user-menu boxes and the candidate list.
#include "screen_fixture.h"

#include "fixture.h"
#include "store/store.h"

namespace menus_test {

std::string Ja(const char* utf8) { return Utf8ToCp932(utf8); }

TEST_F(WinDC, MenuNamesByIdAndTheirLimit) {
  EXPECT_EQ(PutMenuName(699, "Last"), 1);
  EXPECT_STREQ(MenuNameTable[699], "Last");
  EXPECT_EQ(PutMenuName(5, "ABCDEFGHIJKLMNOPQRSTUVWXY"), 1);
  EXPECT_STREQ(MenuNameTable[5], "ABCDEFGHIJKLMNOPQRS");
  static std::vector<unsigned> pauses;
  pauses.clear();
  DelayHook = [](unsigned n) { pauses.push_back(n); };
  for (int bad : {700, 0, -3, 4000}) {
    gTextLog.clear();
    EXPECT_EQ(PutMenuName(bad, "x"), 0) << bad;
    EXPECT_TRUE(Drew("ErPutMenuNameOvr.id=" + std::to_string(bad))) << bad;
  }
  EXPECT_EQ(pauses, std::vector<unsigned>(4, 40000));
}

TEST_F(WinDC, MenuLinesArePrintedUnderTheTitleBar) {
  int wn = GenWin(3, 100, 40, 0, 14, 0);
  for (int i = 0; i < 4; i++) WinItems[wn][i] = ItemEmpty;
  WinItems[wn][4] = 300;
  WinItems[wn][5] = 0;      // never filled
  WinItems[wn][6] = 800;    // no name
  WinItems[wn][7] = 301;
  PutMenuName(300, "First");
  PutMenuName(301, "Second");
  gTextLog.clear();
  PutMenuBox(wn);
  ASSERT_EQ(gTextLog.size(), 2u);
  EXPECT_EQ(gTextLog[0].bytes, "First");
  EXPECT_EQ(gTextLog[0].x, 102);
  EXPECT_EQ(gTextLog[0].y, 40 + 16 + 88);
  EXPECT_EQ(gTextLog[1].y, 40 + 16 + 7 * 22);
  EXPECT_EQ(LastMenuY, 40 + 16 + 7 * 22);
  // A damaged line count prints no more than the window's 30 lines.
  WinLines[wn] = 1000;
  PutMenuBox(wn);
  PutMenuBox(0);
  PutMenuBox(30);
}

TEST_F(WinDC, MenuTooFarRightSaysSoAfterEachName) {
  int wn = GenWin(3, 280, 0, 0, 2, 0);
  WinItems[wn][0] = 300;
  WinItems[wn][1] = 301;
  PutMenuName(300, "A");
  PutMenuName(301, "B");
  gTextLog.clear();
  PutMenuBox(wn);
  EXPECT_EQ(DrawnAt(40, 60), std::vector<std::string>(2, "MenuBoxMustBePutAtLeft.Now.x=282"));
}

TEST_F(WinDC, MainMenuInBothLanguages) {
  struct Case { int lang; const char* line0; std::string line9; };
  const Case cases[] = {{0, "1stMessage", "GenRobot>"}, {1, "\x92\x8d\x88\xd3", Ja("ﾛﾎﾞｯﾄ作成>")}};
  for (const Case& c : cases) {
    ResetWindowTable();
    Language = c.lang;
    gTextLog.clear();
    DefMenuItems(0);
    ASSERT_EQ(WinKind[1], WkMenu);
    EXPECT_EQ(WinLeft[1], 0);
    EXPECT_EQ(WinTop[1], 0);
    EXPECT_EQ(WinWidth[1], 84);
    EXPECT_EQ(WinHeight[1], 14 * 22 + 16);
    EXPECT_EQ(WinLines[1], 14);
    EXPECT_EQ(WinItems[1][0], 581);
    EXPECT_EQ(WinItems[1][13], 500);
    EXPECT_EQ(std::string(MenuNameTable[581]), c.line0);
    // Drawn in the step that opened it, with its own items.
    EXPECT_EQ(DrawnAt(2, 16), std::vector<std::string>{c.line0});
    EXPECT_EQ(DrawnAt(2, 16 + 9 * 22), std::vector<std::string>{c.line9});
  }
}

TEST_F(WinDC, LastLanguageUsedNamesTheItems) {
  Language = 1;
  DefMenuItems(101);
  EXPECT_EQ(std::string(MenuNameTable[122]), Ja("ｳﾞｫﾙGﾌｧ保存"));
  Language = 0;
  DefMenuItems(101);
  EXPECT_STREQ(MenuNameTable[122], "SvVornGeoF");
  // A language digit other than 0 and 1 leaves the names alone.
  Language = 7;
  DefMenuItems(101);
  EXPECT_STREQ(MenuNameTable[122], "SvVornGeoF");
}

// Every menu that an item opens: its window, its lines, names that fit, and
// its close item closes it through the routing.
TEST_F(WinDC, EveryMenuOpensAndItsCloseItemClosesIt) {
  struct Menu { int id, x, lines, closeId; };
  const Menu menus[] = {
      {101, 20, 11, 126}, {102, 60, 10, 360}, {104, 24, 18, 156}, {152, 28, 3, 173},
      {105, 32, 16, 191}, {181, 40, 12, 236}, {182, 44, 9, 253},  {252, 60, 10, 525},
      {183, 48, 7, 275},  {184, 52, 7, 286},  {180, 36, 15, 210}, {216, 40, 7, 607},
      {500, 56, 11, 501}, {503, 60, 17, 574}, {505, 60, 13, 663}, {582, 56, 4, 586},
      {108, 20, 14, 424}, {116, 24, 14, 425}, {117, 24, 14, 426},
      // no menu line shows these two numbers, but a user-menu line may
      {118, 24, 14, 427}, {155, 56, 5, 404},
  };
  for (int lang : {0, 1}) {
    ResetWindowTable();
    Language = lang;
    GenWin(3, 0, 0, 0, 14, 0);
    GenWin(0, 0, 0, 0, 0, 0);
    IniUMenuTemplates();
    for (const Menu& m : menus) {
      RouteMenuId(m.id, 1);
      int wn = TopOfZStack();
      ASSERT_EQ(WinKind[wn], WkMenu) << m.id;
      EXPECT_EQ(WinLeft[wn], m.x) << m.id;
      EXPECT_EQ(WinLines[wn], m.lines) << m.id;
      EXPECT_EQ(WinItems[wn][m.lines - 1], m.closeId) << m.id;
      for (int i = 0; i < m.lines; i++) {
        int id = WinItems[wn][i];
        if (id == ItemEmpty || id == 0) continue;
        ASSERT_GT(id, 0);
        ASSERT_LT(id, 700);
        EXPECT_GT(strlen(MenuNameTable[id]), 0u) << id;
        EXPECT_LE(strlen(MenuNameTable[id]), 19u) << id;
      }
      RouteMenuId(m.closeId, wn);
      EXPECT_FALSE(IfInZStack(wn)) << m.id;
    }
  }
}

TEST_F(WinDC, UserMenuBoxesShareTheirTemplates) {
  IniUMenuTemplates();
  EXPECT_EQ(WinItems[28][13], 425);
  EXPECT_EQ(WinItems[27][10], 540);
  EXPECT_EQ(WinItems[26][0], ItemEmpty);
  EXPECT_STREQ(MenuNameTable[427], "CloseMenu");
  // Box 1's template is filled when it first opens, once.
  DefMenuItems(108);
  int a = UMenuBoxWin[0];
  EXPECT_EQ(WinItems[29][13], 424);
  EXPECT_EQ(WinItems[29][4], 116);
  WinItems[29][0] = 4003;  // a user-menu item given meanwhile
  DefMenuItems(108);
  int b = UMenuBoxWin[0];
  EXPECT_NE(a, b);
  EXPECT_EQ(WinItems[b][0], 4003);  // kept: the template was not filled again
  EXPECT_EQ(WinItems[b][7], 119);
  EXPECT_EQ(WinItems[a][7], 119);
  // Box 2 in big-menu mode numbers its first ten lines.
  DefMenuItems(116);
  int u2 = UMenuBoxWin[1];
  WinItems[u2][0] = 300;
  WinItems[u2][9] = 301;
  PutMenuName(300, "Item");
  PutMenuName(301, "Tenth");
  BigMenuMode = 1;
  gTextLog.clear();
  PutMenuBox(u2);
  EXPECT_EQ(DrawnAt(WinLeft[u2] + 2, 16), std::vector<std::string>{"1 "});
  EXPECT_EQ(DrawnAt(WinLeft[u2] + 22, 16), std::vector<std::string>{"Item"});
  EXPECT_EQ(DrawnAt(WinLeft[u2] + 2, 16 + 9 * 22), std::vector<std::string>{"0 "});
  EXPECT_EQ(DrawnAt(WinLeft[u2] + 22, 16 + 9 * 22), std::vector<std::string>{"Tenth"});
  EXPECT_TRUE(DrawnAt(WinLeft[u2] + 2, 16 + 8 * 22).empty());  // an empty line, unnumbered
  EXPECT_EQ(FindMenuWinOf542(), u2);
  // ... and is drawn 140 wide.
  EXPECT_EQ(IfPoiInWin(WinLeft[u2] + 130, 100, u2), 1);
  BigMenuMode = 0;
  EXPECT_EQ(IfPoiInWin(WinLeft[u2] + 130, 100, u2), 0);
}

TEST_F(WinDC, BlankItemIsAClickableLine) {
  Language = 1;
  DefMenuItems(252);
  int wn = TopOfZStack();
  EXPECT_STREQ(MenuNameTable[532], "      ");
  EXPECT_EQ(HitMenuItem(wn, WinLeft[wn] + 10, 16 + 8 * 22 + 3), 532);
}

TEST_F(WinDC, CandidateList) {
  ClrCandUNum();
  AddCandUNum(7);
  AddCandUNum(7);
  EXPECT_EQ(CandUNum[0], 7);
  EXPECT_EQ(CandUNum[1], ItemEmpty);
  for (int n = 100; n < 140; n++) AddCandUNum(n);
  EXPECT_EQ(CandUNum[37], 136);
  EXPECT_EQ(CandUNum[38], ItemEmpty);
  gTextLog.clear();
  ShowCandUNums();
  EXPECT_TRUE(Drew("CandUNums="));
  EXPECT_TRUE(Drew(",7 "));
}

}  // namespace menus_test
