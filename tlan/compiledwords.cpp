// Compiled words as the interpreter sees them: whether a verb has a compiled
// word, and running it.
//
// The interpreter asks IsTranslated before every call of a TLan-defined verb,
// so the codes of the two words it looks up are kept between calls; a kept
// code is used only while the dictionary entry it names still spells the word
// (the store may have been initialised or loaded since). The word runs through
// CompiledWordHook, which the translator sets to its dispatcher.
#include <cstring>

#include "tlan/tlan.h"

namespace compiledwords {
struct KeptWord {
  const char* name;
  UL code = 0;

  // 1 when code is still the dictionary word `name`: its head names an
  // anchor whose character cells spell it and whose closing cell holds code.
  bool Valid() const {
    if (code == 0 || code >= tzmx || te[code] != TeHead) return false;
    UL x = tc[code];
    if (x == 0 || x >= tzmx || te[x] != TeVal) return false;
    size_t len = strlen(name);
    UL c = tp[x];
    for (size_t off = 0; off <= len; off += 4) {
      if (c == 0 || c >= tzmx || te[c] != TeVal) return false;
      UL v = 0;
      for (size_t k = 0; k < 4; k++) {
        unsigned char ch = off + k < len ? (unsigned char)name[off + k] : 0;
        v = (v << 8) | ch;
      }
      if (tc[c] != v) return false;
      c = tp[c];
    }
    return c != 0 && c < tzmx && te[c] == TeMark && tc[c] == code;
  }
  UL Get() {
    if (!Valid()) code = WordCode(name);
    return code;
  }
};
KeptWord gTranslated{"cifTranslated"};
KeptWord gYes{"cYes"};
}  // namespace compiledwords

int IsTranslated(UL verb) {
  using namespace compiledwords;
  to = verb;
  ta = gTranslated.Get();
  UL yes = gYes.Get();
  UL cell = FirstValCellOf(verb, ta);
  VLinkSw = ALinkSw = 1;
  return cell != 0 && tc[cell] == yes;
}

int KnownTranslatedMark(UL* atr, UL* yes) {
  using namespace compiledwords;
  if (!gTranslated.Valid() || !gYes.Valid()) return 0;
  *atr = gTranslated.code;
  *yes = gYes.code;
  return 1;
}

double (*CompiledWordHook)(UL verb) = nullptr;

UL RunCompiledVerb(UL verb) { return PutCompiledResult(CompiledWordHook ? CompiledWordHook(verb) : 0.0); }
