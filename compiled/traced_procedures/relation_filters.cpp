// Filters over the relation attributes declared on the fixed object 347392
// (every declared relation attribute is a value of its 98266).
//
// sf28660 keeps the candidates that agree with a reference object on some
// declared relation attribute, leaving out those an object lists under
// 352588; sf29028 hands back what a relation held with the value 103510
// leads to (its 352988 values).
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

double sf28660(double v1, double v2, double v3) {
  VORN_ENTER(library, 28660, v1, v2, v3);
  const double noValue = oVC(348642);
  double X = Ring(), Y = Ring();
  Values(v1, 352588, X);
  sfAryDiff(v3, X, Y);
  sfClearRing(v3);
  Values(347392, 98266, X);
  Walk(Y, [&](double y) {
    Walk(X, [&](double r) {
      if (sfHasPlainVal(y, r) != 1) return;
      double v = Get(y, r);
      if (!Eq(v, noValue) && Eq(Get(v2, r), v)) sfApndVal(y, v3);
    });
  });
  Drop(Y);
  Drop(X);
  return Leave(v3);
}

double sf29028(double v1, double v2, double v3) {
  VORN_ENTER(library, 29028, v1, v2, v3);
  const double r0 = oVC(349363), open = oVC(350613), noValue = oVC(351238), found = oVC(351863);
  sfClearRing(v3);
  double P = Ring();
  sf27902(v1, P);
  double r = r0;
  sfTrWord(350363);
  WalkPairs(P, [&](double x, double v) {
    if (!Eq(r, open) || Eq(v, noValue) || Eq(v, 90337)) return;
    if (Eq(x, v2) && Eq(v, 103510)) {
      r = found;
      AddValues(v2, 352988, v3);
    }
  });
  Drop(P);
  return Leave(r);
}
