// Query records and the shared-value search behind the query words.
//
// A query record Q is a value of (468239, 468279) holding the asking object
// (468392), the two further arguments (468318, 468337) and a fresh answer
// object (468371). The search of sf31746 takes the objects that agree with an
// object on every counted record attribute, the relation records that stand
// on them (their holders under 97837) and the records those lead to (their
// 98162 values), kept by a mode.
//
// Literal cells: the none literals of sf31737 are cells 455017 (135113),
// 455142 (135140) and 455692 (the kind); the intersect literal of sf31746 is
// cell 467122, its all, kind and other-kind modes cells 467156, 467748 and
// 466699, its kind and other-kind literals cells 467110 and 466599. The
// counter's start 0 and the first-attribute literal 1 of sf31746 lie in the
// block of point_hub_steps.h.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/point_hub_steps.h"

double sf31717(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(point_hub_steps, 31717, v1, v2, v3);
  double q = sfNewRing();
  double r = sfNewRing();
  Store(468239, 468279, q);
  Store(q, 468318, v2);
  Store(q, 468337, v3);
  Store(q, 468371, r);
  Store(q, 468392, v1);
  r7s = r;
  return Leave(r7s);
}

double sf31737(double v1, double v2) {
  VORN_ENTER_ANSWER(point_hub_steps, 31737, v1, v2);
  const double none1 = oVC(455017), none2 = oVC(455142), noKind = oVC(455692);
  double n = sfNewRing();
  double p = Get(v2, 135113);
  if (!Eq(p, none1)) Store(n, 135113, p);
  double q = Get(v2, 135140);
  if (!Eq(q, none2)) Store(n, 135140, q);
  double w = Get(v1, 108128);
  Store(n, 108128, w);
  double k = Get(v1, 108596);
  if (!Eq(k, noKind)) Store(n, 108596, k);
  sfTrCRLF();
  sfTrWord(455642);
  sfTrReal(w);
  r7s = n;
  return Leave(r7s);
}

double sf31746(double v1, double v2, double v3) {
  VORN_ENTER(point_hub_steps, 31746, v1, v2, v3);
  const double start = HubLit(kSlot31746, 0), firstLit = HubLit(kSlot31746, 1), intersect = oVC(467122);
  const double allMode = oVC(467156), kindMode = oVC(467748), otherMode = oVC(466699);
  const double kindLit = oVC(467110), otherLit = oVC(466599);
  double r7s = v3;
  sfClearRing(v3);
  double A = Ring(), S = Ring(), H = Ring(), X = Ring(), T = Ring(), U = Ring();
  sfSelPlain(v1, A);
  double counter = start;
  Walk(A, [&](double x) {
    sf24752(x);
    if (oifret != 1) return;
    if (sfIsNumAtr(x) == 1) return;
    counter = sfplus(counter, 1.0);
    Holders(Get(v1, x), x, H);
    sfRemoveVal(v1, H);
    if (Eq(counter, firstLit)) {
      sfCpyAry(H, S);
    } else {
      sfGeReal(counter, intersect);
      if (oifret == 1) {
        sfAryIntsct(S, H, X);
        sfCpyAry(X, S);
      }
    }
  });
  if (sfIsEmpty(S) != 1) {
    Walk(S, [&](double s) { AddHolders(s, 97837, T); });
    sfUniqAry(T);
    Walk(T, [&](double t) { AddValues(t, 98162, U); });
    Walk(U, [&](double u) {
      bool keep = false;
      if (Eq(v2, allMode))
        keep = true;
      else if (Eq(v2, kindMode))
        keep = Eq(Get(u, 108596), kindLit);
      else if (Eq(v2, otherMode))
        keep = !Eq(Get(u, 108596), otherLit);
      if (keep) sfApndVal(u, v3);
    });
  }
  for (double r : {A, S, H, X, T, U}) Drop(r);
  return Leave(r7s);
}
