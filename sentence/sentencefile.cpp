// The sentence file "JSIWs.txt": sentences of the sentence window, one a
// line ended by ";" and CR LF, appended one at a time and run in order.
//
// When read, "//" starts a comment to the end of its line, a line break
// separates nothing, "END" as a word of its own ends the file and every ";"
// outside a comment ends a sentence, which runs through the rephraser's TLan
// verb. A comment before a sentence's ";" drops the rest of that line with
// the ";", so the sentence goes on in the next line.
#include <cstdio>
#include <cstring>
#include <vector>

#include "sentence/sentence.h"
#include "sentence/textfiles.h"
#include "store/store.h"

namespace sentencefile {

constexpr UL kSentenceText = 100;   // characters of a sentence written
constexpr UL kTextOvr = 31997;      // bytes of a sentence read

}  // namespace sentencefile

int iSIW2SIWsFile(const char* text) {
  using namespace sentencefile;
  FILE* f = fopen("JSIWs.txt", "a+b");
  if (!f) {
    TraceNewLine();
    TraceStr("EriSIW2SIWsFile.Out ");
    return 0;
  }
  UL n = text ? strnlen(text, kSentenceText) : 0;
  std::vector<char> line(text, text + n);
  line.push_back(';');
  line.push_back('\r');
  line.push_back('\n');
  for (size_t i = 0; i < line.size(); i++) {
    if (fputc(line[i], f) == EOF) {
      TraceNewLine();
      TraceLabelNumber("NotEriSIW2SIWsFile.FileEnd= ", (double)i);
      break;
    }
  }
  fclose(f);
  return 1;
}

void iDoSIWsFile() {
  using namespace sentencefile;
  std::vector<unsigned char> b;
  if (!ReadTextFile("JSIWs.txt", &b)) {
    TraceNewLine();
    TraceStr("EriDoSIWsFile.In ");
    return;
  }
  ClearLineBuf();
  UL len = 0;
  long count = 1;
  bool comment = false;
  for (size_t i = 0; i < b.size(); i++) {
    unsigned c = b[i];
    if (c == '\r' && i + 1 < b.size() && b[i + 1] == '\n') {
      comment = false;
      i++;
      continue;
    }
    if (comment) continue;
    if (EndWordAt(b, i)) return;
    if (c == '/' && i + 1 < b.size() && b[i + 1] == '/') {
      comment = true;
      continue;
    }
    UL width = IsCp932Pair(b, i) ? 2 : 1;
    if (len + width >= kTextOvr) {
      TraceNewLine();
      TraceLabelNumber("ErDoSIWFOvrWords=", (double)len);
      return;
    }
    LineBuf[len++] = (unsigned char)c;
    if (width == 2) LineBuf[len++] = b[++i];
    LineBuf[len] = 0;
    if (c == ';') {
      Rephrase1Rephrasee();
      count++;
      ClearLineBuf();
      len = 0;
    }
  }
  snprintf(MsgBuf, sizeof MsgBuf, "NotEriDoSIWsFile.FileEnd= %ld", count);
  PrnMsg(MsgBuf);
  TraceLabelNumber("NotEriDoSIWsFile.FileEnd= ", (double)count);
}
