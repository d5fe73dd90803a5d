// Steps private to the words of model_blocks.
#pragma once

#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/point_steps.h"

namespace model_steps {
using namespace point_steps;

// Frees p when it is a point of the store; a word's failure value in its
// place is left alone.
inline void FreePoint(double p) {
  if (IsPoint(p)) sfDelPoi(p);
}

}  // namespace model_steps
