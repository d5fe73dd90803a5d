// Steps private to the words of model_blocks.
#pragma once

#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/point_steps.h"
#include "compiled/startup/startup.h"

namespace model_steps {
using namespace point_steps;

// Frees p when it is a point of the store; a word's failure value in its
// place is left alone.
inline void FreePoint(double p) {
  if (IsPoint(p)) sfDelPoi(p);
}

// Removes attribute a of o with every value it holds: words and rings
// (sf18500) and numbers (sfDelAtr, which frees their number variables).
inline void RemoveAttribute(double o, double a) {
  sf18500(o, a);
  sfDelAtr(o, a);
}

// A new point at the volume centre of the block of block object o, or `none`
// when o names no block (the engine's result point is then not read).
inline double CentrePoint(double o, double none) {
  if (sfBlkCenter2(o) != 1) return none;
  return NewPoi(ResultXyz());
}

}  // namespace model_steps
