// Candidate records for part chains: the rotations of a four-part chain
// issued at once, the pending candidates of a chain cancelled, the angle
// between the axes of two parts (with the second part's direction one way
// or reversed), and a three-part chain turned back to fixed angles.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/candidate_steps.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"

namespace chain_candidates {

using namespace library;
using candidate_steps::IssueCandidate;

// The cells of an angle between two parts.
struct AngleCells {
  UL m1, m2, m3, m4, m5, m6, m7, ox, oy, oz, f1, f2;
};

// The angle of a's axes about the frame of O, the direction of d and a's
// second axis, in the unit the ratio of f1 to f2 gives.
inline double PartAngle(double a, double b, double c, double d, double e, const AngleCells& k, bool reversed) {
  const double p0 = sf31484(a, oVC(k.m1), oVC(k.m2)), p1 = sf31484(a, oVC(k.m3), b), p2 = sf31484(a, oVC(k.m4), c);
  const double q0 = sf31484(d, oVC(k.m5), oVC(k.m6)), q1 = sf31484(d, oVC(k.m7), e);
  const double u = sf29683(p1, p0), w = sf29683(p2, p0);
  const double dir = reversed ? sf29683(q1, q0) : sf29683(q0, q1);
  const double o = sfNewPoi(oVC(k.ox), oVC(k.oy), oVC(k.oz));
  const double r = sfmulti(sf46355(o, dir, u, w), sfdiv(oVC(k.f1), oVC(k.f2)));
  for (double p : {p0, p1, p2, q0, q1, u, w, dir, o}) DropPoint(p);
  return r;
}

// x brought into a range: lowered by `down` above `high`, raised by `up`
// below `low`.
inline double InRange(double x, UL high, UL down, UL low, UL up) {
  if (GtReal(x, oVC(high))) return sfminus(x, oVC(down));
  if (LtReal(x, oVC(low))) return sfplus(x, oVC(up));
  return x;
}

}  // namespace chain_candidates

double sf37175(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(chain_candidates, 37175, v1, v2, v3, v4, v5);
  const double c1 = Get(v1, kLink), c2 = Get(c1, kLink), c3 = Get(c2, kLink);
  if (Eq(c1, oVC(620551)) || Eq(c2, oVC(620576)) || Eq(c3, oVC(620601))) {
    sf35851(620656, oVC(620686));
    for (double x : {c1, c2, c3}) sfTrNum(x);
    return Leave(oVC(620886));
  }
  sfTrWord(621196);
  sf22805(v1);
  const double least = oVC(620526);
  double r = oVC(621216);
  const struct {
    double part, angle;
    UL sel, fifth;
  } turns[4] = {{v1, v2, 621261, 621296}, {c1, v3, 621501, 621566}, {c2, v4, 621691, 621766}, {c3, v5, 621846, 621881}};
  for (const auto& t : turns)
    if (GtReal(sfAbs(t.angle), least)) r = IssueCandidate(t.part, oVC(t.sel), t.angle, oVC(t.fifth));
  return Leave(r);
}

double sf37197(double v1) {
  VORN_ENTER(chain_candidates, 37197, v1);
  const double c1 = Get(v1, kLink), c2 = Get(c1, kLink), c3 = Get(c2, kLink);
  for (double x : {v1, c1, c2, c3}) sf37207(x);
  return Leave(oVC(624726));
}

double sf37222(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(chain_candidates, 37222, v1, v2, v3, v4, v5);
  const AngleCells k{619971, 618666, 619842, 617711, 616226, 615657, 619566, 617726, 613110, 625151, 616551, 625541};
  return Leave(PartAngle(v1, v2, v3, v4, v5, k, false));
}

double sf46744(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(chain_candidates, 46744, v1, v2, v3, v4, v5);
  const AngleCells k{616950, 623809, 623834, 623859, 623884, 623909, 623934, 623959, 623984, 624009, 624034, 624059};
  return Leave(PartAngle(v1, v2, v3, v4, v5, k, true));
}

double sf37642(double v1) {
  VORN_ENTER(chain_candidates, 37642, v1);
  const double above = Parent(v1), below = Get(v1, kLink), below2 = Get(below, kLink);
  if (CodeOf(above) == 0) {
    sf35851(616219, oVC(616469));
    return Leave(oVC(616894));
  }
  if (CodeOf(below) == 0) {
    sf35851(617294, oVC(617344));
    return Leave(oVC(617469));
  }
  if (CodeOf(below2) == 0) {
    sf35851(620519, oVC(620719));
    return Leave(oVC(621219));
  }
  const double t1 =
      InRange(sfplus(sf46744(v1, oVC(621144), oVC(620994), above, oVC(620869)), oVC(620794)), 620744, 620369,
              620269, 620019);
  const double t2 = sf46744(below, oVC(619919), oVC(619769), v1, oVC(619419));
  const double t3 =
      InRange(sfminus(sf46744(below2, oVC(619694), oVC(619444), below, oVC(619369)), oVC(619194)), 619119, 618994,
              618719, 618619);
  sfPrtWord(618419);
  sfPrtReal(t1);
  sfPrtReal(t2);
  sfPrtReal(t3);
  const double least = oVC(613328);
  double r = oVC(618019);
  const struct {
    double part, turn;
    UL sel, fifth;
  } turns[3] = {{v1, sfminus(oVC(618394), t1), 617594, 617669},
                {below, sfminus(oVC(618194), t2), 616569, 616244},
                {below2, sfminus(oVC(617569), t3), 613738, 613578}};
  for (const auto& t : turns)
    if (GtReal(sfAbs(t.turn), least)) r = IssueCandidate(t.part, oVC(t.sel), t.turn, oVC(t.fifth));
  return Leave(r);
}
