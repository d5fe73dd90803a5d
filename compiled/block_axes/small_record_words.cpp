// Small record, volume and constant words: a kind found among an object's
// plain attributes, an entry of a fixed list found by kind and two slots,
// the primitive number of a robot-model part's kind, volume-to-measure
// ratios, one timed motion step that keeps the scene's time budget, a
// wrapper that hands back a TLan global and three constant words.
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/hand_task_literals.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/point_library/point_library.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace small_record_words {

using namespace library;
using hand_task_literals::HandLit;

constexpr UL kEntryHolder = 468239, kRecordEntries = 468279, kEntryRecord = 468318;

}  // namespace small_record_words

double sf31828(double v1) {
  VORN_ENTER(small_record_words, 31828, v1);
  const double none = oVC(460299);
  double r7s = none;
  double r = Ring();
  sfSelPlain(v1, r);
  Walk(r, [&](double x) {
    if (!Eq(r7s, none)) return;
    if (sfIsNumAtr(x) == 1.0) return;
    sf24752(x);
    if (oifret == 1) r7s = x;
  });
  Drop(r);
  return Leave(r7s);
}

// The unset values: of the first slot and of a, of the second slot and of b.
double sf31870(double v1, double v2, double v3) {
  VORN_ENTER(small_record_words, 31870, v1, v2, v3);
  const double none = oVC(468616), noRecord = oVC(467617);
  const double unsetP = oVC(468722), unsetA = oVC(468289), unsetQ = oVC(468002), unsetB = oVC(468013);
  double r7s = none;
  double entries = Ring();
  Values(kEntryHolder, kRecordEntries, entries);
  Walk(entries, [&](double v) {
    if (!Eq(r7s, none)) return;
    double r = Get(v, kEntryRecord);
    if (CodeOf(r) == 0 || Eq(r, noRecord)) return;
    double k = Get(r, kKind), p = Get(r, kSecond), q = Get(r, kSubject);
    if (Eq(k, kPairKind)) k = sf31828(r);
    if (!Eq(k, v3)) return;
    if (Eq(p, unsetP) || Eq(v1, unsetA) || !Eq(p, v1)) return;
    if (Eq(q, unsetQ) || Eq(v2, unsetB) || !Eq(q, v2)) return;
    r7s = v;
    sfTrCRLF();
    sfTrWord(468171);
  });
  Drop(entries);
  return Leave(r7s);
}

// The kind cell's own value gives the no-kind number; the kinds 409185,
// 469821, 469855 and 450888 have a primitive number each; any other kind, a
// missing one too, gives the default.
double sf24192(double v1) {
  VORN_ENTER(small_record_words, 24192, v1);
  const double none = oVC(460142), noPart = oVC(469948), noKindMark = oVC(469845), noKind = oVC(460871);
  const double dflt = oVC(469906);
  constexpr UL kKinds[4] = {409185, 469821, 469855, 450888};
  const double kNumbers[4] = {oVC(465402), oVC(469833), oVC(469864), oVC(443597)};
  double r7s = 0.0;
  if (Eq(v1, none)) {
    r7s = noPart;
  } else {
    double k = Get(v1, kPartKind);
    if (Eq(k, noKindMark)) {
      r7s = noKind;
    } else {
      r7s = dflt;
      for (UL i = 0; i < 4; i++)
        if (Eq(k, kKinds[i])) {
          r7s = kNumbers[i];
          break;
        }
    }
  }
  return Leave(r7s);
}

// Literal: 0 the tolerance of the group measure.
double sf31268(double v1, double v2) {
  VORN_ENTER_ANSWER(small_record_words, 31268, v1, v2);
  const double tol = HandLit(31268, 0);
  auto ratio = [&](double x) {
    double vol = sf31251(x);
    double g = sf31276(x);
    sfLeReal(sfAbs(g), tol);
    if (oifret == 1) return g90482;
    return sfdiv(vol, g);
  };
  double ra = ratio(v1), rb = ratio(v2);
  sfLeReal(ra, rb);
  r7s = oifret == 1 ? ra : rb;
  return Leave(r7s);
}

double sf31243(double v1, double v2) {
  VORN_ENTER(small_record_words, 31243, v1, v2);
  return Leave(sfmulti(sf31276(v1), v2));
}

// Literals: 0 the threshold of the budget, 1 the full-step and 2 the stop
// value of the timed step, 3 and 4 the two step kinds, 5 the kind that pays
// for its time, 6 and 7 the two extra times, 8 the unset value of 89572 and
// 89585, 9 stopped, 10 too little time, 11 done.
double sf30621(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(small_record_words, 30621, v1, v2, v3);
  const double thr = HandLit(30621, 0), full = HandLit(30621, 1), stop = HandLit(30621, 2);
  const double kind1 = HandLit(30621, 3), kind2 = HandLit(30621, 4), paying = HandLit(30621, 5);
  const double extra1 = HandLit(30621, 6), extra2 = HandLit(30621, 7), unset = HandLit(30621, 8);
  const double stopped = HandLit(30621, 9), tooLittle = HandLit(30621, 10), done = HandLit(30621, 11);
  sfApndVal(v1, v2);
  sfUniqAry(v2);
  double t = Get(kScene, kBudget);
  sfLtReal(t, thr);
  if (oifret == 1) {
    sf22818(470498);
    r7s = tooLittle;
    return Leave(r7s);
  }
  double u = sf30636(t, v2, v3);
  sf22818(470292);
  sfPrtReal(u);
  double kind = Eq(u, full) ? kind1 : kind2;
  if (Eq(u, stop)) {
    r7s = stopped;
    return Leave(r7s);
  }
  double used = t, extra = extra1;
  if (!Eq(kind, kind1)) {
    if (Eq(g89572, unset) || Eq(g89585, unset)) {
      sf22818(470437);
      used = t;
      extra = extra2;
    } else {
      used = u;
      extra = sf30655(g89572, g89585, u);
    }
  }
  double P = Get(kScene, kPeriod);
  double budget = P;
  if (Eq(kind, paying)) {
    budget = sfminus(sfminus(P, used), extra);
    sfLtReal(budget, thr);
    if (oifret == 1) budget = P;
  }
  sf22818(470432);
  sfPrtReal(budget);
  sf21422(kScene, kBudget, budget);
  r7s = done;
  return Leave(r7s);
}

double sf38726(double v1, double v2) {
  VORN_ENTER(small_record_words, 38726, v1, v2);
  sf38704(v1, v2);
  return Leave(g89029);
}

double sf31839(double v1) {
  VORN_ENTER(small_record_words, 31839, v1);
  const double k = oVC(468777);
  return Leave(k);
}

// Literal: 0 the constant.
double sf32111() {
  VORN_ENTER(small_record_words, 32111);
  const double k = HandLit(32111, 0);
  return Leave(k);
}

// Literal: 0 the constant.
double sf32262(double v1, double v2) {
  VORN_ENTER(small_record_words, 32262, v1, v2);
  const double k = HandLit(32262, 0);
  return Leave(k);
}
