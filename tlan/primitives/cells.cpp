// Built-in primitives on single cells, new object rings, rings used as lists,
// the answer rings of the last query, and triples.
//
// A cell or ring argument of 0, past the store or on a free cell is reported
// ("Er.CellArg=<n>", or the store's range report) and the row gives its
// neutral result without touching the store. Every walk here is bounded by a
// LoopGuard and ends at a link of 0 or past the store.
#include <vector>

#include "sentence/sentence.h"
#include "store/walk.h"
#include "tlan/primitives/primitives.h"

// Inserts a list cell holding v after the cell; 0 when the store is full.
static bool InsertAfter(UL cell, UL v) {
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
static void InsertValsAfter(UL ring, UL cell) {
  std::vector<UL> vals;
  UL c = tp[ring];
  for (LoopGuard g; c != ring && LinkOk(c) && !g.Looped(c); c = tp[c]) vals.push_back(tc[c]);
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
static bool RephrasersOwnWord(UL w) {
  if (w == 37 || w == CdOpen || w == CdClose || IfCodeIsMark(w)) return true;
  for (const char* name : {"cReg", "cSer1", "cRephraser", "q", "cAnyWords", "cRephDisp"})
    if (w == WordCode(name)) return true;
  return false;
}

static UL CountVal(UL ring, UL w) {
  if (RephrasingSw == 1 && RephrasersOwnWord(w)) return 0;
  UL n = 0;
  UL c = tp[ring];
  for (LoopGuard g; c != ring && LinkOk(c) && !g.Looped(c); c = tp[c])
    if (tc[c] == w) n++;
  return n;
}

// Row 175: fills the places of b holding v with the values of a, in order.
static void FillPlaces(UL a, UL b, UL v) {
  UL y = b;
  LoopGuard gb;
  UL x = tp[a];
  for (LoopGuard ga; x != a && LinkOk(x) && !ga.Looped(x); x = tp[x]) {
    do {
      y = tp[y];
      if (y == b || !LinkOk(y) || gb.Looped(y)) return;
    } while (tc[y] != v);
    AtrLinkTouched(y);
    tc[y] = tc[x];
  }
}

// Rows 45 and 46: the walk over a ring that stops at a bad link with
// "Er.ARY2TRP".
static bool Ary2TrpLinkOk(UL c) {
  if (LinkOk(c)) return true;
  ErMsg("Er.ARY2TRP");
  return false;
}

// Rows 11 and 160: (a0, a1, v) for each value of the run.
static void StoreRun(bool noLinks) {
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

static bool LiveRing(UL c) { return LinkOk(c) && te[c] != TeFree; }

// The answer-code, put-count and value-cell rings of the query just run live
// until the running program ends; the other two are deleted.
static void KeepAnsRings() {
  RegAnsRings();
  if (LiveRing(u3h)) oDelRing(u3h);
  if (LiveRing(u5h)) oDelRing(u5h);
  u3h = u5h = 0;
}

// Row 14: the query with one open place over lists.: the query with one open place over lists.
static void QueryOnePlace() {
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
  if (!ran || !LiveRing(u1h)) {
    SetCode(0);
    return;
  }
  KeepAnsRings();
  SetCode(u1h);
}

static bool IsCellRow(UL p) {
  switch (p) {
    case 11: case 12: case 14: case 28: case 32: case 33: case 34: case 35: case 36: case 37:
    case 38: case 39: case 40: case 41: case 42: case 43: case 44: case 45: case 46: case 47:
    case 49: case 50: case 51: case 52: case 53: case 55: case 65: case 66: case 67: case 70:
    case 71: case 72: case 73: case 74: case 75: case 76: case 81: case 82: case 83: case 84:
    case 85: case 86: case 87: case 88: case 98: case 99: case 100: case 102: case 110: case 111:
    case 113: case 114: case 116: case 117: case 118: case 119: case 120: case 121: case 122:
    case 123: case 125: case 126: case 127: case 128: case 129: case 130: case 131: case 132:
    case 133: case 144: case 151: case 152: case 155: case 156: case 158: case 159: case 160:
    case 174: case 175:
      return true;
  }
  return false;
}

int RunCellPrimitive(UL prim, UL ring) {
  if (!IsCellRow(prim)) return 0;
  if (prim == 11 || prim == 160)
    FetchArgCodes(ring);
  else
    FetchArgs(ring);
  UL a = ArgC(0), b = ArgC(1), c = ArgC(2);
  switch (prim) {
    // Cells.
    case 28: SetCode(tzmx); break;
    case 33: SetAnsCode(CellArgOk(a) ? tp[a] : 0); break;
    case 34: SetAnsCode(CellArgOk(a) ? tc[a] : 0); break;
    case 35:
      if (CellArgOk(a) && LinkOk(tp[a]))
        SetAnsNumber(NumberToDouble(tc[a], tc[tp[a]]));
      else
        SetAnsNumber(0);
      break;
    case 36:
      if (CellArgOk(a)) {
        AtrLinkTouched(a);
        tc[a] = b;
      }
      SetAnsCode(b);
      break;
    case 37: {
      double x = ArgX(1);
      if (CellArgOk(a) && LinkOk(tp[a]) && te[tp[a]] != TeFree) {
        DoubleToNumber(x);
        AtrLinkTouched(a);
        AtrLinkTouched(tp[a]);
        tc[a] = NumMant;
        tc[tp[a]] = NumExp;
      }
      SetAnsNumber(x);
      break;
    }
    case 98: SetTest(CellArgOk(a) ? tp[a] == a : false); break;
    case 118: SetNumber(CellArgOk(a) ? PrevCell(a) : 0); break;
    case 125: SetNumber(CellArgOk(a) ? (te[a] & 0x1FF) : 0); break;
    case 126:
      if (CellArgOk(a)) {
        tb = a;
        GetCellS();
        SetNumber(tbs);
      } else {
        SetNumber(0);
      }
      break;
    case 127:
      if (CellArgOk(a)) {
        tb = a;
        GetCellF();
        SetNumber(tbf);
      } else {
        SetNumber(0);
      }
      break;
    case 129: case 130: case 131: {
      UL r = 0;
      if (a != 0 && b != 0 && CellArgOk(b) && iCellInRange(a, "CellArg")) {
        r = prim == 129 ? NextVal(b, a) : prim == 130 ? NextAtrCell(b, a) : NextTeBit6Cell(b, a);
      }
      SetNumber(r);
      break;
    }

    // New object rings, deletion and clearing.
    case 32:
      if (CellArgOk(a)) oValiDelRing(a);
      SetCode(1);
      break;
    case 53: SetAnsCode(onew2()); break;
    case 75:
      if (CellArgOk(a)) ClearRing(a);
      SetNumber(a);
      break;
    case 81: case 82: case 83: case 84: case 85: case 86: case 87: case 88:
      SetAnsCode(NewObjHis[prim - 81]);
      break;
    case 144: SetCode(onewUnlisted()); break;
    case 151:
      if (CellArgOk(a)) DelWordArround(a);
      SetNumber(a);
      break;
    case 152:
      if (CellArgOk(a)) DelWordArroundN(a);
      SetNumber(a);
      break;
    case 155:
      if (CellArgOk(a) && CellArgOk(b)) DelByObjAtrN(a, b);
      SetNumber(1);
      break;

    // Rings used as lists.
    case 38:
      if (CellArgOk(a) && CellArgOk(b)) CpyAry(a, b);
      SetAnsCode(b);
      break;
    case 39:
      if (CellArgOk(a) && CellArgOk(b)) ApA(a, b);
      SetAnsCode(b);
      break;
    case 40: SetTest(CellArgOk(a) && CellArgOk(b) && SameAry(a, b)); break;
    case 41: SetTest(CellArgOk(a) && CellArgOk(b) && IsSubAry(a, b)); break;
    case 42: case 43: case 44:
      if (CellArgOk(a) && CellArgOk(b) && CellArgOk(c)) {
        ClearRing(c);
        if (prim == 42) AndAry(a, b, c);
        else if (prim == 43) OrAry(a, b, c);
        else DiffAry(a, b, c);
      }
      SetAnsCode(c);
      break;
    case 49: SetTest(CellArgOk(b) && IsInAry(a, b)); break;
    case 50:
      if (CellArgOk(b)) DelValInAry(a, b);
      SetAnsCode(b);
      break;
    case 51:
      if (CellArgOk(b)) AppendToRing(a, b);
      SetAnsCode(b);
      break;
    case 52:
      if (CellArgOk(a)) InvtAry(a);
      SetAnsCode(a);
      break;
    case 55:
      if (CellArgOk(a)) DelDuplVals(a);
      SetAnsCode(a);
      break;
    case 110:
      if (CellArgOk(a)) {
        UL x = tp[a];
        for (LoopGuard g; x != a && LinkOk(x) && !g.Looped(x); x = tp[x]) {
        }
      }
      SetNumber(a);
      break;
    case 111: SetTest(a != 0 && a < DDTC && IsListRing(a)); break;
    case 113:
      if (CellArgOk(a) && CellArgOk(b)) CpyValsAfter(a, b);
      SetAnsCode(b);
      break;
    case 114:
      if (CellArgOk(b)) InsertAfter(b, a);
      SetAnsCode(b);
      break;
    case 116: SetNumber(CellArgOk(a) ? RingLen(a) : 0); break;
    case 117: SetNumber(CellArgOk(a) ? FindValCell(b, a) : 0); break;
    case 119: case 120: case 121: {
      UL p = (b != 0 && CellArgOk(b)) ? PrevCell(b) : 0;
      if (p != 0) {
        if (prim == 119) {
          InsertAfter(p, a);
        } else if (prim == 120) {
          if (CellArgOk(a)) InsertValsAfter(a, p);
        } else {
          tb = p;
          ter();
        }
      }
      SetNumber(prim == 120 ? 1 : a);
      break;
    }
    case 122: SetNumber(CellArgOk(a) && IsClosedRing(a) ? 1 : 0); break;
    case 123: SetNumber(a == 0 || (a < DDTC && IsListRing(a)) ? 0 : 1); break;
    case 132: case 133:
      if (a != 0 && b != 0 && CellArgOk(a) && CellArgOk(b)) {
        if (prim == 132) AtrsToAry(a, b);
        else AtrValsToAry(a, b);
        SetNumber(b);
      } else {
        SetNumber(0);
      }
      break;
    case 174: SetCode(CellArgOk(a) ? CountVal(a, b) : 0); break;
    case 175:
      if (CellArgOk(a) && CellArgOk(b)) FillPlaces(a, b, c);
      SetCode(b);
      break;

    // The answer rings of the last query.
    case 47: case 128: SetAnsCode(u1h); break;
    case 76: SetAnsCode(u2h); break;
    case 70: SetNumber(AnsCellOf(a)); break;
    case 71: case 72:
      if (CellArgOk(a)) {
        if (prim == 71) CpyAnsCodes(a);
        else CpyAnsCells(a);
      }
      SetNumber(a);
      break;
    case 73: case 74:
      if (CellArgOk(a)) {
        if (prim == 73) SetAnsCodes(a);
        else SetAnsCells(a);
      }
      SetNumber(prim == 73 ? u1h : u2h);
      break;
    case 99: SetTest(!LiveRing(u1h) || tp[u1h] == u1h); break;
    case 100: {
      UL f = (LiveRing(u1h) && LinkOk(tp[u1h]) && tp[u1h] != u1h) ? tc[tp[u1h]] : 0;
      SetNumber(f);
      break;
    }
    case 156:
      if (CellArgOk(a) && LiveRing(u2h)) CpyAry(u2h, a);
      SetAnsCode(a);
      break;

    // Triples and queries.
    case 11: StoreRun(false); break;
    case 160: StoreRun(true); break;
    case 12:
      to = a, ta = b, tv = c;
      VarOperandsToCodes();
      SetTrpLinkMode();
      tkw0();
      VLinkSw = ALinkSw = 1;
      SetCode(tv);
      break;
    case 14: QueryOnePlace(); break;
    case 45:
      if (CellArgOk(a)) {
        UL x = tp[a];
        for (LoopGuard g; x != a && Ary2TrpLinkOk(x) && !g.Looped(x); x = tp[x]) {
          to = b, ta = c, tv = tc[x];
          SetTrpLinkMode();
          VLinkSw = ALinkSw = 0;
          StoreTriple();
        }
      }
      VLinkSw = ALinkSw = 1;
      SetAnsCode(b);
      break;
    case 46:
      if (CellArgOk(c)) {
        OwnQueries own;
        to = a, ta = b;
        SetTrpLinkMode();
        VLinkSw = ALinkSw = 0;
        tq3();
        UL p = c;
        if (LiveRing(u1h)) {
          UL x = tp[u1h];
          for (LoopGuard g; x != u1h && Ary2TrpLinkOk(x) && !g.Looped(x); x = tp[x]) {
            if (!InsertAfter(p, tc[x])) break;
            p = tp[p];
          }
        }
        FreeTq3Rings();
      }
      VLinkSw = ALinkSw = 1;
      SetAnsCode(c);
      break;
    case 65:
      StoreTripleBoth(a, b, c, ArgC(3), ArgC(4));
      VLinkSw = ALinkSw = 1;
      SetCode(ArgC(4));
      break;
    case 66:
      DelTripleStmts(a, b, c, ArgC(3), ArgC(4));
      VLinkSw = ALinkSw = 1;
      SetCode(ArgC(4));
      break;
    case 67:
      // a query that could not make its rings leaves the old ones, which
      // are not registered a second time
      if (QueryToRings(a, b, c, ArgC(3), ArgC(4)) != 0) {
        KeepAnsRings();
        SetCode(u1h);
      } else {
        SetCode(0);
      }
      VLinkSw = ALinkSw = 1;
      break;
    case 102:
      to = a, ta = b, tv = c;
      VarOperandsToCodes();
      SetTrpLinkMode();
      VLinkSw = ALinkSw = 0;
      if (!(ta != CdSeq && tv == CdSemi)) StoreTriple();
      VLinkSw = ALinkSw = 1;
      SetCode(tv);
      break;
    case 158:
      if (CellArgOk(a)) AppendToRing(a, RingNumAtrs);
      VLinkSw = ALinkSw = 1;
      SetAnsCode(RingNumAtrs);
      break;
    case 159: {
      UL keep = ResultRegister;
      to = a, ta = b, tv = c;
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
      break;
    }
  }
  return 1;
}
