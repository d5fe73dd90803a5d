// Stored rephrasers, the rephrasee file and the tools that the TLan verb
// "ncRephrase1Rephrasee" uses on a sentence.
//
// A stored rephraser is a word of the store, its name, with the triples
//   ("cRephsers", "cRephName", name)        with back-links
//   (name, "cRephrPriority1", priority)     without
//   (name, a, v) for each "cReg" pair        with back-links
//   (name, "cRefSeq", word) for each word of its rule, in order, repeats
//                                            kept, without back-links
// "tlrphrsSA.txt" holds one rephraser a statement: name, priority, the
// "cReg" pairs, "cRephraser" and the rule. A rephraser read again gets its
// rule anew, so reading the file twice does not double its rule.
#include <cstdio>
#include <cstring>
#include <vector>

#include "sentence/sentence.h"
#include "sentence/textfiles.h"
#include "store/store.h"

unsigned char RephraseeLines[NRephraseeLines][RephraseeLineLen];

namespace rephrasers {

constexpr long kMaxRephrasers = 20000;
constexpr UL kMaxRephraserWords = 2000;
constexpr UL kStmtTextOvr = 31990;

// Stores (o, a, v) with or without back-links; a new value cell each time
// when asked (a rule repeats words).
void PutTriple(UL o, UL a, UL v, bool links, bool newCell = false) {
  to = o;
  ta = a;
  tv = v;
  VLinkSw = ALinkSw = links ? 1 : 0;
  NewCellSw = newCell ? 1 : 0;
  StoreTriple();
  NewCellSw = 0;
  VLinkSw = ALinkSw = 1;
}

// Takes every value of (o, "cRefSeq") out.
void DropRule(UL o, UL seqAtr) {
  to = o;
  ta = seqAtr;
  VLinkSw = ALinkSw = 0;
  std::vector<UL> vals;
  if (tq3())
    for (UL c = tp[u1h]; c != u1h && LinkOk(c) && vals.size() < DCODESN; c = tp[c]) vals.push_back(tc[c]);
  FreeTq3Rings();
  for (UL v : vals) {
    to = o;
    ta = seqAtr;
    tv = v;
    VLinkSw = ALinkSw = 0;
    tkw0();
  }
  VLinkSw = ALinkSw = 1;
}

// Stores the statement in dCodesIn; 0 when it is too long (reported).
int StoreRephraser(long stmt, long line) {
  const UL kReg = CdReg, kRephraser = WordCode("cRephraser");
  const UL kRephsers = WordCode("cRephsers"), kRephName = WordCode("cRephName");
  const UL kPriority = WordCode("cRephrPriority1"), kRefSeq = WordCode("cRefSeq");
  UL name = dCodesIn[0];
  if (name == 0 || name == CdSemi) return 1;
  UL prio = dCodesIn[1];
  UL k = prio == CdSemi ? 1 : 2;
  if (prio == CdSemi) prio = 0;
  while (k + 2 < DCODESN && dCodesIn[k] == kReg && dCodesIn[k + 1] != 0 && dCodesIn[k + 2] != 0) {
    PutTriple(name, dCodesIn[k + 1], dCodesIn[k + 2], true);
    k += 3;
  }
  if (dCodesIn[k] == kRephraser) {
    k++;
  } else {
    ErMsgN("Er.TlrphrsSA.txt.Put-cRefrsr.Line=%ld", line);
    TraceLabelNumber("ErTlrphrsSA.txt.Put-cRefrsr.Line=", (double)line);
    TraceLabelNumber("Er.ex.No-cReg,etc=", 0);
  }
  PutTriple(kRephsers, kRephName, name, true);
  if (prio) PutTriple(name, kPriority, prio, false);
  DropRule(name, kRefSeq);
  for (; k < DCODESN && dCodesIn[k] != 0; k++) {
    if (k >= kMaxRephraserWords) {
      ErMsgN("ErRephraser1LineTooLong.Line=%ld", stmt);
      return 0;
    }
    PutTriple(name, kRefSeq, dCodesIn[k], false, true);
    if (dCodesIn[k] == CdSemi) break;
  }
  return 1;
}

}  // namespace rephrasers

int ReadRephraserFileSA() {
  using namespace rephrasers;
  ClrRfrs();
  std::vector<unsigned char> b;
  if (!ReadTextFile("tlrphrsSA.txt", &b)) return 0;
  ClearLineBuf();
  UL len = 0;
  long line = 1, stmts = 0;
  for (size_t i = 0; i < b.size(); i++) {
    unsigned c = b[i];
    if (c == 0xFF) return 0;
    if (EndWordAt(b, i)) return 1;
    if (c == '/' && i + 1 < b.size() && b[i + 1] == '/') {
      while (i < b.size() && !(b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n')) i++;
      i++;
      line++;
      ClearLineBuf();
      len = 0;
      continue;
    }
    if (c == '\r' && i + 1 < b.size() && b[i + 1] == '\n') {
      i++;
      line++;
      continue;
    }
    if (IsCp932Pair(b, i)) {
      if (len + 2 >= kStmtTextOvr) {
        ErMsgN("ErRephraser1LineTooLong.Line=%ld", stmts + 1);
        return 0;
      }
      LineBuf[len++] = (unsigned char)c;
      LineBuf[len++] = b[++i];
      continue;
    }
    LineBuf[len++] = (unsigned char)c;
    if (c == ';') {
      if (++stmts >= kMaxRephrasers) {
        ErMsgN("ErRephrserTooManyNumber=%ld ", kMaxRephrasers);
        return 0;
      }
      LineBuf[len] = 0;
      if (!SplitLine()) return 0;
      if (!StoreRephraser(stmts, line)) return 0;
      ClearLineBuf();
      len = 0;
      continue;
    }
    if (len >= kStmtTextOvr) {
      ErMsgN("ErRephraser1LineTooLong.Line=%ld", stmts + 1);
      return 0;
    }
  }
  return 1;
}

int GiveRfrs(UL name, int n) {
  if (n < 0 || n >= NRfrs) {
    ErMsgN("ErGiveRfrs.n=%ld ", n);
    return 0;
  }
  memset(rfrs[n], 0, sizeof rfrs[n]);
  if (name == 0 || name >= DDTC) return 1;
  to = name;
  ta = WordCode("cRefSeq");
  VLinkSw = ALinkSw = 0;
  int ok = 1;
  if (tq3()) {
    int k = 0;
    for (UL c = tp[u1h]; c != u1h && LinkOk(c); c = tp[c]) {
      if (k >= RfrLen - 1) {
        ErMsgT("ErGiveRfrs", "ErGiveRfrs", RfrLen - 1);
        ok = 0;
        break;
      }
      rfrs[n][k++] = tc[c];
    }
  }
  FreeTq3Rings();
  VLinkSw = ALinkSw = 1;
  return ok;
}

// ---------------------------------------------------------------------------
// Rephrasees.

int rReadInRephraseeFileToWordsInN() {
  ClearLineBuf();
  std::vector<unsigned char> b;
  if (!ReadTextFile("TRephrasee.txt", &b)) return 0;
  UL len = 0;
  int lines = 0;
  for (size_t i = 0; i < b.size(); i++) {
    unsigned c = b[i];
    if (EndWordAt(b, i)) break;
    if (c == '\r') {
      if (i + 1 < b.size() && b[i + 1] == '\n') i++;
      continue;
    }
    if (IsCp932Pair(b, i) && len + 2 < LINEBUFN - 4) {
      LineBuf[len++] = (unsigned char)c;
      LineBuf[len++] = b[++i];
    } else {
      LineBuf[len++] = (unsigned char)c;
    }
    if (c == ';') {
      UL n = len < RephraseeLineLen - 2 ? len : RephraseeLineLen - 2;
      memset(RephraseeLines[lines], 0, RephraseeLineLen);
      memcpy(RephraseeLines[lines], LineBuf, n);
      ClearLineBuf();
      len = 0;
      if (++lines >= NRephraseeLines) {
        TraceLabelNumber("Er.rReadInRephraseeFileToWordsInN.TooManyLinesOrOvr10000", 0);
        ErMsg("Er.09M6a");
        return 0;
      }
      continue;
    }
    if (len >= LINEBUFN - 4) {
      snprintf(MsgBuf, sizeof MsgBuf, "Er.rReadInRephraseeFileToWordsInN.TooLong1Line.i=%d", lines);
      PrnMsg(MsgBuf);
      TraceLabelNumber("Er.rReadInRephraseeFileToWordsInN.TooLong1Line.i=", lines);
      LineBuf[LINEBUFN - 4] = ';';
      LineBuf[LINEBUFN - 3] = 0;
      return lines;
    }
  }
  return lines;
}

int rDWordsInNToDWordsIn(int n) {
  if (n < 0 || n >= NRephraseeLines || !memchr(RephraseeLines[n], 0, RephraseeLineLen - 2)) {
    TraceLabelNumber("Er.rDWordsInNToDWordsIn", n);
    ErMsg("Er.09M6c");
    return 0;
  }
  ClearLineBuf();
  memcpy(LineBuf, RephraseeLines[n], strlen((const char*)RephraseeLines[n]) + 1);
  return 1;
}

int rDCodesInToAry(UL ring) {
  if (ring == 0 || ring >= DDTC || te[ring] == TeFree) return 0;
  ClearRing(ring);
  for (UL i = 0; i < DCODESN && dCodesIn[i] != 0; i++) {
    if (i >= DCODESN - 1) {
      TraceLabelNumber("Er.rDCodesInToAry", 0);
      ErMsg("Er.09M6b");
      return 0;
    }
    AppendToRing(dCodesIn[i], ring);
    if (dCodesIn[i] == CdSemi) break;
  }
  return 1;
}

double Rephrase1Rephrasee() {
  if (!VerbDefinedOrSay("ncRephrase1Rephrasee", "ErNoVerb.")) return 0;
  UL ring = NewListRing();
  if (ring == 0) return 0;
  AppendToRing(WordCode("ncRephrase1Rephrasee"), ring);
  RephrasingSw = 1;
  double r = RunTLanSentence(ring);
  RephrasingSw = 0;
  oValiDelRing(ring);
  return r;
}

// ---------------------------------------------------------------------------
// Trace prints.

void ShowRfrs(int i) {
  TraceNewLine();
  TraceLabelNumber("rfrs[i][],i=", i);
  if (i < 0 || i >= NRfrs) return;
  for (int k = 0; k < RfrLen && rfrs[i][k] != 0; k++) TraceWordByCode(rfrs[i][k]);
}

void ShowDWordsIn() {
  TraceNewLine();
  TraceLabelNumber("dWordsIn[]=", 0);
  char buf[25];
  size_t n = strnlen((const char*)LineBuf, 24);
  memcpy(buf, LineBuf, n);
  buf[n] = 0;
  TraceStr(buf);
}

void ShowDCodesIn() {
  TraceNewLine();
  TraceLabelNumber("dCodesIn[]=", 0);
  for (UL i = 0; i < DCODESN && dCodesIn[i] != 0; i++) {
    TraceWordByCode(dCodesIn[i]);
    if (dCodesIn[i] == CdSemi) break;
  }
}

void ShowRfr3() {
  TraceNewLine();
  TraceLabelNumber("rfr3[]=", 0);
  for (UL i = 0; i < RfrBufN && rfr3[i] != 0; i++) {
    TraceWordByCode(rfr3[i]);
    if (rfr3[i] == CdSemi) break;
  }
}
