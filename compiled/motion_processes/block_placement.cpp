// Small words around the motion processes: a block moved so that its centre
// lands on a point, on another block's centre or on a point of its own axis
// frame; axis points set from the centre or copied from another block; a
// new block made from a primitive; the points of a ring copied; the three
// global argument lists filled (87983 numbers, 87990 and 87996 values); the
// first words of the global pair list 88067 printed; and a process trial run
// with the blocks of two lists marked for the balloon checks.
#include "compiled/core_motion/core_motion.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace block_placement {

using namespace library;

constexpr UL kArgNumbers = 87983, kArgValues = 87990, kArgValues2 = 87996, kPairList = 88067;

// The centre of the block of block object a, left in the result point;
// false when a names no block (the result point is then another routine's).
inline bool Centre(double a) { return Eq(sfBlkCenter2(a), 1); }

// Sets the balloon-check mark of the block of every element of ring r to
// `mark`, except where the block number is `none`.
inline void MarkBlocks(double r, double none, double mark) {
  Walk(r, [&](double x) {
    const double n = Get(x, kBlockNumber);
    if (!Eq(n, none)) sPVb494(n, mark);
  });
}

}  // namespace block_placement

double sf36017(double v1, double v2, double v3, double v4) {
  VORN_ENTER(block_placement, 36017, v1, v2, v3, v4);
  const double done = oVC(580651);
  // Without a centre the block stays where it is.
  if (!Centre(v1)) return Leave(done);
  const double cx = sfResX(), cy = sfResY(), cz = sfResZ();
  sf30316(sfminus(v2, cx), sfminus(v3, cy), sfminus(v4, cz), v1);
  return Leave(done);
}

double sf36004(double v1, double v2) {
  VORN_ENTER(block_placement, 36004, v1, v2);
  const double done = oVC(582850);
  if (!Centre(v2)) return Leave(done);
  const double x = sfResX(), y = sfResY(), z = sfResZ();
  sf36017(v1, x, y, z);
  return Leave(done);
}

double sf36030(double v1, double v2, double v3) {
  VORN_ENTER(block_placement, 36030, v1, v2, v3);
  const double done = oVC(583932);
  const struct {
    double sel;
    double x, y, z;
  } axes[3] = {{oVC(582882), v3, oVC(583507), oVC(583732)},
               {oVC(584157), oVC(581173), v3, oVC(584357)},
               {oVC(583457), oVC(584207), oVC(584007), v3}};
  // A selector of no axis gives no local point: the block stays.
  for (const auto& k : axes) {
    if (!Eq(v2, k.sel)) continue;
    if (!Centre(v1)) break;
    const double c = sfNewPoi(sfResX(), sfResY(), sfResZ());
    const double local = sfNewPoi(k.x, k.y, k.z);
    const double w = sf29825(local, v1);
    sf30316(sfminus(sfPoiX(w), sfPoiX(c)), sfminus(sfPoiY(w), sfPoiY(c)), sfminus(sfPoiZ(w), sfPoiZ(c)), v1);
    for (double p : {c, local, w}) DropPoint(p);
    break;
  }
  return Leave(done);
}

double sf35990(double v1) {
  VORN_ENTER(block_placement, 35990, v1);
  const double point = oVC(579817), done = oVC(580090);
  if (!Centre(v1)) return Leave(done);
  const double x = sfResX(), y = sfResY(), z = sfResZ();
  sf34347(v1, point, x, y, z);
  return Leave(done);
}

double sf35981(double v1, double v2) {
  VORN_ENTER(block_placement, 35981, v1, v2);
  const double done = oVC(584061);
  const struct {
    UL f, p, to;
  } copies[3] = {{578135, 579620, 583286}, {580245, 580870, 583461}, {581495, 582786, 583886}};
  for (const auto& k : copies) {
    const double p = sf31484(v1, oVC(k.f), oVC(k.p));
    sf35404(v2, oVC(k.to), p);
    DropPoint(p);
  }
  return Leave(done);
}

double sf36117(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(block_placement, 36117, v1, v2, v3, v4, v5, v6, v7, v8);
  const double step = oVC(10289);
  const double n = sfBlkCount();
  sfSetEngParm(v5, v6, v7, oVC(584302), oVC(581713));
  sfDefPrim(v8, n);
  sfSetMoveParm(oVC(578605), v2, v3, v4);
  sfRbMoveBlock2(n, oVC(581710));
  sfSetBlkFaceVal(n, oVC(582654));
  Store(v1, kBlockNumber, n);
  sfSetBlkCount(sfplus(n, step));
  return Leave(n);
}

double sf35931(double v1, double v2) {
  VORN_ENTER(block_placement, 35931, v1, v2);
  const double done = oVC(580763);
  sfClearRing(v2);
  Walk(v1, [&](double p) { sfApndVal(sfNewPoi(sfPoiX(p), sfPoiY(p), sfPoiZ(p)), v2); });
  return Leave(done);
}

double sf35959(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(block_placement, 35959, v1, v2, v3, v4, v5, v6);
  // The number list holds number cells of its own: they go with it.
  FreeNums(kArgNumbers);
  sfClearRing(kArgValues);
  sfClearRing(kArgValues2);
  for (double x : {v1, v2, v3}) sfApndVal(x, kArgValues);
  for (double x : {v4, v5, v6}) sfApndNum(x, kArgNumbers);
  return Leave(0.0);
}

double sf35969(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8,
               double v9) {
  VORN_ENTER(block_placement, 35969, v1, v2, v3, v4, v5, v6, v7, v8, v9);
  const double mixed = oVC(586099), three = oVC(586767), five = oVC(586792), done = oVC(586817);
  if (Eq(v1, mixed)) {
    sfApndNum(v1, kArgNumbers);
    sfApndVal(v2, kArgValues2);
    sfApndVal(v3, kArgValues2);
    sfApndNum(v4, kArgNumbers);
  } else if (Eq(v1, three)) {
    for (double x : {v1, v2, v3}) sfApndNum(x, kArgNumbers);
  } else if (Eq(v1, five)) {
    for (double x : {v1, v2, v3, v4, v5}) sfApndNum(x, kArgNumbers);
  }
  return Leave(done);
}

double sf35859() {
  VORN_ENTER(block_placement, 35859);
  const double done = oVC(584467);
  sPVb413(oVC(584445), oVC(584450));
  sfTrCRLF();
  sfTrCRLF();
  sfTrWord(584465);
  // Pairs from the first element: the first of each is printed; the walk
  // ends at the head, also after the first element of a pair.
  LoopGuard g;
  double c = sfNextCell(kPairList);
  while (!Eq(c, kPairList) && CodeOf(c) != 0) {
    const double w = sfCellVal(c);
    sfTrCRLF();
    sfTrWord(w);
    sfPrtWord(w);
    c = WalkNext(c, kPairList, g);
    if (Eq(c, kPairList)) break;
    c = WalkNext(c, kPairList, g);
  }
  sfTrCRLF();
  return Leave(done);
}

double sf33132(double v1, double v2, double v3) {
  VORN_ENTER(block_placement, 33132, v1, v2, v3);
  if (Eq(g87955, oVC(588893))) return Leave(v1);
  sPVb495();
  MarkBlocks(v2, oVC(588898), oVC(588903));
  MarkBlocks(v3, oVC(588908), oVC(588913));
  sDSR();
  return sf33144(v1, v2);
}
