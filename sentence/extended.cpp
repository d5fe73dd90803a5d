// Extended rephrasing: rules whose patterns skip runs of words and test
// elements against the store, and whose replacements query and fill the
// store and call named commands or TLan verbs while they are built.
//
// Pattern words beyond the plain rules:
//   a word beginning with "$"   turned into QQ in the row before the rule is tried
//   cAnyWords p                 any run of elements up to one that matches p;
//                               the run is captured
//   ( q b c ) / ( a b q )       an element m that the store holds as (m, b, c)
//                               or as (a, b, m)
//   ( (cond) (cond) ... )       all of the conditions
// and a pattern must cover the statement up to its ";". Replacement groups:
//   ( cSer1 a b c )             a query; its answers become QN1 to QN8
//   ( cReg a b c )              stores the triple
//   ( cExeFunc kind name args ) runs the named command (cFType1) or the TLan
//                               verb (cFType2) with up to nine arguments
// A group writes no words into the line. An action runs TLan code, which may
// rephrase in turn: the buffers of the rule being built are kept aside while
// it runs and put back afterwards, so an inner rephrasing does not change
// the rule, the captures or the answers that the outer one is reading.
#include <cstdio>
#include <cstring>
#include <vector>

#include "sentence/sentence.h"
#include "store/store.h"

double (*RephCommandHook)(UL kind, UL name, const UL* args, int n) = nullptr;
UL (*RephArgHook)(UL w) = nullptr;
UL (*RephNumVarHook)(double x) = nullptr;

namespace extended {

constexpr UL kQ = CdQue;

// The words of extended rules, looked up once per call (a new store may give
// them new codes).
struct Words {
  UL fType1, fType2;
  UL startSPG, stopSPG, verb, seqSPG, crsb, funcArgs, rpFunc;
};
Words W;

void LookUpWords() {
  W.fType1 = WordCode("cFType1");
  W.fType2 = WordCode("cFType2");
  W.startSPG = WordCode("cStartRegSPG");
  W.stopSPG = WordCode("cStopRegSPG");
  W.verb = WordCode("cVerb");
  W.seqSPG = WordCode("seqSPG");
  W.crsb = WordCode("cCRSB");
  W.funcArgs = WordCode("cFuncArgs");
  W.rpFunc = WordCode("cRPFunc");
}

int QNIndex(UL w) { return w >= CdQN1 && w <= CdQN8 ? (int)(w - CdQN1) : -1; }

void Report(const char* text) { ErMsgT(text, text, 0); }

// The next element at the depth of c, or the ";" or ")" at which that depth
// ends; 0 when the walk runs off the ring.
UL NextOrStop(UL c, UL ring) {
  UL n = NextAtLevel(c, ring);
  return n ? n : LevelStop;
}

// Captures (a, b) in the next slot; false at the tenth.
bool Capture(UL a, UL b) {
  if (QQCount >= NQQSlots) return false;
  QQSlots[QQCount][0] = a;
  QQSlots[QQCount][1] = b;
  return ++QQCount < NQQSlots;
}

// Every word of the rule's row that begins with the marker becomes QQ.
void MarkRowToQQ(int i) {
  for (int k = 0; k < RfrLen; k++)
    if (IfCodeIsMark(rfrs[i][k])) rfrs[i][k] = CdQQ;
}

// The shared buffers of a rule being built, kept aside while an action runs.
struct Kept {
  std::vector<UL> r, r2, r3;
  UL slots[NQQSlots][2], nslots[NNSlots], answers[NQNAnswers], rest;
  int qq, qn;
  Kept()
      : r(rfr, rfr + RfrBufN), r2(rfr2, rfr2 + RfrBufN), r3(rfr3, rfr3 + RfrBufN), rest(RestCell), qq(QQCount),
        qn(QNCount) {
    memcpy(slots, QQSlots, sizeof slots);
    memcpy(nslots, NSlots, sizeof nslots);
    memcpy(answers, QNAnswers, sizeof answers);
  }
  ~Kept() {
    memcpy(rfr, r.data(), sizeof rfr);
    memcpy(rfr2, r2.data(), sizeof rfr2);
    memcpy(rfr3, r3.data(), sizeof rfr3);
    memcpy(QQSlots, slots, sizeof slots);
    memcpy(NSlots, nslots, sizeof nslots);
    memcpy(QNAnswers, answers, sizeof answers);
    RestCell = rest;
    QQCount = qq;
    QNCount = qn;
  }
};

void PutTriple(UL o, UL a, UL v) {
  to = o;
  ta = a;
  tv = v;
  VLinkSw = ALinkSw = 1;
  StoreTriple();
  VLinkSw = ALinkSw = 1;
}

void AddAnswer(UL x, const char* ovr) {
  if (x == 0) return;
  if (QNCount >= NQNAnswers) {
    Report(ovr);
    return;
  }
  QNAnswers[QNCount++] = x;
}

// The verb call while calls are recorded: stored under SPGObject.
void RecordCall(UL name, const std::vector<UL>& args) {
  if (SPGObject == 0) {
    Report("ErRightParnProcSPGName0");
    SPGRecording = 0;
    return;
  }
  UL n = Otq1ToiAnsAry(W.verb, name);
  if (n == 0 || n >= 98) {
    const char* fmt = n == 0 ? "ErRightParnProcSPGRgNoRPVbNm.lv=%ld" : "ErRightParnProcSPGRgVbNmOvr.lv=%ld";
    SetPrnXY(20, 80);
    ErMsgN(fmt, (long)n);
    TraceWordByCode(name);
    return;
  }
  UL rpFunc = iAnsAry[0];
  UL c = onew();
  if (c == 0) return;
  PutTriple(SPGObject, W.seqSPG, W.crsb);
  PutTriple(SPGObject, W.seqSPG, c);
  for (UL a : args) {
    UL v = a;
    if (!(LinkOk(v) && IfVar(v))) v = RephNumVarHook ? RephNumVarHook((double)a) : 0;
    if (v) PutTriple(c, W.funcArgs, v);
  }
  PutTriple(c, W.rpFunc, rpFunc);
}

void CallAction(UL j, UL end) {
  if (end > RfrBufN - 3) {
    TraceNewLine();
    TraceLabelNumber("ErRightParPrc.Ovr,rfr", (double)end);
    return;
  }
  UL kind = RfrWordValue(rfr[j + 2]), name = RfrWordValue(rfr[j + 3]);
  std::vector<UL> words;
  for (UL k = j + 4; k < end && words.size() < 9; k++) {
    UL w = RfrWordValue(rfr[k]);
    // a number of the rule itself goes as a copy: the commands' readers
    // delete the number variables they read, and the rule is read again
    if (w == rfr[k] && LinkOk(w) && IfVar(w) && CheckVarCode(w) && RephNumVarHook) {
      UL copy = RephNumVarHook(NumberToDouble(NumMant, NumExp));
      if (copy) w = copy;
    }
    words.push_back(w);
  }
  Kept kept;
  if (kind == W.fType1) {
    if (RephCommandHook) RephCommandHook(kind, name, words.data(), (int)words.size());
    return;
  }
  if (kind != W.fType2) return;
  std::vector<UL> args;
  for (UL w : words) args.push_back(RephArgHook ? RephArgHook(w) : w);
  UL ring = NewListRing();
  if (ring != 0) {
    for (UL a : args) AppendToRing(a, ring);
    AppendToRing(name, ring);
  }
  if (name == W.startSPG) {
    SPGRecording = 1;
    SPGObject = args.empty() ? 0 : args[0];
  } else if (name == W.stopSPG) {
    SPGRecording = 0;
    SPGObject = 0;
  } else if (SPGRecording == 1) {
    // the recorded arguments stay in the store with the call
    RecordCall(name, args);
    args.clear();
  } else if (ring != 0) {
    RunTLanSentence(ring);
  }
  // the number variables that the argument reader made for the call
  for (size_t i = 0; i < args.size(); i++)
    if (args[i] != words[i] && LinkOk(args[i]) && IfVar(args[i])) DelVarRing(args[i]);
  if (ring != 0) oValiDelRing(ring);
}

}  // namespace extended

UL RfrParEnd(UL k) {
  int depth = 0;
  for (UL j = k; j < RfrBufN; j++) {
    UL w = rfr[j];
    if (w == CdAssign || w == CdSemi || w == 0) return 0;
    if (w == CdOpen) depth++;
    else if (w == CdClose && --depth <= 0) return depth == 0 ? j : 0;
  }
  return 0;
}

UL RfrWordValue(UL w) {
  using namespace extended;
  int n;
  if (w >= CdU1 && w <= CdU6) {
    UL c = QQSlots[w - CdU1][0];
    return (int)(w - CdU1) < QQCount && LinkOk(c) ? tc[c] : 0;
  }
  if ((n = RfrNIndex(w)) >= 0) return NSlots[n] = onew();
  if ((n = RfrNOldIndex(w)) >= 0) return NSlots[n];
  if ((n = QNIndex(w)) >= 0) return QNAnswers[n];
  return w;
}

int IdentOnePar(UL k, UL m) {
  if (k + 3 >= RfrBufN) return 0;
  UL a = rfr[k + 1], b = rfr[k + 2], c = rfr[k + 3];
  int hit = 0;
  if (c == extended::kQ) {
    to = 0;
    ta = b;
    tv = m;
    VLinkSw = ALinkSw = 1;
    if (tq1())
      for (UL x = tp[u6h]; x != u6h && LinkOk(x); x = tp[x])
        if (tc[x] == a) hit = 1;
    FreeTq1Rings();
  } else if (a == extended::kQ) {
    to = m;
    ta = b;
    VLinkSw = ALinkSw = 1;
    if (tq3())
      for (UL x = tp[u1h]; x != u1h && LinkOk(x); x = tp[x])
        if (tc[x] == c) hit = 1;
    FreeTq3Rings();
  } else if (b == extended::kQ) {
    extended::Report("ErIdentOneParBadAtr ");
  }
  return hit;
}

int IdentAryWd(UL k, UL m, UL cell) {
  using namespace extended;
  if (m == CdOpen || m == CdClose || !LinkOk(cell) || tc[cell] == CdOpen || tc[cell] == CdClose) return 0;
  if (k + 1 < RfrBufN && rfr[k + 1] == CdOpen) {
    UL end = RfrParEnd(k);
    if (end == 0) {
      Report("ErIdentAryWd ");
      return 0;
    }
    for (UL j = k + 1; j < end;) {
      if (rfr[j] != CdOpen) {
        Report("ErIdentAryWd ");
        return 0;
      }
      if (!IdentOnePar(j, m)) return 0;
      UL close = RfrParEnd(j);
      if (close == 0) {
        Report("ErIdentAryWd ");
        return 0;
      }
      j = close + 1;
    }
  } else if (!IdentOnePar(k, m)) {
    return 0;
  }
  return Capture(cell, tp[cell]) ? 1 : 0;
}

int MatchRfrExtAt(int i, UL cell, UL ring) {
  using namespace extended;
  LoadRfr(i);
  ClrQQSlots();
  UL c = cell;
  for (UL k = 0;;) {
    UL next = NextOrStop(c, ring);
    UL p = rfr[k];
    if (p == CdQQ) {
      if (!Capture(c, next)) return 0;
    } else if (p == CdAssign) {
      if (tc[c] != CdSemi) return 0;
      RestCell = c;
      return 1;
    } else if (p == CdAnyWords) {
      if (++k >= RfrBufN) return 0;
      UL p2 = rfr[k];
      if (p2 == CdAssign) {
        Report("ErLeftIdentAnyWords.Any:= ");
        return 0;
      }
      if (p2 == CdQQ) {
        Report("ErLeftIdentAnyWords.AnyQQ ");
        return 0;
      }
      if (p2 == 0) return 0;
      UL e = c;
      bool cond = false;
      for (;;) {
        if (!LinkOk(e) || e >= DDTC) return 0;
        UL w = tc[e];
        if (p2 != CdOpen && w == p2) break;
        if (p2 == CdOpen && w != CdOpen && w != CdSemi && IdentAryWd(k, w, e)) {
          cond = true;
          break;
        }
        if (w == CdSemi || w == CdClose) return 0;
        e = NextAtLevel(e, ring);
        if (e == 0) return 0;
      }
      if (!Capture(c, e)) return 0;
      if (cond) {
        k = RfrParEnd(k);
        if (k == 0) return 0;
        if (QQCount < 2) {
          Report("ErNsNen ");
          return 0;
        }
        for (int x = 0; x < 2; x++) {
          UL t = QQSlots[QQCount - 1][x];
          QQSlots[QQCount - 1][x] = QQSlots[QQCount - 2][x];
          QQSlots[QQCount - 2][x] = t;
        }
      }
      next = NextOrStop(e, ring);
      if (k + 1 < RfrBufN && rfr[k + 1] == CdAssign) {
        if (next == 0) return 0;
        RestCell = next;
        return 1;
      }
    } else if (p == CdOpen) {
      if (tc[c] == CdOpen || !IdentAryWd(k, tc[c], c)) return 0;
      k = RfrParEnd(k);
      if (k == 0) return 0;
    } else if (p == 0 || tc[c] != p || p == CdOpen) {
      return 0;
    }
    if (next == 0 || ++k >= RfrBufN || next >= DDTC) return 0;
    c = next;
  }
}

void RightParPrc(UL j) {
  using namespace extended;
  UL end = RfrParEnd(j);
  if (end == 0 || end >= RfrBufN) {
    TraceNewLine();
    TraceLabelNumber("ErRightParPrc.Ovr,rfr", (double)j);
    return;
  }
  UL kind = rfr[j + 1];
  if (kind == CdSer1 && j + 4 < end) {
    UL a = RfrWordValue(rfr[j + 2]), b = RfrWordValue(rfr[j + 3]), c = RfrWordValue(rfr[j + 4]);
    if (a == kQ) {
      ta = b;
      tv = c;
      AddAnswer(otq1First(), "Er.rQNpOvr1 ");
    }
    if (b == kQ) {
      to = a;
      tv = c;
      VLinkSw = ALinkSw = 1;
      UL x = 0;
      if (IsRingHead(a) && tq2() && LinkOk(u1h) && tp[u1h] != u1h) x = tc[tp[u1h]];
      FreeTq3Rings();
      AddAnswer(x, "Er.rQNpOvr2 ");
    }
    if (c == kQ) {
      to = a;
      ta = b;
      AddAnswer(otq3First(), "Er.rQNpOvr3 ");
    }
  } else if (kind == CdReg && j + 4 < end) {
    UL a = RfrWordValue(rfr[j + 2]), b = RfrWordValue(rfr[j + 3]), c = RfrWordValue(rfr[j + 4]);
    PutTriple(a, b, c);
  } else if (kind == CdExeFunc && j + 3 < end) {
    CallAction(j, end);
  }
}

int MakeRfr2Ext() {
  using namespace extended;
  memset(NSlots, 0, sizeof NSlots);
  memset(QNAnswers, 0, sizeof QNAnswers);
  QNCount = 0;
  ClrRfr2();
  UL len = 0;
  for (UL j = ReplacementStart(); j < RfrBufN - 3; j++) {
    UL w = rfr[j];
    if (w == CdSemi) {
      rfr2[len] = 0;
      return 1;
    }
    if (w == 0) return 0;
    if (w == CdOpen) {
      UL end = RfrParEnd(j);
      if (end == 0) return 0;
      RightParPrc(j);
      j = end;
      continue;
    }
    int n = QNIndex(w);
    if (n >= 0) {
      rfr2[len++] = QNAnswers[n];
      if (len >= RfrBufN - 3) return 0;
    } else if (!PutReplacementWord(w, len)) {
      return 0;
    }
  }
  return 0;
}

int ApplyRephrasings() {
  using namespace extended;
  LookUpWords();
  return RunRephrasings(MatchRfrExtAt, MakeRfr2Ext, MarkRowToQQ);
}
