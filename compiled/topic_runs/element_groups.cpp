// The attributes an element of the pairing procedure carries, and its group
// records.
//
// An element keeps its measure numbers under the number attribute 108520 and
// the values of its first reference group under 103376; both are computed
// once and kept until the pairing step measures the element again. A group
// record holds one reference group (two or three values, by the element's
// kind class) under 255535 and its element under 257426; the records live
// from the pairing step that cuts them to the one that clears them.
//
// A group takes its values in turn without an end test, so a ring whose
// length is no multiple of the group size runs on through its head; the cut
// ends when the cursor lands on the head at the end of a group, when the
// counter from the literal cells passes its limit, or at the loop cap when
// the counter's step never brings it there. The head of a list ring holds
// 0, which names nothing: a group value of 0 is not stored.
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/topic_runs/topic_steps.h"

namespace element_groups {

using namespace library;

constexpr UL kGroupElement = 257426;

using library::Holds;

using topic_steps::StoreValue;

}  // namespace element_groups

double sf26272(double v1, double v2) {
  VORN_ENTER_ANSWER(element_groups, 26272, v1, v2);
  const double three = oVC(256022);
  double W = Ring();
  sf26006(v1, v2, W);
  double n = sf26203(v1);
  double c = sfNextCell(W);
  StoreValue(v1, kOwnPoints, sfCellVal(c));
  c = sfNextCell(c);
  StoreValue(v1, kOwnPoints, sfCellVal(c));
  if (Eq(n, three)) {
    c = sfNextCell(c);
    StoreValue(v1, kOwnPoints, sfCellVal(c));
  }
  sDSR();
  Drop(W);
  return r7s;
}

double sf26133(double v1, double v2) {
  VORN_ENTER_ANSWER(element_groups, 26133, v1, v2);
  if (!Holds(v1, kFeatureList)) sf25998(v1);
  if (!Holds(v1, kOwnPoints)) sf26272(v1, v2);
  return Leave(r7s);
}

double sf26142(double v1) {
  VORN_ENTER_ANSWER(element_groups, 26142, v1);
  Walk(v1, [&](double o) { sf26133(o, v1); });
  return Leave(r7s);
}

double sf26149(double v1) {
  VORN_ENTER_ANSWER(element_groups, 26149, v1);
  Walk(v1, [&](double o) {
    if (!Holds(o, kFeatureList)) sf25998(o);
  });
  return Leave(r7s);
}

double sf26195(double v1) {
  VORN_ENTER_ANSWER(element_groups, 26195, v1);
  sfDelAtr(v1, kFeatureList);
  double V = Ring();
  Values(v1, kOwnPoints, V);
  sf18500(v1, kOwnPoints);
  sf25938(V);
  sDSR();
  Drop(V);
  return r7s;
}

double sf26213(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(element_groups, 26213, v1, v2, v3);
  const double start = oVC(259222), step = oVC(10289), limit = oVC(260295);
  const double three = oVC(256013), pairs = oVC(256099), triples = oVC(258964);
  sfClearRing(v3);
  double n = sf26203(v1);
  double i = start;
  double c = sfNextCell(v2);
  Visited starts;
  for (long turns = 1;; turns++) {
    double before = i;
    i = sfplus(i, step);
    if (Eq(c, v2) || CodeOf(c) == 0) break;
    if (sfGtInt(i, limit) == 1) {
      sf22818(256192);
      break;
    }
    // a counter that does not advance never passes its limit: a group that
    // starts again where one started before goes round the ring for ever
    if ((sfLeReal(i, before) == 1 && starts.Seen(c)) || turns > kLoopCap) {
      ErMsgN("Er.GroupRecordsOvr=%ld", turns);
      break;
    }
    double x1 = sfCellVal(c);
    c = sfNextCell(c);
    double x2 = sfCellVal(c);
    double x3 = 0.0;
    if (Eq(n, three)) {
      c = sfNextCell(c);
      x3 = sfCellVal(c);
    }
    double g = sfNewRing();
    sfApndVal(g, v3);
    Store(g, kGroupElement, v1);
    if (Eq(n, pairs)) {
      StoreValue(g, kGroupValues, x1);
      StoreValue(g, kGroupValues, x2);
    }
    if (Eq(n, triples)) {
      StoreValue(g, kGroupValues, x1);
      StoreValue(g, kGroupValues, x2);
      StoreValue(g, kGroupValues, x3);
    }
    c = sfNextCell(c);
    if (Eq(c, v2) || CodeOf(c) == 0) break;
  }
  return Leave(r7s);
}

double sf26221(double v1) {
  VORN_ENTER_ANSWER(element_groups, 26221, v1);
  double V = Ring();
  Walk(v1, [&](double g) {
    Values(g, kGroupValues, V);
    sf18500(g, kGroupValues);
    sf18500(g, kGroupElement);
    sf25938(V);
    sfFreeIfEmpty(g);
  });
  sDSR();
  Drop(V);
  return r7s;
}
