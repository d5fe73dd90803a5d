// The step of a compiled ring walk that ends on any ring.
//
// A ring walk of compiled code steps with sfNextCell and ends when sfEqint
// finds the head again. A code that names no ring (0, a free cell, a number)
// or a damaged ring never brings the walk back to its head; WalkNext then
// answers the head itself, so the next end test ends the walk. It costs the
// walk one loop-guard comparison a step.
#pragma once

#include "compiled/compiled.h"
#include "store/walk.h"

// The cell after e in the walk of ring `head`: sfNextCell(e), or the head when
// that link is 0 or the walk has gone round a loop without meeting the head.
inline double WalkNext(double e, double head, LoopGuard& g) {
  double n = sfNextCell(e);
  UL c = CodeOf(n);
  if (c == 0 || g.Looped(c)) return head;
  return n;
}
