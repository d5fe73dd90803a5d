// Link closure and link listing words over the link attribute 104685.
//
// The values of (o, 104685) are the objects linked below o. The closure words
// collect a start object and everything below it, pass by pass: each pass
// gathers the link values of the frontier, and the objects it reaches become
// the next frontier. sf18718 keeps only objects of the start object's class
// (their 105040 value) that do not carry the mark 104140; sf18727 keeps all.
//
// Links may form a cycle. An object already collected is dropped from each
// new frontier, so every object is walked once and a walk ends after at most
// as many passes as there are objects below the start; a pass that reaches no
// new object ends the walk as a pass that reaches none does. For links
// without a cycle this changes nothing: the output ring is the same.
//
// The listing words print on the graphics window: a word alone through
// sfPrtWord, an object or link value through sfPrtCodeWord.
#include "compiled/block_axes/block_axes.h"
#include "compiled/library/ring_walk.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace link_words {

using namespace library;
// The literals each word loads at entry.
double x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11;


// The first value of (o, a), 0 when there is none.
inline double FirstVal(double o, UL a) {
  to = CodeOf(o);
  ta = a;
  tv = oque;
  oTP();
  return otq3ed();
}

// The values of (o, a) appended to ring r; the answer rings are freed at once.
inline void AppendVals(double o, UL a, UL r) {
  to = CodeOf(o);
  ta = a;
  tv = oque;
  oTP();
  OwnQueries own;
  tq3();
  sfApA(u1h, r);
  FreeTq3Rings();
}

// The closure of a under the link attribute into ring b, filtered by the
// class v when `filter` is set. c is the scratch ring of the filter. end is
// the literal the frontier's length is compared with, done the answer then.
inline double Closure(double a, double b, bool filter, double v, double end, double done) {
  UL f = sMakeRing(), n = sMakeRing(), c = sMakeRing();
  double r = done;
  if (f != 0 && n != 0 && c != 0) {
    sfApndVal(a, f);
    sfApndVal(a, b);
    for (;;) {
      sfClearRing(n);
      LoopGuard gf;
      for (double e = WalkNext(f, f, gf); sfEqint(e, f), oifret != 1; e = WalkNext(e, f, gf)) {
        AppendVals(sfCellVal(e), kLink, n);
        sfUniqAry(n);
      }
      sfCpyAry(n, c);
      LoopGuard gc;
      for (double e = WalkNext(c, c, gc); sfEqint(e, c), oifret != 1; e = WalkNext(e, c, gc)) {
        double y = sfCellVal(e);
        if (filter) {
          sfNeInt(FirstVal(y, kClass), v);
          if (oifret == 1) sfRemoveVal(y, n);
          sfEqint(FirstVal(y, kRootMark), kRootMark);
          if (oifret == 1) sfRemoveVal(y, n);
        }
        sfIsMember(y, b);
        if (oifret == 1) sfRemoveVal(y, n);
      }
      double len = sfRingLen(n);
      sfEqint(len, end);
      if (oifret == 1) break;
      sfEqint(len, 0);
      if (oifret == 1) break;
      sfCpyAry(n, f);
      sfApA(n, b);
      sfUniqAry(b);
    }
  }
  oValiDelRing(c);
  oValiDelRing(n);
  oValiDelRing(f);
  return r;
}

}  // namespace link_words

double sf18718(double v1, double v2) {
  VORN_ENTER_ANSWER(link_words, 18718, v1, v2);
  x1 = oVC(104975);
  x2 = oVC(104450);
  x3 = oVC(104620);
  x4 = oVC(104100);
  sfClearRing(v2);
  double v = FirstVal(v1, kClass);
  sfEqint(v, x1);
  if (oifret == 1) {
    r7s = x2;
  } else {
    r7s = Closure(v1, v2, true, v, x3, x4);
  }
  return Leave(r7s);
}

double sf18727(double v1, double v2) {
  VORN_ENTER_ANSWER(link_words, 18727, v1, v2);
  x5 = oVC(105115);
  x6 = oVC(94526);
  x7 = oVC(104081);
  x8 = oVC(103497);
  sfClearRing(v2);
  sfEqint(FirstVal(v1, kClass), x5);
  if (oifret == 1) {
    r7s = x6;
  } else {
    r7s = Closure(v1, v2, false, 0.0, x7, x8);
  }
  return Leave(r7s);
}

double sf18737(double v1) {
  VORN_ENTER_ANSWER(link_words, 18737, v1);
  x9 = oVC(102211);
  UL r = sMakeRing();
  if (r == 0) {  // a full store
    return Leave(r7s);
  }
  sf18718(v1, r);
  LoopGuard g;
  for (double e = WalkNext(r, r, g); sfEqint(e, r), oifret != 1; e = WalkNext(e, r, g)) {
    double o = sfCellVal(e);
    to = CodeOf(o);
    ta = kClass;
    tv = 103635;
    oTP();
    tkw0();
    to = CodeOf(o);
    ta = kClass;
    tv = 104736;
    stv = 104736;
    oTP();
    stkr0();
  }
  r7s = x9;
  sDSR();
  oValiDelRing(r);
  return r7s;
}

double sf18746(double v1) {
  VORN_ENTER_ANSWER(link_words, 18746, v1);
  sfPrtWord(99080);
  sfPrtCodeWord(v1);
  sfPrtWord(103585);
  UL r = sMakeRing();
  if (r == 0) {  // a full store
    return Leave(r7s);
  }
  AppendVals(v1, kLink, r);
  LoopGuard g;
  for (double e = WalkNext(r, r, g); sfEqint(e, r), oifret != 1; e = WalkNext(e, r, g)) sfPrtCodeWord(sfCellVal(e));
  sDSR();
  oValiDelRing(r);
  return r7s;
}

double sf18773(double v1) {
  VORN_ENTER_ANSWER(link_words, 18773, v1);
  sfPrtWord(104697);
  UL r = sMakeRing();
  if (r == 0) {  // a full store
    return Leave(r7s);
  }
  AppendVals(v1, kLink, r);
  LoopGuard g;
  for (double e = WalkNext(r, r, g); sfEqint(e, r), oifret != 1; e = WalkNext(e, r, g)) {
    double x = sfCellVal(e);
    sfPrtWord(101905);
    sfPrtCodeWord(x);
    sf18761(x);
  }
  sDSR();
  oValiDelRing(r);
  return r7s;
}

double sf18761(double v1) {
  VORN_ENTER_ANSWER(link_words, 18761, v1);
  x10 = oVC(96306);
  double r = FirstVal(v1, 97737);
  sfEqint(r, x10);
  if (oifret != 1) sf18753(r);
  return Leave(r7s);
}

double sf18700(double v1) {
  VORN_ENTER_ANSWER(link_words, 18700, v1);
  sfPrtWord(98127);
  sfPrtCodeWord(v1);
  r7s = 103510;
  return Leave(r7s);
}

double sf38850(double v1, double v2) {
  VORN_ENTER_ANSWER(link_words, 38850, v1, v2);
  x11 = oVC(105835);
  (void)v1;
  sfPrtWord(105800);
  sfPrtWord(v2);
  r7s = x11;
  return Leave(r7s);
}
