// The line tokeniser: one statement of text into word codes.
//
// A writer clears LineBuf and puts the statement's text into it; SplitLine
// sets brackets and operators apart (the spacing pass into PadBuf and back),
// splits the text at blanks, commas and NULs, and gives every word a code in
// dCodesIn: a numeric word a new number variable of its own, a reserved word
// its fixed code, any other word its dictionary code (entered when new). The
// list ends after the code of ";" with a 0; only the ";" word ends a
// statement, so a text without one runs over the zeros behind it to the end
// of LineBuf and is refused there. SplitLineFile does the same into doubles
// and makes no number variables.
//
// Every scan is bounded by the buffer sizes: the spacing pass stops before
// its output could pass the end of PadBuf, a word stops at 99 characters, the
// word list at 3,996 words, and the reading of a numeric word ends on any
// value (an exponent that would make it infinite gives the largest number;
// characters of an exponent other than digits and signs are passed over).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "store/store.h"

unsigned char LineBuf[LINEBUFN];
unsigned char PadBuf[LINEBUFN];
UL dCodesIn[DCODESN];
double dValsIn[DCODESN];
UL LitMant = 0, LitExp = 0;
UL RetWordCode = 0, RetlWordCode = 0;

void ClearLineBuf() { memset(LineBuf, 0, sizeof LineBuf); }
void ClearRephBuf() { memset(dCodesIn, 0, sizeof dCodesIn); }

// ---------------------------------------------------------------------------
// The spacing pass.

int BracketClass(int c, int n, int p) {
  (void)n;
  if (p == '$') return 0;
  if (c == '(' || c == '{' || c == '[' || c == '<') return 2;
  if (c == ')' || c == '}' || c == ']' || c == '>') return 1;
  return 0;
}

int IsSetApartChar(int c, int n, int p) {
  if ((c == '*' || c == '|' || c == '&') && p != '$') return 1;
  bool sign = c == '+' || c == '-';
  if (sign && ((n >= '0' && n <= '9') || n == '.')) return 0;
  if (sign && p != '$') return 1;
  if (c == '/' && p != '$') return 1;
  if (c == ':' && n != '=' && p != '$') return 1;
  if (c == '=' && p != '$') return 1;
  return 0;
}

void CopyBackLine() {
  memset(LineBuf, 0, sizeof LineBuf);
  for (UL i = 0; i < LINEBUFN; i++) {
    LineBuf[i] = PadBuf[i];
    if (PadBuf[i] == 0) break;
  }
}

int SpaceOutLine() {
  UL i = 0, o = 0;
  for (;;) {
    unsigned char c = LineBuf[i];
    unsigned char n = LineBuf[i + 1];
    unsigned char p = i > 0 ? LineBuf[i - 1] : 0;
    PadBuf[o] = c;
    if (c == 0) {
      CopyBackLine();
      return 1;
    }
    // a code page 932 character: its second byte is never a bracket, "|" or
    // any other character set apart
    if (IsCp932Lead(c) && IsCp932Trail(n)) {
      PadBuf[o + 1] = n;
      i += 2;
      o += 2;
      if (i >= 31996 || o >= 31990) return 0;
      continue;
    }
    if (BracketClass(c, n, p) != 0 || IsSetApartChar(c, n, p) == 1) {
      PadBuf[o] = ' ';
      PadBuf[o + 1] = c;
      PadBuf[o + 2] = ' ';
      o += 2;
    }
    if (PadBuf[o] == ';') {
      PadBuf[o] = ' ';
      PadBuf[o + 1] = ';';
      o += 1;
    }
    if (c == ':' && n == '=') {
      PadBuf[o] = ' ';
      PadBuf[o + 1] = ':';
      PadBuf[o + 2] = '=';
      PadBuf[o + 3] = ' ';
      o += 4;
      i += 2;
    } else {
      i++;
      o++;
    }
    if (i >= 31996 || o >= 31990) return 0;
  }
}

// ---------------------------------------------------------------------------
// Numeric words.

namespace tokens {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// A numeric word begins with a digit, with "-" or "+" and one more character,
// or with ".".
bool LooksNumeric(const unsigned char* w) {
  if (IsDigit(w[0]) || w[0] == '.') return true;
  return (w[0] == '-' || w[0] == '+') && w[1] != 0;
}

// Past this many decimal places every value is 0 or infinite, so larger
// exponents are held here; the exponent takes digits only.
constexpr long kExpCap = 100000;

}  // namespace tokens

int WordToNumber() {
  using namespace tokens;
  const unsigned char* w = WordBuf;
  if (!LooksNumeric(w)) return 0;
  double v = 0, s = 1;
  int B = 10;
  bool hex = false;
  long e = 0, es = 1;
  int k = 0;
  unsigned char c0 = w[0];
  if (c0 == '-' || c0 == '+' || c0 == '0' || c0 == '.') {
    if (c0 == '-') s = -1;
    if (c0 == '.') B = -1;
    k = 1;
    unsigned char c1 = w[1];
    if (c1 == 'x' || c1 == 'X' || c1 == 'h' || c1 == 'H') {
      B = 16;
      hex = true;
      k = 2;
    } else if (c1 == 'o' || c1 == 'O') {
      B = 8;
      k = 2;
    } else if (c1 == 'b' || c1 == 'B') {
      B = 2;
      k = 2;
    } else if (c1 == '.') {
      B = -1;
      k = 2;
    }
  }
  for (; k < (int)sizeof WordBuf && w[k] != 0; k++) {
    unsigned char c = w[k];
    if (c == '-') {
      s = -1;
      continue;
    }
    if (c == '+') continue;
    if (c == '.') {
      B = -1;
      continue;
    }
    if (!hex && (c == 'E' || c == 'e' || c == 'F' || c == 'f')) {
      for (k++; k < (int)sizeof WordBuf && w[k] != 0; k++) {
        if (w[k] == '-') es = -1;
        else if (IsDigit(w[k])) e = std::min(e * 10 + (w[k] - '0'), kExpCap);
      }
      break;
    }
    double d;
    if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else d = (double)c - 48;
    if (B >= 0) {
      v = v * B + d;
    } else {
      for (int q = 0; q < -B; q++) d /= 10;
      v += d;
      B--;
    }
  }
  // The exponent: once the value is 0 or infinite further steps change nothing.
  long ex = e * es;
  for (long q = 0; q < (ex < 0 ? -ex : ex); q++) {
    if (v == 0 || std::isinf(v)) break;
    v = ex > 0 ? v * 10 : v / 10;
  }
  v *= s;
  // The pair: |v| brought into [1, 10] one step at a time.
  LitMant = 0;
  LitExp = 0;
  if (v == 0 || std::isnan(v)) return 1;
  if (std::isinf(v)) v = v < 0 ? -DBL_MAX : DBL_MAX;
  double x = std::fabs(v);
  long n = 0;
  while (x > 10) {
    x /= 10;
    n++;
  }
  while (x < 1) {
    x *= 10;
    n--;
  }
  UL m = (UL)(x * 100000000.0);
  long pe = n - 8;
  LitMant = v < 0 ? (m | SignBit) : m;
  LitExp = pe < 0 ? ((UL)(-pe) | SignBit) : (UL)pe;
  return 1;
}

UL WordToNumberVar() {
  if (!WordToNumber()) return 0;
  // the ring and the four cells of the variable, or nothing
  if (tz >= DDTC || !iRoomFor(5)) {
    ErMsg("Er.Number");
    return 0;
  }
  UL h = onew();
  if (h == 0) return 0;
  tc[h] = 3;
  DefVar(h);
  oPutVar(h, LitMant, LitExp);
  return h;
}

// ---------------------------------------------------------------------------
// Splitting.

namespace tokens {

// The code of the word in WordBuf and TokBuf (for a numeric word of
// SplitLineFile 1, its value in *val); 0 when the dictionary could not take it
// (its report is shown). *semi: the word is the statement end ";".
UL CodeOfWord(bool makeVar, double* val, bool* semi) {
  *semi = false;
  if (makeVar) {
    UL v = WordToNumberVar();
    if (v) {
      *val = (double)v;
      return v;
    }
  } else if (WordToNumber()) {
    *val = NumberToDouble(LitMant, LitExp);
    return 1;
  }
  UL r = ReservedWordCode();
  if (r) {
    *val = (double)r;
    *semi = r == CdSemi;
    return r;
  }
  bool isRet = strcmp((const char*)WordBuf, "ret") == 0;
  bool isRetl = strcmp((const char*)WordBuf, "retl") == 0;
  UL code = LookupWord();
  if (code) {
    if (isRet && RetWordCode == 0) RetWordCode = code;
    if (isRetl && RetlWordCode == 0) RetlWordCode = code;
  }
  *val = (double)code;
  return code;
}

// The scan shared by both tokenisers; out of codes into dCodesIn (makeVar) or
// of values into dValsIn.
int SplitInto(bool makeVar) {
  if (!SpaceOutLine()) {
    ErMsg("Er.dic.dep ");
    return 0;
  }
  UL pos = 0, j = 0;
  int k = 0;
  for (;;) {
    if (pos >= LINEBUFN) {
      ErMsg("Er.DWILen");
      snprintf(MsgBuf, sizeof MsgBuf, "dic.lin=%ld", (long)pos);
      PrnMsg(MsgBuf);
      return 0;
    }
    unsigned char ch = LineBuf[pos];
    if (ch != ' ' && ch != ',' && ch != 0) {
      // a word's text cells hold zeros after its end: no byte of an earlier word
      if (k == 0) {
        ClearWordBuf();
        memset(TokBuf, 0, sizeof TokBuf);
      }
      WordBuf[k] = TokBuf[k] = ch;
      if (++k >= 100) {
        WordBuf[99] = TokBuf[99] = 0;
        ErMsg("Er.DWSTLen");
        return 0;
      }
      pos++;
      continue;
    }
    WordBuf[k] = TokBuf[k] = 0;
    if (k > 0) {
      double val = 0;
      bool semi;
      UL code = CodeOfWord(makeVar, &val, &semi);
      if (code == 0) {
        // a word the dictionary could not enter: the statement is not whole
        if (makeVar) dCodesIn[j] = 0;
        else dValsIn[j] = 0;
        return 0;
      }
      if (makeVar) dCodesIn[j] = code;
      else dValsIn[j] = val;
      if (semi) {
        if (makeVar) dCodesIn[j + 1] = 0;
        else dValsIn[j + 1] = 1000000.0;
        return 1;
      }
      if (++j >= 3997) {
        ErMsg("Er.TooManyWordsIn1Line ");
        return 0;
      }
    }
    k = 0;
    pos++;
    while (pos < LINEBUFN && LineBuf[pos] == ' ') {
      if (++pos >= LINEBUFN) {
        ErMsg("Er.DWLen");
        return 0;
      }
    }
  }
}

}  // namespace tokens

int SplitLine() { return tokens::SplitInto(true); }
int SplitLineFile() { return tokens::SplitInto(false); }

// ---------------------------------------------------------------------------
// Codes back to text.

int CodesToLine() {
  memset(LineBuf, 0, sizeof LineBuf);
  UL pos = 0;
  for (UL j = 0; j < DCODESN; j++) {
    UL c = dCodesIn[j];
    if (c == CdSemi) {
      LineBuf[pos] = ';';
      return 1;
    }
    if (c == 0) return 0;
    const char* text = "xx";
    if (ReservedWordName(c) || dCodeToChars(c)) text = (const char*)WordBuf;
    for (UL w = 0; text[w] != 0; w++) {
      if (w >= 100 || pos >= LINEBUFN - 1) return 0;
      LineBuf[pos++] = (unsigned char)text[w];
    }
    if (pos >= 31990) return 0;
    LineBuf[pos++] = ' ';
  }
  return 0;
}

void PrnLineBuf() {
  LineBuf[LINEBUFN - 1] = 0;
  PrnMsg((const char*)LineBuf);
}
