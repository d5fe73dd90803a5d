// Block-centre distances, approach records and balloon placement: the floor
// distance of two named blocks and whether it is within reach; the start of
// an approach (its first distance kept, a move record left for the block)
// and whether it has gained ground; a plain distance test; and the balloons
// or mass points of a block brought into world co-ordinates.
//
// The floor is the x-z plane. A name without a block has no centre: the
// engine's result point is not read then, the blocks count as out of reach,
// the kept distance stays as it was and no move record is made; a point
// stored about the centre of a block whose centre the engine cannot find is
// reported as one of a block object without a block number.
#include "compiled/model_blocks/model_steps.h"
#include "compiled/range_records/range_records.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace centre_distances {
using namespace model_steps;

// The centres of the blocks named a and b, and their difference a - b;
// false when either has no block.
inline bool Centres(double a, double b, Xyz& ca, Xyz& cb, Xyz& d) {
  if (sfBlkCenter2(a) != 1) return false;
  ca = ResultXyz();
  if (sfBlkCenter2(b) != 1) return false;
  cb = ResultXyz();
  d = Xyz{sfminus(ca.x, cb.x), sfminus(ca.y, cb.y), sfminus(ca.z, cb.z)};
  return true;
}

inline double Square(double x) { return sfmulti(x, x); }

}  // namespace centre_distances

double sf34006(double v1, double v2) {
  VORN_ENTER(centre_distances, 34006, v1, v2);
  sfTrWord(549479);
  sfTrWord(v1);
  sfTrWord(v2);
  Xyz ca, cb, d;
  if (!Centres(v1, v2, ca, cb, d)) return Leave(134868);
  double full = sfSqrt(sfplus(sfplus(Square(d.x), Square(d.y)), Square(d.z)));
  double F = sfSqrt(sfplus(Square(d.x), Square(d.z)));
  g90248 = F;
  sfTrWord(554343);
  sfTrReal(full);
  sfTrWord(553121);
  sfTrReal(F);
  sfTrWord(544938);
  for (double x : {ca.x, ca.y, ca.z}) sfTrReal(x);
  sfTrWord(552743);
  for (double x : {cb.x, cb.y, cb.z}) sfTrReal(x);
  return Leave(!GtReal(F, oVC(552788)) ? kYes : 134868);
}

double sf33997(double v1, double v2) {
  VORN_ENTER(centre_distances, 33997, v1, v2);
  sfTrWord(552070);
  sfTrWord(v1);
  sfTrWord(v2);
  sf34006(v1, v2);
  g90253 = g90248;
  Xyz ca, cb, d;
  if (Centres(v1, v2, ca, cb, d)) {
    double x = sfminus(oVC(544378), sfdiv(d.x, oVC(552320)));
    double z = sfminus(oVC(550608), sfdiv(d.z, oVC(544858)));
    sfTrWord(552568);
    sfTrReal(x);
    sfTrReal(z);
    sf30568(x, oVC(552818), z, oVC(549359), oVC(552567), oVC(554152), v1);
    g88636 = oVC(552416);
  }
  return Leave(oVC(543260));
}

double sf34017(double v1, double v2) {
  VORN_ENTER(centre_distances, 34017, v1, v2);
  sfTrWord(541984);
  sfTrWord(v1);
  sfTrWord(v2);
  if (LtReal(g90253, oVC(551620))) return Leave(oVC(544188));
  double r = oVC(546298);
  sf34006(v1, v2);
  if (LtReal(sfplus(g90248, oVC(541893)), g90253)) r = oVC(553243);
  sfTrWord(552839);
  sfTrReal(g90248);
  sfTrReal(g90253);
  sfTrWord(551810);
  sfTrNum(r);
  return Leave(r);
}

double sf34386(double v1, double v2, double v3) {
  VORN_ENTER(centre_distances, 34386, v1, v2, v3);
  sfTrWord(559196);
  sf22805(v1);
  sf22805(v2);
  sfTrReal(v3);
  Xyz ca, cb, d;
  bool near = Centres(v1, v2, ca, cb, d) &&
              !GtReal(sfSqrt(sfplus(sfplus(Square(d.x), Square(d.y)), Square(d.z))), v3);
  return Leave(near ? oVC(559446) : oVC(564130));
}

double sf33182(double v1, double v2) {
  VORN_ENTER(centre_distances, 33182, v1, v2);
  const double noBlock = oVC(548356), i0 = oVC(553376), step = oVC(553381), noBlock2 = oVC(553386);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, noBlock)) {
    sf22818(553369);
    sf22818(v1);
    return Leave(oVC(553371));
  }
  double count = Get(v1, 106517);
  long turns = 0;
  for (double i = i0; Lt(i, count); i = sfplus(i, step)) {
    if (++turns > kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    if (Eq(Get(v1, 508778), 511043)) {
      bool has = sfBlkCenter2(v1) == 1;
      Xyz c = ResultXyz();
      double m = Get(v1, kBlockNumber);
      if (Eq(m, noBlock2) || !has) {
        sf22818(553398);
        sf22818(v1);
        continue;
      }
      sPVb504(m, i, c.x, c.y, c.z, v2);
    } else {
      sPVb503(n, i, v2);
    }
  }
  return Leave(oVC(553400));
}
