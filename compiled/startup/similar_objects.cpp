// Similar objects, generalization and analogy.
//
// Objects are compared by their answered pairs (sf19367): similar objects
// share enough of them; a generalization stores a class object whose members
// are two objects and the others that hold all their common pairs; an
// analogy gives a similar object the pairs it lacks, each under a new
// attribute word.
#include "compiled/library/library.h"

namespace similar_objects {
using namespace library;
}  // namespace similar_objects

double sf19384(double v1, double v2, double v3, double v4) {
  VORN_ENTER(similar_objects, 19384, v1, v2, v3, v4);
  double P = Ring(), U = Ring(), R1 = Ring(), R2 = Ring();
  sf19367(v1, v2, P);
  sfClearRing(U);
  WalkPairs(P, [&](double x, double y) {
    sfClearRing(R1);
    sfClearRing(R2);
    sf19284(v1, 5, x, y, R1, R2);
    sfDelSubRings(R2);
    sfClearRing(R2);
    sfApA(R1, U);
  });
  sfUniqAry(U);
  sfRemoveVal(v2, U);
  sfClearRing(v4);
  Walk(U, [&](double o) {
    sfGeInt(sf19436(v1, v2, o), v3);
    if (oifret == 1) sfApndVal(o, v4);
  });
  double r7s = v4;
  sDSR();
  Drop(P);
  Drop(U);
  Drop(R1);
  Drop(R2);
  return r7s;
}

namespace similar_objects {
// A new attribute word n of kind a and parent c, with (b, n, d); marked with
// 112159 when asked.
inline double NewAttributeWord(double a, double b, double c, double d, bool mark) {
  double n = sfNewRing();
  Store(b, n, d);
  Store(n, 112901, a);
  Store(n, 100606, c);
  if (mark) Store(n, 112159, 112159);
  return n;
}
}  // namespace similar_objects

double sf19428(double v1, double v2, double v3, double v4) {
  VORN_ENTER(similar_objects, 19428, v1, v2, v3, v4);
  return Leave(NewAttributeWord(v1, v2, v3, v4, true));
}

double sf19547(double v1, double v2, double v3, double v4) {
  VORN_ENTER(similar_objects, 19547, v1, v2, v3, v4);
  return Leave(NewAttributeWord(v1, v2, v3, v4, false));
}

double sf19444(double v1, double v2) {
  VORN_ENTER_ANSWER(similar_objects, 19444, v1, v2);
  const double least = oVC(117758);
  double S = Ring(), P = Ring(), Q = Ring(), T = Ring(), D = Ring();
  sf19384(v1, v2, least, S);
  sf19367(v1, v2, P);
  Walk(S, [&](double o) {
    if (Eq(o, v2)) return;
    sfCpyAry(P, Q);
    sf19375(v1, v2, o, T);
    // D := the pairs of Q that are not pairs of T, in Q's order
    sfClearRing(D);
    WalkPairs(Q, [&](double x, double y) {
      bool common = false;
      WalkPairs(T, [&](double x2, double y2) {
        sfAnd(sfEqint(x, x2), sfEqint(y, y2));
        if (oifret == 1) common = true;
      });
      if (!common) {
        sfApndVal(x, D);
        sfApndVal(y, D);
      }
    });
    WalkPairs(D, [&](double x, double y) {
      sf19428(v1, o, x, y);
      sfPrtWord(114732);
      sfPrtWord(v1);
      sfPrtWord(o);
      sfPrtWord(x);
      sfPrtWord(y);
    });
  });
  sDSR();
  Drop(S);
  Drop(P);
  Drop(Q);
  Drop(T);
  Drop(D);
  return r7s;
}

double sf19454(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(similar_objects, 19454, v1, v2, v3);
  const double none = oVC(118540);
  double P = Ring(), S = Ring(), X = Ring();
  sfClearRing(99492);
  sf19375(v1, v2, v3, P);
  sfPrtWord(118485);
  sfPrtRingWords(P);
  sf19392(v1, P, S);
  sfPrtWord(118500);
  sfPrtRingVals(S);
  sfPrtWord(118514);
  sfClearRing(X);
  Walk(S, [&](double o) {
    if (Eq(o, v2) || Eq(o, v3)) return;
    double up = Get(o, 116034);
    if (Eq(up, v2) || Eq(up, v3)) return;
    double down = FirstHolder(o, 116034);
    if (Eq(down, v2) || Eq(down, v3)) return;
    sfApndVal(o, X);
  });
  sfPrtWord(118532);
  sfPrtRingVals(X);
  sfPrtWord(118538);
  sfCpyAry(X, S);
  sfIsEmpty(S);
  if (oifret == 1) {
    r7s = none;
  } else {
    double N1 = sfNewRing(), N2 = sfNewRing();
    Store(N1, 116034, N2);
    Store(N1, 98266, v2);
    Store(N1, 98266, v3);
    Walk(S, [&](double o) {
      Store(N1, 98266, o);
      WalkPairs(P, [&](double x, double y) { Store(N2, x, y); });
    });
    sfTrWord(118573);
    r7s = N1;
  }
  sDSR();
  Drop(P);
  Drop(S);
  Drop(X);
  return r7s;
}

double sf19462(double v1, double v2, double v3) {
  VORN_ENTER(similar_objects, 19462, v1, v2, v3);
  const double least = oVC(119774), none = oVC(118540);
  double T = Ring();
  sfClearRing(v3);
  sfPrtWord(119772);
  sf19384(v1, v2, least, T);
  sfPrtWord(119786);
  sfPrtRingWords(T);
  sfPrtWord(119801);
  // Without any generalization made, c gets the value that means none.
  double r = none;
  Walk(T, [&](double o) {
    sfPrtWord(119805);
    sfPrtWord(o);
    sfClearRing(v3);
    sfNeInt(v2, o);
    if (oifret == 1) {
      r = sf19454(v1, v2, o);
      sfPrtWord(119810);
      sfPrtReal(r);
    }
  });
  sfApndVal(r, v3);
  sfPrtWord(119814);
  sfPrtRingWords(v3);
  double r7s = v3;
  sDSR();
  Drop(T);
  return r7s;
}
