// Copying a link chain into new objects.
//
// From an object, the objects below it along the link attribute 104685 of
// three classes are collected level by level; those that carry 103510 under
// 145283 and whose knowledge record passes a ratio test are copied, level by
// level again, into new objects. A copy takes three attributes of its source,
// hangs below the copy of its source's parent, and the source points to it
// under 145219.
//
// Links may close a cycle or reach an object on two paths. Both level walks
// keep the objects they have taken, so each object is followed, and copied,
// once per call.
#include "compiled/library/library.h"

namespace chain_copies {
using namespace library;
}  // namespace chain_copies

double sf20451(double v1) {
  VORN_ENTER_ANSWER(chain_copies, 20451, v1);
  const double rNothing = oVC(143265), rNonePassed = oVC(143624), rCopied = oVC(140110);
  double C1 = Ring(), C2 = Ring();
  sf20443(v1, C1);
  if (sfIsEmpty(C1), oifret == 1) {
    r7s = rNothing;
  } else {
    sf20426(C1, C2);
    if (sfIsEmpty(C2), oifret == 1) {
      r7s = rNonePassed;
    } else {
      sf20410(v1, C2);
      r7s = rCopied;
    }
  }
  sDSR();
  Drop(C1);
  Drop(C2);
  return r7s;
}

double sf20443(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_copies, 20443, v1, v2);
  sfClearRing(v2);
  double T = Ring();
  sf20435(v1, T);
  Walk(T, [&](double x) {
    if (Eq(Get(x, 145283), 103510)) sfApndVal(x, v2);
  });
  sDSR();
  Drop(T);
  return r7s;
}

double sf20435(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_copies, 20435, v1, v2);
  const double stopClass = oVC(143208), rStopped = oVC(142408), doneLen = oVC(143033), rDone = oVC(144370);
  sfClearRing(v2);
  if (Eq(Get(v1, 105040), stopClass)) {
    r7s = rStopped;
    return Leave(r7s);
  }
  double F = Ring(), N = Ring(), T = Ring();
  sfApndVal(v1, F);
  sfApndVal(v1, v2);
  Visited seen;
  seen.Seen(v1);
  for (;;) {
    sfClearRing(N);
    Walk(F, [&](double y) {
      AddValues(y, 104685, N);
      sfUniqAry(N);
    });
    sfCpyAry(N, T);
    Walk(T, [&](double z) {
      double c = Get(z, 105040);
      sfOr(sfOr(sfEqint(c, 104736), sfEqint(c, 98614)), sfEqint(c, 133222));
      if (oifret != 1) sfRemoveVal(z, N);
    });
    // An object taken on an earlier level is not followed again.
    sfCpyAry(N, T);
    Walk(T, [&](double z) {
      if (seen.Seen(z)) sfRemoveVal(z, N);
    });
    if (Eq(sfRingLen(N), doneLen) || (sfIsEmpty(N), oifret == 1)) {
      r7s = rDone;
      break;
    }
    sfCpyAry(N, F);
    sfApA(N, v2);
    sfUniqAry(v2);
  }
  sDSR();
  Drop(F);
  Drop(N);
  Drop(T);
  return r7s;
}

double sf20426(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_copies, 20426, v1, v2);
  const double noRecord = oVC(141776), passes = oVC(143651);
  sfClearRing(v2);
  Walk(v1, [&](double x) {
    double k = Get(x, 97737);
    if (Eq(k, noRecord)) return;
    if (Eq(sf20418(k), passes)) sfApndVal(x, v2);
  });
  return Leave(r7s);
}

double sf20418(double v1) {
  VORN_ENTER_ANSWER(chain_copies, 20418, v1);
  const double zeroSum = oVC(143469), rZero = oVC(138556), least = oVC(141153);
  const double ifAbove = oVC(141478), rAbove = oVC(141703), ifBelow = oVC(141853), rBelow = oVC(141978);
  bool setCond = false;
  double cond = 0.0;
  double p = Get(v1, 143269), q = Get(v1, 143419);
  double s = sfplus(p, q);
  if (Eq(s, zeroSum)) {
    r7s = rZero;
  } else {
    double ratio = sfdiv(p, s);
    sfGeReal(ratio, least);
    setCond = true;
    if (oifret == 1) {
      cond = ifAbove, r7s = rAbove;
    } else {
      cond = ifBelow, r7s = rBelow;
    }
  }
  UL keep = oifret;
  sDSR();
  oifret = setCond ? CodeOf(cond) : keep;
  return r7s;
}

double sf20410(double v1, double v2) {
  VORN_ENTER(chain_copies, 20410, v1, v2);
  const double root0 = oVC(145268), rootIf = oVC(145246), noParent = oVC(144998), noCopy = oVC(145249);
  double root = root0;
  double F = Ring(), I = Ring(), N = Ring();
  sfApndVal(v1, F);
  // Each object is copied once: a link that closes a cycle, or reaches an
  // object on a second path, brings no second copy.
  Visited copied;
  for (;;) {
    if (sfIsEmpty(F), oifret == 1) break;
    sfAryIntsct(F, v2, I);
    if (sfIsEmpty(I), oifret == 1) break;
    sfClearRing(N);
    Walk(I, [&](double x) {
      if (copied.Seen(x)) return;
      double n = sfNewRing();
      Store(x, 145219, n);
      sf20402(x, n);
      if (Eq(root, rootIf)) root = n;
      double c = FirstHolder(x, 104685);
      sfNeInt(c, noParent);
      if (oifret == 1) {
        double k = Get(c, 145219);
        sfNeInt(k, noCopy);
        if (oifret == 1) Store(k, 104685, n);
      }
      AddValues(x, 104685, N);
    });
    sfUniqAry(N);
    sfCpyAry(N, F);
  }
  double r7s = root;
  sDSR();
  Drop(F);
  Drop(I);
  Drop(N);
  return r7s;
}

double sf20402(double v1, double v2) {
  VORN_ENTER(chain_copies, 20402, v1, v2);
  sf20394(v1, v2, 145283);
  sf20394(v1, v2, 105040);
  sf20394(v1, v2, 112378);
  return Leave(v2);
}

double sf20394(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(chain_copies, 20394, v1, v2, v3);
  const double none = oVC(144783);
  double v = Get(v1, v3);
  if (!Eq(v, none)) Store(v2, v3, v);
  return Leave(r7s);
}
