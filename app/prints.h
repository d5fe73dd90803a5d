// One number printed at the text position through a printf format: the pick
// and key-in modes write their read-outs this way.
#pragma once

#include <cstdio>

#include "store/store.h"

inline void PrnF(const char* fmt, double v) {
  char buf[96];
  snprintf(buf, sizeof buf, fmt, v);
  PrnText(buf);
}

inline void PrnL(const char* fmt, long v) {
  char buf[96];
  snprintf(buf, sizeof buf, fmt, v);
  PrnText(buf);
}
