// Redrawing the windows, and the one pause of the system.
#include <chrono>

#include "screen/screen.h"

int RedrawCount = 0;
int PaintDispSw = 1;
int DrawMode = 1;

void DrawWindows() {
  for (int wn = 1; wn < 30; wn++)
    if (WinText[wn][0]) ShwT(wn);
}

void RedrawAllBitMap() { DrawWindows(); }

void ResetDispSwsEsc() {
  PaintDispSw = 1;
}

void (*DelayHook)(unsigned n) = nullptr;

// The turns are really spent (the counter is volatile); every thousand units
// the host shows the picture drawn so far and takes the window system's
// events into its queue, so the window does not look hung.
void Delay(unsigned n) {
  if (DelayHook) {
    DelayHook(n);
    return;
  }
  if (n > 1000000) n = 1000000;
  volatile unsigned turn = 0;
  for (unsigned i = 0; i < n; i++) {
    for (int k = 0; k < 10000; k++) turn = turn + 1;
    if (i % 1000 == 999) HostWait(0);
  }
}
