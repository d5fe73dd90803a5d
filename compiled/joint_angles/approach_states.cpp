// The state machine that paces the approach of the hand toward a face.
//
// The state is a ring of twelve numbers on the request (108936): the hand's
// five approach numbers, the move made so far, the phase, two step counters,
// a tenth number and two trailing literals. Its input is the approach list of
// six numbers on the approach object (108322): distance, speed, contact
// angle, two zone codes and a last number. Both are plain data in the store,
// replaced whole when written; nothing is kept between calls.
//
// Every list is built by sf27991, which appends the first n of six values
// and stops at the first count literal that n equals.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/startup/startup.h"

namespace approach_states {

using namespace library;

constexpr double kApproachAtr = 108322;

// Replaces (o, a) by the numbers of ring T and frees T with its numbers.
inline void ReplaceByRing(double o, double a, double T) {
  sfDelAtr(o, a);
  sf19574(o, a, T);
  Drop(T, true);
}

}  // namespace approach_states

double sf27991(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(approach_states, 27991, v1, v2, v3, v4, v5, v6, v7, v8);
  const double n0 = oVC(325520), n1 = oVC(325649), n2 = oVC(325674), n3 = oVC(325709), n4 = oVC(325734);
  const double n5 = oVC(325759);
  if (!Eq(v1, n0)) {
    const double x[6] = {v2, v3, v4, v5, v6, v7};
    const double stop[5] = {n1, n2, n3, n4, n5};
    sfApndNum(x[0], v8);
    for (int k = 0; k < 5; k++) {
      if (Eq(v1, stop[k])) break;
      sfApndNum(x[k + 1], v8);
    }
  }
  return Leave(0.0);
}

double sf27976(double v1, double v2, double v3, double v4) {
  VORN_ENTER(approach_states, 27976, v1, v2, v3, v4);
  const double c16 = oVC(332196), c712 = oVC(332210), s6 = oVC(332167), s7 = oVC(332172), s8 = oVC(332179);
  const double s9 = oVC(332186), s10 = oVC(332191), s11 = oVC(332222), s12 = oVC(332229);
  double h = sf28161(v1);
  double a1 = Get(h, 108211), a2 = Get(h, 108217), a3 = Get(h, 108221), a4 = Get(h, 108226);
  double a5 = Get(h, 108252);
  double T = Ring();
  sf27991(c16, a1, a2, a3, a4, a5, s6, T);
  sf27991(c712, s7, s8, s9, s10, s11, s12, T);
  ReplaceByRing(v1, kStateAtr, T);
  return Leave(0.0);
}

// A selector outside the table gives no distance and no speed: the message
// is shown and the approach list stays as it was, since a list made of
// guessed numbers would steer the next step.
double sf28001(double v1, double v2) {
  VORN_ENTER(approach_states, 28001, v1, v2);
  struct Row {
    double sel, p1, p2;
  };
  const Row rows[8] = {
      {oVC(331203), oVC(331208), oVC(331213)}, {oVC(331218), oVC(331223), oVC(331244)},
      {oVC(331253), oVC(331281), oVC(331321)}, {oVC(331361), oVC(331401), oVC(331441)},
      {oVC(331483), oVC(331490), oVC(331495)}, {oVC(331502), oVC(331507), oVC(331514)},
      {oVC(331564), oVC(331571), oVC(331581)}, {oVC(331594), oVC(331611), oVC(331628)},
  };
  const double d3 = oVC(331183), d4 = oVC(331188), d5 = oVC(331193), d6 = oVC(331198);
  const double p4Row4 = oVC(331469), p5Row6 = oVC(331535), count = oVC(331680);
  int hit = -1;
  for (int k = 0; k < 8 && hit < 0; k++)
    if (Eq(v2, rows[k].sel)) hit = k;
  if (hit < 0) {
    sf22818(331666);
  } else {
    double p4 = hit == 3 ? p4Row4 : d4, p5 = hit == 5 ? p5Row6 : d5;
    double T = Ring();
    sf27991(count, rows[hit].p1, rows[hit].p2, d3, p4, p5, d6, T);
    ReplaceByRing(v1, kApproachAtr, T);
  }
  return Leave(0.0);
}

double sf27983(double v1, double v2) {
  VORN_ENTER(approach_states, 27983, v1, v2);
  const double pp[6] = {oVC(330865), oVC(325324), oVC(328369), oVC(330494), oVC(330401), oVC(330357)};
  const double sp[10] = {oVC(331607), oVC(325453), oVC(326322), oVC(328335), oVC(328960),
                         oVC(329585), oVC(330210), oVC(330835), oVC(325900), oVC(326967)};
  const double rFast = oVC(328464), move0 = oVC(326647), g1 = oVC(327971), g2 = oVC(330805), g3 = oVC(329184);
  const double ph1 = oVC(328711), ph2 = oVC(328744), ph3 = oVC(329139), step = oVC(10289);
  // phase 1
  const double aP5 = oVC(317348), aOff = oVC(331604), aLim = oVC(328356), aOff2 = oVC(329934);
  const double aPh = oVC(328559), aS10 = oVC(327934);
  const double bP4 = oVC(330555), bP6 = oVC(330055), bRet = oVC(329430);
  const double cPh = oVC(328055), cS8 = oVC(328861), cMove = oVC(320812), cRet = oVC(330616);
  const double dP4 = oVC(330089), dPh = oVC(326557), dS9 = oVC(329589), dDiv = oVC(329744);
  // phase 2
  const double eP5 = oVC(328244), ePh = oVC(332246), eS9 = oVC(332064), eDiv = oVC(332152), eDiv2 = oVC(325642);
  const double fP5 = oVC(329417), fOff = oVC(327915), fOff2 = oVC(331040), fPh = oVC(329919), fS10 = oVC(326065);
  // phase 3 and the rest
  const double gRet = oVC(328616), zRet = oVC(328984);
  const double c16 = oVC(330461), c712 = oVC(329325), s11 = oVC(328204), s12 = oVC(328448);
  double r7s = 0.0;
  double P = Ring(), S = Ring();
  library::NumberCopy(v2, kApproachAtr, P);
  library::NumberCopy(v1, kStateAtr, S);
  double p[7] = {0}, s[11] = {0};
  for (int k = 0; k < 6; k++) p[k + 1] = sfNthNum(P, pp[k]);
  for (int k = 0; k < 10; k++) s[k + 1] = sfNthNum(S, sp[k]);
  Drop(P, true);
  Drop(S, true);

  bool write = true;
  if (sfGeInt(p[2], s[4]), oifret == 1) {
    r7s = rFast;
    write = false;
  } else {
    g90243 = move0;
    double d = 0.0;
    bool inPh1 = Eq(s[7], ph1), inPh2 = Eq(s[7], ph2), inPh3 = Eq(s[7], ph3);
    // The move left against its limit: at or below it the approach is done.
    auto finish = [&](double off, double lim, double off2, double ph, double s10, double word) {
      d = sfminus(s[5], sfminus(off, p[1]));
      if (sfLeReal(d, lim), oifret == 1) return g90482;
      d = sfmulti(d, g3);
      s[6] = sfplus(sfplus(s[6], d), sfminus(off2, p[1]));
      g90243 = d;
      s[7] = ph;
      s[10] = s10;
      sfPrtWord(word);
      return sfmulti(d, s[3]);
    };
    if (inPh1 && Eq(p[5], aP5)) {
      r7s = finish(aOff, aLim, aOff2, aPh, aS10, 330305);
    } else if (inPh1 && Eq(p[4], bP4) && Eq(p[6], bP6)) {
      r7s = bRet;
      write = false;
    } else if (inPh1 && Eq(p[4], bP4)) {
      d = sfmulti(sfminus(p[1], s[1]), g1);
      g90243 = d;
      s[7] = cPh;
      s[8] = sfplus(s[8], step);
      r7s = sfmulti(d, s[2]);
      if (sfGeInt(s[8], cS8), oifret == 1) {
        g90243 = sfmulti(g90243, cMove);
        r7s = sfmulti(r7s, cRet);
      }
      sfPrtWord(328761);
    } else if (inPh1 && Eq(p[4], dP4)) {
      s[7] = dPh;
      s[9] = dS9;
      d = sfmulti(p[1], g2);
      g90243 = d;
      sfPrtWord(329119);
      r7s = sfdiv(sfmulti(sfplus(p[2], s[3]), d), dDiv);
    } else if (inPh2 && Eq(p[5], eP5)) {
      s[7] = ePh;
      s[9] = sfplus(s[9], step);
      d = sfmulti(p[1], g2);
      g90243 = d;
      sfPrtWord(332087);
      r7s = sfdiv(sfmulti(sfplus(p[2], s[3]), d), eDiv);
      if (sfGeInt(s[9], eS9), oifret == 1) {
        g90243 = s[1];
        r7s = sfdiv(sfmulti(s[1], sfminus(s[3], s[2])), eDiv2);
      }
    } else if (inPh2 && Eq(p[5], fP5)) {
      r7s = finish(fOff, g90505, fOff2, fPh, fS10, 327217);
    } else if (inPh3 && (sfGeInt(p[2], s[4]), oifret == 1)) {
      r7s = gRet;
      write = false;
    } else if (inPh3) {
      d = sfminus(s[5], s[6]);
      if (sfLeReal(d, g90505), oifret == 1) {
        r7s = g90482;
      } else {
        d = sfmulti(d, g3);
        s[6] = sfplus(s[6], d);
        g90243 = d;
        sfPrtWord(326442);
        r7s = sfmulti(d, s[3]);
      }
    } else {
      r7s = zRet;
    }
  }
  if (write) {
    double T = Ring();
    sf27991(c16, s[1], s[2], s[3], s[4], s[5], s[6], T);
    sf27991(c712, s[7], s[8], s[9], s[10], s11, s12, T);
    ReplaceByRing(v1, kStateAtr, T);
  }
  return Leave(r7s);
}
