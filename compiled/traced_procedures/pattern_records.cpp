// Three-part pattern records: made for the members of a group, folded into
// pattern records of the group, generalised over the pairs of their third
// parts, and the match-ratio test of a record against the record derived
// from its subject. Beside them, the pairs common to the members of a group.
//
// A pattern record holds up to three part records, under 162909, 97837 and
// 98162; each part is a pair record (108574 = 181023) whose subject (135140)
// is the object it was made for. A triple ring lists triples three cells at
// a time: subject, attribute, value.
#include "compiled/link_closures/link_closures.h"
#include "compiled/link_closures/triple_rings.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/topic_runs/topic_runs.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace pattern_records {

using namespace library;
using library::Empty;
using triple_rings::WalkTriples;

constexpr UL kGenMark = 374834, kGenMark2 = 378234;
// A fold repeated this many times without its end answer stops and says so.
constexpr long kFoldCap = 10000;

inline double Copy(double from) {
  double r = Ring();
  sfCpyAry(from, r);
  return r;
}
inline void Append(double v, double r) { sfApndVal(v, r); }

// D keeps what it shares with C: the matching triples of C against D's old
// content.
inline void Narrow(double C, double D) {
  double T = Copy(D);
  sf29280(C, T, D);
  Drop(T);
}

}  // namespace pattern_records

double sf29233(double v1, double v2) {
  VORN_ENTER(pattern_records, 29233, v1, v2);
  const double done = oVC(375904);
  double P = Ring();
  Holders(v1, kSubject, P);
  sfClearRing(v2);
  Walk(P, [&](double o) { AddHolders(o, kSubRecords, v2); });
  sfUniqAry(v2);
  Drop(P);
  return Leave(done);
}

double sf29306(double v1, double v2, double v3, double v4) {
  VORN_ENTER(pattern_records, 29306, v1, v2, v3, v4);
  const double len1 = oVC(374343), len2 = oVC(371449), len3 = oVC(374565), none = oVC(375690);
  const double step = oVC(10289);
  struct Part {
    double ring;
    UL atr;
    double start, limit;
    UL message;
    double lit;
  } const parts[] = {
      {v2, kReferTo, oVC(373597), oVC(375993), 375561, oVC(377027)},
      {v3, kReferToToo, oVC(375009), oVC(371236), 374367, oVC(374936)},
      {v4, kSubRecords, oVC(371358), oVC(375313), 376026, oVC(374974)},
  };
  if (Eq(sfRingLen(v2), len1) && Eq(sfRingLen(v3), len2) && Eq(sfRingLen(v4), len3)) {
    return Leave(none);
  }
  double p = sfNewRing();
  for (const Part& part : parts) {
    if (Empty(part.ring)) continue;
    double q = sfNewRing();
    Store(p, part.atr, q);
    Store(q, kKind, kPairKind);
    Store(q, kSubject, v1);
    double n = part.start;
    bool over = false;
    WalkTriples(part.ring, [&](double, double a, double v) {
      n = sfplus(n, step);
      if (sfGeInt(n, part.limit) == 1) {
        over = true;
        return false;
      }
      Store(q, a, v);
      return true;
    });
    if (over) {
      sf22818(part.message);
      return Leave(part.lit);
    }
  }
  return Leave(p);
}

double sf29364(double v1, double v2, double v3, double v4) {
  VORN_ENTER(pattern_records, 29364, v1, v2, v3, v4);
  const double done = oVC(379708);
  double v = sf29376(v4, v3);
  Store(v1, v2, v);
  return Leave(done);
}

double sf29376(double v1, double v2) {
  VORN_ENTER(pattern_records, 29376, v1, v2);
  const double fewest = oVC(372498), few = oVC(377763), noSecond = oVC(379296);
  const double start = oVC(378365), step = oVC(10289), limit = oVC(376482), over = oVC(375267);
  if (sfLtInt(sfRingLen(v2), fewest) == 1) {
    return Leave(few);
  }
  double q = sfNewRing();
  double s = First(v2);
  Store(q, kKind, kPairKind);
  Store(q, kSubject, s);
  if (!Eq(v1, noSecond)) Store(q, kSecond, v1);
  double n = start;
  bool stopped = false;
  WalkTriples(v2, [&](double subj, double a, double v) {
    n = sfplus(n, step);
    if (sfGeInt(n, limit) == 1) {
      stopped = true;
      return false;
    }
    if (Eq(subj, s)) Store(q, a, v);
    return true;
  });
  if (stopped) {
    sf22818(378899);
    return Leave(over);
  }
  return Leave(q);
}

double sf29253(double v1, double v2, double v3, double v4, double v5, double v6) {
  VORN_ENTER(pattern_records, 29253, v1, v2, v3, v4, v5, v6);
  const double best0 = oVC(376780), bx0 = oVC(376565), by0 = oVC(371794);
  const double failed = oVC(376634), sFailed = oVC(374148), sNone12 = oVC(374941), sNone3 = oVC(374891);
  const double noX = oVC(374841), rNoX = oVC(374591), noY = oVC(374416), rNoY = oVC(374441);
  const double few = oVC(374266), first = oVC(373613), narrow = oVC(376047);
  double best = best0, bx = bx0, by = by0;
  double C1 = Ring(), C2 = Ring(), C3 = Ring();
  Walk(v1, [&](double x) {
    Walk(v2, [&](double y) {
      double res = sf29262(x, y, C1, C2, C3);
      double score = 0.0;
      if (Eq(res, failed))
        score = sFailed;
      else if (Empty(C1) && Empty(C2))
        score = sNone12;
      else if (Empty(C3))
        score = sNone3;
      else
        score = sfplus(sfplus(sfRingLen(C1), sfRingLen(C2)), sfRingLen(C3));
      if (sfGtInt(score, best) == 1) {
        best = score;
        bx = x;
        by = y;
      }
    });
  });
  double r7s = bx;
  if (Eq(bx, noX)) {
    r7s = rNoX;
  } else if (Eq(by, noY)) {
    r7s = rNoY;
  } else {
    sf29262(bx, by, C1, C2, C3);
    if (sfLeInt(v3, few) == 1) sf22818(371321);
    if (Eq(v3, first)) {
      sfCpyAry(C1, v4);
      sfCpyAry(C2, v5);
      sfCpyAry(C3, v6);
    } else if (sfGeInt(v3, narrow) == 1) {
      Narrow(C1, v4);
      Narrow(C2, v5);
      Narrow(C3, v6);
    }
  }
  Drop(C1);
  Drop(C2);
  Drop(C3);
  return Leave(r7s);
}

double sf29287(double v1, double v2, double v3) {
  VORN_ENTER(pattern_records, 29287, v1, v2, v3);
  const double noMembers = oVC(372621), n0 = oVC(374406), s0 = oVC(344062), skip = oVC(374095);
  const double step = oVC(10289), emptyState = oVC(374220), firstMember = oVC(369546);
  const double failed = oVC(348737), failState = oVC(373508), second = oVC(372103);
  const double endState = oVC(375712), rEnd = oVC(371847), noRecord = oVC(376087);
  const double none = oVC(374587), rNone = oVC(372448), stop = oVC(374174);
  double M = Ring();
  Values(v1, kMembers, M);
  if (Empty(M)) {
    Drop(M);
    return Leave(noMembers);
  }
  double n = n0, s = s0;
  double W = Ring(), N = Ring(), X = Ring(), D1 = Ring(), D2 = Ring(), D3 = Ring();
  // r: the candidate of the last choice; none before the first choice.
  double r = 0.0;
  bool chosen = false;
  Walk(M, [&](double v) {
    if (Eq(s, skip)) return;
    n = sfplus(n, step);
    sf29233(v, N);
    sfAryDiff(N, v2, X);
    sfCpyAry(X, N);
    if (Empty(N)) s = emptyState;
    if (Eq(n, firstMember)) {
      sfCpyAry(N, W);
      return;
    }
    sfCpyAry(W, X);
    r = sf29253(X, N, n, D1, D2, D3);
    chosen = true;
    if (Eq(r, failed)) {
      s = failState;
      return;
    }
    sfClearRing(W);
    Append(r, W);
    if (Eq(n, second)) Append(r, v2);
  });
  double r7s = 0.0;
  if (Eq(s, endState)) {
    r7s = rEnd;
  } else {
    double p = sf29306(v1, D1, D2, D3);
    if (!Eq(p, noRecord)) Append(p, v3);
    // Without a choice there is no candidate to mark as used, and another
    // fold could choose none either: the answer that ends the folds.
    if (chosen) {
      Append(r, v2);
      sfUniqAry(v2);
    }
    if (Eq(p, none))
      r7s = rNone;
    else
      r7s = chosen ? r : stop;
  }
  for (double x : {M, W, N, X, D1, D2, D3}) Drop(x);
  return Leave(r7s);
}

double sf29295(double v1) {
  VORN_ENTER(pattern_records, 29295, v1);
  const double n0 = oVC(372551), stop = oVC(374174), step = oVC(10289);
  double U = Ring(), P = Ring();
  double n = n0;
  for (long k = 0;; ++k) {
    if (k == kFoldCap) {
      ErMsg("Er.sf29295.FoldOvr");
      break;
    }
    double r = sf29287(v1, U, P);
    if (Eq(r, stop)) break;
    n = sfplus(n, step);
  }
  Drop(U);
  Drop(P);
  return Leave(n);
}

double sf29324(double v1) {
  VORN_ENTER(pattern_records, 29324, v1);
  const double done = oVC(378924);
  double K = Ring();
  WalkPairs(v1, [&](double x, double y) {
    if (sfIsNumAtr(x) == 1) return;
    if (Eq(Get(x, 378922), 378922)) return;
    Append(x, K);
    Append(y, K);
  });
  sfCpyAry(K, v1);
  Drop(K);
  return Leave(done);
}

double sf29315(double v1, double v2) {
  VORN_ENTER(pattern_records, 29315, v1, v2);
  const double n0 = oVC(375694), s0 = oVC(377495), skip = oVC(377520), noPairs = oVC(377580);
  const double filtered = oVC(377615), step = oVC(10289), firstMember = oVC(377725), none = oVC(377755);
  double n = n0, s = s0;
  double P = Ring(), C = Ring(), T = Ring();
  Walk(v2, [&](double v) {
    if (Eq(s, skip)) return;
    sfSelPairs(v, P);
    if (Empty(P)) {
      s = noPairs;
      return;
    }
    sf29324(P);
    if (Empty(P)) {
      s = filtered;
      return;
    }
    n = sfplus(n, step);
    if (Eq(n, firstMember)) {
      sfCpyAry(P, C);
    } else {
      sfCpyAry(C, T);
      sf26838(T, P, C);
    }
  });
  double r7s = s;
  if (Empty(C)) {
    r7s = none;
  } else {
    WalkPairs(C, [&](double x, double y) { Store(v1, x, y); });
    Walk(v2, [&](double v) { Store(v1, kMembers, v); });
  }
  Drop(P);
  Drop(C);
  Drop(T);
  return Leave(r7s);
}

double sf29346(double v1, double v2) {
  VORN_ENTER_ANSWER(pattern_records, 29346, v1, v2);
  const double noMembers = oVC(380154), plain = oVC(379984), rPlain = oVC(380084), common = oVC(380109);
  if (Empty(v2)) {
    r7s = noMembers;
  } else if (Eq(v1, plain)) {
    r7s = rPlain;
  } else if (Eq(sf29315(v1, v2), common)) {
    r7s = sf29295(v1);
  }
  return Leave(r7s);
}

double sf29338(double v1) {
  VORN_ENTER(pattern_records, 29338, v1);
  const double done = oVC(378404);
  Walk(v1, [](double v) {
    double h = sfNewRing();
    Store(h, 101006, v);
  });
  return Leave(done);
}

double sf29355(double v1, double v2, double v3, double v4) {
  VORN_ENTER(pattern_records, 29355, v1, v2, v3, v4);
  const double fewest = oVC(376090), few = oVC(378624), n0 = oVC(375185), step = oVC(10289);
  const double limit = oVC(378867), over = oVC(376647), noCommon = oVC(377848), low = oVC(378681);
  const double first = oVC(366629), narrow = oVC(375529);
  double R1 = Ring(), R2 = Ring(), R3 = Ring(), O = Ring(), M = Ring();
  double C1 = Ring(), C2 = Ring(), C3 = Ring(), D1 = Ring(), D2 = Ring(), D3 = Ring();
  Holders(v4, v3, R1);
  Holders(v1, kSubject, R2);
  sfAryIntsct(R1, R2, R3);
  Walk(R3, [&](double o) { AddHolders(o, kSubRecords, O); });
  sfUniqAry(O);
  Walk(O, [&](double x) {
    if (Eq(Get(x, kGenMark), kGenMark)) Append(x, M);
  });
  double r7s = 0.0;
  bool made = false;
  if (sfLtInt(sfRingLen(M), fewest) == 1) {
    r7s = few;
  } else {
    double x1 = First(M), n = n0;
    bool stopped = false, firstCell = true;
    Walk(M, [&](double y) {
      if (stopped) return;
      if (firstCell) {
        firstCell = false;
        return;
      }
      n = sfplus(n, step);
      if (sfGeInt(n, limit) == 1) {
        sf22818(374601);
        r7s = over;
        stopped = true;
        return;
      }
      sf29262(x1, y, C1, C2, C3);
      if (Empty(C3)) {
        r7s = noCommon;
        stopped = true;
        return;
      }
      if (sfLeInt(n, low) == 1) sf22818(371321);
      if (Eq(n, first)) {
        sfCpyAry(C1, D1);
        sfCpyAry(C2, D2);
        sfCpyAry(C3, D3);
      }
      if (sfGeInt(n, narrow) == 1) {
        Narrow(C1, D1);
        Narrow(C2, D2);
        Narrow(C3, D3);
      }
    });
    made = !stopped;
  }
  if (made) {
    double p = sfNewRing();
    Store(p, kGenMark, kGenMark);
    Store(p, kGenMark2, kGenMark2);
    sf29364(p, kReferTo, D1, v2);
    sf29364(p, kReferToToo, D2, v2);
    sf29364(p, kSubRecords, D3, v2);
    r7s = p;
  }
  for (double x : {R1, R2, R3, O, M, C1, C2, C3, D1, D2, D3}) Drop(x);
  return Leave(r7s);
}

double sf29425(double v1, double v2) {
  VORN_ENTER(pattern_records, 29425, v1, v2);
  const double noOwner = oVC(379875), done = oVC(380264);
  double P = Ring(), Q = Ring(), S = Ring();
  Holders(v1, kSubject, P);
  Walk(P, [&](double o) {
    if (Eq(FirstHolder(o, kSubRecords), noOwner)) return;
    sfSelPairs(o, S);
    sfApA(S, Q);
  });
  if (!Empty(Q)) WalkPairs(Q, [&](double c, double d) { sf29355(v1, v2, c, d); });
  Drop(P);
  Drop(Q);
  Drop(S);
  return Leave(done);
}

double sf29388(double v1) {
  VORN_ENTER(pattern_records, 29388, v1);
  const double c1 = oVC(380754), r1 = oVC(380759), noSubject = oVC(380764), c2 = oVC(380785), r2 = oVC(380790);
  const double mode = oVC(380795), noRecord = oVC(380800), c3 = oVC(380805), r3 = oVC(380810);
  const double c4 = oVC(380815), r4 = oVC(380820), per = oVC(380825), share = oVC(380830);
  const double cYes = oVC(380835), rYes = oVC(380863), cNo = oVC(380875), rNo = oVC(380881);
  double T1 = Ring(), T2 = Ring(), T3 = Ring();
  double cond = 0.0, r7s = 0.0;
  sf23635(v1, T1);
  double s = First(T1);
  if (Empty(T1)) {
    cond = c1;
    r7s = r1;
  } else if (Eq(s, noSubject)) {
    cond = c2;
    r7s = r2;
  } else {
    double y = sf28476(s, mode);
    if (Eq(y, noRecord)) {
      cond = c3;
      r7s = r3;
    } else {
      sf23635(y, T2);
      if (Empty(T2)) {
        cond = c4;
        r7s = r4;
      } else {
        double n = sfdiv(sfRingLen(T2), per);
        sfClearRing(T3);
        double m = sf29402(T2, T1, T3, 356892);
        double q = sfdiv(m, n);
        bool ok = sfGeReal(q, share) == 1;
        cond = ok ? cYes : cNo;
        r7s = ok ? rYes : rNo;
      }
    }
  }
  Drop(T1);
  Drop(T2);
  Drop(T3);
  sDSR();
  oifret = CodeOf(cond);
  return r7s;
}
