// Candidate entries and the turn list: fixed candidate records whose rings go
// on the run list (one part with constant values; every child of a part, with
// an angle from the argument or mirrored); and the turn list, four parallel
// lists of turns (part, axis word, angle, second number) that are emptied,
// appended to and replayed with the turning verb a mode chooses.
//
// An entry whose axis word is none of the three is passed over.
#include "compiled/block_axes/block_axes.h"
#include "compiled/core_motion/core_motion.h"
#include "compiled/model_blocks/model_steps.h"
#include "compiled/reach_checks/reach_checks.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"

namespace turn_list {
using namespace model_steps;

inline constexpr UL kTurnParts = 88130, kTurnAxes = 88136, kTurnAngles = 88142, kTurnSeconds = 88148;
inline constexpr UL kChildCands = 357176;

}  // namespace turn_list

double sf33977(double v1) {
  VORN_ENTER(turn_list, 33977, v1);
  double R = sfNewRing();
  sfApndVal(R, kTaskList);
  sfUniqAry(kTaskList);
  sf31584(v1, oVC(566921), oVC(566946), sfminus(oVC(566971), oVC(566896)), R, oVC(566996));
  return Leave(oVC(567021));
}

double sf34241(double v1, double v2, double v3) {
  VORN_ENTER(turn_list, 34241, v1, v2, v3);
  double C = Ring();
  Values(v1, kLink, C);
  Walk(C, [&](double o) {
    sfApndVal(kChildCands, kTaskList);
    sfUniqAry(kTaskList);
    sf31584(o, oVC(565100), oVC(565160), sfminus(oVC(565070), v2), kChildCands, oVC(558692));
  });
  Drop(C);
  return Leave(oVC(563632));
}

double sf34249(double v1, double v2, double v3) {
  VORN_ENTER(turn_list, 34249, v1, v2, v3);
  sf34241(v1, sfminus(oVC(565245), v2), v3);
  return Leave(oVC(562130));
}

double sf35277() {
  VORN_ENTER(turn_list, 35277);
  sfClearRing(kTurnParts);
  sfClearRing(kTurnAxes);
  FreeNums(kTurnAngles);
  FreeNums(kTurnSeconds);
  return Leave(oVC(565569));
}

double sf35285(double v1, double v2, double v3, double v4) {
  VORN_ENTER(turn_list, 35285, v1, v2, v3, v4);
  sfApndVal(v1, kTurnParts);
  sfApndVal(v2, kTurnAxes);
  sfApndNum(v3, kTurnAngles);
  sfApndNum(v4, kTurnSeconds);
  return Leave(oVC(561828));
}

double sf35293(double v1) {
  VORN_ENTER(turn_list, 35293, v1);
  const double traceOn = oVC(568324), rotate = oVC(566198), counted = oVC(563254);
  const std::pair<UL, double> axes[3] = {{567322, oVC(567697)}, {560129, oVC(567824)}, {558583, oVC(565876)}};
  double P = Ring(), A = Ring(), N = Ring(), S = Ring();
  sfCpyAry(kTurnParts, P);
  sfCpyAry(kTurnAxes, A);
  sfCpyAryN(kTurnAngles, N);
  sfCpyAryN(kTurnSeconds, S);
  double a = sfNextCell(A), n = sfNextCell(N), s = sfNextCell(S);
  Walk(P, [&](double o) {
    double w = Eq(a, A) ? 0.0 : sfCellVal(a);
    double angle = NumAt(n, N), second = NumAt(s, S);
    a = Eq(a, A) ? a : sfNextCell(a);
    n = Eq(n, N) ? n : sfNextCell(n);
    s = Eq(s, S) ? s : sfNextCell(s);
    bool known = false;
    double k = 0.0;
    for (const auto& [word, axis] : axes)
      if (!known && Eq(w, word)) {
        k = axis;
        known = true;
      }
    if (!known) return;
    if (Eq(g88372, traceOn)) {
      sfTrCRLF();
      sfTrWord(565823);
      sfTrWord(o);
      sfTrNum(k);
      sfTrReal(angle);
      sfTrReal(second);
    }
    if (Eq(v1, rotate)) sf32332(o, k, angle);
    if (Eq(v1, counted)) sf30431(o, k, angle);
    sf31181(o, k, angle);
  });
  Drop(S, true);
  Drop(N, true);
  Drop(A);
  Drop(P);
  return Leave(oVC(568199));
}
