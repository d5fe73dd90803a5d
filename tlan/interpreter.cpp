// The interpreter loop `On`, execution stacks and frames, and the result pool.
//
// An execution stack is an object ring whose attribute 24 holds its frames in
// push order; a frame is an object ring whose attribute 25 holds the six frame
// registers (oPVc, oPVp, oPVArgAryHd, oVerbElem, oStackHdrAdr, oPVpp). The
// verb holds (verb, 21, stack) and each program copy (copy, 22, frame), both
// with back-links. The loop runs one stack value cell by value cell; a
// TLan-defined verb pushes a frame (or runs compiled), a built-in verb goes to
// the executor, a control word jumps. Processes take turns only where a
// called verb's frame ends and where a stack ends.
//
// Every way out of a run leaves no stack, frame, program copy, try-table line
// or history entry of it behind: an error exit closes the run's stack as
// fully as its end does, and a stack that ended while no loop owned it is
// closed by the loop that finishes.
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "store/walk.h"
#include "tlan/tlan.h"

UL ovel = 0, ooVerbCode = 0, olp = 0, olstkhd = 0, oPVc = 0, oPVp = 0, oPVArgAryHd = 0;
UL oVerbElem = 0, oStackHdrAdr = 0, oPVpp = 0, oifret = 0;
UL ResultRegister = 0, ResultVariable = CdRetVar, NextStmtReg = 0, ovl = 1;
UL CodeFileMode = 0, IntrMode = 0, VerbEchoSw = 0;
UL ShowCharsLine = 0, ShowWordsLine = 0, ShowCodesLine = 0;
UL LoopVerb = 0, LoopPos = 0, LoopFrame = 0, ReloadFlag = 0;
UL QueuedObj = 0;
UL StateSpare[3] = {0, 0, 0};
UL InterpLayoutRuns = 0;
uint64_t TLanStmtCount = 0;

namespace interpreter {

// The next value cell after cell before end: the store's NextVal, walked here
// for the usual short run of markers and handed to NextVal (with its step
// limit) beyond that.
inline UL NextValFast(UL cell, UL end) {
  UL c = tp[cell];
  for (int n = 0; n < 32; n++) {
    if (c == end || c == 0 || c >= tzmx) return 0;
    if ((te[c] & 0xC0) == 0x80) return c;
    c = tp[c];
  }
  return NextVal(cell, end);
}

// The stacks whose loops are running now, innermost last.
UL ActiveStacks[64];
int ActiveCount = 0;

bool IsActiveStack(UL s) {
  for (int i = 0; i < ActiveCount; i++)
    if (ActiveStacks[i] == s) return true;
  return false;
}

}  // namespace interpreter

// The answer registers of the program survive the queries the interpreter
// makes on its own rings.
namespace interpreter {
struct KeepAnsRegs {
  UL r[10];
  KeepAnsRegs() : r{u1h, u2h, u3h, u4h, u5h, u6h, u7h, u8h, u9h, u10h} {}
  ~KeepAnsRegs() {
    u1h = r[0], u2h = r[1], u3h = r[2], u4h = r[3], u5h = r[4];
    u6h = r[5], u7h = r[6], u8h = r[7], u9h = r[8], u10h = r[9];
  }
};
}  // namespace interpreter

// ---------------------------------------------------------------------------
// Layout and reset.

void ResetInterpRegisters() {
  ovel = ooVerbCode = olp = olstkhd = oPVc = oPVp = oPVArgAryHd = 0;
  oVerbElem = oStackHdrAdr = oPVpp = oifret = 0;
  ResultRegister = 0;
  ResultVariable = CdRetVar;
  NextStmtReg = 0;
  LoopVerb = LoopPos = LoopFrame = ReloadFlag = 0;
  QueuedObj = 0;
  StateSpare[0] = StateSpare[1] = StateSpare[2] = 0;
  ProgStartCell = 0;
  for (double& s : ArgSlots) s = 0;
  interpreter::ActiveCount = 0;
}

namespace interpreter {
void ForgetMemos();
void MemoDrop(UL stack);
}  // namespace interpreter

void ResetInterpState() {
  InterpLayoutRuns++;
  interpreter::ForgetMemos();
  ovl = 1;
  CodeFileMode = 0;
  IntrMode = 0;
  ResetStacks();
  TryStepLimit = 10000;
  TrySearchMode = 0;
  TryScoreReg = 0;
  TryAltCodes = TryAltCounts = TryAltCells = 0;
  ChosenValue = ChosenCount = ChosenCell = ChosenFourth = 0;
  TryRetryFlag = TryLineReg = TryReuseFlag = TryStmtReg = 0;
  ResetInterpRegisters();
}

// ---------------------------------------------------------------------------
// The result pool. Pool index i is the number variable of code 141 + i; the
// indexes 1 to 1999 are used in turn and a busy one is never written.

namespace interpreter {

UL NextFreeOvlWalk();

// NextFreeOvl, with the usual case in line: the index after ovl is free.
inline UL AdvanceOvl() {
  UL i = (ovl >= OVARPVNLEN - 1 || ovl == 0) ? 1 : ovl + 1;
  if (!ResultPoolBusy[i]) {
    ovl = i;
    return i;
  }
  return NextFreeOvlWalk();
}

}  // namespace interpreter

UL NextFreeOvl() { return interpreter::AdvanceOvl(); }

namespace interpreter {

UL NextFreeOvlWalk() {
  UL start = ovl;
  UL i = ovl;
  for (UL n = 0; n < OVARPVNLEN; n++) {
    i = (i >= OVARPVNLEN - 1 || i == 0) ? 1 : i + 1;
    if (!ResultPoolBusy[i]) {
      ovl = i;
      return i;
    }
  }
  ErMsgN("Er.Ovr.ovl=%ld ", (long)start, start);
  TraceLabelNumber("ErOvr.ovl ", (double)start);
  return ovl;
}

}  // namespace interpreter

void ReleaseOvl(UL code) {
  if (IsPoolVar(code)) ResultPoolBusy[code - ResultPoolFirst] = 0;
}

UL PutPoolPair(UL m, UL e) {
  if (ovl == 0 || ovl >= OVARPVNLEN || ResultPoolBusy[ovl]) {
    NextFreeOvl();
    // every variable holds a live result: none is overwritten
    if (ovl == 0 || ovl >= OVARPVNLEN || ResultPoolBusy[ovl]) return 0;
  }
  UL code = ResultPoolFirst + ovl;
  oPutVar(code, m, e);
  interpreter::AdvanceOvl();
  return code;
}

UL PutCompiledResult(double x) {
  DoubleToNumber(x);
  return PutPoolPair(NumMant, NumExp);
}

UL CopyResultToOvl(UL code) {
  double x = GVC(code);
  ReleaseOvl(code);
  return PutCompiledResult(x);
}

// ---------------------------------------------------------------------------
// Cells of the interpreter's own rings.

namespace interpreter {

// The attribute cell a among the attribute runs of o, and the cell before it.
UL AtrOf(UL o, UL a, UL* before) {
  UL p = o;
  for (UL c : RingCells(o)) {
    if (te[c] == TeAtr && tc[c] == a) {
      if (before) *before = p;
      return c;
    }
    if (te[c] == TeValLink || te[c] == TeAtrLink) break;
    p = c;
  }
  if (before) *before = p;
  return 0;
}

}  // namespace interpreter

// The frame run of a stack: its attribute cell (and the cell before it), its
// last value cell (and the cell before that) and its length.
namespace interpreter {
struct FrameRun {
  UL atr = 0, atrPrev = 0, last = 0, lastPrev = 0, count = 0;
};

// The frame runs of the stacks used last, so that a push or a pop need not
// walk a run that deep recursion makes long. A memo holds every frame cell of
// the run with the cell before it, as the pushes and pops made them; it
// counts only while its attribute cell is the stack's, its last cell is a
// value cell that its remembered cell links to, and the run ends within a few
// cells after it (run cells other than value cells may follow). Anything else
// has the run walked and the memo made again. A stack's count is checked by a
// walk before it is taken to have reached the frame limit.
struct RunMemo {
  UL stack = 0, atr = 0;
  std::vector<std::pair<UL, UL>> frames;  // value cell, cell before it
};
constexpr int kMemos = 8;
RunMemo Memos[kMemos];
int MemoNext = 0;

RunMemo* MemoOf(UL stack) {
  for (RunMemo& m : Memos)
    if (m.stack == stack) return &m;
  return nullptr;
}

// The cell after c ends the run: no value cell follows within a few cells.
bool RunEndsAfter(UL stack, UL c) {
  for (int n = 0; n < 8; n++) {
    c = tp[c];
    if (c == stack || !LinkOk(c) || !IsRun(c)) return true;
    if (te[c] == TeVal) return false;
  }
  return false;
}

bool MemoHolds(const RunMemo& m, UL stack, UL atr) {
  if (m.atr != atr) return false;
  if (atr == 0) return m.frames.empty();
  if (m.frames.empty()) return RunEndsAfter(stack, atr);
  auto [v, p] = m.frames.back();
  if (v == stack || !LinkOk(v) || !LinkOk(p) || te[v] != TeVal || tp[p] != v) return false;
  // the first value cell of the run is its only one
  if (p == atr && m.frames.size() != 1) return false;
  return RunEndsAfter(stack, v);
}

// Walks the run, making the stack's memo.
FrameRun WalkRun(UL stack, UL atr, UL atrPrev) {
  RunMemo* m = MemoOf(stack);
  if (!m) {
    m = &Memos[MemoNext];
    MemoNext = (MemoNext + 1) % kMemos;
  }
  m->stack = stack;
  m->atr = atr;
  m->frames.clear();
  FrameRun r;
  r.atr = atr;
  r.atrPrev = atrPrev;
  if (atr == 0) return r;
  UL p = atr;
  for (UL c : RingCells(stack, tp[atr])) {
    if (!IsRun(c)) break;
    if (te[c] == TeVal) {
      m->frames.emplace_back(c, p);
      r.lastPrev = p;
      r.last = c;
      r.count++;
    }
    p = c;
  }
  return r;
}

// The run of a stack; exact walks it whatever the memo says.
FrameRun Frames(UL stack, bool exact = false) {
  if (!LinkOk(stack) || te[stack] == TeFree) return FrameRun{};
  UL atrPrev = 0;
  UL atr = AtrOf(stack, CdFrameStk, &atrPrev);
  if (atr == 0) atrPrev = 0;
  RunMemo* m = MemoOf(stack);
  if (exact || !m || !MemoHolds(*m, stack, atr)) return WalkRun(stack, atr, atrPrev);
  FrameRun r;
  r.atr = atr;
  r.atrPrev = atrPrev;
  r.count = (UL)m->frames.size();
  if (r.count) {
    r.last = m->frames.back().first;
    r.lastPrev = m->frames.back().second;
  }
  return r;
}

// A frame cell v went in after p at the end of the stack's run (whose
// attribute cell is atr).
void MemoPushed(UL stack, UL atr, UL v, UL p) {
  RunMemo* m = MemoOf(stack);
  if (!m) return;
  if (m->atr != atr) {
    m->stack = 0;
    return;
  }
  m->frames.emplace_back(v, p);
}

// The last frame cell left the run, with the attribute cell when noAtr.
void MemoPopped(UL stack, bool noAtr) {
  RunMemo* m = MemoOf(stack);
  if (!m) return;
  if (!m->frames.empty()) m->frames.pop_back();
  if (noAtr) {
    m->atr = 0;
    m->frames.clear();
  }
}

void MemoDrop(UL stack) {
  if (RunMemo* m = MemoOf(stack)) {
    m->stack = m->atr = 0;
    m->frames.clear();
  }
}

void ForgetMemos() {
  for (RunMemo& m : Memos) {
    m.stack = m.atr = 0;
    m.frames.clear();
  }
}
}  // namespace interpreter

UL CountFrames(UL stack) { return interpreter::Frames(stack).count; }

UL TopFrame(UL stack) {
  using namespace interpreter;
  FrameRun r = Frames(stack);
  return r.last ? tc[r.last] : 0;
}

namespace interpreter {

const int FrameRegCount = 6;

}  // namespace interpreter

void SaveFrameRegs(UL frame) {
  using namespace interpreter;
  if (!LinkOk(frame) || te[frame] == TeFree) return;
  UL regs[FrameRegCount] = {oPVc, oPVp, oPVArgAryHd, oVerbElem, oStackHdrAdr, oPVpp};
  UL before = 0;
  UL a = AtrOf(frame, CdFrameRegs, &before);
  if (a) {
    UL c = a;
    for (int i = 0; i < FrameRegCount; i++) {
      c = tp[c];
      if (!VORN_CHECK(LinkOk(c) && te[c] == TeVal, "FrameRegs")) return;
      tc[c] = regs[i];
    }
    return;
  }
  if (!iRoomFor(FrameRegCount + 1)) {
    ReportNoRoom();
    return;
  }
  UL at = InsCell(before, TeVal, regs[0]);
  InsCell(before, TeAtr, CdFrameRegs);
  StampValCell(at, 1);
  for (int i = 1; i < FrameRegCount; i++) {
    at = InsCell(at, TeVal, regs[i]);
    StampValCell(at, 1);
  }
}

void LoadFrameRegs(UL frame) {
  using namespace interpreter;
  if (!LinkOk(frame) || te[frame] == TeFree) return;
  UL a = AtrOf(frame, CdFrameRegs, nullptr);
  if (a == 0) return;
  UL* regs[FrameRegCount] = {&oPVc, &oPVp, &oPVArgAryHd, &oVerbElem, &oStackHdrAdr, &oPVpp};
  UL c = a;
  for (int i = 0; i < FrameRegCount; i++) {
    c = tp[c];
    if (!VORN_CHECK(LinkOk(c) && te[c] == TeVal, "FrameRegs")) return;
    *regs[i] = tc[c];
  }
}

namespace interpreter {

// The last cell of a program copy, where its attribute 22 goes.
UL LastCopyTail(UL copy) {
  if (LinkOk(CopyTailCell) && tp[CopyTailCell] == copy && te[CopyTailCell] != TeFree) return CopyTailCell;
  UL last = copy;
  RingWalk w(copy);
  for (; w.On(); w.Step()) last = w.c;
  return w.Closed() ? last : 0;
}

}  // namespace interpreter

UL NewFrame(UL stack, UL copy) {
  using namespace interpreter;
  // the frame, its registers, its place in the stack, (copy, 22, frame) and
  // its two back-links
  if (!iRoomFor(1 + FrameRegCount + 1 + 2 + 2 + 2)) {
    ReportNoRoom();
    ErMsg("Er.oPileStack0");
    return 0;
  }
  UL tail = LastCopyTail(copy);
  if (tail == 0) {
    ErMsg("Er.oPileStack0");
    return 0;
  }
  UL f = onew();
  if (f == 0) {
    ErMsg("Er.oPileStack0");
    return 0;
  }
  QuoteSw = NewCellSw = ExactCellSw = 0;
  // (stack, 24, frame), no back-links
  FrameRun run = Frames(stack);
  UL v;
  if (run.atr == 0) {
    UL before = 0;
    AtrOf(stack, CdFrameStk, &before);
    v = InsCell(before, TeVal, f);
    UL atr = InsCell(before, TeAtr, CdFrameStk);
    if (RunMemo* m = MemoOf(stack)) m->atr = atr;
    MemoPushed(stack, atr, v, atr);
  } else {
    UL p = run.last ? run.last : run.atr;
    // past the markers of the last frame cell, if any
    for (UL c : RingCells(stack, tp[p])) {
      if (!IsRun(c) || te[c] == TeVal) break;
      p = c;
    }
    v = InsCell(p, TeVal, f);
    MemoPushed(stack, run.atr, v, p);
  }
  StampValCell(v, 1);
  // (copy, 22, frame) with its value back-link in the frame and its attribute
  // back-link in ring 22 (newest first)
  UL a = InsCell(tail, TeAtr, CdCopyFrame);
  UL w = InsCell(a, TeVal, f);
  StampValCell(w, 1);
  InsCell(f, TeValLink, copy);
  InsCell(CdCopyFrame, TeAtrLink, copy);
  SaveFrameRegs(f);
  return f;
}

namespace interpreter {

// The program copy of a frame: the object of the frame's value back-link.
UL CopyOfFrame(UL frame) {
  if (!LinkOk(frame) || te[frame] == TeFree) return 0;
  for (UL c : RingCells(frame))
    if (te[c] == TeValLink) return (tc[c] < DDTC && te[tc[c]] == TeHead) ? tc[c] : 0;
  return 0;
}

void RemoveAtrLink(UL a, UL o) {
  UL p = a;
  for (UL c : RingCells(a)) {
    if (te[c] == TeAtrLink && tc[c] == o) {
      tb = p;
      ter();
      return;
    }
    p = c;
  }
}

}  // namespace interpreter

int PopFrame(UL stack) {
  using namespace interpreter;
  FrameRun run = Frames(stack);
  if (run.last == 0) return 0;
  UL frame = tc[run.last];
  UL copy = CopyOfFrame(frame);
  if (copy == 0) return 0;
  // the frame's cell leaves the stack, with the attribute when it was alone
  if (run.lastPrev == run.atr && run.count == 1) {
    tb = run.atrPrev;
    ter();
    ter();
    MemoPopped(stack, true);
  } else {
    tb = run.lastPrev;
    ter();
    MemoPopped(stack, false);
  }
  RemoveAtrLink(CdCopyFrame, copy);
  if (oPVArgAryHd) {
    if (oPVArgAryHd < DDTC && te[oPVArgAryHd] == TeList) oDelRing(oPVArgAryHd);
    oPVArgAryHd = 0;
  }
  FreeProgramCopy(copy);
  oDelRing(frame);
  UL keep = oPVc;
  oPVc = copy;
  FreeAnsRingsOfProg();
  oPVc = keep;
  return 1;
}

namespace interpreter {

// The verb of a stack: the object of the stack's value back-link.
UL VerbOfStack(UL stack) {
  for (UL c : RingCells(stack))
    if (te[c] == TeValLink) return tc[c];
  return 0;
}

}  // namespace interpreter

void CloseStack(UL stack) {
  using namespace interpreter;
  if (!LinkOk(stack) || te[stack] == TeFree) return;
  UL n = CountFrames(stack);
  if (n >= 2) return;
  if (n == 1 && !PopFrame(stack)) return;
  UL verb = VerbOfStack(stack);
  if (verb == 0) {
    ErMsg("Er.CloseStack ");
  } else {
    KeepAnsRegs keep;
    QuoteSw = NewCellSw = ExactCellSw = 0;
    VLinkSw = ALinkSw = 1;
    to = verb;
    ta = CdVerbStack;
    tv = stack;
    tkw0();
    VLinkSw = ALinkSw = 1;
    tb = stack;
    txch();
    MemoDrop(stack);
  }
  // the history entry and the try-table lines go in every case: a stack that
  // cannot be closed must not keep a line
  if (!CloseStackHistory(stack, HistoryHead)) ErMsg("Er.Close.NoHk");
  ClearTtLinesOfStack(stack);
  if (verb) ClearHistoryOwner(verb);
  oVerbElem = stack;
}

void DropStack(UL stack) {
  using namespace interpreter;
  if (!LinkOk(stack)) return;
  if (te[stack] != TeFree) {
    for (UL i = 0; i < MaxFrames + 10; i++) {
      UL f = TopFrame(stack);
      if (f == 0) break;
      LoadFrameRegs(f);
      oPVArgAryHd = 0;
      if (!PopFrame(stack)) {
        // a frame without its copy: take it out of the stack all the same
        FrameRun run = Frames(stack);
        if (run.last == 0) break;
        tb = run.lastPrev;
        ter();
        MemoPopped(stack, false);
        oDelRing(f);
      }
    }
    CloseStack(stack);
  } else {
    ClearTtLinesOfStack(stack);
    UnlinkHistoryEntry(stack, HistoryHead);
  }
  RemoveProcess(stack);
}

// ---------------------------------------------------------------------------
// Opening stacks and pushing frames.

UL oPileStack(UL stack, UL verb, UL) {
  using namespace interpreter;
  if (Frames(stack).count >= MaxFrames && Frames(stack, true).count >= MaxFrames) {
    ErMsg("Er.oPileStack");
    TraceLabelNumber("Er.oPileStack.Frames=", (double)MaxFrames);
    return 0;
  }
  UL copy = CopyVerbProgram(verb);
  if (copy == 0) {
    ErMsg("Er.oPileStack");
    return 0;
  }
  oPVc = copy;
  oPVp = ProgStartCell;
  oVerbElem = stack;
  oStackHdrAdr = 0;
  UL f = NewFrame(stack, copy);
  if (f == 0) {
    ErMsg("Er.oPileStack");
    FreeProgramCopy(copy);
    return 0;
  }
  oStackHdrAdr = Frames(stack).last;
  SaveFrameRegs(f);
  return f;
}

UL oOpenStack(UL verb) {
  UL keep = ovel;
  UL s = onew();
  if (s == 0) {
    ErMsg("Er.oOpenStack");
    return 0;
  }
  UL ln = FreeTtLine();
  if (ln == 0) {
    tb = s;
    txch();
    return 0;
  }
  UL line = ln - 1;
  UL list = NewCopyList();
  if (list == 0 || !AddHistoryEntry(HistoryHead, s, list, ln, 0)) {
    if (list) oDelRing(list);
    tb = s;
    txch();
    return 0;
  }
  ClearTtLine(line);
  TryTable[line][0] = verb;
  TryTable[line][1] = s;
  TryTable[line][2] = 1;
  TtNextSlot[line] = 3;
  ovel = s;
  {
    interpreter::KeepAnsRegs kr;
    QuoteSw = NewCellSw = ExactCellSw = 0;
    VLinkSw = ALinkSw = 1;
    to = verb;
    ta = CdVerbStack;
    tv = s;
    StoreTriple();
  }
  oPVArgAryHd = 0;
  oPVpp = 0;
  UL f = oPileStack(s, verb, 0);
  if (f == 0) {
    // nothing of the stack stays: its history entry, line and verb link go
    DropStack(s);
    ovel = keep;
    return 0;
  }
  return f;
}

UL StartVerbStack(UL verb) {
  if (!HasProgram(verb)) return 0;
  UL f = oOpenStack(verb);
  if (f == 0) return 0;
  LoadFrameRegs(f);
  QueuedObj = 0;
  SaveInterpState(verb, oPVp, f, ovel);
  return ovel;
}

UL ExeVerbStack(UL verb, int withResult) {
  UL s = StartVerbStack(verb);
  if (s == 0) return 0;
  AddProcess(s, 0, 10);
  if (!withResult) PutHRV(s, 0);
  return On(verb, s);
}

// ---------------------------------------------------------------------------
// Built-in verbs and control words.

int RunBuiltinVerb(UL cell, UL copy) {
  NextStmtReg = 0;
  UL w = tc[cell];
  if (!LinkOk(w)) return 0;
  UL k = tp[w];
  if (k == w || !IsKindCell(k)) return 0;
  LogVerb(w);
  TLanStmtCount++;
  int kind = te[k] >> 12;
  if (kind >= 1 && kind <= 3) {
    ExecuteBuiltinVerb((US)kind, cell, tc[k], MakeArgAryOfKind(cell, kind), copy);
    PutVerbResult(cell, ResultRegister, 1, copy);
    return 1;
  }
  if (kind == 8) {
    if (w == CdThen && oifret == 1) return 0;
    if (w == CdThen || w == CdElse || w == CdGoto) {
      UL m = FindKindCell(cell, MkJump);
      NextStmtReg = m ? tc[m] : 0;
    }
  }
  return 0;
}

// ---------------------------------------------------------------------------
// The loop.

namespace interpreter {

// Closes every stack that has ended while no running loop owns it.
void CloseOrphanStacks() {
  for (int round = 0; round < 64; round++) {
    UL victim = 0;
    UL d = !LinkOk(ProcDone) ? 0 : tp[ProcDone];
    for (UL c : RingCells(ProcStack)) {
      if (d == 0 || d == ProcDone || !LinkOk(d)) break;
      if (tc[d] == 1 && !IsActiveStack(tc[c])) {
        victim = tc[c];
        break;
      }
      d = tp[d];
    }
    if (victim == 0) return;
    DropStack(victim);
  }
}

// A program that never ends must still let the window be closed: every
// kQuitPollEvery passes of the loop head ask the host whether the program is
// to end, at the price of one decrement a pass. A request, once seen, stays,
// and the countdown stays at 1, so every loop still running, nested or not,
// stops at its next pass.
const unsigned kQuitPollEvery = 4096;
unsigned QuitPollCountdown = kQuitPollEvery;

bool QuitRequested() {
  bool q = HostQuitRequested();
  QuitPollCountdown = q ? 1 : kQuitPollEvery;
  if (q) TraceLabelNumber("Tr.On.QuitRequested.ovel=", (double)ovel);
  return q;
}

// One run of the loop for stack S.
struct Loop {
  UL S;
  UL verb = 0, pos = 0, frame = 0;
  // A program is one chain of cells to its ";": stepping from cell to cell
  // without a jump never comes back to a cell unless the ring is damaged.
  LoopGuard chain;

  // Moves to the next cell in sequence; false when the chain has looped.
  bool Step(UL next) {
    pos = next;
    if (next != 0 && chain.Looped(next)) {
      ErMsgN("Er.BadRingInOn()ovel=%ld", (long)ovel, ovel);
      return false;
    }
    return true;
  }
  // Moves anywhere else: a jump, a call, a return, another process.
  void Jump(UL next) {
    pos = next;
    chain = LoopGuard();
  }

  // The error exit: the run's stack goes, and so does the process that was
  // running when no other loop owns it.
  UL Abort(UL result) {
    UL cur = ovel;
    DropStack(S);
    if (cur != S && cur != 0 && !IsActiveStack(cur) && FindHistoryEntry(cur, HistoryHead)) DropStack(cur);
    CloseOrphanStacks();
    return result;
  }

  UL Finish() {
    UL r = QHRV(S) == 1 ? GetProcResult(S) : 1;
    DropStack(S);
    CloseOrphanStacks();
    return r;
  }

  // Resumes process p. When p is the stack whose state was saved just now
  // (saved), its registers already hold that state.
  bool Resume(UL p, bool saved = false) {
    if (saved && p == ovel) {
      ooVerbCode = verb;
      olp = pos;
      olstkhd = frame;
    } else {
      RestoreInterpState(p);
      ovel = p;
      verb = ooVerbCode;
      pos = olp;
      frame = olstkhd;
    }
    chain = LoopGuard();
    if (TtLineOfStack(p) == 0) {
      ErMsgN("Er.On.Intrpt.TtLine.ovel(DelQ.etc)=%ld", (long)ovel, ovel);
      return false;
    }
    return true;
  }

  // The end of a stack; true when the loop goes on with another process,
  // false when *out is the loop's result.
  bool StackEnd(UL* out) {
    UL E = ovel;
    UL hrv = QHRV(E);
    UL rr = ResultRegister, ifr = oifret;
    UL W = ReleaseWaiters(E);
    if (W && hrv == 1 && RestoreInterpState(W)) {
      ResultRegister = rr;
      oifret = ifr;
      SaveInterpState(ooVerbCode, olp, olstkhd, W);
    }
    if (RestoreInterpState(E)) SaveInterpState(ooVerbCode, olp, olstkhd, E);
    ovel = E;
    if (E == S) {
      *out = Finish();
      return false;
    }
    SetProcDone(E, 1);
    ClearRing(TriedProcs);
    AppendToRing(E, TriedProcs);
    for (int tries = 0; tries < 999; tries++) {
      UL p = NextUntriedProcess();
      if (p == 0) {
        ErMsg("ErMultiPrcsNoProcess");
        *out = Abort(0);
        return false;
      }
      if (p == S && GetProcDone(S)) {
        *out = Finish();
        return false;
      }
      if (p != S && GetProcDone(p)) {
        AppendToRing(p, TriedProcs);
        continue;
      }
      if (!Resume(p)) {
        *out = Abort(0);
        return false;
      }
      return true;
    }
    ErMsg("ErOvrGetQNew");
    *out = Abort(0);
    return false;
  }

  UL Run() {
    ovel = S;
    if (!RestoreInterpState(S)) {
      ErMsgN("Er.On.NoStack=%ld", (long)S, S);
      return 0;
    }
    ovel = S;
    verb = ooVerbCode;
    pos = olp;
    frame = olstkhd;
    for (;;) {
      // the loop head
      if (--QuitPollCountdown == 0 && QuitRequested()) return Abort(0);
      if (pos == 0 || (pos < DDTC && te[pos] == TeFree)) {
        PrnMsg("Wr.ErBadPointer0InOn().NoProg.ovel=");
        TraceLabelNumber("Wr.ErBadPointer0InOn().NoProg.ovel=", (double)ovel);
        TraceNumber("ve=", (double)S);
        if (verb) TraceWordByCode(verb);
        return Abort(0);
      }
      if (pos >= DDTC) {
        ErMsgN("Er.BadPointerOvrInOn()ovel=%ld", (long)ovel, ovel);
        return Abort(0);
      }
      // taking cells from the untouched area past the mark: the store is
      // filling up
      if (tz >= RunCellLimit && tp[tz] == 0) {
        ErMsgN("NearFatalEr.NotEnoughDataBaseSize.On.tz=%ld", (long)tz);
        return Abort(0);
      }
      UL c = tc[pos];
      if (c == CdSemi) {
        // the frame ends
        if (!PopFrame(ovel)) {
          ErMsgN("Er.On.PopFrame.ovel=%ld", (long)ovel, ovel);
          return Abort(0);
        }
        UL next = TopFrame(ovel);
        if (next) {
          frame = next;
          LoadFrameRegs(frame);
          Jump(oPVp);
          ResultRegister = CopyResultToOvl(ResultVariable);
          PutVerbResult(oPVpp, ResultRegister, 1, oPVc);
          if (CodeFileMode == 1) continue;
          SaveInterpState(verb, pos, frame, ovel);
          UL p = NextProcess();
          if (p == 0) {
            ErMsg("Er.OnFinInInt");
            return Abort(GetProcResult(ovel));
          }
          if (!Resume(p, true)) return Abort(0);
          continue;
        }
        SetProcResult(ovel, ResultRegister);
        UL out = 0;
        if (!StackEnd(&out)) return out;
        continue;
      }
      int kind = KindOfWord(c);
      if (kind >= 4 && kind <= 6) {
        LogVerb(c);
        if (VerbEchoSw) PrnWordByCode(c);
        // the translated mark is looked for in the same walk when its words
        // are known; otherwise IsTranslated looks them up after the arguments
        UL trAtr = 0, yes = 0;
        bool known = IntrMode == 0 && KnownTranslatedMark(&trAtr, &yes);
        VerbScan vs = ScanVerb(c, known ? trAtr : 0);
        if (vs.seqVal) {
          TLanStmtCount++;
          oPVp = NextValFast(pos, oPVc);
          oPVpp = pos;
          SaveFrameRegs(frame);
          oPVArgAryHd = MakeArgAry(pos);
          if (oPVArgAryHd) {
            GAFTempAnsRingD(oPVArgAryHd);
            FreeArgNumRings(oPVArgAryHd);
            oDelRing(oPVArgAryHd);
          }
          oPVArgAryHd = 0;
          bool compiled = false;
          if (IntrMode == 0) {
            if (known) {
              to = c;
              ta = trAtr;
              VLinkSw = ALinkSw = 1;
              compiled = vs.trVal != 0 && tc[vs.trVal] == yes;
            } else {
              compiled = IsTranslated(c) != 0;
            }
          }
          if (compiled) {
            UL r = RunCompiledVerb(c);
            ResultRegister = CopyResultToOvl(r);
            PutVerbResult(oPVpp, ResultRegister, 1, oPVc);
            if (!Step(oPVp)) return Abort(0);
            continue;
          }
          UL f = oPileStack(ovel, c, pos);
          if (f == 0) return Abort(0);
          frame = f;
          LoadFrameRegs(frame);
          Jump(oPVp);
          continue;
        }
      }
      if (c == CdSkip) {
        UL n = NextValFast(pos, oPVc);
        if (!Step(n ? NextValFast(n, oPVc) : 0)) return Abort(0);
        continue;
      }
      if (kind == 0) {
        // a plain word, a number or a bracket: nothing runs
        if (!Step(NextValFast(pos, oPVc))) return Abort(0);
        continue;
      }
      LoopVerb = verb;
      LoopPos = pos;
      LoopFrame = frame;
      ReloadFlag = 0;
      RunBuiltinVerb(pos, oPVc);
      if (ReloadFlag) {
        verb = ooVerbCode;
        Jump(olp);
        frame = olstkhd;
        ReloadFlag = 0;
      }
      if (NextStmtReg) Jump(NextStmtReg);
      else if (!Step(NextValFast(pos, oPVc))) return Abort(0);
    }
  }
};
}  // namespace interpreter

UL On(UL, UL stack) {
  using namespace interpreter;
  if (!LinkOk(stack) || te[stack] == TeFree) return 0;
  if (ActiveCount >= 64) {
    ErMsg("Er.On.TooDeep");
    return 0;
  }
  ActiveStacks[ActiveCount++] = stack;
  Loop loop{stack};
  UL r = loop.Run();
  // the loops end in the order they began; a reset of the interpreter's
  // registers under a running loop (a load or a base initialisation) has
  // emptied the list, which then stays empty
  VORN_CHECK(ActiveCount == 0 || ActiveStacks[ActiveCount - 1] == stack, "ActiveStacks");
  if (ActiveCount > 0) ActiveCount--;
  return r;
}
