// Literal cells and point steps of the point hubs, the axis choice and palm
// words, the record evaluation words, the agenda words and the numbered pair
// lists of this section.
//
// Where no other word's description names a cell for one of these words'
// constants, the constant lives in a block of its own: thirty cells per word
// in the registry (literal_cells::HubWordCell), the word's slot below giving its place. The numbers
// live in the database; the tests plant them.
#pragma once

#include "compiled/block_axes/block_axes.h"
#include "compiled/literal_cells.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "tlan/tlan.h"

namespace point_hub_steps {

using namespace library;

// The slots of the words in the literal block.
enum HubSlot : UL {
  kSlot31907, kSlot31898, kSlot31979, kSlot32101, kSlot32018, kSlot32093, kSlot32007, kSlot31958,
  kSlot31948, kSlot31968, kSlot31937, kSlot32028, kSlot31987, kSlot31997, kSlot32038, kSlot32048,
  kSlot32056, kSlot32066, kSlot32084, kSlot31790, kSlot31799, kSlot31813, kSlot31820, kSlot31807,
  kSlot31717, kSlot31737, kSlot31746, kSlot22719, kSlot31849, kSlot31755, kSlot31782, kSlot18581,
  kSlot22951, kSlot22960, kSlot23978, kSlot18581b,
};

constexpr UL HubLitCell(UL slot, UL k) { return literal_cells::HubWordCell(slot, k); }
inline double HubLit(UL slot, UL k) { return oVC(HubLitCell(slot, k)); }

struct HubXyz {
  double x = 0.0, y = 0.0, z = 0.0;
};

// True when p names a point of the store.
inline bool IsHubPoint(double p) {
  UL c = CodeOf(p);
  return c != 0 && c < DDTC && IsPoi(c) == 1;
}

// The coordinates of p; false when p is no point. A value other than the
// none value 0 is handed to the run-time's read, which reports it; nothing
// is made from it, so a missing point never becomes a point at the origin.
inline bool ReadHubPoint(double p, HubXyz& v) {
  if (!IsHubPoint(p)) {
    if (CodeOf(p) != 0) sfPoiX(p);
    return false;
  }
  v.x = sfPoiX(p);
  v.y = sfPoiY(p);
  v.z = sfPoiZ(p);
  return true;
}

inline double NewHubPoint(const HubXyz& v) { return sfNewPoi(v.x, v.y, v.z); }

// The engine's result point, straight after the routine that wrote it.
inline HubXyz ResultHubXyz() { return HubXyz{sfResX(), sfResY(), sfResZ()}; }

// A new point at axis point (i + j) of block n; none (0) when the engine
// refuses the block or the point, whose result point would then be another
// routine's.
inline double AxisHubPoint(double n, double i, double j) {
  if (sfGetAxisXYZ(n, i, j) == 0.0) return 0.0;
  return NewHubPoint(ResultHubXyz());
}

// A new point at the volume centre of the block named by object o; none (0)
// when o names no block (the engine then leaves the result point as it was).
inline double CentreHubPoint(double o) {
  if (sfBlkCenter2(o) != 1.0) return 0.0;
  return NewHubPoint(ResultHubXyz());
}

// Deletes a point the word made or was handed back; a value that is no point
// (the none value, a failure literal) stays.
inline void DropHubPoint(double p) {
  if (IsHubPoint(p)) sfDelPoi(p);
}

}  // namespace point_hub_steps
