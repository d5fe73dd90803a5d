// Body dynamics: the centre of mass of a body from the volumes and densities
// of its blocks, the free-motion step that moves and turns a body by its
// stored velocity and angular speeds until a contact, the swing of a body
// about a pivot point of another block, and an angle reduced to less than
// one turn.
//
// A body is a block object with its linked set. Every move of the free-motion
// step and the swing is a trial that stops at the first contact; the store
// is written only at the end of a call.
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/point_library/sole_values.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

namespace body_dynamics {

using namespace library;
using namespace library_steps;
using library::ReplaceNumber;

constexpr UL kVelocity[3] = {107492, 107506, 107520};
constexpr UL kAccel[3] = {107535, 107544, 107553};
constexpr UL kAngSpeed[3] = {107567, 107581, 107595};
constexpr UL kBodyInertia[3] = {107604, 107617, 107626};
constexpr UL kBodyMass = 107635;
constexpr UL kTurnMessage[3] = {111956, 420015, 420423};

// Passes of a step whose pass counter never reaches its limit (a step
// literal of 0) end here, with a report.
constexpr long kPassCap = 10000;

}  // namespace body_dynamics

double sf30331(double v1) {
  VORN_ENTER_ANSWER(body_dynamics, 30331, v1);
  const double zero = Lit(30331, 0), small = Lit(30331, 1), sign = Lit(30331, 2);
  const double negBase = Lit(30331, 3), dtol = Lit(30331, 4), dflt = Lit(30331, 5);
  double r = Ring();
  sf24208(v1, r);
  sf31190(r);
  sfUniqAry(r);
  double M = zero, Sx = zero, Sy = zero, Sz = zero;
  Walk(r, [&](double m) {
    sfBlkCenter(m);
    Xyz c = Result();
    double w = Get(m, kVolume);
    sfLtReal(w, small);
    if (oifret == 1) w = sPVb421();
    sfLtReal(w, sign);
    if (oifret == 1) w = sfminus(negBase, w);
    double rho = Get(m, kDensity);
    if (Small(rho, dtol)) rho = dflt;
    w = sfmulti(w, rho);
    M = sfplus(M, w);
    Sx = sfplus(Sx, sfmulti(c.x, w));
    Sy = sfplus(Sy, sfmulti(c.y, w));
    Sz = sfplus(Sz, sfmulti(c.z, w));
  });
  r7s = sfNewPoi(sfdiv(Sx, M), sfdiv(Sy, M), sfdiv(Sz, M));
  sDSR();
  Drop(r);
  return r7s;
}

double sf30274(double v1) {
  VORN_ENTER(body_dynamics, 30274, v1);
  const double start = Lit(30274, 0), one = Lit(30274, 1), dt = Lit(30274, 2);
  const double g1 = Lit(30274, 3), g2 = Lit(30274, 4), h = Lit(30274, 5), contact = Lit(30274, 6);
  const double frame = Lit(30274, 7), axis[3] = {Lit(30274, 8), Lit(30274, 9), Lit(30274, 10)};
  const double passLimit = Lit(30274, 11), accReset = Lit(30274, 12), angReset = Lit(30274, 13);
  const double done = Lit(30274, 14), pc[3] = {Lit(30274, 15), Lit(30274, 16), Lit(30274, 17)};
  double r7s = 0.0;
  double n = start;
  const double g = sfmulti(sfminus(g1, g2), dt);
  double c = sf30331(v1);
  Xyz nv;
  for (long pass = 0;; pass++) {
    n = sfplus(n, one);
    Xyz v{Get(v1, kVelocity[0]), Get(v1, kVelocity[1]), Get(v1, kVelocity[2])};
    Xyz a{Get(v1, kAccel[0]), Get(v1, kAccel[1]), Get(v1, kAccel[2])};
    nv = Xyz{v.x, sfplus(v.y, g), v.z};
    double dx = sfplus(sfmulti(v.x, dt), sfdiv(sfmulti(sfmulti(a.x, dt), dt), h));
    double dy = sfplus(sfmulti(v.y, dt), sfdiv(sfmulti(sfplus(sfmulti(a.y, dt), g), dt), h));
    double dz = sfplus(sfmulti(v.z, dt), sfdiv(sfmulti(sfmulti(a.z, dt), dt), h));
    double r = sf30500(dx, dy, dz, v1);
    sfPrtWord(111856);
    sfPrtReal(r);
    if (Eq(r, contact)) break;
    double p0 = sfNewPoi(pc[0], pc[0], pc[0]), p1 = sfNewPoi(pc[1], pc[1], pc[1]);
    double p2 = sfNewPoi(pc[2], pc[2], pc[2]);
    bool touched = false;
    for (int k = 0; k < 3 && !touched; k++) {
      double angle = sfmulti(Get(v1, kAngSpeed[k]), dt);
      sf30307(v1, c, frame, axis[k], p0, p1, p2);
      r = sf30323(p0, p1, p2, angle, v1);
      sfPrtWord(kTurnMessage[k]);
      sfPrtReal(r);
      touched = Eq(r, contact);
    }
    DropPoint(p0);
    DropPoint(p1);
    DropPoint(p2);
    if (touched) break;
    sf24979();
    sfGeReal(n, passLimit);
    if (oifret == 1) {
      sfPrtWord(420631);
      break;
    }
    if (pass + 1 >= kPassCap) {
      ErMsgN("Er.FreeMotionPassOvr=%ld", pass + 1);
      sfPrtWord(420631);
      break;
    }
  }
  sfPrtWord(413067);
  const double nvx[3] = {nv.x, nv.y, nv.z};
  for (int k = 0; k < 3; k++) ReplaceNumber(v1, kVelocity[k], nvx[k]);
  for (int k = 0; k < 3; k++) ReplaceNumber(v1, kAccel[k], accReset);
  for (int k = 0; k < 3; k++) ReplaceNumber(v1, kAngSpeed[k], angReset);
  DropPoint(c);
  r7s = done;
  return Leave(r7s);
}

double sf30285(double v1, double v2) {
  VORN_ENTER(body_dynamics, 30285, v1, v2);
  const double rat1 = Lit(30285, 0), rat2 = Lit(30285, 1), start = Lit(30285, 2), one = Lit(30285, 3);
  const double done = Lit(30285, 4), noBlock = Lit(30285, 5), pFrame = Lit(30285, 6), pOffset = Lit(30285, 7);
  const double T[3] = {Lit(30285, 8), Lit(30285, 9), Lit(30285, 10)};
  const double frame = Lit(30285, 11), axis[3] = {Lit(30285, 12), Lit(30285, 13), Lit(30285, 14)};
  const double hookOn = Lit(30285, 15), hookOff = Lit(30285, 16), stopped = Lit(30285, 17);
  const double stoppedRes = Lit(30285, 18), passLimit = Lit(30285, 19);
  const double pc[3] = {Lit(30285, 20), Lit(30285, 21), Lit(30285, 22)};
  double r7s = done;
  const double k = sfdiv(rat1, rat2);
  double n = start;
  double c = sf30331(v1);
  double p0 = sfNewPoi(pc[0], pc[0], pc[0]), p1 = sfNewPoi(pc[1], pc[1], pc[1]);
  double p2 = sfNewPoi(pc[2], pc[2], pc[2]);
  double P = 0.0;
  double m = Get(v2, kBlockNumber);
  if (Eq(m, noBlock)) {
    sf22818(425445);
  } else {
    sfGetAxisXYZ(m, pFrame, pOffset);
    P = NewPoint(Result());
    double I[3] = {Get(v1, kBodyInertia[0]), Get(v1, kBodyInertia[1]), Get(v1, kBodyInertia[2])};
    double mass = Get(v1, kBodyMass);
    Xyz pp = XyzOf(P), cc = XyzOf(c);
    double dx = sfminus(pp.x, cc.x), dy = sfminus(pp.y, cc.y), dz = sfminus(pp.z, cc.z);
    double sq[3] = {sfplus(sfmulti(dy, dy), sfmulti(dz, dz)), sfplus(sfmulti(dz, dz), sfmulti(dx, dx)),
                    sfplus(sfmulti(dx, dx), sfmulti(dy, dy))};
    double theta[3] = {0.0, 0.0, 0.0};
    for (int j = 0; j < 3; j++) {
      double J = sfplus(I[j], sfmulti(mass, sq[j]));
      // No moment about the pivot (no inertia and no mass) gives no swing
      // about that axis, rather than a division by nought.
      sfEqReal(J, 0.0);
      if (oifret == 1) continue;
      theta[j] = sf30353(sfmulti(sfdiv(sfmulti(I[j], T[j]), J), k));
    }
    for (long pass = 0;; pass++) {
      n = sfplus(n, one);
      sf30442(v1);
      for (int j = 0; j < 3; j++) {
        sf30307(v1, P, frame, axis[j], p0, p1, p2);
        sf30468(p0, p1, p2, theta[j], v1);
      }
      g89609 = hookOn;
      double r = sf30452(v1);
      g89609 = hookOff;
      if (Eq(r, stopped)) {
        r7s = stoppedRes;
        break;
      }
      sfGeReal(n, passLimit);
      if (oifret == 1) break;
      if (pass + 1 >= kPassCap) {
        ErMsgN("Er.SwingPassOvr=%ld", pass + 1);
        break;
      }
    }
  }
  DropPoint(P);
  DropPoint(c);
  DropPoint(p0);
  DropPoint(p1);
  DropPoint(p2);
  return Leave(r7s);
}

double sf30353(double v1) {
  VORN_ENTER_ANSWER(body_dynamics, 30353, v1);
  const double bound = Lit(30353, 0), turn = Lit(30353, 1), base1 = Lit(30353, 2), base2 = Lit(30353, 3);
  sfGtReal(v1, bound);
  if (oifret == 1)
    r7s = sfModInt(v1, turn);
  else
    r7s = sfminus(base2, sfModInt(sfminus(base1, v1), turn));
  return Leave(r7s);
}
