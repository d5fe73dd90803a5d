// The reset of a block's local frame: the frame put back into the world
// directions at the block's centre, and the backup axis table refreshed.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"

namespace block_frame_reset {

using namespace library;

}  // namespace block_frame_reset

double sf55121(double v1, double v2) {
  VORN_ENTER(block_frame_reset, 55121, v1, v2);
  if (!Eq(v2, oVC(765045))) return Leave(oVC(763196));
  const double n = Get(v1, kBlockNumber);
  if (Eq(n, oVC(762946))) {
    sf35851(763011, oVC(763021));
    sf22818(v1);
    return Leave(oVC(763046));
  }
  sfBlkCenter(v1);
  const double x = sfResX(), y = sfResY(), z = sfResZ();
  const double R = Ring();
  for (double c : {x, y, z, sfplus(x, oVC(763071)), y, z, x, sfplus(y, oVC(763096)), z}) sfApndNum(c, R);
  sfSetBlkAxisPois(n, oVC(763121), R);
  Drop(R, true);
  sfOrthoBlkAxis(n, oVC(763146));
  sPVb481();
  return Leave(oVC(763171));
}
