// Link-chain climbs, number-list measures and record copies.
//
// The climbs follow the link attribute 104685 upwards (an object's first
// holder is the object above it). A number list is the values of (o, 108520)
// read as numbers through a copy of new number cells, which the word frees
// before it returns.
#include "compiled/library/library.h"

namespace link_climbs {
using namespace library;

// Ring T := a number copy of o's number list (108520).
inline void NumberList(double o, double T) {
  double V = Ring();
  Values(o, 108520, V);
  sfCpyAryN(V, T);
  Drop(V);
}
}  // namespace link_climbs

double sf19581(double v1, double v2) {
  VORN_ENTER_ANSWER(link_climbs, 19581, v1, v2);
  const double none = oVC(122179), marked = oVC(118719), top = oVC(121698), rTop = oVC(121592);
  double x = v1;
  // The climb also ends at an object with nothing above it, and where the
  // links close a cycle (reported), as at the top.
  Visited seen;
  seen.Seen(x);
  for (long steps = 1;; steps++) {
    sfNeInt(Get(x, v2), none);
    if (oifret == 1) {
      r7s = x;
      break;
    }
    if (Eq(Get(x, 104140), 104140)) {
      r7s = marked;
      break;
    }
    x = FirstHolder(x, 104685);
    if (Eq(x, top) || CodeOf(x) == 0) {
      r7s = rTop;
      break;
    }
    if (seen.Seen(x)) {
      ErMsgN("Er.LinkClimbOvr=%ld", steps);
      r7s = rTop;
      break;
    }
  }
  return Leave(r7s);
}

double sf19618(double v1, double v2) {
  VORN_ENTER_ANSWER(link_climbs, 19618, v1, v2);
  const double none = oVC(121969), other = oVC(122594);
  sfClearRing(v2);
  double T = Ring();
  sf18718(v1, T);
  double g = Get(v1, 105040);
  Walk(T, [&](double o) {
    double p = Get(o, 104685);
    if (Eq(p, none)) sfApndVal(o, v2);
    sfAnd(sfNeInt(Get(p, 105040), g), sfNeInt(p, other));
    if (oifret == 1) sfApndVal(o, v2);
  });
  sDSR();
  Drop(T);
  return r7s;
}

double sf19627(double v1) {
  VORN_ENTER_ANSWER(link_climbs, 19627, v1);
  const double big = oVC(121065), bestStart = oVC(10544), noCarrier = oVC(121542), empty = oVC(120198);
  const double none = oVC(122313);
  double T = Ring(), V = Ring();
  sf19618(v1, T);
  double best = bestStart;
  double chosen = 0.0;
  bool found = false;
  Walk(T, [&](double o) {
    double k = 0.0;
    double h = sf19581(o, 100696);
    if (Eq(h, noCarrier)) {
      k = big;
    } else {
      Values(h, 100696, V);
      k = sfRingLen(V);
      if (Eq(k, empty)) k = big;
    }
    sfLtReal(k, best);
    if (oifret == 1) {
      best = k;
      chosen = o;
      found = true;
    }
  });
  // No object lowered best: there is no choice to give.
  if (Eq(best, big) || !found)
    r7s = none;
  else
    r7s = chosen;
  sDSR();
  Drop(T);
  Drop(V);
  return r7s;
}

double sf19554(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(link_climbs, 19554, v1, v2, v3, v4);
  const double from = oVC(120169), last = oVC(118395), step = oVC(10289);
  sfClearRing(v4);
  double T = Ring();
  NumberList(v1, T);
  double i = from;
  long turns = 0;
  while (sfLeInt(i, last), oifret == 1) {
    if (++turns > kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    sfApndNum(sfNthNum(T, i), v4);
    i = sfplus(i, step);
  }
  sDSR();
  Drop(T, true);
  return r7s;
}

double sf19561(double v1, double v2, double v3) {
  VORN_ENTER(link_climbs, 19561, v1, v2, v3);
  const double ax = oVC(123641), ay = oVC(117068), az = oVC(123418);
  const double bx = oVC(123687), by = oVC(123541), bz = oVC(123599);
  double T = Ring();
  NumberList(v1, T);
  double x1 = sfNthNum(T, ax), y1 = sfNthNum(T, ay), z1 = sfNthNum(T, az);
  sfDelSubRings(T);
  sfClearRing(T);
  NumberList(v2, T);
  double x2 = sfNthNum(T, bx), y2 = sfNthNum(T, by), z2 = sfNthNum(T, bz);
  double dx = sfminus(x1, x2), dy = sfminus(y1, y2), dz = sfminus(z1, z2);
  double s = sfplus(sfmulti(dx, dx), sfmulti(dy, dy));
  s = sfplus(s, sfmulti(dz, dz));
  double r7s = sfSqrt(s);
  sDSR();
  Drop(T, true);
  return r7s;
}

double sf19588(double v1) {
  VORN_ENTER(link_climbs, 19588, v1);
  const double bestStart = oVC(10528), at = oVC(118097);
  // With no number above the start there is no object to give: 0.
  double r7s = 0.0;
  double best = bestStart;
  double T = Ring();
  Walk(v1, [&](double o) {
    NumberList(o, T);
    double n = sfNthNum(T, at);
    sfDelSubRings(T);
    sfClearRing(T);
    sfGtReal(n, best);
    if (oifret == 1) {
      best = n;
      r7s = o;
    }
  });
  sDSR();
  Drop(T);
  return r7s;
}

double sf19610(double v1, double v2) {
  VORN_ENTER_ANSWER(link_climbs, 19610, v1, v2);
  const double none = oVC(121991);
  Store(v2, 98094, Get(v1, 123430));
  Store(v2, 93698, Get(v1, 93698));
  double R1 = Ring(), R2 = Ring();
  double v = Get(v1, 98278);
  sfNeInt(v, none);
  if (oifret == 1) {
    Store(v2, 98278, v);
  } else {
    Values(v1, 103376, R2);
    sf19567(v2, 103376, R2);
  }
  NumberList(v1, R1);
  sf19574(v2, 108520, R1);
  sDSR();
  Drop(R1, true);
  Drop(R2);
  return r7s;
}

double sf19634(double v1, double v2) {
  VORN_ENTER(link_climbs, 19634, v1, v2);
  const double vNone = oVC(119044), oNone = oVC(123774), wNone = oVC(123785);
  sfClearRing(v2);
  double v = Get(v1, 123430);
  sfNeInt(v, vNone);
  if (oifret == 1) {
    double o = FirstHolder(v, 98094);
    sfNeInt(o, oNone);
    if (oifret == 1) AddHolders(o, 106226, v2);
  }
  double w = Get(v1, 123783);
  sfNeInt(w, wNone);
  if (oifret == 1) AddHolders(w, 106226, v2);
  sfUniqAry(v2);
  return Leave(v2);
}

double sf19661(double v1) {
  VORN_ENTER(link_climbs, 19661, v1);
  static const UL kCells[13] = {123910, 122188, 122065, 121933, 120245, 121810, 121336,
                                122599, 123744, 120173, 121495, 122545, 122023};
  double vals[13];
  for (int i = 0; i < 13; i++) vals[i] = oVC(kCells[i]);
  double r7s = 0.0;
  for (double x : vals) Store(v1, 108531, x);
  return Leave(r7s);
}

double sf19668(double v1) {
  VORN_ENTER(link_climbs, 19668, v1);
  double T = Ring(), U = Ring();
  Values(v1, 100696, T);
  double G = sfNewRing();
  Store(G, 121540, 121540);
  Walk(T, [&](double o) {
    double q = sfNewRing();
    Store(G, 106226, q);
    Store(q, 121540, 121540);
    sf19610(o, q);
    sf19661(q);
  });
  sf19603(T, G, U);
  double W1 = sfNewRing();
  Store(G, 98094, W1);
  double W2 = sfNewRing();
  Store(G, 93698, W2);
  double r7s = G;
  sDSR();
  Drop(T);
  Drop(U);
  return r7s;
}
