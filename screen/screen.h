// The window system and drawing: what other subsystems may call or read.
//
// All drawing of a step goes to `ViewDC`, the device context the engine step
// keeps for the repaint that runs it; with no context (before the first step,
// or in tests that run no step) drawing calls do nothing and the text cursor
// still moves.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// ---------------------------------------------------------------------------
// Palette and drawing primitives.

extern CDC* ViewDC;
extern CPen Palette[22];    // pens 1..21 (0 unused)
extern CBrush Brushes[8];   // brushes 1..7 (0 unused)

// Forgets the context of a repaint that has ended, with the pen and brush
// kept from it.
void ReleaseViewDC();

void SelectPenDefault();
void SelectPen1(); void SelectPen2(); void SelectPen3(); void SelectPen4();
void SelectPen5(); void SelectPen6(); void SelectPen7(); void SelectPen8();
void SelectPen9(); void SelectPen10(); void SelectPen11(); void SelectPen12();
void SelectPen13(); void SelectPen14(); void SelectPen15(); void SelectPen16();
void SelectPen17(); void SelectPen18(); void SelectPen19(); void SelectPen20();
void SelectPenN(int n);     // pen n of 1..21; other numbers select nothing
void SelectPenRGB(int r, int g, int b);
void RestorePen();
void SelectBrushDefault();
void SelectBrush1(); void SelectBrush2(); void SelectBrush3(); void SelectBrush4();
void SelectBrush5(); void SelectBrush6(); void SelectBrush7();
void SelectBrushN(int n);   // brush n of 1..7; other numbers select nothing
void RestoreBrush();
void SelectPenByCol(int code);
void SelectBrushByCol(int code);

void MoveToXY(int x, int y);
void LineToXY(int x, int y);
// The pair the painter's test views use; same behaviour.
void MoveToXY2(int x, int y);
void LineToXY2(int x, int y);
void DrawRect(int left, int top, int right, int bottom);
void SetPixelRGB(int x, int y, int r, int g, int b);
void DrawCell(int i, int j, int s);
void DrawDot2x2(int16_t x, int16_t y);
void DrawRectByCol(int code, int x, int y, int w, int h);

// ---------------------------------------------------------------------------
// Screen text output.

extern int TextCursorX, TextCursorY;   // the running text cursor, start (10, 0)
extern char KeyInLine[400];            // the box key-in line, at most 399 characters

void PrnText(const char* text);
void SetPrnXY(int x, int y);
void PrnTextXY(int x, int y, const char* text);
void PrnCharXY(int x, int y, char c);
void WrXYPrnShort(int x, int y, int mark, const char* text);
void PrnLabelNum(const char* label, double v);
void ClrKeyInLine();
void PutKeyInLine(const char* text);
void ClearWinTexts();

// The one pause of the system: a busy wait of n x 10,000 empty turns (n held
// to 1,000,000), during which the window keeps showing and no event is handled.
void Delay(unsigned n);
// Tests put a function here to replace the wait (it gets n).
extern void (*DelayHook)(unsigned n);

// ---------------------------------------------------------------------------
// Windows: the least the shell needs until the window system is built.

extern char WinText[30][400];
extern int WinLeft[30], WinTop[30], WinWidth[30], WinHeight[30];
extern int iWn1stTx;     // the current message window
extern int CurGWin;      // the current graphic window
extern int HitWin;       // the active window
extern int TopGWin;      // the topmost graphic window

int PutWnTxt(int wn, const char* text);
void ShwT(int wn);
void DrawWindows();
void RedrawAllBitMap();
void ShowStatusSw();
void DefUprBar();
void IniWinAxis(int wn);
void ClrCandUNum();
void IniWinLayout();
void ClrBalloonCounts();
void ClrMassPoiCounts();
void ClrScanLines();
void ClrPoiDefs();
void IniUserPart();
// Display switches of the register and scene displays after the ESC reset.
void ResetDispSwsEsc();

extern int RedrawCount;      // the redraw counter (2 or more: plain redraw)
extern int PaintDispSw;      // the painted-display switch
extern int DrawMode;         // 0 all edges, 1 no back faces, 2 painted
