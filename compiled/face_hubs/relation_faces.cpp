// Tests over attribute 397597, a relation between objects (an object's
// values under it are the objects it stands in the relation to): membership,
// the first value against another object, a count over two fixed lists, and
// the relation joined with geometry (an extreme vertex near a face, faces
// aligned with the face that faces the other block). Every ring and point a
// word makes for itself is deleted before it leaves.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/library/library.h"

namespace relation_faces {

using namespace library;

// The membership flag of b among the values of a under 397597: `found` when
// some value equals b, else `start`.
inline double RelatedFlag(double a, double b, double start, double found) {
  double R = Ring();
  Values(a, kRelationAtr, R);
  double flag = start;
  Walk(R, [&](double v) {
    if (Eq(v, b)) flag = found;
  });
  Drop(R);
  return flag;
}

}  // namespace relation_faces

double sf33499(double v1, double v2) {
  VORN_ENTER(relation_faces, 33499, v1, v2);
  const double none = oVC(517011), noValue = oVC(517061), noValueIf = oVC(517036), same = oVC(517231),
               sameIf = oVC(517086), other = oVC(517406), otherIf = oVC(517371);
  double v = sf29744(v1);
  if (Eq(v, none)) return LeaveWith(noValue, noValueIf);
  if (Eq(v, v2)) return LeaveWith(same, sameIf);
  return LeaveWith(other, otherIf);
}

double sf33576(double v1, double v2) {
  VORN_ENTER(relation_faces, 33576, v1, v2);
  double r = sf33499(v1, v2);
  return LeaveWith(r, r);
}

double sf33872(double v1, double v2) {
  VORN_ENTER(relation_faces, 33872, v1, v2);
  const double no = oVC(517526), yes = oVC(522075);
  double flag = RelatedFlag(v1, v2, no, yes);
  return LeaveWith(flag, flag);
}

double sf33835(double v1) {
  VORN_ENTER(relation_faces, 33835, v1);
  const double first = oVC(518808), second = oVC(520786), start = oVC(519097), step = oVC(10289),
               counted = oVC(520626), needed = oVC(521284), yes = oVC(521449), no = oVC(521489);
  double r = Ring();
  if (Eq(v1, first)) sfCpyAry(521464, r);
  if (Eq(v1, second)) sfCpyAry(521419, r);
  // An empty list has no first member: w is 0 then, not the head's value.
  double w = First(r);
  double t = sf29744(w);
  double n = start;
  Walk(r, [&](double m) {
    if (Eq(m, w)) return;
    if (Eq(sf33499(m, t), counted)) n = sfplus(n, step);
  });
  double res = Ge(n, needed) ? yes : no;
  Drop(r);
  return LeaveWith(res, res);
}

double sf33462(double v1, double v2, double v3) {
  VORN_ENTER(relation_faces, 33462, v1, v2, v3);
  const double start = oVC(516658), found = oVC(516663), notFound = oVC(516668), unrelated = oVC(516678),
               unrelatedIf = oVC(516673), noFace = oVC(516683), faceless = oVC(516721), facelessIf = oVC(516696),
               flagStart = oVC(516728), stop = oVC(516733), pass = oVC(516752), passed = oVC(516789);
  if (Eq(RelatedFlag(v1, v2, start, found), notFound)) return LeaveWith(unrelated, unrelatedIf);
  double f = sf29882(v2, v1);
  if (Eq(f, noFace)) return LeaveWith(faceless, facelessIf);
  double F = Ring();
  sf33386(v2, F);
  double flag = flagStart;
  StopFlagWalk(F, flag, stop, [&](double g) {
    if (Eq(sPVb523(g, f, v3), pass)) flag = passed;
  });
  Drop(F, true);
  return Leave(flag);
}

double sf33667(double v1, double v2, double v3) {
  VORN_ENTER(relation_faces, 33667, v1, v2, v3);
  return Leave(sf33462(v1, v2, v3));
}

double sf33780(double v1, double v2, double v3, double v4) {
  VORN_ENTER(relation_faces, 33780, v1, v2, v3, v4);
  const double start = oVC(520737), found = oVC(520919), notFound = oVC(520944), unrelated = oVC(521131),
               unrelatedIf = oVC(521126), flagStart = oVC(521148), stop = oVC(521167), near = oVC(521177),
               nearFlag = oVC(521191);
  if (Eq(RelatedFlag(v1, v2, start, found), notFound)) return LeaveWith(unrelated, unrelatedIf);
  double V = Ring();
  sf33417(v1, V);
  double flag = flagStart;
  StopFlagWalk(V, flag, stop, [&](double p) {
    if (Eq(sf33409(p, v3, v4), near)) flag = nearFlag;
  });
  Walk(V, [](double p) { DropPoints({p}); });
  Drop(V);
  return LeaveWith(flag, flag);
}

double sf33800(double v1, double v2, double v3) {
  VORN_ENTER(relation_faces, 33800, v1, v2, v3);
  const double noFace = oVC(522133), faceless = oVC(521771);
  double f = sf29882(v1, v2);
  double r = Eq(f, noFace) ? faceless : sf33780(v1, v2, f, v3);
  return LeaveWith(r, r);
}
