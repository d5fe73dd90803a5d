// The search of every link tree planted under (323108, 310395) for the nodes
// that the containment test sf27892 accepts. The nodes of a tree are its root
// and every object reachable from it through 104685, each taken once (the
// walk of sf24208), and each node is tested once however many trees hold it.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

double sf27881(double v1, double v2, double v3, double v4) {
  VORN_ENTER(library, 27881, v1, v2, v3, v4);
  const double leafMode = oVC(324304), leafLink = oVC(323174), rNone = oVC(324027), accept = oVC(324158);
  const double rSome = oVC(320777);
  sfClearRing(v4);
  double U = Ring(), R = Ring(), T = Ring();
  Values(323108, 310395, R);
  bool leaves = Eq(v3, leafMode);
  Walk(R, [&](double r) {
    sf24208(r, T);
    Walk(T, [&](double e) {
      if (leaves && !Eq(Get(e, 104685), leafLink)) return;
      sfApndVal(e, U);
      sfUniqAry(U);
    });
  });
  double r7s = rNone;
  Walk(U, [&](double e) {
    if (Eq(sf27892(e, v1, v2), accept)) {
      r7s = rSome;
      sfApndVal(e, v4);
    }
  });
  Drop(T);
  Drop(R);
  Drop(U);
  return Leave(r7s);
}
