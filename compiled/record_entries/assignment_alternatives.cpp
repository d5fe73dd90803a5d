// Assignment alternatives.
//
// An owner holds its set under 151437. The set holds its variables under
// 151462 (subject 151214, name 100111, candidate numbers 108639), its
// alternatives under 148267 and its current alternative under 151597. An
// alternative holds its entries under 149134 (subject, name, number 108864)
// and its status under 108645. Splitting an alternative on a variable makes
// one copy per further candidate number; the alternative itself takes the
// first number, after the copies are made.
#include "compiled/record_entries/flag_walks.h"

namespace assignment_alternatives {

using namespace library;
using namespace flag_walks;

// A new entry of alternative A: subject s, name n, number x.
inline void AddEntry(double A, double s, double n, double x) {
  double X = sfNewRing();
  Store(A, 149134, X);
  Store(X, 151214, s);
  Store(X, 100111, n);
  Store(X, 108864, x);
}

}  // namespace assignment_alternatives

double sf20899(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(assignment_alternatives, 20899, v1, v2, v3);
  const double noSubject = oVC(151216), noName = oVC(151237), less = oVC(10300);
  const double iStart = oVC(10390), iStep = oVC(10402);
  double V = Ring(), L = Ring();
  double s = Get(v3, 151214), n = Get(v3, 100111);
  Values(v3, 108639, V);
  sfCpyAryN(V, L);
  double len = sfRingLen(L);
  sfOr(sfEqint(s, noSubject), sfEqint(n, noName));
  // A variable without a candidate number has nothing to assign: it is
  // refused like one without its subject or name.
  if (oifret == 1 || Eq(len, 0)) {
    sfPrtWord(151255);
  } else {
    double limit = sfminus(len, less);
    if (sfLtReal(limit, 0), oifret == 1) limit = 0;
    double c = sfNextCell(sfNextCell(L));
    double i = iStart;
    long turns = 0;
    while (sfLtInt(i, limit), oifret == 1) {
      if (Eq(c, L)) break;  // past the last number
      if (++turns > kLoopCap) {
        ErMsgN("Er.CountLoopOvr=%ld", kLoopCap);
        break;
      }
      i = sfplus(i, iStep);
      double A = sf20907(v2);
      Store(v1, 148267, A);
      AddEntry(A, s, n, sfCellVal(c));
      c = sfNextCell(c);
    }
    AddEntry(v2, s, n, sfCellVal(sfNextCell(L)));
  }
  sDSR();
  Drop(V);
  Drop(L, true);
  return r7s;
}

double sf20907(double v1) {
  VORN_ENTER(assignment_alternatives, 20907, v1);
  double N = sfNewRing();
  double E = Ring();
  Values(v1, 149134, E);
  Walk(E, [&](double e) { AddEntry(N, Get(e, 151214), Get(e, 100111), Get(e, 108864)); });
  double r7s = N;
  sDSR();
  Drop(E);
  return r7s;
}

double sf20891(double v1) {
  VORN_ENTER_ANSWER(assignment_alternatives, 20891, v1);
  double A = Ring(), E = Ring();
  Values(v1, 148267, A);
  Walk(A, [&](double a) {
    sfPrtWord(150050);
    Values(a, 149134, E);
    Walk(E, [&](double e) { sfPrtReal(Get(e, 108864)); });
  });
  sDSR();
  Drop(A);
  Drop(E);
  return r7s;
}

double sf20923(double v1) {
  VORN_ENTER_ANSWER(assignment_alternatives, 20923, v1);
  sfPrtWord(132675);
  double P = Get(v1, 151437);
  double X = Ring(), A = Ring(), E = Ring();
  Values(P, 151462, X);
  Walk(X, [&](double x) {
    sf18500(x, 151214);
    sf18500(x, 100111);
    sfDelAtr(x, 108639);
  });
  sf18500(P, 151462);
  Values(P, 148267, A);
  Walk(A, [&](double a) {
    Values(a, 149134, E);
    Walk(E, [&](double e) {
      sf18500(e, 151214);
      sf18500(e, 100111);
      sfDelAtr(e, 108864);
    });
    sf18500(a, 149134);
    sfDelAtr(a, 108645);
  });
  sf18500(P, 148267);
  sf18500(P, 151597);
  sf18500(v1, 151437);
  sDSR();
  Drop(X);
  Drop(A);
  Drop(E);
  return r7s;
}

double sf20931(double v1, double v2, double v3) {
  VORN_ENTER(assignment_alternatives, 20931, v1, v2, v3);
  const double none = oVC(152595), start = oVC(152590), stop = oVC(152600), hit = oVC(152635);
  const double missed = oVC(152647);
  double r7s = none;
  double E = Ring();
  Values(v1, 149134, E);
  double f = StopFlagWalkFrom(E, start, stop, [&](double e, double& f) {
    sfPrtWord(152626);
    double nm = Get(e, 100111);
    sfPrtWord(nm);
    if (Eq(nm, v2)) {
      f = hit;
      r7s = Get(e, 108864);
      sfPrtWord(152645);
      sfPrtReal(r7s);
    }
  });
  if (Eq(f, missed)) {
    sfPrtWord(152685);
    r7s = v3;
  }
  sDSR();
  Drop(E);
  return r7s;
}

double sf20940(double v1) {
  VORN_ENTER(assignment_alternatives, 20940, v1);
  const double none = oVC(152135), start = oVC(151155), stop = oVC(151819), hit = oVC(150782);
  const double wanted = oVC(152068);
  double r7s = none;
  double A = Ring();
  Values(v1, 148267, A);
  StopFlagWalkFrom(A, start, stop, [&](double a, double& f) {
    if (Eq(Get(a, 108645), wanted)) {
      r7s = a;
      f = hit;
    }
  });
  sDSR();
  Drop(A);
  return r7s;
}

double sf20948(double v1) {
  VORN_ENTER_ANSWER(assignment_alternatives, 20948, v1);
  double A = Ring();
  Values(v1, 148267, A);
  Walk(A, [&](double a) { sfDelAtr(a, 108645); });
  sDSR();
  Drop(A);
  return r7s;
}

double sf20991(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(assignment_alternatives, 20991, v1, v2, v3);
  const double noCurrent = oVC(153385), rNoCurrent = oVC(153410), none = oVC(153480);
  const double start = oVC(153435), stop = oVC(153540), hit = oVC(153575);
  double E = Ring();
  double c = Get(v1, 151597);
  if (Eq(c, noCurrent)) {
    r7s = rNoCurrent;
  } else {
    r7s = none;
    Values(c, 149134, E);
    StopFlagWalkFrom(E, start, stop, [&](double e, double& f) {
      sfAnd(sfEqint(Get(e, 151214), v2), sfEqint(Get(e, 100111), v3));
      if (oifret == 1) {
        r7s = e;
        f = hit;
      }
    });
  }
  sDSR();
  Drop(E);
  return r7s;
}
