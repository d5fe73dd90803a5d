// The database files and the tokeniser.
//
// Save and load of a store filled to 5,000,000 cells (70 MB in the six files),
// against cp of the same six files in the same run; the goal is at most twice
// the time of cp. The store holds object rings with attribute runs, list
// rings and number variables, and released rings on its free list. The cp
// figure copies the saved set into a second directory of the same file
// system, through the page cache as the save and the load do.
//
// Tokenising: a 1 MB source text of TLan-like statements (words, brackets,
// operators, numbers) split line by line with SplitLine; lines per second.
// Every numeric word makes a number variable, so the store is laid out afresh
// before each pass (not timed).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "store/store.h"

namespace {

namespace fs = std::filesystem;

constexpr UL kCells = 5000000;

// Fills the store until tzmx reaches n: objects with a few triples under a
// handful of attributes each, list rings, and one ring in ten released.
void FillStore(UL n) {
  ClearHashAr();
  ClearWordBuf();
  InitBase();
  std::vector<UL> atrs;
  for (int i = 0; i < 64; i++) atrs.push_back(WordCode(("cAtr" + std::to_string(i)).c_str()));
  std::vector<UL> vals;
  for (int i = 0; i < 256; i++) vals.push_back(WordCode(("cVal" + std::to_string(i)).c_str()));
  UL k = 0;
  while (tzmx < n - 64) {
    UL o = onew();
    // back-links off: the rings of the few attributes and values stay short
    for (int j = 0; j < 4; j++) {
      to = o;
      ta = atrs[(k + j) % atrs.size()];
      tv = vals[(k * 7 + j) % vals.size()];
      VLinkSw = 0;
      ALinkSw = 0;
      StoreTriple();
    }
    UL l = NewListRing();
    for (int j = 0; j < 8; j++) InsListCell(k + j, l);
    if (k % 10 == 0) oDelRing(l);
    k++;
  }
  VLinkSw = ALinkSw = 1;
}

double Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

const char* const kFiles = "oHashAr.b ohd.b ote.b ott.b otctp.b otsf.b";

void BM_SaveAll(benchmark::State& st) {
  FillStore(kCells);
  for (auto _ : st) {
    if (!SaveAll()) st.SkipWithError("SaveAll failed");
  }
  st.counters["tzmx"] = tzmx;
  st.counters["MB"] = 14.0 * tzmx / 1e6;
}

void BM_LoadAll(benchmark::State& st) {
  FillStore(kCells);
  if (!SaveAll()) st.SkipWithError("SaveAll failed");
  for (auto _ : st) {
    if (!LoadAll()) st.SkipWithError("LoadAll failed");
  }
  st.counters["tzmx"] = tzmx;
}

// cp of the same six files, in one process as the save is one call.
void BM_CpSameBytes(benchmark::State& st) {
  FillStore(kCells);
  if (!SaveAll()) st.SkipWithError("SaveAll failed");
  fs::create_directory("cpdir");
  std::string cmd = std::string("cp ") + kFiles + " cpdir/";
  for (auto _ : st) {
    if (std::system(cmd.c_str()) != 0) st.SkipWithError("cp failed");
  }
}

// Save, load and cp timed alternately in the same loop, so that all three
// see the same machine state; reports the two ratios to cp.
void BM_SaveLoadAgainstCp(benchmark::State& st) {
  FillStore(kCells);
  if (!SaveAll()) st.SkipWithError("SaveAll failed");
  fs::create_directory("cpdir");
  std::string cmd = std::string("cp ") + kFiles + " cpdir/";
  double save = 0, load = 0, cp = 0;
  for (auto _ : st) {
    double t0 = Now();
    SaveAll();
    double t1 = Now();
    LoadAll();
    double t2 = Now();
    if (std::system(cmd.c_str()) != 0) st.SkipWithError("cp failed");
    double t3 = Now();
    save += t1 - t0;
    load += t2 - t1;
    cp += t3 - t2;
  }
  st.counters["save_ms"] = 1000 * save / st.iterations();
  st.counters["load_ms"] = 1000 * load / st.iterations();
  st.counters["cp_ms"] = 1000 * cp / st.iterations();
  st.counters["save/cp"] = save / cp;
  st.counters["load/cp"] = load / cp;
}

// About 1 MB of statements.
std::vector<std::string> SourceLines() {
  const char* forms[] = {
      "regTF Blk%d cColor cRed;",
      "x%d := 5 + f(a%d, b) * 12.5;",
      "_VERBD lcWalk%d (arg1 arg2) seq (step arg1) (turn 90) (if (q) then (goto L1));",
      "(cBlkNum Blk%d q) [cNames cBlk %d] {x = -1 / y%d};",
      "lcMoveBlk Blk%d 0x1F 1e3 .5 -0.25;",
  };
  std::vector<std::string> lines;
  size_t bytes = 0;
  char buf[256];
  for (int i = 0; bytes < (1 << 20); i++) {
    snprintf(buf, sizeof buf, forms[i % 5], i % 500, i % 37, i % 11);
    lines.push_back(buf);
    bytes += lines.back().size() + 2;
  }
  return lines;
}

void BM_TokeniseOneMegabyte(benchmark::State& st) {
  std::vector<std::string> lines = SourceLines();
  long done = 0;
  for (auto _ : st) {
    st.PauseTiming();
    ClearHashAr();
    ClearWordBuf();
    InitBase();
    st.ResumeTiming();
    for (const std::string& l : lines) {
      ClearLineBuf();
      memcpy(LineBuf, l.data(), l.size());
      if (!SplitLine()) st.SkipWithError("SplitLine failed");
    }
    done += (long)lines.size();
  }
  st.counters["lines"] = (double)lines.size();
  st.counters["lines/s"] = benchmark::Counter((double)done, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_CpSameBytes)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SaveLoadAgainstCp)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TokeniseOneMegabyte)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv) {
  std::string tmpl = (fs::temp_directory_path() / "vorn-bench-XXXXXX").string();
  char* dir = mkdtemp(tmpl.data());
  if (!dir) return 1;
  fs::path home = fs::current_path();
  fs::current_path(dir);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::current_path(home);
  std::error_code ec;
  fs::remove_all(dir, ec);
  return 0;
}
