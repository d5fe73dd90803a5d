// The recording gate and the motion step that the turn, move and pause verbs
// share.
//
// A verb records only when the VarDef entry its cell R names is not its cell
// Z, the name of the motion being recorded is not its cell N and the
// recording switch equals its cell S. A step is one line of the motion file,
// with the name and the time fetched afresh right before it.
#pragma once

#include "compiled/core_motion/core_motion.h"
#include "compiled/register_setters/register_setters.h"
#include "tlan/primitives/entries.h"

namespace motion_steps {

struct Gate {
  UL r, z, n, s;
};

inline bool Recording(const Gate& g) {
  double def = sfNeInt(sPVb589(oVC(g.r)), oVC(g.z));
  double named = sfNeInt(sf1329648(), oVC(g.n));
  double on = sfEqint(sf1329108(), oVC(g.s));
  return sfAnd(sfAnd(def, named), on) == 1;
}

inline void Step(double block, double axis, double amount, double speed, double sw) {
  double name = sf1329648();
  double time = sf1329368();
  sPVb695(name, time, block, axis, amount, speed, sw);
}

// True when the motion trace switch equals the value of cell c.
inline bool Traced(UL c) { return sfEqint(sf1329668(), oVC(c)) == 1; }

}  // namespace motion_steps
