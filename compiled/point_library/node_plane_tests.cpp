// Plane and line tests on temporary nodes: the engine's current plane set
// from three points and a point projected on it, a point beside a point off
// a line, whether two segments cross and where, an axis ordered by the sense
// of a turning moment, and whether a line meets a triangle.
//
// Each word appends its points to the node area as nodes and hands their
// numbers to one engine operation. All but the plane setter take the node
// count back to what it was on every way out; the plane refers to its three
// nodes by number, so those stay until the caller sets the count back.
#include "compiled/point_library/library_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace node_plane_tests {
using namespace library_steps;
}  // namespace node_plane_tests

double sf30851(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(node_plane_tests, 30851, v1, v2, v3);
  const double done = oVC(421686);
  double na = sf30338(v1);
  double nb = sf30338(v2);
  double nc = sf30338(v3);
  sPVb435(na, nb, nc);
  r7s = done;
  return Leave(r7s);
}

double sf30870(double v1) {
  VORN_ENTER_ANSWER(node_plane_tests, 30870, v1);
  NodeMark mark;
  double n = sf30338(v1);
  double f = sfFacePlane(n);
  r7s = sf30372(f);
  mark.Restore();
  return Leave(r7s);
}

double sf30771(double v1, double v2) {
  VORN_ENTER_ANSWER(node_plane_tests, 30771, v1, v2);
  const double shift1 = oVC(423750), limit1 = oVC(426514), yes = Lit(30771, 2);
  const double shift2 = oVC(419172), shift3 = oVC(420741), limit2 = oVC(425648);
  const double none = oVC(423823);
  NodeMark mark;
  Xyz a = XyzOf(v1);
  double na = sf30338(v1);
  double nb = sf30338(v2);
  double x = sfplus(a.x, shift1), y = a.y, z = a.z;
  double nc = sfNewNode(x, y, z);
  if (!Eq(sfNodeCloserThan(na, nb, nc, limit1), yes)) {
    r7s = sfNewPoi(x, y, z);
  } else {
    x = sfminus(x, shift2);
    y = sfplus(a.y, shift3);
    nc = sfNewNode(x, y, z);
    if (!Eq(sfNodeCloserThan(na, nb, nc, limit2), yes)) {
      r7s = sfNewPoi(x, y, z);
    } else {
      sf22818(421781);
      r7s = none;
    }
  }
  mark.Restore();
  return Leave(r7s);
}

double sf30880(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(node_plane_tests, 30880, v1, v2, v3, v4);
  NodeMark mark;
  double na = sf30338(v1);
  double nb = sf30338(v2);
  double nc = sf30338(v3);
  double nd = sf30338(v4);
  r7s = sPVb433(na, nb, nc, nd);
  mark.Restore();
  oifret = CodeOf(r7s);
  return Leave(r7s);
}

double sf31057(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(node_plane_tests, 31057, v1, v2, v3, v4);
  const double noCross = oVC(430390), none1 = oVC(430565), none2 = oVC(431090);
  NodeMark mark;
  double na = sf30338(v1);
  double nb = sf30338(v2);
  double nc = sf30338(v3);
  double nd = sf30338(v4);
  double k = sPVb445(na, nb, nc, nd);
  if (Eq(k, noCross)) {
    r7s = none1;
  } else {
    // a negative code (no crossing could be formed) is no node in use, as
    // is a number at or past the nodes in use
    sfLtReal(k, 0.0);
    bool bad = oifret == 1;
    if (!bad) {
      sfGeReal(k, sfNodeCount());
      bad = oifret == 1;
    }
    if (bad) {
      sf22818(431040);
      r7s = none2;
    } else {
      r7s = sf30372(k);
    }
  }
  mark.Restore();
  return Leave(r7s);
}

double sf30890(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(node_plane_tests, 30890, v1, v2, v3, v4);
  const double no = Lit(30890, 0);
  NodeMark mark;
  double na = sf30338(v1);
  double nb = sf30338(v2);
  double nc = sf30338(v3);
  double nd = sf30338(v4);
  r7s = sfNodeSideTest(na, nb, nc, nd);
  if (Eq(r7s, no)) {
    Xyz a = XyzOf(v1), b = XyzOf(v2);
    sfSetPoi(v1, b.x, b.y, b.z);
    sfSetPoi(v2, a.x, a.y, a.z);
  }
  mark.Restore();
  return Leave(r7s);
}

double sf30860(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(node_plane_tests, 30860, v1, v2, v3, v4, v5);
  NodeMark mark;
  double na = sf30338(v1);
  double nb = sf30338(v2);
  double nc = sf30338(v3);
  double nd = sf30338(v4);
  double ne = sf30338(v5);
  r7s = sfAddFaceFromNodes(na, nb, nc, nd, ne);
  mark.Restore();
  oifret = CodeOf(r7s);
  return Leave(r7s);
}
