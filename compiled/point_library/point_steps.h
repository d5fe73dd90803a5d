// Points, axis points and literal cells of the point library.
//
// A point (Poi) is a ring of exactly three number cells x, y, z; a word that
// makes a point hands it to its caller, and a word that cannot make one
// answers its failure literal instead, the none value that no point ring
// has. A value handed in as a point is read only when it is a point: a word
// given anything else answers none (the run-time's read reports a value that
// is neither 0 nor a point), so a missing point never turns into a point at
// the origin that callers would go on to use as a real position.
//
// The literal cells of our choosing of a word of this library lie in a block
// of twenty cells of its own (literal_cells::PointWordCell); LitCell names
// the k-th of them.
#pragma once

#include "compiled/literal_cells.h"
#include "compiled/point_library/point_library.h"
#include "compiled/library/library.h"
#include "tlan/tlan.h"

namespace point_steps {

using namespace library;

constexpr UL LitCell(UL code, UL k) { return literal_cells::PointWordCell(code, k); }
inline double Lit(UL code, UL k) { return oVC(LitCell(code, k)); }

struct Xyz {
  double x = 0.0, y = 0.0, z = 0.0;
};

// True when p names a point of the store.
inline bool IsPoint(double p) { return p > 0.0 && p < (double)DDTC && IsPoi(CodeOf(p)) == 1; }

// The coordinates of p; false when p is no point (the run-time's read gives
// its report for a value other than 0).
inline bool ReadPoi(double p, Xyz& v) {
  if (!IsPoint(p)) {
    sfPoiX(p);
    return false;
  }
  v.x = sfPoiX(p);
  v.y = sfPoiY(p);
  v.z = sfPoiZ(p);
  return true;
}

inline double NewPoi(const Xyz& v) { return sfNewPoi(v.x, v.y, v.z); }

// The engine's result point, read straight after the routine that set it.
inline Xyz ResultXyz() {
  Xyz v;
  v.x = sfResX();
  v.y = sfResY();
  v.z = sfResZ();
  return v;
}

// Axis point i + j of block n; false when the engine refused the block or
// the point (it reports them), and the result point still holds whatever
// an earlier routine left there.
inline bool AxisXyz(double n, double i, double j, Xyz& v) {
  if (sfGetAxisXYZ(n, i, j) == 0.0) return false;
  v = ResultXyz();
  return true;
}

// The block number of object o, 0 when it has none.
inline double BlockOf(double o) { return library::Get(o, kBlockNumber); }

}  // namespace point_steps
