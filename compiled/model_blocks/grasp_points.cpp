// Grasp-line and local point records: the two points of a grasp line and the
// local point of a block object and a key, read in world co-ordinates; a
// local point record made and deleted; and the palm's hold point on a grasp
// line, stored as a local point of the palm.
//
// Every point a word returns is new and the caller's; the temporary points
// and rings are freed on every way out. A hold point whose height would be
// the root of a negative number (the side offset beyond the distance from
// the line) takes the height 0.
#include "compiled/block_axes/block_axes.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"

namespace grasp_points {
using namespace model_steps;

// The literals of a grasp-line point reader.
struct LineLits {
  UL atr, msg;
  double fail, at[3];
};

// Point `atr` of grasp line b in the frame of block object a, in the world.
inline double LinePoint(double a, double b, const LineLits& L) {
  double R = Ring();
  NumberCopy(b, L.atr, R);
  double r = L.fail;
  if (Empty(R)) {
    sf22818(L.msg);
    sf22805(a);
    sf22805(b);
  } else {
    double p = sfNewPoi(sfNthNum(R, L.at[0]), sfNthNum(R, L.at[1]), sfNthNum(R, L.at[2]));
    r = sf29825(p, a);
    sfDelPoi(p);
  }
  Drop(R, true);
  return r;
}

// True when local point record r belongs to block object a and key b.
inline bool LocalOf(double r, double a, double b) { return Eq(Get(r, kLocalKey), b) && Eq(Get(r, kLocalBlock), a); }

}  // namespace grasp_points

double sf34125(double v1, double v2) {
  VORN_ENTER(grasp_points, 34125, v1, v2);
  const LineLits L{106378, 553308, oVC(543240), {oVC(554225), oVC(555488), oVC(555838)}};
  return Leave(LinePoint(v1, v2, L));
}

double sf34133(double v1, double v2) {
  VORN_ENTER(grasp_points, 34133, v1, v2);
  const LineLits L{106373, 556397, oVC(544094), {oVC(553314), oVC(545287), oVC(552464)}};
  return Leave(LinePoint(v1, v2, L));
}

double sf34140(double v1, double v2) {
  VORN_ENTER(grasp_points, 34140, v1, v2);
  const double empty = oVC(553246), none = oVC(549278);
  const double at[3] = {oVC(544554), oVC(554433), oVC(547080)};
  double L = Ring(), N = Ring();
  Values(kLocalList, kLocalListAtr, L);
  double r7s = none;
  if (Empty(L)) {
    sf22818(554394);
    sfTrWord(135025);
    sfTrNum(v2);
    r7s = empty;
  } else {
    double found = 0.0;
    Walk(L, [&](double r) {
      if (CodeOf(found) == 0 && LocalOf(r, v1, v2)) found = r;
    });
    if (CodeOf(found) != 0) {
      NumberCopy(found, kLocalPoint, N);
      double p = sfNewPoi(sfNthNum(N, at[0]), sfNthNum(N, at[1]), sfNthNum(N, at[2]));
      r7s = sf29825(p, v1);
      sfDelPoi(p);
    }
  }
  Drop(N, true);
  Drop(L);
  return Leave(r7s);
}

double sf34162(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(grasp_points, 34162, v1, v2, v3, v4, v5);
  double r = sfNewRing();
  Store(kLocalList, kLocalListAtr, r);
  Store(r, kLocalBlock, v1);
  Store(r, kLocalKey, v2);
  for (double x : {v3, v4, v5}) Store(r, kLocalPoint, x);
  return Leave(r);
}

double sf34151(double v1, double v2) {
  VORN_ENTER(grasp_points, 34151, v1, v2);
  const double done = oVC(547875);
  double L = Ring();
  Values(kLocalList, kLocalListAtr, L);
  Walk(L, [&](double r) {
    if (!LocalOf(r, v1, v2)) return;
    sf18500(r, kLocalKey);
    sf18500(r, kLocalBlock);
    sfDelAtr(r, kLocalPoint);
    Delete(kLocalList, kLocalListAtr, r);
    sfFreeIfEmpty(r);
  });
  Drop(L);
  return Leave(done);
}

double sf34356(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(grasp_points, 34356, v1, v2, v3, v4, v5);
  const double qi = oVC(564744), qj = oVC(564827), tol = oVC(564815), same = oVC(564807), flip = oVC(564800);
  const double sideCut = oVC(564779), up = oVC(564799);
  double P1 = sf34125(v1, v2), P2 = sf34133(v1, v2), Q = sf31484(v1, qi, qj);
  double F = sf30914(P1, P2, Q);
  double r = sf30905(F, Q), s = sf30905(F, P1);
  double D1 = sf29683(P2, P1), D2 = sf29683(F, P1);
  if (Eq(sf29660(D1, D2, tol), same)) s = sfminus(flip, s);
  double sq = sfminus(sfmulti(r, r), sfmulti(v4, v4));
  double h = LtReal(sq, 0) ? 0.0 : sfSqrt(sq);
  if (Lt(v5, sideCut)) h = sfminus(up, h);
  sf34162(v3, v2, s, v4, h);
  for (double p : {P1, P2, Q, F, D1, D2}) FreePoint(p);
  return Leave(h);
}
