// Headless engine steps: how fast one input event becomes one repainted step,
// how fast a step redraws the first screen (and that it takes no longer after
// many steps), and how fast the device context redraws a full client area
// with text and lines. Reports peak memory at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/benchdir.h"
#include "app/app.h"
#include "screen/screen.h"

namespace {

void InTempDir() {
  static bool done = false;
  if (done) return;
  done = true;
  EnterBenchDir("vorn-bench");
  FILE* f = fopen("JCntrlMaiin.txt", "wb");
  if (f) {
    fputs("0001", f);
    fclose(f);
  }
}

// The engine as a new run finds it: before its first step, no window.
void FreshEngine() { ResetEngineState(); }

// One event through the view: handler, repaint, MainStep.
void BM_EngineStep(benchmark::State& st) {
  InTempDir();
  DelayHook = [](unsigned) {};
  FreshEngine();
  CVornApp app;
  app.InitInstance();
  Framebuffer fb;
  PaintOnce(&app, fb);
  int i = 0;
  for (auto _ : st) {
    HostEvent e{HE_LDOWN, 100 + (i++ % 400), 200, 0};
    DriveHeadless(&app, fb, {e});
  }
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

// One step that redraws the first screen (a button release where there is no
// window: the menu, the graphic window and its text window, the status line),
// after st.range(0) such steps have already run.
void BM_FirstScreenStep(benchmark::State& st) {
  InTempDir();
  DelayHook = [](unsigned) {};
  FreshEngine();
  CVornApp app;
  app.InitInstance();
  Framebuffer fb;
  PaintOnce(&app, fb);
  const HostEvent up{HE_LUP, 700, 470, 0};
  std::vector<HostEvent> before((size_t)st.range(0), up);
  DriveHeadless(&app, fb, before);
  for (auto _ : st) {
    DriveHeadless(&app, fb, {up});
    benchmark::DoNotOptimize(fb.px.data());
  }
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_FirstScreenStep)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A step's worth of drawing over the whole 780 x 570 client area: the clear,
// 28 lines of 70 characters and 200 lines in the palette's pens.
void BM_FullRedraw(benchmark::State& st) {
  Framebuffer fb;
  fb.Resize(780, 570);
  char line[71];
  memset(line, 'W', 70);
  line[70] = 0;
  for (auto _ : st) {
    CDC dc(&fb);
    ViewDC = &dc;
    SelectPenDefault();
    SelectBrushDefault();
    SelectBrush7();
    DrawRect(0, 0, 780, 570);
    RestoreBrush();
    for (int r = 0; r < 28; r++) PrnTextXY(4, 4 + 20 * r, line);
    for (int k = 0; k < 200; k++) {
      SelectPenN(1 + k % 20);
      MoveToXY(k * 3, 0);
      LineToXY(779 - k * 3, 569);
    }
    RestorePen();
    ViewDC = nullptr;
    benchmark::DoNotOptimize(fb.px.data());
  }
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  printf("peak memory: %.1f MB\n", ru.ru_maxrss / 1024.0);
  return 0;
}
