// Start-up from a generated 1 MB TLan library: declarations, facts and
// programs spread over the main source and the included sources, merged and
// read in both passes. Counters: ms (StartTLanSystem to ready), stmts (the
// statements read in pass 2) and stmts/s. The goal is under 1 second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/benchdir.h"
#include "platform/platform.h"
#include "screen/screen.h"
#include "store/store.h"
#include "tlan/tlan.h"

namespace {

void WriteCrlf(const char* name, const std::string& text) {
  std::string o;
  o.reserve(text.size() + text.size() / 20);
  for (char c : text) {
    if (c == '\n') o += '\r';
    o += c;
  }
  FILE* f = fopen(name, "wb");
  fwrite(o.data(), 1, o.size(), f);
  fclose(f);
}

// About 1 MB of sources; the number of statements.
long MakeSources() {
  EnterBenchDir("vorn-readerbench");
  std::string decl =
      ";// built-in verbs\n_LVERBP add 1;\n_LVERBP setq 2;\n_TVERBP prnum 3;\n_LVERBP sub 4;\n"
      "_LVERBP mul 5;\n_LVERBP lt 20;\n_TVERBP ret 21;\n";
  std::string progs = ";// verbs written in TLan\n", facts = ";// facts\n";
  long n = 8;
  for (int i = 0; progs.size() < 600000; i++) {
    std::string v = "v" + std::to_string(i);
    decl += "_TVERBD " + v + ";\n";
    progs += "// " + v + " doubles its argument and adds " + std::to_string(i) + "\n";
    progs += "_REG " + v + " seq ( n varin ) ( n arg1 setq )\n  if ( n 2 lt ) then ( n ret )\n  else ( ( ( n n add ) " +
             std::to_string(i) + " add ) ret );\n";
    n += 2;
  }
  for (int i = 0; facts.size() < 300000; i++) {
    facts += "_REG obj" + std::to_string(i) + " colour c" + std::to_string(i % 50) + ";\n";
    facts += "_REG obj" + std::to_string(i) + " parts < p1 p2 p" + std::to_string(i % 300) + " >;\n";
    n += 2;
  }
  WriteCrlf("tlaninA.txt", "// generated library\n#IN0\n#INC\n#IN2\n_EXE none;\n//^^");
  WriteCrlf("tlaninPlus0.txt", decl + "//^^");
  WriteCrlf("tlaninPlus.txt", progs + "//^^");
  WriteCrlf("tlaninPlus2.txt", facts + "//^^");
  for (int i = 3; i < 8; i++) WriteCrlf(("tlaninPlus" + std::to_string(i) + ".txt").c_str(), "//^^");
  return n;
}

void BM_StartUp1MB(benchmark::State& st) {
  static Framebuffer fb;
  static std::unique_ptr<CDC> dc;
  fb.Resize(780, 570);
  dc = std::make_unique<CDC>(&fb);
  ViewDC = dc.get();
  MakeSources();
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
  st.counters["ms"] = best;
  st.counters["stmts"] = stmts;
  st.counters["stmts/s"] = stmts / (best / 1000.0);
  st.counters["bytes"] = (double)std::filesystem::file_size("tlaninC.txt");
}
BENCHMARK(BM_StartUp1MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
