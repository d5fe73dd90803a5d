// Turns of a block about its lower axis, and two trace words.
//
// sf24388 turns a block object by a direction word and an angle; below the
// mode level it turns by the value the sentence builder last stored under
// (207611, 108697) instead of its own angle. sf28231 turns one fixed block
// object by fixed literals. Both go through the block-object word sf24429,
// which does nothing for an object without a block number.
#include "compiled/joint_angles/joint_angles.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/library/library.h"

double sf24388(double v1, double v2, double v3) {
  VORN_ENTER_ANSWER(library, 24388, v1, v2, v3);
  const double modeA = oVC(315215), modeB = oVC(317854), modeC = oVC(316529), rOther = oVC(315914);
  const double level = oVC(317906), rTurn = oVC(311234);
  sfTrCRLF();
  sfTrWord(311845);
  sfTrWord(v1);
  sfTrWord(v2);
  sf22805(v3);
  sfTrReal(v3);
  double v = Get(207611, 108697);
  sfTrNum(v);
  sfTrWord(313840);
  double s = 0.0;
  bool known = true;
  if (Eq(v2, 314965))
    s = modeA;
  else if (Eq(v2, 317068))
    s = modeB;
  else if (Eq(v2, 311441))
    s = modeC;
  else
    known = false;
  if (!known) {
    r7s = rOther;
  } else {
    if (AtLevel(level))
      sf24429(v1, s, v3);
    else
      sf24429(v1, s, v);
    r7s = rTurn;
  }
  return Leave(r7s);
}

double sf28231() {
  VORN_ENTER_WORD(28231);
  const double mode = oVC(313937), angle = oVC(317436);
  sf24429(311469, mode, angle);
  return Leave(0.0);
}

double sf27459(double v1) {
  VORN_ENTER(library, 27459, v1);
  const double p0 = oVC(312734), step = oVC(10289);
  double p = p0;
  Walk(v1, [&](double x) {
    p = sfplus(p, step);
    sfTrReal(sfNthNum(v1, p));
    sfTrReal(Get(x, 108377));
    sf22805(x);
    sfTrWord(311939);
  });
  sfTrWord(135084);
  return Leave(0.0);
}

double sf42870() {
  VORN_ENTER_WORD(42870);
  sfTrWord(314301);
  return Leave(0.0);
}
