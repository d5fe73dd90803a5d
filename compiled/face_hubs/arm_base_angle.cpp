// The near-line test (sf31140): is point a within distance d of the line
// through points b and c? It works on three scratch nodes and sets the node
// count back. The arm-base angle record (sf33915) of the robot root word
// 336325: two points of the reference-point lists of object 402367, a third
// above the first, and the angle they make with the centre of a block, kept
// in a held-object record unless the points lie on one line.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/point_library.h"
#include "compiled/range_records/range_records.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace arm_base_angle {

using namespace library;

// The point whose x, y and z stand at positions px, py and pz of number
// ring T (0 for a position past its end).
inline double PointAt(double T, double px, double py, double pz) {
  return sfNewPoi(sfNthNum(T, px), sfNthNum(T, py), sfNthNum(T, pz));
}

}  // namespace arm_base_angle

double sf31140(double v1, double v2, double v3, double v4) {
  VORN_ENTER(arm_base_angle, 31140, v1, v2, v3, v4);
  double count = sfNodeCount();
  double a = sf30338(v1), b = sf30338(v2), c = sf30338(v3);
  double r = sfNodeCloserThan(a, b, c, v4);
  sfSetNodeCount(count);
  return LeaveWith(r, r);
}

double sf33915(double v1, double v2) {
  VORN_ENTER_ANSWER(arm_base_angle, 33915, v1, v2);
  const double none = oVC(523375), x1 = oVC(523380), y1 = oVC(523385), z1 = oVC(523390), x3 = oVC(523395),
               y3 = oVC(523400), z3 = oVC(523413), rise = oVC(523430), num = oVC(523436), den = oVC(523471),
               number = oVC(523512), dist = oVC(523557), onLine = oVC(523577), result = oVC(523549);
  r7s = result;
  if (!Eq(v1, kHand)) return Leave(r7s);
  const double object = kArmBase;
  if (Eq(object, none)) return Leave(r7s);
  double T = Ring();
  NumberCopy(object, kRefPoint0, T);
  double p1 = PointAt(T, x1, y1, z1);
  FreeNums(T);
  NumberCopy(object, kRefPoint1, T);
  double p3 = PointAt(T, x3, y3, z3);
  FreeNums(T);
  double p2 = sfNewPoi(sfPoiX(p1), sfplus(sfPoiY(p1), rise), sfPoiZ(p1));
  double p4 = sf33545(v2);
  double angle = sfmulti(sf31889(p1, p3, p4, p2), sfdiv(num, den));
  double r = sf31140(p1, p2, p3, dist);
  if (Eq(r, onLine))
    sf22818(523562);
  else
    sf30558(p1, p2, p3, angle, number, v1);
  DropPoints({p1, p3, p4, p2});
  Drop(T);
  return Leave(r7s);
}
