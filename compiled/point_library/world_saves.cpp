// World save and load between runs of the agenda loop. The save copies every
// TLan global into its cell and marks that it did (417150, 418202, 418232);
// a load restores the globals only while that mark stands and takes it away,
// so a second load without a new save restores the geometry alone.
#include "compiled/block_axes/block_axes.h"
#include "compiled/point_library/library_literals.h"
#include "compiled/point_library/point_library.h"
#include "compiled/record_entries/record_entries.h"
#include "compiled/startup/globals.h"
#include "compiled/startup/startup.h"
#include "compiled/library/library.h"

namespace world_saves {
using namespace library;
using library_literals::Lit;
}  // namespace world_saves

double sf30182() {
  VORN_ENTER(world_saves, 30182);
  const double x = Lit(30182, 0), y = Lit(30182, 1), unset1 = Lit(30182, 2), unset2 = Lit(30182, 3);
  const double saved = oVC(417040);
  sPVb413(x, y);
  sfPrtWord(416850);
  sfTrCRLF();
  sfTrCRLF();
  sfTrCRLF();
  sfTrWord(416875);
  if (!Eq(g90229, unset1)) {
    sf18500(416935, 416970);
    Store(416935, 416970, g90229);
  }
  if (!Eq(g90237, unset2)) {
    sf18500(416935, 417030);
    Store(416935, 417030, g90237);
  }
  g89671 = saved;
  sPVb410();
  sf21422(417150, 418202, 418232);
  sf18500(418274, 418296);
  sf18500(418274, 418303);
  sPVb408();
  return Leave(0.0);
}

double sf30189() {
  VORN_ENTER(world_saves, 30189);
  const double x = Lit(30189, 0), y = Lit(30189, 1), w1 = Lit(30189, 2), w2 = Lit(30189, 3);
  sPVb413(x, y);
  sfPrtWord(418206);
  sfTrCRLF();
  sfTrCRLF();
  sfTrCRLF();
  sfTrWord(417235);
  if (Eq(Get(417150, 418202), 418232)) sPVb411();
  sfPrtWord(119805);
  Delete(417150, 418202, 418232);
  sfPrtWord(417130);
  sfPrtReal(g90695);
  sPVb409();
  sfCLRW(w1);
  sfDrawAllPlanesWin(w2);
  sf23978();
  return Leave(0.0);
}

double sf30196() {
  VORN_ENTER(world_saves, 30196);
  const double x = Lit(30196, 0), y = Lit(30196, 1);
  sPVb413(x, y);
  sfPrtWord(418443);
  sfPrtReal(g90695);
  sf23978();
  return Leave(0.0);
}
