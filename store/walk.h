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
