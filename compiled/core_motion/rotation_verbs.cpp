// Turning blocks: the recorded turn of a named block, the engine switches
// that bracket it, the turn that keeps a running total per axis, and the
// own-frame turn or move whose parameters arrive over several calls.
//
// The switches a block object may carry (106734, 106748, 106754) are handed
// to the engine for one turn only; the fixed values go back straight after.
#include "compiled/core_motion/motion_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/range_records/range_records.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace rotation_verbs {
using namespace library;
using namespace motion_steps;

constexpr UL kSw1 = 106734, kSw2 = 106748, kSw3 = 106754;

inline void HandSwitches() {
  sPVb478(g88797);
  sPVb479(g88804);
  sPVb480(g88811);
}

// The six own-frame parameters, each set to the value of its cell.
inline void ResetFrameParams(UL c1, UL c2, UL c3, UL c4, UL c5, UL c6) {
  g684575 = oVC(c1);
  g686391 = oVC(c2);
  g685641 = oVC(c3);
  g686236 = oVC(c4);
  g689000 = oVC(c5);
  g685593 = oVC(c6);
}

// Raises the total of attribute a of object o by c: the one number it holds
// is replaced.
inline void RaiseTotal(double o, double a, double c) {
  double v = Get(o, a);
  sfDelAtr(o, a);
  Store(o, a, sfplus(v, c));
}

}  // namespace rotation_verbs

double sf32332(double v1, double v2, double v3) {
  VORN_ENTER(rotation_verbs, 32332, v1, v2, v3);
  const double done = oVC(1611404), speed = oVC(1611272), sw = oVC(1611302);
  if (Traced(1611110)) {
    sfTrCRLF();
    sfTrWord(1611467);
    sf22805(v1);
    sfTrNum(v2);
    sfTrReal(v3);
  }
  sf32340(v1);
  sPVb407(v1, v2, v3);  // a block word without a block turns nothing
  sf32350();
  if (Recording({1611424, 1611267, 1611190, 1611390})) Step(v1, v2, v3, speed, sw);
  return Leave(done);
}

double sf32340(double v1) {
  VORN_ENTER(rotation_verbs, 32340, v1);
  const double done = oVC(1610904), plain = oVC(1610899);
  if (Traced(1606573)) {
    sfTrCRLF();
    sfTrWord(1610897);
    sf22805(v1);
  }
  g88797 = Get(v1, kSw1);
  g88804 = Get(v1, kSw2);
  g88811 = Get(v1, kSw3);
  if (sfHasPlainVal(v1, kSw1) != 1) g88797 = plain;
  HandSwitches();
  return Leave(done);
}

double sf32350() {
  VORN_ENTER(rotation_verbs, 32350);
  const double done = oVC(1611065);
  const double s1 = oVC(1611114), s2 = oVC(1611120), s3 = oVC(1611081);
  if (Traced(1611078)) {
    sfTrCRLF();
    sfTrWord(1611125);
  }
  g88797 = s1;
  g88804 = s2;
  g88811 = s3;
  HandSwitches();
  return Leave(done);
}

double sf30431(double v1, double v2, double v3) {
  VORN_ENTER(rotation_verbs, 30431, v1, v2, v3);
  const double done = oVC(1608115);
  const double ax = oVC(1611546), ay = oVC(1605267), az = oVC(1605457);
  sf32332(v1, v2, v3);
  if (Eq(v2, ax)) RaiseTotal(v1, 107808, v3);
  if (Eq(v2, ay)) RaiseTotal(v1, 107827, v3);
  if (Eq(v2, az)) RaiseTotal(v1, 107838, v3);
  return Leave(done);
}

namespace rotation_verbs {

inline void FrameTurn(double a, double c) {
  double p1 = sfNewPoi(g684575, g686391, g685641);
  double p2 = sfNewPoi(g686236, g689000, g685593);
  double q1 = sf29825(p1, a);
  double q2 = sf29825(p2, a);
  if (Eq(g86707, oVC(1609965))) {
    sfTrCRLF();
    sfTrWord(1609975);
    sf22805(a);
    sfTrReal(c);
    sf26428(p1);
    sf26428(p2);
  }
  if (Eq(g86707, oVC(1609977))) {
    sfTrCRLF();
    sfTrWord(1610003);
    sf26428(q1);
    sf26428(q2);
  }
  if (Eq(g685768, oVC(1610006))) {
    double m = sf55100(q1, q2);
    if (Eq(g86707, oVC(1610022))) {
      sfTrCRLF();
      sfTrWord(1610035);
    }
    sf30558(q1, q2, m, c, 559530, a);
    g88636 = oVC(1610040);
    sfDelPoi(m);
  } else {
    sf55091(q1, q2, c, a);
    if (Eq(g86707, oVC(1610070))) {
      sfTrCRLF();
      sfTrWord(1610099);
      sf22805(a);
      sfTrReal(c);
      sf26428(p1);
      sf26428(p2);
    }
  }
  sfDelPoi(p1);
  sfDelPoi(p2);
  sfDelPoi(q1);
  sfDelPoi(q2);
  ResetFrameParams(1610101, 1610109, 1610116, 1610131, 1610147, 1610158);
}

inline void FrameMove(double a) {
  double p = sfNewPoi(g684575, g686391, g685641);
  double v = sf52075(p, a);
  double x = sfPoiX(v), y = sfPoiY(v), z = sfPoiZ(v);
  if (Eq(g86707, oVC(1610219))) {
    sfTrCRLF();
    sfTrWord(1610234);
    sf22805(a);
    sfTrReal(g684575);
    sfTrReal(g686391);
    sfTrReal(g685641);
  }
  if (Eq(g685768, oVC(1610244))) {
    if (Eq(g86707, oVC(1610251))) {
      sfTrCRLF();
      sfTrWord(1610299);
    }
    sf30568(x, y, z, x, y, z, a);
    g88636 = oVC(1610302);
  } else {
    sf30316(x, y, z, a);
    if (Eq(g86707, oVC(1610348))) {
      sfTrCRLF();
      sfTrWord(1610365);
      sf22805(a);
      sfTrReal(g684575);
      sfTrReal(g686391);
      sfTrReal(g685641);
    }
    if (Eq(g86707, oVC(1610371))) {
      sfTrCRLF();
      sfTrWord(1610401);
      sf22805(a);
      sfTrReal(x);
      sfTrReal(y);
      sfTrReal(z);
    }
  }
  ResetFrameParams(1610407, 1610426, 1610441, 1610467, 1610474, 1610493);
  sfDelPoi(p);
  sfDelPoi(v);
}

}  // namespace rotation_verbs

double sf56580(double v1, double v2, double v3, double v4) {
  VORN_ENTER(rotation_verbs, 56580, v1, v2, v3, v4);
  const double done = oVC(1610507);
  if (Eq(g86707, oVC(1609929))) {
    sfTrCRLF();
    sfTrWord(1609938);
    sf22805(v1);
    sfTrNum(v2);
    sfTrReal(v3);
    sfTrReal(v4);
    sfTrNum(g685768);
  }
  if (Eq(v2, oVC(1609940))) {
    g684575 = v3;
    g686391 = v4;
  }
  if (Eq(v2, oVC(1609945))) g685641 = v3;
  if (Eq(v2, oVC(1609950))) {
    g686236 = v3;
    g689000 = v4;
  }
  if (Eq(v2, oVC(1609955))) g685593 = v3;
  if (Eq(v2, oVC(1609960))) FrameTurn(v1, v3);
  if (Eq(v2, oVC(1610171))) g684575 = v3;
  if (Eq(v2, oVC(1610194))) g686391 = v3;
  if (Eq(v2, oVC(1610200))) {
    g685641 = v3;
    FrameMove(v1);
  }
  return Leave(done);
}
