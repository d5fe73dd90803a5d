// The guard every ring walk of the store carries.
//
// A healthy ring comes back to its head; a damaged one may run into a loop
// that never does. The guard remembers one cell of the walk and renews it at
// steps 1, 2, 4, 8, ... (Brent's method): meeting the remembered cell again
// means the walk is going round a loop. It costs one comparison a step and
// finds a loop within a few times its length, so no walk runs unbounded and
// none goes round a loop adding answers until the store is full.
#pragma once

#include "store/store.h"

struct LoopGuard {
  UL mark = 0, lap = 1, steps = 0;
  // c is the cell the walk has just moved to.
  bool Looped(UL c) {
    if (c == mark) return true;
    if (++steps == lap) {
      mark = c;
      lap <<= 1;
      steps = 0;
    }
    return false;
  }
};

// Queries that the store makes for its own use and frees itself are not
// listed in the scratch-ring register of compiled code (sSrMod 1 lists every
// answer ring there for release when the compiled word ends): a ring freed
// here and listed there would be released a second time, by then perhaps
// holding someone else's cells. The guard keeps sSrMod at 0 while it lives.
struct OwnQueries {
  UL keep;
  OwnQueries() : keep(sSrMod) { sSrMod = 0; }
  ~OwnQueries() { sSrMod = keep; }
};
