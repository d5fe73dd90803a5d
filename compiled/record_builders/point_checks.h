// The test of the record-builder words whether a value a library word gave
// is a point of the store: a word answers a literal in place of a point when
// it has none to give (no crossing, an empty ring, a vector of length zero).
#pragma once

#include "compiled/library/library.h"

namespace point_checks {

inline bool IsPoint(double p) {
  const UL c = CodeOf(p);
  return c != 0 && c < DDTC && IsPoi(c) != 0;
}

}  // namespace point_checks
