// Traced record step with a trace-level variable.
//
// sf32788 checks a chain of conditions on a record that is not finished yet,
// its chain root and two related objects, and when all of them pass hands
// five values to the record procedure sf30046. Each of its four trace lines
// is written only while the trace level (the TLan global 88690) equals the
// line's own literal; the level is read anew at each test.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace traced_record_step {
using namespace library;
}  // namespace traced_record_step

double sf32788(double v1) {
  VORN_ENTER(traced_record_step, 32788, v1);
  const double level1 = oVC(134874), finished = oVC(134939), level2 = oVC(134909), noRoot = oVC(134871);
  const double noRelated = oVC(134938), level3 = oVC(134833), noValue = oVC(135095), noObject = oVC(135104);
  const double noFirst = oVC(135111), noSecond = oVC(135142), level4 = oVC(135158), ret = oVC(135183);
  double T = Ring();
  // every test below that holds ends the step
  do {
    if (Eq(g88690, level1)) {
      sfTrCRLF();
      sfTrWord(134893);
      sfTrNum(v1);
    }
    double v = Get(v1, 100296);
    sfOr(sfOr(sfEqint(v, 90337), sfEqint(v, finished)), sfEqint(v, 134868));
    if (oifret == 1) break;
    if (Eq(g88690, level2)) {
      sfTrCRLF();
      sfTrWord(134836);
    }
    double t = sf18557(v1);
    if (Eq(t, noRoot)) break;
    if (sfHasPlainVal(t, 134883), oifret == 1) break;
    double m = sf27762(v1);
    if (Eq(m, noRelated)) break;
    if (Eq(g88690, level3)) {
      sfTrCRLF();
      sfTrWord(135076);
      sf22812(m);
    }
    double k = Get(m, 108596);
    if (Eq(k, noValue)) break;
    if (sfNot(sfHasPlainVal(k, 135099)), oifret == 1) break;
    double w = Get(v1, 97737);
    if (Eq(w, noObject)) break;
    double w1 = Get(w, 135113);
    if (Eq(w1, noFirst)) break;
    double w2 = Get(w, 135140);
    if (Eq(w2, noSecond)) break;
    if (Eq(g88690, level4)) {
      sfTrCRLF();
      sfTrWord(135180);
      sfTrWord(k);
      sfTrWord(w1);
      sfTrWord(w2);
    }
    sf30046(v1, 94702, k, w1, w2);
  } while (false);
  double r7s = ret;
  sDSR();
  Drop(T);
  return r7s;
}
