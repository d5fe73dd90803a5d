// Registration of motion processes: a process record takes the word it runs
// under (attribute 597774), the object linked to that word (the first holder
// of the word under 104685) is marked busy (592503, 592503) and joins the
// process list; the end of a process takes the mark and the word away again
// and leaves the list alone. Word 634201 registers a record that occupies no
// object. A word that no object is linked to registers nothing.
#include "compiled/library/library.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace process_registration {

using namespace library;

// The object linked to word w, or 0 when the first holder is the word's none
// value or no object holds w at all.
inline double Owner(double w, double none) {
  const double x = FirstHolder(w, kLink);
  if (Eq(x, none) || CodeOf(x) == 0) return 0.0;
  return x;
}

}  // namespace process_registration

double sf36868(double v1, double v2) {
  VORN_ENTER(process_registration, 36868, v1, v2);
  const double none = oVC(641397), noOwner = oVC(641522), unowned = oVC(636626), done = oVC(624650);
  if (Eq(v1, kNoOwner)) {
    Store(v2, kHeldWord, kNoOwner);
    return Leave(unowned);
  }
  if (Eq(v1, none)) return Leave(done);
  const double x = Owner(v1, noOwner);
  if (CodeOf(x) == 0) return Leave(done);
  Store(v2, kHeldWord, v1);
  Store(x, kBusy, kBusy);
  sfTrCRLF();
  sfTrWord(622230);
  sfTrNum(v1);
  sfTrNum(x);
  sfTrNum(v2);
  Store(kListObject, kList, x);
  return Leave(done);
}

double sf36878(double v1) {
  VORN_ENTER(process_registration, 36878, v1);
  const double none = oVC(642477), noOwner = oVC(636177), traceEntry = oVC(642557), traceEnd = oVC(639957);
  const double s = Get(v1, kHeldWord);
  if (Eq(g86707, traceEntry)) {
    sfTrCRLF();
    sfTrWord(636227);
    sfTrNum(v1);
    sfTrWord(s);
  }
  if (sfOr(sfEqint(s, none), sfEqint(s, kNoOwner)) == 1) return Leave(0.0);
  const double x = Owner(s, noOwner);
  if (CodeOf(x) == 0) return Leave(0.0);
  if (Holds(v1, kHeldWord)) {
    Delete(x, kBusy, kBusy);
    if (Eq(g86707, traceEnd)) {
      sfTrCRLF();
      sfTrWord(639026);
      sfTrNum(v1);
      sfTrWord(x);
    }
    sf18500(v1, kHeldWord);
  }
  return Leave(0.0);
}

double sf36904() {
  VORN_ENTER(process_registration, 36904);
  const double start = oVC(641311), settled = oVC(613948), running = oVC(641002), trace = oVC(638701);
  double tickets = Ring();
  Values(kProcessRegistry, kProcessTickets, tickets);
  double r = start;
  Walk(tickets, [&](double t) {
    if (Eq(r, settled)) return;
    if (Holds(t, kProcessRing)) r = running;
  });
  if (Eq(g86707, trace)) {
    sfTrCRLF();
    sfTrWord(639646);
    sfTrNum(r);
  }
  Drop(tickets);
  return LeaveWith(r, r);
}
