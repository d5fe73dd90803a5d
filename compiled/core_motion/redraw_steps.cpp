// The redraw-and-pause step of shown sequences, the single recorded step of
// one block and the turn, move and mode turn that each end in a redraw.
//
// The pause always waits the length in cell 1612874 through the one clock
// (sfDelay); the arguments of sf51688 only reach the trace.
#include "compiled/captioned_sequences/captioned_sequences.h"
#include "compiled/core_motion/motion_steps.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace redraw_steps {
using namespace library;
using namespace motion_steps;
}  // namespace redraw_steps

double sf61832() {
  VORN_ENTER(redraw_steps, 61832);
  const double pause = oVC(1612874);
  if (Eq(g834643, oVC(1612995))) {
    sfTrCRLF();
    sfTrWord(1612880);
  }
  sPVb655();
  sfDelay(pause);
  if (Eq(g834643, oVC(1612830))) {
    sfTrCRLF();
    sfTrWord(1612831);
  }
  if (Recording({1612866, 1612859, 1612845, 1612881}))
    Step(1612870, oVC(1612872), oVC(1612677), oVC(1612902), oVC(1612588));
  return Leave(0.0);
}

double sf51688(double v1, double v2, double v3, double v4) {
  VORN_ENTER(redraw_steps, 51688, v1, v2, v3, v4);
  const double done = oVC(1602489);
  if (Eq(g86707, oVC(1605670))) {
    sfTrCRLF();
    sfTrWord(1609185);
    sf22805(v1);
    sf22805(v2);
    sf22805(v3);
    sfTrReal(v4);
  }
  sf61832();
  return Leave(done);
}

double sf1326437(double v1) {
  VORN_ENTER(redraw_steps, 1326437, v1);
  if (Recording({1613154, 1612801, 1612657, 1612909}))
    Step(v1, oVC(1613127), oVC(1612964), oVC(1612735), oVC(1612792));
  return Leave(0.0);
}

double sf1329501(double v1, double v2, double v3) {
  VORN_ENTER(redraw_steps, 1329501, v1, v2, v3);
  sf32332(v1, v2, v3);
  sPVb655();
  return Leave(0.0);
}

double sf1329546(double v1, double v2, double v3, double v4) {
  VORN_ENTER(redraw_steps, 1329546, v1, v2, v3, v4);
  sf30316(v2, v3, v4, v1);  // the object comes last in the move verb
  sPVb655();
  return Leave(0.0);
}

double sf1329596(double v1, double v2, double v3) {
  VORN_ENTER(redraw_steps, 1329596, v1, v2, v3);
  const double mode = oVC(1612626);
  sf47093(v1, v2, v3, mode);
  sPVb655();
  return Leave(0.0);
}
