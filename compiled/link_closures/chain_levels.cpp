// The chain level (TLan global 90553), the weighted cut of a ring and two
// print words.
//
// The level is reset to its default, then taken from the chain of an object:
// of the objects above it that carry the level mark, the nearest to the
// object decides. The weighted cut orders a ring by the weight its elements
// carry and keeps as many of them as the level selects.
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"

double sf25331() {
  VORN_ENTER_WORD(25331);
  const double level = oVC(245260);
  double r7s = 0.0;
  g90553 = level;
  return Leave(r7s);
}

double sf25322(double v1) {
  VORN_ENTER_ANSWER(library, 25322, v1);
  double C = Ring();
  sf21090(v1, C);
  sfInvtAry(C);
  // from the far end of the chain back to the object: the last carrier met
  // is the nearest one
  Walk(C, [&](double e) {
    if (!Eq(Get(e, 246075), 10802)) return;
    if (sfHasPlainVal(e, 108561) != 1) return;
    g90553 = Get(e, 108561);
  });
  sDSR();
  Drop(C);
  return r7s;
}

double sf25338(double v1) {
  VORN_ENTER_ANSWER(library, 25338, v1);
  const double none = oVC(245372);
  if (Eq(v1, none)) sf22818(245025);
  sf25331();
  sf25322(v1);
  return Leave(r7s);
}

double sf25345(double v1) {
  VORN_ENTER(library, 25345, v1);
  const double unweighted = oVC(243215), l1 = oVC(244935), c1 = oVC(243439), l2 = oVC(247032);
  const double c2 = oVC(245136), l3 = oVC(245761), c3 = oVC(243304);
  double r7s = v1;
  double s = sfRingLen(v1);
  double N = Ring();
  Walk(v1, [&](double e) {
    double w = unweighted;
    if (sfHasPlainVal(e, 108911) == 1) w = Get(e, 108911);
    sfApndNum(w, N);
  });
  sf21861(v1, N);
  // A level that passes none of the three tests selects no count: the ring
  // is then kept whole (only reordered) rather than cut to nothing.
  double c = s;
  if (Eq(g90553, l1)) c = c1;
  if (Eq(g90553, l2)) c = c2;
  if (sfGeInt(g90553, l3) == 1) c = c3;
  sf24987(v1, c);
  sfNeInt(sfRingLen(v1), s);
  if (oifret == 1) sfTrWord(246820);
  sDSR();
  Drop(N, true);
  return r7s;
}

double sf25150(double v1, double v2) {
  VORN_ENTER_ANSWER(library, 25150, v1, v2);
  const double show = oVC(237526);
  if (Eq(v2, show)) sfPrtWord(v1);
  return Leave(r7s);
}

double sf25463(double v1) {
  VORN_ENTER_WORD(25463, v1);
  double r7s = 0.0;
  sfPrtReal(sfNodeX(v1));
  sfPrtReal(sfNodeY(v1));
  sfPrtReal(sfNodeZ(v1));
  return Leave(r7s);
}
