// Screen messages and the reporting pattern.
//
// Every failure of the system is reported the same way: the tagged message is
// formatted into MsgBuf and drawn at the running text cursor (PrnMsg), its tag
// and number go to the trace file (TraceLabelNumber), and ReportError adds the
// word of the code and, at error-print level 2 or more, the verb log. The
// routine then returns its neutral value. Messages are drawn only while both
// screen-message switches are 1; the cursor is the one PrnText moves.
#include <cstdio>
#include <cstring>

#include "store/store.h"

char MsgBuf[256];
US PrnSwA = 0, PrnSwB = 0;
UL ErrPrintLevel = 0;
UL WarnLine = 0;
UL VerbLogCodes[8];

namespace messages {

bool Drawing() { return PrnSwA == 1 && PrnSwB == 1; }

void MoveCursor(size_t chars, int perChar) {
  TextCursorX += (int)(perChar * chars);
  if (TextCursorX >= 300) {
    TextCursorX = 0;
    TextCursorY += 20;
  }
}

}  // namespace messages

void PrnMsg(const char* text) {
  using namespace messages;
  if (!text) return;
  if (Drawing()) {
    PrnText(text);
    return;
  }
  MoveCursor(strlen(text), 10);
}

void PrnNewLine() {
  TextCursorX = 0;
  TextCursorY += 20;
  if (messages::Drawing()) PrnTextXY(0, TextCursorY, " ");
}

void PrnMsgLevel(UL level, const char* text) {
  using namespace messages;
  if (!text || level > ErrPrintLevel) return;
  if (Drawing()) PrnTextXY(TextCursorX, TextCursorY, text);
  MoveCursor(strlen(text), 8);
}

namespace messages {

// The text of a code into WordBuf: a dictionary word or a reserved word.
int CodeText(UL code) {
  if (code == 0 || code >= DDTC) return 0;
  return dCodeToChars(code) || ReservedWordName(code);
}

}  // namespace messages

void PrnCodeLevel(UL level, UL code) {
  if (level > ErrPrintLevel || code == 0) return;
  char buf[128];
  if (messages::CodeText(code)) snprintf(buf, sizeof buf, "=%s", (const char*)WordBuf);
  else snprintf(buf, sizeof buf, "%ld", (long)code);
  PrnMsgLevel(level, buf);
}

// ReportError and the verb log read word texts through WordBuf; the caller may
// be in the middle of a dictionary operation (a lookup goes on after
// "Er.OvrHash"), so its WordBuf is kept.
void ReportError(UL code) {
  static int depth = 0;
  if (depth > 1) return;
  depth++;
  unsigned char keep[sizeof WordBuf];
  memcpy(keep, WordBuf, sizeof keep);
  if (code != 0 && messages::CodeText(code)) {
    char buf[128];
    snprintf(buf, sizeof buf, " %s", (const char*)WordBuf);
    PrnMsg(buf);
  }
  memcpy(WordBuf, keep, sizeof keep);
  if (ErrPrintLevel >= 2) VerbLog();
  depth--;
}

void ErMsg(const char* text, UL code) {
  PrnMsg(text);
  TraceLabelNumber(text, 0);
  ReportError(code);
}

void ErMsgN(const char* fmt, long n, UL code) {
  snprintf(MsgBuf, sizeof MsgBuf, fmt, n);
  PrnMsg(MsgBuf);
  char tag[128];
  size_t k = 0;
  while (fmt[k] && fmt[k] != '%' && k < sizeof tag - 1) {
    tag[k] = fmt[k];
    k++;
  }
  tag[k] = 0;
  TraceLabelNumber(tag, (double)n);
  ReportError(code);
}

void ErMsgT(const char* text, const char* tag, double x, UL code) {
  PrnMsg(text);
  TraceLabelNumber(tag, x);
  ReportError(code);
}

void LogVerb(UL code) {
  if (ErrPrintLevel < 2) return;
  for (int i = 7; i > 0; i--) VerbLogCodes[i] = VerbLogCodes[i - 1];
  VerbLogCodes[0] = code;
}

void VerbLog() {
  static bool busy = false;
  if (busy) return;
  busy = true;
  unsigned char keep[sizeof WordBuf];
  memcpy(keep, WordBuf, sizeof keep);
  PrnMsg("VerbLog:[");
  TraceNewLine();
  TraceStr("VerbLog:[");
  for (int i = 7; i >= 0; i--) {
    UL c = VerbLogCodes[i];
    if (c == 0) continue;
    char buf[128];
    if (messages::CodeText(c)) snprintf(buf, sizeof buf, " %s", (const char*)WordBuf);
    else snprintf(buf, sizeof buf, " %ld", (long)c);
    PrnMsg(buf);
    TraceStr(buf);
  }
  PrnMsg("]");
  TraceStr("]");
  memcpy(WordBuf, keep, sizeof keep);
  busy = false;
}

// The warning for a word code of 0 or past the store, drawn at x = 120 on the
// next of six warning lines.
void WarnWordCode(const char* msg, const char* trace2) {
  SetPrnXY(120, (int)(20 * WarnLine));
  PrnMsg(msg);
  TraceLabelNumber(msg, 0);
  ReportError(0);
  WarnLine = WarnLine >= 5 ? 0 : WarnLine + 1;
  TraceLabelNumber(trace2, 0);
}

void PrnWordByCode(UL code) {
  if (code == 0) {
    WarnWordCode("Wr.0Cd3 ", "Wr.0Cd3 ");
    return;
  }
  if (code >= DDTC) {
    WarnWordCode("Wr.OvCd3b ", "Wr.OvrCd3b ");
    return;
  }
  if (messages::CodeText(code)) {
    PrnMsg((const char*)WordBuf);
    return;
  }
  char buf[32];
  snprintf(buf, sizeof buf, "%ld", (long)code);
  PrnMsg(buf);
}

void tring() {
  char buf[64];
  PrnMsg("tri$tb=te,tc,tp/tsf=");
  UL c = tb;
  int zeros = 0;
  for (int i = 0; i < 28; i++) {
    if (c >= DDTC) {
      ErMsgN("tring.l1=%ld", (long)c);
      return;
    }
    snprintf(buf, sizeof buf, "$%ld=", (long)c);
    PrnMsg(buf);
    snprintf(buf, sizeof buf, "%x", (unsigned)te[c]);
    PrnMsg(buf);
    if (tc[c] < DDTC) {
      snprintf(buf, sizeof buf, "..%ld", (long)tc[c]);
      PrnMsg(buf);
      PrnWordByCode(tc[c]);
    }
    UL nx = tp[c];
    if (nx == 0) {
      if (++zeros >= 7) return;
      nx = c + 1;
    }
    c = nx;
    if (c == tb) return;
  }
}

void PrnFmtNum(long width, long decimals, UL kind, double x) {
  static char fmt[8] = "%9.4f";
  char buf[256];
  if (kind == 96 || kind == 97) {  // "nx", "nl"
    double y = x + 0.5;
    long long n = (y > -9.0e18 && y < 9.0e18) ? (long long)y : 0;
    if (kind == 96) snprintf(buf, sizeof buf, "%x", (unsigned)(UL)n);
    else snprintf(buf, sizeof buf, "%lld", n);
    PrnMsg(buf);
    return;
  }
  if (width >= 0 && width <= 9) fmt[1] = (char)('0' + width);
  if (decimals >= 0 && decimals <= 9) fmt[3] = (char)('0' + decimals);
  if (kind == 98) fmt[4] = 'f';       // "nf"
  else if (kind == 99) fmt[4] = 'e';  // "ne"
  snprintf(buf, sizeof buf, fmt, x);
  PrnMsg(buf);
}

void PrnCellFields(UL c) {
  if (!iCellInRange(c, "PrnCellFields")) return;
  char buf[64];
  snprintf(buf, sizeof buf, "Ty,c p f,s t=%x,", (unsigned)(te[c] & 0x1FF));
  PrnMsg(buf);
  snprintf(buf, sizeof buf, "%ld ", (long)tc[c]);
  PrnMsg(buf);
  snprintf(buf, sizeof buf, "%ld ", (long)tp[c]);
  PrnMsg(buf);
  snprintf(buf, sizeof buf, "%ld,", (long)(tsf[c] >> 12));
  PrnMsg(buf);
  snprintf(buf, sizeof buf, "%ld ", (long)(tsf[c] & 0xFFF));
  PrnMsg(buf);
  snprintf(buf, sizeof buf, "%ld", (long)tt[c]);
  PrnMsg(buf);
}
