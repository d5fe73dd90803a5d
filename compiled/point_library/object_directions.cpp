// Positions of objects and the named directions of a frame.
//
// A position of an object is chosen by a kind word: 394793 the centre of the
// block it names, 393223 the point stored on it under that attribute (handed
// out as a copy, so the stored point stays). The partner of an object is the
// object it names under 396888; 400338 holds a direction stored in the
// object's own frame. The six direction words 393031, 394981, 388760,
// 395806, 196718 and 199146 stand for the direction vectors of a frame, made
// from the literals of sf29691 in that order, which is also the order in
// which a vector's direction is looked for.
//
// Missing data gives none without a report; every point made before a
// failure is freed.
#include "compiled/point_library/point_steps.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace object_directions {

using namespace library;
using namespace point_steps;
using library::Drop;
using library::Eq;
using library::Get;
using library::Ring;
using library::Values;
using library::Walk;

constexpr UL kStored = 393223, kPartner = 396888, kOwnDir = 400338;
constexpr UL kPartnerVec = 400078, kOwnDirVec = 400113;
constexpr UL kDirWords[6] = {393031, 394981, 388760, 395806, 196718, 199146};

}  // namespace object_directions

double sf29614(double v1, double v2) {
  VORN_ENTER(object_directions, 29614, v1, v2);
  const double noBlock = Lit(29614, 0), missing = Lit(29614, 2);
  double r7s = oVC(387919);
  if (Eq(v2, kCentre)) {
    r7s = oVC(392717);
    if (!Eq(sfBlkCenter2(v1), noBlock)) r7s = NewPoi(ResultXyz());
  } else if (Eq(v2, kStored)) {
    r7s = oVC(389197);
    double q = Get(v1, kStored);
    if (!Eq(q, missing)) r7s = sf29590(q);
  }
  return Leave(r7s);
}

double sf29599(double v1, double v2) {
  VORN_ENTER(object_directions, 29599, v1, v2);
  const double missing = Lit(29599, 0), fail = Lit(29599, 1);
  double r7s = fail;
  double o = Get(v1, kPartner);
  if (!Eq(o, missing)) r7s = sf29614(o, v2);
  return Leave(r7s);
}

double sf29736(double v1) {
  VORN_ENTER(object_directions, 29736, v1);
  const double none = Lit(29736, 0), fail = Lit(29736, 1);
  double r7s = fail;
  double p = sf29614(v1, kCentre);
  if (!Eq(p, none)) {
    double q = sf29599(v1, kCentre);
    if (!Eq(q, none)) {
      r7s = sf29668(q, p);
      sf29574(q);
    }
    sf29574(p);
  }
  return Leave(r7s);
}

double sf29873(double v1, double v2) {
  VORN_ENTER(object_directions, 29873, v1, v2);
  const double dflt = Lit(29873, 0), missing = Lit(29873, 1), fail = Lit(29873, 2);
  double r7s = dflt;
  if (Eq(v2, kPartnerVec)) r7s = sf29736(v1);
  if (Eq(v2, kOwnDirVec)) {
    double q = Get(v1, kOwnDir);
    if (Eq(q, missing)) {
      r7s = fail;
    } else {
      double w = sf29825(q, v1);
      r7s = sf30016(w, v1);
      sf29567(w);
    }
  }
  return Leave(r7s);
}

double sf29560(double v1, double v2) {
  VORN_ENTER(object_directions, 29560, v1, v2);
  const double tol = Lit(29560, 0), notFound = Lit(29560, 1), found = Lit(29560, 2);
  const double fail = Lit(29560, 3), missing = Lit(29560, 4);
  double r7s = fail;
  double p = Get(v1, kStored);
  // without a point of its own there is nothing to lie near b's points
  if (!Eq(p, missing)) {
    double R = Ring();
    Values(v2, kStored, R);
    double flag = notFound;
    Walk(R, [&](double q) {
      if (Eq(flag, notFound) && sfPoiNear(p, q, tol) == 1) flag = found;
    });
    Drop(R);
    if (Eq(flag, found)) r7s = p;
  }
  return Leave(r7s);
}

double sf29691(double v1) {
  VORN_ENTER(object_directions, 29691, v1);
  const double m1 = Lit(29691, 0), m2 = Lit(29691, 1);
  double c[15];
  for (UL k = 0; k < 15; k++) c[k] = Lit(29691, 2 + k);
  const double fail = Lit(29691, 17);
  double r7s = fail;
  const double M = sfminus(m1, m2);
  // the coordinates of the six words, M in the z, x and y of the second,
  // fourth and sixth
  const Xyz dirs[6] = {{c[0], c[1], c[2]},  {c[3], c[4], M},    {c[5], c[6], c[7]},
                       {M, c[8], c[9]},     {c[10], c[11], c[12]}, {c[13], M, c[14]}};
  bool known = false;
  for (int k = 0; k < 6 && !known; k++)
    if (Eq(v1, kDirWords[k])) {
      r7s = NewPoi(dirs[k]);
      known = true;
    }
  if (!known) sf22818(394506);
  return Leave(r7s);
}

double sf29720(double v1) {
  VORN_ENTER(object_directions, 29720, v1);
  const double tol = Lit(29720, 0), yes = Lit(29720, 1), fail = Lit(29720, 2);
  double r7s = fail;
  bool found = false;
  for (int k = 0; k < 6 && !found; k++) {
    double d = sf29691(kDirWords[k]);
    double t = sf29660(v1, d, tol);
    sf29567(d);
    if (Eq(t, yes)) {
      r7s = kDirWords[k];
      found = true;
    }
  }
  if (!found) sf22818(395460);
  return Leave(r7s);
}

double sf29728(double v1) {
  VORN_ENTER(object_directions, 29728, v1);
  const double none = Lit(29728, 0), fail = Lit(29728, 1);
  double r7s = fail;
  double v = sf29736(v1);
  // an object without both centres has no vector to name
  if (!Eq(v, none)) {
    r7s = sf29720(v);
    sf29567(v);
  }
  return Leave(r7s);
}

double sf29946(double v1) {
  VORN_ENTER(object_directions, 29946, v1);
  const double none = Lit(29946, 0), fail = Lit(29946, 1);
  double r7s = fail;
  double v = sf29736(v1);
  if (!Eq(v, none)) {
    r7s = sf29834(v, v1);
    sf29567(v);
  }
  return Leave(r7s);
}

double sf29862(double v1, double v2, double v3) {
  VORN_ENTER(object_directions, 29862, v1, v2, v3);
  double d = sf29691(v3);
  double r7s = sf29807(d, v1, v2);
  sf29567(d);
  return Leave(r7s);
}

double sf29912(double v1, double v2) {
  VORN_ENTER(object_directions, 29912, v1, v2);
  const double missing = Lit(29912, 0), none = Lit(29912, 1), fail = Lit(29912, 2);
  double r7s = fail;
  double q = Get(v1, kOwnDir);
  if (!Eq(q, missing)) {
    double r = sf29807(q, v1, v2);
    if (!Eq(r, none)) {
      r7s = sf29720(r);
      sf29567(r);
    }
  }
  return Leave(r7s);
}
