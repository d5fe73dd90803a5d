// Item-run support words: the six slot rings handed out and taken back by
// their guard globals, the teardown of an item-run record (registered
// under 668735 of object 667900) and of every registered one, a new walk
// record for a knowledge record, two fixed marks, and the ring-cell words:
// the k-th cell of a ring (counted from the head), the value of that cell
// set, and the step to the next cell after setting one fixed element.
#include "compiled/core_verbs/core_verbs.h"
#include "compiled/library/library.h"
#include "compiled/motion_processes/motion_processes.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_builders/record_builders.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace item_runs {

using namespace library;

constexpr UL kRunRegistry = 667900, kRuns = 668735, kRunOwner = 670898, kRunOpen = 672367;
constexpr UL kSlot = 636229, kRunData1 = 636059, kRunData2 = 635884, kRunData3 = 635494, kRunRing = 673063;
constexpr UL kReportsTo = 667790, kPending = 672350;

// A trace line opened while global 86707 holds the cell's value.
inline bool TraceLine(UL cell) {
  if (!Eq(g86707, oVC(cell))) return false;
  sfTrCRLF();
  return true;
}

// c is one of the cells of ring r (not its head).
inline bool CellOf(double r, double c) {
  LoopGuard g;
  for (double e = sfNextCell(r); !Eq(e, r) && CodeOf(e) != 0; e = WalkNext(e, r, g))
    if (Eq(e, c)) return true;
  return false;
}

// A slot ring, the global that guards it and the cells of its guard: free,
// in use, free again; and the answer of its return.
struct SlotRing {
  UL ring;
  double* guard;
  UL freeCell, inUse, freeAgain, returned;
};
inline const SlotRing kSlotRings[6] = {
    {636409, &g634094, 664846, 666700, 668856, 670192}, {640450, &g634244, 667350, 660510, 669531, 669239},
    {634769, &g634844, 660260, 669267, 668767, 667199}, {634744, &g635044, 670574, 666910, 669023, 673298},
    {634269, &g637870, 668460, 665712, 670873, 671523}, {634319, &g641040, 671323, 667698, 669898, 653319},
};

}  // namespace item_runs

double sf37921(double v1) {
  VORN_ENTER(item_runs, 37921, v1);
  const double owner = FirstHolder(v1, kRunOwner);
  if (!Eq(owner, oVC(672518))) sf18500(owner, kRunOwner);
  sf18500(v1, kRunOpen);
  sfDelAtr(v1, kSlot);
  sfDelAtr(v1, kRunData1);
  sfDelAtr(v1, kRunData2);
  sf18500(v1, kRunOwner);
  sfDelAtr(v1, kRunData3);
  Delete(kRunRegistry, kRuns, v1);
  const double t = Get(v1, kRunRing);
  sf18500(v1, kRunRing);
  sf18500(v1, kReportsTo);
  if (TraceLine(667517)) {
    sfTrWord(666751);
    sf22812(v1);
    sfTrWord(kEnd);
  }
  sf37232(v1);
  if (TraceLine(659835)) {
    sfTrWord(667580);
    sf22805(t);
    sf22812(t);
    sfTrWord(kEnd);
  }
  if (!Eq(t, oVC(669687))) sf37232(t);
  if (TraceLine(671514)) sfTrWord(668035);
  return Leave(oVC(665811));
}

double sf37914() {
  VORN_ENTER(item_runs, 37914);
  double runs = Ring();
  Values(kRunRegistry, kRuns, runs);
  Walk(runs, [](double n) {
    sf37921(n);
    Delete(kRunRegistry, kRuns, n);
  });
  Drop(runs);
  return Leave(oVC(668110));
}

double sf37960(double v1) {
  VORN_ENTER(item_runs, 37960, v1);
  const double w = sf32760(v1, oVC(668662));
  Store(w, 125878, 210823);
  return Leave(w);
}

double sf37987(double v1, double v2, double v3) {
  VORN_ENTER(item_runs, 37987, v1, v2, v3);
  if (Eq(v3, oVC(671990))) return Leave(oVC(674325));
  if (Eq(v2, oVC(674950))) Store(503796, kPending, 656720);
  if (Eq(v2, oVC(665170))) Store(670936, 668721, 656720);
  return Leave(0.0);
}

double sf37906(double v1, double v2) {
  VORN_ENTER(item_runs, 37906, v1, v2);
  if (Le(v2, oVC(664635))) {
    sf35851(667492, oVC(668742));
    return Leave(oVC(669617));
  }
  const double step = oVC(10289), limit = oVC(659760);
  LoopGuard g;
  double c = v1, i = oVC(670537);
  for (;;) {
    c = WalkNext(c, v1, g);
    if (Eq(c, v1)) return Leave(oVC(670742));
    i = sfplus(i, step);
    if (Ge(i, limit)) {
      sf35851(667081, oVC(667581));
      return Leave(oVC(669456));
    }
    if (Gt(i, v2)) return Leave(oVC(670331));
    if (Eq(i, v2)) return Leave(c);
  }
}

double sf37898(double v1, double v2, double v3) {
  VORN_ENTER(item_runs, 37898, v1, v2, v3);
  if (Le(v2, oVC(667987))) {
    sf35851(668824, oVC(660926));
    return Leave(oVC(669764));
  }
  const double c = sf37906(v1, v2);
  if (Eq(c, oVC(668720))) {
    sf35851(671949, oVC(663924));
    return Leave(oVC(667662));
  }
  if (TraceLine(667762)) {
    sfTrWord(667026);
    sfTrNum(c);
    sfTrNum(v3);
  }
  // Only a cell of the ring is written: the other answers of the search
  // are literal values that name no cell of r.
  if (!CellOf(v1, c)) {
    sf35851(671949, oVC(663924));
    return Leave(c);
  }
  sfSetCellVal(c, v3);
  if (TraceLine(667401)) {
    sfTrWord(661863);
    sf22812(v1);
    sfTrWord(kEnd);
  }
  return Leave(c);
}

double sf37889(double v1, double v2) {
  VORN_ENTER(item_runs, 37889, v1, v2);
  const double next = sfNextCell(v2);
  if (Eq(next, v1)) return Leave(oVC(666587));
  sf37898(v1, oVC(666712), oVC(666837));
  return Leave(sfNextCell(v2));
}

double sf37995() {
  VORN_ENTER(item_runs, 37995);
  for (const SlotRing& s : kSlotRings) {
    if (Eq(*s.guard, oVC(s.freeCell))) {
      *s.guard = oVC(s.inUse);
      return Leave(s.ring);
    }
  }
  sf35851(671517, oVC(660025));
  return Leave(oVC(653429));
}

double sf38004(double v1) {
  VORN_ENTER(item_runs, 38004, v1);
  for (const SlotRing& s : kSlotRings) {
    if (Eq(v1, s.ring)) {
      *s.guard = oVC(s.freeAgain);
      sfClearRing(s.ring);
      return Leave(oVC(s.returned));
    }
  }
  sf35851(667125, oVC(670481));
  return Leave(oVC(672092));
}
