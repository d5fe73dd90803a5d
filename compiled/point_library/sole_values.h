// The sole value of an attribute: a word that keeps exactly one value under
// an attribute deletes every value it has before storing the new one.
#pragma once

#include "compiled/startup/word_steps.h"

namespace sole_values {

// (o, a) := v alone: every earlier value of a on o is deleted first.
inline void Replace(double o, double a, double v) {
  sfDelAtr(o, a);
  word_steps::Store(o, a, v);
}

}  // namespace sole_values
