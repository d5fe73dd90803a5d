// One step of the rule-driven record production: the pending items whose
// level has reached a bound hand over copies of their records, the
// production rules whose conditions hold in the fact ring fire (sf32954),
// and every record they produce is expanded into new records, all handed to
// the caller in one ring (sf32927).
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace rule_firing {

using namespace library;

// The literals of one list of pending items.
struct ItemList {
  double list, listAtr, recordAtr, none, levelAtr;
  double (*remove)(double);
};

// Takes the items of one list whose level is at least c: a copy of each
// item's record goes to ring d, and the item goes with its record.
inline void TakeItems(const ItemList& L, double c, double d) {
  double X = Ring();
  Values(L.list, L.listAtr, X);
  Walk(X, [&](double x) {
    double r = Get(x, L.recordAtr);
    if (Eq(r, L.none)) return;
    if (!Ge(Get(x, L.levelAtr), c)) return;
    double copy = sf32631(r);
    L.remove(x);
    sfApndVal(copy, d);
  });
  Drop(X);
}

}  // namespace rule_firing

double sf32927(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(rule_firing, 32927, v1, v2, v3, v4);
  const double none1 = oVC(507092), none2 = oVC(502528), noSlot = oVC(504738), noKind = oVC(496262),
               first1 = oVC(492862), first2 = oVC(503588), third = oVC(505633), fourth = oVC(506188),
               noRecord = oVC(506877), noSubject = oVC(504853), noSecond = oVC(507362);
  sfClearRing(v4);
  TakeItems(ItemList{492984, 207916, 208031, none1, 108804, sf32912}, v3, v4);
  TakeItems(ItemList{498727, 311429, 313674, none2, 108423, sf32919}, v3, v4);
  double P = Ring(), Q = Ring(), E = Ring();
  sf32954(v2, Q);
  sfApA(Q, P);
  Walk(P, [&](double z) {
    if (Eq(Get(z, kSubject), noSlot)) return;
    double k = Get(z, kSecondKind);
    if (Eq(k, noKind)) {
      sfTrCRLF();
      sf22818(503638);
      return;
    }
    Values(k, 503613, E);
    if (Empty(E)) return;
    // The expansion record is made only for a kind that has expansion words:
    // an object made for nothing would stay in the store unreached.
    double N = sfNewRing();
    if (CodeOf(N) == 0) return;
    Walk(E, [&](double m) {
      Store(N, 108574, 181023);
      Store(N, m, kYes);
      double x = sf32963(first1, m, k, 485943);
      if (!Eq(x, noSubject)) Store(N, kSubject, x);
      double y = sf32972(first2, m, k, 485943);
      if (!Eq(y, noSecond)) Store(N, kSecond, y);
      double r = sf32944(N, z, third, fourth);
      sfApndVal(N, v4);
      if (!Eq(r, noRecord)) sf21422(r, 506113, 507140);
    });
  });
  Drop(P);
  Drop(Q);
  Drop(E);
  return Leave(r7s);
}

double sf32954(double v1, double v2) {
  VORN_ENTER(rule_firing, 32954, v1, v2);
  const double bare = oVC(487307), start = oVC(486742), pass = oVC(486557), failed = oVC(484889),
               fires = oVC(486763), fStart = oVC(486342), fPass = oVC(485832), fHit = oVC(479675),
               fMiss = oVC(484693), second1 = oVC(479204), second2 = oVC(488168), noSubject = oVC(489847),
               noSecond = oVC(486222), result = oVC(486517);
  sfClearRing(v2);
  double Done = Ring(), R = Ring(), C = Ring(), O = Ring();
  Values(485687, 479629, Done);
  Values(409345, 409520, R);
  Walk(R, [&](double r) {
    Values(r, 409645, C);
    double verdict = bare;
    if (!Empty(C)) {
      verdict = start;
      WalkPairs(C, [&](double t, double v) {
        if (Eq(verdict, pass)) return;
        double flag = fStart;
        WalkPairs(v1, [&](double f, double w) {
          if (Eq(flag, fPass)) return;
          if (Eq(f, t) && Eq(w, v)) flag = fHit;
        });
        if (Eq(flag, fMiss)) verdict = failed;
      });
    }
    if (!Eq(verdict, fires)) return;
    Values(r, 407704, O);
    Walk(O, [&](double o) {
      if (Member(o, Done)) return;
      double x = sf32963(89928, second1, o, 485943);
      double y = sf32972(89928, second2, o, 485943);
      double N = sfNewRing();
      if (CodeOf(N) == 0) return;
      Store(N, kSecondKind, o);
      if (!Eq(x, noSubject)) Store(N, kSubject, x);
      if (!Eq(y, noSecond)) Store(N, kSecond, y);
      sfApndVal(N, v2);
      Store(485687, 479629, o);
    });
  });
  Drop(Done);
  Drop(R);
  Drop(C);
  Drop(O);
  return Leave(result);
}
