// Two-arm candidate records: a pending turn of an object about one axis of
// its block, as a signed rate and a signed remaining amount, tied to the
// object (455882) and to its owner (456073). The builder, the pair set
// straight on an object, and the three tests over the records.
#include "compiled/literal_cells.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/range_records/range_records.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace candidate_records {

using namespace library;
using library::Drop;
using library::Eq;
using library::Get;
using library::Ring;
using library::Store;
using library::Values;
using library::Walk;
using literal_cells::TraceCell;
using literal_cells::TraceLit;

constexpr double kRate[3] = {107399, 107419, 107435};
constexpr double kLeft[3] = {107994, 108005, 108020};
// Replaces the pair of axis k on o by (rate, left).
inline void PutPair(double o, int k, double rate, double left) {
  sfDelAtr(o, kRate[k]);
  sfDelAtr(o, kLeft[k]);
  Store(o, kRate[k], rate);
  Store(o, kLeft[k], left);
}

// The small-rate rule: while the switch global holds `on` and |rate| is below
// the rate threshold, the rate becomes left x factor (the trace line first).
inline double SmallRate(double on, double word, double left, double rate, double axis, double o) {
  if (!Eq(g630539, on)) return rate;
  sfLtReal(sfAbs(rate), g630839);
  if (oifret != 1) return rate;
  sf52998(word, left, rate, axis, o);
  return sfmulti(left, g633452);
}

// A trace line under the pending-test selector (TLan global 86728): the
// label (the switch cell's code) on a new line while the selector holds the
// switch cell's value.
inline bool PendingTrace(double sw, UL cell) {
  if (!Eq(g86728, sw)) return false;
  sfTrCRLF();
  sfTrWord(cell);
  return true;
}

// True when o holds at least one value of attribute a.
inline bool Carries(double o, double a) {
  double V = Ring();
  Values(o, a, V);
  bool has = sfIsEmpty(V) != 1;
  Drop(V);
  return has;
}

}  // namespace candidate_records

double sf31584(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(candidate_records, 31584, v1, v2, v3, v4, v5, v6);
  const double trOn = oVC(981052), none = oVC(983349), noneRes = oVC(986991);
  const double smallest = oVC(986722), smallRes = oVC(988306);
  const double f1d = oVC(988418), f1c = oVC(980437), f1k = oVC(981147);
  const double f2d = oVC(988019), f2c = oVC(979922), f2k = oVC(988415);
  const double smallOn = oVC(971487);
  const double ax[3] = {oVC(986542), oVC(987042), oVC(972347)};
  const double made = oVC(980559);
  double r7s = 0.0;
  double c = v3;
  if (Eq(g86707, trOn)) {
    sfTrWord(988048);
    sfTrWord(v1);
    sfTrNum(v5);
    sfTrReal(v6);
    sfTrCRLF();
  }
  sfLtReal(sfAbs(v4), smallest);
  const bool tooSmall = oifret == 1;
  if (Eq(v5, none)) {
    r7s = noneRes;
  } else if (tooSmall) {
    r7s = smallRes;
  } else {
    sfLtReal(v4, f1d);
    bool lowD = oifret == 1;
    sfGeReal(c, f1c);
    if (lowD && oifret == 1) c = sfminus(f1k, c);
    sfGeReal(v4, f2d);
    bool highD = oifret == 1;
    sfLtReal(c, f2c);
    if (highD && oifret == 1) c = sfminus(f2k, c);
    c = SmallRate(smallOn, 980055, v4, c, v2, v1);
    double r = sfNewRing();
    if (CodeOf(r) != 0) {
      Store(v1, kCandRecs, r);
      Store(r, kCandOwner, v5);
      for (int k = 0; k < 3; k++)
        if (Eq(v2, ax[k])) PutPair(r, k, c, v4);
    }
    r7s = made;
  }
  return Leave(r7s);
}

double sf30578(double v1, double v2, double v3, double v4) {
  VORN_ENTER(candidate_records, 30578, v1, v2, v3, v4);
  const double smallOn = oVC(980684);
  const double ax[3] = {oVC(980452), oVC(979787), oVC(981934)};
  const double res = oVC(984214);
  double d = SmallRate(smallOn, 981821, v3, v4, v2, v1);
  for (int k = 0; k < 3; k++)
    if (Eq(v2, ax[k])) PutPair(v1, k, d, v3);
  return Leave(res);
}

double sf52989(double v1, double v2) {
  VORN_STANDIN(52989, v1, v2);
  using namespace candidate_records;
  const double start = oVC(971898), threshold = oVC(970094);
  const double found[3] = {oVC(965444), oVC(973331), oVC(973194)};
  const double trOwner = TraceLit(10), trObject = TraceLit(11), trRates = TraceLit(12);
  const double trEnd = TraceLit(13);
  sCSR();
  double r7s = start;
  if (PendingTrace(trOwner, TraceCell(10))) sf22805(v1);
  Walk(v2, [&](double x) {
    double r = Get(x, kCandRecs);
    if (PendingTrace(trObject, TraceCell(11))) {
      sf22805(x);
      sfTrNum(r);
      if (CodeOf(r) != 0)
        for (double a : kLeft) sfTrReal(Get(r, a));
    }
    if (CodeOf(r) != 0 && PendingTrace(trRates, TraceCell(12)))
      for (double a : kRate) sfTrReal(Get(r, a));
    if (CodeOf(r) == 0 || !Eq(Get(r, kCandOwner), v1)) return;
    for (int k = 0; k < 3; k++) {
      sfGtReal(sfAbs(Get(r, kLeft[k])), threshold);
      if (oifret == 1) r7s = found[k];
    }
  });
  if (PendingTrace(trEnd, TraceCell(13))) sfTrNum(r7s);
  sDSR();
  oifret = (UL)CodeOf(r7s);
  return r7s;
}

double sf52979() {
  VORN_STANDIN(52979);
  using namespace candidate_records;
  const double nothing = oVC(977762), stopAt = oVC(977820);
  const double idle = oVC(977979), pending = oVC(977550);
  const double trOwner = TraceLit(20), trResult = TraceLit(21), trEnd = TraceLit(22);
  sCSR();
  double r7s = nothing;
  double R = Ring();
  Values(426252, 443202, R);
  Walk(kTaskList, [&](double p) {
    if (Eq(r7s, stopAt)) return;
    if (Carries(p, kChild)) return;
    if (PendingTrace(trOwner, TraceCell(20))) {
      sf22805(p);
      sf37293(p);
    }
    double s = sf52989(p, R);
    if (PendingTrace(trResult, TraceCell(21))) sfTrNum(s);
    if (!Eq(s, idle)) r7s = pending;
  });
  if (PendingTrace(trEnd, TraceCell(22))) sfTrNum(r7s);
  Drop(R);
  return Leave(r7s);
}

double sf52731(double v1, double v2) {
  VORN_ENTER(candidate_records, 52731, v1, v2);
  const double notFound = oVC(986578);
  const double noFlag = oVC(1002685), noRes = oVC(1002690);
  const double yesFlag = oVC(1002695), yesRes = oVC(1002700);
  double r = sf31603(v1, v2);
  double r7s = Eq(r, notFound) ? noRes : yesRes;
  double flag = Eq(r, notFound) ? noFlag : yesFlag;
  sDSR();
  oifret = (UL)CodeOf(flag);
  return r7s;
}
