// The menu commands that compute something themselves: the axis views, the
// view turn and the view-angle steps, the four view save areas, the
// rotation-angle step, the three copies of block register A, the save area
// of the ABC registers, the big-menu switch, the opening and tiling of
// graphic windows and the scene memory.
//
// Each runs to its end within the step in which its item was clicked. The
// views take scratch nodes of the node area and give them back; a view that
// cannot be set leaves the window's view as it was.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "geometry/geometry.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "screen/screen.h"
#include "store/store.h"

int ViewToggleX = 0, ViewToggleY = 0, ViewToggleZ = 0;
int ViewAngleDir = 0;
int ViewLoadIdx = 0, ViewSaveIdx = 0;
int LastOpenedWin = 0;
int WinCascadeStep = 1;

int TakeCascadeStep() {
  const int step = WinCascadeStep;
  if (WinCascadeStep < 4) WinCascadeStep++;
  return step;
}

namespace viewcommands {

// ---------------------------------------------------------------------------
// Axis views: the eye 8000 from the view object point along the axis, from
// the plus side and the minus side in turn.

constexpr double kEyeDist = 8000.0;

// 1: the view was set (the toggle has flipped either way).
void AxisView(int axis) {
  const int wn = CurGWin;
  if (wn <= 0 || wn >= NWin) return;
  int* toggle = axis == 0 ? &ViewToggleX : axis == 1 ? &ViewToggleY : &ViewToggleZ;
  const double* p = WinObReprPoi[wn];
  const double side = *toggle == 0 ? kEyeDist : -kEyeDist;
  *toggle = *toggle == 0 ? 1 : 0;
  double e[3] = {p[0], p[1], p[2]};
  e[axis] += side;
  if (axis == 1) e[2] += 200.0;
  const int32_t keep = NodeCount();
  if (!iNodeRoom(2)) return;
  const int32_t eye = NewNode(e[0], e[1], e[2]);
  const int32_t target = NewNode(p[0], p[1], p[2]);
  if (!ViewObjectPoint(wn, eye, target)) {
    NodeCountSet(keep);
    return;
  }
  SetAxisWWin(wn);
  DispBaloon(wn, 10.0);
  PrnText("            IfGraphicWindowIsMinimizedNow,YouCannotSeeThisFigure!");
  PrnText("            ThenYouNeedToDisplayTheGraphicWindow. ");
  NodeCountSet(keep);
  RedrawAllWindows();
  if (*toggle == 0) {
    static const char* const kAnti[3] = {"AntiXDraw", "AntiYDraw", "AntiZDraw"};
    SetPrnXY(120, 20);
    PrnText(kAnti[axis]);
    Delay(6000);
  }
  ViewLat = axis == 1 ? 90.0 : 0.0;
  ViewLon = axis == 2 ? 90.0 : 0.0;
  WinRollAng[wn] = 0.0;
}

void RotateView() {
  const int wn = CurGWin;
  if (wn <= 0 || wn >= NWin) return;
  double a = WinRollAng[wn] + 30.0;
  for (double snap : {90.0, 180.0, 270.0, 360.0})
    if (a >= snap - 1.0 && a <= snap + 1.0) a = snap;
  WinRollAng[wn] = a;
  RedrawAllWindows();
}

void StepViewAngle(bool latitude) {
  if (ViewAngleDir != 0 && ViewAngleDir != 1) return;
  const double d = ViewAngleDir == 0 ? 10.0 : -10.0;
  if (latitude) ChangeViewAngles(d, 0.0);
  else ChangeViewAngles(0.0, d);
}

// ---------------------------------------------------------------------------
// View save areas: an area whose first value is 0 holds no views.

void ShowNumbered(const char* text, int n) {
  ClrWnTxt(0);
  AddWnTxt(0, text);
  AddWnInt(0, (uint32_t)n);
  ShwT(0);
}

void LoadViews() {
  for (int tries = 0; tries < 5; tries++) {
    if ((uint32_t)ViewLoadIdx >= (uint32_t)ViewAreaMax) ViewLoadIdx = 0;
    if (ViewSaveArea[ViewLoadIdx].axis[0][0][0] != 0.0) {
      LoadViewOnA(ViewLoadIdx);
      ShowNumbered("LoadViewNum=", ViewLoadIdx);
      ViewLoadIdx = (ViewLoadIdx + 1) % 4;
      RedrawAllWindows();
      return;
    }
    ViewLoadIdx = (ViewLoadIdx + 1) % 4;
  }
  ClrWnTxt(0);
  AddWnTxt(0, "NoViewSaved");
  ShwT(0);
}

void SaveViews() {
  if ((uint32_t)ViewSaveIdx >= (uint32_t)ViewAreaMax) ViewSaveIdx = 0;
  SaveViewOnA(ViewSaveIdx);
  ShowNumbered("SaveViewNum=", ViewSaveIdx);
  ViewSaveIdx = (ViewSaveIdx + 1) % 4;
}

// ---------------------------------------------------------------------------
// The rotation angle, kept in the x of the second result point.

double NextRotAngle(double a) {
  if (a > -1 && a < 1) return 1;
  if (a < -90) return 1;
  if (a >= 1 && a < 5) return 5;
  if (a >= 5 && a < 15) return 15;
  if (a >= 15 && a < 30) return 30;
  if (a >= 30 && a < 90) return 90;
  if (a >= 90) return -1;
  if (a > -5 && a <= -1) return -5;
  if (a > -15 && a <= -5) return -15;
  if (a > -30 && a <= -15) return -30;
  if (a > -90 && a <= -30) return -90;
  return 1;
}

void StepRotAngle() {
  const double a = std::isfinite(ResultPoi2[0]) ? ResultPoi2[0] : 0.0;
  ResultPoi2[0] = NextRotAngle(a);
  ClrWnTxt(0);
  AddWnTxt(0, "AngleDegreeOfRotation=");
  AddWnFloat(0, ResultPoi2[0]);
  ShwT(0);
  DrawWindows();
  RedrawAllWindows();
}

// ---------------------------------------------------------------------------
// Copies of block register A.

constexpr int32_t kCopyBlkLimit = 196;

bool PoiSet(int r) { return PoiDef[r][0] < 999999.0; }

// The number of copies from number register B: 1 unless it is 1 to 9.
int CopyCount() {
  double n = VarDef[1] + 0.5;
  if (!std::isfinite(n) || n < 0 || n >= 10) return 1;
  int k = (int)n;
  return k == 0 ? 1 : k;
}

bool BlkAOk(const char* tag) {
  const int32_t a = BlkDef[0];
  if (a < 0 || a >= rbblknum) {
    PrnLabelNum(tag, a);
    return false;
  }
  return true;
}

// The next block number, the count raised; -1 (traced) at the limit.
int32_t NextBlk(const char* tag) {
  const int32_t b = rbblknum;
  rbblknum = (int16_t)(b + 1);
  if (rbblknum >= kCopyBlkLimit) {
    PrnLabelNum(tag, rbblknum);
    return -1;
  }
  return b;
}

// How many copies a command made, in the current message window, over the
// scene drawn again.
void SayCopies(const char* label, int made) {
  RedrawAllWindows();
  char t[48];
  snprintf(t, sizeof t, "%s%d ", label, made);
  PutWnTxt(0, t);
  ShwT(0);
}

void CopyBATrs() {
  if (!BlkAOk("ErCopyBATrs.BlkA")) return;
  if (!PoiSet(0)) {
    PrnLabelNum("ErCopyBATrs.x", PoiDef[0][0]);
    return;
  }
  const int n = CopyCount();
  const int32_t keep = NodeCount();
  int made = 0;
  for (int i = 1; i <= n; i++) {
    const int32_t b = NextBlk("ErCopyBATrs.rbblknum");
    if (b < 0) break;
    if (!iNodeRoom(1)) break;
    const int32_t v = NewNode(i * PoiDef[0][0], i * PoiDef[0][1], i * PoiDef[0][2]);
    jCopBlk2(BlkDef[0], b, v, 0, 0, 0.0, 0);
    NodeCountSet(keep);
    RegNewBlkDirect(b);
    made++;
  }
  NodeCountSet(keep);
  SayCopies("CopyBATrs.CopiesMade=", made);
}

void CopyBARot() {
  if (!BlkAOk("ErCopyBARot.BlkA")) return;
  if (!PoiSet(0)) {
    PrnLabelNum("ErCopyBARot.PA.x", PoiDef[0][0]);
    return;
  }
  if (!PoiSet(1)) {
    PrnLabelNum("ErCopyBARot.PB.x", PoiDef[1][0]);
    return;
  }
  const double deg = VarDef[0];
  if (!(deg >= -360.0 && deg <= 360.0)) {
    PrnLabelNum("ErCopyBARot.PB.vDeg", deg);
    return;
  }
  const int n = CopyCount();
  const int32_t keep = NodeCount();
  int made = 0;
  for (int i = 1; i <= n; i++) {
    const int32_t b = NextBlk("ErCopyBARot.rbblknum");
    if (b < 0) break;
    if (!iNodeRoom(2)) break;
    const int32_t p = NewNode(PoiDef[0][0], PoiDef[0][1], PoiDef[0][2]);
    const int32_t q = NewNode(PoiDef[1][0], PoiDef[1][1], PoiDef[1][2]);
    jCopBlk2(BlkDef[0], b, 0, p, q, i * deg, 0);
    NodeCountSet(keep);
    RegNewBlkDirect(b);
    made++;
  }
  NodeCountSet(keep);
  SayCopies("CopyBARot.CopiesMade=", made);
}

void CopyBAMirror() {
  if (!BlkAOk("ErCopyBAMirr.BlkA")) return;
  const int32_t b = NextBlk("ErCopyBAMirr.rbblknum");
  if (b < 0) return;
  static const char* const kTags[3] = {"ErCopyBAMirrt.PA.x", "ErCopyBAMirrt.PB.x", "ErCopyBAMirrt.PC.x"};
  for (int r = 0; r < 3; r++)
    if (!PoiSet(r)) {
      PrnLabelNum(kTags[r], PoiDef[r][0]);
      return;
    }
  const int32_t keep = NodeCount();
  int made = 0;
  if (iNodeRoom(3)) {
    const int32_t v = NewNode(PoiDef[0][0], PoiDef[0][1], PoiDef[0][2]);
    const int32_t p = NewNode(PoiDef[1][0], PoiDef[1][1], PoiDef[1][2]);
    const int32_t q = NewNode(PoiDef[2][0], PoiDef[2][1], PoiDef[2][2]);
    jCopBlk2(BlkDef[0], b, v, p, q, 0.0, 1);
    NodeCountSet(keep);
    RegNewBlkDirect(b);
    made = 1;
  }
  NodeCountSet(keep);
  SayCopies("CopBlkAMr.CopiesMade=", made);
}

}  // namespace viewcommands

// ---------------------------------------------------------------------------
// The save area of the ABC registers: points, links, blocks, numbers and
// faces (not the vectors nor the strings).

double PoiDefSave[NPoiDef][3], LinkDefSave[NLinkDef][6], VarDefSave[NVarDef];
int32_t BlkDefSave[NBlkDef], FaceDefSave[NFaceDef];

void SaveABC() {
  memcpy(PoiDefSave, PoiDef, sizeof PoiDefSave);
  memcpy(LinkDefSave, LinkDef, sizeof LinkDefSave);
  memcpy(BlkDefSave, BlkDef, sizeof BlkDefSave);
  memcpy(VarDefSave, VarDef, sizeof VarDefSave);
  memcpy(FaceDefSave, FaceDef, sizeof FaceDefSave);
}

void ResmABC() {
  memcpy(PoiDef, PoiDefSave, sizeof PoiDefSave);
  memcpy(LinkDef, LinkDefSave, sizeof LinkDefSave);
  memcpy(BlkDef, BlkDefSave, sizeof BlkDefSave);
  memcpy(VarDef, VarDefSave, sizeof VarDefSave);
  memcpy(FaceDef, FaceDefSave, sizeof FaceDefSave);
}

void ToggleMenuSw() {
  if (BigMenuMode == 1) BigMenuMode = 0;
  else if (BigMenuMode == 0) BigMenuMode = 1;
}

// ---------------------------------------------------------------------------
// The graphic windows of the z-order stack: how many are minimised, and two
// to four of them tiled side by side and in quarters.

namespace viewcommands {

// The graphic windows of the stack in stack order, up to the first 0.
int StackGraWins(int* out) {
  int n = 0;
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    const int wn = ZStack[i];
    if (wn <= 0 || wn >= NWin || WinKind[wn] != WkGraphic) continue;
    if (n < NZStack) out[n++] = wn;
  }
  return n;
}

void Place(int wn, int left, int top, int width, int height) {
  WinLeft[wn] = WinSvLeft[wn] = left;
  WinTop[wn] = WinSvTop[wn] = top;
  WinWidth[wn] = WinSvWidth[wn] = width;
  WinHeight[wn] = WinSvHeight[wn] = height;
}

}  // namespace viewcommands

int CntSleepingGraWins() {
  int wins[NZStack];
  const int n = viewcommands::StackGraWins(wins);
  int sleeping = 0;
  for (int i = 0; i < n; i++)
    if (WinState[wins[i]] == WsMin) sleeping++;
  return sleeping;
}

void ArrangeWins() {
  using namespace viewcommands;
  int w[NZStack];
  const int n = StackGraWins(w);
  if (n < 2 || n > 4) return;
  const int h = GWinW / 2, v = GWinH / 2;
  if (n == 2) {
    Place(w[0], 50, 0, h, GWinH);
    Place(w[1], h + 50, 0, h, GWinH);
  } else if (n == 3) {
    Place(w[0], 50, 0, h, GWinH);
    Place(w[1], h + 50, 0, h, v);
    Place(w[2], h + 50, v, h, v);
  } else {
    Place(w[0], 50, 0, h, v);
    Place(w[1], h + 50, 0, h, v);
    Place(w[2], 50, v, h, v);
    Place(w[3], h + 50, v, h, v);
  }
  RedrawAllWindows();
}

namespace viewcommands {

void Attention(const char* text, unsigned pause) {
  ClrWnTxt(0);
  AddWnTxt(0, text);
  AddWnTxt(0, " !!! !!!");
  ShwT(0);
  Delay(pause);
}


// A new graphic window, the graphic windows then tiled. A minimised graphic
// window, seven graphic windows or no free window number refuse it.
void OpnGW() {
  if (CntSleepingGraWins() >= 1) {
    Attention("ThereIsSleepingWin(MinimizedIcon).NotOpenWin.", 20000);
    return;
  }
  int graphic = 0;
  for (int wn = 1; wn < NWin; wn++)
    if (WinKind[wn] == WkGraphic) graphic++;
  if (graphic >= 7) {
    Attention("NumOfGraphicWindows-Over7.NotOpenWin.", 20000);
    return;
  }
  const int wn = OpenMenuWin(WkGraphic, WinCascadeStep, 0);
  if (wn == 0) {
    Attention("CanNotOpenWin.NoMinimizedIconPlace.", 80000);
    return;
  }
  LastOpenedWin = wn;
  TakeCascadeStep();
  ArrangeWins();
  FitToScene(wn);
  if (DrawMode == 2 || UseBitMapSw == 0) {
    Attention("MultiGraWins and(Hidden or BitMapOff) is NotAbleNow.", 80000);
    UseBitMapSw = 1;
    DrawMode = 1;
  }
  PutWnTxt(0, "  MultiGraphicWindows,BitMapOn,HiddenDrawOff.");
  ShwT(0);
  RedrawAllWindows();
}

}  // namespace viewcommands

// ---------------------------------------------------------------------------
// The scene memory: the geometry kept in save slot 2 with its face and block
// counts beside it; 0 faces kept means nothing is kept.

void iSvGeo() {
  if (rbpfl != 0 && rbblknum != 0) {
    TPFaceCount = rbpfl;
    TPBlkCount = rbblknum;
    SaveGeomSlot2();
    return;
  }
  TraceNewLine();
  PrnLabelNum("Er.iSvGeo.2", 0);
  PrnText("EriSvGeo.2");
}

void iRestoreGeo() {
  if (TPFaceCount == 0) return;
  // Counts that no table holds cannot have been kept: nothing is restored.
  if (TPFaceCount < 0 || TPFaceCount > FaceMax || TPBlkCount < 0 || TPBlkCount > BlkMax) return;
  rbpfl = TPFaceCount;
  rbblknum = (int16_t)TPBlkCount;
  RestoreGeomSlot2();
}

namespace viewcommands {

// The view commands of the menu-command list, by their handler names: 1 when
// the command ran, 2 when it ran and the command in progress ends.
int VwXDraw() { AxisView(0); return 2; }
int VwYDraw() { AxisView(1); return 2; }
int VwZDraw() { AxisView(2); return 2; }
int VwRotate() { RotateView(); return 2; }
int VwChngView1() { StepViewAngle(true); return 1; }
int VwChangeVw2() { StepViewAngle(false); return 1; }
int VwAbov2Dire() {
  if (ViewAngleDir == 0) ViewAngleDir = 1;
  else if (ViewAngleDir == 1) ViewAngleDir = 0;
  return 1;
}
int VwLdViewInf() { LoadViews(); return 2; }
int VwSvViewInf() { SaveViews(); return 2; }
int VwAngDegree() { StepRotAngle(); return 2; }
int VwCopyBATrs() { CopyBATrs(); return 1; }
int VwCopyBARot() { CopyBARot(); return 1; }
int VwCopBlkAMr() { CopyBAMirror(); return 1; }
int VwSaveABC() { SaveABC(); return 2; }
int VwResmABC() { ResmABC(); return 2; }
int VwBigSmalMnu() { ToggleMenuSw(); return 2; }
int VwOpnGW() { OpnGW(); return 2; }
int VwForgetScene() {
  TPFaceCount = TPBlkCount = 0;
  return 1;
}
int VwSaveGeo() {
  iSvGeo();
  PutWnTxt(0, "Scene was saved. ");
  ShwT(0);
  return 2;
}
int VwLoadGeo() {
  iRestoreGeo();
  DoVerbByName("ncProcBlkOfNoUseInRestore");
  RedrawAllWindows();
  PutWnTxt(0, "SceneWasResored. if-BitMapOn,DrawnAftCloseMenuOrHitMenuBoxTop ");
  ShwT(0);
  return 2;
}

struct ViewRow {
  int id;
  int (*run)();
};

// The rows of kind View; the other kinds give no row.
const ViewRow kViewRows[] = {
#define VIEWROW_Open(id, handler)
#define VIEWROW_Close(id, handler)
#define VIEWROW_Now(id, handler)
#define VIEWROW_Key(id, handler)
#define VIEWROW_Pick(id, handler)
#define VIEWROW_View(id, handler) {id, handler},
#define VIEWROW_Sentence(id, handler)
#define VIEWROW_None(id, handler)
#define MENU(menu, x, lines)
#define LINE(menu, line, id, kind, handler, en, ja) VIEWROW_##kind(id, handler)
#define SAME(menu, line, id, en, ja)
#define EMPTY(menu, line)
#define CMD(id, kind, handler) VIEWROW_##kind(id, handler)
#include "menus/menucommands.def"
#undef MENU
#undef LINE
#undef SAME
#undef EMPTY
#undef CMD
#undef VIEWROW_Open
#undef VIEWROW_Close
#undef VIEWROW_Now
#undef VIEWROW_Key
#undef VIEWROW_Pick
#undef VIEWROW_View
#undef VIEWROW_Sentence
#undef VIEWROW_None
};

}  // namespace viewcommands

int DoViewMenuCommand(int id) {
  using namespace viewcommands;
  for (const ViewRow& r : kViewRows)
    if (r.id == id) return r.run();
  return 0;
}
