// Statements about triples, bulk deletes and the answer array.
//
// A statement about a triple (o1, a1, v) is the triple (o2, a2, x) whose value
// x is the value cell of that triple: stored without back-links into a value
// cell y of its own, with a quote cell after x that holds y. The quote cell
// hides x from ordinary queries and deletes; only a delete that names x
// exactly removes it. A value cell leads back to its triple by walking its
// ring round: the head met is the object, the last attribute cell met before
// the cell is its attribute.
//
// The bulk deletes take the triples of a word (or the values of one of its
// attributes) one by one and finally release the anonymous objects (heads of
// value 2 made by onew) that they left empty. The answer copies put the
// answers of one query into the query answer array iAnsAry.
//
// Queries made here for their own use run with sSrMod 0 (OwnQueries): their
// rings are freed here, so they must not be listed for release by compiled
// code too.
#include <cstdio>
#include <cstring>

#include "store/store.h"
#include "store/walk.h"

UL iAnsAry[NIANSARY];
UL ProgStartCell = 0;

// ---------------------------------------------------------------------------
// Small ring helpers.

namespace statements {

// The cells after a list ring's head in order, each handed to f until it
// returns false; stops at a bad link or when the ring does not come back.
template <typename F>
void ForListCells(UL ring, F f) {
  if (ring == 0 || ring >= DDTC || te[ring] == TeFree) return;
  for (LiveRingWalk w(ring); w.On();) {
    UL nx = tp[w.c];
    if (!f(w.c)) return;
    w.To(nx);
  }
}

bool ListHolds(UL ring, UL v) {
  bool found = false;
  ForListCells(ring, [&](UL c) {
    if (tc[c] == v) found = true;
    return !found;
  });
  return found;
}

// Appends v to the collecting ring unless it is there already.
void Collect(UL v, UL ring) {
  if (!ListHolds(ring, v)) AppendToRing(v, ring);
}

// The number of cells of a ring after its head (a bounded walk).
UL CountCells(UL head) {
  UL n = 0;
  for ([[maybe_unused]] UL c : RingCells(head)) n++;
  return n;
}

// A work ring of the bulk deletes: an object ring typed as a list.
UL NewWorkRing() {
  UL h = onew();
  if (h) MarkListRing(h);
  return h;
}

// Releases every collected code that is now an empty object ring made by onew.
void FreeEmptyObjects(UL ring) {
  ForListCells(ring, [](UL c) {
    UL x = tc[c];
    if (x != 0 && x < tzmx && te[x] == TeHead && tc[x] == 2 && tp[x] == x) FreeCell(x);
    return true;
  });
}

// tq3 for our own use (the caller holds an OwnQueries), quoted values hidden.
int OwnTq3(UL o, UL a) {
  QuoteSw = 0;
  to = o;
  ta = a;
  return tq3();
}

}  // namespace statements

// ---------------------------------------------------------------------------
// Statements about triples.

void StoreTripleBoth(UL o2, UL a2, UL o1, UL a1, UL v) {
  OwnQueries own;
  // the statement's object first: nothing is stored when it cannot be
  if (!IsRingHead(o2)) {
    snprintf(MsgBuf, sizeof MsgBuf, "NoORing%ld", (long)o2);
    PrnMsg(MsgBuf);
    TraceNewLine();
    TraceNumber("NoORing= ", (double)o2);
    return;
  }
  // at most a number variable, two cells and two back-links for the triple,
  // two cells for the statement and the quote cell
  if (!iRoomFor(5 + 4 + 5 + 2 + 1)) {
    ReportNoRoom();
    return;
  }
  to = o1;
  ta = a1;
  tv = v;
  NewCellSw = 1;
  SetTrpLinkMode();
  StoreTriple();
  NewCellSw = 0;
  UL x = ValCellReg;
  if (x == 0) return;
  to = o2;
  ta = a2;
  tv = x;
  VLinkSw = 0;
  ALinkSw = 0;
  NewCellSw = 1;
  StoreTriple();
  VLinkSw = 1;
  ALinkSw = 1;
  NewCellSw = 0;
  UL y = ValCellReg;
  if (y == 0) return;
  tb = x;
  tbe = TeQuote;
  tbc = y;
  tim();
}

void DelTripleBoth(UL o2, UL a2, UL x, UL o1, UL a1) {
  OwnQueries own;
  if (x == 0 || x >= tzmx) {
    ErMsgN("Er.DelTripleBothOvr=%ld", (long)x);
    return;
  }
  VLinkSw = 0;
  ALinkSw = 0;
  to = o2;
  ta = a2;
  tv = x;
  tkw0();
  VLinkSw = 1;
  ALinkSw = 1;
  to = o1;
  ta = a1;
  tv = tc[x];
  ExactCell = x;
  ExactCellSw = 1;
  SetTrpLinkMode();
  tkw0();
  ExactCellSw = 0;
}

int TripleOfValCell(UL cell) {
  to = 0;
  ta = 0;
  if (cell == 0 || cell >= tzmx) return 0;
  tv = tc[cell];
  UL c = tp[cell];
  for (LoopGuard g; c != cell;) {
    if (c == 0 || c >= tzmx || g.Looped(c)) return 0;
    if (te[c] == TeHead) to = c;
    else if (te[c] == TeAtr) ta = tc[c];
    c = tp[c];
  }
  return IsValCell(cell);
}

void DelTripleStmts(UL o2, UL a2, UL o1, UL a1, UL v) {
  using namespace statements;
  OwnQueries own;
  OwnTq3(o2, a2);
  UL r[5] = {u1h, u2h, u3h, u4h, u5h};
  ForListCells(r[0], [&](UL c) {
    UL x = tc[c];
    if (!TripleOfValCell(x)) return false;
    if (to == o1 && ta == a1 && tv == v) {
      DelTripleBoth(o2, a2, x, o1, a1);
      u1h = r[0];
      u2h = r[1];
      u3h = r[2];
      u4h = r[3];
      u5h = r[4];
    }
    return true;
  });
  FreeTq3Rings();
}

UL QueryToRings(UL o2, UL a2, UL x1, UL x2, UL x3) {
  using namespace statements;
  OwnQueries own;
  UL n[5];
  for (int i = 0; i < 5; i++) {
    n[i] = t1stdul();
    if (n[i] == 0) {
      for (int k = 0; k < i; k++) {
        tb = n[k];
        tdelarray();
      }
      return 0;
    }
  }
  UL tail[5] = {n[0], n[1], n[2], n[3], n[4]};
  OwnTq3(o2, a2);
  ForListCells(u1h, [&](UL c) {
    UL x = tc[c];
    if (!TripleOfValCell(x)) return false;
    UL t1 = to, t2 = ta, t3 = tv, open;
    if (x1 == oque && x2 == t2 && x3 == t3) open = t1;
    else if (x2 == oque && x1 == t1 && x3 == t3) open = t2;
    else if (x3 == oque && x1 == t1 && x2 == t2) open = t3;
    else return true;
    if (!iRoomFor(5)) {
      ReportNoRoom();
      return false;
    }
    UL vals[5] = {open, x, (UL)(tsf[x] >> 12), (UL)(tsf[x] & 0xFFF), 0};
    for (int i = 0; i < 5; i++) {
      InsListCell(vals[i], tail[i]);
      tail[i] = tp[tail[i]];
    }
    return true;
  });
  FreeTq3Rings();
  u1h = n[0];
  u2h = n[1];
  u3h = n[2];
  u4h = n[3];
  u5h = n[4];
  return n[4];
}

UL AtrValsOfTa(UL verb) {
  OwnQueries own;
  VLinkSw = 0;
  ALinkSw = 0;
  statements::OwnTq3(verb, CdSeq);
  UL r1 = u1h;
  u1h = 0;
  FreeTq3Rings();
  if (r1 == 0) return 0;
  VLinkSw = 1;
  ALinkSw = 1;
  if (tp[r1] == r1) {
    tb = r1;
    tdelarray();
    return 0;
  }
  UL last = LastCell(r1);
  UL P = last ? onew() : 0;
  if (P == 0) {
    tb = r1;
    tdelarray();
    return 0;
  }
  tp[P] = r1;
  tp[last] = P;
  te[r1] = TeAtr;
  tc[r1] = CdProgCopyAtr;
  ProgStartCell = 0;
  for (UL c = tp[r1]; c != P; c = tp[c]) {
    te[c] = TeVal;
    if (ProgStartCell == 0) ProgStartCell = c;
  }
  return P;
}

// ---------------------------------------------------------------------------
// Bulk deletes.

namespace statements {

// Deletes (w, a, v) for compiled code's link mode; collect, when not 0, gets
// a and v once each.
void DeleteOne(UL w, UL a, UL v, UL collect) {
  if (collect) {
    Collect(a, collect);
    Collect(v, collect);
  }
  to = w;
  ta = a;
  tv = v;
  SetTrpLinkMode();
  tkw0();
}

// The deletes of DelWordArround and DelWordArroundN: the pairs (attribute,
// first value) of w, each deleted, again and again. A quoted value, which
// only an exact delete removes, comes back in every pass and hides the values
// after it; once a pass leaves the ring of w as long as it was, the values
// that tq3 still answers for the attributes left are deleted one by one and
// the repetition ends.
void DeletePairsOf(UL w, UL work, UL collect) {
  for (;;) {
    UL before = CountCells(w);
    AtrValsToAry(w, work);
    if (IsEmptyRing(work)) break;
    for (RingWalk k(work); k.On();) {
      UL vc = tp[k.c];
      if (!LinkOk(vc) || vc == work) break;
      DeleteOne(w, tc[k.c], tc[vc], collect);
      k.To(tp[vc]);
    }
    if (CountCells(w) < before) continue;
    // nothing went: the rest of each attribute's values, past its quoted ones
    AtrsToAry(w, work);
    ForListCells(work, [&](UL a) {
      OwnTq3(w, tc[a]);
      UL vals = u1h;
      u1h = 0;
      FreeTq3Rings();
      ForListCells(vals, [&](UL v) {
        DeleteOne(w, tc[a], tc[v], collect);
        return true;
      });
      if (vals) {
        tb = vals;
        tdelarray();
      }
      return true;
    });
    break;
  }
  VLinkSw = 1;
  ALinkSw = 1;
}

}  // namespace statements

void DelWordArround(UL w) {
  using namespace statements;
  OwnQueries own;
  UL work = NewWorkRing();
  if (work == 0) {
    ErMsg("Er.DelWordArround");
    return;
  }
  DeletePairsOf(w, work, 0);
  oDelRing(work);
}

void DelWordArroundN(UL w) {
  using namespace statements;
  OwnQueries own;
  UL work = NewWorkRing();
  UL coll = work ? NewWorkRing() : 0;
  if (coll == 0) {
    if (work) oDelRing(work);
    ErMsg("Er.DelWordArroundN");
    return;
  }
  Collect(w, coll);
  DeletePairsOf(w, work, coll);
  FreeEmptyObjects(coll);
  oDelRing(coll);
  oDelRing(work);
}

void DelByObjAtrN(UL o, UL a) {
  using namespace statements;
  OwnQueries own;
  UL work = NewWorkRing();
  UL coll = work ? NewWorkRing() : 0;
  if (coll == 0) {
    if (work) oDelRing(work);
    ErMsg("Er.DelByObjAtrN");
    return;
  }
  Collect(o, coll);
  Collect(a, coll);
  OwnTq3(o, a);
  ForListCells(u1h, [&](UL c) {
    AppendToRing(tc[c], work);
    return true;
  });
  FreeTq3Rings();
  ForListCells(work, [&](UL c) {
    UL v = tc[c];
    Collect(v, coll);
    to = o;
    ta = a;
    tv = v;
    SetTrpLinkMode();
    tkw0();
    return true;
  });
  FreeEmptyObjects(coll);
  oDelRing(coll);
  oDelRing(work);
}

// ---------------------------------------------------------------------------
// Answer copies.

namespace statements {

// Copies the first element of each answer of the ring into iAnsAry; the
// overflow report carries the routine's name.
UL AnswersToiAnsAry(UL ring, const char* name) {
  UL n = 0;
  ForListCells(ring, [&](UL c) {
    iAnsAry[n] = tc[c];
    iAnsAry[n + 1] = 0;
    n++;
    if (n < 98) return true;
    char label[64], fmt[64];
    snprintf(label, sizeof label, "Er%sOvr=", name);
    snprintf(fmt, sizeof fmt, "Er.%sOvr=%%ld", name);
    TraceLabelInt(label, 98);
    ErMsgN(fmt, 98, 98);
    iAnsAry[98] = 0;
    return false;
  });
  return n;
}

}  // namespace statements

UL Otq3ToiAnsAry(UL o, UL a) {
  using namespace statements;
  memset(iAnsAry, 0, sizeof(UL) * NIANSARY);
  to = o;
  ta = a;
  QuoteSw = 0;
  NewCellSw = 0;
  ExactCellSw = 0;
  VLinkSw = 0;
  ALinkSw = 0;
  if (o == 0 || a == 0) return 0;
  OwnQueries own;
  UL n = 0;
  if (OwnTq3(o, a)) n = AnswersToiAnsAry(u1h, "Otq3ToiAnsAry");
  FreeTq3Rings();
  return n;
}

UL Otq1ToiAnsAry(UL a, UL v) {
  memset(iAnsAry, 0, sizeof(UL) * NIANSARY);
  ta = a;
  tv = v;
  QuoteSw = 0;
  NewCellSw = 0;
  ExactCellSw = 0;
  VLinkSw = 1;
  ALinkSw = 1;
  if (a == 0 || v == 0) return 0;
  OwnQueries own;
  UL n = 0;
  if (tq1()) n = statements::AnswersToiAnsAry(u6h, "Otq1ToiAnsAry");
  FreeTq1Rings();
  return n;
}
