// Pose records: the frame of a block object recorded under a holder (three
// axis points in the frame of a reference object chosen by global 86864),
// pose records found again by block or by two keys, and a word and four
// numbers appended to the lists of an object; and a block turned to aim at
// a stored point (azimuth, elevation, then a turn about a third axis).
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/plane_geometry/plane_geometry.h"
#include "compiled/point_library/point_library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace pose_records {

using namespace library;

constexpr UL kPoses = 676651, kPoseBlock = 354859, kPoseFrame = 674069, kPoseNumbers = 640995;
constexpr UL kWordList = 640724, kNumberList = 86808, kLatest = 630804;

// A trace line with a label word, opened while global 86707 holds the
// cell's value.
inline bool TraceLine(UL cell, UL word) {
  if (!Eq(g86707, oVC(cell))) return false;
  sfTrCRLF();
  sfTrWord(word);
  return true;
}

// The first value c of (a, 676651) for which match(c) holds, tested while
// the answer still equals `open`; `none` when there is none.
template <class F>
inline double FindPose(double a, double none, double open, F&& match) {
  double found = none;
  double poses = Ring();
  Values(a, kPoses, poses);
  Walk(poses, [&](double c) {
    if (Eq(found, open) && match(c)) found = c;
  });
  Drop(poses);
  return found;
}

}  // namespace pose_records

double sf47054(double v1, double v2) {
  VORN_ENTER(pose_records, 47054, v1, v2);
  const double r = FindPose(v1, oVC(676426), oVC(676701), [&](double c) { return Eq(Get(c, kPoseBlock), v2); });
  return Leave(r);
}

double sf47064(double v1, double v2, double v3) {
  VORN_ENTER(pose_records, 47064, v1, v2, v3);
  const double r = FindPose(v1, oVC(672922), oVC(676301), [&](double e) {
    return Eq(Get(e, 670522), v3) && Eq(Get(e, 677619), v2);
  });
  return Leave(r);
}

double sf47210(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(pose_records, 47210, v1, v2, v3, v4, v5, v6, v7);
  double words = Ring(), nums = Ring();
  if (Eq(v7, oVC(670233))) {
    sf18500(v1, kWordList);
    sfDelAtr(v1, kNumberList);
  }
  sfDelAtr(v1, kLatest);
  Store(v1, kLatest, v2);
  Values(v1, kWordList, words);
  sfApndVal(v3, words);
  sf18500(v1, kWordList);
  sf19567(v1, kWordList, words);
  if (TraceLine(670786, 674428)) {
    sf22812(words);
    sfTrWord(kEnd);
  }
  NumberCopy(v1, kNumberList, nums);
  for (double x : {v2, v4, v5, v6}) sfApndNum(x, nums);
  sfDelAtr(v1, kNumberList);
  sf19574(v1, kNumberList, nums);
  if (TraceLine(674678, 659960)) {
    sf34457(nums);
    sfTrWord(kEnd);
  }
  Drop(nums, true);
  Drop(words);
  return Leave(oVC(657534));
}

double sf47032(double v1, double v2) {
  VORN_ENTER(pose_records, 47032, v1, v2);
  if (TraceLine(676815, 677090)) sfTrWord(v2);
  if (!Eq(sf47054(v1, v2), oVC(677365))) {
    sf35851(669461, oVC(674109));
    return Leave(oVC(669947));
  }
  const double g = g86864, noChoice = oVC(655246);
  double f = 0.0;
  if (!Eq(g, noChoice)) {
    f = Eq(g, oVC(677790)) ? g89762 : g;
  } else if (Eq(g, oVC(677740))) {
    f = FirstHolder(v2, kLink);
    if (Eq(f, oVC(677690))) {
      sf35851(677290, oVC(676915));
      return Leave(oVC(678190));
    }
    if (TraceLine(667472, 670013)) sf22805(f);
  } else {
    // No reference is chosen: the world's reference object stands in.
    f = g89762;
  }
  const double n = sfNewRing();
  Store(v1, kPoses, n);
  Store(n, kPoseBlock, v2);
  Store(n, kPoseFrame, f);
  const double q[3] = {sf31484(v2, oVC(674234), oVC(674773)), sf31484(v2, oVC(678046), oVC(666697)),
                       sf31484(v2, oVC(674698), oVC(673524))};
  double nums = Ring();
  for (double p : q) {
    const double l = sf29834(p, f);
    for (double x : {sfPoiX(l), sfPoiY(l), sfPoiZ(l)}) sfApndNum(x, nums);
    DropPoint(l);
    DropPoint(p);
  }
  sf19574(n, kPoseNumbers, nums);
  Drop(nums, true);
  return Leave(oVC(671408));
}

namespace pose_records {

// The point at positions (i, j, k) of the numbers of (a, list), taken in
// the frame of f to world co-ordinates.
inline double ListPoint(double a, double list, double f, UL i, UL j, UL k) {
  double nums = Ring();
  NumberCopy(a, list, nums);
  const double local = sfNewPoi(sfNthNum(nums, oVC(i)), sfNthNum(nums, oVC(j)), sfNthNum(nums, oVC(k)));
  Drop(nums, true);
  const double w = sf29825(local, f);
  DropPoint(local);
  return w;
}

}  // namespace pose_records

double sf46992(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(pose_records, 46992, v1, v2, v3, v4, v5);
  const double t = Eq(v4, oVC(674217)) ? v3 : v5;
  const double list = Eq(v4, oVC(674257)) ? 643159 : 619173;
  const double w = ListPoint(v1, list, v2, 674527, 674562, 674612);
  const double local = sf29834(w, t);
  const double x = sfPoiX(local), y = sfPoiY(local), z = sfPoiZ(local);
  DropPoint(w);
  DropPoint(local);
  double h = sfAtan2(x, y);
  const double r = sfSqrt(sfplus(sfmulti(x, x), sfmulti(y, y)));
  double v = sfminus(oVC(676132), sfAtan2(r, z));
  if (LtReal(h, oVC(676150))) h = sfplus(h, oVC(676168));
  if (LtReal(v, oVC(676178))) v = sfplus(v, oVC(676183));
  g90258 = sfdiv(sfmulti(h, oVC(676196)), oVC(676211));
  g90253 = sfdiv(sfmulti(v, oVC(676219)), oVC(676234));
  sf32332(t, oVC(676239), g90258);
  sf32332(t, oVC(676232), g90253);
  const double list2 = Eq(v4, oVC(676224)) ? 643159 : 619173;
  const double w4 = ListPoint(v1, list2, v2, 676215, 676205, 676202);
  const double q4 = sf31484(t, oVC(676173), oVC(676176));
  const double g = sf36108(t, oVC(676163), q4, w4);
  sf32332(t, oVC(676156), g);
  g90248 = g;
  DropPoint(w4);
  DropPoint(q4);
  if (TraceLine(676144, 676118)) sf46844(356726);
  if (TraceLine(676119, 676107)) sf46844(402367);
  return Leave(oVC(676108));
}
