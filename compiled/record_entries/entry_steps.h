// Steps that the knowledge-record words of this section share with one
// another, on top of the start-up section's word steps: the mark test, the
// answer of a literal with the condition of another, the stop-flag walk and
// the mode test that chooses the finer form of a step.
#pragma once

#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace entry_steps {

using namespace library;

// The stop-flag walk over ring r: an element is looked at only while the flag
// differs from `stop`; the walk itself runs on to the end of the ring.
template <class F>
inline void StopFlagWalk(double r, double& flag, double stop, F&& body) {
  Walk(r, [&](double x) {
    if (Eq(flag, stop)) return;
    body(x);
  });
}

// The mode test of a call site: the mode level (TLan global 90695) at least
// the site's level, and the threshold guard passing the site's number. Both
// halves always run, the level test first; only the joined answer counts.
inline bool FineMode(double level, double number) {
  double a = sfGeInt(g90695, level);
  double b = sf24892(number);
  sfAnd(a, b);
  return oifret == 1;
}

}  // namespace entry_steps
