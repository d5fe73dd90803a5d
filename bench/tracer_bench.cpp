// The grid bench's tracer over a 400 x 300 raster (the rows that its 65,535
// reachable cells cover: 163 and a part): circles, lines at several slopes, a
// spiral and scattered dots, traced, segmented, merged and finished, the
// elements drawn as the bench draws them. The goal is under 100 ms a trace.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "app/app.h"
#include "benches/benches.h"
#include "bench/benchscreen.h"
#include "screen/screen.h"

namespace {

BenchScreen* gScreen = nullptr;
uint8_t gRaster[PltRasSize];
int gElements = 0;

void Ink(int c, int r) {
  if (c < 0 || r < 0 || c >= 400 || r >= 300) return;
  int i = r * 400 + c;
  if (i < PltRasReach) gRaster[i] = 2;
}

void Line(double x0, double y0, double x1, double y1) {
  int n = (int)std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)));
  for (int k = 0; k <= n; k++) {
    double t = n ? (double)k / n : 0;
    Ink((int)std::lround(x0 + t * (x1 - x0)), (int)std::lround(y0 + t * (y1 - y0)));
  }
}

void Circle(double cx, double cy, double r) {
  for (int k = 0; k < 720; k++) {
    double a = k * M_PI / 360;
    Ink((int)std::lround(cx + r * std::cos(a)), (int)std::lround(cy + r * std::sin(a)));
  }
}

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  static BenchScreen screen;
  gScreen = &screen;
  for (int i = 0; i < 6; i++) Circle(35 + 65 * i, 40, 12 + 4 * i);
  for (int i = 0; i < 8; i++) Line(5 + 48 * i, 80, 40 + 48 * i, 80 + 5 * i);
  Line(0, 120, 399, 120);
  Line(200, 90, 200, 160);
  for (int k = 0; k < 900; k++) {
    double a = k * 0.02, r = 4 + a * 3.2;
    Ink((int)std::lround(320 + r * std::cos(a)), (int)std::lround(135 + r * std::sin(a)) - 10);
  }
  for (int i = 0; i < 60; i++) Ink((i * 37) % 400, 150 + (i * 11) % 13);
}

void TraceOnce() {
  pltw = 400;
  plth = 300;
  pltxoff = pltyoff = 0;
  OutShiftX = 0;
  OutShiftY = 0;
  pltreset();
  memcpy(pltras, gRaster, sizeof pltras);
  plnfirst = PLNLEN = 1;
  pltclrelem();
  plttrace();
  plnfinish();
}

void BM_Trace400x300(benchmark::State& state) {
  Setup();
  for (auto _ : state) {
    TraceOnce();
    benchmark::DoNotOptimize(PLNLEN);
  }
  gElements = PLNLEN - 1;
  state.counters["elements"] = gElements;
}
BENCHMARK(BM_Trace400x300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
