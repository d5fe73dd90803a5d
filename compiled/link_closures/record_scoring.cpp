// Record scoring and selection: knowledge records scored against each other
// with the record match score (sf23355), and the objects kept by the outcome.
//
// A record with an entry list is scored through a derived copy, and a
// question record made for an answer table is evaluated through one; every
// copy and question record is deleted before the word returns. The answer
// table of sf23827 is the one object that outlives its call.
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/topic_runs/topic_runs.h"

double sf23538(double v1, double v2, double v3) {
  VORN_ENTER(flag_walks, 23538, v1, v2, v3);
  const double count0 = oVC(211953), outcome0 = oVC(211958), noKind = oVC(211963), kindMiss = oVC(211968);
  const double step = oVC(10289), flag0 = oVC(211973), searching = oVC(211978), enough = oVC(211983);
  const double found = oVC(211988), stillOpen = oVC(211993), noMatch = oVC(211998);
  const double noneTaken = oVC(212011), ifNone = oVC(212025), rNone = oVC(212031);
  double count = count0, outcome = outcome0;
  double K = Ring();
  Walk(v1, [&](double x) {
    if (!Eq(v3, noKind)) {
      sf23556(x, K);
      if (!Eq(sf23458(K, v3), 1)) {
        outcome = kindMiss;
        return;
      }
    }
    count = sfplus(count, step);
    double flag = flag0;
    Walk(v2, [&](double y) {
      if (!Eq(flag, searching)) return;
      if (sfGeReal(sf23355(x, y, v3), enough) == 1) flag = found;
    });
    if (Eq(flag, stillOpen)) outcome = noMatch;
  });
  Drop(K);
  Answer ans;
  if (Eq(count, noneTaken)) ans.Set(rNone, ifNone);
  else ans.Set(outcome, outcome);
  sDSR();
  return ans.Give();
}

double sf23862(double v1, double v2) {
  VORN_ENTER_ANSWER(flag_walks, 23862, v1, v2);
  const double noRecord = oVC(212716), mode = oVC(212048), enough = oVC(208890);
  const double rEmpty = oVC(209765), rKept = oVC(210390);
  double kept = Ring();
  Walk(v1, [&](double x) {
    double v = Get(x, 212789);
    if (Eq(v, noRecord)) return;
    if (sfGeReal(sf23355(v, v2, mode), enough) == 1) sfApndVal(x, kept);
  });
  sfCpyAry(kept, v1);
  Drop(kept);
  r7s = sfIsEmpty(v1) == 1 ? rEmpty : rKept;
  return Leave(r7s);
}

// The list gives the word a third argument, which it does not read.
double sf23925(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(flag_walks, 23925, v1, v2, v3);
  const double plainA = oVC(208593), plainB = oVC(208643), mode = oVC(208713);
  // A copy is deleted exactly when it was made: the caller's records are
  // never deleted, and no copy outlives the call.
  double a = v1, b = v2;
  bool copyA = !Eq(Get(a, 108930), plainA);
  if (copyA) a = sf21771(a);
  bool copyB = !Eq(Get(b, 108930), plainB);
  if (copyB) b = sf21771(b);
  r7s = sf23355(a, b, mode);
  if (copyA) sf22037(a);
  if (copyB) sf22037(b);
  return Leave(r7s);
}

double sf23827(double v1, double v2) {
  VORN_ENTER(flag_walks, 23827, v1, v2);
  const double mode = oVC(207960);
  double n = sfNewRing();
  Store(n, 108574, 181023);
  Store(n, 135140, v1);
  Walk(v2, [&](double x) {
    double m = sfNewRing();
    Store(m, 135140, v1);
    Store(m, 108574, x);
    double r = sf21756(m);
    double s = sf21647(r, mode, 94702);
    sf22037(r);
    Store(n, x, s);
    sf22037(m);
  });
  return Leave(n);
}

double sf24099(double v1, double v2) {
  VORN_ENTER(flag_walks, 24099, v1, v2);
  const double count0 = oVC(207946), noRecord = oVC(208041), step = oVC(10289);
  double W = Ring();
  Values(207831, 207916, W);
  double count = count0;
  sfClearRing(v2);
  Walk(W, [&](double e) {
    double v = Get(e, 208031);
    if (Eq(v, noRecord)) return;
    if (sfGeInt(Get(e, 108804), v1) == 1) {
      count = sfplus(count, step);
      sfApndVal(v, v2);
    }
  });
  Drop(W);
  return Leave(count);
}
