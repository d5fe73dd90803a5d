// Running a TLan sentence from native code.
//
// The sentence (a ring of word codes) becomes the one-statement program of a
// temporary verb, "(" sentence ")" ";", stored without back-links so that
// deleting the verb leaves nothing in the rings of its words. The verb runs as
// a process of its own in a nested interpreter loop while the caller's process
// waits; the caller's interpreter state is saved in its history entry before
// and put back after.
//
// Only a program that ends in ";" is run: a sentence cut short by a bad link
// leaves its program without ")" and ";", and such a verb is deleted unrun.
#include "store/walk.h"
#include "tlan/tlan.h"

namespace nested {

// 1 while the caller of a nested run is a live stack whose state was saved;
// a stale ovel (no run in progress) is neither waited on nor restored.
int CallerLive = 0;

// 1 when the verb's last "seq" value is ";".
bool ProgramWhole(UL verb) {
  UL last = 0;
  for (UL c : RingCells(verb, FirstValCellOf(verb, CdSeq))) {
    if (!(te[c] & 0x80)) break;
    if (te[c] == TeVal) last = tc[c];
  }
  return last == CdSemi;
}

}  // namespace nested

void PutTempProgram(UL verb, UL sentence) {
  auto put = [&](UL v) {
    to = verb;
    ta = CdSeq;
    tv = v;
    VLinkSw = ALinkSw = 0;
    StoreTriple();
  };
  put(CdOpen);
  if (IsNumericAttr(CdSeq)) ErMsg("Er.PutTempProgram.SeqIsNumeric");
  // a free sentence would lead the walk down the free list
  if (!CellLive(sentence)) {
    VLinkSw = ALinkSw = 1;
    return;
  }
  LiveRingWalk w(sentence);
  for (; w.On(); w.Step()) put(tc[w.c]);
  if (!w.Closed()) {
    VLinkSw = ALinkSw = 1;
    return;
  }
  put(CdClose);
  put(CdSemi);
  VLinkSw = ALinkSw = 1;
}

UL MakeTempVerb(UL ring, UL sentence) {
  if (!CellLive(ring)) {
    ErMsgN("Er.MakeTempVerb=%ld", (long)ring, ring);
    return 0;
  }
  tb = ring;
  tbe = TeKind;
  tbc = 100;
  tim();
  if (tp[ring] != ring && IsKindCell(tp[ring])) SetWordKind(tp[ring], 4);
  PutTempProgram(ring, sentence);
  return 0;
}

UL RunVerbNested(UL verb) {
  using namespace nested;
  if (!CellLive(verb)) {
    ErMsgN("Er.RunVerbNested=%ld", (long)verb, verb);
    return 0;
  }
  UL caller = CallerLive ? ovel : 0;
  UL r = 0;
  if (ProgramWhole(verb)) {
    UL s = StartVerbStack(verb);
    if (s == 0) {
      // nothing opened: the process table stays as it was
      ErMsg("Er.RunVerbNested.NoStack");
    } else {
      if (caller) SetProcWaitFor(caller, s);
      AddProcess(s, 0, 10);
      if (caller) SetProcPriority(caller, 0);
      r = On(verb, s);
      if (caller) {
        SetProcPriority(caller, 10);
        SetProcWaitFor(caller, 0);
      }
    }
  } else {
    ErMsg("Er.RunVerbNested.ProgramNotWhole");
  }
  oDelRing(verb);
  return r;
}

namespace nested {

// Runs the verb as a process the running stack (when there is one) waits for:
// the caller's state is saved in its history entry before and put back after,
// and the loop reloads its locals. *live says whether there was a caller.
UL RunAsCallee(UL verb, int* live) {
  UL kept = ovel;
  int outer = CallerLive;
  CallerLive = kept != 0 && kept < DDTC && te[kept] != TeFree &&
               SaveInterpState(LoopVerb, LoopPos, LoopFrame, kept);
  int was = CallerLive;
  UL r = RunVerbNested(verb);
  if (was) {
    RestoreInterpState(kept);
    ReloadFlag = 1;
  } else {
    ovel = kept;
  }
  CallerLive = outer;
  if (live) *live = was;
  return r;
}

}  // namespace nested

double RunTLanVerb(unsigned sentence) {
  if (!iRoomFor(64)) {
    ReportNoRoom();
    return 0;
  }
  UL ring = onew();
  if (ring == 0) return 0;
  for (UL a = CdArg1; a < CdArg1 + 10; a++) {
    DoubleToNumber(0.0);
    oPutVar(a, NumMant, NumExp);
  }
  for (double& x : osag) x = 0.0;
  MakeTempVerb(ring, sentence);
  int live = 0;
  UL r = nested::RunAsCallee(ring, &live);
  if (live && LinkOk(oPVpp) && LinkOk(oPVc)) PutVerbResult(oPVpp, r, 1, oPVc);
  return (double)r;
}

UL RunVerbRing(UL verb) { return nested::RunAsCallee(verb, nullptr); }

UL RunSentenceSkip(UL sentence, UL stmt, UL end) {
  UL r = (UL)RunTLanVerb(sentence);
  if (CellLive(sentence)) oDelRing(sentence);
  NextStmtReg = LinkOk(stmt) ? NextVal(stmt, end) : 0;
  return r;
}

namespace nested {

// The sentence "a b <word>" run after the statement stmt.
UL RunDvd(UL a, UL b, const char* word, UL stmt, UL end) {
  UL s = onew();
  if (s == 0) return 0;
  AppendToRing(a, s);
  AppendToRing(b, s);
  AppendToRing(WordCode(word), s);
  UL r = RunSentenceSkip(s, stmt, end);
  if (LinkOk(oPVpp) && LinkOk(oPVc)) PutVerbResult(oPVpp, r, 1, oPVc);
  ReleaseOvl(r);
  return r;
}

}  // namespace nested

UL RunDvd12(UL a, UL b, UL stmt, UL end) { return nested::RunDvd(a, b, "dvd12", stmt, end); }
UL RunDvd13(UL a, UL b, UL stmt, UL end) { return nested::RunDvd(a, b, "dvd13", stmt, end); }
UL RunDvd1(UL a, UL b, UL stmt, UL end) { return nested::RunDvd(a, b, "dvd1", stmt, end); }

double CodeToDouble(UL code) {
  if (code != 0 && code < DDTC && IfVar(code)) return GVC(code);
  return (double)code;
}

double sCallDVerb(UL sentence) {
  UL r = (UL)RunTLanVerb(sentence);
  double x = CodeToDouble(r);
  if (r >= ResultPoolFirst && r < ResultPoolFirst + OVARPVNLEN) ReleaseOvl(r);
  return x;
}

long RunMultiProcA() {
  UL ring = onew();
  if (ring == 0) return 0;
  UL w = WordCode("ncMultiProcA");
  if (w) AppendToRing(w, ring);
  double x = sCallDVerb(ring);
  oValiDelRing(ring);
  return (long)(x + 0.5);
}
