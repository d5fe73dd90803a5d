// Record entries and argument bindings.
//
// A knowledge record lists its entries under 108930 (each entry with its
// name under 100111, its value under 100236 and its bound value under
// 136095) and its indexed entries under 141316 (each with its position under
// 108836, counted from 1). A binding record, listed under (out, 144732),
// holds an indexed entry's name, the argument bound to it and its position.
#include "compiled/library/library.h"

namespace entry_bindings {
using namespace library;
}  // namespace entry_bindings

double sf20253(double v1, double v2, double v3) {
  VORN_ENTER(entry_bindings, 20253, v1, v2, v3);
  const double none = oVC(137621), open = oVC(136629);
  double E = Ring();
  Values(v1, 108930, E);
  double res = none;
  Walk(E, [&](double e) {
    sfNeInt(res, open);
    if (oifret == 1) return;
    sfAnd(sfEqint(Get(e, 100111), v2), sfEqint(Get(e, 136095), v3));
    if (oifret == 1) res = e;
  });
  double r7s = res;
  sDSR();
  Drop(E);
  return r7s;
}

double sf20261(double v1, double v2) {
  VORN_ENTER(entry_bindings, 20261, v1, v2);
  const double f0 = oVC(138977), skip = oVC(138984), hit = oVC(138989), fSet = oVC(139002);
  double E = Ring();
  Values(v1, 108930, E);
  double f = f0;
  Walk(E, [&](double e) {
    if (Eq(f, skip)) return;
    double n = Get(e, 100111), w = Get(e, 136095);
    if (Eq(sf20253(v2, n, w), hit)) f = fSet;
  });
  double r7s = f;
  sDSR();
  Drop(E);
  oifret = CodeOf(f);
  return r7s;
}

double sf20514(double v1, double v2) {
  VORN_ENTER(entry_bindings, 20514, v1, v2);
  const double f0 = oVC(145578), skipRecord = oVC(142145), skipEntry = oVC(142770), fSet = oVC(143395);
  double R = Ring(), E = Ring();
  Values(v1, 97179, R);
  double f = f0;
  Walk(R, [&](double q) {
    if (Eq(f, skipRecord)) return;
    Values(q, 108930, E);
    Walk(E, [&](double e) {
      if (Eq(f, skipEntry)) return;
      if (Eq(Get(e, 100236), v2)) f = fSet;
    });
  });
  double r7s = f;
  sDSR();
  Drop(R);
  Drop(E);
  oifret = CodeOf(f);
  return r7s;
}

double sf20533(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(entry_bindings, 20533, v1, v2, v3);
  const double tooShort = oVC(145571), bound = oVC(142420);
  double I = Ring();
  Values(v2, 141316, I);
  sfLtInt(sfRingLen(v1), sfRingLen(I));
  if (oifret == 1) {
    r7s = tooShort;
  } else {
    Walk(I, [&](double e) {
      double p = Get(e, 108836);
      double n = Get(e, 100111);
      double x = sfNthVal(v1, p);
      double b = sfNewRing();
      Store(v3, 144732, b);
      Store(b, 100111, n);
      Store(b, 136095, x);
      Store(b, 108836, p);
    });
    r7s = bound;
  }
  sDSR();
  Drop(I);
  return r7s;
}

double sf20541(double v1, double v2) {
  VORN_ENTER(entry_bindings, 20541, v1, v2);
  const double f0 = oVC(142970), none = oVC(143595), skip = oVC(141454), fSet = oVC(142079);
  double f = f0, res = none;
  Walk(v1, [&](double x) {
    if (Eq(f, skip)) return;
    if (Eq(Get(x, 108836), v2)) {
      f = fSet;
      res = x;
    }
  });
  return Leave(res);
}
