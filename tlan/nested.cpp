// Running a TLan sentence from native code.
//
// The sentence (a ring of word codes) becomes the one-statement program of a
// temporary verb, "(" sentence ")" ";", stored without back-links so that
// deleting the verb leaves nothing in the rings of its words. The verb runs as
// a process of its own in a nested interpreter loop while the caller's process
// waits; the caller's interpreter state is saved in its history entry before
// and put back after.
#include "menus/menus.h"
#include "tlan/tlan.h"

// 1 when the program of the temporary verb was stored whole (with ")" and
// ";"); a program cut short is never run.
static int TempProgramWhole = 0;
// 1 while the caller of a nested run is a live stack whose state was saved;
// a stale ovel (no run in progress) is neither waited on nor restored.
static int CallerLive = 0;

void PutTempProgram(UL verb, UL sentence) {
  TempProgramWhole = 0;
  auto put = [&](UL v) {
    to = verb;
    ta = CdSeq;
    tv = v;
    VLinkSw = ALinkSw = 0;
    StoreTriple();
  };
  put(CdOpen);
  if (IsNumericAttr(CdSeq)) ErMsg("Er.PutTempProgram.SeqIsNumeric");
  if (!LinkOk(sentence)) {
    VLinkSw = ALinkSw = 1;
    return;
  }
  UL c = tp[sentence];
  for (UL n = 0; c != sentence; n++) {
    if (!LinkOk(c) || n >= DDTC) {
      VLinkSw = ALinkSw = 1;
      return;
    }
    put(tc[c]);
    c = tp[c];
  }
  put(CdClose);
  put(CdSemi);
  VLinkSw = ALinkSw = 1;
  TempProgramWhole = 1;
}

UL MakeTempVerb(UL ring, UL sentence) {
  tb = ring;
  tbe = TeKind;
  tbc = 100;
  tim();
  if (tp[ring] != ring && IsKindCell(tp[ring])) SetWordKind(tp[ring], 4);
  PutTempProgram(ring, sentence);
  return 0;
}

UL RunVerbNested(UL verb) {
  UL caller = CallerLive ? ovel : 0;
  UL r = 0;
  if (TempProgramWhole) {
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
  UL kept = ovel;
  int outer = CallerLive;
  CallerLive = kept != 0 && te[kept] != TeFree && SaveInterpState(LoopVerb, LoopPos, LoopFrame, kept);
  int live = CallerLive;
  UL r = RunVerbNested(ring);
  if (live) {
    RestoreInterpState(kept);
    ReloadFlag = 1;
    if (LinkOk(oPVpp) && LinkOk(oPVc)) PutVerbResult(oPVpp, r, 1, oPVc);
  } else {
    ovel = kept;
  }
  CallerLive = outer;
  return (double)r;
}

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
