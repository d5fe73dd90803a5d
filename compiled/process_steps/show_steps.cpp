// Show steps and the reset word: the caption of a step written on a cleared
// graphic window; the view step, which while showing is on captions the
// step and draws one or two windows aimed at the centre of a fixed block
// chosen by the view selector (global 88515), or redraws the standard view
// window; the reset word that brings the trace file, the start-up state,
// the node area, the engine and the face table back; and the switch word
// that gives the trace, show and mode switches their working values around
// the building of the robot model.
#include "compiled/library/library.h"
#include "compiled/link_closures/link_closures.h"
#include "compiled/model_blocks/model_blocks.h"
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

double sf34305() {
  VORN_ENTER(show_steps, 34305);
  SetFromCells({{&g88707, 634547}, {&g88690, 641518}, {&g88680, 642143}, {&g88647, 636238}, {&g88289, 638238},
                {&g88119, 640863}, {&g88669, 640613}, {&g88658, 638988}, {&g88453, 638488}, {&g88465, 637988},
                {&g88361, 637488}, {&g88253, 614348}, {&g88241, 640073}, {&g88372, 634447}, {&g88614, 642573},
                {&g88207, 638918}, {&g88195, 642043}, {&g88183, 637763}, {&g88172, 640888}, {&g88095, 636608},
                {&g88084, 639733}, {&g88073, 639798}, {&g87910, 614274}, {&g87869, 638643}, {&g87492, 634577}});
  sf24901(oVC(640573), oVC(636293));
  SetFromCells({{&g88771, 639418}, {&g87741, 642543}, {&g87258, 638263}, {&g636069, 641388}, {&g86740, 637108}});
  return Leave(0.0);
}
