// The line tokeniser: the input is one statement's text in LineBuf, split
// into word codes (with number variables) and into values; then the codes
// are turned back into text.
#include <cstring>

#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshStore();
  size_t n = size < LINEBUFN ? size : LINEBUFN;
  ClearLineBuf();
  memcpy(LineBuf, data, n);
  if (SplitLine()) CodesToLine();
  ClearLineBuf();
  memcpy(LineBuf, data, n);
  SplitLineFile();
  return 0;
}
