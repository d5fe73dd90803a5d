// The message window of a command in progress: how a prompt is put into it,
// how a window text is laid out in at most three lines, and the notice that
// a command has finished.
#include <cstring>

#include "app/app.h"
#include "screen/screen.h"

namespace msgwin {

// A printed line holds at most this many characters, whatever the window's
// width asks for.
const int kLineMax = 79;

}  // namespace msgwin

void MsgWin(int wn, int x, int y, const char* text) {
  if (IWTextTraceSw == 1) {
    PrnLabelNum("MsgWin.wn=", wn);
    PrnLabelNum("MsgWin.x,y=", x);
    PrnLabelNum(",", y);
  }
  if (!WnOk(wn)) return;
  static const char kBlanks[] = "                                                 ";  // 49
  const int x0 = Sat((int64_t)WinLeft[wn] + TxtOffX);
  SetPrnXY(x0, Sat((int64_t)WinTop[wn] + TxtOffY));
  PrnText(kBlanks);
  SetPrnXY(x0, Sat((int64_t)WinTop[wn] + 2 * TxtOffY));
  PrnText(kBlanks);
  PutWnTxt(wn, text);
  WinLineChars = 40;
  PrnWinLines(wn, x + TxtOffX, y + TxtOffY, text);
}

// Lines of n characters: 0 to n - 1, n to 2n - 1, 2n to 3n - 1; reading stops
// at the end of the text or after 800 characters. n is held to 79, the
// length a line can hold.
void PrnWinLines(int wn, int x, int y, const char* text) {
  using namespace msgwin;
  if (!WnOk(wn) || !text) return;
  int n = WinLineChars;
  if (n > kLineMax) n = kLineMax;
  if (n < 1) n = 1;
  const size_t len = strnlen(text, 800);
  for (int k = 0; k < 3; k++) {
    if (k > 0 && len < (size_t)(k * n)) break;
    char line[kLineMax + 1];
    size_t from = (size_t)(k * n);
    size_t m = from < len ? len - from : 0;
    if (m > (size_t)n) m = (size_t)n;
    memcpy(line, text + from, m);
    line[m] = 0;
    SetPrnXY(Sat((int64_t)WinLeft[wn] + x), Sat((int64_t)WinTop[wn] + y + (int64_t)SenLineStep * k));
    PrnText(line);
  }
}

void PrnCommandFin() { PrnText("        CommandFin"); }
