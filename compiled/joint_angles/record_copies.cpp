// Record derivation and copying.
//
// sf21771 makes the flat copy of a knowledge record: its kind, its plain
// attributes with their first values, and every entry of its entry list
// (108930) turned into a plain attribute (the entry's name, with its number
// for a number attribute, else its value). sf21756 asks the record builder
// for the derived record; sf27518 makes a full copy in which the entries
// stay entries.
//
// The flat copy is the only object sf21771 makes: every caller holds the
// copy and deletes it when done, and an object that nobody holds would only
// stand in the store for every later query to find. When the kind test
// refuses the record, no copy is begun, so nothing stays.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

double sf21771(double v1) {
  VORN_ENTER_ANSWER(library, 21771, v1);
  const double no96 = oVC(299358), via74 = oVC(306156), no74 = oVC(306781), refused = oVC(304002);
  const double rRefused = oVC(307620), level = oVC(305897), guard = oVC(304732), skipName = oVC(306126);
  // The kind is decided before the copy is made: a refused record leaves
  // nothing behind.
  double k96 = Get(v1, 108596), k = k96, k74 = 0.0;
  bool via = Eq(k96, via74);
  if (via) k = k74 = Get(v1, 108574);
  double A = Ring();
  double c = 0.0;
  if (Eq(k, refused)) {
    sfPrtWord(307470);
    r7s = rRefused;
  } else if (CodeOf(c = sfNewRing()) == 0) {
    r7s = 0.0;  // a full store: no copy
  } else {
    sfSelPlain(v1, A);
    if (!Eq(k96, no96)) Store(c, 108596, k96);
    if (via && !Eq(k74, no74)) Store(c, 108574, k74);
    Walk(A, [&](double t) {
      if (Eq(t, 108574) || Eq(t, 108596) || Eq(t, 108930)) return;
      sf19313(t);
      if (oifret == 1) return;
      if (AtLevelGuarded(level, guard)) {
        sf24752(t);
        if (oifret != 1) return;
      }
      Store(c, t, Get(v1, t));
    });
    double E = Ring();
    Values(v1, 108930, E);
    Walk(E, [&](double e) {
      double n = Get(e, 100111);
      if (Eq(n, skipName)) return;
      double v = sfIsNumAtr(n) == 1 ? Get(e, 108842) : Get(e, 100236);
      Store(c, n, v);
    });
    Drop(E);
    r7s = c;
  }
  Drop(A);
  return Leave(r7s);
}

double sf21756(double v1) {
  VORN_ENTER_WORD(21756, v1);
  return Leave(sf25371(v1));
}

double sf27518(double v1) {
  VORN_ENTER_ANSWER(library, 27518, v1);
  const double skipName = oVC(306522), no74 = oVC(306518), no96 = oVC(306117);
  double E = Ring(), A = Ring();
  Values(v1, 108930, E);
  sfSelPlain(v1, A);
  double c = sfNewRing();
  if (CodeOf(c) == 0) {  // a full store: no copy
    Drop(A);
    Drop(E);
    return Leave(r7s);
  }
  Walk(E, [&](double e) {
    double n = Get(e, 100111);
    if (Eq(n, skipName)) return;
    double f = sfNewRing();
    if (CodeOf(f) == 0) return;
    Store(c, 108930, f);
    Store(f, 100111, n);
    if (sfHasPlainVal(e, 100236) == 1) Store(f, 100236, Get(e, 100236));
    if (sfHasPlainVal(e, 108842) == 1) Store(f, 108842, Get(e, 108842));
  });
  Walk(A, [&](double t) {
    if (Eq(t, 108930) || Eq(t, 108574) || Eq(t, 108596)) return;
    sf19313(t);
    if (oifret == 1) return;
    Store(c, t, Get(v1, t));
  });
  double k = Get(v1, 108574);
  if (!Eq(k, no74)) Store(c, 108574, k);
  k = Get(v1, 108596);
  if (!Eq(k, no96)) Store(c, 108596, k);
  Drop(A);
  Drop(E);
  r7s = c;
  return Leave(r7s);
}
