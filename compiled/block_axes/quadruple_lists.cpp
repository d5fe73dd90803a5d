// Small list words of the relation tags: a value looked up in the table of
// quadruples (first object, second object, relation attribute, value) kept
// in ring 89079, an object added to the active list (the values of 209698
// under 151214), and the held objects of a linked set carried along with a
// motion of the first frame of an object's block.
#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace quadruple_lists {

using namespace library;
using namespace axis_word_literals;

constexpr UL kTable = 89079;

}  // namespace quadruple_lists

// literals: 0 wildcard of the first object, 1 wildcard of the second, 2
// default, 3-5 the results of a group cut short after its first, second and
// third cell
double sf31427(double v1, double v2, double v3) {
  VORN_ENTER(quadruple_lists, 31427, v1, v2, v3);
  const double any1 = Lit(kS31427, 0), any2 = Lit(kS31427, 1), dflt = Lit(kS31427, 2);
  const double cut1 = Lit(kS31427, 3), cut2 = Lit(kS31427, 4), cut3 = Lit(kS31427, 5);
  double r7s = dflt;
  const double head = kTable;
  LoopGuard g;
  auto atHead = [&](double c) {
    sfEqint(c, head);
    return oifret == 1 || CodeOf(c) == 0;
  };
  for (double c = sfNextCell(head);;) {
    if (atHead(c)) break;
    double x = sfCellVal(c);
    double c2 = WalkNext(c, head, g);
    if (atHead(c2)) {
      sf22818(444333);
      r7s = cut1;
      break;
    }
    double y = sfCellVal(c2);
    double c3 = WalkNext(c2, head, g);
    if (atHead(c3)) {
      sf22818(444348);
      r7s = cut2;
      break;
    }
    double r = sfCellVal(c3);
    double c4 = WalkNext(c3, head, g);
    if (atHead(c4)) {
      sf22818(442868);
      r7s = cut3;
      break;
    }
    double v = sfCellVal(c4);
    if ((Eq(v1, any1) || Eq(x, v1)) && (Eq(v2, any2) || Eq(y, v2)) && Eq(r, v3)) {
      r7s = v;
      break;
    }
    c = WalkNext(c4, head, g);
  }
  return Leave(r7s);
}

// literals: 0 result
double sf31708(double v1) {
  VORN_ENTER_ANSWER(quadruple_lists, 31708, v1);
  const double done = Lit(kS31708, 0);
  double S = Ring();
  Values(kListObject, kList, S);
  sfApndVal(v1, S);
  sfUniqAry(S);
  sf19567(kListObject, kList, S);
  Drop(S);
  r7s = done;
  return Leave(r7s);
}

// literals: 0 result
double sf31181(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(quadruple_lists, 31181, v1, v2, v3);
  const double done = Lit(kS31181, 0);
  double R = Ring(), H = Ring();
  sf24208(v1, R);
  Walk(R, [&](double o) { AddValues(o, kHolds, H); });
  sfUniqAry(H);
  Walk(H, [&](double y) { sfBlkPairMove(v1, y, v2, v3); });
  Drop(R);
  Drop(H);
  r7s = done;
  return Leave(r7s);
}
