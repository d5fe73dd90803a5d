// Pair rings and group sequences.
//
// A pair ring holds key 1, value 1, key 2, value 2 ... in consecutive cells;
// its walks step two cells at a time and end at the head, and a lone last
// cell (a ring of odd length) is no pair and ends them too. A group sequence
// is a ring of groups, each a run of values closed by word 97319; a reader
// keeps its place by the first cell of the next group. Word 94702 marks an
// element that a binding has used.
#include "compiled/record_entries/flag_walks.h"
#include "compiled/library/library.h"

namespace pair_rings {

using namespace library;
using namespace flag_walks;


// One entry (name k, value v) added to the record for each pair of P.
inline void PairsToEntries(double P, double rec) {
  WalkPairs(P, [&](double k, double v) {
    double X = sfNewRing();
    Store(rec, 108930, X);
    Store(X, 100111, k);
    Store(X, 100236, v);
  });
}

}  // namespace pair_rings

double sf20765(double v1) {
  VORN_ENTER_ANSWER(pair_rings, 20765, v1);
  const double start = oVC(147563), stop = oVC(149512), hit = oVC(149517), keep = oVC(149522);
  double W = Ring(), R = Ring();
  sfCpyAry(v1, W);
  WalkPairs(W, [&](double k, double v) {
    double f = start;
    WalkPairs(R, [&](double rk, double) {
      if (Eq(f, stop)) return;
      if (Eq(rk, k)) f = hit;
    });
    if (Eq(f, keep)) {
      sfApndVal(k, R);
      sfApndVal(v, R);
    }
  });
  sfCpyAry(R, v1);
  sDSR();
  Drop(W);
  Drop(R);
  return r7s;
}

double sf20836(double v1, double v2) {
  VORN_ENTER(pair_rings, 20836, v1, v2);
  const double none = oVC(150598), start = oVC(150219), stop = oVC(148798), hit = oVC(147562);
  double r7s = none;
  double f = start;
  WalkPairs(v1, [&](double k, double v) {
    if (Eq(f, stop)) return;
    if (Eq(k, v2)) {
      r7s = v;
      f = hit;
    }
  });
  return Leave(r7s);
}

double sf20686(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(pair_rings, 20686, v1, v2, v3);
  const double end = oVC(148397);
  sfClearRing(v3);
  if (Eq(v1, v2)) {
    r7s = end;
  } else {
    // A group that runs into the head without its separator ends there: the
    // head is the reader's next place, which reads as the end.
    LoopGuard g;
    double c = v1;
    r7s = v2;
    while (CodeOf(c) != 0) {
      if (Eq(c, v2)) break;
      double x = sfCellVal(c);
      if (Eq(x, kGroupEnd)) {
        r7s = WalkNext(c, v2, g);
        break;
      }
      sfApndVal(x, v3);
      c = WalkNext(c, v2, g);
    }
  }
  return Leave(r7s);
}

double sf20679(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(pair_rings, 20679, v1, v2, v3);
  WalkCells(v3, [&](double c, double x) {
    if (Eq(x, v1)) sfPutCellVal(v2, c);
  });
  return Leave(r7s);
}

double sf20557(double v1, double v2, double v3) {
  VORN_ENTER(pair_rings, 20557, v1, v2, v3);
  (void)v2;  // the callers' count of the objects is not needed
  double r7s = 0.0;
  sfClearRing(v3);
  double A = Ring(), S = Ring(), T = Ring();
  sfCpyAry(v1, A);
  sf20002(A, 132357, S);
  Walk(S, [&](double o) {
    sf18962(o, 99816, T);
    sfApA(T, v3);
    sfApndVal(kGroupEnd, v3);
  });
  sDSR();
  Drop(A);
  Drop(S);
  Drop(T);
  return r7s;
}

double sf20810(double v1, double v2, double v3, double v4) {
  VORN_ENTER(pair_rings, 20810, v1, v2, v3, v4);
  const double none = oVC(147761), start = oVC(148788), stop = oVC(146385), hit = oVC(146408);
  double r7s = none;
  double X = Ring();
  Values(v1, v2, X);
  StopFlagWalkFrom(X, start, stop, [&](double x, double& f) {
    if (Eq(Get(x, v3), v4)) {
      r7s = x;
      f = hit;
    }
  });
  sDSR();
  Drop(X);
  return r7s;
}

double sf20827(double v1, double v2) {
  VORN_ENTER(pair_rings, 20827, v1, v2);
  const double none = oVC(148372), open = oVC(150508);
  double r7s = none;
  double E = Ring();
  Values(v1, 108930, E);
  Walk(E, [&](double e) {
    sfNeInt(r7s, open);
    if (oifret == 1) return;
    if (Eq(Get(e, 108836), v2)) r7s = Get(e, 100111);
  });
  sDSR();
  Drop(E);
  return r7s;
}

double sf20756(double v1, double v2) {
  VORN_ENTER(pair_rings, 20756, v1, v2);
  const double fStart = oVC(149190), fStop = oVC(149195), gStart = oVC(149200), gStop = oVC(149205);
  const double skipName = oVC(149222), gHit = oVC(149228), gFound = oVC(149241), fHit = oVC(149253);
  Answer ans;
  double E = Ring();
  double F = StopFlagWalkFrom(v2, fStart, fStop, [&](double rec, double& f) {
    Values(rec, 108930, E);
    double G = StopFlagWalkFrom(E, gStart, gStop, [&](double e, double& g) {
      double n = Get(e, 100111);
      if (Eq(n, skipName)) return;
      if (Eq(n, v1)) g = gHit;
    });
    if (Eq(G, gFound)) f = fHit;
  });
  ans.Set(F, F);
  sDSR();
  Drop(E);
  return ans.Give();
}

double sf20730(double v1, double v2) {
  VORN_ENTER_ANSWER(pair_rings, 20730, v1, v2);
  const double noName = oVC(147834), noValue = oVC(147959);
  sfClearRing(v2);
  double E = Ring();
  Walk(v1, [&](double inst) {
    Values(inst, 144732, E);
    Walk(E, [&](double e) {
      double n = Get(e, 100111), v = Get(e, 136095);
      sfOr(sfEqint(n, noName), sfEqint(v, noValue));
      if (oifret == 1) return;
      sfApndVal(n, v2);
      sfApndVal(v, v2);
    });
  });
  sDSR();
  Drop(E);
  return r7s;
}

double sf21057(double v1, double v2) {
  VORN_ENTER_ANSWER(pair_rings, 21057, v1, v2);
  PairsToEntries(v1, v2);
  return Leave(r7s);
}

double sf21129(double v1, double v2) {
  VORN_ENTER_ANSWER(pair_rings, 21129, v1, v2);
  PairsToEntries(v2, v1);
  return Leave(r7s);
}
