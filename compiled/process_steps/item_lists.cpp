// Item-list editing and printing: the entries of a list object (619922)
// appended, inserted before a position (an entry, a mark pair, a condition
// group), removed at a position; the verb object and the sub-items of an
// item; and the list shown on the graphics window with its entries, their
// kinds and the sub-items of group items.
//
// Every rebuild deletes the list and stores all its entries again in order.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "tlan/primitives/entries.h"

namespace item_lists {

using namespace library;

constexpr UL kItemList = 619922, kVerbObject = 640870, kSubItems = 663752, kSteps = 643353;
constexpr UL kBareWords[7] = {623297, 670516, 677344, 667533, 673944, 667433, 674393};

// The list of a rebuilt: at position n `insert` appends what goes before
// the entry there, and keep says whether that entry stays. The result is
// `found` when position n was met, else `none`.
template <class F>
inline double Rebuild(double a, double n, UL start, double none, double found, bool keep, F&& insert) {
  double list = Ring(), out = Ring();
  Values(a, kItemList, list);
  double r = none, p = oVC(start);
  const double step = oVC(10289);
  Walk(list, [&](double v) {
    p = sfplus(p, step);
    const bool here = Eq(p, n);
    if (here) {
      insert(out);
      r = found;
    }
    if (!here || keep) sfApndVal(v, out);
  });
  sfClearRing(list);
  sf18500(a, kItemList);
  sf19567(a, kItemList, out);
  Drop(list);
  Drop(out);
  return r;
}

// The words of the values of (v, a) printed.
inline void PrintValues(double v, double a) {
  double r = Ring();
  Values(v, a, r);
  sfPrtRingWords(r);
  Drop(r);
}

}  // namespace item_lists

double sf38107(double v1, double v2) {
  VORN_ENTER(item_lists, 38107, v1, v2);
  Store(v1, kItemList, v2);
  return Leave(oVC(668652));
}

double sf38098(double v1, double v2, double v3) {
  VORN_ENTER(item_lists, 38098, v1, v2, v3);
  const double r = Rebuild(v1, v2, 667658, oVC(677718), oVC(676854), true, [&](double out) { sfApndVal(v3, out); });
  return Leave(r);
}

double sf38115(double v1, double v2, double v3) {
  VORN_ENTER(item_lists, 38115, v1, v2, v3);
  const double r = Rebuild(v1, v2, 674561, oVC(676993), oVC(668441), true, [&](double out) {
    sfApndVal(676318, out);
    sfApndVal(v3, out);
  });
  return Leave(r);
}

double sf38123(double v1, double v2, double v3, double v4) {
  VORN_ENTER(item_lists, 38123, v1, v2, v3, v4);
  const double r = Rebuild(v1, v2, 674649, oVC(676243), oVC(671913), true, [&](double out) {
    sfApndVal(667433, out);
    sfApndVal(v3, out);
    sfApndVal(674393, out);
    sfApndVal(v4, out);
  });
  return Leave(r);
}

double sf38130(double v1, double v2) {
  VORN_ENTER(item_lists, 38130, v1, v2);
  const double r = Rebuild(v1, v2, 677208, oVC(667682), oVC(677333), false, [](double) {});
  return Leave(r);
}

double sf38138(double v1, double v2) {
  VORN_ENTER(item_lists, 38138, v1, v2);
  Store(v1, kVerbObject, v2);
  return Leave(oVC(671477));
}

double sf38168(double v1, double v2) {
  VORN_ENTER(item_lists, 38168, v1, v2);
  if (sfTripleHolds(v1, kSubItems, v2) == 1) return Leave(oVC(667291));
  Store(v1, kSubItems, v2);
  return Leave(oVC(677543));
}

double sf38177(double v1, double v2) {
  VORN_ENTER(item_lists, 38177, v1, v2);
  Delete(v1, kSubItems, v2);
  return Leave(oVC(674013));
}

double sf38080(double v1, double v2) {
  VORN_ENTER(item_lists, 38080, v1, v2);
  sfPrtWord(678165);
  sfPrtWord(v1);
  sfPrtReal(v2);
  sfTrCRLF();
  sfTrWord(674434);
  sf22805(v1);
  sfTrNum(v2);
  sPVb413(oVC(665641), oVC(669955));
  sfPrtWord(671083);
  sfPrtCodeWord(39);
  double list = Ring();
  Values(v1, kItemList, list);
  sfTrCRLF();
  sfTrWord(669708);
  sf22812(list);
  sfTrWord(kEnd);
  double p = oVC(674386);
  const double step = oVC(10289);
  Walk(list, [&](double v) {
    p = sfplus(p, step);
    sf38090(v, p, v2);
  });
  Drop(list);
  return Leave(oVC(676894));
}

double sf38090(double v1, double v2, double v3) {
  VORN_ENTER(item_lists, 38090, v1, v2, v3);
  sfPrtWord(669215);
  sfPrtReal(v2);
  sfPrtCodeWord(v1);
  for (UL w : kBareWords)
    if (Eq(v1, w)) return Leave(oVC(667521));
  if (Eq(v3, oVC(669344))) return Leave(oVC(676996));
  if (Holds(v1, 108596)) {
    sfPrtWord(674743);
    sfPrtRingWords(v1);
    return Leave(oVC(674290));
  }
  if (Holds(v1, kKind)) {
    sfPrtWord(676260);
    sfPrtRingWords(v1);
    return Leave(oVC(676510));
  }
  if (Holds(v1, kVerbObject)) {
    sfPrtWord(678103);
    sfPrtCodeWord(Get(v1, kVerbObject));
    return Leave(oVC(678045));
  }
  if (Holds(v1, kSteps)) {
    sfPrtWord(674585);
    PrintValues(v1, kSteps);
  }
  sf38147(v1);
  return Leave(oVC(677510));
}

double sf38147(double v1) {
  VORN_ENTER(item_lists, 38147, v1);
  sfPrtWord(664660);
  sfPrtCodeWord(v1);
  double subs = Ring();
  Values(v1, kSubItems, subs);
  double i = oVC(665285);
  const double step = oVC(10289), refused = oVC(667697);
  Walk(subs, [&](double v) {
    i = sfplus(i, step);
    sfPrtWord(667469);
    sfPrtReal(i);
    if (Eq(sf38159(v), refused)) {
      sfPrtWord(v);
      sf35851(674356, oVC(671485));
    }
  });
  Drop(subs);
  return Leave(oVC(668333));
}

double sf38159(double v1) {
  VORN_ENTER(item_lists, 38159, v1);
  if (Holds(v1, kVerbObject)) {
    sfPrtCodeWord(v1);
    sfPrtWord(671995);
    sfPrtCodeWord(Get(v1, kVerbObject));
    return Leave(oVC(676808));
  }
  if (Holds(v1, kSteps)) {
    sfPrtCodeWord(v1);
    sfPrtWord(676658);
    PrintValues(v1, kSteps);
    sfPrtWord(kEnd);
    return Leave(oVC(670715));
  }
  return Leave(oVC(678180));
}
