// Record walk step.
//
// Records hang on one another through kLink (104685): the values of a
// record under it are its children, and its parent is the first object that
// holds it as such a value. The walk step says where a record procedure goes
// next from a record, by the record's state (105040) and the direction the
// caller asks for; children are chosen by one of two choosers, with a
// selector that depends on the state.
#include "compiled/link_closures/triple_rings.h"
#include "compiled/library/library.h"

namespace record_walk_step {

using namespace library;

constexpr double kToParent = 196718, kToChild = 199146;

// The selectors of one group of states: the first for sf18526, the second
// for sf18517.
struct ChildSelectors {
  double ranked, scored;
};

}  // namespace record_walk_step

double sf18533(double v1, double v2) {
  VORN_ENTER(record_walk_step, 18533, v1, v2);
  const double none = oVC(193760), noneR = oVC(196252), uNone = oVC(190697), direct = oVC(194962);
  const double prepArg = oVC(198954), other = oVC(199010);
  const ChildSelectors A{oVC(199118), oVC(198965)}, B{oVC(198866), oVC(199067)};
  const ChildSelectors C{oVC(194078), oVC(198973)}, D{oVC(198929), oVC(199074)};
  double r7s = 0.0;
  const double a = v1, d = v2;
  if (Eq(a, none)) {
    r7s = noneR;
  } else {
    double t = Get(a, 105040), u = Get(a, 182359);
    if (Eq(d, kToParent) && Eq(t, 104736) && !Eq(u, uNone) &&
        (Eq(Get(a, 193637), direct) || Eq(Get(a, 100296), 103510))) {
      sfTrWord(199076);
      if (!Eq(sf23185(a), 1)) {
        sf22569(94702, 94702, a, 199043, 94702, prepArg);
        sfTrWord(198986);
      }
      sfTrWord(199142);
    }
    double c = Get(a, 112378);
    const ChildSelectors* group = nullptr;
    if (Eq(t, 129488) || Eq(t, 131247))
      group = &D;
    else if (Eq(t, 103635))
      group = &B;
    else if (Eq(t, 104736) || Eq(t, 112351) || Eq(t, 133222) || Eq(t, 174154))
      group = &A;
    else if (Eq(t, 98614))
      group = &C;
    if (group == nullptr || !(Eq(d, kToParent) || Eq(d, kToChild)))
      r7s = other;
    else if (Eq(d, kToParent))
      r7s = FirstHolder(a, 104685);
    else if (Eq(c, 148287))
      r7s = sf18526(a, group->ranked);
    else
      r7s = sf18517(a, group->scored);
  }
  return Leave(r7s);
}

namespace record_walk_step {

// A caption word on the view and, after a line break, in the trace.
inline void Caption(double w) {
  sfPrtWord(w);
  sfTrCRLF();
  sfTrWord(w);
}

}  // namespace record_walk_step

double sf23154(double v1) {
  VORN_ENTER_ANSWER(record_walk_step, 23154, v1);
  const double reportLevel = oVC(198865), reportArg = oVC(198849);
  sf18619(v1);
  Caption(198881);
  sf18737(v1);
  Caption(198873);
  sfGeInt(g90606, reportLevel);
  if (oifret == 1) sf22853(v1, reportArg);
  sf18619(v1);
  return Leave(r7s);
}
