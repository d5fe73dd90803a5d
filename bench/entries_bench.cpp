// The compiled-code entries of the built-in primitives: one entry call
// against a direct call of its routine, and the dispatcher of 549 to 719 on
// its first and its last number.
#include <benchmark/benchmark.h>

#include "enginerows/enginerows.h"
#include "geometry/geometry.h"
#include "menus/menus.h"
#include "tlan/tlan.h"

namespace {

// A counted entry (484, the lower axis of a block) and an uncounted one
// (584, a block register), each against its routine called directly.
void BM_EntryLowerAxis(benchmark::State& st) {
  double b = 1;
  for (auto _ : st) benchmark::DoNotOptimize(sPVb484(b));
}
BENCHMARK(BM_EntryLowerAxis);

void BM_DirectLowerAxis(benchmark::State& st) {
  int32_t b = 1;
  for (auto _ : st) {
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(LowerAxis(b));
  }
}
BENCHMARK(BM_DirectLowerAxis);

void BM_EntryGetBlkDef(benchmark::State& st) {
  double n = 3;
  for (auto _ : st) benchmark::DoNotOptimize(sPVb584(n));
}
BENCHMARK(BM_EntryGetBlkDef);

void BM_DirectGetBlkDef(benchmark::State& st) {
  uint32_t n = 3;
  for (auto _ : st) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(GetBlkDef(n));
  }
}
BENCHMARK(BM_DirectGetBlkDef);

// The dispatcher on the first number it tests and on the last.
void BM_Dispatch(benchmark::State& st) {
  uint32_t p = (uint32_t)st.range(0);
  for (int i = 0; i < 9; i++) ArgSlots[i] = 2.0;
  ArgSlots[9] = 0;
  for (auto _ : st) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(CallPrimitive549(p));
  }
}
// 549 clears one block's axis points, 558 and 713 read one word, 719 sets
// one point of a window's view.
BENCHMARK(BM_Dispatch)->Arg(549)->Arg(558)->Arg(713)->Arg(719);

}  // namespace

BENCHMARK_MAIN();
