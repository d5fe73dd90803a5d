// Words not built yet: their one answer (a stand-in's, while a test has one in
// force), and the figures of what is pending.
#include <cstdio>
#include <string_view>

#include "compiled/compiled.h"

double NotYetBuilt(UL code) {
  if (SaidOnceN("NotYetBuilt", code)) ErMsgN("NotYetBuilt=%ld", (long)code, code);
  return 0.0;
}

double PendingWord(UL code, const double* args, UL n) {
  double r = 0.0;
  if (StandInCount != 0 && iStandIn(code, args, n, &r)) return r;
  return NotYetBuilt(code);
}

UL PendingWordCount() {
  UL n = 0;
  for (UL i = 0; i < PendingSectionCount; i++) n += PendingSections[i]->count;
  return n;
}

void PrintPendingWords() {
  for (UL i = 0; i < PendingSectionCount; i++) {
    const CompiledPending* p = PendingSections[i];
    UL words = 0;
    for (UL k = 0; k < CompiledSectionCount; k++)
      if (std::string_view(CompiledSections[k]->name) == p->name) words = CompiledSections[k]->count;
    std::printf("%-22s %5lu of %5lu pending\n", p->name, (unsigned long)p->count, (unsigned long)words);
  }
  std::printf("%-22s %5lu of %5lu pending\n", "total", (unsigned long)PendingWordCount(),
              (unsigned long)CompiledWordCount());
}
