// Start-up of the TLan system: a fresh store and dictionary, the rephrasing
// table, the merged sources in "tlaninC.txt", and the two reading passes.
//
// The merge copies "tlaninA.txt" and, at each include marker "#IN0", "#INC"
// and "#IN2" to "#IN7", the next section (up to and including "//^^") of the
// marked file. It writes a temporary file and renames it into place only when
// every source opened and was copied, so a failed merge leaves no stale or
// half-written "tlaninC.txt" to be read.
#include <cstdio>

#include "settings/settings.h"
#include "sentence/sentence.h"
#include "store/store.h"
#include "tlan/tlan.h"
#include "translator/translator.h"

namespace startup {

const char* const kSrcNames[9] = {
    "tlaninA.txt",      "tlaninPlus0.txt", "tlaninPlus.txt",  "tlaninPlus2.txt", "tlaninPlus3.txt",
    "tlaninPlus4.txt",  "tlaninPlus5.txt", "tlaninPlus6.txt", "tlaninPlus7.txt"};
const char* const kSrcMsgs[9] = {"sMergeFileA ",  "sMergeFile0 ",  "sMergeFileB ",
                                        "sMergeFileB2 ", "sMergeFileB3 ", "sMergeFileB4 ",
                                        "sMergeFileB5 ", "sMergeFileB6 ", "sMergeFileB7 "};

void MergeFail(const char* msg) {
  PrnMsg(msg);
  TraceLabelNumber(msg, 0);
  ReportError(0);
}

}  // namespace startup

int MergeFile() {
  using namespace startup;
  FILE* f[9] = {};
  for (int i = 0; i < 9; i++) {
    f[i] = fopen(kSrcNames[i], "rb");
    if (!f[i]) {
      MergeFail(kSrcMsgs[i]);
      for (int k = 0; k < i; k++) fclose(f[k]);
      return 0;
    }
  }
  const char* tmp = "tlaninC.txt.tmp";
  FILE* out = fopen(tmp, "wb");
  if (!out) {
    MergeFail("sMergeFileC ");
    for (auto* g : f) fclose(g);
    return 0;
  }
  unsigned char w[4] = {0};
  int seen = 0;
  auto shift = [&](unsigned char b) {
    w[0] = w[1], w[1] = w[2], w[2] = w[3], w[3] = b;
    if (seen < 4) seen++;
  };
  auto endMark = [&] { return seen >= 4 && w[0] == '/' && w[1] == '/' && w[2] == '^' && w[3] == '^'; };
  bool ok = true;
  for (;;) {
    int c = getc(f[0]);
    if (c == EOF) break;
    shift((unsigned char)c);
    int src = -1;
    if (seen >= 4 && w[0] == '#' && w[1] == 'I' && w[2] == 'N') {
      switch (w[3]) {
        case '7': src = 8; break;
        case '6': src = 7; break;
        case '5': src = 6; break;
        case '4': src = 5; break;
        case '3': src = 4; break;
        case '2': src = 3; break;
        case 'C': src = 2; break;
        case '0': src = 1; break;
      }
    }
    if (src >= 0) {
      putc(c, out);
      putc(10, out);
      for (;;) {
        int d = getc(f[src]);
        if (d == EOF) break;
        shift((unsigned char)d);
        putc(d, out);
        if (endMark()) break;
      }
      continue;
    }
    putc(c, out);
    if (endMark()) break;
  }
  for (auto* g : f)
    if (ferror(g)) ok = false;
  for (auto* g : f) fclose(g);
  if (ferror(out)) ok = false;
  if (fclose(out) != 0) ok = false;
  if (!ok || rename(tmp, "tlaninC.txt") != 0) {
    remove(tmp);
    MergeFail("sMergeFileC ");
    return 0;
  }
  return 1;
}

void StartTLanSystem() {
  TidyBaseFiles();
  InitBase();
  ClearHashAr();
  ClearWordBuf();
  TrSwitch = 0;
  AsmVerbNamesMode = 0;
  ClrRfrs();
  ReadRephraserFile();
  int merged = MergeFile();
  SetPrnXY(0, 0);
  PrnMsg("Please wait 20 seconds.");
  if (TrMsgLevel == 1) {
    SetPrnXY(0, 0);
    PrnMsg("AftMergeFile");
  }
  if (!merged) {
    // nothing is read after a failed merge: no stale "tlaninC.txt"
    ReadPass = 2;
    return;
  }
  ReadPass = 1;
  int ve = dReadFW();
  if (TrMsgLevel == 1) {
    snprintf(MsgBuf, sizeof MsgBuf, "AftPass1.ve=%ld", (long)ve);
    PrnMsg(MsgBuf);
  }
  if (ve == 0) {
    ReadPass = 2;
    return;
  }
  PrnMsg("Pass1Finished");
  ReadPass = 2;
  ve = dReadFW();
  if (TrMsgLevel == 1) {
    snprintf(MsgBuf, sizeof MsgBuf, "AftPass2.ve=%ld", (long)ve);
    PrnMsg(MsgBuf);
  }
  snprintf(MsgBuf, sizeof MsgBuf, "tzmx=%ld", (long)tzmx);
  PrnMsg(MsgBuf);
}
