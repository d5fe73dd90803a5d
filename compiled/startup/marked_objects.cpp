// Marked-object search and the check words.
//
// An object is marked when its value under 135742 is 135742 itself; a marked
// object keeps a list under 132616. The check climbs from an object up the
// link attribute 104685 (the first holder of an object is its parent) to the
// first marked object and sets the object's status (124191) from that list.
#include "compiled/link_closures/link_closures.h"
#include "compiled/library/library.h"

namespace marked_objects {
using namespace library;
}  // namespace marked_objects

double sf20143(double v1) {
  VORN_ENTER_ANSWER(marked_objects, 20143, v1);
  const double count0 = oVC(133660), chainEnd = oVC(135744), rChainEnd = oVC(135753), step = oVC(10289);
  const double limit = oVC(135765), rLimit = oVC(135797);
  double x = v1, count = count0;
  // A chain that closes a cycle ends as one past the step limit does.
  Visited seen;
  seen.Seen(x);
  for (long steps = 1;; steps++) {
    if (Eq(Get(x, 135742), 135742)) {
      r7s = x;
      break;
    }
    x = FirstHolder(x, 104685);
    if (Eq(x, chainEnd) || CodeOf(x) == 0) {
      r7s = rChainEnd;
      break;
    }
    count = sfplus(count, step);
    sfGtReal(count, limit);
    if (oifret == 1) {
      sfPrtWord(135794);
      r7s = rLimit;
      break;
    }
    if (seen.Seen(x)) {
      ErMsgN("Er.MarkClimbOvr=%ld", steps);
      sfPrtWord(135794);
      r7s = rLimit;
      break;
    }
  }
  return Leave(r7s);
}

double sf20149(double v1, double v2) {
  VORN_ENTER(marked_objects, 20149, v1, v2);
  const double done = oVC(132491);
  double R1 = Ring(), R2 = Ring();
  sf20066(v1, R1);
  sf20135(R1);
  sf20043(v2, R2);
  Store(v1, 135742, 135742);
  sf19567(v1, 132616, R2);
  Store(v1, 125878, 128466);
  sf18619(v1);
  double r7s = done;
  sDSR();
  Drop(R1);
  Drop(R2);
  return r7s;
}

double sf20156(double v1) {
  VORN_ENTER_ANSWER(marked_objects, 20156, v1);
  const double noMark = oVC(133509), emptyLen = oVC(133832), oneLen = oVC(132704);
  const double s1a = oVC(133393), s2a = oVC(134437), t1a = oVC(131071), s1aSet = oVC(134159);
  const double t2a = oVC(134537), s2aSet = oVC(134030), s1aOk = oVC(134274), s1aBad = oVC(132057);
  const double s2aBad = oVC(134357);
  const double s1b = oVC(132880), s2b = oVC(133430), t1b = oVC(134524), s1bSet = oVC(134843);
  const double t2b = oVC(134555), s2bSet = oVC(133535), s1bOk = oVC(134212), s1bBad = oVC(134322);
  const double s2bBad = oVC(132646);
  double K = Ring();
  // The status the check decides, 0 while undecided.
  double status = 0.0;
  do {
    double p = sf20143(v1);
    if (Eq(p, noMark)) {
      sfPrtWord(134667);
      status = 127165;
      break;
    }
    Values(p, 132616, K);
    double n = sfRingLen(K);
    if (Eq(n, emptyLen)) {
      sfPrtWord(134089);
      status = 127452;
      break;
    }
    sfAnd(sfEqint(n, oneLen), sfEqint(First(K), v1));
    if (oifret == 1) {
      status = 127452;
      break;
    }
    double s1 = s1a, s2 = s2a;
    Walk(K, [&](double x) {
      if (Eq(v1, x)) return;
      double t = sf20027(v1, x);
      if (Eq(t, t1a)) s1 = s1aSet;
      if (Eq(t, t2a)) s2 = s2aSet;
    });
    if (Eq(s1, s1aOk)) {
      status = 127165;
      break;
    }
    sfAnd(sfEqint(s1, s1aBad), sfEqint(s2, s2aBad));
    if (oifret == 1) {
      status = 127452;
      break;
    }
    s1 = s1b, s2 = s2b;
    Walk(K, [&](double x) {
      if (Eq(v1, x)) return;
      double t = sf20018(v1, x);
      if (Eq(t, t1b)) s1 = s1bSet;
      if (Eq(t, t2b)) s2 = s2bSet;
    });
    if (Eq(s1, s1bOk)) {
      status = 127165;
      break;
    }
    sfAnd(sfEqint(s1, s1bBad), sfEqint(s2, s2bBad));
    if (oifret == 1) status = 127452;
  } while (false);
  if (status != 0.0) Store(v1, 124191, status);
  sDSR();
  Drop(K);
  return r7s;
}
