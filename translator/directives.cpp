// What the TLan reader asks of the translator: its switch, the hand-over of
// each function it completes while translating, and its output files.
//
// A function is translated once in a translation: a second definition of a
// word that the run, or an earlier run whose dispatcher lines it carries,
// already translated is reported and left out, so that the output holds one
// definition of each compiled word.
#include <set>

#include "translator/generation.h"

UL TrSwitch = 0;
UL AsmVerbNamesMode = 0;

namespace directives {

std::set<UL> gTranslated;

}  // namespace directives

void NoteTranslatedWords(const std::string& jumpLines) {
  using namespace directives;
  static const char kLine[] = " if(v==";
  for (size_t p = jumpLines.find(kLine); p != std::string::npos; p = jumpLines.find(kLine, p + 1)) {
    UL code = 0;
    size_t k = p + sizeof kLine - 1;
    while (k < jumpLines.size() && jumpLines[k] >= '0' && jumpLines[k] <= '9' && code < DDTC)
      code = code * 10 + (UL)(jumpLines[k++] - '0');
    gTranslated.insert(code);
  }
}

void ForgetTranslatedWords() { directives::gTranslated.clear(); }

void TranslateFunctionEntry(UL verb) {
  using namespace directives;
  if (TrErrCount >= 10) return;
  if (!gTranslated.insert(verb).second) {
    TrFuncCode = verb;
    PrnMsg("sErDuplFunc ");
    TrErReport();
    return;
  }
  TranslateFunction(verb);
}
