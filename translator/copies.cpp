// Copies of the generated files and of the store set that belongs to them,
// and the verb-name header.
//
// A copy takes the bytes of its source before the first "?" (at most
// 10,000,000) and writes them, then one "?", as the whole new target, which
// is written beside its file and renamed into place: a copy that fails leaves
// the target as it was. The set words of the directives name the files:
// "FB" the blank skeleton, "F0" the working translation and its store set,
// "F1" to "F3" the numbered ones, "F4" and "FT" store sets only.
#include <cstdio>
#include <cstring>

#include "translator/generation.h"

CopyLevels TrCopyLevels;

namespace copies {

inline constexpr size_t kCopyLimit = 10000000;

struct Set {
  const char* word;
  const char* file;  // translator file, or nullptr
  const char* jump;  // jump file of the multi-file mode, or nullptr
  long base;         // store set, -1 for none
  long number;       // the number of "Er.CopyFile.NotOpen.In="
};
const Set kSets[] = {
    {"FB", "TrOutB.cpp", nullptr, -1, 1},          {"F0", "TrOut.cpp", "TrJump.cpp", 0, 2},
    {"F1", "TrOut1.cpp", "TrJump1.cpp", 1, 3},     {"F2", "TrOut2.cpp", "TrJump2.cpp", 2, 4},
    {"F3", "TrOut3.cpp", "TrJump3.cpp", 3, 5},
};

const Set* SetOf(UL word) {
  for (const Set& s : kSets)
    if (word != 0 && FindWordCode(s.word) == word) return &s;
  return nullptr;
}

bool Is(UL word, const char* name) { return word != 0 && FindWordCode(name) == word; }

void Pause(unsigned n) {
  if (n) Delay(n);
}
// The pause at the start (first) or after a step, by the delay level.
void LevelPause(bool first) {
  int l = TrCopyLevels.delay;
  if (l >= 1 && l <= 4) Pause((first ? 20000u : 10000u) << (l - 1));
}

enum CopyEnd { Copied, NoSource, NoTarget };

// Copies `from` onto `to` up to the end mark; `over` is reported when the
// limit cuts the copy.
CopyEnd CopyGenerated(const char* from, const char* to, const char* over, size_t limit = kCopyLimit) {
  std::string bytes;
  bool cut = false;
  if (!ReadGenerated(from, bytes, nullptr, limit, &cut)) return NoSource;
  if (cut) ErMsg(over);
  bytes += '?';
  return ReplaceFileBytes(to, bytes) ? Copied : NoTarget;
}

// At message level 1: the text and the two words on the screen, and a trace
// line of the text with 0 and the words.
void Progress(const char* text, UL a, UL b) {
  if (TrCopyLevels.msg != 1) return;
  PrnMsg(text);
  for (UL w : {a, b})
    if (w) {
      PrnMsg(" ");
      PrnWordByCode(w);
    }
  TraceLabelNumber(text, 0);
  for (UL w : {a, b})
    if (w) TraceWordByCode(w);
}

long BaseOf(UL word) {
  if (Is(word, "FT")) return 0;
  const char* const names[4] = {"F1", "F2", "F3", "F4"};
  for (int k = 0; k < 4; k++)
    if (Is(word, names[k])) return k + 1;
  return -1;
}

}  // namespace copies

void CopyFileFT(UL from, UL to) {
  using namespace copies;
  long a = BaseOf(from), b = BaseOf(to);
  if (a < 0) return ErMsg("Er.CopyFileFT1 ");
  if (b < 0) return ErMsg("Er.CopyFileFT2 ");
  if (a != b) CopyBaseFiles(a, b);
}

void oCopyFile(UL from, UL to) {
  using namespace copies;
  LevelPause(true);
  if (Is(from, "FT") || Is(to, "FT")) return CopyFileFT(from, to);
  if (from == to) return ErMsg("Er.CopyFile.Same1File ");
  const Set* a = SetOf(from);
  if (!a) return ErMsgN("Er.CopyFile.NotOpen.In.Bfr.lb=%ld", 0);
  const Set* b = SetOf(to);
  if (!b) return ErMsgN("Er.CopyFile.NotOpen.Out=%ld ", 0);
  if (MultiFileMode[0] == 0) {
    switch (CopyGenerated(a->file, b->file, "Er.CopyOvrFile")) {
      case NoSource:
        ErMsgN("Er.CopyFile.NotOpen.In=%ld ", a->number, (UL)a->number);
        return Pause(100000);
      case NoTarget:
        ErMsg("Er.CopyFile.NotOpen.Out ");
        return Pause(100000);
      case Copied:
        break;
    }
    Progress("oCopyFile", from, to);
    LevelPause(false);
  }
  // the blank skeleton has no store set
  if (a->base >= 0 && b->base >= 0) {
    CopyBaseFiles(a->base, b->base);
    if (TrCopyLevels.msg == 1) {
      snprintf(MsgBuf, sizeof MsgBuf, "oCopyFile>oCopyTBase.Num1=%d,Num2=%d", (int)a->base, (int)b->base);
      PrnMsg(MsgBuf);
      TraceLabelNumber("oCopyFile>oCopyTBase.Num1=", (double)a->base);
      TraceLabelNumber(",Num2=", (double)b->base);
    }
    LevelPause(false);
  }
  if (MultiFileMode[0] == 0) return;
  if (!a->jump) return ErMsg("Er.CopyJmpFile.NotOpen.In ");
  if (!b->jump) return ErMsg("Er.CopyFile2Jmp.NotOpen.Out ");
  switch (CopyGenerated(a->jump, b->jump, "Er.CopyOvrFileJmp")) {
    case NoSource:
      ErMsg("Er.CopyFile.NotOpen.In ");
      return Pause(100000);
    case NoTarget:
      ErMsg("Er.CopyJmpFile.NotOpen.Out ");
      return Pause(100000);
    case Copied:
      break;
  }
  Progress("oCopyFile>Jump", 0, 0);
  LevelPause(false);
}

namespace copies {

struct Row {
  const char* word;
  const char* from;
  const char* to;
  long number;
};
const Row kSaves[] = {{"F0", "TrOut.cpp", "TrOutBack.cpp", 7},    {"F1", "TrOut1.cpp", "TrOut1Back.cpp", 1},
                      {"F2", "TrOut2.cpp", "TrOut2Back.cpp", 2},  {"F3", "TrOut3.cpp", "TrOut3Back.cpp", 3},
                      {"VX", "TrVarex.cpp", "TrVarexBack.cpp", 4}};
const Row kLoads[] = {{"F0", "TrOutBack.cpp", "TrOut.cpp", 10},  {"F1", "TrOut1Back.cpp", "TrOut1.cpp", 11},
                      {"F2", "TrOut2Back.cpp", "TrOut2.cpp", 12}, {"F3", "TrOut3Back.cpp", "TrOut3.cpp", 13},
                      {"B0", "TrOutB.cpp", "TrOut.cpp", 20},     {"B1", "TrOut1B.cpp", "TrOut1.cpp", 21},
                      {"B2", "TrOut2B.cpp", "TrOut2.cpp", 22},   {"B3", "TrOut3B.cpp", "TrOut3.cpp", 23},
                      {"JB", "TrJumpB.cpp", "TrJump.cpp", 30},   {"J1", "TrJump1.cpp", "TrJump.cpp", 31},
                      {"J2", "TrJump2.cpp", "TrJump.cpp", 32},   {"J3", "TrJump3.cpp", "TrJump.cpp", 33}};

template <size_t N>
void BackCopy(UL set, const Row (&rows)[N], bool save) {
  LevelPause(true);
  const Row* r = nullptr;
  for (const Row& x : rows)
    if (Is(set, x.word)) r = &x;
  if (!r) return ErMsg(save ? "Er.SvTrOut.NotOpen " : "Er.LdTrOut.NotOpen ");
  switch (CopyGenerated(r->from, r->to, "Er.CopyOvrFile")) {
    case NoSource:
      ErMsgN(save ? "Er.SvFile.NotOpen.In=%ld" : "Er.LdFile.NotOpen.In=%ld ", r->number, (UL)r->number);
      return Pause(100000);
    case NoTarget:
      ErMsgN(save ? "Er.SvFile.NotOpen.Out=%ld " : "Er.LdFile.NotOpen.Out=%ld ", r->number, (UL)r->number);
      return Pause(100000);
    case Copied:
      break;
  }
  Progress(save ? "oSaveTrOut" : "oLoadTrOut", set, 0);
  LevelPause(false);
}

}  // namespace copies

void oSaveTrOut(UL set) { copies::BackCopy(set, copies::kSaves, true); }
void oLoadTrOut(UL set) { copies::BackCopy(set, copies::kLoads, false); }

void CopyTrVarexBack() {
  using namespace copies;
  PrnMsg("CTVB");
  switch (CopyGenerated("TrVarex.cpp", "TrVarexBack.cpp", "Er.CopyOvrFile", (size_t)-1)) {
    case NoSource: return ErMsg("sErOpenVBK1 ");
    case NoTarget: return ErMsg("sErOpenVBK2 ");
    case Copied: return;
  }
}

// ---------------------------------------------------------------------------
// The verb-name header.

namespace copies {

inline constexpr const char* TrVerbNamesFile = "TrVerbNames.h";

}  // namespace copies

void PutTrVerbNames() {
  using namespace copies;
  const unsigned char* s = LineBuf;
  size_t n = strnlen((const char*)s, LINEBUFN);
  auto at = [&](size_t i) { return i < n ? s[i] : 0; };
  bool decl = at(0) == '_' && ((at(1) == 'V' && at(3) == 'R' && at(5) == 'D') ||
                               (at(2) == 'V' && at(4) == 'R' && at(6) == 'D'));
  if (!decl) return;
  AppendFileBytes(TrVerbNamesFile, std::string((const char*)s, n) + "\r\n");
}
