// Axis points of block objects.
//
// A block object names its block by the number under 108712; the geometry
// keeps 21 axis points per block (frames of four points from points 1, 5, 9,
// 13 and 17). sf31484 turns a block object and an index given as two parts
// (only their sum counts) into a new point that the caller owns.
#include "compiled/block_axes/block_axes.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace axis_points {

using namespace library;


}  // namespace axis_points

double sf31484(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(axis_points, 31484, v1, v2, v3);
  const double noBlock = oVC(443947);
  const double fx = oVC(444222), fy = oVC(444347), fz = oVC(444472);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) {
    sf22818(444172);
    sf22818(v1);
    r7s = sfNewPoi(fx, fy, fz);
    return Leave(r7s);
  }
  // The engine reports a block number or an index outside its tables and
  // then leaves the result point as an earlier call set it; such a point
  // belongs to another block, so the word answers with its fallback point.
  if (sfGetAxisXYZ(n, v2, v3) == 0.0) {
    r7s = sfNewPoi(fx, fy, fz);
    return Leave(r7s);
  }
  r7s = sfNewPoi(sfResX(), sfResY(), sfResZ());
  return Leave(r7s);
}
