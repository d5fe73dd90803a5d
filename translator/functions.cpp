// The translation of one TLan function into a compiled word.
//
// The function's program is copied into a working ring (its word, "seq", the
// program's elements); the copy is prepared (the verb of every group moved to
// its end, literals and number variables loaded into statics, conditions and
// blocks given their brackets, globals replaced by their statics), the head,
// the declaration and the dispatcher line are written, and the statement loop
// writes the body. The text of the word then goes to the scratch file of
// bodies: SBf1 (head and locals), SBf2 (loads and body), SBf3 (close).
//
// A compiled word is named sf<verb code>, whatever the spelling of its word.
#include <cstdio>

#include "store/walk.h"
#include "translator/generation.h"

std::vector<UL> WorkRing;
bool FuncFailed = false;

namespace functions {

UL gLocals = 0;  // locals of the function being translated, parameters first

inline UL At(size_t i) { return i < WorkRing.size() ? WorkRing[i] : 0; }
inline bool IsVerbKind(UL c, int k1, int k2) {
  if (!IsWordEl(c)) return false;
  int k = KindOfWord(c);
  return k == k1 || k == k2;
}

// The index of the ")" that closes the "(" at i, or 0 when none.
size_t Closing(size_t i) {
  long depth = 0;
  for (size_t k = i; k < WorkRing.size(); k++) {
    UL c = WorkRing[k];
    if (c == CdOpen) depth++;
    else if (c == CdClose && --depth == 0) return k;
    else if (c == CdSemi) return 0;
  }
  return 0;
}

void Report(const char* tag) {
  PrnMsg(tag);
  TrErReport();
}

// Every L-form call ends as "(", its arguments, the verb, ")".
void MoveVerbsToEnds() {
  for (size_t i = 2; i < WorkRing.size(); i++) {
    UL e = WorkRing[i];
    if (e == CdSemi || e == 0) break;
    if (e != CdOpen) continue;
    UL f = At(i + 1);
    if (f == CdClose || f == CdSemi || f == 0 || (IsWordEl(f) && f >= DDTC)) {
      PrnMsg("sEr.LasVrb-1");
      TrErReport();
      PrnMsg("At=");
      for (size_t k = i; k < i + 5; k++) PrnElement(At(k));
      continue;
    }
    // the group's own elements, nested groups skipped whole
    size_t verb = 0;
    for (size_t k = i + 1; k < WorkRing.size();) {
      UL c = WorkRing[k];
      if (c == CdClose || c == CdSemi) break;
      if (c == CdOpen) {
        size_t close = Closing(k);
        if (close == 0) break;
        k = close + 1;
        continue;
      }
      if (IsVerbKind(c, 2, 5)) {
        verb = k;
        break;
      }
      k++;
    }
    if (verb == 0) continue;
    size_t close = Closing(i);
    if (close == 0) {
      Report("sEr.RLasVrb1");
      continue;
    }
    if (verb + 1 != close) {
      UL v = WorkRing[verb];
      WorkRing.erase(WorkRing.begin() + (long)verb);
      WorkRing.insert(WorkRing.begin() + (long)(close - 1), v);
    }
  }
}

void LoadLiterals() {
  for (size_t i = 2; i < WorkRing.size(); i++) {
    UL c = WorkRing[i];
    if (c >= CdArg1 && c < CdArg1 + 10) continue;
    if (!IsWordEl(c) || c >= DDTC || !IfVar(c)) continue;
    UL s = NewStatic();
    BufNewLineIfLong(SBf0);
    BufChar(SBf2, 'x');
    BufNumber(SBf2, s - VarexStaticBase);
    BufText(SBf2, "=oVC(");
    BufNumber(SBf2, c);
    BufText(SBf2, ");");
    BufNewLineIfLong(SBf2);
    WorkRing[i] = s;
  }
}

// "if" gets a group around its condition, "then" and "else" braces around
// their blocks.
void SettleConditions() {
  for (size_t i = 2; i < WorkRing.size(); i++) {
    UL c = WorkRing[i];
    if (c == CdIf && At(i + 1) != CdOpen && i + 1 < WorkRing.size()) {
      WorkRing.insert(WorkRing.begin() + (long)(i + 1), CdOpen);
      WorkRing.insert(WorkRing.begin() + (long)(i + 3), CdClose);
      continue;
    }
    if (c != CdThen && c != CdElse) continue;
    if (At(i + 1) == CdOpen) {
      long depth = 0;
      size_t k = i + 1;
      bool found = false;
      for (; k < WorkRing.size(); k++) {
        UL d = WorkRing[k];
        if (d == CdOpen || d == ElOpenBrace) depth++;
        else if ((d == CdClose || d == ElCloseBrace) && --depth == 0) found = true;
        if (found || d == CdSemi) break;
      }
      if (!found) {
        Report("sErThenElseRBrace");
        return;
      }
      WorkRing[i + 1] = ElOpenBrace;
      WorkRing[k] = ElCloseBrace;
    } else if (i + 1 < WorkRing.size()) {
      WorkRing.insert(WorkRing.begin() + (long)(i + 1), ElOpenBrace);
      WorkRing.insert(WorkRing.begin() + (long)(i + 3), ElCloseBrace);
    }
  }
}

void ReplaceGlobals() {
  for (size_t i = 2; i < WorkRing.size(); i++) {
    UL c = WorkRing[i];
    if (!IsWordEl(c) || c >= DDTC) continue;
    UL s = VarexStaticCode(c);
    if (s) WorkRing[i] = s;
  }
}

// The declaration, the head and the dispatcher line; the argument words
// become the parameters v1 to vN.
void WriteHead(UL word) {
  UL n = 0;
  while (n < 10) {
    bool found = false;
    for (size_t i = 2; i < WorkRing.size() && !found; i++) found = WorkRing[i] == CdArg1 + n;
    if (!found) break;
    n++;
  }
  BufText(SBf0, "extern DB sf");
  BufNumber(SBf0, word);
  BufChar(SBf0, '(');
  for (UL k = 0; k < n; k++) BufText(SBf0, k ? ",DB" : "DB");
  BufText(SBf0, ");");
  BufNewLine(SBf0);
  BufNewLine(SBf1);
  BufText(SBf1, "DB sf");
  BufNumber(SBf1, word);
  BufChar(SBf1, '(');
  for (UL k = 0; k < n; k++) {
    if (k) BufChar(SBf1, ',');
    BufText(SBf1, "DB v");
    BufNumber(SBf1, ++gLocals);
    BufNewLineIfLong(SBf1);
    ReplaceElements(CdArg1 + k, ElLocalBase + gLocals);
  }
  BufChar(SBf1, ')');
  BufNewLine(SBf1);
  WriteJumpLine(word, n);
}

}  // namespace functions

UL NewLocal() {
  using namespace functions;
  if (gLocals >= MaxLocals) {
    if (!FuncFailed) Report("sErOvrLocals ");
    FuncFailed = true;
    return ElLocalBase + gLocals;
  }
  gLocals++;
  BufText(SBf1, "DB v");
  BufNumber(SBf1, gLocals);
  BufText(SBf1, "=0.0;");
  BufNewLineIfLong(SBf1);
  return ElLocalBase + gLocals;
}

UL NewStatic() {
  UL n = ++TrStaticCount[0];
  // the count travels with the store, in the list cell after ring 120
  UL c = tp[RingTrCounter];
  if (c != RingTrCounter && LinkOk(c)) tc[c] = n;
  if (MultiFileMode[0] == 0) {
    BufText(SBf0, "DB x");
    BufNumber(SBf0, n);
    BufChar(SBf0, ';');
  }
  return VarexStaticBase + n;
}

void WriteOperand(UL c) {
  if (IsStaticEl(c)) {
    BufChar(SBf2, 'x');
    BufNumber(SBf2, c - VarexStaticBase);
  } else if (IsLocalEl(c)) {
    BufChar(SBf2, 'v');
    BufNumber(SBf2, c - ElLocalBase);
  } else {
    BufNumber(SBf2, c);
  }
}

void PrnElement(UL c) {
  if (c >= ElOpenBrace || c >= DDTC || c == 0) {
    snprintf(MsgBuf, sizeof MsgBuf, " %lu", (unsigned long)c);
    PrnMsg(MsgBuf);
    return;
  }
  PrnMsg(" ");
  PrnWordByCode(c);
}

void ReplaceElements(UL from, UL to) {
  for (size_t i = 2; i < WorkRing.size(); i++)
    if (WorkRing[i] == from) WorkRing[i] = to;
}

void CountTranslationError() { TrErrCount++; }

void TranslateFunction(UL word) {
  using namespace functions;
  gLocals = 0;
  FuncFailed = false;
  BufClear(SBf1);
  BufClear(SBf2);
  BufClear(SBf3);
  TrFuncCode = word;
  WorkRing.clear();
  WorkRing.push_back(word);
  WorkRing.push_back(CdSeq);
  to = word;
  ta = CdSeq;
  tv = oque;
  SetTrpLinkMode();
  sSrMod = 0;
  if (tq3())
    for (UL c : LiveRingCells(u1h, tp[u1h])) WorkRing.push_back(tc[c]);
  FreeTq3Rings();
  VLinkSw = ALinkSw = 1;
  MoveVerbsToEnds();
  LoadLiterals();
  SettleConditions();
  ReplaceGlobals();
  WriteHead(word);
  BufText(SBf1, "{DB r7s=0.0;");
  BufText(SBf2, "sCSR();");
  TranslateStatements();
  if (TrErrCount >= 10) return;
  BufText(SBf2, "sDSR();");
  BufText(SBf3, "return(r7s);}");
  BufNewLine(SBf3);
  WorkRing.clear();
  if (FuncFailed) {
    Report("sErTrFuncDropped ");
    return;
  }
  AppendFunctionText();
}
