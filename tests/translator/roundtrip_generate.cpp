// Translates the round-trip sources in the directory named by its argument,
// which then holds the generated "TrOut.cpp" (a build step of the tests).
#include <cstdio>
#include <filesystem>

#include "roundtrip_sources.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: roundtrip_generate DIR\n");
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  std::filesystem::current_path(argv[1]);
  DelayHook = [](unsigned) {};
  TrMsgLevel = 0;
  ClearHashAr();
  ClearWordBuf();
  TranslateRoundTripSources();
  TraceFlush();
  std::string out = ReadFileBytes("TrOut.cpp");
  if (out.find("//VE") == std::string::npos) {
    fprintf(stderr, "roundtrip_generate: no translation in %s\n", argv[1]);
    return 1;
  }
  return 0;
}
