// Graphic-window drawing, headless: a window holding 200 boxes as wire frames
// (1,200 faces, the whole face table) seen obliquely and fitted, redrawn the
// way a step or a command redraws it: one window with all its layers, the
// wire pass alone with and without back faces, the bitmap redraw that the
// steps in between use, the painted drawing of the window, and one label
// projection.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "app/app.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "robot/robot.h"
#include "bench/benchscreen.h"
#include "screen/screen.h"

namespace {

BenchScreen* gScreen = nullptr;
int gWn = 0;

// Box i of a 20 x 10 grid of 80 x 60 x 50 boxes, 120 apart, written straight
// into face rows 6i to 6i + 5 with outward faces.
void PutBox(int i) {
  const double x = (i % 20) * 120.0 - 1200, z = (i / 20) * 120.0 - 600, y = (i % 7) * 15.0;
  const double a = 80, b = 60, c = 50;
  const double v[8][3] = {{x, y, z},         {x + a, y, z},         {x + a, y + b, z},
                          {x, y + b, z},     {x, y, z + c},         {x + a, y, z + c},
                          {x + a, y + b, z + c}, {x, y + b, z + c}};
  static const int faces[6][4] = {{4, 5, 6, 7}, {5, 1, 2, 6}, {1, 0, 3, 2},
                                  {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}};
  for (int k = 0; k < 6; k++) {
    const int f = 6 * i + k;
    for (int j = 0; j < 4; j++) memcpy(&rbpf[f][3 * j], v[faces[k][j]], 3 * sizeof(double));
    rbpf[f][12] = PolyEnd;
    rblay[f] = (int16_t)(i % 199 + 1);
    rbft[f] = 0;
  }
}

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  static BenchScreen screen;
  gScreen = &screen;
  SelectPenDefault();
  SelectBrushDefault();
  IniWinTable();
  ClrZStack();
  InitGeoState();
  RegUnset = 1000000.0;
  ClrBlkDefs();
  ClrFaceDefs();
  ClrPoiDefs2();
  ClrLinkDefs();
  ClrVecDefs();
  IniDispSws();
  ViewDist = 8000;
  for (int w = 0; w < 30; w++) IniWinAxis(w);
  for (int i = 0; i < 200; i++) PutBox(i);
  rbpfl = FaceMax;
  rbblknum = 200;
  gWn = GenWin(1, 0, 0, 0, 0, 0);
  WinLeft[gWn] = 70;
  WinTop[gWn] = 0;
  WinWidth[gWn] = 560;
  WinHeight[gWn] = 324;
  CurGWin = TopGWin = gWn;
  const int32_t keep = rgh;
  int32_t e = NewNode(3000, 2500, 4000), t = NewNode(0, 0, 0);
  ViewObjectPoint(gWn, e, t);
  SetAxisWWin(gWn);
  rgh = keep;
  FitView(gWn, 3, 0, 0, 0, 0);
}

void BM_Draw1WinWireFrames(benchmark::State& st) {
  Setup();
  DrawMode = 1;
  for (auto _ : st) Draw1Win(gWn);
  // What a redraw leaves: the blue pixels of the wire frames.
  int blue = 0;
  for (uint32_t px : gScreen->fb.px) blue += px == RGB(0, 0, 255);
  st.counters["blue_px"] = blue;
}
BENCHMARK(BM_Draw1WinWireFrames)->Unit(benchmark::kMicrosecond);

void BM_WirePassNoBackFaces(benchmark::State& st) {
  Setup();
  DrawMode = 1;
  for (auto _ : st) RPF(gWn);
}
BENCHMARK(BM_WirePassNoBackFaces)->Unit(benchmark::kMicrosecond);

void BM_WirePassAllEdges(benchmark::State& st) {
  Setup();
  DrawMode = 0;
  for (auto _ : st) RPF(gWn);
  DrawMode = 1;
}
BENCHMARK(BM_WirePassAllEdges)->Unit(benchmark::kMicrosecond);

void BM_RedrawAllBitMap(benchmark::State& st) {
  Setup();
  DrawMode = 1;
  ClrBitMap();
  RPF(gWn);
  for (auto _ : st) RedrawAllBitMap();
}
BENCHMARK(BM_RedrawAllBitMap)->Unit(benchmark::kMicrosecond);

// The copy of an empty bitmap: what every step of an empty scene pays.
void BM_DrawBitMapLEmpty(benchmark::State& st) {
  Setup();
  ClrBitMap();
  for (auto _ : st) DrawBitMapL();
}
BENCHMARK(BM_DrawBitMapLEmpty)->Unit(benchmark::kMicrosecond);

// Drawing mode 2: the painting of the whole window (200 blocks, farthest
// first, the front faces through the scan-line tables, then the bitmap
// redraw). The wire redraw of the same window above is its anchor.
void BM_PaintWinByView(benchmark::State& st) {
  Setup();
  DrawMode = 2;
  for (auto _ : st) PaintWinByView(gWn);
  int green = 0;
  for (uint32_t px : gScreen->fb.px) green += px == RGB(0, 255, 0);
  st.counters["green_px"] = green;
  DrawMode = 1;
}
BENCHMARK(BM_PaintWinByView)->Unit(benchmark::kMicrosecond);

void BM_ProjPoiOnWin(benchmark::State& st) {
  Setup();
  const int32_t keep = rgh;
  int32_t e = WinViewNodes(gWn);
  double x = 0;
  for (auto _ : st) {
    ProjPoiOnWin(gWn, e, e + 1, x, 100, 50, PanX, PanY, 1);
    benchmark::DoNotOptimize(ProjPoiX);
    x += 1;
  }
  rgh = keep;
}
BENCHMARK(BM_ProjPoiOnWin)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
