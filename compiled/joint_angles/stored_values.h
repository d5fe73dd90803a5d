// The store step that the joint-angle words share: a value put in place of
// all the values an attribute held.
#pragma once

#include "compiled/startup/word_steps.h"

namespace stored_values {

// Replaces the values under a of o by the one value v: a number attribute
// keeps every number stored under it, so the old ones go first.
inline void Replace(double o, double a, double v) {
  sfDelAtr(o, a);
  word_steps::Store(o, a, v);
}

}  // namespace stored_values
