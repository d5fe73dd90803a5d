// A store with the reader's built-in verbs and a set of run-time functions
// for the translator's tests: sources written as text and read as at
// start-up, programs stored by hand, and the generated files read back.
#pragma once

#include <string>

#include "settings/settings.h"
#include "tlan/tlan_fixture.h"
#include "translator/generation.h"
#include "translator/translator.h"

class TranslationTest : public TLanTest {
 protected:
  void SetUp() override {
    TLanTest::SetUp();
    TrMsgLevel = 0;
    CopyDelayLevel = 0;
    ErrPrintLevel = 0;
    ResetTranslator();
  }

 public:
  // The declarations the sources of the tests use: built-in verbs with a
  // run-time function ("s"), statement forms, and one verb without a
  // run-time function (prnum).
  static std::string Decls() {
    return "_LVERBP plus 1 s;\n_LVERBP minus 4 s;\n_LVERBP multi 5 s;\n_LVERBP LtReal 20 s;\n"
           "_LVERBP EqReal 15 s;\n_LVERBP setq 2;\n_TVERBP ret 21;\n_LVERBP reg 11;\n_LVERBP del 12;\n"
           "_LVERBP ask 14;\n_LVERBP get 159;\n_TVERBP glist 30;\n_TVERBP llist 31;\n_TVERBP setif 68;\n"
           "_TVERBP exe 231;\n_TVERBP prnum 3;\n";
  }
  // Writes the main source (CR LF line ends) and empty included sources.
  static void Sources(const std::string& main) {
    std::string crlf;
    for (char c : main) {
      if (c == '\n') crlf += '\r';
      crlf += c;
    }
    for (int i = 1; i < 9; i++) WriteFileBytes(kTLanSources[i], "//^^");
    WriteFileBytes("tlaninA.txt", crlf);
  }
  // The blank single-file skeleton as the working output.
  static void StartFromBlank() {
    WriteBlankSet();
    WriteFileBytes("TrOut.cpp", ReadFileBytes("TrOutB.cpp"));
  }
  // The multi-file blank set as the working files.
  static void StartFromBlankMulti() {
    UL keep[3] = {MultiFileMode[0], MultiFileMode[1], MultiFileMode[2]};
    MultiFileMode[0] = 1;
    WriteBlankSet();
    const char* const pairs[][2] = {{"TrJumpB.cpp", "TrJump.cpp"},       {"TrVarexB.cpp", "TrVarex.cpp"},
                                    {"TrOutExtB.h", "TrOutExt.h"},       {"TrOut1ExtB.h", "TrOut1Ext.h"},
                                    {"TrOut2ExtB.h", "TrOut2Ext.h"},     {"TrOut3ExtB.h", "TrOut3Ext.h"},
                                    {"TrOutNonExtB.h", "TrOutNonExt.h"}, {"TrOut1NonExtB.h", "TrOut1NonExt.h"}};
    for (auto& p : pairs) WriteFileBytes(p[1], ReadFileBytes(p[0]));
    for (int k = 0; k < 3; k++) MultiFileMode[k] = keep[k];
  }
  static bool Holds(const char* o, const char* a, const char* v) { return IsTripleByNames(o, a, v) != 0; }
  static std::string File(const char* name) { return ReadFileBytes(name); }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) n++;
    return n;
  }
  // The text without its line breaks (where "new line if long" breaks a
  // line depends on the columns before it).
  static std::string Flat(const std::string& t) {
    std::string o;
    for (char c : t)
      if (c != '\r' && c != '\n') o += c;
    return o;
  }
  static std::string Code(const char* word) { return std::to_string(W(word)); }
  // The text of one function as the translator leaves it in SBf1 to SBf3.
  static std::string WordText() { return BufContents(SBf1) + BufContents(SBf2) + BufContents(SBf3); }
};
