// Laying out the store before anything is read.
//
// InitBase clears the cells and makes the fixed cells in a fixed order: cells
// 1 to 140 are empty rings, 141 to 2140 the result pool, and from 2141 on the
// kind cells of ten fixed words, the number variables of the argument words,
// of the return variable and of the pool, the process-list objects, the
// numeric-attribute ring and the translator's counter. Every code handed out
// afterwards depends on this order.
//
// ResetBaseState resets the working state of the store; it runs inside
// InitBase and after every load of the store.
#include <cstdio>
#include <cstring>

#include "store/store.h"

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
  // no register may name a cell of the store that was
  u1h = u2h = u3h = u4h = u5h = 0;
  u6h = u7h = u8h = u9h = u10h = 0;
  ValCellReg = 0;
  ExactCell = 0;
  tb = 0;
  tz = FirstFreeCell;
  tzmx = FirstFreeCell;
}

// Gives a fixed word its kind cell, value 100.
static void KindCell(UL word, int kind) {
  tb = word;
  tbe = TeKind;
  tbc = 100;
  tim();
  SetWordKind(tp[word], kind);
}

void InitBase() {
  // 1.
  ResetBaseState();
  // 2.
  FILE* f = fopen("TrVerbNames.h", "w+b");
  if (!f) return;
  fclose(f);
  // 3. to 5.
  InitCells();
  // 6. "then", "else", "goto"; "varex", "varin", 30; 68, "TRY", "RETRY", "EVAL"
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
  // 7. arg1 to arg10 and the return variable, then the pool
  for (UL c = 58; c <= 67; c++) DefVar(c);
  DefVar(69);
  for (UL c = ResultPoolFirst; c < ResultPoolFirst + OVARPVNLEN; c++) {
    te[c] = TeHead;
    tc[c] = 0;
    tp[c] = c;
    DefVar(c);
  }
  // 8. (the pool index, the execution stacks and the history belong to the
  //     interpreter; their rings are taken here)
  // 9. the process lists
  for (int i = 0; i < 7; i++) onew();
  // 10.
  MarkListRing(RingNumAtrs);
  AppendToRing(CdULNUMB, RingNumAtrs);
  AppendToRing(CdDNUMB, RingNumAtrs);
  // 11.
  tb = RingTrCounter;
  tbe = TeNum;
  tbc = 0;
  tim();
  // 12.
  sSrMod = 0;
  TraceSw = 1;
  WarnLine = 0;
}
