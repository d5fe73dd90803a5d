// Tree roots, pattern pairs, the kind of the nearest marked object and the
// one-entry record run as a sentence.
//
// The roots of the link trees are the values of attribute 310395 of object
// 323108, in the order they were planted. The pattern of an object is its
// attribute/value pairs without the bookkeeping attributes (marked ones, the
// subject, the kind and, from their levels on, the second word and the entry
// list).
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

double sf27852(double v1, double v2) {
  VORN_ENTER_ANSWER(library, 27852, v1, v2);
  sfTrWord(321853);
  sf22812(v2);
  sfTrWord(135084);
  double R = sfNewRing();
  if (CodeOf(R) != 0) {  // a full store plants no root
    Store(323108, 310395, R);
    Store(R, 135140, v1);
    Store(R, 93853, v2);
    r7s = R;
  }
  return Leave(r7s);
}

double sf27902(double v1, double v2) {
  VORN_ENTER_ANSWER(library, 27902, v1, v2);
  const double levelSecond = oVC(321500), levelEntries = oVC(322619);
  double A = Ring();
  sfClearRing(v2);
  sfSelPlain(v1, A);
  Walk(A, [&](double x) {
    sf19313(x);
    if (oifret == 1) return;
    if (Eq(x, 135140)) return;
    if (Eq(x, 135113) && AtLevel(levelSecond)) return;
    if (Eq(x, 108930) && AtLevel(levelEntries)) return;
    if (Eq(x, 108574)) return;
    double v = Get(v1, x);
    sfApndVal(x, v2);
    sfApndVal(v, v2);
  });
  Drop(A);
  return Leave(r7s);
}

double sf27762(double v1) {
  VORN_ENTER(library, 27762, v1);
  const double start = oVC(324104), open = oVC(321646), noKind = oVC(322822), noOwn = oVC(321685);
  double L = Ring();
  sf23129(v1, L);
  double r7s = start;
  Walk(L, [&](double x) {
    if (!Eq(r7s, open)) return;
    double k = Get(x, 97737);
    if (Eq(k, noKind)) return;
    if (Eq(Get(k, 108596), noOwn)) return;
    r7s = k;
  });
  Drop(L);
  return Leave(r7s);
}

double sf27746(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(library, 27746, v1, v2, v3);
  double R = sfNewRing();
  double E = CodeOf(R) != 0 ? sfNewRing() : 0.0;
  if (CodeOf(E) == 0) {  // a full store: no record, no sentence
    if (CodeOf(R) != 0) sfFreeIfEmpty(R);
    return Leave(r7s);
  }
  Store(R, 108574, v2);
  Store(R, 108930, E);
  Store(E, 100111, 135140);
  Store(E, 100236, v1);
  sfTrWord(322517);
  sf22845(R);
  sfTrWord(135084);
  r7s = sf27593(R, v2, v3);
  sf22037(R);
  return Leave(r7s);
}
