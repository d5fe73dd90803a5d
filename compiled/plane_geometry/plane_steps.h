// Helpers private to the plane-geometry words.
#pragma once

#include "compiled/compiled.h"
#include "compiled/library/library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace plane_steps {

// A new point of the engine's result point, read straight after the routine
// that set it.
inline double ResultPoint() { return sfNewPoi(sfResX(), sfResY(), sfResZ()); }

// The most passes a walk over a face row or a block's faces takes, whatever
// its count and limit cells hold (a face row holds at most 40 vertices).
constexpr int kPassCap = 1000;

// A gated trace line: when global 86696 equals the gate cell, a new line and
// the label word; true when it was written, for the items that follow.
inline bool Gate(UL gate, double word) {
  if (!library::Eq(g86696, oVC(gate))) return false;
  sfTrCRLF();
  sfTrWord(word);
  return true;
}

// A gated line of one point.
inline void PointLine(UL gate, double word, double p) {
  if (Gate(gate, word)) sf26428(p);
}

}  // namespace plane_steps
