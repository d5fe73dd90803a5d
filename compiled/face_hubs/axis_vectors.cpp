// Points and vectors of a block's axis frames, and the angle tests built on
// them. Which axis points a word takes is given by its literal cells. Every
// point a word returns is new and belongs to its caller; every point it makes
// on the way is deleted before it leaves.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/library/library.h"

namespace axis_vectors {

using namespace library;

// Axis point p + o of the block of object a as a new point; `result` when
// the block number equals `none`.
inline double AxisPoint(double a, double p, double o, double none, double result) {
  double n = Get(a, kBlockNumber);
  if (Eq(n, none)) return result;
  sfGetAxisXYZ(n, p, o);
  return sfNewPoi(sfResX(), sfResY(), sfResZ());
}

// Axis point (p2 + o2) minus axis point (p1 + o1) of the block of object a
// as a new point; `result` when the block number equals `none`.
inline double AxisVector(double a, double p1, double o1, double p2, double o2, double none, double result) {
  double n = Get(a, kBlockNumber);
  if (Eq(n, none)) return result;
  sfGetAxisXYZ(n, p1, o1);
  double x = sfResX(), y = sfResY(), z = sfResZ();
  sfGetAxisXYZ(n, p2, o2);
  return sfNewPoi(sfminus(sfResX(), x), sfminus(sfResY(), y), sfminus(sfResZ(), z));
}

// The selector literals of one side of sf33296.
struct Selectors {
  double first, second, normal;
};

// The vector of object a that selector s names (0 for none of the three).
inline double Chosen(double a, double s, const Selectors& S) {
  if (Eq(s, S.first)) return sf33263(a);
  if (Eq(s, S.second)) return sf33271(a);
  if (Eq(s, S.normal)) return sf33279(a);
  return 0.0;
}

// Attribute 397597 of object o holds word 433508.
inline double Further(double o) {
  sfEqint(Get(o, kRelationAtr), kFurther);
  return oifret;
}

}  // namespace axis_vectors

double sf33243(double v1) {
  VORN_ENTER(axis_vectors, 33243, v1);
  const double p = oVC(504775), o = oVC(511400), none = oVC(511317), result = oVC(508713);
  return Leave(AxisPoint(v1, p, o, none, result));
}

double sf33249(double v1) {
  VORN_ENTER(axis_vectors, 33249, v1);
  const double p = oVC(503565), o = oVC(510855), none = oVC(508810), result = oVC(505121);
  return Leave(AxisPoint(v1, p, o, none, result));
}

double sf33255(double v1) {
  VORN_ENTER(axis_vectors, 33255, v1);
  const double p = oVC(504264), o = oVC(510404), none = oVC(504359), result = oVC(511172);
  return Leave(AxisPoint(v1, p, o, none, result));
}

double sf33263(double v1) {
  VORN_ENTER(axis_vectors, 33263, v1);
  const double p2 = oVC(504545), o2 = oVC(509355), p1 = oVC(502266), o1 = oVC(509474), none = oVC(508439),
               result = oVC(506198);
  return Leave(AxisVector(v1, p1, o1, p2, o2, none, result));
}

double sf33271(double v1) {
  VORN_ENTER(axis_vectors, 33271, v1);
  const double p2 = oVC(512126), o2 = oVC(512133), p1 = oVC(512103), o1 = oVC(512108), none = oVC(511552),
               result = oVC(512098);
  return Leave(AxisVector(v1, p1, o1, p2, o2, none, result));
}

double sf33279(double v1) {
  VORN_ENTER(axis_vectors, 33279, v1);
  double w1 = sf33263(v1), w2 = sf33271(v1);
  double u1 = sf29642(w1), u2 = sf29642(w2);
  double r = sf29628(u1, u2);
  DropPoints({w1, w2, u1, u2});
  return Leave(r);
}

double sf33296(double v1, double v2, double v3, double v4) {
  VORN_ENTER(axis_vectors, 33296, v1, v2, v3, v4);
  const Selectors S1{oVC(512007), oVC(511869), oVC(504371)}, S2{oVC(497862), oVC(512079), oVC(511954)};
  const double refused1 = oVC(512005), fail1 = oVC(503641), refused2 = oVC(506165), fail2 = oVC(511085);
  double w1 = Chosen(v1, v2, S1), w2 = Chosen(v3, v4, S2);
  double u1 = sf29642(w1);
  if (Eq(u1, refused1)) {
    DropPoints({w1, w2});
    return Leave(fail1);
  }
  double u2 = sf29642(w2);
  if (Eq(u2, refused2)) {
    DropPoints({u1, w1, w2});
    return Leave(fail2);
  }
  double r = sf29635(u1, u2);
  DropPoints({u1, w1, u2, w2});
  return Leave(r);
}

double sf33304(double v1, double v2, double v3) {
  VORN_ENTER(axis_vectors, 33304, v1, v2, v3);
  const double s1 = oVC(509475), s2 = oVC(513169), yesIf = oVC(513174), yes = oVC(513179), noIf = oVC(513184),
               no = oVC(513193);
  double r = sf33296(v1, s1, v2, s2);
  if (GeReal(r, v3)) return LeaveWith(yes, yesIf);
  return LeaveWith(no, noIf);
}

double sf33313(double v1, double v2, double v3, double v4) {
  VORN_ENTER(axis_vectors, 33313, v1, v2, v3, v4);
  const double k1 = oVC(513121), k2 = oVC(508930), k3 = oVC(513344), a1 = oVC(513294), b1 = oVC(513228),
               a2 = oVC(513191), b2 = oVC(512062), a3 = oVC(512801), b3 = oVC(512926), no = oVC(513372);
  double L = Ring();
  Values(v1, kLink, L);
  double o1 = sfNthVal(L, k1), o2 = sfNthVal(L, k2), o3 = sfNthVal(L, k3);
  double r1 = sf33296(o1, a1, v1, b1);
  double r2 = sf33296(o2, a2, v1, b2);
  double r3 = sf33296(o3, a3, v1, b3);
  double t = sfAnd(sfAnd(sfLeReal(r1, v2), sfLeReal(r2, v3)), sfLeReal(r3, v4));
  double r = Eq(t, 1) ? 513383 : no;
  Drop(L);
  return Leave(r);
}

double sf33326() {
  VORN_ENTER(axis_vectors, 33326);
  const double yesIf = oVC(513206), yes = oVC(513531), noIf = oVC(513536), no = oVC(513545);
  double t1 = sfOr(Further(434664), Further(434312));
  double t2 = sfOr(Further(479182), Further(480077));
  if (sfAnd(t1, t2) == 1) return LeaveWith(yes, yesIf);
  return LeaveWith(no, noIf);
}

double sf33334(double v1, double v2) {
  VORN_ENTER(axis_vectors, 33334, v1, v2);
  sfBlkCenter(v1);
  double pa = sfNewPoi(sfResX(), sfResY(), sfResZ());
  sfBlkCenter(v2);
  double pb = sfNewPoi(sfResX(), sfResY(), sfResZ());
  double r = sf29683(pa, pb);
  sfDelPoi(pa);
  sfDelPoi(pb);
  return Leave(r);
}
