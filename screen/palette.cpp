// The palette and the drawing primitives on the step's device context.
//
// The 21 pens and 7 brushes exist from static construction to exit; only pen
// 21 changes colour (`SelectPenRGB`). The kept pen and brush are the device
// context's own objects of this step, stored by the two defaults that the
// engine step runs first, so that Restore* goes back to them and not to the
// palette object selected before.
#include "screen/screen.h"

CDC* ViewDC = nullptr;

CPen Palette[22] = {
    CPen(),
    CPen(RGB(255, 0, 0)),     CPen(RGB(0, 255, 0)),     CPen(RGB(0, 0, 255)),
    CPen(RGB(125, 255, 65)),  CPen(RGB(0, 0, 0)),       CPen(RGB(255, 255, 255)),
    CPen(RGB(80, 80, 80)),    CPen(RGB(180, 180, 180)), CPen(RGB(220, 220, 220)),
    CPen(RGB(250, 250, 250)), CPen(RGB(100, 20, 0)),    CPen(RGB(250, 120, 0)),
    CPen(RGB(240, 150, 150)), CPen(RGB(220, 220, 80)),  CPen(RGB(255, 255, 0)),
    CPen(RGB(150, 220, 140)), CPen(RGB(0, 220, 20)),    CPen(RGB(0, 255, 255)),
    CPen(RGB(150, 150, 240)), CPen(RGB(255, 0, 255)),   CPen(RGB(0, 100, 0)),
};

CBrush Brushes[8] = {
    CBrush(),
    CBrush(RGB(255, 0, 0)),     CBrush(RGB(0, 255, 0)), CBrush(RGB(0, 0, 255)),
    CBrush(RGB(125, 255, 65)),  CBrush(RGB(160, 160, 160)), CBrush(RGB(0, 0, 0)),
    CBrush(RGB(255, 255, 255)),
};

namespace palette {

CPen* KeptPen = nullptr;
CBrush* KeptBrush = nullptr;

}  // namespace palette

void SelectPenN(int n) {
  if (n < 1 || n > 21 || !ViewDC) return;
  ViewDC->SelectObject(&Palette[n]);
}
void SelectBrushN(int n) {
  if (n < 1 || n > 7 || !ViewDC) return;
  ViewDC->SelectObject(&Brushes[n]);
}

void ReleaseViewDC() {
  using namespace palette;
  ViewDC = nullptr;
  KeptPen = nullptr;
  KeptBrush = nullptr;
}

void SelectPenDefault() {
  if (!ViewDC) return;
  palette::KeptPen = ViewDC->SelectObject(&Palette[5]);
}
void SelectBrushDefault() {
  if (!ViewDC) return;
  palette::KeptBrush = ViewDC->SelectObject(&Brushes[6]);
}
void RestorePen() {
  using namespace palette;
  if (ViewDC && KeptPen) ViewDC->SelectObject(KeptPen);
}
void RestoreBrush() {
  using namespace palette;
  if (ViewDC && KeptBrush) ViewDC->SelectObject(KeptBrush);
}

void SelectPen1() { SelectPenN(1); }
void SelectPen2() { SelectPenN(2); }
void SelectPen3() { SelectPenN(3); }
void SelectPen4() { SelectPenN(4); }
void SelectPen5() { SelectPenN(5); }
void SelectPen6() { SelectPenN(6); }
void SelectPen7() { SelectPenN(7); }
void SelectPen8() { SelectPenN(8); }
void SelectPen9() { SelectPenN(9); }
void SelectPen10() { SelectPenN(10); }
void SelectPen11() { SelectPenN(11); }
void SelectPen12() { SelectPenN(12); }
void SelectPen13() { SelectPenN(13); }
void SelectPen14() { SelectPenN(14); }
void SelectPen15() { SelectPenN(15); }
void SelectPen16() { SelectPenN(16); }
void SelectPen17() { SelectPenN(17); }
void SelectPen18() { SelectPenN(18); }
void SelectPen19() { SelectPenN(19); }
void SelectPen20() { SelectPenN(20); }
void SelectBrush1() { SelectBrushN(1); }
void SelectBrush2() { SelectBrushN(2); }
void SelectBrush3() { SelectBrushN(3); }
void SelectBrush4() { SelectBrushN(4); }
void SelectBrush5() { SelectBrushN(5); }
void SelectBrush6() { SelectBrushN(6); }
void SelectBrush7() { SelectBrushN(7); }

// Pen 21 is the one object that changes: the old pen goes, a new one comes.
void SelectPenRGB(int r, int g, int b) {
  Palette[21].DeleteObject();
  Palette[21].CreatePen(RGB(r & 255, g & 255, b & 255));
  SelectPenN(21);
}

void SelectPenByCol(int code) {
  switch (code) {
    case 2: SelectPenN(2); break;
    case 1: SelectPenN(3); break;
    case 4: SelectPenN(1); break;
    case 6: SelectPenN(4); break;
    case 0: SelectPenN(5); break;
    case 7: SelectPenN(6); break;
    default: break;
  }
}

void SelectBrushByCol(int code) {
  switch (code) {
    case 2: SelectBrushN(2); break;
    case 1: SelectBrushN(3); break;
    case 4: SelectBrushN(1); break;
    case 6: SelectBrushN(4); break;
    case 7: SelectBrushN(7); break;
    case 0: SelectBrushN(5); break;
    default: break;
  }
}

void MoveToXY(int x, int y) {
  if (ViewDC) ViewDC->MoveTo(x, y);
}
void LineToXY(int x, int y) {
  if (ViewDC) ViewDC->LineTo(x, y);
}
void MoveToXY2(int x, int y) { MoveToXY(x, y); }
void LineToXY2(int x, int y) { LineToXY(x, y); }

void DrawRect(int left, int top, int right, int bottom) {
  if (ViewDC) ViewDC->Rectangle(left, top, right, bottom);
}

void SetPixelRGB(int x, int y, int r, int g, int b) {
  if (ViewDC) ViewDC->SetPixel(x, y, RGB(r & 255, g & 255, b & 255));
}

void DrawCell(int i, int j, int s) {
  int64_t l = (int64_t)s * i, t = (int64_t)s * j;
  DrawRect((int)l, (int)t, (int)(l + s), (int)(t + s));
}

void DrawDot2x2(int16_t x, int16_t y) { DrawRect(x, y, x + 2, y + 2); }

// Codes 1..7 pick brushes 1, 2, 3, 4, 6, 5, 7; code 0 keeps the selected brush.
void DrawRectByCol(int code, int x, int y, int w, int h) {
  static const int kBrushOfCode[8] = {0, 1, 2, 3, 4, 6, 5, 7};
  if (code < 0 || code >= 8) return;
  if (code > 0) SelectBrushN(kBrushOfCode[code]);
  int64_t r = (int64_t)x + w, b = (int64_t)y + h;
  DrawRect(x, y, (int)r, (int)b);
  RestoreBrush();
}
