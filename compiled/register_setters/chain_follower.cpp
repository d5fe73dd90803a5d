// The chain follower. An object that has been succeeded by another keeps a
// link to its successor under 1350702, so a fixed word that once named the
// object still leads to the object that stands for it now. sf18402 follows
// the links from a start object to the first object whose link value is the
// end value, and stores nothing.
//
// The walk is bounded by a pass counter that grows by a cell's step each
// pass: at the limit it shows the limit message and gives back the start
// object, which is what ends a cycle of links. A step of 0 (or one that wraps
// the counter) would never reach the limit; the walk therefore also stops
// after kLoopCap passes, reports it and ends as at the limit.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/register_setters/register_setters.h"
#include "compiled/library/library.h"

namespace chain_follower {
double x1349917, x10289, x1350593, x1350632, x1350689, x1350623, x1350680;
constexpr double kChainAtr = 1350702;
}  // namespace chain_follower

double sf18402(double v1) {
  VORN_ENTER_ANSWER(chain_follower, 18402, v1);
  x1349917 = oVC(1349917);
  x10289 = oVC(10289);
  x1350593 = oVC(1350593);
  x1350632 = oVC(1350632);
  x1350689 = oVC(1350689);
  x1350623 = oVC(1350623);
  x1350680 = oVC(1350680);
  double count = x1349917;
  double cur = v1;
  for (long pass = 1;; pass++) {
    count = sfplus(count, x10289);
    sfGeInt(count, x1350593);
    bool over = oifret == 1;
    if (!over && pass > library::kLoopCap) {
      ErMsgN("Er.ChainOvr=%ld", library::kLoopCap);
      over = true;
    }
    if (over) {
      sf35851(1350621, x1350623);
      r7s = v1;
      break;
    }
    sfEqint(cur, x1350632);
    if (oifret == 1) {
      sf35851(1350664, x1350680);
      r7s = v1;
      break;
    }
    double next = library::Get(cur, kChainAtr);
    sfEqint(next, x1350689);
    if (oifret == 1) {
      r7s = cur;
      break;
    }
    cur = next;
  }
  return Leave(r7s);
}
