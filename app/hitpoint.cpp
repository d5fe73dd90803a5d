// The hit-point commands: a menu command sets the code and prompts for a
// point, and the next left click in the current graphic window gives it. The
// line of sight through the clicked pixel is crossed with a face plane of
// block register A; the crossing goes into a point register and a TLan verb
// turns or moves the block and the robot by it.
#include "app/app.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "screen/screen.h"
#include "store/store.h"
#include "tlan/tlan.h"

namespace hitpoint {

// Block register A holds a block of the scene.
bool BlkAOk() {
  return BlkDef[0] != (int32_t)RegUnset && BlkDef[0] >= 0 && BlkDef[0] < rbblknum;
}

// Runs a TLan verb as a one-word program.
void RunVerbWord(const char* name) {
  tbc = 0;
  UL ring = tlch();
  if (ring == 0) return;
  MarkListRing(ring);
  AppendToRing(WordCode(name), ring);
  RunTLanVerb(ring);
  oValiDelRing(ring);
}

// The world point of window co-ordinates of the window's view.
void WinPoiOf(int wn, double x, double y, double z, double out[3]) {
  const int32_t keep = rgh;
  int32_t n = WinCood2WCS(wn, x, y, z);
  for (int k = 0; k < 3; k++) out[k] = n > 0 ? NodeArea[n][k] : 0.0;
  rgh = keep;
}

void PoiToReg(int reg, const double p[3]) {
  for (int k = 0; k < 3; k++) PoiDef[reg][k] = p[k];
}

// Point register F takes the crossing and G the direction of the line of
// sight; then the verb runs.
int HitAndRun(const char* badBlk, const char* noCross, const char* verb) {
  int w = CurGWin;
  if (!BlkAOk()) {
    PrnLabelNum(badBlk, 0);
    return 0;
  }
  if (!CrsMLinBlkPln(w, BlkDef[0])) {
    PrnLabelNum(noCross, 0);
    return 0;
  }
  PoiToReg(5, CrsPoi);
  double a[3], b[3];
  WinPoiOf(w, 0, 0, 0, a);
  WinPoiOf(w, 0, 0, 10, b);
  const double g[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
  PoiToReg(6, g);
  RunVerbWord(verb);
  return 1;
}

}  // namespace hitpoint

int iRotBlRobHitP() {
  return hitpoint::HitAndRun("EriRotBlRobHitP.BlkA", "EriRotBlRobHitP.CrsMusBlkPln", "ncRotBlkRobotByHitPoi");
}

int iTrBARob() {
  return hitpoint::HitAndRun("EriTrBARob.BlkA", "EriTrBARob.CrsMusBlkPln", "ncTranslateBlkARobotByVecFPoiF");
}

int HitPoiToPoiA(int wn) {
  if (BlkDef[0] < 0 || BlkDef[0] >= BlkMax) return 0;
  if (!CrsMLinBlkPln(wn, BlkDef[0])) return 0;
  hitpoint::PoiToReg(0, CrsPoi);
  return 1;
}

int iRotBlkARob() {
  using namespace hitpoint;
  if (!BlkAOk()) {
    PrnLabelNum("EriRotBlkARob.BlkA", 0);
    return 0;
  }
  double angle = CrsPoi[0];
  if (!(angle > -91.0 && angle < 91.0)) angle = 15.0;
  CrsPoi[0] = angle;
  RunVerbWord("ncRotBlkARobot15Degree");
  return 1;
}
