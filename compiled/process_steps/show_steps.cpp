// Show steps and the reset word: the caption of a step written on a cleared
// graphic window; the view step, which while showing is on captions the
// step and draws one or two windows aimed at the centre of a fixed block
// chosen by the view selector (global 88515), or redraws the standard view
// window; and the reset word that brings the trace file, the start-up
// state, the node area, the engine and the face table back.
#include "compiled/library/library.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/process_steps/process_steps.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/traced_procedures/traced_procedures.h"
#include "tlan/primitives/entries.h"

namespace show_steps {

using namespace library;

constexpr UL kPairList = 88067, kResetRing = 90516;

// One view: window, direction, keep flag and scale, aimed at the point
// that the last block centre left in the result point.
struct View {
  UL window, direction, keep, scale;
};
inline void Draw(const View& v) {
  const double x = sfResX(), y = sfResY(), z = sfResZ();
  sPVb528(oVC(v.window), x, y, z, oVC(v.direction), oVC(v.keep), oVC(v.scale));
}

}  // namespace show_steps

double sf37569(double v1, double v2) {
  VORN_ENTER(show_steps, 37569, v1, v2);
  sfCLRW(v1);
  sPVb413(oVC(643554), oVC(643613));
  sfPrtWord(v2);
  return Leave(oVC(643666));
}

double sf37285() {
  VORN_ENTER(show_steps, 37285);
  const double done = oVC(639547);
  if (!Eq(g88453, oVC(640527))) return Leave(done);
  sf37569(oVC(638201), g87030);
  sfTrCRLF();
  sfTrWord(640727);
  sfTrNum(g88515);
  if (Eq(g88515, oVC(641977))) {
    sfBlkCenter(kHand);
    Draw({639591, 636657, 639782, 626420});
    Draw({637847, 638422, 638922, 639172});
  } else if (Eq(g88515, oVC(640122))) {
    sfBlkCenter(kPalm);
    Draw({640322, 640197, 639772, 639822});
  } else {
    sf24979();
  }
  return Leave(done);
}

double sf34297() {
  VORN_ENTER(show_steps, 34297);
  sfClrTestOut();
  sf18465();
  sf18472();
  sf24856();
  sf25331();
  sf18480();
  sf18487();
  sfClearRing(kResetRing);
  sfSetNodeCount(oVC(637523));
  g90534 = oVC(640683);
  sfResetEngState();
  sfSetFaceCount(oVC(640808));
  sfClearRing(kPairList);
  g90695 = oVC(641133);
  g90695 = oVC(641458);
  g90695 = oVC(641783);
  g87955 = oVC(642008);
  g87880 = oVC(642333);
  g87724 = oVC(642658);
  return Leave(0.0);
}
