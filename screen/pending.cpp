// The parts of the drawing that come with the views, the scene and the
// painter: window views, the layers of a graphic window, the memory bitmap
// and its scan lines, the mesh points and the user-menu items.
//
// Until those are built the scene has no blocks, every register is unset and
// the bitmap holds only background, so each layer here has nothing to draw;
// they are called in their places so that the redraw keeps its order when
// they arrive.
#include <cstring>

#include "screen/screen.h"

unsigned char VdmBitMap[1200 * 800];
int iVdmx = 1200, iVdmy = 800;

void IniWinAxis(int) {}

void ClrBitMap() { memset(VdmBitMap, 0, sizeof VdmBitMap); }
// Code 0 is background: an empty bitmap puts nothing on the view.
void DrawBitMapL() {}
void ClrScanLines() {}
void ClrPoiDefs() {}

void RPF(int) {}
void PaintWinByView(int) {}
void DispBOnRbBlkDef(int) {}
void DispFaceDef(int) {}
void DispLinkDef(int) {}
void DispPoiDef(int) {}
void DispVecDef(int) {}
void DrawVcFrmPANE(int) {}
void DispAxisWcs(int) {}
void DispBaloon(int, double) {}
void DispMass(int, double) {}
void DispMeshGrid(int) {}
void DrwPoiMark(int, double, double, double) {}
void DispMeshMarks(int, int) {}

double CrsPoi[3];

// No scene, no crossing.
int CrsMLinBlkPln(int, int) { return 0; }

// Until windows have views, a window point is taken as the world point.
void WinCood2WCS(int, double x, double y, double z, double out[3]) {
  out[0] = x;
  out[1] = y;
  out[2] = z;
}

// User-menu items are given by the user-menu commands, which are not built:
// no menu line holds one yet.
void WrtUMItem(int) {}
