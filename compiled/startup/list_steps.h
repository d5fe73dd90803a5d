// Number lists and walks that the record words of this section share: a
// number copy of an attribute's values, the number under a cursor that may
// have reached its ring's head, and the all-hold walk, the counterpart of the
// first-match walk.
//
// A number copy holds new number variables of its own; the word that made it
// frees them (Drop with nums) before it deletes the ring.
#pragma once

#include "compiled/startup/word_steps.h"

namespace list_steps {

using word_steps::Drop;
using word_steps::Ring;
using word_steps::Values;

// Ring T := a number copy of the values of (o, a).
inline void NumberCopy(double o, double a, double T) {
  double V = Ring();
  Values(o, a, V);
  sfCpyAryN(V, T);
  Drop(V);
}

// The number at cursor cell q of ring r; 0 at the ring's head, which a
// cursor passes when its list is shorter than the loop.
inline double NumAt(double q, double r) {
  sfEqint(q, r);
  if (oifret == 1 || CodeOf(q) == 0) return 0.0;
  return sfCellNum(q);
}

// The literals of the all-hold walk.
struct AllHold {
  double endIf, endState, holdState, failIf, failEnd;
};
inline AllHold AllHoldLits() { return AllHold{oVC(10762), oVC(10767), oVC(10772), oVC(10777), oVC(10782)}; }

// The all-hold walk over ring r with state f: back at the head, the condition
// word takes [10762] and f [10767]; after a body that leaves f different from
// [10772], the condition word takes [10777], f [10782] and the walk ends.
// body gets each element's value and sets f.
template <class F>
inline void AllHoldWalk(double r, double& f, const AllHold& L, F&& body) {
  word_steps::StateWalk(
      r, f, L.endIf, L.endState, L.failIf, L.failEnd,
      [&] {
        sfNeInt(f, L.holdState);
        return oifret == 1;
      },
      body);
}

}  // namespace list_steps
