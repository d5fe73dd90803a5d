// The frame the tipping words share: the set-up gate, the holder test, the
// clearing of an object's tipping state, the direction of a turn and the
// closing store of the new held-object record.
//
// The tipping state of an object is its held-object record (402043) and the
// outcome code (TLan global 88636). The record's points belong to the record
// and go with it (sf30549); the contact points belong to the contact group.
// A word deletes only the points it made itself.
#pragma once

#include "compiled/block_axes/block_axes.h"
#include "compiled/literal_cells.h"
#include "compiled/range_records/range_records.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace tipping_steps {

using namespace library;


// The trace level each tipping word writes its lines at (TLan global 88658
// equal to it). The sources give these no cell of their own; they lie in the
// registry's block of single constants, read only while tracing is on.
inline constexpr UL kTraceLevelSpeed = literal_cells::FixedCell(1), kTraceLevelOne = literal_cells::FixedCell(2),
                    kTraceLevelTwo = literal_cells::FixedCell(3), kTraceLevelMany = literal_cells::FixedCell(4);
inline bool Tracing(UL levelCell) { return TraceSw != 0 && Eq(g88658, oVC(levelCell)); }
inline void TraceNum(double w, double x) {
  sfTrWord(w);
  sfTrReal(x);
}

// Removes the object's record and its per-step values: the elimination point
// list emptied, the record removed, the values under 430628 deleted.
inline void ClearTipping(double a) {
  sfResetCounter();
  sf30549(a);
  sf18500(a, kStepState);
}

// The literals of the set-up gate and the holder exit of one word.
struct GateLits {
  double gate, set, mode, gateOut, noHolder, heldOut;
};

// The set-up gate: while global 89140 differs from the word's gate literal the
// word resets the tipping state and leaves. True when it left.
inline bool Gate(double a, const GateLits& L) {
  if (!(sfNeInt(g89140, L.gate), oifret == 1)) return false;
  ClearTipping(a);
  g89140 = L.set;
  sfSetEngWord(L.mode);
  sPVb457();
  g88636 = L.gateOut;
  return true;
}

// A held object does not tip: when some object holds a under 421590 the state
// is cleared. True when it left.
inline bool Held(double a, const GateLits& L) {
  if (Eq(FirstHolder(a, kHolds), L.noHolder)) return false;
  ClearTipping(a);
  g88636 = L.heldOut;
  return true;
}

// The direction of a turn: the plus literal, or minus - plus below the sign
// literal.
inline double Direction(double x, double plus, double minus, double sign) {
  if (sfLtReal(x, sign), oifret == 1) return sfminus(minus, plus);
  return plus;
}

// The closing store: at or above the level a turn below the rest tolerance
// leaves the object at rest without a record; otherwise a new record is
// written from the axis points, the reference point, the direction and the
// angle (sf30558 keeps copies of the points).
struct RestLits {
  double level, rest, atRest, recorded;
};
inline void Settle(double a, const RestLits& L, double p1, double p2, double p3, double dir, double angle) {
  double high = sfGeInt(g90695, L.level);
  double small = sfLtReal(sfAbs(angle), L.rest);
  if (sfAnd(high, small), oifret == 1) {
    g88636 = L.atRest;
    return;
  }
  sf30558(p1, p2, p3, dir, angle, a);
  g88636 = L.recorded;
}

}  // namespace tipping_steps
