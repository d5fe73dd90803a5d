// The rephrasee file "TRephrasee.txt": the input is the file, whole. Every
// line read is copied back into the line buffer, split into codes and put
// into a ring.
#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshStore();
  fz::WriteFile("TRephrasee.txt", data, size);
  int n = rReadInRephraseeFileToWordsInN();
  UL ring = NewListRing();
  for (int i = 0; i <= n && i < NRephraseeLines; i++) {
    if (!rDWordsInNToDWordsIn(i)) continue;
    if (SplitLine()) rDCodesInToAry(ring);
  }
  return 0;
}
