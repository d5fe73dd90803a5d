// Translates the benchmark's sources in the directory named by its argument
// (a build step of the benchmarks), which then holds "TrOut.cpp".
#include <filesystem>

#include "bench/translator_bench_sources.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::filesystem::create_directories(argv[1]);
  std::filesystem::current_path(argv[1]);
  TranslateBenchSources();
  TraceFlush();
  std::string out;
  return ReadGenerated("TrOut.cpp", out) && out.find("//VE") != std::string::npos ? 0 : 1;
}
