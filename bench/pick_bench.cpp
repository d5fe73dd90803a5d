// Picking with the mouse, headless: 1,200 faces of 40 vertices (the whole
// face table, every vertex slot used), six faces a block, spread over a grid
// and seen obliquely. A point pick tests every
// vertex of every face against the pick ray; a link pick every edge; a block
// pick crosses the ray with every face. The goal of the point pick is under
// 20 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "app/app.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "bench/benchscreen.h"
#include "screen/screen.h"

namespace {

BenchScreen* gScreen = nullptr;
int gWn = 0;
double gPx = 0, gPy = 0;

// Face f: a 40-gon of radius 40 in a plane of its own, centred on its grid
// place.
void PutFace(int f) {
  const double cx = (f % 40) * 100.0 - 2000, cy = (f / 40) * 100.0 - 1500, cz = (f % 7) * 20.0;
  const bool upright = f % 2 == 1;
  for (int k = 0; k < 40; k++) {
    const double a = 2 * M_PI * k / 40;
    const double u = 40 * std::cos(a), v = 40 * std::sin(a);
    double* p = &rbpf[f][3 * k];
    p[0] = cx + u;
    p[1] = upright ? cy : cy + v;
    p[2] = upright ? cz + v : cz;
  }
  rblay[f] = (int16_t)(f / 6 % 199 + 1);
  rbft[f] = 0;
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
  IniDispSws();
  IniMesh();
  ViewDist = 8000;
  for (int w = 0; w < 30; w++) IniWinAxis(w);
  for (int f = 0; f < FaceMax; f++) PutFace(f);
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
  // The click lands on a vertex of a face near the middle.
  const int32_t f = 20 * 40 / 2 + 20;
  int32_t n = WCS2WinCood(gWn, rbpf[f][0], rbpf[f][1], rbpf[f][2]);
  ViewToWinPix(gWn, NodeArea[n][0], NodeArea[n][1], PanX, PanY);
  gPx = WinPixX;
  gPy = WinPixY;
  rgh = keep;
}

void BM_PickPoiAmong1200Faces(benchmark::State& st) {
  Setup();
  int r = 0;
  for (auto _ : st) {
    r = PickUpPoiOnWin(gWn, (int)gPx, (int)gPy, PanX, PanY, TolleranceOfHit);
    benchmark::DoNotOptimize(r);
  }
  int n = 0;
  while (n < 40 && CandUNum[n] != 10000) n++;
  st.counters["candidates"] = n;
  st.counters["hit"] = r != 10000;
}
BENCHMARK(BM_PickPoiAmong1200Faces)->Unit(benchmark::kMillisecond);

void BM_PickLinkAmong1200Faces(benchmark::State& st) {
  Setup();
  for (auto _ : st) benchmark::DoNotOptimize(PickUpLinkOnWin(gWn, (int)gPx, (int)gPy, PanX, PanY, TolOfHitLink));
}
BENCHMARK(BM_PickLinkAmong1200Faces)->Unit(benchmark::kMillisecond);

void BM_PickBlkAmong1200Faces(benchmark::State& st) {
  Setup();
  for (auto _ : st) benchmark::DoNotOptimize(PickUpBlknumOnWin(gWn, gPx, gPy, PanX, PanY));
}
BENCHMARK(BM_PickBlkAmong1200Faces)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
