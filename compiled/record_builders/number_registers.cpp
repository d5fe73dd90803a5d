// Number register commands: a number computed from points, faces or objects
// (a distance, an angle, the answer of a geometric test), left in a number
// register when its index passes the word's index test and in global 690233;
// the tests also set the condition word to their answer. And the whole count
// of a real within a bound, which the step loops of other words use.
#include "compiled/library/library.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"

namespace number_registers {

using namespace library;

// Number n into number register r when r passes the index test of cell
// `least`, then into global 690233, where calling words pick it up.
inline void StoreNumber(double n, double r, double least) {
  if (Ge(r, least)) sPVb590(n, r);
  g690233 = n;
}

}  // namespace number_registers

double sf54276(double v1) {
  VORN_ENTER(number_registers, 54276, v1);
  const double start = oVC(716311), step = oVC(715101), bound = oVC(716376), refused = oVC(716734);
  const double kind = oVC(715733);
  for (double i = start;;) {
    if (Eq(i, v1)) return Leave(i);
    // a step that does not count up would never reach the bound
    if (!GtReal(step, 0)) {
      sf35851(715275, kind);
      return Leave(refused);
    }
    i = sfplus(i, step);
    if (Ge(i, bound)) {
      sf35851(715275, kind);
      return Leave(refused);
    }
  }
}

double sf53954(double v1, double v2, double v3, double v4) {
  VORN_ENTER(number_registers, 53954, v1, v2, v3, v4);
  const double least = oVC(709439), mode = oVC(701485);
  const double n = Eq(v4, mode) ? sf29882(v1, v2) : sf37256(v1, v2);
  StoreNumber(n, v3, least);
  return Leave(n);
}

double sf54039(double v1, double v2, double v3) {
  VORN_ENTER(number_registers, 54039, v1, v2, v3);
  const double least = oVC(713254);
  const double n = sf30905(v1, v2);
  StoreNumber(n, v3, least);
  return Leave(n);
}

double sf54085(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(number_registers, 54085, v1, v2, v3, v4, v5, v6);
  const double least = oVC(714073), first = oVC(714058), num = oVC(714063), den = oVC(714068);
  const double angle = Eq(v5, first) ? sf31889(v1, v2, v3, v4) : sf46355(v1, v2, v3, v4);
  const double factor = sfdiv(num, den);
  const double n = sfmulti(angle, factor);
  StoreNumber(n, v6, least);
  return Leave(n);
}

double sf54129(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(number_registers, 54129, v1, v2, v3, v4, v5);
  const double least = oVC(714556), off = oVC(714406), on = oVC(714431);
  const double bc = sf30905(v2, v3), ab = sf30905(v1, v2), ac = sf30905(v1, v3);
  const double n = GtReal(sfplus(ab, ac), sfplus(bc, v4)) ? off : on;
  StoreNumber(n, v5, least);
  return LeaveWith(n, n);
}

double sf54137(double v1, double v2, double v3) {
  VORN_ENTER(number_registers, 54137, v1, v2, v3);
  const double least = oVC(714256);
  const double n = sfPoiFaceTest(sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1), v2);
  StoreNumber(n, v3, least);
  return LeaveWith(n, n);
}

double sf54147(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(number_registers, 54147, v1, v2, v3, v4, v5, v6);
  const double least = oVC(714938), near = oVC(714478), far = oVC(715622);
  const double nodes = sfNodeCount();
  sf30851(v2, v3, v4);
  const double q = sf30870(v1);
  sfSetNodeCount(nodes);
  const double n = sfLeReal(sf30905(v1, q), v5) == 1 ? near : far;
  DropPoints({q});
  StoreNumber(n, v6, least);
  return LeaveWith(n, n);
}

double sf54156(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(number_registers, 54156, v1, v2, v3, v4, v5);
  const double least = oVC(715617);
  const double n = sf31140(v1, v2, v3, v4);
  StoreNumber(n, v5, least);
  return LeaveWith(n, n);
}

double sf54174(double v1, double v2, double v3, double v4) {
  VORN_ENTER(number_registers, 54174, v1, v2, v3, v4);
  const double least = oVC(715380);
  const double n = sfPoiNear(v1, v2, v3);
  StoreNumber(n, v4, least);
  return LeaveWith(n, n);
}

double sf54246(double v1, double v2) {
  VORN_ENTER(number_registers, 54246, v1, v2);
  const double least = oVC(716814), done = oVC(714949);
  const double n = sPVb589(v1);
  if (Ge(v2, least)) sPVb590(n, v2);
  return Leave(done);
}
