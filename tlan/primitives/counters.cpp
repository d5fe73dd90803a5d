// The use counters of the primitives: how often each primitive number ran
// interpreted (PVUseI) and through its compiled-code entry (PVUseS), and the
// report of both in the trace. A counter stops at 1,000.
#include <cstdio>

#include "tlan/tlan.h"

UL PVUseS[1000];
UL PVUseI[1000];
double SPFuncArgs[9];

void CountPrimitiveUse(UL n) {
  if (n < 1000 && PVUseS[n] < 1000) PVUseS[n]++;
}

void CountInterpretedUse(UL n) {
  if (n < 1000 && PVUseI[n] < 1000) PVUseI[n]++;
}

void ClearPrimitiveUse() {
  for (int i = 0; i < 1000; i++) PVUseS[i] = PVUseI[i] = 0;
}

void ChkPV() {
  TraceNewLine();
  TraceNewLine();
  TraceNewLine();
  TraceNumber("//ChkPV=====================", 1000);
  TraceNewLine();
  TraceNumber("//  Bfr365-NotGive-sChkPVs()To-sfFunc", 0);
  for (int p = 1; p < 1000; p++) {
    UL t = PVUseS[p] + PVUseI[p];
    if (t == 0) continue;
    TraceNewLine();
    TraceNumber("//fcd=", p);
    TraceNumber("s=", PVUseS[p]);
    TraceNumber("i=", PVUseI[p]);
    TraceNumber("t=", t);
  }
}

void SPFuncPre(UL n) {
  for (UL i = 1; i <= n && i <= 9; i++) SPFuncArgs[i - 1] = ArgSlots[i - 1] - 1.0;
  if (n >= 10) {
    TraceLabelNumber("ErSPFuncPre.n=", (double)n);
    snprintf(MsgBuf, sizeof MsgBuf, "ErSPFuncPre.n=%ld", (long)n);
    PrnMsg(MsgBuf);
  }
}
