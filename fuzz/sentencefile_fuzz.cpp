// The sentence file "JSIWs.txt": the input is the file, whole, run sentence
// by sentence through the rephraser's TLan verb, which a small source
// defines: it splits the sentence and rephrases it by extended rules.
#include "fuzz.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fz::Setup();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fz::FreshStore();
  // the verb: "( ( SplitLine SaveWordsIn ApplyRephrasings ) )" by its rows
  const char* src =
      "_TVERBP splitline 534;\r\n_TVERBP savewords 541;\r\n_TVERBP applyreph 542;\r\n"
      "_VERBD ncRephrase1Rephrasee;\r\n"
      "_REG ncRephrase1Rephrasee seq ( splitline ) ( savewords ) ( applyreph ) ;\r\n";
  fz::WriteFile("tlaninA.txt", std::string(src) + "//^^");
  for (const char* n : {"tlaninPlus0.txt", "tlaninPlus.txt", "tlaninPlus2.txt", "tlaninPlus3.txt", "tlaninPlus4.txt",
                        "tlaninPlus5.txt", "tlaninPlus6.txt", "tlaninPlus7.txt"})
    fz::WriteFile(n, std::string("//^^"));
  fz::WriteFile("tlrphrs.txt", std::string("go QQ := went U1 ;"));
  StartTLanSystem();
  fz::WriteFile("JSIWs.txt", data, size);
  iDoSIWsFile();
  return 0;
}
