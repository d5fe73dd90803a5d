// Text drawn straight onto the view at the running cursor, the box key-in line
// and the labelled numbers of the trace file.
//
// The cursor counts 10 pixels a character whatever the font draws; after a
// text that takes x to 300 or more the next text starts a new line 20 lower.
// y is never held: texts below the view are simply not seen.
#include <cstdio>
#include <cstring>

#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

int TextCursorX = 10, TextCursorY = 0;
char KeyInLine[400];

static void DrawTextAt(int x, int y, const char* text, size_t n) {
  if (ViewDC && n > 0) ViewDC->TextOut(x, y, text, (int)n);
}

void PrnText(const char* text) {
  if (!text) return;
  size_t n = strlen(text);
  DrawTextAt(TextCursorX, TextCursorY, text, n);
  // Worked in 64 bits: a cursor put anywhere moves on without overflowing.
  TextCursorX = Sat((int64_t)TextCursorX + 10 * (int64_t)n);
  if (TextCursorX >= 300) {
    TextCursorX = 0;
    TextCursorY = Sat((int64_t)TextCursorY + 20);
  }
}

void SetPrnXY(int x, int y) {
  TextCursorX = x;
  TextCursorY = y;
}

void PrnTextXY(int x, int y, const char* text) {
  if (text) DrawTextAt(x, y, text, strlen(text));
}

void PrnCharXY(int x, int y, char c) { DrawTextAt(x, y, &c, 1); }

// The text with a "|" before the character at the mark: the editing position
// of the boxes and the sentence window.
void WrXYPrnShort(int x, int y, int mark, const char* text) {
  char copy[400];
  int k = 0;
  for (int i = 0; text && text[i] != 0 && k < 397 && i < 200; i++) {
    if (i >= 100) {
      char msg[64];
      snprintf(msg, sizeof msg, "ErWrXYPrnShort.l=%d", i);
      PrnText(msg);
      PrnLabelNum("ErWrXYPrnShort.l=", i);
    }
    if (i == mark) copy[k++] = '|';
    if (k < 397) copy[k++] = text[i];
  }
  if (text && mark >= 0 && (size_t)mark == strlen(text) && k < 397) copy[k++] = '|';
  copy[k] = 0;
  SetPrnXY(x, y);
  PrnText(copy);
}

void PrnLabelNum(const char* label, double v) {
  TraceNewLine();
  TraceNumber(label, v);
}

void ClrKeyInLine() { memset(KeyInLine, 0, sizeof KeyInLine); }

void PutKeyInLine(const char* text) {
  ClrKeyInLine();
  if (text) strncpy(KeyInLine, text, 399);
  KeyInLine[399] = 0;
}

// The ESC reset of what the windows show: display switches to their start
// values, every window text emptied, then the switches of the register and
// scene displays as the reset wants them.
void ClearWinTexts() {
  IniDispSws();
  memset(WinText, 0, sizeof WinText);
  ResetDispSwsEsc();
}
