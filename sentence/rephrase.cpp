// The rephrasing table and its use on program statements while the TLan
// sources are read.
//
// Until rephrasing is built the table stays empty: a program statement is
// saved, matched against nothing and restored unchanged, so the reader can
// call the steps in their final order now.
#include "sentence/sentence.h"

#include "store/store.h"

namespace rephrase {

UL RephSave[DCODESN];

}  // namespace rephrase

UL RephrasingSw = 0;
US RephMarkChar = 0x24;

int IfCodeIsMark(UL code) {
  if (!dCodeToChars(code)) return 0;
  return WordBuf[0] == (unsigned char)RephMarkChar;
}

void ClrRfrs() {}
int ReadRephraserFile() { return 1; }

void SaveWordsIn() {
  using namespace rephrase;
  for (UL i = 0; i < DCODESN; i++) {
    RephSave[i] = dCodesIn[i];
    if (dCodesIn[i] == CdSemi) {
      if (i + 1 < DCODESN) RephSave[i + 1] = 0;
      break;
    }
  }
}
int MatchRephrasings() { return 1; }
void RephRingScanA() {}
void RephRingScanB() {}
void RestoreWordsIn() {
  using namespace rephrase;
  for (UL i = 0; i < DCODESN; i++) {
    dCodesIn[i] = RephSave[i];
    if (RephSave[i] == CdSemi) {
      if (i + 1 < DCODESN) dCodesIn[i + 1] = 0;
      break;
    }
  }
}
