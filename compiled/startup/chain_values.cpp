// Chain-inherited values and candidate sets.
//
// sf18962 gathers the values of one attribute on an object and on every
// object above it (the first holder under the link attribute 104685), up to
// a root (an object whose 104140 value is 104140 itself). The subtracting
// words take the parts of an object (106226) less such an inherited set of
// choices; sf18978 stores parts; sf18927 lists kinds of records; sf18954
// compares the 93698 values of two objects.
#include "compiled/library/library.h"

namespace chain_values {
using namespace library;
}  // namespace chain_values

double sf18962(double v1, double v2, double v3) {
  VORN_ENTER(chain_values, 18962, v1, v2, v3);
  const double noStart = oVC(95448), noAbove = oVC(98573);
  double r7s = v3;
  double a = v1;
  sfClearRing(v3);
  if (!Eq(a, noStart)) {
    // The climb ends at a root, at the stop value, at an object with nothing
    // above it, or where the links close a cycle (reported: the values of
    // each object of the cycle are taken once).
    Visited seen;
    seen.Seen(a);
    for (long steps = 1;; steps++) {
      AddValues(a, v2, v3);
      if (Eq(Get(a, 104140), 104140)) break;
      a = FirstHolder(a, 104685);
      if (Eq(a, noAbove) || CodeOf(a) == 0) break;
      if (seen.Seen(a)) {
        ErMsgN("Er.ChainClimbOvr=%ld", steps);
        break;
      }
    }
  }
  return Leave(r7s);
}

namespace chain_values {
// c := the parts of `parts` less the choices under `atr` gathered from `from`
// up its chain.
inline void PartsLessChoices(double from, double atr, double parts, double c) {
  double I = Ring(), V = Ring(), T = Ring();
  sf18962(from, atr, T);
  sfCpyAry(T, I);
  Values(parts, 106226, V);
  sfAryDiff(V, I, c);
  Drop(I);
  Drop(V);
  Drop(T);
}
}  // namespace chain_values

double sf18936(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(chain_values, 18936, v1, v2, v3);
  sfPrtRingWords(v3);
  PartsLessChoices(v1, 100426, v2, v3);
  return Leave(r7s);
}

double sf18945(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(chain_values, 18945, v1, v2, v3);
  PartsLessChoices(v1, 100546, v2, v3);
  return Leave(r7s);
}

double sf18971(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(chain_values, 18971, v1, v2, v3);
  // the parts are a's, the choices are gathered from b
  PartsLessChoices(v2, 100146, v1, v3);
  return Leave(r7s);
}

double sf18978(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(chain_values, 18978, v1, v2, v3, v4);
  Walk(v1, [&](double v) { Store(v2, 106226, v); });
  return Leave(r7s);
}

double sf18927(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(chain_values, 18927, v1, v2, v3);
  const double byCode = oVC(105049), noCode = oVC(105174), rNoCode = oVC(105299);
  const double noHolder = oVC(105924), rNoHolder = oVC(93628);
  const double byKind = oVC(94303), noRecord = oVC(94478), rNoRecord = oVC(94703);
  const double noKind = oVC(95228), rOther = oVC(95403);
  sfClearRing(v3);
  double T = Ring();
  if (Eq(v2, byCode)) {
    if (Eq(v1, noCode)) {
      r7s = rNoCode;
    } else {
      double x = FirstHolder(v1, 97837);
      if (Eq(x, noHolder)) {
        r7s = rNoHolder;
      } else {
        Values(x, 93853, T);
        sfCpyAry(T, v3);
        r7s = 94253;
      }
    }
  } else if (Eq(v2, byKind)) {
    double x = FirstHolder(v1, 97737);
    if (Eq(x, noRecord)) {
      r7s = rNoRecord;
    } else {
      Values(x, 104685, T);
      Walk(T, [&](double y) {
        double k = Get(y, 97737);
        sfNeInt(k, noKind);
        if (oifret == 1) sfApndVal(k, v3);
      });
      r7s = 94253;
    }
  } else {
    r7s = rOther;
  }
  sDSR();
  Drop(T);
  return r7s;
}

double sf18954(double v1, double v2) {
  VORN_ENTER_ANSWER(chain_values, 18954, v1, v2);
  const double pGuard = oVC(94948), qGuard = oVC(100573);
  const double rGuard = oVC(94113), rSame = oVC(105084), rOther = oVC(98409);
  double p = Get(v1, 93698);
  double q = Get(v2, 93698);
  sfOr(sfEqint(p, pGuard), sfEqint(q, qGuard));
  if (oifret == 1)
    r7s = rGuard;
  else if (Eq(p, q))
    r7s = rSame;
  else
    r7s = rOther;
  return Leave(r7s);
}
