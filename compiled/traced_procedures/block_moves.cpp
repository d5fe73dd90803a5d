// Block moves between blocks, the turn about the lower axis, the two-arm
// candidate call and the redraw step.
//
// The centre of a block comes from the engine's result point straight after
// sfBlkCenter2; a block word the engine does not know leaves that point as
// the previous call left it, and the words go on with it. A block object
// names its block by its number under 108712.
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "tlan/primitives/entries.h"

namespace block_moves {

using namespace library;


struct Centre {
  double x = 0.0, y = 0.0, z = 0.0;
};

inline Centre CentreOf(double name) {
  Centre c;
  sfBlkCenter2(name);
  c.x = sfResX();
  c.y = sfResY();
  c.z = sfResZ();
  return c;
}

}  // namespace block_moves

double sf28621(double v1, double v2) {
  VORN_ENTER_ANSWER(block_moves, 28621, v1, v2);
  const double done = oVC(339198);
  const double ox = oVC(356699), dvx = oVC(361744);
  const double oy = oVC(360738), dvy = oVC(357746);
  const double oz = oVC(359616), dvz = oVC(361738);
  const double angle = oVC(362713), none = oVC(347443), sw = oVC(351118);
  sfTrWord(363202);
  Centre a = CentreOf(v1), b = CentreOf(v2);
  double dx = sfminus(ox, sfdiv(sfminus(a.x, b.x), dvx));
  double dy = sfminus(oy, sfdiv(sfminus(a.y, b.y), dvy));
  double dz = sfminus(oz, sfdiv(sfminus(a.z, b.z), dvz));
  sfSetMoveParm(angle, dx, dy, dz);
  double n = Get(v1, kBlockNumber);
  if (!Eq(n, none))
    sfRbMoveBlock2(n, sw);
  else
    sf22818(357366);
  r7s = done;
  return Leave(r7s);
}

double sf28630(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(block_moves, 28630, v1, v2, v3);
  const double s1 = oVC(362308), s2 = oVC(362933), s3 = oVC(349093);
  const double unknown = oVC(352218), noBlock = oVC(353272), done = oVC(358352);
  double s = 0.0;
  if (Eq(v2, 314965))
    s = s1;
  else if (Eq(v2, 317068))
    s = s2;
  else if (Eq(v2, 311441))
    s = s3;
  else {
    return Leave(unknown);
  }
  if (sfHasPlainVal(v1, kBlockNumber) != 1) {
    sf22818(347022);
    r7s = noBlock;
  } else {
    double n = Get(v1, kBlockNumber);
    sPVb379(n, s, v3);
    r7s = done;
  }
  return Leave(r7s);
}

double sf28643(double v1, double v2) {
  VORN_ENTER_ANSWER(block_moves, 28643, v1, v2);
  const double noLink = oVC(361501), rNoLink = oVC(362738);
  const double noHanger = oVC(347493), rNoHanger = oVC(361078);
  const double index = oVC(362552), done = oVC(359996);
  double p = Get(v1, kLink);
  if (Eq(p, noLink)) {
    sf22818(362639);
    return Leave(rNoLink);
  }
  double u = FirstHolder(v1, kLink);
  if (Eq(u, noHanger)) {
    sf22818(351923);
    return Leave(rNoHanger);
  }
  double P = sf28652(u, v2);
  double x = sfPoiX(P), y = sfPoiY(P), z = sfPoiZ(P);
  sfDelPoi(P);
  sPVb377(v1, p, x, y, z, index);
  r7s = done;
  return Leave(r7s);
}

double sf28652(double v1, double v2) {
  VORN_ENTER(block_moves, 28652, v1, v2);
  Centre a = CentreOf(v1), b = CentreOf(v2);
  double d = sf28695(a.x, a.y, a.z, b.x, b.y, b.z);
  double v = sfBlkVol(Get(v2, kBlockNumber));
  // Two blocks with one centre have no line between them: the point is that
  // centre, and the volume is not divided by a zero distance.
  double k = 0.0;
  if (sfEqReal(d, 0.0) != 1) k = sfdiv(v, d);
  double r7s = sfNewPoi(sfplus(sfmulti(sfminus(a.x, b.x), k), b.x), sfplus(sfmulti(sfminus(a.y, b.y), k), b.y),
                        sfplus(sfmulti(sfminus(a.z, b.z), k), b.z));
  return Leave(r7s);
}

double sf28695(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(block_moves, 28695, v1, v2, v3, v4, v5, v6);
  double dx = sfminus(v1, v4), dy = sfminus(v2, v5), dz = sfminus(v3, v6);
  double s = sfplus(sfplus(sfmulti(dx, dx), sfmulti(dy, dy)), sfmulti(dz, dz));
  return Leave(sfSqrt(s));
}

double sf24979() {
  VORN_ENTER_ANSWER(block_moves, 24979);
  const double win = oVC(357929);
  sfDrawAllPlanesWin(win);
  return Leave(r7s);
}
