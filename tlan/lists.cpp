// List and ring verbs: copying, appending, searching, comparing, set
// operations, reversing and splicing rings; bracket matching in program rings;
// queries whose operands are lists; and the registry that keeps answer rings
// alive for the statements after the query.
//
// A ring's elements are the values of its cells after the head, compared as
// 32-bit codes. Every walk stops at a link of 0 or past the store and carries
// a LoopGuard, so a damaged ring ends it too; a walk that appends to a ring it
// also reads counts the elements first, so it never chases its own tail.
// Cells these workers insert have the list type.
#include <cstddef>
#include <vector>

#include "store/walk.h"
#include "tlan/tlan.h"

namespace lists {

// Inserts a list cell after `after`; the new cell, or 0 when the store refused.
UL InsList(UL after, UL value) { return InsCell(after, TeList, value); }

// The elements of a ring in order; false at a free cell or a bad link (the
// elements before it are kept), or when the ring does not close.
bool Elements(UL ring, std::vector<UL>& out, bool freeIsBad = true) {
  out.clear();
  if (!LinkOk(ring)) return false;
  RingWalk w(ring);
  for (; w.On(); w.Step()) {
    if (freeIsBad && te[w.c] == TeFree) return false;
    out.push_back(tc[w.c]);
  }
  return w.Closed();
}

// The cell whose link is the head (the head for an empty ring), 0 when a bad
// link comes first.
UL TailOf(UL ring) {
  if (!LinkOk(ring)) return 0;
  UL last = ring;
  RingWalk w(ring);
  for (; w.On(); w.Step()) last = w.c;
  return w.Closed() ? last : 0;
}

// A new number variable holding x, 0 when the store is full.
UL NumVarOf(double x) {
  UL v = NewNumVar();
  if (v == 0) return 0;
  DoubleToNumber(x);
  oPutVar(v, NumMant, NumExp);
  return v;
}

}  // namespace lists

// ---------------------------------------------------------------------------
// Copying and appending.

void CpyAry(UL a, UL b) {
  using namespace lists;
  if (!CellLive(b)) return;
  std::vector<UL> v;
  bool ok = Elements(a, v);
  ClearRing(b);
  UL tail = b;
  for (UL x : v) {
    UL c = InsList(tail, x);
    if (!c) return;
    tail = c;
  }
  if (!ok) ErMsg("Er.CpyAry");
}

namespace lists {

// Empties b unless keep, then appends a new number variable per element of a:
// mode 0 the element's number (0 for a code that is none), mode 1 the
// element's code as a number.
void CopyAsNums(UL a, UL b, int mode, bool keep) {
  if (!CellLive(b)) return;
  std::vector<UL> v;
  bool ok = Elements(a, v);
  if (!keep) ClearRing(b);
  UL tail = TailOf(b);
  if (tail == 0) return;
  for (UL x : v) {
    double d = 0.0;
    if (mode == 1) d = (double)x;
    else if (x < DDTC && GetVarNumber(x)) d = VarNumber;
    UL nv = NumVarOf(d);
    if (nv == 0) return;
    UL c = InsList(tail, nv);
    if (!c) return;
    tail = c;
  }
  if (!ok) ErMsg("Er.CpyAry");
}

}  // namespace lists

UL CpyAryNum(UL a, UL b) {
  lists::CopyAsNums(a, b, 0, false);
  return a;
}

UL CpyAryAsNum(UL a, UL b) {
  lists::CopyAsNums(a, b, 1, false);
  return a;
}

void AppendAryNum(UL a, UL b) { lists::CopyAsNums(a, b, 0, true); }

void ApA(UL a, UL b) {
  using namespace lists;
  std::vector<UL> v;
  Elements(a, v, false);
  UL tail = TailOf(b);
  if (tail == 0) {
    ErMsg("Er.ApA");
    return;
  }
  for (UL x : v) {
    UL c = InsList(tail, x);
    if (!c) return;
    tail = c;
  }
}

void CpyValsAfter(UL a, UL cell) {
  using namespace lists;
  if (!CellLive(cell)) return;
  std::vector<UL> v;
  Elements(a, v, false);
  UL at = cell;
  for (UL x : v) {
    UL c = InsList(at, x);
    if (!c) return;
    at = c;
  }
}

void AppendNumToRing(double x, UL ring) {
  using namespace lists;
  UL tail = TailOf(ring);
  if (tail == 0 || te[ring] == TeFree) return;
  UL nv = NumVarOf(x);
  if (nv) InsList(tail, nv);
}

void oANA(double x, UL ring) { AppendNumToRing(x, ring); }

UL CpyRunUntil(UL end, UL start, UL value, UL out) {
  if (!CellLive(out)) return 0;
  ClearRing(out);
  if (start == 0 || start >= DDTC) return 0;
  UL tail = out;
  for (UL c : RingCells(end, tp[start])) {
    UL n = lists::InsList(tail, tc[c]);
    if (!n) return 0;
    tail = n;
    if (tc[c] == value) return c;
  }
  return 0;
}

// ---------------------------------------------------------------------------
// Measuring and searching.

UL RingLen(UL ring) {
  if (!LinkOk(ring)) return 0;
  UL n = 0;
  for ([[maybe_unused]] UL c : RingCells(ring)) n++;
  return n;
}

UL IsClosedRing(UL ring) {
  if (!LinkOk(ring)) return 0;
  UL n = 0;
  RingWalk w(ring);
  for (; w.On(); w.Step()) n++;
  if (w.Closed()) return n + 1;
  if (w.c >= DDTC) {
    PrnMsgLevel(0, "BadRing");
    PrnCodeLevel(0, ring);
  }
  return 0;
}

UL FindValCell(UL value, UL ring) {
  if (!LinkOk(ring)) return 0;
  for (UL c : RingCells(ring))
    if (tc[c] == value) return c;
  return 0;
}

int IsInAry(UL value, UL ring) { return FindValCell(value, ring) != 0; }

int RingHasAtr(UL ring, UL value) {
  if (!LinkOk(ring)) return 0;
  for (UL c : RingCells(ring))
    if (te[c] == TeAtr && tc[c] == value) return 1;
  return 0;
}

UL PrevOfVal(UL ring, UL value) {
  if (!LinkOk(ring)) return 0;
  UL p = ring;
  for (UL c : RingCells(ring)) {
    if (tc[c] == value) return p;
    p = c;
  }
  return 0;
}

UL LastButOneCell(UL ring) {
  if (!LinkOk(ring) || tp[ring] == ring) return 0;
  UL p = ring, last = ring;
  RingWalk w(ring);
  for (; w.On(); w.Step()) {
    p = last;
    last = w.c;
  }
  return w.Closed() ? p : 0;
}

UL NthVal(UL ring, UL k) {
  if (k == 0 || k > 10000 || !LinkOk(ring)) return 0;
  UL c = tp[ring];
  for (UL i = 1; c != ring && LinkOk(c); i++, c = tp[c])
    if (i == k) return tc[c];
  return 0;
}

int NthNum(UL ring, UL k) {
  NumMant = NumExp = 0;
  if (k == 0 || k > 10000 || !LinkOk(ring)) return 0;
  UL c = tp[ring];
  for (UL i = 1; c != ring && LinkOk(c); i++, c = tp[c])
    if (i == k) return tc[c] < DDTC && CheckVarCode(tc[c]);
  return 0;
}

int IsListCell(UL cell) { return cell < DDTC && te[cell] == TeList; }

// ---------------------------------------------------------------------------
// Comparing and set operations.

int SameAry(UL a, UL b) {
  using namespace lists;
  std::vector<UL> x, y;
  Elements(a, x, false);
  Elements(b, y, false);
  return x == y;
}

int IsSubAry(UL a, UL b) {
  using namespace lists;
  std::vector<UL> x, y;
  Elements(a, x, false);
  Elements(b, y, false);
  if (y.empty()) return 1;
  for (size_t i = 0; i + y.size() <= x.size(); i++) {
    size_t j = 0;
    while (j < y.size() && x[i + j] == y[j]) j++;
    if (j == y.size()) return 1;
  }
  return 0;
}

namespace lists {

// The elements of a that do (keep 1) or do not (keep 0) occur in b, inserted
// at the front of c in a's order.
void Select(UL a, UL b, UL c, bool keep) {
  if (!CellLive(c)) return;
  std::vector<UL> x, y;
  Elements(a, x, false);
  Elements(b, y, false);
  UL at = c;
  for (UL v : x) {
    bool in = false;
    for (UL w : y)
      if (w == v) {
        in = true;
        break;
      }
    if (in != keep) continue;
    UL n = InsList(at, v);
    if (!n) return;
    at = n;
  }
}

}  // namespace lists

void AndAry(UL a, UL b, UL c) { lists::Select(a, b, c, true); }
void DiffAry(UL a, UL b, UL c) { lists::Select(a, b, c, false); }

void OrAry(UL a, UL b, UL c) {
  CpyAry(a, c);
  ApA(b, c);
  DelDuplVals(c);
}

void DelValInAry(UL value, UL ring) {
  if (!CellLive(ring)) return;
  UL p = ring;
  for (RingWalk w(ring); w.On(); w.To(tp[p])) {
    if (tc[w.c] == value) {
      tb = p;
      ter();
      if (tp[p] == w.c) return;  // refused
    } else {
      p = w.c;
    }
  }
}

// ---------------------------------------------------------------------------
// Changing rings.

void InvtAry(UL ring) {
  std::vector<UL> v;
  if (!lists::Elements(ring, v, false)) {
    ErMsg("Er.InvtAry");
    return;
  }
  size_t i = v.size();
  for (UL c = tp[ring]; c != ring && i > 0; c = tp[c]) {
    AtrLinkTouched(c);
    tc[c] = v[--i];
  }
}

UL SpliceRunVb(UL a, UL b, UL c) {
  if (!LinkOk(a) || !LinkOk(b) || !LinkOk(c)) return 0;
  UL pa = tp[a], pb = tp[b], pc = tp[c];
  // the run pa..b changes rings; a back-link in it (or a run that cannot be
  // followed to b) has the back-link index rebuilt
  UL x = pa;
  for (UL n = 0; x != b && n < 100000 && LinkOk(x); n++) {
    AtrLinkTouched(x);
    x = tp[x];
  }
  if (x == b) AtrLinkTouched(b);
  else AtrLinksForget();
  tp[a] = pb;
  tp[b] = pc;
  tp[c] = pa;
  return pa;
}

int MoveRingInto(UL ring, UL cell) {
  if (cell == 0 || !LinkOk(ring)) return 0;
  if (cell >= DDTC) return 0;
  if (tp[ring] == ring) return 1;
  UL last = lists::TailOf(ring);
  if (last == 0) return 0;
  UL first = tp[ring];
  for (UL x = first; x != ring && LinkOk(x); x = tp[x]) {
    AtrLinkTouched(x);
    if (x == last) break;
  }
  tp[last] = tp[cell];
  tp[cell] = first;
  tp[ring] = ring;
  return 1;
}

// ---------------------------------------------------------------------------
// Brackets in program rings.

UL MatchParen(UL end, UL cell) {
  if (!LinkOk(cell)) return 0;
  int depth = 10;
  UL p = cell;
  for (UL c : LiveRingCells(end, tp[cell])) {
    if (tc[c] == CdOpen) depth++;
    else if (tc[c] == CdClose && --depth == 9) return p;
    p = c;
  }
  return 0;
}

UL CellBeforeOpen(UL end, UL cell) {
  if (!LinkOk(cell)) return 0;
  UL p = cell;
  for (UL c : LiveRingCells(end, tp[cell])) {
    if (tc[c] == CdOpen) return p;
    p = c;
  }
  return 0;
}

UL ElemEnd(UL end, UL cell) {
  if (!LinkOk(cell) || tc[cell] == CdClose) return 0;
  UL last = cell;
  if (tc[cell] == CdOpen) {
    UL in = MatchParen(end, cell);
    if (in == 0) return 0;
    last = tp[in];  // the closing ")"
  }
  UL nx = tp[last];
  if (!LinkOk(nx) || tc[nx] == CdClose) return 0;
  return last;
}

// ---------------------------------------------------------------------------
// Queries and answers.

void QueryByKind(UL a, UL b, UL kind) {
  if (kind == 1) {
    ta = a;
    tv = b;
    tq1();
    u1h = u6h;
    u2h = u7h;
    u3h = u8h;
    u4h = u9h;
    u5h = u10h;
    u6h = u7h = u8h = u9h = u10h = 0;
  } else if (kind == 2) {
    to = a;
    tv = b;
    tq2();
  } else if (kind == 3) {
    to = a;
    ta = b;
    tq3();
  }
}

UL QueryOverLists(UL a, UL b, UL kind) {
  using namespace lists;
  UL kto = to, kta = ta, ktv = tv;
  bool la = IsListRing(a) && a != 0, lb = IsListRing(b) && b != 0;
  if (!la && !lb) {
    QueryByKind(a, b, kind);
    to = kto;
    ta = kta;
    tv = ktv;
    return ktv;
  }
  UL gather[5];
  for (int i = 0; i < 5; i++) gather[i] = t1stdul();
  std::vector<UL> xs, ys;
  if (la) Elements(a, xs, false);
  else xs.push_back(a);
  if (lb) Elements(b, ys, false);
  else ys.push_back(b);
  for (UL x : xs)
    for (UL y : ys) {
      QueryByKind(x, y, kind);
      UL got[5] = {u1h, u2h, u3h, u4h, u5h};
      for (int i = 0; i < 5; i++)
        if (gather[i] && got[i]) ApA(got[i], gather[i]);
      FreeTq3Rings();
    }
  if (la) FreeAnsRingsOf(a);
  if (lb) FreeAnsRingsOf(b);
  u1h = gather[0];
  u2h = gather[1];
  u3h = gather[2];
  u4h = gather[3];
  u5h = gather[4];
  to = kto;
  ta = kta;
  tv = ktv;
  return ktv;
}

void VarOperandsToCodes() {
  if (ta == CdSeq) return;
  if (to < DDTC && IfVar(to)) to = CodeOf(oVC(to));
  if (ta < DDTC && IfVar(ta)) ta = CodeOf(oVC(ta));
  if (!IsNumericAttr(ta) && tv < DDTC && IfVar(tv)) tv = CodeOf(oVC(tv));
}

UL AnsCellOf(UL code) {
  if (!LinkOk(u1h) || !LinkOk(u2h)) return 0;
  UL d = tp[u2h];
  for (UL c : RingCells(u1h)) {
    if (d == u2h || !LinkOk(d)) break;
    if (tc[c] == code) return tc[d];
    d = tp[d];
  }
  return 0;
}

void CpyAnsCodes(UL ring) { CpyAry(u1h, ring); }
void CpyAnsCells(UL ring) { CpyAry(u2h, ring); }

void SetAnsCodes(UL ring) {
  if (!LinkOk(u1h)) return;
  ClearRing(u1h);
  CpyAry(ring, u1h);
}

void SetAnsCells(UL ring) {
  if (!LinkOk(u2h)) return;
  ClearRing(u2h);
  CpyAry(ring, u2h);
}

// A registration: after the registry's head, an attribute cell holding the
// program, then value cells holding the code, put-count and value-cell rings.
void RegAnsRings() {
  if (!iRoomFor(4)) {
    ReportNoRoom();
    return;
  }
  UL h = CdAnsRegistry;
  UL vals[3] = {u2h, u4h, u1h};  // inserted in reverse so the run reads codes, counts, cells
  for (UL v : vals) {
    tb = h;
    tbe = TeVal;
    tbc = v;
    tim();
  }
  tb = h;
  tbe = TeAtr;
  tbc = oPVc;
  tim();
}

namespace lists {

// Removes the registrations of the current program (all of them, or those
// whose code ring is `only`), deleting their three rings.
void FreeRegistrations(UL only, bool all) {
  UL h = CdAnsRegistry;
  UL p = h;
  for (RingWalk w(h); w.On(); w.To(tp[p])) {
    UL c = w.c;
    if (te[c] != TeAtr) {
      p = c;
      continue;
    }
    UL v1 = tp[c], v2 = LinkOk(v1) ? tp[v1] : 0, v3 = LinkOk(v2) ? tp[v2] : 0;
    if (!LinkOk(v1) || !LinkOk(v2) || !LinkOk(v3) || te[v1] != TeVal || te[v2] != TeVal ||
        te[v3] != TeVal) {
      p = c;
      continue;
    }
    if (tc[c] == oPVc && (all || tc[v1] == only)) {
      UL rings[3] = {tc[v1], tc[v2], tc[v3]};
      for (int i = 0; i < 4; i++) {
        tb = p;
        ter();
      }
      for (UL r : rings)
        if (r) oValiDelRing(r);
    } else {
      p = v3;
    }
  }
}

}  // namespace lists

void FreeAnsRingsOfProg() { lists::FreeRegistrations(0, true); }
void FreeAnsRingsOf(UL ring) { lists::FreeRegistrations(ring, false); }
