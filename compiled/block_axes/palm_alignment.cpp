// Palm alignment to a target point.
//
// sf32120 points the palm of the hand toward an aim point built from the
// directions from the palm's frame origin to a point fixed on the palm and to
// the target, then measures the twist that is left about one of the palm's
// axes, turns the palm by it and measures again. Every point it makes is
// deleted before it returns; a failure literal that a point word gives in
// place of a point (0) is not deleted.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/block_axes/task_step_helpers.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace palm_alignment {

using namespace library;
using hand_task_literals::HandLit;
using task_steps::DropPoint;


// One measurement of the twist: the palm point and the target (taken afresh
// in the palm's frame) with one coordinate each replaced, and the angle of
// the target's image about the frame of two literal points, in degrees.
// Literals from `first` on: the two selectors, the two points (three each)
// and the degrees-per-radian pair.
inline double Twist(double palm, double L, double x2, double y2, double z2, UL first) {
  const double sel1 = HandLit(32120, first), sel2 = HandLit(32120, first + 1);
  const double s1x = HandLit(32120, first + 2), s1y = HandLit(32120, first + 3), s1z = HandLit(32120, first + 4);
  const double s2x = HandLit(32120, first + 5), s2y = HandLit(32120, first + 6), s2z = HandLit(32120, first + 7);
  const double deg = HandLit(32120, first + 8), rad = HandLit(32120, first + 9);
  double p1 = sf32018(L, sel1);
  double t = sfNewPoi(x2, y2, z2);
  double tf = sf29834(t, palm);
  double p2 = sf32018(tf, sel2);
  double s1 = sfNewPoi(s1x, s1y, s1z), s2 = sfNewPoi(s2x, s2y, s2z);
  sf22818(458897);
  sf19850(tf);
  sf22818(456457);
  sf19850(p1);
  sf22818(456082);
  sf19850(p2);
  double angle = sfmulti(sf31889(s1, p1, p2, s2), sfdiv(deg, rad));
  sf22818(454332);
  sfPrtReal(angle);
  DropPoint(p1);
  DropPoint(p2);
  DropPoint(tf);
  DropPoint(t);
  DropPoint(s1);
  DropPoint(s2);
  return angle;
}

}  // namespace palm_alignment

// Literals: 0 none, 1 done, 2 and 3 the origin axis point (point, offset),
// 4 the scale k of the aim vector, 5 the twist tolerance, 6 the twist axis,
// 10-19 the first measurement, 20-29 the second (see Twist).
double sf32120(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER_ANSWER(palm_alignment, 32120, v1, v2, v3, v4, v5, v6, v7);
  const double none = HandLit(32120, 0), done = HandLit(32120, 1);
  const double op = HandLit(32120, 2), oo = HandLit(32120, 3), k = HandLit(32120, 4);
  const double tol = HandLit(32120, 5), axis = HandLit(32120, 6);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, none)) {
    sfTrCRLF();
    sf22818(462147);
    r7s = none;
    return Leave(r7s);
  }
  double L = sfNewPoi(v2, v3, v4);
  double W = sf29825(L, v1);
  double O = 0.0;
  // An axis point the engine cannot give (a block number past its tables)
  // leaves the result point of an earlier call; the origin is then the
  // world's origin rather than another block's point.
  if (sfGetAxisXYZ(n, op, oo) != 0.0)
    O = sfNewPoi(sfResX(), sfResY(), sfResZ());
  else
    O = sfNewPoi(0.0, 0.0, 0.0);
  double d1 = sf29683(W, O), u1 = sf29642(d1);
  double T = sfNewPoi(v5, v6, v7);
  double d2 = sf29683(T, O), u2 = sf29642(d2);
  double e = sf29683(u2, u1);
  double f = sf29675(u2, e);
  double g = sf31898(f, k);
  double A = sf29675(O, g);
  sf22818(461472);
  sf19850(A);
  sPVb459();
  sPVb460(sfPoiX(A), sfPoiY(A), sfPoiZ(A));
  sPVb376(v1, kPlaceholder);
  double angle = Twist(v1, L, v5, v6, v7, 10);
  sfGtReal(sfAbs(angle), tol);
  if (oifret == 1) {
    double turned = sPVb407(v1, axis, angle);
    sf22818(460862);
    sfPrtReal(turned);
  }
  Twist(v1, L, v5, v6, v7, 20);
  for (double p : {L, W, O, d1, u1, T, d2, u2, e, f, g, A}) DropPoint(p);
  r7s = done;
  return Leave(r7s);
}
