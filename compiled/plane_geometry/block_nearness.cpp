// Block nearness and area tests: whether a block lies near a point when both
// are seen in a plane, whether any block of a ring does, and whether a
// block's centre (or a point offset from it) lies within the default area.
//
// A block name without a block has no centre: the nearness test refuses it
// and answers not near, rather than measuring from whatever the engine's
// result point last held.
#include "compiled/block_axes/block_axes.h"
#include "compiled/library/library.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/plane_geometry/plane_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/range_records/range_records.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace block_nearness {

using namespace library;
using namespace plane_steps;

// Leaves through the frame with the condition word set to `cond` rounded.
inline double AnswerNear(double answer, double cond) {
  sDSR();
  oifret = CodeOf(cond);
  return answer;
}

}  // namespace block_nearness

double sf48281(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(block_nearness, 48281, v1, v2, v3, v4, v5, v6, v7);
  const double near = oVC(787252), notNear = oVC(780459);
  if (Gate(783395, 785544)) {
    sf26428(v1);
    sfTrReal(v2);
    sf22805(v3);
  }
  const double pa = sf48221(v4, v5, v6, v1);
  if (!Eq(sfBlkCenter2(v3), 1)) {
    DropPoints({pa});
    return AnswerNear(notNear, oVC(784470));
  }
  const double cc = ResultPoint();
  if (Gate(780877, 782752)) sf26428(cc);
  const double pc = sf48221(v4, v5, v6, cc);
  if (Gate(786193, 783570)) sf26428(pc);
  const double radius = sfdiv(sf31251(v3), oVC(790928));
  if (Gate(786084, 782028)) sfTrReal(radius);
  const double dist = sf30905(pc, pa);
  if (Gate(776127, 782920)) sfTrReal(dist);
  if (Gate(790687, 781132)) sfTrReal(v7);
  DropPoints({pa, cc, pc});
  if (sfLeReal(dist, sfplus(radius, v7)) == 1) return AnswerNear(near, oVC(781159));
  return AnswerNear(notNear, oVC(784470));
}

double sf48270(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(block_nearness, 48270, v1, v2, v3, v4, v5, v6, v7);
  double flag = oVC(774528);
  Walk(v6, [&](double x) {
    if (Eq(sf48281(v1, v2, x, v3, v4, v5, v7), oVC(772903))) flag = oVC(790518);
  });
  const bool set = Eq(flag, oVC(790434));
  const UL cond = oifret;
  sDSR();
  oifret = cond;
  return set ? oVC(781373) : oVC(784807);
}

double sf48191(double v1, double v2) {
  VORN_ENTER(block_nearness, 48191, v1, v2);
  const double r1 = sMakeRing(), r2 = sMakeRing();
  const double cen = sf55659(v1);
  const double q = Ne(v2, oVC(790387)) ? sf29675(cen, v2) : sf29590(cen);
  sf55539(94702, r1);
  const double r = sf55518(q, r1, r2);
  DropPoints({cen, q});
  // the edge ring holds two of the corner points, which go with the corners
  sf35940(r1);
  const double answer = Eq(r, oVC(790412)) ? oVC(790437) : oVC(790462);
  oValiDelRing(CodeOf(r1));
  oValiDelRing(CodeOf(r2));
  return Leave(answer);
}
