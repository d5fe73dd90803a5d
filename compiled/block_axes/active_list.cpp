// The active list of the agenda: the values of (209698, 151214), the items
// waiting to be worked on. sf22960 picks the first selectable item of a ring
// (held-back and waiting items are passed over), sf22951 adds the item the
// last step handed back, picks the next one, makes its context current and
// writes the list back without it. The list is written back only when an
// item is chosen: every stop leaves it as it was.
//
// Literal cells, in the block of point_hub_steps.h:
//   sf22960: empty 0, none 1, blocked 2; the preference threshold 3; the
//            preference choice's none 4.
//   sf22951: no-item 0; the clear literal 1 and count 2; list-emptied 3;
//            the stop literals of a take without an item 4, 5 and with a
//            handed-back item 6, 7; no context object 8; no context record
//            9; the none values of the context object 10 and record 11.
// sf22951 tests the results of sf22960 by that word's own literals: none and
// empty (nothing to choose) stop as the first case, blocked as the second.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace active_list {

using namespace library;
using namespace point_hub_steps;

constexpr UL kReady = 194192, kReadyMark = 194198;
constexpr UL kHeldBack = 451786;

}  // namespace active_list

double sf22960(double v1) {
  VORN_ENTER(active_list, 22960, v1);
  const double empty = HubLit(kSlot22960, 0), none = HubLit(kSlot22960, 1), blocked = HubLit(kSlot22960, 2);
  const double prefLevel = HubLit(kSlot22960, 3), prefNone = HubLit(kSlot22960, 4);
  double r7s = empty;
  if (sfIsEmpty(v1) == 1) {
    return Leave(r7s);
  }
  if (AtLevel(prefLevel)) {
    sf27059(v1);
    if (oifret == 1) {
      sf22818(451476);
      double c = sf27067(v1);
      if (!Eq(c, prefNone)) {
        r7s = c;
        return Leave(r7s);
      }
    }
  }
  double chosen = 0.0;
  bool isBlocked = false, found = false;
  Walk(v1, [&](double x) {
    if (found) return;
    if (CodeOf(Get(x, kHeldBack)) != 0) {
      sfTrCRLF();
      sfTrWord(451851);
      isBlocked = true;
      return;
    }
    if (CodeOf(Get(x, kWaitsFor)) != 0) {
      isBlocked = true;
      return;
    }
    chosen = x;
    found = true;
  });
  if (found) {
    if (Eq(Get(chosen, kReady), kReadyMark)) sfPrtWord(452046);
    r7s = chosen;
  } else {
    r7s = isBlocked ? blocked : none;
  }
  return Leave(r7s);
}

double sf22951(double v1) {
  VORN_ENTER(active_list, 22951, v1);
  double L[12];
  for (UL k = 0; k < 12; k++) L[k] = HubLit(kSlot22951, k);
  const double noItem = L[0], clearLit = L[1], clearCount = L[2], emptied = L[3];
  const double cEmpty = HubLit(kSlot22960, 0), cNone = HubLit(kSlot22960, 1), cBlocked = HubLit(kSlot22960, 2);
  double r7s = v1;
  if (Eq(Get(v1, kReady), kReadyMark)) {
    return Leave(r7s);
  }
  double C = Ring();
  Values(kListObject, kList, C);
  double n = sfRingLen(C);
  sfTrCRLF();
  sfTrWord(457218);
  sf22812(C);
  sfTrWord(135084);
  if (Eq(v1, clearLit) && Eq(n, clearCount)) {
    sf18500(kListObject, kList);
    Drop(C);
    r7s = emptied;
    return Leave(r7s);
  }
  bool handed = !Eq(v1, noItem);
  if (handed) sfApndVal(v1, C);
  double c = sf22960(C);
  if (Eq(c, cNone) || Eq(c, cEmpty)) {
    if (!handed) {
      sfTrCRLF();
      sfTrWord(457267);
    } else {
      sfTrCRLF();
      sfTrWord(457363);
    }
    Drop(C);
    r7s = handed ? L[6] : L[4];
    return Leave(r7s);
  }
  if (Eq(c, cBlocked)) {
    Drop(C);
    r7s = handed ? L[7] : L[5];
    return Leave(r7s);
  }
  if (!(handed && Eq(c, v1))) {
    sfTrWord(457416);
    sfTrWord(c);
    double d = sf22997(c);
    if (Eq(d, L[10])) {
      sf22818(457437);
      Drop(C);
      r7s = L[8];
      return Leave(r7s);
    }
    double e = Get(d, kRecordClass);
    if (Eq(e, L[11])) {
      sfPrtWord(457468);
      Drop(C);
      r7s = L[9];
      return Leave(r7s);
    }
    sf22989(e, kDeriveRing);
  }
  sfRemoveVal(c, C);
  sf18500(kListObject, kList);
  sf19567(kListObject, kList, C);
  Drop(C);
  r7s = c;
  return Leave(r7s);
}
