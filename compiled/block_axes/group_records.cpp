// Group records and group tests.
//
// sf27940 makes an object a group: it marks the members (489679 = word
// 223670), gives the group a kind by the selector, replaces its member list
// (480759), makes a new record that refers to the group (99956 or 101006)
// with one entry per member, and gives the group one indexed entry per
// member (sf21137). sf24752, sf24759 and sf24765 answer small questions
// about such objects: each sets the condition word to one literal and
// returns another.
#include "compiled/block_axes/block_axes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace group_records {

using namespace library;

}  // namespace group_records

double sf27940(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(group_records, 27940, v1, v2, v3);
  const double kind96 = oVC(477672), kind74 = oVC(476732), under99956 = oVC(472935);
  double R = sfNewRing();
  Walk(v2, [](double m) { sf21422(m, 489679, 223670); });
  if (Eq(v3, kind96)) sf21422(v1, 489679, 108596);
  if (Eq(v3, kind74)) sf21422(v1, 489679, 108574);
  sf18500(v1, 480759);
  sf19567(v1, 480759, v2);
  if (CodeOf(R) != 0) {
    Store(R, Eq(v3, under99956) ? 99956 : 101006, v1);
    sf21137(R, v1, v2);
  }
  return Leave(r7s);
}

double sf24752(double v1) {
  VORN_ENTER(group_records, 24752, v1);
  const double level = oVC(485559), if74 = oVC(483404), r74 = oVC(489318), ifOther = oVC(473229);
  const double rOther = oVC(484099), none = oVC(487224), ifNone = oVC(489668), rNone = oVC(487154);
  const double ifHeld = oVC(478286), rHeld = oVC(478295);
  double r7s = 0.0, cond = 0.0;
  if (AtLevel(level)) {
    if (Eq(Get(v1, 489679), 108574)) {
      r7s = r74;
      cond = if74;
    } else {
      r7s = rOther;
      cond = ifOther;
    }
  } else if (Eq(FirstHolder(v1, 101006), none)) {
    r7s = rNone;
    cond = ifNone;
  } else {
    r7s = rHeld;
    cond = ifHeld;
  }
  sDSR();
  return AnswerWith(r7s, cond);
}

double sf24759(double v1) {
  VORN_ENTER(group_records, 24759, v1);
  const double none = oVC(487684), ifNone = oVC(487334), rNone = oVC(489730);
  const double ifHeld = oVC(484279), rHeld = oVC(489494);
  double r7s = 0.0, cond = 0.0;
  if (Eq(FirstHolder(v1, 99956), none)) {
    r7s = rNone;
    cond = ifNone;
  } else {
    r7s = rHeld;
    cond = ifHeld;
  }
  sDSR();
  return AnswerWith(r7s, cond);
}

double sf24765(double v1) {
  VORN_ENTER(group_records, 24765, v1);
  const double ifListed = oVC(489553), rListed = oVC(480659), ifOther = oVC(480209), rOther = oVC(474872);
  double r7s = 0.0, cond = 0.0;
  if (Eq(FirstHolder(v1, 98266), 223670)) {
    r7s = rListed;
    cond = ifListed;
  } else {
    r7s = rOther;
    cond = ifOther;
  }
  sDSR();
  return AnswerWith(r7s, cond);
}
