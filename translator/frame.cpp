// The frame of compiled words: the scratch-ring register, the operand helpers
// generated code calls around its statements, and the checked road from a
// double to a cell.
//
// The register is the list ring behind fixed cell 125. Queries made while
// sSrMod is 1 append their five answer-ring heads to it. One list serves all
// compiled words, nested ones included, so each word keeps a mark: sCSR
// notes the register's last cell at the word's entry, and sDSR deletes only
// the rings listed after that cell and takes their cells off the list. A
// nested word thus frees its own rings and leaves its caller's listed for
// the caller's sDSR. The outermost word (no mark open) starts from an empty
// register, as every word did when words were not nested.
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

namespace frame {

// The marks of the open compiled words, innermost last. Past the last place
// a word keeps no mark of its own: its rings are freed by the word that
// holds the innermost mark, which deletes everything listed after it.
constexpr UL ScratchMarkMax = 4096;
UL ScratchMarks[ScratchMarkMax];
UL ScratchDepth;      // marks held
UL ScratchUnmarked;   // open words past the last place

// The last cell of the register: its head when it is empty. A walk that
// leaves the store or goes round answers 0.
UL ScratchTail() {
  UL last = RingScratch;
  LoopGuard g;
  for (UL c = tp[RingScratch]; c != RingScratch; c = tp[c]) {
    if (c == 0 || c >= DDTC || te[c] == TeFree || g.Looped(c)) return 0;
    last = c;
  }
  return last;
}

// 1 when the mark is the head or a cell of the register.
bool MarkListed(UL mark) {
  if (mark == RingScratch) return true;
  LoopGuard g;
  for (UL c = tp[RingScratch]; c != RingScratch; c = tp[c]) {
    if (c == 0 || c >= DDTC || te[c] == TeFree || g.Looped(c)) return false;
    if (c == mark) return true;
  }
  return false;
}

}  // namespace frame

// The outermost word frees the list cells of the register (the rings they
// name are not touched) and marks the empty register; a nested word marks
// the register as it finds it.
void sCSR() {
  using namespace frame;
  if (ScratchDepth == 0 && ScratchUnmarked == 0) {
    if (tp[RingScratch] != RingScratch) ClearRing(RingScratch);
    ScratchMarks[ScratchDepth++] = RingScratch;
    return;
  }
  if (ScratchDepth == ScratchMarkMax) {
    ScratchUnmarked++;
    return;
  }
  UL tail = ScratchTail();
  ScratchMarks[ScratchDepth++] = tail ? tail : RingScratch;
}

void sDSR() {
  using namespace frame;
  if (ScratchUnmarked > 0) {
    ScratchUnmarked--;
    return;
  }
  UL mark = RingScratch;
  if (ScratchDepth > 0) mark = ScratchMarks[--ScratchDepth];
  // A mark that is no longer listed (the register was emptied behind the
  // word's back) leaves the whole register to this word.
  if (!MarkListed(mark)) mark = RingScratch;
  UL c = tp[mark];
  if (c == RingScratch) return;
  // A register that runs into a loop is refused before anything is deleted,
  // so no ring is deleted twice and the walk is bounded.
  {
    LiveRingWalk w(RingScratch, c);
    while (w.On()) w.Step();
    if (w.Looped()) {
      PrnMsg("sErDSR");
      return;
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
  // the list cells after the mark go back to the store (the walk above found
  // the list whole, so this one ends)
  while (tp[mark] != RingScratch) {
    UL before = tp[mark];
    tb = mark;
    ter();
    if (tp[mark] == before) break;
  }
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
