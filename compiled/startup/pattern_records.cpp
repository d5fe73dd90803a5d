// Matching records against the registered pattern records.
//
// The entry words make a result record and run the pattern pass: for every
// pattern record registered under (101619, 98266), candidate sequences (each
// ended by the separator 97319) are tried, and a sequence the pattern
// answers adds entries to the result record and sub-records to the entries
// of the records it relates to.
#include "compiled/library/library.h"

namespace startup_pattern_records {
using namespace library;

// The three limit cells of one entry word's pattern pass.
struct PassLimits {
  double skipPattern, skipSequence, takeAnswer;
};

// The pattern pass over the copy A of the caller's ring, for result record R.
inline void PatternPass(double A, double R, const PassLimits& lim) {
  double P = Ring(), E = Ring(), S = Ring(), W = Ring();
  Values(101619, 98266, P);
  Walk(P, [&](double x) {
    Values(x, 108930, E);
    double n = sfRingLen(E);
    sf18905(A, n, S);
    if (Eq(sfRingLen(S), lim.skipPattern)) return;
    double cur = sfNextCell(S);
    while (sfEqint(cur, S), oifret != 1 && CodeOf(cur) != 0) {
      double t = sf18897(cur, n, x, W);
      sfAnd(sfNeInt(sfRingLen(W), lim.skipSequence), sfEqint(t, lim.takeAnswer));
      if (oifret == 1) sf18868(First(W), cur, x, R);
      // on to the separator, and one cell further
      while (sfEqint(cur, S), oifret != 1 && CodeOf(cur) != 0) {
        double sep = sfCellVal2(cur);
        cur = sfNextCell(cur);
        if (Eq(sep, 97319)) break;
      }
    }
  });
  Drop(P);
  Drop(E);
  Drop(S);
  Drop(W);
}
}  // namespace startup_pattern_records

double sf18876(double v1, double v2) {
  VORN_ENTER(startup_pattern_records, 18876, v1, v2);
  const double none = oVC(101279), rNone = oVC(101364), mark = oVC(101504);
  const PassLimits lim{oVC(101634), oVC(101654), oVC(101704)};
  double r7s = 0.0;
  double A = Ring();
  if (Eq(sfRingLen(v2), none)) {
    r7s = rNone;
  } else {
    double R = sfNewRing(), V = sfNewRing();
    Store(R, 99806, 101424);
    Store(R, 101006, V);
    Store(R, 101454, mark);
    Walk(v2, [&](double v) { Store(R, 97179, v); });
    sfCpyAry(v1, A);
    PatternPass(A, R, lim);
    r7s = R;
  }
  sDSR();
  Drop(A);
  return r7s;
}

double sf18913(double v1, double v2) {
  VORN_ENTER(startup_pattern_records, 18913, v1, v2);
  const double kSkip = oVC(103449), rNotLinked = oVC(94429), yNone = oVC(95784);
  const double kEmpty = oVC(94809), rNoKinds = oVC(96459), kBad = oVC(100644), rBad = oVC(104009);
  const PassLimits lim{oVC(100815), oVC(93799), oVC(96474)};
  double r7s = 0.0;
  double K = Ring(), Lk = Ring(), A = Ring();
  sfClearRing(K);
  sfClearRing(Lk);
  bool linked = true;
  sf18891(v2);
  if (oifret == 1) {
    double k = Get(v2, 97737);
    if (Eq(k, kSkip))
      linked = false;
    else
      sfApndVal(k, K);
  }
  if (linked) {
    sf18884(v2);
    if (oifret != 1) {
      r7s = rNotLinked;
      goto done;
    }
    sf18718(v2, Lk);
    Walk(Lk, [&](double y) {
      double k = Get(y, 97737);
      sfNeInt(k, yNone);
      if (oifret == 1) sfApndVal(k, K);
    });
  }
  if (Eq(sfRingLen(K), kEmpty)) {
    r7s = rNoKinds;
    goto done;
  }
  {
    // The kind is tested before the record is made: a refused record
    // leaves no object behind.
    double k = Get(v2, 97737);
    if (Eq(k, kBad)) {
      sfPrtWord(93794);
      r7s = rBad;
      goto done;
    }
    double R = sfNewRing(), V = sfNewRing();
    Store(R, 99806, 99084);
    Store(R, 99956, V);
    Store(R, 97179, k);
    sf18891(v2);
    if (oifret == 1) Store(V, 95899, 96065);
    Walk(K, [&](double v) { Store(R, 97179, v); });
    sfCpyAry(v1, A);
    PatternPass(A, R, lim);
    Walk(K, [&](double v) { Delete(R, 97179, v); });
    r7s = R;
  }
done:
  sDSR();
  Drop(K);
  Drop(Lk);
  Drop(A);
  return r7s;
}

double sf18868(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(startup_pattern_records, 18868, v1, v2, v3, v4);
  const double tStop = oVC(96949), nEmpty = oVC(96984), mode = oVC(97009), absent = oVC(97084);
  const double zSkip = oVC(97189), uNone = oVC(97239);
  double N = Ring(), Q = Ring(), E = Ring(), M = Ring();
  double cur = v2;
  for (long turns = 0;; turns++) {
    // a cursor that never meets the separator comes round its ring at most
    // once per cell of the store
    if (turns > kLoopCap) {
      ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
      break;
    }
    double w = sfCellVal2(cur);
    double t = sf18844(v1, v3, w, N);
    sfOr(sfEqint(t, tStop), sfEqint(sfRingLen(N), nEmpty));
    if (oifret == 1) break;
    double n = First(N);
    if (Eq(sf18780(v4, mode, w), absent)) {
      double e = sfNewRing();
      Store(v4, 108930, e);
      Store(e, 100111, n);
      Store(e, 100236, w);
      Store(e, 100361, t);
    }
    Values(v4, 97179, Q);
    Walk(Q, [&](double r) {
      Values(r, 108930, E);
      Walk(E, [&](double y) {
        double z = Get(y, 100236);
        if (Eq(z, zSkip)) return;
        double u = sf18859(v1, v3, w, z, M);
        sfNeInt(u, uNone);
        if (oifret == 1) {
          double s = sfNewRing();
          Store(y, 100761, s);
          double v = First(M);
          Store(s, 99406, u);
          Store(s, 99556, v);
          Store(s, 99681, w);
        }
      });
    });
    cur = sfNextCell(cur);
    if (CodeOf(cur) == 0 || Eq(sfCellVal2(cur), 97319)) break;
  }
  sDSR();
  Drop(N);
  Drop(Q);
  Drop(E);
  Drop(M);
  return r7s;
}

double sf18859(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(startup_pattern_records, 18859, v1, v2, v3, v4, v5);
  const double gMode = oVC(96721), gNone = oVC(103385), rG = oVC(96650);
  const double mNone = oVC(97275), rM = oVC(100150), hMode = oVC(100775), hNone = oVC(94451), rH = oVC(105566);
  const double vEmpty = oVC(98672), rV = oVC(102371), fStart = oVC(105496), bestStart = oVC(95495);
  const double fSkip = oVC(101541), pSkip = oVC(99635), qSkip = oVC(106167), hit = oVC(102706);
  const double fHit = oVC(105231);
  double V = Ring();
  sfClearRing(V);
  sfClearRing(v5);
  double g = sf18780(v1, gMode, v3);
  if (Eq(g, gNone)) {
    r7s = rG;
  } else {
    double m = Get(g, 100111);
    if (Eq(m, mNone)) {
      r7s = rM;
    } else {
      double h = sf18780(v2, hMode, m);
      if (Eq(h, hNone)) {
        r7s = rH;
      } else {
        Values(h, 100761, V);
        if (Eq(sfRingLen(V), vEmpty)) {
          r7s = rV;
        } else {
          double f = fStart, best = bestStart;
          Walk(V, [&](double v) {
            if (Eq(f, fSkip)) return;
            double p = Get(v, 99406);
            if (Eq(p, pSkip)) return;
            double q = Get(v, 99556);
            if (Eq(q, qSkip)) return;
            sfApndVal(q, v5);
            if (Eq(sf18851(v3, v4, q), hit)) {
              f = fHit;
              best = p;
            }
          });
          r7s = best;
        }
      }
    }
  }
  sDSR();
  Drop(V);
  return r7s;
}

double sf18844(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(startup_pattern_records, 18844, v1, v2, v3, v4);
  const double gMode = oVC(103210), gNone = oVC(96180), rG = oVC(104800);
  const double nNone = oVC(105156), rN = oVC(103820), hMode = oVC(95455), hNone = oVC(100470), rH = oVC(97110);
  sfClearRing(v4);
  double g = sf18780(v1, gMode, v3);
  if (Eq(g, gNone)) {
    r7s = rG;
  } else {
    double n = Get(g, 100111);
    sfApndVal(n, v4);
    if (Eq(n, nNone)) {
      r7s = rN;
    } else {
      double h = sf18780(v2, hMode, n);
      if (Eq(h, hNone))
        r7s = rH;
      else
        r7s = Get(h, 99845);
    }
  }
  return Leave(r7s);
}

double sf18851(double v1, double v2, double v3) {
  VORN_ENTER(startup_pattern_records, 18851, v1, v2, v3);
  const double r1 = oVC(99832), r2 = oVC(98730), r3 = oVC(98800), r4 = oVC(102425), r5 = oVC(99675);
  const double rows[4][4] = {{96680, 97892, 103380, r1},
                             {101445, 99135, 96855, r2},
                             {99102, 98425, 103380, r3},
                             {101550, 102175, 96855, r4}};
  double r7s = r5;
  for (const auto& row : rows) {
    sfAnd(sfAnd(sfEqint(v1, row[0]), sfEqint(v2, row[1])), sfEqint(v3, row[2]));
    if (oifret == 1) {
      r7s = row[3];
      break;
    }
  }
  return Leave(r7s);
}

double sf18897(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(startup_pattern_records, 18897, v1, v2, v3, v4);
  const double r1 = oVC(95489), r2 = oVC(96404), r3 = oVC(95765);
  sfClearRing(v4);
  if (Eq(v3, 95855)) {
    sfApndVal(106295, v4);
    Store(106295, 108930, 98436);
    Store(98436, 100111, 94239);
    Store(98436, 100236, 99102);
    r7s = r1;
  } else if (Eq(v3, 98529)) {
    sfApndVal(99279, v4);
    Store(99279, 108930, 99904);
    Store(99904, 100111, 95154);
    Store(99904, 100236, 101550);
    r7s = r2;
  } else {
    r7s = r3;
  }
  return Leave(r7s);
}

double sf18905(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(startup_pattern_records, 18905, v1, v2, v3);
  sfClearRing(v3);
  for (double v : {99102.0, 101550.0, 97319.0, 101550.0, 99102.0, 97319.0}) sfApndVal(v, v3);
  return Leave(r7s);
}

double sf18884(double v1) {
  VORN_ENTER(startup_pattern_records, 18884, v1);
  const double c1 = oVC(98664), r1 = oVC(98789), c2 = oVC(98914), r2 = oVC(99039);
  double u = Get(v1, 105040), w = Get(v1, 104140);
  sfAnd(sfOr(sfEqint(u, 98614), sfEqint(u, 104736)), sfEqint(w, 104140));
  double cond = 0.0, r7s = 0.0;
  if (oifret == 1)
    cond = c1, r7s = r1;
  else
    cond = c2, r7s = r2;
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}

double sf18891(double v1) {
  VORN_ENTER(startup_pattern_records, 18891, v1);
  const double kNone = oVC(106257), c1 = oVC(98365), r1 = oVC(93734);
  const double mNone = oVC(100349), c2 = oVC(93629), r2 = oVC(102235);
  const double c3 = oVC(99224), r3 = oVC(95609), c4 = oVC(100350), r4 = oVC(96464);
  double cond = 0.0, r7s = 0.0;
  double k = Get(v1, 97737);
  if (Eq(k, kNone)) {
    cond = c1, r7s = r1;
  } else {
    double m = Get(k, 108596);
    if (Eq(m, mNone))
      cond = c2, r7s = r2;
    else if (Eq(Get(m, 95899), 96065))
      cond = c3, r7s = r3;
    else
      cond = c4, r7s = r4;
  }
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}
