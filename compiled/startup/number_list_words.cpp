// Number-list record words: objects carrying lists of numbers under the
// number attribute 108520, and records built from them.
//
// sf19596 picks the best three elements of a ring, sf19603 builds a
// three-element record from them, sf19059 derives the 108526 lists of a
// group's parts, sf19961 selects groups for candidate lists, and sf21836
// takes a three-level record apart.
//
// Numbers copied out of the store (sfCpyAryN, sfApndNum) are number variables
// of the word's own, deleted with the ring that holds them. The answers of a
// query are copied at once and its rings freed by the word itself (they are not
// listed in the scratch-ring register), so they never depend on what a
// compiled word called afterwards does with the register.
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/ring_walk.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace number_list_words {
using library::Delete;

// The literals each word loads at entry.
double x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18;
double x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31, x32, x33, x34;

// The values of (o, a) copied into ring r (emptied first), or, with `nums`,
// copied as new number variables; the answer rings are freed at once.
inline void QueryInto(double o, UL a, UL r, bool nums = false) {
  to = CodeOf(o);
  ta = a;
  tv = oque;
  oTP();
  OwnQueries own;
  tq3();
  if (nums)
    sfCpyAryN(u1h, r);
  else
    sfCpyAry(u1h, r);
  FreeTq3Rings();
}

// Stores (o, a, x): a word code, or a number when a is a number attribute.
inline void Store(double o, UL a, double x) {
  to = CodeOf(o);
  ta = a;
  tv = CodeOf(x);
  stv = x;
  oTP();
  stkr0();
}

// Working rings of a word, freed when the word ends, on every way out (after
// its sDSR); the number variables a ring holds are deleted by the word first.
struct WorkRings {
  UL r[8] = {};
  int n = 0;
  bool ok = true;
  UL Make() {
    UL h = sMakeRing();
    if (h == 0) ok = false;
    if (n < 8) r[n++] = h;
    return h;
  }
  ~WorkRings() {
    for (int k = n - 1; k >= 0; k--)
      if (r[k] != 0) oValiDelRing(r[k]);
  }
};

}  // namespace number_list_words

// ---------------------------------------------------------------------------

double sf19596(double v1, double v2) {
  VORN_ENTER_ANSWER(number_list_words, 19596, v1, v2);
  x1 = oVC(100042);
  x2 = oVC(100367);
  x3 = oVC(100667);
  x4 = oVC(100817);
  x5 = oVC(100967);
  sfClearRing(v2);
  double n = sfRingLen(v1);
  sfEqint(n, x1);
  if (oifret == 1) {
    r7s = x2;
  } else {
    sfLeInt(n, x3);
    if (oifret == 1) {
      sfApndVal(sf19588(v1), v2);
      r7s = x4;
    } else {
      WorkRings w;
      UL r = w.Make();
      if (w.ok) {
        sfCpyAry(v1, r);
        for (double k = 1; sfLeInt(k, 3), oifret == 1; k = sfplus(k, 1)) {
          double m = sf19588(r);
          sfRemoveVal(m, r);
          sfApndVal(m, v2);
        }
        r7s = x5;
      }
    }
  }
  return Leave(r7s);
}

double sf19603(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(number_list_words, 19603, v1, v2, v3);
  x6 = oVC(95001);
  x7 = oVC(104576);
  x8 = oVC(104701);
  x9 = oVC(104451);
  x10 = oVC(95546);
  x11 = oVC(97671);
  x12 = oVC(101576);
  x13 = oVC(101926);
  x14 = oVC(102051);
  x15 = oVC(102426);
  x16 = oVC(102776);
  x17 = oVC(102876);
  x18 = oVC(103051);
  WorkRings w;
  UL r0 = w.Make(), r1 = w.Make(), r2 = w.Make(), r3 = w.Make(), r4 = w.Make();
  if (!w.ok) {  // a full store
    return Leave(r7s);
  }
  r7s = v3;
  double r = sf19596(v1, r0);
  sfEqint(r, x6);
  if (oifret == 1) {
    r7s = x7;
  } else if (sfEqint(r, x8), oifret == 1) {
    r7s = x9;
  } else if (sfEqint(r, x10), oifret == 1) {
    double p = sfNthVal(r0, x11);
    sfEqint(p, x12);
    if (oifret == 1) {
      r7s = x13;
    } else {
      QueryInto(p, 108520, r1, true);
      sfApndNum(sfNthNum(r1, x14), r2);
      sfApndNum(sfNthNum(r1, x15), r2);
      sfApndNum(sfNthNum(r1, x16), r2);
      double q = sfNthVal(r0, x17);
      double s = sfNthVal(r0, x18);
      Store(v2, 103376, p);
      Store(v2, 103376, q);
      Store(v2, 103376, s);
      double dist = sf19561(p, q, s);
      sf19554(p, q, s, r3);
      sfApndNum(dist, r4);
      sfCpyAryN2(r2, r4);
      sfCpyAryN2(r3, r4);
      sf19574(v2, 108520, r4);
    }
  }
  // The number variables copied out of p's list are the word's own too.
  sfDelSubRings(r1);
  sfDelSubRings(r2);
  sfDelSubRings(r3);
  sfDelSubRings(r4);
  return Leave(r7s);
}

// The derivation loop of sf19059 stops after this many steps whatever its
// literals say (a step of 0 or below would never reach the end).
constexpr UL kDeriveStepMax = 1000;

double sf19059(double v1, double v2) {
  VORN_ENTER_ANSWER(number_list_words, 19059, v1, v2);
  x19 = oVC(106261);
  x20 = oVC(106286);
  x21 = oVC(106321);
  x22 = oVC(93545);
  x23 = oVC(93605);
  x24 = oVC(10289);
  x25 = oVC(93640);
  WorkRings w;
  UL parts = w.Make(), l = w.Make();
  if (!w.ok) {  // a full store
    return Leave(r7s);
  }
  QueryInto(v1, 106226, parts);
  LoopGuard gp;
  for (double e = WalkNext(parts, parts, gp); sfEqint(e, parts), oifret != 1; e = WalkNext(e, parts, gp)) {
    double x = sfCellVal(e);
    sfDelAtr(x, 108526);
    QueryInto(x, 108520, l, true);
    double i = x19;
    double cl = sfNextCell(l), cb = sfNextCell(v2);
    UL steps = 0;
    do {
      if (++steps > kDeriveStepMax) {
        ErMsgN("Er.DeriveListStepOvr=%ld", (long)kDeriveStepMax);
        break;
      }
      double q = sfCellNum(cl), p = sfCellNum(cb);
      sfEqint(i, x20);
      if (oifret == 1) Store(x, 108526, sfmulti(q, p));
      sfAnd(sfGeInt(i, x21), sfLeInt(i, x22));
      if (oifret == 1) Store(x, 108526, sfminus(q, p));
      sfGeInt(i, x23);
      if (oifret == 1) Store(x, 108526, q);
      i = sfplus(i, x24);
      cl = sfNextCell(cl);
      cb = sfNextCell(cb);
    } while (sfLeInt(i, x25), oifret == 1);
    sfDelSubRings(l);
    sfClearRing(l);
  }
  return Leave(r7s);
}

double sf19961(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(number_list_words, 19961, v1, v2, v3, v4);
  x26 = oVC(97146);
  x27 = oVC(99882);
  x28 = oVC(101472);
  x29 = oVC(100847);
  x30 = oVC(94521);
  x31 = oVC(96271);
  x32 = oVC(94646);
  x33 = oVC(93646);
  x34 = oVC(94396);
  WorkRings w;
  UL r1 = w.Make(), r2 = w.Make(), r3 = w.Make(), r4 = w.Make(), r5 = w.Make(), r6 = w.Make();
  if (!w.ok) {  // a full store
    return Leave(r7s);
  }
  constexpr UL kGroupOut = 99492;
  sfClearRing(v4);
  // 1. the records of the candidates of list s, and those of their kind in a group
  double s = sfNthVal(v2, x26);
  LoopGuard gs;
  for (double e = WalkNext(s, s, gs); sfEqint(e, s), oifret != 1; e = WalkNext(e, s, gs)) {
    double y = sf19863(sfCellVal(e), v2);
    sfClearRing(r1);
    sf19945(y, r1);
    sfIsEmpty(r1);
    if (oifret == 1) {
      Store(98792, 98266, y);
      sfApndVal(y, r2);
    }
    sfApA(r1, r3);
    sfUniqAry(r3);
  }
  sfIsEmpty(r3);
  if (oifret == 1) {
    // 2. no record belongs to a group: groups made from the new records
    LoopGuard g2;
    for (double e = WalkNext(r2, r2, g2); sfEqint(e, r2), oifret != 1; e = WalkNext(e, r2, g2)) {
      sfEqint(sf19953(v1, sfCellVal(e), v3, kGroupOut), x27);
      if (oifret == 1) sfApA(kGroupOut, v4);
    }
    sfIsEmpty(v4);
    r7s = oifret == 1 ? x28 : x29;
  } else {
    // 3. the groups that list a record as a part and match part by part
    sfClearRing(v4);
    LoopGuard g3;
    for (double e = WalkNext(r3, r3, g3); sfEqint(e, r3), oifret != 1; e = WalkNext(e, r3, g3)) {
      double z = sfCellVal(e);
      sfClearRing(r4);
      sf19809(z, r4);
      LoopGuard g4;
      for (double f = WalkNext(r4, r4, g4); sfEqint(f, r4), oifret != 1; f = WalkNext(f, r4, g4)) {
        double wg = sfCellVal(f);
        LoopGuard gc;
        for (double g = WalkNext(v3, v3, gc); sfEqint(g, v3), oifret != 1; g = WalkNext(g, v3, gc)) {
          QueryInto(sfCellVal(g), 106226, r5);
          sfRemoveVal(z, r5);
          sfClearRing(r6);
          sfEqint(sf19928(wg, z, r5, r6), x30);
          if (oifret == 1) {
            sfApndVal(wg, v4);
            sfUniqAry(v4);
          }
        }
      }
    }
    sfIsEmpty(v4);
    if (oifret == 1) {
      // 4. none matched: groups made from the records in a group
      LoopGuard g5;
      for (double e = WalkNext(r3, r3, g5); sfEqint(e, r3), oifret != 1; e = WalkNext(e, r3, g5)) {
        sfEqint(sf19953(v1, sfCellVal(e), v3, kGroupOut), x31);
        if (oifret == 1) sfApA(kGroupOut, v4);
      }
      sfIsEmpty(v4);
      r7s = oifret == 1 ? x32 : x33;
    } else {
      r7s = x34;
    }
  }
  return Leave(r7s);
}

// ---------------------------------------------------------------------------
// sf21836: attributes of list b leave object a; the attribute c leads to the
// second level (the values v of (a, c)), where the attributes of list d leave
// v and e leads to the third level (the values w of (v, e)), where those of
// list f leave w. Each value taken apart is unlinked from its holder and
// freed when it is left empty.

namespace number_list_words {

// Runs sf21822 (o, z) for every attribute z of ring `list` that o carries.
inline void StripList(double o, double list) {
  LoopGuard g;
  for (double c = WalkNext(list, list, g); sfEqint(c, list), oifret != 1; c = WalkNext(c, list, g)) {
    double z = sfCellVal(c);
    sfIsMember(z, o);
    if (oifret == 1) sf21822(o, z);
  }
}

// The third level: each value w of (v, e) loses the attributes of ring f, is
// unlinked from v and freed when empty.
inline void Level3(double v, double e, double f, UL vals) {
  QueryInto(v, CodeOf(e), vals);
  LoopGuard g;
  for (double c = WalkNext(vals, vals, g); sfEqint(c, vals), oifret != 1; c = WalkNext(c, vals, g)) {
    double w = sfCellVal(c);
    StripList(w, f);
    Delete(v, e, w);
    sfFreeIfEmpty(w);
  }
}

// The second level: each value v of (a, c) loses the attributes of ring d
// (e leads to the third level), is unlinked from a and freed when empty.
inline void Level2(double a, double c, double d, double e, double f, UL vals2, UL vals3) {
  QueryInto(a, CodeOf(c), vals2);
  LoopGuard gv;
  for (double k = WalkNext(vals2, vals2, gv); sfEqint(k, vals2), oifret != 1; k = WalkNext(k, vals2, gv)) {
    double v = sfCellVal(k);
    LoopGuard gd;
    for (double m = WalkNext(d, d, gd); sfEqint(m, d), oifret != 1; m = WalkNext(m, d, gd)) {
      double y = sfCellVal(m);
      sfIsMember(y, v);
      if (oifret != 1) continue;
      sfEqint(y, e);
      if (oifret == 1)
        Level3(v, e, f, vals3);
      else
        sf21822(v, y);
    }
    Delete(a, c, v);
    sfFreeIfEmpty(v);
  }
}

}  // namespace number_list_words

double sf21836(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(number_list_words, 21836, v1, v2, v3, v4, v5, v6);
  WorkRings w;
  UL vals2 = w.Make(), vals3 = w.Make();
  if (!w.ok) {  // a full store
    return Leave(r7s);
  }
  LoopGuard gb;
  for (double c = WalkNext(v2, v2, gb); sfEqint(c, v2), oifret != 1; c = WalkNext(c, v2, gb)) {
    double x = sfCellVal(c);
    sfIsMember(x, v1);
    if (oifret != 1) continue;
    sfEqint(x, v3);
    if (oifret == 1)
      Level2(v1, v3, v4, v5, v6, vals2, vals3);
    else
      sf21822(v1, x);
  }
  sfFreeIfEmpty(v1);
  return Leave(r7s);
}
