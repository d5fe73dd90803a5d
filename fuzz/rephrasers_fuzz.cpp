// The stored rephrasers of "tlrphrsSA.txt": the input is the file, whole.
// Every rephraser it stored is loaded into a row of the table, and the rows
// are applied to a statement by extended rephrasing.
#include <cstring>

#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshStore();
  fz::WriteFile("tlrphrsSA.txt", data, size);
  ReadRephraserFileSA();
  UL n = Otq3ToiAnsAry(WordCode("cRephsers"), WordCode("cRephName"));
  UL names[NIANSARY];
  memcpy(names, iAnsAry, sizeof names);
  for (UL i = 0; i < n && i < (UL)NRfrs && i < NIANSARY; i++) GiveRfrs(names[i], (int)i);
  ClearLineBuf();
  strcpy((char*)LineBuf, "go ( a b ) c $d 1.5 ;");
  if (!SplitLine()) return 0;
  SaveWordsIn();
  ApplyRephrasings();
  return 0;
}
