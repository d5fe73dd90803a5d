// Small steps that several words of this section share: the answer given
// after the register is released, the kind test of an element, and the
// plain-value test and the store that skips a zero value.
#pragma once

#include <initializer_list>

#include "compiled/library/library.h"

namespace topic_steps {

using namespace library;

// The kind of element o: its first value under 257630.
inline double KindOf(double o) { return Get(o, 257630); }

// Whether k is one of ks.
inline bool AnyOf(double k, std::initializer_list<double> ks) {
  for (double x : ks)
    if (Eq(k, x)) return true;
  return false;
}

// Stores v under (o, a) unless v is 0, which names nothing: a group value
// taken from a ring's head is 0 and is not stored.
inline void StoreValue(double o, double a, double v) {
  if (CodeOf(v) != 0) Store(o, a, v);
}

}  // namespace topic_steps
