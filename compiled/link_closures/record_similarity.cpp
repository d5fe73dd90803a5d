// Record similarity.
//
// Two records are scored by how alike they are: records of different kinds
// score a fixed literal, a record against itself the score base, and records
// of one kind the share of a's compared attributes whose value b holds under
// one of its own attributes, times the score base. Subjects are related
// through attribute 98266: an object whose value under 98266 is x stands in
// relation to x.
#include "compiled/link_closures/triple_rings.h"
#include "compiled/library/library.h"

namespace record_similarity {

using namespace library;
using namespace flag_walks;
using namespace triple_rings;


}  // namespace record_similarity

double sf23598(double v1, double v2) {
  VORN_ENTER(record_similarity, 23598, v1, v2);
  const double sameIf = oVC(201107), same = oVC(201112);
  const double paNone = oVC(201117), paIsBIf = oVC(201126), paIsB = oVC(201137);
  const double paNone2 = oVC(201142), sharedIf = oVC(201165), shared = oVC(201188);
  const double pbNone = oVC(201200), pbIsAIf = oVC(201212), pbIsA = oVC(201217);
  const double pbNone2 = oVC(201222), shared2If = oVC(201227), shared2 = oVC(201236);
  const double otherIf = oVC(201251), other = oVC(201256);
  Answer ans;
  double pa = FirstHolder(v1, 98266), pb = FirstHolder(v2, 98266);
  if (Eq(v1, v2))
    ans.Set(same, sameIf);
  else if (!Eq(pa, paNone) && Eq(pa, v2))
    ans.Set(paIsB, paIsBIf);
  else if (!Eq(pa, paNone2) && Eq(pa, pb))
    ans.Set(shared, sharedIf);
  else if (!Eq(pb, pbNone) && Eq(pb, v1))
    ans.Set(pbIsA, pbIsAIf);
  else if (!Eq(pb, pbNone2) && Eq(pb, pa))
    ans.Set(shared2, shared2If);
  else
    ans.Set(other, otherIf);
  sDSR();
  return ans.Give();
}

double sf23589(double v1, double v2, double v3) {
  VORN_ENTER(record_similarity, 23589, v1, v2, v3);
  const double start = oVC(201614), stop = oVC(200151), hit = oVC(200176);
  Answer ans;
  double f = start;
  WalkPairs(v3, [&](double x, double y) {
    if (Eq(f, stop)) return;
    if (Eq(sf23598(x, v1), 1) && Eq(y, v2)) f = hit;
  });
  ans.Set(f, f);
  sDSR();
  return ans.Give();
}

double sf23608(double v1, double v2) {
  VORN_ENTER(record_similarity, 23608, v1, v2);
  const double noSubject = oVC(204713), noSubjectIf = oVC(205338), noSubjectR = oVC(204934);
  const double start = oVC(202188), stop = oVC(200227), related = oVC(200403), hit = oVC(203212);
  Answer ans;
  double s = Get(v1, kSubject);
  if (Eq(s, noSubject)) {
    ans.Set(noSubjectR, noSubjectIf);
  } else {
    double K = Ring();
    sf23556(v1, K);
    double f = start;
    Walk(K, [&](double x) {
      if (Eq(f, stop)) return;
      if (Eq(sf23589(s, x, v2), related)) f = hit;
    });
    ans.Set(f, f);
    Drop(K);
  }
  sDSR();
  return ans.Give();
}

namespace record_similarity {

// The kind of record x: its first kind number, or its second when the first
// equals `useSecond`.
inline double KindOf(double x, double useSecond) {
  double k = Get(x, kKind);
  if (Eq(k, useSecond)) k = Get(x, kSecondKind);
  return k;
}

// The attribute list of record x (sf21854), with the subject attribute added
// when the mode test of the site holds and sf24059 accepts it.
inline void AttributeList(double x, double l, double level, double number) {
  sf21854(x, l);
  if (AtLevelGuarded(level, number)) {
    sf24059(x, kSubject);
    if (oifret == 1) sfApndVal(kSubject, l);
  }
}

// The comparison of a's attributes with b's (steps 10 and 11 of the score).
// Its literals, loaded with the word's own before the frame opens.
struct CompareLits {
  double mStart = oVC(205203), nStart = oVC(204269), step = oVC(10289);
  double subjLevel = oVC(205471), subjNumber = oVC(199393);
  double markLevel = oVC(199653), markNumber = oVC(205807);
  double numLevel = oVC(198085), numNumber = oVC(199292);
  double noPairs = oVC(205655);
  double gStart = oVC(199892), gGoOn = oVC(199493);
  double nearLevel = oVC(202404), nearNumber = oVC(204993), nearHit = oVC(205598), eqHit = oVC(205663);
  double noMatch = oVC(205920), noMatchR = oVC(205702), noCompared = oVC(204966), noComparedR = oVC(204241);
};

inline double CompareAttributes(const CompareLits& L, double a, double b, double m, double sa, double la, double lb,
                                double S) {
  const double mStart = L.mStart, nStart = L.nStart, step = L.step, subjLevel = L.subjLevel, subjNumber = L.subjNumber,
               markLevel = L.markLevel, markNumber = L.markNumber, numLevel = L.numLevel, numNumber = L.numNumber,
               noPairs = L.noPairs, gStart = L.gStart, gGoOn = L.gGoOn, nearLevel = L.nearLevel,
               nearNumber = L.nearNumber, nearHit = L.nearHit, eqHit = L.eqHit, noMatch = L.noMatch,
               noMatchR = L.noMatchR, noCompared = L.noCompared, noComparedR = L.noComparedR;
  double M = mStart, N = nStart;
  Walk(la, [&](double x) {
    bool compare = AtLevelGuarded(subjLevel, subjNumber) && Eq(x, kSubject);
    if (!compare) {
      if (Eq(x, kSubject)) return;
      if (AtLevelGuarded(markLevel, markNumber)) {
        sf19313(x);
        if (oifret == 1) return;
        if (!Eq(sf24752(x), 1)) return;
      }
      bool number = false;
      if (AtLevelGuarded(numLevel, numNumber)) {
        sfIsNumAtr(x);
        number = oifret == 1;
      }
      if (!number) {
        sfIsNumAtr(x);
        if (oifret == 1 || Eq(x, kKind)) return;
      }
    }
    if (!Eq(m, noPairs) && !Eq(sf23589(sa, x, m), 1)) return;
    N = sfplus(N, step);
    double va = Get(a, x);
    if (!Member(x, lb)) return;
    double g = gStart;
    Walk(lb, [&](double y) {
      if (!Eq(g, gGoOn)) return;
      double vb = Get(b, y);
      if (AtLevelGuarded(nearLevel, nearNumber)) {
        sf24773(x, va, vb);
        if (oifret == 1) {
          g = nearHit;
          M = sfplus(M, step);
        }
      } else if (Eq(va, vb)) {
        g = eqHit;
        M = sfplus(M, step);
      }
    });
  });
  if (Eq(M, noMatch)) return noMatchR;
  // No attribute compared leaves no share to take, whatever the literal the
  // count is tested against holds.
  sfEqReal(N, 0.0);
  if (oifret == 1 || Eq(N, noCompared)) return noComparedR;
  return sfmulti(sfdiv(M, N), S);
}

}  // namespace record_similarity

double sf23355(double v1, double v2, double v3) {
  VORN_ENTER(record_similarity, 23355, v1, v2, v3);
  const double S = oVC(204483);
  const double aNone = oVC(204956), aNoneR = oVC(199797), bNone = oVC(204548), bNoneR = oVC(200777);
  const double aSecond = oVC(199302), bSecond = oVC(205238);
  const double aNoKind = oVC(202385), bNoKind = oVC(205303), noKindR = oVC(200912), otherKindR = oVC(201997);
  const double selfMode = oVC(204252), selfNoPairs = oVC(205181);
  const double laLevel = oVC(204723), laNumber = oVC(199724), lbLevel = oVC(198674), lbNumber = oVC(199272);
  const double aShowMode = oVC(205466), aShowSubj = oVC(204788), bShowMode = oVC(202270), bShowSubj = oVC(205728);
  const double relMode = oVC(199628), unrelatedR = oVC(206020);
  const double kNone = oVC(202185), kindMode = oVC(201988), sameKindR = oVC(205968), otherKind2R = oVC(199398);
  const double memberMode = oVC(203997), memberR = oVC(202021), notMemberR = oVC(199599);
  const double k2None = oVC(202078), sameK2R = oVC(205073), otherK2R = oVC(205138);
  const CompareLits cmp;
  double r7s = 0.0;
  double la = Ring(), lb = Ring();
  const double a = v1, b = v2, m = v3;
  [&] {
    if (Eq(a, aNone)) {
      r7s = aNoneR;
      return;
    }
    if (Eq(b, bNone)) {
      r7s = bNoneR;
      return;
    }
    double ka = KindOf(a, aSecond), kb = KindOf(b, bSecond);
    if (Eq(ka, aNoKind) || Eq(kb, bNoKind)) {
      r7s = noKindR;
      return;
    }
    if (!Eq(ka, kb)) {
      r7s = otherKindR;
      return;
    }
    if (Eq(a, b)) {
      if (Eq(m, selfMode) || (!Eq(m, selfNoPairs) && Eq(sf23608(a, m), 1))) {
        r7s = S;
        return;
      }
    }
    AttributeList(a, la, laLevel, laNumber);
    double sa = Get(a, kSubject);
    if (!Eq(m, aShowMode) && Eq(sa, aShowSubj)) sf22818(205693);
    AttributeList(b, lb, lbLevel, lbNumber);
    double sb = Get(b, kSubject);
    if (!Eq(m, bShowMode) && Eq(sb, bShowSubj)) sf22818(200407);
    if (!Eq(m, relMode) && !Eq(sf23598(sa, sb), 1)) {
      r7s = unrelatedR;
      return;
    }
    double k = Get(a, kKind);
    if (!Eq(k, kNone) && !Eq(k, 181023)) {
      bool sameKind = Eq(Get(a, kKind), Get(b, kKind));
      if (Eq(m, kindMode)) {
        r7s = sameKind ? sameKindR : otherKind2R;
        return;
      }
      if (!Eq(m, memberMode)) {
        r7s = (sameKind && Member(k, m)) ? memberR : notMemberR;
        return;
      }
    }
    double a2 = Get(a, kSecondKind);
    if (!Eq(a2, k2None)) {
      r7s = Eq(a2, Get(b, kSecondKind)) ? sameK2R : otherK2R;
      return;
    }
    r7s = CompareAttributes(cmp, a, b, m, sa, la, lb, S);
  }();
  sDSR();
  Drop(la);
  Drop(lb);
  return r7s;
}

double sf23346(double v1, double v2) {
  VORN_ENTER_ANSWER(record_similarity, 23346, v1, v2);
  const double nStart = oVC(206757), tStart = oVC(206762), step = oVC(10289);
  const double gStart = oVC(206767), gGoOn = oVC(206772), mode = oVC(206777);
  const double enough = oVC(206782), gHit = oVC(206794), none = oVC(206801), noneR = oVC(206817);
  double n = nStart, T = tStart;
  Walk(v1, [&](double x) {
    n = sfplus(n, step);
    double g = gStart;
    Walk(v2, [&](double y) {
      if (!Eq(g, gGoOn)) return;
      double v = sf23355(x, y, mode);
      sfGeInt(v, enough);
      if (oifret == 1) g = gHit;
      T = sfplus(T, v);
    });
  });
  // An empty ring a has no mean, whatever the literal the count is tested
  // against holds.
  sfEqReal(n, 0.0);
  if (oifret == 1 || Eq(n, none))
    r7s = noneR;
  else
    r7s = sfdiv(T, n);
  return Leave(r7s);
}
