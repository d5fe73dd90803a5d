// The pattern query over attribute words and fact records.
//
// A pattern (object, attribute, value) has one position open (code 5, the
// query placeholder). sf19284 runs the resolvers and the two widening steps
// in a fixed order; every resolver appends answers to the answer ring and
// their numbers to the number ring, in step, and clears neither.
#include "compiled/library/library.h"

namespace pattern_query {
using namespace library;

// Gathers R1, R2 into answer ring e and number ring f: the answers appended,
// a new number cell for each number of R2, R2's number cells deleted.
inline void Gather(double R1, double R2, double e, double f) {
  sfApA(R1, e);
  sfCpyAryN2(R2, f);
  sfDelSubRings(R2);
}

// For an attribute word x that passed: its answers R1 go to e; f gets the
// fixed number when x carries mark 112159, else the numbers of R2.
inline void GatherMarked(double x, double R1, double R2, double e, double f, double markedNum) {
  sfApA(R1, e);
  sf19151(x);
  if (oifret == 1)
    sfApndNum(markedNum, f);
  else
    sfCpyAryN2(R2, f);
  sfDelSubRings(R2);
}
}  // namespace pattern_query

double sf19284(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(pattern_query, 19284, v1, v2, v3, v4, v5, v6);
  sf19228(v2, v3, v4, v5, v6);
  sf19236(v1, v2, v3, v4, v5, v6);
  sf19244(v1, v2, v3, v4, v5, v6);
  sf19251(v1, v2, v3, v4, v5, v6);
  sf19259(v1, v2, v3, v4, v5, v6);
  sf19268(v5, v6);
  sf19278(v5, v6);
  return Leave(v5);
}

double sf19228(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(pattern_query, 19228, v1, v2, v3, v4, v5);
  double R1 = Ring(), R2 = Ring();
  sf19128(v1, v2, v3, R1, R2);
  Gather(R1, R2, v4, v5);
  double r7s = v4;
  sDSR();
  Drop(R1);
  Drop(R2, true);
  return r7s;
}

double sf19236(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(pattern_query, 19236, v1, v2, v3, v4, v5, v6);
  const double valueSkip = oVC(110492), valueNum = oVC(111817);
  const double objectSkip = oVC(112176), objectNum = oVC(111064);
  const double atrSkip = oVC(109493), noParent = oVC(109295), atrNum = oVC(112773);
  double R1 = Ring(), R2 = Ring(), R3 = Ring(), R4 = Ring();
  // value open
  if (Eq(v4, 5)) {
    sfClearRing(R4);
    sf19195(v2, v3, R4);
    Walk(R4, [&](double x) {
      // the rule-table answer is kept in the value argument itself
      v4 = sf19144(Get(x, 112901), v1);
      if (Eq(v4, valueSkip)) return;
      sf19128(v2, x, 5, R1, R2);
      GatherMarked(x, R1, R2, v5, v6, valueNum);
    });
  }
  // object open
  if (Eq(v2, 5)) {
    sf19205(v3, v4, R3, R4);
    double q = sfNextCell(R3);
    Walk(R4, [&](double x) {
      double t = sf19144(Get(x, 112901), v1);
      if (Eq(t, objectSkip)) return;
      double o = 0.0;
      if (CodeOf(q) != CodeOf(R3)) {
        o = sfCellVal2(q);
        q = sfNextCell(q);
      }
      sf19128(5, x, v4, R1, R2);
      sf19213(o, R1, R2);
      GatherMarked(x, R1, R2, v5, v6, objectNum);
    });
  }
  // attribute open
  if (Eq(v3, 5)) {
    to = CodeOf(v2);
    tv = CodeOf(v4);
    ta = oque;
    oTP();
    UL keep = sSrMod;
    sSrMod = 0;
    tq2();
    sSrMod = keep;
    sfClearRing(R4);
    if (u1h != 0) sfCpyAry(u1h, R4);
    FreeTq3Rings();
    Walk(R4, [&](double x) {
      double t = sf19144(Get(x, 112901), v1);
      if (Eq(t, atrSkip)) return;
      double p = Get(x, 100606);
      if (Eq(p, noParent)) return;
      sf19128(v2, x, 5, R1, R2);
      sf19213(v4, R1, R2);
      sf19219(p, R1);
      GatherMarked(x, R1, R2, v5, v6, atrNum);
    });
  }
  double r7s = v5;
  sDSR();
  Drop(R1);
  Drop(R2, true);
  Drop(R3);
  Drop(R4);
  return r7s;
}

double sf19244(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(pattern_query, 19244, v1, v2, v3, v4, v5, v6);
  const double none = oVC(116036);
  double R1 = Ring(), R2 = Ring();
  sfOr(sfEqint(v3, 5), sfEqint(v4, 5));
  if (oifret == 1) {
    double x = Get(v2, 116034);
    if (!Eq(x, none)) {
      sfClearRing(R1);
      sfClearRing(R2);
      sf19236(v1, x, v3, v4, R1, R2);
      Gather(R1, R2, v5, v6);
    }
  }
  double r7s = v5;
  sDSR();
  Drop(R1);
  Drop(R2, true);
  return r7s;
}

namespace pattern_query {
// The answers of fact records R by attribute atr: Q the objects they name
// go to e, their numbers to f.
inline void RecordAnswers(double R, double atr, double P, double Q, double N, double e, double f) {
  sfClearRing(Q);
  sfClearRing(P);
  sf19169(R, atr, P, Q);
  sfApA(Q, e);
  sfClearRing(N);
  sf19178(P, N);
  sfCpyAryN2(N, f);
  sfDelSubRings(N);
}
}  // namespace pattern_query

double sf19251(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(pattern_query, 19251, v1, v2, v3, v4, v5, v6);
  const double objNone = oVC(114773), atrNone = oVC(114923);
  const double valNone = oVC(114998), valNone2 = oVC(115068);
  double R = Ring(), P = Ring(), Q = Ring(), N = Ring();
  // object open
  if (Eq(v2, 5)) {
    Holders(v3, 100606, R);
    AddHolders(v3, 114743, R);
    if (!Eq(sfRingLen(R), objNone)) {
      sf19159(R, 105040, 114913);
      sf19159(R, 100881, v4);
      sf19136(R, v1);
      RecordAnswers(R, 100126, P, Q, N, v5, v6);
    }
  }
  // attribute open
  if (Eq(v3, 5)) {
    Holders(v2, 100126, R);
    if (!Eq(sfRingLen(R), atrNone)) {
      sf19159(R, 105040, 114913);
      sf19159(R, 100881, v4);
      sf19136(R, v1);
      RecordAnswers(R, 100606, P, Q, N, v5, v6);
      RecordAnswers(R, 114743, P, Q, N, v5, v6);
    }
  }
  // value open
  if (Eq(v4, 5)) {
    Holders(v2, 100126, R);
    if (!Eq(sfRingLen(R), valNone)) {
      sf19159(R, 105040, 114913);
      sfCpyAry(R, P);
      sf19159(R, 100606, v3);
      sf19159(P, 114743, v3);
      sfApA(P, R);
      if (!Eq(sfRingLen(R), valNone2)) {
        sf19136(R, v1);
        RecordAnswers(R, 100881, P, Q, N, v5, v6);
      }
    }
  }
  double r7s = v5;
  sDSR();
  Drop(R);
  Drop(P);
  Drop(Q);
  Drop(N, true);
  return r7s;
}

double sf19259(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(pattern_query, 19259, v1, v2, v3, v4, v5, v6);
  const double none1 = oVC(115585), none2 = oVC(115635);
  double R1 = Ring(), R2 = Ring();
  sfOr(sfEqint(v3, 5), sfEqint(v4, 5));
  if (oifret == 1) {
    const double links[2][2] = {{115575, none1}, {115625, none2}};
    for (const auto& lk : links) {
      double x = Get(v2, lk[0]);
      if (Eq(x, lk[1])) continue;
      sfClearRing(R1);
      sfClearRing(R2);
      sf19128(x, v3, v4, R1, R2);
      Gather(R1, R2, v5, v6);
      sfClearRing(R1);
      sfClearRing(R2);
      sf19236(v1, x, v3, v4, R1, R2);
      Gather(R1, R2, v5, v6);
    }
  }
  double r7s = v5;
  sDSR();
  Drop(R1);
  Drop(R2, true);
  return r7s;
}

namespace pattern_query {
// One widening pass: the first holder under atr of each answer of a, with
// the answer's number, appended to a and b.
inline void Widen(double a, double b, double atr, double none) {
  double T = Ring(), U = Ring();
  sfClearRing(T);
  sfClearRing(U);
  Walk(a, [&](double v) {
    double o = FirstHolder(v, atr);
    sfNeInt(o, none);
    if (oifret == 1) {
      sfApndVal(o, T);
      sfApndNum(sf19185(v, a, b), U);
    }
  });
  sfApA(T, a);
  sfCpyAryN2(U, b);
  sfDelSubRings(U);
  Drop(T);
  Drop(U);
}
}  // namespace pattern_query

double sf19268(double v1, double v2) {
  VORN_ENTER(pattern_query, 19268, v1, v2);
  const double none = oVC(115992);
  Widen(v1, v2, 116034, none);
  return Leave(v1);
}

double sf19278(double v1, double v2) {
  VORN_ENTER(pattern_query, 19278, v1, v2);
  const double none1 = oVC(114185), none2 = oVC(113965);
  Widen(v1, v2, 115575, none1);
  Widen(v1, v2, 115625, none2);
  return Leave(v1);
}
