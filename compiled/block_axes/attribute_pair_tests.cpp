// Tests over the attribute/value pairs of knowledge objects and over the
// attribute words themselves.
//
// A pair ring holds attribute, first value, attribute, first value ... in the
// order of the object's ring (sfSelPairs); every walk here steps two cells at
// a time and ends at the head. The flag walks run to the end of their ring:
// a flag that has reached its pass-over value only makes the walk skip the
// pairs that are left. Nothing is stored; the scratch rings a word makes are
// deleted before it returns.
#include "compiled/record_entries/flag_walks.h"
#include "compiled/library/library.h"

namespace attribute_pair_tests {

using namespace library;
using namespace flag_walks;

constexpr double kStandFor = 472216, kPairWeight = 106576;
constexpr double kOtherKind = 489790;
constexpr double kOtherOpenValue = 134868;

// The flag walk over pair ring r: body(t, v, f) for each pair while the flag
// differs from `stop`.
template <class F>
double PairFlagWalk(double r, double start, double stop, F&& body) {
  double f = start;
  WalkPairs(r, [&](double t, double v) {
    if (Eq(f, stop)) return;
    body(t, v, f);
  });
  return f;
}

// The exclusion pass: a pair of ring r whose value is not one of the open
// values and whose attribute is in the excluded set E sets the flag to hit.
inline double ExclusionPass(double r, double E, double start, double stop, double hit) {
  return PairFlagWalk(r, start, stop, [&](double t, double v, double& f) {
    if (Eq(v, kFailed) || Eq(v, kOtherOpenValue)) return;
    sfIsMember(t, E);
    if (oifret == 1) f = hit;
  });
}

}  // namespace attribute_pair_tests

double sf32574(double v1, double v2) {
  VORN_ENTER(attribute_pair_tests, 32574, v1, v2);
  const double standard = oVC(482838);
  double r7s = standard;
  if (sfHasPlainVal(v1, kPairWeight) == 1) r7s = Get(v1, kPairWeight);
  return Leave(r7s);
}

double sf32522(double v1) {
  VORN_ENTER(attribute_pair_tests, 32522, v1);
  const double none = oVC(487084), yesIf = oVC(483904), yes = oVC(485879), noIf = oVC(480330), no = oVC(484699);
  Answer ans;
  if (sfNeInt(Get(v1, kStandFor), none), oifret == 1)
    ans.Set(yes, yesIf);
  else
    ans.Set(no, noIf);
  sDSR();
  return ans.Give();
}

double sf32505(double v1) {
  VORN_ENTER(attribute_pair_tests, 32505, v1);
  const double start = oVC(475729), stop = oVC(488424), none = oVC(484549), found = oVC(483493);
  double P = Ring();
  sfSelPairs(v1, P);
  double f = PairFlagWalk(P, start, stop, [&](double t, double, double& flag) {
    sfNeInt(Get(t, kStandFor), none);
    if (oifret == 1) flag = found;
  });
  sDSR();
  Drop(P);
  oifret = CodeOf(f);
  return f;
}

double sf32514(double v1) {
  VORN_ENTER(attribute_pair_tests, 32514, v1);
  const double yesIf = oVC(489854), yes = oVC(478161), noIf = oVC(480710), no = oVC(480789);
  Answer ans;
  double k = Get(v1, kAttrClass);
  if (Eq(k, kKind) || Eq(k, kOtherKind))
    ans.Set(yes, yesIf);
  else
    ans.Set(no, noIf);
  sDSR();
  return ans.Give();
}

double sf32665(double v1, double v2) {
  VORN_ENTER(attribute_pair_tests, 32665, v1, v2);
  const double none = oVC(480609), searching = oVC(489168);
  double r7s = none;
  WalkPairs(v2, [&](double t, double v) {
    if (!Eq(r7s, searching)) return;
    if (Eq(t, v1)) r7s = v;
  });
  return Leave(r7s);
}

double sf32484(double v1, double v2, double v3) {
  VORN_ENTER(attribute_pair_tests, 32484, v1, v2, v3);
  const double start = oVC(483234), stop = oVC(483859), hit = oVC(484484);
  double K = Ring();
  sf19406(v2, K);
  double f = PairFlagWalk(v3, start, stop, [&](double t, double v, double& flag) {
    double same = sfEqint(t, v1);
    double member = sfIsMember(v, K);
    if (sfAnd(same, member), oifret == 1) flag = hit;
  });
  sDSR();
  Drop(K);
  oifret = CodeOf(f);
  return f;
}

double sf32472(double v1, double v2, double v3) {
  VORN_ENTER(attribute_pair_tests, 32472, v1, v2, v3);
  const double start = oVC(474969), stop = oVC(483469), hit = oVC(483594);
  double K = Ring();
  double f = PairFlagWalk(v3, start, stop, [&](double t, double v, double& flag) {
    sf19406(v, K);
    double same = sfEqint(t, v1);
    double member = sfIsMember(v2, K);
    if (sfAnd(same, member), oifret == 1) flag = hit;
  });
  sDSR();
  Drop(K);
  oifret = CodeOf(f);
  return f;
}

double sf32497(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(attribute_pair_tests, 32497, v1, v2, v3, v4, v5);
  const double start1 = oVC(489432), stop1 = oVC(489438), hit1 = oVC(480560), test1 = oVC(476067);
  const double hit1If = oVC(489133), hit1Res = oVC(489719), oneWay = oVC(484189);
  const double oneWayIf = oVC(482864), oneWayRes = oVC(474627);
  const double start2 = oVC(485679), stop2 = oVC(477886), hit2 = oVC(475087), test2 = oVC(485659);
  const double hit2If = oVC(489537), hit2Res = oVC(479759), missIf = oVC(476332), missRes = oVC(489660);
  Answer ans;
  double Ea = Ring(), Eb = Ring();
  Values(v1, kExcluded, Ea);
  Values(v2, kExcluded, Eb);
  double f = ExclusionPass(v4, Ea, start1, stop1, hit1);
  if (Eq(f, test1)) {
    ans.Set(hit1Res, hit1If);
  } else if (Eq(v5, oneWay)) {
    ans.Set(oneWayRes, oneWayIf);
  } else {
    f = ExclusionPass(v3, Eb, start2, stop2, hit2);
    if (Eq(f, test2))
      ans.Set(hit2Res, hit2If);
    else
      ans.Set(missRes, missIf);
  }
  sDSR();
  Drop(Ea);
  Drop(Eb);
  return ans.Give();
}
