// Point-object words: distance and nearness of two point objects, their
// co-ordinates as a ring of numbers and back, the planar midpoint, the turn
// of one about another in the X-Y plane, and the release of the points that
// point objects hold.
//
// A point object keeps its point (a ring of three numbers) under 108536. It
// may be held as a value by edges and pairs; while any holder is left,
// sf25991 leaves it and its point alone, and once none is, it deletes the
// point and removes the attribute. The object's own ring stays in the store:
// its code may still be written in rings of the caller's. sf25902 takes apart
// the point objects of one holder under one attribute without asking about
// other holders. Every point object these words return is the caller's, who
// releases it with sf25991.
#include "compiled/topic_runs/edge_points.h"
#include "compiled/topic_runs/topic_steps.h"
#include "compiled/library/library.h"

namespace point_measures {

using namespace library;
using namespace edge_points;

using library::LeaveWith;

}  // namespace point_measures

double sf25690(double v1, double v2) {
  VORN_ENTER(point_measures, 25690, v1, v2);
  Xyz p = Read(v1), q = Read(v2);
  double dx = sfminus(p.x, q.x), dy = sfminus(p.y, q.y), dz = sfminus(p.z, q.z);
  return Leave(sfSqrt(sfplus(sfplus(sfmulti(dx, dx), sfmulti(dy, dy)), sfmulti(dz, dz))));
}

double sf25635(double v1, double v2, double v3) {
  VORN_ENTER(point_measures, 25635, v1, v2, v3);
  const double sameIf = oVC(247411), same = oVC(247486), noneP = oVC(247211), noneQ = oVC(245773);
  const double none = oVC(247236);
  if (sfEqint(v2, v3) == 1) return LeaveWith(same, sameIf);
  double P = Get(v2, kPoint);
  double Q = Get(v3, kPoint);
  double a = sfEqint(P, noneP);
  double b = sfEqint(Q, noneQ);
  double v = sfOr(a, b) == 1 ? none : sfPoiNear(P, Q, v1);
  return LeaveWith(v, v);
}

double sf25910(double v1, double v2) {
  VORN_ENTER(point_measures, 25910, v1, v2);
  Xyz p = Read(v1);
  sfClearRing(v2);
  sfApndNum(p.x, v2);
  sfApndNum(p.y, v2);
  sfApndNum(p.z, v2);
  return Leave(0.0);
}

double sf25920(double v1) {
  VORN_ENTER_WORD(25920, v1);
  const double kx = oVC(247544), ky = oVC(250093), kz = oVC(254049);
  double x = sfNthNum(v1, kx), y = sfNthNum(v1, ky), z = sfNthNum(v1, kz);
  return Leave(sf26617(x, y, z));
}

double sf25963(double v1, double v2) {
  VORN_ENTER_WORD(25963, v1, v2);
  const double dx = oVC(254483), dy = oVC(254508), z = oVC(254533);
  double px = sf26624(v1), py = sf26631(v1);
  double qx = sf26624(v2), qy = sf26631(v2);
  return Leave(sf26617(sfdiv(sfplus(px, qx), dx), sfdiv(sfplus(py, qy), dy), z));
}

double sf25953(double v1, double v2, double v3) {
  VORN_ENTER_WORD(25953, v1, v2, v3);
  const double pi = oVC(250616), z = oVC(247388);
  double cx = sf26624(v1), cy = sf26631(v1);
  double px = sf26624(v2), py = sf26631(v2);
  double w = sfdiv(v3, sfdiv(g90495, pi));
  double dx = sfminus(px, cx), dy = sfminus(py, cy);
  double c = sfCos(w), s = sfSin(w);
  double x = sfplus(sfminus(sfmulti(dx, c), sfmulti(dy, s)), cx);
  double y = sfplus(sfplus(sfmulti(dx, s), sfmulti(dy, c)), cy);
  return Leave(sf26617(x, y, z));
}

double sf25946(double v1, double v2, double v3, double v4) {
  VORN_ENTER_WORD(25946, v1, v2, v3, v4);
  double m = sf25963(v1, v2);
  double p = sf25953(m, v1, v3);
  double q = sf25953(m, v2, v3);
  sf25991(m);
  sfClearRing(v4);
  sfApndVal(p, v4);
  sfApndVal(q, v4);
  return Leave(0.0);
}

double sf25991(double v1) {
  VORN_ENTER(point_measures, 25991, v1);
  const double none = oVC(251793);
  double P = Get(v1, kPoint);
  if (sfEqint(P, none) != 1) {
    double H = Ring();
    sfSelSub1(v1, H);
    if (sfIsEmpty(H) == 1) {
      sfDelPoi(P);
      sfDelAtr(v1, kPoint);
    }
    Drop(H);
  }
  return Leave(0.0);
}

double sf25938(double v1) {
  VORN_ENTER(point_measures, 25938, v1);
  Walk(v1, [](double o) { sf25991(o); });
  return Leave(0.0);
}

double sf25902(double v1, double v2) {
  VORN_ENTER(point_measures, 25902, v1, v2);
  const double none = oVC(250043);
  double V = Ring();
  Values(v1, v2, V);
  Walk(V, [&](double v) {
    double P = Get(v, kPoint);
    if (sfEqint(P, none) == 1) {
      sf22818(251883);
      return;
    }
    sfDelAtr(v, kPoint);
    Delete(v1, v2, v);
    sfFreeIfEmpty(v);
    sfDelPoi(P);
  });
  Drop(V);
  return Leave(0.0);
}

double sf26107(double v1) {
  VORN_ENTER(point_measures, 26107, v1);
  Walk(v1, [](double o) {
    sfPrtWord(247989);
    sf26654(o);
  });
  return Leave(0.0);
}
