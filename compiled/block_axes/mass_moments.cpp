// Mass properties of block objects beyond the cached volume: the absolute
// volume and the own moment of inertia (each cached on the object once
// measured), the moment about an axis through two points, its sums over a
// ring and over a linked set, the mass of a linked set, and the update of
// the turn rate of an object's first motion record.
//
// A cache once set is returned unchanged; nothing here removes it. Every
// point and ring a word makes for itself is deleted before it returns; the
// turn-rate update borrows the node area for one side test and sets its
// fill count back.
#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/point_library.h"
#include "compiled/library/library.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace mass_moments {

using namespace library;
using namespace axis_word_literals;

constexpr UL kOwnMoment = 107120;

// The object's density: a magnitude below the tolerance counts as missing
// and the default stands in.
inline double DensityOf(double o, double tol, double dflt) {
  double d = Get(o, kDensity);
  if (LtReal(sfAbs(d), tol)) d = dflt;
  return d;
}

// The message word w followed by the object's word, after a line break of the
// trace file.
inline void ReportObject(double w, double o) {
  sfTrCRLF();
  sf22818(w);
  sf22818(o);
}

}  // namespace mass_moments

// literals: 0 zero, 1 base, 2 minimum volume
double sf31335(double v1) {
  VORN_ENTER_ANSWER(mass_moments, 31335, v1);
  const double zero = Lit(kS31335, 0), base = Lit(kS31335, 1), minVol = Lit(kS31335, 2);
  if (sfHasPlainVal(v1, kVolume) == 1) {
    r7s = Get(v1, kVolume);
    return Leave(r7s);
  }
  sfBlkCenter(v1);
  double v = sPVb421();
  if (LtReal(v, zero)) v = sfminus(base, v);
  if (LtReal(v, minVol)) ReportObject(423929, v1);
  sfDelAtr(v1, kVolume);
  Store(v1, kVolume, v);
  r7s = v;
  return Leave(r7s);
}

// literals: 0-2 the indexes of the three dimensions, 3-6 the divisors D1 to
// D4, 7 minimum moment, 8 'no dimensions' result, 9 the moment start (the
// value kept for a kind other than the box)
double sf31346(double v1, double v2) {
  VORN_ENTER_ANSWER(mass_moments, 31346, v1, v2);
  const double i1 = Lit(kS31346, 0), i2 = Lit(kS31346, 1), i3 = Lit(kS31346, 2);
  const double d1 = Lit(kS31346, 3), d2 = Lit(kS31346, 4), d3 = Lit(kS31346, 5), d4 = Lit(kS31346, 6);
  const double minI = Lit(kS31346, 7), noDims = Lit(kS31346, 8), start = Lit(kS31346, 9);
  if (sfHasPlainVal(v1, kOwnMoment) == 1) {
    r7s = Get(v1, kOwnMoment);
    return Leave(r7s);
  }
  double I = start;
  if (Eq(Get(v1, kPartKind), kBox)) {
    double T = Ring();
    library::NumberCopy(v1, kDims, T);
    sfIsEmpty(T);
    if (oifret == 1) {
      Drop(T);
      sf22818(429356);
      sf22818(318636);
      r7s = noDims;
      return Leave(r7s);
    }
    double x = sfNthNum(T, i1), y = sfNthNum(T, i2), z = sfNthNum(T, i3);
    Drop(T, true);
    double b = v2;
    double I1 = sfdiv(sfmulti(b, sfplus(sfmulti(y, y), sfmulti(z, z))), d1);
    double I2 = sfdiv(sfmulti(b, sfplus(sfmulti(z, z), sfmulti(x, x))), d2);
    double I3 = sfdiv(sfmulti(b, sfplus(sfmulti(x, x), sfmulti(y, y))), d3);
    I = sfdiv(sfplus(sfplus(I1, I2), I3), d4);
    if (LtReal(I, minI)) ReportObject(426952, v1);
  }
  sfDelAtr(v1, kOwnMoment);
  Store(v1, kOwnMoment, I);
  r7s = I;
  return Leave(r7s);
}

// literals: 0 density tolerance, 1 default density, 2 minimum moment
double sf31327(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(mass_moments, 31327, v1, v2, v3);
  const double tol = Lit(kS31327, 0), dflt = Lit(kS31327, 1), minI = Lit(kS31327, 2);
  sfBlkCenter(v1);
  double m = sfNewPoi(sfResX(), sfResY(), sfResZ());
  double f = sf30914(v2, v3, m);
  double r = sf30905(m, f);
  sfDelPoi(m);
  sfDelPoi(f);
  double V = sf31335(v1);
  double M = sfmulti(V, DensityOf(v1, tol, dflt));
  double I0 = sf31346(v1, M);
  double I = sfplus(sfmulti(sfmulti(r, r), M), I0);
  if (LtReal(I, minI)) ReportObject(431678, v1);
  r7s = I;
  return Leave(r7s);
}

// literals: 0 zero
double sf31317(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(mass_moments, 31317, v1, v2, v3);
  const double zero = Lit(kS31317, 0);
  sf31190(v1);
  double sum = zero;
  Walk(v1, [&](double o) { sum = sfplus(sum, sf31327(o, v2, v3)); });
  r7s = sum;
  return Leave(r7s);
}

double sf31393(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(mass_moments, 31393, v1, v2, v3);
  double R = Ring();
  sf24208(v1, R);
  sf31190(R);
  r7s = sf31317(R, v2, v3);
  Drop(R);
  return Leave(r7s);
}

// literals: 0 zero, 1 density tolerance, 2 default density
double sf31382(double v1) {
  VORN_ENTER_ANSWER(mass_moments, 31382, v1);
  const double zero = Lit(kS31382, 0), tol = Lit(kS31382, 1), dflt = Lit(kS31382, 2);
  double R = Ring();
  sf24208(v1, R);
  sf31190(R);
  double total = zero;
  Walk(R, [&](double o) { total = sfplus(total, sfmulti(sf31335(o), DensityOf(o, tol, dflt))); });
  Drop(R);
  r7s = total;
  return Leave(r7s);
}

// literals: 0 'none' of the record, 1 its result, 2 'none' of the axis
// points, 3 its result, 4 the 'no' answer of the side test, 5 base
double sf31365(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(mass_moments, 31365, v1, v2, v3, v4);
  const double noneR = Lit(kS31365, 0), rNoneR = Lit(kS31365, 1), noneC = Lit(kS31365, 2);
  const double rNoneC = Lit(kS31365, 3), no = Lit(kS31365, 4), base = Lit(kS31365, 5);
  double R = Get(v1, kHeld);
  if (Eq(R, noneR)) {
    r7s = rNoneR;
    return Leave(r7s);
  }
  double c1 = Get(R, kAxis1), c2 = Get(R, kAxis2), t = Get(R, kTurnRate);
  if (Eq(c1, noneC) || Eq(c2, noneC)) {
    r7s = rNoneC;
    return Leave(r7s);
  }
  double count = sfNodeCount();
  double n1 = sf30338(c1), n2 = sf30338(c2), nb = sf30338(v2), nc = sf30338(v3);
  double s = sfNodeSideTest(n1, n2, nb, nc);
  sfSetNodeCount(count);
  double d = v4;
  if (Eq(s, no)) d = sfminus(base, d);
  sfDelAtr(R, kTurnRate);
  Store(R, kTurnRate, sfplus(t, d));
  r7s = R;
  return Leave(r7s);
}
