// Record status, evaluation and step history.
//
// A status object keeps its record under 97737, its status words under
// 126028, 157275 and 112378 and its verdict under 100296 (word 103510 yes,
// word 90337 no). sf21408 decides one: in one case it hangs new status
// objects (type word 103635) below it through the link attribute 104685.
// sf22215 evaluates a knowledge record as a whole or attribute by attribute
// and counts the outcomes that were not expected. sf22989 publishes an
// object's word list as the current list (object 227666 under 227066, and
// object 229593 under 98266). sf22569 adds a step to the step history of
// word 179660 and relates the step's entry to an object.
//
// Replacing a value deletes every old value of the attribute first; the
// words of an outcome that are only added leave the old ones in place.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/flag_walks.h"
#include "compiled/startup/startup.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/library/library.h"

namespace record_status {

using namespace library;
using namespace flag_walks;


// The outcome of a status object: status and verdict replaced, the other
// three words added next to what it holds.
struct Outcome {
  double status, mark, verdict, mode;
};
constexpr Outcome kE1{133935, 230826, 90337, 167139};
constexpr Outcome kE3{129373, 230826, 90337, 167139};
constexpr Outcome kE4{129373, 230840, 103510, 167163};

inline double Decide(double a, const Outcome& o) {
  Replace(a, 126028, o.status);
  Store(a, 230819, o.mark);
  Replace(a, kOutcome, o.verdict);
  Store(a, 100366, o.verdict);
  Store(a, 168358, o.mode);
  return 230832;
}

// A sub-object of a for record k: collect-marked, of type 103635, below a.
inline void HangRecordObject(double a, double x, double k) {
  Store(x, kKnowRec, k);
  Store(a, kLink, x);
  Store(x, kCollect, kCollect);
  Store(x, 126028, 133935);
  Store(x, 157275, 114913);
  Store(x, kClass, 103635);
  Store(x, 112378, 94253);
}

}  // namespace record_status

double sf21408(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(record_status, 21408, v1, v2, v3);
  const double noRec = oVC(230539), cStart = oVC(230561), no96 = oVC(230580), c96 = oVC(230589);
  const double no74 = oVC(230606), c74 = oVC(230612), caseB = oVC(230617), caseA = oVC(230625);
  const double sA = oVC(230651), levelA = oVC(230677), secondA = oVC(230682), mYes = oVC(230691);
  const double sB = oVC(230722), levelB = oVC(230747), secondB = oVC(230754), noKk = oVC(230759);
  const double level3 = oVC(230777), no3 = oVC(230789), noPp = oVC(230801);
  double k0 = Get(v1, kKnowRec);
  if (Eq(k0, noRec)) {
    sfPrtWord(230551);
    r7s = Decide(v1, kE3);
    return Leave(r7s);
  }
  double c = cStart;
  double q = Get(k0, kSecondKind);
  if (!Eq(q, no96)) c = c96;
  if (!Eq(Get(k0, kKind), no74)) c = c74;
  if (Eq(c, caseB)) {
    if (!Eq(v3, sB)) {
      sf22015(v2);
      if (BothLevels(levelB, secondB) && Eq(sf29413(v2), 90337)) {
        r7s = Decide(v1, kE1);
        return Leave(r7s);
      }
    }
    Replace(v1, 112378, 148287);
    Replace(v1, 126028, 129373);
    double x1 = sfNewRing();
    Store(x1, kClass, 103635);
    Store(v1, kLink, x1);
    Store(x1, 126028, 129373);
    Store(x1, 157275, 230761);
    Store(x1, 112378, 94253);
    Store(x1, kOutcome, 103510);
    Store(x1, 100366, 103510);
    double kk = Get(v1, kKnowRec), pp = Get(v1, 100666);
    if (Eq(kk, noKk)) {
      // no record to stand for: the second sub-object is not made
      sfPrtWord(230774);
      r7s = Decide(v1, kE1);
      return Leave(r7s);
    }
    double x2 = sfNewRing();
    sf18500(v1, kKnowRec);
    if (AtLevel(level3)) {
      double k3 = Get(q, 230787);
      if (!Eq(k3, no3)) {
        HangRecordObject(v1, sfNewRing(), k3);
        sf22818(230799);
      }
    }
    Delete(v1, kCollect, kCollect);
    HangRecordObject(v1, x2, kk);
    if (!Eq(pp, noPp)) Store(x2, 100666, pp);
    r7s = 230709;
  } else if (Eq(c, caseA)) {
    if (Eq(v3, sA)) {
      sfPrtWord(230673);
      r7s = Decide(v1, kE3);
      return Leave(r7s);
    }
    if (BothLevels(levelA, secondA)) {
      double r = sf21771(k0);
      double m = sf29388(r);
      sf22037(r);
      if (Eq(m, mYes)) {
        r7s = Decide(v1, kE4);
        return Leave(r7s);
      }
    }
    sf22005(v2);
    Replace(v1, 112378, 94253);
    Replace(v1, 126028, 129373);
    Replace(v1, 157275, 114913);
    r7s = 230709;
  } else {
    r7s = Decide(v1, kE3);
  }
  return Leave(r7s);
}

double sf22215(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(record_status, 22215, v1, v2, v3);
  const double delStart = oVC(234942), noKind = oVC(228724), noEntries = oVC(232171), delCopy = oVC(232029);
  const double noOwner = oVC(229779), noAnswer = oVC(234709), noVerb = oVC(234864);
  const double level = oVC(234894), number = oVC(234924), notCounted = oVC(235064), plain = oVC(235134);
  const double delIf = oVC(235219);
  double r = v1, del = delStart;
  double k = Get(r, kKind);
  if (!Eq(k, noKind)) {
    if (!Eq(Get(r, kEntries), noEntries)) {
      sfTrWord(232770);
      del = delCopy;
      r = sf21771(r);
    }
    double w = Get(r, kSubject);
    if (Eq(w, noOwner)) {
      // nothing to evaluate
    } else if (!Eq(k, 181023)) {
      sfTrWord(234629);
      double r2 = sf21756(r);
      double x = sf18573(r2, k, v3);
      // the builder hands back the record itself when it is in entry form
      // already: only a record it made is deleted here
      if (!Eq(r2, r)) sf22037(r2);
      sfTrWord(234694);
      sf22805(x);
      if (!Eq(x, noAnswer)) {
        sf21885(w, k, v2);
        for (double t : {234819.0, w, k, v2}) sfTrWord(t);
      }
    } else {
      double A = Ring();
      sfSelPlain(r, A);
      Walk(A, [&](double t) {
        sf19313(t);
        if (oifret == 1) return;
        if (Eq(t, kSubject) || Eq(t, kKind) || Eq(t, kSecondKind)) return;
        if (Eq(Get(t, 154831), noVerb)) return;
        if (AtLevelGuarded(level, number) && sfNeInt(sf24752(t), 1) == 1) return;
        double v = Get(r, t);
        double x = sf22728(w, t, v, v3);
        sfTrWord(235054);
        sfTrNum(x);
        if (Eq(x, notCounted)) return;
        if (!Eq(t, plain)) {
          sf21885(w, t, v2);
          for (double u : {235209.0, w, t, v2}) sfTrWord(u);
        }
      });
      Drop(A);
    }
  }
  if (Eq(del, delIf)) sf22037(r);
  return Leave(r7s);
}

double sf22989(double v1, double v2) {
  VORN_ENTER_ANSWER(record_status, 22989, v1, v2);
  const double closed = oVC(229676), level = oVC(228551);
  const double level5 = oVC(230075), number5 = oVC(230907), level6 = oVC(231532), number6 = oVC(232407);
  sfClearRing(v2);
  double C = Ring();
  Values(v1, 233456, C);
  if (Eq(Get(v1, 232085), closed)) {
    sfPrtWord(232290);
  } else {
    sfCpyAry(C, v2);
    if (AtLevel(level)) {
      sf18500(227666, 227066);
      sf18500(229593, 98266);
    } else {
      if (AtLevelGuarded(level5, number5)) {
        sfApndVal(177189, v2);
        sfUniqAry(v2);
      }
      if (AtLevelGuarded(level6, number6)) {
        sf18500(227666, 227066);
        sf18500(229593, 98266);
      }
    }
    sf19567(227666, 227066, v2);
    sf19567(229593, 98266, v2);
  }
  Drop(C);
  return Leave(r7s);
}

double sf22569(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(record_status, 22569, v1, v2, v3, v4, v5, v6);
  (void)v1;  // not read
  (void)v2;
  (void)v5;
  (void)v6;
  const double sel1 = oVC(226212), noG = oVC(222989), sel5 = oVC(227565), show6 = oVC(223243);
  const double number7 = oVC(226050), show8 = oVC(226878), sel8 = oVC(224217), noEntry = oVC(228041);
  const double sel10 = oVC(227591), sel12 = oVC(224209), noPeer = oVC(230414);
  double r7s = 0.0;
  const double o = v3, w = v4;
  // a trace word written only under its own value of the trace selector
  auto traceIf = [](double word, double sel) {
    if (Eq(g90663, sel)) sfTrWord(word);
  };
  if (Eq(w, 172008) || Eq(w, 171965)) {
    return Leave(r7s);
  }
  traceIf(226171, sel1);
  double L = Ring(), S = Ring();
  Values(227666, 227066, L);
  sfTrWord(226087);
  sf22812(L);
  sfTrWord(150050);
  double g = sf22997(o);
  if (Eq(g, noG)) {
    sf22818(227440);
  } else {
    traceIf(227765, sel5);
    sf25150(227865, show6);
    double s = sf20875(179660, L, number7, 195965, g, o, S);
    sf25150(227215, show8);
    traceIf(227616, sel8);
    double e = FirstHolder(s, 143153);
    if (Eq(e, noEntry)) {
      sf22818(227541);
    } else {
      traceIf(227341, sel10);
      if (Eq(w, 199043)) Store(e, 171958, 199043);
      if (Eq(w, 223511)) {
        if (Eq(g90663, sel12)) {
          sfTrWord(230207);
          sfTrNum(e);
          sfTrNum(o);
        }
        Store(e, 171958, 223511);
      }
      Store(e, 171513, 171888);
      sfTrWord(230087);
      if (Eq(w, 223511)) {
        Store(o, 182359, e);
        Store(e, 186295, o);
      }
      sfTrWord(230113);
      if (Eq(w, 199043)) {
        Store(o, 183232, e);
        sfTrWord(227322);
        double p = Get(o, 182359);
        if (Eq(p, noPeer)) {
          sfPrtWord(229960);
        } else {
          Store(e, 185870, p);
          Store(p, 185720, e);
          Store(o, 183232, e);
          sfTrWord(227721);
          sf24996(s);
          sfTrWord(228560);
        }
      }
    }
  }
  Drop(S);
  Drop(L);
  return Leave(r7s);
}
