// The TLan start-up from one source: the input is the main source
// "tlaninA.txt" (the eight included sources are empty), merged and read in
// both passes, its "_EXE" statements run.
#include "fuzz.h"

static const char* const kIncluded[8] = {"tlaninPlus0.txt", "tlaninPlus.txt",  "tlaninPlus2.txt",
                                         "tlaninPlus3.txt", "tlaninPlus4.txt", "tlaninPlus5.txt",
                                         "tlaninPlus6.txt", "tlaninPlus7.txt"};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  for (const char* n : kIncluded) fz::WriteFile(n, "//^^");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshStore();
  TrMsgLevel = 0;
  fz::WriteFile("tlaninA.txt", data, size);
  StartTLanSystem();
  return 0;
}
