// Helpers of the palm-anchored trials: a third point beside two points (off
// their line), and the trace of one axis frame of a block.
//
// An axis point that the engine refuses (it reports the block or point
// number) is traced as no point rather than as whatever an earlier routine
// left in the result point.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/startup/startup.h"

namespace palm_trials {
using namespace model_steps;
}  // namespace palm_trials

double sf34524(double v1, double v2) {
  VORN_ENTER(palm_trials, 34524, v1, v2);
  double x = sfPoiX(v1), y = sfPoiY(v1), z = sfPoiZ(v1);
  double P = sfNewPoi(sfplus(x, oVC(559891)), y, z);
  if (Eq(sf31140(v1, v2, P, oVC(568497)), oVC(568502))) {
    sfDelPoi(P);
    P = sfNewPoi(x, sfplus(y, oVC(568507)), z);
  }
  return Leave(P);
}

double sf35230(double v1, double v2) {
  VORN_ENTER(palm_trials, 35230, v1, v2);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, oVC(566984))) {
    sfTrCRLF();
    sf22818(560380);
    return Leave(oVC(559585));
  }
  sfTrCRLF();
  sfTrWord(564485);
  sfTrWord(v1);
  sfTrNum(v2);
  const double offsets[3] = {oVC(561808), oVC(559752), oVC(561334)};
  const double labels[3] = {562834, 562903, 566809};
  for (int k = 0; k < 3; k++) {
    sfTrWord(labels[k]);
    Xyz p;
    if (!AxisXyz(n, v2, offsets[k], p)) continue;
    sfTrReal(p.x);
    sfTrReal(p.y);
    sfTrReal(p.z);
  }
  return Leave(oVC(566784));
}
