// Pair records and ring maps.
//
// A pair record holds a first member under 318737 and a second member
// under 318743; it is found through its second member. sf27160 maps a ring
// of objects to their values under one attribute, sf27167 a ring of values
// to the first objects that hold them under one attribute.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/library/library.h"

double sf27137(double v1, double v2) {
  VORN_ENTER(library, 27137, v1, v2);
  double p = sfNewRing();
  if (CodeOf(p) != 0) {
    Store(p, 318737, v1);
    Store(p, 318743, v2);
  }
  return Leave(0.0);
}

double sf27145(double v1) {
  VORN_ENTER(library, 27145, v1);
  const double noA = oVC(318878), noB = oVC(319262);
  double p = v1;
  double a = Get(p, 318737), b = Get(p, 318743);
  sf18500(p, 318737);
  sf18500(p, 318743);
  chain_steps::FreeIfEmptyObject(p);
  if (!Eq(a, noA)) sf22037(a);
  if (!Eq(b, noB)) sf22037(b);
  return Leave(0.0);
}

double sf27153(double v1) {
  VORN_ENTER_ANSWER(library, 27153, v1);
  const double none = oVC(319667);
  double R1 = Ring(), R2 = Ring(), R3 = Ring();
  sf22735(v1, R1);
  sf27167(R1, 318743, R2);
  sf27160(R2, 318737, R3);
  sfIsEmpty(R3);
  r7s = oifret == 1 ? none : First(R3);
  Drop(R3);
  Drop(R2);
  Drop(R1);
  return Leave(r7s);
}

double sf27160(double v1, double v2, double v3) {
  VORN_ENTER(library, 27160, v1, v2, v3);
  const double none = oVC(319585);
  double R = Ring();
  sfCpyAry(v1, R);  // out may be r itself
  sfClearRing(v3);
  Walk(R, [&](double e) {
    double v = Get(e, v2);
    if (!Eq(v, none)) sfApndVal(v, v3);
  });
  Drop(R);
  return Leave(0.0);
}

double sf27167(double v1, double v2, double v3) {
  VORN_ENTER(library, 27167, v1, v2, v3);
  const double none = oVC(318991);
  double R = Ring();
  sfCpyAry(v1, R);  // out may be r itself
  sfClearRing(v3);
  Walk(R, [&](double e) {
    double o = FirstHolder(e, v2);
    if (!Eq(o, none)) sfApndVal(o, v3);
  });
  Drop(R);
  return Leave(0.0);
}
