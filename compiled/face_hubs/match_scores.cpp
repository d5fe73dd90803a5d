// The match of one knowledge object against another by their attribute/
// value pairs (sf32460): an exclusion test, then either the check of the
// pairs whose attributes stand for others or the weighted share of a's
// pairs that b matches; the verdict goes to TLan global 88741. And the
// retrieval over several patterns whose answer sets are combined by
// intersection or union (sf32538). Each trace block runs when global 88614
// equals its switch literal.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/model_blocks/model_blocks.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace match_scores {

using namespace library;

// The trace block of switch s runs when global 88614 equals it.
inline bool TraceOn(double s) { return Eq(g88614, s); }

// A line break and the word w in the trace.
inline void Line(double w) {
  sfTrCRLF();
  sfTrWord(w);
}

// A line break, word w, the words of ring r and the closing word.
inline void RingLine(double w, double r) {
  Line(w);
  sf22812(r);
  sfTrWord(kEnd);
}

// The called test answered yes (its condition word is 1).
inline bool Yes() { return oifret == 1; }

}  // namespace match_scores

double sf32460(double v1, double v2, double v3, double v4, double v5) {
  VORN_ENTER(match_scores, 32460, v1, v2, v3, v4, v5);
  const double noExclusion = oVC(507730), oneWay = oVC(507739), excluded = oVC(507769),
               vExcluded = oVC(507776), rExcluded = oVC(507781), sStart = oVC(507839), sPass = oVC(507857),
               sNot888 = oVC(507919), noStandFor = oVC(508001), sNotStand = oVC(508029),
               sTested = oVC(508039), vFits = oVC(508043), rFits = oVC(508048), vNot = oVC(508064),
               rNot = oVC(508071), w888 = oVC(508198), tStart = oVC(508203), mStart = oVC(508208),
               wMissing = oVC(508256), wInstead = oVC(508284), scale = oVC(508241), vReached = oVC(508192),
               vShort = oVC(508232);
  const double t1 = oVC(507706), t2 = oVC(507718), t3 = oVC(507744), t4 = oVC(507821), t5 = oVC(507846),
               t6 = oVC(507890), t7 = oVC(507929), t8 = oVC(507962), t9 = oVC(507974), t10 = oVC(508007),
               t11 = oVC(508018), t12 = oVC(508076), t13 = oVC(508220), t14 = oVC(508289), t15 = oVC(508212);
  double A = Ring(), B = Ring();
  sfSelPairs(v1, A);
  sfSelPairs(v2, B);
  if (TraceOn(t1)) RingLine(507716, A);
  if (TraceOn(t2)) RingLine(507728, B);
  auto leave = [&](double verdict, double r) {
    g88741 = verdict;
    Drop(A);
    Drop(B);
    return Leave(r);
  };
  if (!Eq(v5, noExclusion)) {
    double x = sf32497(v1, v2, A, B, oneWay);
    if (TraceOn(t3)) {
      Line(507755);
      sfTrNum(x);
    }
    if (Eq(x, excluded)) return leave(vExcluded, rExcluded);
  }
  sf32505(v1);
  if (Yes()) {
    if (TraceOn(t4)) Line(507837);
    double s = sStart;
    WalkPairs(A, [&](double t, double v) {
      if (TraceOn(t5)) {
        Line(507855);
        sfTrWord(t);
        sfTrWord(v);
      }
      if (Eq(s, sPass) || sfIsNumAtr(t) == 1) return;
      if (Eq(t, 507888)) {
        sf32472(t, v, B);
        if (Yes()) return;
        if (TraceOn(t6)) {
          Line(507917);
          sfTrNum(s);
        }
        s = sNot888;
        return;
      }
      if (!Eq(Get(t, 489679), 108574)) {
        if (TraceOn(t7)) Line(507960);
        return;
      }
      sf32522(t);
      if (!Yes()) {
        if (TraceOn(t8)) Line(507972);
        return;
      }
      sf29217(t, v, B);
      if (Yes()) return;
      if (TraceOn(t9)) Line(507998);
      double u = Get(t, 472216);
      if (Eq(u, noStandFor)) {
        s = sNotStand;
        return;
      }
      if (TraceOn(t10)) {
        Line(508016);
        sfTrWord(u);
      }
      sf32472(u, v, B);
      if (Yes()) return;
      if (TraceOn(t11)) Line(508027);
      s = sNotStand;
    });
    if (Eq(s, sTested)) return leave(vFits, rFits);
    return leave(vNot, rNot);
  }
  if (TraceOn(t12)) Line(508196);
  double T = tStart, M = mStart, w = 0.0;
  WalkPairs(A, [&](double t, double v) {
    if (TraceOn(t13)) {
      Line(508229);
      sfTrWord(t);
      sfTrWord(v);
    }
    auto report = [&] {
      if (!TraceOn(t14)) return;
      Line(508242);
      sfTrReal(T);
      sfTrReal(M);
      sfTrReal(w);
    };
    if (sfIsNumAtr(t) == 1) return report();
    if (Eq(t, 507888)) {
      w = w888;
    } else {
      if (!Eq(Get(t, 489679), 108574)) return report();
      w = sf32574(t, v4);
      if (Eq(w, wMissing)) {
        sfTrCRLF();
        sf22818(508282);
        sf22818(t);
        w = wInstead;
      }
    }
    T = sfplus(T, w);
    sf32472(t, v, B);
    if (Yes()) M = sfplus(M, w);
    report();
  });
  double score = sfmulti(sfdiv(M, T), scale);
  double verdict = GeReal(score, v3) ? vReached : vShort;
  if (TraceOn(t15)) {
    Line(508182);
    sfTrReal(score);
  }
  return leave(verdict, score);
}

double sf32538(double v1, double v2, double v3, double v4, double v5, double v6, double v7, double v8) {
  VORN_ENTER(match_scores, 32538, v1, v2, v3, v4, v5, v6, v7, v8);
  const double start = oVC(509866), skipEmpty = oVC(509893), first = oVC(509898), intersect = oVC(509903),
               unite = oVC(509928), step = oVC(10289), t1 = oVC(509871), t2 = oVC(509882), t3 = oVC(509942),
               t4 = oVC(509971);
  double R = Ring(), Acc = Ring(), T = Ring();
  double n = start;
  Walk(v1, [&](double p) {
    if (TraceOn(t1)) {
      Line(509880);
      sf22812(p);
      sfTrWord(kEnd);
    }
    sf32530(p, v2, v3, v4, v5, R);
    if (TraceOn(t2)) RingLine(509891, R);
    if (!(Empty(R) && Eq(v6, skipEmpty))) {
      n = sfplus(n, step);
      if (Eq(n, first)) {
        sfCpyAry(R, Acc);
      } else {
        if (Eq(v7, intersect)) {
          sfAryIntsct(R, Acc, T);
          sfUniqAry(T);
        }
        if (Eq(v7, unite)) {
          sfAryUnion(R, Acc, T);
          sfUniqAry(T);
        }
        sfCpyAry(T, Acc);
      }
    }
    if (TraceOn(t3)) {
      Line(509958);
      sfTrNum(n);
      sfTrWord(509969);
      sf22812(T);
      sfTrWord(kEnd);
    }
    if (TraceOn(t4)) RingLine(509994, Acc);
  });
  sfCpyAry(Acc, v8);
  Drop(R);
  Drop(Acc);
  Drop(T);
  return Leave(v8);
}
