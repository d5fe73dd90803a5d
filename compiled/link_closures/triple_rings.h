// Steps that the relation-triple words repeat: the counter of a counted walk
// over a triple ring (the walk itself, WalkTriples, is in the library).
#pragma once

#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/startup/globals.h"

namespace triple_rings {

using namespace library;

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
