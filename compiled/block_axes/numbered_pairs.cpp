// Numbered pair lists: the answers collected for a query record, one entry
// object per pair under 466541 of the list's object, in store order. An entry
// holds its number (106901, the count of entries right after it was added)
// and the pair's two values (106911, 106917).
//
// Literal cells: the results of sf31799 and sf31807 are cells 466955 and
// 467246; the not-found and none literals of the readers lie in the block of
// point_hub_steps.h (sf31813 and sf31820: not-found 0, none 1).
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/point_hub_steps.h"

namespace numbered_pairs {

using namespace point_hub_steps;

constexpr UL kPairEntries = 466541, kPairNumber = 106901, kFirst = 106911, kPairSecond = 106917;

// The value under a of the k-th entry of o's list, or the not-found literal.
// A position past the end reads as 0, which no entry is, whatever the none
// literal holds.
inline double NthPairValue(double o, double k, double a, double notFound, double none) {
  double r = Ring();
  Values(o, kPairEntries, r);
  double e = sfNthVal(r, k);
  Drop(r);
  if (CodeOf(e) == 0 || Eq(e, none)) return notFound;
  return Get(e, a);
}

// Removes every value of (o, a), number variables included.
inline void RemoveAll(double o, double a) {
  if (sfIsNumAtr(a) == 1)
    sfDelAtr(o, a);
  else
    sf18500(o, a);
}

}  // namespace numbered_pairs

double sf31790(double v1) {
  VORN_ENTER_ANSWER(numbered_pairs, 31790, v1);
  double r = Ring();
  Values(v1, kPairEntries, r);
  r7s = sfRingLen(r);
  Drop(r);
  return Leave(r7s);
}

double sf31799(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(numbered_pairs, 31799, v1, v2, v3);
  const double done = oVC(466955);
  double e = sfNewRing();
  Store(v1, kPairEntries, e);
  double n = sf31790(v1);
  Store(e, kPairNumber, n);
  Store(e, kFirst, v2);
  Store(e, kPairSecond, v3);
  r7s = done;
  return Leave(r7s);
}

double sf31813(double v1, double v2) {
  VORN_ENTER(numbered_pairs, 31813, v1, v2);
  const double notFound = HubLit(kSlot31813, 0), none = HubLit(kSlot31813, 1);
  return Leave(NthPairValue(v1, v2, kFirst, notFound, none));
}

double sf31820(double v1, double v2) {
  VORN_ENTER(numbered_pairs, 31820, v1, v2);
  const double notFound = HubLit(kSlot31820, 0), none = HubLit(kSlot31820, 1);
  return Leave(NthPairValue(v1, v2, kPairSecond, notFound, none));
}

double sf31807(double v1) {
  VORN_ENTER_ANSWER(numbered_pairs, 31807, v1);
  const double done = oVC(467246);
  double r = Ring();
  Values(v1, kPairEntries, r);
  Walk(r, [&](double e) {
    RemoveAll(e, kPairNumber);
    RemoveAll(e, kFirst);
    RemoveAll(e, kPairSecond);
    Delete(v1, kPairEntries, e);
    sfFreeIfEmpty(e);
  });
  Drop(r);
  r7s = done;
  return Leave(r7s);
}
