// Point and vector words: copy, sums and differences, cross and dot
// products, length and unit vector, the normal point of three points, a face
// normal, the same-direction test, the opposite and fixed points, printing,
// and the two guarded deletes that free a point unless it is none.
//
// Every point these words return is new and the caller's; the points handed
// in are only read. A word that cannot make its point answers none: a vector
// too short for a unit vector, and any argument that is no point (so none
// passes upwards instead of turning into the origin). The words built on
// others free every temporary point before they return.
//
// The unit vector tests the squared length against its tolerance and never
// divides by a length of 0, whatever the tolerance holds.
#include "compiled/point_library/point_steps.h"

namespace point_vectors {
using namespace point_steps;
using library::Eq;

inline Xyz Plus(const Xyz& a, const Xyz& b) { return Xyz{sfplus(a.x, b.x), sfplus(a.y, b.y), sfplus(a.z, b.z)}; }
inline Xyz Minus(const Xyz& a, const Xyz& b) { return Xyz{sfminus(a.x, b.x), sfminus(a.y, b.y), sfminus(a.z, b.z)}; }
inline Xyz Cross(const Xyz& a, const Xyz& b) {
  return Xyz{sfminus(sfmulti(a.y, b.z), sfmulti(a.z, b.y)), sfminus(sfmulti(a.z, b.x), sfmulti(a.x, b.z)),
             sfminus(sfmulti(a.x, b.y), sfmulti(a.y, b.x))};
}
inline double Dot(const Xyz& a, const Xyz& b) {
  return sfplus(sfplus(sfmulti(a.x, b.x), sfmulti(a.y, b.y)), sfmulti(a.z, b.z));
}

// The new point f(a, b) of two points, or none when either is no point.
template <class F>
double Pair(double a, double b, double none, F&& f) {
  Xyz pa, pb;
  if (!ReadPoi(a, pa) || !ReadPoi(b, pb)) return none;
  return NewPoi(f(pa, pb));
}

}  // namespace point_vectors

double sf29590(double v1) {
  VORN_ENTER(point_vectors, 29590, v1);
  const double none = Lit(29590, 0);
  double r7s = none;
  Xyz p;
  if (ReadPoi(v1, p)) r7s = NewPoi(p);
  return Leave(r7s);
}

double sf29675(double v1, double v2) {
  VORN_ENTER(point_vectors, 29675, v1, v2);
  const double none = Lit(29675, 0);
  return Leave(Pair(v1, v2, none, Plus));
}

double sf29683(double v1, double v2) {
  VORN_ENTER(point_vectors, 29683, v1, v2);
  const double none = Lit(29683, 0);
  return Leave(Pair(v1, v2, none, Minus));
}

double sf29668(double v1, double v2) {
  VORN_ENTER(point_vectors, 29668, v1, v2);
  const double none = Lit(29668, 0);
  double r7s = Pair(v1, v2, none, [](const Xyz& a, const Xyz& b) { return Minus(b, a); });
  return Leave(r7s);
}

double sf29628(double v1, double v2) {
  VORN_ENTER(point_vectors, 29628, v1, v2);
  const double none = Lit(29628, 0);
  return Leave(Pair(v1, v2, none, Cross));
}

double sf29635(double v1, double v2) {
  VORN_ENTER_ANSWER(point_vectors, 29635, v1, v2);
  Xyz a, b;
  if (ReadPoi(v1, a) && ReadPoi(v2, b)) r7s = Dot(a, b);
  return Leave(r7s);
}

double sf29713(double v1) {
  VORN_ENTER_ANSWER(point_vectors, 29713, v1);
  Xyz a;
  if (ReadPoi(v1, a)) r7s = sfSqrt(Dot(a, a));
  return Leave(r7s);
}

double sf29642(double v1) {
  VORN_ENTER(point_vectors, 29642, v1);
  const double tol = oVC(393042), none = oVC(385359);
  double r7s = none;
  Xyz a;
  if (ReadPoi(v1, a)) {
    double s = Dot(a, a);
    double L = sfSqrt(s);
    // a tolerance below 0 would let a zero vector through to the division
    if (sfLeReal(sf19702(s), tol) == 1 || sfLeReal(L, 0.0) == 1) {
      sf22818(388186);
    } else {
      r7s = sfNewPoi(sfdiv(a.x, L), sfdiv(a.y, L), sfdiv(a.z, L));
    }
  }
  return Leave(r7s);
}

double sf29706(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(point_vectors, 29706, v1, v2, v3);
  double d1 = sf29668(v1, v2);
  double d2 = sf29668(v1, v3);
  double n = sf29628(d1, d2);
  double u = sf29642(n);
  r7s = sf29675(u, v1);
  sf29567(d1);
  sf29567(d2);
  sf29567(n);
  sf29567(u);
  return Leave(r7s);
}

double sf29650(double v1) {
  VORN_ENTER_ANSWER(point_vectors, 29650, v1);
  sfFaceNormal(v1);
  r7s = NewPoi(ResultXyz());
  return Leave(r7s);
}

double sf29660(double v1, double v2, double v3) {
  VORN_ENTER(point_vectors, 29660, v1, v2, v3);
  const double k1 = oVC(398012), k2 = oVC(398077), yes = oVC(398207), no = oVC(398347);
  const double none = oVC(385359);  // what sf29642 gives for no direction
  double r7s = no;
  bool along = false;
  double ua = sf29642(v1);
  double ub = sf29642(v2);
  // a vector too short for a direction points no way at all
  if (!Eq(ua, none) && !Eq(ub, none)) {
    double d = sf29635(ua, ub);
    double t = sfminus(k1, sfdiv(v3, k2));
    along = sfGeReal(d, t) == 1;
  }
  sf29567(ua);
  sf29567(ub);
  if (along) r7s = yes;
  const double condYes = oVC(398177), condNo = oVC(398237);
  sDSR();
  oifret = CodeOf(along ? condYes : condNo);
  return r7s;
}

double sf29699(double v1) {
  VORN_ENTER(point_vectors, 29699, v1);
  const double k1 = Lit(29699, 0), k2 = Lit(29699, 1), k3 = Lit(29699, 2), none = Lit(29699, 3);
  double r7s = none;
  Xyz p;
  if (ReadPoi(v1, p)) r7s = sfNewPoi(sfminus(k1, p.x), sfminus(k2, p.y), sfminus(k3, p.z));
  return Leave(r7s);
}

double sf29537() {
  VORN_ENTER(point_vectors, 29537);
  const double p1 = Lit(29537, 0), p2 = Lit(29537, 1), p3 = Lit(29537, 2);
  return Leave(sfNewPoi(p1, p2, p3));
}

double sf29544(double v1) {
  VORN_ENTER(point_vectors, 29544, v1);
  const double done = Lit(29544, 0);
  Xyz p;
  ReadPoi(v1, p);
  sfPrtWord(394997);
  sfPrtReal(p.x);
  sfPrtReal(p.y);
  sfPrtReal(p.z);
  return Leave(done);
}

double sf29567(double v1) {
  VORN_ENTER(point_vectors, 29567, v1);
  const double none = oVC(388712), done = oVC(395301);
  if (!Eq(v1, none)) sfDelPoi(v1);
  return Leave(done);
}

double sf29574(double v1) {
  VORN_ENTER(point_vectors, 29574, v1);
  const double none = oVC(388538), done = oVC(393242);
  if (!Eq(v1, none)) sfDelPoi(v1);
  return Leave(done);
}
