// The current part and subject of the walk over the robot's parts: the next
// part of a chain, the current part borrowed for an object, and the subject
// entry of a knowledge record with the subjects found for an object.
//
// G90229 is the current part and G90237 the current subject; G90695 is the
// level that switches the chain walk off. The subject entry of a KnowRec is
// its entry named 135140; its value (100236) holds 358334 while it is open.
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace walk_subjects {

using namespace library;

constexpr UL kOpen = 358334;
constexpr UL kPartOf = 344072, kSubjectWord = 349893;

}  // namespace walk_subjects

double sf28205(double v1, double v2) {
  VORN_ENTER_ANSWER(walk_subjects, 28205, v1, v2);
  const double level = oVC(351143), self = oVC(358202), other = oVC(353122);
  const double empty = oVC(356592), first = oVC(357467), absent = oVC(359342);
  const double notOn = oVC(359967), last = oVC(361717);
  if (sfGeReal(g90695, level) == 1) {
    r7s = Eq(v2, self) ? v1 : other;
    return Leave(r7s);
  }
  double L = Ring();
  sf28214(v1, L);
  sfInvtAry(L);
  if (sfIsEmpty(L) == 1) {
    r7s = empty;
  } else if (Eq(v2, first)) {
    r7s = First(L);
  } else {
    double c = sfCellOfVal(L, v2);
    if (Eq(c, absent) || CodeOf(c) == 0)
      r7s = notOn;
    else if (Eq(sfNextCell(c), L))
      r7s = last;
    else
      r7s = sfCellVal(sfNextCell(c));
  }
  Drop(L);
  return Leave(r7s);
}

double sf28817(double v1) {
  VORN_ENTER(walk_subjects, 28817, v1);
  const double keep = oVC(349817), none = oVC(350322);
  double old = g90229;
  if (!Eq(v1, keep)) {
    g90229 = Get(v1, kPartOf);
    if (Eq(g90229, none)) g90229 = old;
  }
  return Leave(old);
}

double sf28575(double v1) {
  VORN_ENTER_ANSWER(walk_subjects, 28575, v1);
  const double which = oVC(356959), none = oVC(358434);
  const double filled = oVC(357509), closed = oVC(357059), noEntry = oVC(358109);
  double e = sf18780(v1, which, kSubject);
  if (Eq(e, none)) {
    r7s = noEntry;
  } else if (sfTripleHolds(e, kValue, kOpen) == 1) {
    sf21422(e, kValue, g90237);
    r7s = filled;
  } else {
    r7s = closed;
  }
  return Leave(r7s);
}

double sf28583(double v1) {
  VORN_ENTER(walk_subjects, 28583, v1);
  const double which = oVC(360884), none = oVC(362534), done = oVC(362634);
  double e = sf18780(v1, which, kSubject);
  if (!Eq(e, none)) sf21422(e, kValue, kOpen);
  return Leave(done);
}

double sf28824(double v1) {
  VORN_ENTER_ANSWER(walk_subjects, 28824, v1);
  const double plain = oVC(361033), noEnd = oVC(349658), noRec = oVC(362496);
  if (Eq(v1, plain) || Eq(v1, 242521)) {
    r7s = g90237;
  } else {
    double x = sf28802(v1);
    if (Eq(x, noEnd)) x = sf28810(v1);
    if (Eq(x, noRec)) x = g90237;
    r7s = x;
  }
  return Leave(r7s);
}

double sf28810(double v1) {
  VORN_ENTER_ANSWER(walk_subjects, 28810, v1);
  const double none = oVC(346808), rNone = oVC(358447);
  const double which = oVC(359072), noEntry = oVC(359697), rNoEntry = oVC(360322);
  double r = Get(v1, kKnowRec);
  if (Eq(r, none)) {
    r7s = rNone;
  } else {
    double e = sf18780(r, which, kSubject);
    r7s = Eq(e, noEntry) ? rNoEntry : Get(e, kValue);
  }
  return Leave(r7s);
}

double sf28802(double v1) {
  VORN_ENTER(walk_subjects, 28802, v1);
  const double none = oVC(350918), rNone = oVC(363304);
  double e = sf18557(v1);
  return Leave(Eq(e, none) ? rNone : Get(e, kSubjectWord));
}
