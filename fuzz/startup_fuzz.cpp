// The TLan start-up from one source: the input is the main source
// "tlaninA.txt" (the eight included sources are empty), merged and read in
// both passes, its "_EXE" statements run.
#include <chrono>

#include "fuzz.h"

// A TLan program may rightly never end ("label L1 goto L1" in an "_EXE"); the
// interpreter then stops as when the window is closed, once an input has run
// for two seconds.
static std::chrono::steady_clock::time_point Deadline;
static bool PastDeadline() { return std::chrono::steady_clock::now() > Deadline; }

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
  ClearHostQuit();
  QuitPollHook = PastDeadline;
  Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  StartTLanSystem();
  return 0;
}
