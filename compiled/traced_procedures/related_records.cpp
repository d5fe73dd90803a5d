// Records related to a record, the traced procedure run over carriers of
// derived records, the choice of a kind word against the kind list, and the
// trials of kind words on an object through temporary records.
//
// A temporary record of a kind word k for an object a is a knowledge record
// (108574 = k) with an entry (108930) named 135140 (100111) whose value
// (100236) is a; at a level, a second entry named 135113 holds the current
// part G90229. It is deleted as a knowledge record once k has been tried.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/trace_steps.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace related_records {

using namespace library;
using namespace trace_steps;

constexpr UL kCandidates = 384997;

// Ring r keeps, in order, only the elements for which keep holds.
template <class F>
inline void KeepIf(double r, F&& keep) {
  double K = Ring();
  Walk(r, [&](double x) {
    if (keep(x)) sfApndVal(x, K);
  });
  sfCpyAry(K, r);
  Drop(K);
}

// The trial of kind word k on a: k and its outcome appended to out when the
// outcome counts as a success.
inline void Trial(double k, double a, double mode, double failed, double level, double out) {
  double t = sfNewRing();
  Store(t, kKind, k);
  AddEntry(t, kSubject, a);
  if (AtLeast(level)) AddEntry(t, kSecond, g90229);
  double r = sf18573(t, k, mode);
  if (!Eq(r, kFailed) && !Eq(r, failed)) {
    sfApndVal(k, out);
    sfApndVal(r, out);
  }
  sf22037(t);
}

}  // namespace related_records

double sf29331(double v1, double v2, double v3) {
  VORN_ENTER(related_records, 29331, v1, v2, v3);
  const double first0 = oVC(375629), anyLevel = oVC(378053), relLevel = oVC(378098), guard = oVC(378123);
  const double firstState = oVC(378148), second = oVC(378173), later = oVC(378238);
  const double entryLevel = oVC(378298), entryValue = oVC(378333), accepted = oVC(378393), done = oVC(378428);
  double P = Ring(), W = Ring(), U = Ring(), R = Ring();
  double first = first0;
  sfSelPairs(v1, P);
  sfTrWord(378023);
  sf22812(P);
  sfTrWord(kEnd);
  WalkPairs(P, [&](double x, double y) {
    sf19313(x);
    if (oifret == 1) return;
    if (Eq(x, kKind) && Eq(Get(v1, kKind), kPairKind)) return;
    bool filled = false;
    if (AtLeast(anyLevel) && Eq(y, 103510)) {
      Holders(x, kKind, R);
      filled = !Empty(R);
    }
    if (!filled) {
      bool related = false;
      if (AtLeast(relLevel)) {
        sf24892(guard);
        related = oifret == 1;
      }
      if (related)
        sf24790(x, y, R);
      else
        Holders(y, x, R);
    }
    if (Eq(first, firstState)) {
      sfCpyAry(R, W);
      sfCpyAry(W, U);
      first = second;
    } else {
      sfAryUnion(U, R, W);
      sfCpyAry(W, U);
      first = later;
    }
  });
  sfCpyAry(W, v3);
  sfApndVal(v1, v3);
  sfUniqAry(v3);
  if (AtLeast(entryLevel)) KeepIf(v3, [&](double x) { return Eq(Get(x, kEntries), entryValue); });
  KeepIf(v3, [&](double x) { return Eq(sf22023(v1, x, v2), accepted); });
  for (double x : {P, W, U, R}) Drop(x);
  return Leave(done);
}

double sf29413(double v1) {
  VORN_ENTER(related_records, 29413, v1);
  const double kind = oVC(380329);
  double x = sf21370(kind, v1);
  Store(x, 125878, 128466);
  sf18609(x);
  double v = Get(x, 100296);
  sf19787(x);
  return Leave(v);
}

double sf29445(double v1) {
  VORN_ENTER(related_records, 29445, v1);
  const double mode = oVC(377441), done = oVC(378212);
  double y = sf28476(v1, mode);
  double z = sf25371(y);
  sf29413(z);
  sf22037(z);
  return Leave(done);
}

double sf29436(double v1) {
  VORN_ENTER(related_records, 29436, v1);
  const double done = oVC(380655);
  Walk(v1, [](double x) { sf29445(x); });
  return Leave(done);
}

double sf28939(double v1, double v2) {
  VORN_ENTER(related_records, 28939, v1, v2);
  const double lastLevel = oVC(394060), listLevel = oVC(395151), none = oVC(395572), open = oVC(395501);
  const double mode = oVC(386919), failed = oVC(394912);
  double C = Ring(), X = Ring();
  Values(v2, kCandidates, C);
  if (AtLeast(lastLevel)) sf29520(C);
  sfTrCRLF();
  sfTrWord(382340);
  sfTrWord(v1);
  sfTrWord(v2);
  sf22812(C);
  sfTrWord(kEnd);
  if (!AtLeast(listLevel)) {
    sfAryDiff(C, kKindList, X);
    sfCpyAry(X, C);
    sfTrCRLF();
    sfTrWord(389881);
    sf22812(C);
    sfTrWord(kEnd);
  }
  double found = none;
  Walk(C, [&](double k) {
    if (!Eq(found, open)) return;
    double t = sf28370(v1, v2, k, mode);
    sfTrCRLF();
    sfTrWord(395512);
    sfTrWord(k);
    sf22805(t);
    if (!Eq(t, failed) && !Eq(t, kFailed)) {
      sfApndVal(k, kKindList);
      found = k;
    }
  });
  Drop(C);
  Drop(X);
  return Leave(found);
}

double sf29473(double v1, double v2) {
  VORN_ENTER(related_records, 29473, v1, v2);
  const double done = oVC(382966);
  sfClearRing(v2);
  double X = Ring();
  Values(v1, kCandidates, X);
  sfAryDiff(X, kKindList, v2);
  Drop(X);
  return Leave(done);
}

double sf29520(double v1) {
  VORN_ENTER(related_records, 29520, v1);
  const double done = oVC(386924);
  if (!Empty(v1)) {
    double v = sfCellVal(sfNextCell(sfLastButOne(v1)));
    sfClearRing(v1);
    sfApndVal(v, v1);
  }
  sfTrWord(389143);
  sf22812(v1);
  sfTrWord(kEnd);
  return Leave(done);
}

double sf27672(double v1, double v2) {
  VORN_ENTER(related_records, 27672, v1, v2);
  const double mode = oVC(387400), failed = oVC(387399), level = oVC(387434);
  sfClearRing(v2);
  double R = Ring(), K = Ring();
  sf19406(v1, R);
  Walk(R, [&](double x) { AddValues(x, 326806, K); });
  sfPrtWord(387448);
  sfPrtRingWords(K);
  sfPrtWord(kEnd);
  Walk(K, [&](double k) { Trial(k, v1, mode, failed, level, v2); });
  Drop(R);
  Drop(K);
  return Leave(0.0);
}

double sf28498(double v1, double v2) {
  VORN_ENTER(related_records, 28498, v1, v2);
  const double none = oVC(387282), mode = oVC(385910), failed = oVC(386035), level = oVC(385785);
  const double second = oVC(383311);
  double r7s = none;
  if (!Empty(v2)) {
    double P = Ring();
    Walk(v2, [&](double k) { Trial(k, v1, mode, failed, level, P); });
    r7s = sf27921(v1, P, second);
    Drop(P);
  }
  return Leave(r7s);
}
