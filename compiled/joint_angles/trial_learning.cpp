// The learning procedure over trial runs and the trial runs it is made of.
//
// A task object X names the record C whose run gives the compared number
// (through the object under 290149) and the record K whose entries the
// procedure changes (97737). The example records queued on C are run and
// their results kept as observations; the number entry of K that moves C's
// result most is searched, trial by trial, for the values that give four
// target numbers; a linear relation fitted from those samples is stored
// under C's kind and applied to set K's entries before K runs.
//
// Records run as verb sentences through sf21647. The observations, samples
// and relation records stay in the store; the rings the words make for
// themselves go at every exit.
#include "compiled/block_axes/block_axes.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"

namespace trial_learning {

using namespace library;


inline bool NumberName(double n) { return Eq(Get(n, 148320), 148320); }

using library::AtLevelGuarded;

}  // namespace trial_learning

double sf21454(double v1, double v2, double v3) {
  VORN_ENTER_WORD(21454, v1, v2, v3);
  return Leave(sf21647(v1, v2, v3));
}

double sf21549(double v1, double v2, double v3) {
  VORN_ENTER_WORD(21549, v1, v2, v3);
  return Leave(sf21647(v1, v2, v3));
}

// The search for the value of entry c. Once the entry is changed it is set
// back to its saved value on every way out; a count that does not move (a
// step cell of 0) is cut off like a count past its limit.
double sf21639(double v1, double v2, double v3, double v4) {
  VORN_ENTER(trial_learning, 21639, v1, v2, v3, v4);
  const double fail = oVC(289758), countStart = oVC(290108), sumStart = oVC(287290), noObj = oVC(288981);
  const double noCheck = oVC(287063), look = oVC(284347), noEntry = oVC(289757), noC = oVC(290899);
  const double noKind = oVC(291054), noK2 = oVC(291249), kLook = oVC(291364), noIe = oVC(291399);
  const double parts = oVC(291419), least = oVC(291304), flipsStart = oVC(291159), step1 = oVC(10289);
  const double limit = oVC(291094), recMode = oVC(291109), cMode = oVC(291009), far = oVC(291059);
  const double turn = oVC(290994), flipsEnd = oVC(290889);
  double X = v1, c = v2, y = v3, d = v4;
  double r7s = fail, count = countStart, sum = sumStart;
  double R = Ring();
  sf18718(X, R);
  double o = sf21469(R, c), rec = 0.0, e = 0.0, C = 0.0, ie = 0.0;
  if (Eq(o, noObj)) {
    sfPrtWord(287002);
  } else if (rec = Get(o, kKnowRec), Eq(104047, noCheck)) {
    sfPrtWord(283648);
  } else if (Eq(e = sf18780(rec, look, c), noEntry)) {
    sfPrtWord(290789);
  } else if (double orig = Get(e, 290819); Eq(C = Get(X, 290869), noC)) {
    sfPrtWord(291044);
  } else if (Eq(Get(C, kKind), noKind)) {
    sfPrtWord(291199);
  } else if (Get(rec, kSecondKind), Eq(291239, noK2)) {
    sfPrtWord(291354);
  } else if (Eq(ie = sf21211(Get(rec, kSecondKind), kLook, c), noIe)) {
    sfPrtWord(291459);
  } else {
    double span = sfminus(Get(ie, kAtOne), Get(ie, kAtZero));
    double step = sfEqReal(parts, 0.0) == 1 ? 0.0 : sfdiv(span, parts);
    if (sfLeReal(sf19702(step), least) == 1 || sfEqReal(step, 0.0) == 1) {
      sfPrtWord(291224);
    } else {
      sf21505(rec, c, step);
      double flips = flipsStart;
      for (long n = 0;; n++) {
        count = sfplus(count, step1);
        if (sfGtInt(count, limit) == 1 || n >= kLoopCap) {
          if (n >= kLoopCap) ErMsgN("Er.SearchLoopOvr=%ld", kLoopCap);
          sf21505(rec, c, orig);
          r7s = fail;
          break;
        }
        sf21549(rec, recMode, kPlaceholder);
        sum = sfplus(sum, step);
        double r = sf21454(C, cMode, kPlaceholder);
        sf21461(c, step, d);
        if (sfGeReal(sf19702(sfminus(y, r)), far) == 1) {
          flips = sfplus(flips, step1);
          step = sfminus(turn, step);
          sf21505(rec, c, step);
        }
        if (sfGeReal(flips, flipsEnd) == 1) {
          sf21505(rec, c, orig);
          r7s = sum;
          break;
        }
      }
    }
  }
  Drop(R);
  return Leave(r7s);
}

double sf21655(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(trial_learning, 21655, v1, v2, v3, v4, v5, v6);
  const double noCheck = oVC(288559), rCheck = oVC(289184), failed = oVC(289146), rFirst = oVC(289872);
  const double noSecond = oVC(289997), rSecond = oVC(290122), single = oVC(290702);
  double X = v1, y = v2, S = v3, V = v4, d = v5, L = v6, r7s = 0.0;
  double x1 = 0.0, x2 = 0.0;
  if (Eq(101560, noCheck)) {
    r7s = rCheck;
  } else if (Eq(x1 = sf21639(X, S, y, d), failed)) {
    r7s = rFirst;
  } else if (!Eq(V, noSecond) && Eq(x2 = sf21639(X, V, y, d), failed)) {
    r7s = rSecond;
  } else {
    double s = sfNewRing();
    if (CodeOf(s) != 0) {
      Store(s, 108871, y);
      double e1 = sfNewRing();
      if (CodeOf(e1) != 0) {
        Store(s, 157682, e1);
        Store(e1, 100111, S);
        Store(e1, 108864, x1);
      }
      if (!Eq(V, single)) {
        double e2 = sfNewRing();
        if (CodeOf(e2) != 0) {
          Store(s, 157682, e2);
          Store(e2, 100111, V);
          Store(e2, 108864, x2);
        }
        sf19567(s, 159548, L);
      }
    }
    r7s = s;
  }
  return Leave(r7s);
}

double sf21721(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(trial_learning, 21721, v1, v2, v3, v4, v5, v6, v7);
  const double f2 = oVC(296564), f3 = oVC(296609), f4 = oVC(296658), done = oVC(296704);
  struct Trial {
    double target, fail, exit, word, closing;
  };
  Trial trials[4] = {{v2, oVC(296537), oVC(296542), 296557, 296562},
                     {0, oVC(296581), oVC(296590), 296600, 296607},
                     {0, oVC(296618), oVC(296627), 296644, 296649},
                     {0, oVC(296663), oVC(296683), 296702, 296649}};
  double X = v1, y = v2, d = v5, r7s = done;
  trials[1].target = sfmulti(y, f2);
  trials[2].target = sfmulti(y, f3);
  trials[3].target = sfmulti(y, f4);
  auto traceGlobals = [](double word) {
    sfTrWord(word);
    sfTrNum(g90563);
    sfTrNum(g90568);
  };
  sf21589(d);
  for (int i = 0; i < 4; i++) {
    const Trial& t = trials[i];
    double s = sf21655(X, t.target, v3, v4, d, v6);
    if (Eq(s, t.fail)) {
      r7s = t.exit;
      break;
    }
    sfApndVal(s, v7);
    if (i == 0) traceGlobals(296551);
    sf21581(X, d);
    sf21589(d);
    traceGlobals(t.word);
    sfTrWord(t.closing);
  }
  return Leave(r7s);
}

double sf21483(double v1, double v2, double v3) {
  VORN_ENTER(trial_learning, 21483, v1, v2, v3);
  const double skip = oVC(292488), mode = oVC(295856);
  double r7s = 0.0, w = v2, L = v3;
  // The runs may change the store; the records are those E held at the start.
  double E = Ring();
  sfCpyAry(v1, E);
  Walk(E, [&](double e) {
    double k = Get(e, kKind);
    if (Eq(k, skip)) {
      sfPrtWord(295854);
      return;
    }
    double r = sf21647(e, mode, kPlaceholder);
    double h = sfNewRing();
    if (CodeOf(h) != 0) {
      Store(w, 161233, h);
      Store(h, 161023, k);
      Store(h, 108859, r);
    }
    double g = sfNewRing();
    if (CodeOf(g) != 0) {
      sfApndVal(g, L);
      Store(g, 161039, k);
      Store(g, 108854, r);
      r7s = g;
    }
    sfTrWord(288902);
    sfTrWord(k);
    sf22805(r);
  });
  Drop(E);
  return Leave(r7s);
}

double sf21556(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER(trial_learning, 21556, v1, v2, v3, v4, v5, v6, v7);
  const double mode = oVC(293690);
  sfClearRing(v6);
  double r = sf21454(v3, mode, kPlaceholder);
  sfTrWord(293725);
  sfTrNum(r);
  sf21483(v2, v5, v7);
  sf19567(v1, 293755, v7);
  return Leave(0.0);
}

double sf21573(double v1, double v2, double v3, double v4) {
  VORN_ENTER(trial_learning, 21573, v1, v2, v3, v4);
  const double mode0 = oVC(289354), noK2 = oVC(292363), rNoK2 = oVC(292830), b1 = oVC(293450);
  const double b2 = oVC(288777), n1 = oVC(291795), n2 = oVC(292685), skipRun = oVC(288306), noSecond = oVC(288843);
  double K = v2, C = v3, R4 = v4, r7s = 0.0;
  double r0 = sf21454(C, mode0, kPlaceholder);
  sfTrWord(291113);
  sfTrNum(r0);
  double k2 = Get(K, kSecondKind);
  if (Eq(k2, noK2)) {
    r7s = rNoK2;
  } else {
    double N = Ring();
    sf21430(K, N);
    sfTrWord(293600);
    sf22812(N);
    double best1 = b1, best2 = b2, name1 = n1, name2 = n2;
    Walk(N, [&](double n) {
      sfTrWord(291968);
      sfTrWord(n);
      if (!NumberName(n)) return;
      double r = sf21566(K, n, k2, C);
      sfTrWord(286903);
      sfTrNum(r);
      if (Eq(r, skipRun)) return;
      double d = sf19702(sfminus(r, r0));
      if (sfGtReal(d, best1) == 1) {
        best2 = best1;
        name2 = name1;
        best1 = d;
        name1 = n;
      } else if (sfGtReal(d, best2) == 1) {
        best2 = d;
        name2 = n;
      }
    });
    Drop(N);
    sfClearRing(R4);
    if (sfNeInt(name2, noSecond) == 1) sfApndVal(name2, R4);
    r7s = name1;
  }
  return Leave(r7s);
}

double sf21566(double v1, double v2, double v3, double v4) {
  VORN_ENTER(trial_learning, 21566, v1, v2, v3, v4);
  const double noName = oVC(291739), rNoName = oVC(290077), flagStart = oVC(292336), look = oVC(294549);
  const double noIe = oVC(293663), set = oVC(292147), parts = oVC(295806), none = oVC(294910);
  const double tried = oVC(294650), kMode = oVC(288466), cMode = oVC(294687);
  double K = v1, n = v2, k2 = v3, C = v4, r7s = 0.0;
  double Q = Ring();
  sfTrWord(294908);
  sfTrWord(k2);
  if (Eq(n, noName)) {
    r7s = rNoName;
  } else {
    double N = Ring();
    sf21430(K, N);
    sfTrWord(292259);
    sf22812(N);
    double flag = flagStart, x0 = 0.0;
    bool changed = false;
    Walk(N, [&](double m) {
      sfTrWord(292274);
      sfTrWord(m);
      double a = sfEqint(m, n), b = NumberName(m) ? 1.0 : 0.0;
      if (sfAnd(a, b) != 1) return;
      double e = sf21211(k2, look, n);
      if (Eq(e, noIe)) return;
      double x = Get(e, kNumber);
      sfTrWord(294096);
      sfTrNum(x);
      if (sfNot(sfHasPlainVal(e, kAtOne)) == 1 || sfNot(sfHasPlainVal(e, kAtZero)) == 1) return;
      flag = set;
      double step = sfEqReal(parts, 0.0) == 1 ? 0.0 : sfdiv(sfminus(Get(e, kAtOne), Get(e, kAtZero)), parts);
      sfTrWord(293633);
      sfTrNum(step);
      if (!changed) x0 = x;
      changed = true;
      sf21505(K, n, step);
    });
    Drop(N);
    r7s = none;
    if (Eq(flag, tried)) {
      sfTrWord(290925);
      sf22845(K);
      sf21549(K, kMode, Q);
      r7s = sf21454(C, cMode, kPlaceholder);
      sf21445(Q);
      sf21505(K, n, x0);
    }
  }
  Drop(Q);
  return Leave(r7s);
}

double sf21735(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(trial_learning, 21735, v1, v2, v3, v4, v5, v6);
  const double noKind = oVC(297046), rNoKind = oVC(289568), failed = oVC(294783), noK = oVC(293584);
  const double rNoK = oVC(286798), level = oVC(288341), number = oVC(296062), other = oVC(296212);
  const double mode = oVC(296437), done = oVC(286304);
  double X = v1, C = v2, t = v3, w = v5, r7s = 0.0;
  double kC = Get(C, kKind);
  if (Eq(kC, noKind)) {
    sfPrtWord(294674);
    r7s = rNoKind;
  } else {
    double L = Ring();
    sf21483(v4, w, L);
    sfTrWord(296318);
    sf19567(X, 292418, L);
    Drop(L);
    double r = sf21714(t, kC, w, X);
    sfTrWord(296518);
    if (Eq(r, failed)) {
      r7s = 0.0;
    } else {
      double K = Get(X, kKnowRec);
      sfTrWord(294609);
      if (Eq(K, noK)) {
        r7s = rNoK;
      } else {
        if (!AtLevelGuarded(level, number)) g90606 = other;
        double res = sf21549(K, mode, v6);
        sfTrWord(294762);
        sfTrNum(res);
        r7s = done;
      }
    }
  }
  return Leave(r7s);
}

double sf23204(double v1) {
  VORN_ENTER(trial_learning, 23204, v1);
  const double setting = oVC(287287), noT = oVC(293102), rNoT = oVC(291920), noC = oVC(291165);
  const double rNoC = oVC(289099), level = oVC(287760), number = oVC(291783), noK = oVC(293556);
  const double rNoK = oVC(293676), ignored = oVC(293836), noS = oVC(293966), vStart = oVC(293906);
  const double target = oVC(293776), failSamples = oVC(293736), failFit = oVC(293616), last = oVC(293396);
  double X = v1, r7s = 0.0;
  double R1 = Ring(), R2 = Ring(), R3 = Ring(), R4 = Ring(), R5 = Ring();
  g90647 = setting;
  double T = Get(X, 290149), C = 0.0, K = 0.0;
  if (Eq(T, noT)) {
    sf22818(290087);
    r7s = rNoT;
  } else if (Eq(C = Get(T, kKnowRec), noC)) {
    sf22818(291574);
    r7s = rNoC;
  } else {
    if (!AtLevelGuarded(level, number)) C = 293431;
    sfTrWord(293506);
    sf22845(C);
    Values(C, 178223, R1);
    sf18500(C, 178223);
    K = Get(X, kKnowRec);
    sfTrWord(293546);
    sf22845(K);
    if (Eq(K, noK)) {
      sf22818(293656);
      r7s = rNoK;
    } else {
      sfTrWord(293826);
      sfTrWord(X);
      sfTrNum(X);
      sf22812(R1);
      sf22812(C);
      sf22812(K);
      sfTrNum(T);
      sf22812(95085);
      sf21556(X, R1, C, ignored, 293936, R2, R3);
      sf21597(R3, 293936);
      sfTrWord(293986);
      sf22812(R3);
      double S = sf21573(X, K, C, R4);
      sfTrWord(294011);
      sfTrWord(S);
      if (!Eq(S, noS)) {
        double V = vStart;
        if (sfNot(sfIsEmpty(R4)) == 1) {
          V = sfCellVal2(sfNextCell(R4));
          sfTrWord(293786);
          sfTrWord(V);
        }
        sfTrWord(293856);
        Store(X, 105040, 104736);
        Store(X, kKnowRec, K);
        Store(X, 290869, C);
        double r = sf21721(X, target, S, V, 293711, R3, R5);
        if (!Eq(r, failSamples)) {
          sfTrWord(293576);
          r = sf21728(C, R5);
          if (!Eq(r, failFit)) {
            sfTrWord(293571);
            sfClearRing(R2);
            r = sf21735(X, C, last, R1, 289064, R2);
            sfTrWord(285269);
            sfTrNum(r);
            r7s = r;
          }
        }
      }
    }
  }
  Drop(R1);
  Drop(R2);
  Drop(R3);
  Drop(R4);
  Drop(R5);
  return Leave(r7s);
}
