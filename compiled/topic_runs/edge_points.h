// Steps that the point, edge and number-ring words of this section share:
// the three co-ordinates of a point object read in the order X, Y, Z, the
// point objects an edge holds, and the bounding box of a ring of point
// objects.
//
// An edge holds its two point objects under 130911, or under 130918 when it
// has no 130911. A word that takes the first and second of them by position
// gets 0 for a position the edge does not fill, so an edge with fewer than two
// points hands 0 to the point readers, which report the missing point and
// answer their own literal; the walk never runs through the copy's head.
#pragma once

#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/startup/startup.h"
#include "compiled/topic_runs/topic_runs.h"

namespace edge_points {

using namespace library;

struct Xyz {
  double x = 0.0, y = 0.0, z = 0.0;
};

// X, Y and Z of point object o, read in that order.
inline Xyz Read(double o) {
  Xyz p;
  p.x = sf26624(o);
  p.y = sf26631(o);
  p.z = sf26638(o);
  return p;
}

// Ring r := the point objects of edge e: its values of 130911 when it has
// that attribute, else those of 130918.
inline void Ends(double e, double r) {
  sfHasPlainVal(e, kEnds);
  library::Values(e, oifret == 1 ? kEnds : kOtherEnds, r);
}

// The value at place k (from 1) of ring r; 0 past its end.
inline double At(double r, double k) { return sfNthVal(r, k); }

// The box of a ring of point objects: each point widens it by strict tests,
// one co-ordinate after the other, so one point can set both bounds of an axis.
struct Box {
  Xyz lo, hi;
  void Widen(const Xyz& p) {
    if (sfGtReal(p.x, hi.x) == 1) hi.x = p.x;
    if (sfLtReal(p.x, lo.x) == 1) lo.x = p.x;
    if (sfGtReal(p.y, hi.y) == 1) hi.y = p.y;
    if (sfLtReal(p.y, lo.y) == 1) lo.y = p.y;
    if (sfGtReal(p.z, hi.z) == 1) hi.z = p.z;
    if (sfLtReal(p.z, lo.z) == 1) lo.z = p.z;
  }
};

// The box that starts at (bound, bound, bound) below and at (cx - bound,
// cy - bound, cz - bound) above; global 90482 is larger than any
// co-ordinate.
inline Box StartBox(double cx, double cy, double cz) {
  Box b;
  b.lo = Xyz{g90482, g90482, g90482};
  b.hi = Xyz{sfminus(cx, g90482), sfminus(cy, g90482), sfminus(cz, g90482)};
  return b;
}

// Widens b by every point object of ring t.
inline void WidenBy(Box& b, double t) {
  library::Walk(t, [&](double o) { b.Widen(Read(o)); });
}

}  // namespace edge_points
