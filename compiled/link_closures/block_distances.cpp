// Block centres and distances.
//
// A point object holds x, y and z as its numbers under the number attribute
// 108662. A word that writes one first removes the attribute and then stores
// the three numbers in order; a word that reads one copies the numbers into a
// work ring, takes the components at the places its literal cells give and
// frees the copies before it returns. A block object holds its block number
// under 108712 and is named by its own word where the run-time library asks
// for a block's name.
//
// The geometry (block centre, projection onto a face's plane, volume) is the
// run-time library's: it leaves a point in its three result doubles, which
// these words move into the store at once. sf24479 works through the two
// fixed scratch points 226042 (the centre) and 232623 (its projection), so a
// call leaves the points of its own block and face there.
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/point_steps.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace block_distances {

using namespace library;

constexpr double kBlockCentre = 226042, kFoot = 232623;

using point_steps::Xyz;

// The point of object o, its components taken at the places k1, k2, k3.
inline Xyz ReadPoint(double o, double k1, double k2, double k3) {
  double V = Ring(), N = Ring();
  Values(o, kXyz, V);
  sfCpyAryN(V, N);
  Drop(V);
  Xyz p{sfNthNum(N, k1), sfNthNum(N, k2), sfNthNum(N, k3)};
  Drop(N, true);
  return p;
}

// o's point := the result point of the geometric routine that ran last.
inline void WriteResultPoint(double o) {
  double x = sfResX(), y = sfResY(), z = sfResZ();
  sfDelAtr(o, kXyz);
  Store(o, kXyz, x);
  Store(o, kXyz, y);
  Store(o, kXyz, z);
}

}  // namespace block_distances

double sf24437(double v1) {
  VORN_ENTER_ANSWER(block_distances, 24437, v1);
  const double none = oVC(232558), rNone = oVC(228693);
  double n = Get(v1, kBlockNumber);
  if (Eq(n, none)) {
    sf22818(226457);
    sf22818(v1);
    r7s = rNone;
  } else {
    r7s = sfBlkVol(n);
  }
  return Leave(r7s);
}

double sf24511(double v1, double v2) {
  VORN_ENTER_ANSWER(block_distances, 24511, v1, v2);
  sfBlkCenter2(v1);
  WriteResultPoint(v2);
  return Leave(r7s);
}

double sf24519(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(block_distances, 24519, v1, v2, v3);
  const double kx = oVC(233321), ky = oVC(229359), kz = oVC(231661);
  Xyz p = ReadPoint(v1, kx, ky, kz);
  sfNewNodeTagged(p.x, p.y, p.z, v2);
  WriteResultPoint(v3);
  return Leave(r7s);
}

double sf24469(double v1, double v2) {
  VORN_ENTER(block_distances, 24469, v1, v2);
  const double px = oVC(231808), py = oVC(231483), pz = oVC(232202);
  const double qx = oVC(228556), qy = oVC(232136), qz = oVC(229542);
  const double s0 = oVC(228010);
  Xyz p = ReadPoint(v1, px, py, pz);
  Xyz q = ReadPoint(v2, qx, qy, qz);
  double s = s0;
  double d = sfminus(p.x, q.x);
  s = sfplus(s, sfmulti(d, d));
  d = sfminus(p.y, q.y);
  s = sfplus(s, sfmulti(d, d));
  d = sfminus(p.z, q.z);
  s = sfplus(s, sfmulti(d, d));
  return Leave(sfSqrt(s));
}

double sf24479(double v1, double v2) {
  VORN_ENTER(block_distances, 24479, v1, v2);
  sf24511(v1, kBlockCentre);
  sf24519(kBlockCentre, v2, kFoot);
  return Leave(sf24469(kBlockCentre, kFoot));
}
