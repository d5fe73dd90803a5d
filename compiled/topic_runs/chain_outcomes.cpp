// Chains of step records and the outcomes of a record's successors.
//
// A record holds each record made after it under the link attribute 104685;
// its predecessor is the first object that holds it there, and the chain of a
// record climbs through predecessors to a root. The store does not forbid a
// link that closes on itself, so the gathering climb keeps the records it has
// passed and ends, with a report, where one comes round again; its literal
// step counter alone would not end it when the step cell holds 0.
//
// The outcome of a record (attribute 100296) is word 103510 or word 90337
// once decided; the outcome words read the successors through a copy of
// their list, so nothing they call can change the walk.
#include "compiled/record_entries/chain_steps.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/library/library.h"

namespace chain_outcomes {

using namespace library;
using namespace chain_steps;


}  // namespace chain_outcomes

double sf25431(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(chain_outcomes, 25431, v1, v2, v3, v4, v5);
  const double none = oVC(277182), start = oVC(273113), step = oVC(10289), limit = oVC(275538);
  const double noParent = oVC(274988);
  sfClearRing(v5);
  double i = start;
  double o = v1;
  if (!Eq(o, none)) {
    Visited seen;
    seen.Seen(o);
    for (long steps = 1;; steps++) {
      i = sfplus(i, step);
      if (sfGeInt(i, limit) == 1) {
        sf22818(279509);
        break;
      }
      AddValues(o, v2, v5);
      if (Eq(Get(o, v3), v4)) break;
      o = Parent(o);
      if (Eq(o, noParent) || CodeOf(o) == 0) break;
      if (seen.Seen(o)) {
        ErMsgN("Er.ChainGatherOvr=%ld", steps);
        break;
      }
    }
  }
  r7s = v5;
  return Leave(r7s);
}

namespace chain_outcomes {

// The root of x's chain gains, under 99291, the values of attribute a along
// the chain from x up.
inline void GatherOnRoot(double x, double a) {
  double root = sf18557(x);
  double R = Ring();
  sf18962(x, a, R);
  sf19567(root, 99291, R);
  Drop(R);
}

}  // namespace chain_outcomes

double sf19644(double v1) {
  VORN_ENTER_ANSWER(chain_outcomes, 19644, v1);
  GatherOnRoot(v1, 100546);
  return Leave(r7s);
}

double sf19654(double v1) {
  VORN_ENTER_ANSWER(chain_outcomes, 19654, v1);
  GatherOnRoot(v1, 263762);
  return Leave(r7s);
}

double sf26334(double v1) {
  VORN_ENTER_ANSWER(chain_outcomes, 26334, v1);
  const double noSucc = oVC(270403), oStart = oVC(269824), uStart = oVC(273313), uHit = oVC(271628);
  const double uSet = oVC(270242), uNo = oVC(279481), uOpen = oVC(279282), oOpen = oVC(272514);
  double S = Ring();
  Values(v1, kLink, S);
  if (Empty(S)) {
    r7s = noSucc;
  } else {
    double o = oStart, u = uStart;
    Walk(S, [&](double s) {
      if (Eq(o, kSucceeded)) return;
      double w = Get(s, kOutcome);
      if (Eq(w, kSucceeded)) o = kSucceeded;
      if (Eq(w, uHit)) u = uSet;
    });
    double notYes = sfNeInt(o, kSucceeded);
    sfAnd(notYes, sfEqint(u, uNo));
    if (oifret == 1) o = kFailed;
    notYes = sfNeInt(o, kSucceeded);
    sfAnd(notYes, sfEqint(u, uOpen));
    if (oifret == 1) o = oOpen;
    r7s = o;
  }
  Drop(S);
  return Leave(r7s);
}

double sf26318(double v1) {
  VORN_ENTER(chain_outcomes, 26318, v1);
  const double want = oVC(271807), rYes = oVC(268219), ifYes = oVC(267594), rNo = oVC(269469),
               ifNo = oVC(268844);
  Answer ans;
  if (Eq(sf26334(v1), want))
    ans.Set(rYes, ifYes);
  else
    ans.Set(rNo, ifNo);
  sDSR();
  return ans.Give();
}

double sf26326(double v1) {
  VORN_ENTER_ANSWER(chain_outcomes, 26326, v1);
  const double fStart = oVC(275549), fOpen = oVC(269444), want = oVC(270069);
  double S = Ring();
  Values(v1, kLink, S);
  double f = fStart;
  Walk(S, [&](double s) {
    if (!Eq(f, fOpen)) return;
    if (Eq(Get(s, kOutcome), want)) f = s;
  });
  r7s = f;
  Drop(S);
  return Leave(r7s);
}

double sf25412(double v1) {
  VORN_ENTER_ANSWER(chain_outcomes, 25412, v1);
  Store(v1, 105040, 112351);
  Store(v1, 274764, 274764);
  return Leave(r7s);
}
