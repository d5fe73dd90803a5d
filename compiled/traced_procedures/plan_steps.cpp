// Plan records: objects marked 368037 = 368037, keyed by five words (368077,
// 368106, 368120, 368170, 368187), with their candidates (351842), the
// position of the next one (108133, from 1) and the sources of the steps
// taken (358700). A top object made for a plan record holds it under 134883
// and has 108115.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace plan_steps {

using namespace library;

constexpr UL kPlanMark = 368037, kPlan = 134883, kPlanNext = 108133, kCandidates = 351842;

// Key attribute atr of o fits the key word w: a wildcard (94702) or the
// key's own none value fits any word.
inline bool KeyFits(double o, UL atr, double w, double anyLit) {
  if (Eq(w, anyLit) || Eq(w, 94702)) return true;
  return Eq(Get(o, atr), w);
}

}  // namespace plan_steps

double sf28872(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(plan_steps, 28872, v1, v2, v3, v4, v5);
  const double none = oVC(368047), open = oVC(368064), anyA = oVC(368069), anyB = oVC(368079);
  const double anyD = oVC(368130);
  double E = Ring();
  Holders(kPlanMark, kPlanMark, E);
  double r = none;
  Walk(E, [&](double o) {
    if (!Eq(r, open)) return;
    if (!KeyFits(o, 368077, v1, anyA) || !KeyFits(o, 368106, v2, anyB)) return;
    if (!Eq(Get(o, 368120), v3)) return;
    if (!KeyFits(o, 368170, v4, anyD)) return;
    if (!Eq(Get(o, 368187), v5)) return;
    r = o;
  });
  Drop(E);
  return Leave(r);
}

double sf28786(double v1, double v2) {
  VORN_ENTER(plan_steps, 28786, v1, v2);
  const double made = oVC(368657), other = oVC(368662);
  double r7s = other;
  if (Eq(v1, 336325) && Eq(v2, 198834)) {
    sf28865(v1, v2, 368643, 368649, 368655, 94702);
    r7s = made;
  }
  return Leave(r7s);
}

double sf28881(double v1, double v2, double v3) {
  VORN_ENTER(plan_steps, 28881, v1, v2, v3);
  const double noEnd = oVC(365806), rNoEnd = oVC(366522), rNotEnd = oVC(367859), rNoPlan = oVC(346362);
  const double noPlan = oVC(368085), rPlanNone = oVC(358210), noY1 = oVC(365439), noY2 = oVC(347937);
  const double one = oVC(10289), done = oVC(361765);
  double r = sf18557(v1);
  if (Eq(r, noEnd)) {
    sf22818(366147);
    return Leave(rNoEnd);
  }
  if (!Eq(r, v1)) {
    return Leave(rNotEnd);
  }
  if (sfHasPlainVal(v1, kPlan) != 1) {
    return Leave(rNoPlan);
  }
  double k = Get(v1, kPlan);
  if (Eq(k, noPlan)) {
    sf22818(357372);
    return Leave(rPlanNone);
  }
  double d = sf21771(First(v2));
  double y = Get(d, 135113), z = Get(d, 135140);
  double i = Get(k, kPlanNext);
  double C = Ring();
  Values(k, kCandidates, C);
  double x = sfNthVal(C, i);
  Drop(C);
  double source = sfNewRing(), kindRec = sfNewRing();
  Store(kindRec, 108574, Get(k, 368170));
  Store(kindRec, 135140, z);
  if (!Eq(y, noY1)) Store(kindRec, 135113, y);
  double cand = sfNewRing();
  Store(cand, 108596, x);
  Store(cand, 135140, z);
  if (!Eq(y, noY2)) Store(cand, 135113, y);
  Store(source, 97837, d);
  Store(source, 98162, kindRec);
  Store(source, 98162, cand);
  double item = sfNewRing();
  Store(item, 318718, d);
  Store(item, 184858, source);
  sfApndVal(item, v3);
  Store(k, 358700, source);
  i = sfplus(i, one);
  sfDelAtr(k, kPlanNext);
  Store(k, kPlanNext, i);
  return Leave(done);
}

double sf29004(double v1) {
  VORN_ENTER_ANSWER(plan_steps, 29004, v1);
  const double noEnd = oVC(369023), rNoEnd = oVC(366577), rNoPlan = oVC(366387), rNoTop = oVC(369292);
  double r = sf18557(v1);
  if (Eq(r, noEnd)) {
    r7s = rNoEnd;
  } else if (sfHasPlainVal(r, kPlan) != 1) {
    sf22818(368059);
    r7s = rNoPlan;
  } else if (sfHasPlainVal(r, 108115) != 1) {
    sf22818(369242);
    r7s = rNoTop;
  } else {
    r7s = r;
  }
  return Leave(r7s);
}

double sf28929(double v1) {
  VORN_ENTER(plan_steps, 28929, v1);
  const double none = oVC(368763), some = oVC(365149);
  double L = Ring();
  Values(v1, 104685, L);
  double r = none;
  Walk(L, [&](double o) {
    if (sfHasPlainVal(o, 100296) == 1) r = some;
  });
  Drop(L);
  sDSR();
  oifret = CodeOf(r);
  return r;
}
