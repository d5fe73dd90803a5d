// The step-record procedure: the steps of a procedure record's kind run one
// after the other, the whole list repeated a set number of times, with the
// position kept on a state object so that a step that needs work of its own
// can put it on the agenda, suspend the run and be resumed behind.
//
// The state object holds the resume position (108394), the repetition index
// (108357) and count (108364) as numbers, each one value: a new value
// replaces the old. A finished run takes all three away.
#include <unordered_set>

#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/point_library/sole_values.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace library_step_records {
using namespace library;
using library_literals::Lit;
using library::ReplaceNumber;

constexpr double kResume = 108394, kIndex = 108357, kRecordCount = 108364;

// A temporary record of kind k with the entries 135113 = u and 135140 = w.
inline double TempRecord(double k, double u, double w) {
  double r = sfNewRing();
  Store(r, 108596, k);
  for (double nv : {135113.0, 135140.0}) {
    double e = sfNewRing();
    Store(r, 108930, e);
    Store(e, 100111, nv);
    Store(e, 100236, Eq(nv, 135113) ? u : w);
  }
  return r;
}

}  // namespace library_step_records

double sf27385(double v1, double v2) {
  VORN_ENTER(library_step_records, 27385, v1, v2);
  const double none = Lit(27385, 0), iStart = Lit(27385, 1), iStored = oVC(405010);
  const double mDefault = oVC(405115), mStop = oVC(405150), rStop = oVC(405305);
  const double noKind = oVC(405340), rNoKind = oVC(405465), posStart = Lit(27385, 7), rFailed = Lit(27385, 8);
  const double stage = Lit(27385, 9), runOnce = Lit(27385, 10), failVal = Lit(27385, 11);
  const double nextN = Lit(27385, 12), nextPos = Lit(27385, 13), rNone = Lit(27385, 14);
  const double byName = Lit(27385, 15);
  double r7s = rNone;
  double n = Get(v2, kResume);
  double i = Get(v2, kIndex);
  if (Eq(i, none)) {
    i = iStart;
    Store(v2, kIndex, iStored);
  }
  double m = Get(v2, kRecordCount);
  if (Eq(m, none)) {
    m = mDefault;
    Store(v2, kRecordCount, mDefault);
  }
  if (Eq(m, mStop)) {
    sf22818(405230);
    return Leave(rStop);
  }
  double k = Get(v1, 108596);
  if (Eq(k, noKind)) {
    sf22818(405455);
    return Leave(rNoKind);
  }
  double L = Ring();
  Values(k, 334263, L);
  auto entryValue = [&](double rec, double name, double a) {
    double e = sf18780(rec, byName, name);
    return Eq(e, none) ? none : Get(e, a);
  };
  double u = entryValue(v1, 135113, 100236), w = entryValue(v1, 135140, 100236);
  double j = sf27401(k);
  double q = (!Eq(v2, none) && Eq(Get(v2, 99636), j)) ? Get(v2, 94617) : entryValue(v1, j, 108842);
  bool suspended = false;
  std::unordered_set<UL> ranOnce;
  for (long pass = 0;; pass++) {
    if (pass >= kLoopCap) {
      ErMsgN("Er.StepRecordOvr=%ld", pass);
      break;
    }
    double pos = posStart;
    bool stopped = false;
    Walk(L, [&](double e) {
      pos = sfplus(pos, 1);
      if (stopped || sfLtInt(pos, n) == 1) return;
      if (Eq(pos, n)) {
        // the step at the resume position ran before the run was suspended
        if (Eq(Get(v2, 405265), 90337)) {
          r7s = rFailed;
          stopped = true;
        }
        return;
      }
      if (!Eq(Get(e, 108574), none)) {
        sf27443(e, v2);
        suspended = stopped = true;
        ReplaceNumber(v2, kResume, pos);
        ReplaceNumber(v2, kIndex, i);
        return;
      }
      double ek = Get(e, 108596);
      if (Eq(ek, none)) return;
      double jj = sf27401(ek);
      if (sfGeReal(g90695, stage) == 1 && Eq(jj, none)) {
        if (!ranOnce.insert(CodeOf(ek)).second) return;
        double rec = TempRecord(ek, u, w);
        sf27593(rec, ek, runOnce);
        sf22037(rec);
        return;
      }
      double rec = TempRecord(ek, u, w);
      double h = sf27545(ek), ny = entryValue(e, j, 108842);
      // a count of 0 leaves no fraction to take: the variable stays at h
      double frac = Eq(m, 0) ? 0.0 : sfdiv(q, m);
      double x = sfNewRing();
      Store(rec, 108930, x);
      Store(x, 100111, jj);
      Store(x, 108842, sfplus(h, sfmulti(sfminus(ny, h), frac)));
      if (Eq(Get(ek, 334263), none)) {
        r7s = sf27593(rec, ek, v2);
        if (Eq(r7s, failVal) || Eq(r7s, 90337)) stopped = true;
      } else {
        sf22818(404760);
      }
      sf22037(rec);
    });
    if (suspended) {
      sfTrWord(404505);
      r7s = 242521;
      break;
    }
    i = sfplus(i, 1);
    if (sfLtReal(i, m) != 1) {
      sfDelAtr(v2, kResume);
      sfDelAtr(v2, kIndex);
      sfDelAtr(v2, kRecordCount);
      break;
    }
    n = nextN;
    ReplaceNumber(v2, kResume, nextPos);
    ReplaceNumber(v2, kIndex, i);
  }
  Drop(L);
  return Leave(r7s);
}
