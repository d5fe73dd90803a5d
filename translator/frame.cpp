// The frame of compiled words: the scratch-ring register, the operand helpers
// generated code calls around its statements, and the checked road from a
// double to a cell.
//
// The register is the list ring behind fixed cell 125. Queries made while
// sSrMod is 1 append their five answer-ring heads to it; sCSR empties it at a
// word's entry and sDSR deletes what it lists at the word's exit. One flat
// list serves the whole system, so a nested compiled word empties it too: the
// rings its caller listed stay valid and are simply no longer deleted.
#include <cmath>
#include <cstdio>

#include "store/walk.h"
#include "translator/translator.h"

UL RtCell(double x, const char* where) {
  if (!std::isfinite(x)) {
    char buf[64];
    snprintf(buf, sizeof buf, "Er.%s.NaN", where);
    ErMsg(buf);
    return 0;
  }
  if (!(x > -9.0e18 && x < 9.0e18)) {  // past 64 bits: CodeOf would give 0
    char fmt[64];
    snprintf(fmt, sizeof fmt, "Er.%.40sOvr=%%ld", where);
    ErMsgN(fmt, (long)(x < 0 ? -1 : DDTC));
    return 0;
  }
  return CellOf(x, where);
}

// Frees the list cells of the register; the rings they name are not touched.
void sCSR() {
  if (tp[RingScratch] != RingScratch) ClearRing(RingScratch);
}

void sDSR() {
  UL c = tp[RingScratch];
  if (c == RingScratch) return;
  // A register that runs into a loop is refused before anything is deleted,
  // so no ring is deleted twice and the walk is bounded.
  {
    LoopGuard g;
    for (UL x = c; x != RingScratch && x != 0 && x < DDTC && te[x] != TeFree; x = tp[x]) {
      if (g.Looped(x)) {
        PrnMsg("sErDSR");
        return;
      }
    }
  }
  while (c != RingScratch) {
    if (c == 0 || c >= DDTC || te[c] == TeFree) {
      PrnMsg("sErDSR");
      return;
    }
    UL ring = tc[c];
    if (ring == 0 || ring >= DDTC) {
      PrnMsg("sErDSR2");
      return;
    }
    oValiDelRing(ring);
    c = tp[c];
  }
  ClearRing(RingScratch);
}

void oTP() { SetTrpLinkMode(); }

void sU6hTo1() {
  u1h = u6h;
  u2h = u7h;
  u3h = u8h;
  u4h = u9h;
  u5h = u10h;
}

UL sMakeRing() { return NewListRing(); }

void sVS(UL ring) { DelVarsInRing(ring); }

void sDel5Rings(double a, double b, double c, double d, double e) {
  const double r[5] = {a, b, c, d, e};
  for (double x : r) oValiDelRing(CodeOf(x));
}
