// The small tools of the arm joint-angle words: the fixed objects they work
// on, the probe point read from the centre of a block, the samples of a
// request and the run of a joint command record with one angle.
//
// The probe point lives in the TLan globals 90248, 90253 and 90258 (x, y, z);
// the words that read a block centre leave it there for the approach words to
// read. A sample is a plain object listed under 333432 of its request with
// four number attributes (step index, x, y, z); clearing the samples empties
// those objects and unlists them, the objects themselves stay.
//
// The joint is only ever turned by running its command record: the record's
// parameter entry takes the angle for the run and gets its own number back
// afterwards, so the record reads the same before and after whatever the run
// did.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "tlan/primitives/entries.h"

namespace arm_helpers {

using namespace library;

constexpr double kSamples = 333432;
constexpr double kSampleAtrs[4] = {108284, 108292, 108300, 108304};

// The three numbers of (holder, 108662) at positions px, py, pz into the probe
// point, read from a number copy that is freed at once.
inline void ReadProbe(double holder, double px, double py, double pz) {
  double T = Ring();
  library::NumberCopy(holder, 108662, T);
  g90248 = sfNthNum(T, px);
  g90253 = sfNthNum(T, py);
  g90258 = sfNthNum(T, pz);
  Drop(T, true);
}

}  // namespace arm_helpers

double sf28161(double v1) {
  VORN_STANDIN(28161, v1);
  using namespace arm_helpers;
  return kHand;
}

double sf28170(double v1) {
  VORN_STANDIN(28170, v1);
  using namespace arm_helpers;
  return kHand;
}

double sf28178(double v1) {
  VORN_STANDIN(28178, v1);
  using namespace arm_helpers;
  return kHolderOwner;
}

double sf28090(double v1) {
  VORN_ENTER(arm_helpers, 28090, v1);
  const double px = oVC(336230), py = oVC(336157), pz = oVC(336109);
  sf24511(v1, 336225);
  ReadProbe(336225, px, py, pz);
  return Leave(0.0);
}

double sf28082(double v1, double v2) {
  VORN_ENTER(arm_helpers, 28082, v1, v2);
  const double px = oVC(332933), py = oVC(333558), pz = oVC(336519);
  sf24511(kHand, 327249);
  ReadProbe(327249, px, py, pz);
  return Leave(sPVb367(v1, g90248, g90253, g90258));
}

double sf28075(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(arm_helpers, 28075, v1, v2, v3, v4, v5);
  double n = sfNewRing();
  if (CodeOf(n) != 0) {  // a full store makes no sample
    Store(v1, kSamples, n);
    const double vals[4] = {v2, v3, v4, v5};
    for (int k = 0; k < 4; k++) Store(n, kSampleAtrs[k], vals[k]);
  }
  return Leave(0.0);
}

double sf28068(double v1) {
  VORN_ENTER(arm_helpers, 28068, v1);
  double V = Ring();
  Values(v1, kSamples, V);
  Walk(V, [&](double n) {
    for (double a : kSampleAtrs) sfDelAtr(n, a);
    Delete(v1, kSamples, n);
  });
  Drop(V);
  return Leave(0.0);
}

// A record without an entry named after the kind's parameter entry has no
// angle to take: it is not run (its verb would turn the joint by whatever the
// record last held) and the result is 0.
double sf28060(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(arm_helpers, 28060, v1, v2, v3, v4);
  const double flag0 = oVC(333268), stopFlag = oVC(335018), noName = oVC(331125), chosen = oVC(332747);
  const double viaVerb = oVC(334513), mode = oVC(333388);
  double s = sf23170(v2);
  double E = Ring();
  Values(v1, 108930, E);
  double flag = flag0, e = 0.0;
  bool found = false;
  Walk(E, [&](double x) {
    if (Eq(flag, stopFlag)) return;
    double n = Get(x, 100111);
    if (!Eq(n, noName) && Eq(n, s)) {
      e = x;
      found = true;
      flag = chosen;
    }
  });
  Drop(E);
  if (found) {
    double H = Ring();
    Values(e, 108842, H);
    bool had = sfRingLen(H) > 0;
    Drop(H);
    double old = Get(e, 108842);
    sfDelAtr(e, 108842);
    Store(e, 108842, v4);
    sfPrtWord(332513);
    sf22845(v1);
    sfTrWord(135084);
    if (Eq(Get(v2, 334263), viaVerb))
      r7s = sf27593(v1, v2, mode);
    else
      r7s = sf27385(v1, v3);
    sfDelAtr(e, 108842);
    if (had) Store(e, 108842, old);
  }
  return Leave(r7s);
}
