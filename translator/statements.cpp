// The statement loop: the prepared working ring of one function becomes the
// body of its compiled word in SBf2.
//
// Control words and brackets become control flow ("goto l7b<label>;",
// "if(oifret==1){ ... }else{ ... }"); the statement forms of built-in verbs
// become inline store operations and assignments; every other verb becomes a
// call: a translated TLan-defined verb sf<code>(...), a built-in verb with a
// run-time function sf<name>(...), any other verb a call back into the
// interpreter through sCallDVerb. Each call leaves a new local, which takes
// the place of its group in the ring, so that an enclosing call takes it as
// an argument.
#include <cstdio>

#include "translator/generation.h"

namespace statements {

using Ring = std::vector<UL>;

inline UL At(size_t i) { return i < WorkRing.size() ? WorkRing[i] : 0; }
inline bool IsOpen(UL c) { return c == CdOpen || c == ElOpenBrace; }
inline bool IsClose(UL c) { return c == CdClose || c == ElCloseBrace; }
// 0 none, 1 N, 2 L, 3 T.
inline int FormOf(UL c) {
  if (!IsWordEl(c) || c >= DDTC) return 0;
  int k = KindOfWord(c);
  return (k >= 1 && k <= 6) ? (k - 1) % 3 + 1 : 0;
}
inline bool IsBuiltin(UL c) {
  if (!IsWordEl(c) || c >= DDTC) return false;
  int k = KindOfWord(c);
  return k >= 1 && k <= 3;
}
inline UL PrimOf(UL c) { return tc[tp[c]]; }

UL gCount[4];  // TLan-defined via interpreter, TLan-defined direct, built-in via interpreter, built-in direct

void Report(const char* tag) {
  PrnMsg(tag);
  TrErReport();
}

void ReportVerb(const char* tag, const char* label, UL verb) {
  Report(tag);
  PrnMsg(label);
  PrnElement(verb);
}

// The "(" or opening brace of the group that holds element i; 0 when none.
size_t GroupOpen(size_t i) {
  long depth = 0;
  for (size_t k = i; k-- > 2;) {
    UL c = WorkRing[k];
    if (IsClose(c)) depth++;
    else if (IsOpen(c)) {
      if (depth == 0) return k;
      depth--;
    }
  }
  return 0;
}

// The bracket that closes the one at `open`; 0 when none.
size_t GroupClose(size_t open) {
  long depth = 0;
  for (size_t k = open; k < WorkRing.size(); k++) {
    UL c = WorkRing[k];
    if (IsOpen(c)) depth++;
    else if (IsClose(c) && --depth == 0) return k;
    else if (c == CdSemi) return 0;
  }
  return 0;
}

// The group after `anchor` gives way to the local t: where to go on, 0 when
// there is no such group.
size_t ReplaceGroup(UL t, size_t anchor) {
  size_t open = anchor + 1;
  if (!IsOpen(At(open))) return 0;
  size_t close = GroupClose(open);
  if (close == 0) return 0;
  if (close == open + 2) {
    WorkRing[open + 1] = t;
    return close + 1;
  }
  UL a = WorkRing[anchor];
  if ((a == CdIf || a == CdThen || a == CdElse) && close > open + 1) {
    WorkRing[close - 1] = t;
    WorkRing.erase(WorkRing.begin() + (long)(open + 1), WorkRing.begin() + (long)(close - 1));
    return open + 2;
  }
  WorkRing.erase(WorkRing.begin() + (long)open, WorkRing.begin() + (long)close);
  WorkRing[open] = t;
  return open + 1;
}

// After a T-form verb: a ")" or closing brace that is not the last before ";".
bool EndsGroup(size_t i) { return IsClose(At(i + 1)) && At(i + 2) != CdSemi; }

size_t SubstituteResult(UL t, size_t i) {
  switch (FormOf(At(i))) {
    case 2: {
      size_t open = GroupOpen(i);
      if (open == 0) {
        Report("sErNTLLVerbLParn ");
        return 0;
      }
      return ReplaceGroup(t, open - 1);
    }
    case 3:
      if (EndsGroup(i)) {
        size_t open = GroupOpen(i);
        if (open == 0) {
          Report("sErNTLTVerbLParn ");
          return 0;
        }
        return ReplaceGroup(t, open - 1);
      }
      [[fallthrough]];
    case 1:
      WorkRing[i] = t;
      return i + 1;
  }
  return 0;
}

// The arguments of a call: none (N), the element before the verb (T), or the
// group's elements before it (L), at most 20.
std::vector<UL> Arguments(size_t i, bool* overflow) {
  std::vector<UL> a;
  *overflow = false;
  int form = FormOf(At(i));
  if (form == 3 && i > 2) a.push_back(WorkRing[i - 1]);
  if (form == 2) {
    size_t open = GroupOpen(i);
    if (open != 0)
      for (size_t k = open + 1; k < i; k++) {
        if (a.size() == 20) {
          *overflow = true;
          break;
        }
        a.push_back(WorkRing[k]);
      }
  }
  return a;
}

void WriteLocal(UL t) {
  WriteOperand(t);
  BufChar(SBf2, '=');
}

// "sf" and the name of the called verb: its code for a TLan-defined verb,
// its word for a run-time function.
void WriteCallee(UL verb) {
  BufText(SBf2, "sf");
  if (IsBuiltin(verb)) BufWord(SBf2, verb);
  else BufNumber(SBf2, verb);
}

void WriteArguments(const std::vector<UL>& args) {
  BufChar(SBf2, '(');
  for (size_t k = 0; k < args.size(); k++) {
    if (k) BufChar(SBf2, ',');
    WriteOperand(args[k]);
  }
  BufChar(SBf2, ')');
}

// Where the loop goes on after a call: an index, or 0 to stop.
size_t CallN(size_t i) {
  UL verb = WorkRing[i];
  UL t = NewLocal();
  WriteLocal(t);
  WriteCallee(verb);
  BufText(SBf2, "();");
  BufNewLineIfLong(SBf2);
  WorkRing[i] = t;
  UL next = At(i + 1);
  if (next == CdSemi || next == 0) {
    Report("sErNVb");
    return 0;
  }
  return i + 1;
}

size_t CallT(size_t i) {
  UL verb = WorkRing[i];
  if (i <= 2) {
    Report("sErTVbArg ");
    Report("sErTVbLParn");
    return 0;
  }
  UL t = NewLocal();
  WriteLocal(t);
  WriteCallee(verb);
  WriteArguments({WorkRing[i - 1]});
  BufChar(SBf2, ';');
  BufNewLineIfLong(SBf2);
  return SubstituteResult(t, i);
}

size_t CallL(size_t i) {
  UL verb = WorkRing[i];
  size_t open = GroupOpen(i);
  if (open == 0) ReportVerb("sErLVerbLParn ", "Vb=", verb);
  bool over = false;
  std::vector<UL> args = Arguments(i, &over);
  if (over) ReportVerb("sErOvrsArgs.", "Vb=", verb);
  UL t = NewLocal();
  WriteLocal(t);
  WriteCallee(verb);
  WriteArguments(args);
  BufChar(SBf2, ';');
  BufNewLineIfLong(SBf2);
  size_t r = open ? ReplaceGroup(t, open - 1) : 0;
  if (r == 0) ReportVerb("sErLVbLParn", "LVb=", verb);
  return r;
}

size_t CallThroughInterpreter(size_t i) {
  UL verb = WorkRing[i];
  bool builtin = IsBuiltin(verb);
  gCount[builtin ? 2 : 0]++;
  BufNewLine(SBf2);
  BufText(SBf2, builtin ? " /*NP." : " /*ND.");
  BufWord(SBf2, verb);
  BufText(SBf2, "*/");
  bool over = false;
  std::vector<UL> args = Arguments(i, &over);
  BufNewLine(SBf2);
  UL f = NewLocal();
  WriteLocal(f);
  BufText(SBf2, "sMakeRing();");
  BufNewLineIfLong(SBf2);
  for (UL a : args) {
    BufText(SBf2, "oANA(");
    WriteOperand(a);
    BufText(SBf2, ",");
    WriteOperand(f);
    BufText(SBf2, ");");
    BufNewLineIfLong(SBf2);
  }
  BufText(SBf2, "oAA(");
  BufNumber(SBf2, verb);
  BufText(SBf2, ",");
  WriteOperand(f);
  BufText(SBf2, ");");
  BufNewLineIfLong(SBf2);
  UL h = NewLocal();
  WriteLocal(h);
  BufText(SBf2, "sCallDVerb(");
  WriteOperand(f);
  BufText(SBf2, ");");
  BufNewLineIfLong(SBf2);
  BufText(SBf2, "sVS(");
  WriteOperand(f);
  BufText(SBf2, ");");
  BufNewLineIfLong(SBf2);
  BufText(SBf2, "oDelRing(");
  WriteOperand(f);
  BufText(SBf2, ");");
  BufNewLineIfLong(SBf2);
  return SubstituteResult(h, i);
}

// What a statement form did with its verb.
struct Outcome {
  enum { NotMine, Consumed, Result } kind = NotMine;
  size_t next = 0;  // for Result: where the loop goes on, 0 to finish
};

Outcome Consumed() { return {Outcome::Consumed, 0}; }
Outcome ResultAt(size_t next) { return {Outcome::Result, next}; }

// The argument of a T-form statement: the element before the verb, 0 when
// the verb opens its group.
UL ArgumentOf(size_t i) {
  UL a = i > 2 ? WorkRing[i - 1] : 0;
  return IsOpen(a) ? 0 : a;
}

// "ta=<a>+0.5;" and the like: an operand into an integer operand of the store.
void Operand(const char* name, UL c) {
  BufText(SBf2, name);
  WriteOperand(c);
  BufText(SBf2, "+0.5;");
}

Outcome Assignment(size_t i) {
  UL source = ArgumentOf(i);
  UL target = (source && i > 3 && !IsOpen(WorkRing[i - 2])) ? WorkRing[i - 2] : 0;
  if (source == 0 || target == 0) {
    PrnMsg(source == 0 ? "sErSetqArg2 " : "sErSetqArg1 ");
    return ResultAt(SubstituteResult(0, i));
  }
  if (!IsLocalEl(target) && !IsStaticEl(target)) {
    Report("sErNotVar>");
    Report("Func&Var=");
    PrnElement(TrFuncCode);
    PrnElement(target);
    CountTranslationError();
    BufWord(SBf2, target);
    return ResultAt(0);
  }
  WriteOperand(target);
  BufChar(SBf2, '=');
  WriteOperand(source);
  BufChar(SBf2, ';');
  BufNewLineIfLong(SBf2);
  return ResultAt(SubstituteResult(target, i));
}

// The group's elements before the verb, or false when the verb has no group.
bool GroupArgs(size_t i, std::vector<UL>& args) {
  args.clear();
  size_t open = GroupOpen(i);
  if (open == 0) return false;
  for (size_t k = open + 1; k < i; k++) args.push_back(WorkRing[k]);
  return true;
}

Outcome Store(size_t i) {
  std::vector<UL> g;
  if (!GroupArgs(i, g) || g.size() < 2) {
    Report("sErReg ");
    return Consumed();
  }
  BufNewLineIfLong(SBf2);
  BufText(SBf2, "oTP();");
  Operand("to=", g[0]);
  Operand("ta=", g[1]);
  for (size_t k = 2; k < g.size(); k++) {
    BufText(SBf2, "stv=");
    WriteOperand(g[k]);
    BufText(SBf2, ";oTP();stkr0();");
    BufNewLineIfLong(SBf2);
  }
  return Consumed();
}

Outcome Delete(size_t i) {
  std::vector<UL> g;
  if (!GroupArgs(i, g) || g.size() < 3) {
    Report("sErDel ");
    return Consumed();
  }
  BufNewLineIfLong(SBf2);
  Operand("to=", g[0]);
  Operand("ta=", g[1]);
  Operand("tv=", g[2]);
  BufText(SBf2, "oTP();tkw0();");
  BufNewLineIfLong(SBf2);
  return Consumed();
}

// The query (14) and the get (159): each placeholder "q" found, the object
// first, then the value, then the attribute.
Outcome Query(size_t i, bool get) {
  std::vector<UL> g;
  if (!GroupArgs(i, g) || g.size() < 3) {
    Report("sErDel ");
    return ResultAt(0);
  }
  static const char* const kNames[3] = {"to=", "ta=", "tv="};
  const int order[3] = {0, 2, 1};
  UL first = 0;
  int found = 0;
  for (int at : order) {
    if (g[at] != oque || (get && at == 1)) continue;
    UL t = NewLocal();
    if (found++ == 0) first = t;
    for (int k = 0; k < 3; k++) {
      if (k == at) continue;
      Operand(kNames[k], g[k]);
      BufNewLineIfLong(SBf2);
    }
    BufText(SBf2, kNames[at]);
    BufText(SBf2, "oque;");
    BufNewLineIfLong(SBf2);
    BufText(SBf2, "oTP();");
    if (get) {
      WriteLocal(t);
      BufText(SBf2, at == 0 ? "otq1easyret0();" : "otq3ed();");
      BufNewLineIfLong(SBf2);
      continue;
    }
    if (at == 0) BufText(SBf2, "sSrMod=1;tq1();sSrMod=0;sU6hTo1();");
    else BufText(SBf2, at == 2 ? "sSrMod=1;tq3();sSrMod=0;" : "sSrMod=1;tq2();sSrMod=0;");
    BufNewLineIfLong(SBf2);
    WriteLocal(t);
    BufText(SBf2, at == 0 ? "u6h;" : "u1h;");
    BufNewLineIfLong(SBf2);
  }
  if (found == 0) return {};
  size_t next = SubstituteResult(first, i);
  // a second placeholder has no group left to stand for
  return ResultAt(found == 1 ? next : 0);
}

Outcome BuiltinStatement(size_t i) {
  UL verb = WorkRing[i];
  if (verb == CdVarin || verb == CdVarex) {
    UL a = ArgumentOf(i);
    if (verb == CdVarex) {
      DeclareVarex(i);
      return Consumed();
    }
    if (a) {
      UL t = NewLocal();
      ReplaceElements(a, t);
    }
    return Consumed();
  }
  if (!IsBuiltin(verb) || !IsKindCell(tp[verb])) return {};
  UL a = ArgumentOf(i);
  switch (PrimOf(verb)) {
    case 2: return Assignment(i);
    case 11: return Store(i);
    case 12: return Delete(i);
    case 14: return Query(i, false);
    case 159: return Query(i, true);
    case 21:
    case 68:
      if (a == 0) {
        Report(PrimOf(verb) == 21 ? "sErBadArgForRet " : "sErBadArgForRetl ");
        return Consumed();
      }
      BufText(SBf2, PrimOf(verb) == 21 ? "r7s=" : "oifret=");
      WriteOperand(a);
      BufText(SBf2, PrimOf(verb) == 21 ? ";" : "+0.5;");
      BufNewLineIfLong(SBf2);
      return Consumed();
    case 30:
      if (a == 0 || !IsWordEl(a) || a >= DDTC) Report("sErAryex ");
      else MarkListRing(a);
      return Consumed();
    case 31: {
      if (a == 0) {
        Report("sErAryin ");
        return Consumed();
      }
      UL t = NewLocal();
      WriteLocal(t);
      BufText(SBf2, "sMakeRing();");
      BufNewLineIfLong(SBf2);
      ReplaceElements(a, t);
      BufText(SBf3, "oValiDelRing(");
      BufChar(SBf3, 'v');
      BufNumber(SBf3, t - ElLocalBase);
      BufText(SBf3, "+0.5);");
      BufNewLineIfLong(SBf3);
      return Consumed();
    }
    case 231: {
      if (a == 0) {
        Report("sErExeArfunc ");
        return Consumed();
      }
      UL t = NewLocal();
      BufNewLineIfLong(SBf2);
      WriteLocal(t);
      BufText(SBf2, "sCallDVerb(");
      WriteOperand(a);
      BufText(SBf2, ");");
      BufNewLineIfLong(SBf2);
      return ResultAt(SubstituteResult(t, i));
    }
  }
  return {};
}

bool StartsWithAr(UL c) {
  if (!IsWordEl(c) || c >= DDTC || !dCodeToChars(c)) return false;
  return WordBuf[0] == 'a' && WordBuf[1] == 'r';
}

void Finish() {
  BufNewLine(SBf2);
  BufText(SBf2, " /*NumbOfVerbs>NotDefinedDVerb,DefinedDVb,NotDfPVerb,DfPVb=");
  for (int k = 0; k < 4; k++) {
    if (k) BufChar(SBf2, ',');
    BufNumber(SBf2, gCount[k]);
  }
  BufText(SBf2, " */");
  BufNewLineIfLong(SBf2);
}

// 1 when the verb's first value of the attribute is "cYes".
bool Marked(UL verb, const char* attribute) {
  UL atr = FindWordCode(attribute), yes = FindWordCode("cYes");
  if (atr == 0 || yes == 0) return false;
  to = verb;
  ta = atr;
  UL v = otq3First();
  VLinkSw = ALinkSw = 1;
  return v == yes;
}

}  // namespace statements

void TranslateStatements() {
  using namespace statements;
  for (UL& c : gCount) c = 0;
  // From the program's first element: a program may open with a label.
  size_t i = 2;
  for (;;) {
    if (TrErrCount >= 10) return;
    if (i >= WorkRing.size()) {
      Report("sErTrnsEnd.");
      return;
    }
    UL e = WorkRing[i];
    Outcome o = BuiltinStatement(i);
    if (o.kind == Outcome::Consumed) {
      i++;
      continue;
    }
    if (o.kind == Outcome::Result) {
      if (o.next == 0 || At(o.next) == CdSemi) return Finish();
      if (o.next >= WorkRing.size()) {
        Report("sErTrnsEnd2.");
        return;
      }
      i = o.next;
      continue;
    }
    if (e == CdOpen || e == CdClose || e == ElOpenBrace) {
      i++;
      continue;
    }
    if (e == ElCloseBrace) {
      BufChar(SBf2, '}');
      BufNewLineIfLong(SBf2);
      i++;
      continue;
    }
    if (e == CdGoto || e == CdLabel) {
      if (e == CdGoto) {
        BufText(SBf2, "goto ");
        BufLabel(At(i + 1));
        BufChar(SBf2, ';');
      } else {
        BufNewLine(SBf2);
        BufLabel(At(i + 1));
        BufText(SBf2, ":;");
        BufNewLine(SBf2);
      }
      i += 2;
      continue;
    }
    if (e == CdThen) {
      BufNewLine(SBf2);
      BufText(SBf2, "if(oifret==1)");
      BufNewLineIfLong(SBf2);
      BufChar(SBf2, '{');
      i += 2;
      continue;
    }
    if (e == CdElse) {
      BufText(SBf2, "else{");
      i += 2;
      continue;
    }
    if (int form = FormOf(e)) {
      // A built-in verb without a run-time function, and a TLan-defined verb
      // that no translation compiles, are called through the interpreter.
      bool builtin = IsBuiltin(e);
      bool direct = Marked(e, builtin ? "cifSFuncExist" : "cifTranslated");
      size_t next;
      if (!direct) next = CallThroughInterpreter(i);
      else {
        gCount[builtin ? 3 : 1]++;
        next = form == 1 ? CallN(i) : form == 2 ? CallL(i) : CallT(i);
      }
      if (next == 0) return direct ? void() : Finish();
      i = next;
      continue;
    }
    if (e == CdSemi) return Finish();
    if (StartsWithAr(e)) {
      UL n = At(i + 1);
      bool declared = IsBuiltin(n) && IsKindCell(tp[n]) && (PrimOf(n) == 30 || PrimOf(n) == 31);
      if (!declared && !IsListRing(e)) {
        PrnMsg("WrAr=");
        PrnElement(TrFuncCode);
        PrnElement(e);
      }
    }
    i++;
  }
}
