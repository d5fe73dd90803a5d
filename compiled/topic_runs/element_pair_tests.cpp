// Whether an element of one object matches an element of the other, and the
// comparison numbers of a chosen pair.
//
// An element's kind is its value of 257630 and its measure numbers are the
// values of the number attribute 108520, read by place from a copy of new
// number cells that the word frees before it returns. Answers are literal
// cells with the condition word set to another cell, rounded.
//
// A pair whose shared kind has no tests of its own never passes: the three
// test results start at 0.0 and are compared only when the kind's tests ran.
// A size number inside the tolerance band makes no division and leaves the
// caller's ring untouched.
#include "compiled/record_entries/entry_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/topic_runs/topic_steps.h"

namespace element_pair_tests {

using namespace library;


using topic_steps::KindOf;

using topic_steps::AnyOf;

// Ring N := a copy of the measure numbers of element o as new number cells.
inline void Measures(double o, double N) {
  double V = Ring();
  Values(o, kFeatureList, V);
  sfCpyAryN(V, N);
  Drop(V);
}

using library::AnswerWith;

}  // namespace element_pair_tests

double sf25983(double v1, double v2) {
  VORN_ENTER_ANSWER(element_pair_tests, 25983, v1, v2);
  const double laMode = oVC(258908), lbMode = oVC(256144), halves = oVC(258943);
  const double rShort = oVC(256773), ifShort = oVC(257890);
  const double low = oVC(255829), high = oVC(259936), rRatio = oVC(259869), ifRatio = oVC(259904);
  const double xaAt = oVC(259832), yaAt = oVC(259816), xbAt = oVC(259774), ybAt = oVC(259738);
  const double rApart = oVC(257442), ifApart = oVC(258144);
  const double rSame = oVC(257865), ifSame = oVC(257424), rTurned = oVC(259934), ifTurned = oVC(256550);
  UL cond = 0;
  bool answered = false;
  double ka = KindOf(v1), kb = KindOf(v2);
  if (Eq(ka, 256010) && Eq(kb, 256010)) {
    double la = sf25785(v1, laMode), lb = sf25785(v2, lbMode);
    double m = sfdiv(sfplus(la, lb), halves);
    sfPrtWord(256919);
    sfPrtReal(la);
    sfPrtReal(lb);
    sfPrtReal(m);
    sf25487(la);
    answered = true;
    if (oifret == 1) {
      sf22818(258903);
      r7s = rShort;
      cond = CodeOf(ifShort);
    } else {
      double t1 = sfdiv(sfmulti(m, g90418), g90471);
      double ratio = sfdiv(lb, la);
      if (sfAnd(sfLeReal(sfminus(low, t1), ratio), sfLeReal(ratio, sfplus(high, t1))) != 1) {
        r7s = rRatio;
        cond = CodeOf(ifRatio);
      } else {
        double A = Ring(), B = Ring();
        sf25802(v1, A);
        sf25802(v2, B);
        double xa = sfNthNum(A, xaAt), ya = sfNthNum(A, yaAt);
        double xb = sfNthNum(B, xbAt), yb = sfNthNum(B, ybAt);
        Drop(A, true);
        Drop(B, true);
        double dx = sf19702(sfminus(xb, xa)), dy = sf19702(sfminus(yb, ya));
        sfPrtWord(259828);
        for (double x : {xa, ya, xb, yb, dx, dy}) sfPrtReal(x);
        double t2 = sfdiv(sfmulti(m, g90427), g90471);
        if (sfOr(sfGtReal(dx, t2), sfGtReal(dy, t2)) == 1) {
          r7s = rApart;
          cond = CodeOf(ifApart);
        } else {
          double al = sf25550(v1), be = sf25550(v2);
          double d = sf25518(al, be);
          sfPrtWord(259590);
          sfPrtReal(al);
          sfPrtReal(be);
          sfPrtReal(d);
          if (sfLeReal(d, g90436) == 1) {
            r7s = rSame;
            cond = CodeOf(ifSame);
          } else {
            r7s = rTurned;
            cond = CodeOf(ifTurned);
          }
        }
      }
    }
  } else if (sfOr(sfEqint(ka, 257993), sfEqint(kb, 257993)) == 1) {
    sf22818(259709);
  }
  sDSR();
  if (answered) oifret = cond;
  return r7s;
}

double sf26030(double v1, double v2, double v3, double v4) {
  VORN_ENTER_ANSWER(element_pair_tests, 26030, v1, v2, v3, v4);
  const double noB = oVC(261523), noC = oVC(261648), rNone = oVC(260053), ifNone = oVC(260133);
  const double rKinds = oVC(260423), ifKinds = oVC(260083);
  const double m256010 = oVC(261242), m257000 = oVC(261367), m260221 = oVC(261467), mComposite = oVC(261323);
  const double t1Pass = oVC(261048), t2Pass = oVC(262163), t3Pass = oVC(262124);
  const double both1 = oVC(261117), both2 = oVC(262068);
  const double rPass = oVC(260120), ifPass = oVC(261966), rFail = oVC(256770), ifFail = oVC(261421);
  UL cond = 0;
  double kb = KindOf(v2), kc = KindOf(v3);
  if (sfOr(sfEqint(kb, noB), sfEqint(kc, noC)) == 1) {
    r7s = rNone;
    cond = CodeOf(ifNone);
  } else if (sfNeInt(kb, kc) == 1) {
    r7s = rKinds;
    cond = CodeOf(ifKinds);
  } else {
    double N = Ring();
    sf25675(v1, v2, N);
    double t1 = 0.0, t2 = 0.0, t3 = 0.0;
    bool tested = false;
    auto tests = [&](double mode, double kind) {
      t1 = sf25878(N, v2, v3);
      t2 = sf25886(N, v2, v3, mode);
      t3 = sf25894(N, v2, v3, kind, v4);
      tested = true;
    };
    if (Eq(kb, 256010)) tests(m256010, 256010);
    if (Eq(kb, 257000)) tests(m257000, 257000);
    if (Eq(kb, 260221)) tests(m260221, 260221);
    if (AnyOf(kb, {257637, 257642})) tests(mComposite, 261073);
    Drop(N, true);
    bool pass = tested && Eq(t1, t1Pass) && Eq(t2, t2Pass) && Eq(t3, t3Pass) && Eq(both1, both2);
    r7s = pass ? rPass : rFail;
    cond = CodeOf(pass ? ifPass : ifFail);
  }
  sDSR();
  return AnswerWith(r7s, cond);
}

double sf25894(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(element_pair_tests, 25894, v1, v2, v3, v4, v5);
  const double start = oVC(261446);
  double r7s = start;
  if (AnyOf(v4, {256010, 257993}))
    r7s = sf25569(sf25618(v1), v2, v3);
  else if (Eq(v4, 257000))
    r7s = sf25863(v1, v2, v3, v5);
  else if (Eq(v4, 260221))
    r7s = sf25644(v1, v2, v3);
  else if (Eq(v4, 261073))
    r7s = sf25653(v1, v2, v3, v5);
  sDSR();
  return AnswerWith(r7s, r7s);
}

double sf26014(double v1, double v2, double v3, double v4, double v5, double v6, double v7) {
  VORN_ENTER_ANSWER(element_pair_tests, 26014, v1, v2, v3, v4, v5, v6, v7);
  const double qLine = oVC(261586), qOther = oVC(261680);
  const double sAt = oVC(261399), tAt = oVC(259325);
  const double a1At = oVC(258255), b1At = oVC(259429), c1If = oVC(261305), c1At = oVC(261617);
  const double a2At = oVC(263173), b2At = oVC(258794), c2If = oVC(262089), c2At = oVC(263063);
  const double dcStart = oVC(262918), dcIf = oVC(263008);
  const double eyAt = oVC(262933), exAt = oVC(262978);
  const double gy1 = oVC(262708), gy2 = oVC(262653), gx1 = oVC(262748), gx2 = oVC(262758);
  const double matrixIf = oVC(262663), fourIf = oVC(262563), withMatrixIf = oVC(262598);
  double Nx = Ring(), Ny = Ring(), M = Ring();
  double kx = KindOf(v1);
  double q = AnyOf(kx, {256010, 257993, 257000}) ? qLine : qOther;
  Measures(v1, Nx);
  Measures(v2, Ny);
  double s = sfNthNum(Nx, sAt), t = sfNthNum(Ny, tAt);
  sf25487(s);
  if (oifret == 1) {
    sf22818(260540);
  } else {
    double ratio = sfdiv(t, s);
    double a1 = sfNthNum(Nx, a1At), b1 = sfNthNum(Nx, b1At), c1 = 0.0;
    if (Eq(q, c1If)) c1 = sfNthNum(Nx, c1At);
    double a2 = sfNthNum(Ny, a2At), b2 = sfNthNum(Ny, b2At), c2 = 0.0;
    if (Eq(q, c2If)) c2 = sfNthNum(Ny, c2At);
    double da = sfminus(a2, a1), db = sfminus(b2, b1), dc = dcStart;
    if (Eq(q, dcIf)) dc = sfminus(c2, c1);
    double e = 0.0;
    if (AnyOf(kx, {256010, 257993})) e = sfminus(sfNthNum(Ny, eyAt), sfNthNum(Nx, exAt));
    if (Eq(kx, 257000)) {
      double Gx = Ring(), Gy = Ring();
      Values(v3, 262873, Gx);
      Values(v4, 262743, Gy);
      e = sf25558(sfNthVal(Gy, gy1), sfNthVal(Gy, gy2), sfNthVal(Gx, gx1), sfNthVal(Gx, gx2));
      Drop(Gx);
      Drop(Gy);
    }
    if (Eq(q, matrixIf)) {
      double W = Ring();
      sfApA(v5, W);
      sfApA(v6, W);
      sf25586(W, M);
      Drop(W);
    }
    sfClearRing(v7);
    if (Eq(q, fourIf))
      for (double x : {ratio, da, db, e}) sfApndNum(x, v7);
    if (Eq(q, withMatrixIf)) {
      for (double x : {ratio, da, db, dc}) sfApndNum(x, v7);
      sfCpyAryN2(M, v7);
    }
  }
  sDSR();
  Drop(M, true);
  Drop(Nx, true);
  Drop(Ny, true);
  return r7s;
}
