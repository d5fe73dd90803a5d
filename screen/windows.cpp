// The window table: creating and closing windows, moving, resizing,
// minimising, maximising and restoring them, the icon places and the z-order
// stack.
//
// The stack holds the windows that are drawn and hit, bottom first, ended by
// the first 0; at most 26 are on it. A window keeps its entry in the table
// while it is off the stack, so a number handed out again finds the old
// values until the new window sets them. Every rectangle sum is worked in 64
// bits and held to the 32-bit range: a drag may carry any client pixel.
#include <cstring>

#include "menus/menus.h"
#include "screen/screen.h"
#include "sentence/sentence.h"
#include "settings/settings.h"

int32_t iMS = 0, EvX = 0, EvY = 0, iKS = 0;
uint8_t EvKeyCode = 0;
char iKC = 0;

int WinKind[NWin];
int WinLeft[NWin], WinTop[NWin], WinWidth[NWin], WinHeight[NWin];
int WinState[NWin];
int WinSvLeft[NWin], WinSvTop[NWin], WinSvWidth[NWin], WinSvHeight[NWin];
int WinIconX[NWin], WinIconY[NWin];
int WinTxWin[NWin];
int WinTag[NWin];
int WinLines[NWin];
int WinItems[NWin][NWinItems];
int WinInterBox[NWin];
char WinText[NWin][400];

int ZStack[NZStack];

int CurGWin = 0;
int iWn1stTx = 0;
int HitWin = 0;
int TopGWin = 0;
int StatusWin = 0;
int IBoxWin = 0;
int DragMode = 0;
int DragX = 0, DragY = 0;
int CascadeX = 20, CascadeY = 0;
int IconPlaceX[NIconPlaces], IconPlaceUsed[NIconPlaces], IconPlaceOwner[NIconPlaces];
int BigMenuMode = 0;

int TitleBarH = 16, WinBtnW = 12, WinBtnH = 12;
int GWinW = 560, GWinH = 324, TWinW = 566, TWinH = 110;
int MenuWinW = 84, BigMenuWinW = 140, MenuLineH = 22;
int CmdWinW = 160, CmdWinH = 22;
int TBoxX = 250, TBoxY = 180, TBoxW = 300, TBoxH = 120;
int SBoxX = 200, SBoxY = 40, SBoxW = 300, SBoxH = 80;
int IconW = 80, IconH = 18, IconRowY = 552;
int MinWinW = 80, MinWinH = 20;
int TxtCellW = 12, TxtCellH = 22;
int TxtOffX = 2, TxtOffY = 18;
int SenLineStep = 16;

void IniWinTable() {
  HookScreenText();
  TitleBarH = 16;
  WinBtnW = WinBtnH = 12;
  GWinW = 560;
  GWinH = 324;
  TWinW = 566;
  TWinH = 110;
  MenuWinW = 84;
  BigMenuWinW = 140;
  MenuLineH = 22;
  CmdWinW = 160;
  CmdWinH = 22;
  TBoxX = 250, TBoxY = 180, TBoxW = 300, TBoxH = 120;
  SBoxX = 200, SBoxY = 40, SBoxW = 300, SBoxH = 80;
  IconW = 80;
  IconH = 18;
  IconRowY = ClientH - 18;
  MinWinW = 80;
  MinWinH = 20;
  CascadeX = 20;
  CascadeY = 0;
  for (int k = 0; k < NIconPlaces; k++) {
    IconPlaceX[k] = 2 + 80 * k;
    IconPlaceUsed[k] = 0;
    IconPlaceOwner[k] = 0;
  }
  TxtCellW = 12;
  TxtCellH = 22;
  TxtOffX = 2;
  TxtOffY = 18;
  SenLineStep = 16;
}

// ---------------------------------------------------------------------------
// The z-order stack.

int PushZStack(int wn) {
  for (int i = 0; i < ZStackMax; i++)
    if (ZStack[i] == 0) {
      ZStack[i] = wn;
      return 1;
    }
  return 0;
}

int TopOfZStack() {
  TopGWin = 0;
  if (ZStack[0] == 0) return 0;
  int top = 0;
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    top = ZStack[i];
    if (WnOk(top) && WinKind[top] == WkGraphic) TopGWin = top;
  }
  return top;
}

// The windows above wn move down one place; a window that is not on the
// stack leaves it as it is.
void RemoveFromZStack(int wn) {
  if (ZStack[0] == 0) return;
  int at = -1;
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++)
    if (ZStack[i] == wn) {
      at = i;
      break;
    }
  if (at < 0) return;
  for (int i = at; i < NZStack - 1; i++) ZStack[i] = ZStack[i + 1];
}

int IfInZStack(int wn) {
  if (wn == 0) return 0;
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++)
    if (ZStack[i] == wn) return 1;
  return 0;
}

void ClrZStack() { memset(ZStack, 0, sizeof ZStack); }

void CloseAllInZStack() {
  int copy[NZStack];
  memcpy(copy, ZStack, sizeof copy);
  for (int i = 0; i < NZStack && copy[i] != 0; i++) CloseWin(copy[i]);
}

void ClrWinArgs() { memset(WinTag, 0, sizeof WinTag); }

// ---------------------------------------------------------------------------
// Icon places.

int TakeIconPlace(int wn) {
  for (int k = 0; k < NIconPlaces; k++)
    if (!IconPlaceUsed[k]) {
      IconPlaceUsed[k] = 1;
      IconPlaceOwner[k] = wn;
      return IconPlaceX[k];
    }
  return 0;
}

int FreeIconPlace(int wn) {
  for (int k = 0; k < NIconPlaces; k++)
    if (IconPlaceUsed[k] && IconPlaceOwner[k] == wn) {
      IconPlaceUsed[k] = 0;
      IconPlaceOwner[k] = 0;
      return 1;
    }
  return 0;
}

// ---------------------------------------------------------------------------
// Creating a window.

namespace windows {

void SetRect(int wn, int kind, int x, int y, int w, int h) {
  WinKind[wn] = kind;
  WinState[wn] = WsNormal;
  WinLeft[wn] = x;
  WinTop[wn] = y;
  WinWidth[wn] = w;
  WinHeight[wn] = h;
  WinSvLeft[wn] = x;
  WinSvTop[wn] = y;
  WinSvWidth[wn] = w;
  WinSvHeight[wn] = h;
  WinTxWin[wn] = 0;
  WinIconX[wn] = 0;
  WinIconY[wn] = 0;
}

void AdvanceCascade() {
  CascadeX += 10;
  CascadeY += 10;
  if (CascadeX >= 140) {
    CascadeX = 20;
    CascadeY = 0;
  }
}

// The lowest number of 1 to 25 not on the stack, 0 when there is none.
// Windows 26 to 29 are the templates of the user-menu boxes: they hold the
// boxes' lines and are never handed out.
int FreeWinNumber() {
  for (int wn = 1; wn <= 25; wn++)
    if (!IfInZStack(wn)) return wn;
  return 0;
}

// An icon place for a window that can be minimised; 0 (with the trace line)
// when all eight are taken.
int GiveIconPlace(int wn) {
  int x = TakeIconPlace(wn);
  if (x == 0) {
    PrnLabelNum("ErGenWin.MinIconLocFull.wn=", wn);
    return 0;
  }
  WinIconX[wn] = x;
  WinIconY[wn] = IconRowY;
  return 1;
}

// A window that could not be finished leaves nothing: off the stack, its
// icon place free, its table entry empty. 0 for the caller to return.
int DropHalfMadeWin(int wn) {
  RemoveFromZStack(wn);
  FreeIconPlace(wn);
  WinKind[wn] = 0;
  WinTxWin[wn] = 0;
  WinTag[wn] = 0;
  WinIconX[wn] = WinIconY[wn] = 0;
  return 0;
}

int ClampLines(int lines) {
  if (lines < 0) return 0;
  return lines > NWinItems ? NWinItems : lines;
}

}  // namespace windows

int GenWin(int type, int x, int y, int tag, int lines, int box) {
  using namespace windows;
  int wn = FreeWinNumber();
  if (wn == 0) {
    PrnLabelNum("ErGenW.Ovr1", 0);
    return 0;
  }
  PushZStack(wn);
  bool tagged = type == 0 || type == 1 || type == 6 || type == 7 || type == 9;
  switch (type) {
    case 1:
    case 2: {
      SetRect(wn, type == 1 ? WkGraphic : WkText, CascadeX, CascadeY, type == 1 ? GWinW : TWinW,
              type == 1 ? GWinH : TWinH);
      AdvanceCascade();
      if (!GiveIconPlace(wn)) return DropHalfMadeWin(wn);
      break;
    }
    case 0: {
      SetRect(wn, WkGraphic, Sat((int64_t)CascadeX + 50), CascadeY, GWinW, GWinH);
      WinTag[wn] = tag;
      if (!GiveIconPlace(wn)) return DropHalfMadeWin(wn);
      // The pair is made whole before anything of it is drawn or named.
      int tx = FreeWinNumber();
      if (tx == 0) {
        PrnText("ErGenW.Ovr2");
        return DropHalfMadeWin(wn);
      }
      PushZStack(tx);
      SetRect(tx, WkText, WinLeft[wn], Sat((int64_t)WinTop[wn] + WinHeight[wn]), TWinW, TWinH);
      WinTag[tx] = 0;
      if (!GiveIconPlace(tx)) {
        DropHalfMadeWin(tx);
        return DropHalfMadeWin(wn);
      }
      CurGWin = wn;
      iWn1stTx = tx;
      WinTxWin[wn] = tx;
      AdvanceCascade();
      Draw1Win(wn);
      Draw1Win(tx);
      return tx;
    }
    case 3:
    case 11: {
      lines = ClampLines(lines);
      int h = type == 3 ? lines * MenuLineH + TitleBarH : (SBLines1 + SBLines2 + 1) * MenuLineH;
      SetRect(wn, type == 3 ? WkMenu : WkScroll, x, y, MenuWinW, h);
      WinLines[wn] = lines;
      break;
    }
    case 4:
      SetRect(wn, WkCommand, x, y, CmdWinW, CmdWinH);
      break;
    case 5:
      SetRect(wn, WkText, TBoxX, TBoxY, TBoxW, TBoxH);
      AdvanceCascade();
      WinInterBox[wn] = box;
      if (!GiveIconPlace(wn)) {
        WinInterBox[wn] = 0;
        return DropHalfMadeWin(wn);
      }
      if (box != 0) DrawInterBox(wn);
      break;
    case 6:
      SetRect(wn, WkSentence, SIWLeft, SIWTop, SIWWidth, SIWHeight);
      SIWWin = wn;
      break;
    case 7: {
      SetRect(wn, WkSenBox1, SIWBoxLeft, SIWBoxTop, SIWBoxWidth, SIWBoxHeight);
      if (WnOk(SIWWin) && WinKind[SIWWin] == WkSentence) {
        if (WinWidth[SIWWin] <= WinWidth[wn]) WinWidth[wn] = WinWidth[SIWWin] - 8;
        if (WinHeight[SIWWin] <= WinHeight[wn]) WinHeight[wn] = WinHeight[SIWWin] - 8;
      }
      break;
    }
    case 8:
      SetRect(wn, WkSmallBox, SBoxX, SBoxY, SBoxW, SBoxH);
      break;
    case 9:
      SetRect(wn, WkSenBox2, SIWBoxLeft, Sat((int64_t)SIWBoxTop + 40), SIWBoxWidth, SIWBoxHeight);
      break;
    default:
      WinKind[wn] = type;
      break;
  }
  WinTag[wn] = tagged ? tag : 0;
  Draw1Win(wn);
  return wn;
}

int OpenMenuWin(int type, int tag, int box) {
  int wn = GenWin(type, 0, 0, tag, 0, box);
  if (wn != 0) HitWin = wn;
  return wn;
}

// Windows 1 to 3 (the first menu and the first pair) cannot be closed.
void CloseWin(int wn) {
  if (wn < 4 || wn >= NWin) return;
  PutWnTxt(wn, "");
  if (wn == IBoxWin) WinInterBox[wn] = 0;
  RemoveFromZStack(wn);
  WinKind[wn] = 0;
  WinTxWin[wn] = 0;
  WinTag[wn] = 0;
  ClearScreen();
  RedrawAllBitMap();
  HitWin = TopOfZStack();
  if (SIWWin == wn) SIWWin = 0;
  if (StatusWin == wn) StatusWin = 0;
  FreeIconPlace(wn);
}

// ---------------------------------------------------------------------------
// Moving, resizing, minimising, maximising, restoring.

void MoveWin(int x0, int y0, int x1, int y1, int wn) {
  if (!WnOk(wn) || WinKind[wn] == WkCommand) return;
  int64_t l = (int64_t)WinLeft[wn] + ((int64_t)x1 - x0);
  int64_t t = (int64_t)WinTop[wn] + ((int64_t)y1 - y0);
  WinLeft[wn] = l <= 0 ? 4 : Sat(l);
  WinTop[wn] = t <= 0 ? 2 : Sat(t);
  if (WinKind[wn] == WkSmallBox) {
    SBoxX = WinLeft[wn];
    SBoxY = WinTop[wn];
  }
  WinSvLeft[wn] = WinLeft[wn];
  WinSvTop[wn] = WinTop[wn];
  RedrawAllWindows();
  ClearScreen();
  RedrawWindows();
}

void ResizeWin(int x0, int y0, int x1, int y1, int wn) {
  if (!WnOk(wn) || WinKind[wn] == WkMenu || WinKind[wn] == WkCommand) return;
  int64_t w = (int64_t)WinWidth[wn] + ((int64_t)x1 - x0);
  int64_t h = (int64_t)WinHeight[wn] + ((int64_t)y1 - y0);
  WinWidth[wn] = w <= MinWinW ? MinWinW : Sat(w);
  WinHeight[wn] = h <= 16 ? MinWinH : Sat(h);
  WinSvWidth[wn] = WinWidth[wn];
  WinSvHeight[wn] = WinHeight[wn];
  RedrawAllWindows();
}

namespace windows {

bool Sizeable(int wn) {
  return WnOk(wn) && WinKind[wn] != WkMenu && WinKind[wn] != WkCommand;
}

}  // namespace windows

void MinimizeWin(int wn) {
  if (!windows::Sizeable(wn)) return;
  WinState[wn] = WsMin;
  RedrawAllWindows();
}

void RestoreWin(int wn) {
  if (!windows::Sizeable(wn)) return;
  WinState[wn] = WsNormal;
  WinLeft[wn] = WinSvLeft[wn];
  WinTop[wn] = WinSvTop[wn];
  WinWidth[wn] = WinSvWidth[wn];
  WinHeight[wn] = WinSvHeight[wn];
  FitToScene(wn);
  RedrawAllWindows();
}

void MaximizeWin(int wn) {
  if (!windows::Sizeable(wn)) return;
  WinSvLeft[wn] = WinLeft[wn];
  WinSvTop[wn] = WinTop[wn];
  WinSvWidth[wn] = WinWidth[wn];
  WinSvHeight[wn] = WinHeight[wn];
  WinLeft[wn] = 0;
  WinTop[wn] = 0;
  WinWidth[wn] = ClientW;
  WinHeight[wn] = ClientH;
  WinState[wn] = WsMax;
  FitToScene(wn);
  RedrawAllWindows();
}

void SetWinMaxState(int wn) {
  if (windows::Sizeable(wn)) WinState[wn] = WsMax;
}

// The title-bar buttons and drags of one window named by the caller. Mode 0
// lets only moving and resizing work; mode 1 also the three buttons.
int UprBarCMC(int wn, int mode) {
  if (!WnOk(wn)) return 0;
  if (iMS == 1) {
    int b = HitWinButtons(wn, EvX, EvY);
    if (b == 0) {
      DragMode = 0;
      return 0;
    }
    if (b <= 3 && mode == 0) {
      PutWnTxt(iWn1stTx, "CannotUseThisButton");
      ShwT(iWn1stTx);
      return 1;
    }
    switch (b) {
      case 1:
        MinimizeWin(wn);
        DragMode = 0;
        break;
      case 2:
        if (WinState[wn] != WsMax) return 0;
        RestoreWin(wn);
        DragMode = 0;
        break;
      case 3:
        CloseWin(wn);
        DragMode = 0;
        iMS = 0;
        return 2;
      default:
        DragMode = b;
        DragX = EvX;
        DragY = EvY;
        break;
    }
    iMS = 0;
    return 1;
  }
  if (iMS == 2) {
    if (DragMode == 4) MoveWin(DragX, DragY, EvX, EvY, wn);
    else if (DragMode == 5) ResizeWin(DragX, DragY, EvX, EvY, wn);
    else return 0;
    DragMode = 0;
    iMS = 0;
    return 1;
  }
  return 0;
}
