// The pick modes in the running program: typed entries and the numbers read
// from them, the register commands, the questions, the display switches,
// picking blocks, faces, links and points with the mouse, and the mesh with
// its point list. Every script must leave the node count as it found it.
#include "engine.h"

#include <cmath>
#include <cstring>
#include <string>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/view_fixture.h"
#include "tlan/tlan.h"

namespace pickmodes_test {

// Keys as the window delivers them: the full stop and minus keys come as
// their virtual-key codes 190 and 189.
std::vector<HostEvent> Keys(const std::string& s) {
  std::vector<HostEvent> ev;
  for (char ch : s) {
    unsigned vk = (unsigned char)ch;
    if (ch == '.') vk = 190;
    else if (ch == '-') vk = 189;
    else if (ch == '\n') vk = 13;
    else if (ch >= 'a' && ch <= 'z') vk = (unsigned)(ch - 32);
    ev.push_back(Key(vk));
  }
  return ev;
}

struct PickEngine : Engine {
  int32_t nodes = 0;
  void TearDown() override {
    rbpfl = 0;
    rbpf[0][0] = PolyEnd;
    memset(rbft, 0, sizeof rbft);
    memset(rblay, 0, sizeof rblay);
    rbblknum = 1;
    ClrBitMap();
    Engine::TearDown();
  }
  // The engine after its first step, a menu command started as a click on
  // its item leaves it.
  void StartAt() {
    Start();
    nodes = rgh;
  }
  void Menu(int id) {
    DoMenuCommand(id);
    Drive({LUp(700, 470)});  // the release of the menu click
  }
  std::string Text1st() const { return WinText[iWn1stTx]; }
  void ExpectIdle() {
    EXPECT_EQ(iPickMode, 0);
    EXPECT_EQ(iWnMsg, 0);
    EXPECT_EQ(rgh, nodes);
  }
  // The unit vector from the view toward the viewer in window w.
  static void ViewDir(int w, double z[3]) {
    const double* P0 = WinAxis[w][0];
    double x[3], u[3];
    for (int i = 0; i < 3; i++) {
      x[i] = WinAxis[w][1][i] - P0[i];
      u[i] = WinAxis[w][2][i] - P0[i];
    }
    z[0] = x[1] * u[2] - x[2] * u[1];
    z[1] = x[2] * u[0] - x[0] * u[2];
    z[2] = x[0] * u[1] - x[1] * u[0];
    const double l = std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]);
    for (int i = 0; i < 3; i++) z[i] /= l;
  }
};

// ---------------------------------------------------------------------------
// Reading a number.

struct ParseCase {
  std::vector<unsigned char> keys;
  double want;
  unsigned char first;
};

TEST(ParseKeyInNum, ReadsDigitsPointAndLeadingMinusOfTheFirstTenCharacters) {
  const ParseCase kCases[] = {
      {{'i', '1', '2', 190, '3'}, 12.3, 'i'},
      {{189, '2', 190, '5'}, -2.5, 189},
      {{'2', 189, '5'}, 25, '2'},
      {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1'}, 1234567890, '1'},
      {{'a', 'b'}, 0, 'a'},
      {{'1', 190, '5', 190, '5'}, 1.55, '1'},
      {{}, 0, 0},
  };
  for (const ParseCase& c : kCases) {
    char line[32] = {};
    for (size_t i = 0; i < c.keys.size(); i++) line[i] = (char)c.keys[i];
    EXPECT_EQ(ParseKeyInNum(line), c.first);
    EXPECT_NEAR(KeyInNum, c.want, 1e-9) << line;
  }
}

// ---------------------------------------------------------------------------
// Typed entries through the engine.

TEST_F(PickEngine, ClearingRegistersByLetterEndsTheCommand) {
  StartAt();
  PoiDef[3][0] = 5;
  FaceDef[2] = 7;
  Menu(212);
  EXPECT_EQ(iPickMode, 212);
  EXPECT_NE(iWnMsg, 0);
  Drive(Keys("p\n"));
  EXPECT_EQ(PoiDef[3][0], RegUnset);
  EXPECT_EQ(FaceDef[2], 7);
  ExpectIdle();
}

TEST_F(PickEngine, AnEmptyEntryStopsWithItsOwnText) {
  StartAt();
  struct C {
    int menu;
    const char* text;
  };
  const C kCases[] = {{212, "BadInput,CommandStop9 "}, {209, "BadInput,CommandStop12 "},
                      {211, "BadInput,CommandStop18 "}};
  for (const C& c : kCases) {
    Menu(c.menu);
    Drive(Keys("\n"));
    EXPECT_EQ(Text1st(), c.text) << c.menu;
    ExpectIdle();
  }
}

TEST_F(PickEngine, HitToleranceZeroKeepsTheLinkTolerance) {
  StartAt();
  TolOfHitLink = 12.5;
  TolleranceOfHit = 3;
  Menu(213);
  Drive(Keys("0\n"));
  EXPECT_EQ(TolleranceOfHit, 12.5);
  EXPECT_EQ(TolOfHitLink, 12.5);
  Menu(213);
  Drive(Keys("7.5\n"));
  EXPECT_EQ(TolleranceOfHit, 7.5);
  EXPECT_EQ(Text1st().rfind("TolleranceOfHit=7.5", 0), 0u);
  ExpectIdle();
}

TEST_F(PickEngine, AMenuClickIgnoresALetterLeftFromAnEarlierEntry) {
  StartAt();
  ASSERT_EQ(MenuExec, 1);
  iKC = 'b';  // the letter of block hit, left by an earlier key entry
  Menu(204);  // face hit
  EXPECT_EQ(iPickMode, 309);
  Drive({Key(27)});
  ExpectIdle();
}

TEST_F(PickEngine, NumberRegisterByLetterOrNumber) {
  StartAt();
  Menu(207);
  Drive(Keys("c\n-2.5\n"));
  EXPECT_EQ(VarDef[2], -2.5);
  Menu(207);
  Drive(Keys("2\n4\n"));
  EXPECT_EQ(VarDef[2], 4);
  Menu(207);
  Drive(Keys("s\n"));
  EXPECT_EQ(Text1st(), "BadInput,CommandStop11 ");
  ExpectIdle();
}

TEST_F(PickEngine, VectorFromTwoPointRegistersRefusesPoint38) {
  StartAt();
  for (int k = 0; k < 3; k++) {
    PoiDef[0][k] = k + 1;
    PoiDef[1][k] = 10 * (k + 1);
  }
  Menu(209);
  Drive(Keys("b\na\nb\n"));
  const double want[6] = {1, 2, 3, 10, 20, 30};
  for (int k = 0; k < 6; k++) EXPECT_EQ(VecDef[1][k], want[k]);
  Menu(209);
  Drive(Keys("c\n38\n"));
  EXPECT_EQ(Text1st(), "BadInput,CommandStop15 ");
  EXPECT_EQ(VecDef[2][0], RegUnset);
  ExpectIdle();
}

// The frame writes points p, p + 1 and p + 2: only frame starts are taken.
TEST_F(PickEngine, AxisFrameByKeyInTakesOnlyFrameStarts) {
  StartAt();
  ViewWin::Box(1, 100, 100, 100, 0, 0, 0);
  double keep[AxPoiMax][3];
  memcpy(keep, rbAxis[1], sizeof keep);
  for (const char* p : {"19\n", "20\n", "3\n", "0\n"}) {
    Menu(211);
    Drive(Keys("1\n"));
    Drive(Keys(p));
    EXPECT_EQ(Text1st(), "BadInput,CommandStop21 ") << p;
    ExpectIdle();
  }
  EXPECT_EQ(memcmp(keep, rbAxis[1], sizeof keep), 0);
  PoiDef[0][0] = 5, PoiDef[0][1] = 6, PoiDef[0][2] = 7;
  VecDef[0][0] = 10, VecDef[0][1] = 0, VecDef[0][2] = 0;
  VecDef[1][0] = 0, VecDef[1][1] = 10, VecDef[1][2] = 0;
  Menu(211);
  Drive(Keys("1\n17\na\na\nb\n"));
  ExpectIdle();
  EXPECT_NEAR(rbAxis[1][17][0], 5, 1e-9);
  EXPECT_NEAR(rbAxis[1][18][0], 6, 1e-6);  // a unit x axis
  EXPECT_NEAR(rbAxis[1][19][1], 7, 1e-6);
}

TEST_F(PickEngine, ShowAPointRegisterOutsideTheRegistersIsRefused) {
  StartAt();
  iPickMode = 304;
  Drive(Keys("40\n"));
  EXPECT_TRUE(Drew("       TooBigNum=40.000000"));
  iPickMode = 304;
  Drive(Keys("-1\n"));
  EXPECT_TRUE(Drew("       TooBigNum=-1.000000"));
  ExpectIdle();
}

TEST_F(PickEngine, EscEndsEveryCommandWithItsPrompt) {
  StartAt();
  for (int id : {5, 6, 7, 110, 120, 143, 153, 203, 207, 211, 212, 213, 221, 260, 263, 264}) {
    Menu(id);
    EXPECT_NE(iPickMode, 0) << id;
    Drive({Key(27)});
    ExpectIdle();
  }
}

// The prompt is a window of the table: every redraw shows it again until the
// command ends.
TEST_F(PickEngine, APromptStaysUntilAnswered) {
  StartAt();
  Menu(213);
  gTextLog.clear();
  Drive(Keys("1"));
  EXPECT_TRUE(Drew("KeyIn-HittingTollerance +EnterKey=?"));
  Drive(Keys("\n"));
  gTextLog.clear();
  Drive({Tick()});
  EXPECT_FALSE(Drew("KeyIn-HittingTollerance +EnterKey=?"));
}

TEST_F(PickEngine, QuestionsRunOnlyOnY) {
  StartAt();
  ViewWin::Box(1, 100, 100, 100, 0, 0, 0);
  Menu(124);
  EXPECT_EQ(iPickMode, 1242);
  EXPECT_TRUE(Drew("KeyIn y(es),n(o)=?"));
  Drive(Keys("y"));
  EXPECT_EQ(TPFaceCount, rbpfl);
  const double x = rbpf[0][0];
  rbpf[0][0] = 999;
  Menu(125);
  Drive(Keys("n"));
  EXPECT_EQ(rbpf[0][0], 999);
  Menu(125);
  Drive({LDown(10, 10)});
  EXPECT_EQ(rbpf[0][0], 999);
  Menu(125);
  Drive(Keys("y"));
  EXPECT_EQ(rbpf[0][0], x);
  ExpectIdle();
}

// Loading with nothing saved says so and leaves the store and the scene.
TEST_F(PickEngine, LoadingWithNothingSavedSaysSoAndChangesNothing) {
  StartAt();
  ViewWin::Box(1, 100, 100, 100, 0, 0, 0);
  ASSERT_EQ(TPFaceCount, 0);
  const struct { int id; const char* text; } kCases[] = {
      {121, "NothingSaved(orDamaged).TriplesDataNotLoaded."},
      {123, "NothingSaved(orDamaged).GeometricDataNotLoaded."},
      {125, "NothingSaved.GeometricDataNotLoaded.FromMemoryArea."},
  };
  for (const auto& c : kCases) {
    const int32_t faces = rbpfl, blocks = rbblknum;
    const double x = rbpf[0][0];
    Menu(c.id);
    const UL cells = tzmx;  // the question takes its own cells
    Drive(Keys("y"));
    EXPECT_EQ(Text1st(), c.text) << c.id;
    EXPECT_EQ(tzmx, cells) << c.id;
    EXPECT_EQ(rbpfl, faces) << c.id;
    EXPECT_EQ(rbblknum, blocks) << c.id;
    EXPECT_EQ(rbpf[0][0], x) << c.id;
    ExpectIdle();
  }
  // Saved first, the scene comes back from memory as it was.
  Menu(124);
  Drive(Keys("y"));
  rbpf[0][0] = 999;
  Menu(125);
  Drive(Keys("y"));
  EXPECT_EQ(Text1st(), "LoadGeometricData.FromMemoryArea.");
  EXPECT_NE(rbpf[0][0], 999);
}

TEST_F(PickEngine, RotateAndDefineAxisRefuseBadRegisters) {
  StartAt();
  ViewWin::Box(1, 100, 100, 100, 0, 0, 0);
  BlkDef[0] = 1;
  PoiDef[0][0] = PoiDef[0][1] = PoiDef[0][2] = 0;
  PoiDef[1][0] = 0.005, PoiDef[1][1] = PoiDef[1][2] = 0;
  const double v = rbpf[0][0];
  Menu(264);
  Drive(Keys("30\n"));
  EXPECT_EQ(Text1st().rfind("RotateBlk.TooNear2Pois.x=", 0), 0u);
  EXPECT_EQ(rbpf[0][0], v);
  Menu(264);
  Drive(Keys("\n"));
  EXPECT_EQ(Text1st(), "BadInput,CommandStop34 ");
  Menu(260);
  Drive(Keys("3\n"));
  EXPECT_EQ(Text1st(), "DefAxis.Bad-p=3");
  Menu(260);
  Drive(Keys("17\n"));
  EXPECT_EQ(Text1st(), "DefAxis.BadPoi- c");
  ExpectIdle();
}

// ---------------------------------------------------------------------------
// Display switches.

TEST_F(PickEngine, KeyHStepsTheDrawingModeUpToPainted) {
  StartAt();
  ASSERT_EQ(DrawMode, 1);
  Menu(153);
  Drive(Keys("h"));
  EXPECT_EQ(DrawMode, 2);
  // The painting that follows finds no ordering verb in the working
  // directory's sources and says so in the message window, once.
  EXPECT_EQ(Text1st(), "ErNoVerb.lcHiddenOrderProcAll3 ");
  EXPECT_EQ(iPickMode, 1533);
  Drive(Keys(" "));
  EXPECT_EQ(DrawMode, 0);
  Drive(Keys("\n"));
  EXPECT_EQ(DrawMode, 0);
  ExpectIdle();
}

// Each switch command lists its keys in a message box; SwDisp starts the
// arrow size over from its first step.
TEST_F(PickEngine, SwitchCommandsListTheirKeys) {
  StartAt();
  const struct { int id; const char* prompt; } kCases[] = {
      {153, "KeyIn b(lk)s(Mesh)a(xis)2(DPoi)0(StndrdDisp)h(idden)p(UseBitMap)r(ArrowSize)c(ArwColr)=? "},
      {154, "KeyIn b(lk)f(ace)l(ink)p(oi)v(ar)c(Vec)a(xis)0(Stn)=? "},
  };
  for (const auto& c : kCases) {
    PutWnTxt(iWn1stTx, "old text");
    gTextLog.clear();
    Menu(c.id);
    EXPECT_EQ(iPickMode, c.id);
    ASSERT_NE(iWnMsg, 0) << c.id;
    EXPECT_EQ(std::string(WinText[iWnMsg]), c.prompt);
    EXPECT_EQ(Text1st(), "");
    EXPECT_EQ(MenuKeyWait, 0);
    Drive(Keys("\n"));
    ExpectIdle();
  }
  Menu(153);
  Drive(Keys("rr\n"));
  EXPECT_DOUBLE_EQ(MarkSizeFactor, 0.5);
  Menu(153);
  EXPECT_EQ(MarkSizeStep, 1);
  Drive(Keys("r\n"));
  EXPECT_DOUBLE_EQ(MarkSizeFactor, 0.2);
  ExpectIdle();
}

TEST_F(PickEngine, MarkSizeStepsAndRegisterAxisCycle) {
  StartAt();
  Menu(153);
  Drive(Keys("r"));
  EXPECT_DOUBLE_EQ(MarkSizeFactor, 0.2);
  Drive(Keys("        "));  // eight more: the ninth step
  EXPECT_DOUBLE_EQ(MarkSizeFactor, 10.0);
  Drive(Keys(" \n"));
  EXPECT_DOUBLE_EQ(MarkSizeFactor, 0.1);
  AxisMode = AxisStepFlag = AxisLabelSw = 0;
  Menu(154);
  Drive(Keys("a"));
  EXPECT_EQ(AxisMode, 1);
  Drive(Keys("    \n"));
  EXPECT_EQ(AxisMode, 0);
  EXPECT_EQ(AxisLabelSw, 0);
  ExpectIdle();
}

// ---------------------------------------------------------------------------
// Copies of block register A.

// Clicked in their menu, the copies are drawn at once and counted.
TEST_F(PickEngine, BlockCopiesShowAndCountWhatTheyMade) {
  WriteFileBytes("JCntrlMaiin.txt", "4000");
  StartAt();
  auto inks = [&] {
    int n = 0;
    const int w = CurGWin;
    for (int y = WinTop[w] + 20; y < WinTop[w] + WinHeight[w] - 2; y++)
      for (int x = WinLeft[w] + 2; x < WinLeft[w] + WinWidth[w] - 2; x++)
        if (fb.At(x, y) != RGB(255, 255, 255)) n++;
    return n;
  };
  auto top = [] {
    int t = 0;
    for (int i = 0; i < NZStack && ZStack[i]; i++) t = ZStack[i];
    return t;
  };
  auto click = [&](int wn, int line) {
    const int x = WinLeft[wn] + 10, y = WinTop[wn] + 16 + 22 * line + 8;
    Drive({LDown(x, y), LUp(x, y)});
  };
  // "GenRobot>", then "GenBlk>": the menu of the copies.
  click(1, 9);
  click(top(), 1);
  const int menu = top();
  ASSERT_EQ(WinItems[menu][5], 256);
  const struct { int line; const char* text; int made; } kCases[] = {
      {5, "CopyBATrs.CopiesMade=2 ", 2},
      {6, "CopyBARot.CopiesMade=2 ", 2},
      {7, "CopBlkAMr.CopiesMade=1 ", 1},
  };
  for (const auto& c : kCases) {
    BlkDef[0] = 1;
    const double x = c.line == 7 ? 150 : 40;  // the mirror plane apart from the block
    const double p[3][3] = {{x, 0, 0}, {x, 0, 100}, {x, 100, 0}};
    memcpy(PoiDef, p, sizeof p);
    VarDef[0] = 90.0;
    VarDef[1] = 2.0;
    const int blocks = rbblknum;
    const int before = inks();
    gTextLog.clear();
    click(menu, c.line);
    EXPECT_EQ(rbblknum, blocks + c.made) << c.text;
    EXPECT_TRUE(Drew(c.text)) << c.text;
    EXPECT_GT(inks(), before) << c.text;
  }
  // A copy refused for its registers says nothing on the screen.
  PoiDef[0][0] = RegUnset;
  gTextLog.clear();
  click(menu, 5);
  EXPECT_FALSE(Drew("CopyBATrs.CopiesMade=0 "));
}

// ---------------------------------------------------------------------------
// Picking.

TEST_F(PickEngine, TwoStackedBlocksAlternateUnderRepeatedClicks) {
  StartAt();
  const int w = TopGWin;
  double z[3];
  ViewDir(w, z);
  ViewWin::Box(1, 100, 100, 100, -50, -50, -50);
  ViewWin::Box(2, 100, 100, 100, -50 - 300 * z[0], -50 - 300 * z[1], -50 - 300 * z[2]);
  const double c[3] = {0, 0, 0};
  double px, py;
  ViewWin::Pix(w, c, &px, &py);
  int seen[4];
  for (int& s : seen) s = PickUpBlknumOnWin(w, px, py, PanX, PanY);
  EXPECT_EQ(seen[0], 1);
  EXPECT_EQ(seen[1], 2);
  EXPECT_EQ(seen[2], 1);
  EXPECT_EQ(seen[3], 2);
  EXPECT_EQ(rgh, nodes);
  // Empty space: 10000, and the next hit starts at the first block again.
  EXPECT_EQ(PickUpBlknumOnWin(w, WinLeft[w] + 5, WinTop[w] + 30, PanX, PanY), 10000);
  EXPECT_EQ(PickUpBlknumOnWin(w, px, py, PanX, PanY), 1);
}

TEST_F(PickEngine, BlockIntoARegisterByClickAndYes) {
  StartAt();
  const int w = TopGWin;
  double z[3];
  ViewDir(w, z);
  ViewWin::Box(1, 100, 100, 100, -50, -50, -50);
  ViewWin::Box(2, 100, 100, 100, -50 - 300 * z[0], -50 - 300 * z[1], -50 - 300 * z[2]);
  const double c[3] = {0, 0, 0};
  double px, py;
  ViewWin::Pix(w, c, &px, &py);
  Menu(203);
  Drive(Keys("c"));
  EXPECT_EQ(iPickMode, 3053);
  Drive({LDown((int)px, (int)py), LUp((int)px, (int)py)});
  EXPECT_EQ(iPickMode, 3054);
  Drive(Keys("n"));
  EXPECT_EQ(PickedBlk, 2);
  Drive(Keys("y"));
  EXPECT_EQ(BlkDef[2], 2);
  ExpectIdle();
}

// Two faces share the edge (0,0,0)-(100,0,0) and the corners at its ends.
TEST_F(PickEngine, ASharedEdgeOrCornerIsOfferedOnce) {
  StartAt();
  const double a[4][3] = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
  const double b[4][3] = {{100, 0, 0}, {0, 0, 0}, {0, 0, 100}, {100, 0, 100}};
  for (int f = 0; f < 2; f++) {
    for (int k = 0; k < 4; k++) memcpy(rbpf[f] + 3 * k, f == 0 ? a[k] : b[k], sizeof a[k]);
    rbpf[f][12] = PolyEnd;
    rblay[f] = 1;
    rbft[f] = 0;
  }
  rbpfl = 2;
  rbblknum = 2;
  ClrCandUNum();
  CheckAndPutRbpfLink(0, 0, TolOfSameVtx);
  CheckAndPutRbpfLink(1, 0, TolOfSameVtx);  // the same edge, the other way
  CheckAndPutRbpfLink(1, 3, TolOfSameVtx);
  EXPECT_EQ(CandUNum[0], 0);
  EXPECT_EQ(CandFace[0], 0);
  EXPECT_EQ(CandUNum[1], 3);
  EXPECT_EQ(CandFace[1], 1);
  EXPECT_EQ(CandUNum[2], 10000);
  ClrCandUNum();
  CheckAndPutRbpfPoi(0, 3, TolOfSameVtx);
  CheckAndPutRbpfPoi(1, 0, TolOfSameVtx);  // the same corner
  EXPECT_EQ(CandUNum[1], 10000);
  // Through a click: the ray through the middle of the shared edge.
  const int w = TopGWin;
  const double m[3] = {50, 0, 0};
  double px, py;
  ViewWin::Pix(w, m, &px, &py);
  const int r = PickUpLinkOnWin(w, (int)px, (int)py, PanX, PanY, 5.0);
  ASSERT_NE(r, 10000);
  int n = 0;
  while (CandUNum[n] != 10000) n++;
  int shared = 0;
  for (int i = 0; i < n; i++) {
    const double* s = rbpf[CandFace[i]] + CandUNum[i];
    if (std::fabs(s[1]) < 1e-9 && std::fabs(s[2]) < 1e-9) shared++;
  }
  EXPECT_EQ(shared, 1);
  EXPECT_EQ(rgh, nodes);
}

TEST_F(PickEngine, TheCandidateListKeeps38) {
  StartAt();
  for (int f = 0; f < 2; f++) {
    for (int k = 0; k < 20; k++) {
      rbpf[f][3 * k] = 10.0 * k + 1000.0 * f;
      rbpf[f][3 * k + 1] = rbpf[f][3 * k + 2] = 0;
    }
    rbpf[f][60] = PolyEnd;
    rblay[f] = 1;
  }
  rbpfl = 2;
  ClrCandUNum();
  for (int f = 0; f < 2; f++)
    for (int k = 0; k < 20; k++) CheckAndPutRbpfPoi(f, 3 * k, TolOfSameVtx);
  EXPECT_EQ(CandUNum[37], 3 * 17);
  EXPECT_EQ(CandFace[37], 1);
  EXPECT_EQ(CandUNum[38], 10000);
  EXPECT_EQ(CandUNum[39], 10000);
}

TEST_F(PickEngine, TheMousePointOnTheMeshPlaneKeepsTheCounts) {
  StartAt();
  const int w = TopGWin;
  const double o[3] = {40, 60, 0};
  double px, py;
  ViewWin::Pix(w, o, &px, &py);
  const int32_t faces = rbpfl;
  double z[3];
  ViewDir(w, z);
  const int ok = GetCrsByMouse(w, px, py, PanX, PanY);
  EXPECT_EQ(rgh, nodes);
  EXPECT_EQ(rbpfl, faces);
  if (std::fabs(z[2]) > 0.1) {
    ASSERT_EQ(ok, 1);
    EXPECT_NEAR(CrsPoi[0], 40, 1e-6);
    EXPECT_NEAR(CrsPoi[1], 60, 1e-6);
    EXPECT_NEAR(CrsPoi[2], 0, 1e-6);
  }
}

// Command 508: the click at the depth of block A's origin into point
// register a.
TEST_F(PickEngine, HitPointCommandsAreReachableFromTheirMenuItems) {
  StartAt();
  ViewWin::Box(1, 100, 100, 100, -50, -50, -50);
  BlkDef[0] = 1;
  const int w = TopGWin;
  const double* o = rbAxis[1][1];
  double px, py;
  ViewWin::Pix(w, o, &px, &py);
  Menu(508);
  EXPECT_EQ(iPickMode, 508);
  EXPECT_EQ(Text1st(), "HitPoint. Need:BlkAPointDepthFromScreenBecomesSameAsBlkA'sAxOrigPoi.");
  Drive({LDown((int)px, (int)py)});
  EXPECT_EQ(iPickMode, 0);
  for (int k = 0; k < 3; k++) EXPECT_NEAR(PoiDef[0][k], o[k], 2.0);
  EXPECT_EQ(rgh, nodes);
}

// A full node area: every pick reports it, finds nothing and leaves the
// count where it was.
TEST_F(PickEngine, AFullNodeAreaEndsThePickWithItsReport) {
  StartAt();
  ViewWin::Box(1, 100, 100, 100, -50, -50, -50);
  const int w = TopGWin;
  const double c[3] = {0, 0, 0};
  double px, py;
  ViewWin::Pix(w, c, &px, &py);
  ASSERT_EQ(PickUpBlknumOnWin(w, px, py, PanX, PanY), 1);
  const int32_t full = NodeMax - 3;
  rgh = full;
  EXPECT_EQ(PickUpBlknumOnWin(w, px, py, PanX, PanY), 10000);
  EXPECT_EQ(PickUpFaceOnWin(w, (int)px, (int)py, PanX, PanY), 10000);
  EXPECT_EQ(PickUpPoiOnWin(w, (int)px, (int)py, PanX, PanY, 40), 10000);
  EXPECT_EQ(GetCrsByMouse(w, px, py, PanX, PanY), 0);
  EXPECT_EQ(rgh, full);
  rgh = nodes;
}

// ---------------------------------------------------------------------------
// The mesh and its point list.

TEST(MeshGrid, SnapStaysOnTheGridAndACountOfZeroKeepsTheCursor) {
  IniMesh();
  CrsPoi[0] = CrsPoi[1] = CrsPoi[2] = 7;
  EXPECT_EQ(SnapToMeshGrid(1e5, -1e5, 50, 20, 20), 1);
  EXPECT_DOUBLE_EQ(CrsPoi[0], 380);
  EXPECT_DOUBLE_EQ(CrsPoi[1], 0);
  EXPECT_EQ(SnapToMeshGrid(30, 29, 0, 20, 20), 1);
  EXPECT_DOUBLE_EQ(CrsPoi[0], 20);  // the first of equally near points wins
  EXPECT_DOUBLE_EQ(CrsPoi[1], 20);
  CrsPoi[0] = 7;
  EXPECT_EQ(SnapToMeshGrid(31, 29, 0, 0, 20), 0);
  EXPECT_EQ(SnapToMeshGrid(31, 29, 0, 20, -3), 0);
  EXPECT_EQ(CrsPoi[0], 7);
}

TEST(MeshGrid, OrientTurnsByTheChoiceAndRefusesTheEighth) {
  IniMesh();
  MeshOriginPoi[0] = 100;
  EXPECT_EQ(OrientMesh(1, 7), 1);  // 90 degrees about the second direction
  EXPECT_NEAR(MeshVec1[0], 0, 1e-6);
  EXPECT_NEAR(std::fabs(MeshVec1[2]), 10, 1e-6);
  EXPECT_NEAR(MeshVec2[1], 10, 1e-12);
  double keep[3];
  memcpy(keep, MeshVec1, sizeof keep);
  EXPECT_EQ(OrientMesh(1, 8), 0);
  EXPECT_EQ(OrientMesh(3, 1), 0);
  EXPECT_EQ(memcmp(keep, MeshVec1, sizeof keep), 0);
  IniMesh();
}

TEST(MeshPoints, InsertKeeps34AndRefusesAnIndexBehindTheEnd) {
  ClrPoiDefs();
  for (int k = 0; k < 33; k++) {
    const double p[3] = {(double)k, 0, 0};
    AppendWorkPoi(p);
  }
  EXPECT_EQ(InsWorkPoi(32, 500, 0, 0), 33);  // after the last: appended
  EXPECT_EQ(rbPoiWork[33][0], 500);
  EXPECT_EQ(rbPoiWork[34][0], PolyEnd);
  EXPECT_EQ(InsWorkPoi(0, 600, 0, 0), 0);  // 34 points: full
  ClrPoiDefs();
  const double p[3] = {1, 2, 3};
  AppendWorkPoi(p);
  for (int k : {1, 5, 39, 40, -1, 100000})
    EXPECT_EQ(InsWorkPoi(k, 9, 9, 9), 0) << k;
  EXPECT_EQ(rbPoiWork[1][0], PolyEnd);
  EXPECT_EQ(InsWorkPoi(0, 9, 9, 9), 1);
  EXPECT_EQ(rbPoiWork[1][0], 9);
}

TEST(MeshPoints, AppendStopsAt38AndFindTakesTheLaterPoint) {
  ClrPoiDefs();
  for (int k = 0; k < 45; k++) {
    const double p[3] = {(double)k, 0, 0};
    AppendWorkPoi(p);
  }
  EXPECT_EQ(rbPoiWork[37][0], 44);
  EXPECT_EQ(rbPoiWork[38][0], PolyEnd);
  EXPECT_EQ(FindWorkPoi(3.5, 0, 0, 1.0), 4);
  DelWorkPoi(3.5, 0, 0, 1.0);
  EXPECT_EQ(rbPoiWork[4][0], 5);
  EXPECT_EQ(rbPoiWork[37][0], PolyEnd);
  EXPECT_EQ(FindWorkPoi(1000, 0, 0, 1.0), 10000);
}

TEST(MeshPoints, ASavePlaceGivesTheListBackExactly) {
  ClrPoiDefs();
  for (int k = 0; k < 5; k++) {
    const double p[3] = {(double)k, 2.0 * k, 3.0 * k};
    AppendWorkPoi(p);
  }
  double keep[40][3];
  memcpy(keep, rbPoiWork, sizeof keep);
  EXPECT_EQ(SaveWorkPoi(3), 1);
  ClrPoiDefs();
  EXPECT_EQ(LoadWorkPoi(3), 1);
  EXPECT_EQ(memcmp(keep, rbPoiWork, sizeof keep), 0);
  EXPECT_EQ(SaveWorkPoi(5), 0);
  EXPECT_EQ(LoadWorkPoi(1), 0);
}

struct ChangeCase {
  int letter;
  double v;
  int coord;
  double want[3];
};

TEST(MeshPoints, ChangeByOperationLetter) {
  const ChangeCase kCases[] = {
      {'p', 5, 1, {5, 20, 30}}, {'m', 5, 2, {10, -5, 30}}, {'i', 2.5, 3, {10, 20, 32.5}},
      {'d', 1, 1, {9, 20, 30}}, {'a', 30, 1, {10, 20, 30}}, {'x', 1, 1, {10, 20, 30}},
      {'l', 1, 1, {10, 20, 30}},  // l only at the y step
  };
  for (const ChangeCase& c : kCases) {
    rbPoiWork[0][0] = 10, rbPoiWork[0][1] = 20, rbPoiWork[0][2] = 30;
    ChangeWorkPoi(0, c.letter, c.v, c.coord);
    for (int k = 0; k < 3; k++) EXPECT_DOUBLE_EQ(rbPoiWork[0][k], c.want[k]) << (char)c.letter;
  }
  WorkPoiAngle = 0;
  ChangeWorkPoi(0, 'a', 30, 1);
  ChangeWorkPoi(0, 'l', 10, 2);
  EXPECT_NEAR(rbPoiWork[0][0], 10 + 10 * std::cos(M_PI / 6), 1e-6);
  EXPECT_NEAR(rbPoiWork[0][1], 20 + 5, 1e-6);
  ChangeWorkPoi(45, 'p', 1, 1);  // no such point: nothing
  ChangeWorkPoi(0, 'p', 1, 4);
  EXPECT_DOUBLE_EQ(rbPoiWork[0][2], 30);
}

TEST_F(PickEngine, ContinualPointsOnTheMeshUntilE) {
  StartAt();
  const int w = TopGWin;
  double z[3];
  ViewDir(w, z);
  if (std::fabs(z[2]) < 0.1) GTEST_SKIP() << "the start view runs along the mesh";
  Menu(221);
  EXPECT_EQ(iPickMode, 1016);
  EXPECT_EQ(MeshSw, 1);
  const double a[3] = {41, 59, 0}, b[3] = {99, 21, 0};
  double ax, ay, bx, by;
  ViewWin::Pix(w, a, &ax, &ay);
  ViewWin::Pix(w, b, &bx, &by);
  Drive({LDown((int)ax, (int)ay), LUp((int)ax, (int)ay), LDown((int)bx, (int)by), LUp((int)bx, (int)by)});
  EXPECT_EQ(iPickMode, 1016);
  EXPECT_EQ(rbPoiWork[0][0], 40);
  EXPECT_EQ(rbPoiWork[0][1], 60);
  EXPECT_EQ(rbPoiWork[1][0], 100);
  EXPECT_EQ(rbPoiWork[1][1], 20);
  EXPECT_EQ(rbPoiWork[2][0], PolyEnd);
  Drive(Keys("e"));
  ExpectIdle();
}

TEST_F(PickEngine, ClearingThePointListAsksFirst) {
  StartAt();
  Menu(227);
  EXPECT_EQ(iPickMode, 10227);
  rbPoiWork[0][0] = 3;
  Drive(Keys("n\n"));
  EXPECT_EQ(rbPoiWork[0][0], 3);
  EXPECT_EQ(Text1st(), "PoisOnMeshPlaneAreNotChanged. ");
  Menu(227);
  Drive(Keys("y\n"));
  EXPECT_EQ(rbPoiWork[0][0], PolyEnd);
  ExpectIdle();
}

// The one-point pick keeps its point, and every later frame marks it again.
TEST_F(PickEngine, ThePickedMeshPointIsMarkedAgainOnEveryRedraw) {
  StartAt();
  const int w = TopGWin;
  double z[3];
  ViewDir(w, z);
  if (std::fabs(z[2]) < 0.1) GTEST_SKIP() << "the start view runs along the mesh";
  const double P[3] = {40, 60, 0};
  double px, py;
  ViewWin::Pix(w, P, &px, &py);
  PoiPicked = 0;
  iPickMode = 15;
  Drive({LUp(700, 470)});
  ASSERT_EQ(iPickMode, 1015);
  Drive({LDown((int)px, (int)py), LUp((int)px, (int)py)});
  ExpectIdle();
  ASSERT_EQ(PoiPicked, 1);
  EXPECT_EQ(CurPoi[0], 40);
  EXPECT_EQ(CurPoi[1], 60);
  MeshSw = 0;  // the grid's crosses out of the way
  Start();  // a repaint of the view
  const std::vector<uint32_t> with = fb.px;
  Start();  // a repaint of the view
  EXPECT_EQ(fb.px, with);  // the same frame again: the mark stays
  PoiPicked = 0;
  Start();  // a repaint of the view
  int changed = 0;  // pixels of the cross about the point
  for (int y = (int)py - 12; y <= (int)py + 12; y++)
    for (int x = (int)px - 12; x <= (int)px + 12; x++)
      if (fb.px[(size_t)y * fb.w + x] != with[(size_t)y * fb.w + x]) changed++;
  EXPECT_GE(changed, 4);
  EXPECT_EQ(rgh, nodes);
}

// Clearing the figures (reset "f") takes the block name lists with the
// blocks; other name lists stay, and "n" keeps everything.
TEST_F(PickEngine, ResettingTheFiguresDeletesTheBlockNameLists) {
  StartAt();
  auto reg = [](const char* o, const char* a, const char* v) {
    to = WordCode(o), ta = WordCode(a), tv = WordCode(v);
    SetTrpLinkMode();
    StoreTriple();
  };
  auto count = [](const char* o, const char* a) { return Otq3ToiAnsAry(WordCode(o), WordCode(a)); };
  reg("cBlk", "cNames", "BL00001");
  reg("cBlk", "cNames", "BL00002");
  reg("cSBBlkAdded", "cNames", "NM00007");
  reg("cOtherList", "cNames", "BL00003");
  ViewWin::Box(1, 100, 100, 100, 0, 0, 0);
  Menu(110);
  Drive(Keys("fn"));
  ExpectIdle();
  EXPECT_EQ(count("cBlk", "cNames"), 2u);
  EXPECT_EQ(rbpf[0][0] == PolyEnd, false);
  Menu(110);
  Drive(Keys("fy"));
  ExpectIdle();
  EXPECT_EQ(rbblknum, 1);
  EXPECT_EQ(rbpfl, 0);
  EXPECT_EQ(count("cBlk", "cNames"), 0u);
  EXPECT_EQ(count("cSBBlkAdded", "cNames"), 0u);
  EXPECT_EQ(count("cOtherList", "cNames"), 1u);
  VLinkSw = ALinkSw = 1;
}

// A statement typed as the keyboard sends it: Shift before a capital and
// before the minus key for "_", the full stop and minus as key codes.
std::vector<HostEvent> TypedStatement(const std::string& s) {
  std::vector<HostEvent> ev;
  for (char ch : s) {
    if (ch >= 'A' && ch <= 'Z') {
      ev.push_back(Key(16));
      ev.push_back(Key((unsigned char)ch));
    } else if (ch == '_') {
      ev.push_back(Key(16));
      ev.push_back(Key(189));
    } else {
      const std::vector<HostEvent> k = Keys(std::string(1, ch));
      ev.insert(ev.end(), k.begin(), k.end());
    }
  }
  return ev;
}

// "-1.5e1" is read as -15 only when the minus and the full stop arrive as
// characters.
TEST_F(PickEngine, ATypedStatementReachesTheReaderAsItsCharacters) {
  StartAt();
  ShowWordsLine = 1;
  iPickMode = 901;
  Drive(TypedStatement("_SHOWLINEWORDS -1.5e1\n"));
  EXPECT_TRUE(Drew("           SentenceIsAccepted."));
  ExpectIdle();
  EXPECT_EQ(ShowWordsLine, (UL)-15);
  ShowWordsLine = 0;
}

TEST_F(PickEngine, TypedStatementIsReadByTheReader) {
  StartAt();
  iPickMode = 901;
  Drive(Keys("x\n"));
  EXPECT_TRUE(Drew("        CommandFin"));
  ExpectIdle();
}

// The dispatcher runs the step of the state, then hands the same event to the
// sentence window while that is open: the window sees the state the step
// left. An inline step takes the event whole. A state that no row names ends
// and says so.
TEST_F(PickEngine, TheSentenceWindowTakesTheEventAfterTheStep) {
  StartAt();
  iPickMode = PmKeyTest;
  SIWmode = 1;
  gTextLog.clear();
  Drive({Key('5')});
  EXPECT_NE(Text1st().find("NotYetAvailable.SentenceWindow=" + std::to_string(PmKeyTestKeys) + " "),
            std::string::npos)
      << Text1st();
  EXPECT_EQ(iPickMode, 0);
  EXPECT_EQ(SIWmode, 0);

  iPickMode = PmReset;
  SIWmode = 1;
  Drive({Key('c')});
  EXPECT_EQ(iPickMode, PmResetLetter);
  EXPECT_EQ(SIWmode, 1);
  SIWmode = 0;
  PickEnd();

  for (int32_t state : {PmKeyTestKeys, PmPoiByXYZSteps, PmPoiByXYZStepsLast, PmDispLabelsKeys, PmHitTrnsBA})
    EXPECT_TRUE(KnownPickState(state)) << state;
  for (int32_t state : {1, 1261, PmPoiByXYZStepsLast + 1, 4009}) EXPECT_FALSE(KnownPickState(state)) << state;
  iPickMode = 1261;
  Drive({Key('y')});
  EXPECT_EQ(iPickMode, 0);
  EXPECT_NE(Text1st().find("NotYetAvailable.PickMd=1261 "), std::string::npos) << Text1st();
}

}  // namespace pickmodes_test
