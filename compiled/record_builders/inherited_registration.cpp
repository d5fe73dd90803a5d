// Registration of a record made while another process is stepped (global
// 87782): the new record takes over the registration of the stepped record
// when that has one of its own (without marking or listing anything again);
// otherwise it is registered under the caller's word as a new process is:
// the word on the record, the linked object marked busy and put on the
// process list, unless global 87724 holds the marking back.
#include "compiled/library/library.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace inherited_registration {

using namespace library;

}  // namespace inherited_registration

double sf36319(double v1, double v2) {
  VORN_ENTER(inherited_registration, 36319, v1, v2);
  const double traceEntry = oVC(700326), notInherited = oVC(700976), none = oVC(701576), noOwner = oVC(702101);
  const double holdBack = oVC(702276), traceMark = oVC(702576);
  const double unownedStep = oVC(700651), inherited = oVC(701276), unowned = oVC(701426), registered = oVC(702951);
  if (Eq(g87910, traceEntry)) {
    sfTrCRLF();
    sfTrWord(700601);
    sfTrNum(v1);
    sfTrNum(v2);
    sfTrNum(g87782);
  }
  const double s = Get(g87782, kHeldWord);
  if (Eq(s, kNoOwner)) {
    Store(v2, kHeldWord, kNoOwner);
    return Leave(unownedStep);
  }
  // A stepped record without a registration (or no stepped record) has
  // nothing to hand on: the new record is registered under a.
  if (CodeOf(s) != 0 && Ne(s, notInherited)) {
    Store(v2, kHeldWord, s);
    return Leave(inherited);
  }
  if (Eq(v1, kNoOwner)) {
    Store(v2, kHeldWord, kNoOwner);
    return Leave(unowned);
  }
  if (Eq(v1, none)) return Leave(registered);
  const double x = FirstHolder(v1, kLink);
  if (Eq(x, noOwner) || CodeOf(x) == 0) return Leave(registered);
  Store(v2, kHeldWord, v1);
  if (Eq(g87724, holdBack)) return Leave(registered);
  sf21422(x, kBusy, kBusy);
  if (Eq(g86707, traceMark)) {
    sfTrCRLF();
    sfTrWord(622230);
    sfTrNum(v1);
    sf22805(v1);
    sfTrNum(x);
    sfTrNum(v2);
  }
  Store(kListObject, kList, x);
  return Leave(registered);
}
