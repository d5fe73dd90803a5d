// The compiled-code bridge: a call through the dispatcher against a direct
// call of the same word, and a compiled ring walk with sfEqint per cell.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/benchdir.h"
#include "compiled/compiled.h"

namespace {
double Word3(double a, double b, double c) {
  sCSR();
  double r = sfplus(sfmulti(a, b), c);
  sDSR();
  return r;
}

// A compiled ring walk: sfNextCell, sfEqint against the head, sfCellVal.
double WalkWord(double ring) {
  double r7s = 0;
  sCSR();
  for (double c = sfNextCell(ring); sfEqint(c, ring), oifret != 1; c = sfNextCell(c)) r7s += sfCellVal(c);
  sDSR();
  return r7s;
}

constexpr UL kCode = 1999999;
CompiledEntry gWords[] = {
    CompiledEntry{kCode, 3, WordCall<&Word3>::params, &WordCall<&Word3>::Call, "Word3"}};
CompiledSection gSec{"bench", gWords, 1};

// A table as large as the whole library (5,283 words), so that the lookup
// is measured at its real depth.
constexpr UL kBigCount = 5283, kBigFirst = 2000000;
CompiledEntry gBig[kBigCount];
CompiledSection gBigSec{"bench-big", gBig, kBigCount};

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  EnterBenchDir("vorn-bridgebench");  // the store writes its files there
  InitBase();
  AddCompiledSection(&gSec);
  for (UL k = 0; k < kBigCount; k++) gBig[k] = gWords[0], gBig[k].code = kBigFirst + 7 * k;
  AddCompiledSection(&gBigSec);
}

void BM_DirectCall(benchmark::State& st) {
  Setup();
  double a = 1, b = 2, c = 3;
  for (auto _ : st) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(Word3(a, b, c));
  }
}
BENCHMARK(BM_DirectCall);

void BM_RunCompiledVerbDispatch(benchmark::State& st) {
  Setup();
  osag[0] = 1;
  osag[1] = 2;
  osag[2] = 3;
  for (auto _ : st) benchmark::DoNotOptimize(sJumpAndDoSF(kCode));
}
BENCHMARK(BM_RunCompiledVerbDispatch);

// The whole bridge as the interpreter runs it: dispatch and the result put
// into a pool variable (released again so the pool never fills).
void BM_RunCompiledVerb(benchmark::State& st) {
  Setup();
  osag[0] = 1;
  osag[1] = 2;
  osag[2] = 3;
  for (auto _ : st) {
    UL v = RunCompiledVerb(kCode);
    ReleaseOvl(v);
    benchmark::DoNotOptimize(v);
  }
  // the bridge over the direct call, each side timed in the same run (best of
  // five rounds of a million calls): the goal is 3 or less
  auto best = [](auto&& call) {
    double b = 1e9;
    for (int round = 0; round < 5; round++) {
      auto t0 = std::chrono::steady_clock::now();
      for (int i = 0; i < 1000000; i++) call();
      double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      if (t < b) b = t;
    }
    return b;
  };
  double a = 1, b = 2, c = 3;
  double direct = best([&] {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(Word3(a, b, c));
  });
  double bridge = best([] {
    UL v = RunCompiledVerb(kCode);
    ReleaseOvl(v);
    benchmark::DoNotOptimize(v);
  });
  st.counters["direct_ns"] = direct * 1000.0;
  st.counters["bridge_ns"] = bridge * 1000.0;
  st.counters["x_direct"] = bridge / direct;
}
BENCHMARK(BM_RunCompiledVerb);

void BM_RingWalk1000(benchmark::State& st) {
  Setup();
  UL ring = NewListRing();
  for (int i = 0; i < 1000; i++) AppendToRing(i + 1, ring);
  for (auto _ : st) benchmark::DoNotOptimize(WalkWord(ring));
  st.SetItemsProcessed(st.iterations() * 1000);
}
BENCHMARK(BM_RingWalk1000);
}  // namespace

BENCHMARK_MAIN();
