// The bounded walk over a ring's cells, and the guard inside it.
//
// A healthy ring comes back to its head; a damaged one may run into a loop
// that never does. The guard remembers one cell of the walk and renews it at
// steps 1, 2, 4, 8, ... (Brent's method): meeting the remembered cell again
// means the walk is going round a loop. It costs one comparison a step and
// finds a loop within a few times its length, so no walk runs unbounded and
// none goes round a loop adding answers until the store is full.
#pragma once

#include "store/store.h"

struct LoopGuard {
  UL mark = 0, lap = 1, steps = 0;
  // c is the cell the walk has just moved to.
  bool Looped(UL c) {
    if (c == mark) return true;
    if (++steps == lap) {
      mark = c;
      lap <<= 1;
      steps = 0;
    }
    return false;
  }
};

// 1 when c is a cell of the store that is in use: a link of 0 or past the
// store, or a cell on the free list, means the ring it came from is damaged.
inline bool CellLive(UL c) { return LinkOk(c) && te[c] != TeFree; }

// The walk over a ring's cells, with the guard inside. It stands on one cell
// at a time: On() is 1 while that cell is neither the ring's end (its head,
// or another cell the caller names) nor a bad link (by the test Ok) nor the
// return of a loop. Step() moves along the link; a walk that frees or relinks
// the cell it stands on reads the link first and moves with To(). After the
// walk Closed() tells whether it came back to the end (never for an end that
// fails the test itself).
//
// Everything is inline and the test is a template argument, so the walk
// compiles to the hand-written loop: three comparisons and the guard's one.
template <bool (*Ok)(UL)>
struct RingWalkOf {
  UL c, end;  // the cell the walk stands on; the cell it stops at
  LoopGuard g;
  // The cells after head; none when head itself is a bad link.
  explicit RingWalkOf(UL head) : c(Ok(head) ? tp[head] : head), end(head) {}
  // The cells from start on, up to end (start itself is not checked against
  // the store until On()).
  RingWalkOf(UL end_, UL start) : c(start), end(end_) {}
  bool On() { return c != end && Ok(c) && !g.Looped(c); }
  void Step() { c = tp[c]; }
  void To(UL next) { c = next; }
  bool Closed() const { return c == end && Ok(end); }
  // After On() gave 0: the walk stopped at a loop, not at its end or a bad link.
  bool Looped() const { return c != end && Ok(c); }
};
using RingWalk = RingWalkOf<LinkOk>;
using LiveRingWalk = RingWalkOf<CellLive>;

// The same walk as a range: for (UL c : RingCells(head)) visits the cells
// after head, for (UL c : RingCells(head, start)) those from start, both
// stopping at head, at a bad link and at a loop. The link is read after the
// body, as in for (...; c = tp[c]).
template <bool (*Ok)(UL)>
struct RingCellsOf {
  RingWalkOf<Ok> w;
  explicit RingCellsOf(UL head) : w(head) {}
  RingCellsOf(UL head, UL start) : w(head, start) {}
  struct It {
    RingWalkOf<Ok>* w;
    UL operator*() const { return w->c; }
    It& operator++() {
      w->Step();
      return *this;
    }
    bool operator!=(const It&) const { return w->On(); }
  };
  It begin() { return {&w}; }
  It end() { return {&w}; }
};
using RingCells = RingCellsOf<LinkOk>;
// Stops also at a free cell.
using LiveRingCells = RingCellsOf<CellLive>;

// Queries that the store makes for its own use and frees itself are not
// listed in the scratch-ring register of compiled code (sSrMod 1 lists every
// answer ring there for release when the compiled word ends): a ring freed
// here and listed there would be released a second time, by then perhaps
// holding someone else's cells. The guard keeps sSrMod at 0 while it lives.
struct OwnQueries {
  UL keep;
  OwnQueries() : keep(sSrMod) { sSrMod = 0; }
  ~OwnQueries() { sSrMod = keep; }
};
