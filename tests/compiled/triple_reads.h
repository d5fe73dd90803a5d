// A triple read back as the words read it, for the tests of words over
// records and kinds.
#pragma once

#include "translator/compiled_fixture.h"

// The first value of (o, a) as a code, 0 when none.
inline UL FirstValOf(UL o, UL a) {
  to = o;
  ta = a;
  tv = oque;
  oTP();
  return CodeOf(otq3ed());
}
