// Built-in primitives on single cells, new object rings, rings used as lists,
// the answer rings of the last query, and triples.
//
// A cell or ring argument of 0, past the store or on a free cell is reported
// ("Er.CellArg=<n>", or the store's range report) and the row gives its
// neutral result without touching the store. Every walk here is a bounded
// ring walk and ends at a link of 0 or past the store.
#include <vector>

#include "sentence/sentence.h"
#include "store/walk.h"
#include "tlan/primitives/primitives.h"

namespace primitives_cells {

// Inserts a list cell holding v after the cell; 0 when the store is full.
bool InsertAfter(UL cell, UL v) {
  if (!iRoomFor(1)) {
    ReportNoRoom();
    return false;
  }
  tb = cell;
  tbe = TeList;
  tbc = v;
  tim();
  return true;
}

// Row 120: the values of the ring, in order, inserted after the cell. The
// values are read first, so a cell inside the ring changes nothing of what is
// inserted.
void InsertValsAfter(UL ring, UL cell) {
  std::vector<UL> vals;
  for (UL c : RingCells(ring)) vals.push_back(tc[c]);
  if (!iRoomFor((UL)vals.size())) {
    ReportNoRoom();
    return;
  }
  UL p = cell;
  for (UL v : vals) {
    InsertAfter(p, v);
    p = tp[p];
  }
}

// Row 174: the cells after the head that hold the word.
// While the rephraser runs its verb, the words of its own patterns count as
// absent, and so do its place-holder words ("$...").
bool RephrasersOwnWord(UL w) {
  if (w == 37 || w == CdOpen || w == CdClose || IfCodeIsMark(w)) return true;
  for (const char* name : {"cReg", "cSer1", "cRephraser", "q", "cAnyWords", "cRephDisp"})
    if (w == WordCode(name)) return true;
  return false;
}

UL CountVal(UL ring, UL w) {
  if (RephrasingSw == 1 && RephrasersOwnWord(w)) return 0;
  UL n = 0;
  for (UL c : RingCells(ring))
    if (tc[c] == w) n++;
  return n;
}

// Row 175: fills the places of b holding v with the values of a, in order.
// The walk over b goes on from the place last filled; the row ends when
// either ring does.
void FillPlaces(UL a, UL b, UL v) {
  RingWalk y(b);
  auto nextPlace = [&]() -> UL {
    for (; y.On(); y.Step())
      if (tc[y.c] == v) {
        UL place = y.c;
        y.Step();
        return place;
      }
    return 0;
  };
  for (UL x : RingCells(a)) {
    UL place = nextPlace();
    if (place == 0) return;
    AtrLinkTouched(place);
    tc[place] = tc[x];
  }
}

// Rows 45 and 46: a walk over a ring that stopped at a bad link (not at its
// head, at a loop or at the caller's own stop) is reported with "Er.ARY2TRP".
void ReportBadLink(const RingWalk& w) {
  if (!w.Closed() && !w.Looped()) ErMsg("Er.ARY2TRP");
}

// Rows 11 and 160: (a0, a1, v) for each value of the run.
void StoreRunOf(bool noLinks) {
  to = ArgC(0);
  ta = ArgC(1);
  for (int k = 2; k < 18 && ArgSlots[k] != 0; k++) {
    tv = ArgC(k);
    VarOperandsToCodes();
    SetTrpLinkMode();
    if (noLinks) VLinkSw = ALinkSw = 0;
    if (ta != CdSeq && tv == CdSemi) break;
    StoreTriple();
  }
  VLinkSw = ALinkSw = 1;
  SetCode(tv);
}

// The answer-code, put-count and value-cell rings of the query just run live
// until the running program ends; the other two are deleted.
void KeepAnsRings() {
  RegAnsRings();
  if (CellLive(u3h)) oDelRing(u3h);
  if (CellLive(u5h)) oDelRing(u5h);
  u3h = u5h = 0;
}

}  // namespace primitives_cells

// Row 14: the query with one open place over lists.
void PvQueryOnePlace(const PrimCall&) {
  to = ArgC(0);
  ta = ArgC(1);
  tv = ArgC(2);
  VarOperandsToCodes();
  SetTrpLinkMode();
  // A list of values in the value place turns the back-links off, as a list
  // stored as a value takes none; but the objects are found through the
  // back-links of each element, which are words, so the query over the
  // elements runs with them on.
  if (to == CdQue && IsListRing(tv) && !IsSeqAtr(ta)) VLinkSw = ALinkSw = 1;
  bool ran = true;
  if (to == CdQue)
    QueryOverLists(ta, tv, 1);
  else if (ta == CdQue)
    QueryOverLists(to, tv, 2);
  else if (tv == CdQue)
    QueryOverLists(to, ta, 3);
  else
    ran = false;
  VLinkSw = ALinkSw = 1;
  if (!ran || !CellLive(u1h)) {
    SetCode(0);
    return;
  }
  primitives_cells::KeepAnsRings();
  SetCode(u1h);
}

// ---------------------------------------------------------------------------
// Cells.

void PvTzmx(const PrimCall&) { SetCode(tzmx); }
void PvLinkOf(const PrimCall&) { SetAnsCode(CellArgOk(ArgC(0)) ? tp[ArgC(0)] : 0); }
void PvValOf(const PrimCall&) { SetAnsCode(CellArgOk(ArgC(0)) ? tc[ArgC(0)] : 0); }

void PvPairOf(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a) && LinkOk(tp[a]))
    SetAnsNumber(NumberToDouble(tc[a], tc[tp[a]]));
  else
    SetAnsNumber(0);
}

void PvSetVal(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(a)) {
    AtrLinkTouched(a);
    tc[a] = b;
  }
  SetAnsCode(b);
}

void PvSetPair(const PrimCall&) {
  UL a = ArgC(0);
  double x = ArgX(1);
  if (CellArgOk(a) && LinkOk(tp[a]) && te[tp[a]] != TeFree) {
    DoubleToNumber(x);
    AtrLinkTouched(a);
    AtrLinkTouched(tp[a]);
    tc[a] = NumMant;
    tc[tp[a]] = NumExp;
  }
  SetAnsNumber(x);
}

void PvIsEmptyRing(const PrimCall&) { SetTest(CellArgOk(ArgC(0)) ? tp[ArgC(0)] == ArgC(0) : false); }
void PvPrevCell(const PrimCall&) { SetNumber(CellArgOk(ArgC(0)) ? PrevCell(ArgC(0)) : 0); }
void PvCellType(const PrimCall&) { SetNumber(CellArgOk(ArgC(0)) ? (te[ArgC(0)] & 0x1FF) : 0); }

void PvGetCellS(const PrimCall&) {
  UL a = ArgC(0);
  if (!CellArgOk(a)) {
    SetNumber(0);
    return;
  }
  tb = a;
  GetCellS();
  SetNumber(tbs);
}

void PvGetCellF(const PrimCall&) {
  UL a = ArgC(0);
  if (!CellArgOk(a)) {
    SetNumber(0);
    return;
  }
  tb = a;
  GetCellF();
  SetNumber(tbf);
}

namespace primitives_cells {

// Rows 129 to 131: the next cell of a class after the cell a1, before a0.
void NextCellRow(UL (*next)(UL, UL)) {
  UL a = ArgC(0), b = ArgC(1);
  UL r = 0;
  if (a != 0 && b != 0 && CellArgOk(b) && iCellInRange(a, "CellArg")) r = next(b, a);
  SetNumber(r);
}

}  // namespace primitives_cells

void PvNextVal(const PrimCall&) { primitives_cells::NextCellRow(NextVal); }
void PvNextAtrCell(const PrimCall&) { primitives_cells::NextCellRow(NextAtrCell); }
void PvNextTeBit6Cell(const PrimCall&) { primitives_cells::NextCellRow(NextTeBit6Cell); }

// ---------------------------------------------------------------------------
// New object rings, deletion and clearing.

void PvoValiDelRing(const PrimCall&) {
  if (CellArgOk(ArgC(0))) oValiDelRing(ArgC(0));
  SetCode(1);
}

void Pvonew2(const PrimCall&) { SetAnsCode(onew2()); }

void PvClearRing(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) ClearRing(a);
  SetNumber(a);
}

// Rows 81 to 88: the newest to the eighth newest new object.
void PvNewObjHis(const PrimCall& call) { SetAnsCode(NewObjHis[call.prim - 81]); }

void PvonewUnlisted(const PrimCall&) { SetCode(onewUnlisted()); }

void PvDelWordArround(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) DelWordArround(a);
  SetNumber(a);
}

void PvDelWordArroundN(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) DelWordArroundN(a);
  SetNumber(a);
}

void PvDelByObjAtrN(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(a) && CellArgOk(b)) DelByObjAtrN(a, b);
  SetNumber(1);
}

// ---------------------------------------------------------------------------
// Rings used as lists.

void PvCpyAry(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(a) && CellArgOk(b)) CpyAry(a, b);
  SetAnsCode(b);
}

void PvApA(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(a) && CellArgOk(b)) ApA(a, b);
  SetAnsCode(b);
}

void PvSameAry(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  SetTest(CellArgOk(a) && CellArgOk(b) && SameAry(a, b));
}

void PvIsSubAry(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  SetTest(CellArgOk(a) && CellArgOk(b) && IsSubAry(a, b));
}

namespace primitives_cells {

// Rows 42 to 44: a2 is emptied and gets the values of a set operation.
void SetOpRow(void (*op)(UL, UL, UL)) {
  UL a = ArgC(0), b = ArgC(1), c = ArgC(2);
  if (CellArgOk(a) && CellArgOk(b) && CellArgOk(c)) {
    ClearRing(c);
    op(a, b, c);
  }
  SetAnsCode(c);
}

}  // namespace primitives_cells

void PvAndAry(const PrimCall&) { primitives_cells::SetOpRow(AndAry); }
void PvOrAry(const PrimCall&) { primitives_cells::SetOpRow(OrAry); }
void PvDiffAry(const PrimCall&) { primitives_cells::SetOpRow(DiffAry); }

void PvIsInAry(const PrimCall&) { SetTest(CellArgOk(ArgC(1)) && IsInAry(ArgC(0), ArgC(1))); }

void PvDelValInAry(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(b)) DelValInAry(a, b);
  SetAnsCode(b);
}

void PvAppendToRing(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(b)) AppendToRing(a, b);
  SetAnsCode(b);
}

void PvInvtAry(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) InvtAry(a);
  SetAnsCode(a);
}

void PvDelDuplVals(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) DelDuplVals(a);
  SetAnsCode(a);
}

void PvWalkRing(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) {
    for ([[maybe_unused]] UL x : RingCells(a)) {
    }
  }
  SetNumber(a);
}

void PvIsListRing(const PrimCall&) {
  UL a = ArgC(0);
  SetTest(a != 0 && a < DDTC && IsListRing(a));
}

void PvCpyValsAfter(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(a) && CellArgOk(b)) CpyValsAfter(a, b);
  SetAnsCode(b);
}

void PvInsertAfter(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  if (CellArgOk(b)) primitives_cells::InsertAfter(b, a);
  SetAnsCode(b);
}

void PvRingLen(const PrimCall&) { SetNumber(CellArgOk(ArgC(0)) ? RingLen(ArgC(0)) : 0); }
void PvFindValCell(const PrimCall&) { SetNumber(CellArgOk(ArgC(0)) ? FindValCell(ArgC(1), ArgC(0)) : 0); }

namespace primitives_cells {

// Rows 119 to 121 work in front of the cell a1: on the cell before it, when
// that is found.
UL CellBeforeArg() {
  UL b = ArgC(1);
  return (b != 0 && CellArgOk(b)) ? PrevCell(b) : 0;
}

}  // namespace primitives_cells

void PvInsertBefore(const PrimCall&) {
  using namespace primitives_cells;
  UL a = ArgC(0);
  if (UL p = CellBeforeArg()) InsertAfter(p, a);
  SetNumber(a);
}

void PvInsertValsBefore(const PrimCall&) {
  using namespace primitives_cells;
  UL a = ArgC(0);
  if (UL p = CellBeforeArg()) {
    if (CellArgOk(a)) InsertValsAfter(a, p);
  }
  SetNumber(1);
}

void PvDelCellAt(const PrimCall&) {
  UL a = ArgC(0);
  if (UL p = primitives_cells::CellBeforeArg()) {
    tb = p;
    ter();
  }
  SetNumber(a);
}

void PvIsClosedRing(const PrimCall&) { SetNumber(CellArgOk(ArgC(0)) && IsClosedRing(ArgC(0)) ? 1 : 0); }

void PvNotListRing(const PrimCall&) {
  UL a = ArgC(0);
  SetNumber(a == 0 || (a < DDTC && IsListRing(a)) ? 0 : 1);
}

namespace primitives_cells {

// Rows 132 and 133: the object's attributes (and first values) into the ring.
void AtrsRow(void (*fill)(UL, UL)) {
  UL a = ArgC(0), b = ArgC(1);
  if (a != 0 && b != 0 && CellArgOk(a) && CellArgOk(b)) {
    fill(a, b);
    SetNumber(b);
  } else {
    SetNumber(0);
  }
}

}  // namespace primitives_cells

void PvAtrsToAry(const PrimCall&) { primitives_cells::AtrsRow(AtrsToAry); }
void PvAtrValsToAry(const PrimCall&) { primitives_cells::AtrsRow(AtrValsToAry); }

void PvCountVal(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1);
  SetCode(CellArgOk(a) ? primitives_cells::CountVal(a, b) : 0);
}

void PvFillPlaces(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1), c = ArgC(2);
  if (CellArgOk(a) && CellArgOk(b)) primitives_cells::FillPlaces(a, b, c);
  SetCode(b);
}

// ---------------------------------------------------------------------------
// The answer rings of the last query.

void PvAnsCodes(const PrimCall&) { SetAnsCode(u1h); }
void PvAnsCells(const PrimCall&) { SetAnsCode(u2h); }
void PvAnsCellOf(const PrimCall&) { SetNumber(AnsCellOf(ArgC(0))); }

void PvCpyAnsCodes(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) CpyAnsCodes(a);
  SetNumber(a);
}

void PvCpyAnsCells(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) CpyAnsCells(a);
  SetNumber(a);
}

void PvSetAnsCodes(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) SetAnsCodes(a);
  SetNumber(u1h);
}

void PvSetAnsCells(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) SetAnsCells(a);
  SetNumber(u2h);
}

void PvNoAnswers(const PrimCall&) { SetTest(!CellLive(u1h) || tp[u1h] == u1h); }

void PvFirstAnsCode(const PrimCall&) {
  UL f = (CellLive(u1h) && LinkOk(tp[u1h]) && tp[u1h] != u1h) ? tc[tp[u1h]] : 0;
  SetNumber(f);
}

void PvAnsCellsToAry(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a) && CellLive(u2h)) CpyAry(u2h, a);
  SetAnsCode(a);
}

// ---------------------------------------------------------------------------
// Triples and queries. Every row leaves both back-link switches on.

void PvStoreRun(const PrimCall&) { primitives_cells::StoreRunOf(false); }
void PvStoreRunNoLinks(const PrimCall&) { primitives_cells::StoreRunOf(true); }

void PvDelTriple(const PrimCall&) {
  to = ArgC(0), ta = ArgC(1), tv = ArgC(2);
  VarOperandsToCodes();
  SetTrpLinkMode();
  tkw0();
  VLinkSw = ALinkSw = 1;
  SetCode(tv);
}

void PvAry2Trp(const PrimCall&) {
  UL a = ArgC(0), b = ArgC(1), c = ArgC(2);
  if (CellArgOk(a)) {
    RingWalk x(a);
    for (; x.On(); x.Step()) {
      to = b, ta = c, tv = tc[x.c];
      SetTrpLinkMode();
      VLinkSw = ALinkSw = 0;
      StoreTriple();
    }
    primitives_cells::ReportBadLink(x);
  }
  VLinkSw = ALinkSw = 1;
  SetAnsCode(b);
}

void PvTrp2Ary(const PrimCall&) {
  using namespace primitives_cells;
  UL a = ArgC(0), b = ArgC(1), c = ArgC(2);
  if (CellArgOk(c)) {
    OwnQueries own;
    to = a, ta = b;
    SetTrpLinkMode();
    VLinkSw = ALinkSw = 0;
    tq3();
    UL p = c;
    if (CellLive(u1h)) {
      RingWalk x(u1h);
      for (; x.On(); x.Step()) {
        if (!InsertAfter(p, tc[x.c])) break;
        p = tp[p];
      }
      ReportBadLink(x);
    }
    FreeTq3Rings();
  }
  VLinkSw = ALinkSw = 1;
  SetAnsCode(c);
}

void PvStoreTripleBoth(const PrimCall&) {
  StoreTripleBoth(ArgC(0), ArgC(1), ArgC(2), ArgC(3), ArgC(4));
  VLinkSw = ALinkSw = 1;
  SetCode(ArgC(4));
}

void PvDelTripleStmts(const PrimCall&) {
  DelTripleStmts(ArgC(0), ArgC(1), ArgC(2), ArgC(3), ArgC(4));
  VLinkSw = ALinkSw = 1;
  SetCode(ArgC(4));
}

void PvQueryToRings(const PrimCall&) {
  // a query that could not make its rings leaves the old ones, which are not
  // registered a second time
  if (QueryToRings(ArgC(0), ArgC(1), ArgC(2), ArgC(3), ArgC(4)) != 0) {
    primitives_cells::KeepAnsRings();
    SetCode(u1h);
  } else {
    SetCode(0);
  }
  VLinkSw = ALinkSw = 1;
}

void PvStoreTripleNoLinks(const PrimCall&) {
  to = ArgC(0), ta = ArgC(1), tv = ArgC(2);
  VarOperandsToCodes();
  SetTrpLinkMode();
  VLinkSw = ALinkSw = 0;
  if (!(ta != CdSeq && tv == CdSemi)) StoreTriple();
  VLinkSw = ALinkSw = 1;
  SetCode(tv);
}

void PvAddNumericAtr(const PrimCall&) {
  UL a = ArgC(0);
  if (CellArgOk(a)) AppendToRing(a, RingNumAtrs);
  VLinkSw = ALinkSw = 1;
  SetAnsCode(RingNumAtrs);
}

void PvQueryFirst(const PrimCall&) {
  UL keep = ResultRegister;
  to = ArgC(0), ta = ArgC(1), tv = ArgC(2);
  VarOperandsToCodes();
  SetTrpLinkMode();
  UL r = keep;
  if (to == CdQue) {
    OwnQueries own;
    r = otq1easyret0();
  } else if (ta == CdQue) {
    r = 0;
  } else if (tv == CdQue) {
    OwnQueries own;
    r = otq3FirstVal();
  }
  VLinkSw = ALinkSw = 1;
  SetCode(r);
}
