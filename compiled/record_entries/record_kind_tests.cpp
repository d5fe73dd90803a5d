// Tests of an object's knowledge record by its kind.
//
// The record of x is its first value under 97737; the record's kinds sit
// under 108596 and 108574. Other objects name a kind under 159933 and 158196.
// sf21274 climbs from an object to its parents (the first holder under the
// link attribute 104685) until one has a record of the wanted kind; the
// climb keeps the objects it has passed, so links that close a cycle end it
// with a report instead of an endless walk.
#include "compiled/record_entries/entry_steps.h"

double sf21259(double v1) {
  VORN_ENTER_ANSWER(entry_steps, 21259, v1);
  const double noRec = oVC(159546), rNoRec = oVC(157179), cNoRec = oVC(159671);
  const double no96 = oVC(158067), no74 = oVC(157021), rNoKind = oVC(160106), cNoKind = oVC(160185);
  const double noName = oVC(159901), rNoName = oVC(159791), cNoName = oVC(159856);
  const double rNamed = oVC(160020), cNamed = oVC(160007);
  double k = Get(v1, 97737);
  if (Eq(k, noRec)) {
    r7s = AnswerWith(rNoRec, cNoRec);
    goto done;
  }
  {
    double x = Get(k, 108596);
    if (Eq(x, no96)) {
      x = Get(k, 108574);
      if (Eq(x, no74)) {
        r7s = AnswerWith(rNoKind, cNoKind);
        goto done;
      }
    }
    double o = FirstHolder(x, 159933);
    r7s = Eq(o, noName) ? AnswerWith(rNoName, cNoName) : AnswerWith(rNamed, cNamed);
  }
done:
  return Leave(r7s);
}

double sf21267(double v1, double v2) {
  VORN_ENTER_ANSWER(entry_steps, 21267, v1, v2);
  const double noRec = oVC(155385), rNoRec = oVC(153468), cNoRec = oVC(155161);
  const double rHit = oVC(159525), cHit = oVC(159500), rMiss = oVC(159630), cMiss = oVC(159595);
  double k = Get(v1, 97737);
  if (Eq(k, noRec))
    r7s = AnswerWith(rNoRec, cNoRec);
  else if (Eq(Get(k, 108574), v2))
    r7s = AnswerWith(rHit, cHit);
  else
    r7s = AnswerWith(rMiss, cMiss);
  return Leave(r7s);
}

double sf21274(double v1) {
  VORN_ENTER_ANSWER(entry_steps, 21274, v1);
  const double noRec = oVC(159833), rNoRec = oVC(159146), noKind = oVC(158746), rNoKind = oVC(153548);
  const double wordCell = oVC(160125), rWord = oVC(159857), noZ = oVC(158836), rNoZ = oVC(159461);
  const double noParent = oVC(159491), rNoParent = oVC(159241), rEnd = oVC(159151);
  double k = Get(v1, 97737), x = 0.0, y = 0.0, z = 0.0;
  if (Eq(k, noRec)) {
    r7s = rNoRec;
    goto done;
  }
  x = Get(k, 108596);
  if (Eq(x, noKind)) {
    r7s = rNoKind;
    goto done;
  }
  y = FirstHolder(x, 159933);
  if (Eq(160036, wordCell)) {
    r7s = rWord;
    goto done;
  }
  z = FirstHolder(y, 158196);
  if (Eq(z, noZ)) {
    r7s = rNoZ;
    goto done;
  }
  {
    // a parent of 0 is no parent, whatever the no-parent cell holds
    Visited seen;
    seen.Seen(v1);
    double c = v1;
    for (long steps = 1;; steps++) {
      double p = FirstHolder(c, 104685);
      if (Eq(p, noParent) || CodeOf(p) == 0) {
        r7s = rNoParent;
        break;
      }
      if (Marked(c, 104140)) {
        r7s = rEnd;
        break;
      }
      sf21267(p, z);
      if (oifret == 1) {
        r7s = p;
        break;
      }
      if (seen.Seen(p)) {
        ErMsgN("Er.KindAncestorOvr=%ld", steps);
        r7s = rNoParent;
        break;
      }
      c = p;
    }
  }
done:
  return Leave(r7s);
}

double sf22380(double v1) {
  VORN_ENTER_ANSWER(entry_steps, 22380, v1);
  const double noRec = oVC(169145), rNoRec = oVC(171225), cNoRec = oVC(171220);
  const double noKind = oVC(171238), rNoKind = oVC(171248), cNoKind = oVC(171243);
  const double start = oVC(171253), stop = oVC(171258), hit = oVC(171272), found = oVC(171279);
  const double rFound = oVC(171300), cFound = oVC(171293), rNot = oVC(171326), cNot = oVC(171314);
  double k = Get(v1, 97737);
  if (Eq(k, noRec)) {
    r7s = AnswerWith(rNoRec, cNoRec);
  } else {
    double t = Get(k, 108596);
    if (Eq(t, noKind)) {
      r7s = AnswerWith(rNoKind, cNoKind);
    } else {
      double E = Ring();
      Values(t, 141316, E);
      double F = start;
      StopFlagWalk(E, F, stop, [&](double I) {
        if (Eq(Get(I, 152521), 108864)) F = hit;
      });
      r7s = Eq(F, found) ? AnswerWith(rFound, cFound) : AnswerWith(rNot, cNot);
      Drop(E);
    }
  }
  return Leave(r7s);
}

double sf22405(double v1, double v2) {
  VORN_ENTER_ANSWER(entry_steps, 22405, v1, v2);
  const double start = oVC(169908), want = oVC(170369), step = oVC(10289);
  sfClearRing(v2);
  double n = start;
  Walk(v1, [&](double x) {
    if (!Eq(sf22380(x), want)) return;
    n = sfplus(n, step);
    sfApndVal(x, v2);
  });
  r7s = n;
  return Leave(r7s);
}

double sf21469(double v1, double v2) {
  VORN_ENTER(entry_steps, 21469, v1, v2);
  const double start = oVC(159467), none = oVC(159592), stop = oVC(160201), noRec = oVC(160286);
  const double stopIn = oVC(160311), hit = oVC(160446);
  double r7s = none;
  double F = start;
  StopFlagWalk(v1, F, stop, [&](double x) {
    double r = Get(x, 97737);
    if (Eq(r, noRec)) return;
    double N = Ring();
    sf21430(r, N);
    StopFlagWalk(N, F, stopIn, [&](double n) {
      if (!Eq(n, v2)) return;
      F = hit;
      r7s = x;
    });
    Drop(N);
  });
  return Leave(r7s);
}
