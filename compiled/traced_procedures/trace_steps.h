// Steps the record and plan words of this section share: the test of an
// empty ring, the test of the mode level (TLan global 90695) and the trace
// of a ring on a line of its own, between its label and the closing word
// 135084.
#pragma once

#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace trace_steps {

inline bool AtLeast(double level) { return sfGeReal(g90695, level) == 1; }
inline void TraceRing(UL label, double r) {
  sfTrCRLF();
  sfTrWord(label);
  sf22812(r);
  sfTrWord(135084);
}

}  // namespace trace_steps
