// Point objects: the vertices of edges and polygons.
//
// A point object is a store object whose 108536 holds the head of a point
// of the interpreter (three numbers x, y, z). The words here make, read,
// compare, move and show point objects and copy them into the kernel's node
// area; none of them deletes a point object or its point. A reader of an
// object without a point says so and answers its own literal, which the
// callers go on with; a value that is no point reaches the run-time point
// functions, which check it.
//
// sf26361 borrows the node area and the face row just past the rows in use
// and gives both back before it returns: only the new point object stays.
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

namespace shape_points {

using namespace library;


// One co-ordinate of o's point through `read`, or `none` after the message
// when o has no point.
template <class Read>
inline double Coord(double o, double none, Read&& read) {
  sfNot(sfHasPlainVal(o, kPoint));
  if (oifret == 1) {
    sf22818(267807);
    return none;
  }
  return read(Get(o, kPoint));
}

}  // namespace shape_points

double sf26617(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(shape_points, 26617, v1, v2, v3);
  double p = sfNewPoi(v1, v2, v3);
  double o = sfNewRing();
  Store(o, kPoint, p);
  r7s = o;
  return Leave(r7s);
}

double sf26624(double v1) {
  VORN_ENTER(shape_points, 26624, v1);
  const double none = oVC(278697);
  double r7s = Coord(v1, none, [](double p) { return sfPoiX(p); });
  return Leave(r7s);
}

double sf26631(double v1) {
  VORN_ENTER(shape_points, 26631, v1);
  const double none = oVC(266814);
  double r7s = Coord(v1, none, [](double p) { return sfPoiY(p); });
  return Leave(r7s);
}

double sf26638(double v1) {
  VORN_ENTER(shape_points, 26638, v1);
  const double none = oVC(268897);
  double r7s = Coord(v1, none, [](double p) { return sfPoiZ(p); });
  return Leave(r7s);
}

double sf26646(double v1, double v2) {
  VORN_ENTER_ANSWER(shape_points, 26646, v1, v2);
  const double rSame = oVC(266702), ifSame = oVC(270939), noP = oVC(269827), noQ = oVC(267019);
  const double rNoPoint = oVC(273269);
  UL cond = 0;
  if (Eq(v1, v2)) {
    r7s = rSame;
    cond = CodeOf(ifSame);
  } else {
    double P = Get(v1, kPoint), Q = Get(v2, kPoint);
    if (sfOr(sfEqint(P, noP), sfEqint(Q, noQ)) == 1)
      r7s = rNoPoint;
    else
      r7s = sfPoiNear(P, Q, g90522);
    cond = CodeOf(r7s);
  }
  sDSR();
  oifret = cond;
  return r7s;
}

double sf26654(double v1) {
  VORN_ENTER_ANSWER(shape_points, 26654, v1);
  const double none = oVC(273394);
  double p = Get(v1, kPoint);
  if (sfNeInt(p, none) == 1) sf19850(p);
  return Leave(r7s);
}

double sf26370(double v1) {
  VORN_ENTER_WORD(26370, v1);
  double x = sf26624(v1);
  double y = sf26631(v1);
  double z = sf26638(v1);
  return Leave(sfNewNode(x, y, z));
}

double sf26466(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(shape_points, 26466, v1, v2, v3, v4);
  const double none = oVC(270995);
  double x = sfplus(sf26624(v1), v2);
  double y = sfplus(sf26631(v1), v3);
  double z = sfplus(sf26638(v1), v4);
  double p = Get(v1, kPoint);
  if (Eq(p, none))
    sf22818(269960);
  else
    sfSetPoi(p, x, y, z);
  return Leave(r7s);
}

double sf26361(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(shape_points, 26361, v1, v2, v3, v4, v5);
  double N = sfNodeCount(), F = sfFaceCount();
  double ax = sf26624(v1), ay = sf26631(v1), az = sf26638(v1);
  double bx = sf26624(v2), by = sf26631(v2), bz = sf26638(v2);
  double m1 = sf26370(v3), m2 = sf26370(v4), m3 = sf26370(v5);
  // The scratch triangle goes into the row just past the rows in use. With
  // every row in use there is no such row: the wrapper reports it, and no
  // crossing is made (no point object, 0).
  if (Eq(sfNodeToFaceRow(F, m1, m2, m3), F)) {
    double ma = sfNewNode(ax, ay, az), mb = sfNewNode(bx, by, bz);
    double c = sfBlkNodeRec(F, ma, mb);
    r7s = sf26617(sfNodeX(c), sfNodeY(c), sfNodeZ(c));
  }
  sfSetFaceCount(F);
  sfSetNodeCount(N);
  return Leave(r7s);
}
