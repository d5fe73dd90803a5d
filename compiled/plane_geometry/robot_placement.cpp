// Block placement by the robot and point records: a block moved so that its
// centre or an axis point arrives at a target, a block from the point table
// placed at an offset from another block's centre, and three points filed
// on a record object.
//
// A mode that names both reference points takes the axis point (the centre
// made first is deleted); a mode that names neither has no reference point
// and moves nothing.
#include "compiled/block_axes/block_axes.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/plane_geometry/plane_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace robot_placement {

using namespace library;
using namespace plane_steps;

}  // namespace robot_placement

double sf54794(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(robot_placement, 54794, v1, v2, v3, v4, v5);
  const double done = oVC(730225);
  double r = 0.0;
  if (Eq(v5, oVC(742166))) {
    sfBlkCenter(v1);
    r = ResultPoint();
  }
  if (!Eq(v5, oVC(742491))) {
    DropPoints({r});
    r = sf31484(v1, oVC(742716), oVC(737814));
  }
  if (IsPoi(CodeOf(r)) == 0) return Leave(done);
  const double t = sfNewPoi(v2, v3, v4);
  const double v = sf29683(t, r);
  const double x = sfPoiX(v), y = sfPoiY(v), z = sfPoiZ(v);
  DropPoints({r, t, v});
  sf30518(x, y, z, v1);
  return Leave(done);
}

double sf54808(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(robot_placement, 54808, v1, v2, v3, v4, v5, v6, v7, v8);
  const double b = sf54379(v1, v2, v3, v4);
  sfBlkCenter(v5);
  const double c = ResultPoint();
  const double x = sfPoiX(c), y = sfPoiY(c), z = sfPoiZ(c);
  DropPoints({c});
  sf54794(b, sfplus(x, v6), sfplus(y, v7), sfplus(z, v8), oVC(740541));
  return Leave(b);
}

double sf54848(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(robot_placement, 54848, v1, v2, v3, v4, v5);
  if (Eq(g693618, oVC(740340))) {
    sfTrCRLF();
    sfTrWord(746320);
    sf26428(v1);
    sfTrCRLF();
    sfTrWord(746520);
    sf26428(v2);
    sfTrCRLF();
    sfTrWord(746720);
    sf26428(v3);
    sfTrCRLF();
    sfTrWord(746895);
    sf22805(v4);
    sf22805(v5);
  }
  sf35502(v1, v5);
  sf35495(v2, v5);
  const double t = sf35487(v3, v4, v5);
  if (Eq(t, oVC(737806))) {
    sfTrCRLF();
    sf22818(747167);
    return Leave(oVC(738871));
  }
  return Leave(oVC(747211));
}
