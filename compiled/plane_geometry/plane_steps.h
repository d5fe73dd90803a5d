// Helpers private to the plane-geometry words.
#pragma once

#include "compiled/compiled.h"

namespace plane_steps {

// A new point of the engine's result point, read straight after the routine
// that set it.
inline double ResultPoint() { return sfNewPoi(sfResX(), sfResY(), sfResZ()); }

}  // namespace plane_steps
