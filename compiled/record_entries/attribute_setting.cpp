// Attribute setting and deletion.
//
// The store words through which compiled code replaces a value (sf21422),
// adds to a number (sf21461), clears an object (sf21844, sf21589), deletes a
// knowledge record with its entries (sf22037, sf22045), deletes number
// holders (sf21437), clears listed attributes (sf21815, sf21822), adds a
// 167568 value (sf22053) and tests for an attribute (sf21978).
//
// Clearing an attribute always goes by the number test itself: a number
// attribute through sfDelAtr, which frees the number variables with the
// triples, any other through sf18500, which deletes its triples one by one.
// sf18500 asks for each value as sfCellVal reads it, so it never finds the
// values of a number attribute (they would stay with their number variables),
// and sfDelAtr leaves a plain attribute as it is; each attribute therefore
// goes to the one of the two that removes it.
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace attribute_setting {

using namespace library;

// Removes every value of (a, t): the number test chooses the way.
inline void ClearAttribute(double a, double t) {
  if (sfIsNumAtr(t) == 1)
    sfDelAtr(a, t);
  else
    sf18500(a, t);
}

// Removes every value of every attribute of a, each by the number test.
inline void ClearObject(double a) {
  double A = Ring();
  sfSelPlain(a, A);
  Walk(A, [&](double x) { ClearAttribute(a, x); });
  Drop(A);
}

}  // namespace attribute_setting

double sf21422(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(attribute_setting, 21422, v1, v2, v3);
  ClearAttribute(v1, v2);
  Store(v1, v2, v3);
  return Leave(r7s);
}

double sf21461(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(attribute_setting, 21461, v1, v2, v3);
  if (sfIsNumAtr(v1) == 1) {
    double x = Get(v3, v1);
    sf21422(v3, v1, sfplus(x, v2));
  }
  return Leave(r7s);
}

double sf21844(double v1) {
  VORN_ENTER_ANSWER(attribute_setting, 21844, v1);
  ClearObject(v1);
  return Leave(r7s);
}

double sf21589(double v1) {
  VORN_ENTER_ANSWER(attribute_setting, 21589, v1);
  double A = Ring();
  sfSelPlain(v1, A);
  Walk(A, [&](double x) { sfDelAtr(v1, x); });
  Drop(A);
  return Leave(r7s);
}

double sf22037(double v1) {
  VORN_ENTER_ANSWER(attribute_setting, 22037, v1);
  const double none = oVC(167829), noEntries = oVC(164522);
  if (Eq(v1, none)) {
    return Leave(r7s);
  }
  double H = Ring();
  sfSelSub1(v1, H);
  sfIsEmpty(H);
  if (oifret != 1) {
    // something still holds the record as a value: it stays whole
    sf22818(168051);
  } else if (Eq(Get(v1, 108930), noEntries)) {
    sf21844(v1);
    sfFreeIfEmpty(v1);
  } else {
    double E = Ring();
    Values(v1, 108930, E);
    sf21844(v1);
    sfFreeIfEmpty(v1);
    Walk(E, [](double e) {
      sf21844(e);
      sfFreeIfEmpty(e);
    });
    Drop(E);
  }
  Drop(H);
  return Leave(r7s);
}

double sf22045(double v1) {
  VORN_ENTER_ANSWER(attribute_setting, 22045, v1);
  Walk(v1, [](double x) { sf22037(x); });
  return Leave(r7s);
}

double sf21437(double v1) {
  VORN_ENTER_ANSWER(attribute_setting, 21437, v1);
  Walk(v1, [](double x) {
    Delete(x, 158549, 158549);
    sfDelAtr(x, 108848);
    sfDelRing(x);
  });
  return Leave(r7s);
}

double sf21815(double v1, double v2) {
  VORN_ENTER_ANSWER(attribute_setting, 21815, v1, v2);
  Walk(v2, [&](double v) {
    if (sfIsMember(v, v1) == 1) sf21822(v1, v);
  });
  sfFreeIfEmpty(v1);
  return Leave(r7s);
}

double sf21822(double v1, double v2) {
  VORN_ENTER_ANSWER(attribute_setting, 21822, v1, v2);
  ClearAttribute(v1, v2);
  return Leave(r7s);
}

double sf22053(double v1, double v2) {
  VORN_ENTER_ANSWER(attribute_setting, 22053, v1, v2);
  Store(v1, 167568, v2);
  return Leave(r7s);
}

double sf21978(double v1, double v2) {
  VORN_ENTER_ANSWER(attribute_setting, 21978, v1, v2);
  double A = Ring();
  sfSelPlain(v2, A);
  r7s = sfIsMember(v1, A);
  Drop(A);
  oifret = CodeOf(r7s);
  return Leave(r7s);
}
