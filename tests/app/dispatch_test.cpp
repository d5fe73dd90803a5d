// The dispatcher driven through real events: menu items and sub-menus, title
// bars, drags, icons, ESC, the right-click help, key menus, display dialogs,
// typed keys, the full database, and events far outside the view.
#include "engine.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

#include "menus/cfuncs.h"
#include "menus/menus.h"
#include "platform/colors.h"
#include "store/store.h"

namespace dispatch_test {

// The middle of line i of a menu window whose left edge is x.
HostEvent ClickLine(int x, int i) { return LDown(x + 10, 16 + 22 * i + 8); }

struct Ui : Engine {
  void Begin(const char* cntrl = "0000") {
    WriteFileBytes("JCntrlMaiin.txt", cntrl);
    Start();
    gTextLog.clear();
  }
  const TextDraw* Find(const std::string& text) const {
    for (const TextDraw& t : gTextLog)
      if (t.bytes == text) return &t;
    return nullptr;
  }
  std::string Text(int wn) const { return WinText[wn]; }
};

TEST_F(Ui, ItemOpensItsSubMenuAndCloseMenuClosesIt) {
  Begin();
  Drive({ClickLine(0, 3)});  // "LoadSave>"
  ASSERT_EQ(WinKind[4], WkMenu);
  EXPECT_EQ(TopOfZStack(), 4);
  EXPECT_EQ(WinLeft[4], 20);
  EXPECT_EQ(WinLines[4], 11);
  // Drawn with its own names in the step of the click.
  const TextDraw* t = Find("SvTriplesF");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 22);
  EXPECT_EQ(t->y, 16);
  EXPECT_NE(Find("CloseMenu"), nullptr);
  // The next step draws it over the main menu.
  gTextLog.clear();
  Drive({LUp(30, 95)});
  EXPECT_EQ(fb.At(90, 8), kBlue);  // its bar beyond the main menu's right edge
  ASSERT_NE(Find("LdGeMSN"), nullptr);
  // Its last line closes it.
  Drive({ClickLine(20, 10)});
  EXPECT_FALSE(IfInZStack(4));
  EXPECT_EQ(TopOfZStack(), 1);
}

TEST_F(Ui, SubMenusInJapanese) {
  Begin("0100");
  Drive({ClickLine(0, 7)});  // "表示>"
  ASSERT_EQ(WinKind[4], WkMenu);
  EXPECT_EQ(WinLeft[4], 24);
  EXPECT_EQ(WinLines[4], 18);
  EXPECT_NE(Find(Utf8ToCp932("視中心ﾌﾞﾛｸ")), nullptr);
  Drive({LUp(30, 170)});
  // A sub-menu of the sub-menu: "視線保存>" on line 10.
  Drive({ClickLine(24, 10), LUp(34, 250)});
  ASSERT_EQ(WinKind[5], WkMenu);
  EXPECT_EQ(WinLeft[5], 28);
  EXPECT_STREQ(MenuNameTable[171], Utf8ToCp932("視線保存").c_str());
}

TEST_F(Ui, DraggingATitleBarMovesTheWindow) {
  Begin();
  Drive({LDown(300, 5)});
  EXPECT_EQ(DragMode, 4);
  EXPECT_EQ(fb.At(305, 7), kGreen);  // the click's mark
  Drive({LUp(350, 55)});
  EXPECT_EQ(DragMode, 0);
  EXPECT_EQ(WinLeft[2], 120);
  EXPECT_EQ(WinTop[2], 50);
  EXPECT_EQ(fb.At(400, 58), kBlue);   // its bar, where it now is
  EXPECT_EQ(fb.At(400, 200), kWhite);
  EXPECT_EQ(fb.At(640, 58), kBlue);   // beyond the old right edge 630
  // A release with no drag under way moves nothing.
  Drive({LUp(10, 10)});
  EXPECT_EQ(WinLeft[2], 120);
}

TEST_F(Ui, DraggingTheSizeGripResizes) {
  Begin();
  Drive({LDown(625, 320), LUp(525, 200)});
  EXPECT_EQ(WinWidth[2], 460);
  EXPECT_EQ(WinHeight[2], 204);
  // Far past the smallest size.
  Drive({LDown(525, 200), LUp(-5000, -5000)});
  EXPECT_EQ(WinWidth[2], 80);
  EXPECT_EQ(WinSvHeight[2], 20);
}

TEST_F(Ui, MinimiseToAnIconAndRestore) {
  Begin();
  Drive({LDown(630 - 36 + 5, 5)});
  EXPECT_EQ(WinState[2], WsMin);
  Drive({LUp(599, 5)});
  EXPECT_EQ(fb.At(75, 560), kBlue);   // the icon at the first place of the row, right of its label
  EXPECT_EQ(fb.At(400, 8), kWhite);   // no window
  Drive({LDown(40, 560)});
  EXPECT_EQ(WinState[2], WsNormal);
  Drive({LUp(40, 560)});
  EXPECT_EQ(fb.At(400, 8), kBlue);
  EXPECT_EQ(fb.At(75, 560), kWhite);
}

TEST_F(Ui, MaximiseAndRestoreByTheSecondButton) {
  Begin();
  Drive({LDown(630 - 24 + 5, 5), LUp(0, 600)});
  EXPECT_EQ(WinState[2], WsMax);
  EXPECT_EQ(fb.At(700, 8), kBlue);    // the bar across the whole view
  EXPECT_EQ(fb.At(780 - 24 + 4, 6), RGB(0, 0, 0));  // the restore square
  Drive({LDown(780 - 24 + 5, 5), LUp(0, 600)});
  EXPECT_EQ(WinState[2], WsNormal);
  EXPECT_EQ(WinLeft[2], 70);
  EXPECT_EQ(WinWidth[2], 560);
}

TEST_F(Ui, CloseButtonClosesAWindowAndStopsTheCommand) {
  Begin();
  Drive({ClickLine(0, 10), LUp(5, 240)});  // "DispState": the status window
  ASSERT_NE(StatusWin, 0);
  const int s = StatusWin;
  EXPECT_NE(Find("FAMName:NotGiven"), nullptr);
  Drive({LDown(WinLeft[s] + WinWidth[s] - 6, WinTop[s] + 6)});
  EXPECT_FALSE(IfInZStack(s));
  EXPECT_EQ(StatusWin, 0);
  EXPECT_EQ(Text(iWn1stTx), "CommandStopA ");
  // The first windows cannot be closed.
  Drive({LDown(636 - 6, 324 + 6)});
  EXPECT_TRUE(IfInZStack(3));
}

TEST_F(Ui, EscSetsTheInterfaceBackToTheNormalState) {
  Begin();
  InputMode = 0;
  iPickMode = 305;
  PutWnTxt(2, "left over");
  Drive({Key(27)});
  EXPECT_NE(Find("ESC-Key was hit.Interface was set as NormalState. !!! !!!"), nullptr);
  EXPECT_EQ(InputMode, 1);
  EXPECT_EQ(iPickMode, 0);
  for (int wn = 0; wn < 30; wn++) EXPECT_EQ(WinText[wn][0], 0) << wn;
  EXPECT_EQ(DrawMode, 0);
  EXPECT_EQ(UseBitMapSw, 1);
  // While the sentence window's command has the keys, ESC is not the reset.
  gTextLog.clear();
  iPickMode = 9016;
  Drive({Key(27)});
  EXPECT_EQ(Find("ESC-Key was hit.Interface was set as NormalState. !!! !!!"), nullptr);
  EXPECT_EQ(iPickMode, 0);  // the sentence window's command said it is not available
}

TEST_F(Ui, RightClickShowsTheHelpOfAnItem) {
  Begin();
  Drive({RDown(10, 20)});  // "1stMessage"
  EXPECT_EQ(HelpItem, 581);
  EXPECT_EQ(Text(3), " HelpMsg.id=581 KeepMousePushing(Left)->DisplayLongTime.");
  const TextDraw* t = Find(" HelpMsg.id=581 KeepMousePushing(Left)->DisplayLongTime.");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 72);
  EXPECT_EQ(t->y, 342);
  // A right click on a title bar or a graphic window shows nothing.
  PutWnTxt(3, "kept");
  Drive({RDown(10, 5), RDown(300, 200)});
  EXPECT_EQ(HelpItem, 581);
  EXPECT_EQ(Text(3), "kept");
  // Every item has its own text.
  Drive({RDown(10, 16 + 22 * 2 + 5)});  // "Initialize"
  EXPECT_EQ(Text(3).rfind(" HelpMsg.id=110 Initialize:", 0), 0u) << Text(3);
}

// The user-menu command places the command last picked with a right click.
TEST_F(Ui, RightClickedItemIsWhatTheUserMenuCommandPlaces) {
  Begin();
  auto give = [](int box, int line) {
    memset(CFuncArgs, 0, sizeof CFuncArgs);
    CFuncArgs[1] = MkNumVar(box);
    CFuncArgs[2] = MkNumVar(line);
    CFuncName = WordCode("cGiveUserMenu");
    return CFuncDispatch();
  };
  auto line = [](int box, int n) { return WinItems[UMenuWin[box - 1]][n - 1]; };
  // Nothing picked yet.
  EXPECT_EQ(give(2, 3), 1.0);
  EXPECT_EQ(Text(3), "GiveUsrMenu>NoInput Pre:MenuRightClick,SIWHelpButnLeftClick");
  EXPECT_EQ(line(2, 3), ItemEmpty);
  // A right click on "1stMessage", then the command: line 3 of box 2 runs it.
  Drive({RDown(10, 20)});
  EXPECT_EQ(HelpItem, 581);
  give(2, 3);
  EXPECT_EQ(line(2, 3), 581);
  EXPECT_EQ(UMPreId, 0);  // used once
  give(2, 4);
  EXPECT_EQ(line(2, 4), ItemEmpty);
  // A right click on "Initialize" fills box 1 from the top.
  Drive({RDown(10, 16 + 22 * 2 + 5)});
  give(1, 1);
  EXPECT_EQ(line(1, 1), 110);
  // A right click off every menu line picks nothing new.
  Drive({RDown(300, 200)});
  EXPECT_EQ(UMPreId, 0);
}

TEST_F(Ui, RightClickHelpInJapaneseBreaksAtBars) {
  Begin("0100");
  Drive({ClickLine(0, 1), LUp(5, 50)});  // "ﾕｰｻﾞｰﾒﾆｭｰ>": the first user-menu box at x 20
  gTextLog.clear();
  Drive({RDown(30, 16 + 22 * 7 + 5)});   // "Uﾒﾆｭｰ追加" (119)
  EXPECT_EQ(HelpItem, 119);
  int lines = 0;
  for (const TextDraw& t : gTextLog)
    if (t.x == 72 && t.y >= 342 && t.y <= 342 + 4 * 18 && (t.y - 342) % 18 == 0 && t.bytes.find_first_not_of(' ') != std::string::npos)
      lines++;
  EXPECT_EQ(lines, 5);
  EXPECT_NE(Find(Utf8ToCp932(" HelpMsg.id=119 ﾕｰｻﾞｰﾒﾆｭｰにｺﾏﾝﾄﾞを追加 ")), nullptr);
  EXPECT_NE(Find(Utf8ToCp932("LineNum:1,2,3,.. UMenuを1度出る")), nullptr);
}

// Under MenuExec 1 the key menu of registers acts on the item's id at once.
TEST_F(Ui, RegisterItemStartsItsCommandWithAMessageWindow) {
  Begin();
  Drive({ClickLine(0, 8), LUp(5, 200)});  // "DefABC>": menu 180 at x 36
  ASSERT_EQ(WinKind[4], WkMenu);
  gTextLog.clear();
  Drive({ClickLine(36, 1)});  // "HitBlk" (203)
  EXPECT_EQ(iPickMode, 305);
  ASSERT_NE(iWnMsg, 0);
  EXPECT_EQ(WinKind[iWnMsg], WkSmallBox);
  EXPECT_EQ(Text(iWnMsg), "KeyIn a,b,..=?    EnterKey=a");
  EXPECT_NE(Find("KeyIn a,b,..=?    EnterKey=a"), nullptr);
  // The release leaves the command waiting for its register key, the prompt
  // on the screen; ESC ends it with its prompt.
  const int msg = iWnMsg;
  Drive({LUp(46, 50)});
  EXPECT_EQ(iPickMode, 305);
  EXPECT_EQ(iWnMsg, msg);
  Drive({Key(27)});
  EXPECT_EQ(iPickMode, 0);
  EXPECT_EQ(iWnMsg, 0);
  EXPECT_FALSE(IfInZStack(msg));
  // "SizeHit" shows the tolerance first.
  Drive({ClickLine(36, 11)});
  EXPECT_EQ(iPickMode, 213);
  EXPECT_EQ(Text(3), "TolleranceOfHit=40");
}

// Under MenuExec 0 a key menu opens a key box and waits for its key.
TEST_F(Ui, KeyMenusWaitForTheirKey) {
  Begin();
  MenuExec = 0;
  DoMenuCommand(31);
  ASSERT_EQ(MenuKeyWait, 1);
  EXPECT_EQ(KeyMenuState, 31);
  const int box = UprBarOwner;
  EXPECT_EQ(WinKind[box], WkText);
  EXPECT_EQ(Text(box), "c(olumnzBlk),d(elBlk),t(CutBlkByPln),a(xis),s(ShowAxis),b(ool),(n)=?");
  // Clicks elsewhere are ignored while the key is awaited: no sub-menu opens.
  Drive({ClickLine(0, 3)});
  for (int i = 0; ZStack[i] != 0; i++)
    EXPECT_TRUE(ZStack[i] == 1 || WinKind[ZStack[i]] != WkMenu) << i << ": " << ZStack[i];
  EXPECT_EQ(MenuKeyWait, 1);
  Drive({Key('T')});
  EXPECT_EQ(MenuKeyWait, 0);
  EXPECT_EQ(iPickMode, 313);
  EXPECT_EQ(IBoxWin, box);  // the key box closed, and its number went to the interaction box
  EXPECT_EQ(WinInterBox[IBoxWin], 1);
  EXPECT_EQ(WinWidth[IBoxWin], 280);
  EXPECT_NE(Find("CutBlkByPln"), nullptr);
  EXPECT_NE(Find("Sv&Exe"), nullptr);
  EXPECT_NE(Find("  PlnPoi1"), nullptr);

  // "v" of the register key menu keeps it waiting; an unknown key ends it.
  iPickMode = 0;
  DoMenuCommand(30);
  Drive({Key('V')});
  EXPECT_EQ(MenuKeyWait, 1);
  EXPECT_EQ(Text(3), "YouCannotUseThisCommand.");
  Drive({Key('Q')});
  EXPECT_EQ(MenuKeyWait, 0);
  EXPECT_EQ(iPickMode, 0);

  // The sentence key menu waits through any other key, then "e" opens the
  // key box of a typed statement.
  DoMenuCommand(9);
  Drive({Key('X')});
  EXPECT_EQ(MenuKeyWait, 1);
  EXPECT_EQ(UprBarOwner, 0);
  gTextLog.clear();
  Drive({Key('E')});
  EXPECT_EQ(iPickMode, 901);
  EXPECT_NE(SenKeyInWin, 0);
  EXPECT_NE(Find("ToExecute  InputSentenceTillEnterKey=?"), nullptr);
  EXPECT_EQ(MenuKeyWait, 0);
}

TEST_F(Ui, KeyBoxMovesButKeepsItsButtons) {
  Begin();
  MenuExec = 0;
  DoMenuCommand(32);
  const int box = UprBarOwner;
  ASSERT_NE(box, 0);
  // The key box's bar works only for moving: mode 0 refuses its buttons.
  Drive({LDown(WinLeft[box] + WinWidth[box] - 6, WinTop[box] + 4)});
  EXPECT_EQ(Text(3), "CannotUseThisButton");
  Drive({LDown(WinLeft[box] + 50, WinTop[box] + 4), LUp(WinLeft[box] + 80, WinTop[box] + 34)});
  EXPECT_EQ(WinLeft[box], 280);
  EXPECT_EQ(MenuKeyWait, 1);
}

TEST_F(Ui, DisplayDialogsSetThreeSwitches) {
  Begin();
  DoMenuCommand(402);
  EXPECT_EQ(iPickMode, 4001);
  EXPECT_EQ(Text(iWnMsg), "KeyIn b(ln),m(ass),e(Mesh),w(PoiWk),s(tnAll)+EnterKey=?");
  MeshSw = 0;
  MeshColour = 2;
  Drive({Key('E'), Key(13), Key('N'), Key(13), Key('R'), Key(13)});
  EXPECT_EQ(MeshSw, 1);
  EXPECT_EQ(MeshColour, 1);
  EXPECT_EQ(iPickMode, 0);
  EXPECT_EQ(iWnMsg, 0);
  EXPECT_EQ(DispMenuId, 0);
  EXPECT_EQ(Text(3), "Mesh Disp Red ");

  // The axis of block b: shown, a size typed as a number, a colour.
  DoMenuCommand(401);
  Drive({Key('T'), Key(13), Key('N'), Key(13), Key(189), Key('1'), Key('2'), Key(190), Key('5'),
         Key(13), Key('G'), Key(13)});
  EXPECT_EQ(AxisBSw, 1);
  EXPECT_EQ(AxisBSize, 12);
  EXPECT_EQ(AxisBColour, 2);
  EXPECT_EQ(iPickMode, 0);

  // Bad answers stop the dialog and change nothing.
  struct Stop { int id; std::vector<HostEvent> keys; const char* text; };
  const Stop stops[] = {
      {400, {Key(13)}, "BadInput,CommandStop1 "},
      {400, {Key('Z'), Key(13)}, "BadInput,CommandStop2 "},
      {400, {Key('A'), Key(13), Key('Q'), Key(13)}, "BadInput,CommandStop4 "},
      {400, {Key('A'), Key(13), Key('N'), Key(13), Key('X'), Key(13)}, "BadInput,CommandStop6 "},
      {400, {Key('A'), Key(13), Key('N'), Key(13), Key('G'), Key(13), Key(13)}, "BadInput,CommandStop7 "},
      {401, {Key('S'), Key(13)}, "ParamsForDispIsSetStandard.CommandStop. "},
  };
  for (const Stop& s : stops) {
    BlkDefSw = 7;
    DoMenuCommand(s.id);
    Drive(s.keys);
    EXPECT_EQ(Text(3), s.text) << s.text;
    EXPECT_EQ(iPickMode, 0) << s.text;
    EXPECT_EQ(iWnMsg, 0) << s.text;
    EXPECT_EQ(BlkDefSw, s.id == 401 ? 1 : 7) << s.text;
  }
}

TEST_F(Ui, TypedKeysEchoAndEnterAppendsThemToTheWindowText) {
  Begin();
  Drive({Key('H'), Key(16), Key('I')});
  EXPECT_EQ(std::string(PickKeyInLine), "hI");
  const TextDraw* t = Find("I");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->x, 72 + 8);  // one half-width character after "h"
  EXPECT_EQ(t->y, 324 + 18 + 44);
  Drive({Key(8), Key('J'), Key(13)});
  EXPECT_EQ(Text(3), "hj");
  EXPECT_EQ(PickKeyInLine[0], 0);
  Drive({Key('K'), Key(13)});
  EXPECT_EQ(Text(3), "hjk");
}

// The echo and the line hold what the keys type: Shift makes capitals, the
// minus and full-stop keys type "-" and ".", and after Shift "_" and ">".
TEST_F(Ui, TypedKeysEchoTheCharactersTheyType) {
  const struct { std::vector<HostEvent> keys; const char* line; } kCases[] = {
      {{Key(16), Key('A'), Key('B')}, "Ab"},
      {{Key(189), Key(190), Key('1')}, "-.1"},
      {{Key(16), Key(189), Key(16), Key(190), Key(189)}, "_>-"},
      {{Key('X'), Key(16), Key(16), Key('Y')}, "xY"},
  };
  Begin();
  for (const auto& c : kCases) {
    gTextLog.clear();
    Drive(c.keys);
    EXPECT_EQ(std::string(PickKeyInLine), c.line);
    // Each character a half-width cell after the one before it.
    const std::string line = c.line;
    for (size_t i = 0; i < line.size(); i++) {
      bool seen = false;
      for (const TextDraw& t : gTextLog)
        if (t.bytes == line.substr(i, 1) && t.x == 72 + 8 * (int)i && t.y == 324 + 18 + 44) seen = true;
      EXPECT_TRUE(seen) << c.line << " " << i;
    }
    Drive({Key(13)});
    EXPECT_EQ(Text(3).substr(Text(3).size() - line.size()), line);
  }
}

// The history appends only while the text has room: it stops at 397
// characters and keeps the ending zero.
TEST_F(Ui, EnterStopsAppendingAtTheTextLimit) {
  Begin();
  std::string t(395, 'x');
  PutWnTxt(3, t.c_str());
  Drive({Key('A'), Key('B'), Key('C'), Key('D'), Key('E'), Key(13)});
  EXPECT_EQ(strnlen(WinText[3], 400), 397u);
  EXPECT_EQ(Text(3), t + "ab");
  for (int i = 397; i < 400; i++) EXPECT_EQ(WinText[3][i], 0) << i;
  // A text with no zero at all counts as empty.
  memset(WinText[3], 'y', 400);
  Drive({Key('Q'), Key(13)});
  EXPECT_EQ(Text(3), "q");
}

TEST_F(Ui, FullDatabaseStopsEveryOperation) {
  Begin();
  // a store filled up to the step's limit, faked by moving its top; the
  // repaint still enters the words it looks up, so the cells below the top
  // and the buckets are kept and put back
  UL savedTz = tz, savedMx = tzmx;
  std::vector<UL> keepTc(tc, tc + savedMx), keepTp(tp, tp + savedMx), keepHash(oHashAr, oHashAr + HASHN);
  std::vector<US> keepTe(te, te + savedMx), keepTt(tt, tt + savedMx), keepTsf(tsf, tsf + savedMx);
  tz = tzmx = 5300000;
  Drive({ClickLine(0, 3)});
  for (UL c = 5300000; c < tzmx; c++) tc[c] = te[c] = tp[c] = tt[c] = tsf[c] = 0;
  std::copy(keepTc.begin(), keepTc.end(), tc);
  std::copy(keepTp.begin(), keepTp.end(), tp);
  std::copy(keepTe.begin(), keepTe.end(), te);
  std::copy(keepTt.begin(), keepTt.end(), tt);
  std::copy(keepTsf.begin(), keepTsf.end(), tsf);
  std::copy(keepHash.begin(), keepHash.end(), oHashAr);
  tz = savedTz;
  tzmx = savedMx;
  AtrLinksForget();  // the indexes are built again from the cells put back
  EXPECT_FALSE(IfInZStack(4));
  EXPECT_NE(Find("NearFatalEr.NotEnoughDataBaseSize(Triples).iRingArnd.NoMoreOperation"), nullptr);
}

TEST_F(Ui, OneKeyModeRefusesClicks) {
  Begin();
  InputMode = 2;
  Drive({ClickLine(0, 3)});
  EXPECT_FALSE(IfInZStack(4));
  EXPECT_EQ(Text(3), "1KeyInputMode.NotAcceptTheMouseClickOtherThan-ChngeInpMd. !!! !!!");
  Drive({Key('B')});
  EXPECT_EQ(Text(3), "NotYetAvailable.OneKeyInput=66 ");
  InputMode = 1;
}

TEST_F(Ui, ClickOutsideEveryWindowOnlyMarksIt) {
  Begin();
  Drive({LDown(700, 470)});
  EXPECT_EQ(HitWin, 0);
  EXPECT_EQ(fb.At(705, 475), kGreen);
  EXPECT_EQ(ZStack[2], 3);
  EXPECT_EQ(ZStack[3], 0);
}

// Points from events can be anything: the windows stay where the table
// allows and nothing is read or written out of bounds.
TEST_F(Ui, EventsFarOutsideTheView) {
  Begin();
  Drive({LDown(INT_MIN, INT_MAX), LUp(INT_MAX, INT_MIN), RDown(-1, -1), LDown(-1, 5)});
  EXPECT_EQ(WinLeft[2], 70);
  Drive({LDown(300, 5), LUp(INT_MAX, INT_MAX)});
  EXPECT_EQ(WinLeft[2], 70 + (INT_MAX - 300));
  EXPECT_EQ(WinTop[2], INT_MAX - 5);
  Drive({LDown(70 + (INT_MAX - 300) + 20, INT_MAX - 5 + 4), LUp(INT_MIN, INT_MIN)});
  EXPECT_EQ(WinLeft[2], 4);
  EXPECT_EQ(WinTop[2], 2);
  Drive({LDown(625, 320), LUp(INT_MIN, INT_MIN)});  // the grip is no longer there
  Drive({LDown(1, 1)});
  // Window numbers and ids from elsewhere are checked too.
  RouteMenuId(126, 45);
  RouteMenuId(126, -7);
  RouteMenuId(101, INT_MAX);
  DoMenuCommand(INT_MIN);
  HelpMsg(-5);
  EXPECT_EQ(HitMenuItem(INT_MAX, 10, 40), 0);
}

TEST_F(Ui, HitPointCommandNeedsBlockA) {
  Begin();
  TraceSw = 1;
  iPickMode = 507;
  Drive({LDown(300, 200)});
  TraceSw = 0;
  EXPECT_EQ(iPickMode, 0);
  EXPECT_NE(ReadFileBytes("TestOut.txt").find("EriRotBlRobHitP.BlkA"), std::string::npos);
}

}  // namespace dispatch_test
