// Record procedure loops and queued records.
//
// The traced record procedure (sf18636) takes a record and answers the
// record to work on next, or an end value. The loops here run it until the
// end value comes back; a procedure that never answers it would keep a loop
// going for ever, so each loop stops after kLoopCap steps and says so. The
// pending list (the values of 209863 of object 208934) is worked off by
// sf23959, which evaluates each queued record and runs the verb word that the
// record, or its answer, names.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "tlan/tlan.h"

namespace record_procedure_loops {

using namespace flag_walks;

// x := sf18636(x) while x differs from the end value (the test's outcome
// compared with the truth value of cell 10421); after each step `after`.
template <class F>
void RunProcedure(double x, double end, const char* overrun, F&& after) {
  const double truth = oVC(10421);
  for (long steps = 0;; steps++) {
    if (!Eq(sfNeInt(x, end), truth)) return;
    if (steps >= kLoopCap) {
      ErMsgN(overrun, steps);
      return;
    }
    x = sf18636(x);
    after();
  }
}

// Runs verb word v through the interpreter as a sentence of that one word.
inline void RunVerbWord(double v) {
  double S = Ring();
  sfApndVal(v, S);
  sCallDVerb(CodeOf(S));
  Drop(S);
}

// A fixed record for the ActiveList: made, appended, given its state word,
// and shown with its label.
inline double ActiveRecord(double kind, double label, double extraAtr = 0, double extraVal = 0) {
  double r = sf21370(111894, kind);
  Store(209698, 151214, r);
  Store(r, 125878, 210823);
  if (extraAtr != 0) Store(r, extraAtr, extraVal);
  sfPrtWord(label);
  sfPrtReal(r);
  return r;
}

}  // namespace record_procedure_loops

double sf18601(double v1) {
  VORN_ENTER(record_procedure_loops, 18601, v1);
  const double end = oVC(207187);
  RunProcedure(v1, end, "Er.RecordLoopOvr=%ld", [] {});
  return Leave(0.0);
}

double sf18619(double v1) {
  VORN_ENTER(record_procedure_loops, 18619, v1);
  const double end = oVC(207757);
  RunProcedure(v1, end, "Er.RecordLoopOvr=%ld", [] {});
  return Leave(0.0);
}

double sf18609(double v1) {
  VORN_ENTER(record_procedure_loops, 18609, v1);
  const double end = oVC(207682);
  RunProcedure(v1, end, "Er.RecordLoopOvr=%ld", [] { sf23959(); });
  return Leave(0.0);
}

double sf23959() {
  VORN_ENTER(record_procedure_loops, 23959);
  const double noKind = oVC(211238), noAnswer = oVC(211363), noEntries = oVC(208044), mode = oVC(207164);
  const double keep = oVC(207277), noVerb = oVC(207337);
  double W = Ring();
  Values(208934, 209863, W);
  Walk(W, [&](double x) {
    double copy = 0.0;
    if (!Eq(Get(x, 108596), noKind)) {
      double s = noAnswer;
      if (Eq(Get(x, 108930), noEntries)) x = copy = sf21756(x);
      s = sf21647(x, mode, 94702);
      if (!Eq(s, keep)) {
        sf22037(x);
        x = s;
        copy = 0.0;
      }
    }
    double v = Get(x, 154831);
    if (!Eq(v, noVerb)) RunVerbWord(v);
    // a derived copy whose answer kept it has served its verb word now
    if (copy != 0.0) sf22037(copy);
  });
  Drop(W);
  return Leave(0.0);
}

double sf23914(double v1, double v2, double v3) {
  VORN_ENTER(record_procedure_loops, 23914, v1, v2, v3);
  double n = sf21370(v1, v2);
  Store(n, 208945, v3);
  Store(n, 125878, 128466);
  sf18609(n);
  sfTrWord(208365);
  sfTrWord(Get(n, 100296));
  return Leave(n);
}

double sf23995() {
  VORN_ENTER(record_procedure_loops, 23995);
  ActiveRecord(208820, 208779);
  ActiveRecord(209335, 209493);
  return Leave(0.0);
}

double sf24004() {
  VORN_ENTER(record_procedure_loops, 24004);
  ActiveRecord(208820, 208779);
  return Leave(0.0);
}

double sf24013() {
  VORN_ENTER(record_procedure_loops, 24013);
  ActiveRecord(208820, 208779, 208992, 208469);
  return Leave(0.0);
}
