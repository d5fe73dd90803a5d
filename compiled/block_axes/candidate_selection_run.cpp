// The candidate selection run: the next goals of the agenda for a context
// record. Records that earlier work registered in the two registries are
// taken first (at or above the level threshold); the candidate generators
// are asked when those give nothing or the stage allows more; every
// generated candidate becomes a new record whose kind comes from the
// partners of the candidate's kind (relation tags) or from a fixed table of
// words. The run writes its reasoning to the trace file.
//
// The registries lose the entries taken. The records made stay in the store
// and are listed in ring 90875 with the context's object; the scratch rings
// are deleted on every way out.
#include "compiled/block_axes/axis_word_literals.h"
#include "compiled/block_axes/block_axes.h"
#include "compiled/block_axes/value_steps.h"
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace candidate_selection_run {

using namespace library;
using namespace axis_word_literals;

constexpr UL kMadeList = 90875;
constexpr UL kSubRecord = 327322;
constexpr UL kKindTable[4] = {437357, 436876, 437251, 432707};

// Ring r keeps its second member alone; a ring of fewer members is emptied.
inline void CutToSecond(double r, double tmp) {
  sfClearRing(tmp);
  double first = sfNextCell(r);
  sfEqint(first, r);
  if (oifret != 1 && CodeOf(first) != 0) {
    double second = sfNextCell(first);
    sfEqint(second, r);
    if (oifret != 1 && CodeOf(second) != 0) sfApndVal(sfCellVal(second), tmp);
  }
  sfCpyAry(tmp, r);
}

}  // namespace candidate_selection_run

// literals (block): 0-5 the three set literals of StageLevel with the value
// each gives global 90183, 6 selector threshold, 7 counter start, 8 'none'
// of a registry record, 9 level threshold, 10-17 the stage threshold and
// 'nothing taken' literal of the end test after each of the four passes, 18
// the stage threshold of sf28537, 19 that of sf30141, 20 the cut value of
// global 90275, 21 kind-counter start, 22 'none' of a candidate's context
// word, 23 partner-path threshold, 24 its literal of global 89833, 25 the
// second partner-path threshold, 26 'none' of a kind, 27 'unset' of the
// partner path, 28 its threshold for setting global 90229 back, 29 the
// kind-table threshold, 30-33 the table's counter literals, 34 its overflow
// literal, 35 'none' of the table object, 36 the table path's kind
// threshold, 37 its 'unset', 38 its threshold for setting 90229 back
double sf27175(double v1, double v2, double v3) {
  VORN_ENTER(candidate_selection_run, 27175, v1, v2, v3);
  double L[39];
  for (UL k = 0; k < 39; k++) L[k] = Lit(kS27175, k);
  double r7s = 0.0;
  double E = Ring(), B = Ring(), C = Ring(), Cand = Ring(), Vals = Ring();
  double O = Ring(), Q = Ring(), P = Ring(), T = Ring(), X = Ring();
  for (UL k = 0; k < 3; k++)
    if (Eq(g90695, L[2 * k])) g90183 = L[2 * k + 1];
  // Above the selector threshold the word has no second selector of its
  // own: 94702, the 'no value' word, which the selector test takes as any.
  double s1 = g90229, s2 = g90237;
  if (GeReal(g90695, L[6])) {
    s1 = g90201;
    s2 = kPlaceholder;
  }
  sfTrCRLF();
  sfTrWord(438280);
  sfClearRing(v2);
  sfClearRing(v3);
  double counter = L[7];

  // One pass over a registry: entries whose record passes the selector
  // test, whose compound test answers `want` and whose level is at or above
  // the threshold are taken.
  auto pass = [&](double reg, UL listAtr, UL recAtr, UL levelAtr, bool want, double word, double (*take)(double)) {
    Values(reg, listAtr, E);
    Walk(E, [&](double x) {
      double r = Get(x, recAtr);
      if (Eq(r, L[8])) return;
      sf28420(r, s1, s2);
      if (oifret != 1) return;
      sf27183(r);
      if ((oifret == 1) != want) return;
      sfLtReal(Get(x, levelAtr), L[9]);
      if (oifret == 1) return;
      counter = sfplus(counter, 1.0);
      sfTrWord(word);
      sf22845(r);
      take(x);
      sfApndVal(r, v2);
      sfApndVal(kPlaceholder, v3);
    });
  };
  // The end test after pass k: true when the run ends there.
  auto ends = [&](UL k) {
    sfLtReal(g90695, L[10 + 2 * k]);
    if (oifret == 1 && !Eq(counter, L[11 + 2 * k])) return true;
    counter = L[7];
    return false;
  };

  bool over = false;
  pass(207831, 207916, 208031, 108804, false, 440042, sf28387);
  over = ends(0);
  if (!over) {
    pass(207831, 207916, 208031, 108804, true, 438041, sf28387);
    over = ends(1);
  }
  if (!over) {
    pass(310804, 311429, 313674, 108423, false, 438485, sf28394);
    over = ends(2);
  }
  if (!over) {
    pass(310804, 311429, 313674, 108423, true, 433895, sf28394);
    over = ends(3);
  }
  if (!over) {
    // the generators
    sf22818(436091);
    sfClearRing(Cand);
    sfClearRing(Vals);
    struct {
      double (*gen)(double, double, double);
      double label;
    } const gens[] = {{sf27636, 435294}, {sf27873, 437916}, {sf27826, 438532}};
    for (const auto& g : gens) {
      sfClearRing(B);
      sfClearRing(C);
      g.gen(v1, B, C);
      sfApA(B, Cand);
      sfApA(C, Vals);
      sfTrCRLF();
      sfTrWord(g.label);
      sf28831(Cand);
      sfTrWord(135084);
    }
    if (GeReal(g90695, L[18])) {
      sfIsEmpty(Cand);
      if (oifret == 1) sf28537(s2, Cand, Vals);
    }
    if (GeReal(g90695, L[19])) {
      sfClearRing(O);
      sfClearRing(Q);
      sf30141(kPairs, s1, s2, O, Q);
      sfApA(O, Cand);
      sfApA(Q, Vals);
    }
    if (Eq(g90275, L[20])) {
      CutToSecond(Cand, T);
      CutToSecond(Vals, T);
    }
    sfTrWord(437860);
    sf28831(Cand);
    sfTrWord(135084);

    // the records
    double k = L[21];
    const double o = FirstHolder(v1, 182535);
    LoopGuard g;
    double vc = sfNextCell(Vals);
    Walk(Cand, [&](double x) {
      // the value at the same place; 'no value' once the values run out
      double y = kPlaceholder;
      sfEqint(vc, Vals);
      if (oifret != 1 && CodeOf(vc) != 0) {
        y = sfCellVal(vc);
        vc = WalkNext(vc, Vals, g);
      }
      k = sfplus(k, 1.0);
      const double s = Get(x, kSubject);
      if (Eq(s, L[22])) return;
      sfTrWord(438759);
      // R and R2 are made once the candidate has passed its tests: a
      // candidate passed over leaves nothing behind.
      auto finish = [&](double R, double R2, double old, double restoreAt) {
        Store(R, kSecond, g90229);
        if (GeReal(g90695, restoreAt)) g90229 = old;
        Store(R, kSubRecord, R2);
        sf27208(o, R, x);
        double r = sf25371(R);
        sfApndVal(r, v2);
        sfApndVal(y, v3);
        sfApndVal(R, kMadeList);
        sfApndVal(o, kMadeList);
      };
      const bool partners = (GeReal(g90695, L[23]) && Eq(g89833, L[24])) || GeReal(g90695, L[25]);
      if (partners) {
        const double kd = Get(x, kSecondKind);
        if (Eq(kd, L[26])) {
          sf22818(440066);
          return;
        }
        const double old = sf28817(kd);
        if (Eq(old, L[27])) {
          sf22818(437158);
          return;
        }
        sf31452(kd, P);
        sfTrWord(438416);
        sf22805(kd);
        sfTrWord(438685);
        sf22805(old);
        sfTrWord(434723);
        sfIsEmpty(P);
        if (oifret == 1) {
          sf22818(437982);
          return;
        }
        const double R = sfNewRing(), R2 = sfNewRing();
        Walk(P, [&](double p) {
          Store(R, kKind, p);
          Store(R, kSubject, s);
          finish(R, R2, old, L[28]);
        });
        return;
      }
      double w = kKindTable[0];
      if (GeReal(g90695, L[29])) {
        bool found = false;
        for (UL i = 0; i < 4 && !found; i++)
          if (Eq(k, L[30 + i])) {
            w = kKindTable[i];
            found = true;
          }
        if (!found && GeReal(k, L[34])) sf22818(436603);
      }
      const double t = FirstHolder(w, 325067);
      if (Eq(t, L[35])) {
        sf22818(440008);
        return;
      }
      double old = g90229;
      if (GeReal(g90695, L[36])) {
        const double kd = Get(x, kSecondKind);
        if (Eq(kd, L[26])) sf22818(438349);
        old = sf28817(kd);
        if (Eq(old, L[37])) {
          sf22818(439598);
          return;
        }
      }
      const double R = sfNewRing(), R2 = sfNewRing();
      Store(R, kKind, t);
      Store(R, kSubject, s);
      finish(R, R2, old, L[38]);
    });
  }
  for (double r : {E, B, C, Cand, Vals, O, Q, P, T, X}) Drop(r);
  return Leave(r7s);
}
