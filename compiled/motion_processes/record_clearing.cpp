// Emptying objects of the store: every attribute of an object deleted (a
// number attribute with its numbers through sfDelAtr, any other value by
// value through sf18500), with or without a keep list, after a walk that
// counts the object's cells, or the object's ring freed once it is empty; and
// the grasp records of a hand on a grasp-point holder (the two grasp points
// 106378 and 106373, the local point records of object 544628).
//
// An object with too many attributes is refused whole: the word reports and
// leaves it as it is.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace record_clearing {

using namespace library;

constexpr UL kFirstGrasp = 106378, kSecondGrasp = 106373;
// The head of object a links to itself: a holds nothing.
inline bool Bare(double a) { return Eq(sfNextCell(a), a); }

// Deletes attribute t of a: a number attribute with its numbers, any other
// value by value.
inline void DeleteAttribute(double a, double t) {
  if (sfIsNumAtr(t) == 1) sfDelAtr(a, t);
  else sf18500(a, t);
}

// Removes grasp attribute t of a; the trace shows the label and a when the
// global 87258 holds the switch value.
inline void DropGrasp(double a, double t, double sw, double label) {
  sfDelAtr(a, t);
  if (!Eq(g87258, sw)) return;
  sfTrCRLF();
  sfTrWord(label);
  sf22805(a);
}

}  // namespace record_clearing

double sf35802(double v1) {
  VORN_ENTER(record_clearing, 35802, v1);
  const double hard = oVC(597782), soft = oVC(598704), hardKind = oVC(598796), softKind = oVC(598699);
  const double refused = oVC(598804), refusedSoft = oVC(598650), empty = oVC(598652), left = oVC(598655);
  double atrs = Ring();
  sfSelPlain(v1, atrs);
  const double n = sfRingLen(atrs);
  double r = 0.0;
  if (Ge(n, hard)) {
    sf35851(598794, hardKind);
    r = refused;
  } else if (Ge(n, soft)) {
    sf35851(598695, softKind);
    sf22812(atrs);
    sfTrWord(kEnd);
    r = refusedSoft;
  } else {
    Walk(atrs, [&](double t) { DeleteAttribute(v1, t); });
    r = Bare(v1) ? empty : left;
  }
  Drop(atrs);
  return Leave(r);
}

double sf36513(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(record_clearing, 36513, v1, v2, v3, v4, v5);
  const double limit = oVC(595803), kind = oVC(594763), refused = oVC(594338), empty = oVC(595348),
               left = oVC(595473);
  const double keep[4] = {v2, v3, v4, v5};
  const double none[4] = {oVC(595759), oVC(594553), oVC(595243), oVC(594963)};
  double atrs = Ring();
  sfSelPlain(v1, atrs);
  double r = 0.0;
  if (Ge(sfRingLen(atrs), limit)) {
    sf35851(594923, kind);
    r = refused;
  } else {
    Walk(atrs, [&](double t) {
      for (int k = 0; k < 4; k++)
        if (Eq(t, keep[k]) && Ne(keep[k], none[k])) return;
      DeleteAttribute(v1, t);
    });
    r = Bare(v1) ? empty : left;
  }
  Drop(atrs);
  return Leave(r);
}

double sf37244(double v1) {
  VORN_ENTER(record_clearing, 37244, v1);
  const double none = oVC(595699), start = oVC(595347), step = oVC(10289);
  const double warn1 = oVC(590701), warn2 = oVC(595895), limit = oVC(595881);
  const double noneKind = oVC(591179), kind1 = oVC(586650), kind2 = oVC(595577), limitKind = oVC(598977);
  const double noneResult = oVC(595222), tooLong = oVC(599042);
  if (Eq(v1, none)) {
    sf35851(592831, noneKind);
    return Leave(noneResult);
  }
  // One turn a cell, the turn that comes back to the head included; a ring
  // that never comes back ends where the walk guard says.
  LoopGuard g;
  double count = start;
  double c = v1;
  for (;;) {
    c = WalkNext(c, v1, g);
    count = sfplus(count, step);
    if (Eq(count, warn1)) {
      sf35851(596661, kind1);
      sf22805(v1);
    }
    if (Eq(count, warn2)) {
      sf35851(595769, kind2);
      sf22805(v1);
    }
    if (Ge(count, limit)) {
      sf35851(598967, limitKind);
      return Leave(tooLong);
    }
    if (Eq(c, v1)) break;
  }
  sDSR();
  return sf35802(v1);
}

double sf37232(double v1) {
  VORN_ENTER(record_clearing, 37232, v1);
  const double none = oVC(603193), noneKind = oVC(605081), fullKind = oVC(600545);
  const double noneResult = oVC(605106), full = oVC(600570), freed = oVC(600595);
  if (Eq(v1, none)) {
    sf35851(605071, noneKind);
    return Leave(noneResult);
  }
  if (!Bare(v1)) {
    sf35851(600535, fullKind);
    sf22805(v1);
    return Leave(full);
  }
  sfFreeIfEmpty(v1);
  return Leave(freed);
}

double sf36805(double v1) {
  VORN_ENTER(record_clearing, 36805, v1);
  DropGrasp(v1, kFirstGrasp, oVC(601335), 601500);
  return Leave(0.0);
}

double sf36812(double v1) {
  VORN_ENTER(record_clearing, 36812, v1);
  DropGrasp(v1, kSecondGrasp, oVC(601125), 602465);
  return Leave(0.0);
}

double sf36819(double v1, double v2) {
  VORN_ENTER(record_clearing, 36819, v1, v2);
  const double trace = oVC(602725), deleted = oVC(601650), none = oVC(602485);
  double records = Ring();
  Values(kLocalList, kLocalListAtr, records);
  double r = none;
  Walk(records, [&](double x) {
    if (!Eq(Get(x, kLocalKey), v2) || !Eq(Get(x, kLocalBlock), v1)) return;
    r = deleted;
    sfDelAtr(x, kLocalPoint);
    Delete(kLocalList, kLocalListAtr, x);
    sf35802(x);
    sfFreeIfEmpty(x);
    if (Eq(g87258, trace)) {
      sfTrCRLF();
      sfTrWord(602460);
      sf22805(v1);
      sf22805(v2);
    }
  });
  Drop(records);
  return Leave(r);
}
