// The step records of the pairing procedure and the look-ups along a
// record's chain.
//
// A record is an object made with sfNewRing; the record that made it holds it
// under 104685, so the first holder of a record under 104685 is its
// predecessor and the chain of predecessors ends at the root, which carries
// 104140 = word 104140. Records are only ever linked to records made after
// them, but the links are triples of the store like any other: a walk back
// along a chain keeps the records it has passed and stops, as at a broken
// chain, when it meets one again.
//
// A record's successors of one group take two or three values of a ring at a
// time; a group runs on through the ring's head without an end test, as the
// procedure has always done, and the walk ends when the cursor lands on the
// head at the end of a group or the counter from the literal cells passes its
// limit (or, with a step that never brings it there, the loop cap). The
// head of a list ring holds 0, which names nothing: a group value of 0 is
// not stored.
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/topic_runs/topic_steps.h"

namespace pairing_records {

using namespace library;


using topic_steps::StoreValue;

}  // namespace pairing_records

double sf26065(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(pairing_records, 26065, v1, v2, v3);
  double R = sfNewRing();
  Store(R, kRootMark, kRootMark);
  Store(R, 105040, 112351);
  Store(R, 161949, 161949);
  Store(R, 251608, 251608);
  Store(R, 261970, v3);
  Store(R, 259561, v1);
  Store(R, 261978, v2);
  Store(R, kRecordState, 261985);
  r7s = R;
  return Leave(r7s);
}

double sf26159(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(pairing_records, 26159, v1, v2, v3, v4);
  Walk(v3, [&](double x) {
    double n = sfNewRing();
    Store(v1, kLink, n);
    Store(n, v2, x);
    sf26124(n);
    Store(n, kRecordState, v4);
  });
  return Leave(r7s);
}

double sf26169(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(pairing_records, 26169, v1, v2, v3, v4, v5);
  const double start = oVC(256808), step = oVC(10289), limit = oVC(258937);
  const double three = oVC(257932), pairs = oVC(255789), triples = oVC(257519);
  double i = start;
  double c = sfNextCell(v3);
  Visited starts;
  for (long turns = 1;; turns++) {
    double before = i;
    i = sfplus(i, step);
    if (sfGtInt(i, limit) == 1) {
      sf22818(259016);
      break;
    }
    // a counter that does not advance never passes its limit: a group that
    // starts again where one started before goes round the ring for ever
    if ((sfLeReal(i, before) == 1 && starts.Seen(c)) || turns > kLoopCap) {
      ErMsgN("Er.GroupRecordsOvr=%ld", turns);
      break;
    }
    if (Eq(c, v3) || CodeOf(c) == 0) break;
    double x1 = sfCellVal(c);
    c = sfNextCell(c);
    double x2 = sfCellVal(c);
    double x3 = 0.0;
    if (Eq(v5, three)) {
      c = sfNextCell(c);
      x3 = sfCellVal(c);
    }
    double n = sfNewRing();
    Store(v1, kLink, n);
    if (Eq(v5, pairs)) {
      StoreValue(n, v2, x1);
      StoreValue(n, v2, x2);
    }
    if (Eq(v5, triples)) {
      StoreValue(n, v2, x1);
      StoreValue(n, v2, x2);
      StoreValue(n, v2, x3);
    }
    sf26124(n);
    Store(n, kRecordState, v4);
    c = sfNextCell(c);
    if (Eq(c, v3) || CodeOf(c) == 0) break;
  }
  return Leave(r7s);
}

double sf26177(double v1, double v2) {
  VORN_ENTER_ANSWER(pairing_records, 26177, v1, v2);
  const double lacks = oVC(255465), atRoot = oVC(257920), none = oVC(258704), broken = oVC(258829);
  double r = v1;
  Visited seen;
  seen.Seen(r);
  for (long steps = 1;; steps++) {
    if (sfNeInt(sfHasPlainVal(r, v2), lacks) == 1) {
      r7s = r;
      break;
    }
    if (Eq(Get(r, kRootMark), kRootMark)) {
      r7s = atRoot;
      break;
    }
    r = FirstHolder(r, kLink);
    if (Eq(r, none)) {
      r7s = broken;
      break;
    }
    // links that close a cycle never reach a root: the chain is broken there
    if (CodeOf(r) == 0 || seen.Seen(r)) {
      ErMsgN("Er.RecordChainOvr=%ld", steps);
      r7s = broken;
      break;
    }
  }
  return Leave(r7s);
}

double sf26187(double v1, double v2) {
  VORN_ENTER_ANSWER(pairing_records, 26187, v1, v2);
  const double none = oVC(260999), absent = oVC(259371);
  double k = sf26177(v1, v2);
  if (Eq(k, none))
    r7s = absent;
  else
    r7s = Get(k, v2);
  return Leave(r7s);
}

double sf26090(double v1) {
  VORN_ENTER_ANSWER(pairing_records, 26090, v1);
  const double noRoot = oVC(259528), rNoRoot = oVC(259553), noP = oVC(259563), rNoP = oVC(259568);
  const double rAllPaired = oVC(259573), place = oVC(259578);
  double U = Ring(), P = Ring(), D = Ring();
  sf25431(v1, 259518, kRootMark, kRootMark, U);
  double R = sf18557(v1);
  if (Eq(R, noRoot)) {
    r7s = rNoRoot;
  } else {
    double p = Get(R, 259561);
    if (Eq(p, noP)) {
      r7s = rNoP;
    } else {
      Values(p, 106226, P);
      sfAryDiff(P, U, D);
      if (sfIsEmpty(D) == 1)
        r7s = rAllPaired;
      else
        r7s = sfNthVal(D, place);
    }
  }
  sDSR();
  Drop(U);
  Drop(P);
  Drop(D);
  return r7s;
}
