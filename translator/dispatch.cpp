// The verb-code dispatcher: the one door from the interpreter into compiled
// words.
//
// The table is the union of the sections' tables (compiled/), each entry a
// verb code, its arity and a call that takes the arguments from an array. The
// index is built on the first lookup: an open-addressed hash table of entry
// pointers at most a quarter full, keyed by the verb code (unique), so a
// lookup is one or two probes whatever the size of the library. The
// dispatcher keeps no state of a call: it copies the word's arguments out of
// osag before the word runs, so a nested dispatch that refills osag does not
// reach the outer word.
#include <algorithm>
#include <vector>

#include "tlan/tlan.h"
#include "translator/translator.h"

namespace translator_dispatch {
inline constexpr UL MaxAddedSections = 64;
const CompiledSection* gAdded[MaxAddedSections];
UL gAddedCount = 0;
std::vector<const CompiledEntry*> gIndex;
std::vector<const CompiledEntry*> gSlots;  // the hash table; nullptr is empty
UL gShift = 32;                            // 32 - log2 of its size

inline UL SlotOf(UL v) { return (UL)((v * 2654435761u) >> gShift); }
bool gIndexBuilt = false;

void AddToIndex(const CompiledSection* s) {
  for (UL i = 0; i < s->count; i++) gIndex.push_back(&s->words[i]);
}
void Sort() {
  std::sort(gIndex.begin(), gIndex.end(),
            [](const CompiledEntry* a, const CompiledEntry* b) { return a->code < b->code; });
  UL bits = 6;
  while ((1u << bits) < 4 * gIndex.size()) bits++;
  gShift = 32 - bits;
  gSlots.assign(1u << bits, nullptr);
  UL mask = (1u << bits) - 1;
  for (const CompiledEntry* e : gIndex) {
    UL i = SlotOf(e->code);
    while (gSlots[i] != nullptr) i = (i + 1) & mask;
    gSlots[i] = e;
  }
}
void BuildIndex() {
  gIndex.clear();
  for (UL i = 0; i < CompiledSectionCount; i++) AddToIndex(CompiledSections[i]);
  for (UL i = 0; i < gAddedCount; i++) AddToIndex(gAdded[i]);
  Sort();
  gIndexBuilt = true;
}
}  // namespace translator_dispatch

const CompiledEntry* FindCompiledWord(UL v) {
  using namespace translator_dispatch;
  if (!gIndexBuilt) BuildIndex();
  UL mask = (UL)gSlots.size() - 1;
  for (UL i = SlotOf(v);; i = (i + 1) & mask) {
    const CompiledEntry* e = gSlots[i];
    if (e == nullptr || e->code == v) return e;
  }
}

UL CompiledWordCount() {
  using namespace translator_dispatch;
  if (!gIndexBuilt) BuildIndex();
  return (UL)gIndex.size();
}

UL AddedCompiledWordCount() {
  using namespace translator_dispatch;
  UL n = 0;
  for (UL i = 0; i < gAddedCount; i++) n += gAdded[i]->count;
  return n;
}

int AddCompiledSection(const CompiledSection* s) {
  using namespace translator_dispatch;
  if (s == nullptr || gAddedCount >= MaxAddedSections) return 0;
  for (UL i = 0; i < s->count; i++) {
    if (FindCompiledWord(s->words[i].code)) return 0;
    for (UL j = 0; j < i; j++)
      if (s->words[j].code == s->words[i].code) return 0;
    if (s->words[i].arity > 9 || s->words[i].arity != s->words[i].params) return 0;
  }
  gAdded[gAddedCount++] = s;
  AddToIndex(s);
  Sort();
  return 1;
}

double sJumpAndDoSF(UL v) {
  const CompiledEntry* e = FindCompiledWord(v);
  if (e == nullptr) return 0.0;
  // all nine slots go across in one fixed copy (a word reads only its arity
  // of them): cheaper than a copy of variable length
  double a[9];
  for (int i = 0; i < 9; i++) a[i] = osag[i];
  return e->call(a);
}
