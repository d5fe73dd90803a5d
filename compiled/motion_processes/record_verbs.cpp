// Verbs run on records: the verb of a record's handler (595128) run with the
// record; the action step of a knowledge record, which runs the verb of the
// action it names (242481) or settles its outcome (100296: 103510 or 90337)
// when the action cannot run; and the copy of an outcome from one record to
// another.
#include "compiled/library/library.h"
#include "compiled/literal_cells.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace record_verbs {

using namespace library;

constexpr UL kHandler = 595128, kHoldMark = 451786, kFinishMark = 552437, kAction = 242481;
constexpr UL kKeepArgument = 103635, kCopiedOutcome = 405265, kClassify = 196718;

// The outcome 90337 recorded after the message word, and the record
// classified anew.
inline double Failed(double a, double word) {
  sf22818(word);
  Store(a, kOutcome, kFailed);
  return sf18533(a, kClassify);
}

}  // namespace record_verbs

double sf36502(double v1) {
  VORN_ENTER(record_verbs, 36502, v1);
  const double h = Get(v1, kHandler);
  if (Eq(h, oVC(595353))) return Leave(oVC(598271));
  sDSR();
  return sf35747(v1, h);
}

double sf23986(double v1) {
  VORN_ENTER(record_verbs, 23986, v1);
  if (!Eq(Get(v1, kHoldMark), oVC(600648))) {
    sfTrCRLF();
    sf22818(602412);
    return Leave(oVC(604939));
  }
  if (!Eq(Get(v1, kFinishMark), oVC(600677))) {
    sf18500(v1, kFinishMark);
    sf18500(v1, kHoldMark);
    Store(v1, kOutcome, kSucceeded);
    return Leave(sf18533(v1, kClassify));
  }
  const double h = Get(v1, kAction);
  if (Eq(h, oVC(602285))) return Leave(oVC(602549));
  const double g = Get(v1, kWaitsFor);
  if (Eq(g, oVC(601058))) return Leave(Failed(v1, 602674));
  sf18500(v1, kAction);
  if (Ge(g90695, oVC(602682)) && !Eq(Get(v1, kClass), kKeepArgument)) Delete(v1, kWaitsFor, g);
  if (Eq(h, oVC(604996))) return Leave(Failed(v1, 602570));
  double s = Ring();
  if (Ge(g90695, oVC(602063))) {
    sfApndVal(v1, s);
    sfApndVal(g, s);
  }
  const double v = Get(h, kProgram);
  double r = 0.0;
  // An action holding nothing under 154831 holds no verb either.
  if (Eq(v, oVC(604772)) || CodeOf(v) == 0) {
    r = Failed(v1, 604402);
  } else {
    sfApndVal(v, s);
    const double answer = sCallDVerb(CodeOf(s));
    if (Eq(g88172, literal_cells::TraceLit(37))) {
      sfTrCRLF();
      sfTrWord(602642);
      sfTrReal(answer);
    }
    r = oVC(604542);
  }
  sDSR();
  Drop(s);
  return r;
}

double sf27451(double v1, double v2) {
  VORN_ENTER(record_verbs, 27451, v1, v2);
  if (Eq(v2, oVC(602892))) {
    sfTrCRLF();
    sf22818(600766);
  }
  const double v = Get(v2, kOutcome);
  sf18500(v1, kCopiedOutcome);
  Store(v1, kCopiedOutcome, v);
  if (Eq(sf37113(Get(v1, kKnowRec)), oVC(602889))) sf21422(v1, kOutcome, v);
  return Leave(v);
}

double sf36780(double v1) {
  VORN_ENTER(record_verbs, 36780, v1);
  return Leave(oVC(594958));
}
