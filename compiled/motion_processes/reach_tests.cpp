// Reach and facing tests and the temporary target box: the face of a block
// that faces another object, whether a point lies within a distance of a
// part or within the reach of a three-part chain measured from its top part
// (with the length of one part), a trace of distances from a point, and the
// temporary box that the approach process aims at.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace reach_tests {

using namespace library;

constexpr UL kPartLength = 87516;

// The co-ordinates of point p written to the trace.
inline void TracePoint(double p) {
  sfTrReal(sfPoiX(p));
  sfTrReal(sfPoiY(p));
  sfTrReal(sfPoiZ(p));
}

inline void DropAll(std::initializer_list<double> points) {
  for (double p : points) DropPoint(p);
}

}  // namespace reach_tests

double sf37256(double v1, double v2) {
  VORN_ENTER(reach_tests, 37256, v1, v2);
  const double pa = sf29614(v1, kCentre);
  if (Eq(pa, oVC(628838))) return Leave(oVC(629511));
  const double pb = sf29614(v2, kCentre);
  if (Eq(pb, oVC(615882))) {
    DropPoint(pa);
    return Leave(oVC(619132));
  }
  const double diff = sf29683(pb, pa);
  double dir = sf29642(diff);
  if (Eq(v2, kFurther)) {
    DropPoint(dir, {oVC(617382)});
    dir = sfNewPoi(oVC(618757), oVC(618382), oVC(616882));
  }
  if (Eq(dir, oVC(617382))) {
    DropAll({pa, pb, diff});
    return Leave(oVC(616257));
  }
  const FacingLits lits{oVC(615007), oVC(10289), oVC(613007), oVC(626427),
                        oVC(612831), oVC(613507), oVC(614007)};
  const double best = FacingFace(v2, pa, dir, lits);
  DropAll({pa, pb, diff, dir});
  return Leave(best);
}

double sf37215(double v1, double v2, double v3) {
  VORN_ENTER(reach_tests, 37215, v1, v2, v3);
  const double p = sf31484(v1, oVC(614877), oVC(626176));
  const double d = sf30905(p, v2);
  DropPoint(p);
  const double r = sfLeReal(d, v3) == 1 ? oVC(622096) : oVC(613682);
  return LeaveWith(r, r);
}

double sf37167(double v1) {
  VORN_ENTER(reach_tests, 37167, v1);
  if (Eq(v1, 434312) || Eq(v1, 480077)) return Leave(Get(v1, kPartLength));
  const double p = sf31484(v1, oVC(616312), oVC(617791)), q = sf31484(v1, oVC(619161), oVC(615496));
  const double r = sf30905(p, q);
  DropAll({p, q});
  return Leave(r);
}

double sf37160(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(reach_tests, 37160, v1, v2, v3, v4, v5);
  const double b1 = Get(v1, kLink), b2 = Get(b1, kLink);
  const double reach = sfminus(sfplus(sfplus(sf37167(v1), sf37167(b1)), sf37167(b2)), v5);
  const double p = sf31484(v1, oVC(619041), oVC(625011));
  const double q = sfNewPoi(v2, v3, v4);
  const double d = sf30905(p, q);
  DropAll({p, q});
  const double r = GeReal(d, reach) ? oVC(614942) : oVC(620366);
  return LeaveWith(r, r);
}

double sf37357(double v1) {
  VORN_ENTER(reach_tests, 37357, v1);
  const double p1 = sf31484(kArmBase, oVC(615406), oVC(626281)), p2 = sf31484(kArmBase, oVC(626366), oVC(626391)),
               p3 = sf31484(kArmBase, oVC(626416), oVC(626441));
  sfTrCRLF();
  sfTrWord(626321);
  TracePoint(p1);
  sfTrWord(626356);
  sfTrReal(sf30905(p1, v1));
  sfTrWord(626481);
  TracePoint(p2);
  sfTrWord(626506);
  TracePoint(p3);
  sfTrWord(626531);
  TracePoint(v1);
  sfTrWord(626566);
  sfTrReal(sf30905(p2, v1));
  sfTrWord(626601);
  sfTrReal(sf30905(p3, v1));
  DropAll({p1, p2, p3});
  return Leave(oVC(626611));
}

double sf36730(double v1, double v2, double v3) {
  VORN_ENTER(reach_tests, 36730, v1, v2, v3);
  const double box = sfNewRing();
  const double c = sf36707(v3, v2, sfminus(oVC(612815), sfdiv(v1, oVC(612917))));
  const double x = sfPoiX(c), y = sfPoiY(c), z = sfPoiZ(c);
  const double n = sf34289(box, x, y, z, v1, v1, v1, oVC(619997));
  sPVb530(n, oVC(615687), x, y, z);
  sPVb530(n, oVC(617557), sfplus(x, oVC(617042)), y, z);
  sPVb530(n, oVC(625537), x, sfplus(y, oVC(618491)), z);
  sfOrthoBlkAxis(n, oVC(624471));
  DropPoint(c);
  return Leave(box);
}
