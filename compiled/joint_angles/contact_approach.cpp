// The approach of the hand toward the face that the contact scan found, one
// step a call, and the words around it: the joint angle for a wanted move
// (from the slope of the scan's two samples), the signed distance of the hand
// from the contact face with its zone and the approach list, the shift of
// the block of object 333454 near the face, and two words for TLan.
//
// The joint holder's angle (108270) always equals the angle the joint has
// relative to the scan's starting pose: a step adds the angle it turned by,
// so that the next scan can undo it.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

namespace contact_approach {

using namespace library;
}  // namespace contact_approach

double sf28127(double v1, double v2) {
  VORN_ENTER_ANSWER(contact_approach, 28127, v1, v2);
  const double noRec = oVC(332707), rNoRec = oVC(335578), noKind = oVC(333078), rNoKind = oVC(330037);
  const double noHolder = oVC(330159), rNoHolder = oVC(336415), rNear = oVC(330351), moveAt = oVC(336188);
  const double rStep = oVC(330662);
  double k = Get(v2, 97737), m = 0.0, v = 0.0;
  if (Eq(k, noRec)) {
    sf22818(334328);
    r7s = rNoRec;
  } else if (m = Get(k, 108596), Eq(m, noKind)) {
    sf22818(336171);
    r7s = rNoKind;
  } else if (v = Get(kHolderOwner, kHolderAtr), Eq(v, noHolder)) {
    sf22818(336110);
    r7s = rNoHolder;
  } else {
    double a0 = Get(v, 108270);
    double e = sf27983(v2, v1);
    if (sfLeReal(e, g90505), oifret == 1) {
      r7s = rNear;
    } else if (Eq(e, g90482)) {
      r7s = g90482;
    } else {
      double r = sPVb366(Get(v, 108278), Get(v, 108265));
      double dth = sfmulti(sf28107(g90243, v2), Get(kHand, 108203));
      sf28060(k, m, v2, dth);
      double face = Get(v, 108278);
      double t = sf28136(kHand, face, r, v1, v2);
      if (sfLeReal(t, sfminus(moveAt, g90505)), oifret == 1) sf28153(t, face);
      sfDelAtr(v, 108270);
      Store(v, 108270, sfplus(a0, dth));
      r7s = rStep;
    }
  }
  return Leave(r7s);
}

// Two samples whose x differ by no more than the tolerance give no slope;
// an x difference of exactly 0 is taken the same way whatever the tolerance
// holds, so the slope is never a division by 0.
double sf28107(double v1, double v2) {
  VORN_ENTER_ANSWER(contact_approach, 28107, v1, v2);
  const double want = oVC(333442), rCount = oVC(333502), posP = oVC(333527), posQ = oVC(333562);
  const double rFlat = oVC(333662);
  double S = Ring();
  Values(v2, 333432, S);
  if (!Eq(sfRingLen(S), want)) {
    sf22818(333492);
    r7s = rCount;
  } else {
    double p = sfNthVal(S, posP), q = sfNthVal(S, posQ);
    double ds = sfminus(Get(q, 108284), Get(p, 108284));
    double dx = sfminus(Get(q, 108292), Get(p, 108292));
    sfLeReal(sf19702(dx), g90505);
    if (oifret == 1 || dx == 0.0) {
      sf22818(333652);
      r7s = rFlat;
    } else {
      r7s = sfmulti(sfdiv(v1, dx), ds);
    }
  }
  Drop(S);
  return Leave(r7s);
}

// A slowing distance of 0 leaves no zone to slow in: the speed there is the
// speed at the face, not a division by 0.
double sf28136(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(contact_approach, 28136, v1, v2, v3, v4, v5);
  const double along = oVC(337566), flip = oVC(337537);
  const double farA = oVC(337349), farB = oVC(337416), rFar = oVC(337463);
  const double slowA = oVC(337343), slowB = oVC(337368), rSlow = oVC(337415);
  const double nearA = oVC(337459), nearB = oVC(337342), last = oVC(337462), count = oVC(337341);
  sf28090(v1);
  double dist = sf28082(v2, 135032);
  double px = g90248, py = g90253, pz = g90258;
  sfNewNodeTagged(px, py, pz, v2);
  double fx = sfResX(), fy = sfResY(), fz = sfResZ();
  if (Eq(sPVb375(v2, fx, fy, fz, px, py, pz), along)) dist = sfminus(flip, dist);
  sfPrtWord(337354);
  sfPrtReal(dist);
  double d0 = Get(v1, 108211), vfar = Get(v1, 108217), vnear = Get(v1, 108221);
  double speed = 0.0, za = 0.0, zb = 0.0;
  if (sfGtReal(dist, d0), oifret == 1) {
    speed = vfar;
    za = farA;
    zb = farB;
    r7s = rFar;
  } else if (sfGtReal(dist, g90505), oifret == 1) {
    speed = d0 == 0.0 ? vnear
                      : sfplus(vfar, sfdiv(sfmulti(sfminus(vnear, vfar), sfminus(d0, dist)), d0));
    za = slowA;
    zb = slowB;
    r7s = rSlow;
  } else {
    speed = vnear;
    za = nearA;
    zb = nearB;
    r7s = dist;
  }
  double T = Ring();
  sf27991(count, dist, speed, v3, za, zb, last, T);
  sfDelAtr(v4, 108322);
  sf19574(v4, 108322, T);
  Drop(T, true);
  return Leave(r7s);
}

double sf28153(double v1, double v2) {
  VORN_ENTER(contact_approach, 28153, v1, v2);
  const double ang = oVC(333629), dx0 = oVC(333504), dy = oVC(333754), dz = oVC(334279), mode = oVC(334504);
  double b = Get(333454, 108712);
  sfSetMoveParm(ang, sfminus(dx0, v1), dy, dz);
  sfRbMoveBlock2(b, mode);
  sfPrtWord(334754);
  return Leave(0.0);
}

double sf28098(double v1, double v2, double v3, double v4) {
  VORN_ENTER(contact_approach, 28098, v1, v2, v3, v4);
  double d0 = Get(v2, 108211), vfar = Get(v2, 108217), vnear = Get(v2, 108221);
  sf28090(v2);
  return Leave(sPVb368(v4, g90248, g90253, g90258, v1, v3, d0, vfar, vnear));
}

double sf28145(double v1) {
  VORN_ENTER_WORD(28145, v1);
  sf28090(v1);
  sfPrtReal(g90248);
  return Leave(0.0);
}
