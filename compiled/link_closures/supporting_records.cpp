// Supporting records of a relation.
//
// The holders of (attribute p, value v) are the objects that hold the triple;
// for the value word 164316, every object that has attribute p. An object
// refers to a holder x when its value under 162909 (or, for sf23758, under
// 97837) is x, and the records of a referring object are its values under
// 98162. The triples of those records that the holders of v support, and the
// holders of p's other values do not, become (subject, relation) pairs.
//
// Parallel rings are filled in step: the n-th referrer belongs to the n-th
// holder. Their walks stop at the end of the shorter ring.
#include "compiled/link_closures/triple_rings.h"
#include "compiled/library/library.h"

namespace supporting_records {

using namespace library;
using namespace flag_walks;
using namespace triple_rings;


// Ring r := the holders of (p, v).
inline void HoldersOf(double p, double v, double r) {
  if (Eq(v, kStepPending))
    sfSelSub2(p, r);
  else
    Holders(v, p, r);
}

// The cells of sf23758 for one of its two value forms.
struct ReferrerCells {
  double a1, a2, b1, c1, b2, c2;
};

}  // namespace supporting_records

double sf23758(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(supporting_records, 23758, v1, v2, v3, v4, v5);
  const ReferrerCells given{oVC(198510), oVC(199410), oVC(200530), oVC(200465), oVC(200086), oVC(198573)};
  const ReferrerCells any{oVC(201313), oVC(199260), oVC(200815), oVC(201310), oVC(200150), oVC(197894)};
  double r7s = 0.0;
  const double f = v3, P = v4, H = v5;
  sfClearRing(H);
  sfClearRing(P);
  double X = Ring(), w = Ring();
  HoldersOf(v1, v2, X);
  const ReferrerCells& L = Eq(v2, kStepPending) ? any : given;
  // The referrers of x under one attribute, appended when the filter shares
  // one of them or when there is no filter.
  auto take = [&](double x, double atr, double filtered, double unfiltered) {
    Holders(x, atr, w);
    if (!Eq(f, filtered) && Eq(sf23458(w, f), 1)) {
      sfApA(w, P);
      sfApndVal(x, H);
    }
    if (Eq(f, unfiltered)) {
      sfApA(w, P);
      sfApndVal(x, H);
    }
  };
  Walk(X, [&](double x) {
    if (Eq(FirstHolder(x, kReferTo), L.a1) && Eq(FirstHolder(x, kReferToToo), L.a2)) return;
    take(x, kReferTo, L.b1, L.c1);
    take(x, kReferToToo, L.b2, L.c2);
  });
  sfUniqAry(H);
  sDSR();
  Drop(X);
  Drop(w);
  return r7s;
}

double sf23780(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(supporting_records, 23780, v1, v2, v3, v4, v5);
  const double none = oVC(199904), noneAny = oVC(202615), filtered = oVC(202605), filteredAny = oVC(202628);
  const double all = oVC(202610), allAny = oVC(202645);
  const double f = v3, P = v4, H = v5;
  sfClearRing(H);
  sfClearRing(P);
  double X = Ring(), w = Ring();
  HoldersOf(v1, v2, X);
  const bool anyValue = Eq(v2, kStepPending);
  Walk(X, [&](double x) {
    if (Eq(FirstHolder(x, kReferTo), anyValue ? noneAny : none)) return;
    Holders(x, kReferTo, w);
    if (!Eq(f, anyValue ? filteredAny : filtered))
      Walk(w, [&](double y) {
        if (!Member(y, f)) return;
        sfApndVal(y, P);
        sfApndVal(x, H);
      });
    if (Eq(f, anyValue ? allAny : all))
      Walk(w, [&](double y) {
        sfApndVal(y, P);
        sfApndVal(x, H);
      });
  });
  sDSR();
  Drop(X);
  Drop(w);
  return r7s;
}

double sf23801(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(supporting_records, 23801, v1, v2, v3, v4, v5);
  const double none = oVC(203364), noFilter = oVC(203377);
  const double a = v1, P = v4, H = v5;
  sfClearRing(P);
  sfClearRing(H);
  if (!Eq(a, none)) {
    double wp = Ring(), wh = Ring();
    sf23780(v2, v3, noFilter, wp, wh);
    if (!Empty(wh))
      WalkParallel(wp, wh, [&](double y, double x) {
        if (Eq(Get(x, 135140), a)) {
          sfApndVal(y, P);
          sfApndVal(x, H);
        }
        return true;
      });
    Drop(wp);
    Drop(wh);
  }
  return Leave(r7s);
}

double sf23790(double v1, double v2, double v3, double v4) {
  VORN_ENTER(supporting_records, 23790, v1, v2, v3, v4);
  const double mode = oVC(199222);
  double T = Ring();
  sf23510(v4, T);
  double r7s = sf23417(v1, v2, v3, T, mode);
  UL cond = oifret;
  sDSR();
  Drop(T);
  oifret = cond;
  return r7s;
}

double sf23818(double v1, double v2, double v3, double v4) {
  VORN_ENTER(supporting_records, 23818, v1, v2, v3, v4);
  const double start = oVC(203784), nStart = oVC(203624), step = oVC(10289), limit = oVC(203496);
  const double done = oVC(203557), hit = oVC(203719);
  Answer ans;
  double f = start, n = nStart;
  WalkParallel(v3, v4, [&](double x, double y) {
    n = sfplus(n, step);
    sfGeInt(n, limit);
    if (oifret == 1) {
      sf22818(203435);
      return false;
    }
    if (Eq(f, done)) return true;
    if (Eq(x, v1) && Eq(y, v2)) f = hit;
    return true;
  });
  ans.Set(f, f);
  sDSR();
  return ans.Give();
}

double sf23809(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER_ANSWER(supporting_records, 23809, v1, v2, v3, v4, v5, v6);
  const double nStart = oVC(203205), step = oVC(10289), limit = oVC(199308), paired = oVC(198324);
  sfClearRing(v5);
  sfClearRing(v6);
  double n = nStart;
  WalkParallel(v1, v2, [&](double x, double y) {
    n = sfplus(n, step);
    sfGeInt(n, limit);
    if (oifret == 1) {
      sf22818(200683);
      return false;
    }
    if (Eq(sf23818(x, y, v3, v4), paired)) return true;
    sfApndVal(x, v5);
    sfApndVal(y, v6);
    return true;
  });
  return Leave(r7s);
}

namespace supporting_records {

// True when some referrer y of ring P supports (s, r, o): sf23790 answers
// `supported` for it. The walk goes on while the flag differs from `stop`.
inline double SupportFlag(double P, double s, double r, double o, double start, double stop, double supported,
                          double hit) {
  double g = start;
  Walk(P, [&](double y) {
    if (Eq(g, stop)) return;
    if (Eq(sf23790(s, r, o, y), supported)) g = hit;
  });
  return g;
}

}  // namespace supporting_records

double sf23769(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER_ANSWER(supporting_records, 23769, v1, v2, v3, v4, v5);
  const double noOthers = oVC(200312), noReferrers = oVC(202389), noRecords = oVC(201721);
  const double noTriples = oVC(200288), fStart = oVC(198608), nStart = oVC(197708), step = oVC(10289);
  const double limit = oVC(199182);
  const double g1Start = oVC(200269), g1Stop = oVC(199644), g1Supported = oVC(202589), g1Hit = oVC(202564);
  const double g1Next = oVC(202164);
  const double g2Start = oVC(202214), g2Stop = oVC(202039), g2Supported = oVC(201864), g2Hit = oVC(201889);
  const double g2Next = oVC(201062);
  const double fFound = oVC(198656), fKeep = oVC(198140);
  const double a = v1, p = v2, v = v3, out = v4, sup = v5;
  sfClearRing(out);
  sfClearRing(sup);
  double P1 = Ring(), H1 = Ring(), P2 = Ring(), H2 = Ring(), P3 = Ring(), H3 = Ring();
  double R = Ring(), Y = Ring(), T = Ring(), w = Ring();
  [&] {
    sf23801(a, p, v, P1, H1);
    sf23801(a, p, kStepPending, P2, H2);
    sf23809(P2, H2, P1, H1, P3, H3);
    if (Empty(P3)) {
      r7s = noOthers;
      return;
    }
    if (Empty(P1)) {
      r7s = noReferrers;
      return;
    }
    Walk(P1, [&](double y) {
      Values(y, kSubRecords, Y);
      if (Empty(Y)) sf22818(201099);
      sfApA(Y, R);
      sfUniqAry(R);
    });
    if (Empty(R)) {
      r7s = noRecords;
      return;
    }
    Walk(R, [&](double x) {
      sf23434(x, w);
      sfApA(w, T);
    });
    if (Empty(T)) {
      r7s = noTriples;
      return;
    }
    sf23426(T);
    double F = fStart, n = nStart;
    bool limited = false;
    WalkTriples(T, [&](double s, double r, double o) {
      n = sfplus(n, step);
      sfGeInt(n, limit);
      if (oifret == 1) {
        sf22818(199663);
        limited = true;
        return false;
      }
      if (Eq(SupportFlag(P1, s, r, o, g1Start, g1Stop, g1Supported, g1Hit), g1Next)) return true;
      if (Eq(SupportFlag(P3, s, r, o, g2Start, g2Stop, g2Supported, g2Hit), g2Next)) return true;
      if (!Eq(sf20460(s, r, out), 1)) {
        sfApndVal(s, out);
        sfApndVal(r, out);
        F = fFound;
      }
      return true;
    });
    r7s = F;
    if (!limited && Eq(F, fKeep)) {
      sfCpyAry(P1, sup);
      sfUniqAry(sup);
    }
  }();
  sDSR();
  for (double x : {P1, H1, P2, H2, P3, H3, R, Y, T, w}) Drop(x);
  return r7s;
}

double sf40830(double v1, double v2, double v3, double v4) {
  VORN_ENTER(supporting_records, 40830, v1, v2, v3, v4);
  (void)v2;  // the two middle arguments are not read
  (void)v3;
  const double clearLevel = oVC(205801), clearLevel2 = oVC(205814);
  const double kindLevel = oVC(205819), kindNumber = oVC(205824), kindNone = oVC(205829), kindR = oVC(205840);
  const double fStart = oVC(205845), nStart = oVC(205850), step = oVC(10289), limit = oVC(205855);
  const double traceLevel = oVC(205874), traceNumber = oVC(205895), report = oVC(205908);
  const double fFirst = oVC(205913), fLater = oVC(205918), noneR = oVC(205930);
  double r7s = 0.0;
  const double a = v1, out = v4;
  sfAnd(sfGeInt(g90695, clearLevel), sfGeInt(g89833, clearLevel2));
  if (oifret == 1) sfClearRing(out);
  if (AtLevelGuarded(kindLevel, kindNumber) && !Eq(Get(a, 108596), kindNone)) {
    sf22818(205838);
    r7s = kindR;
  } else {
    double T = Ring(), C = Ring(), pairs = Ring(), sup = Ring(), c2 = Ring();
    sf23434(a, T);
    double F = fStart, n = nStart;
    WalkTriples(T, [&](double s, double r, double o) {
      n = sfplus(n, step);
      sfGeInt(n, limit);
      if (oifret == 1) {
        sf22818(205865);
        return false;
      }
      double g = sf23769(s, r, o, pairs, sup);
      sfApA(pairs, out);
      if (AtLevelGuarded(traceLevel, traceNumber)) {
        sfTrWord(205905);
        if (Eq(g, report)) sf24652(pairs, sup);
      }
      if (Empty(sup)) return true;
      if (Eq(F, fFirst)) {
        sfCpyAry(sup, C);
        F = fLater;
      } else {
        sfCpyAry(C, c2);
        sfAryIntsct(c2, sup, C);
      }
      return true;
    });
    sf20765(out);
    r7s = Empty(C) ? noneR : First(C);
    for (double x : {T, C, pairs, sup, c2}) Drop(x);
  }
  return Leave(r7s);
}
