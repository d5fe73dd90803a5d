// Block move and turn commands: a block, with everything linked to it,
// turned about an axis through two points or through two axis points of a
// block frame, moved by a world vector, a carrying motion started, and one
// step of the arm procedure with the process globals.
#include "compiled/library/library.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/startup/globals.h"

namespace block_turns {

using namespace library;

// Object o, with the objects linked to it, turned by `angle` about the line
// from p to q (a third point off the line made and deleted here).
inline void TurnAbout(double p, double q, double angle, double o) {
  const double r = sf53787(p, q);
  sf30527(p, q, r, angle, o);
  DropPoints({r});
}

}  // namespace block_turns

double sf54192(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(block_turns, 54192, v1, v2, v3, v4, v5, v6);
  const double ownerFrame = oVC(714419), bound = oVC(714544), kind = oVC(715292), done = oVC(715390);
  const double ownerRef = oVC(715621), ownFrame = oVC(715050), ownRef = oVC(715250);
  if (Eq(v6, ownerFrame)) {
    if (Le(v3, bound)) {
      sf35851(713799, kind);
      return Leave(done);
    }
    const double p = sf31484(v1, v2, ownerRef), q = sf31484(v1, v2, v3);
    TurnAbout(p, q, v4, v5);
    DropPoints({p, q});
  }
  if (Eq(v6, ownFrame)) {
    const double p = sf31484(v5, v2, ownRef), q = sf31484(v5, v2, v3);
    TurnAbout(p, q, v4, v5);
    DropPoints({p, q});
  }
  return Leave(done);
}

double sf54202(double v1, double v2) {
  VORN_ENTER(block_turns, 54202, v1, v2);
  const double done = oVC(714955);
  sf30316(sfPoiX(v1), sfPoiY(v1), sfPoiZ(v1), v2);
  return Leave(done);
}

double sf54212(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(block_turns, 54212, v1, v2, v3, v4, v5);
  const double done = oVC(716556);
  TurnAbout(v1, v2, v3, v5);
  sf30316(sfPoiX(v4), sfPoiY(v4), sfPoiZ(v4), v5);
  return Leave(done);
}

double sf54183(double v1, double v2, double v3, double v4) {
  VORN_ENTER(block_turns, 54183, v1, v2, v3, v4);
  const double done = oVC(722066);
  TurnAbout(v1, v2, v3, v4);
  return Leave(done);
}

double sf54260(double v1, double v2, double v3) {
  VORN_ENTER(block_turns, 54260, v1, v2, v3);
  const double done = oVC(716827);
  sf36365(v1, sfPoiX(v2), sfPoiY(v2), sfPoiZ(v2), v3);
  return Leave(done);
}

double sf54298() {
  VORN_ENTER(block_turns, 54298);
  const double arm = 0.0, target = 0.0, frame = 0.0;  // nothing sets them: 0.0
  return Leave(sf36206(arm, target, frame, g88383, g88389, oVC(716740), g87800));
}
