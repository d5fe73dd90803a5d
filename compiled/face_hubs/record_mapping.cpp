// Records built from lists held in the store: the evaluation of a decision
// record (sf32674), CandRec records from a template's parallel lists
// (sf32681), a RelationRec unless a matching one exists (sf32934), and two
// argument orders of the stored-verb runner sf32616 (sf32865, sf32873).
//
// A decision record may hold itself, directly or through nested records: the
// records on the way down are kept, and one met again on its own way down is
// not entered a second time ("Er.DecisionCycleOvr"); it maps to the
// no-case literal and goes into no memo.
#include <unordered_set>

#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace record_mapping {

using namespace library;

// The decision records being evaluated, from the outermost down.
inline std::unordered_set<UL>& OnTheWay() {
  static std::unordered_set<UL> path;
  return path;
}

// The number at cursor q of ring r, and the cursor moved on (it stays at the
// head once the ring is used up, where the number reads 0).
inline double NextNum(double& q, double r) {
  double x = NumAt(q, r);
  if (!Eq(q, r) && CodeOf(q) != 0) q = sfNextCell(q);
  return x;
}

}  // namespace record_mapping

double sf32674(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(record_mapping, 32674, v1, v2, v3, v4, v5);
  const double none = oVC(493219), cStart = oVC(493823), cStop = oVC(494073), cFailed = oVC(494571),
               cHolds = oVC(495979), pStart = oVC(495198), pStop = oVC(495823), pFound = oVC(496448),
               pMissing = oVC(494659);
  sfTrCRLF();
  sfTrWord(496353);
  sf22805(v1);
  const UL self = CodeOf(v1);
  OnTheWay().insert(self);
  double X = Ring(), P = Ring(), C = Ring(), Z = Ring(), Q = Ring();
  Values(v1, 497596, X);
  Walk(X, [&](double x) {
    double y;
    if (Member(x, 88735)) {
      y = sf32665(x, 88735);
    } else if (Holds(x, 499776)) {
      if (OnTheWay().count(CodeOf(x)) != 0) {
        ErMsgN("Er.DecisionCycleOvr=%ld", (long)CodeOf(x));
        y = none;
      } else {
        y = sf32674(x, v2, v3, v4, v5);
        sfApndVal(x, 88735);
        sfApndVal(y, 88735);
      }
    } else {
      y = sf32616(v2, v3, v4, v5, x);
      sfApndVal(x, 88735);
      sfApndVal(y, 88735);
    }
    sfApndVal(x, P);
    sfApndVal(y, P);
  });
  double r = none;
  Values(v1, 499776, C);
  Walk(C, [&](double z) {
    Values(z, 493573, Z);
    double flag = cStart;
    WalkPairs(Z, [&](double p, double q) {
      if (Eq(flag, cStop)) return;
      double cond = pStart;
      WalkPairs(P, [&](double x, double y) {
        if (Eq(cond, pStop)) return;
        sf19406(y, Q);
        if (Eq(x, p) && Member(q, Q)) cond = pFound;
      });
      if (Eq(cond, pMissing)) flag = cFailed;
    });
    if (Eq(flag, cHolds)) r = Get(z, 497551);
  });
  for (double ring : {X, P, C, Z, Q}) Drop(ring);
  OnTheWay().erase(self);
  return Leave(r);
}

double sf32681(double v1, double v2, double v3) {
  VORN_ENTER(record_mapping, 32681, v1, v2, v3);
  const double last = oVC(501103), result = oVC(501108);
  double O = Ring(), S = Ring(), T = Ring(), F = Ring(), G = Ring();
  Values(v2, 483942, O);
  NumberCopy(v2, 106591, S);
  NumberCopy(v2, 106598, T);
  NumberCopy(v2, 106620, F);
  NumberCopy(v2, 106627, G);
  // A list shorter than the object list gives 0 for its missing numbers.
  double qs = sfNextCell(S), qt = sfNextCell(T), qf = sfNextCell(F), qg = sfNextCell(G);
  Walk(O, [&](double o) {
    double s = NextNum(qs, S), t = NextNum(qt, T), f = NextNum(qf, F), g = NextNum(qg, G);
    sf31584(o, s, t, sfmulti(sfmulti(f, g), v3), v1, last);
  });
  Drop(O);
  for (double ring : {S, T, F, G}) Drop(ring, true);
  return Leave(result);
}

double sf32934(double v1, double v2, double v3, double v4) {
  VORN_ENTER(record_mapping, 32934, v1, v2, v3, v4);
  const double mode = oVC(486588), exists = oVC(499128), rExists = oVC(498768), value = oVC(495051);
  if (Eq(sf32582(v1, v2, v3, v4, mode), exists)) return Leave(rExists);
  double R = sfNewRing();
  if (CodeOf(R) == 0) return Leave(R);
  Store(R, 97837, v1);
  Walk(v2, [&](double m) { Store(R, kSubRecords, m); });
  Store(R, 333184, 125306);
  Store(R, 108911, value);
  Store(R, 307681, 94253);
  Store(R, 315153, 94253);
  return Leave(R);
}

double sf32865(double v1, double v2, double v3, double v4) {
  VORN_ENTER(record_mapping, 32865, v1, v2, v3, v4);
  const double third = oVC(501433);
  return Leave(sf32616(v2, v4, third, v1, v3));
}

double sf32873(double v1, double v2, double v3) {
  VORN_ENTER(record_mapping, 32873, v1, v2, v3);
  const double third = oVC(498022), fourth = oVC(500376);
  return Leave(sf32616(v1, v3, third, fourth, v2));
}
