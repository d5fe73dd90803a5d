// The range check of a window number for the screen's drawing steps,
// reported like the kernel's checks of its tables.
#pragma once

#include "geometry/geometry.h"
#include "screen/screen.h"

// A window number of the table, 0 included; otherwise reported ("wn") and
// false.
inline bool WnInRange(int wn, const char* where) {
  if (wn >= 0 && wn < NWin) return true;
  ReportOvr(where, "wn", wn);
  return false;
}
