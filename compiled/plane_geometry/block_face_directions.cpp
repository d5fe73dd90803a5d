// Block face and direction words: the face of a block whose outward normal
// looks most nearly in a direction, and the point words the face-turn, grasp
// and approach words build on: the vector between two blocks' reference
// points, moving a block onto another, a vector of a length, a frame point
// in world co-ordinates and a point at a distance along a line.
//
// Every point these words return is new; every temporary point is deleted
// before they return. The face search also ends after kPassCap passes,
// whatever its count cells hold.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/plane_geometry/plane_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"

namespace block_face_directions {

using namespace library;
using namespace plane_steps;

}  // namespace block_face_directions

double sf54994(double v1, double v2) {
  VORN_ENTER(block_face_directions, 54994, v1, v2);
  const double u = sf29642(v2);
  g87848 = oVC(753130);
  double r = oVC(753155), i = oVC(753140), n = oVC(753145), m = oVC(753150);
  for (int passes = 1;; passes++) {
    n = sfplus(n, oVC(753160));
    i = sfplus(i, oVC(10289));
    if (Ge(i, oVC(753165)) || passes > kPassCap) {
      sf35851(753178, oVC(753180));
      DropPoints({u});
      return Leave(oVC(753185));
    }
    const double f = sfNthFaceOfBlk(v1, n);
    if (Eq(f, oVC(753190))) break;
    sfFaceNormal(f);
    const double v = ResultPoint();
    const double d = sf29635(v, u);
    DropPoints({v});
    if (GtReal(d, m)) {
      m = d;
      r = n;
      g87848 = f;
    }
  }
  DropPoints({u});
  return Leave(r);
}

double sf54963(double v1, double v2) {
  VORN_ENTER(block_face_directions, 54963, v1, v2);
  const double p = sf31484(v1, oVC(745828), oVC(745682)), q = sf31484(v2, oVC(746307), oVC(738219));
  const double r = sf29683(q, p);
  DropPoints({p, q});
  return Leave(r);
}

double sf54953(double v1, double v2) {
  VORN_ENTER(block_face_directions, 54953, v1, v2);
  const double p = sf31484(v1, oVC(740900), oVC(744304)), q = sf31484(v2, oVC(745578), oVC(744173));
  const double v = sf29683(q, p);
  // no vector (a block without its axis points): nothing to move by
  const bool move = IsPoi(CodeOf(v)) != 0;
  const double x = move ? sfPoiX(v) : 0.0, y = move ? sfPoiY(v) : 0.0, z = move ? sfPoiZ(v) : 0.0;
  DropPoints({p, q, v});
  if (move) sf30316(x, y, z, v1);
  return Leave(oVC(744164));
}

double sf54970(double v1, double v2) {
  VORN_ENTER(block_face_directions, 54970, v1, v2);
  const double u = sf29642(v1);
  const double r = sf31402(u, v2);
  DropPoints({u});
  return Leave(r);
}

double sf54980(double v1, double v2, double v3, double v4) {
  VORN_ENTER(block_face_directions, 54980, v1, v2, v3, v4);
  const double p = sfNewPoi(v2, v3, v4);
  const double r = sf29825(p, v1);
  DropPoints({p});
  return Leave(r);
}

double sf54942(double v1, double v2, double v3) {
  VORN_ENTER(block_face_directions, 54942, v1, v2, v3);
  const double dx = sfminus(sfPoiX(v1), sfPoiX(v2)), dy = sfminus(sfPoiY(v1), sfPoiY(v2)),
               dz = sfminus(sfPoiZ(v1), sfPoiZ(v2));
  const double L = sfSqrt(sfplus(sfplus(sfmulti(dx, dx), sfmulti(dy, dy)), sfmulti(dz, dz)));
  // a length of 0 is refused whatever the tolerance cell holds
  if (LtReal(sfAbs(L), oVC(746304)) || sfLeReal(L, 0.0) == 1) {
    sf35851(746843, oVC(724564));
    return Leave(sfNewPoi(sfPoiX(v2), sfPoiY(v2), sfPoiZ(v2)));
  }
  const double s = sfdiv(v3, L);
  return Leave(sfNewPoi(sfplus(sfPoiX(v2), sfmulti(dx, s)), sfplus(sfPoiY(v2), sfmulti(dy, s)),
                        sfplus(sfPoiZ(v2), sfmulti(dz, s))));
}
