// Start-up from a generated TLan library: declarations, facts and programs
// spread over the main source and the included sources, merged and read in
// both passes. Sizes 0.3, 1, 3 and 10 MB of the same mix, and a source of
// 100,000 facts whose object names share their first three bytes, so that
// every one of them falls into one bucket of the dictionary (and their
// values into another).
//
// Counters: ms (StartTLanSystem to ready, best run), stmts (the statements
// read in pass 2), stmts/s, bytes (of the merged source) and ns/byte, which
// stays flat when start-up is linear in the source. The goals: 1 MB under 1
// second, 10 MB under 2 seconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/platform.h"
#include "screen/screen.h"
#include "store/store.h"
#include "tlan/tlan.h"

namespace {

namespace fs = std::filesystem;

// The folder the sources are written to; removed at the end of the run.
struct TempDir {
  fs::path dir, home;
  TempDir() {
    home = fs::current_path();
    std::string tmpl = (fs::temp_directory_path() / "vorn-readerbench-XXXXXX").string();
    if (char* d = mkdtemp(tmpl.data())) {
      dir = d;
      fs::current_path(dir);
    }
  }
  ~TempDir() {
    std::error_code ec;
    fs::current_path(home, ec);
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
};

void WriteCrlf(const char* name, const std::string& text) {
  std::string o;
  o.reserve(text.size() + text.size() / 20);
  for (char c : text) {
    if (c == '\n') o += '\r';
    o += c;
  }
  FILE* f = fopen(name, "wb");
  if (!f) return;
  fwrite(o.data(), 1, o.size(), f);
  fclose(f);
}

void WriteMain(const std::string& decl, const std::string& progs, const std::string& facts) {
  WriteCrlf("tlaninA.txt", "// generated library\n#IN0\n#INC\n#IN2\n_EXE none;\n//^^");
  WriteCrlf("tlaninPlus0.txt", decl + "//^^");
  WriteCrlf("tlaninPlus.txt", progs + "//^^");
  WriteCrlf("tlaninPlus2.txt", facts + "//^^");
  for (int i = 3; i < 8; i++) WriteCrlf(("tlaninPlus" + std::to_string(i) + ".txt").c_str(), "//^^");
}

const char* kBuiltins =
    ";// built-in verbs\n_LVERBP add 1;\n_LVERBP setq 2;\n_TVERBP prnum 3;\n_LVERBP sub 4;\n"
    "_LVERBP mul 5;\n_LVERBP lt 20;\n_TVERBP ret 21;\n";

// About kb kilobytes of sources: two thirds programs, one third facts.
void MakeMixed(long kb) {
  size_t want = (size_t)kb * 1000;
  std::string decl = kBuiltins;
  std::string progs = ";// verbs written in TLan\n", facts = ";// facts\n";
  for (int i = 0; progs.size() < want * 6 / 10; i++) {
    std::string v = "v" + std::to_string(i);
    decl += "_TVERBD " + v + ";\n";
    progs += "// " + v + " doubles its argument and adds " + std::to_string(i) + "\n";
    progs += "_REG " + v + " seq ( n varin ) ( n arg1 setq )\n  if ( n 2 lt ) then ( n ret )\n  else ( ( ( n n add ) " +
             std::to_string(i) + " add ) ret );\n";
  }
  for (int i = 0; facts.size() < want * 3 / 10; i++) {
    facts += "_REG obj" + std::to_string(i) + " colour c" + std::to_string(i % 50) + ";\n";
    facts += "_REG obj" + std::to_string(i) + " parts < p1 p2 p" + std::to_string(i % 300) + " >;\n";
  }
  WriteMain(decl, progs, facts);
}

// n facts about objects named "zzz0", "zzz1", ... with values "zzc0",
// "zzc1", ...: two buckets hold them all.
void MakeOneBucket(long n) {
  std::string facts = ";// facts\n";
  for (long i = 0; i < n; i++) facts += "_REG zzz" + std::to_string(i) + " colour zzc" + std::to_string(i) + ";\n";
  WriteMain(kBuiltins, ";\n", facts);
}

void Run(benchmark::State& st) {
  static Framebuffer fb;
  static std::unique_ptr<CDC> dc;
  fb.Resize(780, 570);
  dc = std::make_unique<CDC>(&fb);
  ViewDC = dc.get();
  double best = 1e30;
  UL stmts = 0;
  for (auto _ : st) {
    UL before = ReadinCount;
    auto t0 = std::chrono::steady_clock::now();
    StartTLanSystem();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    stmts = ReadinCount - before;
    if (ms < best) best = ms;
  }
  double bytes = (double)fs::file_size("tlaninC.txt");
  st.counters["ms"] = best;
  st.counters["stmts"] = stmts;
  st.counters["stmts/s"] = stmts / (best / 1000.0);
  st.counters["bytes"] = bytes;
  st.counters["ns/byte"] = best * 1e6 / bytes;
  st.counters["tzmx"] = tzmx;
}

void BM_StartUp(benchmark::State& st) {
  MakeMixed(st.range(0));
  Run(st);
}
BENCHMARK(BM_StartUp)->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartUpOneBucket(benchmark::State& st) {
  MakeOneBucket(st.range(0));
  Run(st);
}
BENCHMARK(BM_StartUpOneBucket)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  TempDir dir;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
