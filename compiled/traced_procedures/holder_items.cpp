// The item lists of a pattern record's PartHolder (the first object whose
// 198811 holds the record's first part): list one under 198817, list two
// under 370739, each item naming a pair (198827, 198856). The pruning takes
// out the items whose second word has become a kind of a marked object below
// a node of the link tree.
//
// The climb to the node that holds a source (210415) follows the parents
// (the holders under 104685); links may close a cycle, so the climb keeps
// the nodes it has passed and ends where one comes round again.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace holder_items {

using namespace library;

constexpr UL kSource = 210415, kListTwo = 370739;

// Removes from list `list` of a's holder every item whose second word is in b.
inline double Prune(double a, double b, UL list, double noHolder, double skipped, double result) {
  double h = sf29190(a);
  if (Eq(h, noHolder)) return result;
  double I = Ring();
  Values(h, list, I);
  Walk(I, [&](double i) {
    double v = Get(i, kSecondWord);
    if (Eq(v, skipped)) return;
    if (sfIsMember(v, b) != 1) return;
    sf18500(i, kFirstWord);
    sf18500(i, kSecondWord);
    sf18500(i, 366678);
    sf18500(i, 369235);
    sfDelAtr(i, 106421);
    Delete(h, list, i);
    sfFreeIfEmpty(i);
  });
  Drop(I);
  return result;
}

// Appends to C every kind word of x that is an element of the pair ring F.
inline void KindsInPairs(double x, double F, double K, double C) {
  sf29167(x, K);
  Walk(K, [&](double k) {
    if (sfIsMember(k, F) == 1) sfApndVal(k, C);
  });
}

}  // namespace holder_items

double sf29198(double v1) {
  VORN_ENTER_ANSWER(holder_items, 29198, v1);
  const double noSource = oVC(370321), atRoot = oVC(365799), noParent = oVC(353888), ranOut = oVC(369369);
  Visited seen;
  double x = v1;
  for (;;) {
    if (!Eq(Get(x, kSource), noSource)) {
      r7s = x;
      break;
    }
    if (Eq(Get(x, 104140), 104140)) {
      r7s = atRoot;
      break;
    }
    x = FirstHolder(x, 104685);
    if (Eq(x, noParent)) {
      r7s = ranOut;
      break;
    }
    if (seen.Seen(x)) {
      ErMsgN("Er.SourceClimbOvr=%ld", (long)seen.seen.size());
      r7s = ranOut;
      break;
    }
  }
  return Leave(r7s);
}

double sf29190(double v1) {
  VORN_ENTER(holder_items, 29190, v1);
  const double noFirst = oVC(366018), rNone = oVC(368495);
  double t = Get(v1, kReferTo);
  return Leave(Eq(t, noFirst) ? rNone : FirstHolder(t, kHolderOf));
}

double sf29167(double v1, double v2) {
  VORN_ENTER(holder_items, 29167, v1, v2);
  const double none = oVC(369344), done = oVC(347747);
  sfClearRing(v2);
  double c = Get(v1, 97737);
  if (!Eq(c, none)) sf23564(c, v2);
  return Leave(done);
}

double sf29174(double v1, double v2) {
  VORN_ENTER(holder_items, 29174, v1, v2);
  const double noHolder = oVC(369155), skipped = oVC(370146), done = oVC(348387);
  return Leave(Prune(v1, v2, kListOne, noHolder, skipped, done));
}

double sf29182(double v1, double v2) {
  VORN_ENTER(holder_items, 29182, v1, v2);
  const double noHolder = oVC(370729), skipped = oVC(370749), done = oVC(370754);
  return Leave(Prune(v1, v2, kListTwo, noHolder, skipped, done));
}

double sf29160(double v1, double v2) {
  VORN_ENTER(holder_items, 29160, v1, v2);
  const double empty = oVC(370945), noHolder = oVC(370950), rNoHolder = oVC(370959), some = oVC(370968);
  double r = empty;
  sfClearRing(v2);
  double h = sf29190(v1);
  if (Eq(h, noHolder)) {
    r = rNoHolder;
  } else {
    double I = Ring();
    Values(h, kListTwo, I);
    Walk(I, [&](double i) {
      r = some;
      sfApndVal(Get(i, kFirstWord), v2);
      sfApndVal(Get(i, kSecondWord), v2);
    });
    Drop(I);
  }
  return Leave(r);
}

double sf29151(double v1, double v2, double v3) {
  VORN_ENTER(holder_items, 29151, v1, v2, v3);
  const double zAny = oVC(366077), zOne = oVC(369400), done = oVC(370378);
  sfClearRing(v3);
  double S = Ring();
  double z = zOne;
  if (Eq(v2, 164316)) {
    sfSelSub2(v1, S);
    z = zAny;
  } else {
    sf24790(v1, v2, S);
  }
  Walk(S, [&](double x) {
    double h = FirstHolder(x, 98162);
    if (!Eq(h, z)) {
      sfApndVal(x, v3);
      sfApndVal(h, v3);
    }
  });
  Drop(S);
  return Leave(done);
}

double sf29132(double v1) {
  VORN_ENTER(holder_items, 29132, v1);
  const double noNode = oVC(371535), noSource = oVC(371552), noHolder = oVC(371557), noPairs = oVC(371564);
  const double noStatus = oVC(371569), flag0 = oVC(371586), skip = oVC(371593), statusA = oVC(371598);
  const double flagA = oVC(371619), flagHeld = oVC(371630), prune = oVC(371646), done = oVC(371668);
  double F = Ring(), L = Ring(), C = Ring(), K = Ring();
  [&] {
    double s = sf29198(v1);
    if (Eq(s, noNode)) return;
    double t = Get(s, kSource);
    if (Eq(t, noSource)) return;
    double h = sf29190(t);
    if (Eq(h, noHolder)) return;
    if (Eq(sf23580(h, F), noPairs)) return;
    sf23129(s, L);
    double m = Get(v1, kOutcome);
    if (Eq(m, noStatus) || Eq(m, 103510)) return;
    sfClearRing(C);
    double flag = flag0;
    Walk(L, [&](double x) {
      if (Eq(flag, skip)) return;
      double n = Get(x, kOutcome);
      if (Eq(n, statusA)) {
        flag = flagA;
        return;
      }
      if (Eq(n, 90337)) {
        flag = flagHeld;
        return;
      }
      KindsInPairs(x, F, K, C);
    });
    if (Eq(flag, prune)) {
      sf29174(t, C);
      sfTrWord(371659);
    }
  }();
  Drop(K);
  Drop(C);
  Drop(L);
  Drop(F);
  return Leave(done);
}

double sf29141(double v1) {
  VORN_ENTER(holder_items, 29141, v1);
  const double noNode = oVC(372644), noSource = oVC(372649), noPairs = oVC(372654), flag0 = oVC(372659);
  const double skip = oVC(372668), statusA = oVC(372673), prune = oVC(372678), done = oVC(372698);
  double F = Ring(), L = Ring(), C = Ring(), K = Ring();
  [&] {
    double s = sf29198(v1);
    if (Eq(s, noNode)) return;
    double t = Get(s, kSource);
    if (Eq(t, noSource)) return;
    if (Eq(sf29160(t, F), noPairs)) return;
    sf23129(s, L);
    if (Eq(Get(v1, kOutcome), 90337)) return;
    sfClearRing(C);
    double flag = flag0;
    Walk(L, [&](double x) {
      if (Eq(flag, skip)) return;
      double n = Get(x, kOutcome);
      if (Eq(n, statusA) || Eq(n, 90337)) return;
      KindsInPairs(x, F, K, C);
    });
    if (Eq(flag, prune)) {
      sf29182(t, C);
      sfTrWord(372696);
    }
  }();
  Drop(K);
  Drop(C);
  Drop(L);
  Drop(F);
  return Leave(done);
}
