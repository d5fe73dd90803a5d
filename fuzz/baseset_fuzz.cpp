// The database set load from six files: the input starts with six 32-bit
// little-endian lengths, and the bytes after them are cut into the six files
// "oHashAr.b", "ohd.b", "ote.b", "ott.b", "otctp.b" and "otsf.b" in that
// order (a length past the bytes left takes what is left); bytes left after
// the six become the set's seal "oset.b" (no bytes: no seal). A set that loads
// is then used: words looked up and entered, a statement stored and asked.
#include <cstdio>

#include "fuzz.h"

static const char* const kFiles[6] = {"oHashAr.b", "ohd.b", "ote.b", "ott.b", "otctp.b", "otsf.b"};

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshStore();
  if (size < 24) return 0;
  size_t at = 24;
  for (int f = 0; f < 6; f++) {
    const uint8_t* p = data + 4 * f;
    size_t len = (size_t)p[0] | (size_t)p[1] << 8 | (size_t)p[2] << 16 | (size_t)p[3] << 24;
    if (len > size - at) len = size - at;
    fz::WriteFile(kFiles[f], data + at, len);
    at += len;
  }
  if (at < size)
    fz::WriteFile("oset.b", data + at, size - at);
  else
    remove("oset.b");
  if (LoadAll()) {
    WordCode("cYes");
    WordCode("fuzzword");
    IsTripleByNames("fuzzword", "cYes", "seq");
  }
  return 0;
}
