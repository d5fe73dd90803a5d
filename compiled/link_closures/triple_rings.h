// Steps that the relation-triple words repeat: the walk of a triple ring, the
// append of one triple, the counter of a counted walk and the test of both
// trace levels.
//
// A triple ring holds subject, relation, value, subject, relation, value ...
// in consecutive cells. Its walk reads three cells at a time from the cell
// after the head and ends at the head; a last group of fewer than three cells
// is no triple and ends it too.
#pragma once

#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/startup/globals.h"

namespace triple_rings {

using namespace library;

// body(s, r, v) for each triple of ring t, in order; a body that returns
// false ends the walk.
template <class F>
inline void WalkTriples(double t, F&& body) {
  LoopGuard g;
  double c = sfNextCell(t);
  for (;;) {
    double cell[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; i++) {
      sfEqint(c, t);
      if (oifret == 1 || CodeOf(c) == 0) return;
      cell[i] = sfCellVal(c);
      c = WalkNext(c, t, g);
    }
    if (!body(cell[0], cell[1], cell[2])) return;
  }
}

// Walks rings a and b in step, body(x, y) for each pair of their n-th
// values, until either ends; a body that returns false ends the walk.
template <class F>
inline void WalkParallel(double a, double b, F&& body) {
  LoopGuard ga, gb;
  double ca = sfNextCell(a), cb = sfNextCell(b);
  for (;;) {
    sfEqint(ca, a);
    if (oifret == 1 || CodeOf(ca) == 0) return;
    sfEqint(cb, b);
    if (oifret == 1 || CodeOf(cb) == 0) return;
    if (!body(sfCellVal(ca), sfCellVal(cb))) return;
    ca = WalkNext(ca, a, ga);
    cb = WalkNext(cb, b, gb);
  }
}

// The counter of a counted walk: grows by the step per triple and shows the
// message word for each triple at or past the limit; the walk goes on.
struct Counter {
  double n, step, limit, word;
  void Tick() {
    n = sfplus(n, step);
    if (sfGeInt(n, limit) == 1) sf22818(word);
  }
};

}  // namespace triple_rings
