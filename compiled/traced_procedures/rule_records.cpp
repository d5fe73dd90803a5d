// Rule records and two-step action plans.
//
// sf22650 files a rule record: the members it applies to (97837), the records
// that must hold before it (98162), an optional condition word (162909) and a
// copy of its source record (184985). sf27836 builds a whole two-step plan
// for a subject out of state, step, result and link records and two such
// rules; every record it stamps takes the current step from G90229.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace rule_records {

using namespace library;

constexpr UL kSource = 184985;
constexpr UL kRuleKind = 333184, kFlagA = 307681, kFlagB = 315153;

// A ring that holds the given values and nothing else.
inline void Fill(double r, std::initializer_list<double> vals) {
  sfClearRing(r);
  for (double v : vals) sfApndVal(v, r);
}

}  // namespace rule_records

double sf22650(double v1, double v2, double v3, double v4) {
  VORN_ENTER(rule_records, 22650, v1, v2, v3, v4);
  const double noTest = oVC(330328), selfCond = oVC(332705), keepAll = oVC(334455);
  const double mode = oVC(335830), noCond = oVC(328822), count = oVC(332684), noCopy = oVC(334258);
  const double lvPlain = oVC(335479), noHolder = oVC(336128), passKind = oVC(332508);
  const double noMatch = oVC(337159), lvSeen = oVC(335036);
  sfTrWord(332608);
  sf23212(v2);
  sfTrWord(119772);
  sfTrWord(336032);
  sf23212(v3);
  sfTrWord(119772);
  double N = sfNewRing();
  double d = v4;
  if (!Eq(d, noTest) && Eq(Get(d, kSkip), kSkip)) d = selfCond;
  Walk(v2, [&](double x) {
    if (Eq(d, keepAll)) {
      Store(N, kReferToToo, x);
      return;
    }
    sfTrWord(335455);
    sfTrNum(x);
    if (sfNot(sf22772(d, x, mode)) == 1) Store(N, kReferToToo, x);
  });
  if (!Eq(d, noCond)) Store(N, kReferTo, d);
  sfTrWord(329803);
  sfShowCell(N);
  Walk(v3, [&](double y) { Store(N, kSubRecords, y); });
  Store(N, kRuleKind, 125306);
  Store(N, kCount, count);
  Store(N, kFlagA, 94253);
  Store(N, kFlagB, 94253);
  sfTrWord(333996);
  sfTrNum(v1);
  sfTrNum(N);
  double copy = sf27466(v1);
  if (!Eq(copy, noCopy)) Store(N, kSource, copy);
  if (!AtLevel(lvPlain)) {
    double f = sf24123(v2);
    if (!Eq(f, noHolder)) {
      Walk(v3, [&](double z) {
        sfTrWord(334293);
        if (Eq(Get(z, kKind), passKind)) return;
        if (Eq(sf24114(z), noMatch)) {
          sf24092(f, z);
          sf22818(335256);
        }
      });
    }
  }
  if (AtLevel(lvSeen)) sf28545(N);
  sfTrCRLF();
  sfTrWord(334085);
  sfTrNum(N);
  sfTrWord(329233);
  Walk(v2, [&](double x) { sf22845(x); });
  sfTrWord(234405);
  Walk(v3, [&](double y) { sf22845(y); });
  sfTrWord(334439);
  return Leave(N);
}

double sf27466(double v1) {
  VORN_ENTER(rule_records, 27466, v1);
  double P = Ring();
  sfSelPlain(v1, P);
  double N = sfNewRing();
  Walk(P, [&](double t) { Store(N, t, Get(v1, t)); });
  sfTrWord(338253);
  sfShowCell(N);
  Drop(P);
  return Leave(N);
}

double sf27921(double v1, double v2, double v3) {
  VORN_ENTER(rule_records, 27921, v1, v2, v3);
  const double noStep = oVC(342465);
  double N = sfNewRing();
  Store(N, kKind, 181023);
  Store(N, kSubject, v1);
  if (!Eq(v3, noStep)) Store(N, kSecond, v3);
  // A ring of odd length has no value for its last attribute: that
  // attribute is left out (WalkPairs ends on it).
  WalkPairs(v2, [&](double atr, double val) { Store(N, atr, val); });
  return Leave(N);
}

double sf27836(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(rule_records, 27836, v1, v2, v3, v4, v5);
  const double lvRead = oVC(339936), lvSet = oVC(339186), noA = oVC(339736), noC = oVC(333590);
  const double rNoA = oVC(339211), rNoC = oVC(329039), noB = oVC(325675), rNoB = oVC(341661);
  const double noK = oVC(341286), rNoK = oVC(342685), noS = oVC(342333), rNoS = oVC(332821);
  const double actKind = oVC(337223);
  const double s1a = oVC(340221), s1b = oVC(340846), s2a = oVC(342233), s2b = oVC(342872);
  const double p1Kind = oVC(335410), r1a = oVC(337161), r1b = oVC(339016), n1Cond = oVC(339641);
  const double l1Kind = oVC(340266), s3a = oVC(342516), s3b = oVC(342135), p2Kind = oVC(334459);
  const double r2a = oVC(341846), r2b = oVC(341496), n2Cond = oVC(341131), l2Kind = oVC(342895);
  // t holds the step that sf28817 read last; before any read it is the
  // current step.
  double t = g90229;
  if (AtLevel(lvRead)) t = sf28817(v4);
  double saved = g90229;
  if (AtLevel(lvSet)) g90229 = t;
  double s = Get(v1, kSubject);
  if (Eq(v1, noA)) {
    return Leave(rNoA);
  }
  if (Eq(v3, noC)) {
    return Leave(rNoC);
  }
  sfPrtWord(335194);
  sfPrtCodeWord(v3);
  double k = Get(v3, kKind);
  if (Eq(k, 181023)) k = v3;
  double fail = 0.0, msg = 0.0;
  if (Eq(v2, noB)) {
    fail = rNoB;
    msg = 341836;
  } else if (Eq(k, noK)) {
    fail = rNoK;
    msg = 342797;
  } else if (Eq(s, noS)) {
    fail = rNoS;
    msg = 333159;
  }
  if (msg != 0.0) {
    sf22818(msg);
    return Leave(fail);
  }
  double M = Ring(), one = Ring(), two = Ring();
  auto members = [&](double rec, double fixed, double kind) {
    sfCpyAry(fixed, M);
    sf27940(rec, M, kind);
  };
  // A new record stamped with the current step.
  auto stamped = [&](double atr, double val, double lim1, double lim2) {
    double R = sfNewRing();
    Store(R, atr, val);
    Store(R, kSubject, s);
    if (AtLevel(lim1)) t = sf28817(v4);
    Store(R, kSecond, g90229);
    if (AtLevel(lim2)) g90229 = t;
    return R;
  };
  double A1 = sf27754(v5, s, k, v2, saved);
  Store(A1, kWord, 335986);
  members(A1, 342249, actKind);
  sfTrWord(339971);
  sfTrNum(A1);
  sfTrNum(Get(A1, 321352));
  double S1 = stamped(kSecondKind, A1, s1a, s1b);
  double S2 = stamped(kSecondKind, v4, s2a, s2b);
  double P1 = sfNewRing();
  Store(P1, kProgram, Get(337233, kProgram));
  members(P1, 342103, p1Kind);
  double R1 = stamped(kKind, P1, r1a, r1b);
  Fill(one, {R1});
  Fill(two, {S1, S2});
  double N1 = sf22650(v5, one, two, n1Cond);
  sf21422(N1, kFlagB, 148287);
  double L1 = sfNewRing();
  Store(L1, 321352, P1);
  Store(L1, kWord, 335992);
  members(L1, 333615, l1Kind);
  sfTrWord(342295);
  sfTrNum(L1);
  sfTrWord(342804);
  sfTrNum(P1);
  double x = sf21945(v1);
  double S3 = stamped(kSecondKind, L1, s3a, s3b);
  double P2 = sfNewRing();
  Store(P2, kProgram, Get(337233, kProgram));
  Store(P2, kWord, 335998);
  members(P2, 334959, p2Kind);
  double R2 = stamped(kKind, P2, r2a, r2b);
  Fill(one, {R2});
  Fill(two, {x, S3});
  double N2 = sf22650(v5, one, two, n2Cond);
  sf21422(N2, kFlagB, 148287);
  double L2 = sfNewRing();
  Store(L2, 321352, P2);
  members(L2, 333681, l2Kind);
  sfTrWord(342332);
  sfTrNum(L2);
  sfTrNum(P2);
  Store(L2, kWord, 329071);
  Drop(two);
  Drop(one);
  Drop(M);
  return Leave(L2);
}

double sf28186() {
  VORN_ENTER(rule_records, 28186);
  const double src = oVC(337234);
  double T = Ring();
  sfCpyAry(335612, T);
  Store(332881, 101006, 334786);
  sf21137(332881, 334786, T);
  Store(334786, 330994, 330994);
  Store(293431, kSubject, 211000);
  Store(293431, kKind, 334786);
  sf27208(src, 293431, 337279);
  double x = sf25371(293431);
  sf27192(x);
  Drop(T);
  return Leave(0.0);
}

double sf28394(double v1) {
  VORN_ENTER(rule_records, 28394, v1);
  const double none = oVC(354264);
  double v = Get(v1, 313674);
  if (Eq(v, none)) {
    sf22818(354273);
  } else {
    sfDelAtr(v1, 108423);
    Delete(v1, 313674, v);
    Delete(310804, 311429, v1);
    sfFreeIfEmpty(v1);
  }
  return Leave(0.0);
}

double sf27727(double v1, double v2) {
  VORN_ENTER(rule_records, 27727, v1, v2);
  const double yes = oVC(341277), yesIf = oVC(341252), no = oVC(341427), noIf = oVC(341342);
  double R = Ring();
  Values(v1, 341242, R);
  bool in = sfIsMember(v2, R) == 1;
  Drop(R);
  sDSR();
  oifret = CodeOf(in ? yesIf : noIf);
  return in ? yes : no;
}
