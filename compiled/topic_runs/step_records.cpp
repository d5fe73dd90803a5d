// Step records and the walk step over their tree.
//
// A step record links its successors under 104685; the first holder of a
// record under 104685 is its predecessor. One walk step looks at the
// record's successors and their outcomes (100296) and either closes the
// record and moves up, moves down to a successor, or has the record expanded
// by the expansion its marks choose.
//
// The look-up of the nearest record on a chain that holds a value keeps the
// records it has passed: a chain of 104685 that comes back on itself is
// reported ("Er.ChainValueOvr") and ends the look-up as a chain without the
// value would.
#include "compiled/topic_runs/shape_steps.h"

double sf26308(double v1, double v2) {
  VORN_ENTER_ANSWER(shape_steps, 26308, v1, v2);
  const double noSucc2 = oVC(282535), mixed = oVC(283421), noSucc3 = oVC(281904), stop3 = oVC(283005);
  const double noSucc4 = oVC(281562), pairMode = oVC(281086), expandMode = oVC(274625);
  const double rEnd = oVC(282177), halted = oVC(283038), rHalted = oVC(283456), noPick = oVC(283516);
  const double rNoPick = oVC(283601), noPred = oVC(283481), rNoPred = oVC(283446);
  bool up = false;
  double c = Get(v1, kLink);
  double a = sfNeInt(c, noSucc2);
  double b = sf26318(v1);
  if (sfAnd(a, b) == 1) {
    double s = sf26334(v1);
    if (Eq(s, mixed)) {
      Show(283376);
      Show(282963);
      s = kFailed;
    }
    Outcome(v1, s);
    up = true;
  } else if (sfNeInt(c, noSucc3) == 1) {
    double x = sf26326(v1);
    if (Eq(132228, stop3)) {
      Show(282963);
      Outcome(v1, kFailed);
      up = true;
    } else {
      r7s = x;
    }
  } else if (sfNeInt(c, noSucc4) == 1) {
    Show(282963);
    Outcome(v1, kFailed);
    up = true;
  } else {
    // a mode that names neither expansion leaves the expansion's answer 0
    double r = 0.0;
    if (Eq(v2, pairMode)) r = sf26073(v1);
    if (Eq(v2, expandMode)) r = sf25404(v1);
    if (Eq(r, 282104)) {
      r7s = rEnd;
    } else if (Eq(r, kDone)) {
      up = true;
    } else if (Eq(r, halted)) {
      Show(283346);
      r7s = rHalted;
    } else {
      double x = sf26326(v1);
      if (Eq(x, noPick)) {
        Show(283591);
        r7s = rNoPick;
      } else {
        r7s = x;
      }
    }
  }
  if (up) {
    double p = Parent(v1);
    r7s = Eq(p, noPred) ? rNoPred : p;
  }
  return Leave(r7s);
}

double sf25404(double v1) {
  VORN_ENTER_ANSWER(shape_steps, 25404, v1);
  if (Marked(v1, 281195)) {
    if (Marked(v1, 104140)) {
      double c = NewSuccessor(v1);
      Store(c, 282276, 282276);
      Store(c, 281195, 281195);
      r7s = kStepMade;
    } else {
      r7s = sf25447(v1);
    }
  } else if (sfOr(sfEqint(Get(v1, 273334), 273334), sfEqint(Get(v1, 285353), 285353)) == 1) {
    r7s = sf25421(v1);
  } else {
    Outcome(v1, kFailed);
    r7s = kDone;
  }
  return Leave(r7s);
}

double sf25396(double v1, double v2) {
  VORN_ENTER(shape_steps, 25396, v1, v2);
  const double noValue = oVC(269595);
  double o = sfNewRing();
  sf19567(o, 268345, v1);
  if (sfNeInt(v2, noValue) == 1) Store(o, 178344, v2);
  Store(o, 105040, 112351);
  Store(o, 104140, 104140);
  Store(o, 161949, 161949);
  Store(o, 274764, 274764);
  return Leave(o);
}

double sf25439(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(shape_steps, 25439, v1, v2, v3);
  const double noRecord = oVC(277943), rNoRecord = oVC(272693), noPred = oVC(267749);
  const double rNotFound = oVC(271238);
  if (Eq(v1, noRecord)) {
    r7s = rNoRecord;
  } else {
    Visited seen;
    double o = v1;
    seen.Seen(o);
    for (long steps = 1;; steps++) {
      if (Eq(Get(o, v2), v3)) {
        r7s = o;
        break;
      }
      o = Parent(o);
      // a record that nothing links to ends the chain as the end cell does
      if (Eq(o, noPred) || CodeOf(o) == 0) {
        r7s = rNotFound;
        break;
      }
      if (seen.Seen(o)) {
        ErMsgN("Er.ChainValueOvr=%ld", steps);
        r7s = rNotFound;
        break;
      }
    }
  }
  return Leave(r7s);
}

double sf42125(double v1, double v2) {
  VORN_ENTER(shape_steps, 42125, v1, v2);
  const double none = oVC(270369);
  const struct {
    double cell, word;
  } kChoices[] = {
      {oVC(268002), 276538}, {oVC(268793), 269517}, {oVC(278640), 277274},
      {oVC(278954), 274324}, {oVC(278679), 275918}, {oVC(269313), 271792},
  };
  double r7s = none;
  sfClearRing(v2);
  for (const auto& k : kChoices)
    if (Eq(g90534, k.cell)) {
      r7s = k.word;
      break;
    }
  return Leave(r7s);
}

double sf26822(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(shape_steps, 26822, v1, v2, v3, v4, v5);
  const double constant = oVC(284295), noExtra = oVC(283738);
  double o = sfNewRing(), x = sfNewRing(), y = sfNewRing();
  Store(o, 283749, x);
  Store(o, 283602, y);
  Store(x, 285212, v2);
  Store(x, 284249, v1);
  Store(y, 285212, v4);
  Store(y, 284249, v3);
  Store(o, 108501, constant);
  if (sfNeInt(v5, noExtra) == 1) Store(o, 284490, v5);
  return Leave(0.0);
}
