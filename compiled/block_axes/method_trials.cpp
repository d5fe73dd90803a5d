// The method trial of a knowledge record: the methods of the record's kind
// are tried in order until one succeeds.
//
// A method is a sentence template; each one tried gets an argument record of
// its own (sf28326), which stays in the store. At the highest generation
// level the whole trial is handed to sf33006.
#include "compiled/block_axes/block_axes.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace method_trials {

using namespace library;

// The kinds whose methods may come from the record's own 135140 entry.
constexpr double kRecordKinds[] = {327336, 369577, 369584, 369591};

}  // namespace method_trials

double sf28286(double v1, double v2) {
  VORN_ENTER(method_trials, 28286, v1, v2);
  const double handOver = oVC(485611), fromRecord = oVC(485636), mode = oVC(485661);
  const double noEntry = oVC(485686), noValue = oVC(485711), start = oVC(485761), stop = oVC(485786);
  const double third = oVC(485966), failed = oVC(486026), success = oVC(486061);
  if (AtLevel(handOver)) {
    double r = sf33006(v1, v2);
    return Leave(r);
  }
  double M = Ring(), L = Ring();
  double k = Get(v1, kKind);
  bool listed = false;
  bool recordKind = false;
  for (double kind : kRecordKinds) recordKind = recordKind || Eq(k, kind);
  if ((AtLevel(fromRecord)) && recordKind) {
    double e = sf18780(v1, mode, kSubject);
    if (!Eq(e, noEntry)) {
      double v = Get(e, kValue);
      if (!Eq(v, noValue)) {
        sf29473(v, L);
        Walk(L, [&](double x) { AddValues(x, kListed, M); });
        listed = true;
      }
    }
  }
  if (!listed) Values(k, kListed, M);
  sfTrCRLF();
  sfTrWord(485751);
  sf22812(M);
  sfTrWord(135084);
  double r7s = start;
  Walk(M, [&](double m) {
    if (Eq(r7s, stop)) return;
    double r = sf28326(v1, m);
    sfTrWord(485866);
    sf22845(r);
    sfTrWord(135084);
    sf28296(m);
    double t = oifret == 1 ? sf28268(v1, m, v2) : sf27593(r, m, third);
    double notFailed = sfNeInt(t, failed);
    double notWord = sfNeInt(t, kFailed);
    if (sfAnd(notFailed, notWord), oifret == 1) r7s = success;
  });
  sDSR();
  Drop(M);
  Drop(L);
  return r7s;
}
