// Steps that the point, body and contact words of this section share: their
// literal cells, the coordinates of a point, the guarded delete of a point,
// an object's block number and the node count that a word borrows.
//
// Literal cells. Each word of these groups reads its literals from a block of
// thirty cells of its own, numbered from its verb code: cell k of word w is
// LitCell(w, k), a block of the registry (literal_cells::BodyWordCell). The
// numbers live in the database; the tests plant them.
#pragma once

#include "compiled/library/library.h"
#include "compiled/literal_cells.h"

namespace library_steps {

using namespace library;

inline constexpr UL LitCell(UL word, UL k) { return literal_cells::BodyWordCell(word, k); }
// The value of literal k of word w, as the word loads it at entry.
inline double Lit(UL word, UL k) { return oVC(LitCell(word, k)); }

// The attributes the body words read: the block number of a block object and
// the link from a parent to the objects that hang on it.

struct Xyz {
  double x = 0.0, y = 0.0, z = 0.0;
};

// The coordinates of point p (the run-time library checks that p is one).
inline Xyz XyzOf(double p) { return Xyz{sfPoiX(p), sfPoiY(p), sfPoiZ(p)}; }
inline double NewPoint(const Xyz& c) { return sfNewPoi(c.x, c.y, c.z); }
// The engine's result point, straight after the routine that wrote it.
inline Xyz Result() { return Xyz{sfResX(), sfResY(), sfResZ()}; }

// True when x is a point of the store (a value that is none, a number or any
// other ring is not).
inline bool IsPoint(double x) {
  UL c = CodeOf(x);
  return c != 0 && c < DDTC && IsPoi(c) != 0;
}

// |x| below t, through the run-time library.
inline bool Small(double x, double t) {
  sfLtReal(sfAbs(x), t);
  return oifret == 1;
}

// The node count a word notes on entry and sets back on every way out.
class NodeMark {
 public:
  NodeMark() : count_(sfNodeCount()) {}
  void Restore() const { sfSetNodeCount(count_); }
  double Count() const { return count_; }

 private:
  double count_;
};

}  // namespace library_steps
