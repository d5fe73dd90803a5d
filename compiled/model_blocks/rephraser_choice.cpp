// Rephraser choice and rephrasing runs: every stored rephraser scored
// against a sentence (its pattern, the words before ":=", matched with each
// word of the sentence and with the words those words hold under the score
// attributes), the best loaded into the rephrasing table in order of falling
// score, each once; and the sentences of the sentence file, or the current
// input line, rephrased with the rephrasers chosen for them.
//
// The loading ends at the table's row limit and, in any case, once every
// rephraser is loaded; the scores and loaded marks are removed before the
// word returns.
#include "compiled/model_blocks/model_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace rephraser_choice {
using namespace model_steps;

inline constexpr UL kRephrasers = 562380, kRephraserAtr = 565216, kScoreAttrs = 565576, kSequence = 94677;
inline constexpr UL kPriority = 108051, kScore = 108032, kLoaded = 571799, kLoadedMark = 565863;

// The word match of pattern ring P and word s: the answer of the verb of
// word 12344 run on a sentence of the two.
inline double Match(double P, double s) {
  double S = Ring();
  oANA(P, CodeOf(S));
  oANA(s, CodeOf(S));
  oAA(12344, CodeOf(S));
  double r = sCallDVerb(CodeOf(S));
  Drop(S, true);
  return r;
}

// Traces the rows of the rephrasing table from j0 below m while the trace
// switch equals `on`.
inline void TraceRows(double j0, double m, double on, double step) {
  if (!Eq(g88095, on)) return;
  long turns = 0;
  for (double j = j0; Lt(j, m) && ++turns <= kLoopCap; j = sfplus(j, step)) sPVb537(j);
}

}  // namespace rephraser_choice

double sf30207(double v1) {
  VORN_ENTER(rephraser_choice, 30207, v1);
  const double step = oVC(10289), score0 = oVC(572155), factor = oVC(565941), noValue = oVC(567793);
  const double noBest = oVC(571746), noBestValue = oVC(570993), least = oVC(567188), none = oVC(567375);
  const double rows = oVC(568094);
  double L = Ring(), SA = Ring(), P = Ring(), Q = Ring(), V = Ring();
  Values(kRephrasers, kRephraserAtr, L);
  Values(kScoreAttrs, kScoreAttrs, SA);
  const double setq = sPVb416(), semicolon = sfSemicolonCode();
  Walk(L, [&](double r) {
    double score = score0;
    Values(r, kSequence, Q);
    sfClearRing(P);
    bool after = false;
    Walk(Q, [&](double w) {
      if (Eq(w, setq)) after = true;
      if (!after) sfApndVal(w, P);
    });
    Walk(v1, [&](double s) {
      if (!Eq(s, semicolon)) score = sfplus(score, Match(P, s));
    });
    score = sfmulti(score, factor);
    sfClearRing(V);
    Walk(v1, [&](double s) {
      if (Eq(s, semicolon)) return;
      Walk(SA, [&](double t) {
        double x = Get(s, t);
        if (!Eq(x, noValue)) sfApndVal(x, V);
      });
    });
    Walk(V, [&](double x) { score = sfplus(score, Match(P, x)); });
    sf21422(r, kScore, score);
  });
  double n = oVC(566343);
  for (long turns = 0; turns <= sfRingLen(L); turns++) {
    double best = noBest, bestValue = noBestValue;
    Walk(L, [&](double r) {
      double v = sfmulti(Get(r, kScore), Get(r, kPriority));
      if (Ge(v, least) && Gt(v, bestValue) && !Eq(Get(r, kLoaded), kLoadedMark)) {
        best = r;
        bestValue = v;
      }
    });
    if (Eq(best, none)) break;
    sPVb414(best, n);
    Store(best, kLoaded, kLoadedMark);
    n = sfplus(n, step);
    if (Ge(n, rows)) {
      sf22818(569680);
      break;
    }
  }
  Walk(L, [&](double r) {
    Delete(r, kLoaded, kLoadedMark);
    RemoveAttribute(r, kScore);
  });
  for (double r : {V, Q, P, SA, L}) Drop(r);
  return Leave(n);
}

double sf35356() {
  VORN_ENTER(rephraser_choice, 35356);
  const double step = oVC(10289);
  double count = sPVb533();
  if (Eq(count, oVC(574524))) return Leave(oVC(574529));
  double result = oVC(574509);
  double T = Ring();
  long turns = 0;
  for (double i = oVC(574534); Lt(i, count) && ++turns <= kLoopCap; i = sfplus(i, step)) {
    sPVb536(i);
    sPVb534();
    sPVb535(T);
    double m = sf30207(T);
    TraceRows(oVC(574602), m, oVC(574595), step);
    sPVb541();
    if (Eq(sPVb542(), oVC(574672))) result = oVC(574682);
  }
  Drop(T);
  return Leave(result);
}

double sf35366() {
  VORN_ENTER(rephraser_choice, 35366);
  double T = Ring();
  sPVb534();
  sPVb535(T);
  double m = sf30207(T);
  TraceRows(oVC(568112), m, oVC(571326), oVC(10289));
  sPVb541();
  double r = sPVb542();
  Drop(T);
  return Leave(r);
}
