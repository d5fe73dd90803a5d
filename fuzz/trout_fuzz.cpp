// The translator's earlier output "TrOut.cpp": the input is the file,
// whole. A run is opened and closed over it: the close either leaves the
// file byte for byte as it was or replaces it with a whole output that ends
// at its end mark.
#include "fuzz.h"
#include "translator/translator.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshStore();
  fz::FreshEngine();
  ResetTranslator();
  ResetTranslatorModes();
  const std::string before((const char*)data, size);
  fz::WriteFile("TrOut.cpp", before);
  OpenTranslatorFiles();
  CloseTranslatorFiles();
  FILE* f = fopen("TrOut.cpp", "rb");
  std::string after;
  if (f) {
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) after.append(buf, n);
    fclose(f);
  }
  if (after != before && after.find('?') == std::string::npos) abort();
  return 0;
}
