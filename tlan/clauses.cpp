// Walks over parenthesised lists and case frames: clauses (argument elements
// then the verb word), elements (an atom cell, or a "(" cell up to its
// matching ")"), "setq" forms and case frames (F, "cCF", w) with their
// arguments (F, "cArg", A), case names and examples.
//
// Every walk stops at cell 0, at a free cell, at the list's head where it is
// given, and on a damaged ring that goes round a loop; nothing found gives 0.
#include <cstdio>

#include "store/walk.h"
#include "tlan/tlan.h"

namespace tlan_clauses {

inline UL Nx(UL c) { return CellLive(c) ? tp[c] : 0; }
inline UL Val(UL c) { return CellLive(c) ? tc[c] : 0; }

UL FirstValC(UL o, UL a) {
  UL c = (o && a) ? FirstValCellOf(o, a) : 0;
  return c ? tc[c] : 0;
}
// Reserved words of the word classes: the attribute "basicatr" and its
// values "crverb", "cpnode" and "cvanode" (also an attribute between words).
constexpr UL CdBasicAtr = 109, CdCrVerb = 110, CdCpNode = 111, CdCvaNode = 112;

bool BasicIs(UL w, UL cls) {
  if (w == 0 || w >= DDTC) return false;
  return FirstValC(w, CdBasicAtr) == cls;
}

}  // namespace tlan_clauses

int IsCrVerb(UL w) { return tlan_clauses::BasicIs(w, tlan_clauses::CdCrVerb); }
int IsCpNode(UL w) { return tlan_clauses::BasicIs(w, tlan_clauses::CdCpNode); }
int IsCvaNode(UL w) { return tlan_clauses::BasicIs(w, tlan_clauses::CdCvaNode); }

UL OpenParenOf(UL L, UL x) {
  if (!CellLive(L) || x == 0) return 0;
  for (UL c : LiveRingCells(L))
    if (tc[c] == CdOpen) {
      UL m = MatchParen(L, c);
      if (m && tp[m] == x) return c;
    }
  return 0;
}

UL FindVerbClause(UL L, UL c, UL s) {
  using namespace tlan_clauses;
  if (!CellLive(L) || !CellLive(c)) return 0;
  for (UL p : LiveRingCells(L, tp[c])) {
    if (p == s) break;
    if (IsCrVerb(tc[p])) {
      UL n = Nx(p);
      return Val(n) == CdClose ? OpenParenOf(L, n) : 0;
    }
  }
  return 0;
}

UL CellBeforeClause(UL L, UL c) {
  using namespace tlan_clauses;
  UL n = Nx(c);
  if (!CellLive(L) || Val(n) != CdClose) return 0;
  UL o = OpenParenOf(L, n);
  return o ? LastCell(o) : 0;
}

UL NextElem(UL L, UL c) {
  using namespace tlan_clauses;
  if (!CellLive(L) || !CellLive(c) || tc[c] == CdClose) return 0;
  UL e = c;
  if (tc[c] == CdOpen) {
    UL m = MatchParen(L, c);
    if (m == 0) return 0;
    e = tp[m];
  }
  UL n = Nx(e);
  if (n == 0 || n == L || Val(n) == CdClose) return 0;
  return n;
}

int IsVerbClause(UL L, UL c) {
  if (!CellLive(L) || tlan_clauses::Val(c) != CdOpen) return 0;
  UL m = MatchParen(L, c);
  return (m && tc[m] != 0 && IsCrVerb(tc[m])) ? 1 : 0;
}

// The cell before the first ")" after c; 0 when the walk comes back to c or
// ends without one.
UL LastBeforeClose(UL c) {
  if (!CellLive(c)) return 0;
  UL p = c;
  for (UL n : LiveRingCells(c)) {
    if (tc[n] == CdClose) return p;
    p = n;
  }
  return 0;
}

int CvaOrder(UL c1, UL c2) {
  UL a = LastBeforeClose(c1), b = LastBeforeClose(c2);
  if (a == 0 || b == 0) return 2;
  UL x1 = tc[a], x2 = tc[b];
  UL cva = tlan_clauses::CdCvaNode;
  auto holds = [&](UL o, UL v) {
    // the run ends at a cell other than a value cell, at the latest at o
    for (UL cell : LiveRingCells(o, FirstValCellOf(o, cva))) {
      if (te[cell] != TeVal) break;
      if (tc[cell] == v) return true;
    }
    return false;
  };
  if (holds(x2, x1)) return 0;
  if (holds(x1, x2)) return 1;
  return 2;
}

UL SubListEnd(UL L, UL c) {
  using namespace tlan_clauses;
  UL n = Nx(c);
  return (CellLive(L) && Val(n) == CdOpen) ? MatchParen(L, n) : 0;
}

UL OuterClauseOf(UL L, UL c) {
  using namespace tlan_clauses;
  UL n = Nx(c);
  if (!CellLive(L) || Val(n) != CdClose) return 0;
  UL n2 = Nx(Nx(n));
  return Val(n2) == CdClose ? OpenParenOf(L, n2) : 0;
}

UL ListEnd(UL L, UL c) { return (CellLive(L) && tlan_clauses::Val(c) == CdOpen) ? MatchParen(L, c) : 0; }

UL ClauseOpenAfter(UL L, UL c) {
  using namespace tlan_clauses;
  UL n = Nx(c);
  return (CellLive(L) && Val(n) == CdClose) ? OpenParenOf(L, n) : 0;
}

UL OpenParenAfter(UL, UL c) {
  using namespace tlan_clauses;
  UL n = Nx(c);
  return Val(n) == CdOpen ? n : 0;
}

UL OpenParenBefore(UL, UL c) {
  UL p = CellLive(c) ? LastCell(c) : 0;
  return tlan_clauses::Val(p) == CdOpen ? p : 0;
}

UL NthElem(UL L, UL c, UL n) {
  using namespace tlan_clauses;
  if (!CellLive(L) || Val(c) != CdOpen || n == 0) return 0;
  UL e = Nx(c);
  if (e == 0 || Val(e) == CdClose) return 0;
  for (UL k = 1; k < n; k++) {
    e = NextElem(L, e);
    if (e == 0) return 0;
  }
  return e;
}

UL ElemPos(UL L, UL c, UL x) {
  using namespace tlan_clauses;
  UL o = Nx(c);
  if (!CellLive(L) || Val(o) != CdOpen) return 0;
  UL e = Nx(o);
  for (UL k = 1; e && k < DDTC && Val(e) != CdClose; k++, e = NextElem(L, e))
    if (e == x) return k;
  return 0;
}

namespace tlan_clauses {

// The arguments of w's case frame in a new ring, 0 when none.
UL CaseArgs(UL w) {
  UL cf = WordCode("cCF"), ca = WordCode("cArg");
  if (w == 0 || cf == 0 || ca == 0) return 0;
  to = 0, ta = cf, tv = w;
  UL F = 0;
  if (tq1()) F = Val(tp[u6h]);
  FreeTq1Rings();
  if (F == 0) return 0;
  UL R = NewListRing();
  if (R == 0) return 0;
  to = F, ta = ca, tv = CdQue;
  if (tq3()) CpyAry(u1h, R);
  FreeTq3Rings();
  return R;
}

UL CaseWalk(UL w, UL name, UL k, int mode) {
  UL R = CaseArgs(w);
  if (R == 0) return 0;
  UL cn = WordCode("cCaseName"), ex = WordCode("cExmpl");
  UL r = 0, n = 1;
  for (UL c : LiveRingCells(R)) {
    UL A = tc[c];
    UL nm = FirstValC(A, cn);
    if (mode == 0 && nm == name && name) { r = n; break; }
    if (mode == 1 && n == k) { r = nm; break; }
    if (mode == 2 && nm == name && name) { r = FirstValC(A, ex); break; }
    n++;
  }
  tb = R;
  tdelarray();
  return r;
}

}  // namespace tlan_clauses

UL CaseArgNum(UL w, UL n) { return tlan_clauses::CaseWalk(w, n, 0, 0); }
UL CaseNameOfArg(UL w, UL k) {
  PrnMsg("A2C.");
  snprintf(MsgBuf, sizeof MsgBuf, "2CN.CF.ta=%ld", (long)WordCode("cCF"));
  PrnMsg(MsgBuf);
  snprintf(MsgBuf, sizeof MsgBuf, "2CN.AG.ta=%ld", (long)WordCode("cArg"));
  PrnMsg(MsgBuf);
  snprintf(MsgBuf, sizeof MsgBuf, "2CN.CN.ta=%ld", (long)WordCode("cCaseName"));
  PrnMsg(MsgBuf);
  return (w && k) ? tlan_clauses::CaseWalk(w, 0, k, 1) : 0;
}
UL CaseExample(UL w, UL n) { return tlan_clauses::CaseWalk(w, n, 0, 2); }

UL Append4ToRing(UL R, UL a, UL b, UL c, UL d) {
  if (!CellLive(R)) return R;
  AppendToRing(a, R);
  AppendToRing(b, R);
  AppendToRing(c, R);
  AppendToRing(d, R);
  return R;
}

UL ValAfter(UL c, int k) {
  using namespace tlan_clauses;
  for (int i = 0; i < k; i++) c = Nx(c);
  return Val(c);
}

UL SetqValueEnd(UL L, UL c) {
  if (!CellLive(L) || tlan_clauses::Val(c) != CdOpen) return 0;
  UL m = MatchParen(L, c);
  if (m == 0 || tc[m] != WordCode("setq") || tc[m] == 0) return 0;
  UL e2 = NthElem(L, c, 2);
  return e2 ? SubListEnd(L, e2) : 0;
}

int IsCpNodeWord(UL w) { return IsCpNode(w); }

UL FindSetqDef(UL L, UL v) {
  using namespace tlan_clauses;
  if (!CellLive(L)) return 0;
  UL setq = WordCode("setq");
  for (UL r : LiveRingCells(L)) {
    UL a = Nx(r);
    if (tc[r] != CdOpen || Val(a) != CdOpen || Val(Nx(a)) != v) continue;
    UL m = MatchParen(L, a);
    if (m == 0 || tc[m] != setq) continue;
    if (IsCpNodeWord(Val(Nx(tp[m])))) return r;
  }
  return 0;
}

UL InnerListStart(UL L, UL c) {
  using namespace tlan_clauses;
  UL n3 = Nx(Nx(Nx(c)));
  if (!CellLive(L) || Val(n3) != CdClose) return 0;
  UL n5 = Nx(Nx(n3));
  if (Val(n5) != CdClose) return 0;
  UL o = OpenParenOf(L, n5);
  return o ? Nx(o) : 0;
}

int IsFollowedBySetq(UL L, UL c) {
  using namespace tlan_clauses;
  if (!CellLive(L) || Val(c) != CdOpen) return 0;
  UL m = MatchParen(L, c);
  if (m == 0) return 0;
  UL after = Nx(tp[m]);
  return (after && Val(after) == WordCode("setq") && Val(after) != 0) ? 1 : 0;
}

UL LastElemFrom(UL L, UL c) {
  UL last = 0;
  UL e = NextElem(L, c);
  for (UL k = 0; e && k < DDTC; k++) {
    last = e;
    e = NextElem(L, e);
  }
  return last;
}

UL NextCellWithVal(UL L, UL c, UL v) {
  if (!CellLive(c)) return 0;
  for (UL p : LiveRingCells(L, tp[c])) {
    if (p == c) break;
    if (tc[p] == v) return p;
  }
  return 0;
}

UL ClauseElems(UL L, UL c, UL out) {
  using namespace tlan_clauses;
  UL s = ClauseOpenAfter(L, c);
  if (s == 0) return out;
  UL e = Nx(s);
  for (UL k = 0; e && k < DDTC && Val(e) != CdClose; k++) {
    AppendToRing(e, out);
    if (e == c) break;
    e = NextElem(L, e);
  }
  return out;
}

UL CollectArgValueEnds(UL L, UL c, UL f, UL out) {
  using namespace tlan_clauses;
  UL T = NewListRing();
  if (T == 0) return out;
  UL s = ClauseOpenAfter(L, c);
  UL e = s ? Nx(s) : 0;
  bool ok = s != 0;
  for (UL k = 0; ok && e != c && k < DDTC; k++) {
    if (!CellLive(e)) { ok = false; break; }
    if (f == 0 || e == f) AppendToRing(e, T);
    e = NextElem(L, e);
    if (e == 0) ok = false;
  }
  if (ok) {
    for (UL t : LiveRingCells(T)) {
      UL p = tc[t], q = Val(p), r = 0;
      if (q == CdOpen) r = p;
      else {
        UL gd = FindSetqDef(L, q);
        if (gd == 0) continue;
        r = NthElem(L, Nx(gd), 2);
        if (r == 0) continue;
      }
      UL h = SubListEnd(L, r);
      if (h) AppendToRing(h, out);
    }
  }
  tb = T;
  tdelarray();
  return out;
}

UL CollectClauseLasts(UL L, UL c, UL o1, UL o2) {
  using namespace tlan_clauses;
  UL d = OuterClauseOf(L, c);
  if (d == 0) return o1;
  if (IsFollowedBySetq(L, d)) {
    UL e = NextElem(L, d);
    if (e == 0) return o1;
    UL s = ClauseOpenAfter(L, e);
    if (s == 0) return o1;
    s = Nx(s);
    UL v = Val(s), p = s;
    for (UL k = 0; k < DDTC; k++) {
      UL q = NextCellWithVal(L, p, v);
      if (q == 0) return o1;
      UL l = LastElemFrom(L, q);
      if (l) {
        AppendToRing(l, o1);
        AppendToRing(q, o2);
      }
      p = q;
    }
    return o1;
  }
  UL l = LastElemFrom(L, d);
  if (l) {
    AppendToRing(l, o1);
    AppendToRing(d, o2);
  }
  return o1;
}

UL FuncItselfOwner(UL v) {
  UL a = WordCode("cFuncItself");
  if (a == 0 || v == 0) return 0;
  to = 0, ta = a, tv = v;
  UL r = tq1() ? tlan_clauses::Val(tp[u6h]) : 0;
  FreeTq1Rings();
  return r;
}
UL FuncItselfOf(UL o) { return (o && o < DDTC) ? tlan_clauses::FirstValC(o, WordCode("cFuncItself")) : 0; }

int DelFirstCells(UL R, UL k) {
  if (!CellLive(R)) return 0;
  UL n = 0;
  for ([[maybe_unused]] UL c : LiveRingCells(R)) {
    if (n >= k) break;
    n++;
  }
  if (n < k) return 0;
  for (UL i = 0; i < k; i++) {
    tb = R;
    ter();
  }
  return 1;
}

UL CellAfter2(UL, UL c) { return tlan_clauses::Nx(tlan_clauses::Nx(c)); }

UL FirstSubListEnd(UL L, UL c) {
  UL o = CellLive(L) ? OpenParenOf(L, tlan_clauses::Nx(c)) : 0;
  return o ? SubListEnd(L, o) : 0;
}

UL PrevCellIn(UL R, UL x) {
  if (!CellLive(R)) return 0;
  UL c = R;
  for (LoopGuard g; CellLive(c) && !g.Looped(c);) {
    if (tp[c] == x) return c;
    c = tp[c];
    if (c == R) return 0;
  }
  return 0;
}
