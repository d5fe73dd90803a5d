// One number printed at the text position through a printf format, by way of
// the message buffer MsgBuf, which keeps the text afterwards.
#pragma once

#include <cstdio>

#include "store/store.h"

inline void Say(const char* fmt, long n) {
  snprintf(MsgBuf, sizeof MsgBuf, fmt, n);
  PrnText(MsgBuf);
}
