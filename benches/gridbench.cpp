// The grid bench's shell: its entry steps, the keys and clicks, the grid file,
// the drawing of the grid and of the elements, the raster's cell access, the
// element table and the tracing parameters with their reset.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app.h"
#include "benches/benches.h"
#include "screen/screen.h"
#include "store/store.h"

uint8_t pltras[PltRasSize];
int32_t pltw = GridSide, plth = GridSide, pltxoff, pltyoff;
uint8_t GridPaint = 2;
uint8_t GridMode = 'r';
uint8_t pltmarkval;
int GridBenchLargeSw = 0;

PlnElem pln[PlnMax];
int32_t PLNLEN = 1, plnfirst = 1;
double StraightMark, DeletedMark;
int32_t OutShiftX;
double OutShiftY;

int16_t avgsteps, aheadtries, radiustries, showsteps, msgswitch, drawelems, segjoin, segminspan, segtol, dirtol,
    dirspan, turnmax, turnwin, cornermin, inkmin, neartol, nearsplit, lonepoint, midtol, joinpass1, joinpass2,
    joinradius, linkradius, gaptol, inkcheck, tipjoin, tipradius, tipradius2, tipscore, tipmiss, tipmiss2,
    crossjoin, crossnear, crossscore, crossradius, crossradius2, crossmidreach, crossextend, crossband, crossends,
    snapscore, shortlen, axisround;
double arcdev, joinminlen, joinratio, joinslack, cornerpos, cornersin, cornerminlen, cornermaxlen, cornertol,
    arcgap, arcgap2, linklen, linklen2, linksin, linksin2, linksin3, tipminlen, tipgap, tipsin, crossminlen;

namespace gridbench {

const char* const kPrompt = "[r(egiMd),e(raseMd),l(oad),s(ave),d(isp),c(lear),t(est)]?=";
const char* const kGridFile = "plttes.b";

// A screen co-ordinate from a double: truncated toward zero, held to a range
// that the drawing takes.
int Px(double v) {
  if (!(v > -1e6)) return -1000000;
  if (!(v < 1e6)) return 1000000;
  return (int)v;
}

// The raster index of tracer point (x, y), or -1 outside the raster.
int32_t CellIndex(int x, int y) {
  int64_t X = (int64_t)pltxoff + x, Y = (int64_t)plth - y - pltyoff - 1;
  if (X < 0 || Y < 0 || X >= pltw || Y >= plth) return -1;
  int64_t i = (int64_t)pltw * Y + X;
  if (i < 0 || i >= PltRasReach) return -1;
  return (int32_t)i;
}

void GridLines() {
  for (int k = 0; k <= GridSide; k++) {
    int at = k * GridPitch;
    for (int dir = 0; dir < 2; dir++) {
      if (k == 0 || k == 8 || k == 16)
        SelectPen1();
      else
        SelectPen6();
      if (dir == 0) {
        MoveToXY(at, 0);
        LineToXY(at, GridSide * GridPitch);
      } else {
        MoveToXY(0, at);
        LineToXY(GridSide * GridPitch, at);
      }
      RestorePen();
    }
  }
  PrnTextXY(0, 170, kPrompt);
}

void ClearGrid() { memset(pltras, 0, GridCells); }

// The native-scale screen point of element point (x, y).
int NativeX(double x) { return Px(std::trunc(x)) + (int16_t)OutShiftX; }
int NativeY(double y) { return plth - pltyoff - Px(std::trunc(y)) - 1; }
int GridX(double x) { return 8 * Px(std::trunc(x)) + 3; }
int GridY(double y) { return 8 * (plth - Px(std::trunc(y)) - pltyoff) - 5; }

}  // namespace gridbench

// ---------------------------------------------------------------------------
// The steps and the events.

void GridBenchStepPlain(CDC* dc) {
  using namespace gridbench;
  ViewDC = dc;
  SelectPenDefault();
  SelectBrushDefault();
  if (StepCounter == 0) {
    iMS = 0;
    iKS = 0;
    GridPaint = 2;
    GridMode = 'r';
    ClearGrid();
    pltw = plth = GridSide;
    pltxoff = pltyoff = 0;
    DrawGridBoard();
  }
  StepCounter++;
  GridBenchEvent();
}

void GridBenchStep(CDC* dc) {
  using namespace gridbench;
  ViewDC = dc;
  SelectPenDefault();
  SelectBrushDefault();
  if (GridBenchLargeSw) {
    GridBenchLargeTest();
    return;
  }
  if (StepCounter == 0) {
    iMS = 0;
    iKS = 0;
    GridPaint = 2;
    GridMode = 'r';
    ClearGrid();
    pltreset();
    pltw = plth = GridSide;
    pltxoff = pltyoff = 0;
    DrawGridBoard();
  }
  StepCounter++;
  GridBenchEvent();
}

void GridBenchEvent() {
  using namespace gridbench;
  if (iMS == 1) iMS = iKS = 0;
  if (iMS == 2) {
    if (GridMode == 'r') {
      // A click outside the grid names no cell and is passed over.
      const int side = GridSide * GridPitch;
      if (EvX >= 0 && EvY >= 0 && EvX < side && EvY < side) {
        pltras[(EvY / GridPitch) * GridSide + EvX / GridPitch] = GridPaint;
        RedrawGrid();
      }
    } else {
      RedrawGrid();
      iMS = iKS = 0;
    }
  }
  if (iMS == 3) iMS = iKS = 0;
  if (iKS != 1) return;
  uint8_t key = KeyToLower(GridMode, EvKeyCode);
  iKC = (char)key;
  bool again = true;
  switch (key) {
    case 'r':
      GridPaint = 2;
      RedrawGrid();
      break;
    case 'e':
      GridPaint = 0;
      break;
    case 'd':
      RedrawGrid();
      break;
    case 'c':
      ClearGrid();
      RedrawGrid();
      again = false;
      break;
    case 'l':
      LoadGridFile();
      RedrawGrid();
      break;
    case 's':
      SaveGridFile();
      RedrawGrid();
      break;
    case 't':
      ClearBenchArea();
      GridBenchTest();
      again = false;
      break;
    default:
      break;
  }
  if (again) RedrawGrid();
  iKC = 'r';
  GridMode = 'r';
  iMS = iKS = 0;
}

// ---------------------------------------------------------------------------
// Drawing of the grid.

void DrawGridBoard() {
  using namespace gridbench;
  SelectBrush5();
  DrawRect(0, 0, GridSide * GridPitch, GridSide * GridPitch);
  RestoreBrush();
  GridLines();
}

void RedrawGrid() {
  using namespace gridbench;
  for (int i = 0; i < GridCells; i++) {
    int c = i % GridSide, r = i / GridSide;
    if (pltras[i] == 2)
      SelectBrush3();
    else if (pltras[i] == 0)
      SelectBrush5();
    DrawRect(GridPitch * c, GridPitch * r, GridPitch * c + GridPitch, GridPitch * r + GridPitch);
    RestoreBrush();
  }
  GridLines();
}

void ClearBenchArea() {
  SelectBrush7();
  DrawRect(0, 0, 700, 700);
  RestoreBrush();
}

// ---------------------------------------------------------------------------
// The grid file. It is written beside itself and renamed into place; a file
// of another length than 400 bytes is not a grid: a long one is refused
// whole, a short one fills the cells it holds.

void SaveGridFile() {
  using namespace gridbench;
  std::string tmp = std::string(kGridFile) + ".tmp";
  FILE* f = fopen(tmp.c_str(), "w+b");
  bool ok = false;
  if (f) {
    ok = fwrite(pltras, 1, GridCells, f) == (size_t)GridCells;
    ok = fclose(f) == 0 && ok;
    ok = ok && rename(tmp.c_str(), kGridFile) == 0;
    if (!ok) remove(tmp.c_str());
  }
  if (!ok) BenchSay(true, "Error save.plttes.b");
}

void LoadGridFile() {
  using namespace gridbench;
  FILE* f = fopen(kGridFile, "rb");
  if (!f) {
    BenchSay(true, "Error load.plttes.b");
    return;
  }
  uint8_t buf[GridCells + 1];
  size_t n = fread(buf, 1, sizeof buf, f);
  fclose(f);
  if (n > (size_t)GridCells) {
    BenchSay(true, "Error load.plttes.b");
    return;
  }
  memcpy(pltras, buf, n);
  if (n < (size_t)GridCells) BenchSay(true, "Error load.plttes.b");
}

// ---------------------------------------------------------------------------
// The tests.

void GridBenchTest() {
  OutShiftX = 0;
  OutShiftY = 0.0;
  plnfirst = PLNLEN = 1;
  pltclrelem();
  plttrace();
  plnfinish();
}

void GridBenchLargeTest() {
  GridPaint = 2;
  memset(pltras, 0, PltRasReach);
  pltw = 400;
  plth = 300;
  OutShiftX = 0;
  OutShiftY = 0;
  pltxoff = pltyoff = 0;
  pltreset();
  plnfirst = PLNLEN = 1;
  pltclrelem();
  plttrace();
  plnfinish();
}

// ---------------------------------------------------------------------------
// Raster access.

int pltcell(int x, int y) {
  int32_t i = gridbench::CellIndex((int16_t)x, (int16_t)y);
  return i < 0 ? 0 : pltras[i] & 15;
}

void pltset(int x, int y) {
  int32_t i = gridbench::CellIndex((int16_t)x, (int16_t)y);
  if (i >= 0) pltras[i] = (uint8_t)((pltras[i] & 0xF0) | (pltmarkval & 15));
}

void pltmark(int x, int y) {
  if (pltcell(x, y) != 0) pltset(x, y);
}

void pltvisit(int x, int y) {
  pltmarkval = 3;
  pltmark(x, y);
}

// ---------------------------------------------------------------------------
// The element table.

void pltclrelem() {
  for (int i = 1; i < PlnMax; i++) {
    pln[i].link = 0;
    pln[i].y3 = 0;
  }
  plnfirst = PLNLEN = 1;
}

int32_t plnappend(double x1, double y1, double x2, double y2, double x3, double y3, uint8_t mark) {
  if (PLNLEN < 1) PLNLEN = 1;
  if (PLNLEN >= PlnMax) {
    BenchSay(true, " ov.pltrvp");
    PLNLEN = PlnMax - 1;
  }
  int32_t k = PLNLEN;
  pln[k] = PlnElem{x1, y1, x2, y2, x3, y3, 0, mark};
  PLNLEN++;
  if (PLNLEN >= PlnMax) {
    BenchSay(true, " ov.pltrvp");
    PLNLEN = PlnMax - 1;
  }
  return k;
}

void DrawElement(int32_t i) {
  using namespace gridbench;
  if (i <= 0 || i >= PlnMax) return;
  const PlnElem& e = pln[i];
  SelectPen1();
  MoveToXY(NativeX(e.x1), NativeY(e.y1));
  if (!plnstraight(i)) LineToXY(NativeX(e.x3), NativeY(e.y3));
  LineToXY(NativeX(e.x2), NativeY(e.y2));
  RestorePen();
}

void DrawElementOnGrid(int32_t i) {
  using namespace gridbench;
  if (i <= 0 || i >= PlnMax) return;
  const PlnElem& e = pln[i];
  SelectPenByCol(plnstraight(i) ? 6 : 7);
  MoveToXY(GridX(e.x1), GridY(e.y1));
  if (!plnstraight(i)) LineToXY(GridX(e.x3), GridY(e.y3));
  LineToXY(GridX(e.x2), GridY(e.y2));
  RestorePen();
}

namespace gridbench {

void CellDots(int x, int y) {
  int cx = 8 * x + 3, cy = 8 * (plth - y - pltyoff) - 5;
  DrawDot2x2((int16_t)cx, (int16_t)cy);
  DrawDot2x2((int16_t)cx, (int16_t)(cy - 4));
  DrawDot2x2((int16_t)(cx + 1), (int16_t)cy);
  DrawDot2x2((int16_t)(cx + 1), (int16_t)(cy - 4));
}

}  // namespace gridbench

void DrawCellMarker(int x, int y) {
  SelectBrush1();
  gridbench::CellDots(x, y);
  RestoreBrush();
}

void DrawCellMarkerCol(int x, int y, int colour) {
  SelectBrushByCol(colour);
  gridbench::CellDots(x, y);
  RestoreBrush();
}

void DrawPixelMark(int x, int y) {
  using namespace gridbench;
  int sx = NativeX(x), sy = NativeY(y);
  SetPixelRGB(sx, sy, 255, 0, 255);
  SetPixelRGB(sx + 1, sy, 255, 0, 255);
  SetPixelRGB(sx, sy + 1, 255, 0, 255);
  SetPixelRGB(sx + 1, sy + 1, 255, 0, 255);
}

void BenchSay(bool always, const char* fmt, ...) {
  if (!always && msgswitch < 1) return;
  char buf[256];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  PrnText(buf);
}

// ---------------------------------------------------------------------------
// The tracing parameters.

void pltparam() {
  avgsteps = 6;
  aheadtries = 3;
  radiustries = 2;
  showsteps = 0;
  msgswitch = 1;
  drawelems = 1;
  segjoin = 1;
  segminspan = 10;
  segtol = 4;
  dirtol = 30;
  dirspan = 3;
  turnmax = 60;
  turnwin = 3;
  cornermin = 150;
  arcdev = 0.08;
  inkmin = 19;
  nearsplit = 0;
  lonepoint = 0;
  midtol = 3;
  joinpass1 = 0;
  joinpass2 = 0;
  joinminlen = 6.0;
  joinratio = 3.0;
  joinradius = 1;
  cornerpos = 0.55;
  cornersin = 0.82;
  cornerminlen = 4.0;
  cornermaxlen = 30.0;
  cornertol = 3.0;
  arcgap = 2.0;
  arcgap2 = 2.0;
  linklen = 10.0;
  linklen2 = 6.0;
  linksin = 0.342;
  linksin2 = 0.707;
  linksin3 = 0.94;
  linkradius = 1;
  gaptol = 2;
  inkcheck = 0;
  tipjoin = 0;
  tipminlen = 3.0;
  tipgap = 5.0;
  tipsin = 0.866;
  tipradius = 2;
  tipradius2 = 2;
  tipscore = 4;
  tipmiss = 2;
  tipmiss2 = 2;
  crossjoin = 0;
  crossnear = 4;
  crossscore = 8;
  crossradius = 8;
  crossradius2 = 8;
  crossmidreach = 8;
  crossextend = 8;
  crossband = 2;
  crossminlen = 4.0;
  crossends = 4;
  snapscore = 0;
  shortlen = 3;
  axisround = 0;
}

void pltreset() {
  showsteps = 0;
  pltparam();
  pltradius = 1;
  PLNLEN = 1;
  StraightMark = 10000.0;
  DeletedMark = StraightMark + 1;
  midtol = 2;
  neartol = 3;
  joinslack = 10.0;
}
