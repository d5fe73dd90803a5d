// Steps shared by the chain, record-list, value-list and verdict words.
//
// A chain is the line of parents above an object: the parent of x is the
// first object that holds x under the link attribute 104685. The store does
// not forbid a link that closes on itself, so every climb keeps the objects
// it has passed (Visited) and ends, with a report, where a parent comes
// round again; a walk down the link tree stops after kDownCap objects.
//
// The mode test of a call site (AtLevelGuarded, in the library) is its two
// literal cells: the level the site needs of the mode level (TLan global
// 90695) and the number it hands to the threshold guard sf24892. Both halves
// always run, the level test first.
#pragma once

#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace chain_steps {

using namespace library;

// Objects a downward walk takes before it stops and says so.
inline constexpr long kDownCap = 20000;

// The answer of a word that answers cell A with condition cell B: the value
// of A, and round(B) left in the condition word when the word returns.
struct Answer {
  double value = 0.0, cond = 0.0;
  void Set(double a, double b) {
    value = a;
    cond = b;
  }
  double Give() const {
    oifret = CodeOf(cond);
    return value;
  }
};

// Frees object x when its ring is empty, unless x is a word of the
// dictionary: the dictionary still names a word whose ring has emptied (an
// attribute or kind word that nothing uses any more), and a freed head would
// leave that entry naming a free cell that the next new ring takes.
inline void FreeIfEmptyObject(double x) {
  UL c = CodeOf(x);
  if (c != 0 && c < DDTC && dCodeToChars(c) == 1) return;
  sfFreeIfEmpty(x);
}

}  // namespace chain_steps
