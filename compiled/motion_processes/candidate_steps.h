// The issue of one candidate record, shared by the words of motion_processes
// that turn parts step by step: a new candidate ring, the record made by
// sf31584 for the part with the angle pair (angle, angle), the ring put on
// RunList (89063) without duplicates, and the ring and angle traced.
#pragma once

#include "compiled/library/library.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"

namespace candidate_steps {

// The new candidate ring of the record of `part`, axis selector `sel`,
// angle and fifth value `fifth`.
inline double IssueCandidate(double part, double sel, double angle, double fifth) {
  const double r = sfNewRing();
  sf31584(part, sel, angle, angle, r, fifth);
  sfApndVal(r, codes::kTaskList);
  sfUniqAry(codes::kTaskList);
  sfTrCRLF();
  sf22805(r);
  sfTrReal(angle);
  return r;
}

}  // namespace candidate_steps
