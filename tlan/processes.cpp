// The process table: one row per TLan process (an execution stack), kept as
// six parallel rings of the store whose n-th cells form row n: the stack, the
// stack it waits for, its priority, its result, whether it returns that
// result, and whether it has ended. The scheduler picks the runnable row of
// the greatest priority, the first of equal ones; priority 0 never runs.
//
// Objects queued for a later start are kept in their own list, in order, so
// that they never put the columns out of step.
#include <deque>

#include "store/walk.h"
#include "tlan/tlan.h"

UL ProcStack = 0, ProcWaitFor = 0, ProcPriority = 0, ProcResult = 0, ProcHasRetVal = 0, ProcDone = 0;
UL TriedProcs = 0;

namespace processes {

std::deque<UL> QueuedObjs;

// One walk over the rows: the six cells of the current row.
struct Rows {
  UL col[6];
  UL cell[6];
  LoopGuard guard;
  bool bad = false;
  Rows() {
    UL heads[6] = {ProcStack, ProcWaitFor, ProcPriority, ProcResult, ProcHasRetVal, ProcDone};
    for (int i = 0; i < 6; i++) {
      col[i] = heads[i];
      cell[i] = LinkOk(heads[i]) ? tp[heads[i]] : 0;
    }
    if (!LinkOk(ProcStack)) bad = true;
  }
  // true while cell holds a row; a bad link ends the walk with bad set
  bool More() {
    if (bad) return false;
    if (cell[0] == col[0]) return false;
    if (!LinkOk(cell[0]) || guard.Looped(cell[0])) {
      bad = true;
      return false;
    }
    for (int i = 1; i < 6; i++)
      if (!LinkOk(cell[i]) || cell[i] == col[i]) {
        bad = true;
        return false;
      }
    return true;
  }
  void Next() {
    for (int i = 0; i < 6; i++) cell[i] = tp[cell[i]];
  }
  UL Get(int i) const { return tc[cell[i]]; }
  void Set(int i, UL v) { tc[cell[i]] = v; }
};

enum { kStack, kWait, kPrio, kResult, kHrv, kDone };

void SetColumn(UL stack, int col, UL v) {
  for (Rows r; r.More(); r.Next())
    if (r.Get(kStack) == stack) {
      r.Set(col, v);
      return;
    }
}

// The value of the last row of the stack; dflt when there is none, 0 at a
// bad link or an empty table.
UL GetColumn(UL stack, int col, UL dflt, bool* bad = nullptr) {
  UL v = dflt;
  Rows r;
  for (; r.More(); r.Next())
    if (r.Get(kStack) == stack) v = r.Get(col);
  if (bad) *bad = r.bad;
  return r.bad ? 0 : v;
}
}  // namespace processes

UL LastCellOrHead(UL ring) {
  if (!LinkOk(ring)) return 0;
  UL last = ring;
  RingWalk w(ring);
  for (; w.On(); w.Step()) last = w.c;
  return w.Closed() ? last : 0;
}

void AddProcess(UL stack, UL waitFor, UL priority) {
  if (!LinkOk(ProcStack) || IsInAry(stack, ProcStack)) return;
  if (!iRoomFor(6)) {
    ReportNoRoom();
    return;
  }
  UL heads[6] = {ProcStack, ProcWaitFor, ProcPriority, ProcResult, ProcHasRetVal, ProcDone};
  UL vals[6] = {stack, waitFor, priority, 0, 1, 0};
  for (int i = 0; i < 6; i++) {
    UL last = LastCellOrHead(heads[i]);
    if (last == 0) return;
    tb = last;
    tbe = TeNum;
    tbc = vals[i];
    tim();
  }
}

void SetProcWaitFor(UL stack, UL waitFor) { processes::SetColumn(stack, processes::kWait, waitFor); }
void SetProcPriority(UL stack, UL priority) { processes::SetColumn(stack, processes::kPrio, priority); }
void SetProcResult(UL stack, UL code) { processes::SetColumn(stack, processes::kResult, code); }
void PutHRV(UL stack, UL flag) { processes::SetColumn(stack, processes::kHrv, flag); }
void SetProcDone(UL stack, UL flag) { processes::SetColumn(stack, processes::kDone, flag); }
UL GetProcResult(UL stack) { return processes::GetColumn(stack, processes::kResult, 0); }
UL GetProcDone(UL stack) { return processes::GetColumn(stack, processes::kDone, 0); }

UL QHRV(UL stack) {
  using namespace processes;
  if (!LinkOk(ProcStack) || tp[ProcStack] == ProcStack) {
    ErMsg("ErQHRV ");
    return 0;
  }
  bool bad = false;
  UL v = GetColumn(stack, kHrv, 1, &bad);
  if (bad) {
    ErMsg("ErQHRV2 ");
    return 0;
  }
  return v;
}

namespace processes {

// The chooser: rows that pass the test and wait for nothing; the greatest
// priority above 0 wins, the first of equal ones.
template <typename Test>
UL Choose(Test test) {
  UL best = 0, bestPrio = 0;
  Rows r;
  for (; r.More(); r.Next()) {
    if (r.Get(kWait) != 0 || !test(r)) continue;
    if (r.Get(kPrio) > bestPrio) {
      bestPrio = r.Get(kPrio);
      best = r.Get(kStack);
    }
  }
  return r.bad ? 0 : best;
}

}  // namespace processes

UL NextProcess() {
  using namespace processes;
  return Choose([](const Rows& r) { return r.Get(kDone) != 1; });
}

UL NextUntriedProcess(UL) {
  using namespace processes;
  return Choose([](const Rows& r) { return !IsInAry(r.Get(kStack), TriedProcs); });
}

UL NextProcessAny() {
  using namespace processes;
  return Choose([](const Rows&) { return true; });
}

UL ReleaseWaiters(UL stack) {
  using namespace processes;
  UL last = 0;
  for (Rows r; r.More(); r.Next())
    if (r.Get(kWait) == stack) {
      r.Set(kPrio, 0);
      last = r.Get(kStack);
    }
  return last;
}

void RemoveProcess(UL stack) {
  using namespace processes;
  UL heads[6] = {ProcStack, ProcWaitFor, ProcPriority, ProcResult, ProcHasRetVal, ProcDone};
  for (UL h : heads)
    if (!LinkOk(h)) return;
  UL prev[6];
  for (int i = 0; i < 6; i++) prev[i] = heads[i];
  for (Rows r; r.More(); r.Next()) {
    if (r.Get(kStack) == stack) {
      for (int i = 0; i < 6; i++) {
        tb = prev[i];
        ter();
      }
      break;
    }
    for (int i = 0; i < 6; i++) prev[i] = r.cell[i];
  }
  for (UL c : RingCells(ProcWaitFor))
    if (tc[c] == stack) tc[c] = 0;
}

UL CountProcesses() {
  UL n = 0;
  for (processes::Rows r; r.More(); r.Next()) n++;
  return n;
}

void QueueProcObj(UL object) {
  using namespace processes;
  if (QueuedObjs.size() < 100000) QueuedObjs.push_back(object);
}

UL TakeQueuedProc() {
  using namespace processes;
  if (QueuedObjs.empty()) return 0;
  UL v = QueuedObjs.front();
  QueuedObjs.pop_front();
  return v;
}

namespace processes {

void ResetInterpModes() {
  IntrMode = 0;
  CodeFileMode = 0;
}

}  // namespace processes

void HookTLanResets() {
  StoreResetHooks[RsInterpRegisters] = ResetInterpRegisters;
  StoreResetHooks[RsInterpLayout] = ResetInterpState;
  StoreResetHooks[RsProcessLists] = MakeProcessLists;
  StoreResetHooks[RsInterpModes] = processes::ResetInterpModes;
  TLanVerbHook = RunTLanVerb;
}

namespace processes {

const bool kResetsHooked = (HookTLanResets(), true);

}  // namespace processes

void MakeProcessLists() {
  InterpLayoutRuns++;
  UL* cols[7] = {&ProcStack, &ProcWaitFor, &ProcPriority, &ProcResult, &ProcHasRetVal, &ProcDone, &TriedProcs};
  for (UL* c : cols) *c = onew();
  if (TriedProcs) MarkListRing(TriedProcs);
  processes::QueuedObjs.clear();
}
