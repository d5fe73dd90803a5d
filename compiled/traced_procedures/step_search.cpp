// The stepwise parameter search of an operation against a measure, the
// parameter of an operation record and the definition picked for a pair
// record.
//
// The measure and the operation are KnowRecs under 97737 of the two objects.
// The operation's definition (108596) names its parameter by the indexed
// entry (141316) marked 152521 = 108864; the record keeps the parameter as the
// number (108842) of its entry of that name. The trials change the scene, so
// the face group is saved into slot 1 first and restored before the final run.
#include "compiled/block_axes/block_axes.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "tlan/primitives/entries.h"

namespace step_search {

using namespace library;

constexpr UL kTarget = 108172;
constexpr UL kStepBase = 108156;

// Carries the operation out once: through sf18573 when the definition's
// executor switch equals `direct`, else step by step through sf27385.
inline void Carry(double R, double RD, double b, double direct) {
  if (Eq(Get(RD, kPartList), direct))
    sf18573(R, RD, b);
  else
    sf27385(R, b);
}

}  // namespace step_search

double sf28688(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(step_search, 28688, v1, v2, v3);
  const double f0 = oVC(356624), noName = oVC(359749), fSet = oVC(362874), fNone = oVC(358144);
  const double rNoParam = oVC(353273), which = oVC(364377), none = oVC(346903), rNoEntry = oVC(359039);
  double L = Ring();
  Values(v2, 141316, L);
  double found = f0, name = 0.0;
  Walk(L, [&](double e) {
    if (sfTripleHolds(e, 152521, 108864) != 1) return;
    name = Get(e, 100111);
    if (!Eq(name, noName)) found = fSet;
  });
  if (Eq(found, fNone)) {
    sf22818(347023);
    r7s = rNoParam;
  } else {
    double r = sf18780(v1, which, name);
    if (Eq(r, none)) {
      sf22818(357789);
      r7s = rNoEntry;
    } else {
      r7s = Get(r, kNumber);
      sf21422(r, kNumber, v3);
    }
  }
  Drop(L);
  return Leave(r7s);
}

double sf29015(double v1) {
  VORN_ENTER(step_search, 29015, v1);
  const double r0 = oVC(357386), open = oVC(361308);
  double L = Ring();
  sfSelPlain(v1, L);
  double r = r0;
  Walk(L, [&](double u) {
    if (!Eq(r, open)) return;
    sfNot(sf24752(u));
    if (oifret == 1) return;
    if (Eq(u, 181023)) return;
    r = u;
  });
  Drop(L);
  return Leave(r);
}

double sf28680(double v1, double v2) {
  VORN_ENTER_ANSWER(step_search, 28680, v1, v2);
  const double qNone = oVC(346753), rQNone = oVC(362263), rQSkip = oVC(346172);
  const double rNone = oVC(349297), rRNone = oVC(360344), rRSkip = oVC(362574);
  const double qdNone = oVC(364226), rQdNone = oVC(351798), lvPick = oVC(358039), qdPicked = oVC(348272);
  const double rQdPicked = oVC(347767), rdNone = oVC(360081), rRdNone = oVC(360071);
  const double probe = oVC(358941), total0 = oVC(361288), minStep = oVC(356816), stepFix = oVC(364464);
  const double div = oVC(362099), rNoTarget = oVC(359507), group = oVC(346457), rounds0 = oVC(353378);
  const double one = oVC(10289), maxRounds = oVC(361508), direct = oVC(360136), measureArg = oVC(352298);
  const double scale = oVC(348253), margin = oVC(360907), directFinal = oVC(350748), done = oVC(353068);
  // Each failed check shows its word and ends the search before anything moves.
  auto fail = [&](double word, double lit) {
    sf22818(word);
    r7s = lit;
    return Leave(r7s);
  };
  double Q = Get(v1, kKnowRec);
  if (Eq(Q, qNone)) return fail(361888, rQNone);
  if (sfTripleHolds(Q, kSkip, kSkip) == 1) return fail(351993, rQSkip);
  double R = Get(v2, kKnowRec);
  if (Eq(R, rNone)) return fail(344297, rRNone);
  if (sfTripleHolds(R, kSkip, kSkip) == 1) return fail(360638, rRSkip);
  double QD = Get(Q, kKind);
  if (Eq(QD, qdNone)) return fail(357428, rQdNone);
  if (AtLevel(lvPick)) {
    if (Eq(QD, 181023)) QD = sf29015(Q);
    if (Eq(QD, qdPicked)) return fail(362488, rQdPicked);
  }
  double RD = Get(R, kSecondKind);
  if (Eq(RD, rdNone)) return fail(356996, rRdNone);
  double p0 = sf28688(R, RD, probe);
  sf28688(R, RD, p0);
  double total = total0;
  double step = Get(RD, kStepBase);
  if (sfLeReal(step, minStep) == 1) step = stepFix;
  // A divisor of 0 would make the step 1e11 and drive the operation that far
  // on every trial: the search is not run.
  if (sfEqReal(div, 0) == 1) {
    sfdiv(step, div);
    return Leave(r7s);
  }
  step = sfdiv(step, div);
  if (sfHasPlainVal(QD, kTarget) != 1) return fail(350672, rNoTarget);
  double t = Get(QD, kTarget);
  sfTrWord(356614);
  sfTrNum(t);
  sPVb380(group);
  double rounds = rounds0;
  for (long turn = 0;; ++turn) {
    total = sfplus(total, step);
    rounds = sfplus(rounds, one);
    if (sfGeInt(rounds, maxRounds) == 1 || turn >= kLoopCap) {
      sf22818(364450);
      break;
    }
    sf28688(R, RD, step);
    Carry(R, RD, v2, direct);
    sfTrWord(363810);
    sf22845(Q);
    sfTrWord(135084);
    double m = sf27593(Q, QD, measureArg);
    sfTrWord(346273);
    sfTrNum(sfminus(scale, m));
    double d = sfminus(m, t);
    sfTrWord(340997);
    sfTrNum(d);
    if (sfLtReal(d, margin) == 1) {
      total = sfminus(total, step);
      break;
    }
  }
  sfTrCRLF();
  sfTrWord(349618);
  sfTrNum(total);
  sPVb381(group);
  sf28688(R, RD, total);
  Carry(R, RD, v2, directFinal);
  sf28688(R, RD, p0);
  r7s = done;
  return Leave(r7s);
}
