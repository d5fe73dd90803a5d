// The record of a new child object, pair records from the pair lists of an
// object, plan records with their candidates' query records, composite
// records from two records, and the test-word steps of a linked object.
//
// A knowledge record lists its entries under 108930; an entry has its name
// under 100111 and its value under 100236 (or a number under 108842). A pair
// record has the kind 108574 = 181023; a composite record lists its parts
// under 334263.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/trace_steps.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace plan_records {

using namespace library;
using namespace trace_steps;


// A new entry of record n named name: its value v, or at the number level
// and for a number attribute, the number that v holds under 108377.
inline void ValueEntry(double n, double name, double v, bool number) {
  double e = sfNewRing();
  Store(n, kEntries, e);
  Store(e, kName, name);
  if (number)
    Store(e, kNumber, Get(v, 108377));
  else
    Store(e, kValue, v);
}

// A pair record of subject c and second word b with the pairs of list P.
inline double PairRecord(double P, double b, double c) {
  double r = sfNewRing();
  Store(r, kKind, kPairKind);
  Store(r, kSubject, c);
  Store(r, kSecond, b);
  WalkPairs(P, [&](double x, double y) { Store(r, x, y); });
  return r;
}

inline void TraceRecord(UL label, double r) {
  sfTrCRLF();
  sfTrWord(label);
  sfTrNum(r);
  sf22812(r);
  sfTrWord(kEnd);
}

// The holder of composite record N and its indexed entry named after the
// numeric entry of record a, with the range mark and the two ends.
inline void CompositeEntry(double N, double a, double mode, double none, double lo, double hi, bool print) {
  double H = sfNewRing();
  double n = sf27401(a);
  Store(H, 99956, N);
  if (print) {
    sfPrtWord(392599);
    sfPrtWord(n);
  }
  double names = Ring();
  sfApndVal(n, names);
  sf21137(H, N, names);
  Drop(names);
  double ie = sf21211(N, mode, n);
  if (!Eq(ie, none) && CodeOf(ie) != 0) {
    Store(ie, 152521, 108864);
    Store(ie, 108824, lo);
    Store(ie, 108830, hi);
  }
}

// The list of composite record N: [e] unless e is `noE`, then b's values of
// 308239 or, when b has none, the holders of `fallback` under 323171.
inline void CompositeList(double N, double e, bool withE, double b, double fallback) {
  double Lr = Ring(), L = Ring();
  if (withE) sfApndVal(e, Lr);
  Values(b, kWordsAtr, L);
  if (Empty(L)) Holders(fallback, 323171, L);
  sfApA(L, Lr);
  sf19567(N, kWordsAtr, Lr);
  Drop(Lr);
  Drop(L);
}

}  // namespace plan_records

double sf21203(double v1, double v2, double v3, double v4) {
  VORN_ENTER(plan_records, 21203, v1, v2, v3, v4);
  const double f0 = oVC(389454), noRecord = oVC(396474), rRecord = oVC(397082), byHolder = oVC(389610);
  const double noHolder = oVC(394479), rNoHolder = oVC(388191), byAncestor = oVC(387974);
  const double noAncestor = oVC(397006), rNoAncestor = oVC(388526), noRec = oVC(388298);
  const double rNoRec = oVC(395994), found = oVC(396654), noEntries = oVC(393719), flat = oVC(396409);
  const double noValue3 = oVC(389762), numLevel3 = oVC(396689), del3 = oVC(394344), del35 = oVC(390137);
  const double noHolder2 = oVC(388466), rNoHolder2 = oVC(397215), noName = oVC(396998);
  const double noValue4 = oVC(394729), numLevel4 = oVC(393979), kindLevel = oVC(397184);
  const double mode96 = oVC(388472), mode74 = oVC(396186), del5 = oVC(395969);
  double f = f0, rec = 0.0, o = 0.0, N = 0.0;
  double T = Ring(), E1 = Ring();
  sfTrCRLF();
  sfTrWord(396344);
  sf22805(v2);
  double r7s = [&]() -> double {
    if (!Eq(Get(v1, kKnowRec), noRecord)) return rRecord;
    bool fromRec = false;
    if (Eq(v4, byHolder)) {
      o = FirstHolder(v2, 99956);
      if (Eq(o, noHolder)) {
        sf22818(395979);
        sf22818(v2);
        return rNoHolder;
      }
    } else if (Eq(v4, byAncestor)) {
      double r = sf25378(v1);
      if (Eq(r, noAncestor)) {
        sf22818(391173);
        return rNoAncestor;
      }
      rec = Get(r, kKnowRec);
      if (Eq(rec, noRec)) {
        sf22818(393699);
        return rNoRec;
      }
      f = found;
      if (!Eq(Get(rec, kEntries), noEntries)) {
        rec = sf21771(rec);
        f = flat;
      }
      if (Eq(Get(rec, kKind), kPairKind)) {
        fromRec = true;
        sfSelPlain(rec, T);
        sfTrWord(397001);
        sf22812(T);
        sfTrWord(150050);
        sfUniqAry(T);
        N = sfNewRing();
        Walk(T, [&](double x) {
          if (Eq(x, kKind) || Eq(x, kSecondKind)) return;
          sf24752(x);
          if (oifret == 1) {
            Store(N, x, Get(rec, x));
            return;
          }
          if (!Eq(sf24765(x), 1)) return;
          double v = sf21108(v1, x);
          sfTrWord(389474);
          sfTrWord(x);
          sf22805(v);
          if (Eq(v, noValue3)) return;
          ValueEntry(N, x, v, AtLeast(numLevel3) && sfIsNumAtr(x) == 1);
        });
        Store(N, kKind, kPairKind);
        if (Eq(f, del3)) sf22037(rec);
        sfTrWord(387997);
        sf22845(N);
      } else {
        if (Eq(f, del35)) sf22037(rec);
        o = FirstHolder(v2, 101006);
        if (Eq(o, noHolder2)) {
          sf22818(393824);
          sf22805(v2);
          return rNoHolder2;
        }
      }
    } else {
      // A mode of neither kind finds no holder.
      return rNoHolder2;
    }
    if (!fromRec) {
      N = sfNewRing();
      Values(o, kEntries, E1);
      Walk(E1, [&](double e1) {
        double name = Get(e1, kName);
        if (Eq(name, noName)) {
          sfTrCRLF();
          sf22818(396909);
          sf22812(o);
          sfTrWord(kEnd);
          sf22805(v2);
          return;
        }
        double v = sf21108(v1, name);
        sfTrWord(389622);
        sfTrWord(name);
        sf22805(v);
        if (Eq(v, noValue4)) return;
        ValueEntry(N, name, v, AtLeast(numLevel4) && sfIsNumAtr(name) == 1);
      });
      if (AtLeast(kindLevel)) {
        if (Eq(v4, mode96)) Store(N, kSecondKind, v2);
        if (Eq(v4, mode74)) Store(N, kKind, v2);
      }
      if (Eq(f, del5) && CodeOf(rec) != 0) sf22037(rec);
      sfTrWord(396141);
      sf22845(N);
    }
    Store(v1, 104685, v3);
    Store(v3, 105040, 103635);
    sf23934(v3);
    Store(v3, 112378, oifret == 1 ? 112342 : 94253);
    Store(v3, 126028, 129373);
    Store(v3, 157275, 114913);
    Store(v3, kKnowRec, N);
    Store(v3, 161949, 161949);
    return N;
  }();
  Drop(T);
  Drop(E1);
  return Leave(r7s);
}

double sf30095(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(plan_records, 30095, v1, v2, v3, v4, v5);
  const double noFirst = oVC(390175), noSecond = oVC(390019), failed = oVC(390332), done = oVC(390051);
  const double m1 = oVC(389738), m4 = oVC(383076), m5 = oVC(388832), failLit = oVC(389457);
  const double b1 = oVC(388676), b4 = oVC(389426);
  (void)v1;
  double P = Ring(), C = Ring(), M = Ring(), A = Ring(), U = Ring();
  sfTrCRLF();
  sfTrWord(389925);
  double r7s = [&]() -> double {
    Values(v5, 94792, P);
    if (Empty(P)) Values(v5, 94732, P);
    if (Empty(P)) return noFirst;
    double R1 = PairRecord(P, v2, v3);
    TraceRecord(389769, R1);
    Values(v5, 94822, P);
    if (Empty(P)) Values(v5, 94762, P);
    if (Empty(P)) {
      sf22037(R1);
      return noSecond;
    }
    double R2 = PairRecord(P, v2, v3);
    TraceRecord(385228, R2);
    double R3 = sfNewRing();
    Store(R3, kSecondKind, v4);
    Store(R3, kSubject, v3);
    Store(R3, kSecond, v2);
    TraceRecord(388363, R3);
    sfApndVal(R1, C);
    sfApndVal(R2, M);
    sfApndVal(R3, M);
    TraceRing(388988, C);
    sfTrWord(389488);
    sf22812(M);
    sfTrWord(kEnd);
    double r = sf22695(m1, C, M, m4, m5, A);
    if (Eq(r, failLit)) {
      sfAryUnion(C, M, U);
      Walk(U, [](double x) { sf30102(x); });
      return failed;
    }
    sf22650(b1, C, M, b4);
    return done;
  }();
  for (double x : {P, C, M, A, U}) Drop(x);
  return Leave(r7s);
}

double sf28865(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(plan_records, 28865, v1, v2, v3, v4, v5, v6);
  const double keyLevel = oVC(395867), noPlan = oVC(389180), rPlan = oVC(388774), position = oVC(381833);
  const double fLevel = oVC(388919), level1 = oVC(392066), none1 = oVC(392316), level2 = oVC(392616);
  const double none2 = oVC(392791), rNoCand = oVC(393841), noB = oVC(394091), noA = oVC(394466);
  const double mark = oVC(395316);
  double Cand = Ring();
  double r7s = [&]() -> double {
    double r = AtLeast(keyLevel) ? sf28872(v1, v2, v3, v4, v5) : sf28872(v1, v2, 387891, 387343, 391133);
    if (!Eq(r, noPlan)) return rPlan;
    double P = sfNewRing();
    Store(P, 368037, 368037);
    Store(P, 108133, position);
    Store(P, 368187, v5);
    Store(P, 368077, v1);
    Store(P, 368106, v2);
    Store(P, 368120, v3);
    Store(P, 368170, v4);
    if (AtLeast(fLevel)) Store(P, 388107, v6);
    sfTrCRLF();
    sfTrWord(390201);
    sfTrWord(v3);
    TraceRing(391991, P);
    if (AtLeast(level1) && !Eq(FirstHolder(v3, 392191), none1))
      sf30131(v5, v2, v1, Cand);
    else if (AtLeast(level2) && !Eq(FirstHolder(v3, 392191), none2))
      sf28996(v5, Cand);
    else
      sfCpyAry(395541, Cand);
    if (Empty(Cand)) return rNoCand;
    Walk(Cand, [&](double x) {
      sfTrCRLF();
      sfTrWord(394041);
      sf22805(x);
      Store(P, 351842, x);
      double Q = sfNewRing();
      Store(Q, kKind, kPairKind);
      Store(Q, v3, 10802);
      if (!Eq(v2, noB)) ValueEntry(Q, kSecond, v2, false);
      if (!Eq(v1, noA)) ValueEntry(Q, kSubject, v1, false);
      double S = sf24020(Q, 307977);
      // Below the level of top objects sf24020 makes none: nothing to link.
      if (CodeOf(S) != 0) {
        Store(S, 134883, P);
        Store(P, 394891, S);
        Store(S, 108115, mark);
        sfTrCRLF();
        sfTrWord(395116);
        sfTrNum(S);
        sf22812(S);
        sfTrWord(kEnd);
      }
      sfTrCRLF();
      sfTrWord(395366);
      sf22845(Q);
    });
    return P;
  }();
  Drop(Cand);
  return Leave(r7s);
}

double sf28985(double v1) {
  VORN_ENTER(plan_records, 28985, v1);
  const double empty = oVC(395213), n0 = oVC(395463), step = oVC(10289), posC = oVC(395588);
  const double posE = oVC(395713), posB = oVC(388416), posA = oVC(380627), fLevel = oVC(389998);
  const double posF = oVC(382022), done = oVC(389956);
  sfTrWord(395163);
  if (Empty(v1)) {
    return Leave(empty);
  }
  sfTrWord(395413);
  // An argument whose position the ring does not reach stays 0.
  double n = n0, a = 0.0, b = 0.0, c = 0.0, e = 0.0, f = 0.0;
  double T = Ring();
  Walk(v1, [&](double v) {
    n = sfplus(n, step);
    if (Eq(n, posC))
      c = v;
    else if (Eq(n, posE))
      e = v;
    else if (Eq(n, posB))
      b = v;
    else if (Eq(n, posA))
      a = v;
    else if (AtLeast(fLevel) && Eq(n, posF))
      f = v;
    else
      sfApndVal(v, T);
  });
  sfCpyAry(T, v1);
  Drop(T);
  sfTrCRLF();
  sfTrWord(388706);
  sf22805(a);
  sf22805(b);
  sf22805(c);
  sf22805(e);
  sf28865(a, b, c, 368649, e, f);
  return Leave(done);
}

double sf28996(double v1, double v2) {
  VORN_ENTER(plan_records, 28996, v1, v2);
  const double fixedLevel = oVC(394624), rFixed = oVC(395199), compLevel = oVC(395324);
  const double c1 = oVC(395449), c2 = oVC(395624), rComp = oVC(395924), rRing = oVC(390347);
  (void)v1;
  sfClearRing(v2);
  double r7s = 0.0;
  if (AtLeast(fixedLevel)) {
    sfApndVal(368899, v2);
    sfApndVal(368788, v2);
    TraceRing(395099, v2);
    r7s = rFixed;
  } else if (AtLeast(compLevel)) {
    sf27498(368899, 368788, c1, c2, 336325, v2);
    TraceRing(395874, v2);
    r7s = rComp;
  } else {
    sfCpyAry(392083, v2);
    r7s = rRing;
  }
  return Leave(r7s);
}

double sf27498(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(plan_records, 27498, v1, v2, v3, v4, v5, v6);
  sfClearRing(v6);
  double X = Ring();
  sfCpyAry(385730, X);
  Walk(X, [&](double x) {
    double y = sfHasPlainVal(v2, kPartList) == 1 ? sf27486(x, v1, v2, v3, v5) : sf27376(x, v1, v2, v3, v4, v5);
    sfApndVal(y, v6);
  });
  Drop(X);
  return Leave(0.0);
}

double sf27376(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(plan_records, 27376, v1, v2, v3, v4, v5, v6);
  const double noC = oVC(396023), noD = oVC(396028), noE = oVC(396040), mode = oVC(396045);
  const double none = oVC(396050), lo = oVC(396055), hi = oVC(396060);
  double N = sfNewRing();
  double p = sf27394(v2), q = sf27394(v3);
  double s = sf27504(v1), t = sf27510(v1);
  sf27409(p, s);
  sf27409(q, t);
  Store(N, kPartList, p);
  if (!Eq(v4, noC)) Store(N, kPartList, v4);
  Store(N, kPartList, q);
  if (!Eq(v5, noD)) Store(N, kPartList, v5);
  Store(N, 396038, v1);
  CompositeList(N, v6, !Eq(v6, noE), v3, v3);
  CompositeEntry(N, v2, mode, none, lo, hi, false);
  return Leave(N);
}

double sf27486(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(plan_records, 27486, v1, v2, v3, v4, v5);
  const double noC = oVC(392384), noKind = oVC(392409), noPair = oVC(392434), mode = oVC(392664);
  const double none = oVC(392714), lo = oVC(392739), hi = oVC(392774);
  if (sfHasPlainVal(v3, kPartList) != 1) sf22818(392354);
  double s = sf27504(v1), t = sf27510(v1);
  double N = sfNewRing();
  double p = sf27394(v2);
  sf27409(p, s);
  Store(N, kPartList, p);
  if (!Eq(v4, noC)) Store(N, kPartList, v4);
  double V = Ring();
  Values(v3, kPartList, V);
  Walk(V, [&](double v) {
    double w = sf27518(v);
    if (!Eq(Get(w, kSecondKind), noKind)) {
      sf27553(w, t);
      Store(N, kPartList, w);
    }
    if (!Eq(Get(w, kKind), noPair)) Store(N, kPartList, w);
  });
  Drop(V);
  Store(N, 396038, v1);
  CompositeList(N, v5, true, v3, 381273);
  CompositeEntry(N, v2, mode, none, lo, hi, true);
  return Leave(N);
}

double sf27739(double v1) {
  VORN_ENTER(plan_records, 27739, v1);
  const double laterLevel = oVC(386124), noExpand = oVC(386129), noKind = oVC(386139), xMode = oVC(386149);
  const double yMode = oVC(386154), noX = oVC(386167), noY = oVC(386186), testLevel = oVC(386230);
  const double seenLevel = oVC(386253), noW = oVC(386276), filterLevel = oVC(386314), tMode = oVC(386327);
  const double failed = oVC(386343), listLevel = oVC(386375), ownLevel = oVC(386421), childMode = oVC(386433);
  const double valueLevel = oVC(386447), valueLevel2 = oVC(386454), oneName = oVC(386459);
  const double kindSel = oVC(386473);
  double C = Ring(), M = Ring();
  sfTrWord(386122);
  sfTrNum(v1);
  [&] {
    if (AtLeast(laterLevel)) {
      sf30076(v1);
      return;
    }
    double done = Get(v1, 100296);
    if (Eq(done, kFailed) || Eq(done, noExpand)) return;
    sfTrWord(386137);
    double r = Get(v1, kKnowRec);
    if (Eq(Get(r, kKind), noKind)) return;
    sfTrWord(386147);
    double x = sf18780(r, xMode, kSubject), y = sf18780(r, yMode, kSecond);
    if (Eq(x, noX)) {
      sf22818(386184);
      return;
    }
    if (Eq(y, noY)) {
      sf22818(386228);
      return;
    }
    if (AtLeast(testLevel)) {
      Values(x, 346324, C);
    } else {
      Values(x, 322899, C);
      TraceRing(386250, C);
    }
    if (AtLeast(seenLevel)) sf28558(x, C);
    TraceRing(386272, C);
    double w = Get(sf27762(v1), kSecondKind);
    sfTrWord(386312);
    sfTrWord(w);
    if (Eq(w, noW)) return;
    if (AtLeast(filterLevel)) sf28660(v1, w, C);
    TraceRing(386325, C);
    Walk(C, [&](double m) {
      double t = sf28370(y, x, m, tMode);
      if (Eq(t, failed) || Eq(t, kFailed)) return;
      sfTrCRLF();
      sfTrWord(386373);
      sfTrWord(x);
      sfTrWord(m);
      sfTrWord(w);
      if (AtLeast(listLevel)) sf28978(v1, m, y, x, 94702);
      if (!AtLeast(ownLevel)) Store(v1, 352588, m);
      sf28410(x, m, w, y);
      if (oifret == 1) {
        sfTrWord(386431);
        return;
      }
      double n = sf27754(childMode, x, m, w, y);
      if (AtLeast(valueLevel) && sfGeReal(g89833, valueLevel2) == 1) Store(v1, 381644, sf29226(y, x, m, t));
      sfClearRing(M);
      if (!Eq(y, oneName)) sfApndVal(kSecond, M);
      sfApndVal(kSubject, M);
      sf27940(n, M, kindSel);
      sfTrCRLF();
      sfTrWord(386483);
      sfTrNum(n);
      sfTrNum(w);
      sfTrWord(w);
      sfTrWord(x);
      sfTrWord(kEnd);
      Store(x, 366566, n);
    });
  }();
  Drop(C);
  Drop(M);
  return Leave(0.0);
}

double sf28891(double v1) {
  VORN_ENTER(plan_records, 28891, v1);
  const double noEnd = oVC(396169), rNoEnd = oVC(389236), endLevel = oVC(388131), rNotEnd = oVC(393864);
  const double rNoTop = oVC(394189), rOpen = oVC(394414), noT = oVC(394714), rNoT = oVC(394889);
  const double noU = oVC(395439), rNoU = oVC(395964), noR = oVC(387929), rNoR = oVC(389923);
  const double pMode = oVC(396229), pNone = oVC(382476), pMissing = oVC(388441), qMode = oVC(390097);
  const double qNone = oVC(382366), qMissing = oVC(395864), noQ = oVC(395639), rNoQ = oVC(395689);
  const double noP = oVC(395039), sMode = oVC(394614), kMode = oVC(394989);
  double r7s = [&]() -> double {
    double e = sf18557(v1);
    if (Eq(e, noEnd)) {
      sf22818(390048);
      return rNoEnd;
    }
    if (AtLeast(endLevel) && !Eq(e, v1)) return rNotEnd;
    if (sfHasPlainVal(e, 134883) != 1) return rNoTop;
    if (!Eq(Get(v1, 100296), 103510)) return rOpen;
    double t = sf28900(v1);
    if (Eq(t, noT)) return rNoT;
    double u = Get(t, 361910);
    sfTrCRLF();
    sfTrWord(395389);
    sf22805(t);
    sf22805(u);
    if (Eq(u, noU)) return rNoU;
    double r = Get(v1, kKnowRec);
    if (Eq(r, noR)) return rNoR;
    double p = sf18780(r, pMode, kSecond);
    if (Eq(p, pNone)) p = pMissing;
    double q = sf18780(r, qMode, kSubject);
    if (Eq(q, qNone)) q = qMissing;
    if (Eq(q, noQ)) return rNoQ;
    double v = !Eq(p, noP) ? sf28370(p, q, u, sMode) : sf27746(q, u, kMode);
    Store(e, 108139, v);
    return v;
  }();
  return Leave(r7s);
}

double sf28793(double v1, double v2) {
  VORN_ENTER(plan_records, 28793, v1, v2);
  const double level = oVC(392836), x183 = oVC(388447), x003 = oVC(392772), x750 = oVC(395897);
  const double done = oVC(392571);
  (void)v1;
  (void)v2;
  if (Eq(g90695, level)) g90183 = x183;
  g90003 = x003;
  g89750 = x750;
  return Leave(done);
}

double sf28430(double v1) {
  VORN_ENTER(plan_records, 28430, v1);
  const double mode = oVC(388451), none = oVC(394546), noValue = oVC(393743);
  double x = sf18780(v1, mode, kSecond);
  if (Eq(x, none)) {
    sfTrCRLF();
    sfTrWord(395222);
  } else {
    double v = Get(x, kValue);
    if (Eq(v, noValue)) {
      sfTrCRLF();
      sfTrWord(394218);
    } else if (!Eq(v, 311469)) {
      sfTrCRLF();
      sfTrWord(392572);
      sf22805(v);
      sfTrWord(394051);
    }
  }
  return Leave(0.0);
}
