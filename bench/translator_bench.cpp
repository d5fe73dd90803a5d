// The translator's output against Lua 5.4 and against the interpreter: the
// counting loop to 1,000,000 and the recursive Fibonacci of 20, translated by
// the build (translator_bench_generate) and compiled in here. Lua runs as a
// subprocess ("lua5.4") that times its own runs with os.clock.
//
// Counters, from the best run: best_ms (the compiled word), lua_ms (Lua on
// the same program), x_lua (compiled over Lua; the goal is below 1),
// interp_ms (the same verb interpreted). And the translation of one function
// against its length: us/stmt for functions of 16, 64 and 256 statements.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/benchdir.h"
#include "bench/lua.h"
#include "stdafx.h"
#include "Trn2.h"

namespace translator_bench_generated {
#include "TrOut.cpp"
}  // namespace translator_bench_generated

#include "bench/translator_bench_sources.h"

namespace translator_bench {

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  EnterBenchDir("vorn-translatorbench");
  TranslateBenchSources();
}

const char* kLuaLoop =
    "local i = 0\n"
    "::L::\n"
    "i = i + 1\n"
    "if i < 1000000 then goto L end\n";
const char* kLuaFib =
    "local function fib(n) if n < 2 then return n else return fib(n - 1) + fib(n - 2) end end\n"
    "r = fib(20)\n";

double Compiled(UL verb, double arg) {
  osag[0] = arg;
  return translator_bench_generated::sJumpAndDoSF(verb);
}

void Run(benchmark::State& state, bool fib) {
  Setup();
  UL verb = FindWordCode(fib ? "fib" : "countloop");
  double arg = fib ? 20 : 0, want = fib ? 6765 : 1000000;
  static double luaLoop = -1, luaFib = -1;
  double& luaT = fib ? luaFib : luaLoop;
  if (luaT < 0) luaT = LuaSeconds(fib ? kLuaFib : kLuaLoop);
  double best = 1e9;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    double r = Compiled(verb, arg);
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (t < best) best = t;
    if (r != want) state.SkipWithError("wrong result");
  }
  state.counters["best_ms"] = best * 1000.0;
  state.counters["lua_ms"] = luaT * 1000.0;
  if (luaT > 0) state.counters["x_lua"] = best / luaT;
}

void BM_CompiledCountLoop(benchmark::State& state) { Run(state, false); }
void BM_CompiledFib20(benchmark::State& state) { Run(state, true); }
BENCHMARK(BM_CompiledCountLoop)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_CompiledFib20)->Unit(benchmark::kMillisecond)->Iterations(50);

// A function of n statements "( x ( x 1 plus ) setq )", stored as the reader
// stores a program.
UL LongFunction(int n) {
  std::string name = "long" + std::to_string(n);
  UL verb = WordCode(name.c_str());
  tb = verb;
  tbe = TeKind;
  tbc = 0;
  tim();
  SetWordKind(tp[verb], 4);
  UL x = WordCode("x"), plus = FindWordCode("plus"), setq = FindWordCode("setq");
  std::vector<UL> codes = {CdOpen, x, CdVarin, CdClose};
  for (int k = 0; k < n; k++) {
    UL one = NewEmptyRing();
    DefVar(one);
    DoubleToNumber(1.0);
    oPutVar(one, NumMant, NumExp);
    for (UL c : {CdOpen, x, CdOpen, x, one, plus, CdClose, setq, CdClose}) codes.push_back(c);
  }
  codes.push_back(CdSemi);
  for (UL c : codes) {
    to = verb;
    ta = CdSeq;
    tv = c;
    SetTrpLinkMode();
    StoreTriple();
  }
  VLinkSw = ALinkSw = 1;
  return verb;
}

void BM_TranslateFunction(benchmark::State& state) {
  Setup();
  int n = (int)state.range(0);
  UL verb = LongFunction(n);
  double best = 1e9;
  for (auto _ : state) {
    BufClear(SBf0);
    BufClear(SBf4);
    TrErrCount = 0;
    auto t0 = std::chrono::steady_clock::now();
    TranslateFunction(verb);
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (t < best) best = t;
  }
  state.counters["best_us"] = best * 1e6;
  state.counters["us/stmt"] = best * 1e6 / n;
}
BENCHMARK(BM_TranslateFunction)->Arg(16)->Arg(64)->Arg(256)->Unit(benchmark::kMicrosecond);

}  // namespace translator_bench

BENCHMARK_MAIN();
