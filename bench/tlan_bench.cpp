// The TLan interpreter against Lua 5.4 on the same two programs: a loop that
// counts to 1,000,000 with one addition and one comparison per turn, and the
// recursive Fibonacci of 20. Lua runs as a subprocess ("lua5.4") that times
// its own runs with os.clock, so its start-up is not counted.
//
// Counters, from the best run of each side: best_ms (TLan's time for one run),
// stmts (built-in verbs, control words and calls of TLan-defined verbs in one
// run) and stmts/s, lua_ms (Lua's time for the same program) and x_lua
// (TLan's time over Lua's; the goal is 5 or less); for fib(20) also ns/call,
// the time of one of its 21,891 calls of the TLan-defined verb. And a runaway
// recursion to the frame limit, on TLan's side only.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "bench/benchdir.h"
#include "bench/lua.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "store/store.h"
#include "tlan/tlan.h"

namespace {

void InTempDir() {
  static bool done = false;
  if (done) return;
  done = true;
  EnterBenchDir("vorn-tlanbench");
}

UL Num(double x) {
  UL v = NewEmptyRing();
  DefVar(v);
  DoubleToNumber(x);
  oPutVar(v, NumMant, NumExp);
  return v;
}

void Declare(UL w, int kind, UL value) {
  tb = w;
  tbe = TeKind;
  tbc = value;
  tim();
  SetWordKind(tp[w], kind);
}

// A program text stored as the "seq" values of a verb, the way the reader
// stores it: numbers as number variables, reserved words by their codes.
UL Define(const char* name, int kind, const std::string& text) {
  UL verb = WordCode(name);
  Declare(verb, kind, 0);
  std::istringstream in(text + " ;");
  std::string tok;
  while (in >> tok) {
    UL code;
    char* end = nullptr;
    double x = strtod(tok.c_str(), &end);
    if (end && *end == 0 && (isdigit((unsigned char)tok[0]) || tok[0] == '-')) {
      code = Num(x);
    } else {
      memset(TokBuf, 0, sizeof TokBuf);
      strncpy((char*)TokBuf, tok.c_str(), sizeof TokBuf - 1);
      code = ReservedWordCode();
      if (code == 0) code = WordCode(tok.c_str());
    }
    to = verb;
    ta = CdSeq;
    tv = code;
    SetTrpLinkMode();
    StoreTriple();
  }
  VLinkSw = ALinkSw = 1;
  return verb;
}

UL gLoop = 0, gFib = 0;

void Setup() {
  static bool done = false;
  if (done) return;
  done = true;
  InTempDir();
  ClearHashAr();
  ClearWordBuf();
  UL runs = InterpLayoutRuns;
  InitBase();
  if (InterpLayoutRuns == runs) {
    ResetInterpState();
    MakeProcessLists();
  }
  Declare(WordCode("add"), 2, 1);
  Declare(WordCode("sub"), 2, 4);
  Declare(WordCode("lt"), 2, 20);
  Declare(WordCode("setq"), 2, 2);
  Declare(WordCode("ret"), 3, 21);
  gLoop = Define("countloop", 4,
                 "( i varex ) ( i 0 setq ) label L ( i ( i 1 add ) setq ) "
                 "if ( i 1000000 lt ) then ( goto L )");
  Define("fib", 6,
         "( n varin ) ( n arg1 setq ) if ( n 2 lt ) then ( n ret ) "
         "else ( ( ( ( n 1 sub ) fib ) ( ( n 2 sub ) fib ) add ) ret )");
  gFib = Define("fibmain", 4, "( ( 20 fib ) ret )");
}

const char* kLuaLoop =
    "i = 0\n"
    "::L::\n"
    "i = i + 1\n"
    "if i < 1000000 then goto L end\n";

const char* kLuaFib =
    "function fib(n) if n < 2 then return n else return fib(n - 1) + fib(n - 2) end end\n"
    "r = fib(20)\n";

void RunTLan(benchmark::State& state, bool fib) {
  Setup();
  UL verb = fib ? gFib : gLoop;
  double want = fib ? 6765 : 0;
  const char* lua = fib ? kLuaFib : kLuaLoop;
  static double luaLoop = -1, luaFib = -1;
  double& luaT = fib ? luaFib : luaLoop;
  if (luaT < 0) luaT = LuaSeconds(lua);
  // the best run of each side: the machine may be shared, and the best run
  // is the one least disturbed
  double best = 1e9;
  uint64_t perRunStmts = 0;
  for (auto _ : state) {
    uint64_t s0 = TLanStmtCount;
    auto t0 = std::chrono::steady_clock::now();
    UL r = ExeVerbStack(verb, 1);
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    perRunStmts = TLanStmtCount - s0;
    if (t < best) best = t;
    if (fib && (GVC(r) < want - 0.01 || GVC(r) > want + 0.01)) state.SkipWithError("wrong result");
  }
  state.counters["best_ms"] = best * 1000.0;
  state.counters["stmts"] = (double)perRunStmts;
  state.counters["stmts/s"] = (double)perRunStmts / best;
  state.counters["lua_ms"] = luaT * 1000.0;
  // fib(20) makes 21,891 calls of the TLan-defined verb: the time of one call
  // with the statements it runs
  if (fib) state.counters["ns/call"] = best * 1e9 / 21891.0;
  if (luaT > 0) state.counters["x_lua"] = best / luaT;
}

void BM_TLanCountLoop(benchmark::State& state) { RunTLan(state, false); }
void BM_TLanFib20(benchmark::State& state) { RunTLan(state, true); }

// A runaway recursion: a verb that calls itself until the stack holds the
// 10,000 frames it may hold; the push that would pass them is refused and
// the run's frames are all taken down again. Counters: best_ms (the whole
// run) and ns/frame (a push and its pop); a push and a pop that do not
// depend on the depth keep ns/frame flat.
void BM_TLanRunawayRecursion(benchmark::State& state) {
  Setup();
  static UL start = 0;
  if (start == 0) {
    Define("deeper", 4, "( deeper )");
    start = Define("startdeep", 4, "( deeper )");
  }
  double best = 1e9;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    UL r = ExeVerbStack(start, 1);
    double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (t < best) best = t;
    if (r != 0) state.SkipWithError("the recursion was not stopped");
  }
  state.counters["best_ms"] = best * 1000.0;
  state.counters["frames"] = (double)MaxFrames;
  state.counters["ns/frame"] = best * 1e9 / (double)MaxFrames;
}

}  // namespace

BENCHMARK(BM_TLanCountLoop)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_TLanFib20)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_TLanRunawayRecursion)->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
