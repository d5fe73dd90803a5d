// The candidate record of one turn, shared by the record-builder words that
// aim and turn blocks in a candidate mode: a new ring, the record made by
// sf31584 for the object with the angle pair (angle, angle), the ring put on
// the candidate list (ring of word 89063) without repeated values, and the
// turn handed over to sf47153.
#pragma once

#include "compiled/library/library.h"
#include "compiled/reach_checks/reach_checks.h"

namespace candidate_records {

// The new ring of the record of object o, kind (or axis) `kind`, angle a and
// trace cell `trace`, handed over with the cells `first` and `second`.
inline double RecordTurn(double o, double kind, double a, double trace, double first, double second) {
  const double r = sfNewRing();
  sf31584(o, kind, a, a, r, trace);
  sfApndVal(r, codes::kTaskList);
  sfUniqAry(codes::kTaskList);
  sf47153(first, o, second, a, a);
  return r;
}

}  // namespace candidate_records
