// Evaluation of knowledge records: a simple record runs the verb of its kind
// on its entries, a compound record (kind 181023) is a list of conditions
// (attribute, expected value) each run as a condition record of its own and
// counted; a plain object is first turned into a temporary record.
//
// Every derived, condition and temporary record is deleted before the word
// returns; the private rings are freed on every path.
//
// Literal cells: sf31849 answers with the match and mismatch literals of its
// twin sf22728 (cells 347259, 347304) and compares TLan global 90606 with
// cell 352411; sf31755 reads cells 443206 (no kind), 443331 (its result) and
// 443456 (the object argument); sf31782 reads cells 459714 (no 108596 kind),
// 455244 (no 108574 kind), 455869 (the object argument) and 456494 (its
// result without kinds). The literals of sf22719 lie in the block of
// point_hub_steps.h: the refusal 0; the refused results at or above and
// below the stage threshold 1, 2 and that threshold 3; the derivation
// threshold 4; the mode 5; false 6, true 7, empty 8; the counters' starts
// 9, 10; the condition threshold 11; the guard's argument 12; none 13.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/point_hub_steps.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"

namespace record_condition_runs {

using namespace library;
using namespace point_hub_steps;


// A record that sf25371 made for object a, to be deleted: not a itself (an
// object that had its entry list already) and not one of its refusals.
inline bool MadeRecord(double R, double a) {
  if (CodeOf(R) == 0 || Eq(R, a) || Eq(R, oVC(440903))) return false;
  return true;
}

}  // namespace record_condition_runs

double sf22719(double v1, double v2) {
  VORN_ENTER(record_condition_runs, 22719, v1, v2);
  double L[14];
  for (UL k = 0; k < 14; k++) L[k] = HubLit(kSlot22719, k);
  const double refusal = L[0], refusedHigh = L[1], refusedLow = L[2], refusedLevel = L[3];
  const double deriveLevel = L[4], mode = L[5], no = L[6], yes = L[7], empty = L[8];
  const double consideredStart = L[9], satisfiedStart = L[10], condLevel = L[11], guardArg = L[12], none = L[13];
  const double match = oVC(347259);
  double r7s = 0.0;
  double q = sf18565(v1, 135140);
  if (Eq(q, refusal)) {
    sf22818(442206);
    sf22818(442206);
    sf22824(v1);
    r7s = AtLevel(refusedLevel) ? refusedHigh : refusedLow;
    return Leave(r7s);
  }
  double p = sf18565(v1, 135113);
  if (!Eq(Get(v1, kKind), kPairKind)) {
    // one threshold for the three tests: the derived record exists wherever
    // it is used
    bool below = sfLtInt(g90695, deriveLevel) == 1;
    double D = 0.0;
    if (below) {
      sfTrCRLF();
      sf22818(449599);
      D = sf21756(v1);
    }
    double r = 0.0;
    sf23067(v1);
    if (oifret == 1)
      r = sf23074(v1);
    else
      r = sf21647(below ? D : v1, mode, kPlaceholder);
    if (below) {
      sfTrCRLF();
      sf22818(449739);
      sf22037(D);
    }
    if (Eq(r, kFailed)) r = no;
    r7s = r;
    return Leave(r7s);
  }
  double P = Ring(), X = Ring();
  sfSelPairs(v1, P);
  sf22861(v1, X);
  sfApA(X, P);
  sf20765(P);
  double considered = consideredStart, satisfied = satisfiedStart;
  WalkPairs(P, [&](double x, double v) {
    for (UL skip : {kEntries, (UL)135140, kKind, kSecondKind})
      if (Eq(x, skip)) return;
    if (AtLevel(condLevel)) {
      sf24892(guardArg);
      if (oifret == 1) {
        sf19313(x);
        if (oifret == 1) return;
        sf24752(x);
        if (oifret != 1) return;
      }
    }
    considered = sfplus(considered, 1.0);
    double r = Eq(p, none) ? sf22728(q, x, v, v2) : sf31849(p, q, x, v, v2);
    if (Eq(r, match)) satisfied = sfplus(satisfied, 1.0);
  });
  if (Eq(considered, consideredStart))
    r7s = empty;
  else
    r7s = sfGeReal(satisfied, considered) == 1 ? yes : no;
  Drop(P);
  Drop(X);
  return Leave(r7s);
}

double sf31849(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(record_condition_runs, 31849, v1, v2, v3, v4, v5);
  const double lvMsg = oVC(352411), same = oVC(347259), differ = oVC(347304);
  double N = sfNewRing();
  Store(N, 135113, v1);
  Store(N, 135140, v2);
  Store(N, kKind, v3);
  double r = 0.0;
  sf23067(N);
  if (oifret == 1) {
    r = sf23074(N);
    if (sfGeInt(g90606, lvMsg) == 1) sf22818(346089);
  } else {
    double D = sf21756(N);
    r = sf18573(D, v3, v5);
    sfTrWord(346239);
    sf22805(r);
    sfTrWord(v4);
    sf22037(D);
  }
  sf21844(N);
  sfFreeIfEmpty(N);
  return Leave(Eq(r, v4) ? same : differ);
}

double sf31755(double v1, double v2) {
  VORN_ENTER_ANSWER(record_condition_runs, 31755, v1, v2);
  const double noKind = oVC(443206), rNoKind = oVC(443331), m = oVC(443456);
  double keep = g89965;
  g89965 = v2;
  double k = Get(v1, kSecondKind);
  if (Eq(k, noKind)) {
    r7s = rNoKind;
  } else {
    double R = sf25371(v1);
    r7s = sf18573(R, k, m);
    if (MadeRecord(R, v1)) sf22037(R);
  }
  g89965 = keep;
  return Leave(r7s);
}

double sf31782(double v1) {
  VORN_ENTER(record_condition_runs, 31782, v1);
  const double no96 = oVC(459714), no74 = oVC(455244), m = oVC(455869), rNoKind = oVC(456494);
  double r7s = rNoKind;
  double k = Get(v1, kSecondKind);
  if (!Eq(k, no96)) {
    double R = sf25371(v1);
    r7s = sf27593(R, k, m);
    if (MadeRecord(R, v1)) sf22037(R);
  } else if (!Eq(Get(v1, kKind), no74)) {
    double R = sf25371(v1);
    r7s = sf22719(R, m);
    if (MadeRecord(R, v1)) sf22037(R);
  }
  return Leave(r7s);
}
