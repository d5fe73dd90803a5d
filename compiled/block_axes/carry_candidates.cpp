// Two-arm carry candidates from centres of mass.
//
// sf31878 measures, in the axis frame of the carried object's block, the
// angle between the object's centre of mass and a target point (TLan global
// 88994) and a distance-weighted ratio (89004); sf31925 finds the target from
// the centres of mass of a structure and of two reference groups and turns the
// two figures into two candidate turns (CandRec) on the axes sf31937 chose;
// sf38714 runs it for the fixed structure 336325 and object 406638. Every
// point a word makes is deleted before it returns, and the nodes the plane
// words take are released; the three axis vectors
// sf31937 leaves in globals 88962, 88968 and 88974 are deleted by sf31878,
// which puts literals in their place.
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/point_library.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/library/library.h"

namespace carry_candidates {

using namespace library;

constexpr double kCarried = 406638;
constexpr double kGroupA = 481194, kGroupB = 481244;

// The second value of a candidate: v divided by the divisor of the last mode
// test that holds (two equalities, then one at-or-above, all as integers).
// A mode that meets none gives 0.0, which makes no candidate (sf31584 makes
// none for a value of magnitude below its bound).
inline double ModeValue(double v, double f, double eq1, double div1, double eq2, double div2, double ge3, double div3) {
  double w = 0.0;
  if (Eq(f, eq1)) w = sfdiv(v, div1);
  if (Eq(f, eq2)) w = sfdiv(v, div2);
  if (sfGeInt(f, ge3), oifret == 1) w = sfdiv(v, div3);
  return w;
}

// a + the point held by global g, after which the point is deleted and the
// global takes literal lit.
inline double AddAxis(double a, double& g, double lit) {
  double s = sf29675(a, g);
  sfDelPoi(g);
  g = lit;
  return s;
}

}  // namespace carry_candidates

double sf38714(double v1, double v2, double v3) {
  VORN_ENTER(carry_candidates, 38714, v1, v2, v3);
  sfTrCRLF();
  sfTrWord(480644);
  sfTrWord(v1);
  sfTrWord(v2);
  sfTrReal(v3);
  double S = Ring();
  sfCpyAry(kGroupA, S);
  double P1 = sf31915(S);
  sfCpyAry(kGroupB, S);
  double P2 = sf31915(S);
  sf31925(kHand, kCarried, P1, P2, g89965, v3);
  sfDelPoi(P1);
  sfDelPoi(P2);
  sDSR();
  Drop(S);
  return 103510;
}

double sf31925(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(carry_candidates, 31925, v1, v2, v3, v4, v5, v6);
  const double t1 = oVC(486018), t2 = oVC(485941);
  const double pMul = oVC(485871), pDiv = oVC(483671);
  const double pEq1 = oVC(486378), pDiv1 = oVC(485536), pEq2 = oVC(474719), pDiv2 = oVC(480130);
  const double pGe3 = oVC(485331), pDiv3 = oVC(484606), pLast = oVC(479804);
  const double qMul = oVC(481050), qDiv = oVC(481670);
  const double qEq1 = oVC(475796), qDiv1 = oVC(483855), qEq2 = oVC(483740), qDiv2 = oVC(483440);
  const double qGe3 = oVC(483400), qDiv3 = oVC(483170), qLast = oVC(483010), done = oVC(481644);
  double A = Ring(), B = Ring(), S = Ring();
  sf24208(v1, A);
  sf24208(v2, B);
  sfAryDiff(A, B, S);
  double C1 = sf31915(S);
  double C2 = sf31915(B);
  double Pm = sf31907(v3, v4, t1);
  double T = sf31907(C1, Pm, t2);
  sf31878(v2, C2, T);
  double p = sfdiv(sfmulti(g88994, pMul), pDiv);
  double w1 = ModeValue(p, v6, pEq1, pDiv1, pEq2, pDiv2, pGe3, pDiv3);
  sf31584(v2, g88940, p, w1, v5, pLast);
  double q = sfdiv(sfmulti(g89004, qMul), qDiv);
  double w2 = ModeValue(q, v6, qEq1, qDiv1, qEq2, qDiv2, qGe3, qDiv3);
  sf31584(v2, g88946, q, w2, v5, qLast);
  for (double pt : {C1, C2, Pm, T}) sfDelPoi(pt);
  sDSR();
  Drop(A);
  Drop(B);
  Drop(S);
  return done;
}

double sf31878(double v1, double v2, double v3) {
  VORN_ENTER(carry_candidates, 31878, v1, v2, v3);
  const double full = oVC(487080), a0 = oVC(487210), s0 = oVC(487295), q0 = oVC(487280);
  const double noBlock = oVC(487250), rNoBlock = oVC(487225), frame = oVC(487165);
  const double op = oVC(487155), oo = oVC(487060), gx = oVC(487045), gy = oVC(486900), gz = oVC(487015);
  const double scale = oVC(486975), turnBelow = oVC(486925), turnAdd = oVC(486840), turnAbove = oVC(486865);
  const double turnSub = oVC(486830), least = oVC(487145), rNear = oVC(486775), sNear = oVC(486630);
  const double qNear = oVC(486685), sFull = oVC(486620), kDefault = oVC(486415);
  // the engine plane is set through three new nodes each time; the node count
  // is set back before the word returns
  const double nodes = sfNodeCount();
  g88994 = a0;
  g88999 = s0;
  g89004 = q0;
  double r7s = full;
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) {
    return Leave(rNoBlock);
  }
  sfOrthoBlkAxis(n, frame);
  sf31937(v1, v3);
  sfGetAxisXYZ(n, op, oo);
  double O = sfNewPoi(sfResX(), sfResY(), sfResZ());
  double X = AddAxis(O, g88962, gx);
  double Y = AddAxis(O, g88968, gy);
  double Z = AddAxis(O, g88974, gz);
  // the plane through O, Y and the target
  sf30851(O, Y, v3);
  double Pb = sf30870(v2);
  double F = sf30914(O, Y, Pb);
  double V = sf29683(Y, O);
  double Vs = sf31898(V, scale);
  double R = sf29675(Vs, F);
  g88994 = sf31889(F, v2, Pb, R);
  // the plane through O, X and Z: the angle turns over when the centre and the
  // target lie on opposite sides
  sf30851(O, X, Z);
  double Pb2 = sf30870(v2), Pc2 = sf30870(v3);
  double Db = sf29683(Pb2, O), Dc = sf29683(Pc2, O);
  if (sfLtReal(sf29635(Db, Dc), turnBelow), oifret == 1) {
    g88994 = sfplus(g88994, turnAdd);
    if (sfGtReal(g88994, turnAbove), oifret == 1) g88994 = sfminus(g88994, turnSub);
  }
  double Nc = sf29683(v3, O), Ny = sf29683(Y, O);
  double N = sf29628(Nc, Ny);
  double ang2 = sf31889(O, Pb, v3, N);
  sf30851(O, X, Z);
  double Pp = sf30870(Pb);
  double dist = sf30905(O, v2);
  double s = sfmulti(dist, ang2);
  if (sfLtReal(sfAbs(dist), least), oifret == 1) {
    r7s = rNear;
    g88999 = sNear;
    g89004 = qNear;
  } else {
    double k = sf25502(v2, O, Z);
    g88999 = sFull;
    if (sfLtReal(sfAbs(k), least), oifret == 1) {
      sf22818(486510);
      k = kDefault;
    }
    g89004 = sfdiv(s, k);
  }
  for (double pt : {O, X, Y, Z, Pb, F, V, Vs, R, Pb2, Pc2, Db, Dc, Nc, Ny, N, Pp}) sfDelPoi(pt);
  sfSetNodeCount(nodes);
  return Leave(r7s);
}
