// Value propagation and shared-feature words.
//
// A node's number under 100216 is made from its children's (the values of
// (o, 104685)): their product for node kind 94253, their maximum for kind
// 112342 (kind under 112378). A factor under 108911 is read along the links
// above an object's record (97737) and stored when a record qualifies.
#include "compiled/library/library.h"

namespace value_propagation {
using namespace library;
}  // namespace value_propagation

double sf20183(double v1) {
  VORN_ENTER_ANSWER(value_propagation, 20183, v1);
  const double noChild = oVC(138568), product0 = oVC(138554), max0 = oVC(138479);
  double P = Ring();
  // Carried from one object to the next: an object of another kind stores
  // what the previous object made, 0 for the first.
  double acc = 0.0;
  Walk(v1, [&](double x) {
    if (Eq(Get(x, 104685), noChild)) return;
    Values(x, 104685, P);
    double k = Get(x, 112378);
    if (Eq(k, 94253)) acc = product0;
    if (Eq(k, 112342)) acc = max0;
    Walk(P, [&](double y) {
      double w = Get(y, 100216);
      if (Eq(k, 94253)) acc = sfmulti(acc, w);
      sfAnd(sfEqint(k, 112342), sfGtReal(w, acc));
      if (oifret == 1) acc = w;
    });
    Store(x, 100216, acc);
  });
  sDSR();
  Drop(P);
  return r7s;
}

double sf20226(double v1) {
  VORN_ENTER(value_propagation, 20226, v1);
  const double first0 = oVC(137260), firstIf = oVC(137285), first1 = oVC(137310), narrowIf = oVC(137375);
  const double enough = oVC(137465), ifEnough = oVC(137545), rEnough = oVC(137580);
  const double ifFew = oVC(137605), rFew = oVC(137670);
  double r7s = 0.0, cond = 0.0;
  double PA = Ring(), O = Ring(), K = Ring(), I = Ring();
  sfSelPairs(v1, PA);
  double first = first0;
  WalkPairs(PA, [&](double p, double q) {
    Holders(q, p, O);
    if (Eq(first, firstIf)) {
      sfCpyAry(O, K);
      first = first1;
    }
    if (Eq(first, narrowIf)) {
      sfAryIntsct(O, K, I);
      sfCpyAry(I, K);
    }
  });
  sfRemoveVal(v1, K);
  sfGeInt(sfRingLen(K), enough);
  if (oifret == 1) {
    cond = ifEnough, r7s = rEnough;
  } else {
    cond = ifFew, r7s = rFew;
  }
  sDSR();
  Drop(PA);
  Drop(O);
  Drop(K);
  Drop(I);
  oifret = CodeOf(cond);
  return r7s;
}

double sf20236(double v1, double v2) {
  VORN_ENTER_ANSWER(value_propagation, 20236, v1, v2);
  const double noObject = oVC(138641), rNoObject = oVC(138650), noParent = oVC(138655), rNoParent = oVC(138660);
  const double noGrand = oVC(138673), rNoGrand = oVC(138685), rOther = oVC(138692);
  sfPrtWord(132675);
  do {
    double c = FirstHolder(v2, 97737);
    if (Eq(c, noObject)) {
      r7s = rNoObject;
      break;
    }
    double d = FirstHolder(c, 104685);
    if (Eq(d, noParent)) {
      r7s = rNoParent;
      break;
    }
    double e = FirstHolder(d, 104685);
    if (Eq(e, noGrand)) {
      r7s = rNoGrand;
      break;
    }
    sfNeInt(Get(e, 97737), v1);
    if (oifret == 1) {
      r7s = rOther;
      break;
    }
    r7s = sfmulti(Get(e, 108911), Get(d, 108911));
  } while (false);
  return Leave(r7s);
}

double sf20244(double v1, double v2) {
  VORN_ENTER_ANSWER(value_propagation, 20244, v1, v2);
  const double qualifies = oVC(138137), factor = oVC(137629);
  double k = Get(v2, 97837);
  sfPrtWord(137257);
  sfPrtWord(k);
  double n = sf20226(k);
  double v = Get(v1, 100296);
  sfPrtWord(137652);
  sfPrtReal(n);
  sfPrtWord(v);
  sfAnd(sfEqint(v, 103510), sfEqint(n, qualifies));
  if (oifret == 1) {
    Store(v2, 108911, factor);
    sfPrtWord(137328);
    sfPrtRingWords(v2);
  }
  return Leave(r7s);
}
