// Steps that the words of the binding, signature, alternative and chain
// groups repeat: the stop-flag walk, an answer with its condition value, the
// mode test, and a pair ring's walk over its cells.
//
// A stop-flag walk runs on to the end of its ring; a flag equal to the stop
// value only makes it pass over the elements that are left. An answer is a
// pair of literal values: the word returns the first and leaves the second,
// rounded, in the condition word after everything else it does, so that its
// own closing steps cannot change what the caller tests.
#pragma once

#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace flag_walks {

using namespace library;

// The walk over ring r with the flag f: body(x, f) runs for each element x
// while f differs from `stop`, and may set f.
template <class F>
inline double StopFlagWalk(double r, double start, double stop, F&& body) {
  double f = start;
  Walk(r, [&](double x) {
    if (Eq(f, stop)) return;
    body(x, f);
  });
  return f;
}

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

// The mode test of a call site: the mode level (TLan global 90695) at least
// the site's level, and the threshold guard passing the site's number. Both
// halves run, the level first.
using library::AtLevelGuarded;

// The first cell of ring r (its head when r is empty).
inline double FirstCell(double r) { return sfNextCell(r); }

}  // namespace flag_walks
