// Edges and point objects selected by geometry: edges by kind, length and a
// point's place against their line; the end points of an edge near those of
// another object; and the elements that lie farther from a reference than a
// fixed fraction (global 90404) of the largest such distance.
//
// An edge holds its two point objects under 130911, or under 130918 when it
// has no 130911; a point object holds its point under 108536. The farthest-
// element words measure every element twice: once for the largest distance
// and, with the threshold fixed from that, once to keep the elements past
// it, strictly. A midpoint made only to be measured is released at once.
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/topic_runs/topic_steps.h"

namespace edge_selection {

using namespace library;


using library::Holds;

// The distance of point object c from the midpoint of edge e; the midpoint
// point object is released as soon as it is measured.
inline double MidpointDistance(double c, double e) {
  double m = sf25810(e);
  double d = sf25690(c, m);
  sf25991(m);
  return d;
}

}  // namespace edge_selection

double sf25818(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(edge_selection, 25818, v1, v2, v3, v4);
  const double tagNone = oVC(248519), tagEnds = oVC(251364), tagOther = oVC(247999);
  const double tagA = oVC(250350), kA1 = oVC(251272), kA2 = oVC(247303);
  const double tagB = oVC(247409), kB1 = oVC(247178), kB2 = oVC(249014);
  const double lengthMode = oVC(247139), at1 = oVC(250870), at2 = oVC(247809);
  const double noP1 = oVC(250326), noP2 = oVC(251645), noP = oVC(250995);
  double K = Ring(), T = Ring();
  Walk(v1, [&](double e) {
    double tag = tagNone;
    if (Holds(e, kEnds)) tag = tagEnds;
    if (Holds(e, kOtherEnds)) tag = tagOther;
    double a = sfAnd(sfEqint(tag, tagA), sfOr(sfEqint(v2, kA1), sfEqint(v2, kA2)));
    double b = sfAnd(sfEqint(tag, tagB), sfOr(sfEqint(v2, kB1), sfEqint(v2, kB2)));
    if (sfOr(a, b) != 1) return;
    if (sfLeReal(sf25785(e, lengthMode), v4) == 1) return;
    Values(e, Holds(e, kEnds) ? kEnds : kOtherEnds, T);
    if (sfIsEmpty(T) == 1) {
      sf22818(249769);
      return;
    }
    double q1 = sfNthVal(T, at1), q2 = sfNthVal(T, at2);
    double P1 = Get(q1, kPoint);
    if (Eq(P1, noP1)) {
      sf22818(248174);
      return;
    }
    double P2 = Get(q2, kPoint);
    if (Eq(P2, noP2)) {
      sf22818(247524);
      return;
    }
    double P = Get(v3, kPoint);
    if (Eq(P, noP)) {
      sf22818(245588);
      return;
    }
    sf25511(P, P1, P2);
    if (oifret == 1) return;
    sfApndVal(e, K);
  });
  sfCpyAry(K, v1);
  r7s = v1;
  sDSR();
  Drop(K);
  Drop(T);
  return r7s;
}

double sf25644(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(edge_selection, 25644, v1, v2, v3);
  const double part = oVC(253542), p1At = oVC(249439), p2At = oVC(253461);
  const double q1At = oVC(245963), q2At = oVC(251333), share = oVC(254220);
  const double n11 = oVC(254245), n12 = oVC(254270), n21 = oVC(250214), n22 = oVC(251120);
  const double rNear = oVC(251468), ifNear = oVC(253537), rFar = oVC(250180), ifFar = oVC(250824);
  double t = sfdiv(sf25625(v1), sfdiv(g90495, part));
  double E = Ring(), F = Ring();
  Values(v2, kOtherEnds, E);
  Values(v3, kPair, F);
  double p1 = sfNthVal(E, p1At), p2 = sfNthVal(E, p2At);
  double q1 = sfNthVal(F, q1At), q2 = sfNthVal(F, q2At);
  Drop(E);
  Drop(F);
  double d = sfmulti(sfdiv(sf25690(p1, p2), share), t);
  double a11 = sf25635(d, p1, q1);
  double a12 = sf25635(d, p1, q2);
  double a21 = sf25635(d, p2, q1);
  double a22 = sf25635(d, p2, q2);
  double near = sfAnd(sfOr(sfEqint(a11, n11), sfEqint(a12, n12)), sfOr(sfEqint(a21, n21), sfEqint(a22, n22)));
  UL cond = 0;
  if (near == 1) {
    r7s = rNear;
    cond = CodeOf(ifNear);
  } else {
    r7s = rFar;
    cond = CodeOf(ifFar);
  }
  sDSR();
  oifret = cond;
  return r7s;
}

double sf25830(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(edge_selection, 25830, v1, v2, v3);
  const double least = oVC(254436);
  double T = Ring(), P = Ring();
  sf25718(v2, T);
  sf25728(T, P);
  double largest = least;
  Walk(P, [&](double q) {
    double d = sf25690(v1, q);
    if (sfGtReal(d, largest) == 1) largest = d;
  });
  double threshold = sfmulti(largest, g90404);
  sfClearRing(v3);
  Walk(P, [&](double q) {
    if (sfGtReal(sf25690(v1, q), threshold) == 1) sfApndVal(q, v3);
  });
  sDSR();
  Drop(T);
  Drop(P);
  return r7s;
}

double sf25974(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(edge_selection, 25974, v1, v2, v3);
  const double least = oVC(256316);
  double T = Ring(), A = Ring();
  sfClearRing(v3);
  Walk(v2, [&](double f) {
    sfClearRing(T);
    sf25718(f, T);
    sfApA(T, A);
  });
  sfUniqAry(A);
  double largest = least;
  Walk(A, [&](double e) {
    double d = MidpointDistance(v1, e);
    if (sfGtReal(d, largest) == 1) largest = d;
  });
  double threshold = sfmulti(largest, g90404);
  sfClearRing(v3);
  Walk(A, [&](double e) {
    if (sfGtReal(MidpointDistance(v1, e), threshold) == 1) sfApndVal(e, v3);
  });
  sDSR();
  Drop(T);
  Drop(A);
  return r7s;
}

double sf25710(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(edge_selection, 25710, v1, v2, v3, v4);
  const double noP1 = oVC(257046), rNoP1 = oVC(257070), noP2 = oVC(257075), rNoP2 = oVC(257096);
  const double least = oVC(257116), noQ1 = oVC(257168), noQ2 = oVC(257173);
  sfClearRing(v4);
  double P1 = Get(v1, kPoint);
  double P2 = 0.0;
  if (Eq(P1, noP1)) {
    sf22818(257068);
    r7s = rNoP1;
  } else if (P2 = Get(v2, kPoint), Eq(P2, noP2)) {
    sf22818(257094);
    r7s = rNoP2;
  } else {
    double largest = least;
    Walk(v3, [&](double q) {
      double P = Get(q, kPoint);
      if (Eq(P, noQ1)) {
        sf22818(257094);
        return;
      }
      double d = sf25502(P, P1, P2);
      if (sfGtReal(d, largest) == 1) largest = d;
    });
    double threshold = sfmulti(largest, g90404);
    Walk(v3, [&](double q) {
      double P = Get(q, kPoint);
      if (Eq(P, noQ2)) {
        sf22818(257094);
        return;
      }
      if (sfGtReal(sf25502(P, P1, P2), threshold) == 1) sfApndVal(q, v4);
    });
  }
  return Leave(r7s);
}
