// The arm reach of the motion processes: on the live scene the upper arm,
// the lower arm and then the palm are turned by the angles of the engine's
// stepwise two-arm built-ins toward the target's first grasp point, the
// seven joint angles are read, the scene is put back from geometry slot 1,
// and one candidate record per joint turn is issued, each on a new candidate
// ring listed on RunList; the last ring, registered, is the record the
// calling step hands on. And the alignment test of hand, local point and
// second grasp point.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace arm_reach {

using namespace library;

// A refusal of the reach: a new trace line, the message word shown and the
// object traced.
inline void Refuse(double word, double x) {
  sfTrCRLF();
  sf22818(word);
  sf22805(x);
}

// The two result angles of the last arm built-in: (first, second).
struct Angles {
  double a, b;
};
inline Angles ResultAngles() { return Angles{sPVb468(), sPVb469()}; }

// Turns object o about axis word u by angle b, then about v by a; traces
// both angles.
inline void TurnBoth(double o, double u, double v, const Angles& t) {
  sf32332(o, u, t.b);
  sf32332(o, v, t.a);
  sfTrReal(t.b);
  sfTrReal(t.a);
}

}  // namespace arm_reach

double sf34416(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(arm_reach, 34416, v1, v2, v3, v4, v5);
  const double noLower = oVC(583043), noUpper = oVC(579982), noHandBlock = oVC(578851),
               noLowerBlock = oVC(582708), noUpperBlock = oVC(583508);
  const double rNoLower = oVC(578549), rNoUpper = oVC(580606), rNoHandBlock = oVC(582483),
               rNoLowerBlock = oVC(583383), rNoUpperBlock = oVC(584058);
  const double traceT = oVC(583583), traceG = oVC(580936), noWay = oVC(582983), noWaySw = oVC(581481),
               rNoWay = oVC(580230), palmDone = oVC(580067), rPalm = oVC(585381);
  const double la = FirstHolder(v1, kLink);
  if (Eq(la, noLower)) {
    Refuse(579197, v1);
    return Leave(rNoLower);
  }
  const double ua = FirstHolder(la, kLink);
  if (Eq(ua, noUpper)) {
    Refuse(580356, la);
    return Leave(rNoUpper);
  }
  const double nh = Get(v1, kBlockNumber), nl = Get(la, kBlockNumber), nu = Get(ua, kBlockNumber);
  if (Eq(nh, noHandBlock)) {
    Refuse(581730, v1);
    return Leave(rNoHandBlock);
  }
  if (Eq(nl, noLowerBlock)) {
    Refuse(583233, la);
    return Leave(rNoLowerBlock);
  }
  if (Eq(nu, noUpperBlock)) {
    Refuse(584008, ua);
    return Leave(rNoUpperBlock);
  }
  const double t = sf34125(v2, v3);
  for (double x : {t, ua, la, v1}) sf22805(x);
  if (Eq(g88073, traceT)) sf22805(t);
  const double tx = sfPoiX(t), ty = sfPoiY(t), tz = sfPoiZ(t);
  // The target point is the word's own: it goes on every way out.
  DropPoint(t);
  sPVb424();
  if (Eq(sPVb470(nu, nl, tx, ty, tz, v4, v5), noWay)) {
    sfTrCRLF();
    if (Eq(g88289, noWaySw)) sf22818(580355);
    sPVb426();
    return Leave(rNoWay);
  }
  const Angles upper = ResultAngles();
  TurnBoth(ua, oVC(581606), oVC(580106), upper);
  sPVb471(nl, tx, ty, tz);
  const Angles lower = ResultAngles();
  TurnBoth(la, oVC(581857), oVC(585345), lower);
  const double g = sf34133(v2, v3);
  if (Eq(g88073, traceG)) sf22805(g);
  sPVb459();
  sPVb460(sfPoiX(g), sfPoiY(g), sfPoiZ(g));
  const double palm = sPVb472(v1, kPlaceholder);
  DropPoint(g);
  if (!Eq(palm, palmDone)) {
    sfTrCRLF();
    sf22818(579971);
    return Leave(rPalm);
  }
  const Angles hand = ResultAngles();
  TurnBoth(v1, oVC(580536), oVC(583143), hand);
  const double grasp = sf34170(v2, v1, v3);
  sfTrReal(grasp);
  sPVb426();
  const struct {
    double object;
    UL axis;
    double angle;
    UL tag;
  } turns[7] = {{ua, 584034, upper.b, 580187}, {ua, 583279, upper.a, 584185}, {la, 583629, lower.b, 580920},
                {la, 583274, lower.a, 581630}, {v1, 585587, hand.b, 582885}, {v1, 584248, hand.a, 583498},
                {v1, 579897, grasp, 581560}};
  double ring = 0.0;
  for (const auto& k : turns) {
    ring = sfNewRing();
    sf31584(k.object, oVC(k.axis), k.angle, k.angle, ring, oVC(k.tag));
    sfApndVal(ring, kTaskList);
    sfUniqAry(kTaskList);
  }
  sf36319(g89965, ring);
  return Leave(ring);
}

double sf35895(double v1, double v2, double v3) {
  VORN_ENTER(arm_reach, 35895, v1, v2, v3);
  const double tol = oVC(582680);
  const double p = sf34133(v2, v3);
  const double q = sf34140(v1, v3);
  const double h = sf31484(v1, oVC(584967), oVC(582655));
  const double r = Eq(sf31140(q, h, p, tol), 1) ? 1.0 : 0.0;
  for (double x : {q, h, p}) DropPoint(x);
  return LeaveWith(r, r);
}
