// How the run-time library hands its answers back to compiled code: a code
// or a count as a double, and a test's truth, which is also left in oifret for
// the `if` that follows it.
#pragma once

#include "tlan/tlan.h"
#include "translator/translator.h"

inline double U(UL c) { return (double)c; }
inline double Truth(bool t) {
  oifret = t ? 1 : 0;
  return t ? 1.0 : 0.0;
}
