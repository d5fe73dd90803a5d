// Copies of pending motions and the clean-up of an object's motion.
//
// A moving object keeps its motion record under 402043 (remaining amounts
// 107914, 107462, 107473, 107484 with their copies 107269, 107279, 107293,
// 107307) and its pending turns about its own axes on itself (remaining
// amounts 107994, 108005, 108020 with their copies 107323, 107343, 107363).
// A caller copies the amounts before a trial and copies them back or
// removes the copies afterwards. The copy chooses by whether the member
// hangs on a parent, the copy back and the removal by whether it has a
// motion record; callers rely on that.
#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/value_steps.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/point_library/library_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace motion_copies {

using namespace library;
using namespace axis_word_literals;
using value_steps::RemoveAtr;

// (amount, copy) of the motion record and of the object's own axes
constexpr UL kRecordPairs[4][2] = {{107914, 107269}, {107462, 107279}, {107473, 107293}, {107484, 107307}};
constexpr UL kOwnPairs[3][2] = {{107994, 107323}, {108005, 107343}, {108020, 107363}};
constexpr UL kRecordPoints[3] = {107867, 107881, 107891};
constexpr UL kRecordFields[9] = {107935, 107379, 107914, 107449, 107462, 107468, 107473, 107479, 107484};
constexpr UL kOwnTurns[6] = {107399, 107994, 107419, 108005, 107435, 108020};

template <size_t N>
void CopyPairs(double o, const UL (&pairs)[N][2], bool back) {
  for (const auto& p : pairs) {
    UL from = back ? p[1] : p[0], into = back ? p[0] : p[1];
    sf21422(o, into, Get(o, from));
  }
}

}  // namespace motion_copies

// literals: 0 'none' of the parent query, 1 'none' of the motion record
double sf30585(double v1) {
  VORN_ENTER_ANSWER(motion_copies, 30585, v1);
  const double noParent = Lit(kS30585, 0), none = Lit(kS30585, 1);
  Walk(v1, [&](double e) {
    if (Eq(FirstHolder(e, kLink), noParent)) {
      double n = Get(e, kHeld);
      if (!Eq(n, none)) CopyPairs(n, kRecordPairs, false);
    } else {
      CopyPairs(e, kOwnPairs, false);
    }
  });
  return Leave(r7s);
}

// literals: 0 'none' of the motion record
double sf30593(double v1) {
  VORN_ENTER_ANSWER(motion_copies, 30593, v1);
  const double none = Lit(kS30593, 0);
  Walk(v1, [&](double e) {
    double n = Get(e, kHeld);
    if (!Eq(n, none))
      CopyPairs(n, kRecordPairs, true);
    else
      CopyPairs(e, kOwnPairs, true);
  });
  return Leave(r7s);
}

// literals: 0 'none' of the motion record
double sf30602(double v1) {
  VORN_ENTER_ANSWER(motion_copies, 30602, v1);
  const double none = Lit(kS30602, 0);
  Walk(v1, [&](double e) {
    double n = Get(e, kHeld);
    if (!Eq(n, none)) {
      for (const auto& p : kRecordPairs) RemoveAtr(n, p[1]);
    } else {
      for (const auto& p : kOwnPairs) RemoveAtr(e, p[1]);
    }
  });
  return Leave(r7s);
}

// literals: [432624] stage threshold, [434523] the switch value of global
// 89040, [433870] 'none' of the motion record, [434560] result; block: 0 the
// trace literal of switch 86740, 1 'none' of the record's points
double sf30549(double v1) {
  VORN_ENTER_ANSWER(motion_copies, 30549, v1);
  const double stage = oVC(432624), sw = oVC(434523), none = oVC(433870), done = oVC(434560);
  const double traceOn = Lit(kS30549, 0), noPoint = Lit(kS30549, 1);
  sfGeReal(g90695, stage);
  if (oifret == 1) {
    g89040 = sw;
    sf31618(v1);
  }
  if (Eq(g86740, traceOn)) {
    sfTrWord(433620);
    sf22805(v1);
  }
  double R = Ring();
  sf24208(v1, R);
  double n = Get(v1, kHeld);
  if (!Eq(n, none)) {
    double p[3];
    for (int k = 0; k < 3; k++) p[k] = Get(n, kRecordPoints[k]);
    for (UL a : kRecordPoints) RemoveAtr(n, a);
    for (double q : p)
      if (!Eq(q, noPoint) && library_steps::IsPoint(q)) sfDelPoi(q);
    for (UL a : kRecordFields) RemoveAtr(n, a);
    // The record leaves a first: while a still holds it, its ring is not
    // empty and it could never be freed.
    sf18500(v1, kHeld);
    sfFreeIfEmpty(n);
  }
  Walk(R, [&](double o) {
    for (UL a : kOwnTurns) RemoveAtr(o, a);
  });
  Drop(R);
  r7s = done;
  return Leave(r7s);
}

double sf19787(double v1) {
  VORN_ENTER_ANSWER(motion_copies, 19787, v1);
  sf18500(v1, 125878);
  return Leave(r7s);
}

// literals: 0 result
double sf31531() {
  VORN_ENTER_ANSWER(motion_copies, 31531);
  const double done = Lit(kS31531, 0);
  double S = Ring();
  Values(426252, 443202, S);
  Walk(S, [&](double x) { sf18500(x, 444077); });
  Drop(S);
  r7s = done;
  return Leave(r7s);
}
