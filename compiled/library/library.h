// The helpers of compiled words: the steps every section repeats, defined
// once. One value of an attribute, the values or the holders of a triple
// copied into a ring of the word's own, stores and deletes; the boolean views
// of the run-time tests; ring walks, the first-match and all-hold walks; the
// level test; the answer steps; small ring and record helpers. A word's file
// opens its namespace with `using namespace library;`.
//
// Value and holder queries run with sSrMod 0 and free their answer rings as
// soon as the answer is copied. A word that calls another word between a
// query and its own exit would otherwise lose them: the callee empties the
// scratch-ring register at its entry, and the rings it listed for its caller
// are then never deleted.
//
// A number copy holds new number variables of its own; the word that made it
// frees them (Drop with nums) before it deletes the ring.
#pragma once
#include <initializer_list>
#include <unordered_set>

#include "compiled/library/codes.h"
#include "compiled/library/ring_walk.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace library {

// The codes words use by name come with the helpers.
using namespace codes;

// Counted loops whose step comes from a literal cell stop after this many
// turns (a step of 0 would never reach the end) and say so.
inline constexpr long kLoopCap = 100000;

// (o, a): the value of attribute a of object o, 0 when it has none.
inline double Get(double o, double a) {
  to = CodeOf(o);
  ta = CodeOf(a);
  tv = oque;
  oTP();
  return otq3ed();
}

// Appends the values of (o, a) to ring r, in store order.
inline void AddValues(double o, double a, double r) {
  to = CodeOf(o);
  ta = CodeOf(a);
  tv = oque;
  oTP();
  UL keep = sSrMod;
  sSrMod = 0;
  tq3();
  sSrMod = keep;
  if (u1h != 0) sfApA(u1h, r);
  FreeTq3Rings();
}

// Ring r := the values of (o, a).
inline void Values(double o, double a, double r) {
  sfClearRing(r);
  AddValues(o, a, r);
}

// Appends the holders of v under a (every x with (x, a, v)) to ring r.
inline void AddHolders(double v, double a, double r) {
  to = oque;
  ta = CodeOf(a);
  tv = CodeOf(v);
  oTP();
  UL keep = sSrMod;
  sSrMod = 0;
  tq1();
  sSrMod = keep;
  if (u6h != 0) sfApA(u6h, r);
  FreeTq1Rings();
}

// Ring r := the holders of v under a.
inline void Holders(double v, double a, double r) {
  sfClearRing(r);
  AddHolders(v, a, r);
}

// The first holder of v under a, 0 when there is none.
inline double FirstHolder(double v, double a) {
  to = oque;
  ta = CodeOf(a);
  tv = CodeOf(v);
  oTP();
  return (double)otq1easyret0();
}

// The value of the first element of ring r, 0 when r is empty.
inline double First(double r) {
  double c = sfNextCell(r);
  sfEqint(c, r);
  if (oifret == 1 || CodeOf(c) == 0) return 0.0;
  return sfCellVal2(c);
}

// store (o, a, v): a number attribute keeps v in a new number variable.
// The back-link flags come from this store's own value, not from whatever
// operand an earlier operation left in tv: a value stored without its
// back-link would be missing from every holder query.
inline void Store(double o, double a, double v) {
  to = CodeOf(o);
  ta = CodeOf(a);
  tv = CodeOf(v);
  stv = v;
  oTP();
  stkr0();
}

// delete (o, a, v).
inline void Delete(double o, double a, double v) {
  to = CodeOf(o);
  ta = CodeOf(a);
  tv = CodeOf(v);
  oTP();
  tkw0();
}

// True when a and b are equal as rounded integers (the condition word is set).
inline bool Eq(double a, double b) {
  sfEqint(a, b);
  return oifret == 1;
}

// The other tests as booleans: each runs the run-time test, which sets the
// condition word and answers it, and is true when it holds.
inline bool Ne(double a, double b) { return sfNeInt(a, b) == 1; }
inline bool Lt(double a, double b) { return sfLtInt(a, b) == 1; }
inline bool Le(double a, double b) { return sfLeInt(a, b) == 1; }
inline bool Gt(double a, double b) { return sfGtInt(a, b) == 1; }
inline bool Ge(double a, double b) { return sfGeInt(a, b) == 1; }
inline bool LtReal(double a, double b) { return sfLtReal(a, b) == 1; }
inline bool GtReal(double a, double b) { return sfGtReal(a, b) == 1; }
inline bool GeReal(double a, double b) { return sfGeReal(a, b) == 1; }

// Ring r holds no element.
inline bool Empty(double r) {
  sfIsEmpty(r);
  return oifret == 1;
}

// v is an element of ring r.
inline bool Member(double v, double r) {
  sfIsMember(v, r);
  return oifret == 1;
}

// Object o has a plain value under a.
inline bool Holds(double o, double a) {
  sfHasPlainVal(o, a);
  return oifret == 1;
}

// x carries the mark m: its first value under m is the word m itself.
inline bool Marked(double x, double m) { return Eq(Get(x, m), m); }

// The level test: the mode level (global 90695) is at least `level`.
inline bool AtLevel(double level) { return sfGeInt(g90695, level) == 1; }

// The finer level test: the mode level at least `level` and the guard word
// passing `number` (the condition word is set by the last test).
inline bool AtLevelGuarded(double level, double number) {
  double a = sfGeInt(g90695, level);
  double b = sf24892(number);
  sfAnd(a, b);
  return oifret == 1;
}

// Both levels reach their literals: the mode level (global 90695) is at least
// `level` and global 89833 at least `level2`.
inline bool BothLevels(double level, double level2) {
  double a = sfGeInt(g90695, level);
  double b = sfGeInt(g89833, level2);
  sfAnd(a, b);
  return oifret == 1;
}

// The answer r with the condition word round(c).
inline double AnswerWith(double r, double c) {
  oifret = CodeOf(c);
  return r;
}

// The way out of a framed word with the answer r and the condition word
// round(c), set after the word's exit bracket (sDSR), which may itself have
// run tests.
inline double LeaveWith(double r, double c) {
  sDSR();
  oifret = CodeOf(c);
  return r;
}

// A new scratch ring; Drop deletes it with the number variables it holds
// when asked.
inline double Ring() { return (double)sMakeRing(); }
inline void Drop(double r, bool nums = false) {
  if (CodeOf(r) == 0) return;
  if (nums) sfDelSubRings(r);
  oValiDelRing(CodeOf(r));
}

// Walks ring r from the cell after its head back to the head; body gets each
// element's value (a number cell's number, any other cell's code). A link of
// 0, or a walk gone round a loop that misses the head, ends it as the head
// would (WalkNext).
template <class F>
inline void Walk(double r, F&& body) {
  LoopGuard g;
  for (double c = sfNextCell(r); sfEqint(c, r), oifret != 1 && CodeOf(c) != 0; c = WalkNext(c, r, g))
    body(sfCellVal(c));
}

// The same walk giving the cell too.
template <class F>
inline void WalkCells(double r, F&& body) {
  LoopGuard g;
  for (double c = sfNextCell(r); sfEqint(c, r), oifret != 1 && CodeOf(c) != 0; c = WalkNext(c, r, g))
    body(c, sfCellVal(c));
}

// Walks a pair ring two cells at a time: body gets (attribute, value). A
// lone last element (a ring of odd length) is no pair and ends the walk.
template <class F>
inline void WalkPairs(double r, F&& body) {
  LoopGuard g;
  double c = sfNextCell(r);
  for (;;) {
    sfEqint(c, r);
    if (oifret == 1 || CodeOf(c) == 0) return;
    double c2 = WalkNext(c, r, g);
    sfEqint(c2, r);
    if (oifret == 1 || CodeOf(c2) == 0) return;
    body(sfCellVal(c), sfCellVal(c2));
    c = WalkNext(c2, r, g);
  }
}

// body(s, r, v) for each triple of ring t (subject, relation, value in
// consecutive cells), in order; a body that returns false ends the walk. The
// link after a triple is read before its body runs; a last group of fewer
// than three cells is no triple and ends the walk.
template <class F>
inline void WalkTriples(double t, F&& body) {
  LoopGuard g;
  double c = sfNextCell(t);
  for (;;) {
    double cell[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < 3; i++) {
      sfEqint(c, t);
      if (oifret == 1 || CodeOf(c) == 0) return;
      cell[i] = sfCellVal(c);
      c = WalkNext(c, t, g);
    }
    if (!body(cell[0], cell[1], cell[2])) return;
  }
}

// The same walk reading the link after a triple once its body has run, so
// that triples the body appends to r are walked too.
template <class F>
inline void WalkTriplesLive(double r, F&& body) {
  LoopGuard g;
  double c = sfNextCell(r);
  for (;;) {
    sfEqint(c, r);
    if (oifret == 1 || CodeOf(c) == 0) return;
    double c2 = WalkNext(c, r, g);
    sfEqint(c2, r);
    if (oifret == 1 || CodeOf(c2) == 0) return;
    double c3 = WalkNext(c2, r, g);
    sfEqint(c3, r);
    if (oifret == 1 || CodeOf(c3) == 0) return;
    if (!body(sfCellVal(c), sfCellVal(c2), sfCellVal(c3))) return;
    c = WalkNext(c3, r, g);
  }
}

// Walks rings a and b in step, body(x, y) for each pair of their n-th
// values, until either ends; a body that returns false ends the walk.
template <class F>
inline void WalkParallel(double a, double b, F&& body) {
  LoopGuard ga, gb;
  double ca = sfNextCell(a), cb = sfNextCell(b);
  for (;;) {
    sfEqint(ca, a);
    if (oifret == 1 || CodeOf(ca) == 0) return;
    sfEqint(cb, b);
    if (oifret == 1 || CodeOf(cb) == 0) return;
    if (!body(sfCellVal(ca), sfCellVal(cb))) return;
    ca = WalkNext(ca, a, ga);
    cb = WalkNext(cb, b, gb);
  }
}

// The stop-flag walk over ring r: an element is looked at only while the flag
// differs from `stop`; the walk itself runs on to the end of the ring.
template <class F>
inline void StopFlagWalk(double r, double& flag, double stop, F&& body) {
  Walk(r, [&](double x) {
    if (Eq(flag, stop)) return;
    body(x);
  });
}

// The same walk with a flag of its own that starts at `start`: body(x, f)
// runs for each element x while f differs from `stop`, and may set f; the
// answer is the flag at the end.
template <class F>
inline double StopFlagWalkFrom(double r, double start, double stop, F&& body) {
  double f = start;
  Walk(r, [&](double x) {
    if (Eq(f, stop)) return;
    body(x, f);
  });
  return f;
}

// The literals of the first-match walk.
struct FirstMatch {
  double endIf, endState, matchState, matchIf, matchEnd;
};
inline FirstMatch FirstMatchLits() {
  return FirstMatch{oVC(10730), oVC(10735), oVC(10740), oVC(10745), oVC(10750)};
}

// The walk over ring r with state s that ends at the head (the condition word
// takes endIf and s endState) or when stop() holds after a body (the
// condition word takes stopIf, s stopEnd). body gets each element's value and
// may change s.
template <class Stop, class F>
inline void StateWalk(double r, double& s, double endIf, double endState, double stopIf, double stopEnd,
                      Stop&& stop, F&& body) {
  LoopGuard g;
  double c = sfNextCell(r);
  for (;;) {
    sfEqint(c, r);
    if (oifret == 1 || CodeOf(c) == 0) {
      oifret = CodeOf(endIf);
      s = endState;
      return;
    }
    body(sfCellVal(c));
    if (stop()) {
      oifret = CodeOf(stopIf);
      s = stopEnd;
      return;
    }
    c = WalkNext(c, r, g);
  }
}

// The first-match walk over ring r with state s: back at the head, the
// condition word takes [10730] and s [10735]; after a body that leaves s
// equal to [10740], the condition word takes [10745], s [10750] and the walk
// ends. body gets each element's value and may change s.
template <class F>
inline void FirstMatchWalk(double r, double& s, const FirstMatch& L, F&& body) {
  StateWalk(
      r, s, L.endIf, L.endState, L.matchIf, L.matchEnd,
      [&] {
        sfEqint(s, L.matchState);
        return oifret == 1;
      },
      body);
}

// A climb's record of the objects it has passed: Seen is true for an object
// met before, the sign of a cycle.
struct Visited {
  std::unordered_set<UL> seen;
  bool Seen(double x) { return !seen.insert(CodeOf(x)).second; }
};

// The parent of x on the link chain: the first object holding x under the
// link attribute, 0 when nothing links to x.
inline double Parent(double x) { return FirstHolder(x, kLink); }

// Gives record r a new entry named `name` holding v.
inline void AddEntry(double r, double name, double v) {
  double e = sfNewRing();
  Store(r, kEntries, e);
  Store(e, kName, name);
  Store(e, kValue, v);
}

// Appends the triple (s, r, v) to ring t.
inline void Append3(double s, double r, double v, double t) {
  sfApndVal(s, t);
  sfApndVal(r, t);
  sfApndVal(v, t);
}

// A new scratch ring holding the one element x.
inline double RingOf(double x) {
  double r = Ring();
  sfApndVal(x, r);
  return r;
}

// The number variables ring w holds are freed and the ring emptied for its
// next use.
inline void FreeNums(double w) {
  sfDelSubRings(w);
  sfClearRing(w);
}

// Deletes point p unless it is 0 or one of the `nones` (values that name no
// point of the word's own).
inline void DropPoint(double p, std::initializer_list<double> nones = {}) {
  if (CodeOf(p) == 0) return;
  for (double n : nones)
    if (Eq(p, n)) return;
  sfDelPoi(p);
}

// store (o, a, v) in place of every value o had under a: for an attribute
// holding words and rings (sf18500 removes them) ...
inline void Replace(double o, double a, double v) {
  sf18500(o, a);
  Store(o, a, v);
}
// ... and for a number attribute (sfDelAtr removes it with its numbers).
inline void ReplaceNumber(double o, double a, double v) {
  sfDelAtr(o, a);
  Store(o, a, v);
}

// Ring T := a number copy of the values of (o, a).
inline void NumberCopy(double o, double a, double T) {
  double V = Ring();
  Values(o, a, V);
  sfCpyAryN(V, T);
  Drop(V);
}

// The number at cursor cell q of ring r; 0 at the ring's head, which a
// cursor passes when its list is shorter than the loop.
inline double NumAt(double q, double r) {
  sfEqint(q, r);
  if (oifret == 1 || CodeOf(q) == 0) return 0.0;
  return sfCellNum(q);
}

// The literals of the all-hold walk.
struct AllHold {
  double endIf, endState, holdState, failIf, failEnd;
};
inline AllHold AllHoldLits() { return AllHold{oVC(10762), oVC(10767), oVC(10772), oVC(10777), oVC(10782)}; }

// The all-hold walk over ring r with state f: back at the head, the condition
// word takes [10762] and f [10767]; after a body that leaves f different from
// [10772], the condition word takes [10777], f [10782] and the walk ends.
// body gets each element's value and sets f.
template <class F>
inline void AllHoldWalk(double r, double& f, const AllHold& L, F&& body) {
  StateWalk(
      r, f, L.endIf, L.endState, L.failIf, L.failEnd,
      [&] {
        sfNeInt(f, L.holdState);
        return oifret == 1;
      },
      body);
}

// Deletes each of the values that is a point of the store, in order; a
// literal that a word answered in place of a point is left alone.
inline void DropPoints(std::initializer_list<double> ps) {
  for (double p : ps) {
    UL c = CodeOf(p);
    if (c != 0 && c < DDTC && IsPoi(c) != 0) sfDelPoi(p);
  }
}

// The literals of a facing-face search: the face counter's start and step,
// the count it stops at, the answers of "no such face" and of "the foot is
// not on the face", and the face and the product that stand before any face
// counts.
struct FacingLits {
  double first, step, end, noFace, skip, best, least;
};

// Of the faces of block blk, counted from L.first by L.step while below
// L.end and while the block has them, the one whose unit normal has the
// least product with dir: a face counts only where the foot of point from on
// its plane lies on it. L.best when no face counts. The count stops at
// kLoopCap with "Er.FacingFaceOvr".
inline double FacingFace(double blk, double from, double dir, const FacingLits& L) {
  double k = L.first, best = L.best, least = L.least;
  for (long turns = 0;; turns++) {
    if (turns > kLoopCap) {
      ErMsgN("Er.FacingFaceOvr=%ld", kLoopCap);
      break;
    }
    k = sfplus(k, L.step);
    if (Ge(k, L.end)) break;
    const double f = sfNthFaceOfBlk(blk, k);
    if (Eq(f, L.noFace)) break;
    const double foot = sf31979(from, f);
    const double on = sfPoiFaceTest(sfPoiX(foot), sfPoiY(foot), sfPoiZ(foot), f);
    DropPoint(foot);
    if (Eq(on, L.skip)) continue;
    const double n = sf29650(f);
    const double dot = sf29635(n, dir);
    DropPoint(n);
    if (sfLeReal(dot, least) == 1) {
      least = dot;
      best = f;
    }
  }
  return best;
}

// The starting values of a word's globals: a global from a literal cell, a
// global holding a new point made from three literal cells.
struct CellGlobal {
  double* g;
  UL cell;
};
struct PointGlobal {
  double* g;
  UL x, y, z;
};
inline void SetFromCells(std::initializer_list<CellGlobal> gs) {
  for (const CellGlobal& c : gs) *c.g = oVC(c.cell);
}
inline void SetPoints(std::initializer_list<PointGlobal> ps) {
  for (const PointGlobal& p : ps) *p.g = sfNewPoi(oVC(p.x), oVC(p.y), oVC(p.z));
}
inline void DeclareNumbers(std::initializer_list<UL> as) {
  for (UL a : as) sfDeclNumAtr(a);
}
inline void ClearRings(std::initializer_list<UL> rs) {
  for (UL r : rs) sfClearRing(r);
}
// The kind triple (x, 108, 94702) of each attribute word x.
inline void KindTriples(std::initializer_list<UL> xs) {
  for (UL x : xs) Store(x, 108, kPlaceholder);
}

}  // namespace library

