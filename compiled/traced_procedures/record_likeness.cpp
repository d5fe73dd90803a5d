// The likeness of two records and the derived records of objects.
//
// An object's derived record (178344) belongs to a class (182535) whose
// source word (232085) computes the values of the comparable attributes (the
// values of (99401, 99551)). sf22911 scores how alike two records are over
// the comparable attributes that either of them has; sf22982 recomputes an
// object's derived record and keeps the new one when it scores as like
// enough.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace record_likeness {

using namespace library;

constexpr UL kMarked = 330288, kSource = 232085, kClassValue = 184360;
constexpr UL kDerived = 178344;
constexpr UL kComparableHolder = 99401, kComparable = 99551;

}  // namespace record_likeness

double sf22911(double v1, double v2, double v3, double v4) {
  VORN_ENTER(record_likeness, 22911, v1, v2, v3, v4);
  const double noA = oVC(338485), noB = oVC(338642), sNone = oVC(332654), sSame = oVC(338591);
  const double wildA = oVC(338628), wildB = oVC(333303), sWild = oVC(334175);
  const double preFail = oVC(338142), sPre = oVC(335505);
  const double anyA = oVC(338469), anyB = oVC(335409), sOther = oVC(338437), sEmpty = oVC(336970);
  const double n0 = oVC(336870), sum0 = oVC(338438), s0 = oVC(338582), step = oVC(10289);
  const double wMarked = oVC(333451), wPlain = oVC(327944);
  const double lenA = oVC(333868), lenB = oVC(338497), eShort = oVC(338656), eLong = oVC(338735);
  const double wFlag = oVC(333665), eFlag = oVC(338197), sFlag = oVC(338611);
  const double anyA2 = oVC(335488), anyB2 = oVC(336378), eAny = oVC(337481), vAny = oVC(327274);
  const double low = oVC(10528), cSame = oVC(333751), pSame = oVC(336205);
  const double cNear = oVC(338047), pNear = oVC(338663), wNear = oVC(338730), pNearW = oVC(338531);
  const double cFar = oVC(335313), pFar = oVC(334024), wFar = oVC(335610), pFarW = oVC(333901);
  const double innerMin = oVC(335192), innerLow = oVC(338665);
  const double vMin = oVC(330788), vLow = oVC(334336), vMark = oVC(337118), wMark = oVC(337092);
  const double sMark = oVC(332535), sKeep = oVC(338649), nNone = oVC(334920), sNoCount = oVC(334790);
  const double pass = oVC(334906), passIf = oVC(338621), rPass = oVC(338769);
  const double failIf = oVC(338586), rFail = oVC(338318);
  sfClearRing(v4);
  const double a = v1, b = v2;
  double s = 0.0;
  double F = Ring(), Aa = Ring(), Ab = Ring(), U = Ring(), Va = Ring(), Vb = Ring();
  if (Eq(a, noA) && Eq(b, noB)) {
    s = sNone;
  } else if (Eq(a, b)) {
    s = sSame;
  } else if (Eq(a, wildA) || Eq(b, wildB)) {
    s = sWild;
  } else if (Eq(sf22903(a, b, v3), preFail)) {
    s = sPre;
  } else {
    Values(a, kMarked, F);
    double ka = Get(a, kRecordClass), kb = Get(b, kRecordClass);
    sfTrWord(338573);
    sfTrNum(ka);
    sfTrNum(kb);
    if (!Eq(ka, anyA) && !Eq(kb, anyB) && !Eq(ka, kAnyClass) && !Eq(kb, kAnyClass) && !Eq(ka, kb)) {
      s = sOther;
    } else {
      sf22883(a, Aa);
      sf22883(b, Ab);
      sfAryUnion(Aa, Ab, U);
      sfUniqAry(U);
      sfTrWord(330235);
      sf22812(U);
      if (sfIsEmpty(U) == 1) {
        s = sEmpty;
      } else {
        double n = n0, sum = sum0;
        s = s0;
        bool anyClass = Eq(ka, anyA2) || Eq(kb, anyB2) || Eq(ka, kAnyClass) || Eq(kb, kAnyClass);
        Walk(U, [&](double t) {
          n = sfplus(n, step);
          double w = sfIsMember(t, F) == 1 ? wMarked : wPlain;
          Values(a, t, Va);
          Values(b, t, Vb);
          double e = (Eq(sfRingLen(Va), lenA) || Eq(sfRingLen(Vb), lenB)) ? eShort : eLong;
          if (Eq(w, wFlag) && Eq(e, eFlag)) s = sFlag;
          double v;
          if (anyClass && Eq(e, eAny)) {
            v = vAny;
          } else {
            double best = low;
            Walk(Va, [&](double x) {
              double inner = low;
              Walk(Vb, [&](double y) {
                double c = sf22893(x, y);
                // A pair that sf22893 gives no verdict for is not counted.
                double pv;
                if (Eq(c, cSame))
                  pv = pSame;
                else if (Eq(c, cNear))
                  pv = Eq(w, wNear) ? pNearW : pNear;
                else if (Eq(c, cFar))
                  pv = Eq(w, wFar) ? pFarW : pFar;
                else
                  return;
                if (sfGtReal(pv, inner) == 1) inner = pv;
              });
              if (sfLtReal(inner, innerMin) == 1) inner = innerLow;
              if (sfGtReal(inner, best) == 1) best = inner;
            });
            v = best;
          }
          if (sfLtReal(v, vMin) == 1) v = vLow;
          if (Eq(v, vMark) && Eq(w, wMark)) s = sMark;
          sfTrWord(338724);
          sfTrNum(t);
          sfTrReal(v);
          sum = sfplus(sum, v);
        });
        // A count of 0 would divide by 0: it scores as a count of nNone.
        if (!Eq(s, sKeep)) s = (Eq(n, nNone) || n == 0.0) ? sNoCount : sfdiv(sum, n);
      }
    }
  }
  sfApndNum(s, v4);
  sfTrWord(335212);
  sfTrReal(s);
  bool passed = sfGeInt(s, pass) == 1;
  Drop(Vb);
  Drop(Va);
  Drop(U);
  Drop(Ab);
  Drop(Aa);
  Drop(F);
  sDSR();
  oifret = CodeOf(passed ? passIf : failIf);
  return passed ? rPass : rFail;
}

double sf22883(double v1, double v2) {
  VORN_ENTER(record_likeness, 22883, v1, v2);
  double L = Ring(), P = Ring();
  Values(kComparableHolder, kComparable, L);
  sfSelPlain(v1, P);
  sfAryIntsct(L, P, v2);
  sfRemoveVal(kRecordClass, v2);
  sfRemoveVal(kMarked, v2);
  sfTrWord(332889);
  sf22812(L);
  sfTrWord(336866);
  sf22812(v2);
  Drop(P);
  Drop(L);
  return Leave(0.0);
}

double sf22074(double v1, double v2, double v3) {
  VORN_ENTER(record_likeness, 22074, v1, v2, v3);
  const double numAtr = oVC(337471), flagged = oVC(328715), none = oVC(332729);
  double L = Ring();
  Values(kComparableHolder, kComparable, L);
  Walk(L, [&](double t) {
    if (Eq(sfIsNumAtr(t), numAtr))
      sfDelAtr(v3, t);
    else
      sf18500(v3, t);
    double r = sf23015(v1, v2, t);
    sfTrWord(333885);
    sf22812(v2);
    sfTrWord(337136);
    sfTrNum(r);
    sfTrWord(333755);
    sfTrNum(v3);
    if (Eq(r, flagged)) sfTrWord(335500);
    if (!Eq(r, none)) Store(v3, t, r);
  });
  Drop(L);
  return Leave(0.0);
}

double sf22922(double v1, double v2) {
  VORN_ENTER_ANSWER(record_likeness, 22922, v1, v2);
  const double noSource = oVC(342078);
  double d = Get(v2, kSource);
  if (Eq(d, noSource)) {
    sfPrtWord(342398);
  } else {
    sf22989(v2, kDeriveRing);
    sfTrWord(342406);
    double N = sfNewRing();
    Store(N, kRecordClass, v2);
    sf22074(d, kDeriveRing, N);
    sfTrWord(342430);
    sfTrNum(v1);
    sfTrNum(N);
    sfTrNum(v2);
    sfShowCell(N);
    sf25338(v1);
    Store(v1, kDerived, N);
    r7s = N;
  }
  return Leave(r7s);
}

double sf22982(double v1) {
  VORN_ENTER(record_likeness, 22982, v1);
  const double noRec = oVC(342443), noClass = oVC(342422), noSource = oVC(342402);
  const double noValue = oVC(342365), object = oVC(342411), keep = oVC(342440), drop = oVC(342486);
  double r = sf22997(v1);
  double k = 0.0, cv = 0.0, d = 0.0;
  double msg = 0.0;
  if (Eq(r, noRec)) {
    msg = 342416;
  } else {
    k = Get(r, kRecordClass);
    if (Eq(k, noClass)) {
      msg = 342371;
    } else {
      cv = Get(k, kClassValue);
      d = Get(k, kSource);
      if (Eq(d, noSource)) msg = 342378;
    }
  }
  if (msg != 0.0) {
    sf22818(msg);
    return Leave(0.0);
  }
  sf27601(v1);
  sf22989(k, kDeriveRing);
  double N = sfNewRing();
  Store(N, kRecordClass, k);
  if (!Eq(cv, noValue)) Store(N, kClassValue, cv);
  Store(N, kSource, d);
  sf22074(d, kDeriveRing, N);
  sf25338(v1);
  double S = Ring();
  double s = sf22911(r, N, object, S);
  sfDelSubRings(S);
  Drop(S);
  sfTrWord(342442);
  sfTrNum(r);
  sfTrNum(N);
  sfTrNum(k);
  sfTrNum(s);
  if (Eq(s, keep)) sf21422(v1, kDerived, N);
  if (Eq(s, drop)) {
    sfTrWord(342487);
    sf22967(N);
  }
  return Leave(0.0);
}

double sf22967(double v1) {
  VORN_ENTER(record_likeness, 22967, v1);
  double H = Ring();
  sfSelSub1(v1, H);
  if (sfIsEmpty(H) == 1) {
    sfTrWord(342029);
  } else {
    sfTrWord(342034);
    sfPrtWord(342034);
    sfTrNum(v1);
    sf21844(v1);
    sfFreeIfEmpty(v1);
  }
  Drop(H);
  return Leave(0.0);
}
