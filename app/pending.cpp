// Parts of the shell not built yet: the first-screen demonstration with its
// sequences and the one-key linked actions.
//
// The demonstration screen runs TLan verbs that are not read yet. Until they
// are, run mode 4 says that the demonstration is not available and, in its
// place, sets up a small scene of blocks made by the primitive builder (a
// floor plate, boxes, a pyramid and a thin plate), turns the current graphic
// window to look at it from above and aside, fits the view and redraws; the
// ordinary interface then goes on with that scene.
#include "app/app.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "screen/screen.h"

int32_t DemoSeqSw = 0;

namespace app_pending {

// Block blk built as primitive kind with sizes a, b, c, its faces and its
// frames moved by (x, y, z). Nothing is moved when the build is refused.
void DemoBlk(int kind, int32_t blk, double a, double b, double c, double x, double y, double z) {
  const int32_t first = rbpfl;
  SetPrimSize(a, b, c, 0, 0);
  if (!rbDefPrim(kind, blk)) return;
  for (int32_t f = first; f < rbpfl && f < FaceMax; f++)
    for (int k = 0; k < FaceVertexCount(f); k++) {
      rbpf[f][3 * k] += x;
      rbpf[f][3 * k + 1] += y;
      rbpf[f][3 * k + 2] += z;
    }
  for (int p = 1; p <= 8; p++) {  // frames 1 and 5, which the builder sets
    rbAxis[blk][p][0] += x;
    rbAxis[blk][p][1] += y;
    rbAxis[blk][p][2] += z;
  }
  if (rbblknum <= blk) rbblknum = (int16_t)(blk + 1);
}

}  // namespace app_pending

void FirstScreenDemo() {
  using namespace app_pending;
  NotYetAvailable("FirstScreenDemo", RunMode);
  // World y is up: the floor lies in the x-z plane.
  DemoBlk(1, 1, 1600, 20, 1000, -800, -20, -500);   // floor plate
  DemoBlk(1, 2, 300, 300, 300, -600, 0, -300);      // box
  DemoBlk(1, 3, 200, 500, 200, -100, 0, -350);      // tall box
  DemoBlk(1, 4, 400, 150, 250, 250, 0, 50);         // low box
  DemoBlk(2, 5, 250, 200, 200, 350, 150, 75);       // pyramid on the low box
  DemoBlk(1, 6, 500, 10, 300, -600, 300, -300);     // plate on the first box
  const int wn = CurGWin;
  if (wn < 0 || wn >= NWin) return;
  ViewLat = ViewLon = 0;
  ChangeViewAngles(30, 35);
  FitView(wn, 3, 0, 0, 0, 0);
  RedrawAllWindows();
}

void DemoSequence() { DemoSeqSw = 0; }
void IniLinkedActions() {}
