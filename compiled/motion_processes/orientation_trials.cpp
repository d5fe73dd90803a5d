// Orientation trials on the saved world: eight orientations of one block
// object, each turned on a copy of the world (geometry slot 1), shown from
// the eye point at the centre of block 541254 with a pause, measured, and
// undone by restoring the slot; the eight distances go to the trace file.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/library/library.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace orientation_trials {

using namespace library;

constexpr UL kEyeBlock = 541254;

// One turn of a trial: the axis cell, and the angle b or (cell - b).
struct Turn {
  UL axis;
  UL minusCell;  // 0: the angle is b
};
struct Trial {
  Turn first, second;  // second.axis 0: one turn only
  UL label;
};

inline double Angle(const Turn& t, double b) { return t.minusCell == 0 ? b : sfminus(oVC(t.minusCell), b); }

}  // namespace orientation_trials

double sf36928(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(orientation_trials, 36928, v1, v2, v3, v4, v5, v6, v7);
  const Trial trials[8] = {
      {{597151, 0}, {0, 0}, 424193},           {{597186, 597246}, {0, 0}, 598933},
      {{597351, 0}, {0, 0}, 424693},           {{597381, 597411}, {0, 0}, 598901},
      {{597561, 0}, {597596, 0}, 598905},      {{598827, 0}, {598834, 598848}, 598909},
      {{598867, 598874}, {598879, 0}, 598882}, {{598895, 598912}, {598924, 598936}, 598859}};
  const double done = oVC(598856);
  double d[8] = {};
  sPVb424();
  for (int k = 0; k < 8; k++) {
    const Trial& t = trials[k];
    sf32332(v1, oVC(t.first.axis), Angle(t.first, v2));
    if (t.second.axis != 0) sf32332(v1, oVC(t.second.axis), Angle(t.second, v2));
    sf36942();
    d[k] = sf36935(v3, v4, v5, v6, v7);
    sPVb426();
  }
  const struct {
    UL level;
    int from, to;
  } lines[3] = {{598941, 0, 4}, {598900, 4, 7}, {598888, 7, 8}};
  for (const auto& l : lines) {
    if (!Eq(g86707, oVC(l.level))) continue;
    sfTrCRLF();
    for (int k = l.from; k < l.to; k++) {
      sfTrWord(trials[k].label);
      sfTrReal(d[k]);
    }
  }
  return Leave(done);
}

double sf36935(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(orientation_trials, 36935, v1, v2, v3, v4, v5);
  const double axisPair = oVC(599419);
  const double p = sf31484(v1, v2, oVC(597302));
  double r = 0.0;
  if (!Eq(v5, axisPair)) {
    r = sf30905(p, v5);
  } else {
    const double q = sf31484(v3, v4, oVC(599424));
    r = sf30905(p, q);
    DropPoint(q);
  }
  DropPoint(p);
  return Leave(r);
}

double sf36942() {
  VORN_ENTER(orientation_trials, 36942);
  const double window = oVC(599727), kind = oVC(592683), s1 = oVC(595637), s2 = oVC(592167), pause = oVC(596112);
  sfBlkCenter(kEyeBlock);
  const double x = sfResX(), y = sfResY(), z = sfResZ();
  sPVb528(window, x, y, z, kind, s1, s2);
  sfDelay(pause);
  return Leave(0.0);
}
