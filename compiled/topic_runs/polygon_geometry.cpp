// Polygon measures in the X-Y plane: the turning angle between two edges at a
// shared end, the edge of least angle, the signed area of a corner triangle,
// the corners of a closed chain of edges in walking order, the area of a
// polygon by a fan of triangles and the polygon of largest area.
//
// The angle is folded by the period at most twice each way: two angles of
// sfAtan2 differ by less than two periods, so the fold brings every
// difference into range for a period of a full turn.
//
// The two counted walks take their step from a literal cell; a step that
// never brings the count to its limit stops them at the loop cap instead,
// with a report.
#include "compiled/topic_runs/shape_steps.h"

double sf26377(double v1, double v2, double v3) {
  VORN_ENTER_WORD(26377, v1, v2, v3);
  const double period = oVC(270315), low1 = oVC(270440), low2 = oVC(270565);
  double q1 = sf26386(v1, v2);
  double q2 = sf26386(v1, v3);
  double xp = sf26624(v1), yp = sf26631(v1);
  double x1 = sf26624(q1), y1 = sf26631(q1);
  double x2 = sf26624(q2), y2 = sf26631(q2);
  double t1 = sfAtan2(sfminus(x1, xp), sfminus(y1, yp));
  double t2 = sfAtan2(sfminus(x2, xp), sfminus(y2, yp));
  double d = sfminus(t1, t2);
  if (sfGeReal(d, period) == 1) d = sfminus(d, period);
  if (sfGeReal(d, period) == 1) d = sfminus(d, period);
  if (sfLtReal(d, low1) == 1) d = sfplus(d, period);
  if (sfLtReal(d, low2) == 1) d = sfplus(d, period);
  return Leave(d);
}

double sf26502(double v1, double v2, double v3) {
  VORN_ENTER(shape_steps, 26502, v1, v2, v3);
  const double bestStart = oVC(277816), none = oVC(268030);
  double best = bestStart, chosen = none;
  Walk(v3, [&](double x) {
    double d = sf26377(v1, v2, x);
    if (sfLtReal(d, best) == 1) {
      best = d;
      chosen = x;
    }
  });
  return Leave(chosen);
}

double sf26510(double v1, double v2, double v3) {
  VORN_ENTER(shape_steps, 26510, v1, v2, v3);
  const double bestStart = oVC(277315), none = oVC(275405), half = oVC(275530), full = oVC(275655);
  double best = bestStart, chosen = none;
  Walk(v3, [&](double x) {
    double d = sf26377(v1, v2, x);
    if (sfGtReal(d, half) == 1) d = sfminus(full, d);
    if (sfLtReal(d, best) == 1) {
      best = d;
      chosen = x;
    }
  });
  return Leave(chosen);
}

double sf26590(double v1, double v2, double v3) {
  VORN_ENTER_WORD(26590, v1, v2, v3);
  const double scale = oVC(283628);
  double xa = sf26624(v1), ya = sf26631(v1);
  sf26638(v1);
  double xb = sf26624(v2), yb = sf26631(v2);
  sf26638(v2);
  double xc = sf26624(v3), yc = sf26631(v3);
  sf26638(v3);
  double cross = sfminus(sfmulti(sfminus(xb, xa), sfminus(yc, ya)), sfmulti(sfminus(yb, ya), sfminus(xc, xa)));
  return Leave(sfdiv(cross, scale));
}

double sf26600(double v1, double v2) {
  VORN_ENTER(shape_steps, 26600, v1, v2);
  const double countStart = oVC(286172), at1 = oVC(286189), at2 = oVC(286195), step = oVC(10289);
  const double limit = oVC(286205), nextAt = oVC(286235);
  {
    OwnRings own;
    sfClearRing(v2);
    double count = countStart;
    double e1 = sfNthVal(v1, at1), e2 = sfNthVal(v1, at2);
    double A1 = own.ValuesOf(e1, 130911), A2 = own.ValuesOf(e2, 130911);
    double S = own.New();
    sfAryIntsct(A1, A2, S);
    if (!Empty(S)) {
      double s = First(S);
      double first = sf26475(s, e1);
      double p = first, cur = e1;
      double A = own.New(), I = own.New();
      for (long turns = 0;; turns++) {
        count = sfplus(count, step);
        if (sfGeInt(count, limit) == 1) {
          Show(286232);
          break;
        }
        if (turns >= kLoopCap) {
          ErMsgN("Er.CornerWalkOvr=%ld", turns);
          break;
        }
        sfApndVal(p, v2);
        sf26484(p, cur, A);
        sfAryIntsct(A, v1, I);
        sfCpyAry(I, A);
        double prev = cur;
        cur = sfNthVal(A, nextAt);
        p = sf26475(p, prev);
        double nx = sf26475(p, cur);
        if (Eq(nx, first)) {
          sfApndVal(p, v2);
          break;
        }
      }
    }
  }
  return Leave(0.0);
}

double sf26581(double v1) {
  VORN_ENTER_ANSWER(shape_steps, 26581, v1);
  const double countStart = oVC(283462), fewest = oVC(284576), tooFew = oVC(284452);
  const double sumStart = oVC(284046), step = oVC(10289), limit = oVC(283413);
  {
    OwnRings own;
    double count = countStart;
    sfPrtWord(283937);
    sfPrtReal(v1);
    double E = own.ValuesOf(v1, 256010);
    if (sfLeInt(Len(E), fewest) == 1) {
      r7s = tooFew;
    } else {
      double P = own.New();
      sf26600(E, P);
      double sum = sumStart;
      // Fewer than three corners span no triangle: such a walk adds
      // nothing, and the fan never takes the ring's head for a corner.
      if (sfGeInt(Len(P), 3) == 1) {
        double c1 = sfNextCell(P);
        double s0 = sfCellVal(c1);
        double c2 = sfNextCell(c1);
        double c3 = sfNextCell(c2);
        for (long turns = 0;; turns++) {
          count = sfplus(count, step);
          if (sfGeInt(count, limit) == 1) {
            Show(283683);
            break;
          }
          if (turns >= kLoopCap) {
            ErMsgN("Er.FanAreaOvr=%ld", turns);
            break;
          }
          sum = sfplus(sum, sf26590(s0, sfCellVal(c2), sfCellVal(c3)));
          c2 = sfNextCell(c2);
          c3 = sfNextCell(c2);
          if (sfNeInt(c3, P) != 1) break;
        }
      }
      r7s = sum;
    }
  }
  return Leave(r7s);
}

double sf26574(double v1) {
  VORN_ENTER(shape_steps, 26574, v1);
  const double bestStart = oVC(285450), none = oVC(285770), zero = oVC(284617), flip = oVC(283562);
  double best = bestStart, chosen = none;
  Walk(v1, [&](double f) {
    double a = sf26581(f);
    if (sfLtReal(a, zero) == 1) a = sfminus(flip, a);
    if (sfGtReal(a, best) == 1) {
      best = a;
      chosen = f;
    }
  });
  return Leave(chosen);
}
