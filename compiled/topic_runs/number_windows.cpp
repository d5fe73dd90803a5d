// Numbers out of rings: the first to fifth element of a number ring, one
// measure number of an object, the two window tests that compare an object's
// measure numbers (108520) with another's mapped measure numbers (108526),
// and a run of consecutive numbers copied out of a ring.
//
// The element words and the run step along the links without looking for the
// ring's end, so a short ring is walked through its head and round again. The
// head is no element and holds no number: where a step lands on it, the
// number read there is 0. The run's two counted loops take their bounds and
// step from literal cells; a step that never reaches the bound stops at a
// cap with a report. Copies of an object's numbers are freed before a
// word returns.
#include "compiled/topic_runs/edge_points.h"
#include "compiled/topic_runs/topic_steps.h"
#include "compiled/library/library.h"

namespace number_windows {

using namespace library;
using namespace edge_points;

}  // namespace number_windows

using library::NumAt;
using library::NumberCopy;

namespace number_windows {

// A run never copies more numbers than a ring walk of the library follows
// links (sfNthVal): a longer one comes from a count or step cell gone wrong,
// and would fill the store with copies.
constexpr long kRunCap = 10000;

// The cell after c; a walk that has lost its ring (a link of 0, or a code
// the library refused once) stays at 0 and is not reported again.
inline double Next(double c) { return CodeOf(c) == 0 ? 0.0 : sfNextCell(c); }

// The number n cells on from ring r's head.
inline double NumberAfter(double r, int n) {
  double c = r;
  for (int k = 0; k < n; k++) c = Next(c);
  return NumAt(c, r);
}

using library::LeaveWith;

// n - h <= v <= n + h, both bounds inclusive.
inline bool Within(double n, double h, double v) {
  double lo = sfLeReal(sfminus(n, h), v);
  double hi = sfLeReal(v, sfplus(n, h));
  return sfAnd(lo, hi) == 1;
}

}  // namespace number_windows

double sf25593(double v1) {
  VORN_ENTER(number_windows, 25593, v1);
  return Leave(NumberAfter(v1, 1));
}

double sf25599(double v1) {
  VORN_ENTER(number_windows, 25599, v1);
  return Leave(NumberAfter(v1, 2));
}

double sf25605(double v1) {
  VORN_ENTER(number_windows, 25605, v1);
  return Leave(NumberAfter(v1, 3));
}

double sf25611(double v1) {
  VORN_ENTER(number_windows, 25611, v1);
  return Leave(NumberAfter(v1, 4));
}

double sf25618(double v1) {
  VORN_ENTER(number_windows, 25618, v1);
  return Leave(NumberAfter(v1, 5));
}

double sf25625(double v1) {
  VORN_ENTER(number_windows, 25625, v1);
  return Leave(NumberAfter(v1, 5));
}

double sf25870(double v1) {
  VORN_ENTER(number_windows, 25870, v1);
  const double k = oVC(252133);
  double N = Ring();
  NumberCopy(v1, kFeatureList, N);
  double r7s = sfNthNum(N, k);
  Drop(N, true);
  return Leave(r7s);
}

double sf25878(double v1, double v2, double v3) {
  VORN_ENTER(number_windows, 25878, v1, v2, v3);
  const double ka = oVC(253455), kb = oVC(253919), lo = oVC(253917), hi = oVC(253927);
  const double inIf = oVC(253935), in = oVC(253966), outIf = oVC(253986), out = oVC(254052);
  double t = sfdiv(sf25593(v1), g90471);
  double A = Ring(), B = Ring();
  NumberCopy(v2, kFeatureList, A);
  NumberCopy(v3, kDerivedList, B);
  double x = sfNthNum(A, ka), y = sfNthNum(B, kb);
  Drop(A, true);
  Drop(B, true);
  double q = sfdiv(y, x);
  double a = sfLeReal(sfminus(lo, t), q);
  double b = sfLeReal(q, sfplus(hi, t));
  if (sfAnd(a, b) == 1) return LeaveWith(in, inIf);
  return LeaveWith(out, outIf);
}

double sf25886(double v1, double v2, double v3, double v4) {
  VORN_ENTER(number_windows, 25886, v1, v2, v3, v4);
  const double n1 = oVC(252143), m1 = oVC(246083), n2 = oVC(251086), m2 = oVC(245363);
  const double two = oVC(251670), n3 = oVC(249758), m3 = oVC(250383);
  const double pass = oVC(245458), fail = oVC(249914);
  double s = sf25870(v2);
  double A = Ring(), B = Ring();
  NumberCopy(v2, kFeatureList, A);
  NumberCopy(v3, kDerivedList, B);
  // each window is read only when the ones before it held
  auto window = [&](double w, double kn, double kv) {
    double h = sfmulti(s, sfdiv(w, g90471));
    return Within(sfNthNum(A, kn), h, sfNthNum(B, kv));
  };
  double r7s = fail;
  if (window(sf25599(v1), n1, m1) && window(sf25605(v1), n2, m2)) {
    if (sfEqint(v4, two) == 1 || window(sf25611(v1), n3, m3)) r7s = pass;
  }
  Drop(A, true);
  Drop(B, true);
  return LeaveWith(r7s, r7s);
}

double sf25929(double v1, double v2, double v3) {
  VORN_ENTER(number_windows, 25929, v1, v2, v3);
  const double from = oVC(10390), step = oVC(10402), count = oVC(249843);
  sfClearRing(v3);
  double p = v1;
  double i = from;
  for (long turns = 1; sfLtInt(i, v2) == 1; turns++) {
    if (turns > kLoopCap) {
      ErMsgN("Er.NumRunStartOvr=%ld", turns);
      break;
    }
    i = sfplus(i, step);
    p = Next(p);
  }
  double j = from;
  for (long turns = 1; sfLtInt(j, count) == 1; turns++) {
    if (turns > kRunCap) {
      ErMsgN("Er.NumRunOvr=%ld", turns);
      break;
    }
    j = sfplus(j, step);
    sfApndNum(NumAt(p, v1), v3);
    p = Next(p);
  }
  return Leave(0.0);
}
