// The least of the window table the shell needs: window texts, the rectangles
// of the windows and the window globals. The table grows into the full window
// system (kinds, z-order, title bars) where those are built.
#include <cstring>

#include "screen/screen.h"

char WinText[30][400];
int WinLeft[30], WinTop[30], WinWidth[30], WinHeight[30];
int iWn1stTx = 0;
int CurGWin = 0;
int HitWin = 0;
int TopGWin = 0;

int PutWnTxt(int wn, const char* text) {
  if (wn == 0) wn = iWn1stTx;
  if (wn <= 0 || wn >= 30 || !text) return 0;
  size_t n = strlen(text);
  size_t keep = n > 397 ? 397 : n;
  memcpy(WinText[wn], text, keep);
  WinText[wn][keep] = 0;
  return n == keep;
}

// Prints a window's text from its corner (2 right, 18 below the top).
void ShwT(int wn) {
  if (wn == 0) wn = iWn1stTx;
  if (wn <= 0 || wn >= 30) return;
  PrnTextXY(WinLeft[wn] + 2, WinTop[wn] + 18, WinText[wn]);
}

void DefUprBar() {}
void IniWinAxis(int) {}
void ClrCandUNum() {}
void IniWinLayout() {}
void ClrBalloonCounts() {}
void ClrMassPoiCounts() {}
void ClrScanLines() {}
void ClrPoiDefs() {}
void IniUserPart() {}
void ShowStatusSw() {}
