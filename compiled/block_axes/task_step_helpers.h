// Steps that the task words of this section share: the grasp point of an
// object in world co-ordinates, an axis point of a block as a new point,
// and the link closure of an object stored as a task record's objects.
#pragma once

#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/point_library.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace task_steps {

using namespace library;

inline constexpr UL kTaskObjects = 471509;

// The grasp point of object e (its three numbers under 106844 at positions
// i, j, k) in world co-ordinates, as a new point; 0 when e has no offset.
inline double GraspPoint(double e, double i, double j, double k) {
  double vals = Ring(), nums = Ring();
  Values(e, kGraspPoint, vals);
  sfCpyAryN(vals, nums);
  Drop(vals);
  sfIsEmpty(nums);
  if (oifret == 1) {
    Drop(nums);
    return 0.0;
  }
  double x = sfNthNum(nums, i), y = sfNthNum(nums, j), z = sfNthNum(nums, k);
  Drop(nums, true);
  double own = sfNewPoi(x, y, z);
  double g = sf29825(own, e);
  sfDelPoi(own);
  return g;
}

// Axis point (p, o) of block n as a new point; the world's origin when the
// engine cannot give it (a block number past its tables).
inline double AxisPoint(double n, double p, double o) {
  if (sfGetAxisXYZ(n, p, o) == 0.0) return sfNewPoi(0.0, 0.0, 0.0);
  return sfNewPoi(sfResX(), sfResY(), sfResZ());
}

// a joins the task list (once); b and everything linked to it become a's
// task objects.
inline void ListTask(double a, double b) {
  sfApndVal(a, kTaskList);
  sfUniqAry(kTaskList);
  double r = Ring();
  sf24208(b, r);
  sf19567(a, kTaskObjects, r);
  Drop(r);
}

}  // namespace task_steps
