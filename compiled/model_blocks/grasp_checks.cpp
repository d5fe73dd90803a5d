// Grasp angles and grasp checks: the signed angle about a point between two
// directions, its side fixed by a fourth point; the turn of a palm about its
// own axis from one point to another; whether a palm holds a grasp line; and
// the traced report of the same geometry.
//
// The signed angle builds a temporary frame on a block number one above the
// block count and gives the count and the block object back before it
// returns. Every point a word makes it deletes.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/startup.h"

namespace grasp_checks {
using namespace model_steps;

// Traces a label word and a point.
inline void TracePoint(double label, double p) {
  sfTrWord(label);
  sf26428(p);
}

}  // namespace grasp_checks

double sf31889(double v1, double v2, double v3, double v4) {
  VORN_ENTER(grasp_checks, 31889, v1, v2, v3, v4);
  const double tol = oVC(559946), side = oVC(560881), step = oVC(10289), back = oVC(10300);
  const double pa = oVC(561081), ps = oVC(561121), pb = oVC(560966), frame = oVC(561071);
  struct Refusal {
    double p, near, fail;
    UL msg;
  };
  const Refusal refusals[3] = {{v2, oVC(559971), oVC(560041), 560031},
                               {v3, oVC(560066), oVC(560236), 560186},
                               {v4, oVC(560471), oVC(560736), 560696}};
  for (const Refusal& r : refusals)
    if (Eq(sfPoiNear(r.p, v1, tol), r.near)) {
      sf22818(r.msg);
      return Leave(r.fail);
    }
  double ba = sf29683(v2, v1), ca = sf29683(v3, v1), da = sf29683(v4, v1);
  double n = sf29628(ba, ca);
  double s = sf29635(da, n);
  double S = LtReal(s, side) ? sf29683(v1, n) : sf29675(v1, n);
  double count = sfplus(sfBlkCount(), step);
  sfSetBlkCount(count);
  ReplaceNumber(kAngleFrame, kBlockNumber, count);
  Xyz a, sv, b;
  ReadPoi(v1, a);
  ReadPoi(S, sv);
  ReadPoi(v2, b);
  sf34347(kAngleFrame, pa, a.x, a.y, a.z);
  sf34347(kAngleFrame, ps, sv.x, sv.y, sv.z);
  sf34347(kAngleFrame, pb, b.x, b.y, b.z);
  sfOrthoBlkAxis(count, frame);
  double q = sf29834(v3, kAngleFrame);
  Xyz qv;
  ReadPoi(q, qv);
  double angle = sfAtan2(qv.y, qv.z);
  sfSetBlkCount(sfminus(count, back));
  sfDelAtr(kAngleFrame, kBlockNumber);
  for (double p : {ba, ca, da, n, S, q}) FreePoint(p);
  return Leave(angle);
}

double sf34516(double v1, double v2, double v3) {
  VORN_ENTER(grasp_checks, 34516, v1, v2, v3);
  const double share = oVC(555657), num = oVC(552661), den = oVC(546208);
  double A1 = sf31484(v1, oVC(555626), oVC(551973)), A2 = sf31484(v1, oVC(545644), oVC(543035));
  double F1 = sf30914(A1, A2, v2), F2 = sf30914(A1, A2, v3);
  double D = sf29683(F1, F2);
  double axis = sf29683(A2, A1);
  double part = sf31402(axis, share);
  double G = sf29675(A1, part);
  double H = sf29675(v3, D);
  double r = sfmulti(sf31889(F1, v2, H, G), sfdiv(num, den));
  for (double p : {A1, A2, F1, F2, D, axis, part, G, H}) FreePoint(p);
  return Leave(r);
}

double sf34396(double v1, double v2, double v3, double v4) {
  VORN_ENTER(grasp_checks, 34396, v1, v2, v3, v4);
  const double holds = oVC(561720), fails = oVC(562420);
  const double want[4] = {oVC(562370), oVC(562170), oVC(562120), oVC(561995)};
  double P1 = sf34125(v2, v3), P2 = sf34133(v2, v3), P3 = sf34140(v1, v3);
  sfTrWord(558745);
  sfTrNum(v1);
  sfTrNum(v2);
  sfTrNum(v3);
  sfTrReal(v4);
  double A1 = sf31484(v1, oVC(558795), oVC(558920)), A2 = sf31484(v1, oVC(559045), oVC(559170));
  double A3 = sf31484(v1, oVC(559295), oVC(559520));
  double B = sf31484(v2, oVC(559845), oVC(559970));
  double t[4] = {sf31140(P2, A1, A2, oVC(560470)), sf31140(P1, A1, A2, oVC(561170)), sf31140(B, A1, P3, oVC(562470)),
                 GeReal(v4, sf30905(P1, A1)) ? oVC(562645) : oVC(562870)};
  sfTrWord(562395);
  for (double x : t) sfTrNum(x);
  bool all = true;
  for (int k = 0; k < 4; k++)
    if (!Eq(t[k], want[k])) all = false;
  double r = all ? holds : fails;
  for (double p : {P1, P2, P3, A1, A2, A3, B}) FreePoint(p);
  return LeaveWith(r, r);
}

double sf34265(double v1, double v2, double v3) {
  VORN_ENTER(grasp_checks, 34265, v1, v2, v3);
  const double done = oVC(548722);
  double P1 = sf34125(v2, v3), P2 = sf34133(v2, v3), P3 = sf34140(v1, v3);
  sfTrWord(551860);
  sfTrNum(v1);
  sfTrNum(v2);
  sfTrNum(v3);
  TracePoint(552233, P1);
  TracePoint(552732, P2);
  TracePoint(555470, P3);
  double A1 = sf31484(v1, oVC(555520), oVC(555720)), A2 = sf31484(v1, oVC(554454), oVC(550576));
  double A3 = sf31484(v1, oVC(553040), oVC(554409));
  TracePoint(543249, A1);
  TracePoint(545959, A2);
  TracePoint(541998, A3);
  double B = sf31484(v2, oVC(548691), oVC(552925));
  TracePoint(552300, B);
  struct Test {
    double p, q, r, limit;
    UL label;
  };
  const Test tests[3] = {{P2, A1, A2, oVC(543144), 552079}, {P1, A1, A2, oVC(551734), 553236},
                         {B, A1, P3, oVC(551130), 545479}};
  for (const Test& t : tests) {
    double x = sf31140(t.p, t.q, t.r, t.limit);
    sfTrWord(t.label);
    sfTrNum(x);
    sfTrWord(555920);
    sfTrReal(sfResX());
  }
  double F = sf30914(A1, P3, B);
  TracePoint(546567, F);
  sfTrWord(553141);
  sfTrReal(sf30905(B, F));
  sfTrWord(553354);
  sfTrReal(sf34170(v2, v1, v3));
  sfTrWord(545292);
  sfTrReal(sf30905(B, P3));
  for (double p : {P1, P2, P3, A1, A2, A3, B, F}) FreePoint(p);
  return Leave(done);
}
