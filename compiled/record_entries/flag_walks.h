// Steps that the words of the binding, signature, alternative and chain
// groups repeat: an answer with its condition value and a pair ring's walk
// over its cells (their stop-flag walk, StopFlagWalkFrom, and the mode test,
// AtLevelGuarded, are in the library).
//
// An answer is a pair of literal values: the word returns the first and
// leaves the second, rounded, in the condition word after everything else it
// does, so that its own closing steps cannot change what the caller tests.
#pragma once

#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace flag_walks {

using namespace library;

// The word's answer: a result and the condition value it leaves.
struct Answer {
  double r = 0.0, cond = 0.0;
  void Set(double result, double condition) {
    r = result;
    cond = condition;
  }
  // The last step of the word: the condition word takes the value.
  double Give() const {
    oifret = CodeOf(cond);
    return r;
  }
};

// The first cell of ring r (its head when r is empty).
inline double FirstCell(double r) { return sfNextCell(r); }

}  // namespace flag_walks
