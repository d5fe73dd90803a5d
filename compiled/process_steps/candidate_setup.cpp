// Candidate and balloon set-up words: two-arm candidate records for an
// object and the three objects above it in its link chain, one for each
// turning amount that is not negligible, each on a new ring of the
// candidate list (ring 89063); a fixed scene set-up of two turned blocks
// and two candidate records; and the balloon data of an object stored and
// its balloons built.
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"

namespace candidate_setup {

using namespace library;

constexpr UL kBalloonCount = 106517, kBalloons = 106537, kMassPoints = 106554, kBalloonType = 508778;
constexpr UL kOneBalloon = 511043, kHeldObject = 444077, kFirstArm = 434664;

// A new candidate ring on the candidate list for the record of `object`.
inline double Issue(double object, double sel, double v, double w, double tag) {
  const double r = sfNewRing();
  sf31584(object, sel, v, w, r, tag);
  sfApndVal(r, kTaskList);
  sfUniqAry(kTaskList);
  return r;
}

}  // namespace candidate_setup

double sf37604(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(candidate_setup, 37604, v1, v2, v3, v4, v5, v6);
  const double p1 = Get(v1, kLink), p2 = Get(p1, kLink), p3 = Get(p2, kLink);
  if (Eq(p1, oVC(637460)) || Eq(p2, oVC(640585)) || Eq(p3, oVC(640205))) {
    sf35851(620656, oVC(634440));
    for (double x : {p1, p2, p3}) sf22805(x);
    return Leave(oVC(643627));
  }
  sfTrCRLF();
  sfTrWord(621196);
  sf22805(v1);
  const double least = oVC(631374);
  double r = oVC(629679);
  const struct {
    double object, amount;
    UL sel, tag, label;
  } pairs[4] = {{v1, v2, 638920, 637670, 621471},
                {p1, v3, 640065, 638190, 621681},
                {p2, v4, 643539, 631054, 0},
                {p3, v5, 641070, 638570, 621966}};
  for (int k = 0; k < 4; k++) {
    const auto& q = pairs[k];
    if (!GtReal(sfAbs(q.amount), least)) continue;
    const double ring = Issue(q.object, oVC(q.sel), sfdiv(q.amount, v6), q.amount, oVC(q.tag));
    sfTrCRLF();
    if (q.label != 0) sfTrWord(q.label);
    sf22805(ring);
    sfTrReal(q.amount);
    if (k == 0) r = ring;
  }
  return Leave(r);
}

double sf37544(double v1, double v2) {
  VORN_ENTER(candidate_setup, 37544, v1, v2);
  sf32332(kPalm, oVC(633420), oVC(643538));
  sf32332(kOtherPalm, oVC(643315), oVC(643106));
  Issue(474538, oVC(642965), oVC(618048), oVC(631029), oVC(633810));
  Issue(471876, oVC(634435), oVC(635060), oVC(635685), oVC(636310));
  Store(kHand, kHeldObject, kFirstArm);
  return Leave(oVC(636935));
}

double sf37622(double v1) {
  VORN_ENTER(candidate_setup, 37622, v1);
  double v = oVC(643265);
  if (Eq(v1, kFirstArm) || Eq(v1, 479182)) v = oVC(635084);
  if (Eq(v1, 434312) || Eq(v1, 480077)) v = oVC(635109);
  Store(v1, kBalloonCount, oVC(635134));
  for (double x : {oVC(635159), oVC(635184), oVC(635209), oVC(635334), v}) Store(v1, kBalloons, x);
  for (UL c : {635534, 635649, 635694, 635719, 635744}) Store(v1, kMassPoints, oVC(c));
  Store(v1, kBalloonType, kOneBalloon);
  sf33152(v1);
  return Leave(oVC(635789));
}
