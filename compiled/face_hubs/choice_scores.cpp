// Scoring and choosing an alternative of a choice record: sf32856 runs the
// scoring word of the proposed verb on an alternative's action record and
// keeps the score on its wrapper; sf28911 takes the wrapper with the highest
// score, marks its step relation record, has the rule's relation record
// built and dissolves the choice (sf28918). Each trace line is written only
// when TLan global 88690 equals its literal.
#include "compiled/block_axes/block_axes.h"
#include "compiled/face_hubs/face_hubs.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

namespace choice_scores {

using namespace library;

// The trace line of switch s runs when global 88690 equals it.
inline bool TraceOn(double s) { return Eq(g88690, s); }

// A word and a value in the trace.
inline void TraceWord(double w, double x) {
  sfTrWord(w);
  sf22805(x);
}

// A word, the words of ring r and the closing word in the trace.
inline void TraceRing(double w, double r) {
  sfTrWord(w);
  sf22812(r);
  sfTrWord(kEnd);
}

}  // namespace choice_scores

double sf32856(double v1) {
  VORN_ENTER(choice_scores, 32856, v1);
  const double noChoice = oVC(529709), paused = oVC(536183), rPaused = oVC(536933), noRecord = oVC(525593),
               rNoRecord = oVC(533657), found0 = oVC(534282), searching = oVC(536782), noVerb = oVC(538868),
               rNoVerb = oVC(538963), noScoring = oVC(539103), rNoScoring = oVC(539243),
               noFirst = oVC(535553), rNoFirst = oVC(539228), noSecond = oVC(539173), third1 = oVC(539053),
               third2 = oVC(538938), mark = oVC(538983), t1 = oVC(539850), t2 = oVC(526973), t3 = oVC(532808),
               t4 = oVC(534433), t5 = oVC(526713), t6 = oVC(538998), t7 = oVC(539123);
  if (TraceOn(t1)) TraceWord(528459, v1);
  if (!Holds(v1, 134883)) return Leave(noChoice);
  if (Eq(g88160, paused)) return Leave(rPaused);
  if (TraceOn(t2)) TraceWord(532058, v1);
  if (TraceOn(t3)) TraceWord(534183, Get(v1, 100296));
  double K = Get(v1, 97737);
  if (Eq(K, noRecord)) {
    sfTrCRLF();
    sf22818(533157);
    return Leave(rNoRecord);
  }
  if (TraceOn(t4)) TraceWord(535933, Get(v1, 100296));
  double A = Ring();
  sfSelPlain(K, A);
  double v = found0;
  Walk(A, [&](double w) {
    if (!Eq(v, searching)) return;
    if (Eq(Get(w, 489679), 108574)) v = w;
  });
  Drop(A);
  if (Eq(v, noVerb)) {
    sf22818(538953);
    return Leave(rNoVerb);
  }
  if (TraceOn(t5)) {
    TraceWord(538838, v);
    sf22805(v1);
  }
  double f = Get(v, 361910);
  if (Eq(f, noScoring)) {
    sf22818(539213);
    return Leave(rNoScoring);
  }
  if (TraceOn(t6)) {
    TraceWord(539073, v);
    sf22805(f);
  }
  double p = Get(K, kSecond), q = Get(K, kSubject);
  if (Eq(q, noFirst)) {
    sf22818(535114);
    return Leave(rNoFirst);
  }
  double s = !Eq(p, noSecond) ? sf32865(p, q, f, third1) : sf32873(q, f, third2);
  ReplaceNumber(v1, 108139, s);
  g88229 = mark;
  if (TraceOn(t7)) {
    TraceWord(538933, s);
    sf22805(v1);
  }
  return Leave(s);
}

double sf28911(double v1) {
  VORN_ENTER(choice_scores, 28911, v1);
  const double noChoice = oVC(527003), rNoChoice = oVC(533439), rNoWrappers = oVC(531788),
               posStart = oVC(535038), step = oVC(10289), bestStart = oVC(533038), wrapperStart = oVC(533913),
               bestPosStart = oVC(536788), flagStart = oVC(532413), flagStop = oVC(528854),
               noScore = oVC(534452), giveUp = oVC(535851), rGiveUp = oVC(528564), chosen = oVC(527368),
               level = oVC(533262), later = oVC(533538), pausedMark = oVC(533189), done = oVC(533064),
               result = oVC(531689), t1 = oVC(534564), t2 = oVC(535814), t3 = oVC(532012), t4 = oVC(529939),
               t5 = oVC(526818), t6 = oVC(532795), t7 = oVC(531637), t8 = oVC(534163);
  double P = Get(v1, 134883);
  if (Eq(P, noChoice)) return Leave(rNoChoice);
  double G = Ring(), W = Ring();
  auto leave = [&](double r) {
    Drop(G);
    Drop(W);
    return Leave(r);
  };
  Values(P, 358700, G);
  Values(P, 394891, W);
  if (TraceOn(t1)) TraceRing(535564, W);
  if (TraceOn(t2)) TraceRing(536814, G);
  if (Empty(W)) {
    sfTrCRLF();
    sf22818(529373);
    return leave(rNoWrappers);
  }
  double pos = posStart, best = bestStart, bestWrapper = wrapperStart, bestPos = bestPosStart, flag = flagStart;
  Walk(W, [&](double n) {
    pos = sfplus(pos, step);
    if (Eq(flag, flagStop)) return;
    if (TraceOn(t3)) TraceWord(533512, n);
    if (!Holds(n, 108139)) {
      flag = noScore;
      return;
    }
    double s = Get(n, 108139);
    if (TraceOn(t4)) {
      sfTrWord(531749);
      sfTrReal(s);
    }
    if (GtReal(s, best)) {
      best = s;
      bestWrapper = n;
      bestPos = pos;
    }
  });
  if (Eq(flag, giveUp)) return leave(rGiveUp);
  double g = sfNthVal(G, bestPos);
  if (TraceOn(t5)) TraceWord(535603, g);
  // A best position that names no relation record marks nothing.
  if (CodeOf(g) != 0) Store(g, 108911, chosen);
  if (Ge(g90695, level)) {
    double Q = Get(bestWrapper, 134883);
    double second = Get(Q, 368106), first = Get(Q, 368077), rule = Get(Q, 388107);
    double A = Ring();
    Values(Q, 351842, A);
    double alt = sfNthVal(A, bestPos);
    Drop(A);
    if (TraceOn(t6)) {
      TraceWord(531887, bestWrapper);
      sf22805(second);
    }
    if (TraceOn(t7)) TraceWord(534288, first);
    if (TraceOn(t8)) {
      TraceWord(532939, alt);
      sf22805(rule);
    }
    if (Ge(g90695, later))
      sf32816(bestWrapper, second, first, alt, rule);
    else
      sf30095(bestWrapper, second, first, alt, rule);
  }
  sf28918(v1, g);
  g88229 = pausedMark;
  g88160 = done;
  return leave(result);
}

double sf28918(double v1, double v2) {
  VORN_ENTER(choice_scores, 28918, v1, v2);
  const double pos1 = oVC(536713), pos2 = oVC(528479), level1 = oVC(528243), none1a = oVC(531687),
               none1b = oVC(533562), none1c = oVC(525948), level2 = oVC(534150), level2b = oVC(532355),
               none2a = oVC(537000), none2b = oVC(531752), none2c = oVC(529904), result = oVC(534100),
               t1 = oVC(535029), t2 = oVC(534213), t3 = oVC(535463);
  double P = Get(v1, 134883);
  double G = Ring(), W = Ring(), D = Ring();
  Values(P, 358700, G);
  Values(P, 394891, W);
  Walk(W, [&](double n) {
    if (TraceOn(t1)) TraceRing(533963, n);
    Delete(n, 134883, P);
    sfDelAtr(n, 108139);
    Delete(P, 394891, n);
  });
  if (TraceOn(t2)) TraceRing(535213, P);
  for (double a : {358700.0, 351842.0, 368187.0, 388107.0}) sf18500(P, a);
  sfDelAtr(P, 108133);
  sf21844(P);
  sfFreeIfEmpty(P);
  Walk(G, [&](double g) {
    if (Eq(g, v2)) return;
    if (TraceOn(t3)) TraceRing(536463, g);
    double m = Get(g, 97837);
    Values(g, kSubRecords, D);
    double k1 = sfNthVal(D, pos1), k2 = sfNthVal(D, pos2);
    sf18500(g, 97837);
    sf18500(g, kSubRecords);
    sf21844(g);
    sfFreeIfEmpty(g);
    if (Ge(g90695, level1)) {
      if (!Eq(m, none1a)) sf32638(m);
      if (!Eq(k1, none1b)) sf32638(k1);
      if (!Eq(k2, none1c)) sf32638(k2);
    } else if (Ge(g90695, level2) && Ge(g89833, level2b)) {
      if (!Eq(m, none2a)) sf22037(m);
      if (!Eq(k1, none2b)) sf22037(k1);
      if (!Eq(k2, none2c)) sf22037(k2);
    }
    // Below both levels the records stay: nothing names a disposal of
    // them there.
  });
  Drop(G);
  Drop(W);
  Drop(D);
  return Leave(result);
}
