// The pair of fixed block objects 357021 and 516131: the partner of a
// member, the members of the pair word 336325, the member tests, and the
// reach tests that use the pair's geometry (a block resting on the partner,
// the far end of a block within reach of a member's centre). Heights are Y;
// horizontal distances are taken over X and Z.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/library/library.h"

namespace pair_reach {

using namespace library;

}  // namespace pair_reach

double sf33506(double v1) {
  VORN_ENTER(pair_reach, 33506, v1);
  double r = oVC(518461);
  if (Eq(v1, kPalm)) r = kOtherPalm;
  if (Eq(v1, kOtherPalm)) r = kPalm;
  return Leave(r);
}

double sf33514(double v1) {
  VORN_ENTER(pair_reach, 33514, v1);
  const double yesIf = oVC(515921), yes = oVC(518265), noIf = oVC(512089), no = oVC(518310);
  if (Eq(v1, kPalm)) return LeaveWith(yes, yesIf);
  return LeaveWith(no, noIf);
}

double sf33522(double v1) {
  VORN_ENTER(pair_reach, 33522, v1);
  const double yesIf = oVC(518344), yes = oVC(515877), noIf = oVC(518276), no = oVC(518448);
  if (Eq(v1, kOtherPalm)) return LeaveWith(yes, yesIf);
  return LeaveWith(no, noIf);
}

double sf33530(double v1) {
  VORN_ENTER(pair_reach, 33530, v1);
  const double other = oVC(516292);
  return Leave(Eq(v1, kHand) ? (double)kPalm : other);
}

double sf33538(double v1) {
  VORN_ENTER(pair_reach, 33538, v1);
  const double other = oVC(518179);
  return Leave(Eq(v1, kHand) ? (double)kOtherPalm : other);
}

double sf33479(double v1, double v2, double v3, double v4) {
  VORN_ENTER(pair_reach, 33479, v1, v2, v3, v4);
  const double highIf = oVC(518065), high = oVC(519789), lowIf = oVC(516120), low = oVC(518882),
               farIf = oVC(519563), far = oVC(519688), reachIf = oVC(519007), reach = oVC(518011);
  double xa = sfPoiX(v1), ya = sfPoiY(v1), za = sfPoiZ(v1);
  double xb = sfPoiX(v2), yb = sfPoiY(v2), zb = sfPoiZ(v2);
  if (GtReal(ya, sfplus(yb, v3))) return LeaveWith(high, highIf);
  if (GtReal(yb, ya)) return LeaveWith(low, lowIf);
  double dx = sfminus(xa, xb), dz = sfminus(za, zb);
  double h = sfSqrt(sfplus(sfmulti(dx, dx), sfmulti(dz, dz)));
  if (GtReal(h, v4)) return LeaveWith(far, farIf);
  return LeaveWith(reach, reachIf);
}

double sf33811(double v1, double v2, double v3) {
  VORN_ENTER(pair_reach, 33811, v1, v2, v3);
  double r = sf33647(sf33506(v1), v2, v3);
  return LeaveWith(r, r);
}

double sf33826(double v1, double v2, double v3, double v4) {
  VORN_ENTER(pair_reach, 33826, v1, v2, v3, v4);
  double m = sf33545(v1);
  double a2 = sf33506(v1);
  double m2 = sf33545(a2);
  double r = Ring();
  sf33427(v2, r);
  double p = sf33436(m2, r);
  double res = sf33479(p, m, v3, v4);
  DropPoints({m, m2});
  Walk(r, [](double q) { DropPoints({q}); });
  Drop(r);
  return LeaveWith(res, res);
}
