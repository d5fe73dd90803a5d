// Link walks and indexed-entry values.
//
// The values of an object under 104685 are the objects linked to it. sf21226
// walks outward from a start object level by level to the nearest object
// whose record is of a given kind; it passes only objects of type word
// 104736 (under 105040) that do not carry the chain-end mark 104140. Links
// may close a cycle, so the walk takes each object once: an object met again
// adds nothing to the next level, the levels run dry and the walk ends with
// its no-find answer. sf22389 looks through the closure that sf18718 collects
// (which takes each object once itself) for a collect-marked object of a
// kind.
//
// A kind lists its indexed entries under 141316; an indexed entry keeps its
// current value under 235374 and a new one under 100361. sf22397 renews the
// current values from the new ones.
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/entry_steps.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace link_kind_walks {

using namespace library;
using namespace flag_walks;

constexpr double kLinkType = 104736;
constexpr double kCurrent = 235374, kNew = 100361;

using library::Marked;

}  // namespace link_kind_walks

double sf21234(double v1, double v2) {
  VORN_ENTER(link_kind_walks, 21234, v1, v2);
  const double start = oVC(226705), fStart = oVC(235360), fStop = oVC(235365), fHit = oVC(235394);
  const double none = oVC(235376), rNone = oVC(235389);
  double r7s = start;
  double I = Ring();
  Values(v1, kIndexed, I);
  StopFlagWalkFrom(I, fStart, fStop, [&](double e, double& flag) {
    if (!Eq(Get(e, kName), v2)) return;
    double v = Get(e, kCurrent);
    r7s = Eq(v, none) ? rNone : v;
    flag = fHit;
  });
  Drop(I);
  return Leave(r7s);
}

double sf21226(double v1, double v2) {
  VORN_ENTER(link_kind_walks, 21226, v1, v2);
  const double none = oVC(232744), rNone = oVC(231589), start = oVC(231714);
  const double fStart = oVC(231839), fStop = oVC(231964), noKind = oVC(233234), noValue = oVC(233259);
  const double fHit = oVC(233384), found = oVC(233444), rEmpty = oVC(233479);
  if (Eq(v1, none)) {
    return Leave(rNone);
  }
  double F = Ring(), N = Ring(), Y = Ring();
  sfApndVal(v1, F);
  Visited seen;
  seen.Seen(v1);
  double r7s = start;
  for (;;) {
    double f = StopFlagWalkFrom(F, fStart, fStop, [&](double x, double& flag) {
      double t = sf21218(x, 94702);
      if (!Eq(t, noKind) && Eq(t, v2)) {
        double w = Get(x, kAnswer);
        if (!Eq(w, noValue)) {
          r7s = w;
          flag = fHit;
          return;
        }
      }
      Values(x, kLink, Y);
      Walk(Y, [&](double y) {
        if (!Eq(Get(y, kClass), kLinkType) || Marked(y, kRootMark)) return;
        // an object already taken into a level is not taken again
        if (seen.Seen(y)) return;
        sfApndVal(y, N);
      });
    });
    if (Eq(f, found)) break;
    if (sfIsEmpty(N) == 1) {
      r7s = rEmpty;
      break;
    }
    sfCpyAry(N, F);
    sfClearRing(N);
  }
  Drop(Y);
  Drop(N);
  Drop(F);
  return Leave(r7s);
}

double sf22389(double v1, double v2) {
  VORN_ENTER(link_kind_walks, 22389, v1, v2);
  const double start = oVC(232664), open = oVC(232017), noRec = oVC(226411), noKind2 = oVC(229532);
  double r7s = start;
  double R = Ring();
  sf18718(v1, R);
  sfRemoveVal(v1, R);
  Walk(R, [&](double x) {
    if (!Eq(r7s, open)) return;
    if (!Marked(x, kCollect)) return;
    double j = Get(x, kKnowRec);
    if (Eq(j, noRec)) return;
    double kk = Get(j, kSecondKind);
    if (Eq(kk, noKind2)) kk = Get(j, kKind);
    if (Eq(kk, v2)) {
      r7s = x;
      sfPrtWord(229099);
    }
  });
  Drop(R);
  return Leave(r7s);
}

double sf22397(double v1) {
  VORN_ENTER_ANSWER(link_kind_walks, 22397, v1);
  const double noRec = oVC(235617), rNoRec = oVC(231374), noKind1 = oVC(226293), noKind = oVC(231669);
  const double rNoKind = oVC(228788), rNone = oVC(231752), unset = oVC(229022), rRenewed = oVC(232542);
  double j = Get(v1, kKnowRec);
  if (Eq(j, noRec)) {
    return Leave(rNoRec);
  }
  double kk = Get(j, kKind);
  if (Eq(kk, noKind1)) kk = Get(j, kSecondKind);
  if (Eq(kk, noKind)) {
    return Leave(rNoKind);
  }
  r7s = rNone;
  double I = Ring();
  Values(kk, kIndexed, I);
  Walk(I, [&](double e) {
    double v = Get(e, kNew);
    if (Eq(v, unset)) return;
    r7s = rRenewed;
    sf18500(e, kCurrent);
    Store(e, kCurrent, v);
  });
  Drop(I);
  return Leave(r7s);
}

double sf25046(double v1) {
  VORN_ENTER_ANSWER(link_kind_walks, 25046, v1);
  const double none = oVC(234997), notFound = oVC(236745);
  double v = sf22372(v1);
  if (!Eq(v, none) && !Eq(sf22389(v1, v), notFound)) sf22397(v1);
  return Leave(r7s);
}

double sf25063(double v1, double v2) {
  VORN_ENTER(link_kind_walks, 25063, v1, v2);
  const double none = oVC(227980), fStart = oVC(229767), fStop = oVC(229268), fHit = oVC(229079);
  const double noValue = oVC(229699);
  double v = Get(v1, v2);
  if (!Eq(v, none)) {
    sfTrWord(235330);
    return Leave(v);
  }
  sfTrWord(231854);
  double W = Ring();
  double first = Get(v1, 108930);
  if (CodeOf(first) != 0) sfCpyAry(first, W);
  StopFlagWalkFrom(W, fStart, fStop, [&](double x, double& flag) {
    v = Get(x, v2);
    if (!Eq(v, noValue)) flag = fHit;
  });
  Drop(W);
  return Leave(v);
}

double sf25054(double v1, double v2, double v3, double v4) {
  VORN_ENTER(link_kind_walks, 25054, v1, v2, v3, v4);
  return Leave(Eq(Get(v1, 100516), 202033) ? sf25063(v3, v4) : sf25063(v2, v4));
}
