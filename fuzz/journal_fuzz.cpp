// The triple journal run-back: the input is "JTriplesNew.txt", run against a
// fresh store with and without its trace lines.
#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshStore();
  fz::WriteFile("JTriplesNew.txt", data, size);
  iDoTF(size > 0 && (data[0] & 1), 0);
  return 0;
}
