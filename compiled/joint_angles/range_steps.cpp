// Range steps and end objects.
//
// A range object names a first value (108444), a last value (108439), a
// number of steps (108450) and a follower (97737). sf27120 expands it into
// one step object per value, each with its parameter object (the varying
// entry's name and this step's value) and followed by an end object that
// carries the follower; sf27129 scales a record's entry numbers by the value
// of the step they belong to; sf25134 collects the end objects below an
// object through the objects in state 103510, and sf22512 turns them into
// two parallel rings of end objects and the records they carry.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace range_steps {

using namespace library;
}  // namespace range_steps

double sf27120(double v1, double v2) {
  VORN_ENTER(range_steps, 27120, v1, v2);
  const double noKind = oVC(301663), countStart = oVC(301928), step1 = oVC(10289), countTop = oVC(302259);
  double o = v1, b = v2;
  double k = Get(o, 105040);
  if (Eq(k, noKind)) {
    sf22818(301753);
  } else if (sfHasPlainVal(o, 108444) != 1) {
    sf22818(301788);
  } else {
    double from = Get(o, 108444), to = Get(o, 108439), n = Get(o, 108450);
    double step = sfdiv(sfminus(to, from), n);
    double f0 = Get(o, 97737);
    sf18500(o, 97737);
    sf21422(o, 112378, 112342);
    sf21422(o, 126028, 129373);
    sf21422(o, 301873, 301873);
    double count = countStart, x = from;
    long made = 0;
    while (sfGtReal(x, to) != 1) {
      count = sfplus(count, step1);
      if (sfGeInt(count, countTop) == 1) {
        sf22818(302306);
        break;
      }
      if (++made > kLoopCap) {
        ErMsgN("Er.RangeStepOvr=%ld", kLoopCap);
        break;
      }
      double e = sfNewRing(), f = sfNewRing(), g = sfNewRing();
      if (CodeOf(e) == 0 || CodeOf(f) == 0 || CodeOf(g) == 0) break;  // a full store
      Store(o, kLink, e);
      sf21422(e, 112378, 94253);
      sf21422(e, 126028, 129373);
      sf21422(e, 105040, k);
      Store(e, 302321, f);
      Store(f, 302328, b);
      Store(f, 108456, x);
      Store(e, 302346, 302346);
      Store(e, kLink, g);
      sf21422(g, 126028, 133935);
      sf21422(g, 105040, k);
      Store(g, 161949, 161949);
      Store(g, 97737, f0);
      Store(g, 302346, 302346);
      // A step that does not move the value on (0, negative, or lost in the
      // value's precision) would make the same step again and again: the
      // value made is the range's last one, and a range that still has
      // values to go says so.
      double next = sfplus(x, step);
      if (sfGtReal(next, x) != 1) {
        if (sfLtReal(x, to) == 1) sf22818(302306);
        break;
      }
      x = next;
    }
  }
  return Leave(0.0);
}

double sf27129(double v1, double v2) {
  VORN_ENTER_ANSWER(range_steps, 27129, v1, v2);
  const double noStep = oVC(302968), rNoStep = oVC(302973), noName = oVC(302978);
  const double unscaled = oVC(303006), scaled = oVC(303013), found0 = oVC(303018), factor0 = oVC(303028);
  const double skip = oVC(303033), hit = oVC(303077), apply = oVC(303110), rDone = oVC(303123);
  double e = sf19581(v1, 302321);
  if (Eq(e, noStep)) {
    r7s = rNoStep;
  } else {
    double E = Ring(), P = Ring();
    Values(v2, 108930, E);
    Walk(E, [&](double n) {
      double name = Get(n, 100111);
      if (Eq(name, noName)) {
        sf22818(302995);
        return;
      }
      double h = sfHasPlainVal(n, 108434);
      double v = Get(n, 108842), base = Get(n, 108434);
      if (Eq(h, unscaled)) Store(n, 108434, v);
      if (Eq(h, scaled)) v = base;
      Values(e, 302321, P);
      double found = found0, factor = factor0;
      Walk(P, [&](double f) {
        if (Eq(found, skip)) return;
        if (Eq(name, Get(f, 302328))) {
          found = hit;
          factor = Get(f, 108456);
        }
      });
      if (Eq(found, apply)) {
        v = sfmulti(v, factor);
        sfDelAtr(n, 108842);
        Store(n, 108842, v);
      }
    });
    Drop(P);
    Drop(E);
    r7s = rDone;
  }
  return Leave(r7s);
}

double sf25134(double v1, double v2) {
  VORN_ENTER(range_steps, 25134, v1, v2);
  double out = v2;
  sfClearRing(out);
  double F = Ring(), N = Ring(), T = Ring();
  sfApndVal(v1, F);
  // Objects in state 103510 may link back to each other: each is taken once.
  Visited seen;
  seen.Seen(v1);
  for (;;) {
    sfClearRing(N);
    Walk(F, [&](double x) { AddValues(x, kLink, N); });
    sfClearRing(T);
    Walk(N, [&](double y) {
      if (Eq(Get(y, 100296), 103510)) sfApndVal(y, T);
    });
    sfCpyAry(T, F);
    sfClearRing(N);
    sfClearRing(T);
    Walk(F, [&](double z) {
      if (seen.Seen(z)) return;
      if (Eq(Get(z, 161949), 161949))
        sfApndVal(z, out);
      else if (!Eq(Get(z, 104140), 104140))
        sfApndVal(z, N);
    });
    sfCpyAry(N, F);
    sfIsEmpty(F);
    if (sfNot(oifret) != 1) break;
  }
  Drop(T);
  Drop(N);
  Drop(F);
  return Leave(0.0);
}

double sf22512(double v1, double v2, double v3) {
  VORN_ENTER(range_steps, 22512, v1, v2, v3);
  const double none = oVC(298871), noSide = oVC(302034), noRec = oVC(302671);
  double r7s = none;
  double o = v1;
  sfClearRing(v2);
  sfClearRing(v3);
  double t = Get(o, 193637);
  if (!Eq(t, noSide)) o = t;
  double R = Ring();
  sf25134(o, R);
  Walk(R, [&](double x) {
    double c = sf21490(x);
    if (Eq(c, noRec)) return;
    sfApndVal(x, v2);
    sfApndVal(c, v3);
    r7s = Get(c, 108596);
  });
  Drop(R);
  return Leave(r7s);
}
