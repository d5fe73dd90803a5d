// Measure numbers of edges and composites, and their mapping from the frame
// of one object into the frame of another.
//
// The measure numbers of an object of a kind (attribute 257630) are its
// values of the number attribute 108520, in order: a length or size, then a
// place, and for the planar edges a direction angle. The mapped numbers are
// kept under 108526 and the mapped point objects under 259890 (composites)
// or 247353 (edges in space); a mapping removes the old ones first, so a
// second mapping replaces the first.
//
// A frame is given by the centre of an object (a point object made by
// sf25767 and released as soon as it is read). Every ring a word makes is
// its own and is deleted, with the numbers it holds, before it returns.
#include <cmath>

#include "compiled/record_entries/chain_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/edge_points.h"
#include "compiled/topic_runs/topic_runs.h"

namespace frame_mapping {

using namespace library;
using namespace chain_steps;


using edge_points::Xyz;

// X, Y and Z of point object p.
inline Xyz PointOf(double p) {
  Xyz r;
  r.x = sf26624(p);
  r.y = sf26631(p);
  r.z = sf26638(p);
  return r;
}

// The centre of object o's edges; the point object made for it is released.
inline Xyz CentreOf(double o) {
  double c = sf25767(o);
  Xyz r = PointOf(c);
  sf25991(c);
  return r;
}

inline bool IsKind(double k, double a, double b) { return Eq(k, a) || Eq(k, b); }

// Appends the numbers of ring S at the positions given to P.
inline void AppendAt(double S, double P, std::initializer_list<double> at) {
  for (double k : at) sfApndNum(sfNthNum(S, k), P);
}

// A composite's measure: the largest side of its edges' bounding box, then
// the centre's numbers at the positions given.
inline void MeasureComposite(double o, double P, std::initializer_list<double> at) {
  double L = Ring(), S = Ring();
  sf25718(o, L);
  sfApndNum(sf25840(L), P);
  double c = sf25738(L, S);
  sf25991(c);
  AppendAt(S, P, at);
  Drop(S, true);
  Drop(L);
}

// An angle brought into [0, period): a sum of two angles may lie a period
// or more beyond either end. A period that is not above 0 folds nothing.
inline double FoldAngle(double a, double period) {
  if (!(period > 0.0) || !std::isfinite(a)) return a;
  double r = a - period * std::floor(a / period);
  if (sfGeReal(r, period) == 1 || r < 0.0) r = 0.0;
  return r;
}

// (o, a) := the numbers, in order, replacing what it held.
inline void StoreNumbers(double o, double a, std::initializer_list<double> nums) {
  sfDelAtr(o, a);
  for (double d : nums) Store(o, a, d);
}

// (o, a) := the point objects, the old ones taken apart first.
inline void StorePoints(double o, double a, std::initializer_list<double> pts) {
  sf25902(o, a);
  for (double p : pts) Store(o, a, p);
}

}  // namespace frame_mapping

double sf25998(double v1) {
  VORN_ENTER(frame_mapping, 25998, v1);
  const double kNone = oVC(268857), lenMode = oVC(269142), q1 = oVC(273369), q2 = oVC(275353);
  const double s1 = oVC(275358), s2 = oVC(272574), spaceMode = oVC(266288), t1 = oVC(276063), t2 = oVC(277118),
               t3 = oVC(272619);
  const double u1 = oVC(279857), u2 = oVC(274074), u3 = oVC(267722);
  double r7s = 0.0;
  const double o = v1;
  double P = Ring();
  double k = Get(o, kShapeKind);
  bool measured = true;
  if (Eq(k, kNone)) {
    sf22818(277608);
    sf22824(o);
    sf22818(o);
    measured = false;
  } else if (IsKind(k, 256010, 257993)) {
    sfApndNum(sf25785(o, lenMode), P);
    double Q = Ring();
    sf25802(o, Q);
    AppendAt(Q, P, {q1, q2});
    Drop(Q, true);
    sfApndNum(sf25550(o), P);
  } else if (Eq(k, 257000)) {
    MeasureComposite(o, P, {s1, s2});
  } else if (Eq(k, 260221)) {
    sfApndNum(sf25785(o, spaceMode), P);
    double T = Ring();
    sf25793(o, T);
    AppendAt(T, P, {t1, t2, t3});
    Drop(T, true);
  } else if (IsKind(k, 257637, 257642)) {
    MeasureComposite(o, P, {u1, u2, u3});
  } else {
    measured = false;
  }
  if (measured) sf19574(o, kFeatureList, P);
  Drop(P, true);
  return Leave(r7s);
}

double sf26082(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(frame_mapping, 26082, v1, v2, v3, v4, v5, v6);
  Walk(v3, [&](double v) { sf26022(v1, v2, v, v4, v5, v6); });
  return Leave(r7s);
}

double sf26022(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(frame_mapping, 26022, v1, v2, v3, v4, v5, v6);
  const double kStop = oVC(278503), modeTurn = oVC(278544), sTurn = oVC(278549), aTurn = oVC(278601);
  const double modeMatrix = oVC(278607), sMatrix = oVC(278612), runMatrix = oVC(278654);
  const double e1 = oVC(278659), e2 = oVC(278666), e3 = oVC(278673), e4 = oVC(278686), turnBase = oVC(278709),
               radPart = oVC(278724);
  const double f1 = oVC(278733), f2 = oVC(278745), f3 = oVC(278752), fp = oVC(278764), fq = oVC(278771),
               turnBase2 = oVC(278776);
  const double z1 = oVC(278781), z2 = oVC(278805), z3 = oVC(278810), z4 = oVC(278815);
  const double g1 = oVC(278828), gp = oVC(278854), gq = oVC(278863), h1 = oVC(278867), h2 = oVC(278872),
               h3 = oVC(278877);
  const double c1 = oVC(278900), cp = oVC(278940), cq = oVC(278947), cr = oVC(278965);
  double r7s = 0.0;
  const double x = v1, y = v2, o = v3, n = v4, m = v5, b = v6;
  double k = Get(o, kShapeKind);
  if (Eq(k, kStop)) {
    sf22818(278542);
    return Leave(r7s);
  }
  Xyz X0 = CentreOf(x), X1 = CentreOf(y);
  double N = Ring(), M = Ring(), R = Ring();
  auto measures = [&] {
    sfDelSubRings(N);
    sfClearRing(N);
    library::NumberCopy(o, kFeatureList, N);
  };
  // Scale and angle come from the parameter ring by the mode; the matrix
  // mode carries no angle, so its planar kinds turn by the base angle alone.
  // A mode of neither kind gives no scale, and nothing is mapped.
  double s = 0.0, a = 0.0;
  bool scaled = false;
  if (Eq(m, modeTurn)) {
    s = sfNthNum(n, sTurn);
    a = sfNthNum(n, aTurn);
    measures();
    scaled = true;
  }
  if (Eq(m, modeMatrix)) {
    s = sfNthNum(n, sMatrix);
    sfDelSubRings(M);
    sfClearRing(M);
    sf25929(n, runMatrix, M);
    measures();
    scaled = true;
  }
  if (!scaled) {
    ErMsg("Er.FrameMapMode");
  } else if (IsKind(k, 256010, 257993)) {
    double d1 = sfNthNum(N, e1), d2 = sfNthNum(N, e2), d3 = sfNthNum(N, e3), d4 = sfNthNum(N, e4);
    d1 = sfdiv(d1, s);
    double u = sfdiv(sfminus(d2, X1.x), s);
    double v = sfdiv(sfminus(d3, X1.y), s);
    a = sfminus(turnBase, a);
    d4 = FoldAngle(sfplus(d4, a), g90495);
    double w = sfdiv(a, sfdiv(g90495, radPart));
    d2 = sfplus(sfminus(sfmulti(u, sfCos(w)), sfmulti(v, sfSin(w))), X0.x);
    d3 = sfplus(sfplus(sfmulti(u, sfSin(w)), sfmulti(v, sfCos(w))), X0.y);
    StoreNumbers(o, kDerivedList, {d1, d2, d3, d4});
  } else if (Eq(k, 257000)) {
    double d1 = sfNthNum(N, f1), d2 = sfNthNum(N, f2), d3 = sfNthNum(N, f3);
    Values(o, kOwnPoints, R);
    double p = sfNthVal(R, fp), q = sfNthVal(R, fq);
    d1 = sfdiv(d1, s);
    d2 = sfplus(sfdiv(sfminus(d2, X1.x), s), X0.x);
    d3 = sfplus(sfdiv(sfminus(d3, X1.y), s), X0.y);
    a = sfminus(turnBase2, a);
    double qt = sf25953(p, q, a);
    double p1 = sf26047(p, s, X1.x, X1.y, z1, X0.x, X0.y, z2);
    double q1 = sf26047(qt, s, X1.x, X1.y, z3, X0.x, X0.y, z4);
    StoreNumbers(o, kDerivedList, {d1, d2, d3});
    StorePoints(o, kMapped, {p1, q1});
  } else if (Eq(k, 260221)) {
    double d1 = sfdiv(sfNthNum(N, g1), s);
    Values(o, kOtherEnds, R);
    double p = sfNthVal(R, gp), q = sfNthVal(R, gq);
    double p1 = sf26262(p, s, x, y, M, b);
    double q1 = sf26262(q, s, x, y, M, b);
    Xyz P = PointOf(p1), Q = PointOf(q1);
    double d2 = sfdiv(sfplus(P.x, Q.x), h1);
    double d3 = sfdiv(sfplus(P.y, Q.y), h2);
    double d4 = sfdiv(sfplus(P.z, Q.z), h3);
    StoreNumbers(o, kDerivedList, {d1, d2, d3, d4});
    StorePoints(o, kPair, {p1, q1});
  } else if (IsKind(k, 257637, 257642)) {
    double d1 = sfdiv(sfNthNum(N, c1), s);
    Values(o, kOwnPoints, R);
    double p = sfNthVal(R, cp), q = sfNthVal(R, cq), r = sfNthVal(R, cr);
    double p1 = sf26262(p, s, x, y, M, b);
    double q1 = sf26262(q, s, x, y, M, b);
    double r1 = sf26262(r, s, x, y, M, b);
    Xyz P = PointOf(p1);
    StoreNumbers(o, kDerivedList, {d1, P.x, P.y, P.z});
    StorePoints(o, kMapped, {p1, q1, r1});
  }
  // The matrix's numbers are this word's whatever the mode: freed always.
  Drop(R);
  Drop(M, true);
  Drop(N, true);
  return Leave(r7s);
}

double sf26262(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(frame_mapping, 26262, v1, v2, v3, v4, v5, v6);
  const double p = v1, s = v2, x = v3, y = v4, M = v5, b = v6;
  Xyz cx = CentreOf(x), cy = CentreOf(y), pp = PointOf(p);
  sf25991(p);
  double P = Ring(), R = Ring();
  sfApndNum(sfplus(sfdiv(sfminus(pp.x, cy.x), s), cx.x), P);
  sfApndNum(sfplus(sfdiv(sfminus(pp.y, cy.y), s), cx.y), P);
  sfApndNum(sfplus(sfdiv(sfminus(pp.z, cy.z), s), cx.z), P);
  sf25776(x, b, P, M, R);
  Drop(P, true);
  r7s = sf25920(R);
  Drop(R, true);
  return Leave(r7s);
}

double sf26047(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER_ANSWER(frame_mapping, 26047, v1, v2, v3, v4, v5, v6, v7, v8);
  Xyz p = PointOf(v1);
  sf25991(v1);
  r7s = sf26617(sfplus(sfdiv(sfminus(p.x, v3), v2), v6), sfplus(sfdiv(sfminus(p.y, v4), v2), v7),
                sfplus(sfdiv(sfminus(p.z, v5), v2), v8));
  return Leave(r7s);
}
