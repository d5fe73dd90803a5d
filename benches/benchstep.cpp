// Linked into the program only by the build option VORN_GRID_BENCH: every
// repaint then runs the grid bench in place of the engine step.
#include "app/app.h"
#include "benches/benches.h"

namespace benchstep {

const bool kInstalled = (EngineStep = GridBenchStep, true);

}  // namespace benchstep
