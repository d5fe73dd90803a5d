// The point objects of edges and composites, and what is measured on them:
// the end points of one edge, the distinct points of a ring of edges or of
// composites, the centre and the largest side of their bounding box, the
// length of an edge and its midpoint.
//
// A composite's edges come from sf25718, level by level. Result rings are the
// caller's: a word empties one before it fills it, and the numbers it appends
// are new number variables that the caller frees. The bounding box starts at
// global 90482 below and at a literal minus it above, so a ring whose edges
// give no point at all leaves the box at its start.
#include "compiled/topic_runs/edge_points.h"

double sf25699(double v1, double v2) {
  VORN_ENTER(library, 25699, v1, v2);
  using namespace edge_points;
  const double none = oVC(252082), rNone = oVC(251126), rEmpty = oVC(247666);
  double r7s = 0.0;
  if (sfEqint(v1, none) == 1) {
    sf22818(251752);
    r7s = rNone;
  } else {
    Ends(v1, v2);
    if (sfIsEmpty(v2) == 1) {
      sf22818(251661);
      r7s = rEmpty;
    } else {
      r7s = First(v2);
    }
  }
  return Leave(r7s);
}

double sf25728(double v1, double v2) {
  VORN_ENTER(library, 25728, v1, v2);
  sfClearRing(v2);
  double t = Ring();
  // t is emptied for every edge: an edge that gives no ring of its own must
  // not hand on the points of the one before it
  Walk(v1, [&](double e) {
    sfClearRing(t);
    sf25699(e, t);
    sfApA(t, v2);
  });
  sfUniqAry(v2);
  Drop(t);
  return Leave(v2);
}

double sf25749(double v1, double v2) {
  VORN_ENTER(library, 25749, v1, v2);
  using namespace edge_points;
  const double none = oVC(250459);
  sfClearRing(v2);
  if (sfEqint(v1, none) != 1) {
    double E = Ring(), t = Ring();
    sf25718(v1, E);
    Walk(E, [&](double e) {
      double a = sfHasPlainVal(e, kEnds);
      double b = sfHasPlainVal(e, kOtherEnds);
      if (sfOr(a, b) == 1) {
        sf25699(e, t);
        sfApA(t, v2);
      } else {
        sf22818(250499);
      }
    });
    sfUniqAry(v2);
    Drop(t);
    Drop(E);
  }
  return Leave(v2);
}

double sf25759(double v1, double v2) {
  VORN_ENTER(library, 25759, v1, v2);
  sfClearRing(v2);
  double t = Ring();
  Walk(v1, [&](double f) {
    sf25749(f, t);
    sfApA(t, v2);
  });
  sfUniqAry(v2);
  Drop(t);
  return Leave(0.0);
}

double sf25738(double v1, double v2) {
  VORN_ENTER(library, 25738, v1, v2);
  using namespace edge_points;
  const double bx = oVC(248631), by = oVC(249140), bz = oVC(250407), rEmpty = oVC(245468);
  const double hx = oVC(247871), hy = oVC(251277), hz = oVC(251652);
  double r7s = 0.0;
  sfClearRing(v2);
  Box b = StartBox(bx, by, bz);
  if (sfIsEmpty(v1) == 1) {
    sf22818(251397);
    r7s = rEmpty;
  } else {
    double t = Ring();
    sf25728(v1, t);
    WidenBy(b, t);
    Drop(t);
    double cx = sfdiv(sfplus(b.lo.x, b.hi.x), hx);
    double cy = sfdiv(sfplus(b.lo.y, b.hi.y), hy);
    double cz = sfdiv(sfplus(b.lo.z, b.hi.z), hz);
    r7s = sf26617(cx, cy, cz);
    sfApndNum(cx, v2);
    sfApndNum(cy, v2);
    sfApndNum(cz, v2);
  }
  return Leave(r7s);
}

double sf25767(double v1) {
  VORN_ENTER(library, 25767, v1);
  const double rNone = oVC(250830);
  double r7s = rNone;
  double E = Ring();
  sf25718(v1, E);
  if (sfIsEmpty(E) != 1) {
    double N = Ring();
    r7s = sf25738(E, N);
    Drop(N, true);
  }
  Drop(E);
  return Leave(r7s);
}

double sf25840(double v1) {
  VORN_ENTER(library, 25840, v1);
  using namespace edge_points;
  const double bx = oVC(253559), by = oVC(253564), bz = oVC(253569);
  const double rEmpty = oVC(253598), rNoPoint = oVC(253618), least = oVC(253625);
  double r7s = 0.0;
  Box b = StartBox(bx, by, bz);
  if (sfIsEmpty(v1) == 1) {
    sf22818(253592);
    r7s = rEmpty;
  } else {
    double t = Ring();
    sf25728(v1, t);
    if (sfIsEmpty(t) == 1) {
      sf22818(253616);
      r7s = rNoPoint;
    } else {
      WidenBy(b, t);
      double m = least;
      for (double side : {sfminus(b.hi.x, b.lo.x), sfminus(b.hi.y, b.lo.y), sfminus(b.hi.z, b.lo.z)})
        if (sfGtReal(side, m) == 1) m = side;
      r7s = m;
    }
    Drop(t);
  }
  return Leave(r7s);
}

double sf25785(double v1, double v2) {
  VORN_ENTER(library, 25785, v1, v2);
  using namespace edge_points;
  const double rEmpty = oVC(251809), k1 = oVC(250689), k2 = oVC(248159);
  const double straight = oVC(251351), largest = oVC(250679), least = oVC(250610);
  // a mode that is neither of the two sets no length: the answer stays 0
  double r7s = 0.0;
  double t = Ring();
  Ends(v1, t);
  if (sfIsEmpty(t) == 1) {
    sf22818(247579);
    r7s = rEmpty;
  } else {
    Xyz p = Read(At(t, k1)), q = Read(At(t, k2));
    double dx = sf19702(sfminus(p.x, q.x));
    double dy = sf19702(sfminus(p.y, q.y));
    double dz = sf19702(sfminus(p.z, q.z));
    if (sfEqint(v2, straight) == 1)
      r7s = sfSqrt(sfplus(sfplus(sfmulti(dx, dx), sfmulti(dy, dy)), sfmulti(dz, dz)));
    if (sfEqint(v2, largest) == 1) {
      r7s = least;
      for (double d : {dx, dy, dz})
        if (sfGtReal(d, r7s) == 1) r7s = d;
    }
  }
  Drop(t);
  return Leave(r7s);
}

double sf25793(double v1, double v2) {
  VORN_ENTER(library, 25793, v1, v2);
  using namespace edge_points;
  const double k1 = oVC(247728), k2 = oVC(247753);
  const double hx = oVC(247778), hy = oVC(247803), hz = oVC(247828);
  sfClearRing(v2);
  double t = Ring();
  Ends(v1, t);
  Xyz p = Read(At(t, k1)), q = Read(At(t, k2));
  Drop(t);
  sfApndNum(sfdiv(sfplus(p.x, q.x), hx), v2);
  sfApndNum(sfdiv(sfplus(p.y, q.y), hy), v2);
  sfApndNum(sfdiv(sfplus(p.z, q.z), hz), v2);
  return Leave(0.0);
}

double sf25802(double v1, double v2) {
  VORN_ENTER_WORD(25802, v1, v2);
  sf25793(v1, v2);
  return Leave(0.0);
}

double sf25810(double v1) {
  VORN_ENTER(library, 25810, v1);
  const double kx = oVC(251825), ky = oVC(251325), kz = oVC(250577);
  double t = Ring();
  sf25793(v1, t);
  double r7s = sf26617(sfNthNum(t, kx), sfNthNum(t, ky), sfNthNum(t, kz));
  Drop(t, true);
  return Leave(r7s);
}
