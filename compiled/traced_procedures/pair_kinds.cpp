// Pair records and the kind of a record. A record's kind is its 108574
// value; the kind 181023 marks a PairRec, whose kind words are the kind
// attributes it holds (the kind test sf24752 accepts them). Kind list 89984
// is a fixed ring of kind words kept without repeats.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace pair_kinds {

using namespace library;


inline bool IsKindAtr(double x) {
  sf24752(x);
  return oifret == 1;
}

inline bool Special(double k) { return Eq(k, 327336) || Eq(k, 369577) || Eq(k, 369584) || Eq(k, 369591); }

}  // namespace pair_kinds

double sf28779(double v1, double v2) {
  VORN_ENTER(pair_kinds, 28779, v1, v2);
  const double count0 = oVC(356985), one = oVC(10289), warn = oVC(366558), done = oVC(348497);
  sfClearRing(v2);
  double n = count0;
  LoopGuard g;
  double c = sfNextCell(v1);
  for (;;) {
    sfEqint(c, v1);
    if (oifret == 1 || CodeOf(c) == 0) break;
    double c2 = WalkNext(c, v1, g), c3 = WalkNext(c2, v1, g);
    if (Eq(c2, v1) || Eq(c3, v1)) break;  // a lone rest is no triple
    n = sfplus(n, one);
    if (sfGeInt(n, warn) == 1) sf22818(366783);
    double R = sfNewRing();
    sfApndVal(R, v2);
    Store(R, kSubject, sfCellVal(c));
    Store(R, kKind, kPairKind);
    Store(R, sfCellVal(c2), sfCellVal(c3));
    c = WalkNext(c3, v1, g);
  }
  return Leave(done);
}

double sf29226(double v1, double v2, double v3, double v4) {
  VORN_ENTER(pair_kinds, 29226, v1, v2, v3, v4);
  double R = sfNewRing();
  Store(R, kKind, kPairKind);
  Store(R, 135113, v1);
  Store(R, kSubject, v2);
  Store(R, v3, v4);
  return Leave(R);
}

double sf28771(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(pair_kinds, 28771, v1, v2, v3, v4, v5);
  const double noSubject = oVC(360590), done = oVC(365817), noAtr = oVC(366384), noHolder = oVC(360460);
  const double noReorder = oVC(359745);
  sfClearRing(v3);
  sfClearRing(v4);
  // e holds number cells of an earlier call: their variables go with them.
  sfDelSubRings(v5);
  sfClearRing(v5);
  double A = Ring(), P = Ring(), Q = Ring(), N = Ring();
  sfSelPairs(v1, P);
  [&] {
    if (Eq(Get(v1, kSubject), noSubject) || !Eq(Get(v1, kKind), kPairKind)) return;
    WalkPairs(P, [&](double x, double v) {
      if (Eq(x, kKind) || Eq(x, kSubject) || !IsKindAtr(x)) return;
      Holders(v, x, Q);
      Walk(Q, [&](double o) {
        if (!Eq(v2, noAtr)) {
          double q = FirstHolder(o, v2);
          if (Eq(q, noHolder)) return;
          sfApndVal(o, v3);
          sfApndVal(q, v4);
        } else {
          sfApndVal(o, v3);
          sfApndVal(94702, v4);
        }
        sfApndVal(o, A);
      });
      sfUniqAry(v3);
      sfUniqAry(v4);
    });
    if (sfIsEmpty(v3) == 1) return;
    Walk(v3, [&](double o) { sfApndNum(sf22123(o, A), v5); });
    sfCpyAryN(v5, N);
    sf21861(v3, N);
    if (!Eq(v2, noReorder)) sf21861(v4, N);
    sfDelSubRings(N);
  }();
  Drop(N);
  Drop(Q);
  Drop(P);
  Drop(A);
  return Leave(done);
}

double sf28856(double v1, double v2) {
  VORN_ENTER(pair_kinds, 28856, v1, v2);
  const double done = oVC(361235), count0 = oVC(365994), one = oVC(10289), less = oVC(10300);
  const double enough = oVC(352687);
  double K = Ring(), W = Ring(), T = Ring();
  Values(v2, 361615, W);
  if (sfIsEmpty(W) != 1) {
    Walk(v1, [&](double r) {
      sfClearRing(T);
      sfSelPlain(r, T);
      double n = count0;
      Walk(T, [&](double x) {
        if (!IsKindAtr(x)) return;
        n = sfplus(n, one);
        if (sfIsMember(x, W) != 1) {
          sf21822(r, x);
          n = sfminus(n, less);
        }
      });
      if (sfGeInt(n, enough) == 1) sfApndVal(r, K);
    });
    sfCpyAry(K, v1);
  }
  Drop(T);
  Drop(W);
  Drop(K);
  return Leave(done);
}

double sf28900(double v1) {
  VORN_ENTER_ANSWER(pair_kinds, 28900, v1);
  const double noRec = oVC(368145), rNoRec = oVC(366564), noKind = oVC(365876), rNoKind = oVC(358310);
  const double r0 = oVC(366170), open = oVC(366013);
  double c = Get(v1, kKnowRec);
  if (Eq(c, noRec)) {
    r7s = rNoRec;
  } else {
    double k = Get(c, kKind);
    if (Eq(k, noKind)) {
      r7s = rNoKind;
    } else if (!Eq(k, kPairKind)) {
      r7s = k;
    } else {
      double r = r0;
      double T = Ring();
      sfSelPlain(c, T);
      Walk(T, [&](double x) {
        if (Eq(r, open) && IsKindAtr(x)) r = x;
      });
      Drop(T);
      r7s = r;
    }
  }
  return Leave(r7s);
}

double sf28949(double v1) {
  VORN_ENTER(pair_kinds, 28949, v1);
  const double noRel = oVC(369593), noDef = oVC(369612), fits = oVC(369621), noNew = oVC(369650);
  const double noRec = oVC(369670), done = oVC(369689);
  double R1 = Ring(), R2 = Ring();
  [&] {
    if (!Special(sf28900(v1))) return;
    double r = sf27762(v1);
    if (Eq(r, noRel)) return;
    double c = Get(r, 108596);
    if (Eq(c, noDef)) return;
    if (!Eq(sf23093(v1, R1, R2), fits)) return;
    if (sfHasPlainVal(c, 369643) != 1) return;
    double d = Get(c, 369643);
    if (Eq(d, noNew)) return;
    double e = Get(v1, kKnowRec);
    if (Eq(e, noRec)) return;
    sf18500(e, kKind);
    Store(e, kKind, d);
  }();
  Drop(R2);
  Drop(R1);
  return Leave(done);
}

double sf28969(double v1, double v2, double v3) {
  VORN_ENTER(pair_kinds, 28969, v1, v2, v3);
  const double mode = oVC(365299), rMode = oVC(345137), rTop = oVC(365128), rSpecial = oVC(366467);
  const double added = oVC(368573);
  double r7s = added;
  if (!Eq(v3, mode)) {
    r7s = rMode;
  } else if (sfHasPlainVal(v1, 134883) == 1) {
    r7s = rTop;
  } else if (Special(v2)) {
    r7s = rSpecial;
  } else {
    sfApndVal(v2, 89984);
    sfUniqAry(89984);
  }
  return Leave(r7s);
}
