// Small steps on values that several words of this section take: a number
// test read through oifret, and the replacing and removing of an object's
// values under an attribute.
#pragma once

#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace value_steps {

// x >= y, as the run-time library's test says it through oifret.
inline bool AtOrAbove(double x, double y) {
  sfGeReal(x, y);
  return oifret == 1;
}

// Removes attribute a of o with all its values, whether a is a number
// attribute (sfDelAtr) or holds words and rings (sf18500).
inline void RemoveAtr(double o, UL a) {
  sfDelAtr(o, a);
  sf18500(o, a);
}

}  // namespace value_steps
