// The message window of a command in progress: how a prompt is put into it
// (laid out by the screen's PrnWinLines) and the notice that a command has
// finished.
#include <cstring>

#include "app/app.h"
#include "screen/screen.h"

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

void PrnCommandFin() { PrnText("        CommandFin"); }
