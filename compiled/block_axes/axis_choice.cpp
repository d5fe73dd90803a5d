// Choice among the axes of a block by a direction: the up axis and the axis
// most in line with a point (sf31937), the axis about which a small turn
// moves another block's centre most across a face plane (sf32028), and a
// lever-arm product of an object about an axis of a block (sf31987).
//
// The block's frame is read from its axis points: the origin O and the axis
// ends X, Y and Z, each a pair (point, offset) of literals. Every temporary
// point is deleted before the word returns; only the three axis vectors of
// sf31937 stay, owned by the TLan globals that hold them.
//
// Literal cells, in the block of point_hub_steps.h:
//   sf31937: none 0; the (point, offset) pairs of O, X, Y, Z 1-8; the fixed
//            direction 9-11; the floor of the best dot product 12; the codes
//            of the x, y and z axes 13-15; done 16.
//   sf32028: the turn angle 0; the axis selectors' start, step and end 1-3;
//            the ratio floor 4 and its partner 5; the best floor 6; the two
//            sense literals 7, 8; none 9.
//   sf31987: none 0; the direction V: x 1, y as the difference 2 - 3, z 4;
//            the axis point P1 5, 6; P2's point 7 and offset added to b 8;
//            the angle bounds and offsets 9-17; the tolerance 18 and the
//            factor that replaces a small 107109 value 19.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace axis_choice {

using namespace library;
using namespace point_hub_steps;


inline double AbsDot(double p, double q) {
  if (!IsHubPoint(p) || !IsHubPoint(q)) return 0.0;
  return sfAbs(sf29635(p, q));
}

// The axis selectors of sf32028 step from start to end; a step that never
// meets the end stops here, with its report.
constexpr long kAxisRoundCap = 1000;

}  // namespace axis_choice

double sf31937(double v1, double v2) {
  VORN_ENTER(axis_choice, 31937, v1, v2);
  double lit[17];
  for (UL k = 0; k < 17; k++) lit[k] = HubLit(kSlot31937, k);
  const double none = lit[0], floor = lit[12], done = lit[16];
  const double code[3] = {lit[13], lit[14], lit[15]};
  double r7s = none;
  double n = Get(v1, kBlockNumber);
  if (CodeOf(n) == 0) {
    return Leave(r7s);
  }
  double O = AxisHubPoint(n, lit[1], lit[2]);
  double E[3] = {AxisHubPoint(n, lit[3], lit[4]), AxisHubPoint(n, lit[5], lit[6]), AxisHubPoint(n, lit[7], lit[8])};
  if (!IsHubPoint(O) || !IsHubPoint(E[0]) || !IsHubPoint(E[1]) || !IsHubPoint(E[2])) {
    // an axis point the engine refused: the block is none of the frame's
    DropHubPoint(O);
    for (double e : E) DropHubPoint(e);
    return Leave(r7s);
  }
  const double missing[3] = {467670, 467247, 468907};
  double V[3], U[3];
  for (int k = 0; k < 3; k++) {
    V[k] = sf29683(E[k], O);
    U[k] = sf29642(V[k]);
    if (!IsHubPoint(U[k])) sf22818(missing[k]);
  }
  double d = sfNewPoi(lit[9], lit[10], lit[11]);
  double best = floor;
  int up = -1;
  for (int k = 0; k < 3; k++) {
    if (!IsHubPoint(U[k])) continue;
    double dp = AbsDot(U[k], d);
    sfGeReal(dp, best);
    if (oifret == 1) {
      best = dp;
      up = k;
    }
  }
  double bo = 0.0, u = 0.0;
  if (up >= 0) {
    // the up axis, then the next two in the order x, y, z, x, y
    int second = (up + 1) % 3, third = (up + 2) % 3;
    g88968 = sf29590(V[up]);
    g88962 = sf29590(V[second]);
    g88974 = sf29590(V[third]);
    g88940 = code[up];
    bo = sf29683(v2, O);
    u = sf29642(bo);
    double d62 = AbsDot(u, g88962), d74 = AbsDot(u, g88974);
    g88946 = code[second];
    sfGeReal(d74, d62);
    if (oifret == 1) {
      double keep = g88962;
      g88962 = g88974;
      g88974 = keep;
      g88946 = code[third];
    }
  }
  DropHubPoint(O);
  for (int k = 0; k < 3; k++) {
    DropHubPoint(E[k]);
    DropHubPoint(V[k]);
    DropHubPoint(U[k]);
  }
  DropHubPoint(d);
  DropHubPoint(bo);
  DropHubPoint(u);
  r7s = done;
  return Leave(r7s);
}

double sf32028(double v1, double v2, double v3) {
  VORN_ENTER(axis_choice, 32028, v1, v2, v3);
  double lit[10];
  for (UL k = 0; k < 10; k++) lit[k] = HubLit(kSlot32028, k);
  const double angle = lit[0], start = lit[1], step = lit[2], end = lit[3];
  const double ratioFloor = lit[4], partner = lit[5], bestFloor = lit[6], nearer = lit[7], farther = lit[8];
  const double none = lit[9];
  double r7s = none;
  double C = CentreHubPoint(v2);
  if (!IsHubPoint(C)) {
    return Leave(r7s);
  }
  double C0 = sf31979(C, v3);
  double d0 = IsHubPoint(C0) ? sf30905(C, C0) : 0.0;
  sfTrCRLF();
  sf22818(440686);
  double best = bestFloor, chosen = 0.0;
  double s = start;
  for (long round = 0;; round++) {
    if (round >= kAxisRoundCap) {
      ErMsgN("Er.AxisRoundOvr=%ld", kAxisRoundCap);
      break;
    }
    double C1 = sf31948(v1, s, C, angle);
    double F1 = IsHubPoint(C1) ? sf31979(C1, v3) : 0.0;
    if (IsHubPoint(F1)) {
      // a zero d0 (the centre on the plane) gives the division's report and
      // its large result as the ratio
      double q = sfAbs(sfdiv(sf30905(C1, F1), d0));
      sfLtReal(q, ratioFloor);
      if (oifret == 1) q = sfdiv(partner, q);
      sfGeReal(q, best);
      if (oifret == 1) {
        best = q;
        chosen = s;
      }
    }
    DropHubPoint(C1);
    DropHubPoint(F1);
    s = sfplus(s, step);
    if (Eq(s, end)) break;
  }
  double C2 = sf31948(v1, chosen, C, angle);
  g88929 = nearer;
  if (IsHubPoint(C2) && IsHubPoint(C0)) {
    sfGtReal(sf30905(C2, C0), d0);
    if (oifret == 1) g88929 = farther;
  }
  DropHubPoint(C);
  DropHubPoint(C0);
  DropHubPoint(C2);
  r7s = chosen;
  return Leave(r7s);
}

double sf31987(double v1, double v2, double v3) {
  VORN_ENTER(axis_choice, 31987, v1, v2, v3);
  double lit[20];
  for (UL k = 0; k < 20; k++) lit[k] = HubLit(kSlot31987, k);
  const double none = lit[0];
  double r7s = none;
  double n = Get(v1, kBlockNumber);
  if (CodeOf(n) == 0) {
    sfTrCRLF();
    sf22818(461529);
    return Leave(r7s);
  }
  double C = CentreHubPoint(v3);
  double P1 = AxisHubPoint(n, lit[5], lit[6]);
  double P2 = AxisHubPoint(n, lit[7], sfplus(v2, lit[8]));
  if (!IsHubPoint(C) || !IsHubPoint(P1) || !IsHubPoint(P2)) {
    // no centre or an axis point the engine refused: no lever arm to measure
    DropHubPoint(C);
    DropHubPoint(P1);
    DropHubPoint(P2);
    return Leave(r7s);
  }
  double V = sfNewPoi(lit[1], sfminus(lit[2], lit[3]), lit[4]);
  double T = sfNewPoi(sfplus(sfPoiX(C), sfPoiX(V)), sfplus(sfPoiY(C), sfPoiY(V)), sfplus(sfPoiZ(C), sfPoiZ(V)));
  double F = sf30914(P1, P2, C);
  double r = sf30905(F, C);
  double t = sf31889(C, F, T, T);
  sfLtReal(t, lit[9]);
  if (oifret == 1) t = sfminus(lit[10], t);
  sfGtReal(t, lit[11]);
  if (oifret == 1) t = sfminus(t, lit[12]);
  sfLtReal(t, lit[13]);
  if (oifret == 1) t = sfminus(lit[14], t);
  t = sfminus(lit[15], t);
  sfLtReal(t, lit[16]);
  if (oifret == 1) t = sfminus(lit[17], t);
  double k = sfmulti(r, sfCos(t));
  double m = sf31335(v3);
  double g = Get(v3, kDensity);
  sfLtReal(sfAbs(g), lit[18]);
  if (oifret == 1) g = lit[19];
  r7s = sfmulti(k, sfmulti(sfmulti(m, g), g));
  for (double p : {C, V, T, P1, P2, F}) DropHubPoint(p);
  return Leave(r7s);
}
