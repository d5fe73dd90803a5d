// Two-level step counters of chain objects.
//
// A counter is four number attributes of one object: the inner limit (108462,
// whose presence marks the holder), the inner count (108469), the outer limit
// (108477) and the outer count (108485). They are set and removed together.
// The holder of an object is found by climbing from predecessor to
// predecessor (the first object that links to x under 104685); the links may
// close a cycle, so the climb keeps the objects it has passed and ends, with a
// report, where one comes round again.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/point_library/sole_values.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace step_counters {

using namespace library;

constexpr double kInnerLimit = 108462, kInner = 108469, kOuterLimit = 108477, kOuter = 108485;

using library::ReplaceNumber;

}  // namespace step_counters

double sf27095(double v1) {
  VORN_ENTER(step_counters, 27095, v1);
  double R = Ring();
  sf24208(v1, R);
  Walk(R, [&](double x) { sf18500(x, kOutcome); });
  Drop(R);
  return Leave(0.0);
}

double sf27104(double v1) {
  VORN_ENTER(step_counters, 27104, v1);
  const double atRoot = oVC(298850), none = oVC(300394), rNone = oVC(298697);
  double r7s = 0.0, x = v1;
  Visited seen;
  for (long steps = 1;; steps++) {
    if (Holds(x, kInnerLimit)) {
      r7s = x;
      break;
    }
    if (Eq(Get(x, kRootMark), kRootMark)) {
      r7s = atRoot;
      break;
    }
    x = FirstHolder(x, kLink);
    if (Eq(x, none)) {
      r7s = rNone;
      break;
    }
    // Predecessors that come round again never reach a holder or a root:
    // the climb ends as one that finds no predecessor.
    if (CodeOf(x) == 0 || seen.Seen(x)) {
      if (CodeOf(x) != 0) ErMsgN("Er.CounterClimbOvr=%ld", steps);
      r7s = rNone;
      break;
    }
  }
  return Leave(r7s);
}

double sf27076(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(step_counters, 27076, v1, v2, v3, v4, v5);
  Store(v1, kInnerLimit, v2);
  Store(v1, kInner, v3);
  Store(v1, kOuterLimit, v4);
  Store(v1, kOuter, v5);
  return Leave(0.0);
}

double sf27085(double v1) {
  VORN_ENTER(step_counters, 27085, v1);
  sfDelAtr(v1, kInnerLimit);
  sfDelAtr(v1, kInner);
  sfDelAtr(v1, kOuterLimit);
  sfDelAtr(v1, kOuter);
  return Leave(0.0);
}

double sf27043(double v1) {
  VORN_ENTER(step_counters, 27043, v1);
  const double yes = oVC(297958), yesIf = oVC(298625), no = oVC(298812), noIf = oVC(300625);
  bool holds = Holds(v1, kInnerLimit);
  sDSR();
  oifret = CodeOf(holds ? yesIf : noIf);
  return holds ? yes : no;
}

double sf27059(double v1) {
  VORN_ENTER(step_counters, 27059, v1);
  const double start = oVC(299894), done = oVC(298869), none = oVC(299489), found = oVC(298262);
  double flag = start;
  Walk(v1, [&](double e) {
    if (Eq(flag, done)) return;
    double h = sf27104(e);
    if (sfNeInt(h, none) == 1) flag = found;
  });
  sDSR();
  oifret = CodeOf(flag);
  return flag;
}

double sf27067(double v1) {
  VORN_ENTER_ANSWER(step_counters, 27067, v1);
  const double noHolder = oVC(300472), emptyLen = oVC(298958), rEmpty = oVC(298464);
  const double bestStart = oVC(299333), chosenStart = oVC(298065), skip = oVC(297637);
  const double noInner = oVC(291576), nothing = oVC(298347);
  double S = Ring();
  Walk(v1, [&](double e) {
    if (sfNeInt(sf27104(e), noHolder) == 1) sfApndVal(e, S);
  });
  if (Eq(sfRingLen(S), emptyLen)) {
    sf22818(299591);
    r7s = rEmpty;
  } else {
    double best = bestStart, chosen = chosenStart;
    Walk(S, [&](double e) {
      double h = sf27104(e);
      if (Eq(h, skip)) return;
      double i = Get(h, kInnerLimit);
      if (sfHasPlainVal(h, kInner) != 1) sf22818(300275);
      double j = Get(h, kInner);
      if (Eq(j, noInner) || sfGtInt(j, i) == 1) return;
      if (sfGtInt(i, best) == 1) {
        best = i;
        chosen = e;
      }
    });
    r7s = Eq(chosen, nothing) ? sf27112(v1) : chosen;
  }
  Drop(S);
  return Leave(r7s);
}

double sf27112(double v1) {
  VORN_ENTER(step_counters, 27112, v1);
  const double bestStart = oVC(301960), chosenStart = oVC(301965), skip = oVC(301970);
  const double reset = oVC(301975), resetTo = oVC(301984);
  double best = bestStart, chosen = chosenStart;
  Walk(v1, [&](double e) {
    double h = sf27104(e);
    if (Eq(h, skip) || sfHasPlainVal(h, kInner) != 1) return;
    double i = Get(h, kInnerLimit), j = Get(h, kInner);
    if (!Eq(j, reset)) return;
    ReplaceNumber(h, kInner, resetTo);
    if (sfGtInt(i, best) == 1) {
      best = i;
      chosen = e;
      sf22818(301991);
    }
  });
  return Leave(chosen);
}

double sf27051(double v1) {
  VORN_ENTER_ANSWER(step_counters, 27051, v1);
  const double notHeld = oVC(301820), noOuter = oVC(301920), step = oVC(10289), innerStart = oVC(297838);
  const double other = oVC(292626);
  double held = sf27043(v1);
  if (sfNot(held) == 1) {
    r7s = notHeld;
  } else {
    double s = Get(v1, kOutcome);
    if (Eq(s, 90337)) {
      double k = Get(v1, kOuterLimit);
      if (Eq(k, noOuter)) {
        sf22818(298271);
        r7s = 0.0;
      } else {
        double l = Get(v1, kOuter), i = Get(v1, kInnerLimit);
        double j = sfplus(Get(v1, kInner), step);
        bool gone = false;
        if (sfGtInt(j, i) == 1) {
          l = sfplus(l, step);
          if (sfGtInt(l, k) == 1) {
            sf27085(v1);
            r7s = FirstHolder(v1, kLink);
            gone = true;
          } else {
            ReplaceNumber(v1, kOuter, l);
            j = innerStart;
          }
        }
        if (!gone) {
          ReplaceNumber(v1, kInner, j);
          sf27095(v1);
          r7s = sf18533(v1, 199146);
        }
      }
    } else if (Eq(s, 103510)) {
      sf27085(v1);
      r7s = FirstHolder(v1, kLink);
    } else {
      r7s = other;
    }
  }
  return Leave(r7s);
}
