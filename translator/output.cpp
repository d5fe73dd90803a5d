// Trace and screen output of compiled code, and its pause.
//
// The trace writers of the store write "TestOut.txt" only while its trace
// switch is on; the screen prints go through PrnMsg (drawn only while both
// screen-message switches are 1) unless they are dumps of the geometry, which
// go through PrnText. Every text is formatted into the shared MsgBuf.
// A pause goes through Delay, the one clock of the system.
#include <cstdio>

#include "store/walk.h"
#include "translator/results.h"
#include "translator/translator.h"

// ---------------------------------------------------------------------------
// Trace file.

double sfClrTestOut() {
  TraceOpen();
  TraceCol = 0;
  return 1.0;
}

double sfTrWord(double x) {
  UL c = CodeOf(x);
  TraceWord(c);
  TraceBlank();
  return U(c);
}

double sfTrNum(double x) {
  UL c = CodeOf(x);
  TraceInt(c);
  TraceBlank();
  return U(c);
}

double sfTrReal(double x) {
  TraceNumber("", x);
  return x;
}

double sfTrCRLF() {
  TraceNewLine();
  return 1.0;
}

// ---------------------------------------------------------------------------
// Screen.

namespace output {

// " %s" with the characters of word c; 1 when it has characters.
int PrtWordChars(UL c) {
  if (c == 0 || c >= DDTC || !dCodeToChars(c)) return 0;
  snprintf(MsgBuf, sizeof MsgBuf, " %s", (const char*)WordBuf);
  PrnMsg(MsgBuf);
  return 1;
}

}  // namespace output

double sfPrtWord(double x) { return output::PrtWordChars(CodeOf(x)); }

double sfPrtCodeWord(double x) {
  UL c = CodeOf(x);
  snprintf(MsgBuf, sizeof MsgBuf, "(%ld)", (long)c);
  PrnMsg(MsgBuf);
  return output::PrtWordChars(c);
}

double sfPrtReal(double x) {
  snprintf(MsgBuf, sizeof MsgBuf, " %f", x);
  PrnMsg(MsgBuf);
  return x;
}

double sfPrtVarNum(double x) {
  UL c = CodeOf(x);
  double n = (c != 0 && c < DDTC && GetVarNumber(c)) ? VarNumber : 0.0;
  snprintf(MsgBuf, sizeof MsgBuf, " %f", n);
  PrnMsg(MsgBuf);
  return n;
}

double sfPrtBlank() {
  PrnMsg(" ");
  return 0.0;
}

double sfNewTextLine() {
  if (PrnSwA == 1 && PrnSwB == 1) PrnNewLine();
  return 0.0;
}

namespace output {

// Calls f with each element's value; the walk stops at a bad link or a free
// cell, and the loop guard ends a damaged ring.
template <class F>
void EachVal(UL ring, F f) {
  if (ring == 0 || ring >= DDTC) return;
  for (UL c : LiveRingCells(ring, tp[ring])) f(tc[c]);
}

}  // namespace output

double sfPrtRingWords(double x) {
  UL r = RtCell(x, "PrtRingWords");
  output::EachVal(r, [](UL v) { PrnWordByCode(v); });
  return U(CodeOf(x));
}

double sfPrtRingVals(double x) {
  UL r = RtCell(x, "PrtRingVals");
  PrnMsg("[");
  output::EachVal(r, [](UL v) {
    PrnWordByCode(v);
    snprintf(MsgBuf, sizeof MsgBuf, "=%ld", (long)v);
    PrnMsg(MsgBuf);
  });
  PrnMsg("]");
  return U(CodeOf(x));
}

double sfPrtRingNums(double x) {
  UL r = RtCell(x, "PrtRingNums");
  if (r == 0 || tp[r] == r) PrnMsg("NILL ");
  else ShowAryNums(r);
  return U(CodeOf(x));
}

double sfShowCell(double x) {
  UL c = RtCell(x, "ShowCell");
  if (c) {
    tb = c;
    tring();
  }
  return U(CodeOf(x));
}

double sfShowCellScr(double x) {
  UL c = RtCell(x, "ShowCellScr");
  if (c == 0) return U(CodeOf(x));
  PrnCellFields(c);
  tb = c;
  return U(c);
}

double sfDF2(double a, double b, double c) {
  snprintf(MsgBuf, sizeof MsgBuf, "DF2.l1=%ld", (long)CodeOf(a));
  PrnText(MsgBuf);
  snprintf(MsgBuf, sizeof MsgBuf, "l2=%ld", (long)CodeOf(b));
  PrnText(MsgBuf);
  snprintf(MsgBuf, sizeof MsgBuf, "l3=%ld", (long)CodeOf(c));
  PrnText(MsgBuf);
  return U(CodeOf(c));
}

// ---------------------------------------------------------------------------
// Pauses.

double sfDelay(double n) {
  UL c = CodeOf(n);
  if ((int32_t)c > 0) Delay(c);
  return U(c);
}
