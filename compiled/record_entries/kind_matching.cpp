// Kind matching over rings of instances.
//
// An instance holds its kind under 108574, its value under 145283 and its
// parameter entries under 144732; a kind holds its signatures under 146375;
// an object that declares a kind among its definitions holds it under
// 97179; 194175 is the value an instance carries for matching. These words
// check a ring of instances before a kind is declared from it, copy values
// between instances of one kind, pair two rings of instances by kind and
// gather what describes the record of an object.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/chain_steps.h"
#include "compiled/record_entries/entry_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"

namespace kind_matching {

using namespace library;
using library::Empty;
using library::AnswerWith;

}  // namespace kind_matching

double sf23229(double v1) {
  VORN_ENTER(kind_matching, 23229, v1);
  const double cStart = oVC(190425), noKind = oVC(190550), step = oVC(10289), noSig = oVC(190675);
  const double least = oVC(190800), rMany = oVC(191122), rFew = oVC(191147);
  double count = cStart;
  Walk(v1, [&](double x) {
    double m = Get(x, 108574);
    if (Eq(m, noKind)) return;
    if (!Eq(Get(m, 146375), noSig)) count = sfplus(count, step);
  });
  sfGeInt(count, least);
  return Leave(oifret == 1 ? rMany : rFew);
}

double sf23245(double v1) {
  VORN_ENTER(kind_matching, 23245, v1);
  const double firstStart = oVC(193193), sStart = oVC(193368), sDone = oVC(193668), noKind = oVC(193843);
  const double noVal = oVC(190792), sMissing = oVC(185675), sNoObj = oVC(194287), sNoHolder = oVC(193040);
  const double firstYes = oVC(192519), firstNo = oVC(191790), sNoCommon = oVC(193439);
  const double sMissingTest = oVC(187657), rMissing = oVC(189654), cMissing = oVC(190421);
  const double rEmpty = oVC(190769), cEmpty = oVC(193993), rFound = oVC(193093), cFound = oVC(193618);
  double Acc = Ring(), Prev = Ring(), K = Ring(), V = Ring(), T = Ring(), D = Ring();
  double first = firstStart, status = sStart;
  Walk(v1, [&](double x) {
    if (Eq(status, sDone)) return;
    double km = Get(x, 108574), w = Get(x, 194175);
    if (Eq(km, noKind) || Eq(w, noVal)) {
      status = sMissing;
      return;
    }
    Holders(km, 108574, K);
    Holders(w, 194175, V);
    sfAryIntsct(K, V, T);
    sfUniqAry(T);
    if (Empty(T)) {
      status = sNoObj;
      return;
    }
    sfClearRing(D);
    Walk(T, [&](double y) { AddHolders(y, 97179, D); });
    sfUniqAry(D);
    if (Empty(D)) {
      status = sNoHolder;
      return;
    }
    if (Eq(first, firstYes)) {
      sfCpyAry(D, Acc);
      first = firstNo;
    } else {
      sfAryIntsct(D, Prev, Acc);
    }
    sfCpyAry(Acc, Prev);
    sfUniqAry(Acc);
    if (Empty(Acc)) status = sNoCommon;
  });
  double r7s = rFound, c = cFound;
  if (Eq(status, sMissingTest)) {
    r7s = rMissing;
    c = cMissing;
  } else if (Empty(Acc)) {
    r7s = rEmpty;
    c = cEmpty;
  }
  sDSR();
  Drop(Acc);
  Drop(Prev);
  Drop(K);
  Drop(V);
  Drop(T);
  Drop(D);
  return AnswerWith(r7s, c);
}

double sf23255(double v1, double v2) {
  VORN_ENTER(kind_matching, 23255, v1, v2);
  const double start = oVC(192767), done = oVC(193615), hit = oVC(193094);
  // Without an instance of the kind there is no value: the answer is the
  // value sf23238 takes for a missing one.
  const double missing = oVC(191429);
  double r7s = missing;
  double flag = start;
  Walk(v1, [&](double x) {
    if (Eq(flag, done)) return;
    if (Eq(Get(x, 108574), v2)) {
      flag = hit;
      r7s = Get(x, 145283);
    }
  });
  return Leave(r7s);
}

double sf23238(double v1, double v2) {
  VORN_ENTER_ANSWER(kind_matching, 23238, v1, v2);
  const double noKind = oVC(192637), missing = oVC(191429);
  Walk(v2, [&](double x) {
    double km = Get(x, 108574);
    if (Eq(km, noKind)) {
      sf22818(193825);
      return;
    }
    double v = sf23255(v1, km);
    if (Eq(v, missing)) {
      sf22818(191220);
      return;
    }
    Store(x, 194175, v);
  });
  return Leave(r7s);
}

double sf23272(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(kind_matching, 23272, v1, v2, v3, v4);
  const double noKindB = oVC(194675), fStart = oVC(191614), pStart = oVC(191829), done = oVC(192034);
  const double noKindA = oVC(192878), hit = oVC(193972), found = oVC(191201);
  sfClearRing(v4);
  sfClearRing(v3);
  double S = Ring(), P = Ring();
  Walk(v2, [&](double x) {
    double kx = Get(x, 108574);
    if (Eq(kx, noKindB)) return;
    double flag = fStart, partner = pStart;
    Walk(v1, [&](double y) {
      if (Eq(flag, done)) return;
      double ky = Get(y, 108574);
      if (Eq(ky, noKindA)) return;
      if (Eq(ky, kx)) {
        flag = hit;
        partner = y;
      }
    });
    if (Eq(flag, found)) {
      sfApndVal(x, v3);
      sfClearRing(S);
      sfApndVal(partner, S);
      sf20730(S, P);
      sfApA(P, v4);
      sf20765(v4);
    }
  });
  sDSR();
  Drop(S);
  Drop(P);
  return r7s;
}

double sf23101(double v1, double v2) {
  VORN_ENTER(kind_matching, 23101, v1, v2);
  const double tOther = oVC(187972), noRec = oVC(188032), rNoRec = oVC(188772), cNoRec = oVC(188162);
  const double rUnmarked = oVC(188803), cUnmarked = oVC(188785), sOk = oVC(188810), rS = oVC(188831);
  const double cS = oVC(188824), noU = oVC(188844), rNoU = oVC(188866), cNoU = oVC(188852);
  const double noZ = oVC(188873), rNoZ = oVC(188901), cNoZ = oVC(188882), fStart = oVC(188907);
  const double done = oVC(188913), noK2 = oVC(188920), noM = oVC(188893), noMark = oVC(188884);
  const double hit = oVC(188877);
  sfClearRing(v2);
  double R1 = Ring(), R2 = Ring(), R3 = Ring();
  double r7s = 0.0, c = 0.0;
  double t = sf21218(v1, 94702);
  double s = 0.0, y = 0.0, u = 0.0, z = 0.0, flag = 0.0, w = 0.0;
  if (Eq(t, tOther)) {
    double k = Get(v1, 97737);
    if (Eq(k, noRec)) {
      r7s = rNoRec;
      c = cNoRec;
      goto done;
    }
    if (!Eq(Get(k, 98686), 98686)) {
      r7s = rUnmarked;
      c = cUnmarked;
      goto done;
    }
  }
  s = sf23093(v1, R1, R2);
  if (!Eq(s, sOk)) {
    r7s = rS;
    c = cS;
    goto done;
  }
  y = First(R1);
  u = sf21218(y, 94702);
  if (Eq(u, noU)) {
    r7s = rNoU;
    c = cNoU;
    goto done;
  }
  z = First(R2);
  if (Eq(z, noZ)) {
    r7s = rNoZ;
    c = cNoZ;
    goto done;
  }
  sf20965(y, R3);
  flag = fStart;
  w = 94702;
  Walk(R3, [&](double e) {
    if (Eq(flag, done)) return;
    double k2 = Get(e, 97737);
    if (Eq(k2, noK2)) return;
    if (Eq(Get(k2, 98686), 98686)) w = 188891;
    double m = Get(k2, 108574);
    if (Eq(m, noM)) return;
    if (!Eq(Get(m, 188888), noMark)) {
      flag = hit;
      w = m;
    }
  });
  sfApndVal(w, v2);
  sfApndVal(u, v2);
  sfApndVal(z, v2);
  r7s = flag;
  c = flag;
done:
  sDSR();
  Drop(R1);
  Drop(R2);
  Drop(R3);
  return AnswerWith(r7s, c);
}
