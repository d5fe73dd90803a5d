// Spare targets and process starters: the hand approaches a spare object of
// the pool (ring 87827; one in use carries 10802 under 586639) or a
// temporary box (10802 under 603691) rather than the block itself. A starter
// takes a free spare object, brings it to the hand, shifts it off the line
// of the hand's axis points, records the grasp geometry and starts a motion
// process; one places a box on the face of a block that faces the hand; one
// ends such a process and gives its target back.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/engine_glue/engine_glue.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace spare_targets {

using namespace library;

constexpr UL kBoxMark = 603691, kReleaseHolder = 466903;

// The cells of a starter.
struct StarterCells {
  UL empty, rEmpty, t1, t2, a1, a2, r11, r12, r21, r22;
};

// A new point at (x, y, z) + (dx, dy, dz).
inline double Shifted(double x, double y, double z, double dx, double dy, double dz) {
  return sfNewPoi(sfplus(x, dx), sfplus(y, dy), sfplus(z, dz));
}

// Steps 2 to 6 of a starter: spare object t marked, brought to hand a,
// shifted off the hand's line, the grasp recorded on holder e, moved by
// (b, c, d).
inline void Place(double t, double a, double b, double c, double d, double e, const StarterCells& k) {
  Store(t, kInUse, kYes);
  const double p = sf31484(t, oVC(k.t1), oVC(k.t2)), q = sf31484(a, oVC(k.a1), oVC(k.a2));
  const double diff = sf29683(q, p);
  sf30518(sfPoiX(diff), sfPoiY(diff), sfPoiZ(diff), t);
  for (double x : {p, q, diff}) DropPoint(x);
  sf36843(t, a);
  const double r1 = sf31484(a, oVC(k.r11), oVC(k.r12)), r2 = sf31484(a, oVC(k.r21), oVC(k.r22));
  sf36755(t, a, r1, r2, e);
  DropPoint(r1);
  DropPoint(r2);
  sf30518(b, c, d, t);
}

}  // namespace spare_targets

double sf36798() {
  VORN_ENTER(spare_targets, 36798);
  const double none = oVC(593765);
  double r = oVC(598000);
  Walk(kPool, [&](double x) {
    if (Eq(r, none) && !Eq(Get(x, kInUse), kYes)) r = x;
  });
  return Leave(r);
}

double sf36843(double v1, double v2) {
  VORN_ENTER(spare_targets, 36843, v1, v2);
  const double tol = oVC(593752), onLine = oVC(594477), shift = oVC(593777);
  const double p = sf31484(v1, oVC(593802), oVC(593827));
  const double q1 = sf31484(v2, oVC(593912), oVC(594037)), q2 = sf31484(v2, oVC(594177), oVC(594337));
  double r = 0.0;
  if (Eq(sf31140(p, q1, q2, tol), onLine)) {
    DropPoint(p);
    r = oVC(594612);
  } else {
    const double x = sfPoiX(p), y = sfPoiY(p), z = sfPoiZ(p);
    DropPoint(p);
    const struct {
      double dx, dy, dz;
      UL pass;
    } tries[3] = {{shift, 0, 0, 594732}, {0, shift, 0, 594677}, {0, 0, shift, 594687}};
    r = oVC(594667);
    for (const auto& t : tries) {
      const double tp = Shifted(x, y, z, t.dx, t.dy, t.dz);
      const bool pass = Eq(sf31140(tp, q1, q2, tol), oVC(t.pass));
      DropPoint(tp);
      if (!pass) continue;
      sf30518(t.dx, t.dy, t.dz, v1);
      r = oVC(594632);
      break;
    }
  }
  DropPoint(q1);
  DropPoint(q2);
  return Leave(r);
}

double sf36365(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(spare_targets, 36365, v1, v2, v3, v4, v5);
  const StarterCells k{594221, 594246, 594311, 594511, 594596, 594656, 594786, 594951, 595046, 595076};
  const double t = sf36798();
  if (Eq(t, oVC(k.empty))) return Leave(oVC(k.rEmpty));
  Place(t, v1, v2, v3, v4, v5, k);
  const double divisor = oVC(595226);
  sDSR();
  return sf36218(v1, t, v5, g88383, g88389, divisor, g87800, g87806);
}

double sf36992(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(spare_targets, 36992, v1, v2, v3, v4, v5);
  const StarterCells k{590901, 590575, 594679, 588883, 598953, 596626, 596596, 596292, 590346, 599643};
  const double t = sf36798();
  if (Eq(t, oVC(k.empty))) return Leave(oVC(k.rEmpty));
  if (Eq(g87910, oVC(596777))) {
    sfTrCRLF();
    sfTrWord(592492);
    sf22805(t);
  }
  Place(t, v1, v2, v3, v4, v5, k);
  if (Eq(g87910, oVC(596071))) {
    sfTrCRLF();
    sfTrWord(587211);
    sf22805(v5);
  }
  const double divisor = oVC(599671);
  sDSR();
  return sf37004(v1, t, v5, g88383, g88389, divisor, g87800, g87806);
}

double sf36716(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(spare_targets, 36716, v1, v2, v3, v4, v5);
  const double nb = Get(v2, kBlockNumber);
  if (Eq(nb, oVC(601931))) {
    sf35851(602006, oVC(602036));
    return Leave(oVC(602061));
  }
  sfGetAxisXYZ(nb, oVC(602096), oVC(602256));
  const double p = sfNewPoi(sfResX(), sfResY(), sfResZ());
  if (Eq(sfBlkCenter2(v1), 1)) sfPrtReal(sfResX());
  const double f = sf29882(v2, v1);
  if (Eq(f, oVC(602631))) {
    sf35851(602731, oVC(602761));
    DropPoint(p);
    return Leave(oVC(602806));
  }
  const double q = sf31979(p, f), n = sf29650(f);
  const double m = sf36730(oVC(603411), n, q);
  Store(m, kBoxMark, kYes);
  const struct {
    UL vertex, fail;
  } vs[3] = {{603701, 604006}, {603726, 604031}, {603751, 604111}};
  double v[3] = {};
  bool failed = false;
  for (int k = 0; k < 3; k++) {
    const double ok = sPVb521(f, oVC(vs[k].vertex));
    if (Eq(ok, oVC(vs[k].fail))) failed = true;
    v[k] = sfNewPoi(sfResX(), sfResY(), sfResZ());
  }
  const double d = sf36690(v2, v[0], v[1], v[2], oVC(603776), oVC(603891), oVC(603916));
  for (double x : v) DropPoint(x);
  double r = 0.0;
  if (failed) {
    sf35851(604176, oVC(604196));
    r = oVC(604356);
  } else {
    const double holder = sfNewRing();
    sf36743(m, v2, oVC(604516), n, q, d, holder);
    sf30518(v3, v4, v5, m);
    sf37004(v2, m, holder, g88383, g88389, g87792, g87800, g87806);
    r = oVC(604471);
  }
  for (double x : {p, q, n, d}) DropPoint(x);
  return Leave(r);
}

double sf36850(double v1) {
  VORN_ENTER(spare_targets, 36850, v1);
  const double w = Get(v1, kHeldWord);
  if (Eq(g88084, oVC(581706))) {
    sfTrCRLF();
    sfTrWord(581706);
    sfTrNum(v1);
    sf22805(w);
  }
  if (!Eq(w, oVC(597779))) {
    const double x = FirstHolder(w, kLink);
    if (!Eq(x, oVC(592540)) && CodeOf(x) != 0 && Holds(v1, kHeldWord)) {
      Delete(x, kBusy, kBusy);
      sf18500(v1, kHeldWord);
      if (Eq(g88084, oVC(592028))) {
        sfTrCRLF();
        sfTrWord(592028);
        sf22805(x);
      }
    }
  }
  const double hand = Get(v1, 579499), target = Get(v1, 579649);
  if (!Eq(target, oVC(592553))) sf18500(target, kInUse);
  if (!Eq(hand, oVC(580457)) && !Eq(target, oVC(590501))) sf36789(hand, target, kReleaseHolder);
  return Leave(0.0);
}
