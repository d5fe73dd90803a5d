// Candidate orders and contact tests: six joint turns of two blocks issued
// at once, each a candidate record (sf31584) pointing to a candidate ring of
// its own on RunList; whether a ring has a record; whether any ring on
// RunList still has a turn to make for the objects of the scene list; one
// value of a block's record in a ring; the candidate records of a ring of
// objects written to the trace; and whether two blocks touch.
#include "compiled/block_axes/block_axes.h"
#include "compiled/library/library.h"
#include "compiled/literal_cells.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace candidate_orders {

using namespace library;
using literal_cells::TraceLit;

constexpr UL kSceneList = 443202, kOtherObject = 435901;

// The trace switches of these words (TraceCell 30 to 36).
enum TraceSwitch : UL {
  kRecordLine = 30,
  kSecondLine = 31,
  kThirdLine = 32,
  kRunRings = 33,
  kRunResult = 34,
  kValueAsked = 35,
  kValueFound = 36
};

inline bool Tracing(double level, TraceSwitch s) { return Eq(level, TraceLit(s)); }

// A trace line of a candidate record: label, object, ring, and a value.
inline void RecordLine(double x, double ring, double v) {
  sfTrCRLF();
  sfTrWord(596239);
  sf22805(x);
  sf22805(ring);
  sfTrWord(454332);
  sfTrReal(v);
}

}  // namespace candidate_orders

double sf36673(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(candidate_orders, 36673, v1, v2, v3, v4, v5, v6, v7, v8);
  const struct {
    double part;
    UL axis;
    double angle;
    UL tag;
  } turns[6] = {{v1, 597633, v3, 590079}, {v1, 592213, v4, 591053}, {v1, 592088, v5, 590428},
                {v2, 591303, v6, 590178}, {v2, 591454, v7, 590454}, {v2, 590579, v8, 586362}};
  for (const auto& t : turns) {
    const double ring = sfNewRing();
    sf31584(t.part, oVC(t.axis), t.angle, t.angle, ring, oVC(t.tag));
    sfApndVal(ring, kTaskList);
    sfUniqAry(kTaskList);
  }
  return Leave(oVC(590355));
}

double sf37303(double v1) {
  VORN_ENTER(candidate_orders, 37303, v1);
  const double x = FirstHolder(v1, kCandOwner);
  const double r = (Eq(x, oVC(604538)) || CodeOf(x) == 0) ? oVC(600537) : oVC(601485);
  return LeaveWith(r, r);
}

double sf34058() {
  VORN_ENTER(candidate_orders, 34058);
  const double settled = oVC(601038), noTurn = oVC(603568), remains = oVC(602655);
  double objects = Ring();
  Values(kScene, kSceneList, objects);
  double r = oVC(604282);
  Walk(kTaskList, [&](double ring) {
    if (Eq(r, settled) || Holds(ring, kChild)) return;
    if (Tracing(g86728, kRunRings)) sf37293(ring);
    if (Eq(sf31692(ring, objects), noTurn)) return;
    r = remains;
  });
  if (Tracing(g88669, kRunResult)) {
    sfTrCRLF();
    sfTrNum(r);
  }
  Drop(objects);
  return Leave(r);
}

double sf36886(double v1, double v2, double v3) {
  VORN_ENTER(candidate_orders, 36886, v1, v2, v3);
  if (Tracing(g86707, kValueAsked)) {
    sfTrCRLF();
    sfTrWord(590521);
    sf22805(v1);
    sf22805(v2);
    sf22805(v3);
  }
  const double rec = sf31603(v1, v2);
  if (Eq(rec, oVC(595558))) return Leave(oVC(594634));
  const double v = Get(rec, v3);
  if (Tracing(g86707, kValueFound)) {
    sfTrCRLF();
    sfTrWord(592381);
    sf22805(v2);
    sf22805(v1);
    sfTrWord(454332);
    sfTrReal(v);
  }
  return Leave(v);
}

double sf36894(double v1, double v2, double v3, double v4) {
  VORN_ENTER(candidate_orders, 36894, v1, v2, v3, v4);
  const double noC = oVC(596199), noD = oVC(586175);
  double records = Ring();
  Walk(v1, [&](double x) {
    Values(x, kCandRecs, records);
    Walk(records, [&](double y) {
      const double ring = Get(y, kCandOwner);
      const double vb = Get(y, v2);
      if (Tracing(g86707, kRecordLine)) RecordLine(x, ring, vb);
      if (Eq(v3, noC)) return;
      const double vc = Get(y, v3);
      if (Tracing(g86707, kSecondLine)) RecordLine(x, ring, vc);
      if (Eq(v4, noD)) return;
      const double vd = Get(y, v4);
      if (Tracing(g86707, kThirdLine)) RecordLine(x, ring, vd);
    });
  });
  Drop(records);
  return Leave(0.0);
}

double sf36406(double v1, double v2) {
  VORN_ENTER(candidate_orders, 36406, v1, v2);
  if (Eq(v1, oVC(597502)) || Eq(v2, oVC(596476))) return LeaveWith(oVC(599463), oVC(596897));
  const double stop = oVC(599485), step = oVC(10289), limit = oVC(595627), tooLong = oVC(597941);
  const double noFirst = oVC(599696), noSecond = oVC(599546), ab = oVC(593691), ba = oVC(599615);
  double a = RingOf(v1), b = RingOf(v2), c = Ring();
  sf31006(b, a, c);
  double found = oVC(596046), counter = oVC(599622);
  bool broken = false;
  LoopGuard g;
  for (double e = sfNextCell(c); !Eq(e, c) && CodeOf(e) != 0; e = WalkNext(e, c, g)) {
    if (Eq(found, stop)) break;
    counter = sfplus(counter, step);
    if (Ge(counter, limit)) {
      found = tooLong;
      break;
    }
    const double rec = sfCellVal(e);
    const double o1 = Get(rec, kOwner), o2 = Get(rec, kOtherObject);
    if (Eq(o1, noFirst) || Eq(o2, noSecond)) {
      broken = true;
      break;
    }
    if (Eq(o1, v1) && Eq(o2, v2)) found = ab;
    else if (Eq(o1, v2) && Eq(o2, v1)) found = ba;
  }
  // The contact records are the word's own: they go on every way out.
  sf31027(c, oVC(592651));
  Drop(a);
  Drop(b);
  Drop(c);
  if (broken) return LeaveWith(oVC(595042), oVC(595002));
  return LeaveWith(found, found);
}
