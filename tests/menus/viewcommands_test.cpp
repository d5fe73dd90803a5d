// The menu commands that compute something themselves: axis views, the view
// turn, the view save areas, the rotation-angle step, the copies of block
// register A, the ABC save area and the big-menu switch.
#include <cstring>
#include <string>

#include "geometry/geo_fixture.h"
#include "screen/screen_fixture.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"

namespace viewcommands_test {

class ViewCommands : public GeoTest {
 protected:
  void SetUp() override {
    GeoTest::SetUp();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    ResetWindowTable();
    DelayHook = [](unsigned) {};
    CurGWin = 1;
    iWn1stTx = 2;
    ClrWnTxt(2);
    ViewToggleX = ViewToggleY = ViewToggleZ = 0;
    ViewAngleDir = ViewLoadIdx = ViewSaveIdx = 0;
    memset(ViewSaveArea, 0, sizeof ViewSaveArea);
    RegUnset = 1000000.0;
    for (auto& p : PoiDef) p[0] = p[1] = p[2] = RegUnset;
    memset(VarDef, 0, sizeof VarDef);
    memset(BlkDef, 0, sizeof BlkDef);
  }
  void TearDown() override {
    DelayHook = nullptr;
    GeoTest::TearDown();
  }
  static std::string Shown() { return WinText[2]; }
};

TEST_F(ViewCommands, AxisViewsLookFromThePlusSideThenTheMinusSide) {
  WinObReprPoi[1][0] = 100, WinObReprPoi[1][1] = 200, WinObReprPoi[1][2] = 300;
  const int32_t nodes = rgh;
  const struct {
    int id;
    double eye[3];
    bool anti;
  } kSteps[] = {{148, {8100, 200, 300}, false}, {148, {-7900, 200, 300}, true},
                {12, {100, 8200, 500}, false},  {149, {100, -7800, 500}, true},
                {150, {100, 200, 8300}, false}};
  for (const auto& s : kSteps) {
    SCOPED_TRACE(s.id);
    gTextLog.clear();
    WinRollAng[1] = 45;
    ASSERT_EQ(DoViewMenuCommand(s.id), 2);
    EXPECT_TRUE(Near3(WinAxis[1][0], s.eye[0], s.eye[1], s.eye[2]));
    EXPECT_EQ(Drawn("AntiXDraw") || Drawn("AntiYDraw") || Drawn("AntiZDraw"), s.anti);
    EXPECT_EQ(WinRollAng[1], 0.0);
    EXPECT_EQ(rgh, nodes);
  }
  EXPECT_EQ(ViewLat, 0.0);
  EXPECT_EQ(ViewLon, 90.0);
}

TEST_F(ViewCommands, TheViewTurnsBy30AndSnapsToQuarterTurns) {
  const double kTurns[][2] = {{60, 90}, {80, 110}, {240, 270}, {330, 360}, {360, 390}, {0, 30}};
  for (const auto& t : kTurns) {
    WinRollAng[1] = t[0];
    DoViewMenuCommand(147);
    EXPECT_EQ(WinRollAng[1], t[1]) << t[0];
  }
}

TEST_F(ViewCommands, TheRotationAngleSteps) {
  const double kSteps[][2] = {{0.5, 1}, {1, 5},   {4.9, 5},  {5, 15},   {15, 30},  {30, 90},
                              {90, -1}, {200, -1}, {-1, -5}, {-5, -15}, {-15, -30}, {-30, -90},
                              {-90, 1}, {-100, 1}};
  for (const auto& s : kSteps) {
    ResultPoi2[0] = s[0];
    DoViewMenuCommand(511);
    EXPECT_EQ(ResultPoi2[0], s[1]) << s[0];
  }
  EXPECT_EQ(Shown().find("AngleDegreeOfRotation="), 0u);
}

TEST_F(ViewCommands, ViewsAreKeptAndRestoredInTheOrderKept) {
  DoViewMenuCommand(170);
  EXPECT_EQ(Shown(), "NoViewSaved");
  EXPECT_EQ(ViewLoadIdx, 1);   // once round and one more
  ViewLoadIdx = 0;
  for (int k = 1; k <= 2; k++) {
    WinAxis[5][0][0] = 10.0 * k, WinAxis[0][0][0] = 1;
    WinScale[5] = k;
    DoViewMenuCommand(171);
    EXPECT_EQ(Shown(), "SaveViewNum=" + std::to_string(k - 1));
  }
  WinAxis[5][0][0] = 0, WinScale[5] = 0;
  DoViewMenuCommand(170);
  EXPECT_EQ(Shown(), "LoadViewNum=0");
  EXPECT_EQ(WinAxis[5][0][0], 10.0);
  DoViewMenuCommand(170);
  EXPECT_EQ(WinAxis[5][0][0], 20.0);
  EXPECT_EQ(WinScale[5], 2.0);
  // Areas 2 and 3 are empty: the next load goes round to area 0.
  DoViewMenuCommand(170);
  EXPECT_EQ(Shown(), "LoadViewNum=0");
}

TEST_F(ViewCommands, TheABCSaveAreaAndTheMenuSwitch) {
  PoiDef[3][1] = 7, LinkDef[2][5] = 8, BlkDef[1] = 9, VarDef[4] = 10, FaceDef[5] = 11, VecDef[0][0] = 12;
  DoViewMenuCommand(214);
  PoiDef[3][1] = 0, LinkDef[2][5] = 0, BlkDef[1] = 0, VarDef[4] = 0, FaceDef[5] = 0, VecDef[0][0] = 0;
  DoViewMenuCommand(215);
  EXPECT_EQ(PoiDef[3][1], 7);
  EXPECT_EQ(LinkDef[2][5], 8);
  EXPECT_EQ(BlkDef[1], 9);
  EXPECT_EQ(VarDef[4], 10);
  EXPECT_EQ(FaceDef[5], 11);
  EXPECT_EQ(VecDef[0][0], 0);   // the vectors are not part of it

  const int kToggle[][2] = {{0, 1}, {1, 0}, {2, 2}};
  for (const auto& t : kToggle) {
    BigMenuMode = t[0];
    DoViewMenuCommand(542);
    EXPECT_EQ(BigMenuMode, t[1]);
  }
  BigMenuMode = 0;
  EXPECT_EQ(DoViewMenuCommand(9999), 0);
}

TEST_F(ViewCommands, CopiesOfBlockAAreMovedOrRefused) {
  BoxAt(1, 0, 0, 0, 10, 10, 10);
  rbblknum = 2;
  BlkDef[0] = 1;
  PoiDef[0][0] = 100, PoiDef[0][1] = 0, PoiDef[0][2] = 0;
  VarDef[1] = 3.4;
  const int32_t nodes = rgh;
  DoViewMenuCommand(256);
  EXPECT_EQ(rbblknum, 5);
  EXPECT_EQ(rgh, nodes);
  for (int32_t b = 2; b <= 4; b++) {
    double minX = 1e9;
    int faces = 0;
    for (int32_t f = 0; f < rbpfl; f++) {
      if (rblay[f] != b) continue;
      faces++;
      for (int v = 0; rbpf[f][3 * v] != PolyEnd && v < FaceVxMax; v++) minX = std::min(minX, rbpf[f][3 * v]);
    }
    EXPECT_EQ(faces, 6) << b;
    EXPECT_NEAR(minX, 100.0 * (b - 1), 1e-6) << b;
  }

  // Refusals: a block past the count, an empty point register, a turn past a
  // whole turn, the block count at its limit.
  const struct {
    int id;
    int32_t blkA;
    double deg;
    int16_t count;
    bool emptyC;
    const char* tag;
    int16_t countAfter;
  } kBad[] = {
      {256, 9, 0, 5, false, "ErCopyBATrs.BlkA", 5},
      {257, 1, 400, 5, false, "ErCopyBARot.PB.vDeg", 5},
      {258, 1, 0, 5, true, "ErCopyBAMirrt.PC.x", 6},
      {256, 1, 0, 195, false, "ErCopyBATrs.rbblknum", 196},
      {257, 1, 30, 195, false, "ErCopyBARot.rbblknum", 196},
      {258, 1, 0, 195, false, "ErCopyBAMirr.rbblknum", 196},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.tag);
    ClearReports();
    BlkDef[0] = c.blkA;
    VarDef[0] = c.deg;
    VarDef[1] = 1;
    PoiDef[1][0] = 0, PoiDef[1][1] = 100, PoiDef[1][2] = 0;
    PoiDef[2][0] = c.emptyC ? RegUnset : 0;
    PoiDef[2][1] = PoiDef[2][2] = 50;
    rbblknum = c.count;
    const int32_t faces = rbpfl;
    DoViewMenuCommand(c.id);
    EXPECT_TRUE(Traced(c.tag));
    EXPECT_EQ(rbblknum, c.countAfter);
    EXPECT_EQ(rbpfl, faces);
    EXPECT_EQ(rgh, nodes);
  }
}

// Graphic windows of the stack tiled by their number; a text window among
// them stays where it is.
TEST_F(ViewCommands, GraphicWindowsAreTiledByTheirNumber) {
  GWinW = 400, GWinH = 300;
  const struct {
    int count;
    int rect[4][4];
  } kLayouts[] = {
      {2, {{50, 0, 200, 300}, {250, 0, 200, 300}}},
      {3, {{50, 0, 200, 300}, {250, 0, 200, 150}, {250, 150, 200, 150}}},
      {4, {{50, 0, 200, 150}, {250, 0, 200, 150}, {50, 150, 200, 150}, {250, 150, 200, 150}}},
  };
  for (const auto& l : kLayouts) {
    SCOPED_TRACE(l.count);
    memset(ZStack, 0, sizeof ZStack);
    const int wins[5] = {3, 7, 5, 9, 11};
    int at = 0;
    for (int i = 0; i < l.count; i++) {
      WinKind[wins[i]] = WkGraphic;
      WinLeft[wins[i]] = WinTop[wins[i]] = 1;
      ZStack[at++] = wins[i];
      if (i == 0) ZStack[at++] = 4;   // a text window between them
    }
    WinKind[4] = WkText, WinLeft[4] = 77;
    ArrangeWins();
    for (int i = 0; i < l.count; i++) {
      const int wn = wins[i];
      EXPECT_EQ(WinLeft[wn], l.rect[i][0]) << wn;
      EXPECT_EQ(WinTop[wn], l.rect[i][1]) << wn;
      EXPECT_EQ(WinWidth[wn], l.rect[i][2]) << wn;
      EXPECT_EQ(WinHeight[wn], l.rect[i][3]) << wn;
      EXPECT_EQ(WinSvWidth[wn], l.rect[i][2]) << wn;
    }
    EXPECT_EQ(WinLeft[4], 77);
  }
  // One window, or five, stay as they are.
  for (int count : {1, 5}) {
    memset(ZStack, 0, sizeof ZStack);
    for (int i = 0; i < count; i++) {
      ZStack[i] = 12 + i;
      WinKind[12 + i] = WkGraphic;
      WinLeft[12 + i] = 33;
    }
    ArrangeWins();
    for (int i = 0; i < count; i++) EXPECT_EQ(WinLeft[12 + i], 33) << count;
  }
  WinState[13] = WsMin;
  EXPECT_EQ(CntSleepingGraWins(), 1);
}

TEST_F(ViewCommands, AGraphicWindowOpensUnlessOneIsMinimisedOrSevenAreOpen) {
  IniWinTable();
  auto graphic = [] {
    int n = 0;
    for (int wn = 1; wn < NWin; wn++)
      if (WinKind[wn] == WkGraphic) n++;
    return n;
  };
  ASSERT_EQ(DoViewMenuCommand(142), 2);
  ASSERT_EQ(DoViewMenuCommand(1), 2);
  EXPECT_EQ(graphic(), 2);
  EXPECT_EQ(Shown(), "  MultiGraphicWindows,BitMapOn,HiddenDrawOff.");
  // the two are tiled side by side
  int w[2], n = 0;
  for (int i = 0; i < NZStack && ZStack[i] != 0 && n < 2; i++)
    if (WinKind[ZStack[i]] == WkGraphic) w[n++] = ZStack[i];
  ASSERT_EQ(n, 2);
  EXPECT_EQ(WinLeft[w[0]], 50);
  EXPECT_EQ(WinLeft[w[1]], GWinW / 2 + 50);

  WinState[w[1]] = WsMin;
  DoViewMenuCommand(1);
  EXPECT_EQ(graphic(), 2);
  EXPECT_EQ(Shown(), "ThereIsSleepingWin(MinimizedIcon).NotOpenWin. !!! !!!");
  WinState[w[1]] = WsNormal;
  for (int i = 0; i < 5; i++) DoViewMenuCommand(1);
  EXPECT_EQ(graphic(), 7);
  DoViewMenuCommand(1);
  EXPECT_EQ(graphic(), 7);
  EXPECT_EQ(Shown(), "NumOfGraphicWindows-Over7.NotOpenWin. !!! !!!");
}

// Every command here has its help in both languages, not the stand-in text.
TEST_F(ViewCommands, EachCommandHasItsHelpInBothLanguages) {
  for (int id : {142, 147, 148, 149, 150, 151, 157, 158, 170, 171, 214, 215, 256, 257, 258, 511, 542}) {
    for (int language : {0, 1}) {
      SCOPED_TRACE(std::to_string(id) + " language " + std::to_string(language));
      Language = language;
      HelpMsg(id);
      const std::string t = Shown();
      const std::string head = " HelpMsg.id=" + std::to_string(id);
      EXPECT_EQ(t.find(head), 0u) << t;
      EXPECT_GT(t.size(), head.size() + 5) << t;
      EXPECT_EQ(t.find("HelpTextIsNotYetAvailable"), std::string::npos) << t;
      EXPECT_EQ(t.find("\xcd\xd9\xcc\xdf\x95\xb6\x82\xcd\x8f\x80\x94\xf5"), std::string::npos) << t;
    }
  }
  Language = 0;
}

TEST_F(ViewCommands, TheSceneIsKeptAndBroughtBack) {
  TPFaceCount = TPBlkCount = 0;
  DoViewMenuCommand(567);   // nothing kept: nothing changes
  EXPECT_EQ(rbpfl, 0);
  DoViewMenuCommand(566);   // nothing to keep
  EXPECT_TRUE(Traced("Er.iSvGeo.2"));
  EXPECT_EQ(TPFaceCount, 0);
  EXPECT_EQ(Shown(), "Scene was saved. ");

  BoxAt(1, 0, 0, 0, 10, 10, 10);
  const int32_t faces = rbpfl;
  const double x = rbpf[0][0];
  DoViewMenuCommand(566);
  EXPECT_EQ(TPFaceCount, faces);
  ShiftBlk(1, 50, 0, 0);
  rbpfl = faces - 2;
  rbblknum = 1;
  DoViewMenuCommand(567);
  EXPECT_EQ(rbpfl, faces);
  EXPECT_EQ(rbblknum, 2);
  EXPECT_EQ(rbpf[0][0], x);
  EXPECT_EQ(Shown(), "SceneWasResored. if-BitMapOn,DrawnAftCloseMenuOrHitMenuBoxTop ");

  // Forgotten by 358: a restore then changes nothing.
  DoViewMenuCommand(358);
  ShiftBlk(1, 50, 0, 0);
  DoViewMenuCommand(567);
  EXPECT_EQ(rbpf[0][0], x + 50);
}

}  // namespace viewcommands_test
