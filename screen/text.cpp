// The screen's side of the text output, and the box key-in line.
//
// The running cursor and PrnText with its kin are the store's; the screen
// lends them the drawing onto the view and the writing of the current message
// window, putting both into the store's hooks when the program starts.
#include <cstdio>
#include <cstring>

#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"

char KeyInLine[400];

namespace screen_text {

void DrawTextAt(int x, int y, const char* text, size_t n) {
  if (ViewDC && n > 0) ViewDC->TextOut(x, y, text, (int)n);
}

// The message window shows the text; without one the trace keeps it.
void WriteMsgWin(const char* text) {
  if (!WnOk(iWn1stTx)) {
    TraceNewLine();
    TraceStr(text);
    return;
  }
  PutWnTxt(0, text);
  ShwT(0);
}

}  // namespace screen_text

void HookScreenText() {
  using namespace screen_text;
  ScreenTextHook = DrawTextAt;
  MsgWinTextHook = WriteMsgWin;
}

namespace screen_text {

// Set before main runs, in every program that has the screen; the window
// table's start sets them again.
const bool kTextHooked = (HookScreenText(), true);

}  // namespace screen_text

void PrnCharXY(int x, int y, char c) { screen_text::DrawTextAt(x, y, &c, 1); }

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
