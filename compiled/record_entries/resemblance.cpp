// Resemblance search and dispatch by object type.
//
// sf21749 narrows the objects of a's kind to those that match a's value for
// every attribute of the kind's definition, and adds the dependants of a;
// sf18629 runs the handler of an object's type word (105040); sf22412 keeps
// a link record between the kinds of two objects under 158196.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/record_entries/chain_steps.h"

double sf21749(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_steps, 21749, v1, v2);
  const double noKind = oVC(170704), stop = oVC(165603);
  const double lvlM = oVC(171512), numM = oVC(172128), lvlC = oVC(172031), numC = oVC(165192);
  const double lvlB = oVC(170897), numB = oVC(167275);
  sfPrtWord(171231);
  sfPrtCodeWord(v1);
  double S = Ring(), C = Ring(), T = Ring(), V = Ring(), U = Ring(), M = Ring(), I = Ring();
  sf19399(v1, S);
  double k = Get(v1, 108596);
  if (Eq(k, noKind)) k = Get(v1, 108574);
  if (!Eq(k, stop)) {
    Holders(k, 108596, C);
    if (Empty(C)) Holders(k, 108574, C);
    sf21742(v1, T);
    Walk(T, [&](double t) {
      sfIsNumAtr(t);
      if (oifret == 1) return;
      double v = Get(v1, t);
      sf19406(v, V);
      sfClearRing(U);
      Walk(V, [&](double y) {
        if (AtLevelGuarded(lvlM, numM))
          sf24790(t, y, M);
        else
          Holders(y, t, M);
        if (!Empty(M)) {
          sfApA(M, U);
          sfUniqAry(U);
        }
      });
      if (!Empty(U)) {
        sfAryIntsct(C, U, I);
        sfCpyAry(I, C);
        if (AtLevelGuarded(lvlC, numC)) sf24800(C);
      }
    });
    sfCpyAry(C, v2);
    sfApA(S, v2);
    if (AtLevelGuarded(lvlB, numB))
      sf24800(v2);
    else
      sfUniqAry(v2);
  }
  sDSR();
  for (double r : {S, C, T, V, U, M, I}) Drop(r);
  return r7s;
}

double sf18629(double v1) {
  VORN_ENTER(chain_steps, 18629, v1);
  double r7s = 111237;
  double t = Get(v1, 105040);
  if (Eq(t, 129488) || Eq(t, 131247)) {
    r7s = sf20156(v1);
  } else if (Eq(t, 104736)) {
    sf22818(174141);
    r7s = sf18581(v1);
  } else if (Eq(t, 103635)) {
    r7s = sf21387(v1);
  } else if (Eq(t, 98614)) {
    r7s = sf18692(v1);
  } else if (Eq(t, 112351)) {
    r7s = sf21347(v1);
  } else if (Eq(t, 133222)) {
    r7s = sf21353(v1);
  } else if (Eq(t, 174154)) {
    r7s = sf19696(v1);
  }
  return Leave(r7s);
}

double sf22412(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_steps, 22412, v1, v2);
  const double xNone = oVC(173255), rX = oVC(173280), kNone = oVC(173315), rK = oVC(173355);
  const double rNone = oVC(173390), rR = oVC(173430), nNone = oVC(173465), rN = oVC(173505);
  const double eNone = oVC(173535), rE = oVC(173580), mNone = oVC(173605), rM = oVC(173655);
  const double rDone = oVC(173570);
  double x = 0.0, k = 0.0, r = 0.0, n = 0.0, e = 0.0, m = 0.0, L = 0.0;
  x = sf21497(v1);
  if (Eq(x, xNone)) {
    r7s = rX;
    goto done;
  }
  k = Get(x, 108574);
  if (Eq(k, kNone)) {
    r7s = rK;
    goto done;
  }
  r = Get(v2, 97737);
  if (Eq(r, rNone)) {
    r7s = rR;
    goto done;
  }
  n = Get(r, 108596);
  if (Eq(n, nNone)) {
    r7s = rN;
    goto done;
  }
  e = Get(k, 171643);
  if (Eq(e, eNone)) {
    r7s = rE;
    goto done;
  }
  m = Get(e, 100111);
  if (Eq(m, mNone)) {
    r7s = rM;
    goto done;
  }
  L = sfNewRing();
  if (CodeOf(L) == 0) goto done;  // the store is full (reported): no link record
  Store(k, 158196, L);
  Store(L, 159933, n);
  Store(L, 173700, m);
  sfPrtWord(173620);
  sfPrtWord(k);
  sfPrtWord(n);
  sfPrtWord(m);
  r7s = rDone;
done:
  return Leave(r7s);
}
