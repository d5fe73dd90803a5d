// Axis points of a block made into points of their own.
#pragma once

#include "compiled/startup/startup.h"

namespace axis_points {

// A new point at axis point i + j of block n, read from the engine's result
// point straight after the routine that set it.
inline double NewAxisPoint(double n, double i, double j) {
  sfGetAxisXYZ(n, i, j);
  return sfNewPoi(sfResX(), sfResY(), sfResZ());
}

}  // namespace axis_points
