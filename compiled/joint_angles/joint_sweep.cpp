// The joint sweep and contact scan: the lowest layer of the arm joint-angle
// words. The joint is turned only by running its command record (sf28060);
// the hand's centre after each forward step goes into the engine's arm path
// tables, and the engine's arm collision test finds the first segment of that
// path that runs into a face.
//
// Every sweep loop is counted. Its steps come from literal cells and from the
// hand's sweep step, and a step of 0 (or one of the wrong sign) would never
// reach the loop's end: past kLoopCap turns the scan reports
// "Er.JointSweepOvr" and gives the same answer as a sweep that filled the
// path tables, the joint left where it is.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

namespace joint_sweep {

using namespace library;
}  // namespace joint_sweep

double sf28117(double v1, double v2) {
  VORN_ENTER_ANSWER(joint_sweep, 28117, v1, v2);
  const double noRec = oVC(335601), rNoRec = oVC(335656), noKind = oVC(335681), rNoKind = oVC(335736);
  const double noHolder = oVC(335816), undo = oVC(329175), i0 = oVC(328438), t0 = oVC(329313);
  const double tEnd = oVC(329938), iMax = oVC(328344), rFull = oVC(330560), step = oVC(10289);
  const double back0 = oVC(331399), backEnd = oVC(327297), backBy = oVC(329258), noHit = oVC(328725);
  const double rNoHit = oVC(327759), j0 = oVC(10390), jExtra = oVC(324801), jStep = oVC(10402);
  const double back1 = oVC(10300), backOne = oVC(330104), yMin = oVC(329792), iExtra = oVC(329944);
  const double rDone = oVC(330776);
  auto over = [&](long n) {
    ErMsgN("Er.JointSweepOvr=%ld", n);
    r7s = rFull;
  };
  double k = Get(v2, 97737), m = 0.0;
  if (Eq(k, noRec)) {
    sf22818(335646);
    r7s = rNoRec;
  } else if (m = Get(k, 108596), Eq(m, noKind)) {
    sf22818(335726);
    r7s = rNoKind;
  } else {
    do {
      double v = Get(kHolderOwner, kHolderAtr);
      if (Eq(v, noHolder)) {
        v = sfNewRing();
        if (CodeOf(v) == 0) break;  // a full store: no holder, nothing swept
        Store(kHolderOwner, kHolderAtr, v);
        Store(v, 108596, m);
      }
      Store(v2, 335861, 335861);
      sf18500(v, 108278);
      if (sfHasPlainVal(v, 108270) == 1) sf28060(k, m, v2, sfminus(undo, Get(v, 108270)));
      double h = Get(kHand, 108203);
      // forward sweep
      double i = i0, t = t0;
      bool full = false;
      long n = 0;
      while (sfLeReal(t, tEnd), oifret == 1) {
        if (++n > kLoopCap) {
          over(n);
          full = true;
          break;
        }
        sf28060(k, m, v2, h);
        sf28090(kHand);
        sPVb369(g90248, i);
        sPVb370(g90253, i);
        sPVb371(g90258, i);
        i = sfplus(i, step);
        if (sfGeInt(i, iMax), oifret == 1) {
          sfPrtWord(329310);
          r7s = rFull;
          full = true;
          break;
        }
        t = sfplus(t, h);
      }
      if (full) break;
      // return sweep
      n = 0;
      for (t = back0; sfLeReal(t, backEnd), oifret == 1; t = sfplus(t, h)) {
        if (++n > kLoopCap) {
          over(n);
          full = true;
          break;
        }
        sf28060(k, m, v2, sfminus(backBy, h));
      }
      if (full) break;
      // contact
      double c = sPVb372(i, Get(kHand, 108712));
      i = sPVb373();
      sfPrtWord(331591);
      sfPrtReal(i);
      sfPrtWord(325147);
      sfPrtReal(c);
      if (Eq(i, noHit)) {
        r7s = rNoHit;
        break;
      }
      n = 0;
      for (double j = j0; sfLtInt(j, sfplus(i, jExtra)), oifret == 1;) {
        if (++n > kLoopCap) {
          over(n);
          full = true;
          break;
        }
        j = sfplus(j, jStep);
        sf28060(k, m, v2, h);
      }
      if (full) break;
      // two samples one step apart
      sf28068(v2);
      sf28090(kHand);
      sf28075(v2, i, g90248, g90253, g90258);
      i = sfminus(i, back1);
      sf28060(k, m, v2, sfminus(backOne, h));
      sf28090(kHand);
      sf28075(v2, i, g90248, g90253, g90258);
      Store(v, 108278, c);
      double y = Get(kHand, 108217);
      if (sfLtReal(sf19702(y), yMin), oifret == 1) {
        sf22818(329319);
        r7s = rDone;
        break;
      }
      sfDelAtr(v, 108270);
      Store(v, 108270, sfmulti(i, h));
      sfDelAtr(v, 108265);
      Store(v, 108265, sfplus(i, iExtra));
      double w = sPVb366(c, i);
      sf27976(v2, 94702, m, 94702);
      sf28136(kHand, c, w, v1, v2);
      r7s = rDone;
    } while (false);
  }
  return Leave(r7s);
}
