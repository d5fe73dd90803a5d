// Match tests of the pair test and the frame-to-frame matrix.
//
// The two tests compare point objects that x (or a group record) holds with
// the mapped point objects of y (attribute 259890): sf25863 the direction of
// one segment of each, sf25653 three points pairwise. Both answer with a
// literal and leave the condition word. They read the point objects through
// copies of their value lists and change nothing.
//
// sf25586 hands the points of the first point objects of a ring to the
// matrix step sf25473. Its literal count may exceed the ring: the walk stops
// at the ring's head, and the matrix step gets the points read so far.
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/library/library.h"

namespace match_tests {

using namespace library;
using namespace chain_steps;


// Ring A := the points the test compares: x's own when m is the own-points
// cell, then, when m is not the no-group cell, the points of the group
// record m in their place.
inline void PointsOf(double x, double m, double own, double noGroup, double A) {
  if (Eq(m, own)) Values(x, kOwnPoints, A);
  if (sfNeInt(m, noGroup) == 1) Values(m, kGroupValues, A);
}

// The values of the first three elements of ring r; false when r holds
// fewer.
inline bool FirstThree(double r, double v[3]) {
  LoopGuard g;
  double c = sfNextCell(r);
  for (int k = 0; k < 3; k++) {
    sfEqint(c, r);
    if (oifret == 1 || CodeOf(c) == 0) return false;
    v[k] = sfCellVal2(c);
    c = WalkNext(c, r, g);
  }
  return true;
}

}  // namespace match_tests

double sf25863(double v1, double v2, double v3, double v4) {
  VORN_ENTER(match_tests, 25863, v1, v2, v3, v4);
  const double own = oVC(277139), noGroup = oVC(277264), a1 = oVC(277389), a2 = oVC(277614);
  const double b1 = oVC(278039), b2 = oVC(278164), rNear = oVC(266278), ifNear = oVC(278289);
  const double part = oVC(266403), rTurned = oVC(266878), ifTurned = oVC(266528), rFar = oVC(267178),
               ifFar = oVC(267053);
  Answer ans;
  double w = sf25625(v1);
  double A = Ring(), B = Ring();
  PointsOf(v2, v4, own, noGroup, A);
  Values(v3, kMapped, B);
  double alpha = sf25541(sfNthVal(A, a1), sfNthVal(A, a2));
  double beta = sf25541(sfNthVal(B, b1), sfNthVal(B, b2));
  double d = sf25518(alpha, beta);
  if (sfLeReal(d, w) == 1) {
    ans.Set(rNear, ifNear);
  } else {
    d = sf25518(d, sfdiv(g90495, part));
    if (sfLeReal(d, w) == 1)
      ans.Set(rTurned, ifTurned);
    else
      ans.Set(rFar, ifFar);
  }
  Drop(B);
  Drop(A);
  sDSR();
  return ans.Give();
}

double sf25653(double v1, double v2, double v3, double v4) {
  VORN_ENTER(match_tests, 25653, v1, v2, v3, v4);
  const double part = oVC(270722), own = oVC(279880), noGroup = oVC(279614);
  const double near1 = oVC(279325), near2 = oVC(279060), near3 = oVC(278783);
  const double rMatch = oVC(267164), ifMatch = oVC(278535), rNo = oVC(269914), ifNo = oVC(269289);
  Answer ans;
  ans.Set(rNo, ifNo);
  double w = sfdiv(sf25625(v1), sfdiv(g90495, part));
  double A = Ring(), B = Ring();
  PointsOf(v2, v4, own, noGroup, A);
  Values(v3, kMapped, B);
  double p[3] = {0.0, 0.0, 0.0}, q[3] = {0.0, 0.0, 0.0};
  // three points on each side, or no match
  if (FirstThree(A, p) && FirstThree(B, q)) {
    double e = sf25690(p[0], p[1]);
    double e2 = sf25690(p[0], p[2]);
    if (sfGtReal(e2, e) == 1) e = e2;
    double d = sfmulti(e, w);
    double r1 = sf25635(d, p[0], q[0]);
    double r2 = sf25635(d, p[1], q[1]);
    double r3 = sf25635(d, p[2], q[2]);
    double t1 = sfEqint(r1, near1);
    double t2 = sfEqint(r2, near2);
    double t3 = sfEqint(r3, near3);
    sfAnd(sfAnd(t1, t2), t3);
    if (oifret == 1) ans.Set(rMatch, ifMatch);
  }
  Drop(B);
  Drop(A);
  sDSR();
  return ans.Give();
}

double sf25586(double v1, double v2) {
  VORN_ENTER_ANSWER(match_tests, 25586, v1, v2);
  const double start = oVC(10390), count = oVC(267339), step = oVC(10402), noPoint = oVC(267964);
  sfClearRing(v2);
  double T = Ring();
  LoopGuard g;
  double c = sfNextCell(v1);
  double i = start;
  for (long turns = 0; sfLtInt(i, count) == 1; turns++) {
    if (turns >= kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    i = sfplus(i, step);
    sfEqint(c, v1);
    if (oifret == 1 || CodeOf(c) == 0) break;
    double v = sfCellVal2(c);
    c = WalkNext(c, v1, g);
    double P = Get(v, 108536);
    if (Eq(P, noPoint)) sf22818(270464);
    sfApndNum(P, T);
  }
  sf25473(T, v2);
  Drop(T, true);
  r7s = v2;
  return Leave(r7s);
}
