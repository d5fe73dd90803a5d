// The removing of an object's values under an attribute, a step that several
// words of this section take.
#pragma once

#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace value_steps {

// Removes attribute a of o with all its values, whether a is a number
// attribute (sfDelAtr) or holds words and rings (sf18500).
inline void RemoveAtr(double o, UL a) {
  sfDelAtr(o, a);
  sf18500(o, a);
}

}  // namespace value_steps
