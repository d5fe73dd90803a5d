// The upper bar and the interaction boxes: the layout of the first screen
// (the main menu, the first graphic window with its text window) and the
// definitions of the fifteen interaction boxes, their drawing and the key box
// that the key menus open.
//
// An interaction box is a text window showing labelled fields (each a small
// blue rectangle with the letter a to l of its value) and three red buttons.
// All boxes share one set of 20 field values.
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "screen/screen.h"
#include "settings/settings.h"

int32_t MenuExec = 0;
int32_t iWnMsg = 0;

IBoxDef IBox[NIBox];
double IBFieldVal[20];
namespace upperbar {

// The keyed numbers go into the scene snapshot.
const int kIBInSnapshot = SnapBind(SnapIBFieldVal, IBFieldVal, SnapF64, 20);

}  // namespace upperbar
int IBFieldsInSnapshot() { return upperbar::kIBInSnapshot; }
int IBCurField = 0, IBFieldPicked = 0, IBoxCmd = 0;

namespace upperbar {

// Layout of the boxes (IniWinLayout).
int IBFieldW = 30, IBFieldH = 20, IBLabelDX = 58;
int IBBtnW = 24, IBBtnH = 18, IBBtnStep = 24, IBBtnLabelDX = 50;
int IBWinW = 280, IBWinH = 160;

}  // namespace upperbar

void IniWinLayout() {
  using namespace upperbar;
  IBFieldW = 30;
  IBFieldH = 20;
  IBLabelDX = 58;
  IBBtnW = 24;
  IBBtnH = 18;
  IBBtnStep = 24;
  IBBtnLabelDX = 50;
  IBWinW = 280;
  IBWinH = 160;
}

namespace upperbar {

// The older upper bar, laid out when menu items run straight as commands.
void DefOldUprBar() {
  struct Item { int id; const char* name; };
  static const Item kBar1[] = {{1, "OpnGW"},  {2, "OpnTW"},  {3, "ClsW"},   {4, "Menu4"},
                               {5, "PicOb"},  {6, "ChViw"},  {7, "ViExp"},  {8, "Test8"},
                               {9, "Sentn"},  {10, "SvVO"},  {11, "XDraw"}, {12, "YDraw"},
                               {13, "ZDraw"}, {14, "LdVO"}};
  static const Item kBar2[] = {{15, "2DDraw"}, {30, "DefPoiLk"}, {31, "GenBlk"}, {32, "LoctBlk"},
                               {33, "Others"}};
  static const Item kBar3[] = {{34, "GiveABCToPoi"}, {35, "GiveABCToLink"}, {36, "GiveABCToFace"},
                               {37, "DefPlnABC"},    {38, "DefVecABC"},     {39, "DefVarABC"},
                               {40, "DefPoiABC"},    {41, "bnmtest"}};
  struct Bar { int x; const Item* items; int n; };
  const Bar bars[3] = {{0, kBar1, 14}, {20, kBar2, 5}, {40, kBar3, 8}};
  for (const Bar& b : bars) {
    int wn = GenWin(3, b.x, 0, 0, 14, 0);
    for (int i = 0; i < b.n; i++) PutMenuName(b.items[i].id, b.items[i].name);
    if (!wn) continue;
    ClrMenuItemIds(wn);
    for (int i = 0; i < b.n; i++) WinItems[wn][i] = b.items[i].id;
    Draw1Win(wn);
  }
}

}  // namespace upperbar

void DefUprBar() {
  ClearScreen();
  if (MenuExec == 1) DefMenuItems(0);
  else upperbar::DefOldUprBar();
  GenWin(0, 0, 0, 0, 0, 0);
  HitWin = TopOfZStack();
  DefInterBoxes();
  iWnMsg = 0;
}

// ---------------------------------------------------------------------------
// The boxes.

namespace upperbar {

bool BoxOk(int box) { return box >= 0 && box < NIBox; }

}  // namespace upperbar

void SetIBoxName(int box, const char* name) {
  if (!upperbar::BoxOk(box)) return;
  memset(IBox[box].name, 0, sizeof IBox[box].name);
  if (name) strncpy(IBox[box].name, name, 39);
}

void SetIBoxLabel(int box, int field, const char* label) {
  if (!upperbar::BoxOk(box) || field < 0 || field >= 20) return;
  memset(IBox[box].label[field], 0, sizeof IBox[box].label[field]);
  if (label) strncpy(IBox[box].label[field], label, 39);
}

void CopyIBoxLayout(int from, int to) {
  using namespace upperbar;
  if (!BoxOk(from) || !BoxOk(to)) return;
  IBoxDef& a = IBox[from];
  IBoxDef& b = IBox[to];
  memcpy(b.fx, a.fx, sizeof b.fx);
  memcpy(b.fy, a.fy, sizeof b.fy);
  memcpy(b.fw, a.fw, sizeof b.fw);
  memcpy(b.fh, a.fh, sizeof b.fh);
  b.titleX = a.titleX;
  b.titleY = a.titleY;
  b.buttonX = a.buttonX;
  b.buttonY = a.buttonY;
}

int DefInterBoxes() {
  using namespace upperbar;
  struct Box {
    const char* name;
    int titleX;
    std::initializer_list<const char*> labels;
  };
  static const Box kBoxes[15] = {
      {"CutBlkByPln", 68, {"      Blk", "  PlnPoi1", "  PlnPoi2", "  PlnPoi3", "DireVec"}},
      {"LocateBlkBy6Pois", 40,
       {"      Blk", "  BlkPoi1", "  BlkPoi2", "  BlkPoi3", " LocPoi1", " LocPoi2", " LocPoi3"}},
      {"GiveAxis", 80, {"      Blk", " p(a-e)", "  OrgPoi", "     XPoi", "     YPoi"}},
      {"GiveBaloon", 70, {"     Blk", " PoiNum", "      Poi", "  Radius"}},
      {"Bool", 80, {"     Blk1", "     Blk2", " SwNum"}},
      {"MoveBlkOnPln", 60, {"      Blk", "     Poi1", "     Poi2", "     Poi3", "     Vec"}},
      {"TranslateBlk", 60, {"      Blk", "     Vec"}},
      {"RotBlk", 100, {"     Blk", " AxPoi1", " AxPoi2", "Degree"}},
      {"SymmetryBlk", 60, {"     Blk", "    Poi1", "    Poi2", "    Poi3"}},
      {"EnlargeBlk", 60, {"      Blk", " CenPoi", " ExpNum", "      Sw"}},
      {"InfOfJunction", 60, {"  UprBlk", "  LwrBlk", "UpBlk-p"}},
      {"ConnectOneBlk", 40, {"  LwrBlk"}},
      {"ConnectAllBlks", 50, {" BaseBlk"}},
      {"ParamsOfDisp>BlkPoi(Vec)LinkAx", 20,
       {" BlkNum", "  BlkCol", "  BlkChr", "Blk2Num", " Blk2Col", " Blk2Chr", " PoiNum", " PoiCol",
        " PoiChr", "LinkNum", " LinkCol", " LinkChr", "AxBlkNm", " AxColX", " AxColY", "  AxChr"}},
      {"ParamsOfDisp>BalnMeshFace2DlnkScale", 2,
       {"BBlkNum", " BalnCol", "BaloonR", "  Mesh", "MshCol", "FaceNm", "FaceCol", "FaceChr",
        "2DLinks", "  LnkCol", "   Scale", " SclUnit", "  SclCol", "MBlkNm", "MassCol", "   Mass"}},
  };
  for (int b = 1; b <= 15; b++) {
    IniWinLayout();
    IBoxDef& d = IBox[b];
    memset(&d, 0, sizeof d);
    if (b == 1) {
      static const int kX[3] = {60, 150, 240};
      for (int i = 0; i < 18; i++) {
        d.fx[i] = kX[i % 3];
        d.fy[i] = 20 + 20 * (i / 3);
        d.fw[i] = IBFieldW;
        d.fh[i] = IBFieldH;
      }
      d.titleY = 80;
      d.buttonX = 220;
      d.buttonY = 80;
    } else {
      CopyIBoxLayout(1, b);
    }
    const Box& k = kBoxes[b - 1];
    SetIBoxName(b, k.name);
    d.titleX = k.titleX;
    if (b >= 14) d.titleY = 140;
    int f = 0;
    for (const char* l : k.labels) SetIBoxLabel(b, f++, l);
    d.fields = f;
  }
  return 15;
}

int OpenKeyInBox(int box) {
  int wn = GenWin(5, 0, 0, 0, 0, box);
  if (!wn) return 0;
  HitWin = wn;
  PrnText("               RightClick(Help)");
  IBFieldPicked = 0;
  return wn;
}

namespace upperbar {

// Texts of a box go through the key-in line, which is left empty.
void BoxText(int64_t x, int64_t y, const char* text) {
  PutKeyInLine(text);
  PrnTextXY((int)x, (int)y, KeyInLine);
  ClrKeyInLine();
}

// The box shown in window wn, or -1 (reported) when the window has none
// that can be drawn.
int BoxOfWin(int wn) {
  if (!WnOk(wn)) return -1;
  int box = WinInterBox[wn];
  if (box < 0 || box >= NIBox) return -1;
  return box;
}

bool FieldOk(int box, int f) { return box >= 0 && f >= 0 && f < IBox[box].fields && f < 20; }

}  // namespace upperbar

void DrwIBoxLabel(int wn, int f) {
  using namespace upperbar;
  int box = BoxOfWin(wn);
  if (!FieldOk(box, f)) return;
  const IBoxDef& d = IBox[box];
  BoxText((int64_t)WinLeft[wn] + d.fx[f] - IBLabelDX, (int64_t)WinTop[wn] + d.fy[f], d.label[f]);
}

void DrwIBoxField(int wn, int f) {
  using namespace upperbar;
  int box = BoxOfWin(wn);
  if (!FieldOk(box, f)) return;
  const IBoxDef& d = IBox[box];
  const int64_t x = (int64_t)WinLeft[wn] + d.fx[f], y = (int64_t)WinTop[wn] + d.fy[f];
  SelectBrushN(3);
  DrawRect((int)x, (int)y, (int)(x + d.fw[f]), (int)(y + d.fh[f]));
  RestoreBrush();
}

namespace upperbar {

// The letter of a value: "a" + its integer part for 0 to 11, none otherwise.
int LetterOf(double v) {
  double i = std::floor(v);
  return i >= 0 && i <= 11 ? (int)i : -1;
}

}  // namespace upperbar

void DrwIBoxFieldLetter(int wn, int f, int letter) {
  using namespace upperbar;
  int box = BoxOfWin(wn);
  if (!FieldOk(box, f) || letter < 0 || letter > 11) return;
  const IBoxDef& d = IBox[box];
  char text[2] = {(char)('a' + letter), 0};
  BoxText((int64_t)WinLeft[wn] + d.fx[f] + 4, (int64_t)WinTop[wn] + d.fy[f], text);
}

// The field drawn again with the letter of its value.
void RedrawIBoxField(int wn, int f) {
  DrwIBoxField(wn, f);
  if (f >= 0 && f < 20) DrwIBoxFieldLetter(wn, f, upperbar::LetterOf(IBFieldVal[f]));
}

void SetIBoxFieldCursor(int wn, int f) {
  using namespace upperbar;
  int box = BoxOfWin(wn);
  if (!FieldOk(box, f)) return;
  const IBoxDef& d = IBox[box];
  SetPrnXY(WinLeft[wn] + d.fx[f] + 4, WinTop[wn] + d.fy[f]);
}

void DrwIBoxTitle(int wn) {
  using namespace upperbar;
  int box = BoxOfWin(wn);
  if (box < 0) return;
  const IBoxDef& d = IBox[box];
  BoxText((int64_t)WinLeft[wn] + d.titleX, (int64_t)WinTop[wn] + d.titleY, d.name);
}

void DrwIBoxButton(int wn, int k) {
  using namespace upperbar;
  int box = BoxOfWin(wn);
  if (box < 0 || k < 0 || k > 2) return;
  const IBoxDef& d = IBox[box];
  int64_t bx = (int64_t)WinLeft[wn] + d.buttonX, by = (int64_t)WinTop[wn] + d.buttonY + (int64_t)IBBtnStep * k;
  SelectBrushN(1);
  DrawRect((int)bx, (int)by, (int)(bx + IBBtnW), (int)(by + IBBtnH));
  RestoreBrush();
}

void DrwIBoxButtonLabel(int wn, int k) {
  using namespace upperbar;
  static const char* const kBtn[3] = {"Sv&Exe", "Undo", "GoOut"};
  int box = BoxOfWin(wn);
  if (box < 0 || k < 0 || k > 2) return;
  const IBoxDef& d = IBox[box];
  BoxText((int64_t)WinLeft[wn] + d.buttonX - IBBtnLabelDX,
          (int64_t)WinTop[wn] + d.buttonY + (int64_t)IBBtnStep * k, kBtn[k]);
}

int HitIBoxField(int wn, int f, int x, int y) {
  using namespace upperbar;
  int box = BoxOfWin(wn);
  if (!FieldOk(box, f)) return 0;
  const IBoxDef& d = IBox[box];
  return IfPoiInRect(x, y, WinLeft[wn] + d.fx[f], WinTop[wn] + d.fy[f], d.fw[f], d.fh[f]);
}

int HitIBoxButton(int wn, int x, int y, int k) {
  using namespace upperbar;
  int box = BoxOfWin(wn);
  if (box < 0 || k < 0 || k > 2 || box == 14 || box == 15) return 0;
  const IBoxDef& d = IBox[box];
  return IfPoiInRect(x, y, WinLeft[wn] + d.buttonX, WinTop[wn] + d.buttonY + IBBtnStep * k, IBBtnW, IBBtnH);
}

void DrawInterBox(int wn) {
  using namespace upperbar;
  if (!WnOk(wn)) return;
  int box = WinInterBox[wn];
  char buf[48];
  if (box < 0 || box >= NIBox) {
    snprintf(buf, sizeof buf, "ErWInteroBoxInf1=%ld", (long)box);
    PrnText(buf);
    return;
  }
  if (box >= 1 && box <= 15) {
    WinWidth[wn] = IBWinW;
    WinHeight[wn] = IBWinH;
  }
  const IBoxDef& d = IBox[box];
  if (d.fields < 0 || d.fields >= 20) {
    snprintf(buf, sizeof buf, "ErWInteroBoxNMax=%ld", (long)box);
    PrnText(buf);
    return;
  }
  for (int f = 0; f < d.fields; f++) {
    DrwIBoxLabel(wn, f);
    RedrawIBoxField(wn, f);
  }
  DrwIBoxTitle(wn);
  if (box == 14 || box == 15) return;
  for (int k = 0; k < 3; k++) {
    DrwIBoxButton(wn, k);
    DrwIBoxButtonLabel(wn, k);
  }
}

int KeyToFieldNum(int c) {
  if (c >= 'a' && c <= 't') return c - 'a';
  return 20;
}

void PutLetterInKeyInLine(int code) {
  ClrKeyInLine();
  if (code >= 0 && code < 20) KeyInLine[0] = (char)('a' + code);
}

void ClrBalloonCounts() {
  for (int b = 0; b < BlkMax; b++) rbBlnPoiMax[b] = 0;
}

void ClrMassPoiCounts() {
  for (int b = 0; b < BlkMax; b++) rbMassPoiMax[b] = 0;
}
