// Object distance tests and the balloon-scaled trial step: whether the
// balloons of two blocks are apart, whether two block centres lie farther
// apart than the blocks' sizes and two margins (an object of the
// face-tested kind, 626907 under 626902, is tested against the faces of its
// block instead, through sf31307); and the trial step, which runs the
// motion of a group twice on the saved world and answers the step scaled by
// the balloon overlaps of the first run.
#include "compiled/block_axes/block_axes.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace distance_tests {

using namespace library;

constexpr UL kTestKind = 626902, kFaceTested = 626907, kFaceMargin = 550879, kHeldObject = 444077;

inline bool FaceTested(double x) { return Eq(Get(x, kTestKind), kFaceTested); }

// The centre of x's block as a new point; 0 when x names no block.
inline double CentreOf(double x) {
  if (!Eq(sfBlkCenter2(x), 1)) return 0.0;
  return sfNewPoi(sfResX(), sfResY(), sfResZ());
}

// One trial of the step: the group of ring b moved on the saved world with
// its records and balloons put back afterwards; `measure` runs in between.
template <class F>
inline void Trial(double step, double mode, double b, double none, F&& measure) {
  sPVb424();
  sf31653(b);
  const double h = sf30663(b);
  sPVb488();
  sPVb492();
  sf31573(step, mode, b);
  sPVb493();
  measure();
  sPVb489();
  if (!Eq(h, none)) sf30672(b, h);
  sf31662(b);
  sf31672(b);
  sPVb426();
}

}  // namespace distance_tests

double sf33193(double v1, double v2) {
  VORN_ENTER(distance_tests, 33193, v1, v2);
  sfTrCRLF();
  sfTrWord(626841);
  sf22805(v1);
  sf22805(v2);
  sfTrCRLF();
  sfTrWord(626856);
  sf22805(Get(kHand, kHeldObject));
  const double na = Get(v1, kBlockNumber), nb = Get(v2, kBlockNumber);
  if (sfOr(sfEqint(na, oVC(626858)), sfEqint(nb, oVC(626863))) == 1) {
    sfTrCRLF();
    sf22818(626876);
    return LeaveWith(oVC(626886), oVC(626881));
  }
  double r = 0.0;
  if (FaceTested(v2)) {
    r = sf31307(v1, v2, kFaceMargin);
  } else if (FaceTested(v1)) {
    r = sf31307(v2, v1, kFaceMargin);
  } else {
    r = sPVb496(na, nb);
    sfTrCRLF();
    sfTrWord(626926);
    sfTrNum(r);
  }
  return LeaveWith(r, r);
}

double sf31260(double v1, double v2, double v3, double v4) {
  VORN_ENTER(distance_tests, 31260, v1, v2, v3, v4);
  if (FaceTested(v2)) {
    const double r = sf31307(v1, v2, v3);
    return LeaveWith(r, oifret);
  }
  if (FaceTested(v1)) {
    const double r = sf31307(v2, v1, v3);
    return LeaveWith(r, oifret);
  }
  const double apartIf = oVC(629308), apart = oVC(629313), nearIf = oVC(629318), near = oVC(629323);
  const double sa = sf31251(v1), sb = sf31251(v2);
  const double p = CentreOf(v1), q = CentreOf(v2);
  // Without both centres there is no distance: the blocks count as not
  // apart, the answer that lets nothing move into the other.
  bool isApart = false;
  if (CodeOf(p) != 0 && CodeOf(q) != 0) {
    const double d = sf30905(p, q);
    const double bound = sfplus(sfplus(sfplus(v3, v4), sa), sb);
    isApart = GtReal(d, bound);
  }
  DropPoint(p);
  DropPoint(q);
  if (isApart) return LeaveWith(apart, apartIf);
  return LeaveWith(near, nearIf);
}

double sf31307(double v1, double v2, double v3) {
  VORN_ENTER(distance_tests, 31307, v1, v2, v3);
  const double b = Get(v2, kBlockNumber);
  if (Eq(b, oVC(628060))) {
    sf22818(628077);
    return Leave(oVC(628075));
  }
  const double first = oVC(628118), step = oVC(10289), last = oVC(628132), outside = oVC(628137);
  const double s = sfplus(sf31251(v1), v3);
  const double p = CentreOf(v1);
  // Without a's centre there is nothing to measure: the faces count as
  // near, as the centre test counts two blocks without centres not apart.
  if (CodeOf(p) == 0) return LeaveWith(oVC(628162), oVC(628162));
  double r = oVC(628089);
  const double count = sfFaceCount();
  const double x = sfPoiX(p), y = sfPoiY(p), z = sfPoiZ(p);
  for (double i = first; LtReal(i, count) && LtReal(i, last); i = sfplus(i, step)) {
    if (Eq(sfFaceBlkNum(i), b)) {
      sfSaveFaceRow(i);
      sfFaceRowCalc(i, s);
      sfProjPoiOnFacePlane(x, y, z, i);
      const double q = sfNewPoi(sfResX(), sfResY(), sfResZ());
      const double t = sfPoiFaceTest(sfPoiX(q), sfPoiY(q), sfPoiZ(q), i);
      sfRestoreFaceRow(i);
      const bool near = !Eq(t, outside) && LtReal(sf30905(q, p), sfplus(v3, sf31251(v1)));
      DropPoint(q);
      if (near) {
        r = oVC(628162);
        break;
      }
    }
    // A step that does not advance scans one row only.
    if (!GtReal(step, 0)) break;
  }
  DropPoint(p);
  return LeaveWith(r, r);
}

double sf33144(double v1, double v2) {
  VORN_ENTER(distance_tests, 33144, v1, v2);
  const double firstMode = oVC(629195), secondMode = oVC(627591), firstNone = oVC(629280),
               secondNone = oVC(627719);
  double s = v1;
  Trial(v1, firstMode, v2, firstNone, [&] { s = sPVb490(v1); });
  Trial(s, secondMode, v2, secondNone, [] { sPVb491(); });
  return Leave(s);
}
