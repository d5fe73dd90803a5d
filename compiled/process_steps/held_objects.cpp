// The held-object record: before a motion, the axis frame of the holder's
// block (three axis points) is recorded in the held object's record (402043)
// and a copy of its first point handed to the caller; after it, the rigid
// motion that carries the holder's current frame back onto the recorded one
// is applied to the held object and everything linked to it.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace held_objects {

using namespace library;

constexpr UL kPendingHolder = 619631, kHolder = 444077, kAxis3 = 107891;
constexpr UL kFrame[3] = {kAxis1, kAxis2, kAxis3};

// A trace line with a label word, opened while global 86728 holds the
// cell's value.
inline bool TraceLine(UL cell, UL word) {
  if (!Eq(g86728, oVC(cell))) return false;
  sfTrCRLF();
  sfTrWord(word);
  return true;
}

// A new point at axis point f + i of block n.
inline double AxisPoint(double n, double f, double i) {
  sfGetAxisXYZ(n, f, i);
  return sfNewPoi(sfResX(), sfResY(), sfResZ());
}

}  // namespace held_objects

double sf30663(double v1) {
  VORN_ENTER(held_objects, 30663, v1);
  if (TraceLine(656228, 653563)) {
    sf22812(v1);
    sfTrWord(kEnd);
  }
  const double o = sf30682(v1);
  if (Eq(o, oVC(651642))) return Leave(oVC(655383));
  if (TraceLine(652874, 662490)) sf22805(o);
  if (Holds(o, kPendingHolder)) {
    sf21422(o, kHolder, Get(o, kPendingHolder));
    sf18500(o, kPendingHolder);
  }
  const double h = Get(o, kHolder);
  if (TraceLine(662482, 653269)) sf22805(h);
  if (Eq(h, oVC(654473))) return Leave(oVC(644948));
  const double n = Get(o, kBlockNumber);
  if (Eq(n, oVC(653729))) {
    sf22818(646737);
    return Leave(oVC(655393));
  }
  double r = Get(o, kHeld);
  if (Eq(r, oVC(650963))) {
    r = sfNewRing();
    Store(o, kHeld, r);
  }
  if (TraceLine(657140, 653758)) sfTrNum(r);
  if (Eq(n, oVC(654374))) {
    sf22818(646737);
    return Leave(oVC(655066));
  }
  const double m = Get(h, kBlockNumber);
  if (Eq(m, oVC(657191))) {
    sf22818(659909);
    return Leave(oVC(659959));
  }
  const double f = oVC(660259);
  const double p[3] = {AxisPoint(m, f, oVC(660559)), AxisPoint(m, f, oVC(660684)), AxisPoint(m, f, oVC(660984))};
  const double q = sfNewPoi(sfPoiX(p[0]), sfPoiY(p[0]), sfPoiZ(p[0]));
  const UL nones[3] = {661109, 660759, 657066};
  for (int k = 0; k < 3; k++) {
    const double old = Get(r, kFrame[k]);
    if (!Eq(old, oVC(nones[k]))) DropPoint(old);
  }
  for (int k = 0; k < 3; k++) sf21422(r, kFrame[k], p[k]);
  return Leave(q);
}

double sf30672(double v1, double v2) {
  VORN_ENTER(held_objects, 30672, v1, v2);
  double w = Ring();
  if (TraceLine(661693, 661183)) {
    sf22812(v1);
    sfPrtWord(kEnd);
  }
  // The checks in order; the first that fails ends the word, which deletes
  // the point on every path.
  const double o = sf30682(v1);
  if (TraceLine(661233, 661458)) sf22805(o);
  double h = 0.0, m = 0.0, r = 0.0;
  bool go = !Eq(o, oVC(661508));
  if (go) {
    h = Get(o, kHolder);
    if (TraceLine(661633, 661858)) sf22805(h);
    go = !Eq(h, oVC(661908));
  }
  if (go && Eq(Get(o, kBlockNumber), oVC(662033))) {
    sf22818(651723);
    go = false;
  }
  if (go) {
    m = Get(h, kBlockNumber);
    if (Eq(m, oVC(651080))) {
      sf22818(652799);
      go = false;
    }
  }
  if (go) {
    r = Get(o, kHeld);
    if (Eq(r, oVC(650878))) {
      sf22818(645837);
      go = false;
    }
  }
  if (go) {
    TraceLine(656384, 653030);
    const double x = sfPoiX(v2), y = sfPoiY(v2), z = sfPoiZ(v2);
    const double a1 = Get(r, kFrame[0]), a2 = Get(r, kFrame[1]), a3 = Get(r, kFrame[2]);
    const double e1 = sfNewPoi(oVC(657359), oVC(651008), oVC(654749)),
                 e2 = sfNewPoi(oVC(652240), oVC(662499), oVC(662481)),
                 e3 = sfNewPoi(oVC(662403), oVC(655230), oVC(651302));
    const double f = oVC(656293);
    const double c1 = AxisPoint(m, f, oVC(651863)), c2 = AxisPoint(m, f, oVC(656808)),
                 c3 = AxisPoint(m, f, oVC(657424));
    const double xc = sfPoiX(c1), yc = sfPoiY(c1), zc = sfPoiZ(c1);
    sf30217(a1, a2, a3, e1, e2, e3, w);
    sfAryToRbe(w);
    sfDelSubRings(w);
    sPVb419();
    sf30217(e1, e2, e3, c1, c2, c3, w);
    sfAryToRbe(w);
    sfDelSubRings(w);
    sf30227(xc, yc, zc, x, y, z, o);
    for (double p : {c1, c2, c3, e1, e2, e3}) DropPoint(p);
  }
  DropPoint(v2);
  TraceLine(654915, 650917);
  Drop(w, true);
  return Leave(oVC(655375));
}
