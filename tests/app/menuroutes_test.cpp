// Every menu number reaches its handler: a table from number to the kind of
// handler, checked by what each number does on a fresh engine; every line of
// every menu clicked in English and Japanese; the commands of the older upper
// bar, the input-mode switch and the motion-name and motion-file commands.
#include "engine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "store/store.h"
#include "tlan/tlan.h"

namespace menuroutes_test {

enum Kind { InPlace, Pick, KeyMenu, Sentence, Verb, Nothing };

struct Menus : Engine {
  void Begin(const char* cntrl = "0000") {
    WriteFileBytes("JCntrlMaiin.txt", cntrl);
    Start();
    ForgetMissingVerbs();
    gTextLog.clear();
  }
  // A new engine, as a new run finds it.
  void Fresh(const char* cntrl = "0000") {
    TearDown();
    SetUp();
    Begin(cntrl);
  }
  bool Logged(const std::string& part) const {
    for (const TextDraw& t : gTextLog)
      if (t.bytes.find(part) != std::string::npos) return true;
    return false;
  }
  // How often the current message window holds the text.
  static int CountShown(const std::string& text) {
    const std::string w = WinText[iWn1stTx];
    int n = 0;
    for (size_t at = w.find(text); at != std::string::npos; at = w.find(text, at + 1)) n++;
    return n;
  }
  // What the message window or the screen says about a handler not built.
  bool SaidNotYet() const {
    return Logged("NotYetAvailable") || std::string(WinText[iWn1stTx]).find("NotYetAvailable") != std::string::npos;
  }
  static std::vector<int> Stack() {
    std::vector<int> s;
    for (int i = 0; i < NZStack && ZStack[i] != 0; i++) s.push_back(ZStack[i]);
    return s;
  }
};

// The kind of handler of each number, including numbers that no menu shows
// (marked "hidden").
const struct {
  int id;
  Kind kind;
  const char* verb;  // for Verb: the verb the number runs
} kRoutes[] = {
    {0, Nothing, nullptr},
    {2, InPlace, nullptr},    {3, InPlace, nullptr},   {8, InPlace, nullptr},
    {10, InPlace, nullptr},   {14, InPlace, nullptr},  {1, InPlace, nullptr},
    {142, InPlace, nullptr},  {11, InPlace, nullptr},  {148, InPlace, nullptr},
    {146, InPlace, nullptr},  {147, InPlace, nullptr}, {151, InPlace, nullptr},
    {157, InPlace, nullptr},  {158, InPlace, nullptr}, {170, InPlace, nullptr},
    {171, InPlace, nullptr},  {214, InPlace, nullptr}, {215, InPlace, nullptr},
    {256, InPlace, nullptr},  {358, InPlace, nullptr},  // hidden
    {374, InPlace, nullptr},  {377, InPlace, nullptr}, {403, InPlace, nullptr},
    {440, InPlace, nullptr},  {506, InPlace, nullptr}, {510, InPlace, nullptr},
    {511, InPlace, nullptr},  {542, InPlace, nullptr}, {550, InPlace, nullptr},
    {558, InPlace, nullptr},  {559, InPlace, nullptr}, {560, InPlace, nullptr},  // hidden
    {561, InPlace, nullptr},  // hidden
    {566, InPlace, nullptr},  {570, InPlace, nullptr}, {571, InPlace, nullptr},
    {573, InPlace, nullptr},  {581, InPlace, nullptr}, {100, InPlace, nullptr},  // hidden
    {5, Pick, nullptr},       {140, Pick, nullptr},    {141, Pick, nullptr},
    {144, Pick, nullptr},     {110, Pick, nullptr},    {143, Pick, nullptr},
    {145, Pick, nullptr},     {153, Pick, nullptr},    {154, Pick, nullptr},
    {260, Pick, nullptr},     // hidden
    {263, Pick, nullptr},     {264, Pick, nullptr},    {507, Pick, nullptr},
    {508, Pick, nullptr},     {509, Pick, nullptr},    {120, Pick, nullptr},
    {125, Pick, nullptr},     {130, Pick, nullptr},
    {31, KeyMenu, nullptr},   {32, KeyMenu, nullptr},  {33, KeyMenu, nullptr},
    {221, KeyMenu, nullptr},  {227, KeyMenu, nullptr},
    {201, KeyMenu, nullptr},  {203, KeyMenu, nullptr},
    {209, KeyMenu, nullptr},  // hidden
    {212, KeyMenu, nullptr},  {400, KeyMenu, nullptr}, {402, KeyMenu, nullptr},
    {119, Sentence, nullptr}, {185, Sentence, nullptr}, {195, Sentence, nullptr},  // hidden
    {217, Sentence, nullptr}, {220, Sentence, nullptr}, {229, Sentence, nullptr},
    {235, Sentence, nullptr}, {245, Sentence, nullptr},  // hidden
    {254, Sentence, nullptr},  // hidden
    {271, Sentence, nullptr}, {310, Sentence, nullptr},  // hidden
    {367, Sentence, nullptr}, {423, Sentence, nullptr}, {441, Sentence, nullptr},  // hidden
    {502, Sentence, nullptr}, {512, Sentence, nullptr}, {520, Sentence, nullptr},  // hidden
    {531, Sentence, nullptr}, {541, Sentence, nullptr}, {553, Sentence, nullptr},  // hidden
    {565, Sentence, nullptr},  // hidden
    {572, Sentence, nullptr}, {585, Sentence, nullptr}, {606, Sentence, nullptr},
    {662, Sentence, nullptr},
    {371, Verb, "ncTProg1"},  {372, Verb, "ncTProg2"}, {373, Verb, "ncTProg3"},
    {354, Verb, "ncTFStopDefNewVerbFAM"},  // hidden
    {567, Verb, "ncProcBlkOfNoUseInRestore"},
    {34, Nothing, nullptr},   {41, Nothing, nullptr},  {104, Nothing, nullptr},
    {152, Nothing, nullptr},  {280, Nothing, nullptr}, {285, Nothing, nullptr},
    {404, Nothing, nullptr},  {699, Nothing, nullptr},
};

TEST_F(Menus, EachNumberReachesItsKindOfHandler) {
  for (const auto& r : kRoutes) {
    SCOPED_TRACE(r.id);
    Fresh();
    const std::vector<int> stack = Stack();
    const int32_t nodes = rgh, faces = rbpfl, blocks = rbblknum;
    const std::string text = WinText[iWn1stTx];
    TraceSw = 1;
    DoMenuCommand(r.id);
    TraceSw = 0;
    const std::string said = "NotYetAvailable.SentenceWindow=" + std::to_string(r.id) + " ";
    switch (r.kind) {
      case InPlace:
        EXPECT_FALSE(SaidNotYet()) << WinText[iWn1stTx];
        EXPECT_EQ(iPickMode, 0);
        EXPECT_EQ(MenuKeyWait, 0);
        break;
      case Pick:
        EXPECT_NE(iPickMode, 0);
        EXPECT_FALSE(SaidNotYet());
        break;
      case KeyMenu:
        EXPECT_TRUE(MenuKeyWait == 1 || iPickMode != 0);
        EXPECT_FALSE(SaidNotYet());
        break;
      case Sentence:
        // handed to the sentence window, which says once that it comes later
        EXPECT_EQ(CountShown(said), 1) << WinText[iWn1stTx];
        EXPECT_EQ(iPickMode, 0);
        EXPECT_EQ(MenuKeyWait, 0);
        break;
      case Verb:
        // the test's working directory defines no verbs: the missing one is named
        EXPECT_NE(ReadFileBytes("TestOut.txt").find(std::string("ErNoVerb.") + r.verb), std::string::npos)
            << r.verb;
        EXPECT_FALSE(SaidNotYet());
        break;
      case Nothing:
        EXPECT_EQ(Stack(), stack);
        EXPECT_EQ(std::string(WinText[iWn1stTx]), text);
        EXPECT_EQ(iPickMode, 0);
        EXPECT_EQ(MenuKeyWait, 0);
        EXPECT_TRUE(gTextLog.empty());
        break;
    }
    if (r.kind != Pick && r.kind != KeyMenu) EXPECT_EQ(rgh, nodes);
    if (r.kind == Nothing || r.kind == Sentence || r.kind == Verb) {
      EXPECT_EQ(rbpfl, faces);
      EXPECT_EQ(rbblknum, blocks);
    }
  }
}

// The menu lines whose routes belong to later work: each still answers
// "NotYetAvailable", and this list may only shrink.
const struct {
  int id;
  const char* waitsFor;
} kLater[] = {
    {103, "sentence window"}, {512, "sentence window"},
    {367, "sentence window"}, {580, "scroll boards"},   {119, "sentence window"},
    {185, "sentence window"}, {186, "sentence window"}, {187, "sentence window"},
    {188, "sentence window"}, {189, "sentence window"}, {190, "sentence window"},
    {192, "sentence window"}, {193, "sentence window"}, {194, "sentence window"},
    {196, "sentence window"}, {197, "sentence window"}, {198, "sentence window"},
    {217, "sentence window"}, {220, "sentence window"}, {229, "sentence window"},
    {235, "sentence window"}, {240, "sentence window"}, {241, "sentence window"},
    {242, "sentence window"}, {244, "sentence window"}, {267, "sentence window"},
    {268, "sentence window"}, {269, "sentence window"}, {271, "sentence window"},
    {420, "sentence window"}, {421, "sentence window"}, {422, "sentence window"},
    {423, "sentence window"}, {502, "sentence window"}, {513, "sentence window"},
    {523, "sentence window"}, {524, "sentence window"}, {526, "sentence window"},
    {527, "sentence window"}, {528, "sentence window"}, {529, "sentence window"},
    {530, "sentence window"}, {531, "sentence window"}, {540, "sentence window"},
    {541, "sentence window"}, {551, "sentence window"}, {552, "sentence window"},
    {554, "sentence window"}, {555, "sentence window"}, {556, "sentence window"},
    {562, "sentence window"}, {564, "sentence window"}, {572, "sentence window"},
    {583, "sentence window"}, {584, "sentence window"}, {585, "sentence window"},
    {601, "sentence window"}, {602, "sentence window"}, {603, "sentence window"},
    {604, "sentence window"}, {605, "sentence window"}, {606, "sentence window"},
    {651, "sentence window"}, {652, "sentence window"}, {653, "sentence window"},
    {654, "sentence window"}, {655, "sentence window"}, {656, "sentence window"},
    {657, "sentence window"}, {658, "sentence window"}, {659, "sentence window"},
    {660, "sentence window"}, {661, "sentence window"}, {662, "sentence window"},
};

const int kMenuIds[] = {0,   101, 102, 104, 152, 105, 181, 182, 252, 183, 184,
                        180, 216, 500, 503, 505, 582, 155, 108, 116, 117, 118};

// Opens the menu and answers its window (the top menu is window 1).
int OpenMenu(int menu) {
  if (menu == 0) return 1;
  DefMenuItems(menu);
  return TopOfZStack();
}

// A pixel of the window at which the line's item is hit; false when none.
bool LinePixel(int wn, int line, int* x, int* y) {
  const int id = WinItems[wn][line];
  for (int py = WinTop[wn]; py < WinTop[wn] + WinHeight[wn] + 40; py++) {
    const int px = WinLeft[wn] + 12;
    if (HitMenuItem(wn, px, py) != id) continue;
    // the line's own band: the hit must move to another line below
    *x = px;
    *y = py + 4;
    return HitMenuItem(wn, px, *y) == id;
  }
  return false;
}

TEST_F(Menus, EveryLineOfEveryMenuRunsInBothLanguages) {
  std::set<int> later;
  for (const auto& l : kLater) later.insert(l.id);
  std::set<int> stillLater;
  int clicked = 0;
  for (const char* cntrl : {"0000", "0100"}) {
    for (int menu : kMenuIds) {
      Fresh(cntrl);
      const int wn = OpenMenu(menu);
      ASSERT_EQ(WinKind[wn], WkMenu) << menu;
      const int lines = WinLines[wn];
      std::vector<int> ids(WinItems[wn], WinItems[wn] + lines);
      for (int line = 0; line < lines; line++) {
        const int id = ids[line];
        if (id == ItemEmpty || id >= ItemUMenu || id == 0) continue;
        SCOPED_TRACE(std::string(cntrl) + " menu " + std::to_string(menu) + " item " + std::to_string(id));
        Fresh(cntrl);
        const int w = OpenMenu(menu);
        int x = 0, y = 0;
        ASSERT_TRUE(LinePixel(w, line, &x, &y));
        gTextLog.clear();
        Drive({LDown(x, y), LUp(x, y)});
        clicked++;
        if (later.count(id)) {
          if (SaidNotYet()) stillLater.insert(id);
          continue;
        }
        EXPECT_FALSE(SaidNotYet()) << WinText[iWn1stTx];
      }
    }
  }
  EXPECT_GT(clicked, 300);
  // A number that runs now leaves the list.
  for (int id : later) EXPECT_TRUE(stillLater.count(id)) << id << " runs now: take it off the list";
}

// The display sub-menu reaches down over the first text window: a pick that
// finds no block says so there, and the text lies right of the menu, in the
// step and in every redraw after it.
TEST_F(Menus, AMessageUnderALongSubMenuStaysReadable) {
  Begin();
  const int menu = OpenMenu(104);
  ASSERT_GT(WinTop[menu] + WinHeight[menu], WinTop[iWn1stTx] + TxtOffY);
  int x = 0, y = 0;
  ASSERT_TRUE(LinePixel(menu, 0, &x, &y));  // ViewCenBlk: pick a block
  Drive({LDown(x, y), LUp(x, y), Tick()});
  gTextLog.clear();
  Drive({LDown(300, 100), LUp(300, 100), Tick()});  // nothing there
  const std::string shown = WinText[iWn1stTx];
  ASSERT_FALSE(shown.empty());
  bool drawn = false;
  for (const TextDraw& t : gTextLog) {
    if (t.y < WinTop[iWn1stTx] || t.y >= WinTop[iWn1stTx] + WinHeight[iWn1stTx]) continue;
    if (t.x < WinLeft[iWn1stTx] || t.x >= WinLeft[iWn1stTx] + WinWidth[iWn1stTx]) continue;
    if (t.bytes.find_first_not_of(' ') == std::string::npos) continue;
    if (shown.find(t.bytes) == 0) {
      drawn = true;
      EXPECT_GE(t.x, WinLeft[menu] + WinWidth[menu]) << t.bytes;
    }
  }
  EXPECT_TRUE(drawn) << shown;
}

// Menus 118 and 155 have no line that opens them, but a user-menu line may
// hold their numbers: a click on it opens the menu, a click on the menu's own
// CloseMenu line closes it again, and the lines between run their commands.
TEST_F(Menus, MenusWithoutAnOpeningLineOpenFromAUserMenuAndClose) {
  const struct {
    int menu, closeLine, closeId;
  } kCases[] = {{155, 4, 404}, {118, 13, 427}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.menu);
    Fresh();
    int x = 0, y = 0;
    ASSERT_EQ(WinItems[1][1], 108);
    ASSERT_TRUE(LinePixel(1, 1, &x, &y));  // "UserMenu>": its first opening fills the box
    Drive({LDown(x, y), LUp(x, y)});
    ASSERT_EQ(GivUMenu(0, c.menu, 1, 1, 1), 1);  // box 1, line 1
    Drive({LDown(x, y), LUp(x, y)});             // the box shown again
    const int box = TopOfZStack();
    ASSERT_EQ(WinItems[box][0], c.menu);
    ASSERT_TRUE(LinePixel(box, 0, &x, &y));
    Drive({LDown(x, y), LUp(x, y)});
    const int wn = TopOfZStack();
    ASSERT_NE(wn, box);
    ASSERT_EQ(WinKind[wn], WkMenu);
    EXPECT_EQ(WinItems[wn][c.closeLine], c.closeId);
    ASSERT_TRUE(LinePixel(wn, c.closeLine, &x, &y));
    Drive({LDown(x, y), LUp(x, y)});
    EXPECT_FALSE(IfInZStack(wn));
    EXPECT_TRUE(IfInZStack(box));
    EXPECT_EQ(iPickMode, 0);
  }
  // A line of menu 155 starts its display dialog.
  Fresh();
  const int wn = OpenMenu(155);
  int x = 0, y = 0;
  ASSERT_TRUE(LinePixel(wn, 0, &x, &y));  // "BlkFaceLink"
  Drive({LDown(x, y), LUp(x, y)});
  EXPECT_EQ(iPickMode, PmDispObj);
  EXPECT_EQ(DispMenuId, 400);
  EXPECT_TRUE(IfInZStack(wn));
}

// ---------------------------------------------------------------------------
// The commands of the older upper bar.

TEST_F(Menus, TextWindowsOpenAndTheLastOneCloses) {
  Begin();
  const size_t before = Stack().size();
  DoMenuCommand(2);
  ASSERT_NE(LastOpenedWin, 0);
  const int wn = LastOpenedWin;
  EXPECT_EQ(WinKind[wn], WkText);
  EXPECT_EQ(Stack().size(), before + 1);
  DoMenuCommand(3);
  EXPECT_FALSE(IfInZStack(wn));
  EXPECT_EQ(Stack().size(), before);
  // A menu takes the freed number; a second ClsW leaves it open.
  DefMenuItems(101);
  ASSERT_EQ(TopOfZStack(), wn);
  DoMenuCommand(3);
  EXPECT_TRUE(IfInZStack(wn));
  // The first windows are never closed by it.
  LastOpenedWin = 2;
  DoMenuCommand(3);
  EXPECT_TRUE(IfInZStack(2));
}

// Each OpnTW and OpnGW hands its window the placement step and moves it on,
// up to 4; a graphic window keeps it as its tag.
TEST_F(Menus, ThePlacementStepRisesToFour) {
  Begin();
  EXPECT_EQ(WinCascadeStep, 1);
  DoMenuCommand(2);
  EXPECT_EQ(WinCascadeStep, 2);
  DoMenuCommand(1);
  ASSERT_NE(LastOpenedWin, 0);
  EXPECT_EQ(WinKind[LastOpenedWin], WkGraphic);
  EXPECT_EQ(WinTag[LastOpenedWin], 2);
  for (int k = 0; k < 3; k++) DoMenuCommand(2);
  EXPECT_EQ(WinCascadeStep, 4);
  Fresh();
  EXPECT_EQ(WinCascadeStep, 1);
}

TEST_F(Menus, Menu4AsksAndOpensAGraphicWindowOnlyForY) {
  const struct {
    unsigned key;
    bool opens;
  } kCases[] = {{'N', false}, {'Y', true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    Fresh();
    int graphic = 0;
    for (int wn = 1; wn < NWin; wn++) graphic += WinKind[wn] == WkGraphic && IfInZStack(wn);
    DoMenuCommand(4);
    ASSERT_EQ(MenuKeyWait, 1);
    ASSERT_NE(MenuKeyInBox, 0);
    EXPECT_STREQ(WinText[MenuKeyInBox], "Are you OK ? (y,n)=");
    const int box = MenuKeyInBox;
    Drive({Key(c.key)});
    // the box is gone (a new graphic window may take its number)
    EXPECT_TRUE(!IfInZStack(box) || WinKind[box] == WkGraphic);
    EXPECT_EQ(MenuKeyWait, 0);
    EXPECT_EQ(MenuKeyWaitId, 0);
    EXPECT_EQ(KeyMenuState, 0);
    int now = 0;
    for (int wn = 1; wn < NWin; wn++) now += WinKind[wn] == WkGraphic && IfInZStack(wn);
    EXPECT_EQ(now, graphic + (c.opens ? 1 : 0));
  }
}

TEST_F(Menus, TheInputModeCyclesThroughItsThreeValues) {
  Begin();
  InputMode = 1;
  const struct {
    int mode;
    const char* shown;
  } kSteps[] = {{2, " Special-1Key"}, {0, "ByRightClick,FunctionInCAccumRegister-Starts. !!! !!!"},
                {1, "ByRightClickOnMenu,HelpMessageIsDisplayed. !!! !!!"}};
  for (const auto& s : kSteps) {
    DoMenuCommand(100);
    EXPECT_EQ(InputMode, s.mode);
    EXPECT_EQ(std::string(WinText[iWn1stTx]).find(s.shown), 0u) << WinText[iWn1stTx];
  }
  EXPECT_EQ(std::string(RClickModeText, 12), "MenuRCliHelp");
  InputMode = 5;
  DoMenuCommand(100);
  EXPECT_EQ(InputMode, 5);
}

// ---------------------------------------------------------------------------
// The motion name and the motion file.

TEST_F(Menus, TheMotionNameIsPutAsideAndBroughtBack) {
  Begin();
  VarDef[16] = 0.0;
  VarDef[17] = 0.0;
  DoMenuCommand(559);  // nothing kept aside: nothing
  EXPECT_EQ(VarDef[16], 0.0);
  VarDef[16] = 1234.0;
  DoMenuCommand(558);
  EXPECT_EQ(VarDef[16], 0.0);
  EXPECT_EQ(VarDef[17], 1234.0);
  EXPECT_STREQ(WinText[iWn1stTx], "FAMName not active. ");
  DoMenuCommand(559);
  EXPECT_EQ(VarDef[16], 1234.0);
  EXPECT_STREQ(WinText[iWn1stTx], "FAMName active. ");
  // Twice aside keeps 0 aside: the name stays inactive.
  DoMenuCommand(558);
  DoMenuCommand(558);
  DoMenuCommand(559);
  EXPECT_EQ(VarDef[16], 0.0);
}

TEST_F(Menus, LinesGoToTheMotionFileOnlyWithAnActiveName) {
  Begin();
  WriteFileBytes("JFAM2.txt", "");
  VarDef[16] = 0.0;
  for (int id : {570, 571, 573}) DoMenuCommand(id);
  EXPECT_EQ(ReadFileBytes("JFAM2.txt"), "");
  EXPECT_STREQ(WinText[iWn1stTx], "");
  VarDef[16] = (double)WordCode("cMotion1");
  DoMenuCommand(570);
  EXPECT_STREQ(WinText[iWn1stTx], "Added draw to FAMFile. ");
  DoMenuCommand(573);
  EXPECT_STREQ(WinText[iWn1stTx], "Added timer(about 0.5 sec) to FAMFile. ");
  const std::string file = ReadFileBytes("JFAM2.txt");
  EXPECT_NE(file.find("FAM2DRAWmn"), std::string::npos) << file;
  EXPECT_NE(file.find("FAM2Timer"), std::string::npos) << file;
  DoMenuCommand(550);
  EXPECT_STREQ(WinText[iWn1stTx], "File JFAM2.txt was cleared. ");
  EXPECT_EQ(ReadFileBytes("JFAM2.txt").find("FAM2Timer"), std::string::npos);
}

}  // namespace menuroutes_test
