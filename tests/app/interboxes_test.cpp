// The interaction boxes driven through real events: picking a field, setting
// it by letter, stepping it, keying in a number, and the operations their
// first button runs, with the checks of their operands.
#include "engine.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "robot/robot.h"

namespace interboxes_test {

struct Boxes : Engine {
  void SetUp() override {
    Engine::SetUp();
    WriteFileBytes("JCntrlMaiin.txt", "0000");
    Start();
    MenuExec = 0;
    memset(IBFieldVal, 0, sizeof IBFieldVal);
    gTextLog.clear();
  }
  // Opens the box of key menu 32's key (e.g. 't' opens box 7 for command 323).
  int Open(int menu, unsigned key) {
    DoMenuCommand(menu);
    Drive({Key(key)});
    return IBoxWin;
  }
  HostEvent FieldAt(int f) const {
    const IBoxDef& d = IBox[WinInterBox[IBoxWin]];
    return LUp(WinLeft[IBoxWin] + d.fx[f] + 5, WinTop[IBoxWin] + d.fy[f] + 5);
  }
  HostEvent ButtonAt(int k) const {
    const IBoxDef& d = IBox[WinInterBox[IBoxWin]];
    return LUp(WinLeft[IBoxWin] + d.buttonX + 5, WinTop[IBoxWin] + d.buttonY + 24 * k + 5);
  }
  void Pick(int f) { Drive({LDown(FieldAt(f).x, FieldAt(f).y), FieldAt(f)}); }
  void Press(int k) { Drive({LDown(ButtonAt(k).x, ButtonAt(k).y), ButtonAt(k)}); }
  bool Shown(const std::string& s) const {
    for (const TextDraw& t : gTextLog)
      if (t.bytes.find(s) != std::string::npos) return true;
    return false;
  }
};

TEST_F(Boxes, LettersStepsAndNumbersSetAField) {
  ASSERT_NE(Open(32, 'T'), 0);
  EXPECT_EQ(iPickMode, 323);
  EXPECT_EQ(WinInterBox[IBoxWin], 7);
  Pick(1);
  EXPECT_EQ(IBCurField, 1);
  EXPECT_TRUE(Shown("PlsKeyIn a to l"));

  struct Step {
    unsigned key;
    double want;
  };
  const Step steps[] = {
      {'K', 10},   // a letter sets its value
      {'M', 10},   // "m" is past the letters: nothing
      {'L', 11},
      {0x20, 0},   // Space on "l" wraps to "a"
      {0x26, 11},  // Up on "a" wraps to "l"
      {0x28, 0},   // Down steps like Space
      {'C', 2},
  };
  for (const Step& s : steps) {
    Drive({Key(s.key)});
    EXPECT_EQ(IBFieldVal[1], s.want) << "key " << s.key;
  }

  // After a click, digits and Enter key in a number; the field then shows no
  // letter, and the box's command is back.
  Pick(1);
  gTextLog.clear();
  Drive({Key('1'), Key('5'), Key(13)});
  EXPECT_EQ(IBFieldVal[1], 15);
  EXPECT_EQ(iPickMode, 323);
  EXPECT_EQ(IBFieldPicked, 0);
}

TEST_F(Boxes, FieldValuesStayWhenAnotherBoxOpens) {
  Open(32, 'T');
  Pick(0);
  Drive({Key('C')});
  Drive({LDown(ButtonAt(2).x, ButtonAt(2).y), ButtonAt(2)});   // GoOut
  EXPECT_EQ(iPickMode, 0);
  gTextLog.clear();
  Open(32, 'R');
  EXPECT_EQ(WinInterBox[IBoxWin], 8);
  EXPECT_EQ(IBFieldVal[0], 2);
  EXPECT_TRUE(Shown("c"));
}

TEST_F(Boxes, SaveAndExecuteRunsTheBoxsOperationOnly) {
  SetPrimSize(10, 10, 10, 0, 0);
  ASSERT_EQ(rbDefPrim(1, 1), 1);
  SetPrimSize(10, 10, 10, 0, 0);
  ASSERT_EQ(rbDefPrim(1, 2), 1);
  rbblknum = 3;
  double b2[FaceLen];
  memcpy(b2, rbpf[6], sizeof b2);
  const double x0 = rbpf[0][0];
  PoiDef[1][0] = 7;
  PoiDef[1][1] = PoiDef[1][2] = 0;
  Open(32, 'T');   // box 7: block 1 by register b
  IBFieldVal[0] = 1;
  IBFieldVal[1] = 1;
  Press(0);
  EXPECT_NEAR(rbpf[0][0], x0 + 7, 1e-9);
  EXPECT_EQ(memcmp(b2, rbpf[6], sizeof b2), 0);
  EXPECT_EQ(iPickMode, 323);
}

TEST_F(Boxes, OperationsAndTheirChecks) {
  struct Case {
    unsigned menu, key;           // the key menu and key that open the box
    std::vector<double> fields;
    std::function<void()> plant;
    std::function<bool()> done;   // what the operation did, or left alone
    const char* shown;            // the report of an operand out of range, or null
  };
  const Case cases[] = {
      // GiveAxis with frame "b": axis points 5, 6 and 7 of the block.
      {31, 'A', {4, 1, 0, 1, 2},
       [] {
         for (int i = 0; i < 3; i++) PoiDef[i][0] = PoiDef[i][1] = PoiDef[i][2] = i + 1;
       },
       [] { return rbAxis[4][5][0] == 1 && rbAxis[4][6][0] == 2 && rbAxis[4][7][0] == 3; }, nullptr},
      {31, 'A', {4, 5, 0, 1, 2}, [] {}, [] { return rbAxis[4][17][0] == 0; }, "ErGiveAxis.p1st=5"},
      // GiveBaloon: balloon 3 raises the highest number from 1.
      {33, 'B', {6, 3, 2, 4.5}, [] { rbBlnPoiMax[6] = 1; },
       [] { return rbBlnPoiMax[6] == 3 && rbBlnR[6][3] == 4.5; }, nullptr},
      {33, 'B', {6, 0, 2, 4.5}, [] { rbBlnPoiMax[6] = 1; }, [] { return rbBlnPoiMax[6] == 1; }, nullptr},
      // InfOfJunction with an axis point register of 17.6: 18 is refused.
      {32, 'I', {0, 1, 5},
       [] {
         BlkDef[0] = 3;
         BlkDef[1] = 4;
         VarDef[5] = 17.6;
         rbLowerAxis[4] = 0;
       },
       [] { return rbLowerAxis[4] == 0; }, "ErInfOfJunction.p=18"},
      {32, 'I', {0, 1, 5},
       [] {
         BlkDef[0] = 3;
         BlkDef[1] = 4;
         VarDef[5] = 9.4;
       },
       [] { return rbLowerAxis[4] == 9 && rbLowerBlk[4] == 3; }, nullptr},
      // Bool: a number register past the table, and a block past the scene.
      {31, 'B', {1, 2, 25}, [] {}, [] { return true; }, "ErBool.ld=25"},
      {31, 'B', {1, 250, 0}, [] {}, [] { return true; }, "ErBool.Blk=250"},
      // TranslateBlk and RotBlk with registers past their tables.
      {32, 'T', {1, 44}, [] {}, [] { return true; }, "ErTranslateBlk.Vec=44"},
      {32, 'R', {1, 0, 1, 21}, [] {}, [] { return true; }, "ErRotBlk.ld=21"},
      // CutBlkByPln: a node number that is not in use.
      {31, 'T', {0, 19990, 1, 2, 3}, [] { BlkDef[0] = 1; }, [] { return true; }, "ErCutBlkByPln.Node=19990"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, (char)c.key) + " " + (c.shown ? c.shown : ""));
    iPickMode = 0;
    IBoxWin = 0;
    c.plant();
    ASSERT_NE(Open((int)c.menu, c.key), 0);
    for (size_t i = 0; i < c.fields.size(); i++) IBFieldVal[i] = c.fields[i];
    gTextLog.clear();
    int32_t nodes = rgh;
    Press(0);
    EXPECT_EQ(rgh, nodes);
    EXPECT_TRUE(c.done());
    if (c.shown) EXPECT_TRUE(Shown(c.shown));
    Drive({LDown(ButtonAt(2).x, ButtonAt(2).y), ButtonAt(2)});
  }
}

TEST_F(Boxes, DisplayBoxesSetTheirParametersAtOnce) {
  Open(33, 'D');
  EXPECT_EQ(WinInterBox[IBoxWin], 14);
  Pick(7);   // " PoiCol"
  Drive({Key('D')});
  EXPECT_EQ(PoiDefColour, 3);
  EXPECT_EQ(IBDispParam[0][7], 3);
  Drive({Key(0x20)});
  EXPECT_EQ(PoiDefColour, 4);
  // Boxes other than 14 and 15 hold no parameters.
  SetDispParam(7, 0, 5);
  EXPECT_EQ(IBDispParam[0][0], 0);
}

}  // namespace interboxes_test
