// The named-command dispatcher: one call of the last c-name of the table
// (its body refuses at its first argument check, so the dispatch itself is
// what is measured), against the walk that compares the c-name with the word
// code of every one of the 100 names in turn, which the dispatcher's index
// replaces.
#include <benchmark/benchmark.h>

#include <cstring>

#include "menus/menus.h"
#include "store/store.h"

namespace {

void FreshStore() {
  static bool done = false;
  if (done) return;
  ClearHashAr();
  ClearWordBuf();
  InitBase();
  TraceSw = 0;
  done = true;
}

void BM_DispatchLastCName(benchmark::State& state) {
  FreshStore();
  memset(CFuncArgs, 0, sizeof CFuncArgs);
  CFuncName = WordCode(CFuncNameOfRow(NCFuncNames));
  for (auto _ : state) benchmark::DoNotOptimize(CFuncDispatch());
}
BENCHMARK(BM_DispatchLastCName);

void BM_WalkOfHundredWordCodes(benchmark::State& state) {
  FreshStore();
  const UL name = WordCode(CFuncNameOfRow(NCFuncNames));
  for (auto _ : state) {
    int row = 0;
    for (int n = 1; n <= NCFuncNames; n++)
      if (WordCode(CFuncNameOfRow(n)) == name) {
        row = n;
        break;
      }
    benchmark::DoNotOptimize(row);
  }
}
BENCHMARK(BM_WalkOfHundredWordCodes);

}  // namespace

BENCHMARK_MAIN();
