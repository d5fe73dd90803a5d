// Fixed records and rule objects put into the store, and records built from
// others.
//
// The fixed rings 241936, 241939 and 242044 are lists of the store; a word
// copies one into a ring of its own before it hands it on, so the fixed list
// stays as it is whatever the callee does with its ring.
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/traced_procedures/traced_procedures.h"

double sf25122() {
  VORN_ENTER_ANSWER(library, 25122);
  const double memberMode = oVC(241921), memberArg = oVC(241926), done = oVC(241931);
  Store(241882, 108574, 241888);
  Store(241882, 135140, 177189);
  Store(241882, 241893, 176030);
  Store(241901, 101006, 241888);
  double W = Ring();
  sfCpyAry(241936, W);
  sf21137(241901, 241888, W);
  Store(241906, 108596, 241912);
  Store(241906, 135140, 177189);
  Store(241919, 99956, 241912);
  sfCpyAry(241939, W);
  sf21137(241919, 241912, W);
  double A = Ring(), B = Ring();
  sfApndVal(241882, A);
  sfApndVal(241906, B);
  sf22650(memberMode, A, B, memberArg);
  g90647 = done;
  sDSR();
  Drop(W);
  Drop(A);
  Drop(B);
  return r7s;
}

double sf25143(double v1) {
  VORN_ENTER_ANSWER(library, 25143, v1);
  Store(v1, 233456, 242123);
  Store(242123, 183260, 242091);
  Store(242123, 183260, 242115);
  Store(242102, 183260, 242061);
  double W = Ring();
  sfCpyAry(242044, W);
  for (double w : {242091.0, 242115.0, 242061.0, 242067.0}) sf24954(w, W);
  sDSR();
  Drop(W);
  return r7s;
}

double sf21798(double v1) {
  VORN_ENTER_ANSWER(library, 21798, v1);
  const double noEntries = oVC(238281), none = oVC(241631);
  double K = Ring();
  Walk(v1, [&](double e) {
    if (!Eq(Get(e, 108930), noEntries)) {
      sfApndVal(e, K);
      return;
    }
    double n = sf25371(e);
    if (!Eq(n, none)) sfApndVal(n, K);
  });
  sfCpyAry(K, v1);
  sDSR();
  Drop(K);
  return r7s;
}

double sf24092(double v1, double v2) {
  VORN_ENTER(library, 24092, v1, v2);
  const double noEntries = oVC(241051), less = oVC(241176), floor = oVC(241476), low = oVC(239281);
  double n = sfNewRing();
  double b = v2;
  if (Eq(Get(b, 108930), noEntries)) b = sf25371(b);
  Store(207831, 207916, n);
  Store(n, 208031, b);
  double v = sfminus(Get(v1, 108804), less);
  if (sfLeInt(v, floor) == 1) v = low;
  Store(n, 108804, v);
  return Leave(n);
}

double sf25071(double v1) {
  VORN_ENTER_ANSWER(library, 25071, v1);
  static const double kRows[][2] = {
      {236501, 174788}, {236541, 175356}, {236621, 174823}, {235016, 177020},
      {227899, 175356}, {232534, 241882}, {234887, 238906},
  };
  for (const auto& row : kRows) {
    if (!Eq(g90637, row[0])) continue;
    double n = sf25371(row[1]);
    sfApndVal(n, v1);
    if (Eq(row[0], 235016)) {
      double V = Ring();
      Values(177020, 178223, V);
      Walk(V, [&](double v) { Store(n, 178223, v); });
      Drop(V);
    }
  }
  return Leave(r7s);
}
