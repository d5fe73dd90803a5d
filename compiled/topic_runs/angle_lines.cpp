// Angles, directions and the distance of a point from a line.
//
// Angles are in one unit whose period is global 90495. sf25525 folds an angle
// by one period each way, sf25518 takes the unsigned difference of two angles
// and keeps it in the lower half of the period, sf25533 gives the direction
// of a segment in a co-ordinate plane, and the edge words compare directions
// through them. sf25502 measures through the geometry kernel's node area: it
// takes the node count first and sets it back, so the scratch nodes are gone
// whatever the kernel reported on the way.
#include "compiled/topic_runs/edge_points.h"
#include "compiled/topic_runs/topic_steps.h"
#include "compiled/library/library.h"

namespace angle_lines {

using namespace library;
using namespace edge_points;

using library::LeaveWith;

// The two point objects of edge e under attribute a alone.
inline void EndsUnder(double e, UL a, double& p, double& q) {
  double t = Ring();
  Values(e, a, t);
  p = At(t, 1);
  q = At(t, 2);
  Drop(t);
}

// The two point objects of edge e under 130911, or 130918 without it.
inline void EndsOf(double e, double& p, double& q) {
  double t = Ring();
  Ends(e, t);
  p = At(t, 1);
  q = At(t, 2);
  Drop(t);
}

}  // namespace angle_lines

double sf25525(double v1) {
  VORN_ENTER_WORD(25525, v1);
  const double low = oVC(252988);
  double r7s = v1;
  if (sfGeReal(r7s, g90495) == 1) r7s = sfminus(r7s, g90495);
  if (sfLtReal(r7s, low) == 1) r7s = sfplus(r7s, g90495);
  return Leave(r7s);
}

double sf25518(double v1, double v2) {
  VORN_ENTER_WORD(25518, v1, v2);
  const double below = oVC(253122), from = oVC(253073), half = oVC(253049);
  double d = sfminus(v1, v2);
  if (sfLtReal(d, below) == 1) d = sfminus(from, d);
  d = sf25525(d);
  if (sfGtReal(d, sfdiv(g90495, half)) == 1) d = sfminus(g90495, d);
  return Leave(d);
}

double sf25487(double v1) {
  VORN_ENTER(angle_lines, 25487, v1);
  const double inIf = oVC(252403), in = oVC(252428), outIf = oVC(253218), out = oVC(252377);
  const double base = oVC(253160);
  double lo = sfLeReal(sfminus(base, g90505), v1);
  double hi = sfLeReal(v1, g90505);
  if (sfAnd(lo, hi) == 1) return LeaveWith(in, inIf);
  return LeaveWith(out, outIf);
}

double sf25533(double v1, double v2, double v3, double v4) {
  VORN_ENTER_WORD(25533, v1, v2, v3, v4);
  const double half = oVC(252998), pi = oVC(252584), low = oVC(253153);
  double a = sfAtan2(sfminus(v3, v1), sfminus(v4, v2));
  a = sfmulti(a, sfdiv(g90495, sfmulti(half, pi)));
  if (sfLtReal(a, low) == 1) a = sfplus(a, g90495);
  return Leave(a);
}

double sf25541(double v1, double v2) {
  VORN_ENTER_WORD(25541, v1, v2);
  double px = sf26624(v1), py = sf26631(v1);
  double qx = sf26624(v2), qy = sf26631(v2);
  return Leave(sf25533(px, py, qx, qy));
}

double sf25550(double v1) {
  VORN_ENTER(angle_lines, 25550, v1);
  double p = 0.0, q = 0.0;
  EndsUnder(v1, kEnds, p, q);
  return Leave(sf25541(p, q));
}

double sf25558(double v1, double v2, double v3, double v4) {
  VORN_ENTER_WORD(25558, v1, v2, v3, v4);
  double a = sf25541(v1, v2);
  double b = sf25541(v3, v4);
  return Leave(sf25525(sfminus(a, b)));
}

double sf25578(double v1, double v2) {
  VORN_ENTER(angle_lines, 25578, v1, v2);
  double p1 = 0.0, p2 = 0.0, q1 = 0.0, q2 = 0.0;
  EndsOf(v1, p1, p2);
  EndsOf(v2, q1, q2);
  Xyz P1 = Read(p1), P2 = Read(p2), Q1 = Read(q1), Q2 = Read(q2);
  double dxy = sf25518(sf25533(P1.x, P1.y, P2.x, P2.y), sf25533(Q1.x, Q1.y, Q2.x, Q2.y));
  double dyz = sf25518(sf25533(P1.y, P1.z, P2.y, P2.z), sf25533(Q1.y, Q1.z, Q2.y, Q2.z));
  double dzx = sf25518(sf25533(P1.z, P1.x, P2.z, P2.x), sf25533(Q1.z, Q1.x, Q2.z, Q2.x));
  return Leave(sfplus(sfplus(dxy, dyz), dzx));
}

double sf25569(double v1, double v2, double v3) {
  VORN_ENTER(angle_lines, 25569, v1, v2, v3);
  const double kp = oVC(254807), kq = oVC(254812), kref = oVC(254817);
  const double inIf = oVC(254822), in = oVC(254839), outIf = oVC(254877), out = oVC(254925);
  double E = Ring(), N = Ring();
  Values(v2, kEnds, E);
  library::NumberCopy(v3, kDerivedList, N);
  double p = At(E, kp), q = At(E, kq);
  double a = sf25541(p, q);
  double ref = sfNthNum(N, kref);
  double d = sf25518(a, ref);
  Drop(N, true);
  Drop(E);
  if (sfLeReal(d, v1) == 1) return LeaveWith(in, inIf);
  return LeaveWith(out, outIf);
}

double sf25494(double v1) {
  VORN_ENTER_WORD(25494, v1);
  return Leave(sfNewNode(sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1)));
}

double sf25502(double v1, double v2, double v3) {
  VORN_ENTER_WORD(25502, v1, v2, v3);
  double c = sfNodeCount();
  double np = sf25494(v1);
  double nq = sf25494(v2);
  double nr = sf25494(v3);
  double f = sfPerpFoot(nq, nr, np);
  double r7s = sfNodeDist(np, f);
  sfSetNodeCount(c);
  return Leave(r7s);
}

double sf25511(double v1, double v2, double v3) {
  VORN_ENTER(angle_lines, 25511, v1, v2, v3);
  const double inIf = oVC(252743), in = oVC(252721), outIf = oVC(252717), out = oVC(252702);
  sf25487(sf25502(v1, v2, v3));
  if (oifret == 1) return LeaveWith(in, inIf);
  return LeaveWith(out, outIf);
}
