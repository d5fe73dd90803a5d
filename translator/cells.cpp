// Cells, store words and declarations for compiled code: the fields of one
// cell, the store's counters, the answer rings of the last query, the codes
// of reserved words, the declarations of number attributes and TLan verbs,
// and three triple-level operations.
//
// A put count lives in the low 12 bits of tsf and s in the top 4; the writers
// here keep the count within 12 bits so that it never runs into s.
#include "store/walk.h"
#include "tlan/tlan.h"
#include "translator/results.h"
#include "translator/translator.h"

// ---------------------------------------------------------------------------
// Reading the store.

double sfTz() { return U(tz); }
double sfTzmx() { return U(tzmx); }
double sfU1Head() { return U(u1h); }
double sfU2Head() { return U(u2h); }
double sfU4Head() { return U(u4h); }

double sfU1Empty() { return Truth(LinkOk(u1h) && tp[u1h] == u1h); }

double sfU1First() {
  if (!LinkOk(u1h)) return 0.0;
  UL c = tp[u1h];
  return (c == u1h || !LinkOk(c)) ? 0.0 : U(tc[c]);
}

double sfNewRingHist1() { return U(NewObjHis[0]); }
double sfNewRingHist2() { return U(NewObjHis[1]); }
double sfNewRingHist3() { return U(NewObjHis[2]); }
double sfNewRingHist4() { return U(NewObjHis[3]); }
double sfNewRingHist5() { return U(NewObjHis[4]); }
double sfNewRingHist6() { return U(NewObjHis[5]); }
double sfNewRingHist7() { return U(NewObjHis[6]); }
double sfNewRingHist8() { return U(NewObjHis[7]); }

double sfCellType(double x) { UL c = RtCell(x, "CellType"); return U(te[c] & 0x1FF); }
double sfCellS(double x) { UL c = RtCell(x, "CellS"); return U(tsf[c] >> 12); }
double sfCellPutCount(double x) { UL c = RtCell(x, "CellPutCount"); return U(tsf[c] & 0xFFF); }
double sfCellPutCount2(double x) { return sfCellPutCount(x); }
double sfCellTime(double x) { UL c = RtCell(x, "CellTime"); return U(tt[c]); }
double sfTick() { return U(LogicalTick); }
double sfLogicalTime() { return U(LogicalTime); }

double sfNextRingHead(double x) {
  UL c = CodeOf(x);
  TraceLabelInt("sMs.NEXTRINGHEAD", 0);
  TraceWord(c);
  if (c >= tzmx) return 0.0;
  for (UL n = c + 1; n < tzmx; n++)
    if ((te[n] & 0x1FF) == TeHead && !IfVar(n)) return U(n);
  return 0.0;
}

double sfTimeWindow(double a, double b, double c, double d) {
  UL x = RtCell(a, "TimeWindow");
  UL t = tt[x], f = tsf[x] & 0xFFF;
  if (LogicalTick < t) PrnMsg("Er.BadTime");
  return Truth(CodeOf(b) < t && t <= CodeOf(c) && f <= CodeOf(d));
}

// ---------------------------------------------------------------------------
// Writing cells. Cell 0 means none and is never written.

double sfStampCell(double x) {
  UL c = RtCell(x, "StampCell");
  if (c) {
    tt[c] = LogicalTime;
    UL f = tsf[c] & 0xFFF;
    if (f < 0xFFF) f++;
    tsf[c] = (US)((tsf[c] & 0xF000) | f);
  }
  return x;
}

double sfSetCellTime(double x, double t) {
  UL c = RtCell(x, "SetCellTime");
  if (c) tt[c] = (US)CodeOf(t);
  return x;
}

double sfSetCellPutCount(double x, double f) {
  UL c = RtCell(x, "SetCellPutCount");
  if (c) tsf[c] = (US)((tsf[c] & 0xF000) | (CodeOf(f) & 0xFFF));
  return x;
}

// ---------------------------------------------------------------------------
// Reserved-word codes.

double sfSeqCode() { return U(CdSeq); }
double sfLParnCode() { return U(CdOpen); }
double sfRParnCode() { return U(CdClose); }
double sfSemicolonCode() { return U(CdSemi); }
double sfArg1Code() { return U(ArgVarCodes[0] ? ArgVarCodes[0] : CdArg1); }
double sfRetCode() { return U(WordCode("ret")); }

// ---------------------------------------------------------------------------
// Declarations.

double sfDeclNumAtr(double a) {
  AppendToRing(CodeOf(a), RingNumAtrs);
  return U(RingNumAtrs);
}

double sfIsNumAtr(double a) { return Truth(IsNumericAttr(CodeOf(a))); }

namespace translator_cells {

double DeclrPVb(double x, const char* label, int kind) {
  UL w = RtCell(x, label);
  TraceLabelInt(label, 0);
  TraceWord(w);
  if (w == 0 || te[w] == TeFree) return x;
  tb = w;
  tbe = TeKind;
  tbc = 100;
  UL before = tp[w];
  tim();
  if (tp[w] != before) SetWordKind(tp[w], kind);
  return x;
}

}  // namespace translator_cells

double DeclrPVbN(double x) { return translator_cells::DeclrPVb(x, "sMs.DeclrPVbN", 4); }
double DeclrPVbL(double x) { return translator_cells::DeclrPVb(x, "sMs.DeclrPVbL", 5); }
double DeclrPVbT(double x) { return translator_cells::DeclrPVb(x, "sMs.DeclrPVbT", 6); }

double UndeclrPVbN(double x) {
  UL w = RtCell(x, "UndeclrPVb");
  if (w && tp[w] != w && LinkOk(tp[w]) && (te[tp[w]] & 0x1FF) == TeKind) {
    tb = w;
    ter();
  }
  return x;
}
double UndeclrPVbT(double x) { return UndeclrPVbN(x); }
double UndeclrPVbL(double x) { return UndeclrPVbN(x); }

// ---------------------------------------------------------------------------
// Triple-level operations.

double sfTripleHolds(double o, double a, double v) {
  to = CodeOf(o);
  ta = CodeOf(a);
  tv = CodeOf(v);
  return Truth(IsTriple());
}

double sfDelAtr(double o, double a) {
  to = CodeOf(o);
  ta = CodeOf(a);
  if (IsRingHead(to)) DelObjAtr();
  return o;
}

// The program of word x from the elements of ring r: a "seq" attribute cell
// right after x's head and a value cell per element, stamped with the logical
// time and a put count of 1; at most 999 values.
double sfRegProgByAry(double x, double r) {
  UL w = RtCell(x, "RegProgByAry"), ring = RtCell(r, "RegProgByAry");
  if (w != 0 && ring != 0) RegProgByAry(w, ring);
  return x;
}
