// Turning of a body about an axis given by two points.
//
// The three terms of one angular-speed update of a body that tips onto a new
// edge: the turning angle that a small displacement of the centre gives
// (sf30921), the angular speed carried from the old axis to the new one
// (sf30928) and the speed gained by swinging under gravity (sf30935). The
// body's own moment and mass come as numbers, its centre as a point. Every
// point a word makes for itself is deleted before it returns; the node area
// is borrowed for one side test and its fill count set back.
#include "compiled/block_axes/block_axes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace turning_geometry {

using namespace library;

// The moment about an axis: own moment + mass · r · r, r being the distance
// of the centre g from the line through p and q. The foot is deleted.
inline double MomentAbout(double own, double mass, double g, double p, double q, double* r = nullptr) {
  double f = sf30914(p, q, g);
  double d = sf30905(f, g);
  sfDelPoi(f);
  if (r != nullptr) *r = d;
  return sfplus(own, sfmulti(sfmulti(mass, d), d));
}

// The side test of four points put into the node area in order; the fill
// count is set back.
inline double SideOf(double a, double b, double c, double d) {
  double count = sfNodeCount();
  double na = sf30338(a), nb = sf30338(b), nc = sf30338(c), nd = sf30338(d);
  double side = sfNodeSideTest(na, nb, nc, nd);
  sfSetNodeCount(count);
  return side;
}

}  // namespace turning_geometry

double sf30921(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(turning_geometry, 30921, v1, v2, v3, v4);
  const double tol = oVC(448134), noMove = oVC(441630), onAxis = oVC(443130), degenerate = oVC(444005);
  const double bound = oVC(449107), base1 = oVC(448893), sideLit = oVC(441550), base2 = oVC(442800);
  double lb = sf29713(v2);
  sfLtReal(lb, tol);
  if (oifret == 1) {
    r7s = noMove;
    return Leave(r7s);
  }
  double f = sf30914(v3, v4, v1);
  double r = sf30905(f, v1);
  sfLtReal(r, tol);
  if (oifret == 1) {
    sfDelPoi(f);
    r7s = onAxis;
    return Leave(r7s);
  }
  double u = sf29683(v1, f), w = sf29683(v4, v3);
  double n = sf29628(u, w);
  double ln = sf29713(n);
  double k = 0.0;
  sfLtReal(ln, tol);
  bool flat = oifret == 1;
  if (!flat) k = sfdiv(sfmulti(lb, sfdiv(sf29635(n, v2), sfmulti(ln, lb))), r);
  sfDelPoi(f);
  sfDelPoi(u);
  sfDelPoi(w);
  sfDelPoi(n);
  if (flat) {
    r7s = degenerate;
    return Leave(r7s);
  }
  sfLtReal(k, bound);
  if (oifret == 1) k = sfminus(base1, k);
  if (Eq(SideOf(v3, v4, v1, v2), sideLit)) k = sfminus(base2, k);
  r7s = k;
  return Leave(r7s);
}

double sf30928(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER_ANSWER(turning_geometry, 30928, v1, v2, v3, v4, v5, v6, v7, v8);
  double I1 = MomentAbout(v1, v2, v4, v5, v6);
  double w1 = sf29683(v6, v5), w2 = sf29683(v8, v7);
  double cosine = sfdiv(sf29635(w1, w2), sfmulti(sf29713(w1), sf29713(w2)));
  double I2 = MomentAbout(v1, v2, v4, v7, v8);
  r7s = sfmulti(sfdiv(sfmulti(I1, cosine), I2), v3);
  sfDelPoi(w1);
  sfDelPoi(w2);
  return Leave(r7s);
}

double sf30935(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER_ANSWER(turning_geometry, 30935, v1, v2, v3, v4, v5, v6, v7);
  const double tol = oVC(441950), onAxisAngle = oVC(449530), iStart = oVC(449093), iStep = oVC(10289);
  const double firstStep = oVC(442745), startSpeed = oVC(448179), accDiv = oVC(440730), limit = oVC(448999);
  const double resDiv = oVC(448182), bound = oVC(449090), base1 = oVC(441355);
  const double rx = oVC(448377), ry = oVC(441310), rz = oVC(444845), sideLit = oVC(443185), base2 = oVC(447962);
  double f1 = sf30914(v5, v6, v4);
  double r = sf30905(f1, v4);
  double I = sfplus(v7, sfmulti(sfmulti(r, r), v3));
  double theta = 0.0;
  sfLtReal(r, tol);
  if (oifret == 1)
    theta = onAxisAngle;
  else
    theta = sfAcos(sfdiv(sfminus(sfPoiY(v4), sfPoiY(f1)), r));
  double dt = sfdiv(v1, v2);
  double prev = 0.0, i = iStart;
  // The counter is compared with the number of steps as unsigned integers;
  // a step of 0 or a count beyond reach stops at the loop cap.
  const UL steps = CodeOf(v2);
  long turns = 0;
  for (;;) {
    double omega = Eq(i, firstStep) ? startSpeed : sfdiv(sfminus(theta, prev), dt);
    prev = theta;
    double acc = sfdiv(sfmulti(sfmulti(sfmulti(r, v3), g89462), sfSin(prev)), sfmulti(accDiv, I));
    theta = sfplus(sfplus(prev, sfmulti(sfmulti(acc, dt), dt)), sfmulti(omega, dt));
    i = sfplus(i, iStep);
    sfLeReal(limit, theta);
    if (oifret == 1) {
      sf22818(444900);
      break;
    }
    if (CodeOf(i) > steps) break;
    if (++turns >= kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
  }
  double res = sfdiv(sfdiv(sfminus(theta, prev), dt), resDiv);
  sfLtReal(res, bound);
  if (oifret == 1) res = sfminus(base1, res);
  double ref = sfNewPoi(rx, ry, rz);
  if (Eq(SideOf(v5, v6, v4, ref), sideLit)) res = sfminus(base2, res);
  sfDelPoi(ref);
  sfDelPoi(f1);
  r7s = res;
  return Leave(r7s);
}
