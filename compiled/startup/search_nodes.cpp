// Search-node expansion and evaluation.
//
// A node is an object with a phase (99871: 111162 first, 111172 second), a
// mode (100021), children under the link attribute 104685 and the choices
// made on it (100146 first phase, 100426 second, 100546 accepted). Results:
// 111237 the step was made, 90337 a refusal, 103510 nothing left to expand.
#include "compiled/record_entries/record_entries.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

namespace search_nodes {
using namespace library;

// One child of node a per candidate of R, in the given phase, with its
// choice under choiceAtr (and mode 100819 for a first-phase child).
inline void Expand(double a, double R, double phase, double choiceAtr, bool firstPhase) {
  Store(a, 112378, 112342);
  Walk(R, [&](double x) {
    double c = sfNewRing();
    Store(a, 104685, c);
    Store(c, 105040, 112351);
    Store(c, 99871, phase);
    if (firstPhase) Store(c, 100021, 100819);
    Store(c, choiceAtr, x);
  });
}
}  // namespace search_nodes

double sf19086(double v1) {
  VORN_ENTER_ANSWER(search_nodes, 19086, v1);
  const double qNone = oVC(110880), rEmpty = oVC(111005), pNone = oVC(112389), rDone = oVC(112413);
  double K = Ring(), R = Ring();
  double s = Get(v1, 99871);
  if (Eq(s, 111162)) {
    // Only the mode 100819 has a defined expansion; any other is refused.
    r7s = 90337;
    if (Eq(Get(v1, 100021), 100819)) {
      double q = sf18684(v1, 99721);
      if (Eq(q, qNone)) {
        sfPrtWord(111314);
      } else {
        sf18971(q, v1, R);
        if (!Eq(sfRingLen(R), rEmpty)) {
          Expand(v1, R, 111162, 100146, true);
          r7s = 111237;
        }
      }
    }
  } else if (Eq(s, 111172)) {
    r7s = 90337;
    double p = sf18684(v1, 99571);
    if (!Eq(p, pNone)) {
      sf18936(v1, p, R);
      if (Eq(sfRingLen(R), rDone)) {
        sf19644(v1);
        r7s = 103510;
      } else {
        Expand(v1, R, 111172, 100426, false);
        r7s = 111237;
      }
    }
  } else {
    r7s = 90337;
  }
  sDSR();
  Drop(K);
  Drop(R);
  return r7s;
}

double sf19067(double v1) {
  VORN_ENTER(search_nodes, 19067, v1);
  const double least = oVC(111189), pNone = oVC(111253), qNone = oVC(111279);
  const double q2None = oVC(111316), dEmpty = oVC(111337), tNone = oVC(111352), rMiss = oVC(111393);
  const FirstMatch L = FirstMatchLits();
  double r7s = 90337;
  double W = Ring(), C = Ring(), D = Ring();
  double s = Get(v1, 99871);
  if (Eq(s, 111162)) {
    double m = Get(v1, 100021);
    if (!Eq(m, 105204) && !Eq(m, 100819)) goto done;
    sf18962(v1, 100146, C);
    sfLtInt(sfRingLen(C), least);
    if (oifret == 1) {
      r7s = 111237;
      goto done;
    }
    sfInvtAry(C);
    {
      double x1 = sfNthVal(C, 1), x2 = sfNthVal(C, 2), x3 = sfNthVal(C, 3);
      double p = sf18684(v1, 99571);
      double q = sf18684(v1, 99721);
      sfOr(sfEqint(p, pNone), sfEqint(q, qNone));
      if (oifret == 1) {
        sfPrtWord(111314);
        goto done;
      }
      Store(q, 103376, x1);
      Store(q, 103376, x2);
      Store(q, 103376, x3);
      sf19012(v1, p, q);
      sf19003(p, q, W);
      sf19059(q, W);
      Delete(v1, 99871, 111162);
      Delete(v1, 100021, 100819);
      Store(v1, 99871, 111172);
      // the first phase is complete: the step was made
      r7s = 111237;
    }
  } else if (Eq(s, 111172)) {
    double q = sf18684(v1, 99721);
    if (Eq(q, q2None)) {
      sfPrtWord(111335);
      goto done;
    }
    sf18945(v1, q, D);
    if (Eq(sfRingLen(D), dEmpty)) goto done;
    double t = Get(v1, 100426);
    if (Eq(t, tNone)) {
      sfPrtWord(111383);
      goto done;
    }
    double r = 0.0;
    if (Eq(r, L.matchState)) r = L.matchState + 1;
    double x = 0.0;
    bool examined = false;
    FirstMatchWalk(D, r, L, [&](double c) {
      x = c;
      examined = true;
      r = sf19049(t, x);
    });
    // without a candidate examined there is none to accept
    if (Eq(r, rMiss) || !examined) goto done;
    Store(v1, 100546, x);
    r7s = 111237;
  }
done:
  sDSR();
  Drop(W, true);
  Drop(C);
  Drop(D);
  return r7s;
}

double sf19076(double v1) {
  VORN_ENTER(search_nodes, 19076, v1);
  double s = Get(v1, 99871);
  sfEqint(s, 111162);
  sfEqint(s, 111172);
  return Leave(103510);
}
