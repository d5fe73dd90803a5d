// The rule file "tlrphrs.txt" and the rephrasers that use it: the input up
// to its first 0 byte is the rule file; the rest is one statement's text,
// split into codes and rewritten by the statement rephraser (with its
// bracket clean-ups) and then by extended rephrasing.
#include <cstring>

#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshStore();
  const uint8_t* zero = (const uint8_t*)memchr(data, 0, size);
  size_t rules = zero ? (size_t)(zero - data) : size;
  fz::WriteFile("tlrphrs.txt", data, rules);
  ReadRephraserFile();
  size_t rest = zero ? size - rules - 1 : 0;
  if (rest >= LINEBUFN) rest = LINEBUFN - 1;
  ClearLineBuf();
  if (rest) memcpy(LineBuf, zero + 1, rest);
  if (!SplitLine()) return 0;
  SaveWordsIn();
  if (MatchRephrasings()) {
    RephRingScanA();
    RephRingScanB();
    RestoreWordsIn();
  }
  SaveWordsIn();
  ApplyRephrasings();
  return 0;
}
