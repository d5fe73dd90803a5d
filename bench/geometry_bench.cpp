// The geometry kernel: turning a block of 50 faces about its own axis (the
// motion that every arm and body move is made of), alone and among 1,000
// other faces; one free point about an axis; building and deleting a box.
#include <benchmark/benchmark.h>

#include <cstring>

#include "geometry/geometry.h"
#include "robot/robot.h"
#include "screen/screen.h"

namespace {

// Block 2, two rollers of 24 and 22 sides (50 faces, 276 vertices), hanging
// on block 1 at its axis 5; `others` faces of further boxes after them.
void MakeScene(int others) {
  memset(rbpf, 0, sizeof rbpf);
  rbpfl = 0;
  memset(rbLowerBlk, 0, sizeof rbLowerBlk);
  ResetGeoState();
  SetPrimSize(100, 100, 100, 0, 0);
  rbDefPrim(1, 1);
  SetPrimSize(200, 500, 24, 0, 0);
  rbDefPrim(3, 2);
  SetPrimSize(150, 400, 22, 0, 0);
  rbDefPrim(3, 2);
  SetPrimSize(50, 50, 50, 0, 0);
  for (int b = 3; rbpfl + 6 <= others + 56 && b < 190; b++) rbDefPrim(1, b);
  rbLowerBlk[2] = 1;
  rbLowerAxis[2] = 5;
}

void BM_RotateBlock50Faces(benchmark::State& st) {
  MakeScene((int)st.range(0));
  SetPrnXY(10, 0);
  int i = 0;
  for (auto _ : st) {
    RotBlkLowAx(2, 1 + (i++ % 3), 1.0);
    benchmark::DoNotOptimize(rbpf[10][0]);
    if (TextCursorY > 1000000) SetPrnXY(10, 0);
  }
  st.SetItemsProcessed(st.iterations());
  st.counters["faces"] = rbpfl;
}
BENCHMARK(BM_RotateBlock50Faces)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RotPoiAroundAxis(benchmark::State& st) {
  ResetGeoState();
  int32_t a = NewNode(100, 0, 0), b = NewNode(100, 0, 1);
  for (auto _ : st) {
    RotPoiAroundAxis(a, b, 30, 200, 0, 0);
    benchmark::DoNotOptimize(rbRotPoi[0]);
  }
}
BENCHMARK(BM_RotPoiAroundAxis)->Unit(benchmark::kNanosecond);

void BM_BuildAndDeleteBox(benchmark::State& st) {
  MakeScene(1000);
  SetPrimSize(100, 200, 800, 0, 0);
  for (auto _ : st) {
    rbDefPrim(1, 180);
    DelBlk(180);
  }
  st.counters["faces"] = rbpfl;
}
BENCHMARK(BM_BuildAndDeleteBox)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
