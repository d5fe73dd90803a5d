// The node area's top kept for a scope: the nodes a step takes while it
// works are given back when it ends, on every way out.
#pragma once

#include "geometry/geometry.h"

// Keeps rgh and puts it back when the scope ends.
struct NodeMark {
  int32_t keep = rgh;
  ~NodeMark() { rgh = keep; }
};
