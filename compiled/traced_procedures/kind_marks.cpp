// The marks a kind word carries and their trace. A mark is an attribute whose
// value is the attribute's own code (the word holds 365368 with the value
// 365368); a record's kind word is its value of 108596.
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"
#include "compiled/traced_procedures/traced_procedures.h"

namespace kind_marks {

using namespace library;

constexpr UL kLinked = 321352;


}  // namespace kind_marks

double sf28838(double v1) {
  VORN_ENTER(kind_marks, 28838, v1);
  const double noWord = oVC(365993), noLinked = oVC(362223), noHolder = oVC(365520);
  double r = Get(v1, kSecondKind);
  sf22805(r);
  double k = Get(r, kWord);
  if (!Eq(k, noWord)) {
    sfTrWord(361312);
    sfTrWord(k);
  }
  double m = Get(r, kLinked);
  if (!Eq(m, noLinked)) {
    sfTrWord(352612);
    sf22805(m);
  }
  double q = FirstHolder(r, kStandsFor);
  if (!Eq(q, noHolder)) {
    sfTrWord(357629);
    sf22805(q);
  }
  if (Marked(r, 360293)) sfTrWord(365118);
  if (Marked(r, 356696)) sfTrWord(367482);
  if (Marked(r, 365368)) sfTrWord(365805);
  if (Marked(r, kWord)) sfTrWord(358485);
  return Leave(0.0);
}

double sf28831(double v1) {
  VORN_ENTER(kind_marks, 28831, v1);
  Walk(v1, [](double x) { sf28838(x); });
  return Leave(0.0);
}

double sf28846(double v1, double v2) {
  VORN_ENTER(kind_marks, 28846, v1, v2);
  const double uOff = oVC(351503), uOn = oVC(358710), wOff = oVC(349437), wOn = oVC(366413);
  const double plain = oVC(367234);
  const double mode1 = oVC(352347), u1 = oVC(365922), r1 = oVC(362480);
  const double mode2 = oVC(360205), w2 = oVC(357505), r2 = oVC(367582);
  const double mode3 = oVC(365920), u3 = oVC(367238), w3 = oVC(367566), r3 = oVC(365960);
  double u = Marked(v1, 365368) ? uOn : uOff;
  double w = Marked(v1, kWord) ? wOn : wOff;
  double r7s = plain;
  if (Eq(v2, mode1) && Eq(u, u1)) r7s = r1;
  if (Eq(v2, mode2) && Eq(w, w2)) r7s = r2;
  if (Eq(v2, mode3) && (Eq(u, u3) || Eq(w, w3))) r7s = r3;
  sDSR();
  oifret = CodeOf(r7s);
  return r7s;
}

double sf28956(double v1) {
  VORN_ENTER(kind_marks, 28956, v1);
  const double yesIf = oVC(367782), yes = oVC(368522), noIf = oVC(368996), no = oVC(369041);
  bool marked = Marked(v1, 365848);
  sDSR();
  oifret = CodeOf(marked ? yesIf : noIf);
  return marked ? yes : no;
}
