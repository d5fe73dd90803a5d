// Rings and lists of compiled code.
//
// Each function is a thin shell: it turns its doubles into cells (RtCell) or
// codes (CodeOf) and calls one ring worker of the store or of the
// interpreter's list verbs. A ring named by a NaN, an infinity or a number
// past the store is reported once and treated as the cell 0, for which every
// function has its neutral result. Walks made here carry the loop guard, so a
// damaged ring ends them.
#include "store/walk.h"
#include "tlan/tlan.h"
#include "translator/results.h"
#include "translator/translator.h"

// ---------------------------------------------------------------------------
// Making and walking.

double sfNewRing() { return U(onew2()); }

double sfNextCell(double x) {
  UL c = RtCell(x, "NextCell");
  return c ? U(tp[c]) : 0.0;
}

double sfCellVal(double x) {
  UL c = RtCell(x, "CellVal");
  return c ? GVC(tc[c]) : 0.0;
}
double sfCellVal2(double x) { return sfCellVal(x); }

double sfLastCell(double x) {
  UL h = RtCell(x, "LastCell");
  if (h == 0) return 0.0;
  UL last = h;
  LiveRingWalk w(h, tp[h]);
  for (; w.On(); w.Step()) last = w.c;
  return w.Closed() ? U(last) : 0.0;
}

double sfLastButOne(double x) { return U(LastButOneCell(RtCell(x, "LastButOne"))); }

double sfPrevCell(double x) {
  UL c = RtCell(x, "PrevCell");
  return c ? U(PrevCell(c)) : 0.0;
}

double sfNthVal(double a, double k) {
  UL h = RtCell(a, "NthVal");
  return h ? U(NthVal(h, CodeOf(k))) : 0.0;
}

double sfRingLen(double x) { return U(RingLen(RtCell(x, "RingLen"))); }

// ---------------------------------------------------------------------------
// Copying and combining.

double sfCpyAry(double a, double b) {
  UL rb = RtCell(b, "CpyAry");
  CpyAry(RtCell(a, "CpyAry"), rb);
  return U(rb);
}

double sfApndVal(double v, double b) {
  UL rb = RtCell(b, "ApndVal");
  AppendToRing(CodeOf(v), rb);
  return U(rb);
}

double sfApA(double a, double b) {
  UL rb = RtCell(b, "ApA");
  ApA(RtCell(a, "ApA"), rb);
  return U(rb);
}

double sfAryIntsct(double a, double b, double c) {
  UL rc = RtCell(c, "AryIntsct");
  ClearRing(rc);
  AndAry(RtCell(a, "AryIntsct"), RtCell(b, "AryIntsct"), rc);
  return U(rc);
}

double sfAryUnion(double a, double b, double c) {
  UL rc = RtCell(c, "AryUnion");
  ClearRing(rc);
  OrAry(RtCell(a, "AryUnion"), RtCell(b, "AryUnion"), rc);
  return U(rc);
}

double sfAryDiff(double a, double b, double c) {
  UL rc = RtCell(c, "AryDiff");
  ClearRing(rc);
  DiffAry(RtCell(a, "AryDiff"), RtCell(b, "AryDiff"), rc);
  return U(rc);
}

double sfInvtAry(double x) {
  UL r = RtCell(x, "InvtAry");
  if (r) InvtAry(r);
  return U(r);
}

double sfUniqAry(double x) {
  UL r = RtCell(x, "UniqAry");
  if (r) DelDuplVals(r);
  return U(r);
}

double sfInsRingBefore(double a, double b) {
  UL cb = RtCell(b, "InsRingBefore");
  UL p = cb ? PrevCell(cb) : 0;
  if (p) CpyValsAfter(RtCell(a, "InsRingBefore"), p);
  return 1.0;
}

double sfMoveRingInto(double r, double x) {
  return U(MoveRingInto(RtCell(r, "MoveRingInto"), RtCell(x, "MoveRingInto")));
}

double sfSpliceRun(double a, double b, double c) {
  SpliceRunVb(RtCell(a, "SpliceRun"), RtCell(b, "SpliceRun"), RtCell(c, "SpliceRun"));
  return 1.0;
}

// ---------------------------------------------------------------------------
// Tests.

double sfIsMember(double v, double b) { return Truth(IsInAry(CodeOf(v), RtCell(b, "IsMember"))); }

double sfIsEmpty(double x) {
  UL r = RtCell(x, "IsEmpty");
  return Truth(r != 0 && tp[r] == r);
}

double sfIsListRing(double x) {
  UL r = RtCell(x, "IsListRing");
  return Truth(r != 0 && te[r] == TeList);
}

double sfNotListRing(double x) {
  UL r = RtCell(x, "NotListRing");
  return (r == 0 || te[r] == TeList) ? 0.0 : 1.0;
}

double sfRingOk(double x) {
  UL h = RtCell(x, "RingOk");
  if (h == 0) return Truth(false);
  UL c = tp[h];
  for (LoopGuard g; c != h; c = tp[c]) {
    if (c == 0 || c >= tzmx || te[c] == TeFree || g.Looped(c)) return Truth(false);
  }
  return Truth(true);
}

double sfSameAry(double a, double b) {
  return Truth(SameAry(RtCell(a, "SameAry"), RtCell(b, "SameAry")));
}

double sfIsSubAry(double a, double b) {
  return Truth(IsSubAry(RtCell(a, "IsSubAry"), RtCell(b, "IsSubAry")));
}

double sfHasPlainVal(double a, double b) {
  return Truth(RingHasAtr(RtCell(a, "HasPlainVal"), CodeOf(b)));
}

// ---------------------------------------------------------------------------
// Finding cells.

double sfCellOfVal(double a, double v) { return U(FindValCell(CodeOf(v), RtCell(a, "CellOfVal"))); }

double sfPrevCellOfVal(double a, double v) { return U(PrevOfVal(RtCell(a, "PrevCellOfVal"), CodeOf(v))); }

double sfNextVal(double e, double x) {
  UL ce = RtCell(e, "NextVal"), cx = RtCell(x, "NextVal");
  return (ce == 0 || cx == 0) ? 0.0 : U(NextVal(cx, ce));
}

double sfNextAtrCell(double e, double x) {
  UL ce = RtCell(e, "NextAtrCell"), cx = RtCell(x, "NextAtrCell");
  return (ce == 0 || cx == 0) ? 0.0 : U(NextAtrCell(cx, ce));
}

double sfMatchParen(double a, double b) {
  UL ca = RtCell(a, "MatchParen"), cb = RtCell(b, "MatchParen");
  return (ca == 0 || cb == 0) ? 0.0 : U(MatchParen(ca, cb));
}

// The first value cell after b before a; each attribute cell met on the way
// becomes the first element of c.
double sfScanSeq(double a, double b, double c) {
  UL end = RtCell(a, "ScanSeq"), cb = RtCell(b, "ScanSeq"), rc = RtCell(c, "ScanSeq");
  if (cb == 0) return 0.0;
  for (UL x : LiveRingCells(end, tp[cb])) {
    if ((te[x] & 0xC0) == 0x80) return U(x);
    if (te[x] == TeAtr && rc) {
      if (tp[rc] == rc) AppendToRing(tc[x], rc);
      else tc[tp[rc]] = tc[x];
    }
  }
  return 0.0;
}

// ---------------------------------------------------------------------------
// Object rings into lists.

namespace translator_rings {

double Select(double a, double b, const char* where, void (*fill)(UL, UL), bool headOnly) {
  UL ra = RtCell(a, where), rb = RtCell(b, where);
  if (rb == 0 || te[rb] == TeFree) return 0.0;
  ClearRing(rb);
  if (ra == 0) return 0.0;
  if (headOnly && !IsRingHead(ra)) return U(rb);
  fill(ra, rb);
  return U(rb);
}

}  // namespace translator_rings

double sfSelPlain(double a, double b) { return translator_rings::Select(a, b, "SelPlain", AtrsToAry, false); }
double sfSelPairs(double a, double b) { return translator_rings::Select(a, b, "SelPairs", AtrValsToAry, false); }
double sfSelSub1(double a, double b) { return translator_rings::Select(a, b, "SelSub1", ValOfToAry, true); }
double sfSelSub2(double a, double b) { return translator_rings::Select(a, b, "SelSub2", AtrOfToAry, true); }

// ---------------------------------------------------------------------------
// Removing and editing.

double sfClearRing(double x) {
  UL r = RtCell(x, "ClearRing");
  if (r) ClearRing(r);
  return U(r);
}

double sfRemoveVal(double v, double b) {
  UL r = RtCell(b, "RemoveVal");
  DelValInAry(CodeOf(v), r);
  return U(r);
}

double sfDelRing(double x) {
  oValiDelRing(RtCell(x, "DelRing"));
  return 1.0;
}

double sfFreeIfEmpty(double x) {
  UL r = RtCell(x, "FreeIfEmpty");
  if (r && te[r] != TeFree && tp[r] == r) {
    tb = r;
    txch();
  }
  return U(r);
}

double sfDelNextCell(double x) {
  UL c = RtCell(x, "DelNextCell");
  if (c && LinkOk(tp[c]) && tp[c] != c) {
    tb = c;
    ter();
  }
  return U(c);
}

double sfDelCell(double a, double b) {
  UL cb = RtCell(b, "DelCell");
  UL p = cb ? PrevCell(cb) : 0;
  if (p) {
    tb = p;
    ter();
  }
  return a;
}

namespace translator_rings {

// Frees the cells after a, up to b (through) or before b (between). Nothing
// is freed unless b is reached from a before the walk comes round to a, meets
// a bad link or a free cell, so a cell of another ring frees nothing.
void DelRun(UL a, UL b, bool through) {
  if (a == 0 || a == b) return;
  LiveRingWalk w(b, tp[a]);
  while (w.On() && w.c != a) w.Step();
  if (w.c != b) return;
  UL c;
  for (;;) {
    c = tp[a];
    if (c == b && !through) return;
    tb = a;
    ter();
    if (tp[a] == c) return;  // refused
    if (c == b) return;
  }
}

}  // namespace translator_rings

double sfDelCellsThrough(double a, double b) {
  translator_rings::DelRun(RtCell(a, "DelCellsThrough"), RtCell(b, "DelCellsThrough"), true);
  return a;
}

double sfDelCellsBetween(double a, double b) {
  translator_rings::DelRun(RtCell(a, "DelCellsBetween"), RtCell(b, "DelCellsBetween"), false);
  return a;
}

double sfDelSubRings(double x) {
  UL r = RtCell(x, "DelSubRings");
  if (r) DelVarsInRing(r);
  return U(r);
}

double sfDelWordArround(double a) {
  UL w = RtCell(a, "DelWordArround");
  if (w) DelWordArround(w);
  VLinkSw = ALinkSw = 1;
  return a;
}

double sfInsBefore(double v, double b) {
  UL cb = RtCell(b, "InsBefore");
  UL p = cb ? PrevCell(cb) : 0;
  if (p) InsListCell(CodeOf(v), p);
  return v;
}

double sfInsAfter(double v, double b) {
  UL cb = RtCell(b, "InsAfter");
  if (cb) InsListCell(CodeOf(v), cb);
  return v;
}

// Cell 0 means none: it is never written.
double sfSetCellVal(double a, double v) {
  UL c = RtCell(a, "SetCellVal");
  AtrLinkTouched(c);
  if (c) tc[c] = CodeOf(v);
  return v;
}

double sfPutCellVal(double v, double b) {
  UL c = RtCell(b, "PutCellVal");
  AtrLinkTouched(c);
  if (c) tc[c] = CodeOf(v);
  return v;
}
