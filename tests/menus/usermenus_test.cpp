// User menus: lines given to the four boxes, the refusals, the ten save
// slots, and the template windows that no other window takes.
#include <set>
#include <string>
#include <vector>

#include "fixture.h"
#include "menus/cfuncs.h"
#include "menus/menus.h"
#include "screen/screen_fixture.h"
#include "store/store.h"

namespace usermenus_test {

struct UserMenus : WinDC {
  void SetUp() override {
    WinDC::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    TraceOpen();
    TraceSw = 1;
    IniUMenuTemplates();
    for (int i = 0; i < NWinItems; i++) WinItems[29][i] = ItemEmpty;
    WinLines[29] = 14;
    memset(UMenuItems, 0, sizeof UMenuItems);
    memset(UMenuItemWord, 0, sizeof UMenuItemWord);
    ClearUMenuSaves();
    UMenuNextLine = 1;
    UMPreId = 0;
    RegUnset = 1000000.0;
    memset(CFuncArgs, 0, sizeof CFuncArgs);
  }
  void TearDown() override {
    TraceSw = 0;
    WinDC::TearDown();
  }
  static std::string Trace() { return ReadFileBytes("TestOut.txt"); }
  static bool Traced(const std::string& s) { return Trace().find(s) != std::string::npos; }
  static int Line(int box, int line) { return WinItems[UMenuWin[box - 1]][line - 1]; }
  static double Cmd(const char* name, UL arg) {
    memset(CFuncArgs, 0, sizeof CFuncArgs);
    CFuncArgs[1] = arg;
    CFuncName = WordCode(name);
    return CFuncDispatch();
  }
};

TEST_F(UserMenus, PickedItemsFillBoxOneFromTheTopAndStayOnItsLastLine) {
  const int picks[] = {201, 202, 203, 204, 205};
  const int lines[] = {1, 2, 3, 4, 4};
  for (int i = 0; i < 5; i++) {
    UMPreId = picks[i];
    ASSERT_EQ(GivUMenu(3, 0, 0, 0, 0), 1);
    EXPECT_EQ(Line(1, lines[i]), picks[i]) << i;
    EXPECT_EQ(UMPreId, 0);
  }
  EXPECT_EQ(Line(1, 3), 203);
}

TEST_F(UserMenus, LinesOutsideTheBoxAreRefusedAndTheirPickForgotten) {
  const struct {
    int kind, box, line;
    const char* tag;
  } kCases[] = {
      {0, 1, 5, "WrUMenuBox1TooBigLineNumThan5.Line=5"},
      {0, 2, 11, "ErGvUMenuNL=11"},
      {0, 3, 13, "WrUMenuTooBigLineNumThan13.Line=13"},
      {0, 2, 0, "ErGvUMenuLine0.Line=0"},
      {0, 1, 0, "ErGvUMenuLine0.Line=0"},
      {1, 3, 0, "ErGvUMenuLine0.Line=0"},
      {0, 4, -3, "ErGvUMenuLine0.Line=-3"},
      {0, 5, 1, "ErGvUMenuWinNotActive=5"},
      {0, 0, 1, "ErGvUMenuWinNotActive=0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tag);
    int keep[4][NWinItems];
    for (int b = 0; b < 4; b++) memcpy(keep[b], WinItems[UMenuWin[b]], sizeof keep[b]);
    UMPreId = 77;
    EXPECT_EQ(GivUMenu(c.kind, 310, 1, c.box, c.line), 0);
    EXPECT_EQ(UMPreId, 0);
    EXPECT_TRUE(Traced(c.tag));
    for (int b = 0; b < 4; b++) EXPECT_EQ(memcmp(keep[b], WinItems[UMenuWin[b]], sizeof keep[b]), 0);
  }
  // The command reads its line from a number; 0 is refused there too.
  UL zero = MkNumVar(0), two = MkNumVar(2);
  UMPreId = 310;
  memset(CFuncArgs, 0, sizeof CFuncArgs);
  CFuncArgs[1] = two;
  CFuncArgs[2] = zero;
  CFuncName = WordCode("cGiveUserMenu");
  EXPECT_EQ(CFuncDispatch(), 1.0);
  EXPECT_EQ(UMPreId, 0);
  for (int i = 0; i < 14; i++) EXPECT_NE(WinItems[28][i], 310);
}

TEST_F(UserMenus, AWordBecomesAnItemOfItsBoxLine) {
  UL w = WordCode("MySentence");
  UL parts[] = {WordCode("move"), WordCode("BL00004"), WordCode(":="), WordCode("after")};
  for (UL p : parts) {
    to = w, ta = WordCode("cRefSeq"), tv = p;
    SetTrpLinkMode();
    StoreTriple();
  }
  VLinkSw = ALinkSw = 1;
  ASSERT_EQ(GivUMenu(1, (int)w, 1, 2, 3), 1);
  EXPECT_EQ(Line(2, 3), 4016);
  EXPECT_EQ(UMenuItems[16][0], (int32_t)parts[0]);
  EXPECT_EQ(UMenuItems[16][1], (int32_t)parts[1]);
  EXPECT_EQ(UMenuItems[16][2], 0);
  EXPECT_EQ(UMenuItemWord[16], (int32_t)w);
  const struct { int id, want; } kBox4[] = {{4042, 1}, {4055, 1}, {4041, 0}, {4056, 0}, {3999, 0}};
  for (const auto& c : kBox4) EXPECT_EQ(IfUMenu4Id(c.id), c.want) << c.id;
}

TEST_F(UserMenus, SaveSlotsRoundTripAndSlotZeroIsNeverEmptied) {
  UMPreId = 201;
  GivUMenu(3, 0, 0, 0, 0);
  GivUMenu(0, 333, 1, 3, 7);
  UMenuItems[30][0] = 12345;
  int saved[4][NWinItems];
  for (int b = 0; b < 4; b++) memcpy(saved[b], WinItems[UMenuWin[b]], sizeof saved[b]);

  // The command saves n into slot n - 1 and restores slot n itself.
  EXPECT_EQ(Cmd("cSaveUserMenu", MkNumVar(4)), 1.0);
  EXPECT_EQ(SaveUMenu(3), 1);
  EXPECT_EQ(ClearAllUMenu(), 0);
  EXPECT_EQ(Line(1, 1), ItemEmpty);
  EXPECT_EQ(UMenuItems[30][0], 0);
  EXPECT_EQ(Cmd("cRestoreUserMenu", MkNumVar(3)), 1.0);
  for (int b = 0; b < 4; b++)
    for (int i = 0; i < UMBoxLines; i++) EXPECT_EQ(WinItems[UMenuWin[b]][i], saved[b][i]) << b << " " << i;
  EXPECT_EQ(UMenuItems[30][0], 12345);

  // A slot in use is refused until it is emptied.
  EXPECT_EQ(SaveUMenuChk(3), 0);
  EXPECT_TRUE(Traced("ErNeedDoDelUMenuSave.sn="));
  EXPECT_EQ(DelUMenu(3), 1);
  EXPECT_EQ(SaveUMenuChk(3), 1);

  EXPECT_EQ(Cmd("cSaveUserMenu", MkNumVar(0)), 1.0);   // 0 saves nothing
  EXPECT_EQ(SaveUMenu(0), 0);
  EXPECT_EQ(SaveUMenuChk(0), 1);
  EXPECT_EQ(DelUMenu(0), 0);
  EXPECT_TRUE(Traced("ErDelUMenu.SaveNum="));
  EXPECT_EQ(SaveUMenu(0), 1);
  const int bad[] = {10, -1, 99};
  for (int s : bad) {
    EXPECT_EQ(SaveUMenuChk(s), 0);
    EXPECT_EQ(RestoreUMenu(s), 0);
    EXPECT_EQ(DelUMenu(s), 0);
  }
  EXPECT_EQ(DoUMenuReph(4000 + 56), 0);
  EXPECT_EQ(DoUMenuReph(4001), 0);   // never given
}

TEST_F(UserMenus, NewWindowsLeaveTheUserMenuTemplatesAlone) {
  std::set<int> got;
  for (int i = 0; i < 40; i++) {
    int wn = GenWin(3, 0, 0, 0, 5, 0);
    if (wn == 0) break;
    got.insert(wn);
  }
  EXPECT_EQ(got.size(), 25u);
  for (int t = 26; t <= 29; t++) EXPECT_EQ(got.count(t), 0u) << t;
  EXPECT_EQ(WinLines[28], 14);
  EXPECT_EQ(WinItems[28][13], 425);
}

// The lines of boxes 2 to 4 move and go by name; bad arguments are traced
// and leave the box as it was.
TEST_F(UserMenus, LinesOfABoxAreSwappedAndDeleted) {
  iWn1stTx = 2;
  auto fill = [] {
    for (int box = 2; box <= 4; box++)
      for (int line = 1; line <= 10; line++) WinItems[UMenuWin[box - 1]][line - 1] = 100 * box + line;
  };
  auto num = [](double x) {
    UL v = NewEmptyRing();
    DefVar(v);
    PutVarNumber(v, x);
    return v;
  };
  auto lines = [](int box) {
    std::vector<int> v;
    for (int line = 1; line <= 10; line++) v.push_back(Line(box, line));
    return v;
  };
  fill();
  CFuncArgs[1] = num(3), CFuncArgs[2] = num(3.4);
  EXPECT_EQ(CFuncDel1CmndInM(), 1.0);
  EXPECT_EQ(lines(3), (std::vector<int>{301, 302, 304, 305, 306, 307, 308, 309, 310, ItemEmpty}));
  EXPECT_EQ(std::string(WinText[iWn1stTx]), "CloseMenu.ThenOpenMenuAgain. ");
  ClrWnTxt(0);
  CFuncArgs[1] = num(4), CFuncArgs[2] = num(10);
  EXPECT_EQ(CFuncDel1CmndInM(), 1.0);
  EXPECT_EQ(Line(4, 10), ItemEmpty);
  EXPECT_EQ(Line(4, 9), 409);
  EXPECT_EQ(std::string(WinText[iWn1stTx]), "");

  CFuncArgs[1] = num(2), CFuncArgs[2] = num(1), CFuncArgs[3] = num(7);
  EXPECT_EQ(CFChangeCmdLocInM(), 1.0);
  EXPECT_EQ(Line(2, 1), 207);
  EXPECT_EQ(Line(2, 7), 201);
  ClrWnTxt(0);
  CFuncArgs[1] = num(2), CFuncArgs[2] = num(5), CFuncArgs[3] = num(5);
  EXPECT_EQ(CFChangeCmdLocInM(), 1.0);
  EXPECT_EQ(Line(2, 5), 205);
  EXPECT_EQ(std::string(WinText[iWn1stTx]), "CloseMenu.ThenOpenMenuAgain. ");

  const struct {
    bool move;
    double m, p, q;
    const char* tag;
  } kBad[] = {
      {false, 3, 0, 0, "ErCFuncDel1CmndInMnumBad="},    {false, 3, 11, 0, "ErCFuncDel1CmndInMnumBad="},
      {false, 3, -2, 0, "ErCFuncDel1CmndInMnumBad="},   {false, 1, 2, 0, "ErCFuncDel1CmndInMBadWinNum="},
      {false, 5, 2, 0, "ErCFuncDel1CmndInMBadWinNum="}, {true, 2, 0, 1, "ErCFChangeCmdLocInMnum1Bad="},
      {true, 2, 1, 11, "ErCFChangeCmdLocInMnum2Bad="},  {true, 2, 1, -1, "ErCFChangeCmdLocInMnum2Bad="},
      {true, 0, 1, 2, "ErCFChangeCmdLocInMBadWinNum="},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.tag);
    fill();
    TraceOpen();
    std::vector<int> before[3] = {lines(2), lines(3), lines(4)};
    CFuncArgs[1] = num(c.m), CFuncArgs[2] = num(c.p), CFuncArgs[3] = num(c.q);
    EXPECT_EQ(c.move ? CFChangeCmdLocInM() : CFuncDel1CmndInM(), 0.0);
    EXPECT_TRUE(Traced(c.tag));
    for (int box = 2; box <= 4; box++) EXPECT_EQ(lines(box), before[box - 2]);
  }
  // Missing arguments.
  CFuncArgs[1] = WordCode("cNoNumber"), CFuncArgs[2] = num(2);
  EXPECT_EQ(CFuncDel1CmndInM(), 0.0);
  EXPECT_TRUE(Traced("ErCFuncDel1CmndInMNoArg2 "));
  CFuncArgs[1] = num(2), CFuncArgs[2] = 0;
  EXPECT_EQ(CFuncDel1CmndInM(), 0.0);
  EXPECT_TRUE(Traced("ErCFuncDel1CmndInMNoArg1 "));
  CFuncArgs[1] = num(2), CFuncArgs[2] = num(1), CFuncArgs[3] = WordCode("x");
  EXPECT_EQ(CFChangeCmdLocInM(), 0.0);
}

}  // namespace usermenus_test
