// Motion records of axis points, motion vectors and load vectors: the axis
// points of an object's first motion record, the length test of its linear
// vector, the motion vector and the load vector of a point of the object,
// its downward vector, the test for pending own-axis turns in linked sets,
// the distance to the next whole multiple of the scene's period, and two
// constant words.
//
// The records of object a stand under 402043; these words read the first.
// The axis points they hand out are the record's own; every other point
// they return is new, and every point they make for their own use is
// deleted before they return.
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace motion_vectors {

using namespace library;
using namespace library_steps;

constexpr UL kTurn1 = 107994, kTurn2 = 108005, kTurn3 = 108020;
constexpr UL kWholePeriods = 11264;

inline void TracePoint(double p) {
  Xyz c = XyzOf(p);
  sfTrReal(c.x);
  sfTrReal(c.y);
  sfTrReal(c.z);
}

// The record's axis point under atr, or the none result.
inline double AxisPoint(double a, UL atr, double none, double noneRes) {
  sCSR();
  double r7s = 0.0;
  double R = Get(a, kHeld);
  r7s = Eq(R, none) ? noneRes : Get(R, atr);
  return Leave(r7s);
}

}  // namespace motion_vectors

double sf30806(double v1) {
  using namespace motion_vectors;
  VORN_STANDIN(30806, v1);
  return AxisPoint(v1, kAxis1, oVC(426530), oVC(421608));
}

double sf30815(double v1) {
  using namespace motion_vectors;
  VORN_STANDIN(30815, v1);
  return AxisPoint(v1, kAxis2, oVC(427130), oVC(423687));
}

double sf30797(double v1) {
  VORN_ENTER_ANSWER(motion_vectors, 30797, v1);
  const double none = Lit(30797, 0), noneRes = Lit(30797, 1), least = Lit(30797, 2);
  const double yes = Lit(30797, 3), yesRes = Lit(30797, 4), no = Lit(30797, 5), noRes = Lit(30797, 6);
  double R = Get(v1, kHeld);
  if (Eq(R, none)) {
    r7s = noneRes;
    return Leave(r7s);
  }
  double x = Get(R, kMoveX), y = Get(R, kMoveY), z = Get(R, kMoveZ);
  double L = sfSqrt(sfplus(sfplus(sfmulti(x, x), sfmulti(y, y)), sfmulti(z, z)));
  sfGeReal(L, least);
  if (oifret == 1) {
    oifret = CodeOf(yes);
    r7s = yesRes;
  } else {
    oifret = CodeOf(no);
    r7s = noRes;
  }
  return Leave(r7s);
}

double sf30744(double v1, double v2) {
  VORN_ENTER_ANSWER(motion_vectors, 30744, v1, v2);
  const double none = Lit(30744, 0), kx = oVC(426859), ky = oVC(426868), kz = oVC(426886);
  const double override = oVC(426883), least = oVC(426812), instead = oVC(426876);
  double R = Get(v1, kHeld);
  if (Eq(R, none)) {
    r7s = sfNewPoi(kx, ky, kz);
    return Leave(r7s);
  }
  double x = Get(R, kMoveX), y = Get(R, kMoveY), z = Get(R, kMoveZ);
  sfTrWord(426889);
  sfTrReal(x);
  sfTrReal(y);
  sfTrReal(z);
  double s = Get(v1, kMass);
  if (Eq(g89152, override)) s = g89158;
  sfLeReal(s, least);
  if (oifret == 1) {
    sf22818(426872);
    s = instead;
  }
  sfTrWord(426856);
  sfTrReal(s);
  double P = sfNewPoi(sfmulti(s, x), sfmulti(s, y), sfmulti(s, z));
  sfTrWord(426848);
  sfTrNum(P);
  TracePoint(P);
  double c1 = Get(R, kAxis1), c2 = Get(R, kAxis2);
  if (Eq(c1, none) || Eq(c2, none)) {
    r7s = P;
    return Leave(r7s);
  }
  double t = Get(R, kTurnRate);
  double f = sf30914(c1, c2, v2);
  double r = sf29683(v2, f);
  double e = sf29683(c2, c1);
  double n = sf29628(e, r);
  double u = sf29642(n);
  // A point on the axis turns in place: the unit-vector word then gives its
  // constant for the zero vector, and the motion is the linear part alone.
  if (!IsPoint(u)) {
    r7s = P;
    DropPoint(f);
    DropPoint(r);
    DropPoint(e);
    DropPoint(n);
    return Leave(r7s);
  }
  double M = sf31402(u, t);
  sfTrWord(426824);
  TracePoint(M);
  r7s = sf29675(P, M);
  DropPoint(f);
  DropPoint(r);
  DropPoint(e);
  DropPoint(n);
  DropPoint(u);
  DropPoint(M);
  DropPoint(P);
  return Leave(r7s);
}

double sf30958(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(motion_vectors, 30958, v1, v2, v3, v4);
  const double tol = oVC(429682), none1 = oVC(429738), none2 = oVC(429724), none = Lit(30958, 3);
  const double vx = oVC(429704), vy = oVC(429700), vz = oVC(429685), k1 = Lit(30958, 7);
  const double rate1 = oVC(429664), rate2 = oVC(429673), base = oVC(429665), k2 = oVC(429717);
  const double gx = oVC(429644), gyBase = oVC(429661), gz = oVC(429641);
  double m = Get(v1, kInertia);
  sfLtReal(m, tol);
  if (oifret == 1) {
    sf22818(429736);
    sf22818(v1);
    r7s = none1;
    return Leave(r7s);
  }
  double s = Get(v1, kMass);
  sfLtReal(s, tol);
  if (oifret == 1) {
    sf22818(429732);
    sf22818(v1);
    r7s = none2;
    return Leave(r7s);
  }
  double V = 0.0;
  double R = Get(v1, kHeld);
  if (Eq(R, none)) {
    V = sfNewPoi(vx, vy, vz);
  } else {
    double x = Get(R, kMoveX), y = Get(R, kMoveY), z = Get(R, kMoveZ);
    double Q = sfNewPoi(sfmulti(sfmulti(x, s), k1), sfmulti(sfmulti(y, s), k1), sfmulti(sfmulti(z, s), k1));
    double t = Get(R, kTurnRate);
    double w = sfdiv(sfmulti(t, rate1), rate2);
    if (Small(w, tol)) {
      V = sf29590(Q);
      DropPoint(Q);
    } else {
      double f = sf30914(v3, v4, v2);
      double r = sf30905(f, v2);
      sfLtReal(r, tol);
      if (oifret == 1) {
        V = sf29590(Q);
        DropPoint(Q);
        DropPoint(f);
      } else {
        double F = sfminus(base, sfdiv(sfmulti(sfmulti(m, w), k2), r));
        double e1 = sf29683(v2, f);
        double e2 = sf29683(v4, v3);
        double n = sf29628(e1, e2);
        double u = sf29642(n);
        if (IsPoint(u)) {
          Xyz d = XyzOf(u);
          sfSetPoi(n, sfmulti(d.x, F), sfmulti(d.y, F), sfmulti(d.z, F));
          V = sf29675(Q, n);
        } else {
          // c and d at one place: no axis to turn about, the linear part alone
          V = sf29590(Q);
        }
        DropPoint(f);
        DropPoint(e1);
        DropPoint(e2);
        DropPoint(u);
        DropPoint(Q);
        DropPoint(n);
      }
    }
  }
  double G = sfNewPoi(gx, sfminus(gyBase, sfmulti(s, g89462)), gz);
  r7s = sf29675(V, G);
  DropPoint(G);
  DropPoint(V);
  return Leave(r7s);
}

double sf30752(double v1) {
  VORN_ENTER_ANSWER(motion_vectors, 30752, v1);
  const double least = oVC(418903), instead = oVC(423847), kx = oVC(422888);
  const double base = oVC(424247), factor = oVC(419773), kz = oVC(422864);
  double s = Get(v1, kMass);
  sfLtReal(s, least);
  if (oifret == 1) {
    sf22818(423437);
    sf22818(v1);
    s = instead;
  }
  r7s = sfNewPoi(kx, sfmulti(sfminus(base, s), factor), kz);
  return Leave(r7s);
}

double sf30825(double v1) {
  VORN_ENTER(motion_vectors, 30825, v1);
  const double nonePending = Lit(30825, 0), tol = Lit(30825, 1), p1 = Lit(30825, 2);
  const double p2 = Lit(30825, 3), p3 = Lit(30825, 4), stop = Lit(30825, 5);
  double r7s = nonePending;
  double S = Ring();
  Walk(v1, [&](double o) {
    sf24208(o, S);
    sfRemoveVal(o, S);
    Walk(S, [&](double e) {
      if (Eq(r7s, stop)) return;
      if (!Small(Get(e, kTurn1), tol))
        r7s = p1;
      else if (!Small(Get(e, kTurn2), tol))
        r7s = p2;
      else if (!Small(Get(e, kTurn3), tol))
        r7s = p3;
    });
  });
  oifret = CodeOf(r7s);
  sDSR();
  Drop(S);
  return r7s;
}

double sf30712(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(motion_vectors, 30712, v1, v2, v3);
  const double byDefault = Lit(30712, 0), off = Lit(30712, 1), offRes = Lit(30712, 2);
  const double tol = Lit(30712, 3), noPeriod = Lit(30712, 4), offset = Lit(30712, 5);
  double b = v2;
  if (Eq(b, byDefault)) b = v1;
  if (Eq(b, off)) {
    r7s = offRes;
    return Leave(r7s);
  }
  double S = sfplus(v3, b);
  double P = Get(kScene, kPeriod);
  sfLtReal(P, tol);
  if (oifret == 1) {
    sf22818(419600);
    r7s = noPeriod;
    return Leave(r7s);
  }
  double q = sfminus(sfdiv(S, P), offset);
  double k = 0.0;
  UL sentence = sMakeRing();
  if (sentence != 0) {
    oANA(q, sentence);
    oAA(kWholePeriods, sentence);
    k = sCallDVerb(sentence);
    sVS(sentence);
    oDelRing(sentence);
  }
  double r = sfminus(S, sfmulti(P, k));
  sfLtReal(r, tol);
  if (oifret == 1) {
    g89520 = S;
    r7s = P;
  } else {
    double d = sfminus(P, r);
    g89520 = S;
    sfLtReal(d, tol);
    r7s = oifret == 1 ? P : d;
  }
  return Leave(r7s);
}

double sf30780(double v1, double v2) {
  VORN_ENTER(motion_vectors, 30780, v1, v2);
  const double k = Lit(30780, 0);
  return Leave(k);
}

double sf30732(double v1, double v2, double v3, double v4) {
  VORN_ENTER(motion_vectors, 30732, v1, v2, v3, v4);
  const double cond = Lit(30732, 0), k = Lit(30732, 1);
  double r7s = k;
  oifret = CodeOf(cond);
  return Leave(r7s);
}
