// The trace file "TestOut.txt": the system's log.
//
// Every error report writes its tag and number here, and the interpreter, the
// built-in verbs and compiled words write labels, numbers and words while the
// trace switch is on. The file is opened, appended to and closed on every
// write, so it is complete at every moment; only TraceOpen empties it. A line
// break (CR LF) is written by TraceNewLine and after every 100 characters of
// text.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "store/store.h"
#include "store/walk.h"

UL TraceSw = 0;
UL TraceCol = 0;

static const char* const TraceFile = "TestOut.txt";

void TraceOpen() {
  FILE* f = fopen(TraceFile, "w+b");
  if (!f) return;
  fclose(f);
  TraceCol = 0;
}

void TraceStr(const char* text) {
  if (!TraceSw || !text) return;
  FILE* f = fopen(TraceFile, "a+b");
  if (!f) return;
  for (const char* p = text; *p; p++) {
    fputc((unsigned char)*p, f);
    if (++TraceCol >= 100) {
      fputs("\r\n", f);
      TraceCol = 0;
    }
  }
  fclose(f);
}

void TraceNewLine() {
  if (!TraceSw) return;
  FILE* f = fopen(TraceFile, "a+b");
  if (!f) return;
  fputs("\r\n", f);
  fclose(f);
  TraceCol = 0;
}

void TraceBlank() { TraceStr(" "); }

void TraceInt(UL n) {
  char buf[16];
  snprintf(buf, sizeof buf, "%u", (unsigned)n);
  TraceStr(buf);
}

void TraceLabelInt(const char* label, UL n) {
  TraceStr(label);
  TraceInt(n);
}

// The number part of TraceNumber: a blank (or " -"), the integer part, "."
// and three decimals cut off, and a blank.
static void FormatNumber(double x, char* out, size_t size) {
  if (!std::isfinite(x)) {
    snprintf(out, size, " %s ", std::isnan(x) ? "NaN" : (x < 0 ? "-Inf" : "Inf"));
    return;
  }
  const char* sign = " ";
  if (x < 0) {
    sign = " -";
    x = -x;
  }
  double ip = std::floor(x);
  int dec = (int)((x - ip) * 1000.0);
  if (dec > 999) dec = 999;
  if (ip >= 1e9) {
    double bil = std::floor(ip / 1e9);
    double rest = ip - bil * 1e9;
    if (bil >= 1e9) {
      snprintf(out, size, "%sTooBigNumFloatF %.6e ", sign, x);
      return;
    }
    snprintf(out, size, "%s%.0f%09.0f.%03d ", sign, bil, rest, dec);
    return;
  }
  snprintf(out, size, "%s%u.%03d ", sign, (unsigned)ip, dec);
}

void TraceNumber(const char* label, double x) {
  if (!TraceSw) return;
  char buf[400];
  char num[64];
  FormatNumber(x, num, sizeof num);
  snprintf(buf, sizeof buf, "%s%s", label ? label : "", num);
  TraceStr(buf);
}

void TraceLabelNumber(const char* label, double x) {
  TraceNewLine();
  TraceNumber(label, x);
}

void TraceWord(UL code) {
  if (!TraceSw) return;
  if (code != 0 && code < DDTC && (dCodeToChars(code) || ReservedWordName(code))) {
    char buf[41];
    memcpy(buf, WordBuf, 40);
    buf[40] = 0;
    TraceStr(buf);
    return;
  }
  TraceNumber("", (double)code);
}

void TraceWordByCode(UL code) {
  if (code == 0) {
    WarnWordCode("Wr.0Cd3F ", "Wr.0Cd3F ");
    return;
  }
  if (code >= DDTC) {
    WarnWordCode("Wr.OvCd3Fb ", "Wr.OvrCd3Fb ");
    return;
  }
  if (!TraceSw) return;
  if (dCodeToChars(code) || ReservedWordName(code)) {
    char buf[104];
    snprintf(buf, sizeof buf, " %.100s", (const char*)WordBuf);
    TraceStr(buf);
  }
}

// x in exponent form from its number pair: the mantissa's digits give the
// leading digit and three decimals (cut), the exponent moves with them.
void TraceNumPair(double x) {
  if (!TraceSw) return;
  DoubleToNumber(x);
  UL m = NumMant & 0x7FFFFFFF;
  if (m == 0) {
    TraceStr("0.0 ");
    return;
  }
  long e = (long)(NumExp & 0x7FFFFFFF);
  if (NumExp & 0x80000000u) e = -e;
  UL scale = 1;
  int digits = 1;
  while (m / scale >= 10) {
    scale *= 10;
    digits++;
  }
  UL lead = m / scale;
  UL rest = m % scale;
  UL dec;
  if (digits - 1 >= 3) {
    UL cut = 1;
    for (int i = 0; i < digits - 1 - 3; i++) cut *= 10;
    dec = rest / cut;
  } else {
    dec = rest;
    for (int i = digits - 1; i < 3; i++) dec *= 10;
  }
  e += digits - 1;
  char buf[64];
  snprintf(buf, sizeof buf, "%s%u.%03ue%c%ld ", (NumMant & 0x80000000u) ? "-" : "", (unsigned)lead,
           (unsigned)dec, e < 0 ? '-' : '+', e < 0 ? -e : e);
  TraceStr(buf);
}

// The elements of a ring, walked from its head until it comes back, meets a
// free cell or a bad link; f gets each element and its cell.
template <typename F>
static void ForElements(UL ring, F f) {
  if (ring == 0 || ring >= DDTC) return;
  UL c = tp[ring];
  for (LoopGuard g; c != ring && !g.Looped(c);) {
    if (c == 0 || c >= DDTC || te[c] == TeFree) return;
    f(tc[c]);
    c = tp[c];
  }
}

void ShowRingWords(UL ring) {
  if (IsEmptyRing(ring)) {
    PrnMsg("NILL ");
    return;
  }
  ForElements(ring, [](UL v) {
    PrnWordByCode(v);
    if (v == 0) {
      char buf[16];
      snprintf(buf, sizeof buf, "=%ld", 0L);
      PrnMsg(buf);
    }
  });
}

void ShowAry(UL ring) {
  TraceNewLine();
  TraceNumber("ShowAry.AryHd==", (double)ring);
  if (IsEmptyRing(ring)) {
    TraceNumber("NILL ", 0);
    return;
  }
  ForElements(ring, [](UL v) {
    TraceNumber(",cd=", (double)v);
    TraceWordByCode(v);
    if (v != 0 && v < DDTC && GetVarNumber(v)) TraceNumber("(d=)", VarNumber);
  });
}

void ShowAryNums(UL ring) {
  if (IsEmptyRing(ring)) {
    PrnMsg("NILL ");
    return;
  }
  ForElements(ring, [](UL v) {
    char buf[400];
    double x = (v != 0 && v < DDTC && GetVarNumber(v)) ? VarNumber : (double)v;
    snprintf(buf, sizeof buf, "%f", x);
    PrnMsg(buf);
  });
}

// The words of the tokeniser's code line up to and with its ";" (at most
// 4,000, ending at a 0 too): with the codes (ShowLineCodes) or without.
static void ShowLine(const char* label, bool codes) {
  PrnMsg(label);
  TraceNewLine();
  TraceNumber(label, 0);
  for (UL j = 0; j < DCODESN; j++) {
    UL c = dCodesIn[j];
    if (c == 0) break;
    if (codes) {
      char buf[32];
      snprintf(buf, sizeof buf, "%ld=", (long)c);
      PrnMsg(buf);
      TraceNumber("=", (double)c);
    }
    PrnWordByCode(c);
    TraceWordByCode(c);
    if (c == CdSemi) break;
  }
  PrnMsg("]");
  TraceNumber("]", 0);
}

void ShowLineCodes() { ShowLine("LineCodes:[", true); }
void ShowLineWords() { ShowLine("LineWords:[", false); }
