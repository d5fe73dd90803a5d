// Axis-aligned boxes and nearness on each axis, which the kernel's checks
// share.
#pragma once

#include <cmath>

#include "geometry/geometry.h"

struct Box {
  double lo[3], hi[3];
};

// a and b within d on each axis.
inline bool WithinEach(const double* a, const double* b, double d) {
  return std::fabs(a[0] - b[0]) <= d && std::fabs(a[1] - b[1]) <= d && std::fabs(a[2] - b[2]) <= d;
}

// Two vertices that differ by less than rbpfTol on each axis.
inline bool SameVertex(const double* a, const double* b) {
  return std::fabs(a[0] - b[0]) < rbpfTol && std::fabs(a[1] - b[1]) < rbpfTol && std::fabs(a[2] - b[2]) < rbpfTol;
}
