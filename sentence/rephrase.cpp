// The rephrasing table, the rule file "tlrphrs.txt" and the statement
// rephraser that the reader's second pass runs on "_REG ... seq" statements.
//
// A rule is tried at every cell of the statement's ring in ring order, also
// inside brackets; where it matches, the matched part is replaced and the
// same rule is tried again at the same place, which now holds the first
// element of the replacement. Rules apply in table order, each over the
// whole statement as the rules before it left it. The line never passes
// 4,000 codes: a rewrite that would reach it fails the call, and so does a
// rule that is rewritten at one place more often than the line has codes (a
// rule that keeps giving back its own pattern never settles).
//
// Rule words (fixed codes): QQ matches one element at the current bracket
// depth (a word or a whole group) and captures it; ":=" ends the pattern;
// in the replacement U1 to U6 give back the captured elements, N1 to N8 a new
// empty ring each, N1OLD to N8OLD the ring last made by that N. Any other
// pattern word must equal the line's word, and a "(" in a pattern never
// matches.
#include <cstdio>
#include <cstring>
#include <vector>

#include "sentence/sentence.h"
#include "sentence/textfiles.h"
#include "store/store.h"

UL rfrs[NRfrs][RfrLen];
UL rfr[RfrBufN], rfr2[RfrBufN], rfr3[RfrBufN];
UL QQSlots[NQQSlots][2];
int QQCount = 0;
UL RestCell = 0;
UL NSlots[NNSlots];
UL QNAnswers[NQNAnswers];
int QNCount = 0;
int SPGRecording = 0;
UL SPGObject = 0;

UL RephrasingSw = 0;
US RephMarkChar = 0x24;

namespace rephrase {

// Rule text bytes at which the read of the rule file stops.
constexpr UL kRuleTextOvr = 31990;

// Puts the rephraser's reset into the store's reset slot before main runs.
const bool kResetHooked = (StoreResetHooks[RsRephraser] = ResetRephraser, true);

}  // namespace rephrase

int IfCodeIsMark(UL code) {
  if (code == 0 || code >= DDTC || !dCodeToChars(code)) return 0;
  return WordBuf[0] == (unsigned char)RephMarkChar;
}

void ResetRephraser() {
  memset(QQSlots, 0, sizeof QQSlots);
  QQCount = 0;
  RestCell = 0;
  memset(NSlots, 0, sizeof NSlots);
  memset(QNAnswers, 0, sizeof QNAnswers);
  QNCount = 0;
  SPGRecording = 0;
  SPGObject = 0;
}

void ClrRfrs() { memset(rfrs, 0, sizeof rfrs); }

int ReadRephraserFile() {
  using namespace rephrase;
  ClrRfrs();
  std::vector<unsigned char> b;
  if (!ReadTextFile("tlrphrs.txt", &b)) return 0;
  ClearLineBuf();
  UL len = 0;
  int rows = 0;
  for (size_t i = 0; i < b.size(); i++) {
    unsigned c = b[i];
    if (c == 0xFF) return 0;
    if (EndWordAt(b, i)) return 1;
    if (c == '\r' && i + 1 < b.size() && b[i + 1] == '\n') {
      i++;
      continue;
    }
    if (IsCp932Pair(b, i)) {
      if (len + 2 >= kRuleTextOvr) {
        ErMsgN("lrf=%ld", (long)kRuleTextOvr);
        return 0;
      }
      LineBuf[len++] = (unsigned char)c;
      LineBuf[len++] = b[++i];
      continue;
    }
    LineBuf[len++] = (unsigned char)c;
    if (c == ';') {
      LineBuf[len] = 0;
      if (!SplitLine()) return 0;
      UL k = 0;
      for (; k < (UL)RfrLen; k++) {
        rfrs[rows][k] = dCodesIn[k];
        if (dCodesIn[k] == CdSemi) break;
      }
      if (k == (UL)RfrLen) {
        // a rule cut short is no rule: its row is not kept
        memset(rfrs[rows], 0, sizeof rfrs[rows]);
        ErMsgN("lrf=%ld", (long)RfrLen);
        return 0;
      }
      if (++rows >= NRfrs) {
        ErMsgN("lrf=%ld", (long)NRfrs);
        return 0;
      }
      ClearLineBuf();
      len = 0;
      continue;
    }
    if (len >= kRuleTextOvr) {
      ErMsgN("lrf=%ld", (long)kRuleTextOvr);
      return 0;
    }
  }
  return 1;
}

// ---------------------------------------------------------------------------
// The shared steps.

// A row holds at most RfrLen codes, so only that much of rfr is ever written
// and cleared.
void LoadRfr(int i) {
  memset(rfr, 0, RfrLen * sizeof rfr[0]);
  if (i < 0 || i >= NRfrs) return;
  for (int k = 0; k < RfrLen; k++) {
    rfr[k] = rfrs[i][k];
    if (rfrs[i][k] == CdSemi) break;
  }
}

void ClrQQSlots() {
  memset(QQSlots, 0, sizeof QQSlots);
  QQCount = 0;
}
void ClrRfr2() { memset(rfr2, 0, sizeof rfr2); }
void ClrRfr3() { memset(rfr3, 0, sizeof rfr3); }

long QQToRfr2(int s, UL k) {
  if (s < 0 || s >= NQQSlots) return -1;
  UL c = QQSlots[s][0], after = QQSlots[s][1];
  if (after == 0 || !LinkOk(c)) return -1;
  while (c != after) {
    if (!LinkOk(c) || k >= RfrBufN - 1) return -1;
    rfr2[k++] = tc[c];
    c = tp[c];
  }
  return (long)k;
}

int Rfr3ToRing(UL ring) {
  if (!IsRingHead(ring)) return 0;
  UL last = ring;
  for (UL i = 0; i < RfrBufN && rfr3[i] != 0; i++) {
    UL c = InsCell(last, TeVal, rfr3[i]);
    if (!LinkOk(c)) {
      PrnMsg("Er.3Ring");
      TraceLabelNumber("Er.3Ring", (double)c);
      ReportError(0);
      return 0;
    }
    last = c;
  }
  return 1;
}

int RingToRfr3(UL ring) {
  ClrRfr3();
  UL i = 0;
  for (UL c = tp[ring]; c != ring; c = tp[c]) {
    if (!LinkOk(c) || i >= RfrBufN) {
      PrnMsg("Er.3Ring2");
      TraceLabelNumber("Er.3Ring2", (double)c);
      ReportError(0);
      return 0;
    }
    rfr3[i++] = tc[c];
  }
  return 1;
}

// ---------------------------------------------------------------------------
// Applying the table.

namespace rephrase {

// The index (0 to 7) of an N word, of an NOLD word; -1 for any other.
// A ring of the store holding rfr3, 0 when the store has no room.
UL LineRing() {
  UL ring = onewNoHis();
  if (ring == 0) return 0;
  if (!Rfr3ToRing(ring)) {
    oDelRing(ring);
    return 0;
  }
  return ring;
}

// The element at index n of the ring (counting from 0), the head when the
// ring is shorter.
UL ElementAt(UL ring, UL n) {
  UL c = tp[ring];
  for (UL i = 0; i < n && c != ring && LinkOk(c); i++) c = tp[c];
  return LinkOk(c) ? c : ring;
}

// The rule's pattern at the cell: 1 when it matches (QQSlots and RestCell
// set).
int MatchRfrAt(int i, UL cell, UL ring) {
  LoadRfr(i);
  ClrQQSlots();
  UL c = cell;
  for (UL k = 0;;) {
    UL next = NextAtLevel(c, ring);
    if (next == 0) next = LevelStop;
    UL p = rfr[k];
    if (p == CdQQ) {
      QQSlots[QQCount][0] = c;
      QQSlots[QQCount][1] = next;
      if (++QQCount >= NQQSlots) return 0;
    } else if (p == CdAssign) {
      RestCell = c;
      return 1;
    } else if (p == 0 || tc[c] != p || p == CdOpen) {
      return 0;
    }
    if (next == 0 || ++k >= RfrBufN || next >= DDTC) return 0;
    c = next;
  }
}

}  // namespace rephrase

UL ReplacementStart() {
  UL j = 0;
  while (j < RfrBufN && rfr[j] != CdAssign) j++;
  return j + 1;
}

int PutReplacementWord(UL w, UL& len) {
  int n;
  if (w >= CdU1 && w <= CdU6) {
    long n2 = QQToRfr2((int)(w - CdU1), len);
    if (n2 < 0) return 0;
    len = (UL)n2;
  } else if ((n = RfrNIndex(w)) >= 0) {
    NSlots[n] = onew();
    if (NSlots[n] == 0) return 0;
    rfr2[len++] = NSlots[n];
  } else if ((n = RfrNOldIndex(w)) >= 0) {
    rfr2[len++] = NSlots[n];
  } else {
    rfr2[len++] = w;
  }
  return len < RfrBufN - 3;
}

namespace rephrase {

// rfr2 := the replacement of the rule in rfr: 1, 0 when it cannot be built.
int MakeRfr2() {
  memset(NSlots, 0, sizeof NSlots);
  ClrRfr2();
  UL len = 0;
  for (UL j = ReplacementStart(); j < RfrBufN - 3; j++) {
    UL w = rfr[j];
    if (w == CdSemi) {
      rfr2[len] = 0;
      return 1;
    }
    if (w == 0 || !PutReplacementWord(w, len)) return 0;
  }
  return 0;
}

}  // namespace rephrase

namespace rephrase {

// The line rebuilt around a match at pos: the words before pos, rfr2 up to
// its 0, then the words from RestCell up to and including ";". 0 when it
// would reach 4,000 codes or a link is broken.
int SpliceRfr2(UL ring, UL pos) {
  std::vector<UL> line;
  line.reserve(RfrBufN);
  for (UL c = tp[ring]; c != pos; c = tp[c]) {
    if (!LinkOk(c) || c == ring || line.size() >= RfrBufN - 1) return 0;
    line.push_back(tc[c]);
  }
  for (UL i = 0; i < RfrBufN && rfr2[i] != 0; i++) {
    if (line.size() >= RfrBufN - 1) return 0;
    line.push_back(rfr2[i]);
  }
  for (UL c = RestCell;; c = tp[c]) {
    if (!LinkOk(c) || c == ring || line.size() >= RfrBufN - 1) return 0;
    line.push_back(tc[c]);
    if (tc[c] == CdSemi) break;
  }
  ClrRfr3();
  memcpy(rfr3, line.data(), line.size() * sizeof(UL));
  return 1;
}

}  // namespace rephrase

int RunRephrasings(int (*match)(int, UL, UL), int (*build)(), void (*prepare)(int)) {
  using namespace rephrase;
  UL ring = LineRing();
  if (ring == 0) return 0;
  bool changed = false;
  int rule = 0;
  if (rfrs[0][0] != 0 && prepare) prepare(0);
  UL pos = tp[ring], here = 0, rewrites = 0;
  while (rfrs[rule][0] != 0) {
    if (pos == ring) {
      pos = tp[ring];
      here = rewrites = 0;
      if (++rule >= NRfrs || rfrs[rule][0] == 0) break;
      if (prepare) prepare(rule);
      continue;
    }
    if (!LinkOk(pos)) break;
    if (match(rule, pos, ring) && build()) {
      if (!SpliceRfr2(ring, pos) || ++rewrites >= RfrBufN) break;
      changed = true;
      oDelRing(ring);
      ring = LineRing();
      if (ring == 0) return 0;
      pos = ElementAt(ring, here);
      continue;
    }
    pos = tp[pos];
    here++;
    rewrites = 0;
  }
  bool failed = rule < NRfrs && rfrs[rule][0] != 0;
  oDelRing(ring);
  if (failed) return 0;
  return changed ? 1 : 2;
}

void SaveWordsIn() {
  ClrRfr3();
  for (UL i = 0; i < DCODESN; i++) {
    rfr3[i] = dCodesIn[i];
    if (dCodesIn[i] == 0) break;
  }
}

int MatchRephrasings() { return RunRephrasings(rephrase::MatchRfrAt, rephrase::MakeRfr2, nullptr); }

void RestoreWordsIn() {
  memset(dCodesIn, 0, sizeof dCodesIn);
  for (UL i = 0; i < RfrBufN; i++) {
    dCodesIn[i] = rfr3[i];
    if (rfr3[i] == 0) break;
  }
}

// ---------------------------------------------------------------------------
// The bracket clean-ups, repeated from the start after every change.

namespace rephrase {

// The number of codes of rfr3 before its first 0.
UL Rfr3Len() {
  UL n = 0;
  while (n < RfrBufN && rfr3[n] != 0) n++;
  return n;
}

void EraseRfr3(UL a, UL b) {
  UL n = Rfr3Len();
  std::vector<UL> w(rfr3, rfr3 + n);
  w.erase(w.begin() + b);
  w.erase(w.begin() + a);
  ClrRfr3();
  memcpy(rfr3, w.data(), w.size() * sizeof(UL));
}

// The index of the ")" that closes the group opened at i; 0 when ";" or the
// end comes first.
UL CloseOf(UL i, UL n) {
  int depth = 0;
  for (UL j = i; j < n; j++) {
    if (rfr3[j] == CdSemi) return 0;
    if (rfr3[j] == CdOpen) depth++;
    else if (rfr3[j] == CdClose && --depth == 0) return j;
  }
  return 0;
}

}  // namespace rephrase

void RephRingScanA() {
  using namespace rephrase;
  for (bool again = true; again;) {
    again = false;
    UL n = Rfr3Len();
    for (UL i = 0; i + 1 < n; i++) {
      if (rfr3[i] != CdOpen || rfr3[i + 1] != CdOpen) continue;
      UL inner = CloseOf(i + 1, n);
      if (inner == 0 || inner + 1 >= n || rfr3[inner + 1] != CdClose) continue;
      EraseRfr3(i + 1, inner + 1);
      again = true;
      break;
    }
  }
}

void RephRingScanB() {
  using namespace rephrase;
  for (bool again = true; again;) {
    again = false;
    UL n = Rfr3Len();
    for (UL i = 0; i + 2 < n && rfr3[i] != CdSemi; i++) {
      UL w = rfr3[i + 1];
      if (rfr3[i] != CdOpen || rfr3[i + 2] != CdClose) continue;
      if (w == CdOpen || w == CdClose || w == CdSemi) continue;
      EraseRfr3(i, i + 2);
      again = true;
      break;
    }
  }
}
