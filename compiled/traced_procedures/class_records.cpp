// Derived class records with their member lists, and the two-pass
// evaluation of a step list.
//
// An object's class record is its value of 143153; the class's members
// (142858) each describe one subject (135140) by attribute-value pairs. A
// derived class hangs on an object through a holder (184659) whose own 143153
// is the derived class record. A step of a step list is open while its state
// (171513) holds 171888; the evaluation leaves it at 171855 or 171513 and
// stores its outcome word under 108818.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/trace_steps.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace class_records {

using namespace library;
using namespace trace_steps;

constexpr UL kHolder = 184659, kPartner = 185720;
constexpr UL kClassWord = 186295, kOverride = 381644;
constexpr UL kState = 171513, kOpen = 171888, kMarked = 171855, kKindOf = 171958, kClassOutcome = 108818;
constexpr UL kClassList = 185609;

inline bool G89833AtLeast(double level) { return sfGeReal(g89833, level) == 1; }
inline void TraceRecords(double r) { Walk(r, [](double x) { sf23212(x); }); }

}  // namespace class_records

double sf22530(double v1, double v2) {
  VORN_ENTER(class_records, 22530, v1, v2);
  const double res0 = oVC(382953), noKa = oVC(382983), rNoKa = oVC(383008), noKb = oVC(383043);
  const double rNoKb = oVC(383113), first0 = oVC(383223), switch1 = oVC(383358), noU = oVC(383468);
  const double noV = oVC(383503), fewest = oVC(383753), shared = oVC(383788), kindLevel = oVC(383938);
  const double firstState = oVC(383963), later = oVC(384133), switch2 = oVC(384293);
  double ka = Get(v1, kRunClass), kb = Get(v2, kRunClass);
  if (Eq(ka, noKa)) {
    return Leave(rNoKa);
  }
  if (Eq(kb, noKb)) {
    return Leave(rNoKb);
  }
  double res = res0;
  double S = Ring(), A = Ring(), B = Ring(), C = Ring();
  sf22539(v2, S);
  sfTrCRLF();
  sfTrWord(383213);
  sf22812(S);
  sfUniqAry(S);
  double first = first0;
  sf25150(383348, switch1);
  // The derived class record, made at the first subject that qualifies.
  double k = 0.0;
  Walk(S, [&](double x) {
    sfTrCRLF();
    sfTrWord(383458);
    sf25018(x);
    double u = sf22441(x, ka);
    if (Eq(u, noU)) return;
    double v = sf22441(x, kb);
    if (Eq(v, noV)) return;
    sf22449(u, A);
    sf22449(v, B);
    sf24737(A, 165589);
    sf24737(B, 165589);
    sf22456(A, B, C);
    TraceRing(383633, A);
    TraceRing(383663, B);
    TraceRing(383743, C);
    if (sfLtInt(sfRingLen(C), fewest) == 1) return;
    res = shared;
    sfTrWord(383918);
    sf25011(C);
    if (AtLeast(kindLevel)) {
      sfApndVal(108574, C);
      sfApndVal(181023, C);
    }
    // A member is never stored without a class record to hold it.
    if (Eq(first, firstState) || CodeOf(k) == 0) {
      double h = sfNewRing();
      k = sfNewRing();
      sfTrCRLF();
      sfTrWord(384073);
      sfTrNum(h);
      sfTrNum(k);
      Store(v2, kHolder, h);
      Store(h, kRunClass, k);
      first = later;
    }
    double n = sfNewRing();
    sf22463(n, C);
    sf21422(n, kSubject, x);
    sfTrCRLF();
    sfTrWord(384188);
    sfTrNum(n);
    Store(k, kClassMembers, n);
  });
  sf25150(384283, switch2);
  for (double x : {S, A, B, C}) Drop(x);
  return Leave(res);
}

double sf22521(double v1, double v2, double v3, double v4) {
  VORN_ENTER(class_records, 22521, v1, v2, v3, v4);
  const double tLevel = oVC(383047), tLevel2 = oVC(384933), noPartner = oVC(381742), noKa = oVC(382367);
  const double noKp = oVC(383934), noHolder = oVC(376420), noKh = oVC(380477), oLevel = oVC(381539);
  const double oLevel2 = oVC(384039), noT = oVC(382164), noT2 = oVC(381623), plainRec = oVC(382033);
  const double noB = oVC(383339), partial = oVC(379608), full = oVC(384211);
  sfClearRing(v2);
  sfClearRing(v3);
  sfClearRing(v4);
  sfTrCRLF();
  sfTrWord(382672);
  double R = Ring(), D = Ring();
  double r7s = 0.0;
  [&] {
    double t = 0.0;
    bool tRead = false;
    if (AtLeast(tLevel) && G89833AtLeast(tLevel2)) {
      t = Get(v1, kClassWord);
      tRead = true;
      sfTrCRLF();
      sfTrWord(374204);
      sfTrNum(t);
    }
    double p = Get(v1, kPartner);
    if (Eq(p, noPartner)) return;
    double ka = Get(v1, kRunClass);
    if (Eq(ka, noKa)) return;
    double kp = Get(p, kRunClass);
    if (Eq(kp, noKp)) return;
    Values(ka, kClassMembers, v3);
    Values(kp, kClassMembers, v2);
    double h = Get(p, kHolder);
    sfTrCRLF();
    sfTrWord(379232);
    sfTrNum(h);
    if (!Eq(h, noHolder) && CodeOf(h) != 0) {
      double kh = Get(h, kRunClass);
      if (!Eq(kh, noKh) && CodeOf(kh) != 0) Values(kh, kClassMembers, v2);
    }
    if (AtLeast(oLevel) && G89833AtLeast(oLevel2)) {
      // The override test reads the word of 186295 itself when the trace
      // level did not read it before.
      if (!tRead) t = Get(v1, kClassWord);
      if (!Eq(t, noT) && CodeOf(t) != 0 && sfHasPlainVal(t, kOverride) == 1) {
        Values(t, kOverride, v2);
        TraceRing(382999, v2);
      }
    }
    if (Empty(v2)) {
      sf22818(370397);
      return;
    }
    double t2 = Get(v1, kClassWord);
    sfTrCRLF();
    sfTrWord(381797);
    sf22805(t2);
    if (Eq(t2, noT2)) return;
    double e = sf22512(t2, R, v4);
    TraceRing(382534, R);
    TraceRing(382594, v4);
    sf28856(v2, e);
    sf28856(v3, e);
    Walk(v4, [&](double x) { sfApndVal(Eq(Get(x, 108930), plainRec) ? x : sf21771(x), D); });
    sfCpyAry(D, v4);
    if (Empty(v2))
      r7s = noB;
    else if (Empty(v3) || Empty(v4))
      r7s = partial;
    else
      r7s = full;
  }();
  Drop(R);
  Drop(D);
  return Leave(r7s);
}

double sf22562(double v1) {
  VORN_ENTER(class_records, 22562, v1);
  const double skipKind = oVC(391241), noPrev = oVC(391246), noNext = oVC(391251), same = oVC(391256);
  const double F0 = oVC(391236);
  const double aNoPrev = oVC(391266), oNoPrev = oVC(391271), oFirst = oVC(391276), aNoV = oVC(391281);
  const double oNoV = oVC(391286), derived = oVC(391309), noM = oVC(391339), oNoM = oVC(391369);
  const double noM2 = oVC(391394), oNoM2 = oVC(391401), noWordA = oVC(391416), aArg5 = oVC(391448);
  const double aArg6 = oVC(391452), oA = oVC(391457);
  const double noW = oVC(391505), endLevel = oVC(391522), noEnd = oVC(391531), oNoEnd = oVC(391533);
  const double oTop = oVC(391546), altLevel = oVC(391555), altLevel2 = oVC(391583), oNoAlt = oVC(391593);
  const double noTarget3 = oVC(391598), Fon = oVC(391634), noQ = oVC(391639), noTarget = oVC(391679);
  const double oTest = oVC(391690), failed6 = oVC(391751), o6 = oVC(391757), level7 = oVC(391779);
  const double failed7 = oVC(391784), o7 = oVC(391808), level8 = oVC(391812), level8b = oVC(391817);
  const double F8 = oVC(391819), oNoAlts = oVC(391828), arg8 = oVC(391862), noC = oVC(391867);
  const double oNoC = oVC(391872), level10 = oVC(391887), level10b = oVC(391837), o10 = oVC(391802);
  const double arg11 = oVC(391792), o11 = oVC(391785);
  double S = Ring(), L1 = Ring(), L2 = Ring(), L3 = Ring(), L4 = Ring();
  // First pass: an open middle step unlike its two neighbours is marked.
  Values(v1, kRunRec, S);
  Walk(S, [&](double x) {
    if (!Eq(Get(x, kState), kOpen)) return;
    double k = Get(x, kKindOf);
    if (Eq(k, 223511) || Eq(k, 199043) || Eq(k, skipKind)) return;
    double p = sfPrevCellOfVal(S, x);
    if (Eq(p, noPrev) || Eq(p, S) || CodeOf(p) == 0) return;
    double pv = sfCellVal(p);
    double n = sfNextCell(sfNextCell(p));
    if (Eq(n, S) || CodeOf(n) == 0) return;
    double nx = sfCellVal(n);
    if (Eq(nx, noNext)) return;
    if (Eq(sf22503(pv, x, nx), same)) return;
    sf21422(x, kState, kMarked);
  });
  // Second pass.
  Values(v1, kRunRec, S);
  double F = F0;
  Walk(S, [&](double x) {
    double k = Get(x, kKindOf);
    if (!Eq(Get(x, kState), kOpen)) return;
    if (Eq(k, 172008) || Eq(k, 171965)) {
      double o = 0.0;
      bool a9 = true;
      double p = sfPrevCellOfVal(S, x);
      if (Eq(p, aNoPrev) || CodeOf(p) == 0) {
        o = oNoPrev;
      } else if (Eq(p, S)) {
        o = oFirst;
      } else {
        double v = sfCellVal(p);
        if (Eq(v, aNoV)) {
          o = oNoV;
        } else if (Eq(sf22530(v, x), derived)) {
          sf21422(x, kState, kMarked);
          a9 = false;
        } else {
          double m = Get(x, kRunClass);
          double m2 = Get(v, kRunClass);
          if (Eq(m, noM)) {
            o = oNoM;
          } else if (Eq(m2, noM2)) {
            o = oNoM2;
          } else {
            Values(m2, kClassMembers, L2);
            Values(m, kClassMembers, L1);
            if (Eq(Get(x, kKindOf), 171965)) Values(x, kClassList, L3);
            sf21422(x, kState, kState);
            double w = Get(x, kClassWord);
            sfTrWord(391445);
            if (Eq(w, noWordA)) return;  // the next step: no outcome, no part B
            double q = sf22997(w);
            sf22673(q, L1, L2, L3, aArg5, aArg6);
            o = oA;
          }
        }
      }
      if (a9) {
        sf21422(x, kClassOutcome, o);
        sf21422(x, kState, kState);
      }
    }
    // Part B: a word step.
    if (!Eq(Get(x, kKindOf), 223511)) return;
    double w = Get(x, kClassWord);
    sfTrCRLF();
    sfTrWord(391477);
    sfTrNum(x);
    sfTrWord(391502);
    sfTrNum(w);
    // The target is read for this step: an exit never updates the target of
    // an earlier step, and a step without one updates no object.
    double t = Get(x, kPartner);
    auto close = [&] {
      sf18500(x, kClassWord);
      sf21422(x, kState, kState);
    };
    auto finish = [&](double o) {
      if (CodeOf(t) != 0) {
        sf21422(t, kClassOutcome, o);
        sf21422(t, kState, kState);
      }
      close();
    };
    if (Eq(w, noW)) {
      sf22818(391510);
      return;
    }
    if (AtLeast(endLevel)) {
      double e = sf18557(w);
      if (Eq(e, noEnd)) return finish(oNoEnd);
      if (sfHasPlainVal(e, 134883) == 1) return finish(oTop);
    }
    if (AtLeast(altLevel) && G89833AtLeast(altLevel2)) {
      if (sfHasPlainVal(w, kOverride) != 1) {
        if (Eq(t, noTarget3)) return close();
        return finish(oNoAlt);
      }
      F = Fon;
    }
    double q = sf22997(w);
    sfTrNum(sf18557(w));
    if (Eq(q, noQ)) {
      sf22818(391673);
      return;
    }
    if (Eq(t, noTarget)) {
      sf23185(w);
      if (oifret == 1) {
        sf22818(391689);
        return finish(oTest);
      }
      sf22818(391728);
      return;
    }
    sfTrCRLF();
    sfTrWord(391735);
    sfTrNum(t);
    double r = sf22530(x, t);
    sfTrCRLF();
    sfTrWord(391748);
    sfTrNum(r);
    if (Eq(r, failed6)) return finish(o6);
    r = sf22521(x, L1, L2, L3);
    if (AtLeast(level7) && Eq(r, failed7)) return finish(o7);
    if (AtLeast(level8) && G89833AtLeast(level8b) && Eq(F, F8)) {
      Values(w, kOverride, L4);
      if (Empty(L4)) return finish(oNoAlts);
      double o = 0.0;
      bool got = false;
      Walk(L4, [&](double y) {
        sf25314(L1, L2);
        if (Empty(L1) || Empty(L2)) return;
        sfTrCRLF();
        sfTrCRLF();
        sfTrWord(391855);
        TraceRecords(L1);
        sfTrWord(119786);
        TraceRecords(L2);
        sfTrWord(391860);
        TraceRecords(L3);
        o = sf22673(q, L1, L2, L3, y, arg8);
        got = true;
      });
      // Without an outcome of its own the step leaves 108818 as it was.
      if (!got) return close();
      sf21422(x, kClassOutcome, o);
      return finish(o);
    }
    double c = Get(w, 97737);
    if (Eq(c, noC)) return finish(oNoC);
    sfTrCRLF();
    sfTrCRLF();
    sfTrWord(391880);
    sfTrNum(w);
    sfTrWord(391888);
    TraceRecords(L1);
    sfTrCRLF();
    sfTrWord(391898);
    TraceRecords(L2);
    sfTrWord(391893);
    TraceRecords(L3);
    sfTrWord(391886);
    sf22812(q);
    sf25314(L1, L2);
    if (AtLeast(level10) && G89833AtLeast(level10b) && (Empty(L1) || Empty(L2))) return finish(o10);
    sfTrCRLF();
    sfTrWord(391804);
    TraceRecords(L1);
    sfTrCRLF();
    sfTrWord(391791);
    TraceRecords(L2);
    sf22673(q, L1, L2, L3, c, arg11);
    sf21422(x, kClassOutcome, o11);
    finish(o11);
  });
  for (double x : {S, L1, L2, L3, L4}) Drop(x);
  return Leave(0.0);
}
