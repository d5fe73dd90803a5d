// Geometric tests between blocks: whether the centre of one block lies along
// a fixed axis of another's, whether two block centres are near, the signed
// angle of a point about a line, and the trace of a ring of numbers.
//
// A block centre is read only when the engine finds the block; an object
// that names no block answers the word's failure, never a centre left over
// from an earlier routine. Every point a word makes it deletes.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"

namespace block_tests {
using namespace model_steps;

// Traces a label word and a point.
inline void TracePoint(double label, double p) {
  sfTrWord(label);
  sf26428(p);
}

}  // namespace block_tests

double sf33741(double v1, double v2, double v3) {
  VORN_ENTER(block_tests, 33741, v1, v2, v3);
  const double noBlock = oVC(542157), fail = oVC(542182), limit = oVC(542357);
  const double p1[2] = {oVC(542247), oVC(542277)}, p2[2] = {oVC(542307), oVC(542332)};
  sfTrCRLF();
  sfTrWord(547428);
  sf22805(v1);
  sf22805(v2);
  sfTrNum(v3);
  sfTrWord(v3);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) return Leave(fail);
  Xyz a, b;
  if (!AxisXyz(n, p1[0], p1[1], a) || !AxisXyz(n, p2[0], p2[1], b)) return Leave(fail);
  double C = CentrePoint(v2, 0.0);
  if (CodeOf(C) == 0) return Leave(fail);
  double P1 = NewPoi(a), P2 = NewPoi(b);
  double u = sf29683(P2, P1), v = sf29683(C, P1);
  double r = sf33723(u, v, limit);
  TracePoint(542497, C);
  TracePoint(542587, P1);
  TracePoint(542627, u);
  TracePoint(542757, v);
  for (double p : {C, P1, P2, u, v}) FreePoint(p);
  return Leave(r);
}

double sf33760(double v1, double v2, double v3) {
  VORN_ENTER(block_tests, 33760, v1, v2, v3);
  const double limit = oVC(544319), noP = oVC(546699), noQ = oVC(545393);
  sfTrCRLF();
  sfTrWord(546998);
  sfTrWord(v1);
  sfTrWord(v2);
  sfTrReal(limit);
  sfTrCRLF();
  sfTrWord(544296);
  sfTrReal(limit);
  double P = CentrePoint(v1, noP);
  if (Eq(P, noP)) {
    sfTrCRLF();
    sf22818(545388);
    sf22818(v1);
    return LeaveWith(oVC(546390), oVC(547574));
  }
  double Q = CentrePoint(v2, noQ);
  if (Eq(Q, noQ)) {
    FreePoint(P);
    sfTrCRLF();
    sf22818(549565);
    sf22818(v1);
    return LeaveWith(oVC(545760), oVC(548104));
  }
  TracePoint(549589, P);
  TracePoint(549614, Q);
  double D = sf30905(P, Q);
  sfTrWord(544189);
  sfTrReal(D);
  sfDelPoi(P);
  sfDelPoi(Q);
  double r = Le(D, limit) ? oVC(544568) : oVC(549740);
  sfTrWord(546890);
  sfTrNum(r);
  return LeaveWith(r, r);
}

double sf34110(double v1, double v2, double v3) {
  VORN_ENTER(block_tests, 34110, v1, v2, v3);
  sfTrCRLF();
  sfTrWord(543699);
  sfTrWord(v1);
  sfTrWord(v2);
  sfTrNum(v3);
  double r = sf33760(v1, v2, v3);
  return LeaveWith(r, r);
}

double sf34368(double v1, double v2, double v3, double v4) {
  VORN_ENTER(block_tests, 34368, v1, v2, v3, v4);
  const double side = oVC(539877), straight = oVC(539724);
  double F = sf30914(v1, v2, v3);
  Xyz a, f, c;
  ReadPoi(v1, a);
  ReadPoi(F, f);
  ReadPoi(v3, c);
  auto len = [](const Xyz& p, const Xyz& q) {
    double dx = sfminus(p.x, q.x), dy = sfminus(p.y, q.y), dz = sfminus(p.z, q.z);
    return sfSqrt(sfplus(sfplus(sfmulti(dx, dx), sfmulti(dy, dy)), sfmulti(dz, dz)));
  };
  double p = len(f, a), q = len(c, f);
  double angle = sfAtan2(p, q);
  double ba = sf29683(v2, v1), ca = sf29683(v3, v1);
  double N = sf29628(ba, ca);
  double da = sf29683(v4, v1);
  double s = sf29635(da, N);
  if (LtReal(s, side)) angle = sfminus(straight, angle);
  for (double x : {F, ba, ca, N, da}) FreePoint(x);
  return Leave(angle);
}

double sf34457(double v1) {
  VORN_ENTER(block_tests, 34457, v1);
  const double k0 = oVC(540219), most = oVC(540224), step = oVC(10289), done = oVC(540238);
  double n = sfRingLen(v1);
  sfTrCRLF();
  sfTrWord(540217);
  long turns = 0;
  for (double k = k0; Le(k, n); k = sfplus(k, step)) {
    if (Gt(k, most)) {
      sfTrCRLF();
      sf22818(540236);
      break;
    }
    if (++turns > kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    sfTrReal(sfNthNum(v1, k));
  }
  return Leave(done);
}
