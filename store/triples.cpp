// Triples and queries.
//
// A triple (o, a, v) lives in the ring of o: one attribute cell per attribute,
// followed by its run of value cells, each stamped with the logical time and a
// put count and followed by its attachment cells (quote and marker cells).
// Attribute runs come first in an object ring, then the value back-links of
// the words the object is a value of, then its attribute back-links; every
// store keeps that order. The ring of a value word holds one value back-link
// per object that has it (under an attribute that is not a sequence
// attribute), and the ring of an attribute one attribute back-link per object
// that has it: that is what answers tq1 and tq2 without scanning the store.
//
// A query makes five new list rings and appends one cell to each per answer,
// so that the n-th cells of the five rings describe the n-th answer. The
// rings belong to the caller. The answer registers only ever name live rings:
// freeing the rings clears them, and the tq3 that tq1 runs inside leaves
// them 0.
#include <cstdio>

#include "store/store.h"
#include "store/walk.h"

UL to = 0, ta = 0, tv = 0;
double stv = 0.0;
UL oque = CdQue;
UL sSrMod = 0;
UL u1h = 0, u2h = 0, u3h = 0, u4h = 0, u5h = 0;
UL u6h = 0, u7h = 0, u8h = 0, u9h = 0, u10h = 0;

US VLinkSw = 1, ALinkSw = 1, QuoteSw = 0, NewCellSw = 0, ExactCellSw = 0;
UL ExactCell = 0;
UL CompStoreSw = 0;
UL ValCellReg = 0;
UL FirstValIsVar = 0;
double FirstValNum = 0.0;
US LogicalTick = 0, LogicalTime = 2;

namespace triples {

inline bool IsBackLink(UL c) { return te[c] == TeValLink || te[c] == TeAtrLink; }

}  // namespace triples

// ---------------------------------------------------------------------------
// Walking object rings.
//
// The searches of an object ring go from its head cell by cell, and each step
// waits for the link it reads. The cells of the last walks of a few rings are
// remembered. A search over remembered cells takes each next cell from the
// list, so the reads of one cell need not wait for those of the one before,
// and checks that every link it passed leads to the remembered cell after
// it; when one does not, its answer is dropped and the search is made again
// by the links. Past the
// remembered cells the search goes on by the links and notes the cells it
// passes. The searches only read the store, so their answers are always
// those of walks by the links.
namespace triples {

constexpr UL kMemoCells = 512, kMemos = 32;
struct RingMemo {
  UL head, n;   // cell[0..n-1]: the cells after head, in ring order, as last walked
  UL cell[kMemoCells];
};
RingMemo Memos[kMemos];

inline RingMemo* MemoSlot(UL head) { return &Memos[(head * 2654435761u) >> 27]; }

// The remembered cells of head's ring, or nullptr.
inline RingMemo* MemoOf(UL head) {
  RingMemo* m = MemoSlot(head);
  return m->head == head && m->n > 0 ? m : nullptr;
}

// A walk by the links that notes the cells it passes after the remembered
// ones.
struct RingCursor {
  RingMemo* m = nullptr;
  UL i = 0;  // the cursor is at the i-th cell after the head
  // The first cell after head; the remembered cells are forgotten.
  UL Start(UL head) {
    m = MemoSlot(head);
    m->head = head;
    m->n = 0;
    i = 0;
    UL nx = tp[head];
    if (nx != head) m->cell[m->n++] = nx;
    return nx;
  }
  // On from the last of the n remembered cells, which hold.
  UL Resume(RingMemo* r) {
    m = r;
    i = r->n - 1;
    return Next(r->cell[i]);
  }
  // The cell after c, the cell the cursor is at.
  UL Next(UL c) {
    UL k = ++i;
    UL nx = tp[c];
    if (k == m->n && k < kMemoCells && nx != m->head) m->cell[m->n++] = nx;
    return nx;
  }
};

}  // namespace triples

// ---------------------------------------------------------------------------
// Attribute classes.

int IsNumericAttr(UL a) {
  for (UL c : RingCells(RingNumAtrs)) {
    if (te[c] == TeFree) {
      ErMsg("Er.NumAtrWAry");
      return 0;
    }
    if (te[c] == TeList && tc[c] == a) return 1;
  }
  return 0;
}

// The attribute cells of a word's ring stand before its back-links, so the
// search for seqatr ends at the first back-link: the ring of a much used
// attribute is mostly back-links.
int SeqAtrCheck(UL a) {
  if (a == 0 || a >= DDTC) return 0;
  for (UL c : RingCells(a)) {
    if (te[c] == TeFree) {
      ErMsg("Er.SeqAtrCheck");
      return 0;
    }
    if (triples::IsBackLink(c)) return 0;
    if (te[c] == TeAtr && tc[c] == CdSeqAtr) return 1;
  }
  return 0;
}

int IsSeqAtr(UL a) {
  return a == CdSeq || a == CdFrameStk || a == CdFrameRegs || IsNumericAttr(a) || SeqAtrCheck(a);
}

void SetTrpLinkMode() {
  VLinkSw = 1;
  ALinkSw = 1;
  if (IsListRing(tv)) VLinkSw = ALinkSw = 0;
  if (IsSeqAtr(ta)) VLinkSw = ALinkSw = 0;
}

int IsQuotedVal(UL cell) {
  if (QuoteSw) return 0;
  for (UL c : RingCells(cell)) {
    if (!IsAttach(c)) return 0;
    if (te[c] == TeQuote) return 1;
  }
  return 0;
}

namespace triples {

// A quote cell among the attachment cells after cell, whatever the switch.
bool HasQuoteCell(UL cell) {
  for (UL c : RingCells(cell)) {
    if (!IsAttach(c)) return false;
    if (te[c] == TeQuote) return true;
  }
  return false;
}

}  // namespace triples

void StampValCell(UL cell, int mode) {
  if (cell == 0 || cell >= tzmx || cell >= DDTC) return;
  tt[cell] = LogicalTime;
  US f = tsf[cell] & 0xFFF;
  if (mode == 1) f = 1;
  else if (f < 1000) f++;
  tsf[cell] = (US)((tsf[cell] & 0xF000) | f);
}

void LogicalTimeTick() {
  if (++LogicalTick >= 30000) {
    LogicalTick = 0;
    LogicalTime++;
    if (LogicalTime >= 10000) ErMsg("Er.OvTime");
  }
}

// ---------------------------------------------------------------------------
// Storing.

namespace triples {

// The attribute cell of a in o's ring, searched up to the first back-link;
// *before is the cell before it, or the cell after which a new run goes when
// there is none. 0 with *bad set when the ring is damaged.
UL FindAtrRun(UL o, UL a, UL* before, bool* bad) {
  LoopGuard g;
  RingCursor w;
  UL p = o, c = 0;
  bool resumed = false;
  *bad = false;
  if (RingMemo* m = MemoOf(o)) {
    // the search over the remembered cells, checking the links passed
    UL n = m->n, k = 0, diff = tp[o] ^ m->cell[0];
    int end = 0;  // 1 at a back-link, 2 damaged, 3 found
    for (;;) {
      c = m->cell[k];  // never o
      bool ok = LinkOk(c);
      if (ok && IsBackLink(c)) {
        end = 1;
        break;
      }
      if (!ok || g.Looped(c)) {
        end = 2;
        break;
      }
      if (tc[c] == a && te[c] == TeAtr) {
        end = 3;
        break;
      }
      p = c;
      if (++k == n) break;
      diff |= tp[c] ^ m->cell[k];
    }
    if (diff == 0) {
      if (end == 2) {
        *bad = true;
        return 0;
      }
      if (end) {
        *before = p;
        return end == 3 ? c : 0;
      }
      c = w.Resume(m);
      resumed = true;
    } else {
      g = LoopGuard();
      p = o;
    }
  }
  if (!resumed) c = w.Start(o);
  for (;;) {
    if (c == o || (LinkOk(c) && IsBackLink(c))) {
      *before = p;
      return 0;
    }
    if (!LinkOk(c) || g.Looped(c)) {
      *bad = true;
      return 0;
    }
    if (tc[c] == a && te[c] == TeAtr) {
      *before = p;
      return c;
    }
    p = c;
    c = w.Next(c);
  }
}

// The value cell of the run after atr that a repeated put of v re-stamps (not
// quoted, new-cell switch off), or 0; *last is the last run cell.
UL FindRestamp(UL o, UL atr, UL v, UL* last, bool* bad) {
  UL found = 0;
  UL p = atr;
  *bad = false;
  RingWalk w(o, tp[atr]);
  for (; w.On() && IsRun(w.c); w.Step()) {
    UL c = w.c;
    if (!found && !NewCellSw && te[c] == TeVal && tc[c] == v) {
      UL nx = tp[c];
      if (!(LinkOk(nx) && te[nx] == TeQuote)) found = c;
    }
    p = c;
  }
  // only a loop stops the walk on a run cell
  if (w.Looped() && IsRun(w.c)) {
    *bad = true;
    return 0;
  }
  *last = p;
  return found;
}

// The cell after which a value back-link for o goes into v's ring, or 0 when
// there is one already (or the ring is damaged).
UL ValLinkPlace(UL v, UL o) {
  UL p = v;
  RingWalk w(v);
  for (; w.On(); w.Step()) {
    UL c = w.c;
    if (tc[c] == o && te[c] == TeValLink) return 0;
    if (te[c] == TeAtrLink) return p;
    p = c;
  }
  return w.Closed() ? p : 0;
}

// The last cell of a's ring when it holds no attribute back-link for o, else
// 0. The index of attribute back-links answers most searches without the walk.
UL AtrLinkPlace(UL a, UL o) {
  if (UL last = AtrLinkFastPlace(a, o)) return last;
  UL p = a, n = 0;
  RingWalk w(a);
  for (; w.On(); w.Step(), n++) {
    UL c = w.c;
    if (tc[c] == o && te[c] == TeAtrLink) break;  // the value first: most cells differ in it
    p = c;
  }
  if (w.Closed()) {
    AtrLinkWalked(a, p, n);
    return p;
  }
  AtrLinkWalked(a, 0, n);
  return 0;
}

// The cells a store of (o, a, v) takes after its number variable, without
// taking any; freshV: v is a new number variable.
UL StoreCells(UL o, UL a, UL v, bool freshV) {
  if (!IsRingHead(o)) return 0;
  UL n = 0, before = 0, last = 0;
  bool bad;
  UL atr = FindAtrRun(o, a, &before, &bad);
  if (bad) return 0;
  if (!atr) n += 2;
  else if (freshV || IsSeqAtr(a) || !FindRestamp(o, atr, v, &last, &bad)) n += 1;
  if (VLinkSw && (freshV || (IsRingHead(v) && ValLinkPlace(v, o)))) n++;
  if (ALinkSw && IsRingHead(a) && AtrLinkPlace(a, o)) n++;
  return n;
}

}  // namespace triples

void StoreTriple() {
  using namespace triples;
  UL o = to, a = ta, v = tv;
  bool numeric = IsNumericAttr(a) && !CompStoreSw;
  UL upper = (numeric ? 5 : 0) + 2 + (VLinkSw ? 1 : 0) + (ALinkSw ? 1 : 0);
  if (!iRoomFor(upper) && !iRoomFor((numeric ? 5 : 0) + StoreCells(o, a, v, numeric))) {
    ValCellReg = 0;
    ReportNoRoom();
    return;
  }
  // The object and its ring are checked before anything is taken, so a
  // refused put leaves the store as it was.
  ValCellReg = 0;
  if (ALinkSw) AtrLinkPrefetch(a, o);
  if (!IsRingHead(o)) {
    snprintf(MsgBuf, sizeof MsgBuf, "NoORing%ld", (long)o);
    PrnMsg(MsgBuf);
    TraceNewLine();
    TraceNumber("NoORing= ", (double)o);
    return;
  }
  // Where the value goes: after the attribute's run, or a new run before
  // the ring's end.
  UL before = 0;
  bool bad;
  UL atr = FindAtrRun(o, a, &before, &bad);
  if (bad) {
    ErMsgN("Er.StoreTriple.BadRing=%ld", (long)o);
    return;
  }
  // Every put of a number makes a new number variable, the value stored.
  if (numeric) {
    CheckVarCode(v);
    UL m = NumMant, e = NumExp;
    UL nv = NewEmptyRing();
    if (nv == 0) return;
    DefVar(nv);
    oPutVar(nv, m, e);
    v = nv;
  }
  // The value cell: a new attribute run, a value already there stamped
  // again (not for sequence attributes), or a new value at the run's end.
  UL cell;
  if (!atr) {
    cell = InsCell(before, TeVal, v);
    if (!cell) return;
    InsCell(before, TeAtr, a);
    StampValCell(cell, 1);
  } else {
    UL last = 0;
    UL again = FindRestamp(o, atr, v, &last, &bad);
    if (bad) {
      ErMsgN("Er.StoreTriple.BadRing=%ld", (long)o);
      return;
    }
    if (!IsSeqAtr(a) && again) {
      cell = again;
      StampValCell(cell, 2);
    } else {
      cell = InsCell(last, TeVal, v);
      if (!cell) return;
      StampValCell(cell, 1);
    }
  }
  ValCellReg = cell;
  // Value back-link.
  if (VLinkSw && IsRingHead(v)) {
    UL p = ValLinkPlace(v, o);
    if (p) InsCell(p, TeValLink, o);
  }
  // Attribute back-link.
  if (ALinkSw) {
    if (!IsRingHead(a)) {
      snprintf(MsgBuf, sizeof MsgBuf, "NoAtrRing%ld", (long)a);
      PrnMsg(MsgBuf);
      TraceLabelNumber("NoAtrRing=", (double)a);
      return;
    }
    UL p = AtrLinkPlace(a, o);
    if (p) {
      AtrLinkRing = a;
      UL c = InsCell(p, TeAtrLink, o);
      AtrLinkRing = 0;
      if (c) AtrLinkWalked(a, c, 0);  // the new last cell
    }
  }
}

void stkr0() {
  UL keep = tv;
  if (!IsRingHead(to)) {
    // StoreTriple refuses it with its report; no number variable is made.
    tv = 0;
  } else if (IsNumericAttr(ta)) {
    UL upper = 5 + 2 + (VLinkSw ? 1 : 0) + (ALinkSw ? 1 : 0);
    if (!iRoomFor(upper) && !iRoomFor(5 + triples::StoreCells(to, ta, 0, true))) {
      ReportNoRoom();
      return;
    }
    DoubleToNumber(stv);
    UL m = NumMant, e = NumExp;
    UL nv = NewEmptyRing();
    DefVar(nv);
    oPutVar(nv, m, e);
    tv = nv;
  } else {
    tv = CodeOf(stv);
  }
  CompStoreSw = 1;
  StoreTriple();
  CompStoreSw = 0;
  tv = keep;
}

// ---------------------------------------------------------------------------
// Answer rings.

namespace triples {

struct AnsRings {
  UL head[5];
  UL tail[5];
  bool full;
};

void MakeAnsRings(AnsRings& r) {
  for (int i = 0; i < 5; i++) {
    r.head[i] = t1stdul();
    r.tail[i] = r.head[i];
  }
  r.full = false;
  if (sSrMod == 1)
    for (int i = 0; i < 5; i++)
      if (r.head[i]) oAA(r.head[i], RingScratch);
}

// Appends one answer, a cell to each of the five rings; false when a ring is
// missing or the store has no room for the five cells (the rings stay in step).
bool AddAnswer(AnsRings& r, UL v1, UL v2, UL v3, UL v4, UL v5) {
  if (r.full) return false;
  for (int i = 0; i < 5; i++)
    if (!r.head[i]) return false;
  if (!iRoomFor(5)) {
    ReportNoRoom();
    r.full = true;
    return false;
  }
  UL v[5] = {v1, v2, v3, v4, v5};
  for (int i = 0; i < 5; i++) {
    UL c = InsCell(r.tail[i], TeList, v[i]);
    if (c) r.tail[i] = c;
  }
  return true;
}

void SetU1To5(const AnsRings& r) {
  u1h = r.head[0];
  u2h = r.head[1];
  u3h = r.head[2];
  u4h = r.head[3];
  u5h = r.head[4];
}

void CellSF(UL cell, UL* s, UL* f) {
  tb = cell;
  GetCellS();
  GetCellF();
  *s = tbs;
  *f = tbf;
}

// The first attribute cell of a in o's ring, 0 when there is none or the
// ring is damaged before it.
UL FindAtrCell(UL o, UL a) {
  LoopGuard g;
  RingCursor w;
  UL c = 0;
  bool resumed = false;
  if (RingMemo* m = MemoOf(o)) {
    // the search over the remembered cells, checking the links passed
    UL n = m->n, k = 0, diff = tp[o] ^ m->cell[0];
    int end = 0;  // 1 damaged, 2 found
    for (;;) {
      c = m->cell[k];  // never o
      if (g.Looped(c) || !LinkOk(c)) {
        end = 1;
        break;
      }
      if (tc[c] == a && te[c] == TeAtr) {
        end = 2;
        break;
      }
      if (++k == n) break;
      diff |= tp[c] ^ m->cell[k];
    }
    if (diff == 0) {
      if (end) return end == 2 ? c : 0;
      c = w.Resume(m);
      resumed = true;
    } else {
      g = LoopGuard();
    }
  }
  if (!resumed) c = w.Start(o);
  for (; c != o && !g.Looped(c);) {
    if (!LinkOk(c)) return 0;
    if (tc[c] == a && te[c] == TeAtr) return c;
    c = w.Next(c);
  }
  return 0;
}

}  // namespace triples

int tq3() {
  using namespace triples;
  u1h = u2h = u3h = u4h = u5h = 0;
  AnsRings r;
  MakeAnsRings(r);
  SetU1To5(r);
  UL o = to;
  if (!IsRingHead(o) || tp[o] == o) return 0;
  UL atr = FindAtrCell(o, ta);
  if (!atr) return 0;
  int found = 0;
  UL p = atr;
  for (UL c : RingCells(o, tp[atr])) {
    if (!IsRun(c)) break;
    if (IsVal(c) && !IsQuotedVal(c)) {
      UL s, f;
      CellSF(c, &s, &f);
      if (AddAnswer(r, tc[c], c, s, f, p)) found = 1;
    }
    p = c;
  }
  return found;
}

int tq2() {
  using namespace triples;
  u1h = u2h = u3h = u4h = u5h = 0;
  AnsRings r;
  MakeAnsRings(r);
  SetU1To5(r);
  UL o = to;
  if (!VLinkSw || !IsRingHead(o)) return 0;
  int found = 0;
  UL atr = 0, atrBefore = 0;
  UL p = o;
  for (UL c : RingCells(o)) {
    if (te[c] == TeAtr) {
      atr = c;
      atrBefore = p;
    } else if (!IsRun(c)) {
      atr = 0;
    } else if (atr && IsVal(c) && tc[c] == tv && !IsQuotedVal(c)) {
      UL s, f;
      CellSF(atr, &s, &f);
      if (AddAnswer(r, tc[atr], atr, s, f, atrBefore)) found = 1;
    }
    p = c;
  }
  return found;
}

int tq1() {
  using namespace triples;
  AnsRings r;
  MakeAnsRings(r);
  u6h = r.head[0];
  u7h = r.head[1];
  u8h = r.head[2];
  u9h = r.head[3];
  u10h = r.head[4];
  UL v = tv;
  if (!VLinkSw || !IsRingHead(v)) return 0;
  UL keepTo = to, keepSr = sSrMod;
  int found = 0;
  UL p = v;
  for (UL c : RingCells(v)) {
    if (te[c] == TeValLink) {
      UL o = tc[c];
      to = o;
      sSrMod = 0;
      tq3();
      sSrMod = keepSr;
      // the values of (o, ta) with their s and f, rings 1, 3 and 4 in step
      UL a1 = u1h ? tp[u1h] : 0, a3 = u3h ? tp[u3h] : 0, a4 = u4h ? tp[u4h] : 0;
      for (UL m = 0; a1 != u1h && LinkOk(a1) && m < DDTC; m++) {
        UL s = (a3 && a3 != u3h) ? tc[a3] : 0;
        UL f = (a4 && a4 != u4h) ? tc[a4] : 0;
        if (tc[a1] == v && AddAnswer(r, o, c, s, f, p)) found = 1;
        a1 = tp[a1];
        if (a3 && a3 != u3h) a3 = tp[a3];
        if (a4 && a4 != u4h) a4 = tp[a4];
      }
      FreeTq3Rings();
    }
    p = c;
  }
  to = keepTo;
  return found;
}

namespace triples {

void FreeRing(UL* h) {
  if (*h) {
    tb = *h;
    tdelarray();
  }
  *h = 0;
}

}  // namespace triples

void FreeTq3Rings() {
  using namespace triples;
  FreeRing(&u1h);
  FreeRing(&u2h);
  FreeRing(&u3h);
  FreeRing(&u4h);
  FreeRing(&u5h);
}

void FreeTq1Rings() {
  using namespace triples;
  FreeRing(&u6h);
  FreeRing(&u7h);
  FreeRing(&u8h);
  FreeRing(&u9h);
  FreeRing(&u10h);
}

namespace triples {

// 1 when an element of the list ring is v.
bool RingHolds(UL ring, UL v) {
  if (ring == 0) return false;
  for (UL c : RingCells(ring))
    if (tc[c] == v) return true;
  return false;
}

UL RingCount(UL ring) {
  if (ring == 0) return 0;
  UL k = 0;
  for ([[maybe_unused]] UL c : RingCells(ring)) k++;
  return k;
}

UL FirstOf(UL ring) {
  if (ring == 0 || tp[ring] == ring || !LinkOk(tp[ring])) return 0;
  return tc[tp[ring]];
}

}  // namespace triples

int IsTriple() {
  OwnQueries own;
  US keep = QuoteSw;
  QuoteSw = 0;
  tq3();
  QuoteSw = keep;
  int r = triples::RingHolds(u1h, tv);
  FreeTq3Rings();
  return r;
}

// ---------------------------------------------------------------------------
// Deleting.

namespace triples {

// Removes the first back-link of the type with tc = o from the ring of head.
void RemoveBackLink(UL head, US type, UL o) {
  UL p = head;
  for (UL c : RingCells(head)) {
    if (te[c] == type && tc[c] == o) {
      tb = p;
      ter();
      return;
    }
    p = c;
  }
}

}  // namespace triples

void tkw0() {
  using namespace triples;
  OwnQueries own;
  UL o = to, a = ta, v = tv;
  // Nothing to do unless (o, a, v) is there (quoted values too when the
  // exact cell is asked for).
  if (ExactCellSw) QuoteSw = 1;
  tq3();
  QuoteSw = 0;
  bool has = RingHolds(u1h, v);
  FreeTq3Rings();
  if (!has) return;
  // The value back-link goes with the last attribute of o that has v.
  if (VLinkSw) {
    QuoteSw = 1;
    tq2();
    QuoteSw = 0;
    if (RingCount(u1h) == 1 && IsRingHead(v)) RemoveBackLink(v, TeValLink, o);
    FreeTq3Rings();
  }
  // The attribute back-link goes with the last value of o under a.
  if (ALinkSw) {
    QuoteSw = 1;
    tq3();
    QuoteSw = 0;
    if (RingCount(u1h) == 1 && IsRingHead(a)) RemoveBackLink(a, TeAtrLink, o);
    FreeTq3Rings();
  }
  // The value cell, its attachment cells and, with the last value, the attribute cell.
  if (!IsRingHead(o)) return;
  UL atrBefore = 0;
  bool bad;
  UL atr = FindAtrRun(o, a, &atrBefore, &bad);
  if (!atr) {
    // a run after a back-link is still the object's: search the whole ring
    UL p = o;
    for (UL c : RingCells(o)) {
      if (te[c] == TeAtr && tc[c] == a) {
        atr = c;
        atrBefore = p;
        break;
      }
      p = c;
    }
    if (!atr) return;
  }
  UL vals = 0, del = 0, delBefore = 0;
  UL p = atr;
  for (UL c : RingCells(o, tp[atr])) {
    if (!IsRun(c)) break;
    if (IsVal(c)) {
      vals++;
      if (!del && tc[c] == v) {
        bool take = ExactCellSw ? (c == ExactCell && HasQuoteCell(c)) : !IsQuotedVal(c);
        if (take) {
          del = c;
          delBefore = p;
        }
      }
    }
    p = c;
  }
  if (!del) return;
  tb = delBefore;
  ter();
  for (;;) {  // every turn releases a cell or ends
    UL x = tp[delBefore];
    if (x == o || !LinkOk(x) || !IsAttach(x)) break;
    tb = delBefore;
    ter();
    if (tp[delBefore] == x) break;
  }
  if (vals == 1) {
    tb = atrBefore;
    ter();
  }
}

void DelObjAtr() {
  if (!IsNumericAttr(ta)) return;
  UL o = to;
  if (!IsRingHead(o)) return;
  UL p = o, atr = 0;
  for (UL c : RingCells(o)) {
    if (te[c] == TeAtr && tc[c] == ta) {
      atr = c;
      break;
    }
    p = c;
  }
  if (!atr) return;
  for (;;) {  // every turn releases a cell or ends
    UL x = tp[atr];
    if (x == o || !LinkOk(x) || !IsRun(x)) break;
    if (IsVal(x)) DelVarRing(tc[x]);
    tb = atr;
    ter();
    if (tp[atr] == x) return;
  }
  tb = p;
  ter();
}

// ---------------------------------------------------------------------------
// First answers.

UL otq1First() {
  if (ta == 0 || tv == 0) return 0;
  OwnQueries own;
  VLinkSw = 1;
  ALinkSw = 1;
  tq1();
  UL r = triples::FirstOf(u6h);
  FreeTq1Rings();
  return r;
}

UL otq1easyret0() { return otq1First(); }

UL otq3First() {
  if (to == 0 || ta == 0) return 0;
  OwnQueries own;
  VLinkSw = 0;
  ALinkSw = 0;
  tq3();
  UL r = triples::FirstOf(u1h);
  FreeTq3Rings();
  return r;
}

UL otq3FirstVal() {
  FirstValIsVar = 0;
  FirstValNum = 0.0;
  UL r = otq3First();
  if (r != 0 && r < DDTC && IfVar(r)) {
    if (CheckVarCode(r)) {
      FirstValIsVar = 1;
      FirstValNum = NumberToDouble(NumMant, NumExp);
    }
  }
  return r;
}
