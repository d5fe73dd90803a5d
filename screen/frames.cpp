// What a window looks like around its contents: its background, title bar,
// title-bar buttons, size grip and icon; and every hit test of a point
// against windows, buttons, icons and menu lines.
//
// A window is drawn where it stands: in its rectangle, over the whole client
// area while maximised, as its 80 x 18 icon while minimised. The hit tests
// follow the same rule, so what is seen is what is hit. Points are compared
// as unsigned, as the window system always has: a negative point lies in no
// window.

#include <cstdio>

#include "menus/menus.h"
#include "screen/screen.h"
#include "settings/settings.h"

namespace screen_frames {

bool MinimisableKind(int wn) {
  return WinKind[wn] == WkGraphic || WinKind[wn] == WkText;
}

// The menu window whose thirteenth line holds the enlarge item, in big-menu
// mode, is drawn and hit 140 wide.
int MenuWidthOf(int wn) {
  if (WinKind[wn] == WkMenu && BigMenuMode == 1 && WinItems[wn][12] == 542) return BigMenuWinW;
  return WinWidth[wn];
}

// The rectangle a window covers as drawn.
struct Rect {
  int64_t l, t, w, h;
};
Rect DrawnRect(int wn) {
  if (MinimisableKind(wn) && WinState[wn] == WsMax) return {0, 0, ClientW, ClientH};
  if (MinimisableKind(wn) && WinState[wn] == WsMin) return {WinIconX[wn], WinIconY[wn], IconW, IconH};
  int w = MenuWidthOf(wn);
  if (WinKind[wn] == WkScroll) w = SBWidth;
  return {WinLeft[wn], WinTop[wn], w, WinHeight[wn]};
}

void FillRect(const Rect& r) {
  DrawRect(Sat(r.l), Sat(r.t), Sat(r.l + r.w), Sat(r.t + r.h));
}

}  // namespace screen_frames

void CLRW(int wn) {
  using namespace screen_frames;
  if (!WnOk(wn)) return;
  Rect r = DrawnRect(wn);
  int brush = 0;
  switch (WinKind[wn]) {
    case WkGraphic:
    case WkText:
      brush = WinState[wn] == WsMin ? 3 : 7;
      break;
    case WkMenu:
    case WkSenBox1:
    case WkSmallBox:
      brush = 7;
      break;
    case WkCommand:
      brush = 1;
      break;
    default:
      break;  // the sentence window, its second box and the scroll board keep the brush selected
  }
  if (brush) SelectBrushN(brush);
  FillRect(r);
  if (brush) RestoreBrush();
}

namespace screen_frames {

// The right edge and the top of the title bar as drawn.
void BarEdges(int wn, int64_t* right, int64_t* top, int64_t* left, int64_t* width) {
  if (MinimisableKind(wn) && WinState[wn] == WsMax) {
    *left = 0;
    *top = 0;
    *width = ClientW;
  } else {
    *left = WinLeft[wn];
    *top = WinTop[wn];
    *width = WinWidth[wn];
  }
  *right = *left + *width;
}

}  // namespace screen_frames

void DrwWinFrame(int wn) {
  if (!WnOk(wn)) return;
  int64_t right, top, left, width;
  screen_frames::BarEdges(wn, &right, &top, &left, &width);
  int brush = 3;
  if (WinKind[wn] == WkGraphic && wn != TopGWin) brush = 7;
  SelectBrushN(brush);
  DrawRect(Sat(left), Sat(top), Sat(right), Sat(top + TitleBarH));
  RestoreBrush();
}

void DrwSizeGrip(int wn) {
  if (!WnOk(wn) || WinState[wn] == WsMin) return;
  int64_t right, bottom;
  if (screen_frames::MinimisableKind(wn) && WinState[wn] == WsMax) {
    right = ClientW;
    bottom = ClientH;
  } else {
    right = (int64_t)WinLeft[wn] + WinWidth[wn];
    bottom = (int64_t)WinTop[wn] + WinHeight[wn];
  }
  MoveToXY(Sat(right - 9), Sat(bottom - 1));
  LineToXY(Sat(right - 1), Sat(bottom - 9));
}

// The title bar, its buttons and the size grip of a text window, drawn again
// after its area was cleared.
void DrwTextWinBar(int wn) {
  if (!WnOk(wn) || WinState[wn] == WsMin) return;
  DrwWinFrame(wn);
  DrwSizeGrip(wn);
  DrwIcon(wn, 1);
  DrwIcon(wn, 2);
  if (wn != iWn1stTx) DrwIcon(wn, 3);
}

// A minimised graphic or text window shows its kind and number on its icon
// ("GWin4", "TWin5"), so that a user can tell the icons apart.
void DrwIconLabel(int wn) {
  if (!WnOk(wn) || !screen_frames::MinimisableKind(wn) || WinState[wn] != WsMin) return;
  char label[16];
  snprintf(label, sizeof label, "%cWin%d", WinKind[wn] == WkGraphic ? 'G' : 'T', wn);
  SetPrnXY(WinIconX[wn] + 2, WinIconY[wn] + 1);
  PrnText(label);
}

void DrwIcon(int wn, int button) {
  if (!WnOk(wn) || button < 1 || button > 3) return;
  int64_t right, top, left, width;
  screen_frames::BarEdges(wn, &right, &top, &left, &width);
  int k = button == 1 ? 3 : button == 2 ? 2 : 1;
  uint32_t x = (uint32_t)(right - 12 * k), y = (uint32_t)top;
  if (x >= 20000 || y >= 20000) {
    PrnLabelNum("ErDrwIcon.x=", x);
    PrnLabelNum(",y=", y);
    return;
  }
  int X = (int)x, Y = (int)y;
  SelectBrushN(7);
  DrawRect(X, Y, X + WinBtnW, Y + WinBtnH);
  RestoreBrush();
  SelectPenN(5);
  if (button == 1) {
    MoveToXY(X + 4, Y + 8);
    LineToXY(X + 8, Y + 8);
  } else if (button == 2) {
    int a = WinState[wn] == WsNormal ? 2 : 4, b = WinState[wn] == WsNormal ? 10 : 8;
    MoveToXY(X + a, Y + a);
    LineToXY(X + a, Y + b);
    LineToXY(X + b, Y + b);
    LineToXY(X + b, Y + a);
    LineToXY(X + a, Y + a);
  } else {
    MoveToXY(X, Y + 1);
    LineToXY(X + 12, Y + 11);
    MoveToXY(X, Y + 11);
    LineToXY(X + 12, Y);
  }
  RestorePen();
}

void DrawColLine(int colour, int x1, int y1, int x2, int y2) {
  if (colour < 1 || colour > 3) return;
  SelectPenN(colour);
  MoveToXY(x1, y1);
  LineToXY(x2, y2);
  RestorePen();
}

void DrawCrossMark(int colour, int x, int y, int d) {
  DrawColLine(colour, Sat((int64_t)x - d), y, Sat((int64_t)x + d), y);
  DrawColLine(colour, x, Sat((int64_t)y - d), x, Sat((int64_t)y + d));
}

// Rows y0 to y1 - 1 and columns x0 to x1 - 1 of the 1,200-byte-wide raster;
// what lies outside the raster is left alone.
void FillRasterRect(int x0, int y0, int x1, int y1, int value) {
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > iVdmx) x1 = iVdmx;
  if (y1 > iVdmy) y1 = iVdmy;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) VdmBitMap[(size_t)y * 1200 + (size_t)x] = (unsigned char)value;
}

// ---------------------------------------------------------------------------
// Hit tests.

namespace screen_frames {

int InRect(int64_t x, int64_t y, int64_t l, int64_t t, int64_t w, int64_t h) {
  uint32_t ux = (uint32_t)x, uy = (uint32_t)y;
  uint32_t ul = (uint32_t)l, ut = (uint32_t)t;
  uint32_t ur = (uint32_t)(l + w), ub = (uint32_t)(t + h);
  return ul <= ux && ux <= ur && ut <= uy && uy <= ub;
}

}  // namespace screen_frames

int IfPoiInRect(int x, int y, int left, int top, int width, int height) {
  return screen_frames::InRect(x, y, left, top, width, height);
}

int IfPoiInWin(int x, int y, int wn) {
  using namespace screen_frames;
  if (!WnOk(wn)) return 0;
  Rect r = DrawnRect(wn);
  if (WinKind[wn] == WkScroll) r.w = WinWidth[wn];
  return InRect(x, y, r.l, r.t, r.w, r.h);
}

int IfWinsOverlap(int a, int b) {
  if (!WnOk(a) || !WnOk(b)) return 0;
  auto corners = [](int p, int q) {
    int64_t l = WinLeft[p], t = WinTop[p], r = l + WinWidth[p], btm = t + WinHeight[p];
    const int64_t xs[4] = {l, r, l, r}, ys[4] = {t, t, btm, btm};
    for (int i = 0; i < 4; i++)
      if (screen_frames::InRect(xs[i], ys[i], WinLeft[q], WinTop[q], WinWidth[q], WinHeight[q])) return true;
    return false;
  };
  return corners(a, b) || corners(b, a);
}

namespace screen_frames {

// The place of a window on the z-order stack (0 the bottom), -1 when it is
// not there.
int StackPlace(int wn) {
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++)
    if (ZStack[i] == wn) return i;
  return -1;
}

}  // namespace screen_frames

// Where a window's text lines begin, from its left edge: past every menu that
// lies above it on the stack, crosses the band y0..y1 and stands in the left
// half of what is left of the lines (a long sub-menu reaches down over the
// first text window), so that a message printed there stays readable and the
// menu is not written over. The plain offset when no menu stands there or no
// room would be left.
int TextLeftPastMenus(int wn, int64_t y0, int64_t y1) {
  using namespace screen_frames;
  if (!WnOk(wn) || ScrollOpen == 1) return TxtOffX;
  const int pos = StackPlace(wn);
  if (pos < 0) return TxtOffX;
  const int64_t left = WinLeft[wn], right = left + WinWidth[wn];
  int64_t x = left + TxtOffX;
  for (bool moved = true; moved;) {
    moved = false;
    for (int i = pos + 1; i < NZStack && ZStack[i] != 0; i++) {
      const int m = ZStack[i];
      if (WinKind[m] != WkMenu) continue;
      const Rect r = DrawnRect(m);
      if (r.t >= y1 || r.t + r.h <= y0) continue;
      if (r.l + r.w <= x || r.l >= x + (right - x) / 2) continue;
      x = r.l + r.w + TxtOffX;
      moved = true;
    }
  }
  const int64_t off = x - left;
  return off + 16 < WinWidth[wn] ? (int)off : TxtOffX;
}

// After a window was drawn into outside the redraw of all windows, the
// windows above it on the stack that overlap it are drawn again, so that
// they stay whole over it.
void RedrawWinsAbove(int wn) {
  using namespace screen_frames;
  if (!WnOk(wn)) return;
  const int pos = StackPlace(wn);
  if (pos < 0) return;
  const Rect a = DrawnRect(wn);
  for (int i = pos + 1; i < NZStack && ZStack[i] != 0; i++) {
    const int m = ZStack[i];
    const Rect b = DrawnRect(m);
    if (b.l >= a.l + a.w || a.l >= b.l + b.w || b.t >= a.t + a.h || a.t >= b.t + b.h) continue;
    Draw1Win(m);
  }
}

// A window of any other kind wins over a graphic window wherever they lie on
// the stack; the hit window comes to the top.
int HitWinInZStack(int x, int y) {
  int g = 0, o = 0;
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    int wn = ZStack[i];
    if (!IfPoiInWin(x, y, wn)) continue;
    if (WinKind[wn] == WkGraphic) g = wn;
    else o = wn;
  }
  int hit = o ? o : g;
  HitWin = hit;
  if (hit) {
    RemoveFromZStack(hit);
    PushZStack(hit);
  }
  return hit;
}

int HitWinIcon(int x, int y) {
  using namespace screen_frames;
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    int wn = ZStack[i];
    if (!WnOk(wn) || !MinimisableKind(wn) || WinState[wn] != WsMin) continue;
    if (InRect(x, y, WinIconX[wn], WinIconY[wn], IconW, IconH)) return wn;
  }
  return 0;
}

int HitWinButtons(int wn, int x, int y) {
  using namespace screen_frames;
  if (!WnOk(wn)) return 0;
  int64_t right, top, left, width;
  BarEdges(wn, &right, &top, &left, &width);
  int64_t bottom = (MinimisableKind(wn) && WinState[wn] == WsMax) ? (int64_t)ClientH
                                                                  : (int64_t)WinTop[wn] + WinHeight[wn];
  switch (WinKind[wn]) {
    case WkGraphic:
    case WkText:
      if (InRect(x, y, right - 36, top, 12, 12)) return 1;
      if (InRect(x, y, right - 24, top, 12, 12)) return 2;
      if (InRect(x, y, right - 12, top, 12, 12)) return 3;
      if (InRect(x, y, left, top, width, 16)) return 4;
      if (InRect(x, y, right - 9, bottom - 9, 9, 9)) return 5;
      return 0;
    case WkMenu:
    case WkSentence:
    case WkScroll:
      return InRect(x, y, left, top, width, 16) ? 4 : 0;
    case WkSmallBox:
    case WkSenBox2:
      if (InRect(x, y, right - 12, top, 12, 12)) return 3;
      if (InRect(x, y, left, top, width, 12)) return 4;
      if (InRect(x, y, right - 6, bottom - 6, 6, 6)) return 5;
      return 0;
    default:
      return 0;
  }
}

// The line is worked unsigned: a point on the title bar gives a huge line,
// which no menu has.
int HitMenuItem(int wn, int x, int y) {
  if (!WnOk(wn) || WinKind[wn] != WkMenu || !IfPoiInWin(x, y, wn)) return 0;
  uint32_t line = (uint32_t)((int64_t)y - 16 - WinTop[wn]) / 22u;
  if (line >= NWinItems) return 0;
  return WinItems[wn][line];
}

int FindMenuWinOf542() {
  int found = 0;
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) {
    int wn = ZStack[i];
    if (WnOk(wn) && WinKind[wn] == WkMenu && WinItems[wn][12] == 542) found = wn;
  }
  return found;
}
