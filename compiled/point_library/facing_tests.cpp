// Facing and turning tests: the face of a block that faces an object or a
// named direction, whether an object's vector runs along that face's normal,
// and how a point moving in a direction lies against one axis of a block
// frame.
//
// Every point these words make is theirs and is deleted before they return.
// A point word that cannot make its point answers the none value; it is
// never handed on as a point: the word stops there with the failure literal
// of that step (a collinear frame gives no normal, a vector too short gives
// no unit vector).
#include "compiled/point_library/axis_points.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace facing_tests {

using namespace library;
using library_literals::Lit;
using axis_points::NewAxisPoint;

constexpr double kNoFace = 1000000;

// The face loop of sf29882 and sf29992 over the live faces of block b: the
// counter k from its start literal by its step while below the limit, up to
// the first missing face; the face whose normal has the strictly greatest
// dot product with u wins (earlier faces keep ties). ordinal picks the
// answer: the counter k, or else the face number. A step that never brings
// k to the limit is held by the hard cap, reported.
struct FaceLoop {
  double bestA, bestB, noFace, start, step, limit, end;
};
inline FaceLoop FaceLoopOf(UL word) {
  return FaceLoop{Lit(word, 4), Lit(word, 5), Lit(word, 6), Lit(word, 7), Lit(word, 8), Lit(word, 9), kNoFace};
}
inline double BestFace(const FaceLoop& L, double b, double u, bool ordinal) {
  const double bestA = L.bestA, bestB = L.bestB, noFace = L.noFace;
  const double start = L.start, step = L.step, limit = L.limit;
  double best = sfminus(bestA, bestB), answer = noFace, k = start;
  for (long turns = 0;; turns++) {
    if (turns >= kLoopCap) {
      ErMsgN("Er.FaceLoopOvr=%ld", turns);
      break;
    }
    k = sfplus(k, step);
    if (sfGeInt(k, limit) == 1) break;
    double f = sfNthFaceOfBlk(b, k);
    if (Eq(f, L.end)) break;
    double n = sf29650(f);
    double d = sf29635(u, n);
    if (sfGtReal(d, best) == 1) {
      best = d;
      answer = ordinal ? k : f;
    }
    sf29567(n);
  }
  return answer;
}

}  // namespace facing_tests

double sf29882(double v1, double v2) {
  VORN_ENTER(facing_tests, 29882, v1, v2);
  const double fail1 = oVC(401074), fail2 = oVC(401054), fail3 = oVC(401055);
  // what sf29614 gives for no centre and sf29642 for no direction
  const double noCentre = oVC(392717), noUnit = oVC(385359);
  const FaceLoop L{oVC(401030), oVC(401033), oVC(401018), oVC(401029), oVC(10289), oVC(401016), oVC(401012)};
  double r7s = 0.0;
  double p = sf29614(v1, kCentre);
  if (Eq(p, noCentre)) {
    r7s = fail1;
  } else {
    double q = sf29614(v2, kCentre);
    if (Eq(q, noCentre)) {
      sf29567(p);
      r7s = fail2;
    } else {
      double v = sf29668(q, p);
      double u = sf29642(v);
      if (Eq(u, noUnit)) {
        r7s = fail3;
      } else {
        r7s = BestFace(L, v2, u, false);
        sf29567(u);
      }
      sf29567(p);
      sf29567(q);
      sf29567(v);
    }
  }
  return Leave(r7s);
}

double sf29992(double v1, double v2, double v3) {
  VORN_ENTER(facing_tests, 29992, v1, v2, v3);
  (void)v1;
  const double fail1 = Lit(29992, 0), fail2 = Lit(29992, 1), fail3 = Lit(29992, 2), none = Lit(29992, 3);
  const double fail4 = Lit(29992, 10);
  double r7s = 0.0;
  double d = sf29691(v3);
  if (Eq(d, none)) {
    r7s = fail1;
  } else {
    double p = sf29825(d, v2);
    if (Eq(p, none)) {
      r7s = fail2;
    } else {
      double r = sf30016(p, v2);
      if (Eq(r, none)) {
        r7s = fail3;
      } else {
        double u = sf29642(r);
        if (Eq(u, none)) {
          r7s = fail4;
        } else {
          r7s = BestFace(FaceLoopOf(29992), v2, u, true);
          sf29567(u);
        }
        sf29567(r);
      }
      sf29567(p);
    }
    sf29567(d);
  }
  return Leave(r7s);
}

double sf29984(double v1, double v2, double v3) {
  VORN_ENTER(facing_tests, 29984, v1, v2, v3);
  const double noFace = Lit(29984, 0), fail1 = Lit(29984, 1), fail2 = Lit(29984, 2), none = Lit(29984, 3);
  const double tol = Lit(29984, 4), yes = Lit(29984, 5), no = Lit(29984, 6);
  // sf29882's own failure literals name no face either: they are not passed
  // to the face table as face numbers.
  const double f1 = oVC(401074), f2 = oVC(401054), f3 = oVC(401055);
  double r7s = 0.0;
  double f = sf29882(v1, v2);
  if (Eq(f, noFace) || Eq(f, f1) || Eq(f, f2) || Eq(f, f3)) {
    r7s = fail1;
    oifret = 0;
  } else {
    double n = sf29650(f);
    double v = sf29873(v1, v3);
    if (Eq(v, none)) {
      sf22818(401663);
      sf29567(n);
      r7s = fail2;
      oifret = 0;
    } else {
      double t = sf29660(n, v, tol);
      bool same = Eq(t, yes);
      r7s = same ? yes : no;
      sf29567(n);
      sf29567(v);
      oifret = same ? 1 : 0;
    }
  }
  UL cond = oifret;
  sDSR();
  oifret = cond;
  return r7s;
}

double sf30005(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(facing_tests, 30005, v1, v2, v3, v4);
  const double noBlock = Lit(30005, 0), fail = Lit(30005, 1), none = Lit(30005, 2), yes = Lit(30005, 3);
  const double sel1 = Lit(30005, 4), sel2 = Lit(30005, 5), sel3 = Lit(30005, 6);
  const double lenTol = Lit(30005, 7), dirTol = Lit(30005, 8), divisor = Lit(30005, 9);
  const double degenerate = Lit(30005, 10), noDir = Lit(30005, 11), threshold = Lit(30005, 12);
  const double oi = Lit(30005, 13), oj = Lit(30005, 14), xi = Lit(30005, 15), xj = Lit(30005, 16);
  const double yi = Lit(30005, 17), yj = Lit(30005, 18);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) {
    return Leave(fail);
  }
  double P0 = NewAxisPoint(n, oi, oj), P1 = NewAxisPoint(n, xi, xj), P2 = NewAxisPoint(n, yi, yj);
  double N = sf29706(P0, P1, P2);
  double E = none;
  if (Eq(v2, sel1)) {
    E = sf29668(P0, P1);
  } else if (Eq(v2, sel2)) {
    E = sf29668(P0, P2);
  } else if (Eq(v2, sel3)) {
    // no normal when the frame's points lie on one line
    if (!Eq(N, none)) E = sf29668(P0, N);
  } else {
    sf22818(403329);
  }
  if (Eq(E, none)) {
    r7s = fail;
  } else {
    auto along = [&](double a, double b, double tol) { return Eq(sf29660(a, b, tol), yes); };
    double V = sf29668(P0, v3);
    bool shortV = sfLtReal(sf29713(V), lenTol) == 1;
    if (shortV || along(V, E, sfdiv(dirTol, divisor))) {
      double dn = sf29699(v4);
      // A point at the axis origin has no direction of its own: only the
      // axis tests apply to it.
      if (!shortV && along(v4, V, dirTol)) {
        r7s = 403271;
      } else if (!shortV && along(dn, V, dirTol)) {
        r7s = 403275;
      } else if (along(v4, E, dirTol)) {
        r7s = 196718;
      } else if (along(dn, E, dirTol)) {
        r7s = 199146;
      } else if (shortV) {
        r7s = degenerate;
      } else {
        double X = sf29628(V, E);
        if (sfLtReal(sf29713(X), lenTol) == 1)
          r7s = degenerate;
        else if (along(v4, X, dirTol))
          r7s = 395806;
        else if (along(dn, X, dirTol))
          r7s = 388760;
        else
          r7s = noDir;
        sf29567(X);
      }
      sf29567(dn);
    } else {
      double W = sf29628(V, v4);
      r7s = sfGeReal(sf29635(W, E), threshold) == 1 ? 403192 : 403188;
      sf29567(W);
    }
    sf29567(E);
    sf29567(V);
  }
  sf29574(P0);
  sf29574(P1);
  sf29574(P2);
  sf29574(N);
  return Leave(r7s);
}

double sf30025(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(facing_tests, 30025, v1, v2, v3, v4);
  const double flag = Lit(30025, 0), none = Lit(30025, 1), fail = Lit(30025, 2);
  if (Eq(sf29762(v1), flag)) {
    r7s = 398433;
  } else {
    double v = sf29873(v1, v4);
    double p = sf29963(v1);
    if (Eq(v, none) || Eq(p, none))
      r7s = fail;
    else
      r7s = sf30005(v2, v3, p, v);
    sf29574(p);
    sf29574(v);
  }
  return Leave(r7s);
}
