// The rows of the built-in primitives that compute with numbers, test and
// compare, handle number variables and their declarations, declare verbs at
// run time, print, and set the switches of the interpreter, the reader and
// the backtracking.
//
// Most rows find their arguments fetched into the slots and the argument
// ring released. Rows that need the argument word as written (a variable to
// set, a word to declare) read it from the argument ring and release it after
// their work; 30, 31 and 91 have nothing fetched at all.
#include <cmath>
#include <cstdio>
#include <vector>

#include "store/walk.h"
#include "tlan/primitives/primitives.h"

namespace primitives_numbers {

inline bool BadCell(UL c) { return c == 0 || c >= DDTC; }

// The elements of a ring, as far as it goes.
std::vector<UL> RingValues(UL ring, size_t limit = 1000000) {
  std::vector<UL> v;
  if (BadCell(ring) || te[ring] == TeFree) return v;
  for (UL c : LiveRingCells(ring)) {
    if (v.size() >= limit) break;
    v.push_back(tc[c]);
  }
  return v;
}

// A 32-bit signed integer of a double cut toward zero; NaN gives 0.
double Trunc32(double x) {
  if (!(x == x)) return 0;
  double t = std::trunc(x);
  if (t > 2147483647.0) return 2147483647.0;
  if (t < -2147483648.0) return -2147483648.0;
  return t;
}

// a0 to the power n by repeated multiplication, as the row defines it; the
// loop ends once the product can no longer change its course (0, infinite,
// not a number, or a factor of magnitude 1), so a huge n ends at once.
double PowerN(double a, int64_t n) {
  double r = 1.0;
  if (a == 1.0) return 1.0;
  if (a == -1.0) return (n % 2) ? -1.0 : 1.0;
  for (int64_t i = 0; i < n; i++) {
    r *= a;
    if (r == 0.0 || std::isinf(r) || r != r) break;
  }
  return r;
}

// Prints the characters of a word one way or another; 1 when it has some.
int PrnWordChars(UL code, int how) {
  if (BadCell(code) || !dCodeToChars(code)) return 0;
  char buf[160];
  if (how == 0) {
    snprintf(buf, sizeof buf, " %s", (const char*)WordBuf);
    PrnMsg(buf);
  } else {
    char text[101];
    snprintf(text, sizeof text, "%s", (const char*)WordBuf);
    for (const char* p = text; *p; p++) {
      snprintf(buf, sizeof buf, "%c", *p);
      PrnMsg(buf);
    }
  }
  return 1;
}

// Declares w a TLan-defined verb of the kind at run time: a kind cell holding
// 100 right after its head, whether or not it had one.
void DeclareRunTimeVerb(UL w, int kind, const char* label, UL prog) {
  if (BadCell(w) || te[w] == TeFree || te[w] == TeList) {
    ErMsgN("Er.DeclrPVb=%ld", (long)w, w);
    return;
  }
  TraceLabelNumber(label, 0);
  TraceWord(w);
  tb = w;
  tbe = TeKind;
  tbc = 100;
  UL was = tp[w];
  tim();
  if (tp[w] == was) return;
  SetWordKind(tp[w], kind);
  if (kind != 4 && prog) LinkVrbArgsOf(prog, w);
}

void UndeclareVerb(UL w) {
  if (BadCell(w) || te[w] == TeFree) return;
  if (tp[w] != w && IsKindCell(tp[w])) {
    tb = w;
    ter();
  }
}

}  // namespace primitives_numbers

// ---------------------------------------------------------------------------
// Arithmetic: every row gives a number.

void PvAdd(const PrimCall&) { SetNumber(ArgX(0) + ArgX(1)); }
void PvSub(const PrimCall&) { SetNumber(ArgX(0) - ArgX(1)); }
void PvMul(const PrimCall&) { SetNumber(ArgX(0) * ArgX(1)); }
void PvDiv(const PrimCall&) { SetNumber(ArgX(0) / ArgX(1)); }

void PvMod(const PrimCall&) {
  int64_t x = ArgI(0), y = ArgI(1);
  if (y == 0) {
    ErMsgN("Er.ModByZero=%ld", (long)x);
    SetNumber(0);
    return;
  }
  SetNumber((double)(x % y));
}

void PvSin(const PrimCall&) { SetNumber(std::sin(ArgX(0))); }
void PvCos(const PrimCall&) { SetNumber(std::cos(ArgX(0))); }
void PvTan(const PrimCall&) { SetNumber(std::tan(ArgX(0))); }
void PvSqrt(const PrimCall&) { SetNumber(std::sqrt(ArgX(0))); }

void PvPow(const PrimCall&) {
  int64_t n = ArgI(1);
  if (n < 0) {
    ErMsgN("Er.PowNegExp=%ld", (long)n);
    SetNumber(0);
    return;
  }
  SetNumber(primitives_numbers::PowerN(ArgX(0), n));
}

void PvTrunc(const PrimCall&) { SetNumber(primitives_numbers::Trunc32(ArgX(0))); }
void PvRound(const PrimCall&) { SetNumber(primitives_numbers::Trunc32(ArgX(0) + 0.5)); }

// ---------------------------------------------------------------------------
// Tests and comparisons. 15 to 20 compare the values exactly; 8, 9, 56, 57,
// 69 and 115 the integers; 92 to 95 the values plus 1.5 cut to 32-bit
// integers.

namespace primitives_numbers {

int32_t Int32Of(int k) { return (int32_t)Trunc32(ArgX(k) + 1.5); }

}  // namespace primitives_numbers

void PvAnd(const PrimCall&) { SetTest(ArgI(0) == 1 && ArgI(1) == 1); }
void PvOr(const PrimCall&) { SetTest(ArgI(0) == 1 || ArgI(1) == 1); }
void PvEq(const PrimCall&) { SetTest(ArgX(0) == ArgX(1)); }
void PvNe(const PrimCall&) { SetTest(ArgX(0) != ArgX(1)); }
void PvGe(const PrimCall&) { SetTest(ArgX(0) >= ArgX(1)); }
void PvGt(const PrimCall&) { SetTest(ArgX(0) > ArgX(1)); }
void PvLe(const PrimCall&) { SetTest(ArgX(0) <= ArgX(1)); }
void PvLt(const PrimCall&) { SetTest(ArgX(0) < ArgX(1)); }

void PvTickIntEq(const PrimCall&) {
  LogicalTimeTick();
  SetTest(ArgI(0) == ArgI(1));
}

void PvIntNe(const PrimCall&) { SetTest(ArgI(0) != ArgI(1)); }
void PvNot(const PrimCall&) { SetTest(ArgI(0) != 1); }
void PvGe32(const PrimCall&) { SetTest(primitives_numbers::Int32Of(0) >= primitives_numbers::Int32Of(1)); }
void PvGt32(const PrimCall&) { SetTest(primitives_numbers::Int32Of(0) > primitives_numbers::Int32Of(1)); }
void PvLe32(const PrimCall&) { SetTest(primitives_numbers::Int32Of(0) <= primitives_numbers::Int32Of(1)); }
void PvLt32(const PrimCall&) { SetTest(primitives_numbers::Int32Of(0) < primitives_numbers::Int32Of(1)); }

void PvSetOifret(const PrimCall&) { oifret = ArgC(0); }
void PvIfVar(const PrimCall&) { SetCodeTest(ArgC(0) < DDTC && IfVar(ArgC(0))); }

void PvIntEqAns(const PrimCall&) {
  oifret = ArgI(0) == ArgI(1) ? 1 : 0;
  SetAnsCode(oifret);
}

// ---------------------------------------------------------------------------
// Number variables and variable declarations.

// Row 2: v takes the number of w (a number variable's pair, a temporary
// number ring's pair, or the code w itself).
void PvSetqWord(const PrimCall& call) {
  UL ring = call.ring;
  UL v = ArgWord(ring, 0);
  if (primitives_numbers::BadCell(v) || !IfVar(v)) {
    ErMsgN("Er.NotVar_setq.l1=%ld", (long)v, v);
    TraceLabelInt(" Er.NotVar_setq.", 0);
    if (v) TraceWordByCode(v);
    ReleaseArgs(ring);
    SetCode(v);
    return;
  }
  UL w = ArgWord(ring, 1);
  UL m, e;
  if (w < DDTC && w != 0 && CheckVarCode(w)) {
    m = NumMant;
    e = NumExp;
  } else if (IsTempNumRing(w)) {
    m = tc[w];
    e = tc[tp[w]];
  } else {
    DoubleToNumber((double)w);
    m = NumMant;
    e = NumExp;
  }
  oPutVar(v, m, e);
  ReleaseArgs(ring);
  SetCode(v);
}

void PvAnsNum(const PrimCall&) { SetAnsNumber(ArgX(0)); }

void PvSetqChosen(const PrimCall& call) {
  UL v = ArgWord(call.ring, 0);
  if (primitives_numbers::BadCell(v) || !IfVar(v)) {
    BadVarExit("NotVar.l1=%ld", v, call.ring);
    return;
  }
  DoubleToNumber((double)ChosenValue);
  oPutVar(v, NumMant, NumExp);
  ReleaseArgs(call.ring);
  SetCode(v);
}

void PvNumOfVar(const PrimCall& call) {
  UL v = ArgWord(call.ring, 0);
  double x = 0;
  if (!primitives_numbers::BadCell(v) && CheckVarCode(v)) x = NumberToDouble(NumMant, NumExp);
  else ErMsgN("NotVar.l1=%ld", (long)v, v);
  ReleaseArgs(call.ring);
  SetAnsNumber(x);
}

// Row 29: the number of the variable whose code v holds.
void PvReadThroughVar(const PrimCall& call) {
  using namespace primitives_numbers;
  UL v = ArgWord(call.ring, 0);
  if (BadCell(v) || !CheckVarCode(v)) ErMsgN("NotVar.l1=%ld", (long)v, v);
  if (BadCell(v) || !GetVarNumber(v)) {
    ErMsgN("NotVar2.l1=%ld", (long)v, v);
    VarNumber = 0.0;
  }
  double x = VarNumber;
  UL u = (x >= 0 && x < 4294967296.0) ? (UL)x : 0;
  if (u == 0 || u >= DDTC || !GetVarNumber(u)) NumMant = NumExp = 0;
  UL m = NumMant, e = NumExp;
  ReleaseArgs(call.ring);
  ResultRegister = ResultVariable = PutPoolPair(m, e);
}

void PvMarkListRing(const PrimCall& call) {
  UL v = ArgWord(call.ring, 0);
  if (!primitives_numbers::BadCell(v) && te[v] != TeFree) MarkListRing(v);
  ReleaseArgs(call.ring);
  SetCode(1);
}

void PvLocalListVar(const PrimCall& call) {
  UL v = ArgWord(call.ring, 0);
  LocalListVar(oPVc, v);
  ReleaseArgs(call.ring);
  SetCode(1);
}

void PvCodeOfWord(const PrimCall& call) {
  UL v = ArgWord(call.ring, 0);
  ReleaseArgs(call.ring);
  SetNumber((double)v);
}

namespace primitives_numbers {

// Rows 77 to 80 and 90: the first argument word must be a number variable;
// the row does its work on it and gives its code.
UL VarCodeArg(UL ring) {
  UL v = ArgWord(ring, 0);
  if (BadCell(v) || !IfVar(v)) {
    BadVarExit("Er.tVARCODE.NotVar.l1=%ld", v, ring);
    return 0;
  }
  return v;
}

void VarCodeDone(UL v, UL ring) {
  ReleaseArgs(ring);
  SetCode(v);
}

}  // namespace primitives_numbers

void PvEmptyVar(const PrimCall& call) {
  using namespace primitives_numbers;
  if (UL v = VarCodeArg(call.ring)) {
    EmptyRing(v);
    VarCodeDone(v, call.ring);
  }
}

void PvPrnVarCode(const PrimCall& call) {
  using namespace primitives_numbers;
  if (UL v = VarCodeArg(call.ring)) {
    snprintf(MsgBuf, sizeof MsgBuf, "tVARCODE=%ld", (long)v);
    PrnMsg(MsgBuf);
    VarCodeDone(v, call.ring);
  }
}

void PvDrawVar(const PrimCall& call) {
  using namespace primitives_numbers;
  if (UL v = VarCodeArg(call.ring)) {
    tb = v;
    tring();
    VarCodeDone(v, call.ring);
  }
}

void PvVarSelfNum(const PrimCall& call) {
  using namespace primitives_numbers;
  if (UL v = VarCodeArg(call.ring)) {
    DoubleToNumber((double)v);
    oPutVar(v, NumMant, NumExp);
    VarCodeDone(v, call.ring);
  }
}

void PvDefVar(const PrimCall&) {
  UL a = ArgC(0);
  DefVar(a);
  SetCode(a);
}

void PvVarCode(const PrimCall& call) {
  UL v = ArgWord(call.ring, 0);
  if (primitives_numbers::BadCell(v) || !IfVar(v)) {
    BadVarExit("Er.tVARCODE.NotVar.l1=%ld", v, call.ring);
    return;
  }
  ReleaseArgs(call.ring);
  SetNumber((double)v);
}

void PvLocalNumVars(const PrimCall&) {
  UL a = ArgC(0);
  for (UL x : primitives_numbers::RingValues(a)) LocalNumVar(oPVc, x);
  SetNumber((double)a);
}

void PvDefVars(const PrimCall&) {
  UL a = ArgC(0);
  for (UL x : primitives_numbers::RingValues(a)) DefVar(x);
  SetNumber((double)a);
}

void PvLocalListVars(const PrimCall&) {
  UL a = ArgC(0);
  for (UL x : primitives_numbers::RingValues(a)) LocalListVar(oPVc, x);
  SetNumber((double)a);
}

void PvGetVarNumber(const PrimCall&) {
  UL a = ArgC(0);
  SetNumber((!primitives_numbers::BadCell(a) && GetVarNumber(a)) ? VarNumber : 0.0);
}

void PvNewNumVar(const PrimCall&) {
  double x = ArgX(0);
  UL v = onew();
  if (v == 0) {
    SetNumber(0);
    return;
  }
  tc[v] = 3;
  DefVar(v);
  DoubleToNumber(x);
  oPutVar(v, NumMant, NumExp);
  SetNumber((double)v);
}

// ---------------------------------------------------------------------------
// Verb declarations at run time.

void PvDeclrPVbN(const PrimCall& call) {
  UL w = ArgC(0);
  primitives_numbers::DeclareRunTimeVerb(w, 4, "iMs.DeclrPVbN", call.prog);
  SetCode(w);
}

void PvDeclrPVbT(const PrimCall& call) {
  UL w = ArgC(0);
  primitives_numbers::DeclareRunTimeVerb(w, 6, "iMs.DeclrPVbT", call.prog);
  SetCode(w);
}

void PvDeclrPVbL(const PrimCall& call) {
  UL w = ArgC(0);
  primitives_numbers::DeclareRunTimeVerb(w, 5, "iMs.DeclrPVbL", call.prog);
  SetCode(w);
}

void PvUndeclrPVb(const PrimCall&) {
  UL w = ArgC(0);
  primitives_numbers::UndeclareVerb(w);
  SetCode(w);
}

// ---------------------------------------------------------------------------
// Printing and trace.

void PvPrnNum(const PrimCall&) {
  snprintf(MsgBuf, sizeof MsgBuf, " %f", ArgX(0));
  PrnMsg(MsgBuf);
  SetNumber(ArgX(0));
}

void PvPrnWord(const PrimCall&) { SetNumber(primitives_numbers::PrnWordChars(ArgC(0), 0)); }

void PvPrnRingCodes(const PrimCall&) {
  UL a = ArgC(0);
  PrnMsg("[");
  for (UL v : primitives_numbers::RingValues(a)) {
    PrnWordByCode(v);
    snprintf(MsgBuf, sizeof MsgBuf, "=%ld", (long)v);
    PrnMsg(MsgBuf);
  }
  PrnMsg("]");
  SetAnsCode(a);
}

void PvDrawRing(const PrimCall&) {
  UL a = ArgC(0);
  tb = a;
  tring();
  SetAnsCode(a);
}

void PvShowAryNums(const PrimCall&) {
  UL a = ArgC(0);
  ShowAryNums(a);
  SetAnsCode(a);
}

void PvPrnCodeWord(const PrimCall&) {
  UL a = ArgC(0);
  snprintf(MsgBuf, sizeof MsgBuf, "(%ld)", (long)a);
  PrnMsg(MsgBuf);
  SetNumber(primitives_numbers::PrnWordChars(a, 0));
}

void PvPrnWordChars(const PrimCall&) { SetNumber(primitives_numbers::PrnWordChars(ArgC(0), 1)); }

void PvPrnNewLine(const PrimCall&) {
  PrnNewLine();
  SetNumber(0);
}

void PvPrnBlank(const PrimCall&) {
  PrnMsg(" ");
  SetNumber(0);
}

void PvPrnRingWords(const PrimCall&) {
  UL a = ArgC(0);
  std::vector<UL> v = primitives_numbers::RingValues(a, 400);
  for (size_t i = 0; i < v.size() && i < 399; i++) PrnWordByCode(v[i]);
  if (v.size() >= 400) TraceLabelNumber("WrEr.mprintwForcedStop", 400);
  SetNumber((double)a);
}

void PvPrnCellFields(const PrimCall&) {
  UL a = ArgC(0);
  if (a < DDTC) PrnCellFields(a);
  else iCellInRange(a, "PV124");
  SetNumber((double)a);
}

void PvPrnFmtNum(const PrimCall&) {
  PrnFmtNum((long)ArgI(0), (long)ArgI(1), ArgC(2), ArgX(3));
  SetNumber(ArgX(3));
}

void PvVerbLog(const PrimCall&) {
  VerbLog();
  SetNumber(1);
}

// ---------------------------------------------------------------------------
// Settings: each row sets its register to a0 and gives a0 as a number (an
// answer number in 22 to 25).

void PvSetSearchMode(const PrimCall&) {
  TrySearchMode = ArgC(0);
  SetAnsNumber((double)ArgC(0));
}

void PvSetScore(const PrimCall&) {
  TryScoreReg = ArgC(0);
  SetAnsNumber((double)ArgC(0));
}

void PvSetStepLimit(const PrimCall&) {
  TryStepLimit = ArgC(0);
  SetAnsNumber((double)ArgC(0));
}

// Row 25: queues the first object whose other name is a0 as a process object.
void PvQueueOtherName(const PrimCall&) {
  UL a = ArgC(0);
  to = 0;
  ta = CdOtherName;
  tv = a;
  UL o = otq1First();
  if (o) {
    QueueProcObj(o);
    QueuedObj = o;
  }
  SetAnsNumber((double)a);
}

void PvSetErrPrintLevel(const PrimCall&) {
  ErrPrintLevel = ArgC(0);
  SetNumber((double)ArgC(0));
}

void PvSetVerbEcho(const PrimCall&) {
  VerbEchoSw = ArgC(0);
  SetNumber((double)ArgC(0));
}

void PvSetShowCharsLine(const PrimCall&) {
  ShowCharsLine = ArgC(0);
  SetNumber((double)ArgC(0));
}

void PvSetShowWordsLine(const PrimCall&) {
  ShowWordsLine = ArgC(0);
  SetNumber((double)ArgC(0));
}

void PvSetShowCodesLine(const PrimCall&) {
  ShowCodesLine = ArgC(0);
  SetNumber((double)ArgC(0));
}

// ---------------------------------------------------------------------------
// Answers and plain codes.

void PvAnsCode(const PrimCall&) { SetAnsCode(ArgC(0)); }
void PvCode(const PrimCall&) { SetCode(ArgC(0)); }
void PvOpenCode(const PrimCall&) { SetCode(CdOpen); }
void PvCloseCode(const PrimCall&) { SetCode(CdClose); }
