// The six text buffers of generated text.
//
// Each buffer holds at most its size less one byte (the place of the ending
// zero byte of its fixed form). Text that would pass that is cut
// ("sErOvrSBf<k>"), text offered to a full buffer is refused ("sErSBf<k>"),
// and a line break without room for its two bytes is refused
// ("sErSBf<k>CR"); each message is followed by the error report, and the
// run's output is then kept from the files (RunSpoiled).
#include <cstdio>
#include <cstring>

#include "translator/generation.h"

bool BufOverflow = false;

namespace textbuffers {

inline constexpr size_t kSize[TextBufferCount] = {400000, 100000, 400000, 100000, 400000, 100000};

struct Buffer {
  std::string text;
  UL col = 0;
};
Buffer gBuf[TextBufferCount];

void Report(int b, const char* what) {
  snprintf(MsgBuf, sizeof MsgBuf, "sEr%sSBf%d%s", what[0] == 'O' ? "Ovr" : "", b, what[0] == 'C' ? "CR" : "");
  PrnMsg(MsgBuf);
  TrErReport();
  BufOverflow = true;
}

void Put(int b, const char* s, size_t n) {
  if (b < 0 || b >= TextBufferCount) return;
  Buffer& x = gBuf[b];
  size_t room = kSize[b] - 1 - x.text.size();
  if (room == 0) {
    Report(b, "Full");
    return;
  }
  if (n > room) {
    x.text.append(s, room);
    x.col += (UL)room;
    Report(b, "Ovr");
    return;
  }
  x.text.append(s, n);
  x.col += (UL)n;
}

// A byte of a word that generated text cannot carry as it is: the end mark,
// the comment brackets and control bytes.
inline char Safe(unsigned char c) { return (c == '?' || c == '/' || c == '*' || c < 0x20) ? '_' : (char)c; }

}  // namespace textbuffers

void BufClear(int b) {
  using namespace textbuffers;
  if (b < 0 || b >= TextBufferCount) return;
  gBuf[b].text.clear();
  gBuf[b].text.reserve(kSize[b]);
  gBuf[b].col = 0;
}

void BufText(int b, const char* s) { textbuffers::Put(b, s, strlen(s)); }

void BufNumber(int b, UL n) {
  char t[16];
  snprintf(t, sizeof t, "%lu", (unsigned long)n);
  BufText(b, t);
}

void BufWord(int b, UL c) {
  using namespace textbuffers;
  if (c == 0 || c >= DDTC || !dCodeToChars(c)) return;
  const char* w = (const char*)WordBuf;
  if (b == SBf2 && w[0] != 0 && w[1] == 0) {
    switch (w[0]) {
      case '+': BufText(b, "plus"); return;
      case '-': BufText(b, "minus"); return;
      case '*': BufText(b, "multi"); return;
      case '/': BufText(b, "div"); return;
    }
  }
  char t[100];
  size_t n = 0;
  for (; n < sizeof t - 1 && w[n] != 0; n++) t[n] = Safe((unsigned char)w[n]);
  Put(b, t, n);
}

void BufChar(int b, char ch) { textbuffers::Put(b, &ch, 1); }

void BufNewLine(int b) {
  using namespace textbuffers;
  if (b < 0 || b >= TextBufferCount) return;
  Buffer& x = gBuf[b];
  if (x.text.size() + 2 > kSize[b] - 1) {
    Report(b, "CR");
    return;
  }
  x.text += "\r\n";
  x.col = 0;
}

void BufNewLineIfLong(int b) {
  using namespace textbuffers;
  if (b >= 0 && b < TextBufferCount && gBuf[b].col >= LineLength) BufNewLine(b);
}

void BufLabel(UL c) {
  BufText(SBf2, "l7b");
  BufNumber(SBf2, c);
}

const std::string& BufContents(int b) {
  using namespace textbuffers;
  return gBuf[b < 0 || b >= TextBufferCount ? 0 : b].text;
}
