// The TLan sources of the translator's benchmark: the counting loop and the
// recursive Fibonacci of the interpreter's benchmark, written with run-time
// functions so that their translation runs without the interpreter. The build
// translates them (translator_bench_generate) and the benchmark reads the
// same sources into the same store, whose literal cells the compiled words
// load.
#pragma once

#include <cstdio>
#include <string>

#include "store/store.h"
#include "tlan/tlan.h"
#include "translator/generation.h"

inline const char* const kBenchSources[9] = {"tlaninA.txt",     "tlaninPlus0.txt", "tlaninPlus.txt",
                                             "tlaninPlus2.txt", "tlaninPlus3.txt", "tlaninPlus4.txt",
                                             "tlaninPlus5.txt", "tlaninPlus6.txt", "tlaninPlus7.txt"};

inline std::string TranslatorBenchSource() {
  return "_LVERBP plus 1 s;\r\n_LVERBP minus 4 s;\r\n_LVERBP LtReal 20 s;\r\n_LVERBP setq 2;\r\n_TVERBP ret 21;\r\n"
         "_VERBD countloop;\r\n_TVERBD fib;\r\n_TRANSLATERON;\r\n"
         "_REG countloop seq ( i varin ) ( i 0 setq ) label L ( i ( i 1 plus ) setq )\r\n"
         "  if ( i 1000000 LtReal ) then ( goto L ) ( i ret );\r\n"
         "_REG fib seq ( n varin ) ( n arg1 setq ) if ( n 2 LtReal ) then ( n ret )\r\n"
         "  else ( ( ( ( n 1 minus ) fib ) ( ( n 2 minus ) fib ) plus ) ret );\r\n"
         "_TRANSLATEROFF;\r\n//^^";
}

inline void WriteBenchFile(const char* name, const std::string& bytes) {
  if (FILE* f = fopen(name, "wb")) {
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
  }
}

// Reads the sources over the blank output, which leaves "TrOut.cpp".
inline void TranslateBenchSources() {
  DelayHook = [](unsigned) {};
  for (int i = 1; i < 9; i++) WriteBenchFile(kBenchSources[i], "//^^");
  WriteBenchFile(kBenchSources[0], TranslatorBenchSource());
  WriteBlankSet();
  std::string blank;
  ReadGenerated("TrOutB.cpp", blank);
  WriteBenchFile("TrOut.cpp", blank + "?");
  ClearHashAr();
  ClearWordBuf();
  StartTLanSystem();
}
