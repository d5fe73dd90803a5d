// Redrawing the windows, the display switches that decide what a graphic
// window shows, and the one pause of the system.
//
// Nothing of the picture is kept between steps but the painter's memory
// bitmap: every redraw draws every window of the z-order stack again,
// graphic windows first (so every other window lies over them), each group in
// stack order, then the pick-mode banner.
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "settings/settings.h"
#include "store/store.h"

int GWinCount = 0;
int UseBitMapSw = 1;
int DrawMode = 1;
int TraceWinSw = 0;
double MarkPoi[3];
int MarkPoiSw = 0;
int VecFromASw = 0;

int DrawBlkSel = 9999, FaceColour = 3, MarkBlk = 0, MarkBlkColour = 3, BlkNameSw = 0;
int BlkDefSw = 1, BlkDefColour = 2, BlkDefLabelSw = 1;
int FaceDefSw = 1, FaceDefColour = 2, FaceDefLabelSw = 1;
int PoiDefSw = 1, PoiDefColour = 1, PoiDefLabelSw = 1;
int VecDefSw = 1, VecDefColour = 1, VecDefLabelSw = 1;
int LinkDefSw = 1, LinkDefColour = 2, LinkDefLabelSw = 1;
int AxisMode = 0, AxisColourX = 1, AxisColourY = 2, AxisColourZ = 3, AxisLabelSw = 1;
int BlnSw = 0, BlnColour = 2, BlnLabelSw = 0;
int MassSw = 0, MassColour = 3, MassLabelSw = 0;
int BlkDispSw = 0, BlkDispColour = 2, BlkDispLabelSw = 0;
int Blk2DispSw = 0, Blk2DispColour = 2, Blk2DispLabelSw = 0;
int AxisBSw = 0, AxisBSize = 20, AxisBColour = 3;
int MeshSw = 0, MeshColour = 2, PoiOnMeshSw = 0, PoiWorkColour = 1;
double MarkSizeFactor = 1.0;

// The ESC reset leaves every register and scene display off, every block
// drawn, the axis colours red, green and blue, the mark size 1, the bitmap
// redraw on and the wire frame of all edges.
void ResetDispSwsEsc() {
  BlkDefSw = FaceDefSw = LinkDefSw = PoiDefSw = VecDefSw = 0;
  AxisMode = 0;
  BlnSw = MassSw = 0;
  DrawBlkSel = 9999;
  AxisColourX = 1;
  AxisColourY = 2;
  AxisColourZ = 3;
  MarkSizeFactor = 1.0;
  UseBitMapSw = 1;
  DrawMode = 0;
}

void RedrawAllWindows() {
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    int wn = ZStack[i];
    if (!WnOk(wn) || WinKind[wn] != WkGraphic) continue;
    if (DrawMode == 2 && wn == CurGWin) continue;
    CLRW(wn);
  }
  if (DrawMode != 2) {
    ClrBitMap();
    ClrScanLines();
  }
  DrawWindows();
}

void DrawWindows() {
  if (DrawMode != 2) ClearScreen();
  GWinCount = 0;
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    int wn = ZStack[i];
    if (!WnOk(wn) || WinKind[wn] != WkGraphic) continue;
    GWinCount++;
    Draw1Win(wn);
  }
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    int wn = ZStack[i];
    if (WnOk(wn) && WinKind[wn] != WkGraphic) Draw1Win(wn);
  }
  ShowPickModeBanner();
}

void RedrawAllBitMap() {
  GWinCount = 0;
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    int wn = ZStack[i];
    if (!WnOk(wn) || WinKind[wn] != WkGraphic) continue;
    GWinCount++;
    CLRW(wn);
  }
  DrawBitMapL();
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    int wn = ZStack[i];
    if (!WnOk(wn) || WinKind[wn] != WkGraphic) continue;
    if (WinState[wn] == WsNormal || WinState[wn] == WsMax) {
      DrwWinFrame(wn);
      DrwIcon(wn, 1);
      DrwIcon(wn, 2);
      if (wn != CurGWin) DrwIcon(wn, 3);
      DrwSizeGrip(wn);
    }
    DrwWinOverlay(wn);
    if (WinState[wn] == WsMin) {
      CLRW(wn);
      DrwIconLabel(wn);
    }
  }
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    int wn = ZStack[i];
    if (WnOk(wn) && WinKind[wn] != WkGraphic) Draw1Win(wn);
  }
  ShowPickModeBanner();
}

namespace redraw {

// The layers of a graphic window, each later one on top: the faces (painted
// or as wire frames), the registers, the vector from register A, the axes,
// balloons and mass points, the mesh grid, the mark and the mesh points.
// The overlay after the bitmap leaves out the faces and the vector. With the
// node area full nothing of the window is drawn.
void GWinContents(int wn, bool faces, bool vecFromA) {
  const int32_t keep = rgh;
  if (!iNodeRoom(64)) return;
  if (faces) {
    RPFMode = 0;
    if (DrawMode == 2) PaintWinByView(wn);
    else RPF(wn);
  }
  DispBOnRbBlkDef(wn);
  DispFaceDef(wn);
  DispLinkDef(wn);
  DispPoiDef(wn);
  DispVecDef(wn);
  if (vecFromA && VecFromASw == 1) DrawVcFrmPANE(CurGWin, PoiDef[4][0], PoiDef[4][1], PoiDef[4][2]);
  DispAxisWcs(wn);
  DispBaloon(wn, 10.0);
  DispMass(wn, 10.0);
  DispMeshGrid(wn);
  if (MarkPoiSw == 1) DrwPoiMark(wn, MarkPoi[0], MarkPoi[1], MarkPoi[2]);
  if (PoiPicked == 1) DrwPoiMark(wn, CurPoi[0], CurPoi[1], CurPoi[2]);
  DispMeshMarks(wn, 2);
  rgh = keep;
}

}  // namespace redraw

void Draw1Win(int wn) {
  if (!WnOk(wn)) return;
  if (WinWidth[wn] < 42) WinWidth[wn] = 42;
  if (WinHeight[wn] < 42) WinHeight[wn] = 42;
  const int kind = WinKind[wn];
  if ((ScrollOpen != 1 || kind != WkMenu) && !(DrawMode == 2 && wn == CurGWin)) CLRW(wn);
  if (TraceWinSw == 1) {
    PrnLabelNum("Draw1Win.wn=", wn);
    PrnLabelNum("Draw1Win.t=", kind);
  }
  switch (kind) {
    case WkGraphic:
      if (WinState[wn] == WsMin) {
        DrwIconLabel(wn);
        break;
      }
      DrwWinFrame(wn);
      DrwIcon(wn, 1);
      DrwIcon(wn, 2);
      if (wn != CurGWin) DrwIcon(wn, 3);
      DrwSizeGrip(wn);
      if (WinState[wn] == WsNormal || WinState[wn] == WsMax) redraw::GWinContents(wn, true, true);
      break;
    case WkText:
      if (WinState[wn] == WsMin) {
        DrwIconLabel(wn);
        break;
      }
      DrwTextWinBar(wn);
      ShwT(wn);
      if (WinInterBox[wn] != 0) DrawInterBox(wn);
      if (wn == StatusWin) DispStatus(wn);
      break;
    case WkMenu:
      if (ScrollOpen == 1) break;
      DrwWinFrame(wn);
      PutMenuBox(wn);
      break;
    case WkSenBox1:
      if (WnOk(SIWBoxWin)) DrawSIWRTB(SIWBoxWin);
      break;
    case WkSmallBox:
      DrwWinFrame(wn);
      DrwIcon(wn, 3);
      ShwT(wn);
      break;
    case WkSenBox2:
      DrwWinFrame(wn);
      DrawSIWRTB(wn);
      break;
    case WkSentence:
      DrwWinFrame(wn);
      if (SIWWin != 0) DrawSIW(wn);
      break;
    case WkScroll:
      if (ScrollOpen != 1) break;
      DrwWinFrame(wn);
      SBComndName(ScrollWin, ScrollBoard);
      break;
    default:
      break;
  }
}

void DrwWinOverlay(int wn) {
  if (!WnOk(wn) || WinState[wn] == WsMin) return;
  redraw::GWinContents(wn, false, false);
}

void DispBlkDefAll(int wn) {
  int s = BlkDefSw, c = BlkDefColour, l = BlkDefLabelSw;
  BlkDefSw = BlkDefColour = BlkDefLabelSw = 1;
  DispBOnRbBlkDef(wn);
  BlkDefSw = s;
  BlkDefColour = c;
  BlkDefLabelSw = l;
}

void DrawWinAllSw(int wn) {
  int s = FaceDefSw, c = FaceDefColour, l = FaceDefLabelSw;
  FaceDefSw = FaceDefColour = FaceDefLabelSw = 1;
  DispFaceDef(wn);
  FaceDefSw = s;
  FaceDefColour = c;
  FaceDefLabelSw = l;
}


// ---------------------------------------------------------------------------
// The screen clear, the pick banner and the windows drawn again.

int32_t PickBanner = 0;
double CurPoi[3];
int PoiPicked = 0;

void ClearScreen() {
  SelectBrush7();
  DrawRect(0, 0, ClientW, ClientH);
  RestoreBrush();
}

// The codes are the first states of the pick commands whose banner this is.
void ShowPickModeBanner() {
  SetPrnXY(80, 20);
  switch (PickBanner) {
    case 5:
      PrnText("PickOb ");
      PrnText("DoOneClick                   ");
      break;
    case 6:
      PrnText("ChView ");
      PrnText("DoOneClick                   ");
      break;
    case 7:
      PrnText("VarExp ");
      PrnText("DoDrug(CenToOut or OutToCen )");
      break;
    case 1015: PrnText("2DDraw>PickMeshPoi DoPickPoi       "); break;
    case 1016: PrnText("2DDraw>PickMeshPoiC DoPickPois  'e'=Stop"); break;
    case 1017: PrnText("2DDraw>DelPoi DoPickPoi           "); break;
    case 1018: PrnText("2DDraw>AddPois DoPickPois          "); break;
    case 1019: PrnText("2DDraw>ChangePoiByKeyin HitPoiToBeChng "); break;
    default: break;
  }
}

void RedrawWindows() {
  if (GWinCount >= 2) {
    DrawWindows();
    ShowStatusSw();
  } else if (UseBitMapSw == 1 || iMS == 2) {
    RedrawAllBitMap();
    ShowStatusSw();
  } else if (UseBitMapSw == 0) {
    DrawWindows();
    ShowStatusSw();
  }
}
