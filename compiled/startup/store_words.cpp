// Constant words and attribute-removal words.
//
// Fourteen constant words each answer the number of one literal cell and
// ignore their arguments. sf18500 removes every value of one attribute of one
// object; sf21829 strips an object of a list of attributes and follows one of
// them into the objects it names; sf18494 prints an object's attribute-value
// pairs. The store words set no result and answer 0.0.
//
// A value that is a number variable reads as its number, so sf18500 looks for
// it as the code of that number and leaves it in place: removing a number
// attribute with its number variables is sfDelAtr's work, which sf21822
// chooses for a number attribute.
//
// Working rings are made with sMakeRing and freed on every way out. A query's
// answers are copied at once and its answer rings freed by the word itself
// (they are not listed in the scratch-ring register), so they never depend on
// what a compiled word called afterwards does with the register.
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/ring_walk.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace store_words {
using library::Delete;

// The literals each word loads at entry.
double x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14;
}  // namespace store_words

// ---------------------------------------------------------------------------
// Constant words.

double sf22244(double v1) {
  VORN_ENTER(store_words, 22244, v1);
  x1 = oVC(100852);
  return Leave(x1);
}

double sf22251() {
  VORN_ENTER(store_words, 22251);
  x2 = oVC(102402);
  return Leave(x2);
}

double sf22258(double v1) {
  VORN_ENTER(store_words, 22258, v1);
  x3 = oVC(103627);
  return Leave(x3);
}

double sf22267(double v1) {
  VORN_ENTER(store_words, 22267, v1);
  x4 = oVC(104252);
  return Leave(x4);
}

double sf22276(double v1, double v2) {
  VORN_ENTER(store_words, 22276, v1, v2);
  x5 = oVC(104127);
  return Leave(x5);
}

double sf22282() {
  VORN_ENTER(store_words, 22282);
  x6 = oVC(104802);
  return Leave(x6);
}

double sf22289() {
  VORN_ENTER(store_words, 22289);
  x7 = oVC(97816);
  return Leave(x7);
}

double sf22297() {
  VORN_ENTER(store_words, 22297);
  x8 = oVC(101577);
  return Leave(x8);
}

double sf22303() {
  VORN_ENTER(store_words, 22303);
  x9 = oVC(96566);
  return Leave(x9);
}

double sf22311() {
  VORN_ENTER(store_words, 22311);
  x10 = oVC(103077);
  return Leave(x10);
}

double sf22318(double v1) {
  VORN_ENTER(store_words, 22318, v1);
  x11 = oVC(101352);
  return Leave(x11);
}

double sf22341() {
  VORN_ENTER(store_words, 22341);
  x12 = oVC(101752);
  return Leave(x12);
}

double sf22347() {
  VORN_ENTER(store_words, 22347);
  x13 = oVC(100057);
  return Leave(x13);
}

double sf22354() {
  VORN_ENTER(store_words, 22354);
  x14 = oVC(102777);
  return Leave(x14);
}

// ---------------------------------------------------------------------------
// Store words.

namespace store_words {
// The values of (o, a) copied into ring r; the query's answer rings are freed
// at once.
inline void CopyVals(double o, double a, UL r) {
  to = CodeOf(o);
  ta = CodeOf(a);
  tv = oque;
  oTP();
  OwnQueries own;
  tq3();
  sfCpyAry(u1h, r);
  FreeTq3Rings();
}
}  // namespace store_words

double sf18500(double v1, double v2) {
  VORN_ENTER_ANSWER(store_words, 18500, v1, v2);
  UL r = sMakeRing();
  if (r == 0) {  // a full store
    return Leave(r7s);
  }
  CopyVals(v1, v2, r);
  LoopGuard g;
  for (double e = WalkNext(r, r, g); sfEqint(e, r), oifret != 1; e = WalkNext(e, r, g)) Delete(v1, v2, sfCellVal(e));
  sDSR();
  oValiDelRing(r);
  return r7s;
}

double sf21829(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(store_words, 21829, v1, v2, v3, v4);
  UL r = sMakeRing();
  if (r == 0) {  // a full store
    return Leave(r7s);
  }
  LoopGuard ga;
  for (double e = WalkNext(v2, v2, ga); sfEqint(e, v2), oifret != 1; e = WalkNext(e, v2, ga)) {
    double v = sfCellVal(e);
    sfNot(sfIsMember(v, v1));
    if (oifret == 1) continue;
    sfEqint(v, v3);
    if (oifret != 1) {
      sf21822(v1, v);
      continue;
    }
    CopyVals(v1, v3, r);
    LoopGuard gr;
    for (double f = WalkNext(r, r, gr); sfEqint(f, r), oifret != 1; f = WalkNext(f, r, gr)) {
      double x = sfCellVal(f);
      LoopGuard gd;
      for (double d = WalkNext(v4, v4, gd); sfEqint(d, v4), oifret != 1; d = WalkNext(d, v4, gd)) {
        double z = sfCellVal(d);
        sfIsMember(z, x);
        if (oifret == 1) sf21822(x, z);
      }
      Delete(v1, v3, x);
      sfPrtWord(96261);
      sfPrtWord(v1);
      sfPrtWord(v3);
      sfPrtWord(x);
      sfFreeIfEmpty(x);
    }
  }
  sfFreeIfEmpty(v1);
  sDSR();
  oValiDelRing(r);
  return r7s;
}

double sf18494(double v1) {
  VORN_ENTER_ANSWER(store_words, 18494, v1);
  UL r = sMakeRing();
  if (r == 0) {  // a full store
    return Leave(r7s);
  }
  sfSelPairs(v1, r);
  sfPrtRingVals(r);
  sDSR();
  oValiDelRing(r);
  return r7s;
}
