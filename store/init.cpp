// Laying out the store before anything is read, its diagnostics, and the
// in-memory copy of the whole store.
//
// InitBase clears the cells and makes the fixed cells in a fixed order: cells
// 1 to 140 are empty rings, 141 to 2140 the result pool, and from 2141 on the
// kind cells of ten fixed words, the number variables of the argument words,
// of the return variable and of the pool, the interpreter's history ring, the
// process-list objects, the numeric-attribute ring and the translator's
// counter. Every code handed out afterwards depends on this order. The
// interpreter's and the translator's parts run through the reset slots
// (StoreResetSlot), which keep that order.
//
// ResetBaseState resets the working state of the store; it runs inside
// InitBase and after every load of the store. The registers that name cells
// of the store are forgotten whenever the store is replaced as a whole.
//
// The in-memory copy holds the cells below tzmx, tz and tzmx and the
// dictionary's bucket heads: restoring it gives back exactly the store that
// was copied, words entered in between included (their buckets are the
// copied ones again).
#include <cstdio>
#include <cstring>

#include "store/store.h"
#include "store/walk.h"

UL OldTzmx = 0;
UL ChkGarSteps = 0;

void (*StoreResetHooks[RsSlotCount])() = {};
void (*StaticCountHook)(UL count) = nullptr;

void RunStoreReset(StoreResetSlot slot) {
  if (slot >= 0 && slot < RsSlotCount && StoreResetHooks[slot]) StoreResetHooks[slot]();
}

// ---------------------------------------------------------------------------
// Working state.

void ForgetCellRegisters() {
  u1h = u2h = u3h = u4h = u5h = 0;
  u6h = u7h = u8h = u9h = u10h = 0;
  ValCellReg = 0;
  ExactCell = 0;
  tb = 0;
  LevelStop = 0;
}

void ResetBaseState() {
  ErrPrintLevel = 2;
  PrnSwA = 1;
  PrnSwB = 1;
  TraceSw = 1;
  TraceCol = 0;
  QuoteSw = 0;
  NewCellSw = 0;
  ExactCellSw = 0;
  VLinkSw = 1;
  ALinkSw = 1;
  CompStoreSw = 0;
  LogicalTick = 0;
  LogicalTime = 2;
  memset(NewObjHis, 0, sizeof NewObjHis);
  memset(VerbLogCodes, 0, sizeof VerbLogCodes);
  RetWordCode = 0;
  RetlWordCode = 0;
  LevelStop = 0;
  // the registers the interpreter, the reader, the argument slots and the
  // rephraser keep about the store's contents, and the geometry's work list
  RunStoreReset(RsInterpRegisters);
  RunStoreReset(RsGeoWorkList);
  RunStoreReset(RsRephraser);
}

// Cells from tzmx up are all 0 (nothing writes past the cells taken), so the
// clearing stops there.
void InitCells() {
  UL top = tzmx < DDTC ? tzmx : DDTC;
  if (top < FirstFreeCell) top = FirstFreeCell;
  memset(tc, 0, top * sizeof tc[0]);
  memset(te, 0, top * sizeof te[0]);
  memset(tp, 0, top * sizeof tp[0]);
  memset(tt, 0, top * sizeof tt[0]);
  memset(tsf, 0, top * sizeof tsf[0]);
  for (UL c = 1; c < FixedCellsEnd; c++) {
    te[c] = TeHead;
    tc[c] = 1;
    tp[c] = c;
  }
  memset(ResultPoolBusy, 0, sizeof ResultPoolBusy);
  ForgetCellRegisters();
  tz = FirstFreeCell;
  tzmx = FirstFreeCell;
  AtrLinksClear();
}

namespace init {

// Gives a fixed word its kind cell, value 100.
void KindCell(UL word, int kind) {
  tb = word;
  tbe = TeKind;
  tbc = 100;
  tim();
  SetWordKind(tp[word], kind);
}

}  // namespace init

void InitBase() {
  using namespace init;
  // The working state, then the translator's counts.
  ResetBaseState();
  RunStoreReset(RsTranslator);
  // The verb-name file starts empty; a store is laid out all the same.
  FILE* f = fopen("TrVerbNames.h", "w+b");
  if (f) fclose(f);
  else ErMsg("ErInitBase.TrVerbNames.h.NotOpen ");
  // The cells cleared, the fixed rings, an empty free list.
  InitCells();
  // Kind cells: "then", "else", "goto"; "varex", "varin", 30; 68, "TRY",
  // "RETRY", "EVAL".
  KindCell(3, 8);
  KindCell(4, 8);
  KindCell(17, 8);
  KindCell(27, 3);
  KindCell(28, 3);
  KindCell(30, 3);
  KindCell(68, 1);
  KindCell(70, 1);
  KindCell(71, 1);
  KindCell(72, 1);
  // Number variables: arg1 to arg10 and the return variable, then the pool.
  for (UL c = 58; c <= 67; c++) DefVar(c);
  DefVar(69);
  for (UL c = ResultPoolFirst; c < ResultPoolFirst + OVARPVNLEN; c++) {
    te[c] = TeHead;
    tc[c] = 0;
    tp[c] = c;
    DefVar(c);
  }
  // The interpreter's pool index, try table and a new history ring, then its
  // process lists: both take cells, in this order.
  RunStoreReset(RsInterpLayout);
  RunStoreReset(RsProcessLists);
  // The numeric attributes: a list ring of "ULNUMB" and "DNUMB".
  MarkListRing(RingNumAtrs);
  AppendToRing(CdULNUMB, RingNumAtrs);
  AppendToRing(CdDNUMB, RingNumAtrs);
  // The number half of the translator's counter ring.
  tb = RingTrCounter;
  tbe = TeNum;
  tbc = 0;
  tim();
  // The modes of the interpreter and the translator, the query mode, the
  // trace on and the geometry's work list empty.
  RunStoreReset(RsInterpModes);
  RunStoreReset(RsTranslatorModes);
  sSrMod = 0;
  TraceSw = 1;
  RunStoreReset(RsGeoWorkList);
  WarnLine = 0;
}

// ---------------------------------------------------------------------------
// Diagnostics of the free list.

int ChkGar(UL start, UL limit) {
  snprintf(MsgBuf, sizeof MsgBuf, "CGB.tz=%ld", (long)tz);
  PrnMsg(MsgBuf);
  UL c = start, steps = 0, zeros = 0;
  ChkGarSteps = 0;
  for (;;) {
    if (c >= DDTC) {
      TraceNewLine();
      TraceNumber("ErChkGar ", (double)start);
      ErMsgN("Er.ChkGar=%ld ", (long)start, start);
      return 0;
    }
    if (c == tz) return 1;
    if (c >= tzmx) return 2;
    if (tp[c] == 0) {
      if (++zeros >= 10) return 5;
      c = c + 1;
    } else {
      c = tp[c];
    }
    ChkGarSteps = ++steps;
    if (steps == limit) return 3;
    if (steps >= 10000) return 6;
    if (c == start) return 7;
  }
}

int IfVarInTzTzmx(UL code, UL n) {
  int found = 0;
  UL c = tz;
  for (UL i = 0; i < 4000 && c != tzmx; i++) {
    if (c >= DDTC) {
      ErMsgN("Er.IfVarInTzTzmx=%ld", (long)c);
      TraceLabelInt("ErIfVarInTzTzmx=", c);
      return 0;
    }
    if (c == code) {
      found = 1;
      break;
    }
    c = tp[c] ? tp[c] : c + 1;
  }
  TraceNewLine();
  TraceNumber("Debug.IfVTzTzmx=", found);
  TraceNumber(",", n);
  TraceNumber(",", code);
  TraceNumber(",", tz);
  TraceNumber(",", tzmx);
  return found;
}

int IfTzmxIncr(UL n) {
  int r = tzmx > OldTzmx;
  TraceNewLine();
  TraceNumber("Debug.IfTzmxIncr=", r);
  TraceNumber(",", n);
  TraceNumber(",", OldTzmx);
  TraceNumber(",", tz);
  TraceNumber(",", tzmx);
  return r;
}

void PutToOldTzmx(UL n) {
  OldTzmx = tzmx;
  TraceNewLine();
  TraceNumber("Debug.PutToOldTzmx=", n);
}

// ---------------------------------------------------------------------------
// The in-memory copy.

namespace init {

UL tcMem[DDTC];
US teMem[DDTC];
UL tpMem[DDTC];
US ttMem[DDTC];
US tsfMem[DDTC];
UL tzMem = 0, tzmxMem = 0;
UL oHashArMem[HASHN];

}  // namespace init

void SaveBaseInMem() {
  using namespace init;
  UL n = tzmx < DDTC ? tzmx : DDTC;
  memcpy(tcMem, tc, n * sizeof tc[0]);
  memcpy(teMem, te, n * sizeof te[0]);
  memcpy(tpMem, tp, n * sizeof tp[0]);
  memcpy(ttMem, tt, n * sizeof tt[0]);
  memcpy(tsfMem, tsf, n * sizeof tsf[0]);
  memcpy(oHashArMem, oHashAr, sizeof oHashAr);
  tzMem = tz;
  tzmxMem = n;
}

void RestoreBaseInMem() {
  using namespace init;
  if (tzmxMem == 0) {
    ErMsg("Er.RestoreBaseInMem.NoCopy");
    return;
  }
  UL n = tzmxMem;
  UL top = tzmx < DDTC ? tzmx : DDTC;
  if (top > n) {
    // the cells taken since the copy are 0 again
    memset(tc + n, 0, (top - n) * sizeof tc[0]);
    memset(te + n, 0, (top - n) * sizeof te[0]);
    memset(tp + n, 0, (top - n) * sizeof tp[0]);
    memset(tt + n, 0, (top - n) * sizeof tt[0]);
    memset(tsf + n, 0, (top - n) * sizeof tsf[0]);
  }
  memcpy(tc, tcMem, n * sizeof tc[0]);
  memcpy(te, teMem, n * sizeof te[0]);
  memcpy(tp, tpMem, n * sizeof tp[0]);
  memcpy(tt, ttMem, n * sizeof tt[0]);
  memcpy(tsf, tsfMem, n * sizeof tsf[0]);
  memcpy(oHashAr, oHashArMem, sizeof oHashAr);
  tz = tzMem;
  tzmx = n;
  AtrLinksForget();
}
