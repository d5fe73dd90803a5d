// Class and status words over rings.
//
// Objects carry one class under 105040 and one status under 124191. The
// class switches move objects between 129488 and 103635 and between 131247
// and 133222; the status words remove status values; the classification of
// an object reads the class of its first child (104685).
#include "compiled/library/library.h"

namespace class_status {
using namespace library;
}  // namespace class_status

double sf20092(double v1) {
  VORN_ENTER(class_status, 20092, v1);
  const double noChild = oVC(134107), ifNoChild = oVC(132994), rNoChild = oVC(133400);
  const double ifCheck = oVC(134943), rCheck = oVC(131137), ifOther = oVC(133421), rOther = oVC(131941);
  double r7s = 0.0, cond = 0.0;
  double p = Get(v1, 104685);
  if (Eq(p, noChild)) {
    cond = ifNoChild, r7s = rNoChild;
  } else {
    double c = Get(p, 105040);
    sfOr(sfEqint(c, 129488), sfEqint(c, 131247));
    if (oifret == 1) {
      cond = ifCheck, r7s = rCheck;
    } else {
      cond = ifOther, r7s = rOther;
    }
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

double sf20100(double v1) {
  VORN_ENTER(class_status, 20100, v1);
  const double none = oVC(133847), passOver = oVC(134172), keep = oVC(126554);
  double res = none;
  Walk(v1, [&](double x) {
    if (Eq(sf20092(x), passOver)) return;
    double s = Get(x, 124191);
    if (Eq(s, keep)) res = x;
    sfNeInt(s, 134219);
    if (oifret == 1) res = x;
  });
  return Leave(res);
}

double sf20109(double v1) {
  VORN_ENTER_ANSWER(class_status, 20109, v1);
  const double passOver = oVC(133304);
  Walk(v1, [&](double x) {
    double s = Get(x, 124191);
    if (Eq(s, passOver)) return;
    sfOr(sfOr(sfOr(sfEqint(s, 127452), sfEqint(s, 132648)), sfEqint(s, 127165)), sfEqint(s, 134720));
    if (oifret == 1) Delete(x, 124191, s);
  });
  return Leave(r7s);
}

double sf20118(double v1) {
  VORN_ENTER_ANSWER(class_status, 20118, v1);
  const double passOver = oVC(133737);
  Walk(v1, [&](double x) {
    double s = Get(x, 124191);
    if (Eq(s, passOver)) return;
    sfNeInt(s, 134219);
    if (oifret == 1) sf18500(x, 124191);
  });
  return Leave(r7s);
}

namespace class_status {
// One class switch per object of ring r: its class, read once, is tested
// against the old class of each row in turn.
inline void SwitchClasses(double r, double old1, double new1, double old2, double new2) {
  Walk(r, [&](double x) {
    double c = Get(x, 105040);
    if (Eq(c, old1)) {
      Delete(x, 105040, old1);
      Store(x, 105040, new1);
    }
    if (Eq(c, old2)) {
      Delete(x, 105040, old2);
      Store(x, 105040, new2);
    }
  });
}
}  // namespace class_status

double sf20127(double v1) {
  VORN_ENTER_ANSWER(class_status, 20127, v1);
  SwitchClasses(v1, 129488, 103635, 131247, 133222);
  return Leave(r7s);
}

double sf20135(double v1) {
  VORN_ENTER_ANSWER(class_status, 20135, v1);
  SwitchClasses(v1, 103635, 129488, 133222, 131247);
  return Leave(r7s);
}
