// Marked entries of a kind and interpolation between their two end values.
//
// A kind keeps its indexed entries under 141316; the one whose 152521 is the
// word 108864 is the marked entry, with its value at 0 under 108830 and at 1
// under 108824. Each word walks a copy of the list it reads (the store order)
// with a stop flag: an entry is looked at only while the flag stands as the
// word needs, and a match moves the flag on.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace marked_entries {

using namespace library;


inline bool IsMarked(double e) { return Eq(Get(e, kMark), kFound); }

// The walk of the values of (o, a) in store order while keep(flag) holds.
template <class Keep, class F>
void FlagWalk(double o, double a, double& flag, Keep&& keep, F&& body) {
  double R = Ring();
  Values(o, a, R);
  Walk(R, [&](double e) {
    if (!keep(flag)) return;
    body(e);
  });
  Drop(R);
}

}  // namespace marked_entries

double sf27401(double v1) {
  VORN_ENTER(marked_entries, 27401, v1);
  const double none = oVC(300366), open = oVC(306991);
  double name = none;
  FlagWalk(
      v1, kIndexed, name, [&](double f) { return Eq(f, open); },
      [&](double e) {
        if (IsMarked(e)) name = Get(e, kName);
      });
  return Leave(name);
}

double sf27545(double v1) {
  VORN_ENTER(marked_entries, 27545, v1);
  const double start = oVC(305751), done = oVC(305244), found = oVC(304345), none = oVC(304781);
  double r7s = none, flag = start;
  FlagWalk(
      v1, kIndexed, flag, [&](double f) { return !Eq(f, done); },
      [&](double e) {
        if (!IsMarked(e)) return;
        flag = found;
        r7s = Get(e, kAtZero);
      });
  return Leave(r7s);
}

double sf27427(double v1, double v2, double v3) {
  VORN_ENTER(marked_entries, 27427, v1, v2, v3);
  const double start = oVC(304051), done = oVC(304701), found = oVC(304826), none = oVC(304176);
  double r7s = none, flag = start;
  sfClearRing(v3);
  FlagWalk(
      v2, kIndexed, flag, [&](double f) { return !Eq(f, done); },
      [&](double e) {
        if (!IsMarked(e)) return;
        flag = found;
        double hi = Get(e, kAtOne), lo = Get(e, kAtZero);
        r7s = sfplus(sfmulti(sfminus(hi, lo), v1), lo);
        sfApndVal(Get(e, kName), v3);
      });
  return Leave(r7s);
}

double sf27418(double v1, double v2, double v3) {
  VORN_ENTER(marked_entries, 27418, v1, v2, v3);
  const double start = oVC(304272), done = oVC(304822), found = oVC(304139);
  double flag = start;
  FlagWalk(
      v1, kEntries, flag, [&](double f) { return !Eq(f, done); },
      [&](double e) {
        if (!Eq(Get(e, kName), v2)) return;
        flag = found;
        sf21422(e, kNumber, v3);
      });
  return Leave(0.0);
}

double sf27409(double v1, double v2) {
  VORN_ENTER(marked_entries, 27409, v1, v2);
  double k = Get(v1, kSecondKind);
  double R = Ring();
  double v = sf27427(v2, k, R);
  double n = First(R);
  sf27418(v1, n, v);
  Drop(R);
  return Leave(0.0);
}

// The entry's own number is the value at 1 and the kind's value at 0 the
// other end. A kind without an indexed entry of the entry's name gives no
// value at 0: that is reported as a kind that cannot serve, and the record
// keeps its number (an interpolation from an unset end would write a number
// that neither end holds).
double sf27553(double v1, double v2) {
  VORN_ENTER(marked_entries, 27553, v1, v2);
  const double start = oVC(305257), open = oVC(302016), found = oVC(304252), noNumber = oVC(304029);
  const double noKind = oVC(304961), kStart = oVC(305219), kOpen = oVC(303957), foundLit = oVC(301516);
  double flag = start, num = 0.0, n = 0.0;
  FlagWalk(
      v1, kEntries, flag, [&](double f) { return Eq(f, open); },
      [&](double e) {
        if (sfHasPlainVal(e, kNumber) != 1) return;
        flag = found;
        num = Get(e, kNumber);
        n = Get(e, kName);
      });
  if (Eq(flag, noNumber)) {
    sf22818(304281);
  } else {
    double k = Get(v1, kSecondKind);
    if (Eq(k, noKind)) {
      sf22818(304649);
    } else {
      double kflag = kStart, lo = 0.0;
      bool haveLo = false;
      FlagWalk(
          k, kIndexed, kflag, [&](double f) { return Eq(f, kOpen); },
          [&](double e) {
            if (!Eq(Get(e, kName), n)) return;
            kflag = foundLit;
            lo = Get(e, kAtZero);
            haveLo = true;
          });
      if (!haveLo) {
        sf22818(304649);
      } else {
        double v = sfplus(sfmulti(sfminus(num, lo), v2), lo);
        sf27418(v1, n, v);
      }
    }
  }
  return Leave(0.0);
}

double sf27394(double v1) {
  VORN_ENTER(marked_entries, 27394, v1);
  const double first = oVC(307271);
  double r = sfNewRing();
  if (CodeOf(r) != 0) {
    Store(r, kSecondKind, v1);
    double n = sf27401(v1);
    double e = sfNewRing();
    if (CodeOf(e) != 0) {
      Store(r, kEntries, e);
      Store(e, kName, n);
      Store(e, kNumber, first);
    }
  }
  return Leave(r);
}

double sf27476(double v1) {
  VORN_ENTER(marked_entries, 27476, v1);
  const double least = oVC(307055), yes = oVC(306298), yesIf = oVC(306173), no = oVC(306873), noIf = oVC(306523);
  double R = Ring();
  Values(v1, kIndexed, R);
  double c = sfRingLen(R);
  Drop(R);
  bool enough = sfGeInt(c, least) == 1;
  sDSR();
  oifret = CodeOf(enough ? yesIf : noIf);
  return enough ? yes : no;
}

double sf21144(double v1, double v2) {
  VORN_ENTER(marked_entries, 21144, v1, v2);
  const double start = oVC(303511), done = oVC(305387), countLevel = oVC(305392), step = oVC(10289);
  const double found = oVC(305397), answerLevel = oVC(305402), least = oVC(305407);
  const double yes = oVC(305437), yesIf = oVC(305412), no = oVC(305451), noIf = oVC(305442);
  double c = start;
  FlagWalk(
      v1, kIndexed, c, [&](double f) { return !Eq(f, done); },
      [&](double e) {
        double m = Get(e, kName), s = Get(e, kMark);
        if (AtLevel(countLevel)) {
          double a = sfEqint(v2, m), b = sfEqint(s, kFound);
          if (sfAnd(a, b) == 1) c = sfplus(c, step);
        } else {
          double a = sfEqint(v2, m), b = sfEqint(s, kFound);
          if (sfAnd(a, b) == 1) c = found;
        }
      });
  double r7s = c, cond = c;
  if (AtLevel(answerLevel)) {
    bool enough = sfGeInt(c, least) == 1;
    r7s = enough ? yes : no;
    cond = enough ? yesIf : noIf;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}
