// The code file "JTlanCodes.txt": the input is the file, whole, read in two
// passes with the rules of a small "tlrphrs.txt", once in the run.
#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshStore();
  fz::FreshEngine();
  TlanCodesDone = 0;
  fz::WriteFile("tlrphrs.txt", std::string("twice QQ := ( U1 U1 add ) ;\r\nEND"));
  fz::WriteFile("JTlanCodes.txt", data, size);
  iDoInterpreterFile();
  iDoInterpreterFile();
  CodeFileMode = 0;
  ReadPass = 2;
  return 0;
}
