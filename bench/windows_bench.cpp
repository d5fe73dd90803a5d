// A full engine step with four graphic windows open, each showing the scene
// of blocks of run mode 4, against its anchor: the same step with the one
// graphic window of the first screen, in the same run. The goal of the step
// with four windows is under 16 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "app/app.h"
#include "bench/benchdir.h"
#include "geometry/geometry.h"
#include "screen/screen.h"

namespace {

void InTempDir() {
  static bool done = false;
  if (done) return;
  done = true;
  EnterBenchDir("vorn-bench-windows");
  FILE* f = fopen("JCntrlMaiin.txt", "wb");
  if (f) {
    fputs("4001", f);  // the first screen builds its scene of blocks
    fclose(f);
  }
}

int GraphicWindows() {
  int n = 0;
  for (int i = 0; i < NZStack && ZStack[i] != 0; i++) n += WinKind[ZStack[i]] == WkGraphic;
  return n;
}

// One step (a button release with no drag: the whole view is repainted)
// with `windows` graphic windows open, opened by the menu command OpnGraWin.
void StepWithWindows(benchmark::State& st, int windows) {
  InTempDir();
  DelayHook = [](unsigned) {};
  ResetEngineState();
  // The scene of the run before goes: each run builds its own.
  rbpfl = 0;
  rbblknum = 0;
  InitGeoState();
  CVornApp app;
  app.InitInstance();
  Framebuffer fb;
  PaintOnce(&app, fb);
  while (GraphicWindows() < windows) {
    const int before = GraphicWindows();
    DoMenuCommand(142);
    if (GraphicWindows() == before) break;
  }
  const HostEvent up{HE_LUP, 5, 560, 0};
  DriveHeadless(&app, fb, {up});
  for (auto _ : st) {
    DriveHeadless(&app, fb, {up});
    benchmark::DoNotOptimize(fb.px.data());
  }
  st.counters["graphic_windows"] = GraphicWindows();
  st.counters["faces"] = rbpfl;
  st.SetItemsProcessed(st.iterations());
  DelayHook = nullptr;
}

void BM_StepOneGraphicWindow(benchmark::State& st) { StepWithWindows(st, 1); }
BENCHMARK(BM_StepOneGraphicWindow)->Unit(benchmark::kMillisecond);

void BM_StepFourGraphicWindows(benchmark::State& st) { StepWithWindows(st, 4); }
BENCHMARK(BM_StepFourGraphicWindows)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
