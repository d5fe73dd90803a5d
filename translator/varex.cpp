// Variable exchange: the TLan globals of compiled code and their table in the
// store.
//
// The table is four fixed rings walked in step, entry k being list cell k of
// each: 118 the global's word code, 119 its static code (100010000 + n for
// the static x<n>), 126 and 127 the mantissa and exponent of its value as a
// number pair. Compiled code keeps each global in a static double; the
// exchange copies every static into its entry (save, switch 0) or every entry
// back into its static (load, any other switch). The statics are registered
// as rows (address, word code) in the order of the exchange.
#include <cstdio>

#include "store/walk.h"
#include "translator/generation.h"

UL TrFuncCode = 0;

void TrErReport() {
  PrnMsg("InFunc=");
  if (TrFuncCode != 0 && TrFuncCode < DDTC && dCodeToChars(TrFuncCode)) {
    snprintf(MsgBuf, sizeof MsgBuf, " %s", (const char*)WordBuf);
    PrnMsg(MsgBuf);
  }
}

void AddVarex(UL code, UL staticCode) {
  if (!iRoomFor(4)) {
    ReportNoRoom();
    return;
  }
  AppendToRing(code, RingVarexCode);
  AppendToRing(staticCode, RingVarexStatic);
  AppendToRing(0, RingVarexMant);
  AppendToRing(0, RingVarexExp);
}

namespace varex {
enum WalkEnd { Found, AtEnd, OutOfRange };

// Walks the four rings in step to the first entry of the code. `third` is the
// ring whose cell is checked besides ring 118 (119 or 126). The cells of the
// entry are left in c[0..3].
WalkEnd FindEntry(UL code, UL third, UL c[4]) {
  const UL heads[4] = {RingVarexCode, RingVarexStatic, RingVarexMant, RingVarexExp};
  for (int k = 0; k < 4; k++) c[k] = tp[heads[k]];
  for (LoopGuard g;;) {
    if (c[0] == RingVarexCode) return AtEnd;
    UL t = third == RingVarexStatic ? c[1] : c[2];
    if (!LinkOk(c[0]) || !LinkOk(t) || g.Looped(c[0])) return OutOfRange;
    if (tc[c[0]] == code) {
      for (int k = 1; k < 4; k++)
        if (!LinkOk(c[k]) || c[k] == heads[k]) return OutOfRange;
      return Found;
    }
    for (int k = 0; k < 4; k++) {
      c[k] = tp[c[k]];
      if (k > 0 && !LinkOk(c[k])) return OutOfRange;
    }
  }
}
}  // namespace varex

UL VarexStaticCode(UL code) {
  using namespace varex;
  UL c[4];
  return FindEntry(code, RingVarexStatic, c) == Found ? tc[c[1]] : 0;
}

double GetVarex(UL code) {
  using namespace varex;
  UL c[4];
  switch (FindEntry(code, RingVarexMant, c)) {
    case Found:
      return NumberToDouble(tc[c[2]], tc[c[3]]);
    case AtEnd:
      PrnMsg("sErGetVarex ");
      break;
    case OutOfRange:
      PrnMsg("sErGetVarex2 ");
      break;
  }
  TrErReport();
  return 0.0;
}

void PutVarex(UL code, double x) {
  using namespace varex;
  UL c[4];
  switch (FindEntry(code, RingVarexMant, c)) {
    case Found:
      DoubleToNumber(x);
      tc[c[2]] = NumMant;
      tc[c[3]] = NumExp;
      return;
    case AtEnd:
      PrnMsg("sErPutVarex ");
      break;
    case OutOfRange:
      PrnMsg("sErPutVarex2 ");
      break;
  }
  TrErReport();
}

void PrintVarex() {
  UL b = tp[RingVarexStatic], m = tp[RingVarexMant], e = tp[RingVarexExp];
  for (UL a : RingCells(RingVarexCode)) {
    if (!LinkOk(b) || !LinkOk(m) || !LinkOk(e)) break;
    snprintf(MsgBuf, sizeof MsgBuf, "|%ld", (long)tc[a]);
    PrnMsg(MsgBuf);
    const UL more[3] = {tc[b], tc[m], tc[e]};
    for (UL v : more) {
      snprintf(MsgBuf, sizeof MsgBuf, ",%ld ", (long)v);
      PrnMsg(MsgBuf);
    }
    b = tp[b], m = tp[m], e = tp[e];
  }
}

double sSV(UL s, UL code, double x) {
  SetPrnXY(10, 20);
  if (s == 0) {
    PrnMsg("sMs.SaveVarex2Base ");
    PutVarex(code, x);
    return x;
  }
  PrnMsg("sMs.LoadVarex ");
  return GetVarex(code);
}

void VarexTest() {
  ClearRing(RingVarexCode);
  ClearRing(RingVarexStatic);
  ClearRing(RingVarexMant);
  ClearRing(RingVarexExp);
  AddVarex(200, 100);
  AddVarex(201, 101);
  AddVarex(202, 102);
  PrintVarex();
  PutVarex(201, 20155.3);
  PutVarex(202, 20255.3);
  PutVarex(205, 20555.3);
  const UL codes[3] = {201, 202, 205};
  for (UL c : codes) {
    snprintf(MsgBuf, sizeof MsgBuf, "v=%lf", GetVarex(c));
    PrnMsg(MsgBuf);
  }
}

// ---------------------------------------------------------------------------
// The exchange of every global.

namespace varex {
inline constexpr UL MaxVarexRows = 2048;
VarexRow gRows[MaxVarexRows];
UL gRowCount = 0;
}  // namespace varex

int AddVarexRows(const VarexRow* rows, UL n) {
  using namespace varex;
  if (gRowCount + n > MaxVarexRows) return 0;
  for (UL i = 0; i < n; i++) gRows[gRowCount++] = rows[i];
  return 1;
}

void ClearVarexRows() { varex::gRowCount = 0; }

void sVx2VarStrAll(UL sw) {
  using namespace varex;
  UL s = sw;
  for (UL i = 0; i < gRowCount; i++) *gRows[i].value = sSV(s, gRows[i].code, *gRows[i].value);
}

// ---------------------------------------------------------------------------
// The translation of "varex": the word before the verb becomes a global of
// compiled code, a static shared by every word, with its row in the table and
// its line in the exchange function.

void DeclareVarex(size_t i) {
  UL w = i > 2 && i <= WorkRing.size() ? WorkRing[i - 1] : 0;
  // A word declared before already stands as its static in the ring.
  if (!IsWordEl(w) || w >= DDTC) return;
  if (IfVar(w)) {
    PrnMsg("Warn.Dupl.varex:");
    TrErReport();
  }
  UL s = NewStatic();
  BufNewLineIfLong(SBf0);
  BufNewLine(SBf5);
  BufText(SBf5, " x");
  BufNumber(SBf5, s - VarexStaticBase);
  BufText(SBf5, "=sSV(s,");
  BufNumber(SBf5, w);
  BufText(SBf5, ",x");
  BufNumber(SBf5, s - VarexStaticBase);
  BufText(SBf5, ");//");
  BufWord(SBf5, w);
  AddVarex(w, s);
  ReplaceElements(w, s);
}
