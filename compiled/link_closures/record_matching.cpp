// Record attribute matching: the knowledge records that agree with a given
// record.
//
// A candidate agrees when it has the record's kind number (108574), its
// selected attributes are all among the record's, and the two records
// compare equal on the candidate's selected attributes. A record with an
// entry list (108930) is read through a derived copy (sf21771), which the
// reading word deletes again (sf22037) before it returns. The mode level with
// the threshold guard chooses the finer comparison (sf24782) and the
// filtering of attribute lists down to their record attributes (sf24745).
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace record_matching {

using namespace flag_walks;

// The record a reads through: a derived copy when the value test of its
// entry list passes, else a itself. `copied` tells whether it must be
// deleted afterwards.
inline double ReadThrough(double a, bool& copied) {
  sf24059(a, 108930);
  copied = oifret == 1;
  return copied ? sf21771(a) : a;
}
inline void DoneReading(double r, bool copied) {
  if (copied) sf22037(r);
}

}  // namespace record_matching

double sf24059(double v1, double v2) {
  VORN_ENTER(record_matching, 24059, v1, v2);
  const double wanted = oVC(207672), ifHit = oVC(207828), rHit = oVC(211863);
  const double ifMiss = oVC(207053), rMiss = oVC(207143);
  Answer ans;
  if (Eq(Get(v1, v2), wanted)) ans.Set(rHit, ifHit);
  else ans.Set(rMiss, ifMiss);
  sDSR();
  return ans.Give();
}

double sf24044(double v1) {
  VORN_ENTER(record_matching, 24044, v1);
  const double ifRecord = oVC(211708), rRecord = oVC(205198), ifOther = oVC(211563), rOther = oVC(209002);
  Answer ans;
  sf19313(v1);
  bool record = oifret == 1 || Eq(v1, 108930) || Eq(v1, 108574) || Eq(v1, 108596);
  if (record) ans.Set(rRecord, ifRecord);
  else ans.Set(rOther, ifOther);
  sDSR();
  return ans.Give();
}

double sf24052(double v1, double v2) {
  VORN_ENTER_ANSWER(record_matching, 24052, v1, v2);
  sfClearRing(v2);
  double L = Ring();
  bool copied = false;
  double r = ReadThrough(v1, copied);
  sfSelPlain(r, L);
  DoneReading(r, copied);
  Walk(L, [&](double x) {
    sf24044(x);
    if (oifret == 1) sfApndVal(x, v2);
  });
  Drop(L);
  r7s = sfRingLen(v2);
  return Leave(r7s);
}

double sf24067(double v1, double v2) {
  VORN_ENTER(record_matching, 24067, v1, v2);
  bool copied = false;
  double r = ReadThrough(v1, copied);
  double r7s = Get(r, v2);
  DoneReading(r, copied);
  return Leave(r7s);
}

double sf24076(double v1, double v2) {
  VORN_ENTER(record_matching, 24076, v1, v2);
  const double ifIn = oVC(210592), rIn = oVC(209792), ifOut = oVC(209917), rOut = oVC(210179);
  Answer ans;
  double M = Ring(), D = Ring();
  sfApndVal(v1, M);
  sf19406(v1, D);
  sfApA(D, M);
  if (sfIsMember(v2, M) == 1) ans.Set(rIn, ifIn);
  else ans.Set(rOut, ifOut);
  Drop(D);
  Drop(M);
  sDSR();
  return ans.Give();
}

double sf24782(double v1, double v2, double v3, double v4) {
  VORN_ENTER(record_matching, 24782, v1, v2, v3, v4);
  const double scaleAtr = oVC(225174);
  const double r1Hit = oVC(225224), if1Hit = oVC(225199), r1Miss = oVC(225491), if1Miss = oVC(225484);
  const double rEqual = oVC(225510), ifEqual = oVC(225497), rUnequal = oVC(225522), ifUnequal = oVC(225515);
  const double r3Hit = oVC(225532), if3Hit = oVC(225527), r3Miss = oVC(225542), if3Miss = oVC(225537);
  Answer ans;
  // Cases 1 and 3: a scale word compares by its window, a plain value by the
  // relation word.
  auto related = [&](double rHit, double ifHit, double rMiss, double ifMiss) {
    sf24841(v2);
    if (oifret == 1) {
      double f = sf24849(v2, v3);
      ans.Set(f, f);
      return;
    }
    sf24825(v2, v3, v4);
    if (oifret == 1) ans.Set(rHit, ifHit);
    else ans.Set(rMiss, ifMiss);
  };
  if (Eq(v1, scaleAtr)) {
    related(r1Hit, if1Hit, r1Miss, if1Miss);
  } else {
    bool exact = sfIsNumAtr(v1) == 1;
    if (!exact) {
      sf24817(v1);
      exact = oifret == 1;
    }
    if (exact) {
      if (Eq(v2, v3)) ans.Set(rEqual, ifEqual);
      else ans.Set(rUnequal, ifUnequal);
    } else {
      related(r3Hit, if3Hit, r3Miss, if3Miss);
    }
  }
  sDSR();
  return ans.Give();
}

double sf24086(double v1, double v2, double v3) {
  VORN_ENTER(record_matching, 24086, v1, v2, v3);
  const double start = oVC(211843), stop = oVC(209047), fineLevel = oVC(209922), fineNumber = oVC(210933);
  const double fineMiss = oVC(211008), plainMiss = oVC(211598);
  double flag = StopFlagWalkFrom(v2, start, stop, [&](double x, double& f) {
    double va = sf24067(v1, x), vc = sf24067(v3, x);
    if (AtLevelGuarded(fineLevel, fineNumber)) {
      if (!Eq(sf24782(x, va, vc, 211418), 1)) f = fineMiss;
    } else if (!Eq(sf24076(va, vc), 1)) {
      sfPrtWord(209422);
      f = plainMiss;
    }
  });
  sDSR();
  oifret = CodeOf(flag);
  return flag;
}

double sf24107(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(record_matching, 24107, v1, v2, v3);
  const double noKind = oVC(211828), noFilter = oVC(209227), agree = oVC(207706);
  const double levelA = oVC(210767), numberA = oVC(211292), levelY = oVC(211467), numberY = oVC(211592);
  sfClearRing(v3);
  double k = Get(v1, 108574);
  if (Eq(k, noKind)) {
    return Leave(r7s);
  }
  double cand = Ring(), A = Ring(), Y = Ring(), U = Ring();
  Holders(k, 108574, cand);
  if (!Eq(v2, noFilter)) {
    // only the records that some object holds under 208031, whatever v2 names
    double kept = Ring();
    Walk(cand, [&](double c) {
      if (!Eq(FirstHolder(c, 208031), 0)) sfApndVal(c, kept);
    });
    sfCpyAry(kept, cand);
    Drop(kept);
  }
  double n = sf24052(v1, A);
  if (AtLevelGuarded(levelA, numberA)) sf24745(A, 165589);
  Walk(cand, [&](double y) {
    double m = sf24052(y, Y);
    if (AtLevelGuarded(levelY, numberY)) sf24745(Y, 165589);
    if (sfLtInt(n, m) == 1) return;
    sfAryUnion(A, Y, U);
    double u = sfRingLen(U);
    if (!Eq(u, n)) return;
    sfTrWord(207356);
    sfTrNum(n);
    sfTrNum(m);
    sfTrNum(u);
    double r = sf24086(v1, Y, y);
    sfTrWord(207656);
    sfTrNum(r);
    if (Eq(r, agree)) sfApndVal(y, v3);
  });
  Drop(U);
  Drop(Y);
  Drop(A);
  Drop(cand);
  return Leave(r7s);
}

double sf24114(double v1) {
  VORN_ENTER_ANSWER(record_matching, 24114, v1);
  const double rNone = oVC(212598);
  double R = Ring();
  sf24107(v1, 208031, R);
  if (sfIsEmpty(R) == 1) r7s = rNone;
  else r7s = FirstHolder(First(R), 208031);
  Drop(R);
  return Leave(r7s);
}

double sf24123(double v1) {
  VORN_ENTER(record_matching, 24123, v1);
  const double start = oVC(213654), noneFound = oVC(210852), noOwner = oVC(209508);
  double r7s = start;
  Walk(v1, [&](double x) {
    if (!Eq(r7s, noneFound)) return;
    double o = sf24114(x);
    if (!Eq(o, noOwner)) r7s = o;
  });
  return Leave(r7s);
}
